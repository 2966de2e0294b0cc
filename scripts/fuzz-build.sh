#!/usr/bin/env bash
# Installs what is missing (clang with libFuzzer among it) and builds the fuzz
# targets as libFuzzer programs, with AddressSanitizer and
# UndefinedBehaviorSanitizer, in build-fuzz. fuzz/run.sh then runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh packages.txt packages-fuzz.txt
cmake -S . -B build-fuzz -G Ninja -DQM_LIBFUZZER=ON -DQM_SANITIZE=ON -DCMAKE_CXX_COMPILER=clang++
cmake --build build-fuzz -j "$(nproc)"
