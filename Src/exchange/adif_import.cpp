#include "exchange/adif_import.h"

#include "core/arcall.h"
#include "core/asker.h"
#include "core/config_record.h"
#include "core/contact_store.h"
#include "core/core_texts.h"
#include "core/ctables.h"
#include "core/cty_import.h"
#include "core/dbmngr.h"
#include "core/fatal_report.h"
#include "core/globls.h"
#include "core/import_memory.h"
#include "core/import_progress.h"
#include "core/number_text.h"
#include "core/outside_file.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "contests/contest_table.h"
#include "exchange/adif_tables.h"
#include "exchange/adif_texts.h"
#include "exchange/adif_writer.h"
#include "scoring/scans.h"

#include <wx/wxsqlite3.h>

#include <algorithm>
#include <string>

namespace {

// A text read from a file, cut to `most` characters for a message (a damaged
// or hostile file can give a value of any length).
wxString Shown(const wxString& text, std::size_t most)
{
    return text.length() <= most ? text : text.Left(most) + wxT("...");
}

const char* const ImportSql =
    "INSERT INTO contLog (sql_zDTime, sql_bDTime, sql_Mode, sql_Band, sql_iBand, sql_Freq, sql_callSign, "
    "sql_homeSign, sql_Status, sql_rptSent, sql_nmbSent, sql_rptRcvd, sql_nmbRcvd, sql_Points, sql_ALctr, "
    "sql_txPower, sql_Name, sql_Imp, sql_Country, sql_Contnt, sql_Multpl, sql_Seq) "
    "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?);";

// EchoLink has no frequency of its own; its MHz label is past every band's.
const char* const EchoLinkMHz = "400000";

std::string MatchKey(const wxString& homeSign, const wxString& band, const wxString& when)
{
    std::string key(homeSign.utf8_str());
    key += '\x1f';
    key += band.utf8_str();
    key += '\x1f';
    key += when.utf8_str();
    return key;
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

// The worked country of a record as Log QSO stored it: its name, its
// continent and the picked mark (sql_Country, sql_Contnt, sql_Multpl).
struct StoredCountry {
    wxString country, continent, picked;
};

// The country a record carries when it is well formed: a name without
// control characters and, when the record has one, a continent of ADIF's
// codes.  Nothing otherwise.
StoredCountry CarriedCountry(const AdifContact& c)
{
    StoredCountry stored;
    const wxString country = TrimBoth(c.country);
    for (wxUniChar ch : country)
        if (ch < 32 || ch == 127)
            return stored;
    std::string continent;
    const wxString code = TrimBoth(c.continent);
    if (!code.empty() && !StoredContinent(std::string(code.Upper().utf8_str()), continent))
        return stored;
    if (country.empty())
        return stored;
    stored.country = country;
    stored.continent = wxString::FromUTF8(continent.c_str());
    if (TrimBoth(c.countryPicked).CmpNoCase(T(AdifCountryPickedMark)) == 0)
        stored.picked = T(AdifCountryPickedMark);
    return stored;
}

// A read error of the file in the middle of the import.
struct AdifFileFailed {
    OutsideFileError error;
};

// The file read otherwise while it was stored than when it was checked.
struct AdifFileChanged {};

}  // namespace

std::uint64_t KeyHashSet::Hash(const std::string& key)
{
    // FNV-1a, then mixed so that the low bits pick the slot well.
    std::uint64_t h = 14695981039346656037ULL;
    for (unsigned char c : key) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return h == 0 ? 1 : h;
}

void KeyHashSet::Reserve(std::size_t count)
{
    std::size_t capacity = 16;
    while (capacity < 2 * count)
        capacity *= 2;
    if (capacity <= slots_.size())
        return;
    std::vector<std::uint64_t> old(capacity, 0);
    old.swap(slots_);
    for (std::uint64_t hash : old)
        if (hash != 0)
            slots_[Slot(hash)] = hash;
}

std::size_t KeyHashSet::Slot(std::uint64_t hash) const
{
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = static_cast<std::size_t>(hash) & mask;
    while (slots_[at] != 0 && slots_[at] != hash)
        at = (at + 1) & mask;
    return at;
}

bool KeyHashSet::Insert(std::uint64_t hash)
{
    Reserve(size_ + 1);
    std::uint64_t& slot = slots_[Slot(hash)];
    if (slot == hash)
        return false;
    slot = hash;
    ++size_;
    return true;
}

bool KeyHashSet::Contains(std::uint64_t hash) const { return !slots_.empty() && slots_[Slot(hash)] == hash; }

AdifLogWriter::AdifLogWriter(wxSQLite3Database& db, const AdifImportOptions& options)
    : db_(db), options_(options), locators_(AdifHasLocators(*options.contest))
{
    // The hashes of the log's keys: base call, band and contact time of
    // every stored contact, joined as the stored bytes and read without
    // conversion.
    if (options.match != AdifMatch::Import || options.sameDayRule) {
        const int stored = db.ExecuteScalar("SELECT count(*) FROM contLog;");
        if (options.match != AdifMatch::Import)
            held_.Reserve(static_cast<std::size_t>(stored));
        wxSQLite3ResultSet rs = db.ExecuteQuery(
            "SELECT CAST(ifnull(sql_homeSign, '') || char(31) || ifnull(sql_Band, '') || char(31) || "
            "ifnull(sql_zDTime, '') AS BLOB) FROM contLog;");
        std::string key;
        while (rs.NextRow()) {
            int length = 0;
            const unsigned char* bytes = rs.GetBlob(0, length);
            key.assign(reinterpret_cast<const char*>(bytes), bytes ? static_cast<std::size_t>(length) : 0);
            if (options.match != AdifMatch::Import)
                held_.Insert(KeyHashSet::Hash(key));
            if (options.sameDayRule) {
                // Up to the date of the contact time (its first 10 characters).
                const std::size_t timeAt = key.rfind('\x1f') + 1;
                key.resize(timeAt + std::min<std::size_t>(10, key.size() - timeAt));
                days_.Insert(KeyHashSet::Hash(key));
            }
        }
    }
    key_ = LowestContactKey(db, options.nowSeconds);
    insert_ = ContestDbStatement(db, T(ImportSql));
    remove_ = ContestDbStatement(
        db, wxT("DELETE FROM contLog                                         WHERE sql_rowId = ?;"));
    // A missing base call, band or time matches an empty one.
    if (options.match != AdifMatch::Import)
        matching_ = ContestDbStatement(
            db, wxT("SELECT sql_rowId FROM contLog WHERE sql_homeSign = ?1 AND sql_Band = ?2 AND sql_zDTime = ?3 "
                    "UNION ALL SELECT sql_rowId FROM contLog WHERE ?1 = '' AND sql_homeSign IS NULL AND "
                    "ifnull(sql_Band, '') = ?2 AND ifnull(sql_zDTime, '') = ?3;"));
    // The contact time from the date (?3) up to the next one (?4).
    if (options.sameDayRule)
        sameDay_ = ContestDbStatement(
            db, wxT("SELECT 1 FROM contLog WHERE sql_homeSign = ?1 AND sql_Band = ?2 AND sql_zDTime >= ?3 AND "
                    "sql_zDTime < ?4 UNION ALL SELECT 1 FROM contLog WHERE ?1 = '' AND sql_homeSign IS NULL AND "
                    "ifnull(sql_Band, '') = ?2 AND sql_zDTime >= ?3 AND sql_zDTime < ?4 LIMIT 1;"));
}

std::vector<long long> AdifLogWriter::Matching(const wxString& homeSign, const wxString& band, const wxString& when)
{
    std::vector<long long> rows;
    matching_.Bind(1, homeSign);
    matching_.Bind(2, band);
    matching_.Bind(3, when);
    {
        wxSQLite3ResultSet rs = matching_.ExecuteQuery();
        while (rs.NextRow())
            rows.push_back(rs.GetInt64(0).GetValue());
    }
    matching_.Reset();
    return rows;
}

bool AdifLogWriter::SameDay(const wxString& homeSign, const wxString& band, const wxString& date)
{
    // The first text after every contact time of the date: its last
    // character one higher.
    wxString next = date;
    if (!next.empty())
        next.Last() = wxUniChar(static_cast<wxUniChar::value_type>(next.Last().GetValue() + 1));
    sameDay_.Bind(1, homeSign);
    sameDay_.Bind(2, band);
    sameDay_.Bind(3, date);
    sameDay_.Bind(4, next);
    bool found = false;
    {
        wxSQLite3ResultSet rs = sameDay_.ExecuteQuery();
        found = rs.NextRow();
    }
    sameDay_.Reset();
    return found;
}

void AdifLogWriter::Add(const AdifContact& c)
{
    const arCall call(c.callSign);
    const wxString homeSign = call.GetBaseCall();
    if (options_.sameDayRule) {
        const wxString date = c.zDTime.Left(10);
        const std::uint64_t day = KeyHashSet::Hash(MatchKey(homeSign, c.band, date));
        if (!days_.Insert(day) && SameDay(homeSign, c.band, date))
            return;
    }
    // Only a key whose hash is known already may be in the log.
    if (options_.match != AdifMatch::Import && !held_.Insert(KeyHashSet::Hash(MatchKey(homeSign, c.band, c.zDTime)))) {
        const std::vector<long long> same = Matching(homeSign, c.band, c.zDTime);
        if (!same.empty() && options_.match == AdifMatch::Skip) {
            ++counts_.duplicate;
            return;
        }
        // Replace: the stored contacts, and any this file gave before.
        for (long long rowId : same) {
            remove_.Bind(1, wxLongLong(rowId));
            remove_.ExecuteUpdate();
            remove_.Reset();
            ++counts_.replaced;
        }
    }

    wxString comment = locators_ ? AdifCommentWithLocator(c.comment, c.grid) : c.comment;
    comment.Trim(true);
    const bool echoLink = c.band == T(EchoLinkBandLabel);
    const wxString values[18] = {c.zDTime,
                                 c.bDTime,
                                 c.mode,
                                 c.band,
                                 echoLink ? T(EchoLinkMHz) : BandToMHzAll(c.band),
                                 c.freq,
                                 call.GetCallSign(),
                                 homeSign,
                                 wxString(),
                                 c.rptSent,
                                 c.nmbSent,
                                 c.rptRcvd,
                                 c.nmbRcvd,
                                 wxString(),
                                 c.myGrid,
                                 c.txPower,
                                 comment,
                                 T(texts::AdifImportedMark)};
    for (int i = 0; i < 18; ++i)
        insert_.Bind(i + 1, values[i]);
    // The worked country of this program's own export; otherwise none, and
    // the re-score looks it up from the call where the contest has it.
    const StoredCountry country = options_.carriedCountries ? CarriedCountry(c) : StoredCountry();
    int column = 19;
    for (const wxString* value : {&country.country, &country.continent, &country.picked}) {
        if (value->empty())
            insert_.BindNull(column++);
        else
            insert_.Bind(column++, *value);
    }
    insert_.Bind(22, wxString::Format(wxT("%lld"), static_cast<long long>(--key_)));
    insert_.ExecuteUpdate();
    insert_.Reset();
    ++counts_.imported;
}

AdifImportCounts AdifLogWriter::Finish(const AdifLog& read)
{
    counts_.inFile = read.inFile;
    counts_.rejected = read.rejected;
    counts_.unknownData = read.unknownData;
    if (options_.contest->adifImportAddsActivatedLocators)
        UpdateActivatedLocators(db_);
    return counts_;
}

wxString AdifCommentWithLocator(const wxString& comment, const wxString& grid)
{
    if (grid.empty() || !(IsLocator(grid) || IsLocator4(grid)) || comment.BeforeFirst(' ') == grid)
        return comment;
    return grid + wxT(" ") + comment;
}

AdifImportCounts ImportAdifLog(wxSQLite3Database& db, const AdifLog& log, const AdifImportOptions& options)
{
    AdifImportCounts counts;
    RunInWriteTransaction(db, [&] {
        AdifLogWriter writer(db, options);
        const int total = static_cast<int>(log.contacts.size());
        ReportImportProgress(options.progress, 0, total);
        int done = 0;
        for (const AdifContact& c : log.contacts) {
            writer.Add(c);
            if (++done % 500 == 0)
                ReportImportProgress(options.progress, done, total);
        }
        ReportImportProgress(options.progress, total, total);
        counts = writer.Finish(log);
    });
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
    // The reader keeps the first rejected records only; the counts have all.
    const std::size_t all = std::max(rejects.size(), static_cast<std::size_t>(std::max(c.rejected, 0)));
    const std::size_t shown = std::min(rejects.size(), listed);
    if (all > shown)
        text += wxString::Format(T(texts::AdifRejectedMore), static_cast<int>(all - shown));
    return text;
}

namespace {

// The file read from its first byte into `reader`, a piece at a time;
// `each` runs after every piece (it takes the contacts read so far) and
// returns false to stop early.  Throws AdifFileFailed when a read fails.
void StreamAdifFile(OutsideFile& file, AdifStreamReader& reader, const std::function<bool()>& each)
{
    if (!file.Rewind())
        throw AdifFileFailed{OutsideFileError::CannotOpen};
    bool stopped = false;
    const bool read = file.ReadPieces([&](const char* data, std::size_t size) {
        reader.Feed(data, size);
        stopped = !each();
        return !stopped;
    });
    if (!read)
        throw AdifFileFailed{file.Error()};
    if (stopped)
        return;
    reader.Finish();
    each();
}

// Progress in kilobytes of the file: its first reading (how its text is
// written) and its second (the records stored).
int Kilobytes(std::uint64_t bytes) { return static_cast<int>(bytes / 1024); }

}  // namespace

AdifImportRun RunAdifImport(const AdifImportRequest& request)
{
    AdifImportRun run;
    const auto cannotRead = [&run, &request](OutsideFileError error) {
        if (!TellRefusedOutsideFile(request.path, error, FileBound::AdifFile, T(texts::AdifCannotOpenCaption)))
            CurrentAsker().Ask(wxString::Format(T(texts::AdifCannotOpen), request.path),
                               T(texts::AdifCannotOpenCaption), AskOk | AskIconError);
        run.outcome = AdifImportOutcome::CannotOpen;
        return run;
    };
    const auto changed = [&run, &request] {
        TellOutsideFileChanged(request.path, T(texts::AdifCannotOpenCaption));
        run.outcome = AdifImportOutcome::Changed;
        return run;
    };
    // The file is read as a stream, never whole: a regular file of up to
    // FileBound::AdifFile bytes.
    OutsideFile file;
    if (!file.Open(request.path, FileBound::AdifFile))
        return cannotRead(file.Error());
    const int half = Kilobytes(file.Size());
    const int total = 2 * half + 1;

    bool utf8 = false;
    wxString contestId, programId;
    bool hasHeader = false;
    // What the first reading read: the reading that stores must read the
    // same bytes, or nothing is stored.
    OutsideFileReading checked;
    try {
        // Valid UTF-8 throughout, or else Latin-1: the whole file decides.
        Utf8Check check;
        ReportImportProgress(request.progress, 0, total);
        if (!file.ReadPieces([&](const char* data, std::size_t size) {
                check.Feed(data, size);
                ReportImportProgress(request.progress, Kilobytes(file.Consumed()), total);
                return true;
            }))
            throw AdifFileFailed{file.Error()};
        utf8 = check.Valid();
        checked = file.Reading();
        AdifStreamReader header(utf8);
        StreamAdifFile(file, header, [&header] { return !header.HeaderRead(); });
        contestId = header.Log().contestId;
        hasHeader = header.Log().hasHeader;
        programId = TrimBoth(header.Log().programId);
    } catch (const AdifFileFailed& failed) {
        return cannotRead(failed.error);
    } catch (const ImportCancelled&) {
        run.outcome = AdifImportOutcome::Cancelled;
        return run;
    }

    const ContestDescriptor& contest = DescriptorOf(Shell().ContestNumber);
    wxString own = GetField(Config().cf_Contest);
    own.Trim(true);
    wxString other = own;
    const int alsoImports = contest.adifAlsoImports;
    const bool vhfUhf = alsoImports != 0 && request.vhfUhfChosen;
    if (vhfUhf) {
        other = T(DescriptorOf(alsoImports).name);
    }
    if (contestId != own && contestId != other) {
        const wxString question = wxString::Format(T(texts::AdifOtherContest), Shown(contestId, 60)) +
                                  wxString::Format(T(texts::AdifOtherContestEval), wxString(), own) +
                                  T(texts::AdifContinue);
        if (CurrentAsker().Ask(question, T(texts::AdifImportCaption), AskYesNo | AskIconQuestion) != Answer::Yes) {
            run.outcome = AdifImportOutcome::Refused;
            return run;
        }
    }
    if (!hasHeader) {
        CurrentAsker().Ask(T(texts::AdifNoHeader), T(texts::AdifNoHeaderCaption), AskOk);
        run.outcome = AdifImportOutcome::NoHeader;
        return run;
    }

    AdifImportOptions options;
    options.contest = &contest;
    options.match = request.match;
    options.sameDayRule = vhfUhf;
    options.nowSeconds = CurrentClock().NowSeconds();
    options.carriedCountries = programId == AdifProgramId(T(texts::ProgramVersion));
    for (;;) {
        try {
            ContestDbUse use;
            wxSQLite3Database& db = use.db();
            // The records go in as they are read, all in one transaction: a
            // failure or Cancel leaves the log as it was.
            RunInWriteTransaction(db, [&] {
                AdifLogWriter writer(db, options);
                AdifStreamReader reader(utf8);
                StreamAdifFile(file, reader, [&] {
                    std::vector<AdifContact>& read = reader.Log().contacts;
                    for (const AdifContact& c : read)
                        writer.Add(c);
                    read.clear();
                    ReportImportProgress(request.progress, half + Kilobytes(file.Consumed()), total);
                    return true;
                });
                if (file.Reading() != checked)
                    throw AdifFileChanged();
                run.counts = writer.Finish(reader.Log());
                run.rejects = std::move(reader.Log().rejects);
            });
            GiveBackImportMemory(db);
            break;
        } catch (const ContestDbCancelled&) {
            run.outcome = AdifImportOutcome::Cancelled;
            return run;
        } catch (const ImportCancelled&) {
            run.outcome = AdifImportOutcome::Cancelled;
            return run;
        } catch (const AdifFileFailed& failed) {
            // A file that grew past its bound since it was checked changed.
            if (failed.error != OutsideFileError::TooLarge)
                return cannotRead(failed.error);
            return changed();
        } catch (const AdifFileChanged&) {
            return changed();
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
    CurrentAsker().Ask(AdifCountsMessage(run.counts, run.rejects), T(texts::AdifCountsCaption), AskOk);
    run.outcome = AdifImportOutcome::Imported;
    return run;
}
