// The Cabrillo log dialog: entrant data, category, power, overlay and
// blocks; Create Log writes the contest's Cabrillo file (exchange/cabrillo.h)
// and the import dialog reads one in (exchange/cabrillo_import.h).
#pragma once

#include "core/dialog_end_ui.h"
#include "exchange/cabrillo.h"
#include "exchange/cabrillo_viewer.h"

#include <wx/string.h>

#include <array>
#include <cstdint>
#include <functional>

class wxButton;
class wxCheckBox;
class wxChoice;
class wxRadioBox;
class wxStaticText;
class wxTextCtrl;
class wxWindow;
struct ContestDescriptor;

// Opens the dialog for the current contest with the score of the shown log
// (replaced by the contest's own score function where it has one), and
// shows it again while it asks to (after a log was created or imported).
// Returns the last result (5101 when closed).
int ShowCabrilloDialog(wxWindow* parent, std::int64_t claimedScore);

class CabrilloDialog : public SmallDialog {
public:
    explicit CabrilloDialog(wxWindow* parent);
    void DoCabrillo(std::int64_t score);

    // The choices the controls hold now.
    CabrilloForm Form() const;

    // Handlers (public for the window tests).
    void CreateCabrilloLog(wxCommandEvent& event);
    void OnButtonView(wxCommandEvent& event);
    void OnButtonImport(wxCommandEvent& event);
    void SubmitContestLog(wxCommandEvent& event);
    void OnCategoryChoice(wxCommandEvent& event);
    void OnCheckBox(wxCommandEvent& event);
    void OnCheckBlock(wxCommandEvent& event);
    void OnOprCallText(wxCommandEvent& event);
    void OnButtonClose(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnRightUp(wxMouseEvent& event);
    void OnClose(wxCloseEvent& event);

    wxWindow* panel = nullptr;
    wxCheckBox* assistedCheck = nullptr;
    wxCheckBox* overlayCheck = nullptr;
    wxCheckBox* rookieCheck = nullptr;
    wxCheckBox* stationCheck = nullptr;
    wxRadioBox* powerRadio = nullptr;
    wxTextCtrl* firstLicensedText = nullptr;
    wxTextCtrl* locationText = nullptr;
    wxStaticText* firstLicensedLabel = nullptr;
    wxStaticText* bandSelectLabel = nullptr;
    wxStaticText* logScoreLabel = nullptr;
    wxStaticText* operatorsLabel = nullptr;
    wxStaticText* blockScoreLabel = nullptr;
    wxTextCtrl* oprCallText = nullptr;
    wxTextCtrl* clubText = nullptr;
    wxTextCtrl* operatorsText = nullptr;
    wxTextCtrl* emailText = nullptr;
    wxTextCtrl* soapboxText = nullptr;
    wxTextCtrl* nameText = nullptr;
    std::array<wxTextCtrl*, 4> addressText{};
    wxButton* closeButton = nullptr;
    wxButton* viewButton = nullptr;
    wxButton* importButton = nullptr;
    wxButton* submitButton = nullptr;
    wxChoice* bandChoice = nullptr;
    wxChoice* modeChoice = nullptr;
    std::int64_t claimedScore = 0;
    int qsoCount = 0;
    std::int64_t pointTotal = 0;
    int multTotal = 0;
    wxButton* createButton = nullptr;
    wxChoice* spdxCategoryChoice = nullptr;
    std::array<wxCheckBox*, 6> bandChecks{};
    std::array<wxCheckBox*, 6> blockChecks{};
    wxString logPath;

private:
    void UseFont(const wxFont* font);
    void OverlayBoxes();
    void ScoreChoices();
    void RightColumn();
    void EntrantFields();
    void ReadContestRow();
    void Buttons();
    void MakePowerRadio(const std::vector<wxString>& items);
    void MakeFirstLicensed();
    void DestroyFirstLicensed();
    void SpdxCategoryChanged();
    void ShowSpdxTallies(const wxString& bands);
    bool StoreHeaderData();
    // Ends the dialog; in SP DX first restores the marks of all modes.
    void EndCabrillo(int code);
    wxString Category() const;

    const ContestDescriptor& contest_;  // the current contest, looked up as the dialog is made
    wxFont dialogFont_;
    std::vector<TallyRow> tallyRows_;
    HfBandTallies bandTallies_;  // the band choice's points and multipliers
    bool settingCall_ = false;
};

// The import dialog (only with the command-line switch "c").
class CabrilloImportDialog : public SmallDialog {
public:
    explicit CabrilloImportDialog(wxWindow* parent);
    void DoCabrilloImport();

    void OnButtonBrowse(wxCommandEvent& event);
    void OnButtonViewImport(wxCommandEvent& event);
    void ImportCabrillo(wxCommandEvent& event);

    wxButton* cancelButton = nullptr;
    wxButton* browseButton = nullptr;
    wxButton* viewImportButton = nullptr;
    wxButton* importButton = nullptr;
    wxTextCtrl* importPathText = nullptr;
    wxString importDir, importFile;
};
