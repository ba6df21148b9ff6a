#!/usr/bin/env python3
"""Derives more texts from the tune split of quotations.tsv, for tuning only.

Usage: derive-tune-texts.py QUOTATIONS OUTPUT

The tune split holds few texts that the solver reads wrong, too few to choose a
rule by (such as the margin of the unsure: line's doubtful letters). This writes
OUTPUT in the same form as quotations.tsv, every row in the tune split, from the
tune split's passages alone (the test split is never read), so that the solver
bench can run it (keywright-solver-bench --split tune OUTPUT):

- short texts: each tune passage cut at word breaks into pieces of 40 to 99
  letters, each enciphered under its passage's key;
- long texts: the tune passages one after another, cut at word breaks into
  texts of 100 to 300 letters, each under a key of its own from a seeded
  generator.

The same QUOTATIONS gives the same OUTPUT (the long texts' keys come from
Python's random module, seeded).
"""

import csv
import random
import string
import sys

HEADER = ["id", "split", "letters", "source", "plain", "cipher", "key", "patristocrat"]
SHORT_FIRST_ID = 10000
LONG_FIRST_ID = 20000
# The letters each short piece grows to, taken in turn, so that the pieces spread over the
# short lengths.
SHORT_AIMS = [42, 55, 70, 48, 85, 60]
LONG_AIMS = [105, 120, 140, 160, 200, 250]
SHORTEST, LONGEST_SHORT, LONGEST = 40, 99, 300
SEED = 7


def letter_count(text):
    return sum(c.isalpha() for c in text)


def pieces(words, aims, first_aim):
    """Runs of whole words, each grown until it holds its aim of letters."""
    out = []
    at = 0
    turn = first_aim
    while at < len(words):
        aim = aims[turn % len(aims)]
        turn += 1
        piece = []
        while at < len(words) and letter_count(" ".join(piece)) < aim:
            piece.append(words[at])
            at += 1
        out.append(" ".join(piece))
    return out


def row(number, source, plain, encipher):
    """A row of quotations.tsv for plain under encipher (plain letter -> cipher letter)."""
    cipher = "".join(encipher.get(c.lower(), c) if c.isalpha() else c for c in plain)
    present = {c.lower() for c in plain if c.isalpha()}
    key = ["."] * 26
    for p in present:
        key[ord(encipher[p]) - ord("A")] = p
    letters = [c for c in cipher if c.isalpha()]
    groups = " ".join("".join(letters[i : i + 5]) for i in range(0, len(letters), 5))
    return [str(number), "tune", str(letter_count(plain)), source, plain, cipher, "".join(key), groups]


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1], newline="", encoding="utf-8") as f:
        tune = [r for r in csv.DictReader(f, delimiter="\t") if r["split"] == "tune"]
    rows = []
    number = SHORT_FIRST_ID
    for passage in tune:
        encipher = {p: chr(ord("A") + i) for i, p in enumerate(passage["key"]) if p != "."}
        for plain in pieces(passage["plain"].split(" "), SHORT_AIMS, number):
            if SHORTEST <= letter_count(plain) <= LONGEST_SHORT and all(
                c.lower() in encipher for c in plain if c.isalpha()
            ):
                rows.append(row(number, passage["source"], plain, encipher))
                number += 1
    generator = random.Random(SEED)
    words = [w for passage in tune for w in passage["plain"].split(" ")]
    number = LONG_FIRST_ID
    for plain in pieces(words, LONG_AIMS, 0):
        if not LONGEST_SHORT < letter_count(plain) <= LONGEST:
            continue
        shuffled = list(string.ascii_uppercase)
        generator.shuffle(shuffled)
        encipher = dict(zip(string.ascii_lowercase, shuffled))
        rows.append(row(number, "mixed", plain, encipher))
        number += 1
    with open(sys.argv[2], "w", newline="", encoding="utf-8") as f:
        out = csv.writer(f, delimiter="\t", lineterminator="\n")
        out.writerow(HEADER)
        out.writerows(rows)
    print(f"{len(rows)} texts")


if __name__ == "__main__":
    main()
