#include "workbench/match/match_command.h"
