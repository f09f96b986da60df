#!/usr/bin/env python3
"""Runs xBase programs through two quorix binaries and reports where the
runs differ (standard output, standard error, exit status or the files
left in the run's folder); with
--shrink, removes lines from each differing program while it still
differs, and keeps the smallest beside the original.

Each run is `quorix --batch --answer ignore,...` under `timeout`, so a
program that loops cannot hang the comparison, and error boxes are
answered Ignore (Abort once the answers are used up).
"""

import argparse
import concurrent.futures
import os
import subprocess
import sys
import tempfile

import generate

ANSWERS = ",".join(["ignore"] * 1000)


def run(binary, program, limit):
    """Runs one program in a scratch folder; returns (status, out, err)."""
    with tempfile.TemporaryDirectory(prefix="qdiff") as work:
        name = os.path.basename(program)
        local = os.path.join(work, name)
        with open(program, "rb") as src, open(local, "wb") as dst:
            dst.write(src.read())
        generate.write_table(os.path.join(work, "tfix.dbf"))
        proc = subprocess.run(
            ["timeout", str(limit), binary, "--batch", "--answer", ANSWERS,
             name], cwd=work, stdin=subprocess.DEVNULL,
            stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        # The files the run left (memory files, the table) count too.
        files = {}
        for left in sorted(os.listdir(work)):
            if left != name:
                with open(os.path.join(work, left), "rb") as f:
                    files[left] = f.read()
        return proc.returncode, proc.stdout, proc.stderr, files


def compile_and_list(compiler, program):
    """The image quorixc makes of a program and its listing of that image."""
    with tempfile.TemporaryDirectory(prefix="qdiffc") as work:
        image = os.path.join(work, "p.fst")
        made = subprocess.run([compiler, program, "-o", image],
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        if made.returncode != 0 or not os.path.exists(image):
            return made.returncode, made.stderr, b"", b""
        with open(image, "rb") as f:
            data = f.read()
        listed = subprocess.run([compiler, "--list", image],
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        return made.returncode, made.stderr, data, listed.stdout


def differs(old, new, program, limit, compilers=None):
    if compilers:
        # Images and listings must be the same byte for byte.
        a = compile_and_list(compilers[0], program)
        b = compile_and_list(compilers[1], program)
        if a != b:
            return True, (a[0], a[3], a[1], {"image": a[2]}), \
                (b[0], b[3], b[1], {"image": b[2]})
    a = run(old, program, limit)
    b = run(new, program, limit)
    # Both timing out says nothing about the fast paths.
    if a[0] == 124 and b[0] == 124:
        return False, a, b
    return a != b, a, b


def shrink(old, new, program, limit):
    """Removes chunks of lines, then single lines, while the runs differ."""
    with open(program) as f:
        lines = f.read().split("\n")
    scratch = program + ".try.prg"
    chunk = max(1, len(lines) // 2)
    while chunk >= 1:
        i = 0
        while i < len(lines):
            trial = lines[:i] + lines[i + chunk:]
            with open(scratch, "w") as f:
                f.write("\n".join(trial))
            if differs(old, new, scratch, limit)[0]:
                lines = trial
            else:
                i += chunk
        chunk //= 2
    os.remove(scratch)
    small = program[:-4] + ".small.prg"
    with open(small, "w") as f:
        f.write("\n".join(lines))
    return small


def first_difference(a, b):
    for what, x, y in (("status", a[0], b[0]), ("stdout", a[1], b[1]),
                       ("stderr", a[2], b[2]), ("files", a[3], b[3])):
        if x != y:
            if what == "files":
                names = sorted(set(x) | set(y))
                return "files: %s" % ", ".join(
                    n for n in names if x.get(n) != y.get(n))
            if what == "status":
                return "status %s against %s" % (x, y)
            xl = x.decode("latin-1").split("\n")
            yl = y.decode("latin-1").split("\n")
            for n, (p, q) in enumerate(zip(xl, yl)):
                if p != q:
                    return "%s line %d: %r against %r" % (what, n + 1, p, q)
            return "%s: %d lines against %d" % (what, len(xl), len(yl))
    return "same"


def main():
    ap = argparse.ArgumentParser(
        description="Run xBase programs through an old and a new quorix "
        "and list the programs whose runs differ (output, errors, status "
        "or files left).")
    ap.add_argument("old", help="the reference quorix binary")
    ap.add_argument("new", help="the quorix binary under test")
    ap.add_argument("programs", nargs="+", help=".prg files to run")
    ap.add_argument("--timeout", type=int, default=10,
                    help="seconds a run may take (default 10)")
    ap.add_argument("--quorixc", nargs=2, metavar=("OLDC", "NEWC"),
                    help="also compile each program with both compilers and "
                    "compare the images and their listings")
    ap.add_argument("--jobs", type=int, default=2,
                    help="programs compared at once (default 2)")
    ap.add_argument("--shrink", action="store_true",
                    help="shrink each differing program by line removal "
                    "and write NAME.small.prg beside it")
    args = ap.parse_args()
    # The runs start in scratch folders.
    args.old, args.new = os.path.abspath(args.old), os.path.abspath(args.new)
    if args.quorixc:
        args.quorixc = [os.path.abspath(c) for c in args.quorixc]
    found = 0
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        runs = list(pool.map(
            lambda p: differs(args.old, args.new, p, args.timeout,
                              args.quorixc),
            args.programs))
    for program, (diff, a, b) in zip(args.programs, runs):
        if not diff:
            continue
        found += 1
        print("%s: %s" % (program, first_difference(a, b)), flush=True)
        if args.shrink:
            small = shrink(args.old, args.new, program, args.timeout)
            print("  shrunk to %s" % small, flush=True)
    print("%d of %d programs differ" % (found, len(args.programs)))
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
