#!/usr/bin/env python3
"""Kills the game outright (SIGKILL) at random moments while it saves a changing record, and checks after each
restart that the record is the one before the save under way or the one after it: never lost, never damaged.

    KillWhileSaving.py DRIVE DATA_DIR [KILLS]

Each launch waits for the lobby, reads the record and then sets the coins to one new value after another, each set
being saved at once; it is killed at a random moment, during its start, its own title save or those sets. The next
launch must find the coins at the last value whose save finished, or at the one after it, with no error logged.
"""
import json
import random
import shutil
import subprocess
import sys
import time
from pathlib import Path

SETS = 400  # more saves than a launch lives to make
FIRST = 100000  # far from a new game's coins, so that a record lost for a new one shows


def launch(drive, data, seed, log):
    return subprocess.Popen([drive, "--data-dir", str(data), "--offline", "--seed", str(seed)], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, stderr=log, text=True)


def answers_of(out):
    return [json.loads(line) for line in out.splitlines() if line.startswith("{")]


def check(state, allowed, where):
    """The coins that the launch found, which must be one of those allowed."""
    if not state.get("ok"):
        sys.exit(f"{where}: state failed: {state}")
    if state["errors"] != 0:
        sys.exit(f"{where}: the game logged {state['errors']} error(s) on loading the record")
    if state["coins"] not in allowed:
        sys.exit(f"{where}: the record holds {state['coins']} coins, not one of {sorted(allowed)}")
    return state["coins"]


def main():
    drive, data = sys.argv[1], Path(sys.argv[2])
    kills = int(sys.argv[3]) if len(sys.argv) > 3 else 200
    shutil.rmtree(data, ignore_errors=True)
    data.mkdir(parents=True)
    record = data / "record"
    chance = random.Random(5)
    # The record's coins that a launch may find: a new game's first.
    allowed = None
    # How the kills fell: while starting, before the first set was saved, between or during the sets, or after.
    fell = {"starting": 0, "before the sets": 0, "amid the sets": 0, "after the sets": 0}
    with open(data / "log.txt", "w") as log:
        for kill in range(kills):
            game = launch(drive, record, kill + 1, log)
            game.stdin.write("wait Canvas/MainHandler/MainMenu 30\nstate\n")
            game.stdin.flush()
            if chance.random() < 0.2:
                # Killed while it starts: loading the record, or the title's own save of it. The record stays.
                time.sleep(chance.uniform(0, 0.3))
                game.kill()
                game.communicate()
                fell["starting"] += 1
                continue
            # The sets follow from the coins that the state shows.
            first = game.stdout.readline()
            state_line = game.stdout.readline() if first else ""
            if not first or not state_line:
                sys.exit(f"kill {kill}: the game ended before it showed the lobby:\n{first}")
            waited = json.loads(first)
            if not waited.get("ok"):
                sys.exit(f"kill {kill}: the lobby did not show: {waited}")
            state = json.loads(state_line)
            coins = check(state, allowed or {state["coins"]}, f"kill {kill}")
            base = max(coins, FIRST)
            game.stdin.write("".join(f"set coins {base + n}\n" for n in range(1, SETS + 1)))
            game.stdin.flush()
            time.sleep(chance.uniform(0, 0.15))
            game.kill()
            out = game.stdout.read()
            game.wait()
            sets = [answer for answer in answers_of(out) if answer.get("key") == "coins"]
            if any(not answer.get("ok") for answer in answers_of(out)):
                sys.exit(f"kill {kill}: a set failed: {out[:500]}")
            done = len(sets)
            if done == SETS:
                allowed = {base + SETS}
                fell["after the sets"] += 1
            else:
                allowed = {base + done, base + done + 1} if done else {coins, base + 1}
                fell["amid the sets" if done else "before the sets"] += 1
        # A last launch, left alone, finds the record too.
        game = launch(drive, record, kills + 1, log)
        out, _ = game.communicate("wait Canvas/MainHandler/MainMenu 30\nstate\nquit\n")
        answers = answers_of(out)
        if len(answers) < 2 or not answers[0].get("ok"):
            sys.exit(f"the last launch did not show the lobby: {out[:500]}")
        check(answers[1], allowed, "the last launch")
    print(f"{kills} kills, " + ", ".join(f"{count} {when}" for when, count in fell.items()) +
          "; every launch found the record")
    if fell["amid the sets"] == 0:
        sys.exit("no kill fell while the coins were being saved")


if __name__ == "__main__":
    main()
