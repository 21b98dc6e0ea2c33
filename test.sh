#!/usr/bin/env bash
# Checks the sources against layers.txt (scripts/check-layers.sh), builds Velmora and runs the
# whole test suite twice: a normal build in build/, then one with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/; then runs each fuzz target for a few seconds (clang
# and libFuzzer, in build-fuzz/); last, builds the Debian package.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh

# Every include and link keeps to the plan in layers.txt.
scripts/check-layers.sh

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
jobs=$(nproc)

scripts/build.sh build -DVELMORA_TESTS=ON -DVELMORA_BENCH=ON
ctest --test-dir build --output-on-failure --parallel "$jobs"
# A few network matches with clients killed and stalled at random (see the README).
scripts/chaos.sh 3 build

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
scripts/build.sh build-asan -DVELMORA_SANITIZE=ON -DVELMORA_TESTS=ON -DVELMORA_BENCH=OFF
ctest --test-dir build-asan --output-on-failure --parallel "$jobs"

# A few seconds of fuzzing for each reader of outside input (scripts/fuzz.sh; see the README).
scripts/fuzz.sh 5

# The Debian package from the normal build, the dependencies it declares, and lintian's verdict.
scripts/package.sh build
