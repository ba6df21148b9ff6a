// Code page 437, the PC's character set, for a terminal: each byte's Unicode character, and
// the curses line-drawing character (its terminfo acsc letter) for a terminal without UTF-8.
#pragma once

namespace platform {

// The Unicode character of a code page 437 byte (0 gives a blank).
char32_t cp437ToUnicode(unsigned char character);

// The acsc letter of the line-drawing character that stands in for a code page 437 byte
// (for example 'q' for the horizontal line 196), or 0 when there is none.
char cp437AlternateCharacter(unsigned char character);

} // namespace platform
