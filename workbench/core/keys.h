// Every key the workbench reads comes through here: the raw key event, the command keys,
// the letter reads, the single-byte answers and waits, and the keys of a typed field.
#pragma once

namespace workbench {

// A command key's code: '1'..'9' and '0' for F1..F10, '~' for Shift-F1 (quit), 'a', 'b',
// 'c' for Shift-F2..Shift-F4.
using CommandCode = char;

// Waits for one key: its character byte, and for a key with an extended code (character 0)
// the scan byte read after it.
void readKey(unsigned char& character, unsigned char& scan);
// Waits for one of the fourteen command keys and returns its command code; '~' when the
// keyboard input has ended for good.
CommandCode readCommandKey();
// Waits for a key a..z and returns it.
char readLetter();
// Waits for a key a..z or the space bar.
char readLetterOrBlank();

// One byte of a key, for answers and waits: for a key with an extended code only its 0, the
// scan byte staying for the next read. -1 when the keyboard input has ended for good.
int readKeyByte();

// A key at a typed field.
enum class FieldKeyKind { Letter, Backspace, Enter, Extended, Other, Ended };
struct FieldKey {
    FieldKeyKind kind;
    char character; // the letter as typed (Letter only)
};
// Waits for one key at a field; a key with an extended code is read whole (its scan byte is
// never taken for a key of its own).
FieldKey readFieldKey();

} // namespace workbench
