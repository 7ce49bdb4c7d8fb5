#!/usr/bin/env python3
"""Kills the game at random moments while it wins nine stages and buys a rifle, and checks each
time that the store opens and holds a state that the game passed through: never a rifle without
its price, a price without its rifle, or stars without their reward.

Then each saved record of the finished run is replaced by junk in turn, and the game must start on
it and go through its screens, keep the junk aside, and leave every other saved value as it was.

kill_harness.py DRIVER [--kills N] [--seed S]

A first run to the end records the states (the progress the script prints between its steps).
Each kill then runs the same script on a fresh folder, kills it with SIGKILL at a random moment of
that run's length, and reads the folder back through the driver."""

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
from pathlib import Path

HERE = Path(__file__).resolve().parent
SCRIPT = HERE / "win_and_buy.drive"
PROGRESS = HERE / "progress.drive"
KEYS = ("PlayerData", "LastUnlockedLevel", "LevelStarInfo-1", "Gun_AK47")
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


def progress(values):
    """The part of the saved game that must change together: money, stages and the rifle."""
    player = values.get("PlayerData", "(not stored)")
    money = None
    if player != "(not stored)":
        record = json.loads(player)
        money = (record.get("coin"), record.get("gem"))
    return (money,) + tuple(values.get(key) for key in KEYS[1:])


def states(output):
    """Each state the script printed, one per group of KEYS."""
    found, values = [], {}
    for key, value in stored_lines(output):
        if key in KEYS:
            values[key] = value
            if key == KEYS[-1]:
                found.append(progress(values))
                values = {}
    return found


def run(driver, folder, script, timeout=600):
    return subprocess.run([driver, "--data-dir", str(folder), str(script)], capture_output=True,
                          text=True, timeout=timeout)


def read_back(driver, folder):
    """The store's progress as the game finds it; a failure message, or None."""
    result = run(driver, folder, PROGRESS)
    if result.returncode != 0:
        return None, f"the game could not start on the store:\n{result.stdout}{result.stderr}"
    values = dict(stored_lines(result.stdout))
    kept = [key for key in SET_ASIDE if values.get(key) != "(not stored)"]
    if kept:
        return None, f"records were set aside as unreadable: {kept}"
    damaged = sorted(p.name for p in folder.glob("store.db.corrupt-*"))
    if damaged:
        return None, f"the store was set aside as damaged: {damaged}"
    return progress(values), None


def entries(folder):
    with sqlite3.connect(folder / "store.db") as db:
        return dict(db.execute("SELECT key, value FROM entries"))


def junk_each_record(driver, finished, root):
    """A failure message, or None."""
    saved = entries(finished)
    for record in RECORDS:
        folder = root / f"junk-{record}"
        shutil.copytree(finished, folder)
        with sqlite3.connect(folder / "store.db") as db:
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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("driver")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=None)
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    chance = random.Random(seed)
    root = Path(tempfile.mkdtemp(prefix="brisvane-kill-"))
    try:
        empty, failure = read_back(args.driver, root / "empty")
        if failure:
            print(failure)
            return 1
        start = time.monotonic()
        reference = run(args.driver, root / "reference", SCRIPT)
        length = time.monotonic() - start
        if reference.returncode != 0:
            print(f"the script fails on its own:\n{reference.stdout}{reference.stderr}")
            return 1
        passed = [empty] + states(reference.stdout)
        final, failure = read_back(args.driver, root / "reference")
        if failure or final != passed[-1]:
            print(f"the finished run reads back as {final}, not {passed[-1]}: {failure}")
            return 1
        print(f"seed {seed}; a whole run takes {length:.1f} s and passes through:")
        for state in dict.fromkeys(passed):
            print(f"  {state}")

        failure = junk_each_record(args.driver, root / "reference", root)
        if failure:
            print(failure)
            return 1

        valid = set(passed)
        reached = {}
        for kill in range(args.kills):
            folder = root / f"kill-{kill}"
            moment = chance.uniform(0, length)
            game = subprocess.Popen([args.driver, "--data-dir", str(folder), str(SCRIPT)],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                game.wait(timeout=moment)
            except subprocess.TimeoutExpired:
                game.send_signal(signal.SIGKILL)
                game.wait()
            state, failure = read_back(args.driver, folder)
            if failure is None and state not in valid:
                failure = f"the store holds {state}, a state the game never passed through"
            if failure:
                print(f"kill {kill} at {moment:.2f} s: {failure}")
                print(f"the folder is kept in {folder}")
                root = None
                return 1
            reached[state] = reached.get(state, 0) + 1
            shutil.rmtree(folder)
        print(f"{args.kills} kills, each store whole; the states they left:")
        for state in passed:
            if state in reached:
                print(f"  {reached.pop(state):4d}  {state}")
        return 0
    finally:
        if root is not None:
            shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
