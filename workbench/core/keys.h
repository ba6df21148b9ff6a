// Key reads of the workbench: the raw key event, the command keys and the letter reads.
#pragma once

// Waits for one key: its character byte, and for a key with an extended code (character 0)
// the scan byte read after it.
void readKey(unsigned char& character, unsigned char& scan);
// Waits for one of the fourteen command keys and returns its command code:
// '1'..'9', '0', '~', 'a', 'b', 'c'.
char readCommandKey();
// Waits for a key a..z and returns it.
char readLetter();
// Waits for a key a..z or the space bar.
char readLetterOrBlank();
