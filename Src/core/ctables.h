// Contest and band tables, code texts and pick lists shared by the whole program.
#pragma once

#include <wx/string.h>
#include <cstddef>

inline constexpr int ContestCount = 28;  // contest numbers 0..27

// Band lists (labels are stored in contLog.sql_Band as they stand).
extern const char* const BandsHF[6];
extern const char* const BandsHF5[5];
extern const char* const BandsVHF[15];
extern const char* const BandsAll[21];
extern const char* const BandsHFWarc[11];
extern const char* const BandsAllWarc[26];
extern const char* const Band80[1];
extern const char* const Bands80To40[2];
extern const char* const Bands160To40[3];
extern const char* const BandMHzLabels[21];
extern const char* const BandMHzLabelsWarc[26];

// Lookups by label, compared whole and case-sensitive.  A label that is not
// found gives the last entry ("=>1mm" / "300000"); nothing fails.
wxString BandToMHz(const wxString& band);     // BandMHzLabels entry of the BandsAll position
wxString BandToMHzAll(const wxString& band);  // BandMHzLabelsWarc entry of the BandsAllWarc position
int BandIndex(const wxString& band);          // position in BandsAll, 0..20
// Position of `band` among the first `count` labels of `list`; `count`
// when none is the same.
int BandLabelIndex(const char* const* list, int count, const wxString& band);

// What a log file writes in its frequency column for a contact stored
// without a frequency: the lower edge in kHz of a band up to 10 m ("160 m "
// "1800", " 30 m " "10100", "630 m " "472"), the Cabrillo band designator
// from 6 m up ("50", "144", "1.2G"); empty for a label that names no band.
wxString BandFrequencyValue(const wxString& band);

// Code texts searched by substring.
extern const char* const VkZlP2Prefixes;
extern const char* const VkPrefixList;
extern const char* const UsStateCodes;
extern const char* const UsStateCodesAkHi;
extern const char* const CanadaProvCodes;
extern const char* const PeNwCodes;
extern const char* const UsVeCodes;
extern const char* const MexicoStateCodes;
extern const char* const PolandProvCodes;
extern const char* const OblastCodes;

// Whether `code` is one of the codes of a code text such as UsStateCodes
// (codes separated by commas and blanks): whole codes only, so "N" is no
// state, "PE" no province and "EI" nothing.
bool IsWholeCode(const char* codes, const wxString& code);

// Pick lists: entry 0 is a heading, every other entry a code, blanks and a name.
// Texts are single-byte (Latin-1) as they are stored: read them with FromLatin1.
extern const char* const UsaStateList[52];
extern const char* const (&StateProvList)[64];
extern const char* const CanadaProvList[14];
extern const char* const MexicoStateList[33];
extern const char* const PolandProvList[17];
extern const char* const NzartBranchList[91];

// Name of an NZART branch from its number ("8" or "08") or key ("CA");
// "Home Station" for "00", "(Unknown)" when no row matches, empty for empty.
wxString NzartBranchName(const wxString& branch);
