// ARRL 10-Meter contest (contest 15, tag A1): its rules as plain functions on
// the DX layer (dxlayer.h).
//
// The 10 m band only, in CW, phone or both ("MIX"); a station may be worked
// once in each mode.  Stations of the W/VE/XE side (the USA with Alaska and
// Hawaii, Canada, Mexico, and maritime or aeronautical mobiles) send a
// report and their state, province or Mexican state code, or a mobile's ITU
// region (R1, R2, R3); every other station sends a report and a serial.  A
// contact scores 4 points in CW and 2 in phone.  The multipliers count once
// per mode: the codes and regions of the W/VE/XE stations (sql_nPref) and
// the other countries (sql_nCtry); a contact with an unknown country brings
// none.  The score is the multipliers times the points.
#pragma once

#include "contests/contest_edit.h"
#include "contests/dxlayer.h"

struct ContestDescriptor;

inline constexpr int A1ContestNumber = 15;
inline constexpr const char* A1SourceName = "ar10c";

struct ReviewLayout;
// The review grid's layout (the descriptor's review.layout).
ReviewLayout A1ReviewLayout();

const DxParams& A1Params();
const DxRules& A1Rules();
const DxGridRules& A1GridRules();

// Where a worked station stands, by its country text as the window shows it
// ("Canada (NA)"): the USA (also Alaska and Hawaii), Canada or Mexico
// (cf_UsaName, cf_CanadaName, cf_MexicoName), a maritime or aeronautical
// mobile, or any other (or unknown) country.
enum class A1Station { Usa, Alaska, Hawaii, Canada, Mexico, Mobile, Other };
A1Station A1StationOf(const wxString& countryText);
// The same from a country and continent as stored ("Canada", "NA").
A1Station A1StationOf(const wxString& country, const wxString& continent);

// A typed code as the rules see it: blanks around it removed, upper case,
// the report's digits in front of it removed ("599 ma " gives "MA").
wxString A1Code(const wxString& text);

// The received field for the worked country: a mobile's ITU region, a
// W/VE/XE station's code (ArrlExch, the 10 m side), or a DX station's
// serial.
DxReceived A1Received(const wxString& text, const wxString& mode, const wxString& countryText);
// "4" in CW, "2" in phone.
wxString A1Points(const DxContact& contact, const DxStation& station);
// The code or region of a W/VE/XE station or a mobile (sql_nPref), the
// country of any other (sql_nCtry); nothing for an unknown country.
DxKeys A1Keys(const DxContact& contact, const DxStation& station);

// The own exchange sent: cf_State on the W/VE/XE side (cf_ArrlSide not 0),
// else the serial ("%.04d" of NextSerial).
wxString A1SentNumber(const ContestConfig& record);
// The information line: cf_State, or the next serial on the DX side.
wxString A1InfoLine(const ContestConfig& record);

// Log QSO with the worked country as the window had it; `serialText` gets
// the information line after a stored contact.
LogResult LogA1(const EntryFields& entry, const DxCountryPick& country, wxString* serialText = nullptr);

// The name of a received state, province or Mexican state for the name
// line: "(Unknown)" for a code of the right length that no entry of the
// country's pick list has, empty for any other length or country.
wxString A1StateProvName(const wxString& countryText, const wxString& exchange);

// Which pick list the right strip shows for a worked country.
enum class A1PickList { None, UsaStates, CanadaProvinces, MexicoStates };
A1PickList A1PickListOf(const wxString& countryText);
// The items of a pick list, as the choice shows them.
std::vector<wxString> A1PickListItems(A1PickList list);

// What the grid shows beside the verdict while a call is typed.
struct A1TypedHints {
    A1PickList pickList = A1PickList::None;
    wxString nameLine;         // "State/Prov: " and the name; empty: leave line 2
    bool codeWarning = false;  // the code is none of the country's codes
};
A1TypedHints A1HintsFor(const wxString& countryText, const wxString& rcvdText);

GridCell A1GridCell(const LoggedContact& contact, const TextWidth& width, bool countryDb);
ScoreBox A1ScoreLabels(const DxTotals& totals, const wxString& category, const wxString& band);
// The score of the log: (countries + codes) x points.
std::int64_t A1Score(wxSQLite3Database& db);

// The contest's descriptor (contests/contest_descriptor.h).
const ContestDescriptor& Arrl10Descriptor();

// The saver of the contest's editor form.
bool A1SaveEdit(const ContestDescriptor& described, EditForm& form, std::int64_t kHz, EditOutcome& outcome,
                EditColumns& columns);
