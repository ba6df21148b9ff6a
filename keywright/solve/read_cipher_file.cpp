/*
 * Sends the name to one of two size-limited readers and turns a failed outcome into words that the
 * caller can put in its error line.
 */
#include "keywright/solve/read_cipher_file.h"

#include "platform/whole_file.h"

#include <cstring>
#include <unistd.h>

namespace solve {

bool readCipherFile(const std::string& name, std::string& text, std::string& reason) {
    int error = 0;
    const platform::WholeFileOutcome outcome =
        name == "-"
            ? platform::readWholeDescriptor(STDIN_FILENO, platform::largestPuzzleText, text, error)
            : platform::readWholeFile(name, platform::largestPuzzleText, text, error);
    switch (outcome) {
    case platform::WholeFileOutcome::Read:
        return true;
    case platform::WholeFileOutcome::TooLarge:
        reason = "it is larger than ";
        reason += std::to_string(platform::wholeMebibytes(platform::largestPuzzleText)) +
                  " MiB, far beyond any cryptogram";
        return false;
    case platform::WholeFileOutcome::CannotOpen:
    case platform::WholeFileOutcome::Directory:
    case platform::WholeFileOutcome::CannotRead:
        break;
    }
    // The outcomes that break out of the switch share the system's text for the number the reader
    // left in error. On success reason stays as it was.
    reason = std::strerror(error);
    return false;
}

} // namespace solve
