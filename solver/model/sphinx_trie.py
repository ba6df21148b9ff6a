"""Reads the word pairs of a CMU Sphinx language model in its binary trie form (the
en-us.lm.bin of the Debian package pocketsphinx-en-us), for make_model.py.

The file holds, in order: the header text "Trie Language Model"; the order (one byte) and
the number of n-grams of each order (little-endian 32-bit); a 32-bit word no longer used;
the quantisation tables (for each middle order a table of 2^16 probabilities and one of 2^16
backoffs, then one of 2^16 probabilities for the longest order, as 32-bit floats); the
unigrams, one more than counted (probability and backoff as floats, then the index of their
first entry in the next order); the bit-packed entries of each middle order and of the
longest; and the words, each ended by a zero byte, after their total length.

The trie runs backwards: a unigram is the last word of an n-gram, and its entries in the
second order are the words before it. A middle entry packs the word's index, the quantised
backoff (16 bits), the quantised probability (16 bits) and the index of its first entry in
the next order, from the lowest bit up. Probabilities are logarithms to the base 1.0001.
"""
import math
import struct

HEADER = b"Trie Language Model"
QUANT_BITS = 16
LOG_BASE = 1.0001
# The order of the models read: trigrams, whose bigrams are a middle order.
ORDER = 3


def required_bits(largest):
    """How many bits hold every value up to largest."""
    return largest.bit_length()


def packed_size(entries, total_bits):
    """The bytes an order's entries take, with the entry after the last and the slack the
    reader of 64-bit words needs."""
    return ((1 + entries) * total_bits + 7) // 8 + 8


class TrieModel:
    """The unigrams and bigrams of a trie file, probabilities in natural logarithms."""

    def __init__(self, data):
        if data[:len(HEADER)] != HEADER:
            raise ValueError("not a trie language model")
        at = len(HEADER)
        self.order = data[at]
        at += 1
        if self.order != ORDER:
            raise ValueError(f"only models of order {ORDER} are read")
        self.counts = list(struct.unpack_from(f"<{self.order}I", data, at))
        at += 4 * self.order + 4
        # A probability table and a backoff table for the pairs, then a probability table for
        # the triples.
        table = 1 << QUANT_BITS
        self.pair_probs = struct.unpack_from(f"<{table}f", data, at)
        at += 4 * 3 * table
        unigrams = list(struct.iter_unpack("<ffI", data[at:at + 12 * (self.counts[0] + 1)]))
        at += 12 * (self.counts[0] + 1)
        self.unigram_probs = [u[0] for u in unigrams]
        self.unigram_backoffs = [u[1] for u in unigrams]
        self.unigram_next = [u[2] for u in unigrams]
        self.word_bits = required_bits(self.counts[0])
        self.pair_start = at
        self.pair_bits = self.word_bits + 2 * QUANT_BITS + required_bits(self.counts[2])
        at += packed_size(self.counts[1], self.pair_bits)
        at += packed_size(self.counts[2], self.word_bits + QUANT_BITS)
        length = struct.unpack_from("<i", data, at)[0]
        at += 4
        self.words = [w.decode("utf-8", "replace")
                      for w in data[at:at + length].split(b"\0")[:self.counts[0]]]
        self.data = data

    def read_bits(self, offset, length):
        start = offset >> 3
        value = int.from_bytes(self.data[start:start + 4], "little")
        return (value >> (offset & 7)) & ((1 << length) - 1)

    def natural(self, value):
        return value * math.log(LOG_BASE)

    def unigram_log_prob(self, word):
        return self.natural(self.unigram_probs[word])

    def unigram_log_backoff(self, word):
        return self.natural(self.unigram_backoffs[word])

    def pairs(self):
        """Every bigram as (first word, second word, natural log of the second's probability
        after the first), the words as indices into self.words."""
        for second in range(self.counts[0]):
            for entry in range(self.unigram_next[second], self.unigram_next[second + 1]):
                offset = self.pair_start * 8 + entry * self.pair_bits
                first = self.read_bits(offset, self.word_bits)
                prob = self.pair_probs[self.read_bits(offset + self.word_bits + QUANT_BITS,
                                                      QUANT_BITS)]
                yield first, second, self.natural(prob)


def read(path):
    with open(path, "rb") as handle:
        return TrieModel(handle.read())
