// What the parts of the terminal layer share: the state the signal handlers restore, the
// pending-resize flag, and the terminfo key sequences for the key decoder.
#pragma once

#include "platform/key_decoder.h"
#include "platform/keyboard.h"

#include <csignal>
#include <cstddef>
#include <termios.h>

namespace platform::detail {

// Installs (once) handlers that give the terminal back before the program ends on SIGTERM,
// SIGHUP, SIGINT, SIGQUIT or a crash signal, and around a stop (SIGTSTP / SIGCONT).
void installRestoreHandlers();

// The modes to put standard input back into on the way out (nullptr: nothing to restore),
// and the modes in force meanwhile (set again when a stopped program continues).
void setRestoreModes(const termios* saved, const termios* active);
// Bytes written to the terminal on the way out (leave the alternate screen, show the
// cursor ...) and on continuing after a stop; nullptr clears them.
void setRestoreBytes(const char* leave, std::size_t leaveLength, const char* enter,
                     std::size_t enterLength);
// Gives the terminal back now; async-signal-safe.
void restoreTerminalNow();

// Set by SIGWINCH and after a continue: the screen must be measured and drawn afresh.
extern volatile std::sig_atomic_t redrawPending;
void installResizeHandler();

// Adds the key sequences of the current terminfo entry (kf1..kf60, the cursor and editing
// keys) to the decoder. Needs setupterm or newterm to have run.
void addTerminfoKeys(KeyDecoder& decoder);

// The full-screen presenter (terminal_draw.cpp), used while curses runs: set up once
// curses has started, the image shown (only what changed; everything after a resize or a
// continue), and the cursor style given back before curses ends.
void startPresenter();
void presentImage();
void stopPresenter();
// The bytes that put the cursor style back (terminfo Se), or "" when there is none.
const char* cursorStyleReset();

// The keyboard of the full-screen workbench (terminal_keys.cpp).
KeySource& terminalKeySource();

// True between startTerminal and stopTerminal.
bool terminalActive();

// The time after a lone Esc before it counts as the Esc key.
constexpr int escapePauseMs = 400;

// Waits for the terminal's next bytes and feeds them to the decoder; when nothing more comes
// within the Esc pause while a sequence is held, tells the decoder of the pause. False when
// standard input has ended or failed (the decoder is then told of a pause too).
bool readIntoDecoder(KeyDecoder& decoder);

} // namespace platform::detail
