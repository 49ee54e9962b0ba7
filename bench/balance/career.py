#!/usr/bin/env python3
"""The balance report: careers played by auto-play through the scripted player, one per seed, printed against the
targets of the balance table.

Each career starts from a new game, plays the six areas' stages in order and retries a lost stage. Between battles
it takes what its missions have earned, through the mission window, and spends as a player would, through the
game's own purchases: its diamonds on the shop's coin packs (the driver's `shop` command); through the weapon page
(`weapon`), repairs and the roster's next gun, carried first, as soon as it can pay for it; a third of what the
battle earned on the battle items' levels (health, power, points) through the item window (`item`); the rest on
level-ups of the gun in hand. Before the closing survival game it spends all it has left in that game's item
window: grenades, bullet time and shields up to the three a battle takes, a magazine and a critical, then levels.

    bench/balance/career.py --drive build/release/bin/vorthane-drive [--seeds 20] [--jobs 6] [--areas 6]
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

STAGES = 20
MAX_TRIES = 6
# The weapon page's roster, each gun a step up from the one before, by weapon id.
ROSTER = [10, 0, 11, 15, 9, 12, 13, 19, 17, 8, 18, 16, 1, 7, 2, 6, 5, 14, 3, 4]
COLT = 0
# The battle items by id: the three level items, and the counts a battle takes (at most three of each of the first
# three, one of the others).
HEALTH, POWER, POINT = 1, 2, 3
LEVEL_ITEMS = {HEALTH: 700, POWER: 1000, POINT: 800}  # the item window's price per level
SURVIVAL_COUNTS = {4: 3, 5: 3, 7: 3, 6: 1, 8: 1}
COIN_PACKS = [100, 500, 1100, 2400, 4800]  # the diamonds each row of the shop's coin tab asks


class Drive:
    def __init__(self, drive, seed, data):
        self.left = 0  # the coins the last spending left, so that each battle's earnings are known
        self.p = subprocess.Popen([drive, "--data-dir", data, "--seed", str(seed), "--offline"],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                  text=True, bufsize=1)

    def __call__(self, line):
        self.p.stdin.write(line + "\n")
        self.p.stdin.flush()
        answer = self.p.stdout.readline()
        if not answer:
            raise RuntimeError(f"the driver ended at '{line}'")
        return json.loads(answer)

    def close(self):
        try:
            self("quit")
        except Exception:
            pass
        self.p.wait(timeout=30)


def play(d, kind, area, stage, limit=400):
    """One battle under auto-play to its result, and back to the lobby: (cleared, seconds, the battle's last state)."""
    started = d(f"battle {kind} {area} {stage} auto")
    if not started.get("ok"):
        raise RuntimeError(f"battle {kind} {area} {stage}: {started.get('error')}")
    battle, seconds = {}, 0
    # The first play of the first stage opens with the three-step lesson, which waits for a player: skip the aiming
    # and shooting steps as one may, and touch the screen past the buttons.
    if d("wait Canvas/Tutorial/SkipButton 1").get("ok"):
        for _ in range(2):
            d("run 1")
            d("tap Canvas/Tutorial/SkipButton")
        d("run 1.5")
        d("touch down 2 900 300")
        d("run 0.1")
        d("touch up 2 900 300")
    lesson = kind == "STAGE" and area == 0 and stage == 0
    while seconds < limit:
        d("run 1")
        seconds += 1
        if lesson:
            answer_prompts(d)
        state = d("state")
        if "battle" not in state:
            break
        battle = state["battle"]
        if battle.get("result") not in (None, "EXIT"):
            break
    cleared = battle.get("result") == "GAMECLEAR"
    if d("wait Canvas/GameResult/CloseButton 30").get("ok"):
        d("tap Canvas/GameResult/CloseButton")
    d("wait Canvas/MainHandler/MainMenu 600")
    return cleared, seconds, battle


def answer_prompts(d):
    """Touches a talk box or a highlighted control, as the first stage's grenade lesson asks."""
    for button in d("buttons").get("buttons", []):
        path = button["path"]
        if path.endswith("FOCUS/Checker_Back"):
            d("run 0.5")
            d(f"tap {path}")
        elif path.endswith("TALK"):
            d("run 0.6")
            d(f"touch down 3 {button['x']} {button['y']}")
            d("run 0.05")
            d(f"touch up 3 {button['x']} {button['y']}")


def carried(state):
    return [tuple(int(x) for x in gun.split(":")) for gun in state.get("carried", "").split(",") if gun]


def dismiss(d):
    """Answers the lobby's pop-ups (ratings, offers, level-ups) with their gentlest button."""
    for _ in range(8):
        popup = [b["path"] for b in d("buttons").get("buttons", []) if "PopupWindow" in b["path"]]
        if not popup:
            return
        gentle = ("NoButton", "OKButton", "OkButton", "CloseButton", "BackButton")
        d(f"tap {next((p for p in popup if p.endswith(gentle)), popup[0])}")
        d("run 0.5")


def collect(d):
    """Takes what the missions and achievements have earned, through the mission window's receive-all."""
    dismiss(d)
    if not d("tap MissionButton").get("ok") or not d("wait MissionWindow 1").get("ok"):
        return
    for tab in ("MissionTab", "AchievementTab"):
        d(f"tap MissionWindow/Panel/{tab}")
        d("run 0.3")
        if d("wait MissionWindow/Panel/ReceiveAllButton 0.3").get("ok"):
            d("tap MissionWindow/Panel/ReceiveAllButton")
            if d("wait RewardListWindow 1").get("ok"):
                d("tap RewardListWindow/Panel/ConfirmButton")
                d("gone RewardListWindow 1")
    d("tap MissionWindow/Panel/BackButton")
    d("gone MissionWindow 1")


def items(state):
    return [int(x) for x in state.get("items", "").split(",") if x]


def level_items(d, budget):
    """Buys the cheapest next level of the health, power and point items while it fits in the budget."""
    while True:
        held = items(d("state"))
        price, item = min((LEVEL_ITEMS[i] * held[i - 1], i) for i in LEVEL_ITEMS)
        if price > budget or not d(f"item buy {item}").get("ok"):
            return
        budget -= price


def before_survival(d):
    """Spends everything left in the survival item window: the counts a battle takes, then item levels."""
    collect(d)
    held = items(d("state"))
    for item, most in SURVIVAL_COUNTS.items():
        for _ in range(most - held[item - 1]):
            if not d(f"item buy {item}").get("ok"):
                break
    level_items(d, d("state").get("coins", 0))


def change_diamonds(d):
    """Buys the largest coin pack the diamonds reach, while they reach one."""
    while True:
        diamonds = d("state").get("diamonds", 0)
        row = max((r for r, price in enumerate(COIN_PACKS) if price <= diamonds), default=None)
        if row is None or not d(f"shop coins {row}").get("ok"):
            return


def spend(d):
    """Spends as a player who wants the next gun: turns the diamonds into coins, mends worn guns, buys the roster's
    next gun as soon as the coins reach it and carries it first, puts a third of the battle's earnings into item
    levels, then levels the gun in hand while the coins last. The Colt goes last, as the gun that never runs dry and
    so the one auto-play keeps once it reaches it."""
    collect(d)
    change_diamonds(d)
    earned = d("state").get("coins", 0) - d.left
    guns = carried(d("state"))
    for gun, _ in guns:
        d(f"weapon repair {gun}")
    owned = {gun for gun, _ in guns}
    bought = False
    for gun in ROSTER:
        if gun in owned:
            continue
        if not d(f"weapon buy {gun}").get("ok"):
            break  # saves for it
        owned.add(gun)
        bought = True
    if bought:
        order = sorted((g for g in owned if g != COLT), key=ROSTER.index, reverse=True) + [COLT]
        for gun in order[1:]:
            d(f"weapon select {gun}")  # put down all but the newest...
        for gun in order[1:]:
            d(f"weapon select {gun}")  # ...and take the rest up again behind it
    level_items(d, min(earned / 3, d("state").get("coins", 0)))
    d("run 0.1")
    while True:
        guns = carried(d("state"))
        if not guns or not d(f"weapon levelup {guns[0][0]}").get("ok"):
            break
        d("run 0.1")  # the lobby's timer completes the level-up
    d.left = d("state").get("coins", 0)


def career(drive, seed, areas):
    out = {"seed": seed, "stages": [], "level_after_first_area": None, "first_boss_tries": None}
    with tempfile.TemporaryDirectory() as data:
        d = Drive(drive, seed, data)
        d("set tutorial finished")
        for area in range(areas):
            for stage in range(STAGES):
                tries, times = 0, []
                cleared = False
                while not cleared and tries < MAX_TRIES:
                    cleared, seconds, state = play(d, "STAGE", area, stage)
                    tries += 1
                    times.append(seconds)
                    spend(d)
                after = d("state")
                out["stages"].append({"area": area, "stage": stage + 1, "tries": tries if cleared else None,
                                      "seconds": times, "first": times and tries == 1 and cleared,
                                      "level": after.get("level"), "carried": after.get("carried")})
            print(f"seed {seed}: area {area + 1} done", file=sys.stderr, flush=True)
            if area == 0:
                out["level_after_first_area"] = d("state").get("level")
                # The first boss, as the first area's guns meet it; its wounds carry over to the next try.
                for tries in range(1, MAX_TRIES + 1):
                    cleared, _, _ = play(d, "BOSS", 0, 0)
                    spend(d)
                    if cleared:
                        out["first_boss_tries"] = tries
                        break
        before_survival(d)
        late = d("state")
        out["survival_items"] = late.get("items")
        out["late_coins"], out["late_diamonds"] = late.get("coins"), late.get("diamonds")
        _, _, battle = play(d, "SURVIVAL", 0, 0, 3600)
        out["survival_late"] = battle.get("score", 0)
        out["survival_late_wave"] = battle.get("wave", 0)
        out["late_carried"] = d("state").get("carried")
        d.close()
    return out


def fresh(drive, seed, kind, area, stage, limit=400):
    """One battle from a new game with the starting guns at level 1."""
    with tempfile.TemporaryDirectory() as data:
        d = Drive(drive, seed, data)
        d("set tutorial finished")
        cleared, seconds, battle = play(d, kind, area, stage, limit)
        d.close()
    return cleared, seconds, battle.get("score", 0)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--drive", default="build/release/bin/vorthane-drive")
    ap.add_argument("--seeds", type=int, default=20)
    ap.add_argument("--jobs", type=int, default=6)
    ap.add_argument("--areas", type=int, default=6)
    ap.add_argument("--json")
    a = ap.parse_args()
    seeds = range(1, a.seeds + 1)
    with ThreadPoolExecutor(min(a.jobs, 6)) as pool:
        careers = list(pool.map(lambda s: career(a.drive, s, a.areas), seeds))
        first_area_last = list(pool.map(lambda s: fresh(a.drive, s, "STAGE", 1, STAGES - 1), seeds))
        survival = list(pool.map(lambda s: fresh(a.drive, s, "SURVIVAL", 0, 0, 1800), seeds))
    if a.json:
        with open(a.json, "w") as f:
            json.dump({"careers": careers, "last_of_second": first_area_last, "survival": survival}, f)

    stages = [s for c in careers for s in c["stages"]]
    cleared_times = [s["seconds"][-1] for s in stages if s["tries"]]
    all_times = [t for s in stages for t in s["seconds"]]
    outside = sum(1 for t in all_times if t < 30 or t > 150)
    first4 = [s for c in careers for s in c["stages"][:4]]
    first4_rate = sum(1 for s in first4 if s["first"]) / max(1, len(first4))
    lost = sum(1 for r in first_area_last if not r[0]) / len(first_area_last)
    not_within5 = [f'{s["area"] + 1}-{s["stage"]}' for s in stages if not s["tries"] or s["tries"] > 5]
    worst = {}
    for s in stages:
        key = f'{s["area"] + 1}-{s["stage"]}'
        worst[key] = max(worst.get(key, 0), s["tries"] or 99)
    levels = [c["level_after_first_area"] for c in careers]
    boss = [c["first_boss_tries"] for c in careers]
    surv = [r[2] for r in survival]
    late = [c["survival_late"] for c in careers]

    def q(xs):
        xs = sorted(xs)
        return f"median {statistics.median(xs):.0f}, {xs[0]:.0f} to {xs[-1]:.0f}" if xs else "none"

    print(f"{len(careers)} careers over {a.areas} areas")
    print(f"a stage (every battle)                 | 30 to 150 s       | {q(all_times)} s; {outside} of {len(all_times)} outside")
    print(f"first four stages, starting guns       | cleared 9 in 10   | {first4_rate:.2f} at the first try")
    print(f"last stage of area 2, guns at level 1  | lost 9 in 10      | lost {lost:.2f}")
    print(f"any stage cleared within 5 tries       | every stage       | {len(not_within5)} of {len(stages)} not; worst stages: "
          + ", ".join(f"{k}:{v if v < 99 else 'never'}" for k, v in sorted(worst.items(), key=lambda kv: -kv[1])[:8]))
    print(f"account level after the first area     | 7 to 10           | {q(levels)}")
    print(f"survival, starting guns                | about 10,000      | {q(surv)}")
    print(f"survival, the career's late guns       | 150,000 in reach  | {q(late)}")
    print(f"the first boss                         | 1 to 3 tries      | {q([b or MAX_TRIES + 1 for b in boss])} tries "
          f"({sum(1 for b in boss if not b)} never in {MAX_TRIES})")


if __name__ == "__main__":
    main()
