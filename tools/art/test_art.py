"""The art tool draws every sprite the game names, and draws them as what they are."""
import glob
import json
import math
import os
import re
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
sys.path.insert(0, HERE)
import art  # noqa: E402
import paint as generate  # noqa: E402


def all_jobs():
    jobs = []
    for path in generate.catalogue_files(os.path.join(ROOT, "assets", "art")):
        with open(path, encoding="utf-8") as f:
            jobs += generate.entries_of(json.load(f))
    for manifest in sorted(glob.glob(os.path.join(ROOT, "assets", "bundles-src", "*", "bundle.json"))):
        name = os.path.basename(os.path.dirname(manifest))
        with open(manifest, encoding="utf-8") as f:
            jobs += generate.entries_of(json.load(f), name + "/")
    return jobs


def ink(img):
    """Share of the picture that is not transparent."""
    alpha = img.getchannel("A")
    return sum(1 for a in alpha.getdata() if a > 32) / float(img.width * img.height)


def mean_brightness(img):
    px = [p for p in img.getdata() if p[3] > 32]
    return sum(0.299 * r + 0.587 * g + 0.114 * b for r, g, b, _ in px) / max(1, len(px))


class EverySprite(unittest.TestCase):
    def test_every_named_sprite_has_a_rule_and_its_emoji_exist(self):
        unknown, missing = [], set()
        for name, kind, entry in all_jobs():
            try:
                r = generate.recipe_for(name, kind, entry)
            except art.UnknownSprite:
                unknown.append(name)
                continue
            for e in [r.get("emoji"), r.get("icon")] + list(r.get("toppings") or []):
                if e:
                    try:
                        art.emoji_image(e)
                    except ValueError:
                        missing.add((name, e))
        self.assertEqual(unknown, [], "sprites the art tool cannot draw")
        self.assertEqual(sorted(missing), [], "emoji the font lacks")

    def test_a_name_no_rule_knows_is_refused(self):
        with self.assertRaises(art.UnknownSprite):
            art.classify("Mystery/zqxv", "sprite", {"size": [50, 50]})


class Looks(unittest.TestCase):
    def draw(self, name, size, kind="sprite", **entry):
        return art.draw(generate.recipe_for(name, kind, dict(entry, size=size)))

    def test_raw_cooked_and_burnt_differ_and_burnt_is_dark(self):
        raw, cooked, burnt = (self.draw("Restaurant1/donut_" + s, [90, 70]) for s in ("raw", "cooked", "burnt"))
        self.assertNotEqual(raw.tobytes(), cooked.tobytes())
        self.assertLess(mean_brightness(burnt), mean_brightness(cooked) * 0.6)

    def test_foods_of_a_restaurant_are_its_own_foods(self):
        cases = [("res8/Pizza1", "🍕"), ("res10/spaghetti", "🍝"), ("res11/dumplings", "🥟"),
                 ("res4/burger1", "🍔"), ("Restaurant1/donut_cooked", "(plain donut)"), ("res9/risotto", "🍚"), ("res11/CharSiu1", "🍖")]
        for name, emoji in cases:
            with self.subTest(name=name):
                self.assertEqual(generate.recipe_for(name, "sprite", {"size": [90, 70]})["emoji"], emoji)

    def test_a_topped_dish_carries_its_toppings(self):
        r = generate.recipe_for("res9/risotto_shrimp_peas_mushrooms", "sprite", {"size": [100, 100]})
        self.assertEqual((r["emoji"], r["toppings"]), ("🍚", ["🦐", "🫛", "🍄"]))
        for name, dish in [("res11/dumplings_pork_mushroom", ("🥟", ["🥓", "🍄"])), ("res11/bao_char_siu", ("🍙", ["🍖"]))]:
            with self.subTest(name=name):
                r = generate.recipe_for(name, "sprite", {"size": [100, 100]})
                self.assertEqual((r["emoji"], r["toppings"]), dish)
        plain = self.draw("res9/risotto", [100, 100])
        topped = self.draw("res9/risotto_shrimp", [100, 100])
        self.assertNotEqual(plain.tobytes(), topped.tobytes())
        pizzas = {tuple(generate.recipe_for(f"res8/Pizza{n}", "sprite", {"size": [90, 70]})["toppings"]) for n in range(1, 17)}
        self.assertEqual(len(pizzas), 16, "every pizza of the menu has toppings of its own")

    def test_each_donut_topping_looks_like_the_station_that_adds_it(self):
        # The stations and the toppings their upgrades draw on the donut, pairwise.
        pairs = [("Top_kemlv", "T1"), ("Top_daulv", "T2"), ("top_solv", "T3"), ("top_chelv", "T4")]
        for station, topping in pairs:
            for rank in (1, 2, 3):
                with self.subTest(topping=topping, rank=rank):
                    shelf = generate.recipe_for(f"Donut/Up{rank}/{station}", "sprite", {"size": [90, 70]})["emoji"]
                    top = generate.recipe_for(f"Donut/MainFood/{topping}_lv{rank}", "sprite", {"size": [84, 52]})["emoji"]
                    self.assertEqual(top, shelf)

    def test_an_order_shows_the_dish_its_plate_is_built_from(self):
        # (order picture, the base on the plate, what the plate lays over it); the kitchen's dish layers
        # are the sprites the restaurant's dish code draws for that food.
        cases = [("res2/dish_Egg2", "Res2/dish_base", []),
                 ("res2/dish_Egg3", "Res2/dish_base", ["res2/banhmi1"]),
                 ("res2/dish_Egg4", "Res2/dish_base", ["res2/thit1"]),
                 ("res2/dish_Egg5", "Res2/dish_base", ["res2/thit1", "res2/banhmi1"]),
                 ("res2/dish_Flour6", "res2/pancake1", []),
                 ("res2/dish_Flour7", "res2/pancake1", ["res2/sot1"]),
                 ("res2/dish_Flour8", "res2/pancake1", ["res2/qua1"]),
                 ("res2/dish_Flour9", "res2/pancake1", ["res2/qua1", "res2/sot1"])]
        emoji = lambda n: generate.recipe_for(n, "sprite", {"size": [90, 90]})["emoji"]
        for order, base, layers in cases:
            with self.subTest(order=order):
                r = generate.recipe_for(order, "sprite", {"size": [90, 90]})
                self.assertEqual(r["emoji"], emoji(base))
                self.assertEqual(sorted(r["toppings"]), sorted(emoji(n) for n in layers))

    def test_restaurant2s_ingredient_bins_are_bins_of_what_they_add(self):
        # The kitchen swaps each bin's look by upgrade level; every look stays a bin of the ingredient
        # the bin adds (the topping layer it lays on the dish), never a pan.
        cases = [("base-b", "Res2/egg_bin"), ("Toping1_lv", "res2/banhmi1"), ("Toping2_lv", "res2/thit1"),
                 ("Toping3_lv", "res2/sot1"), ("Toping4_lv", "res2/qua1")]
        for look, adds in cases:
            added = generate.recipe_for(adds, "sprite", {"size": [90, 90]})["emoji"]
            for rank in (1, 2, 3):
                with self.subTest(look=look, rank=rank):
                    r = generate.recipe_for(f"res2/{look}{rank}", "sprite", {"size": [110, 90]})
                    self.assertEqual((r["kind"], r["shape"], r["emoji"]), ("station", "bin", added))
        for card, emoji in [("Upgrade/Res2/base-b", "🥚"), ("Upgrade/Res2/base-a", "🌾")]:
            for rank in (1, 2, 3):
                with self.subTest(card=card, rank=rank):
                    r = generate.recipe_for(f"{card}{rank}", "sprite", {"size": [110, 90]})
                    self.assertEqual((r["shape"], r["emoji"]), ("bin", emoji))

    def test_a_numbered_upgrade_card_shows_one_kitchen_piece_at_every_level(self):
        # Restaurants 9 to 11 number their upgrade pictures by item and level (Res9_Plate12 is plate 1
        # at level 2): a card keeps its piece as it levels, a plate card is an empty plate, and a
        # food card is the food its item adds to the dish.
        recipe = lambda n: generate.recipe_for(n, "sprite", {"size": [120, 120]})
        for res in (9, 10, 11):
            for part, count in (("Station", 4), ("Plate", 2), ("Food", 10)):
                for i in range(1, count + 1):
                    looks = [recipe(f"Upgrade/Res{res}/Res{res}_{part}{i}{level}") for level in (1, 2, 3)]
                    with self.subTest(res=res, part=part, item=i):
                        pieces = {(r["kind"], r.get("shape"), r.get("emoji")) for r in looks}
                        self.assertEqual(len(pieces), 1, pieces)
                        if part == "Plate":
                            self.assertEqual((looks[0]["shape"], looks[0].get("emoji")), ("plate", None))
        for card, dish_layer in [("Res9_Food2", "res9/Calamari1"), ("Res9_Food5", "res9/Risotto1"),
                                 ("Res9_Food9", "res9/Tiramisu1"), ("Res9_Food6", "res9/Shrimp1")]:
            with self.subTest(card=card):
                self.assertEqual(recipe(f"Upgrade/Res9/{card}2")["emoji"], recipe(dish_layer)["emoji"])

    def test_an_empty_kitchen_plate_carries_no_food(self):
        # A plate that looks full before a dish is laid on it tells the player a dish is ready.
        for name in ("Restaurant1/plate", "Res2/plate", "Res4/plate", "res7/plate", "res11/plate"):
            with self.subTest(name=name):
                r = generate.recipe_for(name, "sprite", {"size": [130, 70]})
                self.assertEqual((r["kind"], r["shape"], r.get("emoji")), ("station", "plate", None))

    def test_the_donut_before_its_toppings_is_a_plain_fried_ring(self):
        import colorsys
        for name in ("Donut/MainFood/base", "Restaurant1/donut_cooked", "Restaurant1/donut_raw"):
            with self.subTest(name=name):
                img = self.draw(name, [90, 70])
                px = [p for p in img.getdata() if p[3] > 200]
                # Icing and sprinkles are pink, brown-purple or blue; fried dough is orange to tan.
                off = [p for p in px if not 0.04 <= colorsys.rgb_to_hsv(*(c / 255 for c in p[:3]))[0] <= 0.16]
                self.assertLess(len(off) / len(px), 0.03)

    def test_customers_show_their_mood_and_differ_in_looks(self):
        idle = self.draw("Customer/Customer1@idle", [150, 250], "skeleton", animation="idle")
        angry = self.draw("Customer/Customer1@angry", [150, 250], "skeleton", animation="angry")
        other = self.draw("Customer/Customer2@idle", [150, 250], "skeleton", animation="idle")
        self.assertNotEqual(idle.tobytes(), angry.tobytes())
        self.assertNotEqual(idle.tobytes(), other.tobytes())

    def test_the_hand_fills_its_box_with_the_fingertip_top_left(self):
        # Templates place the hand's top left corner on the edge of what it points at.
        hand = self.draw("Tutorial/hand", [110, 130])
        box = hand.getbbox()
        self.assertGreater(box[2] - box[0], 0.8 * hand.width, "the picture is the hand, with no empty margin")
        self.assertLess(box[1], 0.1 * hand.height)
        alpha = hand.getchannel("A")
        top = next(y for y in range(hand.height) if any(alpha.getpixel((x, y)) > 128 for x in range(hand.width)))
        tip = [x for x in range(hand.width) if alpha.getpixel((x, top)) > 128]
        self.assertLess(max(tip), 0.35 * hand.width, "the fingertip is the hand's top left")

    def test_pictures_keep_the_catalogue_size(self):
        for name, size in [("UI2020/btn_green", [460, 140]), ("Restaurant1/pan", [115, 110]), ("UI2020/popup_bg", [900, 640])]:
            with self.subTest(name=name):
                self.assertEqual(self.draw(name, size).size, tuple(size))

    def test_a_button_is_a_rounded_box_with_no_text(self):
        btn = self.draw("UI2020/btn_green", [460, 140])
        self.assertEqual(btn.getpixel((0, 0))[3], 0, "rounded corner")
        self.assertEqual(btn.getpixel((230, 70))[3], 255)

    def test_the_prize_wheel_has_a_wedge_of_its_own_colour_round_each_prize(self):
        # The prizes sit at the middle angle of each eighth of the wheel.
        wheel = self.draw("SpinWheel/wheel", [520, 520])
        colours = set()
        for k in range(8):
            a = math.radians(22.5 + 45 * k)
            colours.add(wheel.getpixel((int(260 + 150 * math.cos(a)), int(260 + 150 * math.sin(a))))[:3])
        self.assertEqual(len(colours), 8, "one colour per prize")

    def test_the_wheels_spin_button_carries_only_its_label(self):
        # Its label is the free spin count; a picture under it would make both unreadable.
        btn = self.draw("SpinWheel/btn_spin", [320, 110])
        centre, side = btn.getpixel((160, 60)), btn.getpixel((60, 60))
        self.assertLess(max(abs(a - b) for a, b in zip(centre, side)), 12, "no icon at the middle")
        self.assertNotEqual(self.draw("Map/btn_spin", [150, 150]).getpixel((75, 60)), btn.getpixel((160, 60)),
                            "the map's round spin button keeps its wheel")

    def test_the_order_bubble_points_down_at_its_customer(self):
        # The bubble stands up and right of its customer: the tail leaves the lower left.
        bubble = self.draw("Gameplay/bubble_order", [150, 270])
        w, h = bubble.size
        self.assertGreater(bubble.getpixel((3, h - 3))[3], 128, "the tail's tip at the lower left corner")
        self.assertEqual(bubble.getpixel((w - 3, h - 3))[3], 0, "nothing at the lower right corner")
        self.assertEqual(bubble.getpixel((w // 2 + 30, h - 8))[3], 0, "the box ends above the tail")
        self.assertEqual(bubble.getpixel((w // 2, h // 2))[3], 255)


def shown(recipe):
    """What a recipe puts in front of the player: its pictures and whether it is crossed out."""
    out = {e for e in [recipe.get("emoji"), recipe.get("icon"), recipe.get("badge")] if e}
    if recipe.get("forbid"):
        out.add("(crossed out)")
    return out


def reward_sprites():
    with open(os.path.join(ROOT, "assets", "prefabs", "Prefabs", "GetSpriteBoost.json"), encoding="utf-8") as f:
        holder = json.load(f)["behaviours"][0]
    return holder["LstSprBoost"]


class OnePicturePerMeaning(unittest.TestCase):
    """Two sprites of one set never draw the same picture, and a sprite's picture shows what its name says."""

    SETS = {
        "boosters": r"booster/boost_\d+",
        "locked boosters": r"booster/boostlock_\d+b?",
        "in-level boosters": r"uigameplay/icon_boost_\d+",
        "level rules": r"(?:levelflow|uigameplay)/icon_no_\w+",
        "stickers": r"ui2020/social/stickers/sticker_\d/sticker_\d",
        "team badge icons": r"ui2020/social/badge/ui_badge_icon_\d+",
        "team badge shapes": r"ui2020/social/badge/ui_badge_bg_\d+",
        "rewards": r"reward/\w+",
    }

    @classmethod
    def setUpClass(cls):
        cls.jobs = {name.lower(): (name, kind, entry) for name, kind, entry in all_jobs()}

    def picture(self, low):
        name, kind, entry = self.jobs[low]
        return art.draw(generate.recipe_for(name, kind, dict(entry, size=[64, 64]))).tobytes()

    def members(self, pattern):
        import re
        return sorted(n for n in self.jobs if re.fullmatch(pattern, n))

    def assert_all_differ(self, label, names):
        seen = {}
        for n in names:
            seen.setdefault(self.picture(n), []).append(n)
        same = [group for group in seen.values() if len(group) > 1]
        self.assertEqual(same, [], f"{label}: sprites that draw one picture")

    def test_no_two_sprites_of_a_set_draw_the_same_picture(self):
        for label, pattern in self.SETS.items():
            names = self.members(pattern)
            with self.subTest(set=label):
                self.assertGreater(len(names), 1, f"the catalogue names the {label}")
                if label == "level rules":
                    # The two screens that state the rules draw each rule alike; the rules differ.
                    names = [n for n in names if n.startswith("levelflow/")]
                self.assert_all_differ(label, names)

    def test_every_reward_kind_has_a_picture_of_its_own(self):
        names = [n.lower() for n in reward_sprites()]
        self.assertEqual(len(names), 33, "one sprite per reward kind")
        for n in names:
            self.assertTrue(n in self.jobs, f"the catalogue lacks the reward sprite {n}")
        self.assert_all_differ("reward kinds", names)

    def test_a_picture_shows_what_its_name_says(self):
        import re
        # (words of a name, what its picture must show); a broken heart is no heart.
        meanings = [(r"(?<!fly/)icon_heart(?!_broken)|badge_heart|heart_unlimited", "❤️"),
                    (r"unlimited|infinity|badge_heart", "♾️"), (r"(?:^|/)icon_coin$", "🪙"), (r"(?:^|/)icon_gem$", "💎"),
                    (r"icon_no_burn", "🔥"), (r"icon_no_(?:cus_)?leave", "🚶"), (r"icon_no_(?:trash|recycle)", "🗑️"),
                    (r"icon_no_|icon_noads", "(crossed out)"), (r"icon_noads", "🎬"), (r"circle_check", "✔️"),
                    (r"circle_add", "➕"), (r"icon_starter", "🎁"), (r"(?:^|/)icon_sticker$", "😊"), (r"^decorate/card$", "🃏"),
                    (r"social/icon_down$", "⬇️"), (r"social/arrow_left$", "◀️"), (r"social/arrow_right$", "▶️")]
        checked = 0
        for low, (name, kind, entry) in self.jobs.items():
            for pattern, must in meanings:
                if re.search(pattern, low):
                    checked += 1
                    with self.subTest(sprite=name, shows=must):
                        self.assertIn(must, shown(generate.recipe_for(name, kind, entry)))
        self.assertGreater(checked, 20)

    def test_every_map_button_is_a_round_icon_like_its_column(self):
        # A button of the map's columns drawn as a plain box reads as a stray panel over the road.
        with open(os.path.join(ROOT, "assets", "prefabs", "Map", "ButtonMap.json"), encoding="utf-8") as f:
            column = set(re.findall(r'"sprite": "(Map/btn_[^"]+)"', f.read()))
        buttons = [(low, job) for low, job in self.jobs.items() if job[0] in column]
        self.assertGreater(len(buttons), 15)
        for low, (name, kind, entry) in buttons:
            recipe = generate.recipe_for(name, kind, entry)
            with self.subTest(sprite=name):
                self.assertEqual(recipe.get("style"), "round")
                self.assertTrue(shown(recipe), "a round button shows what it opens")

    def test_the_profile_preview_shows_the_chosen_avatar_through_what_lies_over_it(self):
        # Each picture the preview draws over its avatar (the frame above all) must leave the avatar's
        # middle clear, or the player sees an empty box where their avatar should be.
        with open(os.path.join(ROOT, "assets", "prefabs", "Prefabs", "ChangeProfile.json"), encoding="utf-8") as f:
            root = json.load(f)

        def find(node, name):
            if node.get("name") == name:
                return node
            for child in node.get("children", []):
                hit = find(child, name)
                if hit:
                    return hit
            return None

        preview = find(root, "Preview")
        self.assertIsNotNone(preview)
        names = [c.get("name") for c in preview["children"]]
        over = []
        for child in preview["children"][names.index("Avatar") + 1:]:
            for comp in child.get("components", []):
                if comp.get("type") == "Image" and comp.get("sprite"):
                    over.append(comp["sprite"])
        frames = [n for n in self.jobs if n.startswith("setting/frame_")]
        self.assertIn("setting/frame_1", over + frames)
        for sprite in sorted(set(s.lower() for s in over) | set(frames)):
            if sprite.startswith("setting/avatar_"):
                continue  # another avatar, shown in its place, not over it
            with self.subTest(sprite=sprite):
                name, kind, entry = self.jobs[sprite]
                img = art.draw(generate.recipe_for(name, kind, dict(entry, size=[120, 120])))
                self.assertLess(img.getpixel((60, 60))[3], 32, "the avatar shows through the middle")
                if sprite.startswith("setting/frame_"):
                    self.assertEqual(img.getpixel((60, 4))[3], 255, "a frame has a rim")

    def test_a_restaurants_icon_shows_what_its_name_serves(self):
        # The icon stands beside the restaurant's name on the map, its card and its reward.
        with open(os.path.join(ROOT, "assets", "db", "Restaurant.json"), encoding="utf-8") as f:
            names = {int(k): row["NameRes"].lower() for k, row in json.load(f).items()}
        serves = [("pancake", {"🥞"}), ("breakfast", {"🍳", "🥞"}), ("seafood", {"🦀", "🦞", "🦐"}),
                  ("burger", {"🍔"}), ("pizzeria", {"🍕"})]
        checked = 0
        for res, name in names.items():
            for word, dishes in serves:
                if word not in name:
                    continue
                for sprite in (f"iconres{res}", f"fullstar/icon_res{res}", f"imageinfores{res}"):
                    if sprite in self.jobs:
                        checked += 1
                        with self.subTest(sprite=sprite, name=name):
                            self.assertTrue(shown(generate.recipe_for(*self.jobs[sprite])) & dishes)
        self.assertGreater(checked, 5)
        icons = [generate.recipe_for(*self.jobs[f"iconres{res}"])["emoji"] for res in names if f"iconres{res}" in self.jobs]
        self.assertEqual(len(icons), len(set(icons)), "each restaurant has an icon of its own")

    def test_the_kitchen_clock_shows_what_the_food_is_doing(self):
        # Cooking, cooking under the fast-cooking booster, ready to take (its ring fills towards the
        # burn), and restaurant 5's second pan, whose ready ring shows without its icon.
        means = {"clock/clock1": "⏰", "clock/clock1_full": "⏰", "clock/clock3": "⚡", "clock/clock3_full": "⚡",
                 "clock/clock2": "✅", "clock/clock2_full": "🔥", "clock/clock5_full": "✅"}
        for low, must in means.items():
            with self.subTest(sprite=low):
                self.assertIn(must, shown(generate.recipe_for(*self.jobs[low])))
        clocks = [n for n in self.jobs if n.startswith("clock/")]
        self.assertGreaterEqual(len(clocks), len(means))
        for low in clocks:
            with self.subTest(sprite=low):
                self.assertNotIn("🔒", shown(generate.recipe_for(*self.jobs[low])), "ready food is not locked")

    def test_only_a_lock_is_drawn_as_a_padlock(self):
        # "lock" inside another word (clock, block) is no padlock; the word itself, alone or joined, is.
        for name, padlock in [("Clock/Clock2", False), ("Kitchen/clock2_full", False), ("Kitchen/clock_ring", False),
                              ("MiniGame/block2", False), ("ButtonLevel/Lock2", True), ("Map/icon_padlock", True),
                              ("Shop/lock_cover", True), ("Shop/item_lock", True)]:
            with self.subTest(name=name):
                self.assertEqual("🔒" in shown(art.classify(name, "sprite", {"size": [64, 64]})), padlock)

    def test_each_booster_shows_what_it_does(self):
        # Booster number: what its name and description promise.
        promise = {1: "🧯", 3: "💰", 6: "🔥", 8: "⏱️", 10: "🧁", 11: "🔗", 12: "📻", 26: "🤝"}
        for n, must in promise.items():
            for name in (f"Booster/boost_{n}", f"UIGameplay/icon_boost_{n}", f"Booster/BoostLock_{n}"):
                if name.lower() not in self.jobs:
                    continue
                with self.subTest(sprite=name):
                    self.assertIn(must, shown(generate.recipe_for(*self.jobs[name.lower()])))

    def test_the_set_chooser_shows_each_sets_own_furniture(self):
        for set_ in ("1", "2"):
            furniture = set(art.RULES["decor_sets"][set_])
            with self.subTest(set=set_):
                card = generate.recipe_for(*self.jobs[f"decorate/entry_set{set_}"])
                self.assertEqual(card["kind"], "bg")
                self.assertGreaterEqual(len(set(card["items"]) & furniture), 3, "the card shows the set's furniture")
                badge = generate.recipe_for(*self.jobs[f"decorate/badge_set{set_}"])
                self.assertIn(badge["emoji"], furniture, "the badge is one of the set's pieces")

    def test_a_decoration_is_the_furniture_its_mission_names_in_the_chooser_and_the_room(self):
        # Set 1's missions: bench, flower bed, lantern, picnic table, fountain, parasol, bird house, pergola.
        for set_, prefix, items in (("1", "decorate1/{n}_atlasdecorate/{n}_decorate_{k}", 8),
                                    ("2", "decorate2/{n}_atlasdecorate_d2/{n}_decorate_d2_{k}", 6)):
            furniture = set()
            for n in range(1, items + 1):
                room = [prefix.format(n=n, k=k) for k in (1, 2, 3)]
                chooser = [r.replace("atlasdecorate", "avatar", 1) + "_avar" for r in room]
                chooser = [c.replace("avatar_d2", "avatar_d2") for c in chooser]
                looks = set()
                for r, c in zip(room, chooser):
                    if c not in self.jobs:
                        c = next((j for j in self.jobs if j.endswith("/" + c.rsplit("/", 1)[1])), c)
                    with self.subTest(room=r, chooser=c):
                        self.assertTrue(r in self.jobs and c in self.jobs, "the bundle names both")
                        a, b = generate.recipe_for(*self.jobs[r]), generate.recipe_for(*self.jobs[c])
                        self.assertEqual((a["emoji"], a.get("color")), (b["emoji"], b.get("color")),
                                         "a look is drawn alike in the chooser and the room")
                        self.assertNotEqual(a["kind"], "avatar")
                        looks.add(a.get("color"))
                        furniture.add(a["emoji"])
                with self.subTest(set=set_, item=n):
                    self.assertEqual(len(looks), 3, "the three looks of one item differ")
            self.assertEqual(len(furniture), items, f"set {set_}: every item is a furniture of its own")

    def test_a_room_is_a_place_with_sky_above_its_ground(self):
        for name in ("decorate/bg_set1", "decorate2/0_atlasdecorate_d2/bgdecor2"):
            with self.subTest(room=name):
                img = art.draw(generate.recipe_for(*self.jobs[name])).convert("RGB")
                w, h = img.size

                def band(y0, y1):
                    px = list(img.crop((0, int(h * y0), w, int(h * y1))).getdata())
                    return [sum(p[i] for p in px) / len(px) for i in range(3)]
                sky, ground = band(0.02, 0.12), band(0.88, 0.98)
                self.assertGreater(sky[2], sky[0] + 40, "the top of the room is sky")
                self.assertLess(ground[2], ground[0], "the bottom of the room is ground or sand, not sky")

    def test_each_look_of_a_decoration_is_the_object_itself_in_other_colours(self):
        for set_, prefix, items in (("1", "decorate1/{n}_atlasdecorate/{n}_decorate_{k}", 8),
                                    ("2", "decorate2/{n}_atlasdecorate_d2/{n}_decorate_d2_{k}", 6)):
            for n in range(1, items + 1):
                with self.subTest(set=set_, item=n):
                    looks = [art.draw(generate.recipe_for(*self.jobs[prefix.format(n=n, k=k)])) for k in (1, 2, 3)]
                    # The middle of the picture is the object itself (a card of the look's colour would only
                    # show around it); an open frame (an arch) has nothing there and is compared whole.
                    w, h = looks[0].size
                    middle = [img.crop((int(w * 0.3), int(h * 0.3), int(w * 0.7), int(h * 0.7))) for img in looks]
                    if min(ink(img) for img in middle) > 0.1:
                        looks = middle
                    # Where the object is drawn in all three looks, its colours differ.
                    for a, b in ((0, 1), (0, 2), (1, 2)):
                        pa, pb = looks[a].getdata(), looks[b].getdata()
                        both = [(x, y) for x, y in zip(pa, pb) if x[3] > 200 and y[3] > 200]
                        diff = sum(sum(abs(x[i] - y[i]) for i in range(3)) for x, y in both) / max(1, len(both))
                        self.assertGreater(diff, 40, f"looks {a + 1} and {b + 1} look alike")


class Generator(unittest.TestCase):
    def test_pictures_land_under_their_names_and_the_licence_beside_them(self):
        with tempfile.TemporaryDirectory() as tmp:
            art_dir = os.path.join(tmp, "art")
            os.makedirs(os.path.join(art_dir, "catalog"))
            with open(os.path.join(art_dir, "catalog.json"), "w", encoding="utf-8") as f:
                json.dump({"sprites": {"UI2020/icon_coin": {"size": [64, 64]}},
                           "skeletons": {"Customer/Customer1": {"size": [150, 250], "animations": {"happy": {}}}}}, f)
            out = os.path.join(tmp, "out")
            sys.argv = ["paint.py", "--art", art_dir, "--out", out, "--jobs", "1"]
            generate.main()
            for rel in ("UI2020/icon_coin.png", "Customer/Customer1.png", "Customer/Customer1@happy.png",
                        generate.LICENCE_FILE):
                self.assertTrue(os.path.isfile(os.path.join(out, rel)), rel)
            self.assertIn("Open Font", open(os.path.join(out, generate.LICENCE_FILE), encoding="utf-8").read())

    def test_odd_characters_of_a_name_are_escaped_in_its_file(self):
        self.assertEqual(art.picture_file("Combo/ComboEffect@+3"), "Combo/ComboEffect@%2B3.png")
        self.assertEqual(art.picture_file("Flow/ChefLose@popup lose"), "Flow/ChefLose@popup%20lose.png")


if __name__ == "__main__":
    unittest.main()
