#!/usr/bin/env bash
# Configures build-fuzz/ with clang, ASan, UBSan and libFuzzer's coverage over
# the whole project, and builds the given targets; with none, everything: the
# fuzz targets and the test suites, which CI runs there under the sanitizers.
#   fuzz/build.sh [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
# The libraries at -O1: a fuzz target tries more inputs in its seconds, and the
# suites run in less than half the time they take at -O0.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" \
  "-DCMAKE_C_FLAGS_DEBUG=-O1 -g1" -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld \
  -DCMAKE_MODULE_LINKER_FLAGS=-fuse-ld=lld -DEVO_FUZZ=ON -DEVO_WERROR=ON -DEVO_BUILD_BENCH=OFF -DCMAKE_UNITY_BUILD=ON >/dev/null
if [ $# -gt 0 ]; then
  cmake --build build-fuzz --target "$@"
else
  cmake --build build-fuzz
fi
