#!/usr/bin/env bash
# Installs what is missing, builds both programs and starts Quarnel.
# Morvane is then build/morvane.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQM_TESTS=OFF -DQM_BENCH=OFF
cmake --build build --target quarnel morvane
exec build/quarnel
