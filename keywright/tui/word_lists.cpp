#include "keywright/tui/word_lists.h"

#include "model/letters.h"
#include "model/word_search.h"
#include "model/wordlist/wordlist.h"
#include "platform/dos_file.h"

#include <array>
#include <system_error>
#include <unistd.h>
#include <unordered_set>

namespace tui {

std::filesystem::path installedWordsDir(const std::filesystem::path& program) {
    return program.parent_path().parent_path() / "share" / "keywright" / "words";
}

std::filesystem::path programPath(const char* argv0) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        return self;
    }
    const std::string given = argv0 == nullptr ? "" : argv0;
    if (given.find('/') != std::string::npos) {
        return std::filesystem::absolute(given, error);
    }
    return {};
}

std::optional<std::filesystem::path> findWordList(int length,
                                                  const std::filesystem::path& installedDir) {
    const char* name = model::wordListName(length);
    if (name == nullptr) {
        return std::nullopt;
    }
    std::array<char, platform::dosPathMax> found{};
    if (platform::resolveDosName(name, found.data(), found.size())) {
        return std::filesystem::path(found.data());
    }
    if (installedDir.empty()) {
        return std::nullopt;
    }
    const std::filesystem::path installed = installedDir / name;
    if (platform::resolveDosName(installed.c_str(), found.data(), found.size())) {
        return std::filesystem::path(found.data());
    }
    return std::nullopt;
}

ListRead fittingWords(const std::filesystem::path& list, std::string_view word, const Key& key,
                      std::vector<std::string>& out) {
    // A FIFO or a directory by a list's name is no list, and a FIFO would never end.
    std::error_code error;
    if (!std::filesystem::is_regular_file(list, error)) {
        return ListRead::Missing;
    }
    std::unordered_set<std::string> offered;
    const std::string pattern(word);
    const auto outcome =
        model::forEachFittingEntry(list.c_str(), pattern.c_str(), key, [&](const char* entry) {
            std::string capitals = entry;
            for (char& letter : capitals) {
                letter = model::upperCase(letter);
            }
            if (offered.insert(capitals).second) {
                out.emplace_back(entry);
            }
            return model::SearchStep::Continue;
        });
    return outcome == model::SearchOutcome::Opened ? ListRead::Read : ListRead::Missing;
}

} // namespace tui
