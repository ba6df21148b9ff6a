/*
 * Builds the benchmarks' input on demand: each file maker obtains the run's scratch directory,
 * fills a string from a freshly started generator and writes it out in one go. Because the
 * generator always starts from the same state, equal arguments give equal bytes in every run.
 * Cipher texts and eight-letter lists are reused when their file already exists, the adder's
 * directory is refilled at each call, and the sorter's list stays in memory. References from
 * scratchDir() end with removeScratchDir(), and a later request starts a new directory.
 */
#include "bench/scratch_data.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

namespace fs = std::filesystem;

namespace bench {
namespace {

// A small fixed generator, so that every run measures the same bytes.
struct Random {
    std::uint64_t state = 0x9E3779B97F4A7C15ULL;
    std::uint32_t next() {
        // The product wraps modulo 2^64. The low bits of such a generator repeat quickly, so the
        // shift keeps the top 31 bits.
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(state >> 33);
    }
    // n must not be zero.
    std::uint32_t below(std::uint32_t n) { return next() % n; }
};

// Letters weighted roughly like English text.
constexpr const char* weightedLetters =
    "EEEEEEEEEEEETTTTTTTTTAAAAAAAAOOOOOOOIIIIIIINNNNNNNSSSSSSRRRRRRHHHHHHLLLLDDDDCCCUUUMMMFFPPGG"
    "WWYYBVKXJQZ";

// Owned here; null means that no directory has been made, or that it has been removed.
std::string* scratch = nullptr;

std::string makeDir(const std::string& name) {
    const fs::path dir = fs::path(scratchDir()) / name;
    fs::create_directories(dir);
    return dir.string();
}

} // namespace

const std::string& scratchDir() {
    if (scratch == nullptr) {
        // The process id keeps benchmarks running at the same time out of each other's files.
        const fs::path dir = fs::temp_directory_path() /
                             ("keywright-bench-" + std::to_string(static_cast<long>(getpid())));
        fs::create_directories(dir);
        scratch = new std::string(dir.string());
    }
    return *scratch;
}

void removeScratchDir() {
    if (scratch != nullptr) {
        // With an error code, a failed removal doesn't throw, and the pointer is still reset.
        std::error_code ignored;
        fs::remove_all(*scratch, ignored);
        delete scratch;
        scratch = nullptr;
    }
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open also sets the stream's fail state, so it ends the run here too.
    if (!out) {
        std::fprintf(stderr, "keywright-bench: cannot write %s\n", path.c_str());
        std::exit(2);
    }
}

std::string cipherTextFile(const std::string& name, std::size_t bytes) {
    const std::string path = (fs::path(scratchDir()) / name).string();
    // Only the name is compared: a later call with another size gets the first file.
    if (fs::exists(path)) {
        return path;
    }
    Random random;
    const std::size_t letterChoices = std::char_traits<char>::length(weightedLetters);
    std::string text;
    // A pass adds at most 12 bytes (nine letters, a mark, CR LF), so the text ends at most 13
    // bytes over the requested size.
    text.reserve(bytes + 100);
    std::size_t lineLength = 0;
    while (text.size() < bytes) {
        const std::uint32_t wordLength = 1 + random.below(9);
        for (std::uint32_t i = 0; i < wordLength; ++i) {
            char c = weightedLetters[random.below(static_cast<std::uint32_t>(letterChoices))];
            if (random.below(4) == 0) {
                c = static_cast<char>(c - 'A' + 'a');
            }
            text += c;
        }
        lineLength += wordLength;
        const std::uint32_t after = random.below(20);
        if (after == 0) {
            text += ',';
            ++lineLength;
        } else if (after == 1) {
            text += '.';
            ++lineLength;
        }
        // Lines break only after a word, so a full one holds 65 to 75 characters before its CR LF.
        if (lineLength > 64) {
            text += "\r\n";
            lineLength = 0;
        } else {
            text += ' ';
            ++lineLength;
        }
    }
    text += "\r\n";
    writeFile(path, text);
    return path;
}

std::string eightLetterListDir(std::size_t count) {
    const std::string dir = makeDir("match-" + std::to_string(count));
    const std::string path = dir + "/08.dct";
    if (fs::exists(path)) {
        return dir;
    }
    Random random;
    std::string list;
    list.reserve(count * 10);
    for (std::size_t n = 0; n < count; ++n) {
        char entry[9] = {};
        for (int i = 0; i < 8; ++i) {
            entry[i] = static_cast<char>('A' + random.below(26));
        }
        // Changing the last letter whenever it equals the first is enough: QABCDEFQ becomes
        // QABCDEFR, and Z wraps to A.
        if (entry[7] == entry[0]) { // never eight equal letters
            entry[7] = static_cast<char>(entry[0] == 'Z' ? 'A' : entry[0] + 1);
        }
        list.append(entry, 8);
        list += "\r\n";
    }
    writeFile(path, list);
    return dir;
}

std::string adderDir(std::size_t count, std::vector<std::string>* words) {
    const std::string dir = makeDir("adder");
    // Every entry of every starter list, so that words are picked from all lengths.
    std::vector<std::string> all;
    for (int length = 2; length <= 18; ++length) {
        char name[8];
        std::snprintf(name, sizeof name, "%02d.dct", length);
        const fs::path from = fs::path(KEYWRIGHT_SOURCE_DIR) / "dictionary" / "words" / name;
        // Throws if a list is missing; overwriting lets a second call in the same run succeed.
        fs::copy_file(from, fs::path(dir) / name, fs::copy_options::overwrite_existing);
        std::ifstream in(from, std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            // getline removes only the LF, and a CR left on would spoil the length test below.
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            if (static_cast<int>(line.size()) == length) {
                all.push_back(line);
            }
        }
    }
    if (all.empty()) {
        std::fprintf(stderr, "keywright-bench: no starter word lists under %s\n",
                     KEYWRIGHT_SOURCE_DIR);
        std::exit(2);
    }
    Random random;
    std::string text;
    std::vector<std::string> picked;
    for (std::size_t n = 0; n < count; ++n) {
        const std::string& word = all[random.below(static_cast<std::uint32_t>(all.size()))];
        picked.push_back(word);
        // Written in small letters after the first, as in ordinary text.
        text += word[0];
        for (std::size_t i = 1; i < word.size(); ++i) {
            text += static_cast<char>(word[i] - 'A' + 'a');
        }
        // Every twelfth word (n = 11, 23, ...) ends a sentence and its line.
        text += (n % 12 == 11) ? ".\r\n" : " ";
    }
    text += "\r\n";
    writeFile(dir + "/words.txt", text);
    if (words != nullptr) {
        *words = picked;
    }
    return dir;
}

const std::string& sorterListBytes(std::size_t count) {
    static std::map<std::size_t, std::string> made;
    // Map nodes don't move, so references returned earlier stay valid when another count is added.
    std::string& bytes = made[count];
    if (bytes.empty()) {
        Random random;
        for (std::size_t n = 0; n < count; ++n) {
            for (int i = 0; i < 8; ++i) {
                bytes += static_cast<char>('A' + random.below(26));
            }
            bytes += "\r\n";
        }
    }
    return bytes;
}

} // namespace bench
