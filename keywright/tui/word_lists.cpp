#include "keywright/tui/word_lists.h"

#include "dictionary/wordlist/wordlist.h"
#include "keywright/tui/model_adapter.h"
#include "platform/dos_file.h"

#include <array>
#include <memory>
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
    const char* name = wordListName(length);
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
    auto file = std::make_unique<platform::DosFile>();
    if (!platform::dosOpenRead(*file, list.c_str())) {
        return ListRead::Missing;
    }
    const std::string code = model::patternCodeOf(word);
    const std::string templ = model::knownTemplateOf(word, key);
    std::unordered_set<std::string> offered;
    std::string line;
    for (int c = platform::dosGetc(*file);; c = platform::dosGetc(*file)) {
        if (c != platform::dosEnd && c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        // One word per line; blanks after it are no part of it.
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) {
            line.pop_back();
        }
        if (line.size() == word.size() && model::entryFits(code, line.c_str(), templ, key)) {
            std::string capitals = line;
            for (char& letter : capitals) {
                letter =
                    letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
            }
            if (offered.insert(capitals).second) {
                out.push_back(line);
            }
        }
        line.clear();
        if (c == platform::dosEnd) {
            break;
        }
    }
    platform::dosClose(*file);
    return ListRead::Read;
}

} // namespace tui
