#include "model/wordlist/wordlist.h"

namespace model {

namespace {

constexpr const char* listNames[] = {"02.dct", "03.dct", "04.dct", "05.dct", "06.dct", "07.dct",
                                     "08.dct", "09.dct", "10.dct", "11.dct", "12.dct", "13.dct",
                                     "14.dct", "15.dct", "16.dct", "17.dct", "18.dct"};

bool isWhiteSpace(int c) {
    return c == 9 || c == 10 || c == 11 || c == 12 || c == 13 || c == 32;
}

// Whether the file open for appending ends with a line end (or is empty): 1 when it does,
// 0 when its last byte is some other character, -1 when that cannot be told. A lone CR ends
// a line as LF and CR LF do.
int endsWithLineEnd(const platform::DosFile& list) {
    int last = platform::dosEnd;
    if (!platform::dosLastByte(list, last)) {
        return -1;
    }
    return last == platform::dosEnd || last == '\n' || last == '\r' ? 1 : 0;
}

} // namespace

const char* wordListName(int length) {
    if (length < shortestWord || length > longestWord) {
        return nullptr;
    }
    return listNames[length - shortestWord];
}

bool wordListHasEntry(platform::DosFile& list) {
    const int c = platform::dosGetc(list);
    if (c == platform::dosEnd) {
        return false;
    }
    platform::dosUngetc(list, c);
    return true;
}

void readWordEntryBody(platform::DosFile& list, int n, char* entry) {
    int count = 0;
    while (count < n) {
        const int c = platform::dosGetc(list);
        if (c == platform::dosEnd) {
            break;
        }
        // A lone CR ends a line as CR LF and LF do (the file reading has already turned
        // CR LF into LF), and is kept in the entry as its LF.
        entry[count++] = static_cast<char>(c == '\r' ? '\n' : c);
        if (c == '\n' || c == '\r') {
            break;
        }
    }
    entry[count] = '\0';
    const int next = platform::dosGetc(list);
    if (next != platform::dosEnd && !isWhiteSpace(next)) {
        platform::dosUngetc(list, next);
    }
}

bool readWordEntry(platform::DosFile& list, int n, char* entry) {
    if (!wordListHasEntry(list)) {
        return false;
    }
    readWordEntryBody(list, n, entry);
    return true;
}

bool appendWord(const char* listName, const char* word) {
    platform::DosFile list;
    if (!platform::dosOpenAppend(list, listName)) {
        return false;
    }
    // A last line without its line end gets one first, so that the new word stands on a
    // line of its own instead of running on into the last word.
    bool ok = true;
    if (endsWithLineEnd(list) == 0) {
        ok = platform::dosPutc(list, '\n');
    }
    for (const char* p = word; *p != '\0' && ok; ++p) {
        ok = platform::dosPutc(list, static_cast<unsigned char>(*p));
    }
    ok = ok && platform::dosPutc(list, '\n');
    return platform::dosClose(list) && ok;
}

} // namespace model
