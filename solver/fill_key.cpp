/*
 * Completes a partial key into one plain letter per cipher letter, in three passes of falling
 * priority: fixed, wished, then leftovers matched in the two given orders. The passes share the
 * assigned and taken tables, so a later pass never overrides an earlier one.
 */
#include "solver/fill_key.h"

#include "model/letters.h"

#include <algorithm>

namespace solver {

Key fillKey(const std::array<int, model::alphabetSize>& fixed,
            const std::array<int, model::alphabetSize>& wished, const std::vector<int>& cipherOrder,
            const std::vector<int>& plainOrder) {
    Key key{};
    std::array<bool, model::alphabetSize> assigned{};
    std::array<bool, model::alphabetSize> taken{};
    auto assign = [&](std::size_t cipher, int plain) {
        key[cipher] = static_cast<std::uint8_t>(plain);
        assigned[cipher] = true;
        taken[static_cast<std::size_t>(plain)] = true;
    };
    // Nothing is checked against taken here, so the fixed plain letters must differ from each
    // other for the key to be a permutation.
    for (std::size_t c = 0; c < model::alphabetSize; ++c) {
        if (fixed[c] != freeLetter) {
            assign(c, fixed[c]);
        }
    }
    // When two cipher letters wish for the same plain letter, the earlier in the alphabet gets it
    // and the other waits for the last pass.
    for (std::size_t c = 0; c < model::alphabetSize; ++c) {
        if (!assigned[c] && wished[c] != freeLetter &&
            !taken[static_cast<std::size_t>(wished[c])]) {
            assign(c, wished[c]);
        }
    }
    // next never moves back, since a taken letter stays taken.
    std::size_t next = 0;
    for (const int c : cipherOrder) {
        if (assigned[static_cast<std::size_t>(c)]) {
            continue;
        }
        while (taken[static_cast<std::size_t>(plainOrder[next])]) {
            ++next;
        }
        assign(static_cast<std::size_t>(c), plainOrder[next]);
    }
    return key;
}

std::vector<int> lettersCommonestFirst() {
    std::vector<int> order;
    for (const char* p = "etaoinsrhldcumfpgwybvkxjqz"; *p != '\0'; ++p) {
        order.push_back(*p - 'a');
    }
    return order;
}

std::vector<int> lettersByCount(const CipherLayout& layout) {
    std::array<int, model::alphabetSize> counts{};
    for (const std::uint8_t letter : layout.letters) {
        ++counts[letter];
    }
    std::vector<int> order(model::alphabetSize);
    for (int i = 0; i < model::alphabetSize; ++i) {
        order[static_cast<std::size_t>(i)] = i;
    }
    // Stability keeps ties alphabetical: counts A 3, B 5, C 3 give B, A, C.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return counts[static_cast<std::size_t>(a)] > counts[static_cast<std::size_t>(b)];
    });
    return order;
}

} // namespace solver
