#!/usr/bin/env python3
"""The digest of the scripts each model file is made from, and a check that they agree.

    tools/models/digest.py --check    fails, naming the file, when a script changed since its model
                                      was made (run tools/models/regenerate)
"""
import hashlib
import json
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
# Paths from the repository's root. The shooters' proportions and holds come from the figures'
# pose script, so it is a source of both files.
COMMON = ["tools/models/build.py", "tools/models/kit.py", "tools/figures/shooters.py"]
SOURCES = {
    "Shooters": COMMON + ["tools/models/people.py"],
    "Rifles": COMMON + ["tools/models/rifles.py"],
    # The crates stand on no figure.
    "Crates": ["tools/models/build.py", "tools/models/kit.py", "tools/models/crates.py"],
}


def of(sources):
    h = hashlib.sha256()
    for rel in sources:
        with open(os.path.join(ROOT, rel), "rb") as fh:
            data = fh.read()
        h.update(rel.encode() + b"\0" + hashlib.sha256(data).hexdigest().encode() + b"\n")
    return h.hexdigest()


def check():
    bad = []
    for name, sources in SOURCES.items():
        path = os.path.join(ROOT, "content", "Models", name + ".gltf")
        try:
            with open(path) as fh:
                extras = json.load(fh)["asset"].get("extras", {})
        except (OSError, ValueError) as e:
            bad.append("%s: %s" % (path, e))
            continue
        if extras.get("sources") != sources or extras.get("sha256") != of(sources):
            bad.append("content/Models/%s.gltf was not made from the scripts as they stand" % name)
    for line in bad:
        print(line, file=sys.stderr)
    if bad:
        print("Run tools/models/regenerate.", file=sys.stderr)
    return 1 if bad else 0


if __name__ == "__main__":
    if sys.argv[1:] != ["--check"]:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(check())
