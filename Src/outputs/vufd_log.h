// The VHF-UHF field day's Cabrillo log: title line, header, QSO lines in
// groups of five and, for an eight-hour log, the period's comments; the
// eight-hour period itself (typed start or best window) and its scoring.
#pragma once

#include "outputs/output_kit.h"

#include <wx/string.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class wxSQLite3Database;
struct ContestDescriptor;

// One contact as the log reads it (texts as stored, UTF-8).
struct VuRow {
    std::int64_t rowId = 0;
    std::string zDTime, band, iBand, mode, callSign, homeSign, rptSent, nmbSent, rptRcvd, nmbRcvd, status, points,
        pcMode, aLctr, name;
};

std::vector<VuRow> ReadVuRows(wxSQLite3Database& db);

// "Summer" (January, February), "Winter" (March to September), "Spring".
wxString VuSeason(int month);
// "One Band", "Four Band" or "All Band" from the counted contacts' bands.
wxString VuBandCategory(const std::vector<VuRow>& rows);

// The file name: own call before "/", section letter (_A portable single,
// _B portable multi, _D rover, _C home), period digit (1: 24 hours, 2:
// eight hours), ".LOG".  Empty when the call is not letters and digits.
wxString VuFileName(const wxString& ownCall, int portStn, int multiOp, bool eightHours);

// Whether the log spans eight hours or more (whole minutes).
bool VuLogSpansEightHours(const std::vector<VuRow>& rows);

// A typed start: "HH:MM" with hours 0..23 and minutes 0..59.
bool VuValidStartText(const wxString& text);
// The period's start minute for a typed "HH:MM", placed in the contest's
// 24 hours from the first contact (start hour 4 for VK6, else 2 from day
// 121 to 239 of the year, else 1).  Nothing for an empty log or a bad text.
std::optional<std::int64_t> VuTypedStart(const std::vector<VuRow>& rows, const wxString& text, bool vk6);
// The start minute of the eight hours with the most points (ties: the
// earlier); the first contact when the log is shorter.  Nothing when empty.
std::optional<std::int64_t> VuBestWindowStart(const std::vector<VuRow>& rows);

// The log (`rows`, as read) scored for the eight hours from `startMinute`
// only, in memory, by the contest's own re-score case in its eight-hour mode
// (the stored log is not changed): status and points by row id of the
// contacts in the period.
struct VuScoredRow {
    std::string status, points;
};
std::map<std::int64_t, VuScoredRow> VuScorePeriod(const ContestDescriptor& contest, const std::vector<VuRow>& rows,
                                                  std::int64_t startMinute, const wxString& ownBaseCall);
// `rows` with the period's status and points in place of the stored ones
// (blank outside the period).
std::vector<VuRow> WithPeriodScores(std::vector<VuRow> rows, const std::map<std::int64_t, VuScoredRow>& scored);

struct VuForm {
    OutputHeader header;  // address[3]: the call area, or the fourth line
    wxString ownCall;     // cf_OwnCall
    int portStn = 0;      // 1 portable, 2 rover, else home
    int multiOp = 0;
    bool eightHours = false;
    std::int64_t periodStart = 0;  // minute, for an eight-hour log
    wxString createdDate, createdTime;  // "yyyy-mm-dd", "HH:MM" (local)
};

// The whole file.
std::string VuLogBytes(const VuForm& form, const std::vector<VuRow>& rows);
