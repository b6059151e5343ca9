/*
 * Adds an operator's prefix or call sign to the prefix text file and carries the change on to the
 * country database and the logged contacts. SavePrefix drives it in a fixed order: check the
 * input, read the file, insert the record, replace the file, import it, re-derive the contacts,
 * then re-score where the contest's rule asks for it. The list entries are both display text and
 * data: the text built for the list is split again into name, continent and zones when one is
 * chosen. The re-score rule and the rescorer are shared by the whole program, start empty and are
 * tested before each call.
 */
#include "core/dxprfx.h"

#include "core/file_replace.h"

#include "core/arcall.h"
#include "core/asker.h"
#include "core/dbmngr.h"
#include "core/fatal_report.h"
#include "core/number_text.h"
#include "core/outside_file.h"
#include "core/text_field.h"
#include "core/shell_state.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/wxsqlite3.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <iterator>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// A static inside a function is built on first use, so a setter may be called at any time, even
// while other globals are still being constructed.
LogRescorer& Rescorer()
{
    static LogRescorer rescorer;
    return rescorer;
}

CountryRescoreRule& CountryRescore()
{
    static CountryRescoreRule rule;
    return rule;
}

wxString TrimLeft(const wxString& text)
{
    wxString t = text;
    t.Trim(false);
    return t;
}

bool IsAsciiAlnum(wxUniChar c)
{
    return (c >= wxT('A') && c <= wxT('Z')) || (c >= wxT('a') && c <= wxT('z')) || (c >= wxT('0') && c <= wxT('9'));
}

void Tell(const char* text, const char* caption)
{
    CurrentAsker().Ask(wxString::FromUTF8(text), wxString::FromUTF8(caption), AskOk | AskIconExclamation);
}

// Writes `bytes` to "dxtemp.txt" beside `target` and renames it over the
// target; every write, the flush and the close are checked.  On failure the
// target is as it was.
bool ReplaceFile(const wxString& target, const std::string& bytes)
{
    return ReplaceFileWhole(target, bytes, wxT("dxtemp.txt"));
}

}  // namespace

wxString EntityListEntry(const wxString& name, const wxString& continent, const wxString& ituZone,
                         const wxString& cqZone)
{
    return Trimmed(name) + wxT(" (") + Trimmed(continent) + wxT("):  ") + Trimmed(ituZone) + wxT(":  ") +
           Trimmed(cqZone);
}

wxArrayString ReadEntityList()
{
    wxArrayString entries;
    if (!DxccAvailable())  // missing, or reported as unreadable
        return entries;
    try {
        wxSQLite3Database db;
        // Read-only, so that filling the list can neither create nor change the database.
        db.Open(DxccDbPath(), wxEmptyString, WXSQLITE_OPEN_READONLY);
        // Waits up to 5 seconds for another connection's lock before the query fails as busy.
        db.SetBusyTimeout(5000);
        wxSQLite3ResultSet rows = db.ExecuteQuery(
            wxT("SELECT dxcc_cName, dxcc_Cont, dxcc_ituZone, dxcc_cqZone FROM dxccTbl ORDER BY dxcc_cName, dxcc_rowId;"));
        std::set<wxString> listed;
        while (rows.NextRow()) {
            const wxString entry =
                EntityListEntry(rows.GetAsString(0), rows.GetAsString(1), rows.GetAsString(2), rows.GetAsString(3));
            // For "Australia (Oc):  59:  30" the key is "Australia (Oc)", so a later row with
            // other zones is dropped. The order by dxcc_rowId within a name decides which zones
            // are kept.
            const wxString key = entry.BeforeFirst(wxT(':'));  // entity and continent
            if (listed.insert(key).second)
                entries.Add(entry);
        }
        rows.Finalize();
        db.Close();
    } catch (const wxSQLite3Exception& e) {
        ReportException(e, wxT("dxprfx"), __LINE__);
    }
    return entries;
}

// Takes "Australia (Oc):  59:  30" apart into "Australia", "Oc", "59" and "30". The record is
// written only after the checks have passed, so on false it keeps its earlier values.
bool SplitEntityEntry(const wxString& entry, PrefixRecord& record)
{
    const int colon = entry.Find(wxT(':'));
    if (colon == wxNOT_FOUND)
        return false;
    const wxString head = entry.Left(colon);
    const int open = head.Find(wxT('('));
    const int close = head.Find(wxT(')'), true);
    if (open == wxNOT_FOUND || close == wxNOT_FOUND || close < open)
        return false;
    record.name = Trimmed(head.Left(open));
    record.continent = Trimmed(head.Mid(open + 1, close - open - 1));
    const wxString rest = entry.Mid(colon + 1);
    // BeforeFirst gives the whole text when there is no second colon: the rest is then all ITU
    // zone, and the CQ zone is empty.
    record.ituZone = TrimLeft(rest.BeforeFirst(wxT(':')));
    record.cqZone = rest.Find(wxT(':')) == wxNOT_FOUND ? wxString() : TrimLeft(rest.AfterFirst(wxT(':')));
    return true;
}

// "vk0qzx" with "Australia (Oc):  59:  30" gives "VK0QZX:Australia:Oc:59:30:". The result of the
// split is not tested here, so the caller must have checked the entry, as SavePrefix does.
wxString PrefixRecordLine(const wxString& prefixText, const wxString& entry)
{
    PrefixRecord record;
    SplitEntityEntry(entry, record);
    return Trimmed(prefixText).Upper() + wxT(":") + record.name + wxT(":") + record.continent + wxT(":") +
           record.ituZone + wxT(":") + record.cqZone + wxT(":");
}

PrefixFieldEdit FilterPrefixField(const wxString& text, long insertionPoint)
{
    PrefixFieldEdit edit;
    edit.insertionPoint = insertionPoint;
    wxString t = Trimmed(text);
    // Looks at the last character only and drops at most one: "VK0-" with the insertion point at 4
    // becomes "VK0" with 3, and the bell is asked for.
    if (!t.empty() && !IsAsciiAlnum(t.Last())) {
        t.RemoveLast();
        edit.bell = true;
        --edit.insertionPoint;
    }
    edit.text = t.Upper();
    const long length = static_cast<long>(edit.text.length());
    // Trimmed blanks can leave the insertion point past the end: "VK  " with 4 ends at 2.
    if (edit.insertionPoint > length)
        edit.insertionPoint = length;
    if (edit.insertionPoint < 0)
        edit.insertionPoint = 0;
    return edit;
}

std::string AddRecordToPrefixText(const std::string& fileBytes, const std::string& recordLine)
{
    std::string out;
    int markers = 0;
    std::size_t from = 0;
    while (from < fileBytes.size()) {
        std::size_t end = fileBytes.find('\n', from);
        // Each piece keeps its own newline, and a last line without one runs to the end of the
        // file, so the existing lines are copied byte for byte.
        end = end == std::string::npos ? fileBytes.size() : end + 1;
        const std::string line = fileBytes.substr(from, end - from);
        // The count goes up only on marker lines. The second marker takes the record in front of
        // it; any further ones are merely copied, so the record is written once.
        if (IsPrefixMarkerLine(line) && ++markers == 2)
            out += recordLine + "\n";  // the data end: the record goes just before it
        out += line;
        from = end;
    }
    if (markers >= 2)
        return out;

    // Without an end marker the data would run on, or never start: close
    // the data with markers of our own rather than lose the record.
    if (!out.empty() && out.back() != '\n')
        out += "\n";
    if (markers == 0)
        out += std::string(texts::PrefixStartMarker) + "\n";
    out += recordLine + "\n";
    out += std::string(texts::PrefixEndMarker) + "\n";
    return out;
}

int RederiveContactCountries(const wxString& prefixText, const wxString& name, const wxString& continent)
{
    const wxString base = arCall(Trimmed(prefixText).Upper()).baseCall;  // as the record has it
    if (base.empty())
        return 0;  // designators alone name no station: no contact carries them
    const wxString country = Trimmed(name);
    for (;;) {
        // Starts at 0 on every pass: a pass that failed was rolled back, and its count must not
        // carry over into the retry.
        int changed = 0;
        try {
            // No contest folder or no log yet: there are no contacts (and a
            // use of the shared connection would create the database).
            if (Shell().ContestFolder.empty() || !wxFileExists(ContestDbPath()))
                return 0;
            ContestDbUse use;
            wxSQLite3Database& db = use.db();
            if (!db.TableExists(wxT("contLog")))
                return 0;
            // Compares as many leading characters of the home sign as the base call has, three for
            // "VK0". An equality test on substr treats no character as a wildcard.
            wxSQLite3Statement query = db.PrepareStatement(
                wxT("SELECT sql_rowId, sql_callSign FROM contLog WHERE substr(sql_homeSign, 1, ?) = ? "
                    "ORDER BY sql_homeSign;"));
            query.Bind(1, static_cast<int>(base.length()));
            query.Bind(2, base);
            std::vector<wxLongLong> rowIds;
            wxSQLite3ResultSet rows = query.ExecuteQuery();
            while (rows.NextRow()) {
                // The stored call sign is parsed again, and its own base call must begin with the
                // prefix too; a match on the home sign alone is not enough.
                if (arCall(rows.GetAsString(1)).baseCall.StartsWith(base))
                    rowIds.push_back(rows.GetInt64(0));
            }
            // The row ids are all collected and the query closed before the update, so the table
            // is not changed while it is being read.
            rows.Finalize();
            query.Finalize();
            if (rowIds.empty())
                return 0;

            wxSQLite3Statement update = db.PrepareStatement(
                wxT("UPDATE contLog SET sql_Country = ?, sql_Contnt = ? WHERE sql_rowId = ?;"));
            // All of them or none.
            db.Begin();
            try {
                for (const wxLongLong& rowId : rowIds) {
                    update.Bind(1, country);
                    update.Bind(2, continent);
                    update.Bind(3, rowId);
                    changed += update.ExecuteUpdate();
                    update.Reset();
                }
                db.Commit();
            } catch (const wxSQLite3Exception&) {
                // SQLite ends the transaction by itself on some errors. Autocommit is then on
                // again, and a Rollback would throw a new error in place of the first.
                if (!db.GetAutoCommit())
                    db.Rollback();
                // Passed on to the outer handlers, where a busy database can be tried again from
                // the start.
                throw;
            }
            update.Finalize();
            return changed;
        } catch (const ContestDbCancelled&) {
            return 0;  // the operator stopped waiting for another station: nothing written
        } catch (wxSQLite3Exception& e) {
            if (IsBusyError(e) && AskRetryBusy())
                continue;
            ReportException(e, wxT("dxprfx"), __LINE__);
        }
    }
}

void SetLogRescorer(LogRescorer rescorer) { Rescorer() = std::move(rescorer); }

void SetCountryRescoreRule(CountryRescoreRule rule) { CountryRescore() = std::move(rule); }

bool ReimportPrefixFile()
{
    DXCCDB db(false, wxT("DXPrfxDialog"));
    const bool imported = db.ImportPrefixes();
    if (imported)
        TellOverlongPrefixLines(PrefixFilePath());
    return imported;
}

PrefixSaveOutcome SavePrefix(const wxString& prefixText, const wxString& entry)
{
    PrefixSaveOutcome outcome;
    // This check and the next return the default outcome, StayOpen, before anything is read or
    // written.
    if (Trimmed(prefixText).empty()) {
        Tell(texts::NoPrefixToSave, texts::CountrySaveCaption);
        return outcome;
    }
    PrefixRecord chosen;
    if (entry.empty() || !SplitEntityEntry(entry, chosen)) {
        Tell(texts::NoCountrySelected, texts::CountrySaveCaption);
        return outcome;
    }

    // The file as it is (none yet counts as empty); a short one starts
    // again from the header.
    const wxString path = PrefixFilePath();
    std::string bytes;
    if (wxFileExists(path)) {
        OutsideFileError error = OutsideFileError::None;
        // A file that exists but cannot be read ends the save here. Going on with empty bytes
        // would replace the operator's additions with a bare header.
        if (!ReadOutsideFile(path, FileBound::ReferenceList, bytes, &error)) {
            // The general message appears only if the call before it has not told the operator
            // about the refusal.
            if (!TellRefusedOutsideFile(path, error, FileBound::ReferenceList,
                                        wxString::FromUTF8(texts::CreateDxFileCaption)))
                Tell(texts::CannotCreateDxFile, texts::CreateDxFileCaption);
            outcome.result = PrefixSaveResult::FileError;
            return outcome;
        }
    }
    if (static_cast<long>(bytes.size()) < PrefixFileMinBytes)
        bytes = texts::PrefixFileHeader;

    const std::string line = ToLatin1(PrefixRecordLine(prefixText, entry));
    if (!ReplaceFile(path, AddRecordToPrefixText(bytes, line))) {
        Tell(texts::CannotCreateDxFile, texts::CreateDxFileErrorCaption);
        outcome.result = PrefixSaveResult::FileError;
        return outcome;
    }

    // The file was just written: import it now, whatever the file times say.
    ReimportPrefixFile();

    // Comes before the re-score, which has to see the new countries in the log.
    outcome.contactsChanged = RederiveContactCountries(prefixText, chosen.name, chosen.continent);
    const int contest = Shell().ContestNumber;
    // The rule is tested before it is called, because calling an empty std::function throws.
    if (CountryRescore() && CountryRescore()(contest)) {
        outcome.rescore = true;
        if (Rescorer())
            Rescorer()(contest, wxT("All"));
        // Reached only when a re-score is due; otherwise the flag stays false whatever the
        // database type.
        outcome.countForNetwork = GetField(Config().cf_DbType) != wxT("Locl");
    }
    outcome.result = PrefixSaveResult::Saved;
    return outcome;
}
