// Test helper: the statistics of a cipher text, read from a temporary file the way the
// workbench reads its file at start-up.
#pragma once

#include "platform/dos_file.h"
#include "workbench/core/solver_state.h"
#include "workbench/core/statistics.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace reports_testing {

inline void readStatistics(const std::string& text, SolverState& state) {
    static int serial = 0;
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("keywright-reports-" + std::to_string(::getpid()) + "-" +
                                        std::to_string(++serial) + ".txt");
    {
        std::ofstream out(path, std::ios::binary);
        out << text;
    }
    initSolverState(state, path.c_str());
    platform::DosFile file;
    ASSERT_TRUE(platform::dosOpenRead(file, path.c_str()));
    readCipherText(file, state);
    finishStatistics(state);
    std::filesystem::remove(path);
}

} // namespace reports_testing
