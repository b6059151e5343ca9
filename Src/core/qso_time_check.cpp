/*
 * Gives a contact its time text and decides whether it is stored, by comparing the shell's UTC
 * minute with the newest time in contLog. An earlier minute is put to the operator, an equal one
 * gets seconds spaced after the newest contact, and a later one or an empty log is stored with
 * seconds 00. The database is given back before any question is asked, and noAsk carries the
 * operator's Cancel over to later calls.
 */
#include "core/qso_time_check.h"

#include "core/asker.h"
#include "core/core_texts.h"
#include "core/dbmngr.h"
#include "core/fatal_report.h"
#include "core/shell_state.h"

#include <wx/wxsqlite3.h>
#include <tuple>

namespace {

bool noAsk = false;

wxString TimeText(const UtcTime& t, int seconds)
{
    return wxString::Format(wxT("%.4d-%.02d-%.02d %.02d:%.02d:%.02d"), t.year, t.month, t.day, t.hour, t.minute,
                            seconds);
}

// (date, hour, minute) of a stored contact time, read at its fixed positions.
std::tuple<long, long, long, long, long> MinuteOf(const wxString& stored)
{
    // "2024-05-03 14:07:30" gives (2024, 5, 3, 14, 7); the seconds are left out on purpose, as
    // contacts are ordered by minute.
    long y = 0, mo = 0, d = 0, h = 0, mi = 0;
    stored.Mid(0, 4).ToLong(&y);
    stored.Mid(5, 2).ToLong(&mo);
    stored.Mid(8, 2).ToLong(&d);
    stored.Mid(11, 2).ToLong(&h);
    stored.Mid(14, 2).ToLong(&mi);
    return {y, mo, d, h, mi};
}

}  // namespace

bool QsoTimeNoAsk() { return noAsk; }

void ResetQsoTimeNoAsk() { noAsk = false; }

int CheckQsoTime(wxString* timeText, const wxString& selectedBand)
{
    const UtcTime now = Shell().UtcNow;
    *timeText = TimeText(now, 0);

    wxString newest;
    try {
        ContestDbUse use;
        wxSQLite3Database& db = use.db();
        if (db.TableExists(wxT("contLog"))) {
            wxSQLite3Statement st;
            if (Config().cf_MultiOp != 0) {
                st = db.PrepareStatement(
                    "SELECT sql_zDTime FROM contLog WHERE sql_Band = ? ORDER BY sql_zDTime DESC LIMIT 1;");
                st.Bind(1, selectedBand);
            } else {
                st = db.PrepareStatement("SELECT sql_zDTime FROM contLog ORDER BY sql_zDTime DESC LIMIT 1;");
            }
            wxSQLite3ResultSet rs = st.ExecuteQuery();
            if (rs.NextRow())
                newest = rs.GetAsString(0);
        }
    } catch (wxSQLite3Exception& e) {
        ReportException(e, wxT("globls"), __LINE__);
    }
    // Empty when there is no contLog or no matching contact: nothing to compare with, so the text
    // with seconds 00 stands.
    if (newest.empty())
        return QsoTimeStore;

    const auto current = std::make_tuple(long(now.year), long(now.month), long(now.day), long(now.hour),
                                         long(now.minute));
    const auto last = MinuteOf(newest);

    if (current < last) {
        if (!noAsk) {
            const Answer a = CurrentAsker().Ask(wxString::FromUTF8(texts::TimeOrderQuestion),
                                                wxString::FromUTF8(texts::TimeOrderCaption),
                                                AskYesNoCancel | AskIconQuestion);
            if (a == Answer::No)
                return QsoTimeDontStore;
            // Cancel stores this contact as Yes does, and also silences the question for later
            // ones.
            if (a == Answer::Cancel)
                noAsk = true;
        }
        *timeText = TimeText(now, now.second);
        return QsoTimeStore;
    }
    if (current == last) {
        long s = 0;
        newest.AfterLast(wxT(':')).ToLong(&s);
        // Newest at second 30 gives 35, and 54 gives 59; from 55 on the minute has no room left.
        if (s < 55) {
            *timeText = TimeText(now, static_cast<int>(s + 5));
            return QsoTimeStore;
        }
        CurrentAsker().Ask(wxString::FromUTF8(texts::SameMinuteFull), wxString::FromUTF8(texts::SaveVerificationCaption),
                           AskOk | AskCentre);
        return QsoTimeDontStore;
    }
    return QsoTimeStore;
}
