#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under AddressSanitizer and UndefinedBehaviorSanitizer
# and runs each for the given number of seconds (default 60), starting from the committed
# seed corpus in fuzz/corpus/TARGET. New inputs go to a scratch corpus, not into the tree.
#   bash fuzz/run.sh 600            # ten minutes per target
#   bash fuzz/run.sh 60 key_decoder # one target
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
only=${2:-}
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DKEYWRIGHT_FUZZ=ON -DKEYWRIGHT_WERROR=OFF -DKEYWRIGHT_TESTS=OFF -DKEYWRIGHT_BENCH=OFF >/dev/null
targets=()
for source in fuzz/*_fuzz.cpp; do
  name=$(basename "$source" .cpp)
  [ -z "$only" ] || [ "$name" = "${only}_fuzz" ] || continue
  targets+=("$name")
done
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]}"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for name in "${targets[@]}"; do
  seeds="fuzz/corpus/${name%_fuzz}"
  mkdir -p "$scratch/$name"
  echo "-- $name for ${seconds}s"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "build-fuzz/bin/$name" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$scratch/" "$scratch/$name" "$seeds" 2>"$scratch/$name.log" || {
    tail -n 60 "$scratch/$name.log"
    echo "$name found a fault" >&2
    exit 1
  }
  grep -E '^stat::number_of_executed_units|^Done' "$scratch/$name.log" | sed "s/^/$name: /"
done
