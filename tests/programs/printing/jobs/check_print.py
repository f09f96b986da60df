#!/usr/bin/env python3
"""Checks a PDF print job with poppler's tools.

  check_print.py pages FILE N            the file has N pages
  check_print.py absent FILE WORD        WORD is on no page
  check_print.py file FILE TEXT          the file holds exactly TEXT
  check_print.py word FILE PAGE WORD ROW COL
      WORD is on page PAGE (from 1) in the cell at ROW, COL: the cell is
      taken from the word's own box (fixed pitch: its width over its
      length, its height), so the check holds for any font size.
"""
import re
import subprocess
import sys


def fail(message):
    print(message)
    sys.exit(1)


def pages(path):
    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True)
    if info.returncode != 0:
        fail(f"{path}: pdfinfo failed: {info.stderr.strip()}")
    found = re.search(r"^Pages:\s+(\d+)", info.stdout, re.M)
    if not found:
        fail(f"{path}: no page count")
    return int(found.group(1))


def words(path):
    out = subprocess.run(["pdftotext", "-bbox", path, "-"], capture_output=True, text=True)
    if out.returncode != 0:
        fail(f"{path}: pdftotext failed: {out.stderr.strip()}")
    result = []
    for number, page in enumerate(out.stdout.split("<page ")[1:], start=1):
        for m in re.finditer(r'<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" '
                             r'yMax="([\d.-]+)">([^<]*)</word>', page):
            x0, y0, x1, y1 = (float(v) for v in m.groups()[:4])
            result.append((number, m.group(5), x0, y0, x1, y1))
    return result


def main(args):
    if args[0] == "pages":
        got = pages(args[1])
        if got != int(args[2]):
            fail(f"{args[1]}: {got} pages, expected {args[2]}")
    elif args[0] == "word":
        path, page, word, row, col = args[1], int(args[2]), args[3], int(args[4]), int(args[5])
        seen = [w for w in words(path) if w[1] == word]
        if not seen:
            fail(f"{path}: no {word}; words: {[w[:2] for w in words(path)]}")
        for number, _, x0, y0, x1, y1 in seen:
            width = (x1 - x0) / len(word)
            height = y1 - y0
            got_row = round(y0 / height)
            got_col = round(x0 / width)
            if (number, got_row, got_col) == (page, row, col):
                return
        fail(f"{path}: {word} at {[(w[0], round(w[3] / (w[5] - w[3])), round(w[2] * len(word) / (w[4] - w[2]))) for w in seen]}"
             f" (page, row, column), expected {(page, row, col)}")
    elif args[0] == "absent":
        if any(w[1] == args[2] for w in words(args[1])):
            fail(f"{args[1]}: {args[2]} should not be there")
    elif args[0] == "file":
        with open(args[1], "rb") as f:
            got = f.read().decode("latin-1")
        if got != args[2]:
            fail(f"{args[1]}: {got!r}, expected {args[2]!r}")
    else:
        fail(f"unknown check {args[0]}")


if __name__ == "__main__":
    main(sys.argv[1:])
