// The fixed screen of reference tables.
#pragma once

namespace workbench {

void showReferenceData();

} // namespace workbench
