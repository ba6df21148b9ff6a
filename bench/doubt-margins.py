#!/usr/bin/env python3
"""How many wrong and right readings each margin of the unsure: line would flag.

Usage: doubt-margins.py [--searched-margin R] FEATURES...

FEATURES are tables written by keywright-solver-bench --doubt-features: one
row for every cipher letter of every solve, with the margin (in nats) of its
nearest reading one swap away, and on every row of a solve the margin of the
nearest of the search's other readings that change more letters than a swap
("searched", inf when there is none). A reading is flagged under a margin when
one of its letters' nearest readings comes within it, or, given
--searched-margin R, when that nearest other reading of the search comes
within R. For each kind of text (divided, undivided) and each margin, this
prints how many of the wrong readings and of the right ones would be flagged,
all the tables' texts together.
"""

import csv
import math
import sys
from collections import defaultdict

MARGINS = [m / 2 for m in range(2, 21)]


def texts_of(paths):
    """For each (table, form, id): whether the reading is wrong, its nearest margin
    one swap away and the margin of its nearest other reading of the search."""
    texts = {}
    for path in paths:
        with open(path, newline="", encoding="utf-8") as f:
            for row in csv.DictReader(f, delimiter="\t"):
                key = (path, row["form"], row["id"])
                wrong = row["text_wrong"] == "1"
                margin = float(row["margin"])
                searched = float(row.get("searched", "inf"))
                _, nearest, _ = texts.get(key, (wrong, math.inf, searched))
                texts[key] = (wrong, min(nearest, margin), searched)
    return texts


def main():
    args = sys.argv[1:]
    searched_margin = -math.inf
    if args[:1] == ["--searched-margin"] and len(args) > 1:
        searched_margin = float(args[1])
        args = args[2:]
    if not args:
        sys.exit(__doc__)
    by_form = defaultdict(list)
    for (_, form, _), text in texts_of(args).items():
        by_form[form].append(text)
    for form in sorted(by_form):
        texts = by_form[form]
        wrong = sum(1 for w, _, _ in texts if w)
        right = len(texts) - wrong
        print(f"{form}: {wrong} wrong readings, {right} right ones")
        print("  margin  wrong flagged   right flagged")
        for margin in MARGINS:
            flagged = [w for w, m, s in texts if m < margin or s < searched_margin]
            w = sum(1 for is_wrong in flagged if is_wrong)
            r = len(flagged) - w
            print(
                f"  {margin:6.1f}  {w:4d} {100 * w / max(1, wrong):5.1f}%"
                f"    {r:4d} {100 * r / max(1, right):5.1f}%"
            )


if __name__ == "__main__":
    main()
