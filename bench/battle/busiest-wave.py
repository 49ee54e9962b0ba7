#!/usr/bin/env python3
"""Frame cost of each stage's busiest wave as drawn by this machine's renderer at a screen size (1280x720).

For each area's last stage under auto-play: the battle is moved on to the wave of its plan with the most zombies, and
played from there by a new gunner who buys a continue with diamonds whenever he falls (three are on offer), so that
the samples are of a fight and not of the game-over panel. Every five seconds of play a sample draws 120 frames and
gives the median and 99th percentile frame in milliseconds, the draw calls and the triangles of its last frame, with
the zombies alive. Last comes each stage's busiest wave as a whole, over the samples with its crowd at the fullest (at
most one zombie short of the most seen): the median of their medians, the highest 99th percentile, draw calls and
triangles.

Usage: bench/battle/busiest-wave.py BUILD_DIR [WIDTHxHEIGHT]
"""

import json
import os
import subprocess
import sys
import tempfile

SAMPLES = 9
SECONDS_BETWEEN = 5


class Game:
    def __init__(self, build, data, size):
        env = dict(os.environ)
        env.setdefault("SDL_VIDEODRIVER", "offscreen")
        self.process = subprocess.Popen([os.path.join(build, "bin/vorthane-drive"), "--data-dir", data, "--seed", "5",
                                         "--size", size], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True, env=env)

    def ask(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        reply = self.process.stdout.readline()
        while reply and not reply.startswith("{"):
            reply = self.process.stdout.readline()
        answer = json.loads(reply) if reply else {"ok": False, "error": "the game has gone"}
        if not answer.get("ok"):
            raise RuntimeError(f"{line}: {answer.get('error')}")
        return answer

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=60)


def show(label, sample):
    print("%s: median %.1f ms, 99th %.1f ms, %d draws, %d triangles, %d zombies"
          % (label, sample["median_ms"], sample["p99_ms"], sample["draw_calls"], sample["triangles"],
             sample["zombies"]), flush=True)


def stand_up(game):
    """Buys a continue when the gunner has fallen; the battle as it stands after."""
    battle = game.ask("state")["battle"]
    if battle["result"] == "GAMEOVER":
        try:
            game.ask("wait GameOver/ContinueButton 5")
        except RuntimeError:
            return battle  # No continue is left to buy.
        game.ask("tap GameOver/ContinueButton")
        battle = game.ask("state")["battle"]
    return battle


def stage(build, data, size, area):
    game = Game(build, data, size)
    samples = []
    try:
        for line in ("set tutorial finished", "set diamonds 2000000000", f"battle STAGE {area} 19 auto"):
            game.ask(line)
        # The battle's opening frames are drawn, as they would be in play, where the renderer readies what the
        # battle draws with; the samples come later.
        game.ask("draw 5")
        plan = game.ask("state")["battle"]["waves"]
        busiest = max(range(len(plan)), key=lambda w: (plan[w], w)) + 1
        if busiest > 1:
            game.ask(f"wave {busiest}")
        for _ in range(SAMPLES):
            for _ in range(SECONDS_BETWEEN):
                game.ask("run 1")
                battle = stand_up(game)
            if battle["result"] != "EXIT":
                break
            sample = game.ask("draw 120")
            sample["zombies"] = len(battle["zombies"])
            sample["wave"] = battle["wave"]
            label = "stage %d wave %d" % (area + 1, sample["wave"])
            after = game.ask("state")["battle"]
            if after["result"] != "EXIT" or after["hp"] <= 0:
                # He fell while it drew: the frames after that are of his fall, not of the fight.
                show(label + " (left out: the gunner fell)", sample)
                continue
            samples.append(sample)
            show(label, sample)
    finally:
        game.close()
    if samples:
        most = max(sample["zombies"] for sample in samples)
        full = [sample for sample in samples if sample["zombies"] >= most - 1]
        medians = sorted(sample["median_ms"] for sample in full)
        whole = {"median_ms": medians[len(medians) // 2], "zombies": most}
        for key in ("p99_ms", "draw_calls", "triangles"):
            whole[key] = max(sample[key] for sample in full)
        show("busiest, stage %d wave %d" % (area + 1, full[0]["wave"]), whole)


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build/release"
    size = sys.argv[2] if len(sys.argv) > 2 else "1280x720"
    subprocess.run(["uptime"])
    with tempfile.TemporaryDirectory() as data:
        for area in range(3):
            folder = os.path.join(data, str(area))
            os.makedirs(folder)
            stage(build, folder, size, area)
    subprocess.run(["uptime"])


if __name__ == "__main__":
    main()
