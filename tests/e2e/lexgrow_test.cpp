// lexgrow through pipes, the answers piped in: exact output bytes, the lists afterwards and
// the exit status.
#include "tests/e2e/support/file_size_limit.h"
#include "tests/e2e/support/run_program.h"
#include "tests/e2e/support/tmux_session.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The bell \a closes the question and no line end follows it. Output is compared byte for byte, so
// a word's whole entry is its leading "\n", the word, three spaces and one of these texts.
const std::string offer = ".... Not in dictionary.  Add it y/n?\a";
const std::string there = "... already there.";
const std::string noMoreAnswers =
    "\n*** No more answers: standard input has ended - aborting process.";

// Runs lexgrow inside dir, so list and text names are given without a path. With the default empty
// answers, standard input ends at once, and a run that needs an answer stops with noMoreAnswers.
e2e::RunResult lexgrow(const e2e::ScratchDir& dir, const std::vector<std::string>& args,
                       const std::string& answers = "") {
    return e2e::runProgram(e2e::programPath("lexgrow"), args, dir.path(), answers);
}

// Four words use three answers. THE is offered and taken with y, CAT is refused with n, the second
// THE is found because the look-up sees the word just appended, and CAT is offered again because a
// refusal is not remembered.
TEST(Lexgrow, OffersMissingWordsAndAppendsTheAcceptedOnes) {
    e2e::ScratchDir dir;
    dir.write("03.dct", "DOG\r\nCOW\r\n");
    // The last word runs to the very end of the text.
    dir.write("words.txt", "the, cat, the Cat");
    const e2e::RunResult r = lexgrow(dir, {"words.txt"}, "ynn");
    EXPECT_EQ(r.out, "\nTHE   " + offer + "      ADDED TO 03.dct" + "\nCAT   " + offer +
                         "\nTHE   " + there + "\nCAT   " + offer);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(dir.read("03.dct"), "DOG\r\nCOW\r\nTHE\r\n");
}

// One row of ListsAndAnswers. Each row runs on the same text, which asks for THE twice, so list
// and answers alone decide between one offer and two.
struct AnswerCase {
    const char* what;
    std::string list;
    std::string answers;
    std::string out;
    std::string listAfter;
    int status = 0;
};

TEST(Lexgrow, ListsAndAnswers) {
    // With "Yy" the capital Y counts as a refusal, so the second THE is offered again and y adds
    // it. The row with a zero byte gives its length, 2, because a plain literal would end at that
    // byte. In the last row THE stands behind the byte 26, so it is offered both times and the
    // list stays as it was.
    const AnswerCase cases[] = {
        {"a small-letter entry is not the word", "the\r\nDOG\r\n", "y",
         "\nTHE   " + offer + "      ADDED TO 03.dct\nTHE   " + there, "the\r\nDOG\r\nTHE\r\n"},
        {"an empty list offers every word", "", "nn", "\nTHE   " + offer + "\nTHE   " + offer, ""},
        {"capital Y refuses", "DOG\r\n", "Yy",
         "\nTHE   " + offer + "\nTHE   " + offer + "      ADDED TO 03.dct", "DOG\r\nTHE\r\n"},
        {"an extended key answers with its 0, its code answers next", "DOG\r\n",
         std::string("\0y", 2), "\nTHE   " + offer + "\nTHE   " + offer + "      ADDED TO 03.dct",
         "DOG\r\nTHE\r\n"},
        {"the end of the answers ends the run", "DOG\r\n", "", "\nTHE   " + offer + noMoreAnswers,
         "DOG\r\n", 2},
        {"a byte 26 ends the list", "DOG\x1aTHE\r\n", "nn", "\nTHE   " + offer + "\nTHE   " + offer,
         "DOG\x1aTHE\r\n"},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.what);
        e2e::ScratchDir dir;
        dir.write("03.dct", c.list);
        // Mixed case and a trailing full stop must both come out as the word THE.
        dir.write("text.txt", "The\r\nthe.\r\n");
        const e2e::RunResult r = lexgrow(dir, {"text.txt"}, c.answers);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(dir.read("03.dct"), c.listAfter);
    }
}

// Status 0 says the whole text was scanned: answers that end first give 2 (what was
// answered is kept), output that cannot be written gives 1 and adds nothing unseen.
TEST(Lexgrow, TheExitStatusSaysWhetherTheWholeTextWasScanned) {
    // /dev/full is a Linux device that refuses each write with "No space left on device". Where it
    // is absent, the rows that need it are passed over.
    const bool haveFull = std::filesystem::exists("/dev/full");
    // In run, the capital L stands for the quoted program and its argument. The last row has no
    // offer at all, so it checks that a failed write is noticed even when no question is asked.
    const struct {
        const char* what;
        const char* run; // the shell's redirections and pipes around lexgrow text.txt
        std::string list;
        int status;
        std::string listAfter;
        std::string err;
        bool needsFull;
    } cases[] = {
        {"an answer for every offer", "printf yn | L >out", "DOG\r\n", 0, "DOG\r\nTHE\r\n", "",
         false},
        {"the answers end at the second offer", "printf y | L >out", "DOG\r\n", 2, "DOG\r\nTHE\r\n",
         "", false},
        {"standard input closed", "L <&- >out", "DOG\r\n", 2, "DOG\r\n", "", false},
        {"standard output full at an offer", "printf yy | L >/dev/full", "DOG\r\n", 1, "DOG\r\n",
         "lexgrow: standard output cannot be written (No space left on device)\n", true},
        {"standard output full, every word known", "L </dev/null >/dev/full", "THE\r\nCAT\r\n", 1,
         "THE\r\nCAT\r\n", "lexgrow: standard output cannot be written (No space left on device)\n",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsFull && !haveFull) {
            continue;
        }
        e2e::ScratchDir dir;
        dir.write("03.dct", c.list);
        dir.write("text.txt", "the cat\n");
        std::string command = c.run;
        std::string program = "'";
        program += e2e::programPath("lexgrow");
        program += "' text.txt";
        // Just the first L is replaced: "printf yn | L >out" becomes "printf yn | '<path>'
        // text.txt >out". The quotes keep a path with spaces in one piece.
        command.replace(command.find('L'), 1, program);
        // The braces send the error output of the whole pipeline to err. lexgrow is the last
        // command in it, so $? is its status, and echo adds the line end expected below.
        const std::string status =
            e2e::shellOutput("cd '" + dir.path() + "' && { " + command + "; } 2>err; echo $?");
        EXPECT_EQ(status, std::to_string(c.status) + "\n");
        EXPECT_EQ(dir.read("03.dct"), c.listAfter);
        EXPECT_EQ(dir.read("err"), c.err);
    }
}

TEST(Lexgrow, WordsOutsideTwoToEighteenLettersAreSilent) {
    e2e::ScratchDir dir;
    dir.write("02.dct", "OX\r\n");
    dir.write("18.dct", "");
    // These 19 letters are one too many for a word, while their first 18, used further on, are the
    // longest that is looked up.
    const std::string letters19 = "abcdefghijklmnopqrs";
    const std::string letters60(60, 'q');
    // Just the lists for 2 and 18 letters exist, and a look-up in a missing list would print
    // PROBLEM. So the silence about a, I, the 19 and 60 letters and 42 shows that they are skipped
    // before any look-up. The hyphen ends OX and starts the 18-letter word.
    dir.write("text.txt",
              "a " + letters19 + " I " + letters60 + " 42 ox-" + letters19.substr(0, 18) + "\n");
    const e2e::RunResult r = lexgrow(dir, {"text.txt"}, "n");
    EXPECT_EQ(r.out, "\nOX   " + there + "\nABCDEFGHIJKLMNOPQR   " + offer);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(dir.read("18.dct"), "");
}

TEST(Lexgrow, AMissingListStopsTheRunAtItsFirstWord) {
    e2e::ScratchDir dir;
    dir.write("02.dct", "GO\r\n");
    dir.write("text.txt", "go cat go\n");
    // GO is found in 02.dct, then CAT needs 03.dct, which is not there. The run stops before the
    // second "go", the waiting answers change nothing, and the list is not created.
    const e2e::RunResult r = lexgrow(dir, {"text.txt"}, "yyy");
    EXPECT_EQ(r.out, "\nGO   " + there + "\nCAT   PROBLEM");
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(dir.exists("03.dct"));
}

TEST(Lexgrow, UsageAndMissingFileTexts) {
    e2e::ScratchDir dir;
    dir.write("a.txt", "cat\n");
    const std::string usage =
        "\nUsage LEXGROW filename\n\nwhere filename is a standard, unformatted, text file.\n\n\a";
    // No argument and two arguments both print the usage text and still end with status 0, unlike
    // a file that cannot be found.
    for (const auto& args :
         {std::vector<std::string>{}, std::vector<std::string>{"a.txt", "a.txt"}}) {
        const e2e::RunResult r = lexgrow(dir, args);
        EXPECT_EQ(r.out, usage) << args.size() << " arguments";
        EXPECT_EQ(r.status, 0);
    }
    // Three ways for a file not to be there: a plain missing name, a name of 304 characters,
    // longer than common file systems allow, and a path that treats the file a.txt as a directory.
    // They must share one message.
    for (const std::string& name :
         {std::string("nosuch.txt"), std::string(300, 'n') + ".txt", std::string("a.txt/x")}) {
        const e2e::RunResult r = lexgrow(dir, {name});
        EXPECT_EQ(r.out, "\n*** File " + name + " does not exist - aborting process.\n\n\a");
        EXPECT_EQ(r.status, 1);
    }
    // A name that exists but cannot be read is reported with its reason.
    const e2e::RunResult directory = lexgrow(dir, {"."});
    EXPECT_EQ(directory.out,
              "\n*** File . cannot be read (Is a directory) - aborting process.\n\n\a");
    EXPECT_EQ(directory.status, 1);
}

TEST(Lexgrow, TheTextFileNameIgnoresCase) {
    e2e::ScratchDir dir;
    dir.write("03.dct", "CAT\r\n");
    // The file is stored as Words.TXT and asked for as words.txt. Its single word has no line end,
    // and since CAT is known the run needs no answer and ends with 0.
    dir.write("Words.TXT", "cat");
    const e2e::RunResult r = lexgrow(dir, {"words.txt"});
    EXPECT_EQ(r.out, "\nCAT   " + there);
    EXPECT_EQ(r.status, 0);
}

// What a run prints when the first word, THE, is offered and accepted but the append fails. The
// text ends here because the run does too.
const std::string unableToAdd = "\nTHE   " + offer + "      UNABLE TO ADD TO 03.dct";

TEST(Lexgrow, AListThatCannotBeAppendedToEndsTheRun) {
    e2e::ScratchDir dir;
    // Reads as an empty list, but is no file to append to.
    std::filesystem::create_symlink("/dev/null", dir.file("03.dct"));
    dir.write("text.txt", "the dog\n");
    // The second y would accept DOG. Since the output stops after THE, the failed append has ended
    // the run before DOG is looked up.
    const e2e::RunResult r = lexgrow(dir, {"text.txt"}, "yy");
    EXPECT_EQ(r.out, unableToAdd);
    EXPECT_EQ(r.status, 1);
}

TEST(Lexgrow, AReadOnlyListIsLeftAsItWas) {
    // Root may write to a file whatever its permission bits say, so the append would succeed and
    // the test would prove nothing.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "a read-only file does not stop root";
    }
    e2e::ScratchDir dir;
    dir.write("03.dct", "DOG\r\n");
    // Reading stays allowed, so the look-up works and THE is offered. It is the append that must
    // fail.
    std::filesystem::permissions(dir.file("03.dct"), std::filesystem::perms::owner_read);
    dir.write("text.txt", "the dog\n");
    const e2e::RunResult r = lexgrow(dir, {"text.txt"}, "yy");
    EXPECT_EQ(r.out, unableToAdd);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(dir.read("03.dct"), "DOG\r\n");
}

TEST(Lexgrow, AnAppendCutShortIsUndone) {
    // The limit lets two bytes of the new line through.
    for (const std::string& list : {std::string("DOG\r\n"), std::string("DOG\r\n\x1a")}) {
        SCOPED_TRACE(list.size());
        e2e::ScratchDir dir;
        dir.write("03.dct", list);
        dir.write("text.txt", "the dog\n");
        // Both lists give a limit of 7 bytes. "DOG\r\n" has 5, and 5 + 2 = 7. With the byte 26 the
        // list has 6, but the new word goes in place of that byte, at offset 5, so the same two
        // bytes fit and the limit is 6 + 1.
        const rlim_t limit = list.back() == '\x1a' ? list.size() + 1 : list.size() + 2;
        e2e::RunResult r;
        {
            // The cap lives in this inner block so that it covers the run and not the checks after
            // it. r is declared outside for the same reason.
            const e2e::FileSizeLimit cap(limit);
            r = lexgrow(dir, {"text.txt"}, "yy");
        }
        EXPECT_EQ(r.out, unableToAdd);
        EXPECT_EQ(r.status, 1);
        // The partial "TH" must be gone, and in the second list the byte 26 that it replaced must
        // be back.
        EXPECT_EQ(dir.read("03.dct"), list);
    }
}

} // namespace

namespace {

// count different six-letter words of capitals that no starter list holds ("QX" and four
// letters counting up).
std::vector<std::string> newWords(int count) {
    std::vector<std::string> words;
    for (int n = 0; n < count; ++n) {
        std::string word = "QX";
        // n is written in base 26 with the lowest digit first: n = 27 gives B, B, A, A and so
        // QXBBAA. Four digits keep the words different up to 456,976 of them. Consecutive words
        // are not in alphabetical order.
        for (int k = 0, v = n; k < 4; ++k, v /= 26) {
            word += static_cast<char>('A' + v % 26);
        }
        words.push_back(word);
    }
    return words;
}

// Counts how often each line occurs, with its CR removed. An empty line is counted under the empty
// key, so a check on the size of the map also finds stray line ends.
std::map<std::string, int> lineCounts(const std::string& list) {
    std::map<std::string, int> counts;
    std::istringstream in(list);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        ++counts[line];
    }
    return counts;
}

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

// Two six-letter entries in the wrong order, so that a sort has something to move. They are the "+
// 2" in the size checks below.
const std::string startList = "ZEBRAS\r\nAPPLES\r\n";

std::string textOf(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        text.append(word).append(" ");
    }
    return text + "\n";
}

// lexsort puts a new file in the list's place while lexgrow is adding to it. A word appended to a
// file already moved aside would end up in the backup alone, and the check of each word below
// would miss it.
TEST(LexgrowBesideLexsort, NoAcceptedWordIsLostWhileTheListIsSorted) {
    e2e::ScratchDir dir;
    dir.write("06.dct", startList);
    const std::vector<std::string> words = newWords(1000);
    dir.write("text.txt", textOf(words));
    // Set by the adder thread after its run and polled by the loop below, hence atomic. The result
    // in grown is read after the join, when the thread can no longer write it.
    std::atomic<bool> done{false};
    e2e::RunResult grown;
    std::thread adder([&] {
        grown = lexgrow(dir, {"text.txt"}, std::string(words.size(), 'y'));
        done = true;
    });
    int sorts = 0;
    while (!done) {
        const e2e::RunResult sorted =
            e2e::runProgram(e2e::programPath("lexsort"), {"06"}, dir.path());
        ASSERT_EQ(sorted.status, 0) << sorted.out;
        ++sorts;
    }
    adder.join();
    EXPECT_EQ(grown.status, 0);
    EXPECT_EQ(occurrences(grown.out, "ADDED TO 06.dct"), words.size());
    const std::map<std::string, int> counts = lineCounts(dir.read("06.dct"));
    for (const std::string& word : words) {
        // Looking with count first keeps at() from throwing for a lost word, which then shows as
        // 0. A word written twice shows as 2.
        EXPECT_EQ(counts.count(word) == 1 ? counts.at(word) : 0, 1) << word;
    }
    // The thousand new words and the two starting entries, nothing more: a torn or empty line
    // would add a key.
    EXPECT_EQ(counts.size(), words.size() + 2);
    std::cout << "[ info     ] " << sorts << " sorts ran beside the adder\n";
}

// Both runs are given enough answers to accept the whole text, since it is not known which one
// reaches a word first. The other must then find it already there, so the two counts of added
// words sum to 600, however they are shared.
TEST(LexgrowBesideLexgrow, TwoRunsOnOneTextAddEachWordOnce) {
    e2e::ScratchDir dir;
    dir.write("06.dct", startList);
    const std::vector<std::string> words = newWords(600);
    dir.write("text.txt", textOf(words));
    e2e::RunResult first, second;
    // The thread writes first and the main thread writes second. Neither is read before the join.
    std::thread other([&] { first = lexgrow(dir, {"text.txt"}, std::string(words.size(), 'y')); });
    second = lexgrow(dir, {"text.txt"}, std::string(words.size(), 'y'));
    other.join();
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(occurrences(first.out, "ADDED TO 06.dct") +
                  occurrences(second.out, "ADDED TO 06.dct"),
              words.size());
    const std::map<std::string, int> counts = lineCounts(dir.read("06.dct"));
    EXPECT_EQ(counts.size(), words.size() + 2);
    for (const auto& [word, count] : counts) {
        EXPECT_EQ(count, 1) << word;
    }
}

// lexgrow on text.txt in dir with its answers written while it runs: the test reads its
// output up to a point, acts, then answers.
class LexgrowInDialogue {
  public:
    explicit LexgrowInDialogue(const e2e::ScratchDir& dir) {
        int toChild[2], fromChild[2];
        // On failure the object keeps child_ at -1, so there is no process to kill or wait for.
        // ADD_FAILURE records the error because the ASSERT macros cannot return from a
        // constructor.
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) {
            ADD_FAILURE() << "pipe failed";
            return;
        }
        child_ = ::fork();
        if (child_ == 0) {
            ::dup2(toChild[0], 0);
            ::dup2(fromChild[1], 1);
            // Once standard input and output are in place, the child drops the four pipe ends. If
            // it kept the writing end of its own input, it would never see the end of the answers.
            for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) {
                ::close(fd);
            }
            // lexgrow finds text.txt and the lists in its current directory. If the change of
            // directory or the start fails, the child leaves with 127 and does not go on running
            // the test program.
            if (::chdir(dir.path().c_str()) == 0) {
                ::execl(e2e::programPath("lexgrow").c_str(), "lexgrow", "text.txt",
                        static_cast<char*>(nullptr));
            }
            ::_exit(127);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        // The parent has closed the two ends that belong to the child, so a read of output_
        // reports the end as soon as lexgrow is gone.
        answers_ = toChild[1];
        output_ = fromChild[0];
    }
    // Covers a test that leaves early through a failed ASSERT: lexgrow may still be waiting for an
    // answer, so it is killed and collected here.
    ~LexgrowInDialogue() {
        closeAnswers();
        ::close(output_);
        // After finish() or kill() child_ is -1, and the system call kill(-1) would signal each
        // process the user may signal. The test for a positive number must stay.
        if (child_ > 0) {
            ::kill(child_, SIGKILL);
            ::waitpid(child_, nullptr, 0);
        }
    }
    // A copy would close the same pipes and kill the same process a second time.
    LexgrowInDialogue(const LexgrowInDialogue&) = delete;
    LexgrowInDialogue& operator=(const LexgrowInDialogue&) = delete;

    // Reads the output until it holds part; false when the output ends first.
    bool readUntil(const std::string& part) {
        char buffer[4096];
        // The text collected so far is searched before anything is read, so a part that has
        // already arrived does not block. It also means that waiting for a text seen earlier
        // returns at once: the search starts at the beginning of out_ each time.
        while (out_.find(part) == std::string::npos) {
            const ssize_t n = ::read(output_, buffer, sizeof buffer);
            // 0 is the end of the output and a negative number a read error. Both mean that part
            // will not come.
            if (n <= 0) {
                return false;
            }
            out_.append(buffer, static_cast<std::size_t>(n));
        }
        return true;
    }
    // The keys are sent as they are, without a line end, since lexgrow takes single bytes. True
    // means that the pipe took them in one write.
    bool answer(const std::string& keys) {
        return ::write(answers_, keys.data(), keys.size()) == static_cast<ssize_t>(keys.size());
    }
    // May be called more than once: finish() calls it and the destructor does so again, and the -1
    // prevents a second close.
    void closeAnswers() {
        if (answers_ >= 0) {
            ::close(answers_);
            answers_ = -1;
        }
    }
    // Reads the rest of the output and waits for the end; the exit status, or -1.
    int finish() {
        // Closing comes first. A lexgrow with another question would otherwise wait for its answer
        // while the test waits for its output.
        closeAnswers();
        // The messages hold no zero byte, so this search reads on to the end of the output. The
        // string is built with a length because the literal "\0" would be empty and would match at
        // once.
        readUntil(std::string(1, '\0'));
        int status = 0;
        ::waitpid(child_, &status, 0);
        // The process has been collected, so its number must not be signalled by the destructor.
        child_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // SIGKILL cannot be caught, so lexgrow gets no chance to tidy up. The wait makes sure the
    // process is gone, and its open files with it, before the caller looks at what is left.
    void kill() {
        ::kill(child_, SIGKILL);
        ::waitpid(child_, nullptr, 0);
        child_ = -1;
    }
    const std::string& out() const { return out_; }

  private:
    pid_t child_ = -1;
    int answers_ = -1;
    int output_ = -1;
    std::string out_;
};

// A list changed by another program while lexgrow waits for an answer: the next look-up
// sees the change, as when every look-up read the list afresh.
TEST(Lexgrow, AListChangedDuringTheRunIsReadAgain) {
    e2e::ScratchDir dir;
    dir.write("03.dct", "DOG\r\n");
    dir.write("text.txt", "cat dog cat owl\n");
    LexgrowInDialogue lexgrow(dir);
    // At the first offer of CAT the list loses DOG and gains CAT and OWL.
    ASSERT_TRUE(lexgrow.readUntil("\nCAT   .... Not in dictionary.  Add it y/n?\a"));
    // The offer has been read, so the first look-up is over and lexgrow is waiting. The lock it
    // holds is advisory and does not stop this write.
    dir.write("03.dct", "CAT\r\nOWL\r\n");
    // The first n refuses CAT, the second DOG, which the changed list no longer holds. CAT and OWL
    // are then found there, so no third answer is needed.
    ASSERT_TRUE(lexgrow.answer("nn"));
    EXPECT_EQ(lexgrow.finish(), 0);
    EXPECT_EQ(lexgrow.out(),
              "\nCAT   " + offer + "\nDOG   " + offer + "\nCAT   " + there + "\nOWL   " + there);
    EXPECT_EQ(dir.read("03.dct"), "CAT\r\nOWL\r\n");
}

TEST(Lexgrow, ListsWithLoneCrLineEndsAreReadLikeTheOthers) {
    e2e::ScratchDir dir;
    dir.write("07.dct", "AB\rDEMANDS\rABCDEFGHI\rHEALTHY\r");
    // Asks for a word in the first and the third place of a list with lone CR ends, past the short
    // entry AB. ABCDEFG is also found although the list holds ABCDEFGHI: in the seven-letter list,
    // the first seven characters of an entry decide.
    dir.write("text.txt", "healthy demands; abcdefg\n");
    const e2e::RunResult r = lexgrow(dir, {"text.txt"}, "n");
    EXPECT_EQ(r.out, "\nHEALTHY   " + there + "\nDEMANDS   " + there + "\nABCDEFG   " + there);
    EXPECT_EQ(r.status, 0);
}

TEST(Lexgrow, AWordIsNotAppendedWhereNoReaderWouldSeeIt) {
    e2e::ScratchDir dir;
    dir.write("03.dct", "DOG\x1aTHE\r\n");
    dir.write("text.txt", "the\n");
    // THE is offered because the list ends at the byte 26. Appended at the end of the file it
    // would be just as invisible and would be offered again, so lexgrow gives up. A byte 26 in the
    // very last place is different: the new word takes its place.
    const e2e::RunResult r = lexgrow(dir, {"text.txt"}, "y");
    EXPECT_EQ(r.out, unableToAdd);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(dir.read("03.dct"), "DOG\x1aTHE\r\n");
}

} // namespace

namespace {

// A name that would clear the screen and set the window title if its bytes reached the
// terminal: every program shows it with '?' for each control character on a terminal (the
// whole message stays on the screen), and passes its bytes through unchanged to a pipe.
TEST(NamesInMessages, ControlCharactersNeverReachTheTerminal) {
    // The tmux pane plays the part of the terminal, which a pipe cannot do.
    ASSERT_TRUE(e2e::haveTmux());
    // The program, the raw name and the name as a terminal must show it. lexsort takes names of up
    // to 8 characters: "n" and the clearing sequence make 5 bytes and reach the look-up, while the
    // last name has 10 and is refused for its length.
    struct {
        const char* program;
        std::string name;
        std::string shown;
    } cases[] = {
        {"lexgrow", "nope\x1b[2J\x1b]2;TITLE\a",
         "*** File nope?[2J?]2;TITLE? does not exist - aborting process."},
        {"solvara", "nope\x1b[2J\x1b]2;TITLE\a",
         "*** File nope?[2J?]2;TITLE? does not exist - aborting process."},
        {"lexsort", "n\x1b[2J", "File n?[2J.DCT not exist"},
        {"lexsort", "nn\x1b]2;TTT\a", "Filename nn?]2;TTT? too long"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program + std::string(" ") + c.shown);
        e2e::ScratchDir dir;
        // The name goes through a file so that its control bytes need no quoting in the script.
        // The quoted $(cat name) hands it over as one argument.
        dir.write("name", c.name);
        // The status line tells the test that the program has finished, and the sleep keeps the
        // pane open while the screen is read.
        dir.write("run.sh", e2e::programPath(c.program) +
                                " \"$(cat name)\"; echo \"[status $?]\"; sleep 30\n");
        e2e::TmuxSession tmux(dir.path(), "sh run.sh");
        ASSERT_TRUE(tmux.waitFor("[status 1]"));
        std::string screen;
        for (const std::string& row : tmux.capture()) {
            screen += row + "\n";
        }
        EXPECT_NE(screen.find(c.shown), std::string::npos) << screen;
        // A title sequence that got through would change the pane's title and leave no trace in
        // the rows, so the title is checked separately.
        EXPECT_EQ(tmux.value("#{pane_title}").find("TITLE"), std::string::npos);

        const e2e::RunResult piped =
            e2e::runProgram(e2e::programPath(c.program), {c.name}, dir.path());
        EXPECT_NE(piped.out.find(c.name), std::string::npos) << "the bytes as they are";
        EXPECT_EQ(piped.status, 1);
    }
}

} // namespace

namespace {

// Holds the lock of a list as lexsort or lexgrow would, for the test's lifetime.
class HeldLock {
  public:
    // flock ties a lock to one opening of the file, so this one stands in the way of other
    // programs and of a second opening in the test itself. LOCK_NB makes a lock held elsewhere
    // fail the check and not hang the test.
    explicit HeldLock(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY)) {
        EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
    }
    // Closing the one descriptor releases the lock.
    ~HeldLock() { ::close(fd_); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

  private:
    int fd_;
};

bool lockedByAnother(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    // Tries to take the lock without waiting. If that works, the lock is given back by the close
    // that follows, so asking leaves the list free.
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return locked;
}

TEST(ListLocks, AListHeldTooLongIsReportedAndNothingChanges) {
    e2e::ScratchDir dir;
    dir.write("03.dct", "DOG\r\nCAT\r\n");
    dir.write("text.txt", "dog the\n");
    const HeldLock held(dir.file("03.dct"));
    const auto start = std::chrono::steady_clock::now();
    // DOG is found and reported although the list is held. The lock matters for THE, which is not
    // in the list and would be offered: there lexgrow waits, then gives up without asking.
    const e2e::RunResult grown = lexgrow(dir, {"text.txt"}, "y");
    EXPECT_EQ(grown.out, "\nDOG   " + there +
                             "\nTHE   03.dct IS IN USE BY ANOTHER PROGRAM - aborting process.");
    EXPECT_EQ(grown.status, 1);
    const e2e::RunResult sorted = e2e::runProgram(e2e::programPath("lexsort"), {"03"}, dir.path());
    // The "Reading file" stage is missing from the output: lexsort refuses before its first stage.
    EXPECT_EQ(sorted.out, "File 03.DCT is in use by another program ... aborting process.");
    EXPECT_EQ(sorted.status, 1);
    // The two waits are measured together, at least 8 seconds for both runs.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(8))
        << "each waited a few seconds first";
    EXPECT_EQ(dir.read("03.dct"), "DOG\r\nCAT\r\n");
    // No sorted copy and no backup may be left by the run that was refused.
    EXPECT_EQ(dir.names(), (std::set<std::string>{"03.dct", "text.txt"}));
}

TEST(ListLocks, AKilledRunLeavesNoLockBehind) {
    e2e::ScratchDir dir;
    dir.write("03.dct", "DOG\r\nCAT\r\n");
    dir.write("text.txt", "the\n");
    LexgrowInDialogue lexgrow(dir);
    ASSERT_TRUE(lexgrow.readUntil("Add it y/n?")) << lexgrow.out();
    // Waiting for its answer, lexgrow holds the list; killed, it holds nothing.
    EXPECT_TRUE(lockedByAnother(dir.file("03.dct")));
    // The kernel drops the lock when the process and its open file are gone. kill() waits for
    // that, so the next check cannot come too early.
    lexgrow.kill();
    EXPECT_FALSE(lockedByAnother(dir.file("03.dct")));
    const auto start = std::chrono::steady_clock::now();
    const e2e::RunResult sorted = e2e::runProgram(e2e::programPath("lexsort"), {"03"}, dir.path());
    EXPECT_EQ(sorted.status, 0) << sorted.out;
    // A free list is sorted without the wait of several seconds seen with a held one.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(dir.read("03.dct"), "CAT\r\nDOG\r\n");
    EXPECT_EQ(dir.names(), (std::set<std::string>{"03.dct", "03.BAK", "text.txt"}));
}

} // namespace

namespace {

TEST(Lexgrow, EveryWordOfALargeListIsFoundAndNoOther) {
    e2e::ScratchDir dir;
    const std::vector<std::string> words = newWords(5000);
    std::string list, text, expected;
    // The even numbers go into the list, 2500 words. newWords counts its first letter fastest, so
    // they are not in alphabetical order: QXAAAA, QXCAAA and so on, with QXABAA after QXYAAA.
    for (std::size_t n = 0; n < words.size(); ++n) {
        // Every other word in the list; the text asks for all of them, last first.
        if (n % 2 == 0) {
            list.append(words[n]).append("\r\n");
        }
    }
    // The test comes before the decrement, so the unsigned n runs from 4999 down to 0 and stops
    // without wrapping round.
    for (std::size_t n = words.size(); n-- > 0;) {
        text.append(words[n]).append(" ");
        expected += "\n" + words[n] + "   " + (n % 2 == 0 ? there : offer);
    }
    dir.write("06.dct", list);
    dir.write("text.txt", text);
    // One refusal for each odd-numbered word. An entry that was not found would ask for an answer
    // too many, and the run would end with 2.
    const e2e::RunResult r = lexgrow(dir, {"text.txt"}, std::string(words.size() / 2, 'n'));
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(r.status, 0);
}

} // namespace
