#include "outputs/poc_log.h"

#include "contests/contest_frame.h"
#include "core/ctables.h"
#include "core/globls.h"
#include "outputs/output_texts.h"

#include <wx/wxsqlite3.h>

namespace {

const char* const PocBandFreqLabels[5] = {" 3500 ", " 7000 ", "14000 ", "21000 ", "28000 "};

wxString W(const char* text) { return wxString::FromUTF8(text); }

// The frequency column, six characters: the stored kHz value, else the POC
// band's value, else the band's own MHz value.
wxString FreqColumn(const PocRow& row)
{
    const long khz = LeadingInt(row.freq);
    if (khz > 0)
        return wxString::Format(wxT("%5ld "), khz);
    for (int i = 0; i < 5; ++i)
        if (row.band == W(BandsHF5[i]))
            return W(PocBandFreqLabels[i]);
    wxString mhz = BandToMHzAll(row.band);
    mhz.Trim(false);
    return wxString::Format(wxT("%5s "), mhz);
}

// "%c %s ": the mark (fifth character, blank when missing) and the serial.
wxString SerialColumn(const wxString& value)
{
    const wxString mark = value.length() >= 5 ? value.Mid(4, 1) : wxString(wxT(" "));
    return mark + wxT(" ") + value.Left(4) + wxT(" ");
}

wxString Locator4(const wxString& text)
{
    const wxString four = text.Left(4).Upper();
    return IsLocator4(four) ? four : wxString(wxT("----"));
}

// "yyyy-mm-dd hhmm" of a stored time (seconds dropped).
wxString DateAndTime(const wxString& zDTime)
{
    if (zDTime.length() >= 16 && zDTime[10] == ' ' && zDTime[13] == ':')
        return zDTime.Left(10) + wxT(" ") + zDTime.Mid(11, 2) + zDTime.Mid(14, 2);
    const std::optional<std::int64_t> minute = ContactMinute(zDTime);
    const wxString when = minute ? MinuteText(*minute, 0) : zDTime;
    return when.Left(10) + wxT(" ") + when.Mid(11, 2) + when.Mid(14, 2);
}

}  // namespace

std::vector<PocRow> ReadPocRows(wxSQLite3Database& db)
{
    std::vector<PocRow> rows;
    wxSQLite3ResultSet rs = db.ExecuteQuery(
        "SELECT sql_zDTime, sql_Band, sql_Mode, sql_Freq, sql_nmbSent, sql_nmbRcvd, sql_ALctr, sql_callSign, "
        "sql_Name, sql_txPower, sql_pcMode FROM contLog ORDER BY sql_zDTime;");
    while (rs.NextRow()) {
        PocRow row;
        wxString* fields[] = {&row.zDTime, &row.band, &row.mode, &row.freq, &row.nmbSent, &row.nmbRcvd,
                              &row.aLctr, &row.callSign, &row.name, &row.txPower, &row.pcMode};
        for (int i = 0; i < 11; ++i)
            *fields[i] = rs.GetAsString(i);
        rows.push_back(row);
    }
    return rows;
}

bool PocQsoLines(OutputText& out, const wxString& callSign, const std::vector<PocRow>& rows)
{
    if (rows.empty())
        return false;  // no QSO line at all
    const wxString own = PadRight(callSign, 11);
    int count = 0, postContest = 0, inGroup = 0;
    for (const PocRow& row : rows) {
        wxString line = wxT("QSO: ") + FreqColumn(row) + CabrilloModeColumn(row.mode) + DateAndTime(row.zDTime) + wxT(" ");
        line += own + SerialColumn(row.nmbSent) + Locator4(row.aLctr) + wxT(" ");
        line += PadRight(row.callSign, 11) + SerialColumn(row.nmbRcvd) + Locator4(row.name) + wxT(" ");
        line += wxString::Format(wxT("%4s "), row.txPower);
        out.Line(line);
        if (++inGroup == 5) {
            out.Line();
            inGroup = 0;
        }
        ++count;
        if (!row.pcMode.empty())
            ++postContest;
    }
    // At least half of the contacts, and at least one of them.
    return postContest > 0 && postContest >= count / 2;
}

std::string PocLogBytes(const PocForm& form, const std::vector<PocRow>& rows)
{
    OutputText out;
    const OutputHeader& h = form.header;
    out.Raw(wxT("START-OF-LOG: 3.0\n\n"));
    out.Raw(wxT("CONTEST: POC\n\n"));
    out.Raw(wxString::Format(wxT("CATEGORY-TRANSMITTER: %s\n\n"), form.nmbrTx == 1 ? wxT("TWO") : wxT("ONE")));
    out.Raw(wxString::Format(wxT("CLAIMED-SCORE: %d\n\n"), static_cast<int>((form.claimedScore + 50) / 100)));
    out.Raw(wxT("CALLSIGN: ") + form.callSign + wxT("\n\n"));
    out.Raw(wxT("NAME: ") + h.name + wxT("\n\n"));
    for (int i = 0; i < 3; ++i)
        out.Raw(wxT("ADDRESS: ") + h.address[i] + wxT("\n"));
    out.Raw(wxT("ADDRESS: ") + h.address[3] + wxT("\n\n"));
    out.Raw(wxT("GRID-LOCATOR: ") + form.actvLctr + wxT("\n\n"));
    out.Raw(wxT("EMAIL: ") + h.email + wxT("\n\n"));
    out.Raw(wxT("OPERATORS: ") + h.operators + wxT("\n\n"));
    for (const wxString& line : OutputSoapboxLines(h.soapbox, 71))
        out.Line(line);
    out.Raw(wxT("SOAPBOX:\n\n"));
    out.Raw(wxT("CREATED-BY: VK0QZX ") + W(texts::OutCreatedBy) + wxT("\n\n"));
    const bool postContest = PocQsoLines(out, form.callSign, rows);
    out.Raw(postContest ? wxT("\nEND-OF-LOG::\n\n\n") : wxT("\nEND-OF-LOG:\n\n\n"));
    return out.Bytes();
}

wxString PocFileName(const wxString& ownCall)
{
    const wxString call = OutputCallPart(ownCall);
    return call.empty() ? wxString() : call + wxT(".CBR");
}
