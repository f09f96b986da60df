"""Runs the interpreter benchmarks in quorix, Lua 5.4 and CPython 3 and
prints one table of medians and ratios. Called by bench/run.sh, which builds
quorix and compiles the programs first.

Every run's output is checked against the known result, so a run that
skipped or shortened the work is reported as a failure, never timed.
"""
import argparse
import os
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
PROGRAMS = os.path.join(HERE, "programs")

# name, title, expected output tokens (numbers compare as numbers).
BENCHMARKS = [
    ("numeric_loop", "1 numeric loop", ["1000", "9000001500000.00"]),
    ("strings", "2 string work",
     ["894224", "54", "PQRQRSRSTSTUTUVUVWVWXWXYXYZYZZABCBCDCDEDEFEFGFGHGHIHIJ"]),
    ("calls", "3 function calls", ["1014750"]),
    ("arrays", "4 arrays", ["6003000000"]),
    ("procedures", "5 PRIVATE procedures", ["2000003000000.00"]),
    ("arrays2d", "6 2-D arrays", ["4704750000"]),
    ("concat", "7 250-char lines", ["5000000", "247"]),
    ("parsing", "8 line parsing", ["50000", "6587500.00"]),
]
HELLO = ["Hello", "from", "quorix!"]

# The bars: (benchmark, other language, largest ratio).
BARS = [
    ("numeric_loop", "lua", 1.5),
    ("arrays", "lua", 1.5),
    ("arrays2d", "lua", 1.5),
    ("calls", "python", 1.0),
    ("procedures", "python", 1.0),
    ("strings", "python", 1.0),
    ("concat", "python", 1.0),
    ("parsing", "python", 1.0),
]
# The batch hello: at most this many times Lua's start-up, and at most this
# peak resident size.
HELLO_BAR_LUA = 2.0
HELLO_BAR_RSS_MB = 6.0
# GNU time reports a child's peak resident size. A child of this script
# would count the interpreter it was forked from, since the peak survives
# the exec; a child of `time` starts from time's own small image.
GNU_TIME = "/usr/bin/time"


def same_tokens(got, expected):
    if len(got) != len(expected):
        return False
    for g, e in zip(got, expected):
        if g == e:
            continue
        try:
            a, b = float(g), float(e)
        except ValueError:
            return False
        if abs(a - b) > 1e-9 * max(1.0, abs(b)):
            return False
    return True


def timed_run(command, expected, cwd):
    start = time.perf_counter()
    done = subprocess.run(command, cwd=cwd, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, text=True)
    elapsed = time.perf_counter() - start
    tokens = done.stdout.split()
    if done.returncode != 0 or not same_tokens(tokens, expected):
        sys.exit("benchmark run failed: %s\nexit %d\nstdout: %r\nstderr: %r"
                 % (" ".join(command), done.returncode, done.stdout[-400:],
                    done.stderr[-400:]))
    return elapsed


def peak_rss_kb(command, expected, cwd, runs):
    """Largest peak resident size (KB) over `runs` runs, or None without
    GNU time."""
    if not os.access(GNU_TIME, os.X_OK):
        return None
    peak = 0
    for _ in range(runs):
        done = subprocess.run([GNU_TIME, "-f", "%M"] + command, cwd=cwd,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        if done.returncode != 0 or not same_tokens(done.stdout.split(), expected):
            sys.exit("start-up run failed: %s\nstderr: %r" % (" ".join(command), done.stderr[-400:]))
        peak = max(peak, int(done.stderr.split()[-1]))
    return peak


def cell_mb(kb):
    return "%.1f MB" % (kb / 1024.0) if kb is not None else "n/a"


def medians(commands, expected, runs, cwd):
    """Runs the commands in turn, `runs` rounds, so that a slow moment of
    the machine touches all of them alike; returns each one's median."""
    times = {key: [] for key in commands}
    for _ in range(runs):
        for key, command in commands.items():
            times[key].append(timed_run(command, expected, cwd))
    return {key: statistics.median(values) for key, values in times.items()}


def cell_seconds(value):
    return "%8.3f s" % value


def cell_ms(value):
    return "%8.1f ms" % (value * 1000.0)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--quorix", required=True)
    parser.add_argument("--fst-dir", required=True,
                        help="where run.sh put the compiled programs")
    parser.add_argument("--lua", default="lua5.4")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--startup-runs", type=int, default=21)
    parser.add_argument("--only", help="comma-separated benchmark names")
    args = parser.parse_args()
    python = sys.executable
    root = os.path.dirname(HERE)
    chosen = set(args.only.split(",")) if args.only else None

    rows = []
    results = {}
    for name, title, expected in BENCHMARKS:
        if chosen and name not in chosen:
            continue
        commands = {
            "quorix": [args.quorix, "--batch", os.path.join(args.fst_dir, name + ".fst")],
            "lua": [args.lua, os.path.join(PROGRAMS, name + ".lua")],
            "python": [python, os.path.join(PROGRAMS, name + ".py")],
        }
        m = medians(commands, expected, args.runs, root)
        results[name] = m
        rows.append((title, cell_seconds(m["quorix"]), cell_seconds(m["lua"]),
                     cell_seconds(m["python"]), m["quorix"] / m["lua"],
                     m["quorix"] / m["python"]))

    hello = None
    if not chosen or "hello" in chosen:
        commands = {
            "quorix": [args.quorix, "--batch", "examples/hello.prg"],
            "quorix_fst": [args.quorix, "--batch", os.path.join(args.fst_dir, "hello.fst")],
            "lua": [args.lua, "-e", 'print("Hello from quorix!")'],
            "python": [python, "-c", 'print("Hello from quorix!")'],
        }
        hello = medians(commands, HELLO, args.startup_runs, root)
        peaks = {key: peak_rss_kb(command, HELLO, root, 5) for key, command in commands.items()}
        for key, title in (("quorix", "9 start-up, hello.prg"),
                           ("quorix_fst", "9 start-up, hello.fst")):
            rows.append((title, cell_ms(hello[key]), cell_ms(hello["lua"]),
                         cell_ms(hello["python"]), hello[key] / hello["lua"],
                         hello[key] / hello["python"]))

    print()
    print("%-24s %12s %12s %12s %9s %11s" %
          ("benchmark", "quorix", "Lua 5.4", "CPython 3", "q/Lua", "q/CPython"))
    for title, q, lua, py, rl, rp in rows:
        print("%-24s %12s %12s %12s %8.2fx %10.2fx" % (title, q, lua, py, rl, rp))
    print()
    print("medians of %d runs (start-up: %d runs), wall time of whole processes;"
          % (args.runs, args.startup_runs))
    print("Lua: %s, CPython: %s %s" %
          (args.lua, python, sys.version.split()[0]))
    print()
    names = {"lua": "Lua 5.4", "python": "CPython"}
    for name, other, limit in BARS:
        if name not in results:
            continue
        ratio = results[name]["quorix"] / results[name][other]
        print("bar %-13s <= %.1fx %-8s %6.2fx  %s" %
              (name, limit, names[other], ratio, "met" if ratio <= limit else "NOT met"))
    if hello:
        print()
        print("peak resident size of the start-up: quorix %s (.fst %s), Lua %s, CPython %s"
              % tuple(cell_mb(peaks[k]) for k in ("quorix", "quorix_fst", "lua", "python")))
        for key, title in (("quorix", "hello.prg"), ("quorix_fst", "hello.fst")):
            ratio = hello[key] / hello["lua"]
            print("bar %-13s <= %.1fx %-8s %6.2fx  %s" %
                  (title, HELLO_BAR_LUA, "Lua 5.4", ratio,
                   "met" if ratio <= HELLO_BAR_LUA else "NOT met"))
            if peaks[key] is not None:
                mb = peaks[key] / 1024.0
                print("bar %-13s <= %.0f MB peak     %6.1f MB %s" %
                      (title, HELLO_BAR_RSS_MB, mb, "met" if mb <= HELLO_BAR_RSS_MB else "NOT met"))


if __name__ == "__main__":
    main()
