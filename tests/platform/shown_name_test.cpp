// How names are shown in messages: control characters made harmless on a terminal only.
#include "platform/shown_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each control byte turns into one question mark and nothing is removed, so the length stays the
// same. In the second case the two escapes and the bell give three marks, and the rest of each
// sequence stays as ordinary text such as [2J.
TEST(ShownName, ControlCharactersBecomeQuestionMarksOnATerminalOnly) {
    struct {
        std::string name;
        std::string onTerminal;
    } cases[] = {
        {"puzzle.txt", "puzzle.txt"},
        {"nope\x1b[2J\x1b]2;TITLE\a", "nope?[2J?]2;TITLE?"},
        {std::string("a\x01\x1f\x7f z", 6), "a??? z"},
        {"tab\there\r\n", "tab?here??"},
        {"\xC3\xA9t\xC3\xA9 ~!", "\xC3\xA9t\xC3\xA9 ~!"}, // bytes above 127 and printables stay
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::shownName(c.name, true), c.onTerminal) << c.name;
        EXPECT_EQ(platform::shownName(c.name, false), c.name)
            << "a pipe gets the bytes as they are";
    }
}

// Line feeds and tabs pass here, unlike in shownName: a carriage return and line feed give two
// marks there, but one mark and a real line feed here.
TEST(ShownText, KeepsLineFeedsAndTabsAndShowsOtherControlsAsQuestionMarks) {
    struct {
        // A std::string so that the nul case, built with its length of 9, keeps its zero byte.
        std::string text;
        std::string onTerminal;
    } cases[] = {
        {"two\nlines\n", "two\nlines\n"},
        {"a\tb", "a\tb"},
        {"dos\r\n", "dos?\n"},
        {"\x1b]2;TITLE\a\x1b[2J", "?]2;TITLE??[2J"},
        {std::string("nul\0here\x7f", 9), "nul?here?"},
        {"\xC3\xA9 ~!", "\xC3\xA9 ~!"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::shownText(c.text, true), c.onTerminal) << c.text;
        EXPECT_EQ(platform::shownText(c.text, false), c.text)
            << "a pipe gets the bytes as they are";
    }
}

} // namespace
