// Sorting one word list in place: NAME.DCT read, sorted and written as NAME.SRT, then the
// old backup erased, the list renamed to NAME.BAK and NAME.SRT to the list's name.
#pragma once

namespace sorter {

// Does the whole sort for the name typed (without extension), reporting each stage on the
// console. Returns the exit status: 0 after a complete run, 1 after any refusal or failure.
int sortWordList(const char* name);

} // namespace sorter
