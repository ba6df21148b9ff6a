// keywright solve on keyed alphabets through pipes: the keyword: line after the key line,
// --keyed for a short text, --crib, and their errors with one line and status 1.
#include "tests/e2e/support/run_program.h"

#include <gtest/gtest.h>

namespace {

const std::string austen = "It is a truth universally acknowledged, that a single man in "
                           "possession of a good fortune, must be in want of a wife.\n";
const std::string austenReading = "it is a truth universally acknowledged, that a single man in "
                                  "possession of a good fortune, must be in want of a wife.\n";

// A short text under K3 GARDEN at shift 4.
const std::string cloud = "FZFBR JQTYC LNW N WMQZFB QMHMHE, XLFR WNR.\n";
// A short proverb under the same alphabet; the free search reads "a stitch in time sakes
// nine". The key leaves a letter in doubt, and the reading says so after its keyword.
const std::string stitch = "N WXMXJL MH XMSF WNZFW HMHF.\n";
const std::string stitchReading =
    "a stitch in time saves nine.\n"
    "key: .....e.n.c.hia....m...st.v\n"
    "keyword: K3 GARDEN or GARDENER (alphabet GARDENBCFHIJKLMOPQSTUVWXYZ, shift 4; key in full "
    "xrdzgewnbcfhiajklymopqstuv)\n"
    "unsure: Z=v (or k: sakes)\n";

std::string run(std::vector<std::string> args, const std::string& dir, e2e::RunResult& result) {
    args.insert(args.begin(), {"solve", "--time-limit", "600000", "--seed", "1"});
    result = e2e::runProgram(e2e::programPath("keywright"), args, dir, "", 120);
    return result.out;
}

TEST(KeywrightKeyed, NamesTheKeywordAfterTheKeyLine) {
    e2e::ScratchDir dir;
    // Austen's sentence under SUBSTITUTION as K1 (shift 1), K2 and K3 (shift 3).
    dir.write("k1.txt", "FE FB I EVCEO CHFWLVBIRRZ IJQHGXRLKNLK, EOIE I BFHNRL SIH FH TGBBLBBFGH "
                        "GM I NGGK MGVECHL, SCBE DL FH XIHE GM I XFML.\n");
    dir.write("k2.txt", "CQ CP S QMRQA RHCVIMPSFFY SBEHJWFITNIT, QASQ S PCHNFI GSH CH KJPPIPPCJH "
                        "JO S NJJT OJMQRHI, GRPQ UI CH WSHQ JO S WCOI.\n");
    dir.write("k3.txt", "AN AT E NXINL IDAYHXTEQQU EFPDCZQHGKHG, NLEN E TADKQH RED AD VCTTHTTACD "
                        "CJ E KCCG JCXNIDH, RITN OH AD ZEDN CJ E ZAJH.\n");
    struct Case {
        const char* file;
        const char* lines;
    };
    const Case cases[] = {
        {"k1.txt",
         "key: .subtionacdefgh.klmp.rvw.y\n"
         "keyword: K1 SUBSTITUTION or SUBSTITUTIONS (alphabet "
         "SUBTIONACDEFGHJKLMPQRVWXYZ, shift 1; key in full zsubtionacdefghjklmpqrvwxy)\n"},
        {"k2.txt", "key: hci.klmneop.rgfstuadbvw.y.\n"
                   "keyword: K2 SUBSTITUTION or SUBSTITUTIONS (alphabet "
                   "SUBTIONACDEFGHJKLMPQRVWXYZ; key in full hcijklmneopqrgfstuadbvwxyz)\n"},
        {"k3.txt",
         "key: i.onacdeufgh.tbklm.syp.rvw\n"
         "keyword: K3 SUBSTITUTION or SUBSTITUTIONS (alphabet "
         "SUBTIONACDEFGHJKLMPQRVWXYZ, shift 3; key in full izonacdeufghjtbklmxsypqrvw)\n"},
    };
    for (const Case& c : cases) {
        e2e::RunResult result;
        EXPECT_EQ(run({c.file}, dir.path(), result), austenReading + c.lines) << c.file;
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.status, 0);
    }
}

TEST(KeywrightKeyed, KeyedAndCribSolveWhatTheFreeSearchMisreads) {
    e2e::ScratchDir dir;
    dir.write("cloud.txt", cloud);
    dir.write("stitch.txt", stitch);
    e2e::RunResult result;
    EXPECT_NE(run({"stitch.txt"}, dir.path(), result), stitchReading);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--keyed", "K3", "stitch.txt"},
          std::vector<std::string>{"--keyed=k3", "stitch.txt"},
          std::vector<std::string>{"--crib", "saves", "stitch.txt"}}) {
        EXPECT_EQ(run(args, dir.path(), result), stitchReading) << args.front();
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.status, 0);
    }
    // SAY fits HAS first, then SAY: every place is tried, and the one that reads best is
    // printed (SAY says nothing of the second word, which the model may read either way).
    const std::string reading = run({"--crib", "say", "cloud.txt"}, dir.path(), result);
    EXPECT_EQ(reading.substr(0, 6), "every ");
    EXPECT_NE(reading.find(" has a silver lining, they say.\n"), std::string::npos) << reading;
    EXPECT_EQ(result.status, 0);
}

TEST(KeywrightKeyed, RefusesBadKindsAndCribsWithOneLine) {
    e2e::ScratchDir dir;
    dir.write("cloud.txt", cloud);
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {{"--keyed", "K5", "cloud.txt"},
         "keywright solve: bad --keyed 'K5': give K1, K2, K3 or K4 (see keywright solve --help)\n"},
        {{"--crib", "it's", "cloud.txt"},
         "keywright solve: bad --crib 'it's': give one word of letters (see keywright solve "
         "--help)\n"},
        // The file name taken for the crib.
        {{"--crib", "cloud.txt"},
         "keywright solve: bad --crib 'cloud.txt': give one word of letters (see keywright "
         "solve --help)\n"},
        // SUMMER's pattern matches no word of the text.
        {{"--crib", "summer", "cloud.txt"},
         "keywright solve: the crib SUMMER fits no place of cloud.txt\n"},
    };
    for (const Case& c : cases) {
        e2e::RunResult result;
        EXPECT_EQ(run(c.args, dir.path(), result), "");
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(result.status, 1);
    }
}

} // namespace
