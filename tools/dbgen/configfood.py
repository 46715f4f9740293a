"""Dish tables: the layers each dish of a data-driven restaurant is drawn from ("ConfigFood") and
the kitchen items whose prices a dish of the table-priced restaurants sums ("GetPriceFood").

A "ConfigFood" row maps a dish key (the food id) to indices into the dish object's layer list; the
layer lists below name what each index draws, so templates and rows agree. A dish's layers match
the ingredients its price sums in the game's price functions.
"""

# Restaurant -> (layer names in index order, food id -> layer indices).
CONFIG_FOOD = {
    # Restaurant 1 draws with its own composer; this row describes the same donuts for a template
    # that uses the table-driven one.
    1: (["base", "T1_Kemdau", "T2_Hat2", "T3_Socola", "T4_Hat1", "Juice"],
        {1: [5], 2: [0], 3: [0, 3], 4: [0, 1], 5: [0, 3, 4], 6: [0, 1, 2]}),
    9: (["LemonSoda", "Risotto", "Shrimp", "Peas", "Mushrooms", "Calamari", "Lemon", "Parsley", "Tiramisu"],
        {1: [0], 2: [1], 3: [1, 2], 4: [1, 3], 5: [1, 2, 3], 6: [1, 4], 7: [1, 2, 4], 8: [1, 3, 4],
         9: [1, 2, 3, 4], 10: [5], 11: [5, 6], 12: [5, 7], 13: [5, 6, 7], 14: [8]}),
    10: (["OrangeSoda", "Spaghetti", "Carbonara", "Pecorino", "Bruschetta", "Tomato", "Basil", "Gelato"],
         {1: [0], 2: [1], 3: [1, 3], 4: [1, 2], 5: [1, 2, 3], 6: [4], 7: [4, 5], 8: [4, 6], 9: [4, 5, 6],
          10: [7]}),
    11: (["Lemonade", "Dumplings", "Pork", "Mushroom", "Noodles", "Chili", "Garlic", "Bao", "CharSiu", "GarlicSauce"],
         {0: [], 1: [0], 2: [1], 3: [1, 2], 4: [1, 3], 5: [1, 2, 3], 6: [4], 7: [4, 5], 8: [4, 6], 9: [4, 5, 6],
          10: [7], 11: [7, 8], 12: [7, 9]}),
}

# Restaurant -> food id -> kitchen items whose prices the dish sums.
PRICE_FOOD = {
    11: {1: [8], 2: [9], 3: [9, 10], 4: [9, 11], 5: [9, 10, 11], 6: [12], 7: [12, 13], 8: [12, 14],
         9: [12, 13, 14], 10: [15], 11: [15, 16], 12: [15, 14]},
}


def config_food_table():
    return {str(r): {str(k): layers for k, layers in dishes.items()} for r, (_, dishes) in CONFIG_FOOD.items()}


def price_food_table():
    return {str(r): {str(f): items for f, items in foods.items()} for r, foods in PRICE_FOOD.items()}


def tables():
    return {"ConfigFood": config_food_table(), "GetPriceFood": price_food_table()}


if __name__ == "__main__":
    # A family of the generator, which writes its tables with all the others.
    import argparse
    argparse.ArgumentParser(description=__doc__ + "\nIts tables are written by python3 tools/dbgen/generate.py.",
                            formatter_class=argparse.RawDescriptionHelpFormatter).parse_args()
    raise SystemExit("configfood: a family of the database generator; run python3 tools/dbgen/generate.py")
