#!/usr/bin/env bash
# Runs scripts/play.sh, server.sh and test.sh on a copy of the scripts, with fake node, npm, cmake,
# dpkg and apt on a PATH of their own, in four cases: Node.js 18, no Node.js, the npm registry down,
# and all well. The game must build and play in each; the server and the tests must say what is
# missing, and a failed npm install must never be kept. Argument: the source tree.
set -euo pipefail
source_root="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The few real tools the scripts use, without the machine's own node and npm.
tools="$work/tools"
mkdir -p "$tools"
for t in bash sh env cat sha256sum cut cp rm mv mkdir mktemp dirname readlink id nproc tail head grep sed tr \
         ls touch wc sort date basename true false chmod; do
  ln -s "$(command -v "$t")" "$tools/$t"
done

# fake/ holds the stand-ins; node/ holds node and npm, present or not per case.
fake="$work/fake"
mkdir -p "$fake/bin" "$work/node/bin" "$work/node/include/node"
touch "$work/node/include/node/node.h"
cat > "$fake/bin/dpkg" <<'S'
#!/usr/bin/env bash
# Every package is installed but those named in $FAKE_ABSENT.
[ "$1" = "-s" ] || exit 1
for p in ${FAKE_ABSENT:-}; do [ "$p" = "$2" ] && exit 1; done
exit 0
S
cat > "$fake/bin/apt-cache" <<'S'
#!/usr/bin/env bash
# The distribution lacks the packages named in $FAKE_UNKNOWN.
for p in ${FAKE_UNKNOWN:-}; do [ "$p" = "$2" ] && exit 100; done
exit 0
S
cat > "$fake/bin/apt-get" <<'S'
#!/usr/bin/env bash
echo "apt-get $*" >> "$FAKE_LOG"
[ "$1" = "update" ] && exit 0
for p in "$@"; do for u in ${FAKE_UNKNOWN:-}; do [ "$p" = "$u" ] && exit 100; done; done
exit 0
S
cat > "$fake/bin/sudo" <<'S'
#!/usr/bin/env bash
exec "$@"
S
cat > "$fake/bin/cmake" <<'S'
#!/usr/bin/env bash
# Configuring notes the build folder; building writes a program that says it played.
echo "cmake $*" >> "$FAKE_LOG"
if [ "$1" = "-S" ]; then mkdir -p "$4"; exit 0; fi
if [ "$1" = "--build" ]; then
  printf '#!/usr/bin/env bash\necho "grillmoor played $*"\n' > "$2/grillmoor"
  chmod +x "$2/grillmoor"
fi
S
cat > "$work/node/bin/node" <<'S'
#!/usr/bin/env bash
echo "node $*" >> "$FAKE_LOG"
if [ "$1" = "--version" ]; then echo "$FAKE_NODE_VERSION"; exit 0; fi
# The database opens where npm installed better-sqlite3.
if [ "$1" = "-e" ]; then [ -d node_modules/better-sqlite3 ]; exit; fi
echo "server started $*"
S
cat > "$work/node/bin/npm" <<'S'
#!/usr/bin/env bash
echo "npm $*" >> "$FAKE_LOG"
if [ "${FAKE_REGISTRY:-up}" = down ]; then
  mkdir -p node_modules/.partial  # what a broken install leaves behind
  echo "npm ERR! network request to the registry failed" >&2
  exit 1
fi
mkdir -p node_modules/better-sqlite3
S
chmod +x "$fake/bin/"* "$work/node/bin/"*

failures=0
fail() { echo "FAIL [$case]: $*"; failures=$((failures + 1)); }

# A fresh tree per case: the scripts, the server's lock file and nothing built.
fresh() {
  tree="$work/tree-$case"
  rm -rf "$tree" "$work/cache" "$work/log"
  mkdir -p "$tree/scripts" "$tree/server/src"
  cp "$source_root"/scripts/*.sh "$tree/scripts/"
  cp "$source_root/server/package-lock.json" "$tree/server/"
  : > "$work/log"
}

run() {  # run SCRIPT [args...]: its output in $out, its exit code in $rc
  local path="$fake/bin:$tools"
  [ "$node" = yes ] && path="$work/node/bin:$path"
  rc=0
  out="$(env -i PATH="$path" HOME="$work/home" XDG_CACHE_HOME="$work/cache" TMPDIR="$work" FAKE_LOG="$work/log" \
         FAKE_NODE_VERSION="$version" FAKE_REGISTRY="$registry" FAKE_ABSENT="${absent:-}" FAKE_UNKNOWN="${unknown:-}" \
         GRILLMOOR_JOBS="${jobs:-}" bash "$tree/scripts/$1" "${@:2}" 2>&1)" || rc=$?
}

expect_played() {
  run play.sh --headless --level 1:1
  [ "$rc" = 0 ] || fail "play.sh exited $rc: $out"
  grep -q "grillmoor played --headless --level 1:1" <<<"$out" || fail "play.sh did not play: $out"
}

# case | node on PATH | its version | registry | what play.sh says about the server
cases=(
  "node18|yes|v18.19.0|up|Node.js 20 or later, and this machine has v18.19.0"
  "none|no||up|Node.js 20 or later with npm, and this machine has none"
  "registry-down|yes|v20.11.0|down|packages are not installed: scripts/server.sh installs them"
  "well|yes|v20.11.0|up|packages are not installed: scripts/server.sh installs them"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r case node version registry said <<<"$entry"
  fresh
  expect_played
  line="$(grep "^play.sh: the game plays offline" <<<"$out" || true)"
  [ "$(grep -c . <<<"$line")" = 1 ] && grep -qF "$said" <<<"$line" || fail "play.sh's line about the server: '$line'"
  grep -q "^npm" "$work/log" && fail "play.sh ran npm"

  run server.sh --port 9
  case "$case" in
    node18|none)
      [ "$rc" != 0 ] || fail "server.sh started without a usable Node.js"
      grep -qF "install Node.js 20 or later" <<<"$out" || fail "server.sh does not say how to get Node.js: $out"
      : > "$work/log"
      run test.sh
      [ "$rc" != 0 ] || fail "test.sh went on without the server's Node.js"
      grep -qF "install Node.js 20 or later" <<<"$out" || fail "test.sh does not say what is missing: $out"
      grep -q "^cmake" "$work/log" && fail "test.sh built before saying what is missing"
      ;;
    registry-down)
      [ "$rc" != 0 ] || fail "server.sh started without its packages"
      grep -qF "npm ci failed" <<<"$out" || fail "server.sh does not say npm failed: $out"
      [ -e "$tree/server/node_modules" ] && fail "a failed npm ci left node_modules behind"
      [ -n "$(ls -A "$work/cache/grillmoor" 2>/dev/null)" ] && fail "a failed npm ci was cached"
      run server.sh --port 9
      [ "$(grep -c '^npm ci' "$work/log")" = 2 ] || fail "a second server.sh did not try npm ci again"
      # Once the registry answers, the server installs and starts, and play.sh says nothing more.
      registry=up
      run server.sh --port 9
      [ "$rc" = 0 ] && grep -q "server started" <<<"$out" || fail "server.sh did not start once the registry was back: $out"
      ;;
    well)
      [ "$rc" = 0 ] && grep -q "server started .*/server/src/main.js --port 9" <<<"$out" || fail "server.sh did not start: $out"
      [ -f "$tree/server/node_modules/.grillmoor-stamp" ] || fail "the install was not stamped"
      expect_played
      grep -q "game server" <<<"$out" && fail "play.sh still speaks of the server: $out"
      # A fresh clone takes the cached install without npm.
      rm -rf "$tree/server/node_modules"
      before="$(grep -c '^npm ci' "$work/log")"
      run server.sh
      [ "$rc" = 0 ] && [ "$(grep -c '^npm ci' "$work/log")" = "$before" ] || fail "the cached install was not reused"
      ;;
  esac
done

# play.sh asks for the game's packages only, honours GRILLMOOR_JOBS, and one name the distribution
# lacks neither keeps the others from being installed nor stops the build.
case="packages" node=yes version=v20.11.0 registry=up
fresh
absent="libsdl2-dev libgtest-dev clang-16 libtweeny-dev" unknown="libtweeny-dev" jobs=3
expect_played
grep -q "apt-get install .*libsdl2-dev" "$work/log" || fail "play.sh did not install a missing game package: $(cat "$work/log")"
grep -qE "apt-get install .*(libgtest-dev|clang-16)" "$work/log" && fail "play.sh installed the test or fuzz toolchain"
grep -qF "could not install libtweeny-dev" <<<"$out" || fail "the missing package was not named: $out"
grep -q "cmake --build .* --parallel 3 " "$work/log" || fail "play.sh ignored GRILLMOOR_JOBS: $(grep -- --build "$work/log")"
absent="" unknown="" jobs=""

if [ "$failures" -gt 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "play.sh plays in every case; server.sh and test.sh say what is missing"
