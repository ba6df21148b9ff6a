/*
 * Checks the edits that keep a key one-to-one, and the history that takes them back. An edit
 * changes the key in place and its result tells whether anything changed, while the history holds
 * steps made of the key before, the key after and the cursor. The caller links the two by
 * recording a step after an edit, as the last test does a thousand times before walking all the
 * way back.
 */
#include "keywright/tui/key_edits.h"
#include "keywright/tui/key_history.h"
#include "tests/keywright/tui/workbench_fixture.h"

#include <gtest/gtest.h>

namespace {

// The text needs 26 characters, one for each cipher letter from A to Z, with a dot for no letter.
// Nothing is checked here, so the tests can also build keys that break the rules.
tui::Key keyFrom(const std::string& text) {
    tui::Key key = tui::emptyKey();
    for (std::size_t i = 0; i < 26; ++i) {
        key[i] = text[i] == '.' ? tui::noLetter : text[i];
    }
    return key;
}

TEST(KeyEdits, AssignTakesTheLetterFromItsOwner) {
    struct Case {
        const char* what;
        const char* before;
        char cipher;
        char plain;
        bool changed;
        // The other cipher letter that lost the plain letter, or 0 if none did. Giving Z the e
        // that A holds yields 'A'; writing h over A's own t yields 0.
        char takenFrom;
        const char* after;
    };
    const Case cases[] = {
        {"a free letter", "..........................", 'C', 'e', true, 0,
         "..e......................."},
        {"a capital typed", "..........................", 'A', 'T', true, 0,
         "t........................."},
        {"taken from another cipher letter", "e.........................", 'Z', 'e', true, 'A',
         ".........................e"},
        {"replacing its own letter", "t.........................", 'A', 'h', true, 0,
         "h........................."},
        {"the same letter again", "t.........................", 'A', 't', false, 0,
         "t........................."},
    };
    for (const Case& c : cases) {
        tui::Key key = keyFrom(c.before);
        const tui::Assignment result = tui::assignLetter(key, c.cipher, c.plain);
        EXPECT_EQ(result.changed, c.changed) << c.what;
        EXPECT_EQ(result.takenFrom, c.takenFrom) << c.what;
        EXPECT_EQ(kwtest::keyText(key), c.after) << c.what;
        EXPECT_TRUE(tui::isValidKey(key)) << c.what;
    }
}

TEST(KeyEdits, RemoveClearAndValidity) {
    tui::Key key = keyFrom("ab........................");
    EXPECT_TRUE(tui::removeLetter(key, 'A'));
    EXPECT_FALSE(tui::removeLetter(key, 'A'));
    EXPECT_EQ(model::cipherLetterFor(key, 'b'), 'B');
    EXPECT_EQ(model::cipherLetterFor(key, 'a'), '\0');
    EXPECT_TRUE(tui::clearKey(key));
    EXPECT_FALSE(tui::clearKey(key));
    // Three ways to be invalid: one plain letter under two cipher letters, a capital, and a
    // character that is no letter.
    EXPECT_FALSE(tui::isValidKey(keyFrom("aa........................")));
    EXPECT_FALSE(tui::isValidKey(keyFrom("A.........................")));
    EXPECT_FALSE(tui::isValidKey(keyFrom("1.........................")));
}

TEST(KeyHistory, UndoRedoWithoutLimit) {
    tui::KeyHistory history;
    EXPECT_FALSE(history.undo());
    std::vector<tui::Key> keys{tui::emptyKey()};
    for (int i = 0; i < 1000; ++i) {
        tui::Key next = keys.back();
        // Each step is a real change: step 13 gives N the a that A got in step 0, and step 26
        // gives it back to A.
        tui::assignLetter(next, static_cast<char>('A' + i % 26), static_cast<char>('a' + i % 13));
        history.record({keys.back(), next, static_cast<std::size_t>(i)});
        keys.push_back(next);
    }
    for (int i = 999; i >= 0; --i) {
        const auto step = history.undo();
        ASSERT_TRUE(step);
        EXPECT_EQ(step->before, keys[static_cast<std::size_t>(i)]);
        EXPECT_EQ(step->cursor, static_cast<std::size_t>(i));
    }
    EXPECT_FALSE(history.undo());
    EXPECT_EQ(history.redo()->after, keys[1]);
    // A new change after undoing drops the steps that could have been redone.
    history.record({keys[1], tui::emptyKey(), 0});
    EXPECT_FALSE(history.redo());
    // The new step is on top with the empty key as its result, and below it is the first of the
    // thousand steps, which led to keys[1].
    EXPECT_EQ(history.undo()->after, tui::emptyKey());
    EXPECT_EQ(history.undo()->after, keys[1]);
}

} // namespace
