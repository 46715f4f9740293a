"""Live-event tables: season pass, its last gifts and purchase row, food festival, pull-the-pin
mini-game and the delivery race."""

BOT_NAMES = ["Mara", "Theo", "Ines", "Kofi", "Lena", "Ravi", "Yuki", "Omar", "Sana", "Piet", "Noor", "Ezra"]


def season_pass():
    rows = {}
    for lvl in range(0, 30):
        coins = 100 + 20 * lvl
        rows[str(lvl)] = {"ID": lvl, "Point": 0 if lvl == 0 else 50 + 5 * lvl,
                          "TypeRewardBuy": "14,15", "CountRewardBuy": f"{coins * 2},{2 + lvl // 5}",
                          "TypeRewardFree": "14", "CountRewardFree": f"{coins}",
                          # Frames 26 and 27 are the free and premium cells' own, 28 the featured tier's;
                          # bundle 1 is the chest every fifth tier, 2 the coin bag.
                          "TypeFameBuy": 28 if lvl == 29 else 27, "TypeFameFree": 26,
                          "TypeBundle": "2" if lvl % 5 else "1",
                          "SpecialReward": lvl == 29}
    return rows


def tables():
    return {
        "SeasonPass": season_pass(),
        "SeasonPass_LastGift": [{"ID": 30, "Point": 200, "TypeReward": "14,15", "CountReward": "500,5",
                                 "TypeFame": 1, "TypeBundle": 1, "levelx3Point": 3}],
        "SSPRewardAll": {"Gem": 100, "Coin": 2000, "Boost": 3, "Sale1": 50, "Sale2": 70},
        "RemoteSSP": {"ID": 1, "TimeOn": "2026/01/01 00:00:00", "TimeOff": "2026/01/31 00:00:00"},
        # A won level earns one festival point, so the chests stand at wins a player makes in a festival week.
        "FoodFest": {"Status": 1, "Point1": 5, "Point2": 12, "Point3": 25,
                     "TypeReward1": "14", "CountReward1": "300", "TypeReward2": "14,15", "CountReward2": "600,5",
                     "TypeReward3": "14,15,1", "CountReward3": "1200,10,2"},
        "RemoteMiniGame": {"levelShow": 15, "ShowBtnMap": 1},
        "Minigame_PullPin": {str(l): {"Level": l, "ModePin": 2 - l % 2, "LevelMode": l, "Goal": 3 + l // 4,
                                      "NumReal": 3 + l // 4, "NumFake": l // 3, "LevelUnlock": 13 + 2 * l,
                                      "MapUnlock": 1, "ListIDReward": [14, 15], "NumReward": [50 + 10 * l, 1 + l // 5]}
                             for l in range(1, 21)},
        # Three bots at a fixed pace (seconds a point) and one whose pace follows the player.
        "RemoteEventBotPlayRacing": {str(g): [{"Name": BOT_NAMES[4 * (g - 1) + b:4 * (g - 1) + b + 1], "TimeChange": 0,
                                               "TimeMin": 0, "TimeMax": (5 + b - g) * 3600} for b in range(3)]
                                     + [{"Name": BOT_NAMES[4 * g - 1:4 * g], "TimeChange": 600, "TimeMin": 1800,
                                         "TimeMax": 7200 - 1200 * (g - 1)}] for g in range(1, 4)},
        "RewardEventRacing": {str(r): {"Rank": r, "WinLevel": 5, "Coins": [1500, 800, 400, 200, 100][r - 1],
                                       "Gems": [30, 15, 5, 0, 0][r - 1], "intHeart": [60, 30, 0, 0, 0][r - 1],
                                       "LstIDBoost": [1, 3] if r <= 2 else [], "LstQuantityReward": [2, 2] if r <= 2 else []}
                              for r in range(1, 6)},
        "RemoteEventRacingInfo": {"TimeStarBot1": 30, "TimeStarBot2": 60, "TimeStarBot3": 90, "TimeStarBot4": 120},
    }
