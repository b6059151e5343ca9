// The contact editor: the modal dialog that loads one stored contact by its
// key, shows the current contest's layout, and saves, deletes and re-scores
// through the core (edit/edit.h).
#pragma once

#include "edit/edit.h"

#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <cstdint>

struct ContestDescriptor;
class wxButton;
class wxChoice;
class wxStaticText;
class wxWindow;

// A text control that takes digits and the editing keys only while
// `digitsOnly` is 1.
class srTextCtrl : public wxTextCtrl {
public:
    srTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos, const wxSize& size);
    void OnChar(wxKeyEvent& event);
    std::uint8_t digitsOnly = 0;

private:
    wxDECLARE_EVENT_TABLE();
};

// Opens the editor on the contact whose sql_Seq is `key`, with the category
// text of the caller, and runs it modally, again while it asks to be
// rebuilt.  Returns the last result (EditSaved, EditCancelled, EditDeleted).
// Both the main window and the log review open the editor through this.
int EditContact(wxWindow* parent, const wxString& key, const wxString& category);

// Identifiers of the editor's controls.
enum EditDialogId {
    IdEditPickList = 6130,
    IdEditActvLctr = 6131,
    IdEditShire = 6132,
    IdEditBand = 6133,
    IdEditCountry = 6134,
    IdEditCall = 6135,
    IdEditRptSent = 6136,
    IdEditNmbSent = 6137,
    IdEditRptRcvd = 6138,
    IdEditNmbRcvd = 6139,
    IdEditName = 6140,
    IdEditSaveOnly = 6141,
    IdEditSaveRecalc = 6142,
    IdEditCancel = 6143,
    IdEditDelete = 6144,
    IdEditAddPrefix = 6145,
    IdEditAddName = 6146,
    IdEditSelectShire = 6148,
};

class EditDialog : public wxDialog {
public:
    explicit EditDialog(wxWindow* parent);

    // Reads the contact and builds the controls; a key not in the log
    // leaves the dialog empty.
    void LoadQso(const wxString& key, const wxString& categoryText);

    // Layout members, by contest.
    void LayoutRD();
    void LayoutQH(const ContestDescriptor& described);
    void LayoutQX();
    void LayoutVS();
    void LayoutAL(const ContestDescriptor& described);
    void LayoutME();
    void LayoutSL();
    void LayoutVU(const ContestDescriptor& described);  // also the memorial VHF-UHF contest
    void LayoutPO();
    void LayoutZQ();
    void LayoutWQ();
    void LayoutA1(const ContestDescriptor& described);  // ARRL 10-Meter
    void LayoutDX(const ContestDescriptor& described);  // CQ WW, CQ WPX, Oceania DX, IARU HF, JIDX and YB DX
    void LayoutSP(const ContestDescriptor& described);
    // SP DX: the province list is open for a Polish contact, its stored province selected.
    void SelectSpProvince();

    // Handlers.
    void OnSave(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnCallSignText(wxCommandEvent& event);
    void OnRptSent(wxCommandEvent& event);
    void OnRptRcvd(wxCommandEvent& event);
    void OnNmbSent(wxCommandEvent& event);
    void OnNmbRcvd(wxCommandEvent& event);
    void OnNameCmnt(wxCommandEvent& event);
    void OnBandChoice(wxCommandEvent& event);
    void OnShireChoice(wxCommandEvent& event);
    void OnSPListChoice(wxCommandEvent& event);
    void OnRadioBox(wxCommandEvent& event);
    void OnMdnhdChoice(wxCommandEvent& event);
    void OnButtonAddPrefix(wxCommandEvent& event);
    void OnButtonAddName(wxCommandEvent& event);
    void OnButtonShir(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnRightUp(wxMouseEvent& event);

    // The form a save reads, from the controls.
    EditForm ReadForm() const;
    wxWindow* FieldWindow(EditField field) const;

    wxString qsoSeq;
    wxWindow* panel = nullptr;
    wxStaticText* msgText = nullptr;
    srTextCtrl* rptSentField = nullptr;
    srTextCtrl* nmbRcvdField = nullptr;
    srTextCtrl* rptRcvdField = nullptr;
    wxTextCtrl* callSignField = nullptr;
    wxTextCtrl* nameCmntField = nullptr;
    srTextCtrl* nmbSentField = nullptr;
    wxButton* deleteButton = nullptr;
    wxButton* cancelButton = nullptr;
    wxButton* saveOnlyButton = nullptr;
    wxButton* lookupButton = nullptr;
    wxButton* branchButton = nullptr;
    wxButton* saveRecalcButton = nullptr;
    wxChoice* bandChoice = nullptr;
    wxChoice* modeChoice = nullptr;
    wxTextCtrl* freqField = nullptr;
    wxWindow* countryCandidates = nullptr;
    wxWindow* countryExtra = nullptr;
    wxChoice* shireChoice = nullptr;
    wxChoice* pickList = nullptr;
    wxChoice* sideChoice = nullptr;  // SP DX without the country database
    wxChoice* actvLctrChoice = nullptr;
    srTextCtrl* txPowerField = nullptr;
    wxWindow* infoText = nullptr;
    wxWindow* countryText = nullptr;
    wxStaticText* shireText = nullptr;
    wxStaticText* sentText = nullptr;  // the read-only sent exchange
    wxString category;
    wxString countryFull;
    wxTextCtrl* dateField = nullptr;
    wxTextCtrl* startDateField = nullptr;
    wxTextCtrl* startTimeField = nullptr;
    wxTextCtrl* timeField = nullptr;
    std::uint8_t bandChanged = 0;
    LoadedQso loaded;
    wxString loadedAlBand;  // ALARA: the band the contact had when loaded

private:
    int Contest() const;
    wxChoice* MakeChoice(int id, const wxPoint& pos, const std::vector<wxString>& items, const wxString& selected,
                         const char* tooltip);
    void MakeLabels(const char* sent, const char* rcvd, const char* name);
    void MakeSentText(const wxString& text);
    void MakeReceivedField(const char* tooltip, bool digitsOnly, int width = 65);
    void MakeCountryDisplay(const wxString& current, int mode, const wxString& call = wxString());
    wxString CountryShown() const;
    void RebuildPickList();
    void MakeBranchList();
    void MakeSentNumber(const wxString& shown, int width);
    wxChoice* MakeModeChoice(const std::vector<wxString>& modes);
    // The distance display from `activated` to the name field's locator,
    // shown again (nothing when the name holds none).
    void ShowDistance(const wxString& activated);
    void RefreshLocatorDistance();
    void FinishSave(const EditOutcome& outcome);
    EditHooks Hooks();

    wxDECLARE_EVENT_TABLE();
};
