#!/usr/bin/env bash
# Builds the kit and runs every test: the component tests and the end-to-end tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKEYWRIGHT_TESTS=ON -DKEYWRIGHT_BENCH=ON >/dev/null
cmake --build build -j "$(nproc)"
# A build without GoogleTest has no tests: that is a failure here, never a pass.
ctest --test-dir build --output-on-failure --no-tests=error -j "$(nproc)"
