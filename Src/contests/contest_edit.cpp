/*
 * Supplies the checks and column texts shared by the savers of edited contacts. ReportsFit turns a
 * failed ReportFits into a refusal through Refuse, whose false result a saver can return directly.
 * The other helpers only build or test text and show no message.
 */
#include "contests/contest_edit.h"

#include "core/arcall.h"
#include "core/asker.h"
#include "core/ctables.h"
#include "core/entry_rules.h"
#include "core/globls.h"
#include "core/number_text.h"
#include "core/text_field.h"
#include "edit/edit_texts.h"

namespace edit_saving {

namespace {

void Tell(const wxString& text) { CurrentAsker().Ask(text, wxString::FromUTF8(texts::SaveVerification), AskOk | AskCentre); }

wxString ContactTime(const wxString& date, const wxString& time) { return TrimBoth(date) + wxT(" ") + TrimBoth(time); }

}  // namespace

bool Refuse(EditOutcome& outcome, const char* text, EditField focus)
{
    Tell(wxString::FromUTF8(text));
    outcome.focus = focus;
    return false;
}

wxString FrequencyText(std::int64_t kHz, const wxString& none)
{
    return kHz > 0 ? wxString::Format(wxT("%ld"), static_cast<long>(kHz)) : none;
}

EditColumns CommonColumns(const EditForm& form, std::int64_t kHz, const wxString& iBand)
{
    arCall call(Trimmed(form.call));
    // A saver appends its own columns after these; a frequency of 0 or less is stored as one
    // blank, not as an empty text.
    return {{"sql_zDTime", ContactTime(form.date, form.time)},
            {"sql_Mode", form.mode},
            {"sql_Band", form.band},
            {"sql_iBand", iBand},
            {"sql_Freq", FrequencyText(kHz, wxT(" "))},
            {"sql_callSign", Trimmed(form.call)},
            {"sql_homeSign", call.GetBaseCall()}};
}

bool ReportFits(const wxString& report, bool cw, bool zeroRefused)
{
    // The text is measured untrimmed: without `cw`, "59 " has three characters and fails.
    if (report.length() != (cw ? 3u : 2u) || !IsInteger(report))
        return false;
    const int value = LeadingInteger(report);
    if (zeroRefused && value == 0)
        return false;
    // Only the range counts, not each digit: with `cw`, 123 passes and 600 fails.
    return value >= 0 && value <= (cw ? 599 : 59);
}

bool ReportsFit(const EditForm& form, bool cw, bool zeroRefused, const char* sentText, EditOutcome& outcome)
{
    // The sent report comes first, so when both are bad only that one is told and focused.
    if (!ReportFits(form.rptSent, cw, zeroRefused))
        return Refuse(outcome, sentText, EditField::RptSent);
    if (!ReportFits(form.rptRcvd, cw, zeroRefused))
        return Refuse(outcome, texts::EditInvalidRcvdReport, EditField::RptRcvd);
    return true;
}

wxString SentSerial(const EditForm& form)
{
    // Pads to three digits without cutting longer numbers: 7 becomes "007", 1234 stays "1234".
    return wxString::Format(wxT("%.03d"), LeadingInteger(form.nmbSentEditable ? form.nmbSent : form.loaded.nmbSent));
}

bool IsActivatedLocator(const wxString& text)
{
    const wxString t = Trimmed(text);
    return !t.empty() && (IsLocator4(t) || IsLocator(t));
}

}  // namespace edit_saving
