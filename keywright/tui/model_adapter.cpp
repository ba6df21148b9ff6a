/*
 * Turns views into terminated strings for the model's C-style functions, gives those that write a
 * buffer one byte longer than the word, and cuts that byte off afterwards, so callers see only
 * strings and Key.
 */
#include "keywright/tui/model_adapter.h"

#include "workbench/match/entry_fit.h"
#include "workbench/match/pattern_code.h"

namespace tui::model {
namespace {

KeyTable toKeyTable(const Key& key) {
    KeyTable table{};
    for (std::size_t i = 0; i < key.size(); ++i) {
        table[i] = key[i];
    }
    return table;
}

} // namespace

std::string patternCodeOf(std::string_view word) {
    const std::string text(word);
    std::string code(text.size() + 1, '\0');
    patternCode(text.c_str(), code.data());
    code.resize(text.size());
    return code;
}

std::string knownTemplateOf(std::string_view word, const Key& key) {
    const std::string text(word);
    std::string templ(text.size() + 1, '\0');
    knownTemplate(text.c_str(), templ.data(), toKeyTable(key));
    templ.resize(text.size());
    return templ;
}

bool entryFits(const std::string& code, const char* entry, const std::string& templ,
               const Key& key) {
    // The leading :: reaches the model's function; unqualified, the name would find this wrapper
    // first.
    return ::entryFits(code.c_str(), entry, templ.c_str(), toKeyTable(key));
}

} // namespace tui::model
