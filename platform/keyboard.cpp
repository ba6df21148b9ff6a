/*
 * Holds one shared source pointer without owning it, so a source must outlive its time as the
 * current one.
 */
#include "platform/keyboard.h"

namespace platform {
namespace {
KeySource* current = nullptr;
}

void setKeySource(KeySource* source) {
    current = source;
}
KeySource* keySource() {
    return current;
}

int readConsoleByte() {
    return current == nullptr ? -1 : current->nextByte();
}

} // namespace platform
