/*
 * Holds the fixed tables of band labels, region codes and pick lists, with the lookups that turn a
 * band or a code into its text. A band goes through FindLabel to a position, and that position
 * reads a parallel table, so the order of the entries is the real link between label and value.
 * Codes are checked against separator-delimited texts, while branch names are found by the two
 * characters that lead a row. The combined state and province list is built at compile time from
 * the two single lists. Nothing here changes at run time.
 */
#include "core/ctables.h"

#include "core/globls.h"
#include "core/text_field.h"

#include <cstddef>
#include <iterator>

// ---------------------------------------------------------------------------
// Band labels: six characters, the number right-aligned in four, a blank and
// the unit.  The position in BandsAll is the band index.

#define QUON_BANDS_HF "160 m ", " 80 m ", " 40 m ", " 20 m ", " 15 m ", " 10 m "
// Fourteen labels shared by three lists. The catch-all label above them is left out because it is
// spelled "=>1mm" in BandsVHF and BandsAll but "=>1 mm" in BandsAllWarc.
#define QUON_BANDS_VHF_TO_1_25MM                                                              \
    "  6 m ", "  2 m ", " 70 cm", " 23 cm", " 13 cm", "  9 cm", "  6 cm", "  3 cm", "1.25cm", \
        "6.5 mm", "  4 mm", "2.5 mm", "2.2 mm", "1.25mm"
// Fifteen entries, one more than the labels above: the last, "300000", belongs to the catch-all
// band. A label added in one macro needs its value at the same place in the other.
#define QUON_MHZ_VHF                                                                           \
    "    50", "   144", "   420", "  1240", "  2400", "  3300", "  5650", " 10000", " 24000", \
        " 47000", " 76000", "122250", "134000", "241000", "300000"

const char* const BandsHF[6] = {QUON_BANDS_HF};
const char* const BandsHF5[5] = {" 80 m ", " 40 m ", " 20 m ", " 15 m ", " 10 m "};
// Position here plus 6 is the position in BandsAll: "  2 m " is 1 here and 7 there.
const char* const BandsVHF[15] = {QUON_BANDS_VHF_TO_1_25MM, "=>1mm"};
// The declared size must follow the macros: too many entries do not compile, but too few leave
// null pointers at the end, which FindLabel would compare as texts.
const char* const BandsAll[21] = {QUON_BANDS_HF, QUON_BANDS_VHF_TO_1_25MM, "=>1mm"};
// Five more bands shift the positions, so an index from one family of lists must not be used in
// the other: " 20 m " is 3 in BandsAll but 6 here and in BandsAllWarc.
const char* const BandsHFWarc[11] = {
    "2000 m", "630 m ", "160 m ", " 80 m ", " 40 m ", " 30 m ",
    " 20 m ", " 17 m ", " 15 m ", " 12 m ", " 10 m ",
};
const char* const BandsAllWarc[26] = {
    "2000 m", "630 m ", "160 m ", " 80 m ", " 40 m ", " 30 m ", " 20 m ", " 17 m ", " 15 m ",
    " 12 m ", " 10 m ", QUON_BANDS_VHF_TO_1_25MM, "=>1 mm",
};
const char* const Band80[1] = {" 80 m "};
const char* const Bands80To40[2] = {" 80 m ", " 40 m "};
const char* const Bands160To40[3] = {"160 m ", " 80 m ", " 40 m "};

// Parallel to BandsAll, whose index BandIndex gives.
const char* const BandMHzLabels[21] = {
    "     1", "     4", "     7", "    14", "    21", "    28", QUON_MHZ_VHF,
};
// Parallel to BandsAllWarc, so it is read with a position in that list and not with a BandIndex.
const char* const BandMHzLabelsWarc[26] = {
    "    00", "     0", "     1", "     4", "     7", "    10", "    14", "    18",
    "    21", "    24", "    28", QUON_MHZ_VHF,
};

#undef QUON_BANDS_HF
#undef QUON_BANDS_VHF_TO_1_25MM
#undef QUON_MHZ_VHF

namespace {

// Position of `band` among the first `count` entries of `list`, compared whole
// and case-sensitive; `count` when none matches.
int FindLabel(const char* const* list, int count, const wxString& band)
{
    // Converted once, ahead of the loop. The blanks of a label count in the comparison, so "20 m"
    // does not find " 20 m ".
    const std::string bytes = ToLatin1(band);
    for (int i = 0; i < count; ++i)
        if (bytes == list[i])
            return i;
    // One past the last entry compared: callers either keep a spare entry there as the fallback or
    // test for it before they index.
    return count;
}

}  // namespace

// `count` must not exceed the entries of `list`. A result equal to `count` means not found and is
// no valid index unless the list has a further entry.
int BandLabelIndex(const char* const* list, int count, const wxString& band) { return FindLabel(list, count, band); }

// The last entry is never compared: it is what every unknown label gives.
int BandIndex(const wxString& band) { return FindLabel(BandsAll, 20, band); }

// " 20 m " gives index 3 and so "    14". An unknown label gives index 20, the catch-all, and so
// "300000"; the result is never empty.
wxString BandToMHz(const wxString& band) { return wxString::FromAscii(BandMHzLabels[BandIndex(band)]); }

// As BandToMHz, but it also knows the bands that only the longer list has: " 30 m " is at 5 and
// gives "    10", where BandToMHz would fall back to "300000".
wxString BandToMHzAll(const wxString& band)
{
    // Only 25 of the 26 entries are compared, so the not-found result 25 still lies inside the
    // table and reads its last entry.
    return wxString::FromAscii(BandMHzLabelsWarc[FindLabel(BandsAllWarc, 25, band)]);
}

// The unit changes along the table: kHz up to the 10 m band, then MHz up to 70 cm, then GHz marked
// with a G. " 20 m " gives "14000" and " 70 cm" gives "432", so the texts cannot be compared as
// plain numbers.
wxString BandFrequencyValue(const wxString& band)
{
    // Parallel to BandsAllWarc, its last entry ("=>1 mm") left out.
    static const char* const values[25] = {"136",   "472",   "1800", "3500", "7000", "10100", "14000",
                                           "18068", "21000", "24890", "28000", "50",  "144",  "432",
                                           "1.2G",  "2.3G",  "3.4G", "5.7G", "10G", "24G", "47G",
                                           "75G",   "119G",  "142G", "241G"};
    // There is no value for the catch-all here, so both it and an unknown label come out as 25 and
    // give an empty text, unlike the two MHz lookups.
    const int i = FindLabel(BandsAllWarc, 25, band);
    return i < 25 ? wxString::FromAscii(values[i]) : wxString();
}

// ---------------------------------------------------------------------------
// Code texts, searched by substring: the separators belong to the text.

#define QUON_US_STATE_CODES                                                                 \
    "CT,ME,MA,NH,RI,VT, NJ,NY, DC,DE,MD,PA, AL,FL,GA,KY,NC,SC,TN,VA, AR,LA,MS,NM,OK,TX, CA, " \
    "AZ,ID,MT,NV,OR,UT,WA,WY, MI,OH,WV, IL,IN,WI, CO,IA,KS,MN,MO,NE,ND,SD"

const char* const VkZlP2Prefixes = "AX,VH,VI,VJ,VK,VL,VM,VN,VZ, ZK,ZL,ZM, P2";
const char* const VkPrefixList = "AX,VH,VI,VJ,VK,VL,VM,VN,VZ";
const char* const UsStateCodes = QUON_US_STATE_CODES;
const char* const UsStateCodesAkHi = "AK, HI, " QUON_US_STATE_CODES;
// LB has a code of its own here, while CanadaProvList has one row, NF, for Newfoundland and
// Labrador together.
const char* const CanadaProvCodes = "NF,LB,NB,NS,PEI,QC,ON,MB,SK,AB,BC,NWT,YT,NU";
const char* const PeNwCodes = "PE,NW";
const char* const UsVeCodes =
    "AL AR AZ CA CO CT DC DE FL GA IA ID IL IN KY KS LA MA MD ME MI MN MO MS MT NC ND NE NH NJ NM NV NY OH OK OR PA RI SC SD TN TX UT VA VT WA WI WV WY -- AB BC LB MB NB NF NS NU NWT ON PEI QC SK YT ";
const char* const MexicoStateCodes =
    "AGS BAC BCS CAM CHI CHH COA COL DFE DGO EMX GTO GRO HGO JAL MIC MOR NAY NLE OAX PUE QRO QUI SLP SIN SON TAB TAM TLX VER YUC ZAC ";
// Whether `code` is one complete entry of `codes`, split at commas and blanks, case-sensitively.
// "NW" is found in "PE,NW" but not in a list that has only "NWT", which a plain substring search
// would accept.
bool IsWholeCode(const char* codes, const wxString& code)
{
    // The blank after a comma or at the end of a list makes an empty token, which an empty code
    // would otherwise match.
    if (code.empty())
        return false;
    // The list is read byte by byte (each byte one Latin-1 character), so a
    // check asked for every contact of a log makes no text of the list.
    const std::size_t length = code.length();
    const char* token = codes;
    for (const char* p = codes;; ++p) {
        if (*p != '\0' && *p != ',' && *p != ' ')
            continue;
        // The lengths are compared first, so a prefix such as "N" never matches "ND" and the inner
        // loop stays inside the token.
        if (static_cast<std::size_t>(p - token) == length) {
            std::size_t i = 0;
            // The cast keeps a byte of 0x80 or more from turning negative where char is signed; a
            // character beyond Latin-1 equals no byte and so fails.
            while (i < length && code[i].GetValue() == static_cast<unsigned char>(token[i]))
                ++i;
            if (i == length)
                return true;
        }
        // Tested only after the token was compared, because the last code may end at the
        // terminator with no separator behind it, as NW does in "PE,NW".
        if (*p == '\0')
            return false;
        token = p + 1;
    }
}

const char* const PolandProvCodes =
    "B C D F G J K L M O P R S U W Z ";
const char* const OblastCodes =
    "AB AD AL AM AN AO AR BA BO BR BU CB CK CN CT CU DA EA EV FJ GA HA HK HM IN IR IV KA KB KC KE KG KI KK KL KM KN KO KP KR KS KT KU KY LO LP MA MD MG MO MR MU MV NN NO NS NV OB OM OR PE PK PM PS RA RO SA SH SL SM SO SP SR ST SV TA TB TL TM TN TO TU TV UD UL UO VG VL VO VR YN YR ";

#undef QUON_US_STATE_CODES

// ---------------------------------------------------------------------------
// Pick lists.  Entry 0 is the heading; rows are found by their leading code.

constexpr const char* UsaStateList[52] = {
    "     USA State List",
    "AL   Alabama",
    "AK   Alaska",
    "AZ   Arizona",
    "AR   Arkansas",
    "CA   California",
    "CO   Colorado",
    "CT   Connecticut",
    "DE   Delaware",
    "DC   District of Columbia",
    "FL    Florida",
    "GA   Georgia",
    "HI    Hawaii",
    "ID    Idaho",
    "IL     Illinois",
    "IN    Indiana",
    "IA    Iowa",
    "KS   Kansas",
    "KY   Kentucky",
    "LA    Louisiana",
    "ME   Maine",
    "MD   Maryland",
    "MA   Massachusetts",
    "MI    Michigan",
    "MN   Minnesota",
    "MS   Mississippi",
    "MO   Missouri",
    "MT   Montana",
    "NE   Nebraska",
    "NV   Nevada",
    "NH   New Hampshire",
    "NJ    New Jersey",
    "NM   New Mexico",
    "NY   New York",
    "NC   North Carolina",
    "ND   North Dakota",
    "OH   Ohio",
    "OK   Oklahoma",
    "OR   Oregon",
    "PA   Pennsylvania",
    "RI    Rhode Island",
    "SC   South Carolina",
    "SD   South Dakota",
    "TN   Tennessee",
    "TX   Texas",
    "UT   Utah",
    "VT   Vermont",
    "VA   Virgina",
    "WA  Washington",
    "WV  West Virginia",
    "WI    Wisconsin",
    "WY   Wyoming",
};

// constexpr, like the US list, because MakeStateProvRows reads the rows while compiling.
constexpr const char* CanadaProvList[14] = {
    "     Canadian Province List",
    "AB     Alberta (VE6)",
    "BC     British Columbia (VE7)",
    "MB     Manitoba (VE4)",
    "NB     New Brunswick (VE9)",
    "NF     Newfoundland/Labrador(VO1,VO2)",
    "NS     Nova Scotia (VE1,CY9,CY0)",
    "NWT Northwest Territories (VE8)",
    "NU     Nunavut (VY0)",
    "ON     Ontario (VE3, VA3)",
    "PEI    Prince Edward Is.(VY2)",
    "QC     Quebec (VE2,VA2)",
    "SK     Saskatchewan (VE5)",
    "YT     Yukon (VY1)",
};

// The accented letters are single Latin-1 bytes, so these rows need a Latin-1 conversion and are
// not valid UTF-8. A hex escape takes in every hex digit that follows: after one, a letter from a
// to f would need the literal to be split.
const char* const MexicoStateList[33] = {
    "     Mexican States List",
    "AGS  Aguascalientes",
    "BAC  Baja California",
    "BCS  Baja California Sur",
    "CAM  Campeche",
    "CHI  Chiapas",
    "CHH  Chihuahua",
    "COA  Coahuila",
    "COL  Colima",
    "DFE  Distrito Federal",
    "DGO  Durango",
    "EMX  Estado de M\xE9xico",
    "GTO  Guanajuato",
    "GRO  Guerrero",
    "HGO  Hidalgo",
    "JAL  Jalisco",
    "MIC  Michoac\xE1n",
    "MOR  Morelos",
    "NAY  Nayarit",
    "NLE  Nuevo Le\xF3n",
    "OAX  Oaxaca",
    "PUE  Puebla",
    "QRO  Quer\xE9taro",
    "QUI  Quintana Roo",
    "SLP  San Luis Potos\xED",
    "SIN  Sinaloa",
    "SON  Sonora",
    "TAB  Tabasco",
    "TAM  Tamaulipas",
    "TLX  Tlaxcala",
    "VER  Veracruz",
    "YUC  Yucat\xE1n",
    "ZAC  Zacatecas",
};

const char* const PolandProvList[17] = {
    "  Select Province",
    "B  Lubuskie",
    "C  Lodzkie",
    "D  Dolnoslaskie ",
    "F  Pomorskie",
    "G  Slaskie",
    "J  Warminsko-Mazurskie",
    "K  Podkarpackie",
    "L  Lubelskie",
    "M  Malopolskie",
    "O  Podlaskie",
    "P  Kujawsko-Pomorskie",
    "R  Mazowieckie",
    "S  Swietokrzyskie",
    "U  Opolskie",
    "W  Wielkopolskie",
    "Z  Zachodniopomorskie",
};

// The position is not the branch number: there is no row 07, so 08 stands at index 7, and the last
// row has letters for its code. Rows are therefore searched by their first two characters.
const char* const NzartBranchList[91] = {
    "      (NZART Branch List)",
    "01    Asburton ARC",
    "02    Auckland ARC",
    "03    Western Suburbs RC",
    "04    Cambidge RC",
    "05    Christchurch ARC",
    "06    Tararua",
    "08    Eastern Southland",
    "09    Egmont",
    "10   Franklin ARC",
    "11   Gisborne ARC",
    "12   Hamilton ARC",
    "13   Hawkes Bay ARC",
    "14   Hawera ARC",
    "15   Central Hawkes Bay",
    "16   Horowhenua",
    "17   Huntly RC",
    "18   Hutt Valley",
    "19   Inglewood",
    "20   Manawatu ARC",
    "21   Manukau",
    "22   Marlborough ARC",
    "23   Marton & Districts",
    "24   Motueka",
    "25   Napier ARC",
    "26   Nelson ARC",
    "27   New Plymouth ARC",
    "28   Whangarei ARC",
    "29   North Shore ARC",
    "30   Otago",
    "31   Pahiatua",
    "32   Rahotu Coastal",
    "33   Rotorua ARC",
    "34   South Canterbury",
    "35   South Otago",
    "36   South Westland",
    "37   NZART Southland",
    "38   Taumarunui",
    "39   Tauranga Districts ARC",
    "40   Te Awamutu ARC",
    "41   Thames",
    "42   Titahi Bay ARC",
    "43   Waihi & Districts ARC",
    "44   Matamata RC",
    "45   Waimarino",
    "46   Wairarapa ARC",
    "47   Waitara ARC",
    "48   Wanganui ARC",
    "49   Westland",
    "50   Wellington ARC",
    "51   Eastarn Bay of Plenty",
    "52   Northern Hawks Bay",
    "53   Te Puke ARC",
    "54   Patea",
    "55   Waitomo RC",
    "56   Christchurch West",
    "57   Tokoroa",
    "58   Helensville",
    "59   Mangakino",
    "60   Taupo ARC",
    "61   Central Otago",
    "62   Refton-Buller",
    "63   Upper Hutt",
    "64   North Otago",
    "65   Papakura RC",
    "66   Auckland VHF Group",
    "67   Kawerau ARHC",
    "68   North Cantenbury ARC",
    "69   Kapiti ARC",
    "70   Fielding RC",
    "71   Rodney ARC",
    "72   Opotiki ARC",
    "73   Wairoa",
    "74   Wellington VHF Group",
    "75   Queenstown",
    "76   Kaikoura",
    "77   Te Aroha & Districts RC",
    "78   Far North Districts ARC",
    "79   Howick & Districts RC",
    "80   Hibiscus Coast RS",
    "81   Waikato VHF Group",
    "82   Southern Wairarapa ARC",
    "83   Raglan ARC",
    "84   Bay of Islands ARC",
    "85   Mercury Bay",
    "86   Musick Point RG",
    "87   South Taranaki ARC",
    "88   Tauranga Emerg Comms Group",
    "89   Radio Electronics Group",
    "90   Waiheke Island ARC",
    "CA  Canterbury ARDS",
};


namespace {

// The struct lets the function return the array by value. The 64 rows are 1 heading, 49 US rows
// (51 less AK and HI), 1 blank row and 13 provinces.
struct StateProvRows {
    const char* rows[64];
};

// Compares two characters only, which is enough for the US codes but would take "NWT" for "NW".
// Both texts need at least two characters.
constexpr bool IsRowOf(const char* row, const char* code) { return row[0] == code[0] && row[1] == code[1]; }

// The US rows without Alaska and Hawaii, a blank row, then the provinces.
constexpr StateProvRows MakeStateProvRows()
{
    // Starts with null pointers, so rows left unfilled would stay null. A row too many writes past
    // the array, which stops the compilation because the result is a constant.
    StateProvRows list{};
    std::size_t n = 0;
    list.rows[n++] = "     State/Province List";
    for (std::size_t i = 1; i < std::size(UsaStateList); ++i)
        if (!IsRowOf(UsaStateList[i], "AK") && !IsRowOf(UsaStateList[i], "HI"))
            list.rows[n++] = UsaStateList[i];
    list.rows[n++] = "    ";
    // Starts at 1 to leave out the list's own heading; the provinces land at 51 to 63.
    for (std::size_t i = 1; i < std::size(CanadaProvList); ++i)
        list.rows[n++] = CanadaProvList[i];
    return list;
}

constexpr StateProvRows StateProv = MakeStateProvRows();

}  // namespace

// A reference to the array inside StateProv, not a copy; its type keeps the size 64 visible.
const char* const (&StateProvList)[64] = StateProv.rows;

// Gives an empty text for an empty branch and "(Unknown)" for one without a row. "5" becomes "05"
// and gives "Christchurch ARC"; "7" becomes "07", which has no row.
wxString NzartBranchName(const wxString& branch)
{
    if (branch.empty())
        return wxString();
    if (branch == wxT("00"))
        return wxT("Home Station");
    wxString key = branch;
    long long number = 0;
    // Numbers are brought to at least two digits, so "5" and "005" both become "05". Other text,
    // or a number too large to convert, is looked up as it was given.
    if (IsInteger(branch) && branch.ToLongLong(&number))
        key = wxString::Format(wxT("%.2lld"), number);
    // Starts at 1 because the heading begins with blanks and is no branch.
    for (int i = 1; i < 91; ++i) {
        const char* row = NzartBranchList[i];
        if (key == FromLatin1(std::string(row, 2)))
            return FromLatin1(row + 2).Trim(true).Trim(false);
    }
    return wxT("(Unknown)");
}
