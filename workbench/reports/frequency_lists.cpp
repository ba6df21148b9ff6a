#include "workbench/reports/frequency_lists.h"
