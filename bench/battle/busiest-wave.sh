#!/usr/bin/env bash
# Frame cost of each stage's battle as drawn by this machine's renderer at a screen size (1280x720): the last stage
# of each area under auto-play, sampled every ten seconds of play; each sample draws 120 frames and gives the median
# and 99th percentile frame in milliseconds, the draw calls and the triangles of its last frame. The busiest sample
# of each stage (most draw calls) is printed last. Usage: bench/battle/busiest-wave.sh BUILD_DIR [WIDTHxHEIGHT]
set -euo pipefail
build=${1:-build/release} size=${2:-1280x720}
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
uptime
for area in 0 1 2; do
  script="battle STAGE $area 19 auto"$'\n'
  for _ in $(seq 1 9); do script+="run 10"$'\n'"state"$'\n'"draw 120"$'\n'; done
  rm -rf "$data/$area" && mkdir -p "$data/$area"
  "$build/bin/vorthane-drive" --data-dir "$data/$area" --seed 5 --size "$size" <<< "$script" 2>/dev/null |
    python3 -c '
import json, sys
stage = int(sys.argv[1]) + 1
wave, samples = 0, []
def show(label, a):
    print("%s: median %.1f ms, 99th %.1f ms, %d draws, %d triangles"
          % (label, a["median_ms"], a["p99_ms"], a["draw_calls"], a["triangles"]))
for line in sys.stdin:
    answer = json.loads(line)
    if "battle" in answer:
        wave = answer["battle"].get("wave", 0)
    if "median_ms" in answer:
        samples.append((answer["draw_calls"], answer["triangles"], wave, answer))
        show("stage %d wave %d" % (stage, wave), answer)
if samples:
    busiest = max(samples, key=lambda s: s[:2])
    show("busiest, stage %d wave %d" % (stage, busiest[2]), busiest[3])
' "$area"
done
uptime
