// The Tarquell Field Day's paper log: the entry sections and their scores,
// the summary sheet and the paged listing of every band, and the operators
// file kept beside it.
#pragma once

#include "outputs/output_kit.h"

#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class wxSQLite3Database;

// The twelve sections, "band class/mode class" padded to 17 characters.
extern const char* const ZqSections[12];

// The listing's band column, parallel to BandsAll (6 characters each).
extern const char* const ZqBandLabels[21];

// One contact as the listing reads it (texts in Latin-1).
struct ZqRow {
    std::string zDTime, band, iBand, mode, callSign, rptSent, nmbSent, rptRcvd, nmbRcvd, points, status, heading, name;
};
// Every contact in time order, each read into one record handed to `take`
// (valid only during the call).
void ReadEachZqRow(wxSQLite3Database& db, const std::function<void(const ZqRow&)>& take);
// Every contact in time order.
std::vector<ZqRow> ReadZqRows(wxSQLite3Database& db);

// Whether a contact (its sql_iBand and sql_Mode) lies outside `section`.
bool ZqOutOfSection(std::string_view section, std::string_view iBand, std::string_view mode);
// More than six hours between the first and the last contact, or no contact.
bool ZqExceedsSixHours(const std::vector<ZqRow>& rows);
// The section's points; a six-hour entry counts up to the first contact
// more than six hours after the first one.
long ZqSectionScore(const wxString& section, bool sixHour, const std::vector<ZqRow>& rows);
// The section choice: "%.5d  <section>" lines, highest first.
std::vector<wxString> ZqSectionLines(bool sixHour, const std::vector<ZqRow>& rows);
// What the section choice needs, counted as the contacts come in time
// order: ZqExceedsSixHours and ZqSectionLines of the rows added.
class ZqSectionTally {
public:
    void Add(const ZqRow& row);
    bool ExceedsSixHours() const;
    std::vector<wxString> Lines(bool sixHour) const;

private:
    bool any_ = false, within_ = true;
    std::int64_t first_ = 0, last_ = 0;
    long all_[12] = {}, sixHours_[12] = {};  // each section's points
};
// The log's band labels, each once, in ascending frequency.
std::vector<wxString> ZqBandList(const std::vector<ZqRow>& rows);
// "24 Hour Portable Operation - Single Operator", "Six Hour - Home Station", ...
wxString ZqCategoryText(bool sixHour, int portStn, int multiOp);

struct ZqForm {
    OutputHeader header;   // name, address lines, e-mail, location, operators
    wxString ownCall;      // cf_OwnCall
    wxString actvLctr;     // cf_ActvLctr
    int portStn = 0, multiOp = 0;
    bool sixHour = false;
    wxString section;      // 17 characters
    wxString today;        // "dd/mm/yyyy"
};

// The file written as the contacts come, in time order: each row goes onto
// its band's pages at once and into the summary's counts; the summary, then
// each band's pages (bands in ascending frequency, pages numbered on through
// the bands) are put together at the end.
class ZqLogWriter {
public:
    explicit ZqLogWriter(const ZqForm& form);
    void Add(const ZqRow& row);
    // The whole file; empty when no row was added.
    std::string Bytes() const;
    // The bands of the rows added, each once, in ascending frequency (where
    // two share one, the band first worked on it first).
    std::vector<std::string> Bands() const;

private:
    // One band's pages; every page after its first starts a new text, as
    // its number follows from the bands before it.
    struct BandPages {
        std::string band;
        long lowestMhz = 0;     // the lowest frequency of its contacts
        long lowestAt = 0;      // the first contact on that frequency
        std::vector<OutputText> pages;
        int lines = -5, group = 0;
        long contacts = 0, points = 0;
        bool within = true;
    };
    BandPages& BandOf(const ZqRow& row, long mhz);
    std::vector<const BandPages*> BandsInOrder() const;
    void AddToBand(BandPages& band, const ZqRow& row, long mhz);

    ZqForm form_;  // each text on one line
    std::string call_, section_, year_, category_;
    std::int64_t first_ = 0;
    long added_ = 0;
    long made_ = 0, available_ = 0, scoring_ = 0, claimed_ = 0;
    bool summaryOpen_ = true;
    std::vector<BandPages> bands_;
    std::size_t lastBand_ = 0;
};

// The whole file: summary sheet, then each band's pages.
std::string ZqLogBytes(const ZqForm& form, const std::vector<ZqRow>& rows);
// The same of the log's contacts, read row by row.
std::string ZqLogBytes(const ZqForm& form, wxSQLite3Database& db);

// "<call before '/'>_LogToSubmit.TXT"; empty when the call is not letters and digits.
wxString ZqFileName(const wxString& ownCall);

// oprtrs.txt: the operators box with exactly one final line feed; read
// back whole.
std::string ZqOperatorsFileBytes(const wxString& operators);
wxString ZqOperatorsFromFile(const std::string& bytes);
