#!/usr/bin/env bash
# Builds the browser build and reports its download size and start-up time (see web_size.js).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build_web.sh >/dev/null
exec node bench/web_size.js build-web "$@"
