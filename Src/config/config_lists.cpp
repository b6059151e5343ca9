#include "config/config_lists.h"

#include "contests/contest_table.h"

#include <vector>

namespace {

template <std::size_t N>
constexpr PickList MakeList(const char* const (&rows)[N])
{
    return PickList{rows, static_cast<int>(N)};
}

// The contest numbers in the order of the "Contest:" choice: those whose
// descriptor offers them there.  The choice's rows are their names as the
// record stores them.
const std::vector<int>& ContestChoiceNumbers()
{
    static const std::vector<int> numbers = [] {
        std::vector<int> offered;
        for (int contest = 0; contest < ContestCount; ++contest)
            if (DescriptorOf(contest).offeredInContestChoice)
                offered.push_back(contest);
        return offered;
    }();
    return numbers;
}

const char* const DbTypeRows[] = {"Locl", "Mstr", "Rmte"};
const char* const ModeCwPhRows[] = {"CW ", "PH"};
const char* const ModeCwSsbMixRows[] = {"CW ", "SSB", "MIX"};
const char* const ModeMixRows[] = {"MIX"};
const char* const ModeCwPhoneMixedRows[] = {"CW ", "Phone", "Mixed"};
const char* const DxCategoryRows[] = {"(Select Category)",   "Single Op - All Bands", "Single Op - One Band",
                                      "Multi Op - One Tx",   "Multi Op - Two Tx",     "Multi Op - Multi Tx"};
const char* const DxCategoryShortRows[] = {"(Select Category)", "Single Op", "Multi Op - One Tx"};
const char* const RdCategoryRows[] = {"(Select Category)", "Single Op", "Multi Op"};
const char* const JidxCategoryRows[] = {"(Select Category)", "Single-Op/All Bands", "Single-Op/Slctd Band"};
const char* const AadxCategoryRows[] = {"(Select Category)", "Single-Op/All Bands", "Single-Op/Slctd Band",
                                        "Multi-Op/One Tx", "Multi-Op/Multi Tx"};
const char* const AlaraCategoryRows[] = {"(Select Category)", "OM", "YL Member", "YL Non-Member"};
const char* const ShiresCategoryRows[] = {"(Select Category)", "Single-Op      "};
const char* const ShiresCategoryFndtnRows[] = {"(Select Category)", "Single-Op      ", "Single-Op Fndtn"};
const char* const SectionsAllBandsRows[] = {"(Select Section)", "All Bands"};
const char* const SectionsAllBandsModesRows[] = {"(Select Section)", "All Bands, All Modes"};
const char* const SectionsAllBandModeRows[] = {"(Select Section)", "All Band/All Mode"};
const char* const MemorialSectionRows[] = {"(Select Section)", "Mixed SSB & CW", "CW Only", "SSB Only"};
const char* const NonZlSectionRows[] = {"(Select Section)", "Non-ZL"};
const char* const AllBandsOnlyRows[] = {"All Bands"};
const char* const HomePortableRoverRows[] = {"Home", "Portable", "Rover"};
const char* const HomePortableRows[] = {"Home", "Portable"};
const char* const QthPortableRows[] = {"Home (QTH)", "Portable"};
const char* const UsaCdnRows[] = {"Other", "USA", "Cdn"};
const char* const JapanRows[] = {"Other", "Japan"};
const char* const IndonesiaRows[] = {"Other", "Indonesia"};
const char* const AsiaJapanRows[] = {"Other", "Asia", "Japan"};
const char* const ScandinavianRows[] = {"Other", "Scandinavian"};

const char* const ContestFirstRows[] = {"(Select Contest First)"};
const char* const NmbrTxRows[] = {"One", "Two"};
const char* const DxSingleMultiOneRowsA[] = {"Single Op - All Bands", "Single Op - One Band", "Multi Op - One Tx"};
const char* const DxSingleRowsA[] = {"Single Op - All Bands", "Single Op - One Band"};
const char* const AadxSingleRowsA[] = {"Single-Op/All Bands", "Single-Op/Slctd Band"};
const char* const IndonesianModeRowsA[] = {"SSB"};
const char* const PolishLocationRowsA[] = {"Other", "Poland"};
const char* const QrpHoursLocationRowsA[] = {"Portable", "Home"};
const char* const WaroCategoryRowsA[] = {"(Select Category)", "OM", "WARO Member", "WARO Non-Member"};
const char* const FelskStationRowsA[] = {"Home Station", "Field Station"};
const char* const FelskHomeOnlyRowsA[] = {"Home Station"};
const char* const NzartSectionRowsA[] = {"(Select Section)", "Non-ZL"};
const char* const FelskFieldSectionsA[] = {"(Select Section)", "Northern Region", "Central region",
                                           "Midlands region",  "Southern Region", "Single Op",
                                           "CW Only",          "Phone Only",      "80m Only",
                                           "Single Tx",        "QRP"};
const char* const FelskOtherSectionsA[] = {"All Band/All Mode"};

}  // namespace

const PickList DbTypeList = MakeList(DbTypeRows);
const PickList ModeListCwPh = MakeList(ModeCwPhRows);
const PickList ModeListCwSsbMix = MakeList(ModeCwSsbMixRows);
const PickList ModeListMix = MakeList(ModeMixRows);
const PickList ModeListCwPhoneMixed = MakeList(ModeCwPhoneMixedRows);
const PickList DxCategories = MakeList(DxCategoryRows);
const PickList DxCategoriesShort = MakeList(DxCategoryShortRows);
const PickList RdCategories = MakeList(RdCategoryRows);
const PickList JidxCategories = MakeList(JidxCategoryRows);
const PickList AadxCategories = MakeList(AadxCategoryRows);
const PickList AlaraCategories = MakeList(AlaraCategoryRows);
const PickList ShiresCategories = MakeList(ShiresCategoryRows);
const PickList ShiresCategoriesFndtn = MakeList(ShiresCategoryFndtnRows);
const PickList SectionsAllBands = MakeList(SectionsAllBandsRows);
const PickList SectionsAllBandsModes = MakeList(SectionsAllBandsModesRows);
const PickList SectionsAllBandMode = MakeList(SectionsAllBandModeRows);
const PickList MemorialSections = MakeList(MemorialSectionRows);
const PickList NonZlSections = MakeList(NonZlSectionRows);
const PickList AllBandsOnly = MakeList(AllBandsOnlyRows);
const PickList LocationsHomePortableRover = MakeList(HomePortableRoverRows);
const PickList LocationsHomePortable = MakeList(HomePortableRows);
const PickList LocationsQthPortable = MakeList(QthPortableRows);
const PickList CountriesUsaCdn = MakeList(UsaCdnRows);
const PickList CountriesJapan = MakeList(JapanRows);
const PickList CountriesIndonesia = MakeList(IndonesiaRows);
const PickList CountriesAsiaJapan = MakeList(AsiaJapanRows);
const PickList CountriesScandinavian = MakeList(ScandinavianRows);

const PickList ContestFirstList = MakeList(ContestFirstRows);
const PickList NmbrTxList = MakeList(NmbrTxRows);
const PickList DxSingleMultiOneRows = MakeList(DxSingleMultiOneRowsA);
const PickList DxSingleRows = MakeList(DxSingleRowsA);
const PickList AadxSingleRows = MakeList(AadxSingleRowsA);
const PickList IndonesianModeRows = MakeList(IndonesianModeRowsA);
const PickList PolishLocationRows = MakeList(PolishLocationRowsA);
const PickList QrpHoursLocationRows = MakeList(QrpHoursLocationRowsA);
const PickList WaroCategoryRows = MakeList(WaroCategoryRowsA);
const PickList FelskStationRows = MakeList(FelskStationRowsA);
const PickList FelskHomeOnlyRows = MakeList(FelskHomeOnlyRowsA);
const PickList NzartSectionRows = MakeList(NzartSectionRowsA);
const PickList FelskFieldSections = MakeList(FelskFieldSectionsA);
const PickList FelskOtherSections = MakeList(FelskOtherSectionsA);

wxString PickList::Row(int i) const
{
    if (i < 0 || i >= count)
        return wxString();
    return wxString::FromUTF8(rows[i]);
}

std::vector<wxString> PickList::Rows() const
{
    std::vector<wxString> out;
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        out.push_back(Row(i));
    return out;
}

int PickList::Find(const wxString& text, bool ignoreCase) const
{
    for (int i = 0; i < count; ++i) {
        const wxString row = Row(i);
        if (ignoreCase ? row.IsSameAs(text, false) : row == text)
            return i;
    }
    return -1;
}

const PickList& ContestChoiceList()
{
    static const std::vector<const char*> rows = [] {
        std::vector<const char*> names;
        for (const int contest : ContestChoiceNumbers())
            names.push_back(PaddedContestName(contest));
        return names;
    }();
    static const PickList list{rows.data(), static_cast<int>(rows.size())};
    return list;
}

int ContestChoiceNumber(int row)
{
    const std::vector<int>& numbers = ContestChoiceNumbers();
    if (row < 0 || row >= static_cast<int>(numbers.size()))
        return NoContestNumber;
    return numbers[static_cast<std::size_t>(row)];
}

int ContestNumberOf(const wxString& name)
{
    for (int i = 0; i < ContestCount; ++i)
        if (wxString::FromUTF8(PaddedContestName(i)).Contains(name))
            return i;
    return ContestCount;
}
