"""Kitchen tables: each restaurant's upgrade track per item ("Upgrade" + restaurant), the level from
which each food unlocks ("Food") and the coin-to-gem value of each restaurant ("GemRestConvert").

Also the shared facts the level tables build on: which levels belong to which restaurant, the food
ids each restaurant serves in the order they open, and what a dish earns before any upgrade.
"""

# restaurant -> (world, first level in its world, number of levels)
RESTAURANTS = {
    1: (1, 1, 10), 2: (1, 11, 20), 3: (1, 31, 30), 4: (1, 61, 30),
    5: (2, 1, 30), 6: (2, 31, 30), 7: (2, 61, 30), 8: (2, 91, 40),
    9: (3, 1, 40), 10: (3, 41, 40), 11: (3, 81, 40),
}

# Kitchen items by id (position + 1). Restaurants 1 to 7 name theirs; later ones use generic items.
ITEMS = {
    1: ["DonutMachine_Juice", "Pan_Donut", "DonutJuice", "Donut", "Socola", "Hat1", "Kemdau", "Hat2", "Res1_Storage"],
    2: ["Res2_Machine_Juice", "Pan_Egg", "Pan_Flour", "Res2_MachineYogurt", "Res2_Juice", "Res2_Egg", "Res2_Bread",
        "Res2_Meat", "Res2_Flour", "Res2_Sauce", "Res2_Fruit", "Res2_Yogurt", "Res2_Storage1", "Res2_Storage2"],
    3: ["Res3_MachineJuice", "Pan_Crab", "Pan_Lobster", "Pan_Cream", "Crab", "Crab_Vege", "Crab_Sauce", "Lobster",
        "Lobster_Lemon", "Lobster_Sauce", "Cream", "Cream_Socola", "Cream_Cherry", "Res3_Juice", "Res3_Storage1",
        "Res3_Storage2"],
    4: ["Res4_JuiceMachine", "Res4_BurgerPan", "Res4_HotdogPan", "Res4_PotoFryer", "Res4_Juice", "Res4_BunBurrger",
        "Res4_Meat", "Res4_Tomato", "Res4_VegetableB", "Res4_BunHot", "Res4_HotDog", "Res4_VegetableH", "Res4_Ketchup",
        "Res4_Potato", "Res4_PlateBurger", "Res4_PlateHotdog"],
    5: ["Res5_JuiceMachine", "Res5_FishPan", "Res5_DuckPan", "Res5_MacaronMachine", "Res5_PlateDuck", "Res5_PlateFish",
        "Res5_Juice", "Res5_Duck", "Res5_Potatoes", "Res5_Bean", "Res5_Fish", "Res5_Avocado", "Res5_Caviar",
        "Res5_Macaron"],
    6: ["Res6_JuiceMachine", "Res6_BreadPan", "Res6_EggPan", "Res6_CakeMachine", "Res6_FoodCook", "Res6_PlateBread",
        "Res6_PlateEgg", "Res6_Juice", "Res6_Egg", "Res6_Olive", "Res6_Tomato", "Res6_Bread", "Res6_Cheese",
        "Res6_Meat", "Res6_Cake", "Res6_kemdau", "Res6_Socola"],
    7: ["Res7_JuiceMachine", "Res7_MeatPan", "Res7_RedCabbagePan", "Res7_FruitMachine", "Res7_Owen", "Res7_PlateMeat",
        "Res7_PlateToas", "Res7_Juice", "Res7_Meat", "Res7_RedCabbage", "Res7_Broccoli", "Res7_Dumplings",
        "Res7_Fruits", "Res7_Bread", "Res7_Sausage", "Res7_Cheese"],
}
# Numbered kitchens: items 1 to 4 are stations, 5 and 6 the two plates and 7 on the ingredients,
# item 7 being the drink that their menus price.
GENERIC_STATIONS = 4
for _r, _count in ((8, 18), (9, 16), (10, 16), (11, 16)):
    ITEMS[_r] = ([f"Res{_r}_Station{i}" for i in range(1, GENERIC_STATIONS + 1)]
                 + [f"Res{_r}_Plate{i}" for i in (1, 2)]
                 + [f"Res{_r}_Food{i}" for i in range(1, _count - GENERIC_STATIONS - 2 + 1)])

# Food ids per restaurant in the order they open: the main dish first, the drink second.
FOODS = {
    1: [2, 1, 3, 4, 5, 6],
    2: [2, 1, 3, 6, 4, 7, 10, 5, 8, 9],
    3: [2, 1, 3, 6, 10, 4, 7, 11, 5, 8, 12, 9],
    4: [2, 1, 6, 3, 10, 7, 4, 8, 5, 9],
    5: [2, 1, 6, 3, 10, 7, 4, 8, 5, 9],
    6: [2, 1, 6, 3, 10, 7, 4, 11, 8, 5, 12, 9],
    7: [3, 1, 11, 4, 2, 5, 12, 6, 7, 13, 8, 9, 10],
    8: [2, 1, 3, 18, 4, 5, 19, 22, 6, 7, 20, 8, 9, 21, 10, 11, 12, 13, 14, 15, 16, 17],
    9: [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12],
    10: [1, 2, 3, 4, 5, 6, 7, 8, 9, 10],
    11: [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12],
}

# Food ids that are the drink; everything else is a cooked dish.
DRINKS = {r: {1} for r in RESTAURANTS}


def base_price(r):
    """Coins a plain dish earns at rank 1 in restaurant r; later restaurants pay more."""
    return 10 + 4 * (r - 1)


# How many ingredients each dish of the named kitchens sums into its price (the game's price
# functions), by restaurant and food id.
NAMED_RECIPES = {
    1: {1: 1, 2: 1, 3: 2, 4: 2, 5: 3, 6: 3},
    2: {1: 1, 2: 1, 3: 2, 4: 2, 5: 3, 6: 1, 7: 2, 8: 2, 9: 3, 10: 1},
    3: {1: 1, 2: 1, 3: 2, 4: 2, 5: 3, 6: 1, 7: 2, 8: 2, 9: 3, 10: 1, 11: 2, 12: 2},
    4: {1: 1, 2: 2, 3: 3, 4: 3, 5: 4, 6: 2, 7: 3, 8: 3, 9: 4, 10: 1},
    5: {1: 1, 2: 1, 3: 2, 4: 2, 5: 3, 6: 1, 7: 2, 8: 2, 9: 3, 10: 1},
    6: {1: 1, 2: 1, 3: 2, 4: 2, 5: 3, 6: 1, 7: 2, 8: 2, 9: 3, 10: 1, 11: 2, 12: 2},
    7: {1: 1, 2: 1, 3: 1, 4: 2, 5: 2, 6: 3, 7: 2, 8: 3, 9: 3, 10: 4, 11: 1, 12: 2, 13: 2},
}
# The generic kitchens' dishes as the kitchen item ids whose prices they sum.
ITEM_RECIPES = {
    8: {1: [7], 2: [8, 9], 3: [8, 9, 10], 4: [8, 9, 11], 5: [8, 9, 10, 11], 6: [8, 9, 12], 7: [8, 9, 10, 12],
        8: [8, 9, 11, 12], 9: [8, 9, 10, 11, 12], 10: [8, 9, 13], 11: [8, 9, 10, 13], 12: [8, 9, 11, 13],
        13: [8, 9, 12, 13], 14: [8, 9, 10, 11, 13], 15: [8, 9, 10, 12, 13], 16: [8, 9, 11, 12, 13],
        17: [8, 9, 10, 11, 12, 13], 18: [14], 19: [14, 15], 20: [14, 16], 21: [14, 15, 16], 22: [17]},
    9: {1: [7], 2: [11], 3: [11, 12], 4: [11, 13], 5: [11, 12, 13], 6: [11, 14], 7: [11, 12, 14], 8: [11, 13, 14],
        9: [11, 12, 13, 14], 10: [8], 11: [8, 9], 12: [8, 10], 13: [8, 9, 10], 14: [15]},
    10: {1: [7], 2: [8], 3: [8, 10], 4: [8, 9], 5: [8, 9, 10], 6: [11], 7: [11, 12], 8: [11, 13], 9: [11, 12, 13],
         10: [14]},
    11: {1: [8], 2: [9], 3: [9, 10], 4: [9, 11], 5: [9, 10, 11], 6: [12], 7: [12, 13], 8: [12, 14],
         9: [12, 13, 14], 10: [15], 11: [15, 16], 12: [15, 14]},
}


def ingredient_cost(r):
    """What one ingredient adds to a dish's price at rank 1."""
    return round(base_price(r) * 0.5)


def dish_price(r, food):
    """What a dish earns before upgrades, as the game sums it: the rank-1 prices of its ingredients
    (kitchen stations and plates add nothing)."""
    if r in NAMED_RECIPES:
        return NAMED_RECIPES[r].get(food, 0) * ingredient_cost(r)
    items = ITEM_RECIPES.get(r, {}).get(food, [])
    names = ITEMS[r]
    return sum(ingredient_cost(r) for i in items
               if 1 <= i <= len(names) and item_kind(names[i - 1]) == "ingredient")


def unlock_levels(r):
    """Food id -> level of restaurant r's world from which customers order it."""
    _, first, count = RESTAURANTS[r]
    foods = FOODS[r]
    span = max(1, round(count * 0.7))
    levels = {}
    for pos, food in enumerate(foods):
        # The first dish is alone for the opening level so it can teach; the rest open spread over
        # the first 70 % of the restaurant's levels.
        step = 0 if pos == 0 else 1 + (pos - 1) * (span - 1) // max(1, len(foods) - 1)
        levels[food] = first + step
    return levels


def rank1_cook(r):
    """Seconds a station of restaurant r takes to cook before upgrades."""
    return max(2, round(4 + (r - 1) * 0.4))


def timed_stations(r, food):
    """The stations a dish waits for: dishes that share one queue for its single pan or machine in
    a kitchen without upgrades. Empty for the drink."""
    if not food or food in DRINKS[r]:
        return []
    if r in ITEM_RECIPES:
        # The numbered kitchens cook the base and every topping in batches of their own.
        return ITEM_RECIPES[r].get(food, [food])
    if r == 7:
        return ["fruit" if food == 2 else "meat" if food <= 10 else "oven"]
    # Restaurants 1 to 6: the first pan's dishes, the second pan's, then the machine's; their
    # toppings are laid at once.
    return [0 if food <= 5 else 1 if food <= 9 else 2]


def item_kind(name):
    if any(word in name for word in ("Machine", "Pan", "Fryer", "Owen", "FoodCook", "Station")):
        return "station"
    if "Storage" in name or "Plate" in name:
        return "storage"
    return "ingredient"


# Base names of the item pictures by restaurant and item id; the picture of level L is the base name
# followed by L (restaurant 1: "Donut/Up" + L + "/" + base name).
PICTURES = {
    1: ["JuiceMachine", "DonutPan", "Juice", "base_sdlv", "top_solv", "top_chelv", "Top_kemlv", "Top_daulv", "storage"],
    2: ["juice-machine", "pan-egg-", "pancake-", "cream-machine-", "Juice_", "base-b", "bread_", "meat_", "base-a",
        "jam_", "fruit_", "kem_lv", "dish2-", "dish1-"],
    3: ["base_nuoclv", "lo_lv", "noilv", "maykemlv", "base_cua_lv", "raulv", "sotlv", "base_tomlv", "chanhlv", "xanhlv",
        "kemlv", "so_lv", "che_lv", "nuoc_lv", "Dia_cua_lv", "Dia_tom_lv"],
    4: ["maynuoc", "panx", "ss-bepx", "potato-machine", "cocnuoc", "Base_banh_lv", "meat", "tomato-", "cheese",
        "Base_hotdoglv", "sausage", "veges-", "sauce-", "potato", "burger-dish-x", "hotdog-dish-x"],
    5: ["nuoc", "bep", "chao", "macaron-machine", "dish1-", "dish2-", "coc", "duck", "potatoes", "bean", "tuna",
        "avocado", "caviar", "banh-macaron"],
    6: ["maynuoc", "Chaonuong", "Chao1", "Lo", "Dui", "dia2", "dia1", "cocnuoc", "trung", "oliveup", "cachuaup",
        "Bread", "Phomai", "ThitUp", "icream2_", "BlueBerry", "Ocque"],
    7: ["may", "noithit", "noicai", "Lobanh", "lonuong", "Dia_lv", "Dia_lv2", "coclv", "Mf_base1lv", "lv",
        "Mf_toping2lv", "Mf_top1lv", "Sdlv", "Brezel_up", "Sd2_top2lv", "Sd2_top1lv"],
    8: ["Juicer", "lv", "Sd2_Baselv", "Microwave", "PlatePizza", "ProsciuttoPlate2", "Cup_lv", "Pizza", "Sot",
        "Arugula", "BlackOlivering", "Mozarella", "Salami", "ProsciuttodiParma", "GreenOlives", "BrownOlives",
        "Cannoli", "Tiramisu"],
}


def picture(r, item_id, name):
    names = PICTURES.get(r, [])
    return names[item_id - 1] if item_id <= len(names) else name


def unlock_step(r, item_id, rank):
    """How many levels after the restaurant's first one the item's level `rank` opens."""
    _, _, count = RESTAURANTS[r]
    return 0 if rank == 1 else min(count - 1, (rank - 1) * 2 + item_id % 3)


def upgrade_price(r, rank, kind, step):
    """The coins of an upgrade: dearer in later restaurants, for stations and plates than for an
    ingredient, and for a level that opens later, so each card of a board asks its own price."""
    scale = 1 + 0.5 * (r - 1)
    base = 150 if rank == 2 else 400
    if r == 1:
        return round(scale * base / 10) * 10
    own = 1.1 if kind == "station" else 1.0 if kind == "storage" else 0.85
    return round(scale * base * own * (1 + 0.05 * step) / 10) * 10


def upgrade_rows(r, item_id, name):
    world, first, count = RESTAURANTS[r]
    kind = item_kind(name)
    scale = 1 + 0.5 * (r - 1)
    rows = []
    for rank in (1, 2, 3):
        row = {
            "Rank": rank,
            "Time": 0,
            "CostCoin": 0,
            "PriceCoin": 0 if rank == 1 else upgrade_price(r, rank, kind, unlock_step(r, item_id, rank)),
            # The second level costs coins only; the last one a few gems besides.
            "PriceGem": 0 if rank < 3 else 3 + r // 3,
            "levelUnlock": first + unlock_step(r, item_id, rank),
            "NameItem": name,
            # Lower is recommended first; stations come before ingredients, second levels before third.
            "Recomment": 0 if rank == 1 else (rank - 2) * 18 + (1 if kind == "station" else 2 if kind == "storage" else 3)
                         + item_id % 5,
            "TimeBurn": 0,
            "Slot": 0,
            # The screen's tab: 1 the kitchen (stations and plates), 0 the food.
            "Type": 0 if kind == "ingredient" else 1,
            "TypeOp1": 0,
            "TypeOp2": 0,
            "ImageName": picture(r, item_id, name),
        }
        if r == 11 and rank == 2:
            row["levelUnlock"] = min(unlock_levels(r)[f] for f in ITEM_FOODS_11[item_id])
        if kind == "station":
            # Upgrades cook faster and leave food on the fire longer before it burns.
            cook = 4 + (r - 1) * 0.4
            row["Time"] = max(2, round(cook * (1.0, 0.8, 0.6)[rank - 1]))
            row["TimeBurn"] = round(6 + (r - 1) * 0.3) + 2 * (rank - 1)
            row["Slot"] = (2, 3, 4)[rank - 1]
        elif kind == "storage":
            row["Slot"] = (2, 3, 4)[rank - 1]
        else:
            row["CostCoin"] = round(base_price(r) * (0.5, 0.7, 0.9)[rank - 1])
        # The older upgrade cards read the same rows under their own field names; their main value is
        # the cook time of a station, the sale price of a food and the places of a plate.
        main = row["Time"] if kind == "station" else row["Slot"] if kind == "storage" else row["CostCoin"]
        row.update({"RanK": rank, "Index": main, "Price": row["PriceCoin"], "Price2": row["PriceGem"]})
        rows.append(row)
    if r == 1:
        fit_restaurant1_kitchen(item_id, rows)
    elif kind in ("station", "storage"):
        fit_places(r, item_id, rows)
    return rows


# The later kitchens open one pan, cup or plate per upgrade level of the item that holds them; the
# stations here keep the places they have at every level, so their cards promise none.
FIXED_PLACES = {4: (4,), 5: (4,), 6: (4, 5), 7: (4, 5), 8: (3, 4), 9: (4,), 10: (4,)}


def fit_places(r, item_id, rows):
    fixed = item_id in FIXED_PLACES.get(r, ())
    for rank, row in enumerate(rows, start=1):
        row["Slot"] = 0 if fixed else rank
        if not row["Time"]:
            row["Index"] = row["Slot"]


# Restaurant 1's kitchen has a cup per juice machine level, and two or four pans and plates: its pan
# and its storage take one purchase that lands on the last level, so that level's row repeats the
# bought one and the table offers no rank the game cannot sell.
RES1_SINGLE_UPGRADE = (2, 9)


def fit_restaurant1_kitchen(item_id, rows):
    if item_id == 1:
        for rank, row in enumerate(rows, start=1):
            row["Slot"] = rank
            row["Index"] = row["Time"]
    if item_id in RES1_SINGLE_UPGRADE:
        bought = dict(rows[1], Slot=4)
        bought["Index"] = bought["Time"] if bought["Time"] else bought["Slot"]
        rows[1] = bought
        rows[2] = dict(bought, Rank=3, RanK=3)


def upgrade_table(r):
    return {str(i): upgrade_rows(r, i, name) for i, name in enumerate(ITEMS[r], start=1)}


# The kitchens whose handlers open their stations by unlock entry: entry -> the foods its stations
# make possible. The entry opens at the first level that orders one of them, so every food a level
# orders has its stations open by then (the drink machine is always open).
ENTRY_FOODS = {
    2: {1: [2], 3: [3], 5: [4], 6: [6], 7: [7], 8: [8], 10: [10]},
    3: {1: [2, 6], 4: [3], 5: [7], 6: [4], 7: [8], 8: [10], 9: [11], 10: [12]},
    4: {1: [2], 3: [6], 4: [3], 5: [7], 6: [4], 7: [8], 8: [10]},
    5: {1: [2], 2: [1], 3: [6], 4: [3], 5: [7], 6: [4], 7: [8], 8: [10]},
    6: {1: [2], 2: [1], 3: [6], 4: [3], 5: [7], 6: [4], 7: [8], 8: [10], 9: [11], 10: [12]},
    7: {1: [3], 2: [1], 3: [2], 4: [11], 5: [4], 6: [12], 7: [5], 8: [13], 9: [7]},
    8: {1: [1], 2: [2], 3: [3], 4: [22], 5: [2], 6: [18], 7: [4], 8: [6], 9: [10], 10: [19], 11: [20]},
    # The data-driven kitchens (tools/bundles/kitchens.py): drink, the lines' ingredients (2 and 3
    # with their pans), then plates and toppings.
    9: {1: [1], 2: [2], 3: [10], 4: [3], 5: [2], 6: [10], 7: [6], 8: [12]},
    10: {1: [1], 2: [2], 3: [6], 4: [10], 5: [2], 6: [6], 7: [3], 8: [8]},
}

# Restaurant 11's handler opens kitchen item n at the level of the item's second upgrade row: the
# first level that orders a food the item's station makes or tops.
ITEM_FOODS_11 = {1: [1], 2: [2], 3: [6], 4: [10], 5: [2], 6: [6], 7: [12], 8: [1], 9: [2], 10: [3], 11: [4],
                 12: [6], 13: [7], 14: [8], 15: [10], 16: [11]}


def food_table():
    table = {}
    for r in RESTAURANTS:
        row = {"IDRestaurant": r}
        levels = unlock_levels(r)
        entries = ENTRY_FOODS.get(r, {})
        for k in range(1, 19):
            opens = [levels[f] for f in entries.get(k, []) + [k] if f in levels]
            row[f"Food{k}"] = min(opens) if opens else 0
        table[str(r)] = row
    return table


def gem_convert_table():
    return {str(r): {"Rest": r, "Value": 10 + 5 * (r - 1)} for r in RESTAURANTS}


def tables():
    out = {f"Upgrade{r}": upgrade_table(r) for r in RESTAURANTS}
    out["Food"] = food_table()
    out["GemRestConvert"] = gem_convert_table()
    return out
