// One puzzle exported to a file of its own by Ctrl-E: an earlier export replaced, any other
// file left alone.
#include "keywright/tui/puzzle_export.h"
#include "model/solution_export.h"
#include "tests/keywright/tui/workbench_fixture.h"
#include "tests/support/temp_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

TEST(PuzzleExport, AnEarlierExportIsReplacedAnyOtherFileKept) {
    testing_support::TempDir dir;
    const std::vector<std::string> lines{"QX"};
    const std::string first = model::solutionText("q.txt", lines, tui::emptyKey());
    tui::Key key = tui::emptyKey();
    tui::assignLetter(key, 'Q', 'a');
    // Differs from the first export by the key, so reading it back proves that the file was
    // replaced.
    const std::string second = model::solutionText("q.txt", lines, key);
    const std::string path = dir.file("q-solution.txt");
    std::string error;
    ASSERT_EQ(tui::writeExport(path, first, error), tui::ExportResult::Written) << error;
    ASSERT_EQ(tui::writeExport(path, second, error), tui::ExportResult::Written) << error;
    EXPECT_EQ(dir.read("q-solution.txt"), second);

    dir.write("mine.txt", "my own notes\n");
    EXPECT_EQ(tui::writeExport(dir.file("mine.txt"), first, error), tui::ExportResult::NotAnExport);
    EXPECT_EQ(dir.read("mine.txt"), "my own notes\n");
    // Opening a pipe for reading normally blocks until a writer comes, so an export that simply
    // opened the file to look at it would hang here.
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
    EXPECT_EQ(tui::writeExport(dir.file("fifo"), first, error), tui::ExportResult::NotAnExport)
        << "left alone, without waiting on it";
    // The target is relative to the link's own directory, so the link leads to a genuine export.
    // It is refused all the same, because the path itself is a link.
    std::filesystem::create_symlink("q-solution.txt", dir.file("link"));
    EXPECT_EQ(tui::writeExport(dir.file("link"), first, error), tui::ExportResult::NotAnExport);
    EXPECT_EQ(tui::writeExport(dir.file("missing/q.txt"), first, error), tui::ExportResult::Failed);
    EXPECT_EQ(error, "No such file or directory");
}

TEST(PuzzleExport, CtrlEWritesItToTheWorkingDirectory) {
    testing_support::TempDir dir;
    // The export goes to the working directory, so the test moves into its own. Declared after
    // dir, this object is destroyed before it.
    testing_support::WorkingDirectory inside(dir.path());
    tui::WorkbenchState state = kwtest::stateFromText("QX\n");
    // Only the last part of this path shapes the export's name: q.txt becomes q-solution.txt, and
    // its directory is not used.
    state.fileName = "/somewhere/else/q.txt";
    kwtest::typeText(state, "ab");
    tui::handleKey(state, kwtest::ctrl('E'));
    const std::string row = kwtest::drawn(state).rowText(state.screen.statusRow);
    EXPECT_EQ(row.find(" Exported to "), 0u) << row;
    EXPECT_EQ(dir.read("q-solution.txt"),
              model::solutionText("/somewhere/else/q.txt", state.text.lines, state.key));
    // The same name now holds foreign text, so the second Ctrl-E must warn and leave it alone.
    dir.write("q-solution.txt", "not mine\n");
    tui::handleKey(state, kwtest::ctrl('E'));
    EXPECT_TRUE(state.statusWarning);
    EXPECT_EQ(state.status, "Not exported: another file has its name: ");
    EXPECT_EQ(dir.read("q-solution.txt"), "not mine\n");
}

} // namespace
