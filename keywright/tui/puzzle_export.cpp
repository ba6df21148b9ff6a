#include "keywright/tui/puzzle_export.h"

#include "model/key.h"
#include "model/letters.h"
#include "platform/replace_file.h"
#include "platform/whole_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

namespace tui {
namespace {

// The first line of every export, by which an earlier one is known.
constexpr std::string_view firstLine = "keywright: the solution of ";
// The most of an existing file read to tell whether it is an export.
constexpr std::size_t exportSizeLimit = 64u << 20;
constexpr mode_t exportMode = 0666;

std::string section(std::string_view title, const std::vector<std::string>& lines) {
    std::string out = std::string(title) + "\n";
    for (const std::string& line : lines) {
        out += line + "\n";
    }
    return out;
}

std::string cipherToPlain(const Key& key) {
    std::string plain;
    for (const char c : key) {
        plain += c == noLetter ? unsolvedInExport : c;
    }
    return plain;
}

std::string plainToCipher(const Key& key) {
    std::string cipher;
    for (int i = 0; i < model::alphabetSize; ++i) {
        const char owner = model::cipherLetterFor(key, model::plainLetterAt(i));
        cipher += owner == '\0' ? unsolvedInExport : owner;
    }
    return cipher;
}

} // namespace

std::string exportFileName(const std::string& cipherFileName) {
    std::string stem = std::filesystem::path(cipherFileName).stem().string();
    if (stem.empty() || stem == "." || stem == "..") {
        stem = "puzzle";
    }
    return stem + "-solution.txt";
}

std::string exportText(const std::string& cipherFileName, const CipherText& text, const Key& key) {
    std::vector<std::string> reading;
    for (const std::string& line : text.lines) {
        reading.push_back(model::casedDecipherment(key, line, unsolvedInExport));
    }
    std::string out = std::string(firstLine) + cipherFileName + "\n\n";
    out += section("The cipher text:", text.lines) + "\n";
    out += section("The reading:", reading) + "\n";
    out += section("The key, cipher to plain:", {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", cipherToPlain(key)});
    out += "\n";
    out += section("The key, plain to cipher:", {"abcdefghijklmnopqrstuvwxyz", plainToCipher(key)});
    return out;
}

namespace {

// Whether what stands at path may be replaced by an export: nothing, or an earlier export.
// Anything but a regular file (a link, a FIFO, a directory) is left alone unread.
ExportResult checkExisting(const std::string& path, std::string& error) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) {
            return ExportResult::Written;
        }
        error = std::strerror(errno);
        return ExportResult::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        return ExportResult::NotAnExport;
    }
    std::string existing;
    int readError = 0;
    switch (platform::readWholeFile(path, exportSizeLimit, existing, readError)) {
    case platform::WholeFileOutcome::Read:
        break;
    case platform::WholeFileOutcome::CannotOpen:
    case platform::WholeFileOutcome::CannotRead:
        error = std::strerror(readError);
        return ExportResult::Failed;
    case platform::WholeFileOutcome::Directory:
    case platform::WholeFileOutcome::TooLarge:
        return ExportResult::NotAnExport;
    }
    return existing.rfind(firstLine, 0) == 0 ? ExportResult::Written : ExportResult::NotAnExport;
}

} // namespace

ExportResult writeExport(const std::string& path, const std::string& content, std::string& error) {
    const ExportResult existing = checkExisting(path, error);
    if (existing != ExportResult::Written) {
        return existing;
    }
    std::string failedOn;
    const int failure = platform::replaceFile(path, content, exportMode, failedOn);
    if (failure != 0) {
        error = std::strerror(failure);
        return ExportResult::Failed;
    }
    return ExportResult::Written;
}

} // namespace tui
