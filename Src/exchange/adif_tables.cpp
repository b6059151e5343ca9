#include "exchange/adif_tables.h"

#include <cstring>

const char* const AdifBandNames[AdifBandCount] = {
    "2200m", "630m",  "160m", "80m", "40m", "30m",   "20m",    "17m",    "15m",    "12m",    "10m",    "6m",    "2m",
    "70cm",  "23cm",  "13cm", "9cm", "6cm", "3cm",   "1.25cm", "6.5mm",  "4mm",    "2.5 mm", "2.2 mm", "1.25mm", "=>1mm"};

const char* const AdifFreqTags[AdifBandCount] = {
    "<Freq:4>0.13 ",  "<Freq:4>0.47 ",  "<Freq:3>1.8 ",    "<Freq:3>3.5 ",    "<Freq:1>7 ",      "<Freq:2>10 ",
    "<Freq:2>14 ",    "<Freq:2>18 ",    "<Freq:2>21 ",     "<Freq:2>24 ",     "<Freq:2>28 ",     "<Freq:2>50 ",
    "<Freq:3>144 ",   "<Freq:3>432 ",   "<Freq:4>1300 ",   "<Freq:4>2300 ",   "<Freq:4>3300 ",   "<Freq:4>5660 ",
    "<Freq:5>10000 ", "<Freq:5>24000 ", "<Freq:5>47000 ",  "<Freq:5>76000 ",  "<Freq:6>122250 ", "<Freq:6>134000 ",
    "<Freq:6>241000 ", "<Freq:6>300000 "};

const char* const AdifFreqList =
    "0.13 0.47 1.8 3.5 7 10 14 18 21 24 28 50 144 432 1300 2300 3300 5660 10000 24000 47000 76000 122250 134000 "
    "241000 300000 ";

const char* const AdifModes[AdifModeCount] = {"CW", "SSB", "FM", "AM", "DIG", "VoIP"};
const char* const LogModes[AdifModeCount + 1] = {"CW ", "SSB", "FM ", "AM ", "DIG", "VoI", "???"};

const char* const ImportFromChoices[2] = {"VHF-UHF", "Other"};
const char* const MatchChoices[3] = {"Skip", "Replace", "Import"};

namespace {

bool SameNoCase(const char* a, std::size_t length, const char* b)
{
    if (std::strlen(b) != length)
        return false;
    for (std::size_t i = 0; i < length; ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

// ADIF 3.1 band names with a label here, and the label's index.
struct NamedBand {
    const char* name;
    int index;
};
const NamedBand Adif31Bands[] = {
    {"2190m", 0},  {"630m", 1},   {"160m", 2},   {"80m", 3},     {"40m", 4},    {"30m", 5},   {"20m", 6},
    {"17m", 7},    {"15m", 8},    {"12m", 9},    {"10m", 10},    {"6m", 11},    {"2m", 12},   {"70cm", 13},
    {"23cm", 14},  {"13cm", 15},  {"9cm", 16},   {"6cm", 17},    {"3cm", 18},   {"1.25cm", 19}, {"6mm", 20},
    {"4mm", 21},   {"2.5mm", 22}, {"2mm", 23},   {"1mm", 24},    {"submm", 25},
};

// ADIF 3.1 band edges in kilohertz, for the bands with a label here.
struct BandRange {
    long long lowKhz, highKhz;
    int index;
};
const BandRange Ranges[] = {
    {135, 138, 0},           {472, 479, 1},           {1800, 2000, 2},         {3500, 4000, 3},
    {7000, 7300, 4},         {10100, 10150, 5},       {14000, 14350, 6},       {18068, 18168, 7},
    {21000, 21450, 8},       {24890, 24990, 9},       {28000, 29700, 10},      {50000, 54000, 11},
    {144000, 148000, 12},    {420000, 450000, 13},    {1240000, 1300000, 14},  {2300000, 2450000, 15},
    {3300000, 3500000, 16},  {5650000, 5925000, 17},  {10000000, 10500000, 18}, {24000000, 24250000, 19},
    {47000000, 47200000, 20}, {75500000, 81000000, 21}, {119980000, 123000000, 22}, {134000000, 149000000, 23},
    {241000000, 250000000, 24}, {300000000, 7500000000LL, 25},
};

}  // namespace

int AdifBandIndex(const char* name, std::size_t length)
{
    for (std::size_t i = 0; i < AdifBandCount; ++i)
        if (SameNoCase(name, length, AdifBandNames[i]))
            return static_cast<int>(i);
    for (const NamedBand& b : Adif31Bands)
        if (SameNoCase(name, length, b.name))
            return b.index;
    return -1;
}

int AdifBandOfKhz(long long khz)
{
    for (const BandRange& r : Ranges)
        if (khz >= r.lowKhz && khz <= r.highKhz)
            return r.index;
    return -1;
}

int AdifNominalFreqIndex(const char* value, std::size_t length)
{
    if (length == 0)
        return -1;
    int index = 0;
    const char* p = AdifFreqList;
    while (*p) {
        const char* end = std::strchr(p, ' ');
        const std::size_t n = static_cast<std::size_t>(end - p);
        if (n == length && std::memcmp(p, value, n) == 0)
            return index;
        ++index;
        p = end + 1;
    }
    return -1;
}
