#!/usr/bin/env python3
"""Builds the local content host: the folder the game reaches as file:// when no other host is given.

<out>/host/files/Grillmoor/Android/ver280/gmoor.json   the version file; its "db" is the built-in
                                                       database's version, so a normal start fetches nothing,
                                                       and its switches are a live game's (LIVE_SWITCHES)
<out>/host/files/Grillmoor/Android/ver280/Database.zip the built-in tables as Database/<table>.json
<out>/host/files/Grillmoor/Android/Bundle/...          the downloadable bundles that build.py packed into
                                                       <out>/host/, at the paths the game asks for
"""
import argparse
import json
import os
import shutil
import sys
import zipfile

BASE = os.path.join("files", "Grillmoor", "Android")

# The start-up switches a live game's version file carries: every feature on at the level the game's
# tables give it (the piggy bank, the social-network login), the consent form asked for and the
# first-run policy popup left to it, the seasonal decoration off outside its season.
LIVE_SWITCHES = {
    "OpenPiggy": 1, "login_facbook": 1, "modeExtra": 2, "Lv_UnlockAdsInter": 6, "Lv_UnlockAdsGamewin": 7,
    "gdpr": 1, "isThanksFor": 1, "Polycy_remote": 0, "TimeDelayCus": 1.5, "OpenXmas": 0, "UiDecoGame": 0,
    "flagurl": 0,
}


def write_if_changed(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return
    except OSError:
        pass
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def database_zip(db_folder, out_path):
    names = sorted(n for n in os.listdir(db_folder) if n.endswith(".json"))
    if not names:
        sys.exit(f"host: no tables in {db_folder}")
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    tmp = out_path + ".building"
    with zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED) as z:
        for name in names:
            info = zipfile.ZipInfo("Database/" + name, date_time=(2020, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(os.path.join(db_folder, name), "rb") as f:
                z.writestr(info, f.read())
    with open(tmp, "rb") as f:
        write_if_changed(out_path, f.read())
    os.remove(tmp)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--db", required=True, help="folder of the built-in tables (assets/db)")
    parser.add_argument("--out", required=True, help="build folder holding host/")
    parser.add_argument("--stamp", help="file touched when done (for the build system)")
    args = parser.parse_args()

    try:
        with open(os.path.join(args.db, "VERSION"), encoding="utf-8") as f:
            version = f.read().strip()
    except OSError as e:
        sys.exit(f"host: cannot read the database version: {e}")
    host = os.path.join(args.out, "host")
    ver = os.path.join(host, BASE, "ver280")
    version_file = dict(LIVE_SWITCHES, db=version)
    write_if_changed(os.path.join(ver, "gmoor.json"), (json.dumps(version_file, indent=1, sort_keys=True) + "\n").encode())
    database_zip(args.db, os.path.join(ver, "Database.zip"))

    bundles = os.path.join(host, BASE, "Bundle")
    for name in sorted(os.listdir(host)) if os.path.isdir(host) else []:
        if not name.endswith(".zip"):
            continue
        folder = bundles if name.startswith("decorate") else os.path.join(bundles, "New2022")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(host, name), "rb") as f:
            write_if_changed(os.path.join(folder, name), f.read())

    if args.stamp:
        with open(args.stamp, "w") as f:
            f.write("built\n")


if __name__ == "__main__":
    main()
