// The character classes every part of the kit agrees on: letters of either case, their
// index 0..25 for A..Z, case changes, and the punctuation that the cipher text keeps.
#pragma once

namespace model {

constexpr int alphabetSize = 26;

constexpr bool isUpperLetter(int c) {
    return c >= 'A' && c <= 'Z';
}
constexpr bool isLowerLetter(int c) {
    return c >= 'a' && c <= 'z';
}
constexpr bool isLetter(int c) {
    return isUpperLetter(c) || isLowerLetter(c);
}
constexpr char lowerCase(char c) {
    return isUpperLetter(c) ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char upperCase(char c) {
    return isLowerLetter(c) ? static_cast<char>(c - 'a' + 'A') : c;
}
// The index 0..25 of a letter of either case; only meaningful for letters.
constexpr int letterIndex(char c) {
    return isUpperLetter(c) ? c - 'A' : c - 'a';
}
constexpr char cipherLetterAt(int index) {
    return static_cast<char>('A' + index);
}
constexpr char plainLetterAt(int index) {
    return static_cast<char>('a' + index);
}

// The printable characters that are neither letters, digits nor blank.
constexpr bool isPunctuation(int c) {
    return (c >= 33 && c <= 47) || (c >= 58 && c <= 64) || (c >= 91 && c <= 96) ||
           (c >= 123 && c <= 126);
}

} // namespace model
