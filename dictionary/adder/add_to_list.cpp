#include "dictionary/adder/add_to_list.h"

#include "model/wordlist/end_mark.h"
#include "model/wordlist/wordlist.h"
#include "platform/dos_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace adder {

namespace {

struct ListEnd {
    off_t size = 0;
    unsigned char last = 0;
};

bool readListEnd(const char* path, ListEnd& end) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok) {
        end.size = st.st_size;
        end.last = 0;
        ok = end.size == 0 || ::pread(fd, &end.last, 1, end.size - 1) == 1;
    }
    ::close(fd);
    return ok;
}

// The append only removes a final byte 26 and writes past the end, so the former length and
// last byte give the former file.
void restoreListEnd(const char* path, const ListEnd& before) {
    ListEnd now;
    if (readListEnd(path, now) && now.size == before.size && now.last == before.last) {
        return;
    }
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    if (::ftruncate(fd, before.size) == 0 && before.size > 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, &before.last, 1, before.size - 1);
    }
    ::close(fd);
}

// A list with data after a byte 26 ends its data there: a word appended after it would
// never be read, so it is not appended.
bool endsBeforeItsLastByte(const char* path) {
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool hidden = model::dataAfterEndMark(fd);
    ::close(fd);
    return hidden;
}

} // namespace

bool addToList(const char* listName, const char* word) {
    char path[platform::dosPathMax];
    ListEnd before;
    const bool known =
        platform::resolveDosName(listName, path, sizeof path) && readListEnd(path, before);
    if (known && endsBeforeItsLastByte(path)) {
        return false;
    }
    if (model::appendWord(listName, word)) {
        return true;
    }
    if (known) {
        restoreListEnd(path, before);
    }
    return false;
}

} // namespace adder
