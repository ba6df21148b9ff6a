// The solution file's one form: its name after the cipher file, the text's lines, and the
// text, its reading in the text's own case and punctuation, and the key both ways.
#include "model/solution_export.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// The directory and the last extension are dropped, so sunday.cry.txt keeps its inner ".cry".
// Where no name is left, as with "../" or an empty path, "puzzle" stands in for it.
TEST(SolutionExport, NamedAfterTheCipherFile) {
    const std::pair<std::string, std::string> cases[] = {
        {"q.txt", "q-solution.txt"},       {"news/sunday.cry.txt", "sunday.cry-solution.txt"},
        {"puzzle", "puzzle-solution.txt"}, {"../", "puzzle-solution.txt"},
        {"", "puzzle-solution.txt"},
    };
    for (const auto& [cipher, expected] : cases) {
        EXPECT_EQ(model::solutionFileName(cipher), expected) << cipher;
    }
}

// A CR is dropped only when an LF follows it directly; elsewhere it stays in the line. An LF at
// the very end opens no further line, but two in a row give an empty one.
TEST(SolutionExport, LinesEndAtLfOrCrLf) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {}},
        {"AB", {"AB"}},
        {"AB\n", {"AB"}},
        {"AB\r\nCD\n", {"AB", "CD"}},
        {"AB\n\nCD", {"AB", "", "CD"}},
        {"A\rB\n", {"A\rB"}},
        {"AB\r", {"AB\r"}},
    };
    for (const auto& [bytes, expected] : cases) {
        EXPECT_EQ(model::textLines(bytes), expected) << bytes;
    }
}

TEST(SolutionExport, TheTextItsReadingAndTheKeyBothWays) {
    model::KeyTable key = model::emptyKey();
    // These two entries are the whole key, so z stays unread and shows as an underscore.
    model::assignLetter(key, 'Q', 't');
    model::assignLetter(key, 'X', 'h');
    const std::string text =
        model::solutionText("q.txt", model::textLines("Qxz, QX!\r\n\"zzq\" 42\n"), key);
    // Qxz becomes Th_, each letter in the case of its cipher letter. In the key lines t stands
    // under Q, at place 16 counted from 0, and the inverse has X under h, at place 7, and Q under
    // t, at place 19.
    EXPECT_EQ(text, "keywright: the solution of q.txt\n"
                    "\n"
                    "The cipher text:\n"
                    "Qxz, QX!\n"
                    "\"zzq\" 42\n"
                    "\n"
                    "The reading:\n"
                    "Th_, TH!\n"
                    "\"__t\" 42\n"
                    "\n"
                    "The key, cipher to plain:\n"
                    "ABCDEFGHIJKLMNOPQRSTUVWXYZ\n"
                    "________________t______h__\n"
                    "\n"
                    "The key, plain to cipher:\n"
                    "abcdefghijklmnopqrstuvwxyz\n"
                    "_______X___________Q______\n");
    // A file written in this form is recognised as a solution; other text, or none, is not.
    EXPECT_TRUE(model::isSolutionText(text));
    EXPECT_FALSE(model::isSolutionText("my own notes\n"));
    EXPECT_FALSE(model::isSolutionText(""));
}

} // namespace
