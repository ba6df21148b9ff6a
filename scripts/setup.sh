#!/usr/bin/env bash
# Installs what building and testing the kit needs on a Debian machine, and only what is
# missing: through apt-get as root, or through sudo, or else it names the packages and stops.
set -euo pipefail

# The browser face (keywright serve) needs cpp-httplib and nlohmann-json; its tests drive
# Chromium through chromium-driver and python3-selenium.
packages=(cmake g++ make pkg-config libncurses-dev ncurses-base googletest libgtest-dev
          libgmock-dev libbenchmark-dev tmux clang libclang-rt-14-dev man-db groff-base
          python3 libcpp-httplib-dev nlohmann-json3-dev chromium chromium-driver
          python3-selenium)
if [ "${1:-}" = "--run-only" ]; then
  packages=(cmake g++ make pkg-config libncurses-dev ncurses-base libcpp-httplib-dev
            nlohmann-json3-dev)
fi

missing=()
for package in "${packages[@]}"; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1; then
  run=(sudo)
else
  echo "Please install these Debian packages, then run this again: ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
"${run[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${run[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
