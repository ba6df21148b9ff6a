// The quotation test set: every row's cipher is its plain text under its own key, a key
// that leaves no letter as itself, its patristocrat is the cipher's letters in groups of
// five, and the set keeps its splits, lengths and bands.
#include "model/letters.h"
#include "tests/e2e/support/run_program.h"
#include "tests/support/groups_of_five.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Splits each row of the table at its tabs and checks the columns against one another. One pass
// counts the rows, walks plain and cipher side by side, and gathers the texts already met and the
// length bands, which are judged after the last row. A failed ASSERT ends the whole test, as later
// indexing relies on those sizes and ranges; a failed EXPECT lets the pass go on.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string field;
    // An empty field between two tabs is kept, but one after a final tab is not, so a row whose
    // last column is empty gives 7 fields.
    while (std::getline(in, field, '\t')) {
        out.push_back(field);
    }
    return out;
}

TEST(QuotationSet, EachCipherIsItsPlainTextUnderItsOwnKey) {
    std::istringstream file(e2e::readFile(e2e::sourcePath("bench/quotations/quotations.tsv")));
    std::string line;
    ASSERT_TRUE(std::getline(file, line));
    // The fixed header pins the column order that the indices into f rely on.
    ASSERT_EQ(line, "id\tsplit\tletters\tsource\tplain\tcipher\tkey\tpatristocrat");
    std::array<int, 4> bands{}; // 40-59, 60-99, 100-149 and 150-300 letters
    std::set<std::string> plains;
    int id = 0;
    while (std::getline(file, line)) {
        ++id;
        const std::vector<std::string> f = fields(line);
        ASSERT_EQ(f.size(), 8u) << "row " << id;
        const std::string &plain = f[4], &cipher = f[5], &key = f[6];
        SCOPED_TRACE("id " + f[0]);
        EXPECT_EQ(f[0], std::to_string(id));
        // Rows count from 1, so 3, 6 and 9 are "tune" and the others "test".
        EXPECT_EQ(f[1], id % 3 == 0 ? "tune" : "test");
        EXPECT_TRUE(plains.insert(plain).second) << "twice: " << plain;
        ASSERT_EQ(cipher.size(), plain.size());
        ASSERT_EQ(key.size(), 26u);
        int letters = 0;
        std::array<bool, 26> used{};
        for (std::size_t i = 0; i < plain.size(); ++i) {
            const char p = plain[i], c = cipher[i];
            EXPECT_TRUE(p >= ' ' && p <= '~') << "not printable ASCII at " << i;
            if (!model::isLetter(p)) {
                EXPECT_EQ(c, p) << "at " << i;
                continue;
            }
            ++letters;
            ASSERT_TRUE(c >= 'A' && c <= 'Z') << "at " << i;
            used[static_cast<std::size_t>(c - 'A')] = true;
            // The key is indexed by cipher letter and holds the plain one in lower case: cipher C
            // for plain T needs key[2] == 't'.
            EXPECT_EQ(key[static_cast<std::size_t>(c - 'A')], model::lowerCase(p)) << "at " << i;
            EXPECT_NE(model::lowerCase(c), model::lowerCase(p))
                << "a letter left as itself at " << i;
        }
        for (std::size_t k = 0; k < 26; ++k) {
            // A dot must stand exactly where a cipher letter does not occur in this row.
            EXPECT_EQ(used[k], key[k] != '.') << "key position " << k;
        }
        EXPECT_EQ(f[2], std::to_string(letters));
        EXPECT_EQ(f[7], testing_support::inGroupsOfFive(cipher));
        EXPECT_GE(letters, 40);
        EXPECT_LE(letters, 300);
        // 59 letters fall in band 0, 60 in band 1 and 150 in band 3.
        ++bands[letters < 60 ? 0 : letters < 100 ? 1 : letters < 150 ? 2 : 3];
    }
    EXPECT_GE(id, 650);
    for (const int band : bands) {
        EXPECT_GE(band, 100);
    }
}

} // namespace
