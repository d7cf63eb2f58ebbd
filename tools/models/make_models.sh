#!/usr/bin/env bash
# Regenerates every model under content/Models with Blender, then checks them.
#   tools/models/make_models.sh            the models and their check
#   tools/models/make_models.sh --preview  also contact sheets in build/models/
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$(dirname "$here")")"
command -v blender >/dev/null || "$root/tools/setup.sh" models
blender --background --factory-startup --python "$here/make_models.py" >/dev/null
blender --background --factory-startup --python "$here/check_models.py" -- "$root/content/Models"
if [ "${1:-}" = "--preview" ]; then
  blender --background --factory-startup --python "$here/preview.py" -- "$root/build/models" >/dev/null
  echo "contact sheets in $root/build/models/"
fi
