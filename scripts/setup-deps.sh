#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and play; only what is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ ccache pkg-config python3
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev nlohmann-json3-dev libspdlog-dev libfmt-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-dejavu-core fonts-wqy-microhei
  libcurl4-openssl-dev libzip-dev libbox2d-dev libtweeny-dev
  libcpp-httplib-dev libwebsocketpp-dev libasio-dev libcli11-dev libicu-dev
  clang-16 libclang-rt-16-dev llvm-16
  lld
)

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup-deps: installing ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
