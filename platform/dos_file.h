// DOS text files on a POSIX file system. Reading turns CR LF into LF, keeps a lone CR, ends
// the data at the first byte 26 and allows one character of push-back; writing turns each LF
// into CR LF. Names are matched without regard to case (see resolveDosName). A new file is
// created with the name as given.
#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace platform {

constexpr int dosEnd = -1;
// The byte that ends the data of a DOS text file (Ctrl-Z).
constexpr unsigned char dosEndOfData = 26;
constexpr std::size_t dosPathMax = 4096;

struct DosFile {
    int fd = -1;
    bool writing = false;
    bool failed = false; // a read or write error happened
    bool ended = false;  // the end of the data (physical end, byte 26 or an error) was reached
    int pushedBack = dosEnd - 1;
    std::size_t pos = 0;
    std::size_t len = 0;
    // Left uninitialised: only the bytes below len are ever read.
    std::array<unsigned char, 65536> buffer;
};

// Finds the file an existing name refers to: the entry of its directory whose name matches
// the last part of name without regard to case. An entry spelled exactly as asked wins;
// otherwise, when several entries match (03.dct and 03.DCT asked for as 03.Dct), the first
// of them in byte order is taken (capitals before small letters). When the directory
// cannot be listed, the name itself if it exists. Writes the path found into out (at most
// outSize bytes with the terminator); false with errno set when there is none.
bool resolveDosName(const char* name, char* out, std::size_t outSize);

// Opens for reading; false with errno set on failure (EISDIR for a directory).
bool dosOpenRead(DosFile& file, const char* name);
// True when errno after a failed open means that no file of the name exists, as against a
// file that exists but cannot be read (permissions, a directory, a loop of links).
bool dosNameMissing(int error);
// Opens for appending (created when missing). A byte 26 that ends the file is removed first.
bool dosOpenAppend(DosFile& file, const char* name);
// Creates (or truncates) the file for writing with the name as given; refuses to replace
// an existing file when exclusive is true.
bool dosOpenWrite(DosFile& file, const char* name, bool exclusive);

// The next character of the data, or dosEnd. The common case (a buffered byte that is
// neither CR nor 26, nothing pushed back) is inline; the rest is dosGetcSlow's.
int dosGetcSlow(DosFile& file);
inline int dosGetc(DosFile& file) {
    if (file.pushedBack < dosEnd && file.pos < file.len) {
        const unsigned char c = file.buffer[file.pos];
        if (c != '\r' && c != dosEndOfData) {
            ++file.pos;
            return c;
        }
    }
    return dosGetcSlow(file);
}
// Reads the next character and pushes it back: the next dosGetc returns it again.
inline int dosPeek(DosFile& file) {
    if (file.pushedBack < dosEnd && file.pos < file.len) {
        const unsigned char c = file.buffer[file.pos];
        if (c != '\r' && c != dosEndOfData) {
            return c;
        }
    }
    const int c = dosGetcSlow(file);
    if (c != dosEnd) {
        file.pushedBack = c;
    }
    return c;
}

// The bytes read ahead from the file and not yet taken, for a reader that takes the data in
// blocks: raw, CR and 26 among them as the file holds them; empty while a character is
// pushed back, and empty when the next dosGetc must read the file. dosTake takes the first
// count of them.
inline std::span<const unsigned char> dosBuffered(const DosFile& file) {
    if (file.pushedBack >= dosEnd) {
        return {};
    }
    return {file.buffer.data() + file.pos, file.len - file.pos};
}
inline void dosTake(DosFile& file, std::size_t count) {
    file.pos += count;
}

// Pushes one character back; the next dosGetc returns it.
void dosUngetc(DosFile& file, int c);

// Writes one character (LF becomes CR LF). False once writing has failed.
bool dosPutc(DosFile& file, int c);
bool dosWrite(DosFile& file, const char* data, std::size_t count);

// The last byte the file holds on disk (bytes still buffered for writing aside) into last,
// dosEnd for an empty file; false when it cannot be told.
bool dosLastByte(const DosFile& file, int& last);

// Closes the file. For a file open for writing, false when any byte could not be written.
bool dosClose(DosFile& file);

bool dosFileExists(const char* name);

} // namespace platform
