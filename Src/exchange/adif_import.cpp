#include "exchange/adif_import.h"

#include "core/arcall.h"
#include "core/asker.h"
#include "core/config_record.h"
#include "core/contact_store.h"
#include "core/ctables.h"
#include "core/dbmngr.h"
#include "core/fatal_report.h"
#include "core/file_replace.h"
#include "core/globls.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "exchange/adif_tables.h"
#include "exchange/adif_texts.h"
#include "exchange/adif_writer.h"
#include "scoring/scans.h"

#include <wx/wxsqlite3.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace {

wxString T(const char* text) { return wxString::FromUTF8(text); }

// A text read from a file, cut to `most` characters for a message (a damaged
// or hostile file can give a value of any length).
wxString Shown(const wxString& text, std::size_t most)
{
    return text.length() <= most ? text : text.Left(most) + wxT("...");
}

const char* const ImportSql =
    "INSERT INTO contLog (sql_zDTime, sql_bDTime, sql_Mode, sql_Band, sql_iBand, sql_Freq, sql_callSign, "
    "sql_homeSign, sql_Status, sql_rptSent, sql_nmbSent, sql_rptRcvd, sql_nmbRcvd, sql_Points, sql_ALctr, "
    "sql_txPower, sql_Name, sql_Imp, sql_Seq) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?);";

// EchoLink has no frequency of its own; its MHz label is past every band's.
const char* const EchoLinkMHz = "400000";

// One planned row: the 18 values before its key.
struct PlannedRow {
    wxString values[18];
    bool cancelled = false;  // replaced later in the same file
};

// A contact of the log or of the plan, by base call, band and contact time.
struct Holder {
    long long rowId;   // a stored row, or -1
    std::size_t plan;  // a planned row when rowId is -1
};

std::string MatchKey(const wxString& homeSign, const wxString& band, const wxString& when)
{
    std::string key(homeSign.utf8_str());
    key += '\x1f';
    key += band.utf8_str();
    key += '\x1f';
    key += when.utf8_str();
    return key;
}

void Progress(const AdifImportOptions& options, int done, int total)
{
    if (options.progress)
        options.progress(done, total);
}

// The activated locators of the memorial VHF-UHF contest: every own
// locator of the log not yet in the list is added.
void UpdateActivatedLocators(wxSQLite3Database& db)
{
    if (!db.TableExists(wxT("Contest")))
        return;
    wxString list;
    {
        wxSQLite3ResultSet rs = db.ExecuteQuery("SELECT cont_Locators FROM Contest;");
        if (rs.NextRow())
            list = rs.GetAsString(0);
    }
    list += wxT(",");
    {
        wxSQLite3ResultSet rs = db.ExecuteQuery("SELECT sql_ALctr FROM contLog;");
        while (rs.NextRow()) {
            wxString locator = rs.GetAsString(0);
            locator.MakeUpper();
            if (list.Find(locator.Left(6)) == wxNOT_FOUND)
                list += locator + wxT(",");
        }
    }
    if (list.EndsWith(wxT(",")))
        list.RemoveLast();
    wxSQLite3Statement st = db.PrepareStatement(
        "UPDATE Contest SET                 cont_Locators = ?                       WHERE cont_RowId = 1;");
    st.Bind(1, list);
    st.ExecuteUpdate();
}

AdifImportCounts PlanAndWrite(wxSQLite3Database& db, const AdifLog& log, const AdifImportOptions& options)
{
    AdifImportCounts counts;
    counts.inFile = log.inFile;
    counts.rejected = static_cast<int>(log.rejects.size());
    counts.unknownData = log.unknownData;
    // Progress runs over the plan (the first half) and the writes.
    const int contacts = static_cast<int>(log.contacts.size());
    const int total = 2 * contacts;
    Progress(options, 0, total);

    // The log's key set.
    std::unordered_map<std::string, std::vector<Holder>> held;
    std::unordered_set<std::string> days;
    if (options.match != AdifMatch::Import || options.sameDayRule) {
        // The three texts joined as the stored bytes, read without conversion.
        const int stored = db.ExecuteScalar("SELECT count(*) FROM contLog;");
        held.reserve(static_cast<std::size_t>(stored) + log.contacts.size());
        wxSQLite3ResultSet rs = db.ExecuteQuery(
            "SELECT sql_rowId, CAST(ifnull(sql_homeSign, '') || char(31) || ifnull(sql_Band, '') || char(31) || "
            "ifnull(sql_zDTime, '') AS BLOB) FROM contLog;");
        while (rs.NextRow()) {
            int length = 0;
            const unsigned char* bytes = rs.GetBlob(1, length);
            std::string key(reinterpret_cast<const char*>(bytes), bytes ? static_cast<std::size_t>(length) : 0);
            if (options.sameDayRule) {
                // Up to the date of the contact time (its first 10 characters).
                const std::size_t timeAt = key.rfind('\x1f') + 1;
                days.insert(key.substr(0, timeAt + std::min<std::size_t>(10, key.size() - timeAt)));
            }
            if (options.match != AdifMatch::Import)
                held[std::move(key)].push_back({rs.GetInt64(0).GetValue(), 0});
        }
    }

    std::vector<long long> deletions;
    std::vector<PlannedRow> plan;
    plan.reserve(log.contacts.size());
    const bool locators = AdifHasLocators(options.contest);
    int done = 0;
    for (const AdifContact& c : log.contacts) {
        if (++done % 500 == 0)
            Progress(options, done, total);
        const arCall call(c.callSign);
        const wxString homeSign = call.GetBaseCall();
        if (options.sameDayRule) {
            const std::string day = MatchKey(homeSign, c.band, c.zDTime.Left(10));
            if (days.count(day))
                continue;
            days.insert(day);
        }
        if (options.match != AdifMatch::Import) {
            std::vector<Holder>& same = held[MatchKey(homeSign, c.band, c.zDTime)];
            if (!same.empty()) {
                if (options.match == AdifMatch::Skip) {
                    ++counts.duplicate;
                    continue;
                }
                for (const Holder& h : same) {
                    if (h.rowId >= 0)
                        deletions.push_back(h.rowId);
                    else
                        plan[h.plan].cancelled = true;
                    ++counts.replaced;
                }
                same.clear();
            }
            same.push_back({-1, plan.size()});
        }

        wxString comment = locators ? AdifCommentWithLocator(c.comment, c.grid) : c.comment;
        comment.Trim(true);
        const bool echoLink = c.band == T(EchoLinkBandLabel);
        // Made in place: the toolkit's strings are copied, not moved.
        wxString* v = plan.emplace_back().values;
        v[0] = c.zDTime;
        v[1] = c.bDTime;
        v[2] = c.mode;
        v[3] = c.band;
        v[4] = echoLink ? T(EchoLinkMHz) : BandToMHzAll(c.band);
        v[5] = c.freq;
        v[6] = call.GetCallSign();
        v[7] = homeSign;
        v[9] = c.rptSent;
        v[10] = c.nmbSent;
        v[11] = c.rptRcvd;
        v[12] = c.nmbRcvd;
        v[14] = c.myGrid;
        v[15] = c.txPower;
        v[16] = comment;
        v[17] = T(texts::AdifImportedMark);
        ++counts.imported;
    }

    if (!deletions.empty()) {
        wxSQLite3Statement st = ContestDbStatement(
            db, wxT("DELETE FROM contLog                                         WHERE sql_rowId = ?;"));
        for (long long rowId : deletions) {
            st.Bind(1, wxLongLong(rowId));
            st.ExecuteUpdate();
            st.Reset();
        }
    }

    std::int64_t key = LowestContactKey(db, options.nowSeconds);
    wxSQLite3Statement st = ContestDbStatement(db, T(ImportSql));
    int written = 0;
    for (const PlannedRow& row : plan) {
        if (++written % 500 == 0)
            Progress(options, contacts + static_cast<int>(1LL * written * contacts / static_cast<long long>(plan.size())),
                     total);
        if (row.cancelled)
            continue;
        for (int i = 0; i < 18; ++i)
            st.Bind(i + 1, row.values[i]);
        st.Bind(19, wxString::Format(wxT("%lld"), static_cast<long long>(--key)));
        st.ExecuteUpdate();
        st.Reset();
    }
    Progress(options, total, total);

    if (options.contest == 6)
        UpdateActivatedLocators(db);
    return counts;
}

}  // namespace

wxString AdifCommentWithLocator(const wxString& comment, const wxString& grid)
{
    if (grid.empty() || !(IsLocator(grid) || IsLocator4(grid)) || comment.BeforeFirst(' ') == grid)
        return comment;
    return grid + wxT(" ") + comment;
}

AdifImportCounts ImportAdifLog(wxSQLite3Database& db, const AdifLog& log, const AdifImportOptions& options)
{
    AdifImportCounts counts;
    RunInWriteTransaction(db, [&] { counts = PlanAndWrite(db, log, options); });
    return counts;
}

wxString AdifCountsMessage(const AdifImportCounts& c, const std::vector<AdifReject>& rejects, std::size_t listed)
{
    wxString text = wxString::Format(T(texts::AdifCounts), c.inFile, c.rejected, c.duplicate, c.imported,
                                     c.replaced, c.unknownData);
    if (rejects.empty())
        return text;
    text += T(texts::AdifRejectedHeading);
    for (std::size_t i = 0; i < rejects.size() && i < listed; ++i) {
        const AdifReject& r = rejects[i];
        text += wxString::Format(T(texts::AdifRejectedLine), r.record, r.line, Shown(r.callSign, 20), T(r.reason));
    }
    if (rejects.size() > listed)
        text += wxString::Format(T(texts::AdifRejectedMore), static_cast<int>(rejects.size() - listed));
    return text;
}

AdifImportRun RunAdifImport(const AdifImportRequest& request)
{
    AdifImportRun run;
    std::string bytes;
    if (!ReadFileWhole(request.path, bytes)) {
        CurrentAsker().Ask(wxString::Format(T(texts::AdifCannotOpen), request.path), T(texts::AdifCannotOpenCaption),
                           AskOk | AskIconError);
        run.outcome = AdifImportOutcome::CannotOpen;
        return run;
    }
    const AdifLog log = ReadAdif(bytes);
    bytes.clear();
    bytes.shrink_to_fit();

    const int contest = Shell().ContestNumber;
    wxString own = GetField(Config().cf_Contest);
    own.Trim(true);
    wxString other = own;
    const bool vhfUhf = contest == 6 && request.vhfUhfChosen;
    if (vhfUhf) {
        other = T(ContestNames[7]);
        other.Trim(true);
    }
    if (log.contestId != own && log.contestId != other) {
        const wxString question = wxString::Format(T(texts::AdifOtherContest), Shown(log.contestId, 60)) +
                                  wxString::Format(T(texts::AdifOtherContestEval), wxString(), own) +
                                  T(texts::AdifContinue);
        if (CurrentAsker().Ask(question, T(texts::AdifImportCaption), AskYesNo | AskIconQuestion) != Answer::Yes) {
            run.outcome = AdifImportOutcome::Refused;
            return run;
        }
    }
    if (!log.hasHeader) {
        CurrentAsker().Ask(T(texts::AdifNoHeader), T(texts::AdifNoHeaderCaption), AskOk);
        run.outcome = AdifImportOutcome::NoHeader;
        return run;
    }

    AdifImportOptions options;
    options.contest = contest;
    options.match = request.match;
    options.sameDayRule = vhfUhf;
    options.nowSeconds = CurrentClock().NowSeconds();
    options.progress = request.progress;
    for (;;) {
        try {
            ContestDbUse use;
            run.counts = ImportAdifLog(use.db(), log, options);
            break;
        } catch (const ContestDbCancelled&) {
            run.outcome = AdifImportOutcome::Cancelled;
            return run;
        } catch (const wxSQLite3Exception& e) {
            if (IsBusyError(e) && AskRetryBusy())
                continue;
            throw;
        }
    }
    if (request.rescore)
        request.rescore();
    else
        RunScanDups(contest, wxT("All"));
    run.rejects = log.rejects;
    CurrentAsker().Ask(AdifCountsMessage(run.counts, run.rejects), T(texts::AdifCountsCaption), AskOk);
    run.outcome = AdifImportOutcome::Imported;
    return run;
}
