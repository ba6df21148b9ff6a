/*
 * Scans a file block by block for the first byte 26 and stops once a byte after it turns up.
 */
#include "model/wordlist/end_mark.h"

#include "platform/dos_file.h"
#include "platform/read_up_to.h"

#include <array>
#include <cstring>
#include <unistd.h>

namespace model {

bool dataAfterEndMark(int fd) {
    std::array<unsigned char, 65536> block;
    off_t offset = 0;
    bool markSeen = false;
    for (;;) {
        const ssize_t got = platform::readUpToAt(fd, block.data(), block.size(), offset);
        if (got <= 0) {
            return false;
        }
        // got is above zero here, so at least one byte follows the mark.
        if (markSeen) {
            return true;
        }
        const auto* mark = static_cast<const unsigned char*>(
            std::memchr(block.data(), platform::dosEndOfData, static_cast<std::size_t>(got)));
        if (mark != nullptr) {
            // With got 10 and the mark at index 9, only the next read can tell.
            if (mark + 1 < block.data() + got) {
                return true;
            }
            markSeen = true; // the mark ends this block: is there any byte after it?
        }
        offset += got;
    }
}

} // namespace model
