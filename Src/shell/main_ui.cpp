// The program.  For now it loads the settings and the configuration record,
// checks the contest database and shows what it found.
#include "core/dbchk.h"
#include "core/dbmngr.h"
#include "core/fatal_report.h"
#include "core/fonts_ui.h"
#include "core/settings.h"
#include "shell/config_record.h"
#include "shell/message_asker_ui.h"
#include "shell/shell_state.h"

#include <wx/filename.h>
#include <wx/wx.h>
#include <wx/wxsqlite3.h>

namespace {

MessageBoxAsker messageAsker;

wxString DescribeDatabase()
{
    ShellState& shell = Shell();
    if (shell.ContestFolder.empty())
        return wxT("No contest configured yet (no \"/Config/cfPath\" in Quon4.ini).");
    const wxString path = ContestDbPath();
    if (!ContestDatabaseExists(path))
        return wxT("Contest folder: ") + shell.ContestFolder + wxT("\nNo contest database yet.");
    long contacts = 0;
    try {
        ContestDbUse use;
        if (use.db().TableExists(wxT("contLog")))
            contacts = use.db().ExecuteScalar("SELECT count(*) FROM contLog;");
    } catch (wxSQLite3Exception& e) {
        ReportException(e, wxT("quon"), __LINE__);
    }
    return wxString::Format(wxT("Contest database opened: %s\nContacts in the log: %ld"), path, contacts);
}

class QuonApp : public wxApp {
public:
    bool OnInit() override
    {
        SetAppName(wxT("Quon4"));
        SetAsker(&messageAsker);
        MakeSharedFonts();
        settings_ = std::make_unique<Settings>(wxFileName::GetCwd() + wxT("/Quon4.ini"));
        ShellState& shell = Shell();
        shell.AppConfig = settings_.get();
        shell.ConfigFolder = settings_->Read(Key::ConfigPath);

        ContestConfig& record = Config();
        record.Clear();
        SetConfigDefaults(record);
        const ConfigLoadOutcome outcome =
            LoadConfigRecord(shell.ConfigFolder, record, shell.ContestNumber, shell.ConfigLoaded, messageAsker);
        if (outcome == ConfigLoadOutcome::Abort)
            return false;
        const wxString host = wxString::FromUTF8(record.cf_HostFolder);
        shell.ContestFolder = host.empty() ? shell.ConfigFolder : host;
        if (!shell.ContestFolder.empty()) {
            DbCheck check(shell.ContestFolder, shell.ContestFolder != shell.ConfigFolder, nullptr);
            (void)check;
        }

        auto* frame = new wxFrame(nullptr, wxID_ANY, wxT("Quon"), wxDefaultPosition, wxSize(640, 200));
        auto* panel = new wxPanel(frame);
        auto* text = new wxStaticText(panel, wxID_ANY, DescribeDatabase(), wxPoint(20, 20));
        text->SetFont(*Font11ArialBold);
        frame->Show();
        return true;
    }

    int OnExit() override
    {
        ResetContestDb();
        FreeSharedFonts();
        SetAsker(nullptr);
        Shell().AppConfig = nullptr;
        settings_.reset();
        return 0;
    }

private:
    std::unique_ptr<Settings> settings_;
};

}  // namespace

wxIMPLEMENT_APP(QuonApp);
