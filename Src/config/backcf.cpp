/*
 * Turns the two stored backup texts into dialog rows and back, and writes or empties them on
 * request. Reading runs from the settings through SplitBackupConfig to InitialBackupDialog, which
 * replaces unknown labels by defaults; saving runs through CleanBackupPath and BackupConfigText.
 * No state is held here, the settings object is the only store.
 */
#include "config/backcf.h"

#include "config/config_more_texts.h"
#include "config/save_checks.h"
#include "core/asker.h"
#include "core/number_text.h"

#include <wx/filename.h>

namespace {

// These texts are stored as they stand and later found again by text, so a reworded row no longer
// matches what was saved before.
const char* const PeriodRows[] = {"5 Mins", "10 Mins", "15 Mins", "30 Mins"};
const char* const TypeRows[] = {"Manual", "Automatic"};

}  // namespace

// The counts are given by hand and must follow the lengths of the arrays.
const PickList BackupPeriodList{PeriodRows, 4};
const PickList BackupTypeList{TypeRows, 2};

BackupSettings SplitBackupConfig(const wxString& path, const wxString& config)
{
    BackupSettings s;
    s.path = path;
    if (config.empty())
        return s;
    // A text without any colon goes wholly into the period label and leaves the other two fields
    // empty.
    s.periodLabel = config.BeforeFirst(wxT(':'));
    const wxString rest = config.AfterFirst(wxT(':'));
    s.typeLabel = rest.BeforeFirst(wxT(':'));
    s.bellField = rest.AfterFirst(wxT(':'));
    return s;
}

BackupSettings ReadBackupSettings(const Settings& settings)
{
    return SplitBackupConfig(settings.Read(Key::BackupPath), settings.Read(Key::BackupConfig));
}

BackupDialogState InitialBackupDialog(const BackupSettings& stored, const wxString& runningDbType)
{
    BackupDialogState d;
    d.path = stored.path;
    const int period = BackupPeriodList.Find(stored.periodLabel);
    d.period = period >= 0 ? period : 1;
    // The stored type is passed over here, even "Automatic"; as the box is disabled, a later save
    // writes "Manual".
    if (runningDbType == wxT("Rmte")) {
        d.type = 0;
        d.typeEnabled = false;
    } else {
        const int type = BackupTypeList.Find(stored.typeLabel);
        d.type = type >= 0 ? type : 0;
    }
    d.bell = stored.bellField.empty() || stored.bellField.Contains(wxT("TRUE"));
    return d;
}

wxString BackupConfigText(const wxString& periodLabel, const wxString& typeLabel, bool bell)
{
    return wxString::Format(wxT("%s:%s:%s"), periodLabel, typeLabel, bell ? wxT("TRUE") : wxT("FALSE"));
}

wxString CleanBackupPath(const wxString& text)
{
    wxString path = text;
    // Blanks can hide a separator and a separator can hide blanks, so both are stripped in turn:
    // "/data/ / " shrinks to "/data/ ", then to "/data".
    for (;;) {
        path.Trim(true);
        if (path.length() > 1 && (path.EndsWith(wxT("\\")) || path.EndsWith(wxT("/"))))
            path.RemoveLast();
        else
            break;
    }
    // Trim changes its own string, so the blank test works on a copy and a path keeps its leading
    // blanks.
    if (path == wxT("\\") || wxString(path).Trim(false).empty())
        path.clear();
    return path;
}

bool SaveBackupSettings(Settings& settings, const wxString& pathText, const wxString& periodLabel,
                        const wxString& typeLabel, bool bell, const std::function<void()>& beep)
{
    const wxString path = CleanBackupPath(pathText);
    if (path.empty()) {
        if (beep)
            beep();
        CurrentAsker().Ask(T(page_texts::BackupNoFolder), T(page_texts::BackupNoFolderCaption),
                           AskOk | AskIconError);
        return false;
    }
    // Nothing is written before this point, so a refused folder leaves the earlier settings as
    // they were.
    settings.Write(Key::BackupPath, path);
    settings.Write(Key::BackupConfig, BackupConfigText(periodLabel, typeLabel, bell));
    settings.Flush();
    return true;
}

bool DeleteBackupSettings(Settings& settings, const std::function<void()>& beep)
{
    if (settings.Read(Key::BackupPath).empty()) {
        if (beep)
            beep();
        return false;
    }
    const Answer answer = CurrentAsker().Ask(T(page_texts::BackupDeleteQuestion),
                                             T(page_texts::BackupDeleteCaption), AskYesNo | AskIconQuestion);
    if (answer == Answer::Yes) {
        // An empty folder counts as no backup configuration.
        settings.Write(Key::BackupPath, wxString());
        settings.Write(Key::BackupConfig, wxString());
        settings.Flush();
    }
    // True after "No" as well: the result says that the dialog ends, not that something was
    // deleted.
    return true;
}

int BackupPeriodMinutes(const wxString& periodLabel)
{
    const int minutes = FieldNumber(periodLabel);
    return minutes > 0 ? minutes : 10;
}

bool BackupFolderHasDatabase(const wxString& folder)
{
    // The backup writes its copy of the database under this same name.
    return wxFileName::FileExists(wxFileName(folder, wxT("QuonLog.db3")).GetFullPath());
}
