/*
 * Passes the text through a real scratch file, so the state is filled by the workbench's own
 * reader, while the state is given fileName rather than the scratch path.
 */
#include "tests/support/state_from_text.h"

#include "platform/dos_file.h"
#include "tests/support/temp_file.h"
#include "workbench/core/cipher_reading.h"

#include <gtest/gtest.h>
#include <memory>

namespace testing_support {

void readStateFromText(const std::string& text, workbench::SolverState& state,
                       const char* fileName) {
    TempDir dir;
    const std::string path = dir.write("cipher.txt", text);
    workbench::initSolverState(state, fileName);
    const auto file = std::make_unique<platform::DosFile>();
    // A failed ASSERT returns from this helper only, so the caller goes on with a state that has
    // no text read into it.
    ASSERT_TRUE(platform::dosOpenRead(*file, path.c_str()));
    workbench::readCipherText(*file, state);
    workbench::finishStatistics(state);
}

} // namespace testing_support
