// The letter field on the command line and the pattern prompt.
#include "workbench/match/pattern_entry.h"

#include "platform/video.h"
#include "tests/support/screen_probe.h"
#include "tests/support/scripted_keys.h"

#include <gtest/gtest.h>
#include <string>

namespace workbench {

namespace {

using namespace testing_support;

class LetterField : public DisplayTest {
  protected:
    // Runs the pattern prompt on the script; the pattern read, or "(ended)".
    std::string prompt(ScriptedKeys& keys) {
        pattern_.fill('#');
        const bool complete = promptForPattern(pattern_.data(), 18);
        EXPECT_EQ(keys.remaining(), 0u) << "keys left unread";
        return complete ? std::string(pattern_.data()) : "(ended)";
    }
    std::array<char, 20> pattern_{};
};

TEST_F(LetterField, PromptAndEmptyFieldOfDashes) {
    ScriptedKeys keys;
    keys.type("ab\r");
    const int bells = platform::bellCount();
    EXPECT_EQ(prompt(keys), "AB");
    EXPECT_EQ(platform::bellCount(), bells);
    EXPECT_EQ(rowText(23, 1, 22), "Enter pattern to match");
    EXPECT_EQ(rowText(23, 23, 42), " ab---------------- ");
    EXPECT_TRUE(attrsAre(23, 1, 41, 7));
    EXPECT_EQ(pattern_[18], '\0');
}

TEST_F(LetterField, LettersEchoedAsTypedStoredInCapitals) {
    ScriptedKeys keys;
    keys.type("kZy\r");
    EXPECT_EQ(prompt(keys), "KZY");
    EXPECT_EQ(rowText(23, 24, 27), "kZy-");
    EXPECT_EQ(platform::video().cursorColumn, 27);
}

TEST_F(LetterField, NineteenthLetterRingsTheBell) {
    ScriptedKeys keys;
    keys.type("abcdefghijklmnopqrs").byte(8).type("\r");
    const int bells = platform::bellCount();
    EXPECT_EQ(prompt(keys), "ABCDEFGHIJKLMNOPQ");
    EXPECT_EQ(platform::bellCount(), bells + 1);
    EXPECT_EQ(rowText(23, 24, 42), "abcdefghijklmnopq- ");
}

TEST_F(LetterField, BackspaceRestoresTheDash) {
    ScriptedKeys keys;
    keys.type("abc").byte(8).byte(8).type("x\r");
    EXPECT_EQ(prompt(keys), "AX");
    EXPECT_EQ(rowText(23, 24, 28), "ax---");
}

TEST_F(LetterField, RefusedKeysRingTheBellAndChangeNothing) {
    struct Case {
        const char* what;
        std::string keys;
        int bells;
    };
    const Case cases[] = {
        {"Backspace at the start", "\b", 1},
        {"Enter with one letter", "a\r", 1},
        {"Escape", "\x1b", 1},
        {"digits", "12", 2},
        {"space", " ", 1},
        {"punctuation", ".,-", 3},
    };
    for (const Case& c : cases) {
        platform::resetVideo();
        ScriptedKeys keys;
        keys.type(c.keys).type("hi\r");
        const int bells = platform::bellCount();
        const std::string pattern = prompt(keys);
        EXPECT_EQ(platform::bellCount(), bells + c.bells) << c.what;
        const std::string expected = c.keys == "a\r" ? "AHI" : "HI";
        EXPECT_EQ(pattern, expected) << c.what;
        EXPECT_EQ(rowText(23, 24, 24 + static_cast<int>(expected.size())),
                  std::string(expected.size() == 3 ? "ahi-" : "hi-"))
            << c.what;
    }
}

// A key with an extended code rings the bell once wherever the field stands, and its scan
// byte is never typed: the cursor keys' scan codes are the codes of H K M P G O, F9's of C.
TEST_F(LetterField, ExtendedKeysRingTheBellOnceAndTypeNothing) {
    const struct {
        const char* name;
        int scanCode;
    } cases[] = {
        {"up", scan::up},     {"down", scan::down},  {"left", scan::left}, {"right", scan::right},
        {"home", scan::home}, {"end", scan::end},    {"F9", scan::f9},     {"F10", scan::f10},
        {"F1", scan::f1},     {"delete", scan::del},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DisplayTest::SetUp();
        ScriptedKeys keys;
        // Before the first letter, between letters, and on a full field's last key.
        keys.extended(c.scanCode).type("a").extended(c.scanCode).type("b\r");
        const int bells = platform::bellCount();
        EXPECT_EQ(prompt(keys), "AB");
        EXPECT_EQ(platform::bellCount(), bells + 2);
        EXPECT_EQ(rowText(23, 24, 27), "ab--");
    }
}

TEST_F(LetterField, EndedKeyboardLeavesTheField) {
    ScriptedKeys keys;
    keys.type("ab").byte(-1);
    EXPECT_EQ(prompt(keys), "(ended)");
}

} // namespace

} // namespace workbench
