// The workbench's reading of its file: the layout kept to the screen's 468 characters, the
// statistics of the whole file.
#include "tests/support/state_from_text.h"
#include "workbench/core/solver_state.h"

#include <gtest/gtest.h>

#include <string>

namespace workbench {

namespace {

TEST(CipherReading, LongTextFillsTheLayoutAndCountsEverything) {
    SolverState state;
    testing_support::readStateFromText(std::string(2000, 'Q'), state);
    EXPECT_EQ(state.textLength, 468);
    EXPECT_EQ(std::string(state.cipherText.data(), 468), std::string(468, 'Q'));
    EXPECT_EQ(state.statistics.letterCount[16], 2000);
    EXPECT_EQ(state.statistics.letterTotal, 2000);
}

TEST(CipherReading, TheLayoutStopsAtItsCapacityMidWordAndTheDeciphermentMatchesIt) {
    SolverState state;
    const std::string text = std::string(466, 'A') + " B, C";
    testing_support::readStateFromText(text, state);
    EXPECT_EQ(state.textLength, 468);
    EXPECT_EQ(std::string(state.cipherText.data(), 468), std::string(466, 'A') + " B");
    EXPECT_EQ(std::string(state.plainText.data(), 468), std::string(468, ' '));
    EXPECT_EQ(state.statistics.firstTotal, 3);
    EXPECT_EQ(state.statistics.singleTotal, 1); // B, before the comma; C ends the file
}

} // namespace

} // namespace workbench
