// The letter frequency lists: all letters alphabetically, and the ranked lists beside the
// standard English orders.
#pragma once

#include "workbench/core/solver_state.h"

void showAlphabeticalCounts(const CountArray& counts, std::int32_t total, const char* heading);
void showRankedCounts(const CountArray& counts, const OrderArray& order, std::int32_t total,
                      const char* standardOrder, const char* heading);
