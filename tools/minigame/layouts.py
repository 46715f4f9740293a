#!/usr/bin/env python3
"""Writes the pull-pin layouts (assets/prefabs/MiniGame/Mode<m>/Level<n>.json) from the mini-game's
table in assets/db: a basin whose floor serves the customer, split into chambers side by side, each
standing on its own pin and holding either the level's food (shared out over the food chambers) or a
bomb. A bomb that reaches the floor loses the level, so the food pins come out first. The backdrop, the
play area and the hint hand (Parts/Stage) and the customer with the order bubble and the carrier
(Parts/Show) are shared templates every layout nests."""
import argparse
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def static(name, tag, x, y, w, h, color="#6b4f3a", trigger=False):
    return {"name": name, "tag": tag, "transform": {"pos": [x, y]},
            "components": [{"type": "SpriteRenderer", "sprite": "MiniGame/block", "size": [w, h], "color": color},
                           {"type": "BoxCollider2D", "size": [w, h], "isTrigger": trigger, "friction": 0.3}],
            "behaviours": [{"type": "Rigidbody2D", "bodyType": "static"}]}


def floor(name, x, y, w, h, color):
    node = static(name, name, x, y, w, h, color)
    node["behaviours"].append({"type": "PullPinFloorCheckBox"})
    return node


def pin(name, x, y, w, pull_x):
    return {"name": name, "tag": "Pin", "transform": {"pos": [x, y]},
            "components": [{"type": "SpriteRenderer", "sprite": "MiniGame/pin", "size": [w, 0.25], "color": "#d9d9d9"},
                           {"type": "BoxCollider2D", "size": [w, 0.25]},
                           {"type": "Animation", "clip": "MiniGame/pin_pull", "playAutomatically": False}],
            "behaviours": [{"type": "Rigidbody2D", "bodyType": "kinematic"},
                           {"type": "PullPinCrossbar", "id": 1, "pullX": pull_x}]}


# Each level's chambers from left to right as the player sees them: F holds food over the floor, B a
# bomb. Every food pin has to come out before any bomb pin, so a level is won by its food pins and lost
# by a bomb pin pulled too early. The pins grow from two to four and the bombs from one to three. While
# the tenth level is the newest the fourth pin waits for the third, so no layout up to it needs the
# fourth pin before the third.
CHAMBERS = {
    1: "FB", 2: "BF", 3: "FFB", 4: "FBF", 5: "BFF", 6: "FBB", 7: "BBF", 8: "BFB", 9: "FBFB", 10: "BBFF",
    11: "BFBF", 12: "FBBF", 13: "BFFB", 14: "FFBB", 15: "FBFF", 16: "FFBF", 17: "BFFF", 18: "FFFB",
    19: "BBFB", 20: "BFBB",
}

INNER = 4.15  # the basin's inside half width
DIVIDER = 0.3
PIN_Y = 0.2
TOP = 4.1


def pin_order(chambers):
    """Food pins first, left to right, then the bomb pins."""
    food = [i + 1 for i, c in enumerate(chambers) if c == "F"]
    return food + [i + 1 for i, c in enumerate(chambers) if c == "B"]


def spots(centres, count, width, first_row):
    """`count` places spread over the chambers at `centres`, one chamber after the other, in rows."""
    per_row = max(1, int((width - 0.1) // 0.55))
    filled = [0] * len(centres)
    out = []
    for i in range(count):
        k = i % len(centres)
        n = filled[k]
        filled[k] += 1
        col, row = n % per_row, n // per_row
        x = centres[k] + (col - (per_row - 1) / 2) * 0.55
        out.append([round(x, 3), round(first_row + 0.55 * row, 3)])
    return out


def layout(row):
    mode, level = row["ModePin"], row["LevelMode"]
    chambers = CHAMBERS[level]
    n = len(chambers)
    width = (2 * INNER - DIVIDER * (n - 1)) / n
    centres = [round(-INNER + width / 2 + i * (width + DIVIDER), 3) for i in range(n)]
    food = [centres[i] for i, c in enumerate(chambers) if c == "F"]
    children = [
        {"name": "Stage", "prefab": "MiniGame/Parts/Stage"},
        floor("Floor", 0, -4.2, 8.8, 0.4, "#3a8f3a"),
        static("WallLeft", "Untagged", -4.3, 0, 0.3, 8.8),
        static("WallRight", "Untagged", 4.3, 0, 0.3, 8.8),
    ]
    for i in range(n - 1):
        x = round(centres[i] + width / 2 + DIVIDER / 2, 3)
        children.append(static(f"Divider{i + 1}", "Untagged", x, (TOP + PIN_Y + 0.1) / 2, DIVIDER, TOP - PIN_Y - 0.1))
    for i, x in enumerate(centres):
        # A pin slides out through the nearer wall.
        children.append(pin(f"Pin{i + 1}", x, PIN_Y, round(width + 0.1, 3), -4.5 if x <= 0 else 4.5))
    for i, x in enumerate(centres):
        if chambers[i] == "B":
            children.append(
                {"name": f"TNT{i + 1}", "tag": "TNT", "transform": {"pos": [x, 0.8]},
                 "components": [{"type": "SpriteRenderer", "sprite": "MiniGame/tnt", "size": [0.7, 0.7], "color": "#c0392b"},
                                {"type": "CircleCollider2D", "radius": 0.35, "density": 2}],
                 "behaviours": [{"type": "Rigidbody2D"}, {"type": "PullPinTNT"}]})
    children.append({"name": "Items", "transform": {"pos": [0, 0]}})
    real = spots(food, max(row["NumReal"], 1), width, 0.75)
    # The fake pieces start above the food, so nothing spawns inside another.
    fake = spots(food, max(row["NumFake"], 1), width, max(p[1] for p in real) + 0.6)
    children += [{"name": f"SpawnReal{i + 1}", "transform": {"pos": p}} for i, p in enumerate(real)]
    children += [{"name": f"SpawnFake{i + 1}", "transform": {"pos": p}} for i, p in enumerate(fake)]
    children.append({"name": "Show", "prefab": "MiniGame/Parts/Show"})
    return {
        "name": f"Level{level}",
        "transform": {"pos": [0, 0]},
        "behaviours": [{"type": "PullPinGamePlay", "objReal": "Prefabs/MiniGame/ItemReal",
                        "objFake": "Prefabs/MiniGame/ItemFake", "scaleReal": 1, "scaleFake": 1,
                        "speedItem": 0, "speedJumpItem": 0, "pinOrder": pin_order(chambers),
                        "sprItemReal": ["MiniGame/food", "MiniGame/food_2", "MiniGame/food_3"],
                        "sprItemFake": ["MiniGame/food_fake"]}],
        "children": children,
        "lists": {"lstPin": [f"Pin{i + 1}" for i in range(n)],
                  "spawnPosReal": [f"SpawnReal{i + 1}" for i in range(len(real))],
                  "spawnPos": [f"SpawnFake{i + 1}" for i in range(len(fake))]},
    }


def main():
    argparse.ArgumentParser(description=__doc__).parse_args()
    rows = json.load(open(os.path.join(ROOT, "assets/db/Minigame_PullPin.json")))
    for row in rows.values():
        folder = os.path.join(ROOT, "assets/prefabs/MiniGame", f"Mode{row['ModePin']}")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, f"Level{row['LevelMode']}.json"), "w") as f:
            json.dump(layout(row), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
