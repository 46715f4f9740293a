#!/usr/bin/env python3
"""Plays every level of every restaurant with the bot, headless, and sums the results per restaurant.

    scripts/sweep-levels.py BUILD/grillmoor [--tier 1] [--jobs 6] [--only 2:91-130] [--out results.txt]

Each level runs in its own fresh data folder (so with no upgrades bought). Prints one line per
restaurant (levels, wins, losses, unfinished), the lost levels with their result lines, and every
log line about art or a template the level could not find, with the levels that logged it.
"""
import argparse
import json
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

ROOT = pathlib.Path(__file__).resolve().parent.parent

# Log lines that mean a level drew or built something its content lacks.
MISSING = re.compile(r"is not in the art catalogue|content has no|Template '.*' not found|has no dish template|"
                     r"no kitchen template")


def restaurants():
    """(world, first level, last level, restaurant id) for every restaurant, from the shipped tables."""
    maps = json.loads((ROOT / "assets/db/Map.json").read_text())
    rest = json.loads((ROOT / "assets/db/Restaurant.json").read_text())
    out = []
    for w in sorted(maps.values(), key=lambda m: m["id"]):
        ids = range(w["ResStart"], w["ResEnd"] + 1)
        for rid in ids:
            r = rest[str(rid)]
            out.append((w["id"], r["LevelStart"], r["LevelStart"] + r["maxLevelRes"] - 1, rid))
    return out


def play(binary, world, level, tier, timeout):
    with tempfile.TemporaryDirectory(prefix="sweep-") as data:
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        cmd = [binary, "--headless", "--level", f"{world}:{level}:{tier}", "--autoplay", "--data-dir", data]
        out = pathlib.Path(data) / "stdout.txt"
        err = pathlib.Path(data) / "stderr.txt"
        with open(out, "w") as sink, open(err, "w") as log:
            child = subprocess.Popen(cmd, env=env, stdout=sink, stderr=log)
            begin = time.monotonic()
            while True:
                pid, status, usage = os.wait4(child.pid, os.WNOHANG)
                if pid:
                    break
                if time.monotonic() - begin > timeout:
                    child.kill()
                    os.wait4(child.pid, 0)
                    return f"level={world}:{level} result=timeout", 0.0, missing(err)
                time.sleep(0.05)
        lines = [l for l in out.read_text().splitlines() if l.startswith("level=")]
        line = lines[-1] if lines else f"level={world}:{level} result=noline status={status}"
        # CPU seconds, so that a busy machine does not make a kitchen look slow.
        return line, usage.ru_utime + usage.ru_stime, missing(err)


def missing(err):
    """The log lines about missing art or templates, without their time stamps."""
    text = err.read_text(errors="replace") if err.exists() else ""
    return sorted({re.sub(r"^\[[^]]*\] ", "", l) for l in text.splitlines() if MISSING.search(l)})


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("binary")
    ap.add_argument("--tier", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=6)
    ap.add_argument("--only", help="WORLD:FIRST-LAST, e.g. 2:91-130")
    ap.add_argument("--timeout", type=float, default=900, help="wall seconds per level")
    ap.add_argument("--out", help="file for every result line")
    a = ap.parse_args()
    a.jobs = max(1, min(a.jobs, 6))

    todo = []
    for world, first, last, rid in restaurants():
        for level in range(first, last + 1):
            todo.append((rid, world, level))
    if a.only:
        m = re.fullmatch(r"(\d+):(\d+)-(\d+)", a.only)
        if not m:
            sys.exit("--only wants WORLD:FIRST-LAST")
        w, f, l = map(int, m.groups())
        todo = [t for t in todo if t[1] == w and f <= t[2] <= l]

    with ThreadPoolExecutor(a.jobs) as pool:
        results = list(pool.map(lambda t: play(a.binary, t[1], t[2], a.tier, a.timeout), todo))

    per = {}
    lost = []
    gaps = {}
    for (rid, world, level), (line, cpu, lacking) in zip(todo, results):
        for text in lacking:
            gaps.setdefault(text, []).append(f"{world}:{level}")
        m = re.search(r"result=(\w+)", line)
        outcome = m.group(1) if m else "noline"
        frames = re.search(r"frames=(\d+)", line)
        s = per.setdefault(rid, {"levels": 0, "win": 0, "loss": 0, "other": 0, "frames": 0, "cpu": 0.0})
        s["levels"] += 1
        s[outcome if outcome in ("win", "loss") else "other"] += 1
        s["frames"] += int(frames.group(1)) if frames else 0
        s["cpu"] += cpu
        if outcome != "win":
            lost.append(line)
    if a.out:
        pathlib.Path(a.out).write_text("".join(r[0] + "\n" for r in results))
    total = {"levels": 0, "win": 0, "loss": 0, "other": 0}
    for rid in sorted(per):
        s = per[rid]
        fps = s["frames"] / s["cpu"] if s["cpu"] else 0
        print(f"restaurant {rid:2}: levels={s['levels']} wins={s['win']} losses={s['loss']} other={s['other']} "
              f"frames per CPU second={fps:.0f}")
        for k in total:
            total[k] += s[k]
    print(f"all: levels={total['levels']} wins={total['win']} losses={total['loss']} other={total['other']}")
    for line in lost:
        print("  " + line)
    print(f"missing art or templates: {len(gaps)}")
    for text, where in sorted(gaps.items()):
        print(f"  {text} (levels {', '.join(where[:5])}{' ...' if len(where) > 5 else ''})")


if __name__ == "__main__":
    main()
