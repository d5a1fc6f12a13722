#!/usr/bin/env bash
# Builds everything and runs every test (no display, printer or network needed), three times:
#   build/       the program as shipped, and its tests;
#   build-asan/  the same tests built with AddressSanitizer, UndefinedBehaviorSanitizer and
#                LeakSanitizer: any report fails the test;
#   build-fuzz/  the fuzz targets (clang, libFuzzer), each for a few seconds from its seed corpus
#                (ORLAVI_FUZZ_SECONDS, 5 by default; tools/fuzz-long.sh runs them longer).
# Every stage runs even when an earlier one failed; the command fails when any did.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
failed=()

stage() { echo; echo "=== $1 ==="; }

stage "build/ : construction et tests"
tools/build.sh
(cd build && ctest --output-on-failure --parallel "$jobs") || failed+=("build")

stage "build-asan/ : tests sous AddressSanitizer, UndefinedBehaviorSanitizer et LeakSanitizer"
if cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORLAVI_SANITIZE=ON > /dev/null \
   && cmake --build build-asan --parallel "$jobs"; then
  (cd build-asan && ctest --output-on-failure --parallel "$jobs" --output-log ctest.log) || failed+=("build-asan")
  # A report from a child process whose status a test did not look at still counts.
  if grep -E -q 'runtime error:|ERROR: (AddressSanitizer|LeakSanitizer)|SUMMARY: (AddressSanitizer|UndefinedBehaviorSanitizer)' \
       build-asan/ctest.log; then
    grep -E -n 'runtime error:|ERROR: (AddressSanitizer|LeakSanitizer)|SUMMARY:' build-asan/ctest.log | head -n 20
    failed+=("build-asan (rapports des sanitizers)")
  fi
else
  failed+=("build-asan (construction)")
fi

stage "build-fuzz/ : fuzzing (libFuzzer), ${ORLAVI_FUZZ_SECONDS:-5} s par cible"
if cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DORLAVI_FUZZ=ON -DBUILD_TESTING=OFF -DORLAVI_FUZZ_SECONDS="${ORLAVI_FUZZ_SECONDS:-5}" > /dev/null \
   && cmake --build build-fuzz --parallel "$jobs" --target fuzz_targets; then
  (cd build-fuzz && ctest --output-on-failure --verbose --parallel "$jobs" | grep -E 'executions|tests passed|Failed|failed|\*\*\*') \
    || failed+=("build-fuzz")
else
  failed+=("build-fuzz (construction)")
fi

echo
if [ ${#failed[@]} -gt 0 ]; then
  echo "ÉCHEC : ${failed[*]}"
  exit 1
fi
echo "Tous les tests ont réussi (build/, build-asan/, build-fuzz/)."
