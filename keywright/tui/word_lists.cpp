#include "keywright/tui/word_lists.h"

#include "dictionary/wordlist/wordlist.h"
#include "keywright/tui/model_adapter.h"
#include "platform/dos_file.h"

#include <array>
#include <memory>
#include <system_error>
#include <unistd.h>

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
    const int length = static_cast<int>(word.size());
    std::string entry(word.size() + 1, '\0');
    while (readWordEntry(*file, length, entry.data())) {
        if (model::entryFits(code, entry.c_str(), templ, key)) {
            out.emplace_back(entry.c_str());
        }
    }
    platform::dosClose(*file);
    return ListRead::Read;
}

} // namespace tui
