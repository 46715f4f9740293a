"""Decoration tables: the missions of both decoration sets, their starting progress, the big missions
with their rewards and the big missions' starting progress."""

# Per set: (phase, cards, gems) of each item, in item-number order.
SETS = {
    1: [(1, 1, 10), (1, 1, 10), (1, 2, 15), (1, 2, 15), (2, 2, 20), (2, 3, 25), (2, 3, 25), (2, 4, 30)],
    2: [(1, 2, 20), (1, 2, 20), (1, 3, 25), (2, 3, 30), (2, 4, 35), (2, 4, 40)],
}
# Per set: (items built with cards, (kind, amount) x3); kinds are REWARD_TYPE values.
BIG = {
    1: [(3, (14, 300), (15, 5), (1, 1)), (5, (14, 500), (3, 1), (28, 900)), (8, (15, 20), (17, 3), (0, 30))],
    2: [(2, (14, 500), (15, 10), (4, 1)), (4, (14, 800), (6, 1), (29, 1800)), (6, (15, 30), (17, 4), (0, 60))],
}


def suffix(s):
    return "" if s == 1 else str(s)


def missions(rows):
    return {str(i): {"ID": i, "Phase": phase, "Content": f"Mission {i}", "Card": card, "Gem": gem, "Bundle": 1}
            for i, (phase, card, gem) in enumerate(rows, start=1)}


def progress(rows):
    return [{"ID": i, "Builted": False, "Phase": phase, "BuyOtion1": False, "BuyOtion2": False, "BuyOtion3": False}
            for i, (phase, _, _) in enumerate(rows, start=1)]


def big(rows):
    out = {}
    for i, (need, *rewards) in enumerate(rows):
        row = {"Level": i + 1, "CountNeed": need}
        for k, (kind, amount) in enumerate(rewards, start=1):
            row[f"TypeReward{k}"] = kind
            row[f"NumberReward{k}"] = amount
        out[str(i)] = row
    return out


def tables():
    out = {}
    for s, rows in SETS.items():
        out["Mission" + suffix(s)] = missions(rows)
        out["ProcessMission" + suffix(s)] = progress(rows)
        out["MissionBig" + suffix(s)] = big(BIG[s])
        out["ProcessMissionBig" + suffix(s)] = [{"Level": i + 1, "process": 0, "Rewarded": False}
                                                for i in range(len(BIG[s]))]
    return out
