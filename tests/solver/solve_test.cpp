// The solver as its callers see it: readings under fixed letters, the pairs it drops and
// why, the same result under a seed whatever the threads, undivided texts, cancelling.
#include "solver/solve.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

// "Early to bed and early to rise makes a man healthy, wealthy and wise." under a key, and
// the key: for cipher letters A-Z, the plain letter or '.'.
constexpr const char* franklin =
    "OTQKD FI UOC TWC OTQKD FI QZYO, BTHOY T BTW JOTKFJD, GOTKFJD TWC GZYO.";
constexpr const char* franklinKey = ".mdy.twkohl...e.r..ab.n.si";

// "It is a truth universally acknowledged, that a single man in possession of a good
// fortune, must be in want of a wife." under another key.
constexpr const char* austen =
    "LH LX Q HZKHC KSLBWZXQOOF QTUSDGOWPVWP, HCQH Q XLSVOW AQS LS RDXXWXXLDS DY Q VDDP "
    "YDZHKSW, AKXH MW LS GQSH DY Q GLYW.";

std::string keyText(const std::array<char, 26>& key) {
    std::string text;
    for (const char c : key) {
        text += c == 0 ? '.' : c;
    }
    return text;
}

solver::Request requestFor(const std::string& text) {
    solver::Request request;
    request.text = text;
    request.seed = 7;
    request.threads = 1;
    request.timeLimitMs = 0;
    return request;
}

TEST(Solve, ReadsAPlainQuotation) {
    const solver::Result result = solver::solve(requestFor(austen));
    ASSERT_EQ(result.outcome, solver::Outcome::Solved);
    ASSERT_EQ(result.readings.size(), 1u);
    EXPECT_EQ(solver::decipher(austen, result.readings[0].key),
              "it is a truth universally acknowledged, that a single man in possession of a good "
              "fortune, must be in want of a wife.");
    EXPECT_FALSE(result.undivided);
}

struct Fixing {
    const char* pairs;   // cipher letter, plain letter, cipher letter, plain letter, ...
    const char* dropped; // the dropped pairs as "Cp:reason " in order
};

std::string reasonName(solver::DropReason reason) {
    switch (reason) {
    case solver::DropReason::NotInText:
        return "absent";
    case solver::DropReason::NotALetter:
        return "notletter";
    case solver::DropReason::PlainTaken:
        return "taken";
    }
    return "?";
}

class FixedLetters : public ::testing::TestWithParam<Fixing> {};

// Every kept pair is in every reading; every other pair is dropped with its reason.
TEST_P(FixedLetters, AreKeptOrReported) {
    solver::Request request = requestFor(franklin);
    const std::string pairs = GetParam().pairs;
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        request.fixed[static_cast<std::size_t>(pairs[i] - 'A')] = pairs[i + 1];
    }
    request.top = 3;
    const solver::Result result = solver::solve(request);
    std::string dropped;
    for (const solver::DroppedPair& pair : result.dropped) {
        dropped += std::string(1, pair.cipher) + pair.plain + ":" + reasonName(pair.reason) + " ";
    }
    EXPECT_EQ(dropped, GetParam().dropped);
    ASSERT_FALSE(result.readings.empty());
    for (const solver::Reading& reading : result.readings) {
        for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
            const std::string pair = pairs.substr(i, 2);
            if (dropped.find(pair + ":") == std::string::npos) {
                EXPECT_EQ(reading.key[static_cast<std::size_t>(pair[0] - 'A')], pair[1]) << pair;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, FixedLetters,
    ::testing::Values(
        // Right letters, and the solver finds the rest.
        Fixing{"OeTa", ""},
        // A wrong letter is still kept: the reading works round it.
        Fixing{"Oz", ""},
        // A cipher letter that is not in the text, a plain letter fixed twice, not a letter.
        Fixing{"AeOeTe", "Ae:absent Te:taken "}, Fixing{"O1Ta", "O1:notletter "}));

TEST(Solve, FindsTheWholeKeyOfTheQuotation) {
    const solver::Result result = solver::solve(requestFor(franklin));
    ASSERT_FALSE(result.readings.empty());
    EXPECT_EQ(keyText(result.readings[0].key), franklinKey);
}

TEST(Solve, GivesTheSameResultUnderASeedWhateverTheThreads) {
    for (const std::uint64_t seed : {1u, 2u, 99u}) {
        solver::Request request = requestFor(franklin);
        request.seed = seed;
        request.top = 4;
        const solver::Result one = solver::solve(request);
        request.threads = 4;
        const solver::Result four = solver::solve(request);
        ASSERT_EQ(one.readings.size(), four.readings.size());
        EXPECT_EQ(one.restarts, four.restarts);
        for (std::size_t i = 0; i < one.readings.size(); ++i) {
            EXPECT_EQ(keyText(one.readings[i].key), keyText(four.readings[i].key));
            EXPECT_EQ(one.readings[i].score, four.readings[i].score);
        }
    }
}

// The workbench solves on a thread of its own while it goes on answering keys; several
// solves at once (the model built by whichever comes first) give what one alone gives.
TEST(Solve, SolvesOnSeveralThreadsAtOnceAsAlone) {
    solver::Request request = requestFor(franklin);
    request.top = 3;
    std::vector<solver::Result> results(4);
    std::vector<std::thread> threads;
    for (solver::Result& result : results) {
        threads.emplace_back([&request, &result] { result = solver::solve(request); });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    const solver::Result alone = solver::solve(request);
    for (const solver::Result& result : results) {
        ASSERT_EQ(result.readings.size(), alone.readings.size());
        for (std::size_t i = 0; i < alone.readings.size(); ++i) {
            EXPECT_EQ(keyText(result.readings[i].key), keyText(alone.readings[i].key));
        }
    }
}

TEST(Solve, TopReadingsAreDistinctAndBestFirst) {
    solver::Request request = requestFor(franklin);
    request.top = 5;
    const solver::Result result = solver::solve(request);
    ASSERT_EQ(result.readings.size(), 5u);
    for (std::size_t i = 1; i < result.readings.size(); ++i) {
        EXPECT_GE(result.readings[i - 1].score, result.readings[i].score);
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_NE(keyText(result.readings[i].key), keyText(result.readings[j].key));
        }
    }
}

TEST(Solve, ReadsUndividedTextAndSaysSo) {
    std::string undivided;
    for (const char* c = austen; *c != '\0'; ++c) {
        if (*c != ' ') {
            undivided += *c;
        }
    }
    const solver::Result result = solver::solve(requestFor(undivided));
    EXPECT_TRUE(result.undivided);
    ASSERT_FALSE(result.readings.empty());
    EXPECT_EQ(solver::decipher(undivided, result.readings[0].key),
              "itisatruthuniversallyacknowledged,thatasinglemaninpossessionofagoodfortune,"
              "mustbeinwantofawife.");
    // Asked to, the solver scores divided text as undivided.
    solver::Request request = requestFor(austen);
    request.division = solver::Division::Undivided;
    EXPECT_TRUE(solver::solve(request).undivided);
}

TEST(Solve, ATextWithoutLettersHasNoReading) {
    const solver::Result result = solver::solve(requestFor("12 -- 34, !?\n"));
    EXPECT_EQ(result.outcome, solver::Outcome::NoLetters);
    EXPECT_TRUE(result.readings.empty());
}

TEST(Solve, StopsWhenCancelledAndStillGivesAReading) {
    std::atomic<bool> cancel{true};
    solver::Request request = requestFor(austen);
    request.cancel = &cancel;
    const solver::Result result = solver::solve(request);
    EXPECT_EQ(result.outcome, solver::Outcome::Cancelled);
    ASSERT_EQ(result.readings.size(), 1u);
    EXPECT_EQ(result.restarts, 0);
}

TEST(Decipher, ReplacesLettersOnlyAndMarksUnknownOnes) {
    std::array<char, 26> key{};
    key[0] = 'x';
    EXPECT_EQ(solver::decipher("Ab, a-\r\n", key), "x., x-\r\n");
}

} // namespace
