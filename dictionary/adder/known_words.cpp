/*
 * Keeps a word list in memory and decides from the file's stat data whether that copy still holds.
 * refreshList comes first and reads the file only when needed; listHolds then answers from the set
 * alone, without looking at the disk. After an append, noteAppended brings set and identity up to
 * date together, which spares a full reading.
 */
#include "dictionary/adder/known_words.h"

#include "model/wordlist/wordlist.h"
#include "platform/dos_file.h"

#include <array>

namespace adder {

namespace {

constexpr int entryField = 40;

bool identityOf(const char* name, ListIdentity& identity) {
    char path[platform::dosPathMax];
    struct stat st {};
    if (!platform::resolveDosName(name, path, sizeof path) || ::stat(path, &st) != 0) {
        return false;
    }
    identity.device = st.st_dev;
    identity.inode = st.st_ino;
    identity.size = st.st_size;
    identity.modified = st.st_mtim;
    identity.changed = st.st_ctim;
    return true;
}

bool sameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool sameIdentity(const ListIdentity& a, const ListIdentity& b) {
    return a.device == b.device && a.inode == b.inode && a.size == b.size &&
           sameTime(a.modified, b.modified) && sameTime(a.changed, b.changed);
}

// The null check at the end rejects longer entries, and shorter ones fail inside the loop: for
// length 5, HOUSE passes, CAT stops at its null and HOUSES has an S where the null must be.
bool isWordOfCapitals(const char* entry, int length) {
    for (int i = 0; i < length; ++i) {
        if (entry[i] < 'A' || entry[i] > 'Z') {
            return false;
        }
    }
    return entry[length] == '\0';
}

} // namespace

ListState refreshList(KnownList& list, const char* name, int length) {
    ListIdentity now;
    if (!identityOf(name, now)) {
        // Dropping the loaded mark forces a full reading once the list can be found again, even if
        // its identity is unchanged.
        list.loaded = false;
        return ListState::Missing;
    }
    if (list.loaded && sameIdentity(now, list.identity)) {
        return ListState::Current;
    }
    platform::DosFile file;
    if (!platform::dosOpenRead(file, name)) {
        list.loaded = false;
        return ListState::Missing;
    }
    // The identity is taken before the reading: a change made while the list is read shows
    // as a change at the next look.
    list.words = WordSet(static_cast<std::size_t>(length));
    std::array<char, entryField> entry{};
    while (model::readWordEntry(file, length, entry.data())) {
        if (isWordOfCapitals(entry.data(), length)) {
            list.words.insert(std::string_view(entry.data(), static_cast<std::size_t>(length)));
        }
    }
    platform::dosClose(file);
    list.identity = now;
    list.loaded = true;
    return ListState::Current;
}

bool listHolds(const KnownList& list, std::string_view word) {
    return list.words.contains(word);
}

// Call this only after the append succeeded, with the list's lock held where it can be locked: the
// new identity covers whatever the file holds now, so another program's change in between would go
// unnoticed.
void noteAppended(KnownList& list, std::string_view word, const char* name) {
    list.words.insert(word);
    if (!identityOf(name, list.identity)) {
        list.loaded = false;
    }
}

} // namespace adder
