/*
 * Gathers ASCII letters, folded to capitals, into a run that the next non-letter or the end of the
 * text closes and passes to lookUpWord, whose first result other than Done ends the scan.
 */
#include "dictionary/adder/scan_text.h"

#include "dictionary/adder/look_up_word.h"

#include <array>

namespace adder {

namespace {

constexpr int wordField = 50;

} // namespace

ScanEnd scanText(platform::DosFile& text) {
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
            // The count stops at 50, so a run of 60 letters is passed on as 50, beyond the 18 that
            // lookUpWord accepts, and cannot pass for a shorter word.
            if (length < wordField) {
                ++length;
            }
            continue;
        }
        word[length < wordField - 1 ? length : wordField - 1] = '\0';
        const LookUpResult result = lookUpWord(word.data(), length);
        length = 0;
        switch (result) {
        case LookUpResult::Done:
            break;
        case LookUpResult::AnswersEnded:
            return ScanEnd::AnswersEnded;
        case LookUpResult::OutputFailed:
            return ScanEnd::OutputFailed;
        case LookUpResult::MissingList:
        case LookUpResult::AppendFailed:
        case LookUpResult::ListInUse:
            return ScanEnd::Failed;
        }
        // Tested only after the look-up, so that a word ending right at the end of the text is
        // still looked up.
        if (c == platform::dosEnd) {
            return ScanEnd::WholeText;
        }
    }
}

} // namespace adder
