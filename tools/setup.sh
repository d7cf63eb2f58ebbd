#!/usr/bin/env bash
# Installs the Debian packages the build and tests need, when missing.
# As root it runs apt-get; otherwise it prints the apt-get line and fails.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  nlohmann-json3-dev libglm-dev libsqlite3-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libcurl4-openssl-dev libcpp-httplib-dev
  libopenal-dev libglfw3-dev libegl-dev libgles-dev libstb-dev libtinygltf-dev fonts-dejavu-core
  xvfb xauth
)
# Extra groups, asked for by name: ./tools/setup.sh web, models, bench, fuzz
web=0
for extra in "$@"; do
  case "$extra" in
    web)
      web=1
      packages+=(emscripten node-acorn nodejs chromium brotli)
      # A Node.js from elsewhere (NodeSource) ships its own npm and conflicts with Debian's.
      command -v npm >/dev/null || packages+=(npm)
      ;;
    models)
      # Regenerating content/Models (tools/models/make_models.sh); Blender's glTF importer needs numpy.
      packages+=(blender python3-numpy brotli)
      ;;
    # The reference process of bench/startup.sh: an empty Godot 3 project, headless and in a window.
    bench) packages+=(godot3-server godot3) ;;
    fuzz)
      # libFuzzer and the sanitizers' runtime come with clang's compiler-rt; lld
      # links the sanitized executables in a fraction of the time of ld.
      packages+=(clang libclang-rt-14-dev lld)
      ;;
    *) echo "setup: unknown group '$extra'" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# The browser test's driver, pinned in package-lock.json, into ./node_modules.
install_playwright() {
  [ "$web" -eq 1 ] || return 0
  [ -d "$(dirname "$0")/../node_modules/playwright-core" ] && return 0
  echo "setup: installing playwright-core with npm"
  (cd "$(dirname "$0")/.." && npm ci --no-audit --no-fund >/dev/null)
}

if [ ${#missing[@]} -eq 0 ]; then
  install_playwright
  exit 0
fi
if [ "$(id -u)" -eq 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
else
  echo "setup: missing packages; install them with:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
install_playwright
