// The fixed rows of the configuration dialog's choices and radio boxes.
// Rows are compared whole with record fields, trailing blanks included
// ("CW " has one, "Single-Op      " six).
#pragma once

#include <wx/string.h>
#include <cstddef>
#include <vector>

struct PickList {
    const char* const* rows;
    int count;

    wxString Row(int i) const;  // "" outside 0..count-1
    std::vector<wxString> Rows() const;
    // Position of the row equal to `text` (whole text); -1 when none.
    int Find(const wxString& text, bool ignoreCase = false) const;
};

// The "Contest:" choice: the padded names of the contests whose descriptor
// offers them there, in the order of their numbers.
const PickList& ContestChoiceList();
int ContestChoiceNumber(int row);  // contest number of a row; NoContestNumber outside the list

extern const PickList DbTypeList;              // "Locl", "Mstr", "Rmte"
extern const PickList ModeListCwPh;
extern const PickList ModeListCwSsbMix;
extern const PickList ModeListMix;
extern const PickList ModeListCwPhoneMixed;
extern const PickList DxCategories;
extern const PickList DxCategoriesShort;
extern const PickList RdCategories;
extern const PickList JidxCategories;
extern const PickList AadxCategories;
extern const PickList AlaraCategories;
extern const PickList ShiresCategories;
extern const PickList ShiresCategoriesFndtn;
extern const PickList SectionsAllBands;
extern const PickList SectionsAllBandsModes;
extern const PickList SectionsAllBandMode;
extern const PickList MemorialSections;
extern const PickList NonZlSections;
extern const PickList AllBandsOnly;
extern const PickList LocationsHomePortableRover;
extern const PickList LocationsHomePortable;
extern const PickList LocationsQthPortable;
extern const PickList CountriesUsaCdn;
extern const PickList CountriesJapan;
extern const PickList CountriesIndonesia;
extern const PickList CountriesAsiaJapan;
extern const PickList CountriesScandinavian;

// Rows that belong to one page.
extern const PickList ContestFirstList;       // page 0
extern const PickList NmbrTxList;             // page 9
extern const PickList DxSingleMultiOneRows;   // pages 10, 12, 13, 22
extern const PickList DxSingleRows;           // pages 10, 12, 13, 22 and 14
extern const PickList AadxSingleRows;         // page 20
extern const PickList IndonesianModeRows;     // page 21
extern const PickList PolishLocationRows;     // page 18
extern const PickList QrpHoursLocationRows;   // page 2
extern const PickList WaroCategoryRows;       // page 25
extern const PickList FelskStationRows;       // page 24, ZL station
extern const PickList FelskHomeOnlyRows;      // page 24, other stations
extern const PickList NzartSectionRows;       // page 23
extern const PickList FelskFieldSections;     // page 24, ZL field station
extern const PickList FelskOtherSections;     // page 24, other stations

// Contest number of a display name: the first of the 28 contest names that
// contains `name`; 28 when none does.
int ContestNumberOf(const wxString& name);
