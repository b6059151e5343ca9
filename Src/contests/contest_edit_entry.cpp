// The savers' pieces that read the entry fields and the descriptor: the
// edited contact as Log QSO would hold it, and the report-and-serial saver.
#include "contests/contest_edit.h"

#include "contests/contest_descriptor.h"
#include "contests/contest_frame.h"
#include "core/ctables.h"
#include "core/globls.h"
#include "core/number_text.h"
#include "core/text_field.h"
#include "core/vparse.h"
#include "edit/edit_texts.h"

namespace edit_saving {

namespace {

// The received exchange as the live entry field holds it: report and
// number typed together.
wxString CombinedReceived(const EditForm& form)
{
    // A number of fewer than three digits is written out to three, so that
    // the report before it is not read as part of it.
    wxString number = TrimBoth(form.nmbRcvd);
    if (!number.empty() && number.length() < 3 && IsAllDigits(number))
        number = wxString(wxT('0'), 3 - number.length()) + number;
    return Trimmed(Trimmed(form.rptRcvd) + number);
}

}  // namespace

EntryFields LiveEntry(const EditForm& form)
{
    EntryFields e;
    e.callSign = Trimmed(form.call);
    e.exchSent = Trimmed(form.rptSent);
    e.nmbRcvd = CombinedReceived(form);
    e.nameCmnt = form.name;
    e.band = form.band;
    e.mode = form.mode;
    return e;
}

bool SaveReportAndSerial(const ContestDescriptor& described, EditForm& form, std::int64_t kHz, EditOutcome& outcome, EditColumns& columns)
{
    const EntryFields entry = LiveEntry(form);
    const EntryCheck check = described.edit.entryCheck(entry);
    if (!check.msgText2.empty())
        return Refuse(outcome, texts::EditInvalidRcvdSerial, EditField::RptRcvd);
    const RptSerial received(entry.nmbRcvd, form.mode, 3);

    columns = CommonColumns(form, kHz, BandToMHz(form.band));
    columns.insert(columns.end(), {{"sql_rptSent", form.rptSent},
                                   {"sql_nmbSent", SentSerial(form)},
                                   {"sql_rptRcvd", received.report},
                                   {"sql_nmbRcvd", received.serial},
                                   {"sql_Name", form.name}});
    return true;
}

}  // namespace edit_saving
