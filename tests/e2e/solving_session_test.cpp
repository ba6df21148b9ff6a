// A whole solving session in tmux through the keys alone, from a copy of the starter
// dictionary: a frequency list, a Match that is accepted, Selects for the rest, Save.
#include "tests/e2e/support/run_program.h"
#include "tests/e2e/support/tmux_session.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The text as the workbench lays it out: letters, one blank per run of blanks and line
// ends (none after punctuation that followed a blank), punctuation kept, the rest left out.
std::string laidOut(const std::string& text) {
    // Only a letter clears blankPending. In "a, b" the blank after the comma is kept, while "a -
    // b" becomes "a -b", because the hyphen leaves the flag set and the second blank is dropped.
    // Digits and carriage returns vanish without touching the flag, and a final line end becomes
    // one trailing blank.
    std::string out;
    bool blankPending = false;
    for (const char raw : text) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(raw)));
        if (c >= 'a' && c <= 'z') {
            out.push_back(c);
            blankPending = false;
        } else if ((c == ' ' || c == '\n') && !blankPending) {
            out.push_back(' ');
            blankPending = true;
        } else if (std::ispunct(static_cast<unsigned char>(c))) {
            out.push_back(c);
        }
    }
    // The cut counts blanks and punctuation as well as letters; a shorter text comes back whole.
    return out.substr(0, 468);
}

// cipher letter -> plain letter, from an answer key file.
std::string keyOf(const std::string& keyFile) {
    std::istringstream in(e2e::readFile(keyFile));
    std::string line, plain;
    // If several lines start with "plain:", the last one wins. The search for the key starts at
    // index 6, just past the colon. Without such a line the result is empty, which the caller's
    // check for 26 letters catches.
    while (std::getline(in, line)) {
        if (line.rfind("plain:", 0) == 0) {
            plain = line.substr(line.find_first_not_of(' ', 6));
        }
    }
    return plain.substr(0, 26);
}

TEST(SolvingSession, SolvesASampleByTheKeysAlone) {
    // Without tmux the test fails here; it is not skipped.
    ASSERT_TRUE(e2e::haveTmux());
    const std::string sample = "02-proverbs-in-dictionary";
    e2e::ScratchDir dir;
    // The session works on copies, so whatever it writes to its lists stays out of the source
    // tree. Only the .dct files are taken.
    for (const auto& entry :
         std::filesystem::directory_iterator(e2e::sourcePath("dictionary/words"))) {
        if (entry.path().extension() == ".dct") {
            std::filesystem::copy_file(entry.path(), dir.file(entry.path().filename().string()));
        }
    }
    std::filesystem::copy_file(e2e::sourcePath("examples/" + sample + ".txt"),
                               dir.file("puzzle.txt"));
    const std::string plainText =
        e2e::readFile(e2e::sourcePath("answers/" + sample + ".plain.txt"));
    const std::string key = keyOf(e2e::sourcePath("answers/" + sample + ".key.txt"));
    // The key is indexed by cipher letter further down, so it must have all 26 places before that.
    ASSERT_EQ(key.size(), 26u);

    // Declared after dir and so destroyed before it: the tmux server is gone by the time the
    // program's working directory is removed.
    e2e::TmuxSession tmux(dir.path(), e2e::programPath("solvara") + " puzzle.txt");
    ASSERT_TRUE(tmux.waitFor("Press ANY key when ready."));
    tmux.sendKeys({"Space"});
    ASSERT_TRUE(tmux.waitFor("Command ?"));

    // A frequency list, and back.
    tmux.sendKeys({"F3"});
    ASSERT_TRUE(tmux.waitFor("ALL LETTERS IN FREQUENCY ORDER."));
    tmux.sendKeys({"Space"});
    ASSERT_TRUE(tmux.waitFor("Command ?"));

    // Match the cipher word of NECESSITY and browse until it is offered, then accept it.
    tmux.sendKeys({"F9"});
    ASSERT_TRUE(tmux.waitFor("Enter pattern to match"));
    tmux.typeText("tvxvffljd");
    tmux.sendKeys({"Enter"});
    bool accepted = false;
    // Each round looks at one offered word and either accepts it with "a" or asks for the next
    // with the space bar. The bound of 200 keeps a search that never meets the word from running
    // forever.
    for (int offer = 0; offer < 200 && !accepted; ++offer) {
        ASSERT_TRUE(tmux.waitFor("CONTINUE = space bar")) << "offer " << offer;
        bool found = false;
        for (const auto& row : tmux.capture()) {
            found = found || row.find("necessity") != std::string::npos;
        }
        if (found) {
            tmux.sendKeys({"a"});
            accepted = true;
        } else {
            tmux.sendKeys({"Space"});
            // The next offer can bring the same prompt back between two polls, so its absence may
            // never be seen. After two seconds without a gap, a prompt that is still on the screen
            // is accepted too.
            ASSERT_TRUE(tmux.waitForGone("CONTINUE = space bar", 2000) ||
                        tmux.waitFor("CONTINUE", 100));
        }
    }
    ASSERT_TRUE(accepted) << "NECESSITY was never offered";
    ASSERT_TRUE(tmux.waitFor("Command ?"));
    // Row 2 is the key row. Its label is in capitals, so the small n is not found in the label
    // itself.
    EXPECT_NE(tmux.row(2).find("n"), std::string::npos);

    // Select every other cipher letter of the text.
    std::string cipherLetters;
    // Collects each capital once, in order of first appearance. The seven excluded letters are the
    // distinct ones of the matched word TVXVFFLJD, which the accepted match has already paired
    // with N, E, C, S, I, T and Y.
    for (const char c : e2e::readFile(dir.file("puzzle.txt"))) {
        if (c >= 'A' && c <= 'Z' && cipherLetters.find(c) == std::string::npos &&
            std::string("TVXFLJD").find(c) == std::string::npos) {
            cipherLetters.push_back(c);
        }
    }
    for (const char cipher : cipherLetters) {
        tmux.sendKeys({"F10"});
        ASSERT_TRUE(tmux.waitFor("Cipher letter ?"));
        // The cipher letter is typed in lower case, and its partner is found by position: for
        // cipher C, the key's character at index 2.
        tmux.typeText(std::string(1, static_cast<char>(cipher - 'A' + 'a')));
        ASSERT_TRUE(tmux.waitFor("Text letter ?"));
        tmux.typeText(std::string(1, key[cipher - 'A']));
        // The prompt has to go before the next round sends F10, so that the round does not start
        // on a screen left over from this one.
        ASSERT_TRUE(tmux.waitForGone("Text letter ?"));
        ASSERT_TRUE(tmux.waitFor("Command ?"));
    }
    tmux.sendKeys({"S-F4"});
    ASSERT_TRUE(tmux.waitFor("Command ?"));
    tmux.sendKeys({"S-F1"});
    // The session keeps the pane after its program ends, so this text can be read even if the exit
    // comes before the next poll.
    ASSERT_TRUE(tmux.waitFor("Whew!"));
    ASSERT_TRUE(tmux.waitForExit());

    // Read only after the exit, when the program can no longer be writing to it. A missing file
    // reads as empty and stops at the size check, before size() - 2 could wrap around.
    const std::string saved = dir.read("solution.sln");
    ASSERT_GE(saved.size(), 2u);
    ASSERT_EQ(saved.substr(saved.size() - 2), "\r\n");
    const std::string body = saved.substr(0, saved.size() - 2);
    // With the final line end cut off, the last remaining one stands just before the last line:
    // "x\r\ny\r\n" gives "y". A body without any is itself the last line.
    const std::size_t lineEnd = body.rfind("\r\n");
    const std::string lastLine = lineEnd == std::string::npos ? body : body.substr(lineEnd + 2);
    EXPECT_EQ(lastLine, laidOut(plainText));
}

TEST(InstalledKit, InstallsAndRunsFromAPrefix) {
    e2e::ScratchDir prefix;
    // Installs from the existing build tree into a scratch prefix, with a longer time limit than
    // the default 30 seconds.
    const e2e::RunResult install = e2e::runProgram(
        "/bin/sh",
        {"-c", "cmake --install '" + e2e::buildDir() + "' --prefix '" + prefix.path() + "'"},
        prefix.path(), "", 120);
    ASSERT_EQ(install.status, 0) << install.out << install.err;
    for (const std::string file :
         {"bin/solvara", "bin/lexsort", "bin/lexgrow", "share/keywright/words/05.dct",
          "share/keywright/words/18.dct", "share/keywright/words-large/18.dct",
          "share/keywright/words-large/LICENSE-SUBTLEX.txt",
          "share/keywright/examples/02-proverbs-in-dictionary.txt", "share/man/man1/solvara.1",
          "share/man/man1/lexsort.1", "share/man/man1/lexgrow.1"}) {
        // A non-fatal check, so one run reports all the files that are absent.
        EXPECT_TRUE(prefix.exists(file)) << file;
    }
    e2e::ScratchDir work;
    const e2e::RunResult usage = e2e::runProgram(prefix.file("bin/solvara"), {}, work.path());
    EXPECT_EQ(usage.status, 0);
    EXPECT_NE(usage.out.find("Usage SOLVARA filename"), std::string::npos);
    const e2e::RunResult sorter = e2e::runProgram(prefix.file("bin/lexsort"), {}, work.path());
    EXPECT_NE(sorter.out.find("Please supply source filename without DCT extension."),
              std::string::npos);
    // The installed lists serve lexgrow: a word of the starter dictionary is already there.
    std::filesystem::copy_file(prefix.file("share/keywright/words/05.dct"), work.file("05.dct"));
    // The list starts directly with a five-letter word, so its first five bytes are a word that
    // lexgrow must report as present.
    const std::string firstWord = e2e::readFile(work.file("05.dct")).substr(0, 5);
    work.write("text.txt", firstWord + "\n");
    const e2e::RunResult grow =
        e2e::runProgram(prefix.file("bin/lexgrow"), {"text.txt"}, work.path());
    // The whole output is compared, so a further message or a closing line end would fail the
    // test.
    EXPECT_EQ(grow.out, "\n" + firstWord + "   ... already there.");
    EXPECT_EQ(grow.status, 0);
    // The large set's lists are read to their end: their last word is found as well.
    ASSERT_TRUE(prefix.exists("share/keywright/words-large/07.dct"));
    std::filesystem::copy_file(prefix.file("share/keywright/words-large/07.dct"),
                               work.file("07.dct"));
    const std::string large = e2e::readFile(work.file("07.dct"));
    // A record here is nine bytes, seven letters and a two-byte line end, so the list must hold
    // more than 1500 words. The last word is then the first seven of the final nine bytes.
    ASSERT_GT(large.size(), 1500u * 9);
    const std::string lastWord = large.substr(large.size() - 9, 7);
    work.write("text.txt", lastWord + "\n");
    const e2e::RunResult growLarge =
        e2e::runProgram(prefix.file("bin/lexgrow"), {"text.txt"}, work.path());
    EXPECT_EQ(growLarge.out, "\n" + lastWord + "   ... already there.");
    // With -l, man formats the file at the given path, so the installed page itself is read and
    // not one from the system's manual path.
    const e2e::RunResult man = e2e::runProgram(
        "/bin/sh", {"-c", "man -l '" + prefix.file("share/man/man1/solvara.1") + "' | cat"},
        work.path(), "", 60);
    EXPECT_EQ(man.status, 0);
    EXPECT_NE(man.out.find("solvara"), std::string::npos);
}

} // namespace
