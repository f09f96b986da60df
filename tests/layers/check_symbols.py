#!/usr/bin/env python3
"""Checks the layers at link level: every quorix symbol a layer's library
uses is defined in that layer or in one layers.txt lets it use, so no
layer declares something that only a higher layer defines. Arguments: the
source root and the folder holding the libquorix_<layer>.a files."""
import os
import subprocess
import sys

from layer_table import read_layers

root, libdir = sys.argv[1], sys.argv[2]
layers = read_layers(root)


def symbols(lib, flag):
    out = subprocess.run(["nm", "-C", flag, lib], capture_output=True, text=True, check=True).stdout
    found = set()
    for line in out.splitlines():
        parts = line.split(None, 2) if flag == "--defined-only" else line.split(None, 1)
        if not parts or line.endswith(":"):
            continue
        name = parts[-1].strip()
        if name.startswith("quorix::"):
            found.add(name)
    return found


defined = {}
used = {}
for name in layers:
    lib = os.path.join(libdir, f"libquorix_{name}.a")
    if not os.path.exists(lib):
        print(f"{lib} is missing")
        sys.exit(1)
    defined[name] = symbols(lib, "--defined-only")
    used[name] = symbols(lib, "-u")

problems = 0
for name in layers:
    allowed = set(layers[name]) | {name}
    for sym in sorted(used[name]):
        owners = [l for l in layers if sym in defined[l]]
        if owners and not any(o in allowed for o in owners):
            print(f"{name} uses {sym}, defined in {', '.join(owners)}")
            problems += 1
print(f"{len(layers)} layers linked, {problems} problems")
sys.exit(1 if problems else 0)
