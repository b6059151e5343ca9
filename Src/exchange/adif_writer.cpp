#include "exchange/adif_writer.h"

#include "core/config_record.h"
#include "core/ctables.h"
#include "core/cty_import.h"
#include "core/dbmngr.h"
#include "core/file_replace.h"
#include "core/globls.h"
#include "core/number_text.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "contests/contest_table.h"
#include "exchange/adif_tables.h"
#include "exchange/adif_texts.h"
#include "outputs/output_kit.h"
#include "core/maker_texts.h"

#include <wx/filename.h>
#include <wx/wxsqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string_view>
#include <utility>

namespace {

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
void AppendTag(std::string& line, const char* name, std::string_view value, const char* after = " ")
{
    line += '<';
    line += name;
    line += ':';
    char length[24];
    const int n = std::snprintf(length, sizeof length, "%zu", value.size());
    line.append(length, static_cast<std::size_t>(n));
    line += '>';
    line += value;
    line += after;
}

// Free header text must carry no "<": the file's first tag is its contest.
wxString NoTagOpen(const wxString& text)
{
    wxString t = text;
    t.Replace(wxT("<"), wxT("?"));
    return t;
}

}  // namespace

bool AdifHasLocators(const ContestDescriptor& contest) { return contest.adifLocators; }

wxString AdifProgramId(const wxString& programVersion)
{
    wxString programId = programVersion.BeforeFirst('(');
    programId.Trim(true);
    return programId;
}

std::string AdifHeader(const AdifHeaderInfo& info)
{
    const wxString version = info.programVersion;
    const wxString programId = AdifProgramId(version);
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

namespace {

// A record's columns as the file gets them: Latin-1, each on one line.
struct AdifRowBytes {
    std::string callSign, zDTime, bDTime, band, freq, mode;
    std::string rptSent, rptRcvd, nmbSent, nmbRcvd, ALctr, name, txPower;
    std::string country, continent, multpl;
};

// `text` without its trailing blanks (and without its leading ones when
// `bothEnds`).
std::string_view TrimmedBytes(std::string_view text, bool bothEnds = false)
{
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    while (bothEnds && !text.empty() && blank(text.front()))
        text.remove_prefix(1);
    return text;
}

// Up to `count` bytes of `text` from `pos` (none past its end).
std::string_view PartOf(std::string_view text, std::size_t pos, std::size_t count)
{
    return pos < text.size() ? text.substr(pos, count) : std::string_view();
}

// A date or time tag: the digits at three places of the stored time.
void AppendTimeTag(std::string& line, const char* name, std::string_view when, std::size_t first,
                   std::size_t firstCount, std::size_t second, std::size_t third)
{
    std::string digits;
    digits.reserve(8);
    digits += PartOf(when, first, firstCount);
    digits += PartOf(when, second, 2);
    digits += PartOf(when, third, 2);
    AppendTag(line, name, digits);
}

bool AllDigits(std::string_view text)
{
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// The leading whole number of kilohertz of a stored frequency (0 when none).
long long LeadingKhz(std::string_view text)
{
    long long khz = 0;
    int digits = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        if (++digits > 15)
            break;
        khz = khz * 10 + (c - '0');
    }
    return khz;
}

// The worked country as stored: its name (COUNTRY), its continent as an
// ADIF code (CONT) and whether the operator picked it among candidates.  A
// country whose continent ADIF has no code for (the mobile stations' "Mb")
// is left to the import's look-up of the call, as is a row without one.
void AppendCountryTags(std::string& line, const AdifRowBytes& row)
{
    const std::string_view country = TrimmedBytes(row.country, true);
    const std::string_view continent = TrimmedBytes(row.continent, true);
    std::string code(continent);
    for (char& c : code)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string stored;
    const bool adifContinent = StoredContinent(code, stored) && stored == continent;
    if (country.empty() || (!continent.empty() && !adifContinent))
        return;
    AppendTag(line, "COUNTRY", country);
    if (adifContinent)
        AppendTag(line, "CONT", code);
    if (TrimmedBytes(row.multpl, true) == AdifCountryPickedMark)
        AppendTag(line, AdifCountryPickedTag, AdifCountryPickedMark);
}

void AppendRecordLine(std::string& line, const AdifRowBytes& row, const ContestDescriptor& contest)
{
    const bool stationLog = contest.stationLog;
    AppendTag(line, "Call", TrimmedBytes(row.callSign));

    // The contact's date and time digits; the station log gives its start.
    const std::string& when = stationLog && row.bDTime.size() >= 19 ? row.bDTime : row.zDTime;
    AppendTimeTag(line, "QSO_Date", when, 0, 4, 5, 8);
    AppendTimeTag(line, "Time_On", when, 11, 2, 14, 17);
    if (stationLog)
        AppendTimeTag(line, "Time_Off", row.zDTime, 11, 2, 14, 17);

    if (row.band == EchoLinkBandLabel) {
        AppendTag(line, "Band", EchoLinkAdifText);
        AppendTag(line, "Freq", EchoLinkAdifText);
    } else {
        std::size_t index = 0;
        while (index < AdifBandCount - 1 && row.band != BandsAllWarc[index])
            ++index;
        AppendTag(line, "Band", AdifBandNames[index]);
        const long long khz = LeadingKhz(row.freq);
        if (khz > 0) {
            char mhz[40];
            std::snprintf(mhz, sizeof mhz, "%lld.%03lld", khz / 1000, khz % 1000);
            AppendTag(line, "Freq", mhz);
        } else {
            line += AdifFreqTags[index];
        }
    }

    const std::string_view mode = TrimmedBytes(row.mode, true);
    AppendTag(line, "Mode", mode == "VoI" ? std::string_view("VoIP") : mode);
    AppendTag(line, "RST_Sent", TrimmedBytes(row.rptSent));
    AppendTag(line, "RST_Rcvd", TrimmedBytes(row.rptRcvd));

    const std::string_view name = TrimmedBytes(row.name);
    if (AdifHasLocators(contest)) {
        AppendTag(line, "MY_GRIDSQUARE", TrimmedBytes(row.ALctr));
        const std::string_view word = name.substr(0, name.find(' '));
        if (word.size() == 4 || word.size() == 6 || word.size() == 8) {
            const wxString locator = FromLatin1(std::string(word));
            if (IsLocator(locator) || IsLocator4(locator))
                AppendTag(line, "GRIDSQUARE", word);
        }
    }
    if (!stationLog) {
        // STX and SRX hold ADIF integers: digits only, no sign.
        const std::string_view sent = TrimmedBytes(row.nmbSent);
        AppendTag(line, AllDigits(sent) && sent.size() > 2 ? "STX" : "STX_STRING", sent);
        const std::string_view rcvd = TrimmedBytes(row.nmbRcvd);
        AppendTag(line, AllDigits(rcvd) && rcvd.size() > 2 ? "SRX" : "SRX_STRING", rcvd);
    }
    if (!name.empty())
        AppendTag(line, "Comment", name);
    if (contest.adifTxPower)
        AppendTag(line, "TX_POWER", TrimmedBytes(row.txPower));
    AppendCountryTags(line, row);
    line += "<Eor>\r\n\r\n";
}

}  // namespace

std::string AdifRecordLine(const AdifExportRow& given, const ContestDescriptor& contest)
{
    // ADIF strings hold no line breaks: each control character of a stored
    // value is written as a blank.
    const auto bytes = [](const wxString& value) { return ToLatin1(OneLineText(value)); };
    const AdifRowBytes row{bytes(given.callSign), bytes(given.zDTime), bytes(given.bDTime), bytes(given.band),
                           bytes(given.freq),     bytes(given.mode),   bytes(given.rptSent), bytes(given.rptRcvd),
                           bytes(given.nmbSent),  bytes(given.nmbRcvd), bytes(given.ALctr),  bytes(given.name),
                           bytes(given.txPower),  bytes(given.Country), bytes(given.Contnt),  bytes(given.Multpl)};
    std::string line;
    line.reserve(256);
    AppendRecordLine(line, row, contest);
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

AdifExportResult ExportAdifLog(const wxString& path, const ContestDescriptor& contest, const AdifExportChoice& choice,
                               const AdifHeaderInfo& headerInfo)
{
    AdifExportResult result;
    const bool stationLog = contest.stationLog;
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
        file.reserve(file.size() + static_cast<std::size_t>(std::max(0, info.rowCount)) * 200);
        // The columns go from SQLite's bytes straight into the file.
        OutputRowReader rows(db, "SELECT sql_rowId, sql_callSign, sql_zDTime, sql_bDTime, sql_Band, sql_Freq, "
                                 "sql_Mode, sql_rptSent, sql_rptRcvd, sql_nmbSent, sql_nmbRcvd, sql_ALctr, sql_Name, "
                                 "sql_txPower, sql_Status, sql_Country, sql_Contnt, sql_Multpl FROM contLog "
                                 "ORDER BY sql_zDTime, sql_rowId;");
        AdifRowBytes row;
        const std::pair<int, std::string*> columns[] = {
            {1, &row.callSign}, {2, &row.zDTime},  {4, &row.band},     {5, &row.freq},     {6, &row.mode},
            {7, &row.rptSent},  {8, &row.rptRcvd}, {9, &row.nmbSent},  {10, &row.nmbRcvd}, {11, &row.ALctr},
            {12, &row.name},    {13, &row.txPower}, {15, &row.country}, {16, &row.continent}, {17, &row.multpl}};
        std::string status;
        while (rows.Next()) {
            rows.Text(3, row.bDTime);
            if (filter) {
                if (choice.fromDate.empty()) {
                    rows.Utf8(14, status);
                    if (status == texts::AdifExportedMark)
                        continue;
                } else {
                    rows.Text(2, row.zDTime);
                    const wxString begun = FromLatin1(row.bDTime.substr(0, 10));
                    const wxString start = IsValidDate(begun) ? begun : FromLatin1(row.zDTime.substr(0, 10));
                    if (DateToDayNumber(start) < fromDay)
                        continue;
                }
            }
            for (const auto& [column, text] : columns)
                rows.Text(column, *text);
            AppendRecordLine(file, row, contest);
            ++result.records;
            if (stationLog)
                marked.push_back(rows.Int(0));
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
