#!/bin/bash
# Two games meet through a real host with real taps: both sign in, pick the same room and find each other; they
# race on the same stage with the same guns and see each other's kills; then one side ends the match as ENDING says
#   leave  - it leaves from the pause menu, so it loses and the other wins; a rematch at once is refused by both,
#            who meet the bot instead after the wait;
#   focus  - it loses the window's focus, so it drops out and the other wins;
#   host   - the host stops, and both get back to the lobby.
# Usage: TwoPlayers.sh DRIVE HOST ENDING WORKDIR
set -u
drive=$1 hostProgram=$2 ending=$3 work=$4
rm -rf "$work" && mkdir -p "$work"
port=$((20000 + RANDOM % 20000))

"$hostProgram" --listen 127.0.0.1:$port --data-dir "$work/host" > "$work/host.out" 2> "$work/host.err" &
host=$!
trap 'kill $host 2> /dev/null' EXIT
for _ in $(seq 100); do grep -q ready "$work/host.out" && break; sleep 0.1; done
printf '[services]\nhost = "http://127.0.0.1:%d"\n' $port > "$work/settings.toml"

# Both players start alike: from a new record into the room, then the race.
start() {
  cat "$(dirname "$0")/into_a_room.drive"
  cat << 'SCRIPT'
wait Battle 25
expect coins == 4000
wait Canvas/PvPInfo/Countdown 10
expect battle.pvp.bot == 0
state
gone Canvas/PvPInfo 15
expect battle.state == PLAY
touch down 1 1000 360
run 15
touch up 1 1000 360
expect battle.pvp.opponentKills > 0
SCRIPT
}

# The side that stays in the race waits for its outcome and leaves through the versus screen.
stayer() {
  start
  case $ending in
  host)
    cat << 'SCRIPT'
state
wait Canvas/PvPInfo/TouchToContinue 60
expect battle.pvp.mine == DISCONNECTED
expect coins == 4000
tap Canvas/PvPInfo/TouchToContinue
wait Canvas/MainHandler/MainMenu 30
expect coins == 4000
quit
SCRIPT
    ;;
  *)
    cat << 'SCRIPT'
wait Canvas/PvPInfo/TouchToContinue 60
expect battle.pvp.mine == WIN
expect coins == 6000
tap Canvas/PvPInfo/TouchToContinue
wait Canvas/MainHandler/MainMenu 30
expect coins == 6000
SCRIPT
    ;;
  esac
}

ender() {
  start
  case $ending in
  leave)
    cat << 'SCRIPT'
run 2
tap PauseButton
wait Canvas/GameMenu/MainMenuButton 2
tap Canvas/GameMenu/MainMenuButton
wait YesNoWindow/Panel/YesButton 2
tap YesNoWindow/Panel/YesButton
wait Canvas/MainHandler/MainMenu 30
expect coins == 4000
SCRIPT
    ;;
  focus)
    cat << 'SCRIPT'
run 2
focus off
run 1
focus on
wait Canvas/PvPInfo/TouchToContinue 10
expect battle.pvp.mine == DISCONNECTED
expect battle.pvp.opponent == WIN
expect coins == 4000
tap Canvas/PvPInfo/TouchToContinue
wait Canvas/MainHandler/MainMenu 30
quit
SCRIPT
    ;;
  host)
    cat << 'SCRIPT'
state
wait Canvas/PvPInfo/TouchToContinue 60
expect battle.pvp.mine == DISCONNECTED
tap Canvas/PvPInfo/TouchToContinue
wait Canvas/MainHandler/MainMenu 30
expect coins == 4000
quit
SCRIPT
    ;;
  esac
}

# After the match both try again at once: each refuses the other, and after the wait each meets the bot.
rematch() {
  cat << 'SCRIPT'
tap PvPButton
wait ItemPage 2
tap ItemPage/Panel/StartButton
wait PvPListWindow 2
tap Room1Button
wait WaitWindow 3
wait Battle 40
wait Canvas/PvPInfo/Countdown 10
expect battle.pvp.bot > 0
tap Canvas/PvPInfo/CloseButton
wait Canvas/MainHandler/MainMenu 30
expect errors == 0
quit
SCRIPT
}

{ stayer; [ "$ending" = leave ] && rematch; } > "$work/stayer.drive"
{ ender; [ "$ending" = leave ] && rematch; } > "$work/ender.drive"
"$drive" --data-dir "$work/stayer" --settings "$work/settings.toml" --seed 1 --real-time "$work/stayer.drive" > "$work/stayer.out" 2> "$work/stayer.err" &
stayerGame=$!
"$drive" --data-dir "$work/ender" --settings "$work/settings.toml" --seed 2 --real-time "$work/ender.drive" > "$work/ender.out" 2> "$work/ender.err" &
enderGame=$!
if [ "$ending" = host ]; then
  # The host stops in mid-race, once both have raced a while and said so.
  racing() { [ "$(grep -c opponentKills "$work/$1.out" 2> /dev/null)" -ge 2 ]; }
  for _ in $(seq 1200); do
    { racing stayer && racing ender; } && break
    sleep 0.1
  done
  kill $host
fi
wait $stayerGame; stayerStatus=$?
wait $enderGame; enderStatus=$?

failed=0
for side in stayer ender; do
  if grep -q '"ok":false' "$work/$side.out"; then
    echo "$side: $(grep '"ok":false' "$work/$side.out")"
    failed=1
  fi
done
[ $stayerStatus -eq 0 ] && [ $enderStatus -eq 0 ] || failed=1
# Both raced on the same stage with the same guns.
pick() { grep '"pvp"' "$work/$1.out" | head -1 | grep -o '"area":[0-9-]*,"stage":[0-9-]*,"weapons":\[[0-9,]*\]'; }
if [ -z "$(pick stayer)" ] || [ "$(pick stayer)" != "$(pick ender)" ]; then
  echo "different matches: $(pick stayer) / $(pick ender)"
  failed=1
fi
exit $failed
