#!/usr/bin/env bash
# Builds the browser build into build-web/ (index.html, evorun.js, evorun.wasm,
# evorun.data) with Debian's Emscripten, at -O2 without debug info.
# Installs the web group of packages first when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh web
# Emscripten's JS optimizer needs Debian's acorn.
export NODE_PATH=/usr/share/nodejs
# emcmake echoes its command line on stderr; only real messages pass.
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DEVO_WERROR=ON -DCMAKE_UNITY_BUILD=ON \
  > /dev/null 2> >(grep -v '^configure: ' >&2)
cmake --build build-web "$@"
