#include "config/backup.h"

#include "config/config_more_texts.h"
#include "core/asker.h"
#include "core/dbmngr.h"
#include "core/fatal_report.h"
#include "core/file_replace.h"
#include "core/config_record.h"
#include "core/number_text.h"
#include "core/shell_state.h"

#include <wx/filename.h>
#include <wx/wxsqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

using namespace page_texts;

fs::path PathOf(const wxString& text) { return fs::path(std::string(text.fn_str())); }

void Tell(const wxString& message, int icon)
{
    CurrentAsker().Ask(message, T(BackupErrorCaption), AskOk | icon);
}

class BkUpProgress : public wxSQLite3BackupProgress {
public:
    explicit BkUpProgress(const BackupProgress& progress) : progress_(progress) {}
    bool Progress(int total, int remaining) override
    {
        if (progress_)
            progress_(BackupPercent(total, remaining));
        return true;
    }

private:
    const BackupProgress& progress_;
};

void RemoveQuietly(const fs::path& path)
{
    std::error_code ec;
    fs::remove(path, ec);
}

// Makes a rename in `folder` durable.
void SyncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The configuration file, when it is newer than its copy.  The previous
// copy is renamed to "QuonLog.CFK" first and removed once the new copy is
// complete.
bool BackupConfigFile(const fs::path& source, const fs::path& folder)
{
    std::error_code ec;
    if (!fs::exists(source, ec))
        return true;  // nothing to copy
    const fs::file_time_type sourceTime = fs::last_write_time(source, ec);
    if (ec)
        return true;
    const fs::path target = folder / "QuonLog.CF3";
    const fs::path previous = folder / "QuonLog.CFK";
    const bool hadCopy = fs::exists(target, ec);
    if (hadCopy) {
        const fs::file_time_type targetTime = fs::last_write_time(target, ec);
        if (!ec && sourceTime <= targetTime)
            return true;  // the copy is up to date
    }

    const wxString targetText = wxString::FromUTF8(target.string().c_str());
    std::string bytes;
    bool copied = ReadFileWhole(wxString::FromUTF8(source.string().c_str()), bytes);
    if (copied) {
        if (hadCopy) {
            RemoveQuietly(previous);
            fs::rename(target, previous, ec);
        }
        copied = ReplaceFileWhole(targetText, bytes);
    }
    if (!copied) {
        Tell(wxString::Format(T(BackupConfigFailed), targetText), AskIconError);
        return false;
    }
    RemoveQuietly(previous);
    return true;
}

// The contest database by SQLite's online backup, into a temporary file
// that replaces the previous backup only when the copy is complete.
bool BackupDatabaseFile(const fs::path& folder, const BackupProgress& progress)
{
    if (!wxFileName::FileExists(ContestDbPath()))
        return true;  // no database yet
    const fs::path target = folder / "QuonLog.db3";
    const fs::path temp = folder / ".QuonLog.db3.backup";
    const wxString targetText = wxString::FromUTF8(target.string().c_str());
    auto cleanUp = [&temp]() {
        RemoveQuietly(temp);
        RemoveQuietly(fs::path(temp.string() + "-journal"));
        RemoveQuietly(fs::path(temp.string() + "-wal"));
        RemoveQuietly(fs::path(temp.string() + "-shm"));
    };
    cleanUp();

    wxSQLite3Database* db = nullptr;
    try {
        db = GetContestDb();
    } catch (ContestDbCancelled&) {
        return false;  // the operator gave up waiting: nothing taken, nothing written
    } catch (wxSQLite3Exception& e) {
        FreeContestDb();
        ReportException(e, wxT("backup"), __LINE__);
    }

    wxString failure;
    try {
        BkUpProgress callback(progress);
        db->Backup(&callback, wxString::FromUTF8(temp.string().c_str()));
    } catch (wxSQLite3Exception& e) {
        failure = e.GetMessage();
    }
    FreeContestDb();

    if (failure.empty()) {
        std::error_code ec;
        fs::rename(temp, target, ec);
        if (ec)
            failure = wxString::FromUTF8(ec.message().c_str());
        else
            SyncFolder(folder);
    }
    if (!failure.empty()) {
        cleanUp();
        Tell(wxString::Format(T(BackupDatabaseFailed), targetText, failure), AskIconError);
        return false;
    }
    if (progress)
        progress(100);
    return true;
}

}  // namespace

int BackupPercent(int total, int remaining)
{
    if (total <= 0)
        return 100;
    return static_cast<int>(static_cast<double>(total - remaining) / total * 100.0);
}

BackupDatabases::BackupDatabases(const wxString& backupFolder, const BackupProgress& progress)
    : folder(backupFolder)
{
    ok = true;
    if (folder.empty() || !wxFileName::DirExists(folder)) {
        Tell(wxString::Format(T(BackupPathNotFound), folder), AskIconInformation);
        ok = false;
        return;
    }
    const fs::path target = PathOf(folder);

    // A backup into the contest's own folder would replace the database in
    // use by its copy.
    const ShellState& shell = Shell();
    std::error_code ec;
    for (const wxString& own : {shell.ContestFolder, shell.ConfigFolder}) {
        if (!own.empty() && fs::equivalent(target, PathOf(own), ec)) {
            Tell(wxString::Format(T(BackupIntoContestFolder), folder), AskIconError);
            ok = false;
            return;
        }
    }

    if (progress)
        progress(0);
    // The record file lies in the configuration folder (for a remote
    // station not the folder of the shared database).
    const wxString configFolder = shell.ConfigFolder.empty() ? shell.ContestFolder : shell.ConfigFolder;
    if (!configFolder.empty() && !BackupConfigFile(PathOf(ConfigFilePath(configFolder)), target))
        ok = false;
    if (!shell.ContestFolder.empty() && !BackupDatabaseFile(target, progress))
        ok = false;
}
