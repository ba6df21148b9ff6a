// What the parts of the terminal layer share: the state the signal handlers restore, the
// pending-resize flag, and the terminfo key sequences for the key decoder.
#pragma once

#include "platform/key_decoder.h"
#include "platform/keyboard.h"

#include <csignal>
#include <cstddef>
#include <termios.h>

namespace platform::detail {

// Installs (once) handlers that give the terminal back before the program ends on exit,
// SIGTERM, SIGHUP, SIGINT, SIGQUIT or a crash signal, and around a stop (SIGTSTP / SIGCONT).
void installRestoreHandlers();

// The modes to put standard input back into on the way out (nullptr: nothing to restore),
// and the modes in force meanwhile (set again when a stopped program continues).
void setRestoreModes(const termios* saved, const termios* active);
// Bytes written to the terminal on the way out (leave the alternate screen, show the
// cursor ...) and on continuing after a stop; nullptr clears them.
void setRestoreBytes(const char* leave, std::size_t leaveLength, const char* enter,
                     std::size_t enterLength);
// Writes the bytes straight to standard output's file descriptor (after curses has flushed
// its own output); async-signal-safe.
void writeToTerminal(const char* bytes, std::size_t length);
// Gives the terminal back now; async-signal-safe.
void restoreTerminalNow();

// Set by SIGWINCH and after a continue: the screen must be measured and drawn afresh.
extern volatile std::sig_atomic_t redrawPending;
void installResizeHandler();

// The terminfo entry of TERM for standard output, loaded once (the first call decides):
// Loaded, or why not.
enum class Terminfo { Loaded, NoTermType, Unknown, NoDatabase };
Terminfo loadTerminfo();

// The current terminfo entry's string capability, or nullptr when it has none. Needs
// setupterm or newterm to have run.
const char* terminfoString(const char* name);
// Appends text to buffer[length..capacity) with its padding processed as tputs does it (a
// delay mark such as $<50> never reaches the terminal); false when it does not all fit.
bool appendPadded(char* buffer, std::size_t capacity, std::size_t& length, const char* text);
// Writes text with its padding processed: to standard output's stream, or straight to the
// terminal's file descriptor (for use after curses has flushed its own output).
void putPadded(const char* text);
void writePadded(const char* text);

// The screen of the console tools and of the early exits on a terminal: cleared, and the
// cursor placed, through terminfo; nothing is written when TERM's entry has no such string.
void streamClearScreen();
void streamPlaceCursor(int row, int column);

// The shifted-key family of the current terminal, from TERM and its terminfo entry.
ShiftedKeys terminalShiftedKeys();
// Fills the decoder for the current terminal: the key sequences of its terminfo entry
// (kf1..kf63 read as its family has them, the cursor and editing keys) first, then the
// built-in ones for that family. Needs setupterm or newterm to have run.
void addTerminalKeys(KeyDecoder& decoder);

// The full-screen presenter (terminal_draw.cpp), used while curses runs: set up once
// curses has started, the image shown (only what changed; everything after a resize or a
// continue), and the cursor style given back before curses ends.
void startPresenter();
// False while the terminal is too small and a notice stands in place of the image.
bool presentImage();
// True while that notice is on the terminal.
bool noticeShowing();
void stopPresenter();
// The bytes that put the cursor style back (terminfo Se), or "" when there is none.
const char* cursorStyleReset();

// The keyboard of the full-screen workbench (terminal_keys.cpp), its decoder (filled for
// the current terminal), and the keys decoded elsewhere meanwhile, to be served first.
KeySource& terminalKeySource();
KeyDecoder& terminalKeyDecoder();
void keepTypedAhead(const unsigned char* bytes, std::size_t count);

// True between startTerminal and stopTerminal.
bool terminalActive();

// The time after a lone Esc before it counts as the Esc key.
constexpr int escapePauseMs = 400;

// Waits for the terminal's next bytes and feeds them to the decoder; when nothing more comes
// within the Esc pause while a sequence is held, tells the decoder of the pause. False when
// standard input has ended or failed (the decoder is then told of a pause too).
bool readIntoDecoder(KeyDecoder& decoder);
// Reads what standard input has ready (poll said so) into the decoder; false as above.
bool readReadyBytes(KeyDecoder& decoder);

} // namespace platform::detail
