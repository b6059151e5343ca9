// The contact editor's form as each contest's saver reads it, and the
// pieces the savers share.  The editor (edit/edit.h) reads the window's
// controls into an EditForm, makes the checks every contest shares and
// hands the form to the saver the contest's descriptor names; the saver
// checks the exchange with the functions of that contest's rules file, so
// an edited contact is judged as a contact logged live, and gives the
// columns the UPDATE writes.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <utility>
#include <vector>

struct ContestDescriptor;
struct EntryFields;

// The stored texts of the edited row, as read.
struct LoadedQso {
    wxString zDTime, callSign, rptSent, rptRcvd, name, freq, bDTime, band, mode, nmbSent, nmbRcvd, country,
        contnt, aLctr, wLctr, edited, txPower;
};

// The fields of the editor that a save reads.
enum class EditField {
    None, Date, Time, StartDate, StartTime, Freq, Call, RptSent, RptRcvd, NmbSent, NmbRcvd, Name, Mode, ActvLctr
};

struct EditForm {
    wxString seq;  // sql_Seq of the edited contact
    LoadedQso loaded;
    wxString date, time;                // contest 27: `time` is the end time
    wxString startDate, startTime;      // contest 27
    wxString freq, band, mode;          // band and mode: the selected labels
    wxString call, rptSent, rptRcvd;
    wxString nmbSent, nmbRcvd, name;
    bool nmbSentEditable = false;       // the layout made a sent-number field
    wxString sentShown;                 // VK Shires: the sent shire or zone shown
    wxString countryShown;              // the country display's text, right-trimmed
    wxString category;                  // given to the editor
    wxString activated;                 // the activated-locator choice (locator contests)
    wxString txPower;                   // Portable Operations Challenge
    bool recalc = false;                // "Save && Recalc"
};

struct EditOutcome {
    bool done = false;   // saved or deleted: end the dialog with `result`
    int result = 0;
    EditField focus = EditField::None;  // after a refused save
    bool countQso = false;              // raise QuonFrame::qsoCounter
    std::vector<wxString> rescored;     // band selections re-scored, in order
};

// One column of the UPDATE and its value, in the order written.
using EditColumns = std::vector<std::pair<const char*, wxString>>;

// A contest's saver: checks the exchange of `form` (messages through the
// Asker, captioned "Save Verification."), leaves its corrections in `form`
// and fills `columns`.  False, with outcome.focus set where a field is to
// be typed again, when the save is refused.  `kHz` is the frequency the
// common checks read (0 for none).
using EditSaver = bool (*)(const ContestDescriptor& described, EditForm& form, std::int64_t kHz,
                           EditOutcome& outcome, EditColumns& columns);

// --- What the savers share ----------------------------------------------------
namespace edit_saving {

// Tells `text` (captioned "Save Verification."), sets the focus and refuses.
bool Refuse(EditOutcome& outcome, const char* text, EditField focus);
// The frequency as the savers write it: "%ld" of a frequency above 0, else
// `none`.
wxString FrequencyText(std::int64_t kHz, const wxString& none);
// The entry fields as Log QSO would hold them for the edited contact: the
// received report and number typed together.
EntryFields LiveEntry(const EditForm& form);
// The columns every saver writes first: time, mode, band, MHz label
// (`iBand`), frequency, call and home call.
EditColumns CommonColumns(const EditForm& form, std::int64_t kHz, const wxString& iBand);
// A report of a contest whose saver checks its length and value itself:
// three digits up to 599 (`cw`) or two up to 59, 0 refused when
// `zeroRefused`.
bool ReportFits(const wxString& report, bool cw, bool zeroRefused);
// Both reports as ReportFits checks them; a bad sent report is refused with
// `sentText`.
bool ReportsFit(const EditForm& form, bool cw, bool zeroRefused, const char* sentText, EditOutcome& outcome);
// The sent serial a saver writes: "%.03d" of the edited field where the
// layout made one, else of the stored number.
wxString SentSerial(const EditForm& form);
// The activated locator of a locator contest: a 4-, 6- or 8-character one.
bool IsActivatedLocator(const wxString& text);

// The saver of a form whose received report and serial are judged with the
// check Log QSO judges a contact with (the descriptor's edit.entryCheck):
// the reports, the sent serial and the name are written as typed.
bool SaveReportAndSerial(const ContestDescriptor& described, EditForm& form, std::int64_t kHz,
                         EditOutcome& outcome, EditColumns& columns);

}  // namespace edit_saving
