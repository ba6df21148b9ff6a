// The solver as its callers see it: readings under fixed letters, the pairs it drops and
// why, the same result under a seed whatever the threads, undivided texts, cancelling.
#include "solver/solve.h"

#include "solver/cipher_layout.h"
#include "solver/key_search.h"
#include "solver/reading_cost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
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

std::string withoutSpaces(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c != ' ') {
            out += c;
        }
    }
    return out;
}

// The solver's key as the costs take it: absent letters are never read, so any will do.
solver::Key costKey(const std::array<char, 26>& key) {
    solver::Key out{};
    for (std::size_t c = 0; c < 26; ++c) {
        out[c] = key[c] == 0 ? 0 : static_cast<std::uint8_t>(key[c] - 'a');
    }
    return out;
}

struct Quotation {
    const char* what;
    std::string text;
    solver::Division division;
    std::string reading;
    bool undivided;  // scored as undivided
    const char* key; // the whole key expected, or "" where the reading says enough
};

class Quotations : public ::testing::TestWithParam<Quotation> {};

// The reading, and every reading of --top, scored as the text is: by words, or by the best
// split into words, in natural-log units (the costs are in tenths of a nat).
TEST_P(Quotations, AreReadAndScoredAsTheirKindOfText) {
    const Quotation& q = GetParam();
    solver::Request request = requestFor(q.text);
    request.division = q.division;
    request.top = 3;
    const solver::Result result = solver::solve(request);
    EXPECT_EQ(result.outcome, solver::Outcome::Solved);
    EXPECT_EQ(result.undivided, q.undivided);
    ASSERT_EQ(result.readings.size(), 3u);
    EXPECT_EQ(solver::decipher(q.text, result.readings[0].key), q.reading);
    if (std::string(q.key) != "") {
        EXPECT_EQ(keyText(result.readings[0].key), q.key);
    }
    const solver::LanguageModel& model = solver::LanguageModel::get();
    const solver::CipherLayout layout = solver::layoutCipher(q.text);
    for (const solver::Reading& reading : result.readings) {
        const int cost = q.undivided ? solver::undividedCost(model, layout, costKey(reading.key))
                                     : solver::dividedCost(model, layout, costKey(reading.key));
        EXPECT_DOUBLE_EQ(reading.score, -cost / 10.0) << keyText(reading.key);
    }
    // A log-probability of English under any sound model: between about two thirds of a nat
    // (a bit, about what the best models of English reach) and four nats a letter, the right
    // reading near the lower end; a score ten times off either way falls outside.
    const double perLetter = result.readings[0].score / static_cast<double>(layout.letters.size());
    EXPECT_LT(perLetter, -0.6);
    EXPECT_GT(perLetter, -4.0);
}

const std::string austenReading =
    "it is a truth universally acknowledged, that a single man in possession of a good fortune, "
    "must be in want of a wife.";

INSTANTIATE_TEST_SUITE_P(
    Texts, Quotations,
    ::testing::Values(
        Quotation{"divided", austen, solver::Division::Auto, austenReading, false, ""},
        Quotation{"divided, the whole key", franklin, solver::Division::Auto,
                  "early to bed and early to rise, makes a man healthy, wealthy and wise.", false,
                  franklinKey},
        Quotation{"undivided", withoutSpaces(austen), solver::Division::Auto,
                  withoutSpaces(austenReading), true, ""},
        // Asked to, the solver scores divided text as undivided.
        Quotation{"undivided as asked", austen, solver::Division::Undivided, austenReading, true,
                  ""}),
    [](const ::testing::TestParamInfo<Quotation>& info) {
        std::string name;
        for (const char* c = info.param.what; *c != '\0'; ++c) {
            if (std::isalpha(static_cast<unsigned char>(*c))) {
                name += *c;
            }
        }
        return name;
    });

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

// The alternatives are the climbs' next readings after the best whatever top asks: all
// different from the best and from each other, cheapest first, and no more than kept.
TEST(Solve, AlternativesAreTheClimbsNextReadingsWhateverTheTop) {
    const std::string texts[] = {franklin, withoutSpaces(franklin)};
    for (const std::string& text : texts) {
        solver::Request request = requestFor(text);
        const solver::Result one = solver::solve(request);
        request.top = 5;
        const solver::Result five = solver::solve(request);
        ASSERT_FALSE(one.readings.empty()) << text;
        ASSERT_FALSE(one.alternatives.empty()) << text << ": several climbs read it differently";
        EXPECT_LE(one.alternatives.size(), solver::mostAlternatives);
        ASSERT_EQ(one.alternatives.size(), five.alternatives.size()) << text;
        double previous = one.readings[0].score;
        std::vector<std::string> seen = {keyText(one.readings[0].key)};
        for (std::size_t i = 0; i < one.alternatives.size(); ++i) {
            const std::string key = keyText(one.alternatives[i].key);
            EXPECT_EQ(key, keyText(five.alternatives[i].key)) << text;
            EXPECT_LE(one.alternatives[i].score, previous) << text << ": cheapest first";
            previous = one.alternatives[i].score;
            EXPECT_EQ(std::count(seen.begin(), seen.end(), key), 0) << text << ": " << key;
            seen.push_back(key);
        }
    }
}

TEST(Solve, ATextWithoutLettersHasNoReading) {
    const solver::Result result = solver::solve(requestFor("12 -- 34, !?\n"));
    EXPECT_EQ(result.outcome, solver::Outcome::NoLetters);
    EXPECT_TRUE(result.readings.empty());
}

// Cut short before any restart finished, the solver has no reading: never the untouched
// starting key, with or without fixed letters.
TEST(Solve, CutShortBeforeAnyRestartGivesNoReading) {
    std::string longText;
    for (int i = 0; i < 300; ++i) {
        longText += std::string(austen) + "\n";
    }
    std::atomic<bool> cancel{true};
    struct Case {
        const char* what;
        std::string text;
        const std::atomic<bool>* cancel;
        int timeLimitMs;
        solver::Outcome outcome;
    };
    const Case cases[] = {
        {"cancelled", austen, &cancel, 0, solver::Outcome::Cancelled},
        {"a time limit far too short for a long text", longText, nullptr, 1,
         solver::Outcome::TimeUp},
        {"undivided, far too short", withoutSpaces(longText), nullptr, 1, solver::Outcome::TimeUp},
    };
    for (const Case& c : cases) {
        for (const bool withFixed : {false, true}) {
            solver::Request request = requestFor(c.text);
            request.cancel = c.cancel;
            request.timeLimitMs = c.timeLimitMs;
            request.top = 3;
            if (withFixed) {
                request.fixed[static_cast<std::size_t>('L' - 'A')] = 'i';
            }
            const solver::Result result = solver::solve(request);
            EXPECT_EQ(result.outcome, c.outcome) << c.what;
            EXPECT_EQ(result.restarts, 0) << c.what;
            EXPECT_TRUE(result.readings.empty()) << c.what;
        }
    }
}

// A text the search confirms in its fewest restarts has few distinct optima: the places
// after the best are filled by its near misses, one swap from it.
TEST(Solve, TopIsFilledByNearMisses) {
    solver::Request request = requestFor(austen);
    // More readings than the restarts that agree on the text's key: the rest are near misses.
    const int top = solver::confirmingRestartsDivided + 3;
    request.top = top;
    const solver::Result result = solver::solve(request);
    ASSERT_EQ(result.outcome, solver::Outcome::Solved);
    ASSERT_LT(result.restarts, top);
    ASSERT_EQ(result.readings.size(), static_cast<std::size_t>(top));
    const std::string best = keyText(result.readings[0].key);
    for (std::size_t i = 1; i < result.readings.size(); ++i) {
        const std::string near = keyText(result.readings[i].key);
        int differing = 0;
        for (std::size_t c = 0; c < 26; ++c) {
            differing += near[c] != best[c] ? 1 : 0;
        }
        EXPECT_LE(differing, 2) << near;
        EXPECT_LT(result.readings[i].score, result.readings[0].score);
    }
}

TEST(Decipher, ReplacesLettersOnlyAndMarksUnknownOnes) {
    std::array<char, 26> key{};
    key[0] = 'x';
    EXPECT_EQ(solver::decipher("Ab, a-\r\n", key), "x., x-\r\n");
}

} // namespace
