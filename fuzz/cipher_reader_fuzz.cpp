// Fuzzes the reading pass and the statistics with arbitrary cipher text files, and checks
// what must hold for every text: in the workbench's capped layout read from the file, and
// in the whole-text reading of the same bytes from memory, which must agree with it.
#include "model/letters.h"
#include "model/text_reading.h"
#include "platform/dos_file.h"
#include "workbench/core/cipher_reading.h"
#include "workbench/core/solver_state.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <unistd.h>

namespace {

workbench::SolverState state;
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
    workbench::initSolverState(state, path);
    const bool opened = platform::dosOpenRead(file, path);
    std::remove(path); // the open file stays readable; nothing is left behind
    if (!opened) {
        return 0;
    }
    workbench::readCipherText(file, state);
    workbench::finishStatistics(state);

    const model::LetterStatistics& s = state.statistics;
    check(state.textLength >= 0 && state.textLength <= workbench::textCapacity, "layout length");
    model::Count letters = 0;
    for (int k = 0; k < model::alphabetSize; ++k) {
        letters += s.letterCount[k];
        model::Count after = 0;
        for (int y = 0; y <= model::boundaryClass; ++y) {
            after += s.contactTable[k][model::followedBy][y];
        }
        check(after == s.letterCount[k], "contacts after a letter equal its count");
        const bool occurs = s.letterCount[k] != 0;
        const bool shown =
            s.markedLetter[k] == 1 || s.beforeMarked[k] != 0 || s.afterMarked[k] != 0;
        check(occurs == shown, "every letter that occurs is marked or next to a marked one");
        check(k == 0 || s.sortedLetterCount[k - 1] >= s.sortedLetterCount[k], "ranking");
    }
    check(letters == s.letterTotal, "letter total");
    check(s.firstTotal == s.lastTotal, "every word has a first and a last letter");
    for (int i = 0; i < state.textLength; ++i) {
        const char c = state.cipherText[i];
        check(model::isUpperLetter(c) || c == ' ' || model::isPunctuation(c), "layout characters");
        check(state.plainText[i] == (model::isPunctuation(c) ? c : ' '),
              "decipherment starts blank");
    }

    // The same bytes read whole from memory: the same statistics, and a layout that begins
    // with the workbench's.
    const model::TextReading whole =
        model::readText(std::string_view(reinterpret_cast<const char*>(data), size));
    check(whole.statistics.letterCount == s.letterCount, "whole text: letter counts");
    check(whole.statistics.contactTable == s.contactTable, "whole text: contacts");
    check(whole.statistics.singleCount == s.singleCount, "whole text: one-letter words");
    check(whole.cipherText.compare(0, static_cast<std::size_t>(state.textLength),
                                   state.cipherText.data(),
                                   static_cast<std::size_t>(state.textLength)) == 0,
          "whole text: the layout begins with the workbench's");
    check(whole.cipherText.size() >= static_cast<std::size_t>(state.textLength) &&
              (state.textLength == workbench::textCapacity ||
               whole.cipherText.size() == static_cast<std::size_t>(state.textLength)),
          "whole text: the layout is cut only at the workbench's capacity");
    return 0;
}
