#!/usr/bin/env python3
"""Checks the tree against layers.txt: every #include "folder/file.h" of a
layer's files names its own folder or a layer it may use, the layers form
no cycle, every folder holding code is a layer, and the layers below the
console include no Qt header. Prints each violation; exits 1 on any."""
import os
import re
import sys

from layer_table import read_layers

root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
root = os.path.abspath(root)

layers = read_layers(root)

problems = []

for name, deps in layers.items():
    for dep in deps:
        if dep not in layers:
            problems.append(f"layers.txt: {name} uses unknown layer {dep}")

# A layer may only use layers listed before it, which rules out cycles.
order = list(layers)
for name, deps in layers.items():
    for dep in deps:
        if dep in layers and order.index(dep) >= order.index(name):
            problems.append(f"layers.txt: {name} uses {dep}, which is not below it")

# Layers that must build without Qt: everything that does not use the
# platform layer.
qt_free = {n for n, d in layers.items() if "platform" not in d and n != "platform"}

include_re = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
for name, deps in layers.items():
    folder = os.path.join(root, name)
    if not os.path.isdir(folder):
        problems.append(f"layers.txt: {name} has no folder")
        continue
    allowed = set(deps) | {name}
    for entry in sorted(os.listdir(folder)):
        if not entry.endswith((".h", ".cpp", ".def")):
            continue
        path = os.path.join(folder, entry)
        with open(path, encoding="utf-8", errors="replace") as f:
            for number, text in enumerate(f, 1):
                m = include_re.match(text)
                if not m:
                    continue
                kind, target = m.groups()
                where = f"{name}/{entry}:{number}"
                if kind == '"':
                    first = target.split("/", 1)[0]
                    if "/" not in target:
                        problems.append(f"{where}: include \"{target}\" names no layer folder")
                    elif first not in layers:
                        problems.append(f"{where}: include \"{target}\" is in no layer")
                    elif first not in allowed:
                        problems.append(f"{where}: {name} may not use {first} (\"{target}\")")
                elif name in qt_free and re.match(r"Q[A-Za-z]+$|Qt[A-Za-z]*/", target):
                    problems.append(f"{where}: {name} must build without Qt (<{target}>)")

# Code outside the layers would escape the check.
skip = {"tests", "bench", "build", "docs", "examples", "scripts", "cmake", "data"}
for entry in sorted(os.listdir(root)):
    path = os.path.join(root, entry)
    if not os.path.isdir(path) or entry.startswith(".") or entry in skip or entry in layers:
        continue
    if entry.startswith("build"):
        continue
    for _, _, files in os.walk(path):
        if any(f.endswith((".h", ".cpp")) for f in files):
            problems.append(f"{entry}/: holds code but is no layer in layers.txt")
            break

for p in problems:
    print(p)
print(f"{len(layers)} layers checked, {len(problems)} problems")
sys.exit(1 if problems else 0)
