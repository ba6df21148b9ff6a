// The fixed screen of reference tables.
#pragma once

void showReferenceData();
