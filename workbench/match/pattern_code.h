// The letter-pattern code of a text (which positions hold the same character) and the
// known-letter template of a pattern (what the key already deciphers in it).
#pragma once

#include "workbench/core/solver_state.h"

// Code letters 'A', 'B', ... in order of first appearance, one per character of text;
// characters are compared exactly as they stand. code holds strlen(text) + 1 characters.
void patternCode(const char* text, char* code);
// For each cipher letter of pattern (capitals), the key's letter for it or a blank.
// templ holds strlen(pattern) + 1 characters.
void knownTemplate(const char* pattern, char* templ, const KeyTable& keyTable);
