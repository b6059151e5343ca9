/*
 * Runs the two dialogs of the Cabrillo export: one gathers the entrant's header data and category
 * choices and writes the contest log as a Cabrillo file, the other imports such a file into the
 * log. DoCabrillo builds the main form from the contest's descriptor, the configuration record,
 * the station settings and the Contest row, and leaves a control null where the contest has no use
 * for it. The handlers keep claimedScore in step with the ticked bands or blocks, and Form()
 * collects everything for the writer. Writing or importing ends the dialog with DialogRebuild,
 * which makes ShowCabrilloDialog open a fresh one on the changed state.
 */
#include "exchange/cabrillo_dialog_ui.h"

#include "contests/contest_table.h"
#include "core/arcall.h"
#include "core/asker.h"
#include "core/clock.h"
#include "core/config_record.h"
#include "core/contest_schema.h"
#include "core/dbmngr.h"
#include "core/destroy_control_ui.h"
#include "core/fatal_report.h"
#include "core/fonts_ui.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "exchange/cabrillo_import.h"
#include "exchange/cabrillo_texts.h"
#include "exchange/submission_texts.h"
#include "exchange/submit_dialogs_ui.h"
#include "scoring/scans.h"
#include "scoring/scans_ui.h"
#include "core/import_progress_ui.h"
#include "core/label_ui.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/wxsqlite3.h>

#include <algorithm>
#include <string>

namespace {

// The order of the values matters. The constructor binds one check box handler to the range
// IdAssisted to IdBandBox (6045 to 6048) and one choice handler to IdSpdxCategory to IdBandChoice
// (6050 to 6051), so an id placed inside a range also reaches its handler. IdBlock, 6049, lies
// between the two and has a handler of its own.
enum {
    IdOprCall = 6039,
    IdCreate = 6040,
    IdClose = 6041,
    IdView = 6042,
    IdImport = 6043,
    IdSubmit = 6044,
    IdAssisted = 6045,
    IdRookie = 6046,
    IdOverlay = 6047,
    IdBandBox = 6048,
    IdBlock = 6049,
    IdSpdxCategory = 6050,
    IdBandChoice = 6051,
    IdImportCancel = 6053,
    IdViewImport = 6054,
    IdBrowse = 6055,
    IdImportFile = 6056,
};

// The height of the form's one-line boxes: its rows stand this far apart.
constexpr int OneLineBoxHeight = 20;

wxString W(const char* text) { return wxString::FromUTF8(text); }

// The match is exact in case and punctuation: "Single Op" is not found in "Single-Op". Callers
// therefore test for the spelling their contest's categories use, or for both, while a plain
// "Single" matches either.
bool Has(const wxString& text, const char* part) { return text.Find(W(part)) != wxNOT_FOUND; }

Settings* AppSettings() { return Shell().AppConfig; }

// A settings entry of the station's group "/<base call>/<name>".
wxString StationKey(const char* name)
{
    // The entries hang on the base call from the configuration record, so every contest logged
    // under one call shares the same name and address. With base call N0CALL, "Name" becomes
    // "/N0CALL/Name".
    const arCall call(GetField(Config().cf_CallSign));
    return wxT("/") + Trimmed(call.GetBaseCall()) + wxT("/") + W(name);
}

wxString ReadStation(const char* name)
{
    Settings* s = AppSettings();
    if (!s)
        return wxString();
    // The key is kept in a named string because SettingKey is given only a pointer to its
    // characters; a temporary would be gone before the read.
    const std::string key(StationKey(name).utf8_str());
    return s->Read(SettingKey{key.c_str(), ""});
}

void WriteStation(const char* name, const wxString& value)
{
    Settings* s = AppSettings();
    if (!s)
        return;
    const std::string key(StationKey(name).utf8_str());
    s->Write(SettingKey{key.c_str(), ""}, value);
}

// An entry that is missing or stored empty counts as not set and yields the fallback. The keys are
// kept per contest number: for contest 12, "Path" is read from "/ImportC12/Path".
wxString ReadImportKey(const char* name, const wxString& fallback)
{
    Settings* s = AppSettings();
    if (!s)
        return fallback;
    const std::string key = "/ImportC" + std::to_string(Shell().ContestNumber) + "/" + name;
    return s->Read(SettingKey{key.c_str(), ""}).empty() ? fallback : s->Read(SettingKey{key.c_str(), ""});
}

void WriteImportKey(const char* name, const wxString& value)
{
    Settings* s = AppSettings();
    if (!s)
        return;
    const std::string key = "/ImportC" + std::to_string(Shell().ContestNumber) + "/" + name;
    s->Write(SettingKey{key.c_str(), ""}, value);
}

Answer Tell(const wxString& text, const char* caption, int style = AskOk)
{
    return CurrentAsker().Ask(text, W(caption), style);
}

// Gives an empty string both for a choice that was not made for this contest and for one with
// nothing selected, so callers need no null test of their own.
wxString Selected(const wxChoice* choice)
{
    if (!choice || choice->GetSelection() == wxNOT_FOUND)
        return wxString();
    return choice->GetString(static_cast<unsigned>(choice->GetSelection()));
}

// The nominated VK Shires blocks (bit i for ShireBlocks[i]), kept in the
// settings: the configuration record has no field for them.
constexpr SettingKey ShireBlocksKey{"/VKShires/Blocks", "0"};

int StoredShireBlocks()
{
    Settings* s = AppSettings();
    // Only the low six bits are kept, one for each block box, so stray bits in the settings cannot
    // count as blocks. Without settings no block is nominated.
    return s ? static_cast<int>(s->ReadLong(ShireBlocksKey)) & 0x3f : 0;
}

void StoreShireBlocks(int mask)
{
    if (Settings* s = AppSettings())
        s->Write(ShireBlocksKey, static_cast<long>(mask));
}

}  // namespace

int ShowCabrilloDialog(wxWindow* parent, std::int64_t claimedScore)
{
    int result = DialogClosed;
    // Each round builds a new dialog, since the controls are laid out once from the state found at
    // that time. DialogRebuild comes back after a file was written or imported; the score last
    // held is handed to the next round, where DoCabrillo may replace it with a freshly counted
    // one.
    do {
        CabrilloDialog dialog(parent);
        dialog.DoCabrillo(claimedScore);
        result = dialog.ShowModal();
        claimedScore = dialog.claimedScore;
    } while (result == DialogRebuild);
    return result;
}

// ---------------------------------------------------------------------------

CabrilloDialog::CabrilloDialog(wxWindow* parent)
    : SmallDialog(parent, wxID_ANY, W(texts::CabTitle), wxDefaultPosition, wxSize(780, 600),
                  wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      contest_(DescriptorOf(Shell().ContestNumber))
{
    // The constructor only binds handlers. The controls are made in DoCabrillo, which has to run
    // before ShowModal.
    panel = this;
    CentreOnParent(wxBOTH);
    Bind(wxEVT_BUTTON, &CabrilloDialog::CreateCabrilloLog, this, IdCreate);
    // Closing restores the SP DX marks: these take the place of the small
    // dialog's own closing handlers.
    Bind(wxEVT_BUTTON, &CabrilloDialog::OnButtonClose, this, IdClose);
    Bind(wxEVT_CHAR_HOOK, &CabrilloDialog::OnCharHook, this);
    Bind(wxEVT_RIGHT_UP, &CabrilloDialog::OnRightUp, this);
    Bind(wxEVT_CLOSE_WINDOW, &CabrilloDialog::OnClose, this);
    Bind(wxEVT_BUTTON, &CabrilloDialog::OnButtonView, this, IdView);
    Bind(wxEVT_BUTTON, &CabrilloDialog::OnButtonImport, this, IdImport);
    Bind(wxEVT_BUTTON, &CabrilloDialog::SubmitContestLog, this, IdSubmit);
    Bind(wxEVT_TEXT, &CabrilloDialog::OnOprCallText, this, IdOprCall);
    // The last two arguments are the first and last id of a range, so this handler serves the
    // assisted, rookie, overlay and band boxes and tells them apart by the event's id.
    Bind(wxEVT_CHECKBOX, &CabrilloDialog::OnCheckBox, this, IdAssisted, IdBandBox);
    Bind(wxEVT_CHECKBOX, &CabrilloDialog::OnCheckBlock, this, IdBlock);
    Bind(wxEVT_CHOICE, &CabrilloDialog::OnCategoryChoice, this, IdSpdxCategory, IdBandChoice);
}

// Sets the font that controls made afterwards take over from the dialog. A null or unusable font
// falls back to dialogFont_, which DoCabrillo must have stored before the first call.
void CabrilloDialog::UseFont(const wxFont* font) { SetFont(font && font->IsOk() ? *font : dialogFont_); }

wxString CabrilloDialog::Category() const { return GetField(Config().cf_Category); }

// Fills the form in an order its steps depend on: the tallies are read before ScoreChoices uses
// them, OverlayBoxes runs before RightColumn looks at overlayCheck, and EntrantFields makes the
// boxes that ReadContestRow then fills. The caller's score stands unless the contest counts its
// own.
void CabrilloDialog::DoCabrillo(std::int64_t score)
{
    const ContestConfig& record = Config();
    claimedScore = score;
    // The contest's own score of the whole log, where its rules give one.
    try {
        ContestDbUse use;
        if (auto own = ContestClaimedScore(contest_, use.db()))
            claimedScore = *own;
        // A contest without a log table yet leaves the tallies empty, and the form is still built.
        // A cancelled or failed open of the database does the same and keeps whatever score was
        // set up to then.
        if (use.db().TableExists(wxT("contLog"))) {
            tallyRows_ = ReadTallyRows(use.db());
            bandTallies_ = ContestBandTallies(contest_, use.db());
        }
    } catch (const ContestDbCancelled&) {
    } catch (const wxSQLite3Exception& e) {
        ReportException(e, wxT("cabrl"), __LINE__);
    }

    // Stored before UseFont changes the dialog's font, because UseFont(nullptr) returns to this
    // one.
    dialogFont_ = GetFont();
    const wxString category = Category();
    // EntrantFields makes the operators box under the same condition. The two tests have to stay
    // alike, or the label would stand without its box or the box without its label.
    const bool multi = record.cf_MultiOp != 0 || Has(category, "Multi");

    UseFont(Font13Bold);
    const wxString heading = W(texts::CabHeading) + GetField(record.cf_Contest);
    const int width = DrawnTextWidth(this, heading, GetFont());
    // 390 is the middle of the 780 pixel wide dialog. A heading 200 pixels wide starts at 390 -
    // 100 = 290.
    MakeLabel(panel, heading, wxPoint(390 - width / 2, 20));

    UseFont(Font11ArialBold);
    MakeLabel(panel, W(texts::CabOprCall), wxPoint(70, 40));
    MakeLabel(panel, W(texts::CabName), wxPoint(70, 80));
    MakeLabel(panel, W(texts::CabAddress), wxPoint(70, 120));
    MakeLabel(panel, W(texts::CabLocation), wxPoint(450, 40));
    MakeLabel(panel, W(texts::CabClub), wxPoint(70, 280));
    UseFont(nullptr);
    MakeLabel(panel, W(texts::CabClubNote), wxPoint(115, 282));
    UseFont(Font11ArialBold);
    MakeLabel(panel, W(texts::CabEmail), wxPoint(70, 230));
    if (multi) {
        MakeLabel(panel, W(texts::CabAllOperators), wxPoint(70, 325));
        UseFont(nullptr);
        MakeLabel(panel, W(texts::CabOperatorsNote), wxPoint(180, 327));
        UseFont(Font11ArialBold);
    }
    MakeLabel(panel, W(texts::CabSoapbox), wxPoint(70, 370));

    OverlayBoxes();

    UseFont(nullptr);
    oprCallText = new wxTextCtrl(panel, IdOprCall, wxString(), wxPoint(70, 60), wxSize(100, -1));
    oprCallText->SetToolTip(W(texts::CabOprCallTip));

    ScoreChoices();
    RightColumn();
    EntrantFields();
    ReadContestRow();
    Buttons();

    UseFont(nullptr);
    wxString call = GetField(record.cf_CallSign);
    call.Trim(true);
    // SetValue sends a text event, so the call passes through OnOprCallText and is put in capitals
    // like a typed one.
    oprCallText->SetValue(call);
    oprCallText->SetInsertionPointEnd();

    // Runs the band choice handler once by hand, as setting a selection in code sends no event.
    // For contests whose power classes follow the band, this replaces the power box made by
    // RightColumn with the one for the band selected at the start.
    wxCommandEvent choice(wxEVT_CHOICE, IdBandChoice);
    OnCategoryChoice(choice);
    // The form's rows stand 20 pixels apart.
    FitOneLineBoxes(panel, OneLineBoxHeight);
}

// Makes the overlay and rookie boxes for single operator entries of the contests that have them.
// At most one of the two may be ticked, so the stored state is restored with the other box
// disabled; OnCheckBox keeps to the same rule afterwards.
void CabrilloDialog::OverlayBoxes()
{
    const ContestConfig& record = Config();
    const wxString category = Category();
    UseFont(Font11ArialBold);
    const CabrilloOverlayBoxes boxes = contest_.cabrillo.overlayBoxes;
    const bool tribander = boxes == CabrilloOverlayBoxes::RookieAndTribander;
    if ((boxes == CabrilloOverlayBoxes::RookieAndClassic || tribander) && Has(category, "Single Op")) {
        overlayCheck = new wxCheckBox(panel, IdOverlay, W(tribander ? texts::CabTribander : texts::CabClassic),
                                      wxPoint(450, 410));
        if (tribander)
            overlayCheck->SetToolTip(W(texts::CabTribanderTip));
        overlayCheck->SetValue(record.cf_Classic != 0);
        rookieCheck = new wxCheckBox(panel, IdRookie, W(texts::CabRookie), wxPoint(450, 340));
        rookieCheck->SetToolTip(W(texts::CabRookieTip));
        // If the record has both marks set, the overlay wins here and the rookie box starts
        // unticked. In the junior and senior branch below, the order is the other way round and
        // the rookie mark is looked at first.
        if (overlayCheck->GetValue()) {
            rookieCheck->SetValue(false);
            rookieCheck->Disable();
            DestroyFirstLicensed();
        } else if (record.cf_Rookie) {
            rookieCheck->SetValue(true);
            overlayCheck->SetValue(false);
            overlayCheck->Disable();
            MakeFirstLicensed();
        }
    } else if (boxes == CabrilloOverlayBoxes::JuniorAndSenior && Has(category, "Single-Op") &&
               record.cf_AsiaSide == 2) {
        rookieCheck = new wxCheckBox(panel, IdRookie, W(texts::CabJuniorOp), wxPoint(450, 340));
        rookieCheck->SetToolTip(W(texts::CabJuniorOpTip));
        overlayCheck = new wxCheckBox(panel, IdOverlay, W(texts::CabSeniorOp), wxPoint(450, 410));
        overlayCheck->SetToolTip(W(texts::CabSeniorOpTip));
        if (record.cf_Rookie) {
            rookieCheck->SetValue(true);
            overlayCheck->Disable();
        } else if (record.cf_Classic) {
            overlayCheck->SetValue(true);
            rookieCheck->Disable();
        }
    }
}

void CabrilloDialog::MakeFirstLicensed()
{
    // The label's pointer tells whether the pair exists, so a second call makes no duplicate
    // controls. It depends on DestroyFirstLicensed leaving the pointer null.
    if (firstLicensedLabel)
        return;
    const wxFont before = GetFont();
    UseFont(Font11ArialBold);
    firstLicensedLabel = MakeLabel(panel, W(texts::CabFirstLicensed), wxPoint(450, 360));
    UseFont(nullptr);
    firstLicensedText =
        new wxTextCtrl(panel, wxID_ANY, GetField(Config().cf_FirstLcnsd), wxPoint(450, 380), wxSize(150, -1));
    // The text box may be made long after DoCabrillo fitted the others, so the fitting is done
    // again to bring it to the common height.
    FitOneLineBoxes(panel, OneLineBoxHeight);
    SetFont(before);
}

void CabrilloDialog::DestroyFirstLicensed()
{
    DestroyControl(firstLicensedText);
    DestroyControl(firstLicensedLabel);
}

// Makes at most one of three controls: a band choice, a mode display, or the category list of
// contests with their own form. The branches are tried in that order. The pointers of the controls
// not made stay null, and Form() and the handlers test them for that.
void CabrilloDialog::ScoreChoices()
{
    const ContestConfig& record = Config();
    const wxString category = Category();
    if (CabrilloHasBandChoice(contest_)) {
        const BandChoiceModel model = BandChoiceTally(contest_, category, record.cf_CbrBand, bandTallies_);
        UseFont(Font11ArialBold);
        MakeLabel(panel, model.label, wxPoint(200, 40));
        UseFont(nullptr);
        bandChoice = MakeChoice(panel, IdBandChoice, wxPoint(200, 60), 150, model.items);
        // As wide as its longest item, up to the right column.
        WidenChoiceToItems(bandChoice, 150, 240);
        // A negative selection leaves the choice blank. CreateCabrilloLog refuses to write while
        // it is blank, so the operator has to pick an item first.
        if (model.selection >= 0)
            bandChoice->SetSelection(model.selection);
        bandChoice->Enable(model.enabled);
    } else if (contest_.cabrillo.singleScore == CabrilloSingleScore::ModeItem && Has(category, "Single")) {
        const ModeChoiceModel model = ModeChoiceTally(tallyRows_);
        UseFont(Font11ArialBold);
        MakeLabel(panel, W(texts::CabModePoints), wxPoint(450, 280));
        modeChoice = MakeChoice(panel, wxID_ANY, wxPoint(450, 300), 150, model.items);
        modeChoice->SetSelection(model.selection);
        // The mode is worked out from the tally and only shown. Form() still reads the selected
        // item, which disabling does not change.
        modeChoice->Disable();
    } else if (contest_.cabrillo.ownForm) {
        UseFont(Font11ArialBold);
        MakeLabel(panel, W(texts::CabCategoryPlain), wxPoint(200, 40));
        logScoreLabel =
            MakeLabel(panel, wxString::Format(W(texts::CabLogScore), static_cast<int>(claimedScore)), wxPoint(450, 125));
        UseFont(nullptr);
        std::vector<wxString> categories;
        for (const char* item : SpdxCategories)
            categories.push_back(W(item));
        spdxCategoryChoice = MakeChoice(panel, IdSpdxCategory, wxPoint(200, 60), 200, categories);
        spdxCategoryChoice->SetSelection(0);
    }
}

// Replaces the power box, as the items can change with the band chosen. An empty list removes the
// box altogether, and Form() then leaves the power text empty. The selection is taken from the
// record's power each time, not from the box being replaced.
void CabrilloDialog::MakePowerRadio(const std::vector<wxString>& items)
{
    DestroyControl(powerRadio);
    if (items.empty())
        return;
    const wxFont before = GetFont();
    UseFont(Font11ArialBold);
    wxArrayString choices;
    for (const wxString& item : items)
        choices.Add(item);
    powerRadio = new wxRadioBox(panel, wxID_ANY, W(texts::CabPowerTitle), wxPoint(450, 200), wxDefaultSize, choices, 1,
                                wxRA_SPECIFY_COLS);
    powerRadio->SetSelection(PowerSelection(items, GetField(Config().cf_TxPower)));
    powerRadio->SetToolTip(W(texts::CabPowerTip));
    SetFont(before);
}

void CabrilloDialog::RightColumn()
{
    const ContestConfig& record = Config();
    const wxString category = Category();
    UseFont(Font11ArialBold);
    MakePowerRadio(PowerItems(contest_, category, record.cf_AsiaSide));
    UseFont(Font11ArialBold);
    const CabrilloStationBox stationBox = contest_.cabrillo.stationBox;
    // Both spellings of the single operator category are ruled out, because this box concerns only
    // entries with several operators.
    if (stationBox == CabrilloStationBox::MultiTransmitter &&
        !(Has(category, "Single Op") || Has(category, "Single-Op"))) {
        stationCheck = new wxCheckBox(panel, wxID_ANY, W(texts::CabMultiTx), wxPoint(450, 300));
        // cf_Qrp holds the state of stationCheck under any of its captions: several transmitters
        // here, low power or unlimited below. What the stored value means therefore depends on the
        // contest and the category.
        stationCheck->SetValue(record.cf_Qrp != 0);
    }
    if (stationBox == CabrilloStationBox::QrpOrUnlimited) {
        MakeLabel(panel, W(texts::CabCategoryPlain), wxPoint(450, 160));
        if (Has(category, "Single")) {
            MakeLabel(panel, W(texts::CabSingleOp), wxPoint(450, 180));
            stationCheck = new wxCheckBox(panel, wxID_ANY, W(texts::CabQrp), wxPoint(450, 220));
        } else {
            MakeLabel(panel, W(texts::CabMultiOp), wxPoint(450, 180));
            stationCheck = new wxCheckBox(panel, wxID_ANY, W(texts::CabUnlimitedTx), wxPoint(450, 220));
            MakeLabel(panel, W(texts::CabModeLabel), wxPoint(450, 280));
            MakeLabel(panel, W(texts::CabMix), wxPoint(450, 300));
        }
        stationCheck->SetValue(record.cf_Qrp != 0);
    }
    if (contest_.cabrillo.nominatedBlocks) {
        for (int i = 0; i < 6; ++i) {
            blockChecks[i] = new wxCheckBox(panel, IdBlock, W(ShireBlocks[i]), wxPoint(450, 220 + 30 * i));
            // Bit i of the stored mask belongs to box i. A mask of 18, binary 010010, ticks the
            // boxes 1 and 4, counted from 0.
            blockChecks[i]->SetValue((StoredShireBlocks() >> i) & 1);
        }
        blockScoreLabel =
            MakeLabel(panel, wxString::Format(W(texts::CabBlockScore), static_cast<int>(claimedScore)), wxPoint(450, 410));
        MakeLabel(panel, W(texts::CabOptional), wxPoint(450, 150));
        MakeLabel(panel, W(texts::CabNominateTwo), wxPoint(450, 170));
        MakeLabel(panel, W(texts::CabFourHourBlocks), wxPoint(450, 190));
        wxCommandEvent none(wxEVT_CHECKBOX, wxID_ANY);
        // Applies the block rules to the ticks just restored: with two ticked the other four are
        // disabled, and the score of the nomination replaces the one in the label. It has to come
        // after the boxes and blockScoreLabel are made. The event carries nothing the handler
        // reads.
        OnCheckBlock(none);
    }
    if (contest_.cabrillo.assistedBox) {
        UseFont(Font11ArialBold);
        assistedCheck = new wxCheckBox(panel, IdAssisted, W(texts::CabAssisted), wxPoint(450, 160));
        assistedCheck->SetToolTip(W(texts::CabAssistedTip));
        // A ticked overlay rules out the assisted box in these contests, so the box starts
        // disabled and unticked, whatever the record holds. OverlayBoxes must have run by now for
        // overlayCheck to be set.
        if (contest_.cabrillo.overlayExcludesAssisted && overlayCheck && overlayCheck->GetValue())
            assistedCheck->Disable();
        else
            assistedCheck->SetValue(record.cf_Assisted != 0);
    }
}

// Fills the boxes with the values kept in the settings for this station, which serve as defaults;
// ReadContestRow puts the contest's own data over them. Contests with their own form get no club
// box, so clubText stays null there.
void CabrilloDialog::EntrantFields()
{
    const ContestConfig& record = Config();
    UseFont(nullptr);
    // A DX station's location: "DX" until a stored one replaces it.
    const wxString location =
        contest_.cabrillo.ownForm ? wxString()
                                               : StartingLocation(wxString(), GetField(record.cf_CallSign));
    locationText = new wxTextCtrl(panel, wxID_ANY, location, wxPoint(450, 60), wxSize(50, -1));
    locationText->SetToolTip(W(texts::CabLocationTip));
    nameText = new wxTextCtrl(panel, wxID_ANY, ReadStation("Name"), wxPoint(70, 100), wxSize(350, -1));
    nameText->SetToolTip(W(texts::CabNameTip));
    static const char* const keys[4] = {"Adrs1", "Adrs2", "Adrs3", "Adrs4"};
    for (int i = 0; i < 4; ++i)
        addressText[i] = new wxTextCtrl(panel, wxID_ANY, ReadStation(keys[i]), wxPoint(70, 140 + 20 * i), wxSize(350, -1));
    emailText = new wxTextCtrl(panel, wxID_ANY, ReadStation("Email"), wxPoint(70, 250), wxSize(350, -1));
    emailText->SetToolTip(W(texts::CabEmailTip));
    if (!contest_.cabrillo.ownForm) {
        clubText = new wxTextCtrl(panel, wxID_ANY, ReadStation("Club"), wxPoint(70, 300), wxSize(350, -1));
        clubText->SetToolTip(W(texts::CabClubTip));
    }
    if (record.cf_MultiOp != 0 || Has(Category(), "Multi")) {
        operatorsText = new wxTextCtrl(panel, wxID_ANY, GetField(record.cf_Operators), wxPoint(70, 345), wxSize(350, -1));
        operatorsText->SetToolTip(W(texts::CabOperatorsTip));
    }
    soapboxText = new wxTextCtrl(panel, wxID_ANY, wxString(), wxPoint(70, 395), wxSize(350, 100), wxTE_MULTILINE);
}

// Puts the data saved with this contest over the station defaults. Without a Contest table nothing
// is changed. ChangeValue is used throughout because, unlike SetValue, it sends no text events.
void CabrilloDialog::ReadContestRow()
{
    try {
        ContestDbUse use;
        wxSQLite3Database& db = use.db();
        if (!db.TableExists(wxT("Contest")))
            return;
        // One row is enough: StoreHeaderData keeps the header data in the row with cont_RowId 1.
        wxSQLite3Statement st = ContestDbStatement(
            db, wxT("SELECT cont_OpName, cont_Addrs1, cont_Addrs2, cont_Addrs3, cont_Addrs4, cont_eMail, cont_Club, "
                    "cont_Location, cont_Operators, cont_SoapBox FROM Contest ORDER BY cont_RowId LIMIT 1;"));
        {
            wxSQLite3ResultSet rs = st.ExecuteQuery();
            if (rs.NextRow()) {
                const wxString opName = rs.GetAsString(0);
                // An operator name marks a row whose header was filled in. Then the address, mail,
                // club and location are taken as a whole, empty ones included; without a name the
                // station defaults stay. Operators and soapbox are read either way, since they
                // belong to the contest and not to the station.
                if (!opName.empty()) {
                    nameText->ChangeValue(opName);
                    for (int i = 0; i < 4; ++i)
                        addressText[i]->ChangeValue(rs.GetAsString(1 + i));
                    emailText->ChangeValue(rs.GetAsString(5));
                    if (!contest_.cabrillo.ownForm) {
                        clubText->ChangeValue(rs.GetAsString(6));
                        locationText->ChangeValue(
                            StartingLocation(rs.GetAsString(7), GetField(Config().cf_CallSign)));
                    }
                }
                if (operatorsText)
                    operatorsText->ChangeValue(rs.GetAsString(8));
                // The soapbox is stored as a blob of Latin-1 bytes, the form StoreHeaderData
                // writes. Its length comes from the database, so the text needs no closing zero
                // byte.
                if (!rs.IsNull(9)) {
                    int length = 0;
                    const unsigned char* blob = rs.GetBlob(9, length);
                    if (blob && length > 0)
                        soapboxText->ChangeValue(FromLatin1(std::string(reinterpret_cast<const char*>(blob), length)));
                }
            }
        }
        st.Reset();
    } catch (const ContestDbCancelled&) {
    } catch (const wxSQLite3Exception& e) {
        ReportException(e, wxT("cabrl"), __LINE__);
    }
    if (Font11 && Font11->IsOk())
        soapboxText->SetFont(*Font11);
}

// Makes the buttons that make sense in the present state. Whether the log file exists is tested
// once, here, so a file written later shows its View button only after the dialog is rebuilt.
void CabrilloDialog::Buttons()
{
    UseFont(Font13Bold);
    createButton = new wxButton(panel, IdCreate, W(texts::CabCreate), wxPoint(630, 170), wxSize(125, 50));
    createButton->SetToolTip(W(texts::CabCreateTip));
    closeButton = new wxButton(panel, IdClose, W(texts::CabClose), wxPoint(630, 450), wxSize(125, 50));
    closeButton->SetToolTip(W(texts::CabCloseTip));
    // Close is the default button, so Enter leaves the dialog and does not write a file.
    closeButton->SetDefault();
    const wxString name = CabrilloFileName(GetField(Config().cf_OwnCall), contest_);
    // An empty logPath means that no file name could be formed from the own call. The View button
    // is then left out, and CreateCabrilloLog stops with a message before it stores anything.
    logPath = name.empty() ? wxString() : wxFileName(Shell().ContestFolder, name).GetFullPath();
    const bool exists = !logPath.empty() && wxFileExists(logPath);
    if (exists) {
        viewButton = new wxButton(panel, IdView, W(texts::CabView), wxPoint(630, 270), wxSize(125, 50));
        viewButton->SetToolTip(W(texts::CabViewTip));
    }
    if (Shell().CabrilloImportSwitch) {
        importButton = new wxButton(panel, IdImport, W(texts::CabImport), wxPoint(450, 515), wxSize(150, 50));
        importButton->SetToolTip(W(texts::CabImportTip));
    }
    if (!contest_.cabrillo.noSubmit) {
        // Offered when there is a log to submit and the internet answers.
        submitButton = new wxButton(panel, IdSubmit, W(texts::CabSubmit), wxPoint(200, 515), wxSize(150, 50));
        submitButton->SetToolTip(W(texts::CabSubmitTip));
        // Why the button is disabled, beside it: below it the note would
        // run under the button and the dialog's edge.
        const auto note = [this](const char* text) {
            wxStaticText* label = MakeLabel(panel, W(text), wxPoint(0, 0));
            const wxRect button = submitButton->GetRect();
            // The label is made at the origin first because its size is needed to place it left of
            // the button, with a gap of 8 pixels. For a button at x = 200, a note 120 wide starts
            // at 72; one 250 wide would start at -58 and is held at 5.
            label->Move(std::max(5, button.x - 8 - label->GetSize().x),
                        button.y + (button.height - label->GetSize().y) / 2);
        };
        if (!exists) {
            submitButton->Disable();
            note(texts::CabNoLogFile);
        } else if (!SubmitConnectionAvailable()) {
            submitButton->Disable();
            note(texts::SubNotConnected);
        }
    }
    UseFont(nullptr);
}

void CabrilloDialog::SubmitContestLog(wxCommandEvent&)
{
    const SubmitRoute route = SubmissionRoute(contest_, Shell().ContestModeSel);
    if (route.code.empty())
        return;  // nothing to submit to: the dialog stays
    // The submit dialog works on the file at logPath, as it was last written; changes made in the
    // form since then are not in it.
    OpenSubmitDialog(this, route.dialog, logPath, route.code);
    EndCabrillo(DialogClosed);
}

// Takes a snapshot of the form and the record for the writer. A control that was not made gives an
// empty text or false. The has... flags tell a box that was not offered from one left unticked.
// The contest pointer refers to this dialog's descriptor, so the result must not outlive the
// dialog.
CabrilloForm CabrilloDialog::Form() const
{
    const ContestConfig& record = Config();
    CabrilloForm f;
    f.contest = &contest_;
    f.modeSel = Shell().ContestModeSel;
    f.category = Category();
    f.mode = GetField(record.cf_Mode);
    f.multiOp = record.cf_MultiOp;
    f.callSign = GetField(record.cf_CallSign);
    f.ownCall = GetField(record.cf_OwnCall);
    f.txPower = GetField(record.cf_TxPower);
    f.qrp = record.cf_Qrp;
    f.location = locationText ? locationText->GetValue() : wxString();
    f.email = emailText ? emailText->GetValue() : wxString();
    f.club = clubText ? clubText->GetValue() : wxString();
    f.operators = operatorsText ? operatorsText->GetValue() : wxString();
    f.name = nameText ? nameText->GetValue() : wxString();
    f.soapbox = soapboxText ? soapboxText->GetValue() : wxString();
    for (int i = 0; i < 4; ++i)
        f.address[i] = addressText[i] ? addressText[i]->GetValue() : wxString();
    if (powerRadio && powerRadio->GetSelection() != wxNOT_FOUND)
        f.power = powerRadio->GetString(static_cast<unsigned>(powerRadio->GetSelection()));
    f.hasStationCheck = stationCheck != nullptr;
    f.stationTicked = stationCheck && stationCheck->GetValue();
    f.hasRookie = rookieCheck != nullptr;
    f.rookieTicked = rookieCheck && rookieCheck->GetValue();
    f.hasOverlay = overlayCheck != nullptr;
    f.overlayTicked = overlayCheck && overlayCheck->GetValue();
    f.hasAssisted = assistedCheck != nullptr;
    f.assistedTicked = assistedCheck && assistedCheck->GetValue();
    f.firstLicensed = firstLicensedText ? firstLicensedText->GetValue() : wxString();
    f.hasBandChoice = bandChoice != nullptr;
    f.bandIndex = bandChoice ? bandChoice->GetSelection() : -1;
    f.bandItem = Selected(bandChoice);
    f.hasModeChoice = modeChoice != nullptr;
    f.modeItem = Selected(modeChoice);
    f.claimedScore = claimedScore;
    f.spdxCategory = Selected(spdxCategoryChoice);
    for (int i = 0; i < 6; ++i)
        f.bandTicks[i] = bandChecks[i] && bandChecks[i]->GetValue();
    return f;
}

// ---------------------------------------------------------------------------
// Handlers.

void CabrilloDialog::OnOprCallText(wxCommandEvent&)
{
    // settingCall_ keeps the handler from answering its own change of the text. The null test
    // covers an event that arrives before the box is stored.
    if (settingCall_ || !oprCallText)
        return;
    wxString text = oprCallText->GetValue();
    long caret = oprCallText->GetInsertionPoint();
    const int blank = text.Find(' ');
    if (blank != wxNOT_FOUND) {
        // A call holds no blanks, so a typed one is taken out with a beep. The caret stood behind
        // it and moves back by one: "ab c" with the caret at 3 becomes "ABC" with the caret at 2.
        text.Remove(static_cast<std::size_t>(blank), 1);
        wxBell();
        if (caret > 0)
            --caret;
    }
    const wxString upper = text.Upper();
    // The text is written back only when it differs, since replacing it would move the caret for
    // nothing. One comparison covers both the removed blank and the change to capitals.
    if (upper != oprCallText->GetValue()) {
        settingCall_ = true;
        oprCallText->ChangeValue(upper);
        oprCallText->SetInsertionPoint(std::min<long>(caret, static_cast<long>(upper.length())));
        settingCall_ = false;
    }
}

void CabrilloDialog::OnCategoryChoice(wxCommandEvent& event)
{
    if (event.GetId() == IdSpdxCategory) {
        SpdxCategoryChanged();
        return;
    }
    // Only single operator entries with a band choice get a new power box. In all other cases the
    // box made by RightColumn stays as it is.
    if (contest_.cabrillo.powerFollowsBand && Has(Category(), "Single Op") && bandChoice)
        MakePowerRadio(ArrlDxPowerItems(Selected(bandChoice)));
}

void CabrilloDialog::ShowSpdxTallies(const wxString& bands)
{
    try {
        ContestDbUse use;
        tallyRows_ = use.db().TableExists(wxT("contLog")) ? ReadTallyRows(use.db()) : std::vector<TallyRow>();
    } catch (const ContestDbCancelled&) {
    } catch (const wxSQLite3Exception& e) {
        ReportException(e, wxT("cabrl"), __LINE__);
    }
    const SpdxTally tally = SpdxScore(tallyRows_, bands, Selected(spdxCategoryChoice));
    qsoCount = tally.qsos;
    pointTotal = tally.points;
    multTotal = tally.mults;
    claimedScore = tally.Score();
    if (logScoreLabel)
        SetLabelText(logScoreLabel, wxString::Format(W(texts::CabSpdxTallies), qsoCount, static_cast<int>(pointTotal),
                                                 multTotal, static_cast<int>(claimedScore)));
}

// Rebuilds the part of the form that depends on the category. The controls of the previous
// category go first, then the log is marked and tallied for the new one, and last the band boxes
// or the operators box are made, if the category calls for them.
void CabrilloDialog::SpdxCategoryChanged()
{
    ContestConfig& record = Config();
    DestroyControl(bandSelectLabel);
    DestroyControl(operatorsLabel);
    if (operatorsText) {
        // The operators are saved in the record, cut to 80 characters, before their box goes. A
        // multi operator category chosen later fills its new box from there, so the typed text
        // survives a change of category.
        SetField(record.cf_Operators, operatorsText->GetValue().Left(80));
        DestroyControl(operatorsText);
    }
    for (wxCheckBox*& box : bandChecks)
        DestroyControl(box);
    const wxString category = Selected(spdxCategoryChoice);
    // The marks of the category's mode ("CW", "PHONE"; "MIXED" and "Select:"
    // all modes), then its tally.
    if (contest_.cabrillo.marksFollowCategory)
        ScanMults(contest_, wxT("All"), category.AfterFirst(' '));
    ShowSpdxTallies(wxT("All"));
    const wxFont before = GetFont();
    if (category.StartsWith(wxT("SOSB")) || category.StartsWith(wxT("SOTB"))) {
        UseFont(Font11ArialBold);
        bandSelectLabel = MakeLabel(panel, W(texts::CabSelectBands), wxPoint(450, 190));
        for (int i = 0; i < 6; ++i)
            bandChecks[i] = new wxCheckBox(panel, IdBandBox, W(SpdxBands[i]), wxPoint(450, 220 + 30 * i));
        // The categories with band boxes start with no band ticked. The whole-log tally just shown
        // is therefore set back to 0, in the label and in claimedScore, until a box is ticked.
        SetLabelText(logScoreLabel, wxString::Format(W(texts::CabLogScore), 0));
        claimedScore = 0;
    } else if (category.StartsWith(wxT("MOAB"))) {
        UseFont(Font11ArialBold);
        operatorsLabel = MakeLabel(panel, W(texts::CabSpdxOperators), wxPoint(70, 460));
        UseFont(nullptr);
        operatorsText = new wxTextCtrl(panel, wxID_ANY, GetField(record.cf_Operators), wxPoint(70, 485), wxSize(350, -1));
        operatorsText->SetToolTip(W(texts::CabOperatorsTip));
        FitOneLineBoxes(panel, OneLineBoxHeight);
    }
    SetFont(before);
}

void CabrilloDialog::OnCheckBox(wxCommandEvent& event)
{
    const bool ticked = event.IsChecked();
    // The overlay and the assisted box rule each other out.
    const bool overlayExcludesAssisted = contest_.cabrillo.overlayExcludesAssisted;
    switch (event.GetId()) {
    case IdAssisted:
        // Enable only changes whether the box can be clicked, not its tick. A ticked assisted box
        // locks the overlay box, and unticking it frees the box again.
        if (overlayExcludesAssisted && overlayCheck)
            overlayCheck->Enable(!ticked);
        break;
    case IdRookie:
        if (ticked) {
            if (contest_.cabrillo.firstLicensed)
                MakeFirstLicensed();
            // Runs for both the rookie and the junior box, which share this id. The overlay box is
            // locked even in contests that ask for no year of first licence.
            if (overlayCheck)
                overlayCheck->Disable();
        } else {
            DestroyFirstLicensed();
            // The overlay can be locked for two reasons, the rookie box and the assisted box.
            // Unticking the rookie box frees it only when the assisted box does not hold it as
            // well.
            if (overlayCheck && !(overlayExcludesAssisted && assistedCheck && assistedCheck->GetValue()))
                overlayCheck->Enable();
        }
        break;
    case IdOverlay:
        if (rookieCheck)
            rookieCheck->Enable(!ticked);
        if (overlayExcludesAssisted && assistedCheck)
            assistedCheck->Enable(!ticked);
        break;
    case IdBandBox: {
        const wxString category = Selected(spdxCategoryChoice);
        std::array<bool, 6> ticks{};
        int n = 0;
        for (int i = 0; i < 6; ++i) {
            ticks[i] = bandChecks[i] && bandChecks[i]->GetValue();
            n += ticks[i] ? 1 : 0;
        }
        // With no band left, all boxes are opened again and the score goes back to 0, the same
        // state as right after the category was chosen.
        if (n == 0) {
            for (wxCheckBox* box : bandChecks)
                if (box)
                    box->Enable();
            if (logScoreLabel)
                SetLabelText(logScoreLabel, wxString::Format(W(texts::CabLogScore), 0));
            claimedScore = 0;
        } else if (category.StartsWith(wxT("SOSB"))) {
            // A single band entry: the first tick disables the other five boxes, so a second band
            // cannot be added until this one is unticked.
            if (n == 1) {
                for (int i = 0; i < 6; ++i)
                    if (bandChecks[i])
                        bandChecks[i]->Enable(ticks[i]);
                ShowSpdxTallies(SpdxBandText(category, ticks));
            }
        } else if (category.StartsWith(wxT("SOTB"))) {
            for (int i = 0; i < 6; ++i)
                if (bandChecks[i])
                    bandChecks[i]->Enable(ticks[i] || n < 3);
            ShowSpdxTallies(SpdxBandText(category, ticks));
        }
        break;
    }
    default:
        break;
    }
}

// Handles the nominated blocks, of which either none or two count. RightColumn also calls it
// directly to apply the rules to the restored ticks, so it reads the boxes themselves and not the
// event.
void CabrilloDialog::OnCheckBlock(wxCommandEvent&)
{
    int mask = 0;
    for (int i = 0; i < 6; ++i)
        if (blockChecks[i] && blockChecks[i]->GetValue())
            mask |= 1 << i;
    const int n = CountBlocks(mask);
    // The score is counted only for none or two blocks. A single tick is a step on the way to two,
    // so the label and claimedScore keep the previous score meanwhile.
    bool score = n == 0;
    if (n == 2) {
        for (wxCheckBox* box : blockChecks)
            if (box && !box->GetValue())
                box->Disable();
        score = true;
    } else {
        for (wxCheckBox* box : blockChecks)
            if (box)
                box->Enable();
    }
    if (score) {
        try {
            claimedScore = EvaluateShireBlocks(contest_, mask);
        } catch (const ContestDbCancelled&) {
        } catch (const wxSQLite3Exception& e) {
            ReportException(e, wxT("cabrl"), __LINE__);
        }
        if (blockScoreLabel)
            SetLabelText(blockScoreLabel, wxString::Format(W(texts::CabBlockScore), static_cast<int>(claimedScore)));
    }
    // The mask is stored at each change, also with only one block ticked, so the ticks are
    // restored even when the dialog is closed without writing a file.
    StoreShireBlocks(mask);
}

// Saves the header data twice: in the contest's own row, and in the settings as defaults for other
// contests under the same call. Returns false only when opening the contest was cancelled, and
// CreateCabrilloLog then writes no file.
bool CabrilloDialog::StoreHeaderData()
{
    const wxString soapbox = soapboxText->GetValue();
    const std::string soapboxBytes = ToLatin1(soapbox);
    try {
        wxSQLite3Database* db = OpenContestTable();
        struct Give {
            // Gives the database back on every way out of the try block, exceptions included. The
            // statement lives inside the transaction's lambda, so it is finalized before this
            // destructor runs.
            ~Give() { FreeContestDb(); }
        } give;
        // The update, and the insert it may need, run in one transaction, so a failure between
        // them leaves no empty Contest row behind.
        RunInWriteTransaction(*db, [&]() {
            wxSQLite3Statement st = db->PrepareStatement(
                "UPDATE Contest SET cont_OpName = ?, cont_Addrs1 = ?, cont_Addrs2 = ?, cont_Addrs3 = ?, cont_Addrs4 = ?, "
                "cont_eMail = ?, cont_Location = ?, cont_Operators = ?, cont_Club = ?, cont_SoapBox = ? "
                "WHERE cont_RowId = 1;");
            // The parameters follow the order of the columns in the statement: the name is 1, the
            // address lines are 2 to 5, the mail address 6. Adding a column shifts every number
            // after it.
            st.Bind(1, nameText->GetValue());
            for (int i = 0; i < 4; ++i)
                st.Bind(2 + i, addressText[i]->GetValue());
            st.Bind(6, emailText->GetValue());
            st.Bind(7, locationText->GetValue());
            // A control not made for this contest is stored as an empty text, not left at its old
            // value.
            st.Bind(8, operatorsText ? operatorsText->GetValue() : wxString());
            st.Bind(9, clubText ? clubText->GetValue() : wxString());
            st.Bind(10, reinterpret_cast<const unsigned char*>(soapboxBytes.data()),
                    static_cast<int>(soapboxBytes.size()));
            // ExecuteUpdate returns the number of rows changed, so 0 means that no row has the id
            // 1.
            if (st.ExecuteUpdate() == 0) {
                // A log without its Contest row yet: the row is made here.
                db->ExecuteUpdate("INSERT INTO Contest (cont_RowId) VALUES (1);");
                // Reset makes the statement ready to run again but keeps the bound values, so the
                // second run fills the new row with the same data without binding again.
                st.Reset();
                st.ExecuteUpdate();
            }
        });
    } catch (const ContestDbCancelled&) {
        FreeContestDb();
        return false;
    } catch (const wxSQLite3Exception& e) {
        ReportException(e, wxT("cabrl"), __LINE__);
    }
    WriteStation("Name", nameText->GetValue());
    static const char* const keys[4] = {"Adrs1", "Adrs2", "Adrs3", "Adrs4"};
    for (int i = 0; i < 4; ++i)
        WriteStation(keys[i], addressText[i]->GetValue());
    // Written under the key the dialog reads it from, so it comes back.
    WriteStation("Email", emailText->GetValue());
    if (Settings* s = AppSettings())
        s->FlushIfSound();
    return true;
}

// Checks the form, saves the header, reads the log and writes the file. Each failed check shows
// its message and returns with the dialog still open, before anything was stored. Only a written
// file leads to EndCabrillo at the end.
void CabrilloDialog::CreateCabrilloLog(wxCommandEvent&)
{
    if (bandChoice && Trimmed(Selected(bandChoice)).empty()) {
        Tell(W(texts::CabNoCategory), texts::CabCreateCaption);
        bandChoice->SetFocus();
        return;
    }
    const wxString email = Trimmed(emailText->GetValue());
    if (email.empty() || email.Find('@') == wxNOT_FOUND) {
        Tell(W(texts::CabNoEmail), texts::CabCreateCaption);
        emailText->SetFocus();
        return;
    }
    if (const int line = LongAddressLine(Form().address); line >= 0) {
        Tell(wxString::Format(W(texts::CabLongAddress), line + 1, static_cast<int>(CabrilloAddressLimit)),
             texts::CabCreateCaption);
        addressText[static_cast<std::size_t>(line)]->SetFocus();
        return;
    }
    if (contest_.cabrillo.nominatedBlocks) {
        int n = 0;
        for (wxCheckBox* box : blockChecks)
            n += box && box->GetValue() ? 1 : 0;
        // One block alone is refused: OnCheckBlock gives no score for it, so claimedScore would
        // still belong to an earlier nomination.
        if (n != 0 && n != 2) {
            Tell(W(texts::CabNominateBlocks), texts::CabCreateCaption);
            return;
        }
    }
    if (contest_.cabrillo.ownForm) {
        const wxString category = Selected(spdxCategoryChoice);
        // The first list entry is the prompt and not a category.
        if (category.empty() || category == W(SpdxCategories[0])) {
            Tell(W(texts::CabNoCategory), texts::CabFileCaption);
            return;
        }
        bool any = false;
        for (wxCheckBox* box : bandChecks)
            any = any || (box && box->GetValue());
        // Categories limited to certain bands need at least one tick; without it the score is 0
        // and the tally has no band to count.
        if ((category.StartsWith(wxT("SOSB")) || category.StartsWith(wxT("SOTB"))) && !any) {
            Tell(W(texts::CabNoBands), texts::CabFileCaption);
            return;
        }
    }
    if (logPath.empty()) {
        Tell(W(texts::CabBadCall), texts::CabFileCaption, AskOk | AskIconError);
        return;
    }
    // Runs before the database is opened for reading below, because StoreHeaderData opens and
    // frees it for itself.
    if (!StoreHeaderData())
        return;

    // The log is read once, one contact at a time (it is never held whole):
    // the file's bytes and the contacts with an empty field come from the
    // same read, so the file written is the one the operator was asked about.
    CabrilloFileRead read;
    CabrilloForm form;
    try {
        ContestDbUse use;
        const bool hasLog = use.db().TableExists(wxT("contLog"));
        // A score counted again now, not as the grid last left it.
        const CabrilloFacts& facts = contest_.cabrillo;
        // Must come before Form(), which copies claimedScore into the form; a score counted later
        // would be missing from the file.
        if (hasLog && facts.scoreCountedAtWrite && facts.claimedScore)
            claimedScore = facts.claimedScore(use.db());
        form = Form();
        CabrilloQsoContext context;
        context.contest = &contest_;
        context.ownCall = form.ownCall;
        context.category = form.category;
        context.dbType = GetField(Config().cf_DbType);
        context.hostName = wxGetHostName();
        if (hasLog)
            read = ReadCabrilloFile(form, use.db(), context);
        else
            read.bytes = CabrilloFileBytes(form, std::vector<CabrilloQso>(), context);
    } catch (const ContestDbCancelled&) {
        return;
    } catch (const wxSQLite3Exception& e) {
        ReportException(e, wxT("cabrl"), __LINE__);
        return;
    }
    const std::vector<wxString>& empty = read.emptyFields;
    if (!empty.empty()) {
        wxString list;
        // Shows at most 20 entries so that the message stays readable. With 23, the first 20 are
        // listed and the rest is summed up as "... and 3 more".
        for (std::size_t i = 0; i < empty.size() && i < 20; ++i)
            list += empty[i] + wxT("\n");
        if (empty.size() > 20)
            list += wxString::Format(wxT("... and %d more\n"), static_cast<int>(empty.size() - 20));
        // Yes writes contacts a log checker cannot read: No is the default.
        if (Tell(wxString::Format(W(texts::CabEmptyFields), list), texts::CabFileCaption,
                 AskYesNo | AskNoDefault | AskIconQuestion) != Answer::Yes)
            return;
    }
    // The form goes into the record only after the question above, so answering No leaves the
    // record as it was. The header data saved by StoreHeaderData stays saved in that case.
    StoreFormInRecord(form, Config());
    wxString error;
    // When writing fails the dialog stays open with the form unchanged, so the operator can remove
    // the cause and try again.
    if (!WriteCabrilloBytes(logPath, read.bytes, &error)) {
        Tell(error, texts::CabFileCaption, AskOk | AskIconError);
        return;
    }
    const wxString message = W(contest_.cabrillo.ownForm ? texts::CabPrintedTo : texts::CabWrittenTo) +
                             logPath + W(texts::CabWrittenTail);
    if (Tell(message, texts::CabOutputCaption, AskYesNo | AskIconQuestion) == Answer::Yes) {
        wxCommandEvent view;
        OnButtonView(view);
    }
    // The rebuilt dialog finds the file just written, so it offers the View button and, where the
    // contest allows submitting, no longer gives the missing file as a reason against it.
    EndCabrillo(DialogRebuild);
}

void CabrilloDialog::OnButtonView(wxCommandEvent&)
{
    // The viewer is reached through a function that may not have been set; without it, or without
    // a path, the button does nothing.
    if (!logPath.empty() && GetCabrilloFileViewer())
        GetCabrilloFileViewer()(this, logPath, W(texts::CabViewerTitle), true);
}

void CabrilloDialog::OnButtonImport(wxCommandEvent&)
{
    CabrilloImportDialog dialog(this);
    dialog.DoCabrilloImport();
    const int result = dialog.ShowModal();
    // The import dialog's result ends this dialog too. After a successful import it is
    // DialogRebuild, so the form comes back with the tallies and score of the imported log; with
    // another result both dialogs are closed.
    EndCabrillo(result);
}

void CabrilloDialog::EndCabrillo(int code)
{
    // The SP DX category passes leave the marks of one mode; the log is
    // left with the marks of all modes.
    if (contest_.cabrillo.marksFollowCategory)
        ScanMults(contest_, wxT("All"), wxT("Mix"));
    // All ways of leaving the dialog pass through EndCabrillo, so the marks are restored on each
    // of them. A new way out has to call it as well, and not FinishDialog directly.
    FinishDialog(this, code);
}

void CabrilloDialog::OnButtonClose(wxCommandEvent&) { EndCabrillo(DialogClosed); }

void CabrilloDialog::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE)
        EndCabrillo(DialogClosed);
    else
        event.Skip();  // F1 and the other keys: as every small dialog
}

void CabrilloDialog::OnRightUp(wxMouseEvent&) { EndCabrillo(DialogClosed); }

void CabrilloDialog::OnClose(wxCloseEvent&) { EndCabrillo(DialogClosed); }

// ---------------------------------------------------------------------------
// The import dialog.

CabrilloImportDialog::CabrilloImportDialog(wxWindow* parent)
    : SmallDialog(parent, wxID_ANY, W(texts::CabImportTitle), wxDefaultPosition, wxSize(500, 550),
                  wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    CentreOnParent(wxBOTH);
    Bind(wxEVT_BUTTON, &CabrilloImportDialog::OnCancel, this, IdImportCancel);
    Bind(wxEVT_BUTTON, &CabrilloImportDialog::OnButtonBrowse, this, IdBrowse);
    Bind(wxEVT_BUTTON, &CabrilloImportDialog::OnButtonViewImport, this, IdViewImport);
    Bind(wxEVT_BUTTON, &CabrilloImportDialog::ImportCabrillo, this, IdImportFile);
}

// Builds the controls and must run before ShowModal. The path box starts empty; the last folder
// and file come from the settings only when the operator browses.
void CabrilloImportDialog::DoCabrilloImport()
{
    const wxFont normal = GetFont();
    if (Font13Bold && Font13Bold->IsOk())
        SetFont(*Font13Bold);
    const wxString heading = W(texts::CabImportHeading);
    // 250 is the middle of the 500 pixel wide dialog, so half the drawn width is taken off to
    // centre the heading.
    MakeLabel(this, heading, wxPoint(250 - DrawnTextWidth(this, heading, GetFont()) / 2, 20));
    SetFont(Font11ArialBold && Font11ArialBold->IsOk() ? *Font11ArialBold : normal);
    MakeLabel(this, W(texts::CabImportWarning), wxPoint(20, 80));
    MakeLabel(this, W(texts::CabImportPathLabel), wxPoint(130, 200));
    SetFont(normal);
    importPathText = new wxTextCtrl(this, wxID_ANY, wxString(), wxPoint(130, 240), wxSize(240, 25));
    importPathText->SetToolTip(W(texts::CabImportPathTip));
    browseButton = new wxButton(this, IdBrowse, W(texts::CabBrowse), wxPoint(190, 275), wxSize(120, 40));
    browseButton->SetToolTip(W(texts::CabBrowseTip));
    viewImportButton = new wxButton(this, IdViewImport, W(texts::CabViewImport), wxPoint(190, 325), wxSize(120, 40));
    viewImportButton->SetToolTip(W(texts::CabViewImportTip));
    importButton = new wxButton(this, IdImportFile, W(texts::CabImportFile), wxPoint(190, 380), wxSize(120, 40));
    importButton->SetToolTip(W(texts::CabImportFileTip));
    cancelButton = new wxButton(this, IdImportCancel, W(texts::CabCancel), wxPoint(190, 450), wxSize(120, 50));
    cancelButton->SetToolTip(W(texts::CabCloseTip));
    cancelButton->SetDefault();
}

void CabrilloImportDialog::OnButtonBrowse(wxCommandEvent&)
{
    // The file picker may change the working directory. It is noted here and set again at the end,
    // whether or not a file was chosen, so that relative paths elsewhere keep their meaning.
    const wxString cwd = wxGetCwd();
    // The settings are read only for the first browse. Later ones start from the folder and file
    // picked before, which are kept in the members while the dialog is open.
    if (importDir.empty())
        importDir = ReadImportKey("Path", cwd);
    if (importFile.empty())
        importFile = ReadImportKey("File", wxString());
    wxFileDialog picker(this, W(texts::CabSelectImport), importDir, importFile, W(texts::CabImportFilter),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    // Cancelling the picker leaves the path box and the stored entries untouched.
    if (picker.ShowModal() == wxID_OK) {
        const wxFileName chosen(picker.GetPath());
        importDir = chosen.GetPath();
        importFile = chosen.GetFullName();
        importPathText->SetValue(chosen.GetFullPath());
        WriteImportKey("Path", importDir);
        WriteImportKey("File", importFile);
    }
    wxSetWorkingDirectory(cwd);
}

void CabrilloImportDialog::OnButtonViewImport(wxCommandEvent&)
{
    const wxString path = Trimmed(importPathText->GetValue());
    if (!path.empty() && GetCabrilloFileViewer())
        GetCabrilloFileViewer()(this, path, W(texts::CabImportViewTitle), false);
}

void CabrilloImportDialog::ImportCabrillo(wxCommandEvent&)
{
    CabrilloImportOutcome outcome;
    {
        ImportProgressDialog progress;
        // The path is taken from the box and not from importDir and importFile, so a typed path
        // works as well as a browsed one.
        outcome = ImportCabrilloFile(
            importPathText->GetValue(), CurrentClock().NowSeconds(), nullptr,
            [&progress](const ContestDescriptor& contest, const wxString& band) {
                // The progress window is closed before the scan for duplicates starts, so the two
                // do not stand on the screen together.
                progress.Close();
                ScanDups scan(contest, band);
            },
            progress.Progress());
    }
    // Any other outcome leaves the dialog open for another file. The block above has ended by now,
    // so the progress dialog is already destroyed when this one is finished.
    if (outcome == CabrilloImportOutcome::Imported)
        FinishDialog(this, DialogRebuild);
}
