#!/usr/bin/env bash
# Installs the Debian packages that building, testing and (with --dictionaries) the dictionary
# builder need. Quick when everything is already there.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

packages=(
  g++ cmake ninja-build pkg-config python3
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev libgl-dev libcurl4-openssl-dev libssl-dev
  libgtest-dev libbenchmark-dev
  fonts-urw-base35 fonts-liberation2 fonts-dejavu-core
)
if [[ "${1:-}" == "--dictionaries" ]]; then
  while read -r line; do
    line="${line%%#*}"
    for p in $line; do packages+=("$p"); done
  done < "$here/tools/dictionary-packages.txt"
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
