// The bundled word lists keep their format and order, and the script that measures lists
// on quotations follows Match's rules.
#include "tests/e2e/support/run_program.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace {

std::string listName(int length) {
    std::string name = std::to_string(length);
    if (name.size() < 2) {
        name.insert(name.begin(), '0');
    }
    name += ".dct";
    return name;
}

// The words of a list, each line's CR LF removed; a line without it fails the test.
std::vector<std::string> wordsOf(const std::string& bytes, const std::string& name) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << name << ": a line without CR LF at byte " << start;
            break;
        }
        words.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return words;
}

struct Folder {
    const char* path;
    std::size_t maxWords;
};

TEST(BundledWordLists, EachListHoldsDistinctCapitalWordsOfItsLength) {
    for (const Folder folder :
         {Folder{"dictionary/words", 1500}, Folder{"dictionary/words-large", 6000}}) {
        for (int length = 2; length <= 18; ++length) {
            const std::string name = std::string(folder.path) + "/" + listName(length);
            const std::string bytes = e2e::readFile(e2e::sourcePath(name));
            const std::vector<std::string> words = wordsOf(bytes, name);
            EXPECT_FALSE(words.empty()) << name;
            EXPECT_LE(words.size(), folder.maxWords) << name;
            std::set<std::string> seen;
            for (const std::string& word : words) {
                bool capitals = word.size() == static_cast<std::size_t>(length);
                for (const char c : word) {
                    capitals = capitals && c >= 'A' && c <= 'Z';
                }
                EXPECT_TRUE(capitals) << name << ": \"" << word << "\"";
                EXPECT_TRUE(seen.insert(word).second) << name << ": " << word << " twice";
            }
        }
    }
}

TEST(BundledWordLists, TheLargerSetStartsWithTheStarterListInItsOrder) {
    for (int length = 2; length <= 18; ++length) {
        const std::string name = listName(length);
        const std::string starter = e2e::readFile(e2e::sourcePath("dictionary/words/" + name));
        const std::string large = e2e::readFile(e2e::sourcePath("dictionary/words-large/" + name));
        EXPECT_EQ(large.compare(0, starter.size(), starter), 0) << name;
        // A starter list shorter than its cap holds every word there is of its length.
        if (wordsOf(starter, name).size() < 1500) {
            EXPECT_EQ(large, starter) << name;
        }
    }
}

// Two quotations under the key that moves each letter one on ("the" is UIF): the first
// is solved by Match alone, the second is not, since DOG is in no list.
const char* const quotations =
    "id\tsplit\tletters\tsource\tplain\tcipher\tkey\n"
    "1\ttest\t17\tfixture\tThe cat sat at the hat.\tUIF DBU TBU BU UIF IBU.\t"
    ".a.c.e..h..........st.....\n"
    "2\ttest\t6\tfixture\tThe dog.\tUIF EPH.\t"
    "....de.gh......o....t.....\n";

struct Measurement {
    const char* threeLetterList;
    const char* figures;
};

TEST(MeasureDictionary, FiguresFollowMatchInListOrder) {
    // With CAT before THE: THE is offered second (after CAT), SAT third. The solver looks
    // at CAT, THE for THE; at CAT for CAT (T is known); at SAT only for SAT (CAT now has
    // a used letter, THE a wrong one); passes over HAT and AT (all their letters known);
    // and in the second quotation looks at CAT, THE and then BOY for DOG, which never
    // comes: 4 + 3 offers for 4 words found, 1 of them (BOY) for a word the lists lack.
    // THE first saves one offer at each search that passed over CAT.
    const Measurement cases[] = {
        {"CAT\r\nTHE\r\nSAT\r\nHAT\r\nBOY\r\n",
         "quotations: 2 (all), words: 8\n"
         "words in the lists:                  87.5 %\n"
         "right word offered first:            25.0 %\n"
         "right word among the first 3:        75.0 %\n"
         "right word among the first 10:       87.5 %\n"
         "quotations solved by Match alone:    50.0 %\n"
         "offers looked at per word found:       1.75\n"
         "of those offers, for words never offered:  14.3 %\n"},
        {"THE\r\nCAT\r\nSAT\r\nHAT\r\nBOY\r\n",
         "quotations: 2 (all), words: 8\n"
         "words in the lists:                  87.5 %\n"
         "right word offered first:            50.0 %\n"
         "right word among the first 3:        75.0 %\n"
         "right word among the first 10:       87.5 %\n"
         "quotations solved by Match alone:    50.0 %\n"
         "offers looked at per word found:       1.25\n"
         "of those offers, for words never offered:  20.0 %\n"},
    };
    for (const Measurement& c : cases) {
        e2e::ScratchDir dir;
        dir.write("quotations.tsv", quotations);
        dir.write("02.dct", "AT\r\n");
        dir.write("03.dct", c.threeLetterList);
        const e2e::RunResult run =
            e2e::runProgram("/usr/bin/env",
                            {"python3", e2e::sourcePath("scripts/measure-dictionary.py"),
                             dir.path(), "--quotations", dir.file("quotations.tsv")},
                            dir.path());
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "lists: " + dir.path() + "\n" + c.figures) << c.threeLetterList;
    }
}

} // namespace
