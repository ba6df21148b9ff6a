// Every word of the word lists (the starter lists, then the larger ones, each by word
// length and in list order), built into the program from the lists themselves: upper-case
// words, one a line, in pieces.
#pragma once

namespace solver {

extern const int keywordPieceCount;
extern const char* const keywordPieces[];

} // namespace solver
