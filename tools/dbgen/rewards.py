"""Reward and daily-feature tables: map gift boxes, world and full-star rewards, login, update and
team values, daily bonus and tasks, achievements, spin wheel, gem gifts, landmark gifts, volumes,
languages, content versions, cross promotion and QA devices."""

WORLD_LEVELS = {1: 90, 2: 130, 3: 120}
TASKS = [  # id, label, goal, medals, reward type, amount; four tasks to a group, ids unique
    (1, "Use boosters", 3, 10, 14, 100), (2, "Use the patience booster", 1, 10, 14, 100),
    (3, "Start with double coins", 1, 10, 14, 120), (4, "Use the cupcake", 1, 10, 14, 120),
    (5, "Spend coins on upgrades", 500, 10, 14, 150), (6, "Upgrade kitchen items", 2, 10, 14, 150),
    (7, "Spend gems", 10, 15, 15, 2), (8, "Win without burning", 2, 15, 14, 150),
    (9, "Watch videos", 2, 10, 14, 100), (10, "Watch videos", 3, 10, 14, 120),
    (11, "Spin the wheel", 1, 10, 14, 100), (12, "Win booster prizes", 1, 10, 14, 100),
    (13, "Serve happy customers", 20, 10, 14, 120), (14, "Serve dishes", 40, 10, 14, 120),
    (15, "Serve dishes", 60, 15, 15, 2), (16, "Earn mission cards", 2, 10, 14, 100),
    (17, "Collect mission cards", 3, 10, 14, 120), (18, "Earn keys", 2, 10, 14, 120),
    (19, "Win levels", 3, 15, 15, 3), (20, "Earn gems", 5, 10, 14, 100),
    (21, "Collect tips", 50, 10, 14, 100), (22, "Get likes", 20, 10, 14, 120),
    (23, "Spend lives", 3, 10, 1, 1), (24, "Let customers leave", 3, 10, 14, 100),
    (25, "Let customers leave", 5, 10, 14, 100), (26, "Reach combo 8", 1, 15, 15, 2),
    (27, "Win three-star stages", 1, 15, 15, 3), (28, "Win levels", 5, 15, 15, 3),
    (29, "Build decorations", 1, 10, 14, 150), (30, "Build decorations", 2, 10, 14, 150),
    (31, "Open gift boxes", 1, 10, 14, 100), (32, "Open key gates", 1, 10, 14, 100),
]


def reward_boxes():
    # One row per key gate, in the order the gates open; each moves the gate to the next one. The
    # first gate of world 1 sits at level 3 (the key gate's start there), every other world starts at
    # 11; after that a gate every ten levels, so each restaurant's first level is a gate.
    out = {}
    for world, levels in WORLD_LEVELS.items():
        gates = ([3] if world == 1 else []) + list(range(11, levels, 10))
        boxes = []
        for n, level in enumerate(gates, start=1):
            boxes.append({"Level": level, "LstIDReward": "14,15", "LstReward": f"{100 * n},{2 + n // 2}",
                          "LevelUnlock": min(gates[n] if n < len(gates) else level + 10, levels), "GiftBoxx": 0})
        out[str(world)] = boxes
    return out


def achievements():
    names = ["Serve dishes", "Earn coins", "Win levels", "Collect stars", "Use boosters", "Get tips",
             "Upgrade items", "Earn likes", "Decorate", "Open gifts"]
    rows = {}
    for i, name in enumerate(names, start=1):
        base = 10 * i
        rows[str(i)] = {"ID": i, "Title": name, "Content": f"{name} to reach each tier",
                        **{f"Level{t}": base * (3 ** (t - 1)) for t in range(1, 6)},
                        **{f"Reward{t}": 5 * t for t in range(1, 6)}, "NumAchivement": 5}
    return rows


def spin_row(segment):
    bonus = 1 if segment >= 5 else 0
    return {"ID": segment, "Gem1": {"reward": 2 + bonus, "percent": 20}, "Gem2": {"reward": 5 + bonus, "percent": 8},
            "Coins": {"reward": 100, "percent": 25},
            "Boost1": {"idBoost": 1, "reward": 1, "percent": 12}, "Boost2": {"idBoost": 3, "reward": 1, "percent": 12},
            "Boost3": {"idBoost": 6, "reward": 1, "percent": 10}, "Boost4": {"idBoost": 11, "reward": 1, "percent": 8},
            "Hearts": {"reward": 1, "percent": 5}, "CoinsToSpine": 200, "Time": 24, "FreeSpin": 1, "GemToSpin": 10,
            "AdsSpin": 3, "QuantitySpinAfterWatchAds": 1}


def tables():
    return {
        "Reward_Box": reward_boxes(),
        "CompleteWorld": {str(w): {"ID": w, "World": w, "Coin": 2000 * w, "Gem": 50 * w, "Heart": 5, "Boost1": 2 * w,
                                   "Boost2": 2 * w, "Boost3": 2 * w, "X": 1} for w in WORLD_LEVELS},
        "RewardAllStar": {"ID": 1, "Heart_intiny": 60, "SupperCook": 1, "CookDouble": 0, "DoubleCoin": 2,
                          "FastSever": 0, "Paitience": 0, "FastCooking": 1, "NMC": 0, "NMT": 0, "SecondChance": 0,
                          "Cupcake": 2, "EasyCombo": 0, "LiveMusic": 0, "HeartNomarl": 0, "Coin": 500, "Gem": 30,
                          "Key": 0, "Card": 1},
        "FBLogin": {"ID": 1, "RewardGem": 50, "RewardHeart": 5},
        "CreateTeam": {"ID": 1, "GemCreate": 100, "Member": 30},
        "ThanksUpdate": {"ID": 1, "CoinReward": 500, "GemReward": 20, "IH": 60, "LstIDBoost": [1, 3],
                         "LstQuantityReward": [1, 1], "Text": "Thanks for updating!"},
        "Version": {"ID": 1, "Version": "1.0.0", "Title": "New version", "Content": "New restaurants and fixes.",
                    "ForceUpdate": "0", "State": "0", "GemX": 2},
        # One reward a day, shown by its own icon (the first of coins, gems, booster, hearts that a day gives
        # decides the cell), hearts in minutes of unlimited hearts; the big seventh day gives one of each.
        "DailyBonus": {str(d): {"Day": d, "Coins": [100, 0, 0, 250, 0, 0, 500][d - 1],
                                "Gems": [0, 0, 5, 0, 0, 10, 20][d - 1], "intHeart": [0, 30, 0, 0, 0, 0, 60][d - 1],
                                "Boost": [0, 0, 0, 0, 3, 0, 1][d - 1], "numBoost": [0, 0, 0, 0, 1, 0, 2][d - 1]}
                       for d in range(1, 8)},
        "DailyTask": {str(g): [{"Lable": label, "Content": f"{label}: {goal}", "Goal": goal,
                                "RewardMedal": medals, "RewardType": rtype, "RewardNum": amount, "IdTask": tid}
                               for tid, label, goal, medals, rtype, amount in TASKS[4 * (g - 1):4 * g]]
                      for g in range(1, 9)},
        # Each gift set holds the three chests, at 2, 4 and 8 claimed tasks.
        "DailyTaskGif": {str(i): [{"GifBox": c + 1, "Type1": 14, "Num1": 200 * i * (c + 1), "TypeBoost1": [1, 3, 6][c],
                                   "Numboost1": i, "TypeBoost2": -1 if c == 0 else 15, "Numboost2": 0 if c == 0 else 5 * c}
                                  for c in range(3)] for i in range(1, 4)},
        # The gift of a player back after four days: one row is drawn.
        "WelcomeBack": [{"Type": 14, "Quantity": 300}, {"Type": 15, "Quantity": 10}, {"Type": 0, "Quantity": 30},
                        {"Type": 1, "Quantity": 2}],
        "DailyTaskRefresh": {"1": {"Typeprice": 15, "Numprice": 5, "NumAds": 2, "TimeResetAds": 24},
                             "2": {"Typeprice": 15, "Numprice": 3, "NumAds": 3, "TimeResetAds": 24}},
        "Achievement": achievements(),
        "SpinWheel": {str(s): spin_row(s) for s in range(1, 12)},
        "GiftWeekly": {str(i): {"ID": i, "Reward": "14,15,1", "Quantity": f"{500 * i},{10 * i},{i}",
                                "GemBuy": 50 if i == 1 else 30 * i,
                                "Time": 10080 if i == 1 else 168} for i in range(1, 4)},
        "GiftDaily": {str(i): {"ID": i, "Reward": 15, "Quantity": 3 * i, "GemBuy": 10 * i,
                               "Time": 1440 if i == 1 else 24} for i in range(1, 4)},
        "GiftboxLandmark": [{"ID": 1, "Type": 14, "Quantity": 100}, {"ID": 2, "Type": 15, "Quantity": 3},
                            {"ID": 3, "Type": 1, "Quantity": 1}, {"ID": 4, "Type": 0, "Quantity": 30}],
        "VolumeMusic": [{"ID": i + 1, "Volume": v, "Name": n} for i, (n, v) in enumerate([
            ("Map", 6), ("Res1", 7), ("Res2", 7), ("Res3", 7), ("Upgrade", 5), ("Res4", 7), ("Res5", 7),
            ("Res6", 7), ("Res7", 7), ("Res8", 7)])],
        "Language": {"ID": 1, "English": 1, "Vietnamese": 1, "French": 1, "Japanese": 1, "German": 1, "Spanish": 1,
                     "Italian": 1, "Korean": 1, "Russian": 1, "Thai": 0, "Chinese": 1, "Indonesian": 0},
        "VersionBundle": {"bundleres2": "1", "bundleres3": "1", "bundleres4": "1", "bundleres5": "1",
                          "bundleres6": "1", "bundleres7": "1", "bundlemap2": "1", "bundleresort2": "1"},
        "MoreGame": {"ShowPopup": {"Name": "ShowPopup", "State": "0"},
                     "LinkGame": {"Name": "LinkGame", "State": ""},
                     "NumShowInDay": {"Name": "NumShowInDay", "State": "1"},
                     "ShowPopupAfterClick": {"Name": "ShowPopupAfterClick", "State": "0"},
                     "NumOpenGameAndShow": {"Name": "NumOpenGameAndShow", "State": "3"}},
        "TestButton": {},
        "TestCharacters": {"ShowTestChar": 0, "LevelShow": 20, "CountWin": 3, "Gem": 20, "Coin": 200},
    }
