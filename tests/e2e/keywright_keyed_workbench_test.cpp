// Keyed alphabets in the keywright workbench on a real terminal (tmux): a crib put on the
// text, the solver's key shown in keyword order, and the fill-in taken and undone.
#include "tests/e2e/support/run_program.h"
#include "tests/e2e/support/tmux_session.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Austen's sentence under K2 SUBSTITUTION: D, L, X and Z are not in it.
const std::string austenK2 = "CQ CP S QMRQA RHCVIMPSFFY SBEHJWFITNIT, QASQ S PCHNFI GSH CH\n"
                             "KJPPIPPCJH JO S NJJT OJMQRHI, GRPQ UI CH WSHQ JO S WCOI.\n";

TEST(KeyedWorkbench, CribKeywordOrderAndFillIn) {
    if (!e2e::haveTmux()) {
        GTEST_SKIP() << "tmux is not installed";
    }
    e2e::ScratchDir dir;
    dir.write("austen.txt", austenK2);
    e2e::TmuxSession session(dir.path(), "env XDG_STATE_HOME=" + dir.path() + "/state " +
                                             e2e::programPath("keywright") +
                                             " --solve-time 20000 austen.txt");
    ASSERT_TRUE(session.waitFor("cipher letters solved")) << session.row(0);
    // The crib POSSESSION fits one word of the text.
    session.sendKeys({"C-r"});
    session.typeText("possession");
    ASSERT_TRUE(session.waitFor("crib POSSESSION: 1 place fits"));
    EXPECT_TRUE(session.waitFor("line 2: KJPPIPPCJH"));
    session.sendKeys({"Enter"});
    ASSERT_TRUE(session.waitFor("Crib POSSESSION put on KJPPIPPCJH (Ctrl-Z takes it back)"));
    // The solver's key fits K2 SUBSTITUTION: in keyword order, then filled in.
    session.sendKeys({"C-x"});
    ASSERT_TRUE(session.waitFor("Solved", 30000));
    session.sendKeys({"C-o"});
    ASSERT_TRUE(session.waitFor("The key is shown in the order of K2 SUBSTITUTION"));
    EXPECT_TRUE(session.waitFor("cipher SUBTIONACDEFGHJKLMPQRVWXYZ"));
    session.sendKeys({"C-f"});
    EXPECT_TRUE(
        session.waitFor("Filled in 4 letters from K2 SUBSTITUTION (Ctrl-Z takes them back)"));
    EXPECT_TRUE(session.waitFor(" plain abcdefghijklmnopqrstuvwxyz"));
    EXPECT_TRUE(
        session.waitFor("cipher SUBTIONACDEFGHJKLMPQRVWXYZ     plain abcdefghijklmnopqrstuvwxyz"));
    session.sendKeys({"C-z"});
    EXPECT_TRUE(session.waitFor("Undone"));
    session.sendKeys({"C-q"});
}

} // namespace
