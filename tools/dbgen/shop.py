"""Shop, booster and pack tables: booster prices, the shop's packs and their spending-type variants,
starter kits, the bundle, offer rows, the first-purchase gift, coin exchange and piggy bank."""

# id: (name, gem price of one, effect value, unlock level, gems taken off one pack, quantity per pack).
# The shop sells a pack of `quantity` for price x quantity - the gems off: a
# pack of three is a few gems cheaper than three singles, a pack of one costs its full price.
BOOSTERS = {
    1: ("SuperCook", 12, 0, 9, 6, 3), 2: ("CookDouble", 10, 0, 12, 5, 3), 3: ("DoubleCoins", 10, 2, 8, 5, 3),
    4: ("FastServe", 10, 0, 14, 5, 3), 5: ("Patience", 10, 20, 10, 5, 3), 6: ("FastCooking", 12, 0.5, 11, 6, 3),
    7: ("MoreCustomers", 15, 0, 4, 0, 1), 8: ("MoreTime", 15, 0, 4, 0, 1), 9: ("SecondChance", 20, 0, 4, 0, 1),
    10: ("Cupcake", 8, 0, 16, 4, 3), 11: ("EasyCombo", 12, 0.25, 18, 6, 3), 12: ("LiveMusic", 12, 20, 20, 6, 3),
    26: ("HelpingHand", 15, 0.3, 24, 5, 3),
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
    # The first pack gives its plain amount; each bigger one gives a larger share on top, the saving
    # its tile shows.
    gem_packs = [(1, 96, 0), (2, 250, 10), (3, 550, 15), (4, 1200, 20), (5, 2600, 25), (6, 6000, 30),
                 (17, 9000, 35), (18, 12000, 40)]
    for slot, gems, bonus in gem_packs:
        rows[str(slot)] = {"ID": slot, "Name": f"GemPack{slot}", "Coins": 0, "Coins2": 0, "Gems": s(gems),
                           "Gems2": s(gems * (100 + bonus) / 100), "Bonus": bonus, "AllBoost": 0, "IDBoost": [],
                           "NumID_Reward": [], "IH": 0}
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


# US dollar prices of every product key the packs and offers sell.
IAP_PRICES = {
    "gem01": 0.99, "gem02": 4.99, "gem03": 9.99, "gem04": 14.99, "gem05": 19.99, "gem06": 24.99, "gem07": 49.99,
    "gem08": 99.99,
    "combo01": 1.99, "combo02": 5.99, "combo03": 14.99, "combo04": 29.99, "combo05": 49.99, "combo06": 99.99,
    "seasonpass": 34.99, "seasonpassale": 6.99, "helperpack": 1.99,
    "kit01": 14.99, "kit01sale": 3.99, "kit02": 49.99, "kit02sale": 9.99, "bundle01": 4.99, "bundle01sale": 1.99,
    "welcomepacknew": 6.99, "welcomepacknewsale": 3.99, "supperwelcomepacknew": 24.99,
    "supperwelcomepacknewsale": 9.99, "megawelcomepacknew": 64.99, "megawelcomepacknewsale": 19.99,
    "piggybank": 3.99,
    "featurepack01": 3.99, "featurepack01sale": 1.99, "featurepack02": 9.99, "featurepack02sale": 1.99,
    "featurepack03": 9.99, "featurepack03sale": 0.99, "featurepacksale01": 1.99, "featurepacksale02": 2.99,
    "featurepacksale03": 4.99,
    "removeads": 5.99, "removeadsale": 0.99, "removeads01": 0.99, "noads01": 1.99, "noads02": 6.99,
    "greatdeal01": 0.99, "greatdeal02": 2.99, "greatdeal03": 5.99, "greatdeal60": 59.99, "greatdeal11": 0.99,
    "greatdeal12": 1.99, "greatdeal21": 4.99, "greatdeal22": 19.99, "greatdeal3": 9.99,
    "gem11": 0.99, "gem21": 4.99, "gem31": 9.99, "gem41": 24.99, "gem51": 49.99, "gem61": 99.99,
    "gem12": 1.99, "gem22": 6.99, "gem32": 14.99, "gem42": 29.99, "gem52": 64.99, "gem62": 99.99,
    "gem13": 2.99, "gem23": 8.99, "gem33": 19.99, "gem43": 39.99, "gem53": 79.99, "gem63": 99.99,
    "bundle11": 1.99, "bundle21": 6.99, "bundle31": 14.99, "bundle41": 34.99, "bundle51": 67.99,
    "bundle12": 3.99, "bundle22": 8.99, "bundle32": 19.99, "bundle42": 49.99, "bundle52": 89.99,
    "bundle13": 5.99, "bundle23": 9.99, "bundle33": 24.99, "bundle43": 59.99, "bundle53": 100.99,
}


def keys_iap(tier):
    # The plain keys, or a spending type's own gem and bundle keys.
    if tier == 0:
        row = {f"Combo0{i}": f"combo0{i}" for i in range(1, 7)}
        row.update({f"Gem0{i}": f"gem0{i}" for i in range(1, 9)})
        return {"1": row}
    row = {f"Combo0{i}": f"bundle{i}{tier}" for i in range(1, 6)}
    row["Combo06"] = "combo06"
    row.update({f"Gem0{i}": f"gem{i}{tier}" for i in range(1, 7)})
    row["Gem07"] = "gem07"
    row["Gem08"] = "gem08"
    return {"1": row}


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
        "IAPPrice": IAP_PRICES,
        "KeysIAPGem": keys_iap(0),
        "KeysIAPGem1": keys_iap(1),
        "KeysIAPGem2": keys_iap(2),
        "KeysIAPGem3": keys_iap(3),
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
                      for i in range(1, 4)} | {
            "4": {"ID": 4, "Lable": "GreatDeal1Small", "Gem": 40, "IH": 0, "Coin": 300, "LstIDBoost": [1],
                  "LstQuantityReward": [1], "LevelUnlock": 10, "LevelShow": 12, "TimeCountDown": 24, "Bonus": 90},
            "5": {"ID": 5, "Lable": "GreatDeal2Small", "Gem": 100, "IH": 30, "Coin": 800, "LstIDBoost": [1, 3],
                  "LstQuantityReward": [1, 1], "LevelUnlock": 16, "LevelShow": 18, "TimeCountDown": 24, "Bonus": 80}},
        "FeaturePack": {str(i): {"ID": i, "Lable": f"FeaturePack{i}", "Gem": 100 * i, "IH": 60 * i,
                                 "Coin": 800 * i, "LstIDBoost": [7, 8, 9], "LstQuantityReward": [i, i, 1],
                                 "LevelUnlock": 10 * i, "TimeCountDown": 48, "Bonus": 100 + 50 * i}
                        for i in range(1, 4)},
        "NoAdsIAP": {"ID": 1, "Lable": "NoAds", "LstIDBoost": [15, 1], "LstQuantityReward": [100, 2],
                     "LevelUnlock": 10, "TimeCountDown": 72, "Bonus": 70},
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
