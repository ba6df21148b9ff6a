// Writing every byte to a file descriptor, through short writes and interruptions: the one
// write loop of the kit.
#pragma once

#include <string_view>
#include <sys/types.h>

namespace platform {

// 0 when every byte was written, else the errno of the failure (ENOSPC when the system
// wrote nothing and gave no reason). written is how many bytes went out.
int writeAll(int fd, std::string_view bytes, std::size_t& written);

// The same from offset on (pwrite), leaving the file position alone.
int writeAllAt(int fd, std::string_view bytes, off_t offset, std::size_t& written);

} // namespace platform
