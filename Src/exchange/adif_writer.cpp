#include "exchange/adif_writer.h"

#include "core/config_record.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/file_replace.h"
#include "core/globls.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "exchange/adif_tables.h"
#include "exchange/adif_texts.h"
#include "shell/shell_texts.h"

#include <wx/filename.h>
#include <wx/wxsqlite3.h>

namespace {

wxString Trimmed(const wxString& text)
{
    wxString t = text;
    t.Trim(true);
    return t;
}

// Every "\n" as CR LF.
std::string WithCrLf(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// One tag: name, colon, the value's length in bytes, ">", the value, then
// `after`.
void AppendTag(std::string& line, const char* name, const std::string& value, const char* after = " ")
{
    line += '<';
    line += name;
    line += ':';
    line += std::to_string(value.size());
    line += '>';
    line += value;
    line += after;
}

void AppendTag(std::string& line, const char* name, const wxString& value) { AppendTag(line, name, ToLatin1(value)); }

// Free header text must carry no "<": the file's first tag is its contest.
wxString NoTagOpen(const wxString& text)
{
    wxString t = text;
    t.Replace(wxT("<"), wxT("?"));
    return t;
}

// The leading whole number of kilohertz of a stored frequency (0 when none).
long long LeadingKhz(const wxString& text)
{
    long long khz = 0;
    int digits = 0;
    for (wxUniChar c : text) {
        if (c < '0' || c > '9')
            break;
        if (++digits > 15)
            break;
        khz = khz * 10 + (c - '0');
    }
    return khz;
}

}  // namespace

bool AdifHasLocators(int contest) { return contest == 5 || contest == 6 || contest == 7 || contest == 9; }

std::string AdifHeader(const AdifHeaderInfo& info)
{
    const wxString version = info.programVersion;
    wxString programId = version.BeforeFirst('(');
    programId.Trim(true);
    wxString number = Trimmed(version.BeforeFirst(')'));
    number = Trimmed(number.AfterFirst('('));
    number = Trimmed(number.AfterFirst(' '));
    const UtcTime& t = info.now;
    const wxString date = wxString::Format(wxT("%d-%.02d-%.02d"), t.year, t.month, t.day);
    const wxString stamp =
        wxString::Format(wxT("%d%.02d%.02d %.02d%.02d%.02d"), t.year, t.month, t.day, t.hour, t.minute, t.second);
    const wxString contest = Trimmed(info.contestName);

    wxString text;
    text << wxString::Format(wxString::FromUTF8(texts::AdifHeaderProgram), NoTagOpen(version));
    text << wxString::Format(wxString::FromUTF8(texts::AdifHeaderCount), info.rowCount,
                             NoTagOpen(info.logbookSource), date, t.hour, t.minute);
    text << wxString::FromUTF8(texts::AdifHeaderRights);
    text << wxString::Format(wxString::FromUTF8(texts::AdifHeaderContact), wxString::FromUTF8(texts::MakerEmail),
                             wxString::FromUTF8(texts::MakerWeb));
    std::string out = ToLatin1(text);
    const auto line = [&out](const char* name, const wxString& value, const char* after) {
        AppendTag(out, name, ToLatin1(value), after);
    };
    line("CONTEST_ID", contest, "\n\n");
    line("PROGRAMID", programId, "\n");
    line("PROGRAMVERSION", number, "\n");
    line("CREATED_TIMESTAMP", stamp, "\n\n");
    out += "<ADIF_Ver:2>3.\n<Eoh>\n\n";
    return WithCrLf(out);
}

std::string AdifRecordLine(const AdifExportRow& given, int contest)
{
    // ADIF strings hold no line breaks: each control character of a stored
    // value is written as a blank.
    AdifExportRow row = given;
    for (wxString* value : {&row.callSign, &row.zDTime, &row.bDTime, &row.band, &row.freq, &row.mode, &row.rptSent,
                            &row.rptRcvd, &row.nmbSent, &row.nmbRcvd, &row.ALctr, &row.name, &row.txPower})
        *value = OneLineText(*value);
    const bool stationLog = contest == 27;
    std::string line;
    line.reserve(256);
    AppendTag(line, "Call", Trimmed(row.callSign));

    // The contact's date and time digits; the station log gives its start.
    const wxString& when = stationLog && row.bDTime.length() >= 19 ? row.bDTime : row.zDTime;
    AppendTag(line, "QSO_Date", when.Mid(0, 4) + when.Mid(5, 2) + when.Mid(8, 2));
    AppendTag(line, "Time_On", when.Mid(11, 2) + when.Mid(14, 2) + when.Mid(17, 2));
    if (stationLog)
        AppendTag(line, "Time_Off", row.zDTime.Mid(11, 2) + row.zDTime.Mid(14, 2) + row.zDTime.Mid(17, 2));

    // The band labels as strings, made once.
    static const std::vector<wxString> labels = [] {
        std::vector<wxString> all;
        for (const char* label : BandsAllWarc)
            all.push_back(wxString::FromUTF8(label));
        all.push_back(wxString::FromUTF8(EchoLinkBandLabel));
        return all;
    }();
    if (row.band == labels[AdifBandCount]) {
        AppendTag(line, "Band", std::string(EchoLinkAdifText));
        AppendTag(line, "Freq", std::string(EchoLinkAdifText));
    } else {
        std::size_t index = 0;
        while (index < AdifBandCount - 1 && row.band != labels[index])
            ++index;
        AppendTag(line, "Band", std::string(AdifBandNames[index]));
        const long long khz = LeadingKhz(row.freq);
        if (khz > 0) {
            char mhz[40];
            std::snprintf(mhz, sizeof mhz, "%lld.%03lld", khz / 1000, khz % 1000);
            AppendTag(line, "Freq", std::string(mhz));
        } else {
            line += AdifFreqTags[index];
        }
    }

    wxString mode = row.mode;
    mode.Trim(true).Trim(false);
    if (mode == wxT("VoI"))
        mode = wxT("VoIP");
    AppendTag(line, "Mode", mode);
    AppendTag(line, "RST_Sent", Trimmed(row.rptSent));
    AppendTag(line, "RST_Rcvd", Trimmed(row.rptRcvd));

    const wxString name = Trimmed(row.name);
    if (AdifHasLocators(contest)) {
        AppendTag(line, "MY_GRIDSQUARE", Trimmed(row.ALctr));
        const wxString word = name.BeforeFirst(' ');
        if (IsLocator(word) || IsLocator4(word))
            AppendTag(line, "GRIDSQUARE", word);
    }
    if (!stationLog) {
        const wxString sent = Trimmed(row.nmbSent);
        // STX and SRX hold ADIF integers: digits only, no sign.
        AppendTag(line, IsAllDigits(sent) && sent.length() > 2 ? "STX" : "STX_STRING", sent);
        const wxString rcvd = Trimmed(row.nmbRcvd);
        AppendTag(line, IsAllDigits(rcvd) && rcvd.length() > 2 ? "SRX" : "SRX_STRING", rcvd);
    }
    if (!name.empty())
        AppendTag(line, "Comment", name);
    if (contest == 9)
        AppendTag(line, "TX_POWER", Trimmed(row.txPower));
    line += "<Eor>\r\n\r\n";
    return line;
}

wxString AdifExportFileName(const wxString& typed)
{
    wxString name = Trimmed(typed).BeforeFirst('.');
    name.MakeUpper();
    wxString kept;
    for (wxUniChar c : name)
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_')
            kept += c;
    if (kept.empty())
        kept = wxString::FromUTF8(texts::AdifDefaultName);
    return kept + wxString::FromUTF8(texts::AdifExtension);
}

wxString AdifExportPath(const wxString& typedName)
{
    const bool remote = GetField(Config().cf_DbType) == wxT("Rmte");
    const wxString folder = remote ? Shell().ConfigFolder : Shell().ContestFolder;
    return wxFileName(folder, AdifExportFileName(typedName)).GetFullPath();
}

AdifExportResult ExportAdifLog(const wxString& path, int contest, const AdifExportChoice& choice,
                               const AdifHeaderInfo& headerInfo)
{
    AdifExportResult result;
    const bool stationLog = contest == 27;
    const bool filter = stationLog && !choice.all;
    const int fromDay = filter && !choice.fromDate.empty() ? DateToDayNumber(choice.fromDate) : 0;

    std::string file;
    std::vector<long long> marked;
    {
        ContestDbUse use;
        wxSQLite3Database& db = use.db();
        AdifHeaderInfo info = headerInfo;
        {
            wxSQLite3Statement count = ContestDbStatement(db, wxT("SELECT COUNT(*) FROM contLog ;"));
            {
                wxSQLite3ResultSet rs = count.ExecuteQuery();
                info.rowCount = rs.NextRow() ? rs.GetInt(0) : 0;
            }
            count.Reset();
        }
        file = AdifHeader(info);
        wxSQLite3Statement st = ContestDbStatement(
            db, wxT("SELECT sql_rowId, sql_callSign, sql_zDTime, sql_bDTime, sql_Band, sql_Freq, sql_Mode, "
                    "sql_rptSent, sql_rptRcvd, sql_nmbSent, sql_nmbRcvd, sql_ALctr, sql_Name, sql_txPower, "
                    "sql_Status FROM contLog ORDER BY sql_zDTime, sql_rowId;"));
        wxSQLite3ResultSet rs = st.ExecuteQuery();
        AdifExportRow row;
        while (rs.NextRow()) {
            row.bDTime = rs.GetAsString(3);
            if (filter) {
                if (choice.fromDate.empty()) {
                    if (rs.GetAsString(14) == wxString::FromUTF8(texts::AdifExportedMark))
                        continue;
                } else {
                    const wxString start = IsValidDate(row.bDTime.Left(10)) ? row.bDTime : rs.GetAsString(2);
                    if (DateToDayNumber(start.Left(10)) < fromDay)
                        continue;
                }
            }
            row.callSign = rs.GetAsString(1);
            row.zDTime = rs.GetAsString(2);
            row.band = rs.GetAsString(4);
            row.freq = rs.GetAsString(5);
            row.mode = rs.GetAsString(6);
            row.rptSent = rs.GetAsString(7);
            row.rptRcvd = rs.GetAsString(8);
            row.nmbSent = rs.GetAsString(9);
            row.nmbRcvd = rs.GetAsString(10);
            row.ALctr = rs.GetAsString(11);
            row.name = rs.GetAsString(12);
            row.txPower = rs.GetAsString(13);
            file += AdifRecordLine(row, contest);
            ++result.records;
            if (stationLog)
                marked.push_back(rs.GetInt64(0).GetValue());
        }

    }

    if (!ReplaceFileWhole(path, file))
        return result;
    result.written = true;

    if (!marked.empty()) {
        ContestDbUse use;
        wxSQLite3Database& db = use.db();
        RunInWriteTransaction(db, [&] {
            wxSQLite3Statement st = ContestDbStatement(
                db, wxT("UPDATE contLog                 SET sql_Status = ?  WHERE sql_rowId = ?;"));
            const wxString mark = wxString::FromUTF8(texts::AdifExportedMark);
            for (long long rowId : marked) {
                st.Bind(1, mark);
                st.Bind(2, wxLongLong(rowId));
                st.ExecuteUpdate();
                st.Reset();
            }
        });
    }
    return result;
}
