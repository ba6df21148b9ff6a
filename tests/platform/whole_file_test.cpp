// A whole file read into memory: its bytes exactly, or the outcome that says why not.
#include "platform/whole_file.h"
#include "tests/support/temp_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The limit passed below is 10 bytes and it is inclusive: limit.txt with exactly 10 is read,
// big.txt with 11 is TooLarge.
TEST(WholeFile, ReadsEveryByteOrSaysWhyNot) {
    testing_support::TempDir dir;
    // The length is given because the zero byte would otherwise end the string after A. The
    // literal is split because \x1aC would be taken as one hex escape.
    const std::string bytes("A\0B\r\n\x1a"
                            "C",
                            7);
    dir.write("text.txt", bytes);
    dir.write("big.txt", std::string(11, 'x'));
    dir.write("limit.txt", std::string(10, 'x'));
    struct Case {
        std::string name;
        platform::WholeFileOutcome outcome;
        std::string bytes;
        int error;
    };
    const Case cases[] = {
        {dir.file("text.txt"), platform::WholeFileOutcome::Read, bytes, 0},
        {dir.file("limit.txt"), platform::WholeFileOutcome::Read, std::string(10, 'x'), 0},
        {dir.file("big.txt"), platform::WholeFileOutcome::TooLarge, "", 0},
        {dir.file("missing.txt"), platform::WholeFileOutcome::CannotOpen, "", ENOENT},
        {dir.path(), platform::WholeFileOutcome::Directory, "", EISDIR},
    };
    for (const Case& c : cases) {
        // Starts with old content, so a successful read has to replace it and not append to it.
        std::string read = "left over";
        int error = -1;
        EXPECT_EQ(platform::readWholeFile(c.name, 10, read, error), c.outcome) << c.name;
        if (c.outcome == platform::WholeFileOutcome::Read) {
            EXPECT_EQ(read, c.bytes) << c.name;
        }
        // An expected error of 0 means that the error value is not checked for that case.
        if (c.error != 0) {
            EXPECT_EQ(error, c.error) << c.name;
        }
    }
}

TEST(WholeFile, ReadsAnOpenDescriptorAndLeavesItOpen) {
    testing_support::TempDir dir;
    dir.write("text.txt", "QXZ QX ZZQ.\n");
    const int fd = ::open(dir.file("text.txt").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    std::string read;
    int error = -1;
    EXPECT_EQ(platform::readWholeDescriptor(fd, 100, read, error),
              platform::WholeFileOutcome::Read);
    EXPECT_EQ(read, "QXZ QX ZZQ.\n");
    // Closing succeeds only if readWholeDescriptor has not already closed the descriptor;
    // otherwise it would give -1.
    EXPECT_EQ(::close(fd), 0) << "the descriptor stays open";
}

} // namespace
