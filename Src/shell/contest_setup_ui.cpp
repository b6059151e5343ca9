// The common steps of the contest set-up: what every contest gets before and
// after its own entry-control builder, and the band and mode boxes of a
// contest whose builder is not in the program.
#include "core/dxccdb.h"
#include "contests/contest_table.h"
#include "core/destroy_control_ui.h"
#include "core/fonts_ui.h"
#include "core/namedb.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "shell/contest_dispatch.h"
#include "shell/contest_setup.h"
#include "core/entry_rules.h"
#include "contests/frame_helpers_ui.h"
#include "core/label_ui.h"
#include "contests/ms_text_ctrl_ui.h"
#include "shell/quon_frame_ui.h"
#include "core/shell_state.h"
#include "shell/shell_texts.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {

// The backup folder the backup button stands for ("/Backup/Path").
inline constexpr SettingKey BackupPathKey{"/Backup/Path", ""};

wxString BackupPathSetting()
{
    Settings* settings = Shell().AppConfig;
    return settings ? settings->Read(BackupPathKey) : wxString();
}

wxArrayString ArrayOf(const std::vector<wxString>& items)
{
    wxArrayString array;
    for (const wxString& item : items)
        array.Add(item);
    return array;
}

}  // namespace

void QuonFrame::PrepareContestControls()
{
    ShellState& shell = Shell();
    ContestConfig& record = Config();

    if (!shell.PostContestMode) {
        DestroyControl(dateSpin);
        DestroyControl(hourSpin);
        DestroyControl(minuteSpin);
    }

    const bool enable = !record.cf_ReadOnly;
    for (wxButton* button : {logQsoButton, editQsoButton, recallButton})
        if (button)
            button->Enable(enable);
    // A contest without a worked list or chart disables their buttons; the
    // next contest finds them as the frame made them.
    if (workedListButton)
        workedListButton->Enable(DescriptorOf(shell.ContestNumber).logWindows.workedListOffered);
    if (statisticsButton)
        statisticsButton->Enable();

    // The controls of the previous contest, and what its redraws showed
    // (the country of the last call typed among them).
    DestroyRedrawBoxes();
    DestroyControl(countryCtrls[1]);
    DestroyControl(noticeLabel);
    DestroyControl(callSignLabel);
    DestroyControl(exchSentLabel);
    DestroyControl(nmbRcvdLabel);
    DestroyControl(nameCmntLabel);
    DestroyControl(f5Hint);
    DestroyControl(f6Hint);
    DestroyControl(f7Hint);
    DestroyControl(f8Hint);
    DestroyControl(ActivationLabel);
    DestroyControl(ActivationChoice);
    DestroyControl(f4Hint);
    DestroyControl(aerialLabel);
    focusField = nullptr;
    DestroyControl(callSign);
    DestroyControl(exchSent);
    DestroyControl(nmbRcvd);
    DestroyControl(nameCmnt);
    DestroyControl(infoLabel1);
    DestroyControl(entrySeqCheck);
    DestroyControl(timeToGoCheck);
    DestroyControl(infoLabel2);
    DestroyControl(netStatCheck);
    DestroyControl(prefixCheck);
    DestroyControl(showAllCheck);
    DestroyControl(bandBox);
    DestroyControl(modeBox);
    DestroyControl(bandRangeBox);
    DestroyControl(trvtrLabel);
    DestroyControl(fifthLabel);
    DestroyControl(fifthField);
    DestroyControl(workedTypeBox);
    DestroyControl(workedTypeLabel);
    DestroyControl(workedTypeKeys);
    DestroyControl(scoreLabel1);
    DestroyControl(scoreLabel2);
    DestroyControl(scoreLabel3);
    DestroyControl(aboutButton);
    DestroyControl(backupButton);
    DestroyControl(shireButton);
    DestroyControl(pocHelpButton);
    DestroyControl(startNetButton);
    DestroyControl(logNetButton);

    // About, and the backup button when a backup folder is set.
    rightPanel->SetFont(*FontWindow);
    if (!BackupPathSetting().empty()) {
        backupButton = new wxButton(rightPanel, IdBackupButton, T(texts::BackupButtonLabel), wxPoint(45, 20),
                                    wxSize(65, 20));
        aboutButton = new wxButton(rightPanel, IdAboutButton, T(texts::AboutShortLabel), wxPoint(130, 20),
                                   wxSize(40, 20));
    } else {
        aboutButton = new wxButton(rightPanel, IdAboutButton, T(texts::AboutLabel), wxPoint(130, 20));
    }
    // Here the backup handler runs with the set-up's identifier (6378): it
    // reads the backup settings and colours the button (frame commands).

    DestroyControl(ContestClockLabel);
    DestroyControl(PeriodClockLabel);
    delete statusBox;  // with its controls
    statusBox = nullptr;
    delete freqBox;
    freqBox = nullptr;
    DestroyControl(rigBox);
    DestroyControl(digCheck);
    DestroyControl(echoLinkCheck);
    record.cf_DigMode = 0;

    DestroyControl(dateTimeBox);
    dateTimeBox = new wxStaticBox(entryPanel, wxID_ANY, T(texts::DateTimeBoxTitle), wxPoint(115, 20), wxSize(150, 80),
                                  0, wxT("groupBox"));
    dateTimeBox->SetFont(*Font11ArialBold);
    // The clock labels sit inside the box and stay in front of it.
    dateTimeBox->Lower();

    BuildEntryFields();
    OpenLoggingWindow();
}

void QuonFrame::RefreshSetupReferenceDb(const ContestDescriptor& contest)
{
    switch (contest.referenceDb) {
    case ReferenceDbRefresh::NameDb: {
        NameDB names(true);
        break;
    }
    case ReferenceDbRefresh::CountryDb: {
        DXCCDB countries(true, wxEmptyString);
        break;
    }
    case ReferenceDbRefresh::None:
        break;
    }
}

void QuonFrame::CreateGenericCtrls()
{
    const ContestDescriptor& contest = DescriptorOf(Shell().ContestNumber);
    const GenericEntryBoxes boxes = GenericEntrySetup(contest, Config());
    if (!boxes.shown)
        return;
    leftPanel->SetFont(*FontWindow);
    DestroyControl(bandBox);
    DestroyControl(modeBox);
    const wxArrayString bands = ArrayOf(boxes.bands);
    // 285 high as the contest modules make it, more where the toolkit needs
    // it for the 14 bands of VHF and up (down to the "Mode:" label).
    const int bandHeight = std::max(285, std::min(20 + 22 * static_cast<int>(bands.size()), 330));
    bandBox = new wxRadioBox(leftPanel, IdBandBox, wxEmptyString, wxPoint(110, 20), wxSize(70, bandHeight), bands,
                             1, wxRA_SPECIFY_COLS);
    bandBox->SetSelection(boxes.bandSelection);
    bandBox->SetToolTip(wxT("Select band for operation."));

    const wxArrayString modes = ArrayOf(boxes.modes);
    // As high as the contest modules make it, or as the toolkit needs.
    const int items = static_cast<int>(modes.size());
    const int modeHeight = std::max(45 + 15 * items, 12 + 24 * items);
    modeBox = new wxRadioBox(leftPanel, IdModeBox, wxEmptyString, wxPoint(110, 370), wxSize(70, modeHeight), modes,
                             1, wxRA_SPECIFY_COLS);
    modeBox->SetSelection(boxes.modeSelection);
    modeBox->SetToolTip(wxT("Select mode of operation."));

    const ModeReport report = ReportForMode(modeBox->GetStringSelection());
    StoreModeReport(report);
    if (exchSent)
        exchSent->Offer(contest.entry.sentReportFree ? wxString() : report.report);
    FocusEntryField(callSign);
}

void QuonFrame::FinishContestSetup()
{
    ShellState& shell = Shell();
    ContestConfig& record = Config();
    const ContestDescriptor& contest = DescriptorOf(shell.ContestNumber);

    DestroyControl(prefixCheck);
    const wxString prefix = wxString::FromUTF8(contest.prefixCheckLabel);
    if (!prefix.empty()) {
        prefixCheck = new wxCheckBox(entryPanel, IdPrefixCheck, prefix, wxPoint(350, 23), wxDefaultSize, 0,
                                     wxDefaultValidator, wxT("check"));
        switch (ApplyPrefixChk(record.cf_PrefixChk)) {
        case PrefixTick::Ticked:
            prefixCheck->SetValue(true);
            break;
        case PrefixTick::Unticked:
            prefixCheck->SetValue(false);
            break;
        case PrefixTick::AsCreated:
            break;
        }
    }

    if (shell.PostContestMode && recallButton)
        recallButton->Disable();

    if (IsSerialContest(contest, record) && !setSerialButton && shell.PostContestMode) {
        setSerialButton = new wxButton(leftPanel, IdSetSerialButton, wxEmptyString, wxPoint(115, 330), wxSize(10, 10));
        setSerialButton->SetToolTip(T(texts::SetSerialTip));
        setSerialLabel = MakeLabel(leftPanel, T(texts::SetSerialLabel), wxPoint(130, 330));
    }

    wxCommandEvent clear(wxEVT_BUTTON, IdClearButton);
    OnButtonClear(clear);
}
