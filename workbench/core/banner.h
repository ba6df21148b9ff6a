// The start-up banner, the appeal paragraph and the closing screen.
#pragma once

namespace workbench {

void showBanner();
void showAppeal(int firstRow);
void showClosingScreen();

} // namespace workbench
