// The key reads: the raw key event, the command keys and the letter reads.
#include "platform/keyboard.h"
#include "tests/support/scripted_keys.h"
#include "workbench/core/keys.h"

#include <gtest/gtest.h>

#include <string>

namespace workbench {

namespace {

using testing_support::ScriptedKeys;
namespace scan = testing_support::scan;

// An ordinary key comes back as its character with scan byte 0, an extended key as character 0
// with its scan byte. The last two zero bytes are one key, read by one call, so three reads empty
// the script.
TEST(ReadKeyTest, OrdinaryAndExtendedKeys) {
    ScriptedKeys keys;
    keys.type("q").extended(scan::f3).byte(0).byte(0);
    // Both outputs start at 9, a value no step expects, so a 0 found later must have been written
    // by the read.
    unsigned char character = 9;
    unsigned char scanByte = 9;
    readKey(character, scanByte);
    EXPECT_EQ(character, 'q');
    EXPECT_EQ(scanByte, 0);
    readKey(character, scanByte);
    EXPECT_EQ(character, 0);
    EXPECT_EQ(scanByte, scan::f3);
    readKey(character, scanByte);
    EXPECT_EQ(character, 0);
    EXPECT_EQ(scanByte, 0);
    EXPECT_EQ(keys.remaining(), 0u);
}

// One extended key and the character that readCommandKey must return for it.
struct CommandKeyCase {
    int scanCode;
    char code;
};

TEST(ReadCommandKeyTest, EachCommandKeyGivesItsCode) {
    const CommandKeyCase cases[] = {
        {scan::f1, '1'},      {scan::f2, '2'},      {scan::f3, '3'},      {scan::f4, '4'},
        {scan::f5, '5'},      {scan::f6, '6'},      {scan::f7, '7'},      {scan::f8, '8'},
        {scan::f9, '9'},      {scan::f10, '0'},     {scan::shiftF1, '~'}, {scan::shiftF2, 'a'},
        {scan::shiftF3, 'b'}, {scan::shiftF4, 'c'},
    };
    for (const CommandKeyCase& c : cases) {
        // Each case gets its own script, so a key left unread in one case cannot be taken as the
        // answer in the next.
        ScriptedKeys keys;
        keys.extended(c.scanCode);
        EXPECT_EQ(readCommandKey(), c.code) << "scan code " << c.scanCode;
        EXPECT_EQ(keys.remaining(), 0u);
    }
}

// Each script holds keys that must be passed over, then F2.
struct IgnoredCase {
    const char* name;
    // A std::string, not a character pointer, because one case consists of zero bytes, which would
    // end a C string at once.
    std::string ordinary;
    int scanCode; // 0: no extended key
};

TEST(ReadCommandKeyTest, EveryOtherKeyIsPassedOver) {
    // The byte 0 case needs two zeros. A single one would pair with the leading 0 of the F2 that
    // follows, and the scan code of F2 would then arrive as an ordinary character.
    const IgnoredCase cases[] = {
        {"letters", "aZq", 0},
        {"digits", "0123456789", 0},
        {"Enter", "\r", 0},
        {"Esc", "\x1b", 0},
        {"space and punctuation", " ~;", 0},
        {"byte 0 as an ordinary key", std::string(1, '\0') + std::string(1, '\0'), 0},
        {"cursor up", "", scan::up},
        {"cursor left", "", scan::left},
        {"home", "", scan::home},
        {"page down", "", scan::pageDown},
        {"delete", "", scan::del},
        {"F11", "", scan::f11},
        {"F12", "", scan::f12},
        {"Ctrl-F1", "", 94},
        {"Alt-F1", "", 104},
        {"Shift-F5", "", scan::shiftF5},
        {"extended code 58", "", 58},
        {"extended code 69", "", 69},
    };
    for (const IgnoredCase& c : cases) {
        ScriptedKeys keys;
        keys.type(c.ordinary);
        if (c.scanCode != 0) {
            keys.extended(c.scanCode);
        }
        // F2 ends every script. A result of '2' with nothing left unread shows that the earlier
        // keys were consumed without giving a code of their own.
        keys.extended(scan::f2);
        EXPECT_EQ(readCommandKey(), '2') << c.name;
        EXPECT_EQ(keys.remaining(), 0u) << c.name;
    }
}

TEST(ReadCommandKeyTest, LeftOverScanByteOfAnAnyKeyWaitIsIgnored) {
    // A wait for any key takes only the 0 of F5; its 63 then arrives as an ordinary key.
    ScriptedKeys keys;
    // The answer must come from F10. A '5' here would mean that the stray byte had been taken for
    // a scan code although no 0 came before it.
    keys.byte(scan::f5).extended(scan::f10);
    EXPECT_EQ(readCommandKey(), '0');
}

TEST(ReadLetterTest, TakesOnlyLowerCaseLetters) {
    ScriptedKeys keys;
    // Capitals are passed over, not converted: the read goes by A, the blank, Z, 9, Enter and both
    // extended keys before it stops at m.
    keys.type("A Z9\r").extended(scan::f1).extended(scan::up).type("m");
    EXPECT_EQ(readLetter(), 'm');
    EXPECT_EQ(keys.remaining(), 0u);
}

TEST(ReadLetterTest, OrBlankAlsoTakesTheSpaceBar) {
    ScriptedKeys keys;
    // The first read stops at the space and leaves "5z" waiting. The second passes over the 5 and
    // takes the z.
    keys.type("QX\t").extended(scan::f10).type(" ").type("5z");
    EXPECT_EQ(readLetterOrBlank(), ' ');
    EXPECT_EQ(readLetterOrBlank(), 'z');
    EXPECT_EQ(keys.remaining(), 0u);
}

// When the keyboard has ended for good the reads stop waiting: the command read quits.
TEST(ReadCommandKeyTest, EndedKeyboardGivesQuit) {
    // The key source is shared by the whole program, so the old one is kept and put back at the
    // end. The checks between are EXPECT, not ASSERT, so a failure still reaches the line that
    // restores it.
    platform::KeySource* previous = platform::keySource();
    platform::setKeySource(nullptr);
    // This is the code that Shift-F1 gives, so a caller handles a keyboard that has ended just as
    // it handles that key. The letter read answers with a blank, the same as the space bar.
    EXPECT_EQ(readCommandKey(), '~');
    EXPECT_EQ(readLetterOrBlank(), ' ');
    platform::setKeySource(previous);
}

} // namespace

} // namespace workbench
