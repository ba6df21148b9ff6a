// scripts/run-sample.sh end to end in tmux: it opens keywright on the sample in its working
// directory, says where that is once keywright ends, keeps what is there on the next run
// and leaves nothing in the temporary directory.
#include "tests/e2e/support/run_program.h"
#include "tests/e2e/support/screen_reading.h"
#include "tests/e2e/support/tmux_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

// Wide enough for the working directory's line to stay on one row.
constexpr int wideWindow = 250;
constexpr int windowHeight = 30;
// The build check of an up-to-date tree, before keywright starts.
constexpr int startTimeoutMs = 120000;

std::string script() {
    return e2e::sourcePath("scripts/run-sample.sh");
}

// The script run in dir's own folders: its working directory sample/, its TMPDIR tmp/,
// keywright's kept keys in state/, all under the build tree of the tests.
std::string sampleCommand(const e2e::ScratchDir& dir, const std::string& args) {
    return "env KEYWRIGHT_BUILD_DIR='" + e2e::buildDir() + "' KEYWRIGHT_SCRATCH='" +
           dir.file("sample") + "' TMPDIR='" + dir.file("tmp") + "' XDG_STATE_HOME='" +
           dir.file("state") + "' bash '" + script() + "' " + args;
}

// The same in a shell that then writes the script's exit status into dir/status.
std::string sampleCommandWithStatus(const e2e::ScratchDir& dir, const std::string& args) {
    return "sh -c \"" + sampleCommand(dir, args) + "; echo \\$? > '" + dir.file("status.part") +
           "' && mv '" + dir.file("status.part") + "' '" + dir.file("status") + "'\"";
}

// The word lists and the samples of the tree: what the working directory gets.
std::set<std::string> bundledNames() {
    std::set<std::string> names;
    const struct {
        const char* folder;
        const char* extension;
    } kinds[] = {{"dictionary/words", ".dct"}, {"examples", ".txt"}};
    for (const auto& kind : kinds) {
        for (const auto& entry :
             std::filesystem::directory_iterator(e2e::sourcePath(kind.folder))) {
            if (entry.path().extension() == kind.extension) {
                names.insert(entry.path().filename().string());
            }
        }
    }
    return names;
}

// How often text occurs in the pane's rows.
int occurrences(const e2e::TmuxSession& session, const std::string& text) {
    int count = 0;
    for (const auto& row : session.capture()) {
        count += row.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

class RunSample : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!e2e::haveTmux()) {
            GTEST_SKIP() << "tmux is not installed";
        }
        std::filesystem::create_directory(dir.file("tmp"));
    }
    // One run on the sample: keywright shows its text, Ctrl-Q ends it, and the script
    // names the working directory once and ends with keywright's status.
    void runOnce(const std::string& sample, const std::string& firstWords) {
        e2e::TmuxSession session(dir.path(), sampleCommandWithStatus(dir, sample), "xterm-256color",
                                 wideWindow, windowHeight);
        ASSERT_TRUE(session.waitFor("cipher letters solved", startTimeoutMs))
            << session.tmux("capture-pane -p -S -50");
        EXPECT_TRUE(session.waitFor(firstWords));
        session.sendKeys({"C-q"});
        ASSERT_TRUE(e2e::waitUntil([&] { return dir.exists("status"); }, 10000))
            << session.tmux("capture-pane -p");
        EXPECT_EQ(dir.read("status"), "0\n");
        std::filesystem::remove(dir.file("status"));
        EXPECT_EQ(occurrences(session, "Working directory: " + dir.file("sample")), 1)
            << session.tmux("capture-pane -p");
    }
    e2e::ScratchDir dir;
};

TEST_F(RunSample, OpensKeywrightOnTheSampleAndSaysWhereItsFilesAre) {
    const std::string caesar = e2e::readFile(e2e::sourcePath("examples/05-caesar.txt"));
    ASSERT_FALSE(caesar.empty());
    runOnce("05-caesar.txt", caesar.substr(0, caesar.find(' ')));
    EXPECT_EQ(e2e::namesIn(dir.file("sample")), bundledNames());
    EXPECT_TRUE(e2e::namesIn(dir.file("tmp")).empty()) << "nothing in the temporary directory";
    EXPECT_EQ(dir.read("sample/05-caesar.txt"), caesar);

    // A second run, on the first sample, keeps what the first left and the user changed.
    dir.write("sample/03.dct", "ZZZ\r\n");
    dir.write("sample/solution.sln", "kept\r\n");
    const std::string franklin = e2e::readFile(e2e::sourcePath("examples/01-franklin-short.txt"));
    runOnce("", franklin.substr(0, franklin.find(' ')));
    EXPECT_EQ(dir.read("sample/03.dct"), "ZZZ\r\n");
    EXPECT_EQ(dir.read("sample/solution.sln"), "kept\r\n");
    EXPECT_TRUE(e2e::namesIn(dir.file("tmp")).empty());
}

TEST_F(RunSample, AnUnknownSampleIsNamedWithTheSamplesAndNothingIsMade) {
    for (const char* args : {"nosuch.txt", "../README.md", "01-franklin-short.txt x"}) {
        SCOPED_TRACE(args);
        const std::string out =
            e2e::shellOutput(sampleCommand(dir, args) + " 2>&1; echo status $?");
        EXPECT_NE(out.find("Usage: bash scripts/run-sample.sh [SAMPLE], where SAMPLE is one of:"
                           "\n01-franklin-short.txt\n"),
                  std::string::npos)
            << out;
        EXPECT_NE(out.find("\nstatus 1\n"), std::string::npos) << out;
        EXPECT_FALSE(dir.exists("sample"));
    }
}

} // namespace
