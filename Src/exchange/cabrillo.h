// The Cabrillo log as this program writes it: Cabrillo 3.0 for every contest
// the Cabrillo log dialog serves, Cabrillo 2.0 for SP DX.
//
// Everything here is a plain function over the dialog's choices (a
// CabrilloForm) and the contacts read from the log: the header lines and
// the rules that fill them, the soapbox wrap, the QSO line, the score
// tallies of the category choices and the file itself (CR LF, single-byte
// Latin-1, written to a temporary file and renamed).
#pragma once

#include <wx/string.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class wxSQLite3Database;
struct CabrilloFacts;
struct ContestDescriptor;
struct ContestConfig;

// The constant lists of the dialog.
extern const char* const PowerHigh[1];
extern const char* const PowerLow100[2];
extern const char* const PowerLow150[2];
extern const char* const PowerQrp100[3];
extern const char* const PowerQrp150[3];
extern const char* const SpdxCategories[12];
extern const char* const SpdxBands[6];
extern const char* const ShireBlocks[6];

// The dialog's choices, as plain values.  A control the dialog does not
// have for the contest is "absent" (its has... flag false).
struct CabrilloForm {
    const ContestDescriptor* contest = nullptr;  // the contest the log is of (always set)
    int modeSel = 0;          // ContestModeSel: 1 CW or digital
    wxString category;        // cf_Category
    wxString mode;            // cf_Mode ("MIX" for mixed)
    int multiOp = 0;          // cf_MultiOp
    wxString callSign;        // cf_CallSign as entered
    wxString ownCall;         // cf_OwnCall
    wxString txPower;         // cf_TxPower, used when there is no power choice
    int qrp = 0;              // cf_Qrp, used when there is no option box

    wxString location, email, club, operators, name, soapbox;
    std::array<wxString, 4> address;

    std::optional<wxString> power;  // the selected power item
    bool hasStationCheck = false, stationTicked = false;  // "QRP", "Unlimited TX", "Multi-TX"
    bool hasRookie = false, rookieTicked = false;
    bool hasOverlay = false, overlayTicked = false;
    bool hasAssisted = false, assistedTicked = false;
    wxString firstLicensed;
    bool hasBandChoice = false;
    int bandIndex = -1;       // selected item of the band choice
    wxString bandItem;        // its text
    bool hasModeChoice = false;
    wxString modeItem;        // Remembrance Day: selected item of the mode choice
    std::int64_t claimedScore = 0;

    // SP DX.
    wxString spdxCategory;    // selected item of the category list
    std::array<bool, 6> bandTicks{};  // 160 m .. 10 m
};

// The record fields that Create Log sets from the form (in memory).
void StoreFormInRecord(const CabrilloForm& form, ContestConfig& record);

// Header lines of the 3.0 log, from "START-OF-LOG: 3.0" to the CREATED-BY
// line, then the date-first-licensed line and the soapbox lines with the
// closing "SOAPBOX:" and empty line.
std::vector<wxString> Cabrillo3Header(const CabrilloForm& form);
// The same for the SP DX 2.0 log.
std::vector<wxString> Cabrillo2Header(const CabrilloForm& form);
// The value of the CONTEST: line: the contest's Cabrillo name ("" for
// none), with the mode word, "CW" or "SSB", behind it when the name takes
// one.
wxString CabrilloContestValue(const CabrilloFacts& cabrillo, bool cw);
// The SP DX CATEGORY value.
wxString SpdxCategoryValue(const wxString& category, const std::array<bool, 6>& bandTicks);

// The limits of the header values that the organisers' log robots take:
// the CONTEST value is at most 32 characters of A-Z, 0-9 and "-" (the
// Cabrillo 3.0 header description), an ADDRESS line at most 75 characters
// (the CQ contests' robots).
inline constexpr std::size_t CabrilloContestNameLimit = 32;
inline constexpr std::size_t CabrilloAddressLimit = 75;
bool IsCabrilloContestName(const wxString& value);
// The first address line longer than the limit as it would be written; -1
// when none is.
int LongAddressLine(const std::array<wxString, 4>& address);

// The location the dialog starts with: the stored one, else "DX" for a
// station outside the USA and Canada (who type their ARRL section), going
// by the prefix of `callSign`.
wxString StartingLocation(const wxString& storedLocation, const wxString& callSign);

// The soapbox lines: each line of the text (every kind of line end starts
// one) wrapped before the last blank within 69 characters (a line with no
// blank there is cut hard at 69), with "SOAPBOX: " before it; an empty text
// gives one "SOAPBOX:".  The closing "SOAPBOX:" and empty line are not
// included.
std::vector<wxString> SoapboxLines(const wxString& text);

// One contact as the QSO line reads it.
struct CabrilloQso {
    wxString zDTime, mode, band, freq, rptSent, nmbSent, callSign, rptRcvd, nmbRcvd, points, status, host, imp;

    CabrilloQso() = default;
    CabrilloQso(const CabrilloQso&) = default;
    CabrilloQso& operator=(const CabrilloQso&) = default;
    // wxString has no move of its own (a move would copy each text): a
    // move swaps the texts, so a growing list moves its contacts.
    CabrilloQso(CabrilloQso&& other) noexcept { SwapTexts(other); }
    CabrilloQso& operator=(CabrilloQso&& other) noexcept
    {
        SwapTexts(other);
        return *this;
    }

private:
    void SwapTexts(CabrilloQso& other) noexcept
    {
        for (auto field : {&CabrilloQso::zDTime, &CabrilloQso::mode, &CabrilloQso::band, &CabrilloQso::freq,
                           &CabrilloQso::rptSent, &CabrilloQso::nmbSent, &CabrilloQso::callSign,
                           &CabrilloQso::rptRcvd, &CabrilloQso::nmbRcvd, &CabrilloQso::points,
                           &CabrilloQso::status, &CabrilloQso::host, &CabrilloQso::imp})
            (this->*field).swap(other.*field);
    }
};
// What the QSO lines take from the station.
struct CabrilloQsoContext {
    const ContestDescriptor* contest = nullptr;  // the contest the log is of (always set)
    wxString ownCall;   // cf_OwnCall
    wxString category;  // cf_Category
    wxString dbType;    // cf_DbType
    wxString hostName;  // this computer's host name
};
wxString CabrilloFrequency(const wxString& freq, const wxString& band);
wxString CabrilloModeLetters(const wxString& mode, const ContestDescriptor& contest);
wxString CabrilloQsoLine(const CabrilloQso& qso, const CabrilloQsoContext& context);

// Every contact of the log in time order.
std::vector<CabrilloQso> ReadCabrilloQsos(wxSQLite3Database& db);

// Contacts whose report or exchange is empty (a log checker splits the line
// on its blanks), as short descriptions "yyyy-mm-dd hh:mm CALL".
std::vector<wxString> ContactsWithEmptyFields(const std::vector<CabrilloQso>& qsos);

// The whole file: header, QSO lines, "END-OF-LOG:".
std::vector<wxString> CabrilloLines(const CabrilloForm& form, const std::vector<CabrilloQso>& qsos,
                                    const CabrilloQsoContext& context);

// The file's bytes: the lines in Latin-1, each ended by CR LF; a control
// character inside a line (from a value) is written as a blank.
std::string CabrilloBytes(const std::vector<wxString>& lines);

// The file's bytes straight from the contacts, as
// CabrilloBytes(CabrilloLines(form, qsos, context)) gives them, without a
// list of every line on the way.
std::string CabrilloFileBytes(const CabrilloForm& form, const std::vector<CabrilloQso>& qsos,
                              const CabrilloQsoContext& context);
// The same for every contact of the log in time order, read one at a time
// (the log is never held whole), and in the same read the contacts with an
// empty field as ContactsWithEmptyFields lists them: what the operator is
// asked about is what the file holds.
struct CabrilloFileRead {
    std::string bytes;
    std::vector<wxString> emptyFields;
};
CabrilloFileRead ReadCabrilloFile(const CabrilloForm& form, wxSQLite3Database& db, const CabrilloQsoContext& context);

// The log's file name: the own call up to its first "/", trailing blanks
// removed, with the extension the contest's organiser takes (".LOG"; ".CBR"
// for SP DX).  Empty when that call is not
// letters and digits only (it could not name a file safely).
wxString CabrilloFileName(const wxString& ownCall, const ContestDescriptor& contest);

// Writes the file whole (temporary file, then rename).  On failure the old
// file is kept and `error` names the file and the reason.
bool WriteCabrilloFile(const wxString& path, const std::vector<wxString>& lines, wxString* error);
// The same with the file's bytes made already.
bool WriteCabrilloBytes(const wxString& path, const std::string& bytes, wxString* error);

// ---------------------------------------------------------------------------
// Tallies of the score choices.

// One contact as the tallies read it.
struct TallyRow {
    wxString band, mode, status, nPref, nCtry;
    std::int64_t points = 0;
};
std::vector<TallyRow> ReadTallyRows(wxSQLite3Database& db);

// The points and multipliers of each of the six HF bands (BandsHF order) as
// the contest's own score counts them: the points of its counted contacts
// and the multiplier marks its score takes (<XX>Multipliers).  Zero for a
// contest without a band choice.
struct HfBandTallies {
    std::array<std::int64_t, 6> points{}, mults{};
};
HfBandTallies ContestBandTallies(const ContestDescriptor& contest, wxSQLite3Database& db);

// The DX contests' band choice.
struct BandChoiceModel {
    wxString label;                 // "Category - Single-Op:" ...
    std::vector<wxString> items;    // single bands, then All Bands
    int selection = -1;
    bool enabled = true;
    int firstBand = 0;              // BandsHF index of the first item
};
// Each band's item shows its points times its multipliers; All Bands the
// total points times the total multipliers.  cbrBand: cf_CbrBand.
bool CabrilloHasBandChoice(const ContestDescriptor& contest);
BandChoiceModel BandChoiceTally(const ContestDescriptor& contest, const wxString& category, int cbrBand,
                                const HfBandTallies& tallies);

// Remembrance Day's points by mode (single operator).
struct ModeChoiceModel {
    std::vector<wxString> items;  // CW, SSB, MIX
    int selection = 2;
};
ModeChoiceModel ModeChoiceTally(const std::vector<TallyRow>& rows);

// The power list of a contest and category (none: empty).
std::vector<wxString> PowerItems(const ContestDescriptor& contest, const wxString& category, int asiaSide);
// The power item to select: the one equal to `stored` (case ignored), else 0.
int PowerSelection(const std::vector<wxString>& items, const wxString& stored);
// ARRL DX single operator: the power list follows the band choice.
std::vector<wxString> ArrlDxPowerItems(const wxString& bandItem);

// SP DX: the counted contacts of a category on a band selection.  `bands`
// is "All" or the band labels the score takes.
struct SpdxTally {
    int qsos = 0;
    std::int64_t points = 0;
    int mults = 0;
    std::int64_t Score() const { return points * mults; }
};
SpdxTally SpdxScore(const std::vector<TallyRow>& rows, const wxString& bands, const wxString& category);
// The band text of the ticked SP DX band boxes ("All" for none).
wxString SpdxBandText(const wxString& category, const std::array<bool, 6>& ticks);

// The first integer after the first "-" of a score item.
std::int64_t ScoreOfItem(const wxString& item);

// ---------------------------------------------------------------------------
// The claimed score from the contest's own rules (the whole log), for the
// contests whose rules are built; nothing for the others, which keep the
// score the dialog was opened with.  SP DX: the tally of every band and
// mode over the marks the log holds (the category passes follow).
std::optional<std::int64_t> ContestClaimedScore(const ContestDescriptor& contest, wxSQLite3Database& db);

// VK Shires (a contest whose Cabrillo log takes nominated blocks): the log
// scored again by the contest's own case with the contacts outside the two
// nominated four-hour blocks marked "X" (mask: bit i for ShireBlocks[i];
// any mask with other than two bits scores every contact).  One pass in
// one transaction; returns the score.
std::int64_t EvaluateShireBlocks(const ContestDescriptor& contest, int blockMask);
// Block mask of ticked boxes and how many are ticked.
int CountBlocks(int mask);
