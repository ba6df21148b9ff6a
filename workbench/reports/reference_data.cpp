#include "workbench/reports/reference_data.h"

#include "screen/screen.h"
#include "workbench/core/lines.h"

namespace {

struct ReferenceLine {
    int row;
    int attribute;
    const char* text;
};

constexpr ReferenceLine referenceLines[] = {
    {0, 7, "The commonest TWO letter words (in order of appearance) are :"},
    {2, 10, "OF  TO  IN  IS  HE  IT  AS  ON  BE  AT  BY  OR"},
    {3, 10, "AN  WE  NO  IF  SO  UP  DO  MY  ME  MR  US  GO"},
    {4, 7, "All of the form    A*  I*  O*  U*  *E  *O  *Y  **"},
    {6, 7, "The commonest THREE letter words (in order of appearance) are :"},
    {8, 10, "THE  AND  WAS  FOR  HIS  HAD  NOT  ARE  BUT  ONE  YOU"},
    {9, 10, "ALL  HER  SHE  HIM  HAS  WHO  OUT  ITS  CAN  NEW  TWO"},
    {10, 10, "MAY  ANY  NOW  OUR  MAN  DID  WAY  TOO  HOW  SEE  OWN"},
    {13, 7, "Successive Vowel Frequency Table"},
    {15, 7, "      A      E      I      O      U      Y"},
    {17, 10, "A    0.0    0.0    6.8    0.0    1.7    5.1"},
    {18, 10, "E   11.9    6.8    3.4    1.7    0.0    3.4"},
    {19, 10, "I    3.4    6.8    0.0   11.9    0.0    0.0"},
    {20, 10, "O    1.7    1.7    1.7    5.1   16.7    0.0"},
    {21, 10, "U    1.7    1.7    1.7    0.0    0.0    0.0"},
    {22, 10, "Y    0.0    1.7    0.0    3.4    0.0    0.0"},
};

} // namespace

void showReferenceData() {
    clearHome();
    for (const ReferenceLine& line : referenceLines) {
        putString(line.row, 0, line.text, line.attribute);
    }
}
