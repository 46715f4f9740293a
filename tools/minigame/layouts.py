#!/usr/bin/env python3
"""Writes the pull-pin layouts (assets/prefabs/MiniGame/Mode<m>/Level<n>.json) from the mini-game's
table in assets/db: a basin whose floor serves the customer, a chamber of food held by one pin and a
chamber with a bomb held by another. The food's pin comes first; pulling the bomb's pin first drops
the bomb on the floor and loses the level. Mode 2 mirrors mode 1. The backdrop, the play area and the
hint hand (Parts/Stage) and the customer with the order bubble and the carrier (Parts/Show) are shared
templates every layout nests."""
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


def layout(row):
    mode, level = row["ModePin"], row["LevelMode"]
    s = 1 if mode == 1 else -1  # mode 2 puts the food on the right
    food_x, bomb_x = -2.2 * s, 2.2 * s
    items = row["NumReal"] + row["NumFake"]
    real = [[food_x - 0.9 + 0.6 * (i % 4), 1.0 + 0.6 * (i // 4)] for i in range(max(items, 1))]
    children = [
        {"name": "Stage", "prefab": "MiniGame/Parts/Stage"},
        floor("Floor", 0, -4.2, 8.8, 0.4, "#3a8f3a"),
        static("WallLeft", "Untagged", -4.3, 0, 0.3, 8.8),
        static("WallRight", "Untagged", 4.3, 0, 0.3, 8.8),
        static("Divider", "Untagged", 0, 2.2, 1.0, 3.8),
        pin("Pin1", food_x, 0.2, 3.4, -4.5 * s),
        pin("Pin2", bomb_x, 0.2, 3.4, 4.5 * s),
        {"name": "TNT", "tag": "TNT", "transform": {"pos": [bomb_x, 1.0]},
         "components": [{"type": "SpriteRenderer", "sprite": "MiniGame/tnt", "size": [0.7, 0.7], "color": "#c0392b"},
                        {"type": "CircleCollider2D", "radius": 0.35, "density": 2}],
         "behaviours": [{"type": "Rigidbody2D"}, {"type": "PullPinTNT"}]},
        {"name": "Items", "transform": {"pos": [0, 0]}},
    ]
    children += [{"name": f"SpawnReal{i + 1}", "transform": {"pos": p}} for i, p in enumerate(real)]
    children.append({"name": "Show", "prefab": "MiniGame/Parts/Show"})
    return {
        "name": f"Level{level}",
        "transform": {"pos": [0, 0]},
        "behaviours": [{"type": "PullPinGamePlay", "objReal": "Prefabs/MiniGame/ItemReal",
                        "objFake": "Prefabs/MiniGame/ItemFake", "scaleReal": 1, "scaleFake": 1,
                        "speedItem": 0, "speedJumpItem": 0, "pinOrder": [1, 2],
                        "sprItemReal": ["MiniGame/food", "MiniGame/food_2", "MiniGame/food_3"],
                        "sprItemFake": ["MiniGame/food_fake"]}],
        "children": children,
        "lists": {"lstPin": ["Pin1", "Pin2"], "spawnPosReal": [f"SpawnReal{i + 1}" for i in range(len(real))],
                  "spawnPos": [f"SpawnReal{i + 1}" for i in range(len(real))]},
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
