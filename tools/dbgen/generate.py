#!/usr/bin/env python3
"""Writes the built-in game database, one <Table>.json per table, into assets/db/.

Each family module beside this file exposes tables() -> {name: json-able value}. Output is
deterministic: sorted keys, 2-space indent, a final newline, and no randomness outside seeded
generators, so rerunning it leaves the committed tables unchanged.
"""
import argparse
import importlib
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "assets", "db")

FAMILIES = ["levels", "kitchen", "shop", "rewards", "ads", "events", "configfood", "maps", "decorate", "tutorials"]


def core_tables():
    # Banner switches are carried in the row; the game reads only the switches and limits below.
    config = {
        "IAP_New": 0,
        "IAP_SSP": 0,
        "Ads_Rewards": 0,
        "TypeDatabase": "Default",
        "ShowAllAdsBanner": 0,
        "LevelUnlockAdsBanner": 1,
        "MAX_ADS_WIN_PER_DAY": 5,
        "SaveMePackRewardSkipAmount": 5,
    }
    for name in ["BannerAdSellectLevel", "BannerAdFindKey", "BannerAdNewRes", "BannerAdBuyBoost",
                 "BannerAdIAPFail", "BannerAdWantMoreGem", "BannerAdMission", "BannerAdSetting",
                 "BannerAdDailyTask", "BannerAdAchi", "BannerAdBackpack", "BannerAdNMC", "BannerAdNMT",
                 "BannerAdUIChance", "BannerAdWantMoreCoin"]:
        config[name] = 0
    return {"Game_config": config}


def collect():
    sys.path.insert(0, HERE)
    tables = dict(core_tables())
    owner = {name: "core" for name in tables}
    for family in FAMILIES:
        if not os.path.exists(os.path.join(HERE, family + ".py")):
            print(f"dbgen: no {family}.py yet; its tables are not written", file=sys.stderr)
            continue
        module = importlib.import_module(family)
        for name, value in module.tables().items():
            if name in tables:
                raise SystemExit(f"dbgen: table {name} comes from both {owner[name]} and {family}")
            tables[name] = value
            owner[name] = family
    return tables


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    # --check writes nothing and fails when a committed table differs from what the generator makes:
    # a table edited by hand would otherwise lose its edit at the next run.
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail when a committed table differs from what the generator makes")
    check = parser.parse_args().check
    tables = collect()
    if not check:
        os.makedirs(OUT, exist_ok=True)
    changed = []
    for name in sorted(tables):
        text = json.dumps(tables[name], sort_keys=True, indent=2, ensure_ascii=False) + "\n"
        path = os.path.join(OUT, name + ".json")
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                old = f.read()
        if old != text:
            changed.append(name)
            if not check:
                with open(path, "w", encoding="utf-8", newline="\n") as f:
                    f.write(text)
    if check:
        if changed:
            raise SystemExit("dbgen: these tables differ from what tools/dbgen makes (edit the generator, "
                             "then run it): " + ", ".join(changed))
        print(f"dbgen: {len(tables)} tables match the generator")
        return
    print(f"dbgen: {len(tables)} tables, {len(changed)} written to {os.path.relpath(OUT, ROOT)}")


if __name__ == "__main__":
    main()
