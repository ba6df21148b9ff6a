// Reading the in-memory display back in tests: the text of a row, a cell's character and
// attribute, and a fresh display in screen mode for each test.
#pragma once

#include "platform/video.h"

#include <gtest/gtest.h>
#include <string>

namespace testing_support {

// The characters of row, columns from..to inclusive.
std::string rowText(int row, int from = 0, int to = 79);
// The row's characters with trailing blanks removed.
std::string trimmedRow(int row);
unsigned char charAt(int row, int column);
int attrAt(int row, int column);
// Every column in from..to of row has this attribute.
bool attrsAre(int row, int from, int to, int attribute);

// Gives each test a blank display in screen mode (console output into the image).
class DisplayTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
};

} // namespace testing_support
