#!/usr/bin/env bash
# Start to first frame of evorun against an empty Godot 3 project started the
# same way, as whole processes timed side by side: the two alternate, 15 runs
# each by default, and the medians and their ratio are printed.
#
#   bench/startup.sh              headless: evorun --headless --frames 1
#                                 against godot3-server --path <empty> --quit
#   bench/startup.sh --window     in a window under Xvfb: evorun --frames 1
#                                 against godot3 --path <empty> --quit
#   bench/startup.sh --runs 31    more runs
#
# Needs a built evorun (build/) and the bench group (tools/setup.sh bench).
set -euo pipefail
cd "$(dirname "$0")/.."

runs=15
window=0
while [ $# -gt 0 ]; do
  case "$1" in
    --window) window=1 ;;
    --runs) runs="$2"; shift ;;
    *) echo "startup: unknown option '$1'" >&2; exit 2 ;;
  esac
  shift
done

if [ "$window" -eq 1 ] && [ -z "${DISPLAY:-}" ]; then
  # Again inside one X server, which both processes share as they would a desktop.
  exec xvfb-run -a -s "-screen 0 720x1280x24" "$0" --window --runs "$runs"
fi

evorun=build/evorun
[ -x "$evorun" ] || { echo "startup: build evorun first (cmake --build build)" >&2; exit 1; }
godot=godot3-server
[ "$window" -eq 1 ] && godot=godot3
command -v "$godot" >/dev/null || { echo "startup: $godot is missing: tools/setup.sh bench" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The reference: a project whose main scene is one plain node; it quits after its first frame.
mkdir -p "$work/empty" "$work/data" "$work/godot-home"
cat > "$work/empty/project.godot" <<'PROJECT'
config_version=4

[application]
config/name="Empty"
run/main_scene="res://main.tscn"
PROJECT
cat > "$work/empty/main.tscn" <<'SCENE'
[gd_scene format=2]

[node name="Main" type="Node"]
SCENE

evorun_cmd=("$evorun" --frames 1 --content content --data-dir "$work/data")
[ "$window" -eq 0 ] && evorun_cmd+=(--headless)
# Godot keeps its settings and logs under the XDG folders: give it its own.
godot_cmd=(env XDG_DATA_HOME="$work/godot-home" XDG_CONFIG_HOME="$work/godot-home" XDG_CACHE_HOME="$work/godot-home"
  "$godot" --path "$work/empty" --quit)

# Milliseconds one run of the command takes, start to exit.
time_ms() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null 2>&1 || { echo "startup: '$*' failed" >&2; exit 1; }
  local end=$EPOCHREALTIME
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f\n", (e - s) * 1000 }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { printf "%.1f", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

run_all() {
  # One run of each first, unmeasured, so both start from a warm file cache.
  time_ms "${evorun_cmd[@]}" >/dev/null
  time_ms "${godot_cmd[@]}" >/dev/null
  for _ in $(seq "$runs"); do
    time_ms "${evorun_cmd[@]}" >>"$work/evorun.ms"
    time_ms "${godot_cmd[@]}" >>"$work/godot.ms"
  done
  local ours theirs
  ours=$(median <"$work/evorun.ms")
  theirs=$(median <"$work/godot.ms")
  echo "mode                 $([ "$window" -eq 1 ] && echo "window (Xvfb)" || echo headless), $runs runs each, interleaved"
  echo "evorun, median       $ours ms"
  echo "empty Godot, median  $theirs ms"
  echo "ratio                $(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.2f", a / b }') (target <= $([ "$window" -eq 1 ] && echo 0.2 || echo 0.5))"
}

run_all
