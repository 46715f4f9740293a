#!/usr/bin/env python3
"""Packs every folder of the bundle source tree into a content bundle (a zip with bundle.json).

Bundles shipped with the program go to <out>/bundles/<name>; the downloadable ones go to
<out>/host/<name>.zip, an archive holding the one bundle file <name>, which the downloader unzips into
the data folder. Zips are deterministic (sorted entries, fixed times and modes), and a bundle whose
bytes did not change is not rewritten, so a rebuild touches nothing.
"""
import argparse
import io
import json
import os
import sys
import zipfile

sys.dont_write_bytecode = True  # the source tree stays as checked out
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sounds"))
import generate as sounds  # noqa: E402  (the placeholder sound synthesiser beside this tool)
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
try:
    import art  # noqa: E402  (the art tool: the pictures of each bundle's sprites)
    import paint as art_generate  # noqa: E402
except ImportError as e:  # no Pillow: the bundles' sprites stay boxes
    print(f"bundles: no pictures drawn ({e})", file=sys.stderr)
    art = None

# The bundles inside the program package; every other one is downloaded.
PACKAGED = {"res2", "res3", "res4", "decorate1"}
KINDS = ("skeletons", "sprites", "templates", "sounds", "atlases")
FIXED_TIME = (1980, 1, 1, 0, 0, 0)


def zip_bytes(files, compression=zipfile.ZIP_DEFLATED):
    """files: list of (name in zip, bytes), written in name order."""
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as z:
        for name, data in sorted(files):
            info = zipfile.ZipInfo(name, date_time=FIXED_TIME)
            info.compress_type = compression
            info.create_system = 3
            info.external_attr = 0o100644 << 16
            z.writestr(info, data)
    return out.getvalue()


def check_manifest(name, folder, manifest):
    """Refuses a bundle whose manifest names a template the folder does not have; answers the sound
    entries whose file is missing, which are synthesised instead."""
    if not isinstance(manifest, dict):
        sys.exit(f"bundle {name}: bundle.json must be a JSON object")
    for kind in KINDS:
        assets = manifest.get(kind, {})
        if not isinstance(assets, dict):
            sys.exit(f"bundle {name}: \"{kind}\" must map asset names to their data")
        if kind in ("templates", "sounds"):
            for asset, path in assets.items():
                if not isinstance(path, str) or not path or ".." in path.split("/") or path.startswith("/"):
                    sys.exit(f"bundle {name}: {kind[:-1]} '{asset}' must name a file inside the bundle")
                if kind == "templates" and not os.path.isfile(os.path.join(folder, path)):
                    sys.exit(f"bundle {name}: template '{asset}' names a missing file {path!r}")
    missing = []
    for asset, path in manifest.get("sounds", {}).items():
        if not os.path.isfile(os.path.join(folder, path)):
            if not path.endswith(".wav"):
                sys.exit(f"bundle {name}: sound '{asset}' names a missing file {path!r} that is not a .wav to synthesise")
            missing.append((asset, path))
    return missing


def bundle_files(folder):
    files = []
    for root, _, names in os.walk(folder):
        for n in names:
            full = os.path.join(root, n)
            rel = os.path.relpath(full, folder).replace(os.sep, "/")
            with open(full, "rb") as f:
                files.append((rel, f.read()))
    return files


def bundle_pictures(name, manifest, cache):
    """(art/<file>, PNG bytes) for every sprite, atlas sprite and skeleton animation the manifest names,
    drawn under the bundle's own address so a restaurant's generic names take its foods."""
    jobs = art_generate.entries_of(manifest, name + "/")
    try:
        pictures = art_generate.render_all(jobs, cache)
    except art.UnknownSprite as e:
        sys.exit(f"bundle {name}: no drawing rule for sprite '{e}'")
    files = [("art/" + art.picture_file(n[len(name) + 1:]), data) for n, data in art_generate.without_repeats(pictures).items()]
    files.append(("art/" + art_generate.LICENCE_FILE, art.licence_text().encode()))
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", required=True, help="folder of bundle source folders")
    parser.add_argument("--out", required=True, help="build folder that receives bundles/ and host/")
    parser.add_argument("--stamp", help="file touched when done (for the build system)")
    args = parser.parse_args()

    for name in sorted(os.listdir(args.source)):
        folder = os.path.join(args.source, name)
        if not os.path.isdir(folder):
            continue
        manifest_path = os.path.join(folder, "bundle.json")
        try:
            with open(manifest_path, encoding="utf-8") as f:
                manifest = json.load(f)
        except (OSError, ValueError) as e:
            sys.exit(f"bundle {name}: cannot read bundle.json: {e}")
        files = bundle_files(folder)
        for asset, path in check_manifest(name, folder, manifest):
            files.append((path, sounds.sound_bytes(f"{name}/{asset}")))
        if art is not None:
            files += bundle_pictures(name, manifest, os.path.join(args.out, "art-cache"))
        bundle = zip_bytes(files)
        if name in PACKAGED:
            sounds.write_if_changed(os.path.join(args.out, "bundles", name), bundle)
        else:
            # Already compressed inside; the wrapper only carries the file name.
            sounds.write_if_changed(os.path.join(args.out, "host", name + ".zip"), zip_bytes([(name, bundle)], zipfile.ZIP_STORED))

    if args.stamp:
        with open(args.stamp, "w") as f:
            f.write("built\n")


if __name__ == "__main__":
    main()
