// Fuzzes the reading pass and the statistics with arbitrary cipher text files, and checks
// what must hold for every text.
#include "platform/dos_file.h"
#include "workbench/core/statistics.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

SolverState state;
platform::DosFile file;
char path[4096] = "";

void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (path[0] == '\0') {
        std::snprintf(path, sizeof path, "%s/keywright-fuzz-cipher-%d.txt",
                      std::filesystem::temp_directory_path().c_str(), static_cast<int>(getpid()));
    }
    FILE* out = std::fopen(path, "wb");
    if (out == nullptr) {
        return 0;
    }
    std::fwrite(data, 1, size, out);
    std::fclose(out);
    initSolverState(state, path);
    const bool opened = platform::dosOpenRead(file, path);
    std::remove(path); // the open file stays readable; nothing is left behind
    if (!opened) {
        return 0;
    }
    readCipherText(file, state);
    finishStatistics(state);

    check(state.textLength >= 0 && state.textLength <= textCapacity, "layout length");
    std::int32_t letters = 0;
    for (int k = 0; k < 26; ++k) {
        letters += state.letterCount[k];
        std::int32_t after = 0;
        for (int y = 0; y <= boundaryClass; ++y) {
            after += state.contactTable[k][1][y];
        }
        check(after == state.letterCount[k], "contacts after a letter equal its count");
        const bool occurs = state.letterCount[k] != 0;
        const bool shown =
            state.markedLetter[k] == 1 || state.beforeMarked[k] != 0 || state.afterMarked[k] != 0;
        check(occurs == shown, "every letter that occurs is marked or next to a marked one");
        check(k == 0 || state.sortedLetterCount[k - 1] >= state.sortedLetterCount[k], "ranking");
    }
    check(letters == state.letterTotal, "letter total");
    check(state.firstTotal == state.lastTotal, "every word has a first and a last letter");
    for (int i = 0; i < state.textLength; ++i) {
        const char c = state.cipherText[i];
        check((c >= 'A' && c <= 'Z') || c == ' ' || isPunctuation(c), "layout characters");
        check(state.plainText[i] == (isPunctuation(c) ? c : ' '), "decipherment starts blank");
    }
    return 0;
}
