#!/usr/bin/env python3
"""Kills the game at random moments of its flows (winning stages and buying a rifle, a purchase in
the store, a crate opened, a match and its result, a change of the settings) and checks each time
that the store opens and holds a state that the game passed through: never a rifle without its
price, a price without its rifle, stars without their reward, coins paid twice or a setting half
made.

Then each saved record of the finished run is replaced by junk in turn, and the game must start on
it and go through its screens, keep the junk aside, and leave every other saved value as it was.

kill_harness.py DRIVER [--kills N] [--seed S] [--flow NAME ...]

For each flow a first run to the end records the states (the progress its script prints between
its steps). The kills are dealt to the flows in turn: each runs the flow's script on a fresh folder,
kills it with SIGKILL at a random moment of that run's length, and reads the folder back through
the driver. A player's record the store does not hold reads as a new player's money, which the game
holds from its first frame and saves with the first record it writes (online, with the account the
server makes, before the log-in brings the server's values); the way into the menu from a fresh
store shows what that money is.

A flow's kept kills, scripts in kept/ that leave the store where a kill once found a fault in the
game or in this check, run to their end first and must read back the same way."""

import argparse
import json
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
from contextlib import closing
from pathlib import Path

HERE = Path(__file__).resolve().parent
# Each flow: its script, the saved values that must change together, which the script prints
# between its steps, the last of them closing each state, and its kept kills.
FLOWS = {
    "win_and_buy": ("win_and_buy.drive", ("PlayerData", "LastUnlockedLevel", "LevelStarInfo-1",
                                          "Gun_AK47"), ()),
    "store": ("store_purchase.drive", ("PlayerData",), ("account_before_login.drive",)),
    "crate": ("crate_opening.drive", ("PlayerData", "Gun_AK47"), ()),
    "match": ("match_and_result.drive", ("PlayerData", "LastUnlockedLevel"),
              ("account_before_login.drive",)),
    "settings": ("settings_change.drive", ("SettingData",), ()),
}
KEPT = HERE / "kept"
RECORDS = ("PlayerData", "SettingData", "OfflineData")
SET_ASIDE = tuple(f"{record}.Unreadable" for record in RECORDS)
LOOK_AROUND = HERE / "look_around.drive"
# What the menu itself writes whenever it runs.
VOLATILE = {"CurrentLevel", "Scene Name"}
JUNK = "{\"BaseItem\": 7, \x01 not a record"


def stored_lines(output):
    """The driver's `stored` lines as (key, value) pairs, in order."""
    for line in output.splitlines():
        key, sep, value = line.partition(" = ")
        if sep:
            yield key, value


def money(record):
    record = json.loads(record)
    return record.get("coin"), record.get("gem")


def progress(values, keys, new_money):
    """The part of the saved game that must change together; of the player's record, its money,
    a new player's where the record is not stored."""
    found = []
    for key in keys:
        value = values.get(key)
        if key == "PlayerData":
            value = new_money if value in (None, "(not stored)") else money(value)
        found.append(value)
    return tuple(found)


def states(output, keys, new_money):
    """Each state the script printed, one per group of keys."""
    found, values = [], {}
    for key, value in stored_lines(output):
        if key in keys:
            values[key] = value
            if key == keys[-1]:
                found.append(progress(values, keys, new_money))
                values = {}
    return found


def run(driver, folder, script, timeout=600):
    return subprocess.run([driver, "--data-dir", str(folder), str(script)], capture_output=True,
                          text=True, timeout=timeout)


def read_back(driver, folder, keys, progress_script, new_money):
    """The store's progress as the game finds it; a failure message, or None."""
    result = run(driver, folder, progress_script)
    if result.returncode != 0:
        return None, f"the game could not start on the store:\n{result.stdout}{result.stderr}"
    values = dict(stored_lines(result.stdout))
    kept = [key for key in SET_ASIDE if values.get(key) != "(not stored)"]
    if kept:
        return None, f"records were set aside as unreadable: {kept}"
    damaged = sorted(p.name for p in folder.glob("store.db.corrupt-*"))
    if damaged:
        return None, f"the store was set aside as damaged: {damaged}"
    return progress(values, keys, new_money), None


def new_player_money(driver, root):
    """A new player's money, as the way into the menu from a fresh store saves it; a failure
    message, or None."""
    script = root / "new-player.drive"
    script.write_text("until scene MainUI\nstored PlayerData\n")
    result = run(driver, root / "new-player", script)
    record = dict(stored_lines(result.stdout)).get("PlayerData", "(not stored)")
    if result.returncode != 0 or record == "(not stored)":
        return None, ("a fresh store saves no player's record on the way into the menu:\n"
                      f"{result.stdout}{result.stderr}")
    return money(record), None


# A connection is closed at once: left to the garbage collector, its close would fold the store's
# log into the store and delete it at some later moment, perhaps while the folder is being copied.
def entries(folder):
    with closing(sqlite3.connect(folder / "store.db")) as db:
        return dict(db.execute("SELECT key, value FROM entries"))


def junk_each_record(driver, finished, root):
    """A failure message, or None."""
    saved = entries(finished)
    for record in RECORDS:
        folder = root / f"junk-{record}"
        shutil.copytree(finished, folder)
        with closing(sqlite3.connect(folder / "store.db")) as db, db:
            db.execute("UPDATE entries SET value = ?1 WHERE key = ?2", (JUNK, record))
        result = run(driver, folder, LOOK_AROUND)
        if result.returncode != 0:
            return f"junk {record}: the game failed:\n{result.stdout}{result.stderr}"
        if f"{record}.Unreadable" not in result.stderr:
            return f"junk {record}: no message names where it was kept:\n{result.stderr}"
        after = entries(folder)
        if after.get(f"{record}.Unreadable") != JUNK:
            return f"junk {record}: it was not kept aside"
        if after.get(record) != JUNK:  # a new record took its place once the game saved
            try:
                json.loads(after.get(record, ""))
            except ValueError:
                return f"junk {record}: it was written over with something else"
        lost = [key for key in saved if key not in VOLATILE | {record} and after.get(key) != saved[key]]
        if lost:
            return f"junk {record}: other saved values changed: {lost}"
        shutil.rmtree(folder)
    print(f"each of {', '.join(RECORDS)} replaced by junk: kept aside, and nothing else lost")
    return None


class Flow:
    """One flow's script, its states and the length of a whole run."""

    def __init__(self, name, root, new_money):
        script, self.keys, kept = FLOWS[name]
        self.name, self.script, self.new_money = name, HERE / script, new_money
        self.kept = [KEPT / kill for kill in kept]
        self.progress = root / f"progress-{name}.drive"
        lines = [f"stored {key}" for key in self.keys + SET_ASIDE]
        self.progress.write_text("# The saved progress of a flow, and what was kept aside.\n" +
                                 "\n".join(lines) + "\n")

    def record(self, driver, root):
        """Runs the flow to its end; a failure message, or None."""
        empty, failure = self.read_back(driver, root / f"empty-{self.name}")
        if failure:
            return failure
        start = time.monotonic()
        self.reference = root / f"reference-{self.name}"
        finished = run(driver, self.reference, self.script)
        self.length = time.monotonic() - start
        if finished.returncode != 0:
            return f"{self.name}: the script fails on its own:\n{finished.stdout}{finished.stderr}"
        self.passed = [empty] + states(finished.stdout, self.keys, self.new_money)
        final, failure = self.read_back(driver, self.reference)
        if failure or final != self.passed[-1]:
            return f"{self.name}: the finished run reads back as {final}, not {self.passed[-1]}: {failure}"
        print(f"{self.name}: a whole run takes {self.length:.1f} s and passes through:")
        for state in dict.fromkeys(self.passed):
            print(f"  {state}")
        self.reached = {}
        return self.read_kept(driver, root)

    def read_back(self, driver, folder):
        return read_back(driver, folder, self.keys, self.progress, self.new_money)

    def read_kept(self, driver, root):
        """Runs each kept kill to its end and reads its store back; a failure message, or None."""
        for script in self.kept:
            folder = root / f"kept-{self.name}-{script.stem}"
            result = run(driver, folder, script)
            if result.returncode != 0:
                return f"{self.name}: the kept kill {script.name} fails:\n{result.stdout}{result.stderr}"
            state, failure = self.read_back(driver, folder)
            if failure is None and state not in self.passed:
                failure = f"the store holds {state}, a state the game never passed through"
            if failure:
                return f"{self.name}: the kept kill {script.name}: {failure}"
            print(f"  and the kept kill {script.name} leaves {state}")
            shutil.rmtree(folder)
        return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("driver")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--flow", action="append", choices=sorted(FLOWS),
                        help="the flows killed (all of them unless named)")
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    chance = random.Random(seed)
    root = Path(tempfile.mkdtemp(prefix="brisvane-kill-"))
    try:
        print(f"seed {seed}")
        new_money, failure = new_player_money(args.driver, root)
        if failure:
            print(failure)
            return 1
        flows = [Flow(name, root, new_money) for name in (args.flow or FLOWS)]
        for flow in flows:
            failure = flow.record(args.driver, root)
            if failure:
                print(failure)
                return 1

        if "win_and_buy" in (flow.name for flow in flows):
            failure = junk_each_record(args.driver, root / "reference-win_and_buy", root)
            if failure:
                print(failure)
                return 1

        for kill in range(args.kills):
            flow = flows[kill % len(flows)]
            folder = root / f"kill-{kill}"
            moment = chance.uniform(0, flow.length)
            game = subprocess.Popen([args.driver, "--data-dir", str(folder), str(flow.script)],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                game.wait(timeout=moment)
            except subprocess.TimeoutExpired:
                game.send_signal(signal.SIGKILL)
                game.wait()
            state, failure = flow.read_back(args.driver, folder)
            if failure is None and state not in flow.passed:
                failure = f"the store holds {state}, a state the game never passed through"
            if failure:
                print(f"kill {kill} ({flow.name}) at {moment:.2f} s: {failure}")
                print(f"the folder is kept in {folder}")
                root = None
                return 1
            flow.reached[state] = flow.reached.get(state, 0) + 1
            shutil.rmtree(folder)
        for flow in flows:
            kills = sum(flow.reached.values())
            print(f"{flow.name}: {kills} kills, each store whole; the states they left:")
            for state in flow.passed:
                if state in flow.reached:
                    print(f"  {flow.reached.pop(state):4d}  {state}")
        print(f"{args.kills} kills, each store whole")
        return 0
    finally:
        if root is not None:
            shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
