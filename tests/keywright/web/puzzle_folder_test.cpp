/*
 * Checks how a puzzle folder turns names into paths, and that nothing outside the folder is
 * reached through it. The fixture builds a real temporary folder with plain files, a subfolder,
 * links and a FIFO, because the answers depend on what the file system holds. On it the tests
 * check single names, the list of puzzles, and the choice between the folder's own word list and
 * an installed one.
 */
#include "keywright/web/puzzle_folder.h"
#include "tests/support/temp_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using web::NameCheck;
using web::PuzzleFolder;

// A puzzle folder beside a folder outside it, with every kind of entry a name may lead to.
class PuzzleFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string inside = dir.path() + "/puzzles";
        std::filesystem::create_directory(inside);
        dir.write("puzzles/one.txt", "ABC DEF\n");
        dir.write("puzzles/05.dct", "HELLO\n");
        dir.write("puzzles/.hidden", "XYZ\n");
        dir.write("secret.txt", "THE SECRET\n");
        std::filesystem::create_directory(inside + "/sub");
        dir.write("puzzles/sub/deep.txt", "DEEP\n");
        // A relative link target counts from the folder that holds the link. So "../secret.txt" is
        // the file beside puzzles, "one.txt" stays inside, and ".." is the folder above.
        std::filesystem::create_symlink("../secret.txt", inside + "/out.txt");
        std::filesystem::create_symlink("one.txt", inside + "/alias.txt");
        std::filesystem::create_symlink("..", inside + "/up");
        ::mkfifo((inside + "/pipe.txt").c_str(), 0600);
        folder = inside;
    }

    testing_support::TempDir dir;
    std::string folder;
};

TEST_F(PuzzleFolderTest, NoNameLeadsOutsideTheFolder) {
    const PuzzleFolder puzzles(folder);
    // The form of a name is judged apart from what it leads to: sub/deep.txt exists inside the
    // folder and is still a bad name. The link up leads to a directory, yet the answer is Outside
    // and not NotRegular.
    const struct {
        std::string name;
        NameCheck expected;
    } cases[] = {
        {"one.txt", NameCheck::Inside},
        {"alias.txt", NameCheck::Inside}, // a link that stays inside
        {"out.txt", NameCheck::Outside},  // a link to a file outside
        {"../secret.txt", NameCheck::BadName},
        {"..", NameCheck::BadName},
        {".", NameCheck::BadName},
        {"", NameCheck::BadName},
        {dir.path() + "/secret.txt", NameCheck::BadName}, // an absolute path
        {"/etc/passwd", NameCheck::BadName},
        {"sub/deep.txt", NameCheck::BadName}, // a folder part
        {"up", NameCheck::Outside},           // a link to the folder above
        {"sub", NameCheck::NotRegular},
        {"pipe.txt", NameCheck::NotRegular}, // a FIFO is never opened
        {"one\n.txt", NameCheck::BadName},
        {"missing.txt", NameCheck::Missing},
        {std::string(300, 'a'), NameCheck::BadName},
    };
    for (const auto& c : cases) {
        std::filesystem::path path;
        EXPECT_EQ(puzzles.resolve(c.name, path), c.expected) << c.name;
        if (c.expected == NameCheck::Inside) {
            // Both names accepted here lead to one.txt, as alias.txt is followed to its target.
            // The expected path is made canonical because the temporary folder may itself be
            // reached through a link.
            EXPECT_EQ(path, std::filesystem::canonical(folder + "/one.txt")) << c.name;
        }
    }
}

TEST_F(PuzzleFolderTest, TheListHoldsOnlyRegularPuzzlesInside) {
    const PuzzleFolder puzzles(folder);
    std::vector<std::string> names;
    for (const auto& entry : puzzles.puzzles()) {
        names.push_back(entry.name);
    }
    // The hidden file, the word list, the subfolder, the FIFO and the links leading out are all
    // left out. The names are expected in alphabetical order.
    EXPECT_EQ(names, (std::vector<std::string>{"alias.txt", "one.txt"}));
}

TEST_F(PuzzleFolderTest, AWordListIsTheFoldersOwnOrElseTheInstalledOne) {
    std::filesystem::create_directory(dir.path() + "/installed");
    std::filesystem::create_directory(dir.path() + "/elsewhere");
    dir.write("installed/05.dct", "WORLD\n");
    dir.write("installed/03.dct", "THE\n");
    dir.write("elsewhere/04.dct", "FOUR\n");
    std::filesystem::create_symlink(dir.path() + "/elsewhere/04.dct", folder + "/04.dct");
    const PuzzleFolder puzzles(folder);
    const std::filesystem::path installed = dir.path() + "/installed";
    // Both folders have a list for length 5 and the puzzle folder's wins. For length 3 only the
    // installed one exists; the length is written with two digits, as in 03.dct.
    EXPECT_EQ(puzzles.wordList(5, installed), std::filesystem::canonical(folder + "/05.dct"));
    EXPECT_EQ(puzzles.wordList(3, installed), installed / "03.dct");
    // The folder's 04.dct leads outside it: it is not read, and none is installed.
    EXPECT_EQ(puzzles.wordList(4, installed), std::nullopt);
    EXPECT_EQ(puzzles.wordList(19, installed), std::nullopt);
}

} // namespace
