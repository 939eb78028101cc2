#!/usr/bin/env bash
# Runs the fuzz targets, each for SECONDS (60 by default), one after another:
#   bash fuzz/run.sh [SECONDS [TARGET...]]
# Each starts from its seeds in fuzz/corpus/TARGET and keeps what it finds in
# build-fuzz/corpus/TARGET, so a longer run goes on where the last one ended.
# An input that breaks a target is written to build-fuzz/artifacts/ and the
# run fails; replay it with build-fuzz/fuzz/TARGET FILE.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_number_text fuzz_beam_table fuzz_compute fuzz_draw)

bash scripts/bootstrap.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZORVIK_FUZZ=ON -DBUILD_TESTING=OFF -DZORVIK_WERROR=ON >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target "${targets[@]}"

export XDG_RUNTIME_DIR=$PWD/build-fuzz/runtime
mkdir -p "$XDG_RUNTIME_DIR" build-fuzz/artifacts && chmod 700 "$XDG_RUNTIME_DIR"
for target in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$target"
  echo "== $target, $seconds s"
  log=build-fuzz/$target.log status=0
  "build-fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/$target-" \
    "build-fuzz/corpus/$target" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E "^(Done|stat::number_of_executed_units|stat::peak_rss_mb)" "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -40 "$log"
    echo "$target failed: the input is in build-fuzz/artifacts/"
    exit 1
  fi
done
