// The key decoder: what several terminals send for their keys, fed in whole or byte by byte,
// and the DOS key bytes that come out.
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using platform::KeyDecoder;

std::vector<int> drain(KeyDecoder& decoder) {
    std::vector<int> bytes;
    for (int byte = decoder.next(); byte >= 0; byte = decoder.next()) {
        bytes.push_back(byte);
    }
    return bytes;
}

// Feeds the bytes (a pause after all of them when asked) and collects the key bytes.
std::vector<int> decode(KeyDecoder& decoder, const std::string& bytes, bool pauseAfter = false) {
    std::vector<int> out;
    for (const char c : bytes) {
        decoder.feed(static_cast<unsigned char>(c));
        const std::vector<int> got = drain(decoder);
        out.insert(out.end(), got.begin(), got.end());
    }
    if (pauseAfter) {
        decoder.pause();
        const std::vector<int> got = drain(decoder);
        out.insert(out.end(), got.begin(), got.end());
    }
    return out;
}

class KeyDecoderTest : public ::testing::Test {
  protected:
    void SetUp() override { decoder.addBuiltinSequences(); }
    KeyDecoder decoder;
};

struct Case {
    const char* terminal;
    std::string bytes;
    std::vector<int> keys;
};

std::vector<int> ext(int scan) {
    return {0, scan};
}

TEST_F(KeyDecoderTest, SequencesOfCommonTerminals) {
    const Case cases[] = {
        {"xterm F1", "\033OP", ext(59)},
        {"xterm F4", "\033OS", ext(62)},
        {"xterm F5", "\033[15~", ext(63)},
        {"xterm F10", "\033[21~", ext(68)},
        {"xterm F11", "\033[23~", ext(133)},
        {"xterm F12", "\033[24~", ext(134)},
        {"xterm Shift-F1", "\033[1;2P", ext(84)},
        {"xterm Shift-F4", "\033[1;2S", ext(87)},
        {"xterm Shift-F5", "\033[15;2~", ext(88)},
        {"xterm Shift-F10", "\033[21;2~", ext(93)},
        {"xterm Shift-F11", "\033[23;2~", ext(135)},
        {"xterm Ctrl-F1", "\033[1;5P", ext(94)},
        {"xterm Ctrl-F12", "\033[24;5~", ext(138)},
        {"xterm Alt-F1", "\033[1;3P", ext(104)},
        {"xterm Alt-F10", "\033[21;3~", ext(113)},
        {"xterm Alt-F12", "\033[24;3~", ext(140)},
        {"old xterm Shift-F2", "\033O2Q", ext(85)},
        {"xterm Up", "\033[A", ext(72)},
        {"xterm application Left", "\033OD", ext(75)},
        {"xterm Home", "\033[H", ext(71)},
        {"xterm application End", "\033OF", ext(79)},
        {"VTE Insert", "\033[2~", ext(82)},
        {"VTE Delete", "\033[3~", ext(83)},
        {"VTE PgUp", "\033[5~", ext(73)},
        {"VTE PgDn", "\033[6~", ext(81)},
        {"tmux Home", "\033[1~", ext(71)},
        {"tmux End", "\033[4~", ext(79)},
        {"rxvt F1", "\033[11~", ext(59)},
        {"rxvt F4", "\033[14~", ext(62)},
        {"rxvt Home", "\033[7~", ext(71)},
        {"rxvt End", "\033[8~", ext(79)},
        {"rxvt Ctrl-F2", "\033[12^", ext(95)},
        {"rxvt Shift-F12", "\033[24$", ext(136)},
        {"Linux console F1", "\033[[A", ext(59)},
        {"Linux console F5", "\033[[E", ext(63)},
        {"Linux console Shift-F1", "\033[25~", ext(84)},
        {"Linux console Shift-F3", "\033[28~", ext(86)},
        {"Linux console Shift-F8", "\033[34~", ext(91)},
        {"Esc 1 for F1", "\0331", ext(59)},
        {"Esc 0 for F10", "\0330", ext(68)},
        {"Esc ! for Shift-F1", "\033!", ext(84)},
        {"Esc $ for Shift-F4", "\033$", ext(87)},
        {"Enter", "\r", {13}},
        {"Ctrl-J", "\n", {13}},
        {"Backspace 127", "\177", {8}},
        {"Backspace 8", "\b", {8}},
        {"Ctrl-C", "\003", {3}},
        {"letters", "aZ ", {'a', 'Z', ' '}},
        {"high bytes", "\xc3\xa9", {0xc3, 0xa9}},
        {"two keys at once", "\033OPx\033[A", {0, 59, 'x', 0, 72}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decode(decoder, c.bytes), c.keys) << c.terminal;
        EXPECT_FALSE(decoder.holding()) << c.terminal;
    }
}

TEST_F(KeyDecoderTest, SplitSequencesWaitForTheirRest) {
    for (const std::string bytes : {"\033[1;2P", "\033[21~", "\033OP", "\033[[B"}) {
        KeyDecoder fresh;
        fresh.addBuiltinSequences();
        for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
            fresh.feed(static_cast<unsigned char>(bytes[i]));
            EXPECT_EQ(fresh.next(), -1) << "after byte " << i << " of a sequence";
            EXPECT_TRUE(fresh.holding());
        }
        fresh.feed(static_cast<unsigned char>(bytes.back()));
        EXPECT_EQ(fresh.next(), 0);
        EXPECT_NE(fresh.next(), -1);
        EXPECT_EQ(fresh.next(), -1);
    }
}

TEST_F(KeyDecoderTest, LoneEscIsTheEscKeyAfterAPause) {
    decoder.feed(27);
    EXPECT_EQ(decoder.next(), -1);
    EXPECT_TRUE(decoder.holding());
    decoder.pause();
    EXPECT_EQ(drain(decoder), std::vector<int>{27});
    // Esc, a pause, then 1: the Esc key and the digit, not F1.
    EXPECT_EQ(decode(decoder, "\033", true), std::vector<int>{27});
    EXPECT_EQ(decode(decoder, "1"), std::vector<int>{'1'});
    // Esc Esc: the first is the Esc key at once, the second waits.
    EXPECT_EQ(decode(decoder, "\033\033", true), (std::vector<int>{27, 27}));
    // Esc followed by a key that makes no sequence: Esc, then the key.
    EXPECT_EQ(decode(decoder, "\033x"), (std::vector<int>{27, 'x'}));
    EXPECT_EQ(decode(decoder, "\033\r"), (std::vector<int>{27, 13}));
    // Esc [ and then a pause (Alt-[): both keys.
    EXPECT_EQ(decode(decoder, "\033[", true), (std::vector<int>{27, '['}));
    // Esc followed by a whole sequence: Esc, then that key.
    EXPECT_EQ(decode(decoder, "\033\033OQ"), (std::vector<int>{27, 0, 60}));
}

TEST_F(KeyDecoderTest, UnknownSequencesAreSwallowed) {
    const Case cases[] = {
        {"Shift-Up", "\033[1;2A", {}},
        {"keypad 5", "\033[E", {}},
        {"unknown SS3", "\033Ox", {}},
        {"unknown number", "\033[99~", {}},
        {"focus report", "\033[I", {}},
        {"Linux console unknown", "\033[[Z", {}},
        {"swallowed, then a key", "\033[1;9Aq", {'q'}},
        {"broken by Enter", "\033[1;\r", {13}},
        {"broken by a new sequence", "\033[2\033OP", {0, 59}},
        {"over-long parameters", "\033[" + std::string(40, '1') + "~z", {'z'}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decode(decoder, c.bytes), c.keys) << c.terminal;
        EXPECT_FALSE(decoder.holding()) << c.terminal;
    }
    // An unfinished sequence that stops is dropped as well.
    EXPECT_EQ(decode(decoder, "\033[1;", true), std::vector<int>{});
}

TEST(KeyDecoderTable, TerminfoSequencesComeFirstAndBadOnesAreRefused) {
    KeyDecoder decoder;
    EXPECT_TRUE(decoder.addSequence("\033[1;2P", 99));
    EXPECT_FALSE(decoder.addSequence("\033[1;2P", 84)); // already there: first meaning stays
    EXPECT_FALSE(decoder.addSequence("x", 59));         // must begin with Esc
    EXPECT_FALSE(decoder.addSequence("\033", 59));      // and be longer than Esc
    EXPECT_FALSE(decoder.addSequence("\033OP", 0));     // and stand for a key
    EXPECT_FALSE(decoder.addSequence(std::string(20, '\033').c_str(), 59)); // too long
    decoder.addBuiltinSequences();
    EXPECT_EQ(decode(decoder, "\033[1;2P"), (std::vector<int>{0, 99}));
    EXPECT_EQ(decode(decoder, "\033[1;2Q"), (std::vector<int>{0, 85}));
    // The table has room for the built-in sequences and all of a terminfo entry's.
    std::size_t added = 0;
    for (int i = 0; i < 1000; ++i) {
        const std::string sequence = "\033[" + std::to_string(i + 100) + "z";
        added += decoder.addSequence(sequence.c_str(), 59) ? 1 : 0;
    }
    EXPECT_EQ(decoder.bindingCount(), platform::keyBindingMax);
    EXPECT_GE(added, 100u);
}

TEST(KeyDecoderTable, TerminfoFunctionKeyNumbers) {
    const struct {
        int number;
        int scan;
    } cases[] = {{1, 59},   {10, 68},  {11, 133}, {12, 134}, {13, 84},  {22, 93}, {23, 135},
                 {24, 136}, {25, 94},  {34, 103}, {35, 137}, {36, 138}, {37, 0},  {48, 0},
                 {49, 104}, {58, 113}, {59, 139}, {60, 140}, {61, 0},   {0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(platform::terminfoFunctionKeyScan(c.number), c.scan) << "kf" << c.number;
    }
    EXPECT_EQ(platform::functionKeyScan(3, 4), 0); // no DOS code for Shift-Alt
}

TEST_F(KeyDecoderTest, ARawNulIsCtrlAtAndNeverTakesTheNextByteAsAScanCode) {
    // NUL then 'D' must not read as F10 (0, 68).
    EXPECT_EQ(decode(decoder, std::string("\0D", 2)), (std::vector<int>{0, 3, 'D'}));
    EXPECT_EQ(decode(decoder, std::string("\0\0", 2)), (std::vector<int>{0, 3, 0, 3}));
    // Esc, NUL and a pause: the Esc key, then Ctrl-@.
    EXPECT_EQ(decode(decoder, std::string("\033\0", 2), true), (std::vector<int>{27, 0, 3}));
    // Esc and NUL followed by more: the same, the rest afresh.
    EXPECT_EQ(decode(decoder, std::string("\033\0"
                                          "a",
                                          3)),
              (std::vector<int>{27, 0, 3, 'a'}));
    EXPECT_FALSE(decoder.holding());
}

TEST_F(KeyDecoderTest, AnyBytesAreSafe) {
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> pick(0, 9);
    const std::string pieces = "\033[O;0123456789~$^@PQRSABCDHF";
    for (int i = 0; i < 200000; ++i) {
        const int choice = pick(random);
        if (choice < 6) {
            decoder.feed(static_cast<unsigned char>(
                pieces[static_cast<std::size_t>(byte(random)) % pieces.size()]));
        } else if (choice < 9) {
            decoder.feed(static_cast<unsigned char>(byte(random)));
        } else {
            decoder.pause();
        }
        for (int out = decoder.next(); out >= 0; out = decoder.next()) {
            ASSERT_LE(out, 255);
        }
    }
    decoder.pause();
    drain(decoder);
    EXPECT_FALSE(decoder.holding());
    EXPECT_EQ(decode(decoder, "\033OP"), (std::vector<int>{0, 59}));
}

} // namespace
