#!/usr/bin/env bash
# Builds the kit, copies the starter word lists and the sample cryptograms into a scratch
# working directory, and starts the workbench there on a sample (the first, or the one named).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/setup.sh" --run-only
cmake -S "$top" -B "$top/build-run" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKEYWRIGHT_TESTS=OFF \
      -DKEYWRIGHT_BENCH=OFF >/dev/null
cmake --build "$top/build-run" -j "$(nproc)" --target solvara lexsort lexgrow
work=$(mktemp -d "${TMPDIR:-/tmp}/keywright-XXXXXX")
cp "$top"/dictionary/words/*.dct "$work"/
cp "$top"/examples/*.txt "$work"/
sample=${1:-01-franklin-short.txt}
echo "Working directory: $work (word lists and samples copied there)"
cd "$work"
exec "$top/build-run/bin/solvara" "$sample"
