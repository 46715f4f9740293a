"""Advertising tables: player segments, free boosters by advertisement per segment, the map's
watch-an-ad steps, interstitial pacing, view limits and switches."""

SEGMENTS = [  # id, name, key threshold (non-payers), spending threshold (payers)
    (1, "F0", 10, 0), (2, "F1", 40, 0), (3, "F2", 90, 0), (4, "F3", 90, 0), (5, "I1", 0, 1), (6, "I3", 0, 3),
    (7, "I10", 0, 10), (8, "I20", 0, 20), (9, "I50", 0, 50), (10, "I100", 0, 100), (11, "I200", 0, 200),
]
FREE_TABLES = ["AdsTypeF0", "AdsTypeF1", "AdsTypeF2", "AdsTypeF3", "AdsTypeI1", "AdsTypeI3", "AdsTypeI10",
               "AdsTypeI20", "AdsTypeI50", "AdsTypeI100", "AdsTypeI200"]


def free_boost(segment):
    # Placement: (uses, rest minutes, reward); paying segments get a little more per view.
    extra = 1 if segment >= 5 else 0
    placements = {1: (2, 0, 2 + extra), 2: (2, 0, 15 + 5 * extra), 3: (1, 0, 1), 4: (3, 0, 10 + 5 * extra),
                  5: (5, 30, 50 + 25 * extra), 6: (5, 10, 2), 7: (3, 30, 1), 8: (3, 60, 1), 9: (3, 120, 1),
                  13: (5, 0, 1), 14: (3, 0, 1)}
    rows = {}
    for key, (qty, time, reward) in placements.items():
        row = {"ID": key, "Quantity": qty, "Time": time, "Reward": reward}
        row.update({f"Res{r}": 1 for r in range(1, 11)})
        rows[str(key)] = row
    return rows


def tables():
    out = {
        "TypeUser": {str(i): {"ID": i, "Type": n, "Keys": k, "Price": p} for i, n, k, p in SEGMENTS},
        "RewardAdsMap": {str(i): {"ID": i, "Type": n, "NumStep": 3, "LstIDReward": "14,14,15",
                                  "LstNumReward": "50,100,5", "TimeRest": 300} for i, n, _, _ in SEGMENTS},
        "RemoteAdsInter": {str(i): {"ID": i, "Type": n, "LevelUnlock": 8, "CountWin": 2, "CountLose": 2,
                                    "CountPause": 3, "NumAds": 30 - 2 * min(i, 7), "Delayshow": 90,
                                    "DelayshowWinLose": 120, "DelayshowPause": 180}
                           for i, n, _, _ in SEGMENTS},
        "RemoteAdsReward": {str(i): dict({"ID": i, "Type": n}, **{f: 1 for f in [
            "MoreCoins", "Heart", "PopupBoost", "MoreGems", "X2Win", "X2DailyBonus", "X2Gem", "ExchanceCoin",
            "DailyTaskChange", "SpinWhell", "DecorateReward", "ChangeDecor", "Card", "NoadsInter", "DailyWeekly",
            "X2SpeedUpgrade"]}, DelayShow=30) for i, n, _, _ in SEGMENTS},
        "Ads": {"ID": 1, "VideoAds": 10, "BtnAdsmap": 1, "Reward_BtnAdsmap_min": 20, "Reward_BtnAdsmap_max": 60},
        "RateAds": {"ID": 1, "Rate_Num": 5, "Ads_Num": 3, "Ads_Gamewin": 1, "Ads_On": 1, "SP_Num": 4, "SP_On": 1,
                    "StateRate": 1, "Ads_Gamepause": 1, "AdsPause": 0, "TimeLoadAds": 1.5},
        "SPRest": {str(i): {"ID": i, "Name": f"Res{i}", "Status": 1} for i in range(1, 10)},
        "RewardWatchVideo": {str(i): {"ID": i, "Coins": 30 + 20 * i, "Gems": 1 + i // 2, "percent1": 10 + 5 * i}
                             for i in range(1, 6)},
        "AdsDecoMission": [{"ID": i, "NumAds": 2 + i, "Type1": 14, "NumType1": 100 * i, "Type2": 15,
                            "NumType2": 2 * i, "Type3": 17, "NumType3": 1, "TimeDelay": 60} for i in range(1, 6)],
        "UnlockButton": {"Open_Button_AdsMap": 1, "Open_Button_AdsBalloon": 1, "StarterKit": 1},
    }
    for seg, name in enumerate(FREE_TABLES, start=1):
        out[name] = free_boost(seg)
    return out
