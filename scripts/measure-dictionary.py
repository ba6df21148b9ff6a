#!/usr/bin/env python3
"""Measures how well a folder of word lists serves Match on real quotations.

Usage: measure-dictionary.py LISTS_DIR [--quotations FILE] [--split all|test|tune]

LISTS_DIR holds the lists 02.dct ... 18.dct (names in any case; a missing list
counts as empty). FILE is the quotation set (default: bench/quotations/
quotations.tsv of this tree); --split picks its rows (default: all).

A word is a run of letters of a quotation's plain text, 2 to 18 letters long
(so "one's" gives ONE, and "log-books" gives LOG and BOOKS). The figures:

- in lists: the share of the quotations' words (every occurrence) that their
  list holds;
- first, first 3, first 10: the share of the same words whose right word a
  Match with an empty key offers first, among its first 3, among its first 10
  (a Match offers, in list order, the entries with the word's letter pattern);
- solved by Match alone and offers per word found: a careful solver takes each
  quotation with an empty key and its distinct cipher words longest first
  (ties in order of first appearance); it passes over a word whose letters the
  key already all gives; otherwise it runs Match with the key so far and looks
  at the offers in list order until the right word comes, which it accepts into
  the key; when the right word never comes it has looked at every offer. A
  quotation is solved when the key then gives every one of its letters. Offers
  per word found is all offers looked at divided by the words accepted; the
  last figure is the share of those offers spent on words the lists lack.

The offers follow Match's entry test: an entry fits when it is exactly as many
letters as the word, has the same letter-pattern code, agrees with every letter
the key gives the word, and uses no plain letter, where the key gives the word
none, that the key already gives another cipher letter.
"""

import argparse
import csv
import os
import re
import sys

MIN_LEN, MAX_LEN = 2, 18


def pattern_code(text):
    first = {}
    return "".join(first.setdefault(c, chr(ord("A") + len(first))) for c in text)


def read_list(path):
    """Entries of a list as its readers see them: text mode, Ctrl-Z ends the data."""
    with open(path, "rb") as f:
        data = f.read()
    data = data.split(b"\x1a", 1)[0]
    lines = data.replace(b"\r\n", b"\n").split(b"\n")
    if lines and lines[-1] == b"":
        lines.pop()
    return [line.decode("latin-1") for line in lines]


def load_lists(folder):
    """For each length, its entries that can fit at all, grouped by pattern code in list order."""
    names = {name.lower(): name for name in os.listdir(folder)}
    lists = {}
    for n in range(MIN_LEN, MAX_LEN + 1):
        name = names.get(f"{n:02d}.dct")
        entries = read_list(os.path.join(folder, name)) if name else []
        by_code = {}
        for e in entries:
            if len(e) == n and re.fullmatch(r"[A-Za-z]+", e):
                by_code.setdefault(pattern_code(e), []).append(e)
        lists[n] = (set(e.upper() for e in entries), by_code)
    return lists


def fits(entry, word, key, used):
    """Match's entry test for a cipher word under key (cipher -> plain) and its used plain letters."""
    for c, e in zip(word, entry.lower()):
        known = key.get(c)
        if known is not None:
            if e != known:
                return False
        elif e in used:
            return False
    return True


def words_of(text):
    return [w for w in re.findall(r"[A-Za-z]+", text) if MIN_LEN <= len(w) <= MAX_LEN]


def read_quotations(path, split):
    with open(path, newline="", encoding="ascii") as f:
        rows = list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))
    return [r for r in rows if split == "all" or r["split"] == split]


def measure(lists, quotations):
    total = in_lists = first = first3 = first10 = 0
    solved = looked = found = wasted = 0
    for q in quotations:
        plain_words = [w.upper() for w in words_of(q["plain"])]
        cipher_words = [w.upper() for w in words_of(q["cipher"])]
        for w in plain_words:
            known, by_code = lists[len(w)]
            total += 1
            if w not in known:
                continue
            in_lists += 1
            offers = [e.upper() for e in by_code.get(pattern_code(w), [])]
            rank = offers.index(w) + 1 if w in offers else None
            first += rank is not None and rank <= 1
            first3 += rank is not None and rank <= 3
            first10 += rank is not None and rank <= 10

        truth = dict(zip("".join(cipher_words), "".join(plain_words).lower()))
        key = {}
        order = sorted(dict.fromkeys(zip(cipher_words, plain_words)), key=lambda p: -len(p[0]))
        for cipher, plain in order:
            if all(c in key for c in cipher):
                continue
            used = set(key.values())
            offers = 0
            for entry in lists[len(cipher)][1].get(pattern_code(cipher), []):
                if not fits(entry, cipher, key, used):
                    continue
                offers += 1
                if entry.upper() == plain:
                    found += 1
                    for c, p in zip(cipher, plain.lower()):
                        key[c] = p
                    break
            else:
                wasted += offers
            looked += offers
        solved += all(key.get(c) == p for c, p in truth.items())
    return {
        "quotations": len(quotations),
        "words": total,
        "in lists": in_lists / total,
        "first": first / total,
        "first 3": first3 / total,
        "first 10": first10 / total,
        "solved": solved / len(quotations),
        "offers per word found": looked / found if found else float("inf"),
        "offers for words never offered": wasted / looked if looked else 0.0,
    }


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("lists")
    parser.add_argument(
        "--quotations", default=os.path.join(here, "..", "bench", "quotations", "quotations.tsv")
    )
    parser.add_argument("--split", choices=("all", "test", "tune"), default="all")
    args = parser.parse_args()
    if not os.path.isdir(args.lists):
        sys.exit(f"measure-dictionary: {args.lists}: not a directory")
    quotations = read_quotations(args.quotations, args.split)
    if not quotations:
        sys.exit(f"measure-dictionary: {args.quotations}: no quotations in split {args.split}")
    figures = measure(load_lists(args.lists), quotations)
    print(f"lists: {args.lists}")
    print(f"quotations: {figures['quotations']} ({args.split}), words: {figures['words']}")
    print(f"words in the lists:                 {100 * figures['in lists']:5.1f} %")
    print(f"right word offered first:           {100 * figures['first']:5.1f} %")
    print(f"right word among the first 3:       {100 * figures['first 3']:5.1f} %")
    print(f"right word among the first 10:      {100 * figures['first 10']:5.1f} %")
    print(f"quotations solved by Match alone:   {100 * figures['solved']:5.1f} %")
    print(f"offers looked at per word found:    {figures['offers per word found']:7.2f}")
    print(
        "of those offers, for words never offered: "
        f"{100 * figures['offers for words never offered']:5.1f} %"
    )


if __name__ == "__main__":
    main()
