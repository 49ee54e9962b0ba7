#!/usr/bin/env bash
# Bakes the models and clips afresh and runs the glTF validator over every file: validate.sh BAKER CONTENT OUT TOOLS
set -euo pipefail
baker=$1 content=$2 out=$3 tools=$4

if ! command -v node >/dev/null || [ ! -d "$tools/node_modules/gltf-validator" ]; then
  echo "The glTF validator is not installed: scripts/setup installs it."
  exit 77
fi
rm -rf "$out"
"$baker" "$content" "$out/resources" "$out/ledger.txt"
mapfile -t files < <(find "$out/resources" -name '*.glb' | sort)
[ ${#files[@]} -gt 0 ] || { echo "Nothing was baked."; exit 1; }
node "$tools/check-gltf.mjs" "${files[@]}"
