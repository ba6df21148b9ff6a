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

// Feeds terminal byte streams to a KeyDecoder and compares the DOS key bytes that come out. The
// sequence table is filled first; after that each byte goes in through feed and results are taken
// with next until it returns a negative value. Bytes that could still grow into a sequence stay
// inside, which holding reports, and pause settles them when nothing more arrives. Where two
// sources give the same sequence a meaning, the one added first wins, so the order of filling
// matters.
std::vector<int> drain(KeyDecoder& decoder) {
    std::vector<int> bytes;
    for (int byte = decoder.next(); byte >= 0; byte = decoder.next()) {
        bytes.push_back(byte);
    }
    return bytes;
}

// Feeds the bytes (a pause after all of them when asked) and collects the key bytes.
std::vector<int> decode(KeyDecoder& decoder, const std::string& bytes, bool pauseAfter = false) {
    // Draining after each byte means that the decoder must decide on what it has seen so far, as
    // with a slow line.
    std::vector<int> out;
    for (const char c : bytes) {
        // Plain char may be signed; without the cast 0xC3 would arrive as a negative number.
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

// Each test gets a new decoder with the built-in sequences of the default family. Tests about the
// table itself use plain TEST and start with an empty one.
class KeyDecoderTest : public ::testing::Test {
  protected:
    void SetUp() override { decoder.addBuiltinSequences(); }
    KeyDecoder decoder;
};

// One input and the flat list of bytes expected for it. A special key takes two entries, 0 and its
// scan code; an empty list means that the input produces nothing.
struct Case {
    const char* terminal;
    std::string bytes;
    std::vector<int> keys;
};

// DOS reports a key without a character as 0 followed by its scan code, so F1 is 0, 59.
std::vector<int> ext(int scan) {
    return {0, scan};
}

TEST_F(KeyDecoderTest, SequencesOfCommonTerminals) {
    // F1 to F10 have scan codes 59 to 68, with Shift 84 to 93, with Ctrl 94 to 103 and with Alt
    // 104 to 113; F11 and F12 sit apart, from 133 to 140. In the xterm form the second parameter
    // is the modifier: 2 Shift, 3 Alt, 5 Ctrl. So "\033[21;3~" is F10 with Alt, 104 + 9 = 113.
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
        // The cases share one decoder, so bytes left over from one would spoil the next.
        EXPECT_FALSE(decoder.holding()) << c.terminal;
    }
}

TEST_F(KeyDecoderTest, SplitSequencesWaitForTheirRest) {
    // The list mixes lengths and forms: parameters, SS3, and the Linux console's double bracket,
    // whose second [ must not be taken as the end of a sequence.
    for (const std::string bytes : {"\033[1;2P", "\033[21~", "\033OP", "\033[[B"}) {
        KeyDecoder fresh;
        fresh.addBuiltinSequences();
        // The loop stops one byte short. For "\033[1;2P" the first five bytes give nothing, and
        // only P completes the key.
        for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
            fresh.feed(static_cast<unsigned char>(bytes[i]));
            EXPECT_EQ(fresh.next(), -1) << "after byte " << i << " of a sequence";
            EXPECT_TRUE(fresh.holding());
        }
        fresh.feed(static_cast<unsigned char>(bytes.back()));
        // The last byte releases both halves of the key together: 0, the scan code, then nothing
        // more.
        EXPECT_EQ(fresh.next(), 0);
        EXPECT_NE(fresh.next(), -1);
        EXPECT_EQ(fresh.next(), -1);
    }
}

TEST_F(KeyDecoderTest, LoneEscIsTheEscKeyAfterAPause) {
    // Esc is both a key and the first byte of every sequence, so the decoder cannot tell which it
    // is until another byte or a pause comes.
    decoder.feed(27);
    EXPECT_EQ(decoder.next(), -1);
    EXPECT_TRUE(decoder.holding());
    decoder.pause();
    EXPECT_EQ(drain(decoder), std::vector<int>{27});
    // Esc, a pause, then 1: the Esc key and the digit, not F1.
    EXPECT_EQ(decode(decoder, "\033", true), std::vector<int>{27});
    // The pause has used up the Esc. Without it, Esc and 1 together would have been F1.
    EXPECT_EQ(decode(decoder, "1"), std::vector<int>{'1'});
    // Esc Esc: the first is the Esc key at once, the second waits.
    EXPECT_EQ(decode(decoder, "\033\033", true), (std::vector<int>{27, 27}));
    // Esc followed by a key that makes no sequence: Esc, then the key.
    EXPECT_EQ(decode(decoder, "\033x"), (std::vector<int>{27, 'x'}));
    // The CR is still translated on its own after the Esc has been given out.
    EXPECT_EQ(decode(decoder, "\033\r"), (std::vector<int>{27, 13}));
    // Esc [ and then a pause (Alt-[): both keys.
    EXPECT_EQ(decode(decoder, "\033[", true), (std::vector<int>{27, '['}));
    // Esc followed by a whole sequence: Esc, then that key.
    EXPECT_EQ(decode(decoder, "\033\033OQ"), (std::vector<int>{27, 0, 60}));
}

TEST_F(KeyDecoderTest, UnknownSequencesAreSwallowed) {
    // A sequence that is well formed but has no binding is eaten up to its final byte: in
    // "\033[1;9Aq" the A ends it and q is typed. A control byte in the middle abandons the
    // sequence and counts itself, so Enter gives 13 and a new Esc starts over. Forty digits are
    // more than the decoder keeps, yet the rest is still eaten up to the ~, leaving only z.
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
    // Scan code 99 differs from the built-in 84 for the same bytes, so the output further down
    // shows which binding won.
    EXPECT_TRUE(decoder.addSequence("\033[1;2P", 99));
    EXPECT_FALSE(decoder.addSequence("\033[1;2P", 84)); // already there: first meaning stays
    EXPECT_FALSE(decoder.addSequence("x", 59));         // must begin with Esc
    EXPECT_FALSE(decoder.addSequence("\033", 59));      // and be longer than Esc
    EXPECT_FALSE(decoder.addSequence("\033OP", 0));     // and stand for a key
    EXPECT_FALSE(decoder.addSequence(std::string(20, '\033').c_str(), 59)); // too long
    decoder.addBuiltinSequences();
    // The sequence bound by hand keeps 99, while its neighbour, which only the built-in table
    // knows, gets 85.
    EXPECT_EQ(decode(decoder, "\033[1;2P"), (std::vector<int>{0, 99}));
    EXPECT_EQ(decode(decoder, "\033[1;2Q"), (std::vector<int>{0, 85}));
    // The table has room for the built-in sequences and all of a terminfo entry's.
    std::size_t added = 0;
    // The numbers 100 to 1099 make 1000 different sequences, more than the table can take. Once it
    // is full, addSequence must refuse and return false.
    for (int i = 0; i < 1000; ++i) {
        const std::string sequence = "\033[" + std::to_string(i + 100) + "z";
        added += decoder.addSequence(sequence.c_str(), 59) ? 1 : 0;
    }
    // The count stops exactly at the limit: every place is used and none beyond it.
    EXPECT_EQ(decoder.bindingCount(), platform::keyBindingMax);
    EXPECT_GE(added, 100u);
}

TEST(KeyDecoderTable, TerminfoFunctionKeyNumbers) {
    // In this numbering the kf numbers run in blocks of twelve: 1 to 12 plain, 13 to 24 Shift, 25
    // to 36 Ctrl, 37 to 48 without a DOS code, 49 to 60 Alt. So kf34 is the tenth Ctrl key, 94 + 9
    // = 103. A result of 0 means that there is no key to bind.
    const struct {
        int number;
        int scan;
    } cases[] = {{1, 59},   {10, 68},  {11, 133}, {12, 134}, {13, 84},  {22, 93}, {23, 135},
                 {24, 136}, {25, 94},  {34, 103}, {35, 137}, {36, 138}, {37, 0},  {48, 0},
                 {49, 104}, {58, 113}, {59, 139}, {60, 140}, {61, 0},   {0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(platform::terminfoFunctionKeyScan(c.number), c.scan) << "kf" << c.number;
    }
    // The modifier is 1 plus 1 for Shift plus 2 for Alt, hence 4.
    EXPECT_EQ(platform::functionKeyScan(3, 4), 0); // no DOS code for Shift-Alt
}

// Every F1..F12 sequence of the built-in table, written out: a terminal without a terminfo
// entry (or with a sparse one) gets its function keys from these alone.
TEST_F(KeyDecoderTest, EveryBuiltInFunctionKeySequence) {
    // The CSI numbers are not continuous: F5 is 15 and F6 is 17, F10 is 21 and F11 is 23. A table
    // computed by simple addition would be wrong from F6 on. The rxvt forms put the modifier in
    // the final byte, ^ for Ctrl and $ for Shift, so "\033[17^" is Ctrl-F6, 94 + 5 = 99.
    const Case cases[] = {
        {"SS3 F1", "\033OP", ext(59)},
        {"SS3 F2", "\033OQ", ext(60)},
        {"SS3 F3", "\033OR", ext(61)},
        {"SS3 F4", "\033OS", ext(62)},
        {"CSI 11~ F1", "\033[11~", ext(59)},
        {"CSI 12~ F2", "\033[12~", ext(60)},
        {"CSI 13~ F3", "\033[13~", ext(61)},
        {"CSI 14~ F4", "\033[14~", ext(62)},
        {"CSI 15~ F5", "\033[15~", ext(63)},
        {"CSI 17~ F6", "\033[17~", ext(64)},
        {"CSI 18~ F7", "\033[18~", ext(65)},
        {"CSI 19~ F8", "\033[19~", ext(66)},
        {"CSI 20~ F9", "\033[20~", ext(67)},
        {"CSI 21~ F10", "\033[21~", ext(68)},
        {"CSI 23~ F11", "\033[23~", ext(133)},
        {"CSI 24~ F12", "\033[24~", ext(134)},
        {"Linux F1", "\033[[A", ext(59)},
        {"Linux F2", "\033[[B", ext(60)},
        {"Linux F3", "\033[[C", ext(61)},
        {"Linux F4", "\033[[D", ext(62)},
        {"Linux F5", "\033[[E", ext(63)},
        {"Shift-F1", "\033[1;2P", ext(84)},
        {"Shift-F2", "\033[1;2Q", ext(85)},
        {"Shift-F3", "\033[1;2R", ext(86)},
        {"Shift-F4", "\033[1;2S", ext(87)},
        {"Shift-F5", "\033[15;2~", ext(88)},
        {"Shift-F6", "\033[17;2~", ext(89)},
        {"Shift-F7", "\033[18;2~", ext(90)},
        {"Shift-F8", "\033[19;2~", ext(91)},
        {"Shift-F9", "\033[20;2~", ext(92)},
        {"Shift-F10", "\033[21;2~", ext(93)},
        {"Shift-F12", "\033[24;2~", ext(136)},
        {"Ctrl-F6", "\033[17;5~", ext(99)},
        {"Alt-F6", "\033[17;3~", ext(109)},
        {"rxvt Ctrl-F6", "\033[17^", ext(99)},
        {"rxvt Shift-F11", "\033[23$", ext(135)},
        {"Esc 6 for F6", "\0336", ext(64)},
        {"Esc @ for Shift-F2", "\033@", ext(85)},
        {"Esc # for Shift-F3", "\033#", ext(86)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decode(decoder, c.bytes), c.keys) << c.terminal;
        EXPECT_FALSE(decoder.holding()) << c.terminal;
    }
}

// The terminfo function keys of a few terminals, as their entries give them.
struct Entry {
    const char* term;
    // Only the keys that matter to the tests are listed; a number that is absent stands for a
    // capability the entry lacks.
    std::vector<std::pair<int, const char*>> keys; // kf number, sequence
};

// kf13 carries the modifier parameter 2, which marks a terminal that reports Shift as a modifier.
// Its kf13 to kf17 are then Shift-F1 to Shift-F5.
const Entry xtermEntry{"xterm-256color",
                       {{1, "\033OP"},
                        {11, "\033[23~"},
                        {12, "\033[24~"},
                        {13, "\033[1;2P"},
                        {14, "\033[1;2Q"},
                        {15, "\033[1;2R"},
                        {16, "\033[1;2S"},
                        {17, "\033[15;2~"}}};
// kf13 is "\033[25~", the code of a thirteenth function key. On such a terminal Shift adds ten to
// the key, so kf13 is Shift-F3 and kf20 is Shift-F10.
const Entry linuxEntry{"linux",
                       {{1, "\033[[A"},
                        {11, "\033[23~"},
                        {12, "\033[24~"},
                        {13, "\033[25~"},
                        {14, "\033[26~"},
                        {15, "\033[28~"},
                        {16, "\033[29~"},
                        {20, "\033[34~"}}};
// The same rule as for linux, with rxvt's own final bytes: kf21 is Shift-F11 and kf23 is Ctrl-F1.
const Entry rxvtEntry{"rxvt",
                      {{1, "\033[11~"},
                       {11, "\033[23~"},
                       {12, "\033[24~"},
                       {13, "\033[25~"},
                       {14, "\033[26~"},
                       {21, "\033[23$"},
                       {23, "\033[11^"}}};
// Without kf13 the family has to come from the terminal's name.
const Entry screenEntry{"screen", {{1, "\033OP"}, {11, "\033[23~"}, {12, "\033[24~"}}};
// An empty entry: both the family and every key must come from the name and the built-in table.
const Entry noEntry{"rxvt-unicode", {}};

// A decoder filled the way the terminal layer fills it: the entry's keys read as its family
// has them, then the built-in sequences of that family.
KeyDecoder decoderFor(const Entry& entry) {
    // Stays null when the entry has no kf13, which sends shiftedKeysFor to the name.
    const char* kf13 = nullptr;
    for (const auto& [number, bytes] : entry.keys) {
        if (number == 13) {
            kf13 = bytes;
        }
    }
    // The family must be known before any key is added, because the same number means different
    // keys: kf13 is Shift-F1 (84) in one family and Shift-F3 (86) in the other. That is why the
    // entry is walked twice.
    const platform::ShiftedKeys family = platform::shiftedKeysFor(entry.term, kf13);
    KeyDecoder decoder;
    for (const auto& [number, bytes] : entry.keys) {
        decoder.addFunctionKey(number, bytes, family);
    }
    // The built-in sequences come last, so they fill gaps and leave the entry's own meanings
    // alone.
    decoder.addBuiltinSequences(family);
    return decoder;
}

TEST(KeyDecoderFamilies, ShiftF1ToF4OfEachFamily) {
    // The same bytes can differ by family: "\033[25~" is Shift-F3 where Shift adds ten and is
    // swallowed on xterm and screen. "\033[23~" is sent there for both F11 and Shift-F1, and F11
    // wins in every family. With the empty entry "\033[31~" is the seventeenth key, 10 + 7, so
    // Shift-F7, 84 + 6 = 90.
    const struct {
        // A reference to one of the constants above, which outlive the test, so no entry is
        // copied.
        const Entry& entry;
        const char* key;
        std::string bytes;
        std::vector<int> keys;
    } cases[] = {
        {xtermEntry, "Shift-F1", "\033[1;2P", ext(84)},
        {xtermEntry, "Shift-F2", "\033[1;2Q", ext(85)},
        {xtermEntry, "Shift-F3", "\033[1;2R", ext(86)},
        {xtermEntry, "Shift-F4", "\033[1;2S", ext(87)},
        {xtermEntry, "F11", "\033[23~", ext(133)},
        {xtermEntry, "a VT220 F13, not placed", "\033[25~", {}},
        {xtermEntry, "a VT220 F14, not placed", "\033[26~", {}},
        {screenEntry, "Shift-F1 passed through", "\033[1;2P", ext(84)},
        {screenEntry, "CSI 25~, not placed", "\033[25~", {}},
        {linuxEntry, "Shift-F1, taken as F11", "\033[23~", ext(133)},
        {linuxEntry, "Shift-F2, taken as F12", "\033[24~", ext(134)},
        {linuxEntry, "Shift-F3", "\033[25~", ext(86)},
        {linuxEntry, "Shift-F4", "\033[26~", ext(87)},
        {linuxEntry, "Shift-F5", "\033[28~", ext(88)},
        {linuxEntry, "Shift-F10", "\033[34~", ext(93)},
        {rxvtEntry, "Shift-F1, taken as F11", "\033[23~", ext(133)},
        {rxvtEntry, "Shift-F2, taken as F12", "\033[24~", ext(134)},
        {rxvtEntry, "Shift-F3", "\033[25~", ext(86)},
        {rxvtEntry, "Shift-F4", "\033[26~", ext(87)},
        {rxvtEntry, "Shift-F11", "\033[23$", ext(135)},
        {rxvtEntry, "Ctrl-F1", "\033[11^", ext(94)},
        {noEntry, "Shift-F1, taken as F11", "\033[23~", ext(133)},
        {noEntry, "Shift-F3", "\033[25~", ext(86)},
        {noEntry, "Shift-F4", "\033[26~", ext(87)},
        {noEntry, "Shift-F7", "\033[31~", ext(90)},
    };
    for (const auto& c : cases) {
        // A new decoder for each case, since the table depends on the entry.
        KeyDecoder decoder = decoderFor(c.entry);
        EXPECT_EQ(decode(decoder, c.bytes), c.keys) << c.entry.term << " " << c.key;
        EXPECT_FALSE(decoder.holding()) << c.entry.term << " " << c.key;
        // The Esc alternates work in every family.
        EXPECT_EQ(decode(decoder, "\033!\033@\033#\033$"),
                  (std::vector<int>{0, 84, 0, 85, 0, 86, 0, 87}))
            << c.entry.term;
    }
}

TEST(KeyDecoderFamilies, FamilyFromTheEntryThenTheName) {
    using platform::ShiftedKeys;
    // A kf13 that is present decides, even against the name; a null or empty one leaves the choice
    // to the name. The name is matched from its start, so "linux-16color" counts as linux and
    // "alinux" does not. An unknown or null name gives Modifier.
    const struct {
        const char* term;
        const char* kf13;
        ShiftedKeys family;
    } cases[] = {
        {"xterm-256color", "\033[1;2P", ShiftedKeys::Modifier},
        {"tmux-256color", "\033[1;2P", ShiftedKeys::Modifier},
        {"linux", "\033[25~", ShiftedKeys::PlusTen},
        {"rxvt-unicode-256color", "\033[25~", ShiftedKeys::PlusTen},
        {"vt220", "\033[25~", ShiftedKeys::PlusTen},
        {"linux", "\033[1;2P", ShiftedKeys::Modifier}, // the entry has the last word
        {"xterm", "\033[25~", ShiftedKeys::PlusTen},
        {"linux-16color", nullptr, ShiftedKeys::PlusTen},
        {"rxvt", "", ShiftedKeys::PlusTen},
        {"urxvt", nullptr, ShiftedKeys::PlusTen},
        {"screen", nullptr, ShiftedKeys::Modifier},
        {"alinux", nullptr, ShiftedKeys::Modifier},
        {nullptr, nullptr, ShiftedKeys::Modifier},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::shiftedKeysFor(c.term, c.kf13), c.family)
            << (c.term == nullptr ? "no TERM" : c.term);
    }
}

TEST(KeyDecoderFamilies, TerminfoNumbersWhereShiftAddsTen) {
    // Here the numbers 1 to 12 are plain, 13 to 22 are Shift-F3 to Shift-F12, and 23 to 34 are
    // Ctrl-F1 to Ctrl-F12. So kf13 is Shift-F3, 84 + 2 = 86. From 35 on there is nothing, and
    // kf49, which is Alt-F1 in the other numbering, gives 0.
    const struct {
        int number;
        int scan;
    } cases[] = {{1, 59},   {10, 68},  {11, 133}, {12, 134}, {13, 86}, {14, 87},
                 {15, 88},  {20, 93},  {21, 135}, {22, 136}, {23, 94}, {32, 103},
                 {33, 137}, {34, 138}, {35, 0},   {49, 0},   {0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(platform::terminfoFunctionKeyScan(c.number, platform::ShiftedKeys::PlusTen),
                  c.scan)
            << "kf" << c.number;
    }
}

// In the output a 0 announces a scan code, so a raw NUL cannot go out alone: the reader would join
// it to the next byte. It goes out as 0, 3, the DOS bytes for Ctrl-@.
TEST_F(KeyDecoderTest, ARawNulIsCtrlAtAndNeverTakesTheNextByteAsAScanCode) {
    // NUL then 'D' must not read as F10 (0, 68).
    EXPECT_EQ(decode(decoder, std::string("\0D", 2)), (std::vector<int>{0, 3, 'D'}));
    // The explicit length is needed because a string built from the literal alone would end at the
    // first NUL.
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
    // A fixed seed makes a failing run repeatable.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> pick(0, 9);
    // Characters that sequences are made of, so that random input often gets deep into one;
    // uniform bytes would rarely pass the first Esc.
    const std::string pieces = "\033[O;0123456789~$^@PQRSABCDHF";
    for (int i = 0; i < 200000; ++i) {
        // Of the ten values, six feed a piece of a sequence, three feed an arbitrary byte and one
        // is a pause.
        const int choice = pick(random);
        if (choice < 6) {
            decoder.feed(static_cast<unsigned char>(
                pieces[static_cast<std::size_t>(byte(random)) % pieces.size()]));
        } else if (choice < 9) {
            decoder.feed(static_cast<unsigned char>(byte(random)));
        } else {
            decoder.pause();
        }
        // Taking all output after every step keeps results from piling up. A negative value ends
        // the loop, so the check leaves 0 to 255 as the range of a key byte.
        for (int out = decoder.next(); out >= 0; out = decoder.next()) {
            ASSERT_LE(out, 255);
        }
    }
    // Settles whatever the last random bytes began, so that nothing may be held afterwards.
    decoder.pause();
    drain(decoder);
    EXPECT_FALSE(decoder.holding());
    // After all that noise an ordinary F1 must still decode, which shows that no stale state
    // remains.
    EXPECT_EQ(decode(decoder, "\033OP"), (std::vector<int>{0, 59}));
}

} // namespace
