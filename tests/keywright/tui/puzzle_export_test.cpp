// One puzzle exported to a file of its own: the text, the reading in the text's own case and
// punctuation, the key both ways; an earlier export replaced, any other file left alone.
#include "keywright/tui/puzzle_export.h"
#include "tests/keywright/tui/workbench_fixture.h"
#include "tests/support/temp_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace {

TEST(PuzzleExport, NamedAfterTheCipherFile) {
    const std::pair<std::string, std::string> cases[] = {
        {"q.txt", "q-solution.txt"},
        {"news/sunday.cry.txt", "sunday.cry-solution.txt"},
        {"puzzle", "puzzle-solution.txt"},
        {"../", "puzzle-solution.txt"},
    };
    for (const auto& [cipher, expected] : cases) {
        EXPECT_EQ(tui::exportFileName(cipher), expected) << cipher;
    }
}

TEST(PuzzleExport, TheTextItsReadingAndTheKeyBothWays) {
    const tui::CipherText text = tui::readCipherText("Qxz, QX!\r\n\"zzq\" 42\n", kwtest::oneColumn);
    tui::Key key = tui::emptyKey();
    tui::assignLetter(key, 'Q', 't');
    tui::assignLetter(key, 'X', 'h');
    EXPECT_EQ(tui::exportText("q.txt", text, key), "keywright: the solution of q.txt\n"
                                                   "\n"
                                                   "The cipher text:\n"
                                                   "Qxz, QX!\n"
                                                   "\"zzq\" 42\n"
                                                   "\n"
                                                   "The reading:\n"
                                                   "Th_, TH!\n"
                                                   "\"__t\" 42\n"
                                                   "\n"
                                                   "The key, cipher to plain:\n"
                                                   "ABCDEFGHIJKLMNOPQRSTUVWXYZ\n"
                                                   "________________t______h__\n"
                                                   "\n"
                                                   "The key, plain to cipher:\n"
                                                   "abcdefghijklmnopqrstuvwxyz\n"
                                                   "_______X___________Q______\n");
}

TEST(PuzzleExport, AnEarlierExportIsReplacedAnyOtherFileKept) {
    testing_support::TempDir dir;
    const tui::CipherText text = tui::readCipherText("QX\n", kwtest::oneColumn);
    const std::string first = tui::exportText("q.txt", text, tui::emptyKey());
    tui::Key key = tui::emptyKey();
    tui::assignLetter(key, 'Q', 'a');
    const std::string second = tui::exportText("q.txt", text, key);
    const std::string path = dir.file("q-solution.txt");
    std::string error;
    ASSERT_EQ(tui::writeExport(path, first, error), tui::ExportResult::Written) << error;
    ASSERT_EQ(tui::writeExport(path, second, error), tui::ExportResult::Written) << error;
    EXPECT_EQ(dir.read("q-solution.txt"), second);

    dir.write("mine.txt", "my own notes\n");
    EXPECT_EQ(tui::writeExport(dir.file("mine.txt"), first, error), tui::ExportResult::NotAnExport);
    EXPECT_EQ(dir.read("mine.txt"), "my own notes\n");
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
    EXPECT_EQ(tui::writeExport(dir.file("fifo"), first, error), tui::ExportResult::NotAnExport)
        << "left alone, without waiting on it";
    std::filesystem::create_symlink("q-solution.txt", dir.file("link"));
    EXPECT_EQ(tui::writeExport(dir.file("link"), first, error), tui::ExportResult::NotAnExport);
    EXPECT_EQ(tui::writeExport(dir.file("missing/q.txt"), first, error), tui::ExportResult::Failed);
    EXPECT_EQ(error, "No such file or directory");
}

TEST(PuzzleExport, CtrlEWritesItToTheWorkingDirectory) {
    testing_support::TempDir dir;
    testing_support::WorkingDirectory inside(dir.path());
    tui::WorkbenchState state = kwtest::stateFromText("QX\n");
    state.fileName = "/somewhere/else/q.txt";
    kwtest::typeText(state, "ab");
    tui::handleKey(state, kwtest::ctrl('E'));
    const std::string row = kwtest::drawn(state).rowText(state.screen.statusRow);
    EXPECT_EQ(row.find(" Exported to "), 0u) << row;
    EXPECT_EQ(dir.read("q-solution.txt"),
              tui::exportText("/somewhere/else/q.txt", state.text, state.key));
    dir.write("q-solution.txt", "not mine\n");
    tui::handleKey(state, kwtest::ctrl('E'));
    EXPECT_TRUE(state.statusWarning);
    EXPECT_EQ(state.status, "Not exported: another file has its name: ");
    EXPECT_EQ(dir.read("q-solution.txt"), "not mine\n");
}

} // namespace
