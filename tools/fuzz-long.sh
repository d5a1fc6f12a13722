#!/usr/bin/env bash
# tools/fuzz-long.sh [SECONDS] [TARGET...]
# Runs the fuzz targets for longer than the test command does (600 s each by default, all
# targets, in parallel), from the committed seeds and the corpus kept in build-fuzz/fuzz/work/.
# A crash leaves its input in build-fuzz/fuzz/work/<target>/crash-*: turn it into a test row
# and, once fixed, add a small version of it to tests/fuzz/corpus/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
tools/install-deps.sh
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DORLAVI_FUZZ=ON -DBUILD_TESTING=OFF > /dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target fuzz_targets
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < <(cd build-fuzz/fuzz && ls fuzz_* | grep -v '\.' )
fi
pids=()
for t in "${targets[@]}"; do
  tests/fuzz/run-fuzz.sh "build-fuzz/fuzz/$t" "$seconds" "tests/fuzz/corpus/$t" "build-fuzz/fuzz/work/$t" &
  pids+=($!)
done
status=0
for p in "${pids[@]}"; do wait "$p" || status=1; done
exit "$status"
