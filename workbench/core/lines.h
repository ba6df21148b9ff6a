// Line operations shared by the workbench's screens, and the wait for any key.
#pragma once

void blankLine(int row);
void centreLine(int row, const char* text, int attribute);
void clearHome();
void waitAnyKey();
