/*
 * Turns file names into real paths and accepts them only where they end up below the folder. The
 * constructor fixes the folder's canonical path, and staysInside compares other canonical paths
 * with it. The puzzle listing passes each name through resolve, the same check a client's name
 * gets, while the word list lookup does its own search and falls back to a second folder.
 */
#include "keywright/web/puzzle_folder.h"

#include "model/wordlist/wordlist.h"
#include "platform/dos_file.h"

#include <algorithm>
#include <array>
#include <system_error>

namespace web {
namespace {

constexpr std::size_t longestName = 255;

bool isWordListName(const std::string& name) {
    // A shorter name would make the subtraction below wrap round.
    if (name.size() < 4) {
        return false;
    }
    std::string end = name.substr(name.size() - 4);
    std::transform(end.begin(), end.end(), end.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return end == ".dct" || end == ".bak";
}

} // namespace

PuzzleFolder::PuzzleFolder(const std::filesystem::path& folder) {
    std::error_code error;
    folder_ = std::filesystem::canonical(folder, error);
    // canonical fails for a folder that does not exist; the absolute path is then kept, with its
    // symbolic links unresolved.
    if (error) {
        folder_ = std::filesystem::absolute(folder, error);
    }
}

bool PuzzleFolder::staysInside(const std::filesystem::path& path) const {
    std::error_code error;
    const std::filesystem::path real = std::filesystem::canonical(path, error);
    if (error) {
        return false;
    }
    // Compared part by part, not as text: for the folder /a/b, the path /a/bc/x differs at the
    // second name and is outside, though its text begins the same. The folder itself does not
    // count as inside, since something must follow it.
    const auto [folderEnd, realAt] =
        std::mismatch(folder_.begin(), folder_.end(), real.begin(), real.end());
    return folderEnd == folder_.end() && realAt != real.end();
}

NameCheck PuzzleFolder::resolve(std::string_view name, std::filesystem::path& path) const {
    // Refusing "/" also keeps out absolute names, which would replace folder_ when joined to it.
    // The cast lets bytes from 128 up through, as in UTF-8 names; as a signed char they would be
    // negative and count as control characters.
    if (name.empty() || name.size() > longestName || name == "." || name == ".." ||
        name.find('/') != std::string_view::npos ||
        std::any_of(name.begin(), name.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; })) {
        return NameCheck::BadName;
    }
    const std::filesystem::path candidate = folder_ / std::filesystem::path(name);
    std::error_code error;
    // symlink_status looks at the link and not its target, so a link that leads nowhere gets past
    // this test. staysInside then fails on it and it is reported as Outside.
    const auto status = std::filesystem::symlink_status(candidate, error);
    if (error || !std::filesystem::exists(status)) {
        return NameCheck::Missing;
    }
    if (!staysInside(candidate)) {
        return std::filesystem::is_symlink(status) ? NameCheck::Outside : NameCheck::Missing;
    }
    // This test follows links, so a link to a directory inside the folder is NotRegular.
    if (!std::filesystem::is_regular_file(candidate, error)) {
        return NameCheck::NotRegular;
    }
    path = std::filesystem::canonical(candidate, error);
    return error ? NameCheck::Missing : NameCheck::Inside;
}

std::vector<PuzzleEntry> PuzzleFolder::puzzles() const {
    std::vector<PuzzleEntry> found;
    std::error_code error;
    // If the folder cannot be read, the loop has nothing to go through and the list is empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with('.') || isWordListName(name)) {
            continue;
        }
        std::filesystem::path path;
        if (resolve(name, path) != NameCheck::Inside) {
            continue;
        }
        std::error_code sizeError;
        const auto size = std::filesystem::file_size(path, sizeError);
        if (!sizeError && size <= puzzleSizeLimit) {
            // The entry keeps the name it has in the folder, while the size is that of the file a
            // link leads to.
            found.push_back({name, static_cast<std::size_t>(size)});
        }
    }
    std::sort(found.begin(), found.end(),
              [](const PuzzleEntry& a, const PuzzleEntry& b) { return a.name < b.name; });
    return found;
}

std::optional<std::filesystem::path>
PuzzleFolder::wordList(int length, const std::filesystem::path& installed) const {
    const char* name = model::wordListName(length);
    if (name == nullptr) {
        return std::nullopt;
    }
    std::array<char, platform::dosPathMax> found{};
    const std::filesystem::path own = folder_ / name;
    std::error_code error;
    // The inside check is made on the name found, not the one asked for, as their spelling may
    // differ. A list that fails any of these tests is passed over and the installed one is tried.
    if (platform::resolveDosName(own.c_str(), found.data(), found.size()) &&
        staysInside(found.data()) && std::filesystem::is_regular_file(found.data(), error)) {
        return std::filesystem::path(found.data());
    }
    if (installed.empty()) {
        return std::nullopt;
    }
    const std::filesystem::path shipped = installed / name;
    if (platform::resolveDosName(shipped.c_str(), found.data(), found.size()) &&
        std::filesystem::is_regular_file(found.data(), error)) {
        return std::filesystem::path(found.data());
    }
    return std::nullopt;
}

std::string nameCheckMessage(NameCheck check, std::string_view name) {
    const std::string shown(name);
    switch (check) {
    case NameCheck::Inside:
        return {};
    // The name is left out here, as it may be very long or hold control characters.
    case NameCheck::BadName:
        return "Not a file name of the puzzle folder: give the name of a file in it, without a "
               "folder";
    case NameCheck::Missing:
        return "There is no file " + shown + " in the puzzle folder";
    case NameCheck::Outside:
        return shown + " leads outside the puzzle folder";
    case NameCheck::NotRegular:
        return shown + " is not a regular file";
    }
    return {};
}

} // namespace web
