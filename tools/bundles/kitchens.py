#!/usr/bin/env python3
"""Writes the kitchen templates of the downloadable restaurants (5 to 11) into their bundle sources.

Each restaurant's bundle gets "Restaurant<N>": the handler object with its named lists and the
kitchen below it, whose "LstItemClick" and "lstStorage" lists put every station and plate at the
place the station classes and the helping hand rely on. The dish, flight and bubble templates
and the placeholder sprites they name are written beside it, and bundle.json lists them all.
The output is committed; run this again after changing it:  python3 tools/bundles/kitchens.py
"""
import argparse
import json
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "dbgen"))
from configfood import CONFIG_FOOD  # noqa: E402  the dish layers the database gives each food

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "bundles-src")

# Kitchen bands above the bottom edge of the 1920 x 1080 canvas: the customers stand above them.
ROW_LOW, ROW_HIGH = 95, 225
STEP = 118
# The drink machine stands right of the last station column (x(13) ends at 709).
DRINK_POS, DRINK_SIZE = (845, 150), (220, 200)


def rect(pos, size, anchor="bottom"):
    return {"anchor": anchor, "pos": list(pos), "size": list(size)}


def image(name, sprite, pos, size, active=True, anchor="center", touch=False, children=None):
    node = {"name": name, "active": active, "rect": rect(pos, size, anchor),
            "components": [{"type": "Image", "sprite": sprite, "raycastTarget": touch}]}
    if children:
        node["children"] = children
    return node


def clock_node(kind, type_clock, extra, pos=(40, 60), active=False):
    behaviour = {"type": kind, "typeClock": type_clock, "ImgClockFull": "Full", "ImgClockEmpty": "Empty",
                 "ImgClock": "Icon"}
    behaviour.update(extra)
    return {"name": "Clock", "active": active, "rect": rect(pos, (56, 56), "center"), "behaviours": [behaviour],
            "children": [image("Empty", "Clock/bgClock1", (0, 0), (56, 56)),
                         {"name": "Full", "rect": rect((0, 0), (56, 56), "center"),
                          "components": [{"type": "Image", "sprite": "Clock/clock1_full", "raycastTarget": False,
                                          "imageType": "filled", "fillMethod": "radial360", "fillAmount": 0}]},
                         image("Icon", "Clock/Clock1", (0, 0), (56, 56), active=False)]}


class Kitchen:
    def __init__(self, res, station_class, storage_class, handler):
        self.res = res
        self.station_class = station_class
        self.storage_class = storage_class
        self.handler = handler
        self.children = []
        self.stations = {}   # list index -> node name
        self.storage = {}
        self.sprites = {}
        self.lists = {}
        self.kitchen_lists = {}

    def sprite(self, name, size):
        self.sprites.setdefault(name, {"size": list(size)})
        return f"res{self.res}/{name}"

    def station(self, index, name, type_pos, pos, sprite, size=(110, 110), active=True, clock=None, cls=None,
                children=None, extra=None, parent=None):
        behaviour = {"type": cls or self.station_class, "TypePos": type_pos}
        kids = list(children or [])
        if clock:
            behaviour["_clock"] = "Clock"
            kids.append(clock)
        if extra:
            behaviour.update(extra)
        node = {"name": name, "active": active, "rect": rect(pos, size),
                "components": [{"type": "Image", "sprite": self.sprite(sprite, size)}],
                "behaviours": [behaviour, {"type": "TriggerItemClick"}, {"type": "ItemClickEffect"}]}
        if kids:
            node["children"] = kids
        if parent is None:
            self.children.append(node)
        else:
            parent.setdefault("children", []).append(node)
            name = parent["name"] + "/" + name
        if index is not None:
            self.stations[index] = name
        return node

    def pan(self, index, name, type_pos, pos, clock_kind, type_clock, food_sprite, active=False, pan_sprite="pan"):
        food = image("Food", self.sprite(food_sprite, (84, 64)), (0, 6), (84, 64), active=False)
        smoke = image("Smoke", "Restaurant1/smoke", (0, 46), (70, 40), active=False)
        fire = image("Fire", "Restaurant1/burnt", (0, 26), (90, 70), active=False)
        clock = clock_node(clock_kind, type_clock, {"item": "../Food", "cookSmoke": "../Smoke", "burnSmoke": "../Fire"})
        return self.station(index, name, type_pos, pos, pan_sprite, children=[food, smoke, fire], clock=clock, active=active)

    def plate(self, index, name, pos, type_storage, active=False, cls=None, extra=None):
        behaviour = {"type": cls or self.storage_class, "_typeStorage": type_storage, "_parentFood": "Dish"}
        if extra:
            behaviour.update(extra)
        node = {"name": name, "active": active, "rect": rect(pos, (110, 80)),
                "components": [{"type": "Image", "sprite": self.sprite("plate", (110, 80))}],
                "behaviours": [behaviour, {"type": "TriggerStorage"}, {"type": "ItemClickEffect"}],
                "children": [{"name": "Dish", "rect": rect((0, 12), (96, 72), "center")}]}
        self.children.append(node)
        self.storage[index] = name
        return node

    def cups(self, prefix, clock_kind, extra, count=3, spacing=70, sprite="cup", juice="juice1"):
        """Cup objects for a drink station: each with its picture and its own clock."""
        out = []
        for i in range(count):
            x = (i - (count - 1) / 2) * spacing
            out.append({"name": f"{prefix}{i + 1}", "active": i == 0, "rect": rect((x, -40), (60, 84), "center"),
                        "components": [{"type": "Image", "sprite": self.sprite(sprite, (60, 84)), "raycastTarget": False}],
                        "children": [image("Juice", self.sprite(juice, (52, 74)), (0, 0), (52, 74), active=False),
                                     clock_node(clock_kind, f"NUOC{i + 1}", dict(extra, ImgProduct="../Juice", item=".."),
                                                pos=(0, 64), active=True)]})
        return out

    def machine(self, index, name, type_pos, pos, sprite, clock_kind, type_clock, product, product_size=(40, 40)):
        """A machine whose clock fills three product places above it (hidden until filled)."""
        products = [image(f"P{i + 1}", self.sprite(product, product_size), (-40 + 40 * i, 40), product_size, active=False)
                    for i in range(3)]
        return self.station(index, name, type_pos, pos, sprite, children=products, active=False,
                            clock=clock_node(clock_kind, type_clock, {"FriedFood": ["../P1", "../P2", "../P3"],
                                                                      "LstCoffee": [0, 0, 0]}))

    def drink(self, index, type_pos, sprite, cup_sprite, juice_sprite, extra=None):
        """The drink machine with three cups, each on its own clock."""
        cups = self.cups("Cup", "ClockJuice", {"TypeJuice": 1}, sprite=cup_sprite, juice=juice_sprite)
        props = {"Lstclock": [f"Cup{i + 1}/Clock" for i in range(3)]}
        props.update(extra or {})
        return self.station(index, "Drink", type_pos, DRINK_POS, sprite, size=DRINK_SIZE, children=cups, extra=props)

    def pan_lines(self, lines):
        """Three pans per cooked food, the lines' pans side by side: (first list index, name, first
        PAN number, first column, clock kind, clock type, food sprite, first pan open)."""
        for i in range(3):
            for index, name, pan, column, clock_kind, type_clock, food, open_first in lines:
                self.pan(index + i, f"{name}{i + 1}", f"PAN{pan + i}", (x(column + i), ROW_LOW), clock_kind, type_clock,
                         food, active=open_first and i == 0)

    def plate_lines(self, lines, row=ROW_HIGH):
        """Three plates per food: (first storage index, name, first column, first plate open)."""
        for i in range(3):
            for index, name, column, open_first in lines:
                self.plate(index + i, f"{name}{i + 1}", (x(column + i), row), f"STORAGE{index + i + 1}",
                           active=open_first and i == 0)

    def effects(self, count):
        kids = []
        for i in range(count):
            kids.append(image(f"Open1_{i}", "Restaurant1/open_effect1", (0, 0), (10, 10), active=False))
            kids.append(image(f"Open2_{i}", "Restaurant1/open_effect2", (0, 0), (10, 10), active=False))
        self.lists["LstEffect1"] = [f"Effects/Open1_{i}" for i in range(count)]
        self.lists["LstEffect2"] = [f"Effects/Open2_{i}" for i in range(count)]
        return {"name": "Effects", "rect": {"anchor": "stretch", "size": [0, 0]}, "children": kids}

    def template(self, handler_props=None, extra_children=None):
        places = UPGRADE_EFFECT_AT.get(self.res) or generic_effect_places(self.res)
        add_upgrade_effects(self.children, places)
        kitchen_lists = {"LstItemClick": [self.stations[i] for i in range(max(self.stations) + 1)],
                         "lstStorage": [self.storage[i] for i in range(max(self.storage) + 1)]}
        kitchen_lists.update(self.kitchen_lists)
        kitchen = {"name": "Kitchen", "rect": {"anchor": "stretch", "size": [0, 0]}, "children": self.children, "lists": kitchen_lists}
        behaviour = {"type": self.handler}
        if handler_props:
            behaviour.update(handler_props)
        children = [image("Background", self.sprite("kitchen_floor", (1920, 300)), (0, 150), (1920, 300), anchor="bottom"),
                    kitchen] + (extra_children or [])
        return {"name": f"Restaurant{self.res}", "rect": {"anchor": "stretch", "size": [0, 0]}, "behaviours": [behaviour],
                "children": children, "lists": self.lists}


# The kitchen object that celebrates each upgrade item once after a purchase: item id -> node path.
UPGRADE_EFFECT_AT = {
    5: {1: "Drink", 2: "FishPan1", 3: "DuckPan1", 4: "MacaronMachine", 5: "DuckPlate1", 6: "FishPlate1",
        7: "Drink/Cup1", 8: "Duck", 9: "Potatoes", 10: "Bean", 11: "Fish", 12: "Avocado", 13: "Caviar",
        14: "MacaronMachine/MacaronCounter"},
    6: {1: "Drink", 2: "BreadPan1", 3: "EggPan1", 4: "CakeMachine", 5: "MeatMachine", 6: "BreadPlate1",
        7: "EggPlate1", 8: "Drink/Cup1", 9: "Egg", 10: "Olive", 11: "Tomato", 12: "Bread", 13: "Cheese",
        14: "MeatToBread", 15: "CakeMachine/CakeCounter", 16: "Kemdau", 17: "Socola"},
    7: {1: "Drink", 2: "MeatPan1", 3: "CabbagePan1", 4: "FruitMachine", 5: "Oven", 6: "MeatPlate1",
        7: "ToastPlate1", 8: "Drink/Cup1", 9: "Meat", 10: "RedCabbage", 11: "Broccoli", 12: "Dumplings",
        13: "FruitCounter", 15: "Sausage", 16: "CheeseToast"},
    8: {1: "Drink", 2: "Oven1", 3: "MeatMachine", 4: "CannoliMachine", 5: "PizzaSlot1", 6: "MeatPlate1",
        7: "Drink/Cup1", 8: "Dough", 9: "Sauce", 10: "Topping1", 11: "Topping2", 12: "Topping3",
        13: "Topping4", 15: "MeatTopping1", 16: "MeatTopping2", 17: "CannoliCounter"},
}


def generic_effect_places(res):
    """Restaurants 9 to 11: the drink and its cup, each line's first pan (items 2 to 4) and first
    plate (5, 6), its ingredient or machine and its topping stations; the first place of an item wins."""
    places = {1: "Drink", 7: "Drink/Cup1"}
    for n, line in enumerate(GENERIC[res][1]):
        if line.get("machine"):
            places.setdefault(line["item"], f"Machine{n + 1}")
        else:
            places.setdefault(2 + n, f"Pan{n + 1}_1")
            places.setdefault(line["item"], f"Ingredient{n + 1}")
        if n < 2:
            places.setdefault(5 + n, f"Plate{n + 1}_1")
        for t, (item, _) in enumerate(line["toppings"]):
            places.setdefault(item, f"Topping{n + 1}_{t + 1}")
    return places


def find_node(children, path):
    head, _, rest = path.partition("/")
    node = next(c for c in children if c["name"] == head)
    return find_node(node.get("children", []), rest) if rest else node


def add_upgrade_effects(children, places):
    """EffectUpgrade on each item's kitchen object, with a hidden burst above it that hides itself
    again, late enough to be seen once the goal popup is gone; it takes no taps, so the station
    stays tappable while it shows."""
    for item, path in sorted(places.items()):
        node = find_node(children, path)
        node.setdefault("behaviours", []).append(
            {"type": "EffectUpgrade", "idItem": item, "LstUpgradeEffect": ["UpgradeFx"]})
        node.setdefault("children", []).append(
            {"name": "UpgradeFx", "active": False, "rect": rect((0, 40), (120, 56), "top"),
             "components": [{"type": "Image", "sprite": "Upgrade/kitchen_level_up", "raycastTarget": False}],
             "behaviours": [{"type": "DisableObject", "Time": 4}]})


def x(i):
    return -880 + i * STEP


def k(path):
    return "Kitchen/" + path


# The first dish's ingredient, first pan and first plate stand ready from the first level on: the
# food table opens foods by dish, while these handlers reveal them by entry, later.
def res5():
    kit = Kitchen(5, "ItemClickRes5", "StorageRes5", "Res5Handle")
    kit.station(0, "Caviar", "POINT6", (x(13), ROW_HIGH), "caviar1", active=False)
    kit.station(1, "Duck", "POINT1", (x(0), ROW_LOW), "duck1")
    kit.station(2, "Potatoes", "POINT2", (x(4), ROW_HIGH), "potatoes1", active=False)
    kit.station(3, "Bean", "POINT3", (x(5), ROW_HIGH), "bean1", active=False)
    kit.station(4, "Fish", "POINT4", (x(4), ROW_LOW), "tuna1", active=False)
    kit.station(5, "Avocado", "POINT5", (x(12), ROW_HIGH), "avocado1", active=False)
    machine = kit.machine(6, "MacaronMachine", "POINT9", (x(11), ROW_LOW), "macaron_machine", "ClockRes5", "PAN3",
                          "banh-macaron1")
    kit.station(7, "MacaronCounter", "POINT10", (STEP, 0), "macaron_counter", parent=machine)
    kit.pan_lines([(8, "DuckPan", 1, 1, "ClockRes5", "PAN1", "duck_lv1", True),
                   (11, "FishPan", 4, 5, "ClockRes5", "PAN2", "tuna", False)])
    kit.drink(14, "POINT7", "chai_lv1", "coc1b", "coc1")
    kit.plate_lines([(0, "DuckPlate", 1, True), (3, "FishPlate", 6, False)])
    kit.lists.update({
        "LstFood": [k(n) for n in ["Duck", "Bean", "Potatoes", "Fish", "Avocado", "Caviar", "DuckPan1", "DuckPan2",
                                   "DuckPan3", "FishPan1", "FishPan2", "FishPan3", "MacaronMachine"]],
        "lstStorageDuck": [k(f"DuckPlate{i + 1}") for i in range(3)],
        "lstStorageFish": [k(f"FishPlate{i + 1}") for i in range(3)],
        "lstJuice": [k(f"Drink/Cup{i + 1}") for i in range(3)],
        "ObjClockJuice": [k(f"Drink/Cup{i + 1}/Clock") for i in range(3)],
        "imgDuck": [k("Duck")], "imgFish": [k("Fish")], "imgAvocado": [k("Avocado")], "imgBean": [k("Bean")],
        "imgCaviar": [k("Caviar")], "imgPotatoes": [k("Potatoes")], "imgJuiceMachine": [k("Drink")],
    })
    effects = kit.effects(7)
    return kit, kit.template(extra_children=[effects]), {
        "dishes": {"Duck": ("ConfigFoodRes5", 3, "duck_lv1"), "Fish": ("ConfigFoodRes5", 3, "tuna")},
        "flights": ["Juice", "Duck1", "Duck2", "Duck3", "Duck4", "Fish1", "Fish2", "Fish3", "Fish4", "Macaron"],
        "sprites": ["coc1", "banh-macaron1", "duck_lv1", "tuna", "potato1", "beanfood1", "avocado_1", "cava_1"],
        "music": "Res5Music"}


def res6():
    kit = Kitchen(6, "ItemClickRes6", "StorageRes6", "Res6Handle")
    kit.station(0, "Bread", "POINT1", (x(0), ROW_LOW), "Bread1")
    kit.station(1, "Cheese", "POINT2", (x(0), ROW_HIGH), "cheeseGP1", active=False)
    kit.station(2, "MeatToBread", "POINT11", (x(4), ROW_HIGH), "Thot1", active=False)
    kit.machine(3, "MeatMachine", "POINT3", (x(5), ROW_HIGH), "Thot_machine", "ClockRes6", "PAN4", "Meat1", (40, 30))
    kit.station(4, "Egg", "POINT4", (x(4), ROW_LOW), "trung1", active=False)
    kit.station(5, "Olive", "POINT5", (x(10), ROW_HIGH), "olive1", active=False)
    kit.station(6, "Tomato", "POINT6", (x(11), ROW_HIGH), "cachua1", active=False)
    kit.drink(7, "POINT7", "maynuoc1", "cocnuoc_empty", "cocnuoc1")
    kit.pan_lines([(8, "BreadPan", 1, 1, "ClockRes6", "PAN1", "naubanh1", True),
                   (11, "EggPan", 4, 5, "ClockRes6", "PAN2", "banhsong", False)])
    cake = kit.machine(15, "CakeMachine", "POINT9", (x(11), ROW_LOW), "Lo1", "ClockRes6", "PAN3", "icream2_1")
    counter = kit.station(14, "CakeCounter", "POINT10", (STEP, 0), "cake_counter", parent=cake)
    counter["behaviours"][0]["_clock"] = "../Clock"
    kit.station(16, "Kemdau", "POINT12", (x(12), ROW_HIGH), "BlueBerry1", active=False)
    kit.station(17, "Socola", "POINT13", (x(13), ROW_HIGH), "Ocque1", active=False)
    kit.plate_lines([(0, "BreadPlate", 1, True), (3, "EggPlate", 6, False)])
    # The cake cups stand with the cake machine, shown and tapped with it: a creamed cake is served
    # from its cup, as the counter serves only plain cake.
    for i in range(3):
        cup = kit.plate(6 + i, f"CakeCup{i + 1}", (0, 0), "NONE", active=True, extra={"imgFood": "Cake"})
        cup["rect"] = rect((2 * STEP + 20 + 40 * (i - 1), 55), (40, 40))
        cup["children"].append(image("Cake", kit.sprite("catalan-cream1_b1", (36, 36)), (0, 0), (36, 36), active=False))
        kit.children.remove(cup)
        cake["children"].append(cup)
        kit.storage[6 + i] = f"CakeMachine/CakeCup{i + 1}"
    boy = image("Boy", kit.sprite("boy", (2, 3)), (-175, -92), (2, 3), anchor="center")
    kit.lists.update({
        "LstFood": [k(n) for n in ["Bread", "Cheese", "MeatToBread", "MeatMachine", "Egg", "Olive", "Tomato",
                                   "EggPan1", "EggPan2", "EggPan3", "BreadPan1", "BreadPan2", "BreadPan3",
                                   "CakeMachine", "Kemdau", "Socola"]],
        "lstStorageBread": [k(f"BreadPlate{i + 1}") for i in range(3)],
        "lstStorageEgg": [k(f"EggPlate{i + 1}") for i in range(3)],
        "lstJuice": [k(f"Drink/Cup{i + 1}") for i in range(3)],
        "ObjClockJuice": [k(f"Drink/Cup{i + 1}/Clock") for i in range(3)],
        "imgBread": [k("Bread")], "imgCheese": [k("Cheese")], "imgEgg": [k("Egg")], "imgOlive": [k("Olive")],
        "imgTomato": [k("Tomato")], "imgKemdau": [k("Kemdau")], "imgSocola": [k("Socola")], "Maynuoc": [k("Drink")],
        "machineCake": [k("CakeMachine")], "ThotMeat": [k("MeatToBread")], "rectBoy": ["Boy"],
    })
    effects = kit.effects(10)
    tpl = kit.template(extra_children=[effects, boy])
    return kit, tpl, {
        "dishes": {"Bread": ("ConfigFoodRes6", 3, "Bread1"), "Egg": ("ConfigFoodRes6", 3, "trung1")},
        "flights": ["Juice"] + [f"Bread{i}" for i in range(1, 5)] + [f"Egg{i}" for i in range(1, 5)] + ["Cake", "Cake1", "Cake2"],
        "sprites": ["cocnuoc1", "icream2_1", "catalan-cream1_b1", "kem1-OQ1"],
        "music": "bgm_res6"}


def res7():
    kit = Kitchen(7, "ItemClickRes7", "StorageRes7", "Res7Handle")
    kit.station(0, "Meat", "POINT1", (x(0), ROW_LOW), "Mf_base1lv1")
    toast_products = []
    kit.station(1, "Oven", "POINT3", (x(11), ROW_LOW), "oven", active=False, children=toast_products,
                clock=clock_node("ClockRes7", "PAN3", {}))
    kit.station(2, "RedCabbage", "POINT2", (x(4), ROW_LOW), "lv1", active=False)
    kit.station(3, "Broccoli", "POINT4", (x(0), ROW_HIGH), "Mf_toping2lv1", active=False)
    kit.station(4, "Dumplings", "POINT5", (x(4), ROW_HIGH), "Mf_top1lv1", active=False)
    kit.station(5, "Sausage", "POINT10", (x(12), ROW_HIGH), "Sd2_top2lv1", active=False)
    kit.station(6, "CheeseToast", "POINT11", (x(13), ROW_HIGH), "Sd2_top1lv1", active=False)
    kit.machine(7, "FruitMachine", "POINT8", (x(12), ROW_LOW), "fruit_machine", "ClockRes7", "PAN4", "Sdlv1")
    kit.station(8, "FruitCounter", "POINT9", (x(13), ROW_LOW), "fruit_counter", active=False)
    kit.pan_lines([(9, "MeatPan", 1, 1, "ClockRes7", "PAN1", "Mf_base1lv1", True),
                   (12, "CabbagePan", 4, 5, "ClockRes7", "PAN2", "lv1", False)])
    kit.drink(15, "POINT6", "juice_machine", "coclv_empty", "coclv1")
    kit.plate_lines([(0, "MeatPlate", 1, True), (3, "ToastPlate", 9, False)])
    fruit_cups = [image(f"FruitCup{i + 1}", kit.sprite("Sd_empty_lv1", (30, 30)), (-30 + 30 * i, -50), (30, 30), active=False)
                  for i in range(3)]
    kit.children[kit.children.index(next(c for c in kit.children if c["name"] == "FruitMachine"))]["children"] += fruit_cups
    kit.lists.update({
        "LstFood": [k(n) for n in ["Meat", "Oven", "RedCabbage", "Sausage", "Broccoli", "CheeseToast", "Dumplings",
                                   "FruitCounter", "FruitMachine", "MeatPan1", "MeatPan2", "MeatPan3", "CabbagePan1",
                                   "CabbagePan2", "CabbagePan3"]],
        "LstItem": [k(f"FruitMachine/FruitCup{i + 1}") for i in range(3)],
        "lstStorageMeat": [k(f"MeatPlate{i + 1}") for i in range(3)],
        "lstStorageToas": [k(f"ToastPlate{i + 1}") for i in range(3)],
        "lstJuice": [k(f"Drink/Cup{i + 1}") for i in range(3)],
        "ObjClockJuice": [k(f"Drink/Cup{i + 1}/Clock") for i in range(3)],
        "imgMeat": [k("Meat")], "imgRedCabbage": [k("RedCabbage")], "imgBroccoli": [k("Broccoli")],
        "imgDumplings": [k("Dumplings")], "imgSausage": [k("Sausage")], "imgCheese": [k("CheeseToast")],
    })
    effects = kit.effects(8)
    return kit, kit.template(extra_children=[effects]), {
        "dishes": {"Meat": ("ConfigFoodRes7", 4, "Mf_base1lv1"), "Bread": ("ConfigFoodRes7", 4, "Brezel_up1")},
        "flights": ["Juice", "Fruit"] + [f"Meat{i}" for i in range(1, 9)] + [f"Bread{i}" for i in range(1, 4)],
        "sprites": ["coclv1", "Sdlv1"],
        "music": "GP_Res_7"}


def res8():
    kit = Kitchen(8, "ItemClickRes8", "StorageRes8", "Res8Handle")
    drink_cups = [image(f"Cup{i + 1}", kit.sprite("Cup_lv1", (60, 84)), (-70 + 70 * i, -40), (60, 84), active=i == 0)
                  for i in range(3)]
    # One clock fills the cups in turn and marks each full cup, which the counter serves.
    kit.station(0, "Drink", "POINT7", DRINK_POS, "JuiceLv1", size=DRINK_SIZE, children=drink_cups,
                clock=clock_node("ClockJuice", "NUOC1", {"TypeJuice": 0, "FriedFood": ["../Cup1", "../Cup2", "../Cup3"],
                                                         "LstCoffee": [0, 0, 0], "ImgProduct": "../Cup1"},
                                 pos=(0, 90), active=True))
    for i in range(3):
        pizza = image("Pizza", kit.sprite("Pizza1", (84, 64)), (0, 6), (84, 64), active=False,
                      children=None)
        pizza["behaviours"] = [{"type": "ConfigFoodRes8", "img1": ".", "img2": "T1", "img3": "T2", "img4": "T3",
                                "img5": "T4", "img6": "T5", "imgChay": "Burnt"}]
        pizza["children"] = [image(n, kit.sprite("Pizza1", (84, 64)), (0, 0), (84, 64), active=False)
                             for n in ["T1", "T2", "T3", "T4", "T5", "Burnt"]]
        smoke = image("Smoke", "Restaurant1/smoke", (0, 46), (70, 40), active=False)
        fire = image("Fire", "Restaurant1/burnt", (0, 26), (90, 70), active=False)
        clock = clock_node("ClockRes8", "PAN1", {"item": "../Pizza", "cookSmoke": "../Smoke", "burnSmoke": "../Fire",
                                                 "ConfigFood": "../Pizza"})
        kit.station(1 + i, f"Oven{i + 1}", f"PAN{i + 1}", (x(5 + i), ROW_LOW), "oven", children=[pizza, smoke, fire],
                    clock=clock, active=False)
    kit.station(4, "Topping1", "POINT3", (x(0), ROW_HIGH), "Arugula1", active=False)
    kit.station(5, "Topping2", "POINT4", (x(4), ROW_HIGH), "BlackOlivering1", active=False)
    kit.station(6, "Dough", "POINT1", (x(0), ROW_LOW), "dough")
    kit.station(7, "Sauce", "POINT2", (x(4), ROW_LOW), "Sot1")
    kit.station(8, "Topping3", "POINT5", (x(5), ROW_HIGH), "Mozarella1", active=False)
    kit.station(9, "Topping4", "POINT6", (x(6), ROW_HIGH), "Salami1", active=False)
    kit.station(10, "MeatMachine", "POINT8", (x(9), ROW_LOW), "meat_machine", active=False,
                clock=clock_node("ClockRes8", "PAN3", {}))
    kit.station(11, "MeatTopping1", "POINT11", (x(12), ROW_HIGH), "GreenOlives1", active=False)
    kit.station(12, "MeatTopping2", "POINT12", (x(13), ROW_HIGH), "BrownOlives1", active=False)
    kit.machine(13, "CannoliMachine", "POINT10", (x(11), ROW_LOW), "khayCake1", "ClockRes8", "PAN4", "Cannoli1")
    kit.station(14, "CannoliCounter", "POINT9", (x(12), ROW_LOW), "cannoli_counter", active=False)
    kit.children[-1]["behaviours"][0]["_clock"] = "../CannoliMachine/Clock"
    for i in range(3):
        kit.plate(i, f"PizzaSlot{i + 1}", (x(1 + i), ROW_LOW + 30), f"STORAGE{i + 1}", active=i == 0)
        kit.plate(3 + i, f"MeatPlate{i + 1}", (x(9 + i), ROW_HIGH), f"STORAGE{i + 4}")
    kit.lists.update({
        "LstFood": [k(n) for n in ["Drink", "Oven1", "Topping1", "CannoliMachine", "PizzaSlot1", "MeatMachine",
                                   "Topping2", "Topping3", "Topping4", "MeatTopping1", "MeatTopping2"]],
        "LstPan1": [k(f"Oven{i + 1}") for i in range(3)],
        "LstItem": [k("CannoliCounter")],
        "lstStorage1": [k(f"PizzaSlot{i + 1}") for i in range(3)],
        "lstStorage2": [k(f"MeatPlate{i + 1}") for i in range(3)],
        "lstObjJuice": [k(f"Drink/Cup{i + 1}") for i in range(3)],
        "ObjClockJuice": [k("Drink/Clock")],
        "ListIconFood": [k(n) for n in ["Drink", "Dough", "Sauce", "Topping1", "Topping2", "Topping3", "Topping4",
                                        "MeatTopping1", "MeatTopping2", "CannoliMachine", "CannoliMachine",
                                        "CannoliMachine"]],
    })
    effects = kit.effects(11)
    return kit, kit.template(extra_children=[effects]), {
        "dishes": {"Pizza": ("ConfigFoodRes8", 6, "Pizza1"), "MeatFood": ("ConfigFoodRes8", 6, "MeatFood1")},
        "flights": ["Juice"] + [f"Pizza{i}" for i in range(1, 17)] + [f"MeatFood{i}" for i in range(1, 5)] + ["Cannoli"],
        "sprites": ["Cup_lv1", "Cannoli1"],
        "music": "GP_Res_8"}


# The data-driven kitchens: a drink machine, and cooked foods each made by an ingredient that
# starts its pans, which put it on plates of their own, where topping stations finish it; a food
# can come from a machine instead. Per restaurant: its handler and, per food line, the plain
# dish id, its upgrade item and its toppings as (item, {dish: dish with the topping}).
GENERIC = {
    9: ("ResHandle", [
        {"dish": 2, "item": 11, "toppings": [(12, {2: 3, 4: 5, 6: 7, 8: 9}), (13, {2: 4, 3: 5, 6: 8, 7: 9}),
                                              (14, {2: 6, 3: 7, 4: 8, 5: 9})]},
        {"dish": 10, "item": 8, "toppings": [(9, {10: 11, 12: 13}), (10, {10: 12, 11: 13})]}]),
    10: ("ResHandle", [
        {"dish": 2, "item": 8, "toppings": [(9, {2: 4, 3: 5}), (10, {2: 3, 4: 5})]},
        {"dish": 6, "item": 11, "toppings": [(12, {6: 7, 8: 9}), (13, {6: 8, 7: 9})]},
        {"dish": 10, "item": 14, "machine": True, "toppings": []}]),
    11: ("Res11Handle", [
        {"dish": 2, "item": 9, "toppings": [(10, {2: 3, 4: 5}), (11, {2: 4, 3: 5})]},
        {"dish": 6, "item": 12, "toppings": [(13, {6: 7, 8: 9}), (14, {6: 8, 7: 9})]},
        {"dish": 10, "item": 15, "toppings": [(16, {10: 11}), (14, {10: 12})]}]),
}
# Where each line stands: ingredient column, first pan and plate column, the topping places.
LINE_PLACES = [(0, 1, [(0, ROW_HIGH), (4, ROW_HIGH), (4, ROW_LOW)]),
               (5, 6, [(5, ROW_HIGH), (9, ROW_HIGH), (9, ROW_LOW)]),
               (10, 11, [(10, ROW_HIGH), (9, ROW_LOW)])]
MAIN_FOODS = ["MAINFOOD1", "MAINFOOD2", "MAINFOOD3"]
# The handlers reveal LstFood entry k - 1 with unlock entry k: restaurants 9 and 10 by the food
# table's entries (2 and 3 also size the pans of the first two lines, 5 and 6 their plates),
# restaurant 11 by upgrade item (2, 3 and 4 size the pans of the three lines, 5 and 6 the plates
# of the first two). Entries that reveal nothing of their own name the drink machine again.
REVEAL_ORDER = {
    9: ["Drink", "Ingredient1", "Ingredient2", "Topping1_1", "Topping1_2", "Topping2_1", "Topping1_3", "Topping2_2"],
    10: ["Drink", "Ingredient1", "Ingredient2", "Machine3", "Topping1_1", "Topping2_1", "Topping1_2", "Topping2_2"],
    11: ["Drink", "Ingredient1", "Ingredient2", "Ingredient3", "Drink", "Drink", "Topping3_2", "Drink", "Drink",
         "Topping1_1", "Topping1_2", "Drink", "Topping2_1", "Topping2_2", "Drink", "Topping3_1"],
}


# What each data-driven kitchen cooks, by the names its art goes by: the drink machine and its
# drink, and per food line the ingredient station, the pan (or machine) and what it cooks, and the
# toppings in GENERIC's order. Restaurant 9 is Venetian (risotto, fried calamari), 10 Roman
# (spaghetti, bruschetta, gelato), 11 a dumpling house (dumplings, noodles, bao).
GENERIC_ART = {
    9: {"drink": ("soda_fountain", "lemon_soda"),
        "lines": [{"ingredient": "risotto_rice", "pan": "risotto_pan", "cooked": "risotto",
                   "toppings": ["shrimp", "peas", "mushrooms"]},
                  {"ingredient": "squid", "pan": "fryer", "cooked": "calamari", "toppings": ["lemon", "parsley"]}]},
    10: {"drink": ("soda_fountain", "orange_soda"),
         "lines": [{"ingredient": "spaghetti", "pan": "pasta_pot", "cooked": "spaghetti",
                    "toppings": ["carbonara_sauce", "pecorino"]},
                   {"ingredient": "bread", "pan": "toaster", "cooked": "bruschetta", "toppings": ["tomato", "basil"]},
                   {"machine": "gelato_machine", "cooked": "gelato"}]},
    11: {"drink": ("tea_urn", "lemonade"),
         "lines": [{"ingredient": "dumpling_dough", "pan": "steamer", "cooked": "dumplings", "toppings": ["pork", "mushroom"]},
                   {"ingredient": "noodles", "pan": "wok", "cooked": "fried_noodles", "toppings": ["chili", "garlic"]},
                   {"ingredient": "bao_dough", "pan": "bao_steamer", "cooked": "bao", "toppings": ["char_siu", "garlic"]}]},
}
# The upgrade item whose level picks each dish layer's art (the "ConfigFood" layer names), and
# the layers that are a dish's main food rather than a topping.
LAYER_ITEMS = {
    9: {"LemonSoda": 7, "Risotto": 11, "Shrimp": 12, "Peas": 13, "Mushrooms": 14, "Calamari": 8, "Lemon": 9,
        "Parsley": 10, "Tiramisu": 15},
    10: {"OrangeSoda": 7, "Spaghetti": 8, "Carbonara": 9, "Pecorino": 10, "Bruschetta": 11, "Tomato": 12, "Basil": 13,
         "Gelato": 14},
    11: {"Lemonade": 8, "Dumplings": 9, "Pork": 10, "Mushroom": 11, "Noodles": 12, "Chili": 13, "Garlic": 14, "Bao": 15,
         "CharSiu": 16, "GarlicSauce": 14},
}
MAIN_LAYERS = {"Risotto", "Calamari", "Tiramisu", "Spaghetti", "Bruschetta", "Gelato", "Dumplings", "Noodles", "Bao"}


def dish_names(res):
    """Food id -> the art name of the finished dish: what its line cooks and the toppings on it."""
    art = GENERIC_ART[res]
    names = {1: art["drink"][1]}
    for line, line_art in zip(GENERIC[res][1], art["lines"]):
        names[line["dish"]] = line_art["cooked"]
        tops = {line["dish"]: []}
        # A topping turns dish a into dish b; walk them until every dish of the line has its toppings.
        changed = True
        while changed:
            changed = False
            for t, (_, table) in enumerate(line["toppings"]):
                for a, b in table.items():
                    if a in tops and b not in tops:
                        tops[b] = tops[a] + [line_art["toppings"][t]]
                        changed = True
        for dish, extra in tops.items():
            names[dish] = "_".join([line_art["cooked"]] + extra)
    return names


def generic(res):
    """Restaurants 9 to 11: their drink machine and food lines, laid out from GENERIC."""
    handler, lines = GENERIC[res]
    art = GENERIC_ART[res]
    kit = Kitchen(res, "ItemClickRes", "StorageRes", handler)
    kit.drink(0, "TRAYDRINK", art["drink"][0], "cup_empty", "juice1",
              extra={"typeJuice": 2, "idItemCheckUpgrade": 1, "idItemDrink": 1, "PreNameJuiceEmty": "cup_empty"})
    kit.sprite("cup_empty1", (60, 84))
    pan_lists = []
    for n, line in enumerate(lines):
        line_art = art["lines"][n]
        ing_col, col, topping_places = LINE_PLACES[n]
        first_station = len(kit.stations)
        first_plate = 3 * n
        plates = [f"../Plate{n + 1}_{j + 1}" for j in range(3)]
        # The first line stands ready from the first level: it is what the opening level orders.
        opened = n == 0
        if line.get("machine"):
            kit.station(first_station, f"Machine{n + 1}", "MACHINE4", (x(col), ROW_LOW), line_art["machine"],
                        active=opened, cls="ItemPanRes",
                        clock=clock_node("ClockMachine", "PAN4", {"IdMachine": line["item"]}),
                        extra={"_itemClick": ".", "_lstStorage": plates, "idItemCheckUpgrade": 5 + min(n, 1),
                               "idFoodConfig": line["dish"]})
        else:
            # The generic pan clock completes only as a first or second pan; a third line cooks on
            # the clock that reads its times from the upgrade table, or its food never gets done.
            clock_kind = "ClockPan" if n < 2 else "ClockCooking"
            for i in range(3):
                kit.pan(first_station + 1 + i, f"Pan{n + 1}_{i + 1}", f"PAN{(3 * n + i) % 6 + 1}", (x(col + i), ROW_LOW),
                        clock_kind, f"PAN{n + 1}", line_art["cooked"], active=opened and i == 0, pan_sprite=line_art["pan"])
                station = kit.children[-1]
                if n >= 2:
                    station["children"][-1]["behaviours"][0]["idCheckUpgrade"] = 2 + min(n, 1)
                station["behaviours"][0].update({"type": "ItemPanRes", "_lstStorage": plates,
                                                 "idItemCheckUpgrade": 5 + min(n, 1), "idFoodConfig": line["dish"]})
                station["children"][-1]["behaviours"][0]["idItem"] = 2 + min(n, 1)
            kit.station(first_station, f"Ingredient{n + 1}", MAIN_FOODS[n], (x(ing_col), ROW_LOW),
                        line_art["ingredient"], active=opened,
                        extra={"lstItemPanMainFood": [f"../Pan{n + 1}_{i + 1}" for i in range(3)],
                               "idItemCheckUpgrade": 2 + min(n, 1)})
            pan_lists.append([k(f"Pan{n + 1}_{i + 1}") for i in range(3)])
        # No handler sizes the plates of a third line: its first plate is always there.
        for i in range(3):
            kind = f"STORAGE{first_plate + i + 1}" if first_plate + i < 6 else "NONE"
            kit.plate(first_plate + i, f"Plate{n + 1}_{i + 1}", (x(col + i), ROW_HIGH), kind,
                      extra={"nameFood": "Dish", "idInit": line["dish"]}, active=(opened or n == 2) and i == 0)
        for t, (item, table) in enumerate(line["toppings"]):
            column, row = topping_places[t]
            name = f"Topping{n + 1}_{t + 1}"
            kit.station(len(kit.stations), name, "POINT1", (x(column), row), line_art["toppings"][t],
                        active=False, cls="ItemClickTopingCooking",
                        clock=clock_node("ClockMachine", "PAN4", {"IdMachine": item}, active=True),
                        extra={"_storageBase": [f"../Plate{n + 1}_{j + 1}" for j in range(3)],
                               "idItemCheckUpgrade": 5 + min(n, 1), "lstIDFoodCheck": list(table),
                               "lstIDFoodConfig": list(table.values()), "idItem": item})
    # The helping hand serves the drinks of these kitchens through this list.
    kit.kitchen_lists["LstItemClickHelpingHand"] = ["Drink"]
    foods = [k(name) for name in REVEAL_ORDER[res]]
    kit.lists.update({
        "LstFood": foods,
        "LstTray": pan_lists[2] if len(pan_lists) > 2 else [],
        "lstObjJuice": [k(f"Drink/Cup{i + 1}") for i in range(3)],
        "ObjClockJuice": [k(f"Drink/Cup{i + 1}/Clock") for i in range(3)],
        "LstPan1": pan_lists[0] if pan_lists else [],
        "LstPan2": pan_lists[1] if len(pan_lists) > 1 else [],
        "lstStorage1": [k(f"Plate1_{i + 1}") for i in range(3)],
        "lstStorage2": [k(f"Plate2_{i + 1}") for i in range(3)],
    })
    effects = kit.effects(len(foods))
    dish_count = max(table_id for line in lines for table_id in [line["dish"] + 3] +
                     [v for _, t in line["toppings"] for v in t.values()])
    props = {"typeJuice": 1}
    if res == 11:
        props["_idTrayFood"] = 4
    names = dish_names(res)
    return kit, kit.template(handler_props=props, extra_children=[effects]), {
        "dishes": {}, "layered": "Dish",
        "flights": [(f"Food{i}", names.get(i, f"Food{i}")) for i in range(1, dish_count + 1)], "sprites": [],
        "music": f"GP_Res_{res}"}


# The art the stations, clocks and dish composers look up by the level (1 to 3) of an upgrade item:
# the name's text before the level and after it. Two levels in one name: (before, between, after).
LEVELED_ART = {
    5: ["tuna", "duck", "avocado", "bean", "caviar", "potatoes", "chai_lv", ("coc", "b"), "coc", "duck_lv", "potato",
        "beanfood", "avocado_", "cava_", "banh-macaron"],
    6: ["trung", "Bread", "olive", "cachua", "cheeseGP", "BlueBerry", "Ocque", "Thot", "maynuoc", "Lo", "catalan-cream",
        "cocnuoc", "banhmy", "cheese", "Thit", "banh", "icream2_", "Meat", ("catalan-cream", "_b", ""), ("kem", "-OQ", "")],
    7: ["Mf_base1lv", "Mf_toping2lv", "Mf_top1lv", "lv", "Sd2_top2lv", "Sd2_top1lv", "Brezel_up", "Sd_empty_lv", "coclv",
        "Sdlv", "B1_lv", "B2_lv", "T1_lv", "T2_lv", "B_lv", "Top1_lv", "Top2_lv"],
    8: ["JuiceLv", "Pizza", "Sot", "Arugula", "BlackOlivering", "Mozarella", "Salami", "GreenOlives", "BrownOlives",
        "khayCake", "Cup_lv", "T1lv", "T2lv", "T3lv", "T4lv", "Baselv", ("Lv", "_t1"), "t1_lv", "Cannoli"],
    9: ["cup_empty"], 10: ["cup_empty"], 11: ["cup_empty"],
}
# Art named without a level.
FIXED_ART = {8: ["B1_Song", "B1_Chin"]}


def leveled_names(res):
    names = list(FIXED_ART.get(res, []))
    for entry in LEVELED_ART.get(res, []):
        if isinstance(entry, str):
            entry = (entry, "")
        for a in (1, 2, 3):
            if len(entry) == 2:
                names.append(f"{entry[0]}{a}{entry[1]}")
            else:
                names += [f"{entry[0]}{a}{entry[1]}{b}{entry[2]}" for b in (1, 2, 3)]
    return names


def dish_template(res, name, config, layers, sprite):
    keys = {f"img{i + 1}": (f"L{i}" if i else ".") for i in range(layers)}
    if config == "ConfigFoodRes8":
        keys = {"img1": ".", "img2": "L1", "img3": "L2", "img4": "L3", "img5": "L4", "img6": "L5", "imgChay": "L5"}
        layers = 6
    node = {"name": name, "rect": rect((0, 0), (96, 72), "center"),
            "components": [{"type": "Image", "sprite": f"res{res}/{sprite}", "raycastTarget": False}],
            "behaviours": [dict({"type": config}, **keys)],
            "children": [image(f"L{i}", f"res{res}/{sprite}", (0, 0), (96, 72), active=False) for i in range(1, layers)]}
    return node


def layer_item(res, layer):
    """The upgrade item whose level picks a dish layer's art: the number in its name, or the drink."""
    if layer in LAYER_ITEMS.get(res, {}):
        return LAYER_ITEMS[res][layer]
    digits = re.search(r"\d+", layer)
    return int(digits.group()) if digits else (8 if res == 11 else 7)


# The data-driven kitchens whose dishes place their main-food items.
MAIN_FOOD_PLACED = {11}


def layered_dish_template(kit, name):
    """The dish of a data-driven kitchen: one layer per entry of its "ConfigFood" layer list, which
    the dish composer switches on by the food's row."""
    layers = CONFIG_FOOD[kit.res][0]
    children = []
    for i, layer in enumerate(layers):
        main = layer in MAIN_LAYERS
        size = (84, 60) if main else (34, 30)
        pos = (0, 0) if main else (-30 + 30 * (i % 3), 16)
        for level in (1, 2, 3):
            kit.sprite(f"{layer}{level}", size)
        node = image(f"L{i}", f"res{kit.res}/{layer}1", pos, size, active=False)
        node["behaviours"] = [{"type": "ModelFood", "name": layer, "indexUpgrade": layer_item(kit.res, layer)}]
        children.append(node)
    behaviours = [{"type": "ConfigFood", "modelFoods": [f"L{i}" for i in range(len(layers))]}]
    if kit.res in MAIN_FOOD_PLACED:
        # The main items of a dish move to their places for the toppings the dish carries.
        behaviours[0]["setPos"] = "."
        behaviours.append({"type": "SetPosItemMainFood",
                           "objFood": [f"L{i}" for i, layer in enumerate(layers) if layer in MAIN_LAYERS]})
    return {"name": name, "rect": rect((0, 0), (96, 72), "center"), "behaviours": behaviours, "children": children}


def flight_template(res, name, sprite=None):
    return {"name": name, "rect": rect((0, 0), (90, 70), "center"),
            "components": [{"type": "Image", "sprite": f"res{res}/{sprite or name}", "raycastTarget": False}]}


def write(res, kit, tpl, content):
    folder = os.path.join(ROOT, f"res{res}")
    os.makedirs(os.path.join(folder, "templates"), exist_ok=True)
    manifest_path = os.path.join(folder, "bundle.json")
    manifest = {"name": f"res{res}"}
    if os.path.exists(manifest_path):
        with open(manifest_path) as f:
            manifest = json.load(f)
    # The data-driven kitchens' art is all generated here: a rename leaves no stale entry behind.
    sprites = {} if res in GENERIC else dict(manifest.get("sprites", {}))
    templates = dict(manifest.get("templates", {}))
    sounds = dict(manifest.get("sounds", {}))

    def put(name, node):
        path = f"templates/{name}.json"
        with open(os.path.join(folder, path), "w") as f:
            json.dump(node, f, indent=1, sort_keys=False)
            f.write("\n")
        templates[name] = path

    put(f"Restaurant{res}", tpl)
    for name, (config, layers, sprite) in content["dishes"].items():
        kit.sprite(sprite, (96, 72))
        put(name, dish_template(res, name, config, layers, sprite))
    if content.get("layered"):
        put(content["layered"], layered_dish_template(kit, content["layered"]))
    for flight in content["flights"]:
        name, sprite = flight if isinstance(flight, tuple) else (flight, flight)
        kit.sprite(sprite, (90, 70))
        put(name, flight_template(res, name, sprite))
    for name in content["sprites"] + leveled_names(res):
        kit.sprite(name, (60, 60))
    sprites.update(kit.sprites)
    sounds[content["music"]] = f"sounds/{content['music']}.wav"
    manifest.update({"sprites": dict(sorted(sprites.items())), "templates": dict(sorted(templates.items())),
                     "sounds": dict(sorted(sounds.items()))})
    with open(manifest_path, "w") as f:
        json.dump(manifest, f, indent=2)
        f.write("\n")


def main():
    argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter).parse_args()
    for res, build in [(5, res5), (6, res6), (7, res7), (8, res8)]:
        kit, tpl, content = build()
        write(res, kit, tpl, content)
    for res in GENERIC:
        kit, tpl, content = generic(res)
        write(res, kit, tpl, content)


if __name__ == "__main__":
    main()
