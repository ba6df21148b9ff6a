// The pattern of the Match command: a cipher word typed into a letter field on the command
// line.
#pragma once

namespace workbench {

// Shows "Enter pattern to match" and a field of maxLength dashes on row 23 and reads 2 to
// maxLength letters into patternText (upper case, zero-terminated). False only when the
// keyboard input has ended for good before a pattern was complete.
bool promptForPattern(char* patternText, int maxLength);
// Draws width dashes at (row, column) and edits letters in them until Enter is pressed with
// at least minimum letters; everything refused rings the bell, and a key with an extended
// code (a cursor or function key) rings it once and types nothing. buffer holds width + 1
// characters and receives the letters in upper case. False when the keyboard input ended.
bool readLetterField(int row, int column, int width, int minimum, char* buffer);

} // namespace workbench
