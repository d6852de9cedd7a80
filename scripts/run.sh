#!/usr/bin/env bash
# Installs what is needed, builds Velmora (release) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_SANITIZE=OFF -DVELMORA_TESTS=OFF
cmake --build build-release --target velmora
exec ./build-release/bin/velmora "$@"
