#!/usr/bin/env bash
# Installs what is missing, builds everything from scratch with AddressSanitizer
# and UndefinedBehaviorSanitizer, and runs every test (window tests on Qt's
# offscreen platform, fuzz corpora replayed). Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh
rm -rf build-test
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQM_SANITIZE=ON
cmake --build build-test -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-test --output-on-failure -j "$(nproc)"
