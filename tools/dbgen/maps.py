"""World and restaurant tables: each world's restaurants, level count and map content, and each
restaurant's levels, map scroll target, content, name and tips."""
from kitchen import FOODS, food_table

# world: (first restaurant, last restaurant, levels, preference key of the installed map content)
WORLDS = {1: (1, 4, 90, ""), 2: (5, 8, 130, "GM_BundleMap2"), 3: (9, 11, 120, "GM_BundleMap3")}

# restaurant: (first level in its world, levels, level the map scrolls to, content key, name); the names
# are the ones the game labels its restaurants with (GameData::RestaurantName), the trailing blank too.
RESTAURANTS = {
    1: (1, 10, 3, "QD_BundleRes1", "Pancake House"),
    2: (11, 20, 13, "QD_BundleRes2_123", "The Breakfast Place"),
    3: (31, 30, 30, "QD_BundleRes3_123", "Seafood Buffet"),
    4: (61, 30, 60, "QD_BundleRes4_123", "Burger Queen"),
    5: (1, 30, 3, "QD_BundleRes5_133", "Roman de Paris "),
    6: (31, 30, 34, "QD_BundleRes6_140N", "Ole' Spain"),
    7: (61, 30, 61, "QD_BundleRes7_142", "Brotzeit German"),
    8: (91, 40, 92, "QD_BundleRes8_140", "Pizzeria Forno"),
    9: (1, 40, 2, "QD_BundleRes9", "Venice"),
    10: (41, 40, 39, "QD_BundleRes10", "Rome"),
    11: (81, 40, 82, "QD_BundleRes11", "New Restaurant"),
}


def tips(restaurant):
    # Index k is food k of the restaurant's menu; dishes further down the menu tip more. A food the
    # restaurant does not serve tips nothing.
    served = food_table().get(str(restaurant), {})
    menu = FOODS[restaurant]
    # The "Food" table stops at food 18; a menu that goes further tips for its later dishes too.
    last = max(18, max(menu))
    return [0] + [1 + (k - 1) // 3 if served.get(f"Food{k}", 0) > 0 or (k > 18 and k in menu) else 0
                  for k in range(1, last + 1)]


def tables():
    maps = {str(w): {"id": w, "ResStart": first, "ResEnd": last, "maxLevelMap": levels, "keyDown": key,
                     "UrlDownload": "" if w == 1 else f"map{w}.zip"}
            for w, (first, last, levels, key) in WORLDS.items()}
    restaurants = {str(r): {"id": r, "LevelStart": start, "maxLevelRes": count, "LevelScroll": scroll,
                            "keyDown": key, "UrlDownload": f"res{r}.zip", "Status": 1, "NameRes": name,
                            "VolumeMusic": 7, "Tips": tips(r)}
                   for r, (start, count, scroll, key, name) in RESTAURANTS.items()}
    return {"Map": maps, "Restaurant": restaurants}
