#!/usr/bin/env bash
# Sets up what is missing, builds the game and starts it on the current display.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-packages.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)" --target brellmoor-snake
exec ./build/menu/brellmoor-snake
