/*
 * Builds the text and the name of a solution file, and recognises such a text again. solutionText
 * takes lines already split, as textLines yields them, deciphers each and joins titled sections,
 * writing the key once in each direction. Its opening words are the same constant that
 * isSolutionText looks for, so changing that constant means files written before are no longer
 * recognised.
 */
#include "model/solution_export.h"

#include "model/letters.h"

#include <filesystem>

namespace model {
namespace {

// The first line of every export, by which an earlier one is known.
constexpr std::string_view firstLine = "keywright: the solution of ";

std::string section(std::string_view title, const std::vector<std::string>& lines) {
    std::string out = std::string(title) + "\n";
    for (const std::string& line : lines) {
        out += line + "\n";
    }
    return out;
}

// The table runs from A to Z, so each character lands under its cipher letter in the alphabet line
// above it.
std::string cipherToPlain(const KeyTable& key) {
    std::string plain;
    for (const char c : key) {
        plain += c == unknownLetter ? unsolvedInExport : c;
    }
    return plain;
}

// Looks up the owner of each plain letter in turn: if C stands for e, the fifth character is C.
std::string plainToCipher(const KeyTable& key) {
    std::string cipher;
    for (int i = 0; i < alphabetSize; ++i) {
        const char owner = cipherLetterFor(key, plainLetterAt(i));
        cipher += owner == '\0' ? unsolvedInExport : owner;
    }
    return cipher;
}

} // namespace

std::string solutionFileName(const std::string& cipherFileName) {
    // Only the last extension goes: "a.b.txt" gives "a.b-solution.txt". A path ending in a slash
    // has an empty stem and falls back to "puzzle".
    std::string stem = std::filesystem::path(cipherFileName).stem().string();
    if (stem.empty() || stem == "." || stem == "..") {
        stem = "puzzle";
    }
    return stem + "-solution.txt";
}

std::vector<std::string> textLines(std::string_view bytes) {
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        // A CR is dropped only in front of an LF; one at the very end of the bytes stays part of
        // the last line.
        if (end != std::string_view::npos && line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.emplace_back(line);
        // Taking the LF away with its line means "a\n" yields one line, while "a\n\n" yields "a"
        // and an empty one.
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    return lines;
}

std::string solutionText(const std::string& cipherFileName, const std::vector<std::string>& lines,
                         const KeyTable& key) {
    std::vector<std::string> reading;
    for (const std::string& line : lines) {
        // Deciphering keeps the length of a line, so the reading matches the cipher text column by
        // column.
        reading.push_back(casedDecipherment(key, line, unsolvedInExport));
    }
    std::string out = std::string(firstLine) + cipherFileName + "\n\n";
    out += section("The cipher text:", lines) + "\n";
    out += section("The reading:", reading) + "\n";
    out += section("The key, cipher to plain:", {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", cipherToPlain(key)});
    out += "\n";
    out += section("The key, plain to cipher:", {"abcdefghijklmnopqrstuvwxyz", plainToCipher(key)});
    return out;
}

bool isSolutionText(std::string_view content) {
    // The file name comes after the compared part, so an export of any cipher file is recognised.
    return content.starts_with(firstLine);
}

} // namespace model
