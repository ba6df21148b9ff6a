// keywright solve through pipes: the decipherment and key byte for byte (and the words of
// an undivided reading), standard input, fixed letters and the pairs it drops, the layout of
// the --top readings, every error with one line on standard error and status 1, and the
// status of its own when the time ends the search before any reading.
#include "tests/e2e/support/run_program.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace {

const std::string shakespeare = "KGG UMC FYOGV'J K JUKPC,\n"
                                "KDV KGG UMC SCD KDV FYSCD SCOCGI BGKICOJ;\n"
                                "UMCI MKTC UMCEO CLEUJ KDV UMCEO CDUOKDACJ,\n"
                                "KDV YDC SKD ED MEJ UESC BGKIJ SKDI BKOUJ,\n"
                                "MEJ KAUJ NCEDP JCTCD KPCJ.\n";
const std::string shakespeareReading = "all the world's a stage,\n"
                                       "and all the men and women merely players;\n"
                                       "they have their exits and their entrances,\n"
                                       "and one man in his time plays many parts,\n"
                                       "his acts being seven ages.\n"
                                       "key: cpeniwl.ysaxhbrg..mvtd..o.\n";
// The words as the model splits them: "beings even ages" scores a fifth of a nat better
// than "being seven ages" with the pairs of both counted.
const std::string shakespeareWords =
    "words: all the world's a stage, and all the men and women merely players; they have their "
    "exits and their entrances, and one man in his time plays many parts, his acts beings even "
    "ages.\n";

// Lower case, no final line break, punctuation and digits kept. Its B is seen once, but "to
// bed" is sure enough that no unsure: line follows the key.
const std::string franklin =
    "mnvcr gb jmk nhk mnvcr gb vafm, 1706: enwmf n enh tmncgtr, xmncgtr nhk xafm.";
const std::string franklinReading =
    "early to bed and early to rise, 1706: makes a man healthy, wealthy and wise.\n"
    "key: iol.mstn.bd.ea...y.h.rkw..\n";

// The text with an escape, a bell and a NUL after its first comma: bytes without letters, so
// the reading is the same.
std::string controlled(const std::string& text) {
    std::string out = text;
    out.insert(out.find(',') + 1, std::string("\x1b"
                                              "7\a\0",
                                              4));
    return out;
}

// Runs keywright; a solve gets a time limit far beyond its need, so that its search ends
// by itself (and its output is the seed's) on a slow build too.
std::string run(std::vector<std::string> args, const std::string& dir, const std::string& input,
                e2e::RunResult& result) {
    if (!args.empty() && args.front() == "solve") {
        args.insert(args.begin() + 1, {"--time-limit", "600000"});
    }
    result = e2e::runProgram(e2e::programPath("keywright"), args, dir, input, 120);
    return result.out;
}

// The arguments as one line, to name a case.
std::string joined(const std::vector<std::string>& args) {
    std::string line;
    for (const std::string& arg : args) {
        line += (line.empty() ? "" : " ") + arg;
    }
    return line;
}

// Runs that succeed: what each prints on standard output and standard error, with status 0.
TEST(KeywrightSolve, PrintsTheDeciphermentAndTheKeyByteForByte) {
    e2e::ScratchDir dir;
    dir.write("shakespeare.txt", shakespeare);
    dir.write("franklin.txt", franklin);
    struct Case {
        std::vector<std::string> args;
        std::string input;
        std::string out; // the whole output, or its start where outIsStart
        std::string err;
        bool outIsStart = false;
    };
    const Case cases[] = {
        {{"solve", "--seed", "1", "shakespeare.txt"}, "", shakespeareReading, ""},
        {{"solve", "--seed", "5", "--threads", "1", "franklin.txt"}, "", franklinReading, ""},
        {{"solve", "--seed=2", "-"}, shakespeare, shakespeareReading, ""},
        // Read as undivided when asked: the same reading, and its words.
        {{"solve", "--seed", "1", "--undivided", "shakespeare.txt"},
         "",
         shakespeareReading + shakespeareWords,
         ""},
        // Control characters and a NUL reach a pipe exactly as they are in the text.
        {{"solve", "--seed", "1", "-"},
         controlled(shakespeare),
         controlled(shakespeareReading),
         ""},
        // Fixed letters: C=e and K=a are right (C=e given twice); Z is not in the text, so its
        // pair is dropped and said so.
        {{"solve", "--seed", "1", "--key", "C=e,KZ=aq,c=E", "shakespeare.txt"},
         "",
         shakespeareReading,
         "keywright solve: dropped Z=q: Z is not in the text\n"},
        // A wrong fixed letter is kept in the reading.
        {{"solve", "--seed", "1", "--key", "K=o", "shakespeare.txt"}, "", "oll", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(joined(c.args));
        e2e::RunResult result;
        run(c.args, dir.path(), c.input, result);
        if (c.outIsStart) {
            EXPECT_EQ(result.out.substr(0, c.out.size()), c.out);
        } else {
            EXPECT_EQ(result.out, c.out);
        }
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(result.status, 0);
    }
}

// The readings of --top N: N blocks, one empty line apart, each the decipherment, its key
// and its score (with --top 1 too), distinct and best first, the first the plain reading.
TEST(KeywrightSolve, TopPrintsEachReadingWithItsScore) {
    e2e::ScratchDir dir;
    dir.write("shakespeare.txt", shakespeare);
    for (const int top : {1, 3}) {
        e2e::RunResult result;
        run({"solve", "--seed", "1", "--top", std::to_string(top), "shakespeare.txt"}, dir.path(),
            "", result);
        ASSERT_EQ(result.status, 0);
        EXPECT_EQ(result.err, "");
        std::vector<std::string> blocks;
        for (std::size_t at = 0; at <= result.out.size();) {
            const std::size_t gap = result.out.find("\n\n", at);
            blocks.push_back(
                result.out.substr(at, gap == std::string::npos ? std::string::npos : gap + 1 - at));
            at = gap == std::string::npos ? result.out.size() + 1 : gap + 2;
        }
        ASSERT_EQ(blocks.size(), static_cast<std::size_t>(top)) << result.out;
        std::vector<std::string> keys;
        std::vector<double> scores;
        for (const std::string& block : blocks) {
            const std::size_t keyAt = block.find("\nkey: ");
            const std::size_t scoreAt = block.find("\nscore: ");
            ASSERT_NE(keyAt, std::string::npos) << block;
            // The score line is the block's last, right after the key line.
            ASSERT_EQ(scoreAt, keyAt + 32) << block;
            ASSERT_EQ(block.find('\n', scoreAt + 1), block.size() - 1) << block;
            keys.push_back(block.substr(keyAt + 1, 31));
            scores.push_back(std::atof(block.c_str() + scoreAt + 8));
        }
        EXPECT_EQ(blocks[0].substr(0, blocks[0].find("score: ")), shakespeareReading);
        for (std::size_t i = 1; i < keys.size(); ++i) {
            EXPECT_NE(keys[i], keys[i - 1]);
            EXPECT_GE(scores[i - 1], scores[i]);
        }
        EXPECT_LT(scores[0], 0);
    }
}

TEST(KeywrightSolve, ReadsAnUndividedText) {
    e2e::ScratchDir dir;
    // The text above in groups of five, as in a patristocrat.
    dir.write("groups.txt", "KGGUM CFYOG VJKJU KPCKD VKGGU MCSCD KDVFY SCDSC OCGIB GKICO JUMCI "
                            "MKTCU\nMCEOC LEUJK DVUMC EOCDU OKDAC JKDVY DCSKD EDMEJ UESCB GKIJS "
                            "KDIBK OUJME JKAUJ NCEDP JCTCD KPCJ\n");
    e2e::RunResult result;
    run({"solve", "--seed", "1", "groups.txt"}, dir.path(), "", result);
    EXPECT_EQ(result.out, "allth eworl dsast agean dallt hemen andwo menme relyp layer sthey "
                          "havet\nheire xitsa ndthe irent rance sando neman inhis timep laysm "
                          "anypa rtshi sacts being seven ages\nkey: cpeniwl.ysaxhbrg..mvtd..o.\n"
                          "words: all the world s a stage and all the men and women merely players "
                          "they have their exits and their entrances and one man in his time plays "
                          "many parts his acts beings even ages\n");
    EXPECT_EQ(result.status, 0);
}

TEST(KeywrightSolve, RefusesBadInputWithOneLineAndStatusOne) {
    e2e::ScratchDir dir;
    dir.write("digits.txt", "12 34 -- 56!\n");
    dir.write("empty.txt", "");
    dir.write("cipher.txt", shakespeare);
    dir.write("huge.txt", std::string((1 << 20) + 1, 'Q'));
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {{"solve", "missing.txt"},
         "keywright solve: cannot read missing.txt: No such file or directory\n"},
        {{"solve", "."}, "keywright solve: cannot read .: Is a directory\n"},
        {{"solve", "huge.txt"},
         "keywright solve: cannot read huge.txt: it is larger than 1 MiB, far beyond any "
         "cryptogram\n"},
        {{"solve", "digits.txt"}, "keywright solve: digits.txt holds no letters to solve\n"},
        {{"solve", "empty.txt"}, "keywright solve: empty.txt holds no letters to solve\n"},
        {{"solve", "--key", "AB=e", "cipher.txt"},
         "keywright solve: bad --key 'AB=e': 'AB=e' needs as many plain letters as cipher "
         "letters (see keywright solve --help)\n"},
        {{"solve", "--key", "A:e", "cipher.txt"},
         "keywright solve: bad --key 'A:e': 'A:e' is not cipher=plain (see keywright solve "
         "--help)\n"},
        {{"solve", "--key", "A=1", "cipher.txt"},
         "keywright solve: bad --key 'A=1': 'A=1' holds something other than letters (see "
         "keywright solve --help)\n"},
        {{"solve", "--fast", "cipher.txt"},
         "keywright solve: unknown option --fast (see keywright solve --help)\n"},
        {{"solve", "--fast=1", "cipher.txt"},
         "keywright solve: unknown option --fast (see keywright solve --help)\n"},
        // After "--" an argument is a file, whatever it looks like.
        {{"solve", "--", "--fast"},
         "keywright solve: cannot read --fast: No such file or directory\n"},
        // Contradictory pairs, whatever the cipher letters' order.
        {{"solve", "--key", "Z=i,L=i", "cipher.txt"},
         "keywright solve: bad --key 'Z=i,L=i': Z=i and L=i give i to two cipher letters (see "
         "keywright solve --help)\n"},
        {{"solve", "--key", "C=e,C=x", "cipher.txt"},
         "keywright solve: bad --key 'C=e,C=x': C=e and C=x give C two plain letters (see "
         "keywright solve --help)\n"},
        {{"solve", "--threads", "1025", "cipher.txt"},
         "keywright solve: bad --threads '1025': give a number from 0 (every core) to 1024 (see "
         "keywright solve --help)\n"},
        {{"solve", "--seed", "many", "cipher.txt"},
         "keywright solve: bad --seed 'many': give a whole number (see keywright solve "
         "--help)\n"},
        {{"solve", "--top"},
         "keywright solve: option --top needs a value (see keywright solve --help)\n"},
        {{"solve"},
         "keywright solve: no cipher file given (keywright solve FILE, or - for standard input) "
         "(see keywright solve --help)\n"},
        {{"cipher.txt"}, "keywright: the workbench needs a terminal (standard input and output)\n"},
    };
    for (const Case& c : cases) {
        e2e::RunResult result;
        run(c.args, dir.path(), "", result);
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.status, 1) << c.err;
    }
}

// A text far too long for the time given: the search reaches no reading, and says so with a
// status of its own instead of printing the starting key as a reading.
TEST(KeywrightSolve, NoReadingInTheTimeIsNoSuccess) {
    e2e::ScratchDir dir;
    std::string text;
    while (text.size() < 500000) {
        text += shakespeare;
    }
    dir.write("long.txt", text);
    e2e::RunResult result;
    run({"solve", "--time-limit", "1", "long.txt"}, dir.path(), "", result);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "keywright solve: the time limit of 1 ms ended the search before it "
                          "reached any reading; give a longer --time-limit\n");
    EXPECT_EQ(result.status, 2);
}

TEST(KeywrightSolve, HelpAndVersion) {
    e2e::ScratchDir dir;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"solve", "--help"}, std::vector<std::string>{"--help"}}) {
        e2e::RunResult result;
        run(args, dir.path(), "", result);
        EXPECT_EQ(result.status, 0);
        EXPECT_NE(result.out.find("keywright solve [OPTIONS] FILE"), std::string::npos);
        EXPECT_EQ(result.err, "");
    }
    e2e::RunResult result;
    run({"solve", "--version"}, dir.path(), "", result);
    EXPECT_EQ(result.out, "keywright solve 1.0\n");
    run({"--version"}, dir.path(), "", result);
    EXPECT_EQ(result.out, "keywright 1.0\n");
    EXPECT_EQ(result.status, 0);
}

TEST(KeywrightSolve, OutputThatCannotBeWrittenIsAFailure) {
    e2e::ScratchDir dir;
    dir.write("cipher.txt", franklin);
    // Standard output on a device that is always full: nothing printed reaches it.
    for (const std::string args : {"solve --seed 1 --time-limit 600000 cipher.txt", "solve --help",
                                   "solve --version", "--help", "--version"}) {
        const e2e::RunResult result = e2e::runProgram(
            "/bin/sh", {"-c", "exec " + e2e::programPath("keywright") + " " + args + " >/dev/full"},
            dir.path());
        EXPECT_EQ(result.status, 1) << args;
        EXPECT_EQ(result.err, "keywright: cannot write the output: No space left on device\n")
            << args;
    }
}

} // namespace
