#!/usr/bin/env bash
# Installs what is missing for what a command does, and only that: scripts/setup-deps.sh SET...
#   game    the Debian packages that build and play the game (scripts/play.sh)
#   test    the test and benchmark libraries (scripts/test.sh, with game, fuzz and server)
#   fuzz    clang and its libFuzzer runtime (scripts/fuzz.sh)
#   server  the local game server's npm packages (scripts/server.sh); it needs Node.js 20 or later
#   server-check  installs nothing: exits 1 with one line saying what the game server still lacks
# With no set: game, test, fuzz and server. A package name the distribution lacks is named and
# skipped, and the others are installed all the same. --server-only is the old name of `server`.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

game_packages=(
  cmake ninja-build g++ ccache pkg-config python3 lld
  libsqlite3-dev nlohmann-json3-dev libspdlog-dev libfmt-dev libcli11-dev libicu-dev libssl-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-dejavu-core fonts-wqy-microhei
  fonts-noto-color-emoji python3-pil
  libcurl4-openssl-dev libzip-dev libbox2d-dev libtweeny-dev libwebsocketpp-dev libasio-dev
)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev)
fuzz_packages=(clang-16 libclang-rt-16-dev llvm-16)

say() { echo "setup-deps: $*" >&2; }

# Installs the Debian packages not installed yet. Names the distribution does not know are left
# out (one unknown name makes apt-get refuse the whole list); each that still fails is tried alone.
apt_install() {
  local missing=() p
  for p in "$@"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  say "installing ${missing[*]}"
  $sudo apt-get update -q || say "apt-get update failed; installing from the package lists at hand"
  local known=() unknown=()
  for p in "${missing[@]}"; do
    if apt-cache show "$p" >/dev/null 2>&1; then known+=("$p"); else unknown+=("$p"); fi
  done
  local failed=("${unknown[@]}")
  if [ ${#known[@]} -gt 0 ] && ! $sudo apt-get install -y -q --no-install-recommends "${known[@]}"; then
    for p in "${known[@]}"; do
      $sudo apt-get install -y -q --no-install-recommends "$p" || failed+=("$p")
    done
  fi
  if [ ${#failed[@]} -gt 0 ]; then
    say "could not install ${failed[*]} (the distribution lacks it or it failed to install); the rest is installed"
    return 1
  fi
}

# The game server (server/) runs on Node.js 20 or later. Its packages come from the npm registry as
# server/package-lock.json pins them; better-sqlite3 is compiled here against the headers that come
# with Node.js, since its prebuilt binaries are fetched from outside the registry. A finished install
# is kept under ~/.cache keyed by the lock file and the Node.js version, so a fresh clone reuses it.
# Every failure is checked by hand and ends in one line on stderr saying what is missing: callers
# run this under `||`, where bash ignores `set -e`, and a failed install must never be stamped.
server_deps() {
  local check_only="${1:-0}"
  local server="$root/server"
  local get="install Node.js 20 or later with npm (Debian 13: apt-get install nodejs npm; elsewhere see nodejs.org)"
  if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
    say "the game server needs Node.js 20 or later with npm, and this machine has none: $get"
    return 1
  fi
  local version major
  version="$(node --version 2>/dev/null)" || version="unknown"
  major="${version#v}"; major="${major%%.*}"
  if ! [[ "$major" =~ ^[0-9]+$ ]] || [ "$major" -lt 20 ]; then
    say "the game server needs Node.js 20 or later, and this machine has $version: $get"
    return 1
  fi
  local stamp
  stamp="$( (cat "$server/package-lock.json" && echo "$version") | sha256sum | cut -c1-16)" || {
    say "cannot read $server/package-lock.json"; return 1; }
  local opens="new (require('better-sqlite3'))(':memory:').close()"
  if [ -f "$server/node_modules/.grillmoor-stamp" ] && [ "$(cat "$server/node_modules/.grillmoor-stamp")" = "$stamp" ] &&
     (cd "$server" && node -e "$opens" >/dev/null 2>&1); then
    return 0
  fi
  local cache="${XDG_CACHE_HOME:-$HOME/.cache}/grillmoor/server-node_modules-$stamp"
  rm -rf "$server/node_modules"
  if [ -f "$cache/.grillmoor-stamp" ] && cp -a "$cache" "$server/node_modules" &&
     (cd "$server" && node -e "$opens" >/dev/null 2>&1); then
    return 0
  fi
  rm -rf "$server/node_modules"
  if [ "$check_only" = 1 ]; then
    say "the game server's packages are not installed: scripts/server.sh installs them from the npm registry"
    return 1
  fi
  local nodedir
  nodedir="$(dirname "$(dirname "$(readlink -f "$(command -v node)")")")"
  if [ ! -f "$nodedir/include/node/node.h" ]; then
    say "the game server's better-sqlite3 is built against the Node.js headers, and $nodedir/include/node/node.h is missing: install them with Node.js (Debian: libnode-dev)"
    return 1
  fi
  echo "setup-deps: installing the game server's packages (npm ci in server/)" >&2
  local log
  log="$(mktemp "${TMPDIR:-/tmp}/grillmoor-npm-ci.XXXXXX")"
  if ! (cd "$server" && npm_config_nodedir="$nodedir" JOBS="${GRILLMOOR_JOBS:-$(nproc)}" \
        npm ci --no-audit --no-fund --loglevel=error) >"$log" 2>&1; then
    rm -rf "$server/node_modules"
    say "the game server's packages could not be installed (npm ci failed: is the npm registry reachable?); its output is in $log"
    return 1
  fi
  if ! (cd "$server" && node -e "$opens" >/dev/null 2>&1); then
    rm -rf "$server/node_modules"
    say "the game server's packages installed, but better-sqlite3 does not open a database; npm's output is in $log"
    return 1
  fi
  rm -f "$log"
  echo "$stamp" > "$server/node_modules/.grillmoor-stamp"
  mkdir -p "$(dirname "$cache")" &&
    rm -rf "$cache.tmp" && cp -a "$server/node_modules" "$cache.tmp" && rm -rf "$cache" && mv "$cache.tmp" "$cache" ||
    say "the installed packages could not be kept under $cache; the next fresh clone installs them again"
  return 0
}

sets=("$@")
[ ${#sets[@]} -eq 0 ] && sets=(game test fuzz server)
packages=()
server=0
server_check=0
for s in "${sets[@]}"; do
  case "$s" in
    game) packages+=("${game_packages[@]}") ;;
    test) packages+=("${test_packages[@]}") ;;
    fuzz) packages+=("${fuzz_packages[@]}") ;;
    server|--server-only) server=1 ;;
    server-check) server_check=1 ;;
    -h|--help) sed -n '2,9s/^# \{0,1\}//p' "$0"; exit 0 ;;
    *) say "unknown set '$s' (game, test, fuzz, server)"; exit 2 ;;
  esac
done
status=0
if [ ${#packages[@]} -gt 0 ]; then
  apt_install "${packages[@]}" || status=1
fi
if [ "$server" = 1 ]; then
  server_deps || status=1
elif [ "$server_check" = 1 ]; then
  server_deps 1 || status=1
fi
exit "$status"
