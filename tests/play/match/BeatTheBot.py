#!/usr/bin/env python3
"""A new player with no settings signs in, waits out the search and races the bot, aiming and firing with two
fingers as a person would: the right thumb holds fire, the left drags the view onto the nearest zombie's head.
It must win, take twice its fee, and get back to the lobby. Each look at the race is logged to standard error:
health, wave, kills, the zombies in view and the progress of both sides.

Usage: BeatTheBot.py DRIVE WORKDIR [SEED]
"""
import json
import math
import os
import shutil
import subprocess
import sys

drive, work = sys.argv[1], sys.argv[2]
seed = sys.argv[3] if len(sys.argv) > 3 else "1"
shutil.rmtree(work, ignore_errors=True)
game = subprocess.Popen([drive, "--data-dir", work, "--seed", seed, "--real-time"], stdin=subprocess.PIPE,
                        stdout=subprocess.PIPE, stderr=open(work + ".log", "w"), text=True, bufsize=1)


# The game's clock, in frames of 1/60 s: a run says how many it took, a tap takes two and a touch one.
frames = 0


def ask(command):
    global frames
    game.stdin.write(command + "\n")
    game.stdin.flush()
    answer = json.loads(game.stdout.readline())
    frames += answer.get("frames", 0) if command.startswith(("run", "wait", "gone")) else 0
    frames += 2 if command.startswith("tap") else 1 if command.startswith("touch") else 0
    if not answer.get("ok"):
        sys.exit(f"{command}: {answer.get('error')}")
    return answer


def battle():
    return ask("state").get("battle", {})


# From a new record into a room, as the two-player games start, then the wait without an opponent and the race.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "into_a_room.drive")) as into_a_room:
    road = [line for line in into_a_room.read().splitlines() if line.strip() and not line.startswith("#")]
for line in road + """run 25
wait Battle 15
expect coins == 4000
wait Canvas/PvPInfo/Countdown 10
expect battle.pvp.bot > 0
gone Canvas/PvPInfo 15
expect battle.state == PLAY""".splitlines():
    ask(line)
race_start = frames

# A person looks through the five guns of the match first and takes the hardest-hitting one that has bullets.
guns = {}
for _ in range(5):
    state = battle()
    # What a magazine does before the next reload is what a person weighs: hard shots, or many of them.
    guns[state["weapon"]] = (state["shotPower"] * state["magazine"], state["reserve"])
    ask("tap Canvas/MainUI/ChangeButton")
    ask("run 0.6")


spent = set()


def change_to_best():
    best = max((power, weapon) for weapon, (power, _) in guns.items() if weapon not in spent)[1]
    for _ in range(5):
        if battle()["weapon"] == best:
            return
        ask("tap Canvas/MainUI/ChangeButton")
        ask("run 0.6")


change_to_best()
print(f"guns {guns}, holding {battle()['weapon']}", file=sys.stderr)

WIDTH, HEIGHT = 1280, 720
CENTRE = (WIDTH / 2, HEIGHT / 2)
AIM_HOME = (320, 360)
HEAD_LIFT = 10
aim = list(AIM_HOME)
ask(f"touch down 1 {aim[0]} {aim[1]}")
firing = False
last_aim = None
last_log = -1
while True:
    elapsed = (frames - race_start) / 60
    state = battle()
    match = state.get("pvp", {})
    if match.get("mine", "PLAYING") != "PLAYING":
        break
    if elapsed > 400:
        sys.exit("the race did not end in 400 s of the game's time")
    if state.get("magazine") == 0 and state.get("reserve") == 0 and len(spent) < len(guns) - 1:
        spent.add(state["weapon"])
        change_to_best()
        continue
    alive = [z for z in state.get("zombies", []) if z["hp"] > 0]
    zombies = [z for z in alive if 0 <= z["x"] <= WIDTH and 0 <= z["y"] <= HEIGHT]
    # One just off the screen, as the boss's head is when it stands close, is still one to turn to.
    near = [z for z in alive if -WIDTH <= z["x"] <= 2 * WIDTH and -HEIGHT <= z["y"] <= 2 * HEIGHT]
    target = min(near, key=lambda z: math.hypot(z["x"] - CENTRE[0], z["y"] - CENTRE[1]), default=None)
    if target:
        # The head's joint sits at the neck: the skull is a little above it.
        dx, dy = target["x"] - CENTRE[0], target["y"] + HEAD_LIFT - CENTRE[1]
        # A drag of one pixel turns the view by less than one pixel's worth of screen: close half the gap a look.
        step = (max(-60, min(60, dx * 0.5)), max(-60, min(60, dy * 0.5)))
        if not (40 < aim[0] + step[0] < WIDTH / 2 - 40 and 40 < aim[1] + step[1] < HEIGHT - 40):
            ask(f"touch up 1 {aim[0]} {aim[1]}")
            aim = list(AIM_HOME)
            ask(f"touch down 1 {aim[0]} {aim[1]}")
        if abs(step[0]) >= 1 or abs(step[1]) >= 1:
            aim = [round(aim[0] + step[0]), round(aim[1] + step[1])]
            ask(f"touch move 1 {aim[0]} {aim[1]}")
        # Fire when on the head, or when the view will turn no further towards it.
        on = math.hypot(dx, dy) < 40 or (state.get("aimX"), state.get("aimY")) == last_aim
        last_aim = (state.get("aimX"), state.get("aimY"))
    else:
        # Nothing in view, yet something may be biting: look about, level with the street.
        on = False
        if state.get("state") == "PLAY":
            if not 40 < aim[0] + 40 < WIDTH / 2 - 40:
                ask(f"touch up 1 {aim[0]} {aim[1]}")
                aim = list(AIM_HOME)
                ask(f"touch down 1 {aim[0]} {aim[1]}")
            aim = [aim[0] + 40, round(aim[1] - state.get("aimX", 0) / 0.2 * 0.5)]
            ask(f"touch move 1 {aim[0]} {aim[1]}")
    # The grenade for a crowd, and bullet time when the boss is up.
    if len(zombies) >= 5 and state.get("grenades", 0) > 0:
        ask("tap Canvas/MainUI/GrenadeButton")
    if any(z["kind"] == "tank" for z in zombies) and state.get("bulletTimes", 0) > 0 and not state.get("bulletTime"):
        ask("tap Canvas/MainUI/BulletTimeButton")
    if on != firing:
        ask(f"touch {'down' if on else 'up'} 2 1000 360")
        firing = on
    ask("run 0.05")
    if (frames - race_start) // 120 != last_log:
        last_log = (frames - race_start) // 120
        print(f"{elapsed:5.1f} s  hp {state.get('hp')}  wave {state.get('wave')}  kills {state.get('kills')}  "
              f"zombies {len(zombies)}  progress {match.get('progress')} : {match.get('opponentProgress')}  "
              f"{[(z['kind'], round(z['hp'])) for z in zombies]} {state.get('weapon')} {state.get('magazine')}",
              file=sys.stderr)

ask(f"touch up 1 {aim[0]} {aim[1]}")
if firing:
    ask("touch up 2 1000 360")
print(json.dumps({"match": match, "seconds": round(elapsed, 1)}))
ask("expect battle.pvp.mine == WIN")
ask("expect battle.pvp.opponent == LOSE")
ask("expect coins == 6000")
ask("wait Canvas/PvPInfo/TouchToContinue 10")
ask("tap Canvas/PvPInfo/TouchToContinue")
ask("wait Canvas/MainHandler/MainMenu 30")
ask("expect coins == 6000")
ask("expect errors == 0")
ask("quit")
game.wait()
