#!/usr/bin/env python3
"""Build the sample cryptograms from their plain texts.

Run from the top of the source tree:

    python3 examples/make-samples.py

For every answers/NAME.plain.txt this writes

    examples/NAME.txt          the cipher text
    answers/NAME.key.txt       the key, cipher letter -> plain letter

The key file has two lines:

    cipher: ABCDEFGHIJKLMNOPQRSTUVWXYZ
    plain:  <the plain letter for each cipher letter above>

Each sample gets its own key.  The generator is seeded with a fixed
string plus the sample's name, so the output is the same on every run.
Ordinary samples get a random key in which no letter stands for itself.
A sample whose name contains "caesar" gets a shifted alphabet and one
whose name contains "reversed" a reversed alphabet (see SHIFTS below).

Enciphering keeps word divisions, punctuation, line breaks and case:
an upper-case letter becomes an upper-case letter and a lower-case
letter a lower-case one.  Python 3 standard library only.
"""

import os
import random
import string
import sys

SEED = "keywright-samples-1"

# Shifted alphabet: cipher letter k stands for plain letter (k + s) mod 26.
CAESAR_SHIFT = 7
# Reversed alphabet: cipher letter k stands for plain letter
# (25 - k + s - 26) mod 26, 27 <= s <= 51.  s = 26 would give A->z, B->y ...
REVERSED_SHIFT = 40

UPPER = string.ascii_uppercase
LOWER = string.ascii_lowercase


def caesar_key(s):
    return "".join(LOWER[(k + s) % 26] for k in range(26))


def reversed_key(s):
    return "".join(LOWER[(25 - k + s - 26) % 26] for k in range(26))


def derangement(rng):
    letters = list(LOWER)
    while True:
        rng.shuffle(letters)
        if all(letters[k] != LOWER[k] for k in range(26)):
            return "".join(letters)


def key_for(name):
    if "caesar" in name:
        return caesar_key(CAESAR_SHIFT)
    if "reversed" in name:
        return reversed_key(REVERSED_SHIFT)
    return derangement(random.Random(SEED + ":" + name))


def encipher(text, key):
    # key[k] is the plain letter for cipher letter k; invert it.
    to_cipher = {}
    for k, p in enumerate(key):
        to_cipher[p] = LOWER[k]
    out = []
    for ch in text:
        if "a" <= ch <= "z":
            out.append(to_cipher[ch])
        elif "A" <= ch <= "Z":
            out.append(to_cipher[ch.lower()].upper())
        else:
            out.append(ch)
    return "".join(out)


def decipher(text, key):
    out = []
    for ch in text:
        if "a" <= ch <= "z":
            out.append(key[ord(ch) - ord("a")])
        elif "A" <= ch <= "Z":
            out.append(key[ord(ch) - ord("A")].upper())
        else:
            out.append(ch)
    return "".join(out)


def main():
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    answers = os.path.join(top, "answers")
    examples = os.path.join(top, "examples")
    names = sorted(f[: -len(".plain.txt")] for f in os.listdir(answers)
                   if f.endswith(".plain.txt"))
    if not names:
        sys.exit("no answers/*.plain.txt found")
    for name in names:
        with open(os.path.join(answers, name + ".plain.txt"),
                  encoding="ascii", newline="") as f:
            plain = f.read()
        key = key_for(name)
        assert sorted(key) == list(LOWER), name
        cipher = encipher(plain, key)
        assert decipher(cipher, key) == plain, name
        with open(os.path.join(examples, name + ".txt"), "w",
                  encoding="ascii", newline="") as f:
            f.write(cipher)
        with open(os.path.join(answers, name + ".key.txt"), "w",
                  encoding="ascii", newline="") as f:
            f.write("cipher: " + UPPER + "\n")
            f.write("plain:  " + key + "\n")
        print(name)


if __name__ == "__main__":
    main()
