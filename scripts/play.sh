#!/usr/bin/env bash
# Sets up, builds and starts the game, with the ten dictionaries beside the executable.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh" --dictionaries
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZUB_TESTS=OFF
cmake --build "$here/build" --target zubwords
/usr/bin/python3 "$here/tools/build_dictionaries.py" "$here/build"
exec "$here/build/zubwords"
