#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and play, and the local game server's
# npm packages; only what is missing. --server-only: just the server's packages.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

# The game server (server/) runs on Node.js 20 or later. Its packages come from the npm registry as
# server/package-lock.json pins them; better-sqlite3 is compiled here against the headers that come
# with Node.js, since its prebuilt binaries are fetched from outside the registry. A finished install
# is kept under ~/.cache keyed by the lock file and the Node.js version, so a fresh clone reuses it.
server_deps() {
  local server="$root/server"
  if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
    echo "setup-deps: the game server needs Node.js 20 or later with npm; none is installed" >&2
    return 1
  fi
  local version major
  version="$(node --version)"
  major="${version#v}"; major="${major%%.*}"
  if [ "$major" -lt 20 ]; then
    echo "setup-deps: the game server needs Node.js 20 or later; this machine has $version" >&2
    return 1
  fi
  local stamp
  stamp="$( (cat "$server/package-lock.json"; echo "$version") | sha256sum | cut -c1-16)"
  if [ -f "$server/node_modules/.grillmoor-stamp" ] && [ "$(cat "$server/node_modules/.grillmoor-stamp")" = "$stamp" ] &&
     (cd "$server" && node -e "new (require('better-sqlite3'))(':memory:').close()" >/dev/null 2>&1); then
    return 0
  fi
  local cache="${XDG_CACHE_HOME:-$HOME/.cache}/grillmoor/server-node_modules-$stamp"
  rm -rf "$server/node_modules"
  if [ -f "$cache/.grillmoor-stamp" ]; then
    cp -a "$cache" "$server/node_modules"
    (cd "$server" && node -e "new (require('better-sqlite3'))(':memory:').close()" >/dev/null 2>&1) && return 0
    rm -rf "$server/node_modules"
  fi
  local nodedir
  nodedir="$(dirname "$(dirname "$(readlink -f "$(command -v node)")")")"
  if [ ! -f "$nodedir/include/node/node.h" ]; then
    echo "setup-deps: the Node.js headers are missing ($nodedir/include/node/node.h); better-sqlite3 cannot be built" >&2
    return 1
  fi
  echo "setup-deps: installing the game server's packages (npm ci in server/)"
  (cd "$server" && npm_config_nodedir="$nodedir" JOBS="$(nproc)" npm ci --no-audit --no-fund --loglevel=error)
  echo "$stamp" > "$server/node_modules/.grillmoor-stamp"
  mkdir -p "$(dirname "$cache")"
  rm -rf "$cache.tmp" && cp -a "$server/node_modules" "$cache.tmp" && rm -rf "$cache" && mv "$cache.tmp" "$cache" || true
}

if [ "${1:-}" = "--server-only" ]; then
  server_deps
  exit
fi

packages=(
  cmake ninja-build g++ ccache pkg-config python3
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev nlohmann-json3-dev libspdlog-dev libfmt-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-dejavu-core fonts-wqy-microhei
  fonts-noto-color-emoji python3-pil
  libcurl4-openssl-dev libzip-dev libbox2d-dev libtweeny-dev
  libcpp-httplib-dev libwebsocketpp-dev libasio-dev libcli11-dev libicu-dev
  clang-16 libclang-rt-16-dev llvm-16
  lld
)

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  server_deps
  exit
fi

echo "setup-deps: installing ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
server_deps
