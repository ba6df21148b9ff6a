#include "keywright/tui/word_lists.h"

#include "keywright/tui/word_pattern.h"
#include "model/letters.h"
#include "model/wordlist/wordlist.h"
#include "platform/dos_file.h"
#include "platform/read_up_to.h"

#include <array>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <unordered_set>

namespace tui {
namespace {

constexpr std::size_t readBlock = 64 * 1024;
constexpr char ctrlZ = static_cast<char>(platform::dosEndOfData);
// A line's characters kept while it is read: a longest word and blanks around it. A longer
// line is no entry, however long it grows.
constexpr std::size_t keptLine = 64;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Collects the fitting lines of a list as its bytes come, a block at a time.
class LineSorter {
  public:
    LineSorter(std::string_view pattern, const Key& key, std::vector<std::string>& out)
        : test_(pattern, key), out_(out) {}

    // Takes the bytes of one block; false once a Ctrl-Z ended the data.
    bool take(std::string_view bytes) {
        while (!bytes.empty()) {
            const std::size_t end = lineEnd(bytes);
            const std::string_view piece = bytes.substr(0, end);
            if (end == std::string_view::npos) {
                keep(piece); // the line goes on in the next block
                return true;
            }
            if (bytes[end] == ctrlZ) {
                keep(piece);
                return false;
            }
            if (line_.empty() && !tooLong_) {
                offer(piece); // the whole line lies in this block
            } else {
                keep(piece);
                endLine();
            }
            bytes.remove_prefix(end + 1);
        }
        return true;
    }
    // The end of the data: a last line without its line end.
    void endLine() {
        if (!tooLong_) {
            offer(line_);
        }
        line_.clear();
        tooLong_ = false;
    }

  private:
    // Where the first LF, CR or Ctrl-Z of bytes stands; npos when there is none.
    static std::size_t lineEnd(std::string_view bytes) {
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            const char c = bytes[at];
            if (c <= ctrlZ && (c == '\n' || c == '\r' || c == ctrlZ)) {
                return at;
            }
        }
        return std::string_view::npos;
    }

    void keep(std::string_view piece) {
        if (line_.size() + piece.size() <= keptLine) {
            line_ += piece;
        } else {
            tooLong_ = true;
        }
    }
    void offer(std::string_view word) {
        while (!word.empty() && isBlank(word.front())) {
            word.remove_prefix(1);
        }
        while (!word.empty() && isBlank(word.back())) {
            word.remove_suffix(1);
        }
        if (word.empty() || !test_.fits(word)) {
            return;
        }
        if (firstTime(word)) {
            out_.emplace_back(word);
        }
    }
    // True the first time a word comes, in either case. A word of up to twelve letters is
    // kept as a number, five bits a letter.
    bool firstTime(std::string_view word) {
        if (word.size() <= packedLetters) {
            std::uint64_t packed = 0;
            for (const char letter : word) {
                packed = packed << 5 | static_cast<std::uint64_t>(model::upperCase(letter) - '@');
            }
            return offeredPacked_.insert(packed).second;
        }
        std::string capitals(word);
        for (char& letter : capitals) {
            letter = model::upperCase(letter);
        }
        return offered_.insert(std::move(capitals)).second;
    }

    static constexpr std::size_t packedLetters = 12;
    PatternTest test_;
    std::vector<std::string>& out_;
    std::unordered_set<std::uint64_t> offeredPacked_;
    std::unordered_set<std::string> offered_;
    std::string line_;
    bool tooLong_ = false;
};

} // namespace

std::filesystem::path installedWordsDir(const std::filesystem::path& program) {
    return program.parent_path().parent_path() / "share" / "keywright" / "words";
}

std::filesystem::path largeWordsDir(const std::filesystem::path& installedWords) {
    return installedWords.parent_path() / "words-large";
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

std::vector<WordSet> standardWordSets(const std::filesystem::path& installedWords,
                                      const std::filesystem::path& folder) {
    std::vector<WordSet> sets{{starterSetName, installedWords, true},
                              {largeSetName, largeWordsDir(installedWords), false}};
    if (!folder.empty()) {
        sets.push_back({folder.string(), folder, false});
    }
    return sets;
}

std::optional<std::filesystem::path> findWordList(int length, const WordSet& set) {
    const char* name = model::wordListName(length);
    if (name == nullptr) {
        return std::nullopt;
    }
    std::array<char, platform::dosPathMax> found{};
    if (set.hereFirst && platform::resolveDosName(name, found.data(), found.size())) {
        return std::filesystem::path(found.data());
    }
    if (set.folder.empty()) {
        return std::nullopt;
    }
    const std::filesystem::path inSet = set.folder / name;
    if (platform::resolveDosName(inSet.c_str(), found.data(), found.size())) {
        return std::filesystem::path(found.data());
    }
    return std::nullopt;
}

std::string shownListName(const std::filesystem::path& list, const WordSet& set) {
    const std::string file = list.filename().string();
    if (!list.has_parent_path()) {
        return file;
    }
    return set.name + "/" + file;
}

ListRead fittingWords(const std::filesystem::path& list, std::string_view pattern, const Key& key,
                      std::vector<std::string>& out, ListReadControl* control) {
    // Without blocking, so that a FIFO by a list's name cannot hold the read up.
    const int fd = ::open(list.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return ListRead::Missing;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return ListRead::Missing;
    }
    if (control != nullptr) {
        control->bytesTotal = static_cast<std::uint64_t>(info.st_size);
    }
    LineSorter lines(pattern, key, out);
    // Left uninitialised: each read fills what is taken of it.
    std::array<char, readBlock> block;
    ListRead outcome = ListRead::Read;
    for (bool ended = false; !ended;) {
        if (control != nullptr && control->stop) {
            outcome = ListRead::Stopped;
            break;
        }
        const ssize_t got = platform::readUpTo(fd, block.data(), block.size());
        if (got <= 0) {
            break; // a read error ends the list, as its end does
        }
        ended = !lines.take(std::string_view(block.data(), got));
        if (control != nullptr) {
            control->bytesRead += static_cast<std::uint64_t>(got);
        }
    }
    ::close(fd);
    if (outcome == ListRead::Read) {
        lines.endLine(); // a last line without its line end
    }
    return outcome;
}

} // namespace tui
