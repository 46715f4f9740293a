"""Shop, booster and pack tables: booster prices, the shop's packs and their spending-type variants,
starter kits, the bundle, offer rows, the first-purchase gift, coin exchange and piggy bank."""

# id: (name, gem price, effect value, unlock level, bonus, quantity per pack)
BOOSTERS = {
    1: ("SuperCook", 12, 0, 9, 0, 3), 2: ("CookDouble", 10, 0, 12, 0, 3), 3: ("DoubleCoins", 10, 2, 8, 2, 3),
    4: ("FastServe", 10, 0, 14, 0, 3), 5: ("Patience", 10, 20, 10, 20, 3), 6: ("FastCooking", 12, 0.5, 11, 0, 3),
    7: ("MoreCustomers", 15, 0, 4, 3, 1), 8: ("MoreTime", 15, 0, 4, 15, 1), 9: ("SecondChance", 20, 0, 4, 0, 1),
    10: ("Cupcake", 8, 0, 16, 0, 3), 11: ("EasyCombo", 12, 0.25, 18, 0, 3), 12: ("LiveMusic", 12, 20, 20, 0, 3),
    26: ("HelpingHand", 15, 0.3, 24, 0, 3),
}


def boost_shop():
    rows = {}
    for bid, (name, price, infor, unlock, bonus, qty) in BOOSTERS.items():
        rows[str(bid)] = {"ID": bid, "NameBoost": name, "PriceBoost": price, "Infor": infor,
                          "LevelUnlock": unlock, "BonusX3": bonus, "Quantity": qty}
    rows["13"] = {"ID": 13, "NameBoost": "Hearts", "PriceBoost": 25, "Infor": 0, "LevelUnlock": 1,
                  "BonusX3": 0, "Quantity": 5}
    return rows


def shop(scale):
    """One shop variant; `scale` makes the bigger spenders' packs a little richer."""
    def s(v):
        return int(round(v * scale))
    rows = {}
    gem_packs = [(1, 80), (2, 250), (3, 550), (4, 1200), (5, 2600), (6, 6000), (17, 40), (18, 12000)]
    for slot, gems in gem_packs:
        rows[str(slot)] = {"ID": slot, "Name": f"GemPack{slot}", "Coins": 0, "Coins2": 0, "Gems": s(gems),
                           "Gems2": s(gems * 1.2), "Bonus": 20, "AllBoost": 0, "IDBoost": [], "NumID_Reward": [],
                           "IH": 0}
    for k in range(1, 7):
        slot = k + 6
        rows[str(slot)] = {"ID": slot, "Name": f"Combo{k}", "Coins": s(500 * k), "Coins2": s(650 * k),
                           "Gems": s(60 * k), "Gems2": s(75 * k), "Bonus": 10 + 5 * k, "AllBoost": 0,
                           "IDBoost": [1, 3, 6][: 1 + k % 3], "NumID_Reward": [k, k, k][: 1 + k % 3],
                           "IH": 30 * k}
    rows["13"] = {"ID": 13, "Name": "WelcomePack", "Coins": 0, "Coins2": s(1500), "Gems": 0, "Gems2": s(150),
                  "Bonus": 200, "AllBoost": 0, "IDBoost": [1, 3, 6], "NumID_Reward": [2, 2, 2], "IH": 60}
    rows["14"] = {"ID": 14, "Name": "SuperWelcomePack", "Coins": 0, "Coins2": s(4000), "Gems": 0, "Gems2": s(400),
                  "Bonus": 300, "AllBoost": 3, "IDBoost": [1, 3, 6, 11], "NumID_Reward": [3, 3, 3, 3], "IH": 180}
    rows["15"] = {"ID": 15, "Name": "HelperPack", "Coins": 0, "Coins2": 0, "Gems": 0, "Gems2": s(100),
                  "Bonus": 0, "AllBoost": 0, "IDBoost": [7, 8, 9], "NumID_Reward": [2, 2, 1], "IH": 0}
    rows["16"] = {"ID": 16, "Name": "MegaPack", "Coins": 0, "Coins2": s(12000), "Gems": 0, "Gems2": s(1500),
                  "Bonus": 400, "AllBoost": 5, "IDBoost": [1, 3, 6, 11, 26], "NumID_Reward": [5, 5, 5, 5, 5],
                  "IH": 720}
    rows["19"] = {"ID": 19, "Name": "NewGemPack", "Coins": s(1000), "Coins2": s(1200), "Gems": s(300),
                  "Gems2": s(360), "Bonus": 20, "AllBoost": 0, "IDBoost": [], "NumID_Reward": [], "IH": 60}
    rows["20"] = {"ID": 20, "Name": "SeasonPass", "Coins": 0, "Coins2": 0, "Gems": 500, "Gems2": 0, "Bonus": 0,
                  "AllBoost": 0, "IDBoost": [], "NumID_Reward": [], "IH": 0}
    rows["21"] = {"ID": 21, "Name": "HolidayPack", "Coins": s(3000), "Coins2": 0, "Gems": s(300), "Gems2": 0,
                  "Bonus": 150, "AllBoost": 3, "IDBoost": [1, 3, 6], "NumID_Reward": [], "IH": 120}
    rows["22"] = {"ID": 22, "Name": "UnlimitedHearts", "Coins": 0, "Coins2": 0, "Gems": 0, "Gems2": 0, "Bonus": 0,
                  "AllBoost": 0, "IDBoost": [], "NumID_Reward": [], "IH": 120}
    return rows


def tables():
    return {
        "BoostShop": boost_shop(),
        "Shop": shop(1.0),
        "IAP_Type_1": shop(1.0),
        "IAP_Type_2": shop(1.1),
        "IAP_Type_3": shop(1.25),
        "StarterKit": {
            "1": {"ID": 1, "Lable": "Starter Kit", "Gem": 100, "Coin": 1000, "AllBoost": 2, "IDBoost": "1,3,6",
                  "Offer": 3, "Times": 24},
            "2": {"ID": 2, "Lable": "Chef Kit", "Gem": 250, "Coin": 2500, "AllBoost": 3, "IDBoost": "1,3,6,11",
                  "Offer": 3, "Times": 48},
        },
        "Bundle": {"1": {"ID": 1, "Lable": "Limited Bundle", "Gem": 300, "AllBoost": 3, "IDBoost": "1,3,6,11,26",
                         "Extra": 50}},
        "TypeUserIAP": {
            "Type_1": {"Name": "Minnow", "ID": 1, "Buy": 5.0},
            "Type_2": {"Name": "Dolphine", "ID": 2, "Buy": 20.0},
            "Type_3": {"Name": "Whale", "ID": 3, "Buy": 100.0},
        },
        "IAPCountry": {"1": {"ID": 1, "CountryCode": "US"}, "2": {"ID": 2, "CountryCode": "GB"},
                       "3": {"ID": 3, "CountryCode": "DE"}, "4": {"ID": 4, "CountryCode": "JP"}},
        "GreatDeal": {str(i): {"ID": i, "Lable": f"GreatDeal{i}", "Gem": 80 * i, "IH": 30 * i, "Coin": 600 * i,
                               "LstIDBoost": [1, 3, 6], "LstQuantityReward": [i, i, i], "LevelUnlock": 4 + 6 * i,
                               "LevelShow": 6 + 6 * i, "TimeCountDown": 24, "Bonus": 50 + 25 * i}
                      for i in range(1, 4)},
        "FeaturePack": {str(i): {"ID": i, "Lable": f"FeaturePack{i}", "Gem": 100 * i, "IH": 60 * i,
                                 "Coin": 800 * i, "LstIDBoost": [7, 8, 9], "LstQuantityReward": [i, i, 1],
                                 "LevelUnlock": 10 * i, "TimeCountDown": 48, "Bonus": 100 + 50 * i}
                        for i in range(1, 4)},
        "NoAdsIAP": {"ID": 1, "Lable": "NoAds", "LstIDBoost": [15, 1], "LstQuantityReward": [100, 2],
                     "LevelUnlock": 10, "TimeCountDown": 72, "Bonus": 100},
        "FirstPurchaseEvent": [{"Type": 15, "Quantity": 100}, {"Type": 14, "Quantity": 1000},
                               {"Type": 0, "Quantity": 60}, {"Type": 1, "Quantity": 2}],
        "ExchanceCoinShop": [
            {"index": 1, "ID": 15, "Ads": 1, "MaxValue": 5, "CoinPrice": 400},
            {"index": 2, "ID": 1, "Ads": 0, "MaxValue": 3, "CoinPrice": 600},
            {"index": 3, "ID": 3, "Ads": 0, "MaxValue": 3, "CoinPrice": 600},
            {"index": 4, "ID": 6, "Ads": 0, "MaxValue": 3, "CoinPrice": 700},
        ],
        "PiggyData": {"Lable": "Piggy Bank", "Time": 72, "GemPiggyMin": 60, "GemPiggyMax": 300,
                      "GemColPiggy1": 2, "GemColPiggy2": 4},
    }
