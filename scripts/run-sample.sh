#!/usr/bin/env bash
# Builds the kit and opens keywright, the full-window workbench, on a bundled sample
# cryptogram (the first, or the one named) in a working directory that holds a copy of the
# starter word lists and the samples. The working directory is .scratch/sample in the tree
# (ignored by git) and is kept between runs: your solution.sln and any words you add stay
# there, and a file already there is never overwritten. Its place is said when keywright
# ends; nothing else is left anywhere.
#
#   bash scripts/run-sample.sh [SAMPLE]     SAMPLE: a file name of examples/ (05-caesar.txt)
#
# KEYWRIGHT_BUILD_DIR names another build tree to build in and run from (an existing one
# is built as it is configured; the default, build-run in the tree, is made for the
# programs alone), and KEYWRIGHT_SCRATCH another working directory.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${KEYWRIGHT_BUILD_DIR:-$top/build-run}
work=${KEYWRIGHT_SCRATCH:-$top/.scratch/sample}
sample=${1:-01-franklin-short.txt}

if [ $# -gt 1 ] || [ "$sample" != "$(basename -- "$sample")" ] || [ ! -f "$top/examples/$sample" ]; then
  echo "Usage: bash scripts/run-sample.sh [SAMPLE], where SAMPLE is one of:" >&2
  (cd "$top/examples" && ls -- *.txt) >&2
  exit 1
fi

bash "$top/scripts/setup.sh" --run-only
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKEYWRIGHT_TESTS=OFF \
        -DKEYWRIGHT_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j "$(nproc)" --target keywright solvara lexsort lexgrow

mkdir -p "$work"
for file in "$top"/dictionary/words/*.dct "$top"/examples/*.txt; do
  [ -e "$work/$(basename "$file")" ] || cp "$file" "$work/"
done

cd "$work"
status=0
"$build/bin/keywright" "$sample" || status=$?
echo "Working directory: $work"
echo "(the word lists, the samples and solution.sln; run the same command to come back)"
exit "$status"
