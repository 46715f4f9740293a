#!/usr/bin/env python3
"""Draws a picture for every sprite, atlas sprite and skeleton animation the art catalogue names, into
<out>/<sprite name>.png (a skeleton's animation as <skeleton>@<animation>.png), with the emoji font's
licence beside them. A picture is redrawn only when its name, its catalogue entry or the tool changed:
finished pictures are kept under <out>/.cache by the hash of those inputs.
"""
import argparse
import glob
import hashlib
import json
import os
import sys
from concurrent.futures import ProcessPoolExecutor

sys.dont_write_bytecode = True  # the source tree stays as checked out
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import art  # noqa: E402

LICENCE_FILE = "LICENSE-NotoColorEmoji.txt"


def catalogue_files(art_dir):
    files = [os.path.join(art_dir, "catalog.json")]
    files += sorted(glob.glob(os.path.join(art_dir, "catalog", "*.json")))
    return [f for f in files if os.path.isfile(f)]


def entries_of(catalog, prefix=""):
    """(name, kind, entry) for every picture a catalogue (or a bundle manifest) names."""
    out = []
    sprites = catalog.get("sprites", {}) or {}
    for name, entry in sprites.items():
        out.append((prefix + name, "sprite", entry if isinstance(entry, dict) else {}))
    for atlas, entry in (catalog.get("atlases", {}) or {}).items():
        base = dict(entry) if isinstance(entry, dict) else {}
        names = entry if isinstance(entry, list) else base.pop("sprites", [])
        for n in names:
            full = atlas + "/" + str(n)
            if full in sprites:
                continue
            out.append((prefix + full, "atlas", {k: v for k, v in base.items() if k != "color"}))
    for name, entry in (catalog.get("skeletons", {}) or {}).items():
        entry = entry if isinstance(entry, dict) else {}
        anims = entry.get("animations", {}) or {}
        for anim in [""] + sorted(anims):
            e = dict(entry, size=entry.get("size", [200, 200]))
            out.append((prefix + name + ("@" + anim if anim else ""), "skeleton", dict(e, animation=anim)))
    return out


def recipe_for(name, kind, entry):
    if kind == "skeleton":
        r = art.classify(name.split("@")[0], "skeleton", entry)
        r["animation"] = entry.get("animation", "")
        r["name"] = name
        return r
    return art.classify(name, kind, entry)


def job_key(digest, name, kind, entry):
    return hashlib.sha256(json.dumps([digest, name, kind, entry], sort_keys=True, ensure_ascii=False).encode()).hexdigest()[:24]


def draw_one(args):
    name, kind, entry = args
    recipe = recipe_for(name, kind, entry)
    img = art.draw(recipe)
    return art.png_bytes(img, big=recipe["kind"] == "bg")


def write_if_changed(path, data):
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return
    except OSError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".part"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def render_all(jobs, cache_dir, workers=None):
    """name -> PNG bytes for every (name, kind, entry) job, drawing only those the cache lacks."""
    digest = art.tool_digest()
    os.makedirs(cache_dir, exist_ok=True)
    results, todo = {}, []
    for job in jobs:
        key = job_key(digest, *job)
        cached = os.path.join(cache_dir, key + ".png")
        if os.path.isfile(cached):
            with open(cached, "rb") as f:
                results[job[0]] = f.read()
        else:
            todo.append((job, cached))
    if todo:
        workers = workers or max(1, min(3, os.cpu_count() or 1))
        with ProcessPoolExecutor(max_workers=workers) as pool:
            for (job, cached), data in zip(todo, pool.map(draw_one, [j for j, _ in todo], chunksize=8)):
                results[job[0]] = data
                write_if_changed(cached, data)
    return results


def without_repeats(pictures):
    """Drops a skeleton animation's picture that equals the skeleton's own: the game falls back to it."""
    return {n: d for n, d in pictures.items() if "@" not in n or pictures.get(n.split("@")[0]) != d}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--art", required=True, help="the art folder holding catalog.json and catalog/")
    parser.add_argument("--out", required=True, help="folder that receives the pictures")
    parser.add_argument("--stamp", help="file touched when done (for the build system)")
    parser.add_argument("--jobs", type=int, default=0, help="drawing processes (default: up to 3)")
    args = parser.parse_args()

    jobs, seen = [], set()
    for path in catalogue_files(args.art):
        try:
            with open(path, encoding="utf-8") as f:
                catalog = json.load(f)
        except (OSError, ValueError) as e:
            sys.exit(f"art: cannot read {path}: {e}")
        for job in entries_of(catalog):
            if job[0] not in seen:
                seen.add(job[0])
                jobs.append(job)
    unknown = []
    for name, kind, entry in jobs:
        try:
            recipe_for(name, kind, entry)
        except art.UnknownSprite:
            unknown.append(name)
    if unknown:
        sys.exit("art: no drawing rule for " + ", ".join(sorted(unknown)))
    pictures = render_all(jobs, os.path.join(args.out, ".cache"), args.jobs or None)
    for name, data in without_repeats(pictures).items():
        write_if_changed(os.path.join(args.out, art.picture_file(name)), data)
    write_if_changed(os.path.join(args.out, LICENCE_FILE), art.licence_text().encode())
    if args.stamp:
        with open(args.stamp, "w") as f:
            f.write("drawn\n")


if __name__ == "__main__":
    main()
