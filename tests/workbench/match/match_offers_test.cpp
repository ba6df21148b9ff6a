// The dictionary search and the offers: which entries are offered, in which order, and what
// each answer leaves in the key and the decipherment.
#include "workbench/match/match_offers.h"

#include "platform/video.h"
#include "screen/screen.h"
#include "tests/support/recording_keys.h"
#include "tests/support/screen_probe.h"
#include "tests/support/temp_file.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace workbench {

namespace {

using namespace testing_support;

// Row 23 is read from column 1 and this text is looked for at offset 13, so an offer starts at
// column 14 and its 53 characters end at column 66.
const std::string offerLine = "CONTINUE = space bar,  ACCEPT = 'a',  END = any other";
// The two blanks at each end belong to the message: with them it is 42 characters long and fills
// columns 19 to 60, the stretch checked for text and attribute.
const std::string statusLine = "  Please wait - searching my dictionary!  ";

// Each test writes a word list into the temporary directory, scripts the keys, runs search() and
// then compares the key and the decipherment. Both start without a solved letter, so whatever a
// test finds in them comes from the search or from its own setup.
class Search : public DisplayTest {
  protected:
    void SetUp() override {
        DisplayTest::SetUp();
        key_.fill(' ');
        setText("XQX QZ.");
    }

    // The bytes are copied without a terminator, so length_ alone marks the end of the text.
    // Ciphertext letters start as blanks in the decipherment and other characters stand for
    // themselves: "XQX QZ." gives six blanks and the full stop.
    void setText(const std::string& cipher) {
        length_ = static_cast<int>(cipher.size());
        std::memcpy(cipher_.data(), cipher.data(), cipher.size());
        for (std::size_t i = 0; i < cipher.size(); ++i) {
            const char c = cipher[i];
            plain_[i] = c >= 'A' && c <= 'Z' ? ' ' : c;
        }
    }

    std::string plain() const {
        return std::string(plain_.data(), static_cast<std::size_t>(length_));
    }

    MatchOutcome search(const char* pattern) {
        const MatchOutcome outcome =
            searchDictionary(pattern, cipher_.data(), plain_.data(), key_, length_);
        accepted_ = outcome == MatchOutcome::Accepted;
        return outcome;
    }

    TempDir dir_;
    // Must stay declared after dir_, because members are initialised in order of declaration and
    // this one reads the path of dir_.
    WorkingDirectory here_{dir_.path()};
    KeyTable key_{};
    TextArray cipher_{};
    TextArray plain_{};
    int length_ = 0;
    bool accepted_ = false;
};

// XQX needs the same letter in first and third place, so THE is passed over, and "ab" is too
// short. Four entries remain, and the four spaces answer one offer each.
TEST_F(Search, EveryFittingEntryOfferedOnceInListOrder) {
    dir_.write("03.dct", "DID\r\nTHE\r\nTOT\r\nab\r\nPOP\r\nEYE\r\n");
    RecordingKeys keys("    ");
    EXPECT_NE(search("XQX"), MatchOutcome::NoList);
    EXPECT_FALSE(accepted_);
    ASSERT_EQ(keys.seen().size(), 4u);
    const char* offered[] = {"DID", "TOT", "POP", "EYE"};
    for (int i = 0; i < 4; ++i) {
        const auto& seen = keys.seen()[static_cast<std::size_t>(i)];
        // The entries are upper case but the key holds lower-case plaintext: the D of DID has to
        // appear as 'd' under X.
        const char x = static_cast<char>(offered[i][0] - 'A' + 'a');
        const char q = static_cast<char>(offered[i][1] - 'A' + 'a');
        EXPECT_EQ(seen.keyLetter('X'), x) << offered[i];
        EXPECT_EQ(seen.keyLetter('Q'), q) << offered[i];
        EXPECT_EQ(seen.inverseLetter(x), 'X') << offered[i];
        // The text is XQX QZ., so DID shows as "did i ."; Z is not in the pattern and stays blank.
        EXPECT_EQ(seen.row(7, 1, 78).substr(0, 7), (std::string{x, q, x, ' ', q, ' ', '.'}));
        EXPECT_EQ(seen.row(23, 1, 78).substr(13, offerLine.size()), offerLine);
    }
    // Continuing past the last offer withdraws its trial as well, leaving neither key letters nor
    // plaintext behind.
    EXPECT_EQ(plain(), "      .");
    for (const char k : key_) {
        EXPECT_EQ(k, ' ');
    }
}

// THE and AND both differ in first and third place, so no offer is made and the status line is
// still there to be read afterwards.
TEST_F(Search, StatusLineBeforeTheEntriesInReverseVideo) {
    dir_.write("03.dct", "THE\r\nAND\r\n");
    RecordingKeys keys("");
    EXPECT_NE(search("XQX"), MatchOutcome::NoList);
    EXPECT_EQ(rowText(23, 19, 19 + 41), statusLine);
    EXPECT_TRUE(attrsAre(23, 19, 60, 112));
    EXPECT_EQ(rowText(23, 1, 18), std::string(18, ' '));
}

// THE does not fit, so the search runs on to the end of the list after the one answer, and the
// status line must have taken the place of the offer.
TEST_F(Search, StatusLineReplacesTheOfferAfterContinue) {
    dir_.write("03.dct", "DID\r\nTHE\r\n");
    RecordingKeys keys(" ");
    EXPECT_NE(search("XQX"), MatchOutcome::NoList);
    EXPECT_EQ(rowText(23, 19, 60), statusLine);
}

// An empty list is still a list: the outcome is not NoList, and the prompt is cleared from the row
// although no search message follows.
TEST_F(Search, EmptyListShowsNoStatus) {
    dir_.write("03.dct", "");
    screen::putString(23, 1, "Enter pattern to match", 7);
    RecordingKeys keys("");
    EXPECT_NE(search("XQX"), MatchOutcome::NoList);
    EXPECT_EQ(rowText(23, 1, 78), std::string(78, ' '));
}

TEST_F(Search, MissingListLeavesTheScreenUntouched) {
    screen::putString(23, 1, "Enter pattern to match", 7);
    const auto before = platform::video().memory;
    RecordingKeys keys("");
    EXPECT_EQ(search("XQX"), MatchOutcome::NoList);
    EXPECT_TRUE(platform::video().memory == before);
}

TEST_F(Search, ListFoundWhateverTheCaseOfItsName) {
    dir_.write("03.DCT", "DID\r\n");
    RecordingKeys keys("a");
    EXPECT_NE(search("XQX"), MatchOutcome::NoList);
    EXPECT_TRUE(accepted_);
}

// After an accept nothing more is offered: also where the entries after it (PAP, NUN) fit
// the key before and after the accept alike.
TEST_F(Search, AcceptWritesTheTrialAndStopsTheSearch) {
    for (const char* list : {"DID\r\nTOT\r\nPOP\r\n", "DID\r\nTOT\r\nPAP\r\nNUN\r\n"}) {
        SCOPED_TRACE(list);
        dir_.write("03.dct", list);
        // Both rounds share one fixture, and the first leaves 't' and 'o' in the key, so key and
        // text must be reset before the second.
        key_.fill(' ');
        setText("XQX QZ.");
        // The space passes over DID and the 'a' accepts TOT; a third offer would show up in the
        // number of readings.
        RecordingKeys keys(" a");
        EXPECT_EQ(search("XQX"), MatchOutcome::Accepted);
        EXPECT_TRUE(accepted_);
        EXPECT_EQ(keys.seen().size(), 2u);
        EXPECT_EQ(keys.remaining(), 0u);
        EXPECT_EQ(key_['X' - 'A'], 't');
        EXPECT_EQ(key_['Q' - 'A'], 'o');
        EXPECT_EQ(key_['Z' - 'A'], ' ');
        EXPECT_EQ(plain(), "tot o .");
    }
}

TEST_F(Search, OtherKeysEndWithoutChange) {
    struct Case {
        const char* what;
        std::string keys;
        std::size_t left;
    };
    // The last case gives its length explicitly, since a string built from the bare literal would
    // end at the zero and be empty. The zero alone answers the offer, so one key is left.
    const Case cases[] = {
        {"x", "x", 0},
        {"capital A", "A", 0},
        {"Enter", "\r", 0},
        {"a function key's 0, its scan code left waiting", std::string("\0C", 2), 1},
    };
    for (const Case& c : cases) {
        dir_.write("03.dct", "DID\r\nTOT\r\n");
        key_.fill(' ');
        // A letter solved earlier, in conflict with neither entry. It shows that withdrawing the
        // trial clears only what the trial added.
        key_['A' - 'A'] = 'n';
        RecordingKeys keys(c.keys);
        EXPECT_NE(search("XQX"), MatchOutcome::NoList) << c.what;
        EXPECT_FALSE(accepted_) << c.what;
        EXPECT_EQ(keys.seen().size(), 1u) << c.what;
        EXPECT_EQ(keys.remaining(), c.left) << c.what;
        EXPECT_EQ(key_['X' - 'A'], ' ') << c.what;
        EXPECT_EQ(key_['A' - 'A'], 'n') << c.what;
        EXPECT_EQ(plain(), "      .") << c.what;
    }
}

TEST_F(Search, LettersTakenElsewhereAndMalformedEntriesAreNotOffered) {
    // With 'e' already given to A, THE cannot be offered. Of the other lines only THO has three
    // letters and nothing else, so the single 'a' accepts it.
    key_['A' - 'A'] = 'e';
    dir_.write("03.dct", "THE\r\nAB\r\n\r\nT O\r\nT1O\r\nAB\rC\r\nTHO\r\n");
    RecordingKeys keys("a");
    EXPECT_NE(search("XQZ"), MatchOutcome::NoList);
    ASSERT_EQ(keys.seen().size(), 1u);
    EXPECT_EQ(key_['X' - 'A'], 't');
    EXPECT_EQ(key_['Q' - 'A'], 'h');
    EXPECT_EQ(key_['Z' - 'A'], 'o');
    EXPECT_EQ(plain(), "tht ho.");
}

TEST_F(Search, LowerCaseEntryGoesIntoTheKeyInLowerCase) {
    dir_.write("03.dct", "Eve\r\n");
    RecordingKeys keys("a");
    EXPECT_NE(search("XQZ"), MatchOutcome::NoList);
    EXPECT_EQ(key_['X' - 'A'], 'e');
    EXPECT_EQ(key_['Q' - 'A'], 'v');
    // X and Z both receive 'e': different pattern letters may share a plaintext letter within one
    // entry, unlike a letter the key already holds for a cipher letter outside the pattern.
    EXPECT_EQ(key_['Z' - 'A'], 'e');
}

// The two-letter pattern is looked up in 02.dct, as three letters are in 03.dct. J gets 'i' in the
// key although no position of the text can show it.
TEST_F(Search, PatternLetterNotInTheTextStillEntersTheKey) {
    dir_.write("02.dct", "IS\r\n");
    RecordingKeys keys("a");
    EXPECT_NE(search("JQ"), MatchOutcome::NoList);
    ASSERT_EQ(keys.seen().size(), 1u);
    EXPECT_EQ(keys.seen()[0].keyLetter('J'), 'i');
    EXPECT_EQ(key_['J' - 'A'], 'i');
    EXPECT_EQ(plain(), " s  s .");
}

TEST_F(Search, AllLettersKnownOnlyThatWordFits) {
    key_['X' - 'A'] = 'd';
    key_['Q' - 'A'] = 'i';
    // The decipherment is filled in by hand to agree with the key. DAD then fails on Q and TOT on
    // X, which leaves DID.
    plain_[0] = 'd';
    plain_[1] = 'i';
    plain_[2] = 'd';
    plain_[4] = 'i';
    dir_.write("03.dct", "DAD\r\nDID\r\nTOT\r\n");
    RecordingKeys keys(" ");
    EXPECT_NE(search("XQX"), MatchOutcome::NoList);
    ASSERT_EQ(keys.seen().size(), 1u);
    EXPECT_EQ(keys.seen()[0].row(7, 1, 78).substr(0, 7), "did i .");
}

} // namespace

} // namespace workbench
