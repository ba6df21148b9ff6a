#include "dictionary/adder/scan_text.h"

#include "dictionary/adder/look_up_word.h"

#include <array>

namespace adder {

namespace {

constexpr int wordField = 50;

} // namespace

int scanText(platform::DosFile& text) {
    std::array<char, wordField> word{};
    int length = 0; // letters of the run; stops counting past the field, never looked up then
    for (;;) {
        int c = platform::dosGetc(text);
        if (c >= 'a' && c <= 'z') {
            c = c - 'a' + 'A';
        }
        if (c >= 'A' && c <= 'Z') {
            if (length < wordField - 1) {
                word[length] = static_cast<char>(c);
            }
            if (length < wordField) {
                ++length;
            }
            continue;
        }
        word[length < wordField - 1 ? length : wordField - 1] = '\0';
        const LookUpResult result = lookUpWord(word.data(), length);
        length = 0;
        if (result == LookUpResult::AnswersEnded) {
            return 0;
        }
        if (result != LookUpResult::Done) {
            return 1;
        }
        if (c == platform::dosEnd) {
            return 0;
        }
    }
}

} // namespace adder
