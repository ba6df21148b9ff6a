// Runs a benchmark in a directory of its data, where the programs' code looks its files up;
// back again afterwards.
#pragma once

#include <filesystem>
#include <string>

namespace bench {

class InDirectory {
  public:
    explicit InDirectory(const std::string& dir) : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(dir);
    }
    ~InDirectory() { std::filesystem::current_path(previous_); }
    InDirectory(const InDirectory&) = delete;
    InDirectory& operator=(const InDirectory&) = delete;

  private:
    std::filesystem::path previous_;
};

} // namespace bench
