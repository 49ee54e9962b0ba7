#!/usr/bin/env bash
# Listens to the battle as a player hears it: plays the first street stage in real time under auto-play, with the
# game's mixed sound written to a file, then measures it (tools/audio/levels.py) and draws it, and every battle sound
# beside each other, as spectrograms. Usage: tools/audio/capture.sh BUILD_DIR OUT_DIR [SECONDS]
set -euo pipefail
build=${1:-build/dev} out=${2:-capture} seconds=${3:-40}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

printf 'battle STAGE 1 0 auto\nrun %s\n' "$seconds" > "$data/battle.drive"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/battle.raw" \
  "$build/bin/vorthane-drive" --data-dir "$data" --seed 1 --real-time "$data/battle.drive" > /dev/null
python3 "$here/levels.py" "$out/battle.raw" > "$out/battle-levels.txt"
"$build/bin/vorthane-spectrograms" "$out/battle.png" "$out/battle.raw"
"$build/bin/vorthane-spectrograms" "$out/sounds.png" "$build"/share/vorthane/Sounds/Battle/*.wav > "$out/sounds.txt"
head -1 "$out/battle-levels.txt"
echo "$out/battle.png, $out/sounds.png"
