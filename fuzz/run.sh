#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer into build-fuzz/ (fuzz/build.sh) and runs
# each for SECONDS (30 by default) on a seed corpus from content/, one target
# per core at a time. Fails when a target crashes; the input that did it is left in
# build-fuzz/crashes/<target>/. What each run found is kept in
# build-fuzz/corpus/<target>/ and seeds the next run.
#   fuzz/run.sh [SECONDS] [TARGET...]     (targets: the *_fuzz.cpp names)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
# A fixed seed makes a short run repeat what an earlier one explored (CI's
# 15 seconds walk the start of the same path); FUZZ_SEED=0 draws a new one.
fuzz_seed="${FUZZ_SEED:-1}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(content_json_fuzz png_fuzz wav_fuzz glb_fuzz font_fuzz text_layout_fuzz stored_values_fuzz back_office_fuzz)

fuzz/build.sh "${targets[@]}"

# Seeds: the shipped files each target reads, small ones where a big one would
# only slow every run down.
seed() {
  local target="$1"
  shift
  local dir="build-fuzz/seeds/$target"
  rm -rf "$dir"
  mkdir -p "$dir"
  local file
  for file in "$@"; do cp "$file" "$dir/${file//\//_}"; done
}
seed content_json_fuzz $(find content -name '*.json' -size -8k)
seed png_fuzz $(find content -name '*.png' -size -2k)
seed wav_fuzz $(find content -name '*.wav' -size -64k | head -n 8)
seed glb_fuzz $(find content/Models -name '*.glb' -size -32k)
seed font_fuzz content/Fonts/DejaVuSans.ttf
seed text_layout_fuzz content/I18n/*.json
seed stored_values_fuzz
seed back_office_fuzz
printf '{"data": {"game_key": "key", "game_id": 7, "video_id": 3, "device_id": "d", "link": "https://example.org", "video": "v.mp4", "name": "Game"}}' \
  > build-fuzz/seeds/back_office_fuzz/answer.json
printf '\x00\x00\x04\x00\x00\x00\x02\x01\x00\x00\x80\x7f' > build-fuzz/seeds/stored_values_fuzz/level_and_infinite_steering

# One target's run; its exec count is printed when it ends without a crash.
fuzz_one() {
  local target="$1"
  mkdir -p "build-fuzz/corpus/$target" "build-fuzz/crashes/$target"
  # The font target bakes a whole face per input, and models are larger files.
  local max_len=4096
  [ "$target" != font_fuzz ] || max_len=1048576
  [ "$target" != glb_fuzz ] || max_len=65536
  if "build-fuzz/fuzz/$target" -seed="$fuzz_seed" -max_total_time="$seconds" -max_len="$max_len" -timeout=25 -rss_limit_mb=2560 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/crashes/$target/" \
    "build-fuzz/corpus/$target" "build-fuzz/seeds/$target" 2>"build-fuzz/$target.log"; then
    grep -E '^stat::number_of_executed_units' "build-fuzz/$target.log" | sed "s/^/fuzz: $target /"
  else
    tail -n 60 "build-fuzz/$target.log"
    echo "fuzz: $target crashed; the input is in build-fuzz/crashes/$target/" >&2
    return 1
  fi
}

echo "fuzz: ${targets[*]} for ${seconds}s each"
failed=0
running=0
for target in "${targets[@]}"; do
  fuzz_one "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$(nproc)" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit "$failed"
