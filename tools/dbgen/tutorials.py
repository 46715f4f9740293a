"""The tutorial tables: "Tutorials", the scripted steps of restaurant 1's first level and the
lessons of the toppings its levels 3 and 4 open, and
"MoreTutorialGP", the bubble text and place of every feature tutorial's steps.

Targets are PosTarget numbers, highlights EnumTarget numbers and actions numAction numbers as the
level tutorial player reads them; every text is a term of assets/l10n/.
"""

# PosTarget numbers of restaurant 1's kitchen.
STORAGE1, PAN1, POINT1 = 1, 11, 17


def step(key, *, conversation=1, pos=(250, 60), enum_target=0, target1=0, target2=0, scale=(1, 1),
         scale2=(1, 1), hand=0, id_click=0, action=2, wait=0.0, finish=0, customers=None, food=None,
         dont_move=0, pause_wait=0):
    row = {
        "ShowConverstion": conversation,
        "keyI2": key,
        "DontMoveCus": dont_move,
        "pauseTimeWaitCus": pause_wait,
        "WaitNextStep": wait,
        "converPos": list(pos),
        "EnumTarget": enum_target,
        "ScaleTarget": list(scale),
        "PosTarget1": target1,
        "PosTarget2": target2,
        "ScaleTarget2": list(scale2),
        "ShowHand": hand,
        "idClick": id_click,
        "numAction": action,
        "isFinish": finish,
    }
    if customers is not None:
        row["CusID"] = customers
    if food is not None:
        row["FoodInit"] = food
    return row


def level1():
    # The first customer orders one plain donut: dough into a pan, the cooked donut onto a plate,
    # the plate to the customer. Each tap is done for the player on the highlighted station.
    return {"Level": 1, "StepTutorialLevel": [
        step("Tus1", customers=[1]),
        step("Tus2", enum_target=1, target1=POINT1, scale=(0.9, 0.9), hand=1, id_click=1, action=0, pos=(250, 60)),
        step("Tus3", id_click=1, action=8, wait=1.5, pos=(250, 60)),
        step("Tus4", enum_target=1, target1=PAN1, scale=(0.9, 0.9), hand=1, id_click=1, action=0, pos=(250, 60)),
        step("Tus5", enum_target=1, target1=STORAGE1, scale=(0.9, 0.9), hand=1, id_click=1, action=1, pos=(250, 60)),
        step("Tus6", action=2, finish=1),
    ]}


# The toppings that open in levels 3 and 4 (POINT8 makes the chocolate donut, POINT6 the strawberry
# one): a word on what is new, then the station itself; a tap anywhere goes on.
POINT6, POINT8 = POINT1 + 5, POINT1 + 7


def new_topping(level, intro, station_text, station):
    return {"Level": level, "StepTutorialLevel": [
        step(intro),
        step(station_text, enum_target=1, target1=station, scale=(0.9, 0.9), hand=1, finish=1),
    ]}


def feature(kind, *texts, pos=(0, -300)):
    places = PLACES.get(kind, {})
    return {"Type": kind, "StepTutorial": [
        {"ShowConverstion": 1, "converPosx": places.get(i, pos)[0], "converPosy": places.get(i, pos)[1], "Text": text,
         "dir": 1, "ScaleTarget1x": 1.0, "ScaleTarget1y": 1.0} for i, text in enumerate(texts)]}


# Bubbles that would cover what their step shows, by step: the decoration tutorial's steps in the
# option popup read above it, and so does the one on the built item low in the area.
PLACES = {
    "TutorialDecorate": {5: (0, 330), 6: (0, 330), 8: (0, 300), 9: (0, 330), 10: (0, 330)},
}


# Bubbles that would hide what their steps point at sit elsewhere: the shop's tabs and buy buttons
# are low on its panel; the daily videos popup leaves only a strip below it, where its lesson reads.
BUBBLE_AT = {"TutorialShop": (0, 250), "TutorialPopupAds": (0, -430)}

FEATURES = [
    ("TutorialBurn", ["TutBurn"]),
    ("TutorialTips", ["TutTips"]),
    ("TutorialMaxCombo", ["TutMaxCombo"]),
    ("TutorialCondition", ["TutCondition"]),
    ("TutorialNeedMoreTime", ["TutNeedMoreTime", "TutRescueUse"]),
    ("TutorialNeedMoreCus", ["TutNeedMoreCus", "TutRescueUse"]),
    ("TutorialLevel2", ["TutNextLevel", "TutPressPlay"]),
    ("TutorialInfinityHeart", ["TutInfinityHeart", "TutInfinityHeartTime"]),
    ("TutorialShop", ["TutShop", "TutShopBoostTab", "TutShopBuyBoost", "TutShopBundles"]),
    ("TutorialUpgrade", ["TutUpgradeOpen", "TutUpgradeItem", "TutUpgradeInfo", "TutUpgradeBuy", "TutUpgradeItem",
                         "TutUpgradeBuy", "TutUpgradeClose"]),
    ("TutorialCupcake", ["TutBoostClaim"]),
    ("TutorialBoot3", ["TutBoostClaim", "TutBoostSelect"]),
    ("TutorialBootPatience", ["TutBoostClaim"]),
    ("TutorialReplay", ["TutReplay"]),
    ("TutorialBoot1", ["TutBoostClaim", "TutBoostSelect"]),
    ("TutorialFastCooking", ["TutBoostClaim", "TutBoostSelect"]),
    ("TutorialNSC", ["TutSecondChance"]),
    ("TutorialSocial", ["TutSocial"]),
    ("TutorialAskHeartSocial", ["TutAskHeart"]),
    ("TutorialDecorate", ["TutDecorate", "TutDecorateWelcome", "TutDecorateCards", "TutDecorateMissions",
                          "TutDecorateDoIt", "TutDecoratePick", "TutDecorateChoose", "TutDecorateBuilt", "TutDecorateItem",
                          "TutDecoratePickAgain", "TutDecorateChooseAgain"]),
    ("TutorialDailyTask", ["TutDailyTask"]),
    ("TutorialNewCoin", ["TutNewCoin", "TutNewCoinExchange"]),
    ("TutorialBoot11", ["TutBoostClaim", "TutBoostSelect"]),
    ("TutorialBoot4", ["TutBoostClaim"]),
    ("TutorialDailyWeeklyGift", ["TutDailyGift", "TutDailyGiftClaim"]),
    ("TutorialLevel11", ["TutPressPlay"]),
    ("TutorialSSP", ["TutSeasonPass", "TutSeasonPassFree", "TutSeasonPassLocked", "TutSeasonPassQuestion"]),
    ("TutorialBoot26", ["TutBoostClaim", "TutBoostSelect"]),
    ("UnlockGift", ["TutUnlockGift"]),
    ("Upgrade2", ["TutUpgradeOpen", "TutUpgradeJuice", "TutUpgradeInfo", "TutUpgradeBuy", "TutUpgradeDonut", "TutUpgradeInfo",
                  "TutUpgradeBuy"]),
    ("TutorialBurnLevel", ["TutBurnLevel", "TutBurnLevelTrash", "TutBurnLevelServe"]),
    ("TutorialPopupAds", ["TutWatchAds", "TutWatchAdsGems", "TutWatchAdsLast"]),
    ("TutorialSSPNoel", ["TutSeasonPass", "TutSeasonPassFree", "TutSeasonPassLocked", "TutSeasonPassQuestion"]),
    ("TutorialMiniGame", ["TutMiniGame", "TutMiniGamePlay"]),
    ("TutorialHardLevel", ["TutHardLevel"]),
    ("UnlockNewResGift", ["TutNewResGift"]),
]


def tables():
    return {
        "Tutorials": [level1(), new_topping(3, "TutNewChocolate", "TutNewChocolateStation", POINT8),
                      new_topping(4, "TutNewStrawberry", "TutNewStrawberryStation", POINT6)],
        "MoreTutorialGP": [feature(kind, *texts, pos=BUBBLE_AT.get(kind, (0, -300))) for kind, texts in FEATURES],
    }
