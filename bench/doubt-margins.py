#!/usr/bin/env python3
"""How many wrong and right readings each margin of the unsure: line would flag.

Usage: doubt-margins.py FEATURES...

FEATURES are tables written by keywright-solver-bench --doubt-features: one
row for every cipher letter of every solve, with the margin (in nats) of its
nearest reading one swap away. A reading is flagged under a margin when one of
its letters' nearest readings comes within it. For each kind of text (divided,
undivided) and each margin, this prints how many of the wrong readings and of
the right ones would be flagged, all the tables' texts together.
"""

import csv
import sys
from collections import defaultdict

MARGINS = [m / 2 for m in range(2, 21)]


def texts_of(paths):
    """For each (table, form, id): whether the reading is wrong, and its nearest margin."""
    texts = {}
    for path in paths:
        with open(path, newline="", encoding="utf-8") as f:
            for row in csv.DictReader(f, delimiter="\t"):
                key = (path, row["form"], row["id"])
                wrong = row["text_wrong"] == "1"
                margin = float(row["margin"])
                _, nearest = texts.get(key, (wrong, float("inf")))
                texts[key] = (wrong, min(nearest, margin))
    return texts


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    by_form = defaultdict(list)
    for (_, form, _), text in texts_of(sys.argv[1:]).items():
        by_form[form].append(text)
    for form in sorted(by_form):
        texts = by_form[form]
        wrong = sum(1 for w, _ in texts if w)
        right = len(texts) - wrong
        print(f"{form}: {wrong} wrong readings, {right} right ones")
        print("  margin  wrong flagged   right flagged")
        for margin in MARGINS:
            w = sum(1 for is_wrong, m in texts if is_wrong and m < margin)
            r = sum(1 for is_wrong, m in texts if not is_wrong and m < margin)
            print(
                f"  {margin:6.1f}  {w:4d} {100 * w / max(1, wrong):5.1f}%"
                f"    {r:4d} {100 * r / max(1, right):5.1f}%"
            )


if __name__ == "__main__":
    main()
