"""Level tables: each level's settings per stage ("GamePlay" + restaurant + tier), its customers'
orders ("Cus_Order" + restaurant + tier), the key and card stages per world ("ControlKey_1..3"), and
the level-wide rules ("ControllModeCus", "CoinCombo", "HandController").

Tiers 1 to 3 are the three stages of a level, tier 4 the restaurant's extra levels. Goals are set
from the orders themselves at rank-1 prices, so a player without upgrades can reach tier 1 and each
later stage asks for a larger share.
"""
import random

from collections import Counter

from kitchen import FOODS, RESTAURANTS, dish_price, rank1_cook, timed_stations, unlock_levels

TIERS = (1, 2, 3, 4)
WORLD_LEVELS = {1: 90, 2: 130, 3: 120}

# World 1's opening levels follow the fixed classifications the game's helpers know about.
W1_TIMER = {2, 4, 5, 6, 10, 13, 14, 17, 18, 20, 22, 24, 25, 26, 31, 32, 34, 36, 37, 38, 43, 44}
W1_NO_BURN = {4, 8, 11, 13, 15, 18, 19, 20, 24, 28, 29, 32, 36, 40, 41, 44}
W1_NO_TRASH = {5, 7, 12, 14, 16, 17, 19, 20, 25, 27, 30, 31, 37, 39, 42, 43}
W1_NO_LEAVE = {3, 6, 15, 16, 17, 18, 23, 26, 29, 30, 31, 32, 35, 38, 41, 42, 43, 44}
W1_HARD = set(range(15, 21))

GOAL_SHARE = {1: 0.6, 2: 0.7, 3: 0.8, 4: 0.75}
COIN, DISH, LIKE = 1, 2, 3
NO_TRASH, NO_BURN, NO_LEAVE = 1, 2, 3


def level_shape(r, level):
    """(timed, goal kind, condition, hard flag) of a level, the same at every stage."""
    world, first, count = RESTAURANTS[r]
    i = level - first
    if world == 1 and level <= 44:
        timed = level in W1_TIMER
        kind = DISH if 21 <= level <= 32 else LIKE if 33 <= level <= 44 else COIN
        cond = (NO_TRASH if level in W1_NO_TRASH else NO_BURN if level in W1_NO_BURN
                else NO_LEAVE if level in W1_NO_LEAVE else 0)
        hard = 1 if level in W1_HARD else 0
        # The opening levels teach without conditions.
        if level <= 3:
            cond = 0
        return timed, kind, cond, hard
    timed = i % 3 == 1
    kind = (COIN, COIN, DISH, COIN, LIKE)[i % 5]
    cond = (0, 0, NO_BURN, 0, NO_TRASH, 0, NO_LEAVE)[i % 7] if i >= 2 else 0
    hard = 2 if i % 20 == 19 else 1 if i % 10 == 9 else 0
    return timed, kind, cond, hard


def progress(r, level):
    _, first, count = RESTAURANTS[r]
    return (level - first) / max(1, count - 1)


def orders(r, tier, level, customers):
    """One order per customer: one dish at first, up to three as the restaurant goes on."""
    rng = random.Random(f"{r}-{tier}-{level}")
    opened = [f for f, at in sorted(unlock_levels(r).items(), key=lambda kv: (kv[1], kv[0])) if at <= level]
    newest = opened[-1]
    p = progress(r, level)
    rows = []
    for c in range(customers):
        two = min(0.55, 0.1 + p * 0.5 + 0.05 * (tier - 1))
        three = min(0.25, max(0.0, (p - 0.4) * 0.4 + 0.03 * (tier - 1)))
        roll = rng.random()
        dishes = 3 if roll < three else 2 if roll < three + two else 1
        if r == 1 and level <= 2:
            dishes = 1
        # The food that opens at this level shows up early and often, so the player meets it.
        picks = [newest if (c < 2 or rng.random() < 0.3) else rng.choice(opened)]
        picks += [rng.choice(opened) for _ in range(dishes - 1)]
        picks += [0] * (3 - len(picks))
        rows.append({"IdFood1": picks[0], "IdFood2": picks[1], "IdFood3": picks[2]})
    return rows


def first_stage_patience(r, rows):
    """Patience that lets a kitchen without upgrades keep up at the first stage: the four seats fill
    with customers whose dishes queue for the busiest station's one pan or batch."""
    load = Counter(station for row in rows for f in row.values() for station in timed_stations(r, f))
    if not load or not rows:
        return 0
    return round(5.5 * max(load.values()) / len(rows) * rank1_cook(r))


def level_rows(r, tier, level):
    world, first, count = RESTAURANTS[r]
    i = level - first
    p = progress(r, level)
    timed, kind, cond, hard = level_shape(r, level)
    extra = {1: 0, 2: 2, 3: 4, 4: 3}[tier]
    if r == 1:
        customers = 3 + i + extra
    else:
        customers = min(30, round(8 + 10 * p + 0.5 * (r - 2)) + extra)
    time_init = max(3, round(6 - 2.5 * p - 0.2 * (r - 1) - 0.3 * (tier - 1)))
    time_wait = max(14, round(32 - 8 * p - 0.6 * (r - 1) - 2 * (tier - 1)))
    if timed:
        seconds = 5 * round((40 + customers * time_init) / 5)
        # Enough customers to keep the counter busy for the whole clock.
        cus_rows = orders(r, tier, level, seconds // time_init + 4)
        served = seconds // (time_init + 1)
        cus_num = seconds
    else:
        cus_rows = orders(r, tier, level, customers)
        served = customers
        cus_num = customers
    expected = cus_rows[:served]
    if tier == 1 and r > 1:
        time_wait = max(time_wait, first_stage_patience(r, expected))
    share = GOAL_SHARE[tier] - (0.1 if r == 1 and i < 3 else 0) + (0.05 if hard and tier == 3 else 0)
    if kind == COIN:
        total = sum(dish_price(r, f) for row in expected for f in row.values() if f)
        goal = max(10, 5 * round(share * total / 5))
    elif kind == DISH:
        goal = max(3, round(share * sum(1 for row in expected for f in row.values() if f)))
    else:
        goal = max(2, round(share * len(expected)))
    need = "0"
    if r > 1 and p >= 0.5 and tier >= 2:
        need = "2_2" if tier == 2 or p < 0.8 else "2_3,1_2"
    row = {
        "Level": level,
        "Mode": 1 if timed else 0,
        "Type": kind,
        "Codition": cond,
        "CusNum": cus_num,
        "Goal": goal,
        "TimeWait": time_wait,
        "TimeInit": time_init,
        "TimeCombo": 3,
        "ExtraTime": 4,
        "RewardGem": {1: 1, 2: 2, 3: 3, 4: 2}[tier],
        "FlagHard": hard,
        "GemRewardHard": {0: 0, 1: 5, 2: 10}[hard],
        "Boost": (6, 1, 2, 3, 4, 5)[i % 6] if i >= 3 else 0,
        "NeedToUpgrade": need,
    }
    return row, cus_rows


def control_key(world):
    table = {}
    for level in range(1, WORLD_LEVELS[world] + 1):
        # Keys come with the first win; cards alternate between the second and third stage.
        table[str(level)] = {"Level": level, "Key": 1, "Card": 2 if level % 2 else 3}
    if world == 1:
        # The first win of the level before the decoration area opens (level 6) brings the card the
        # decoration tutorial's first mission is built with.
        table["5"]["Card"] = 1
    return table


def tables():
    out = {}
    for r, (world, first, count) in RESTAURANTS.items():
        for tier in TIERS:
            play, cus = {}, {}
            for level in range(first, first + count):
                row, cus_rows = level_rows(r, tier, level)
                play[str(level)] = row
                cus[str(level)] = cus_rows
            out[f"GamePlay{r}{tier}"] = play
            out[f"Cus_Order{r}{tier}"] = cus
    for world in WORLD_LEVELS:
        out[f"ControlKey_{world}"] = control_key(world)
    out["ControllModeCus"] = {"StateMoveCus": 0}
    out["CoinCombo"] = {"ID": 1, "Combo3": 5, "Combo4": 8, "Combo5": 12, "Combo6": 16, "Combo7": 20, "Combo8": 25,
                        "timeAddCoin": 1.5}
    out["HandController"] = {"OpenHand": 1}
    return out
