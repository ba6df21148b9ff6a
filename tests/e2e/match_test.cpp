// The Match command in the real workbench in tmux: a small word list of its own, a pattern
// typed in lower case, the offers in list order, an accept, and a missing list.
#include "tests/e2e/support/run_program.h"
#include "tests/e2e/support/screen_reading.h"
#include "tests/e2e/support/tmux_session.h"

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

class MatchSession : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(e2e::haveTmux());
        dir_.write("puzzle.txt", "XQX QZ XQX.\r\n");
        tmux_ = std::make_unique<e2e::TmuxSession>(dir_.path(),
                                                   e2e::programPath("solvara") + " puzzle.txt");
        ASSERT_TRUE(tmux_->waitFor("Press ANY key when ready."));
        tmux_->sendKeys({"Space"});
        ASSERT_TRUE(tmux_->waitFor("Command ?"));
    }

    e2e::ScratchDir dir_;
    std::unique_ptr<e2e::TmuxSession> tmux_;
};

TEST_F(MatchSession, OffersInListOrderThenAnAcceptedWordInTheKey) {
    dir_.write("03.dct", "DID\r\nTHE\r\nTOT\r\nAND\r\nPOP\r\n");
    tmux_->sendKeys({"F9"});
    ASSERT_TRUE(tmux_->waitFor("Enter pattern to match"));
    tmux_->typeText("xqx");
    ASSERT_TRUE(tmux_->waitFor("Enter pattern to match xqx---------------"));
    tmux_->sendKeys({"Enter"});

    const std::string offerLine = "CONTINUE = space bar,  ACCEPT = 'a',  END = any other";
    ASSERT_TRUE(tmux_->waitFor(offerLine));
    EXPECT_TRUE(e2e::waitUntil([&] { return e2e::keyLetterOf(*tmux_, 'X') == 'd'; }));
    EXPECT_EQ(e2e::keyLetterOf(*tmux_, 'Q'), 'i');
    EXPECT_TRUE(tmux_->waitFor("did i  did."));

    tmux_->sendKeys({"Space"});
    EXPECT_TRUE(e2e::waitUntil([&] { return e2e::keyLetterOf(*tmux_, 'X') == 't'; }));
    EXPECT_EQ(e2e::keyLetterOf(*tmux_, 'Q'), 'o');
    EXPECT_TRUE(tmux_->waitFor(offerLine));

    tmux_->typeText("a");
    ASSERT_TRUE(tmux_->waitFor("Command ?"));
    EXPECT_TRUE(tmux_->waitForGone(offerLine));
    EXPECT_EQ(e2e::keyLetterOf(*tmux_, 'X'), 't');
    EXPECT_EQ(e2e::keyLetterOf(*tmux_, 'Q'), 'o');
    EXPECT_EQ(e2e::keyLetterOf(*tmux_, 'Z'), ' ');
    EXPECT_TRUE(tmux_->waitFor("tot o  tot."));
}

TEST_F(MatchSession, EndedBrowsingLeavesTheKeyAsItWas) {
    dir_.write("03.dct", "DID\r\nPOP\r\n");
    tmux_->sendKeys({"F9"});
    ASSERT_TRUE(tmux_->waitFor("Enter pattern to match"));
    tmux_->typeText("XQX");
    tmux_->sendKeys({"Enter"});
    ASSERT_TRUE(e2e::waitUntil([&] { return e2e::keyLetterOf(*tmux_, 'X') == 'd'; }));
    tmux_->sendKeys({"Escape"});
    ASSERT_TRUE(tmux_->waitFor("Command ?"));
    EXPECT_TRUE(e2e::waitUntil([&] { return e2e::keyLetterOf(*tmux_, 'X') == ' '; }));
    EXPECT_EQ(e2e::keyLetterOf(*tmux_, 'Q'), ' ');
}

// A list that is a named pipe whose writer stops after its first line: the status line of
// the pass is on the terminal while the workbench waits for the rest of the list, and the
// offers follow once the rest comes.
TEST_F(MatchSession, TheStatusLineIsShownBeforeTheListIsReadThrough) {
    const std::string list = dir_.file("03.dct");
    ASSERT_EQ(::mkfifo(list.c_str(), 0600), 0);
    // Held open for reading and writing, so that the workbench's open does not wait for a
    // writer and the pipe stays open between the two writes.
    const int pipe = ::open(list.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(pipe, 0);
    struct ClosePipe {
        int fd;
        ~ClosePipe() { ::close(fd); }
    } closing{pipe};
    const std::string firstLine = "THE\r\n";
    ASSERT_EQ(::write(pipe, firstLine.data(), firstLine.size()),
              static_cast<ssize_t>(firstLine.size()));

    tmux_->sendKeys({"F9"});
    ASSERT_TRUE(tmux_->waitFor("Enter pattern to match"));
    tmux_->typeText("XQX");
    tmux_->sendKeys({"Enter"});
    const std::string status = "  Please wait - searching my dictionary!  ";
    EXPECT_TRUE(tmux_->waitFor(status));
    EXPECT_NE(tmux_->row(23).find(status), std::string::npos);

    const std::string rest = "DID\r\n";
    ASSERT_EQ(::write(pipe, rest.data(), rest.size()), static_cast<ssize_t>(rest.size()));
    EXPECT_TRUE(e2e::waitUntil([&] { return e2e::keyLetterOf(*tmux_, 'X') == 'd'; }));
    tmux_->sendKeys({"Escape"});
    EXPECT_TRUE(tmux_->waitFor("Command ?"));
}

TEST_F(MatchSession, MissingListNoticeUntilAKey) {
    tmux_->sendKeys({"F9"});
    ASSERT_TRUE(tmux_->waitFor("Enter pattern to match"));
    tmux_->typeText("ab");
    tmux_->sendKeys({"Enter"});
    const std::string notice = "*** File does not exist. ***";
    ASSERT_TRUE(tmux_->waitFor(notice));
    EXPECT_EQ(tmux_->row(23).find("Command ?"), std::string::npos);
    tmux_->typeText("x");
    EXPECT_TRUE(tmux_->waitForGone(notice));
    EXPECT_TRUE(tmux_->waitFor("Command ?"));
}

} // namespace
