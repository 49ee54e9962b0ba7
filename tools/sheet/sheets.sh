#!/usr/bin/env bash
# Renders every contact sheet of the battle's content into a folder: the zombies side by side and with their
# colliders, key frames of every clip of every zombie and of the gunner, every attack through the gunner's eyes, the
# twenty guns in the preview and in the hand, each stage through the player's eyes at yaw -70, 0 and 70 with zombies
# in its field, every effect in play, the zombies' fades and the screen effects. Usage: tools/sheet/sheets.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=${1:-build/dev} out=${2:-sheets}
mkdir -p "$out"
export SDL_VIDEODRIVER=offscreen
sheet() { "$build/bin/vorthane-sheet" "$@" 2>&1 | grep -v '^drawing with\|Scenes/Menu' || true; }
# The states of a controller file, in order.
states_of() { grep -o '{"name": "[^"]*", "clip"' "$1" | sed 's/{"name": "\([^"]*\)".*/\1/'; }

kinds=(acider:Acider fast_runner:FastRunner medic:Medic murderer:Murderer oppressor:Oppressor
       quartermaster:Quartermaster rugger_men:RuggerMen boomer:Boomer)
lineup=() controllers=()
for entry in "${kinds[@]}"; do
  lineup+=(-m "Models/zombies/${entry%%:*}")
  controllers+=(-c "Controllers/Zombies/${entry##*:}")
done
sheet "$out/zombies.png" "${lineup[@]}" -m Models/zombies/tank --no-floor --width 1600 --height 560 --model-yaw 160 \
  --spacing 2.0 --centre-height 1.9 --row-height 4.6
sheet "$out/zombies-side.png" "${lineup[@]}" -m Models/zombies/tank --no-floor --width 1600 --height 560 --model-yaw 90 \
  --spacing 2.0 --centre-height 1.9 --row-height 4.6
sheet "$out/zombies-colliders.png" "${lineup[@]}" -m Models/zombies/tank --no-floor --width 1600 --height 560 \
  --model-yaw 200 --spacing 2.0 --colliders --centre-height 1.9 --row-height 4.6

# Every state of every controller, six moments each.
for entry in "${kinds[@]}" tank:Tank; do
  model=${entry%%:*} controller=Controllers/Zombies/${entry##*:}
  mapfile -t states < <(states_of "$build/share/vorthane/$controller.json")
  args=()
  for state in "${states[@]}"; do args+=(-s "$state"); done
  if [ "$model" = tank ]; then size=(--spacing 4.5 --row-height 6.5); else size=(--spacing 2.4 --row-height 3.4); fi
  sheet "$out/clips-$model.png" -m "Models/zombies/$model" -c "$controller" "${args[@]}" --columns 6 --no-floor \
    --model-yaw 120 "${size[@]}" --width 1200 --height $((200 * ${#states[@]} + 100))
done

# Every attack through the gunner's eyes, from where a zombie stops before him (his box and its box, 1 and 0.8
# deep, times 0.7, ahead of him): five moments of each side by side, so that a strike bowing into the camera shows.
for entry in "${kinds[@]}"; do
  model=${entry%%:*} controller=Controllers/Zombies/${entry##*:}
  mapfile -t attacks < <(states_of "$build/share/vorthane/$controller.json" | grep '^Attack')
  for state in "${attacks[@]}"; do
    sheet "$out/strike-$model-$state.png" --scene Stage1 --origin 0 0 -8.74 -m "Models/zombies/$model" -c "$controller" \
      -s "$state" --columns 5 --spacing 1.6 --model-yaw 180 --eye 0 2.178 -10.433 --pitch 0 --fov 55 --no-floor \
      --width 640 --height 360
  done
done

# The gunner: every clip with a rifle, and the first-person view of each weapon type.
mapfile -t states < <(states_of "$build/share/vorthane/Controllers/Player.json")
args=()
for state in "${states[@]}"; do args+=(-s "$state"); done
sheet "$out/clips-player.png" -m Models/player/figure -c Controllers/Player "${args[@]}" --columns 6 --no-floor \
  --model-yaw 110 --hold Models/weapons/ak47 --grip 0.14 -0.028 0.07 --width 1200 --height $((200 * ${#states[@]} + 100))

# The guns, by weapon id, with their places in the hand.
guns=(colt1911:0.082:-0.01:0.021:Pistol m16:0.249:-0.028:0.064:Rifle sawed_off:0.173:-0.028:0.169:Shotgun
      rpg7:0.222:-0.067:0.011:Bazooka m134:0.022:0.32:0.197:Minigun ak47:0.14:-0.028:0.07:Rifle
      m4_super90:0.143:-0.028:0.069:Shotgun p90:0.26:0.002:0.246:Rifle revolver:0.157:-0.01:0.068:Pistol
      uzi:0.26:-0.049:0.129:Rifle k9:0.247:0.002:0.125:Rifle izh43:0.086:-0.028:0.153:Shotgun
      famas:0.299:-0.028:0.116:Rifle mp5:0.176:0.002:0.081:Rifle g36k:0.101:-0.028:0.044:Rifle
      glock18:0.157:-0.01:0.047:Pistol spas12:0.067:-0.028:0.081:Shotgun scarl:0.13:-0.028:0.019:Rifle
      ump45:0.163:-0.028:0.078:Rifle ksg15:0.125:-0.028:0.066:Shotgun)
preview=() held=()
for entry in "${guns[@]}"; do
  IFS=: read -r name x y z kind <<< "$entry"
  preview+=(-m "Models/weapons/$name")
  held+=(-m Models/player/figure --hold "Models/weapons/$name" --grip "$x" "$y" "$z")
  # Through the battle's camera, in the graveyard, whose moon behind the zombies leaves the gunner's side of
  # his arms and gun in shadow: the hardest light for them.
  sheet "$out/first-person-$name.png" --scene Stage3 --origin 0 0 -10 -m Models/player/body -c Controllers/Player \
    -s "Idle$kind" --columns 1 --model-yaw 0 --no-floor --width 640 --height 360 --hold "Models/weapons/$name" \
    --grip "$x" "$y" "$z" --first-person --eye 0 2.178 -10.433 --pitch 0 --fov 55
done
sheet "$out/guns.png" "${preview[@]}" --no-floor --width 1500 --height 900 --model-yaw 70 --spacing 3.0 --row-height 1.0 \
  --wrap 5 --centre-height 0.05 --pitch 10
sheet "$out/guns-in-hand.png" "${held[@]}" -c Controllers/Player --wrap 5 --spacing 2.2 --row-height 3.2 --model-yaw 120 \
  --no-floor --width 1500 --height 1300

# The stages through the player's eyes, with the zombies in the field.
for stage in 1 2 3; do
  for yaw in -70 0 70; do
    sheet "$out/stage$stage-yaw$yaw.png" --scene "Stage$stage" "${lineup[@]}" "${controllers[@]}" --spacing 1.4 \
      --model-yaw 180 --eye 0 2.178 -10.433 --yaw "$yaw" --pitch 0 --fov 60 --width 1280 --height 720
  done
done
sheet "$out/lobby.png" --scene LobbyBackdrop -m Models/player/figure --hold Models/weapons/ak47 --grip 0.14 -0.028 0.07 \
  -c Controllers/Player --model-yaw 20 --eye 0 2.0 6.5 --yaw 180 --pitch 8 --fov 50 --width 1280 --height 720

# Every effect, a few frames in and a second in.
effects=()
for file in "$build"/share/vorthane/Templates/Battle/Particles/*.json; do
  effects+=(-t "Templates/Battle/Particles/$(basename "$file" .json)")
done
for frames in 4 30; do
  sheet "$out/effects-$frames.png" "${effects[@]}" --frames "$frames" --no-floor --spacing 4 --wrap 6 --row-height 4 \
    --centre-height 1 --width 1600 --height 1000
done

# The zombies' fades and the four screen effects.
sheet "$out/fade-dissolve.png" --scene Stage3 "${lineup[@]}" --spacing 1.4 --model-yaw 180 --eye 0 2.178 -10.433 \
  --pitch 0 --fov 60 --width 1280 --height 720 \
  --surface Custom/TransparentLightmapDissolve _Cut=0.45 _OutColor1=1,0,0,1 _OutColor2=0.5,0,0,1 _Alpha=1
sheet "$out/fade-alpha.png" --scene Stage3 "${lineup[@]}" --spacing 1.4 --model-yaw 180 --eye 0 2.178 -10.433 \
  --pitch 0 --fov 60 --width 1280 --height 720 --surface Custom/TransparentLightmap _Alpha=0.4
screens=("Custom/PPE_Blur _BlurSize=3" "Custom/PPE_Ripple _RippleSize=0.02 _RippleCycle=3 _Color=0.7,1,0.7,1"
         "Custom/PPE_Shockwave _ShockwaveSize=0.3 _ShockwaveCenterX=0.5 _ShockwaveCenterY=0.45"
         "Custom/PPE_Overlay _OverlaySize=1.2 _Color=1,0.1,0.1,1")
for screen in "${screens[@]}"; do
  read -r -a words <<< "$screen"
  name=${words[0]#Custom/PPE_}
  sheet "$out/screen-$name.png" --scene Stage1 "${lineup[@]}" "${controllers[@]}" --spacing 1.4 --model-yaw 180 \
    --eye 0 2.178 -10.433 --pitch 0 --fov 60 --width 1280 --height 720 --screen "${words[@]}"
done
