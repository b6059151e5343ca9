/*
 * Builds and runs a modal form that collects the entrant's details, has the log scored and writes
 * it to a text file. ShowVuOutputDialog makes the dialog, DoVUPrint fills it from the
 * configuration, the settings and the contest database, and OnRadioPeriod rebuilds the controls
 * that depend on the chosen period. OnButtonCreate checks the boxes, stores the entries and writes
 * the file to outputPath, which OnRadioPeriod has set and which View and Upload also use. The
 * period choice is kept in the shared Config() record, so it outlasts the dialog.
 */
#include "outputs/vufd_dialog_ui.h"

#include "contests/contest_table.h"
#include "core/arcall.h"
#include "core/clock.h"
#include "core/config_record.h"
#include "core/dbmngr.h"
#include "core/destroy_control_ui.h"
#include "core/fatal_report.h"
#include "core/fonts_ui.h"
#include "core/globls.h"
#include "core/settings.h"
#include "core/shell_state.h"
#include "core/text_field.h"
#include "outputs/output_kit.h"
#include "outputs/output_kit_ui.h"
#include "outputs/output_texts.h"
#include "outputs/vufd_log.h"
#include "scoring/scans_ui.h"
#include "core/label_ui.h"

#include <algorithm>

#include <wx/busyinfo.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/wxsqlite3.h>

namespace {

enum { IdUpload = 6241, IdCreate = 6242, IdClose = 6243, IdView = 6244, IdPeriod = 6245 };

wxString W(const char* text) { return wxString::FromUTF8(text); }

// The function object is made on first use, so SetVuUploadDialog may be called at any point of the
// start-up. It is empty until then, and callers test it before they call it.
VuUploadDialog& Upload()
{
    static VuUploadDialog upload;
    return upload;
}

// Entry 0 is the blank that stands for no choice; OnButtonCreate refuses it.
const wxChar* const CallAreaNames[9] = {wxT("   "), wxT("VK1"), wxT("VK2"), wxT("VK3"), wxT("VK4"),
                                        wxT("VK5"), wxT("VK6"), wxT("VK7"), wxT("VK8")};

wxString BaseCall() { return TrimEnd(arCall(GetField(Config().cf_OwnCall)).GetBaseCall()); }
wxString VkCallArea() { return arCall(GetField(Config().cf_OwnCall)).VkCallArea(); }

// A database without the table gives no rows, just like an empty log. Exceptions pass through to
// the callers, which catch both a cancelled use and an SQLite error.
std::vector<VuRow> ReadRows()
{
    ContestDbUse use;
    return use.db().TableExists(wxT("contLog")) ? ReadVuRows(use.db()) : std::vector<VuRow>();
}

}  // namespace

void SetVuUploadDialog(VuUploadDialog dialog) { Upload() = std::move(dialog); }

// DoVUPrint must run before ShowModal, because the constructor binds the handlers but creates no
// controls.
int ShowVuOutputDialog(wxWindow* parent)
{
    VUPrintDialog dialog(parent);
    dialog.DoVUPrint();
    return dialog.ShowModal();
}

VUPrintDialog::VUPrintDialog(wxWindow* parent)
    : SmallDialog(parent, wxID_ANY, W(texts::VuTitle), wxDefaultPosition, wxSize(630, 650),
                  wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    CentreOnParent(wxBOTH);
    // The handlers are bound to the dialog by id and not to the buttons, so they go on working for
    // the View and Upload buttons that OnRadioPeriod destroys and creates again.
    Bind(wxEVT_BUTTON, &VUPrintDialog::OnButtonCreate, this, IdCreate);
    Bind(wxEVT_BUTTON, &VUPrintDialog::OnButtonUpload, this, IdUpload);
    Bind(wxEVT_BUTTON, &VUPrintDialog::OnCancel, this, IdClose);
    Bind(wxEVT_BUTTON, &VUPrintDialog::OnButtonView, this, IdView);
    Bind(wxEVT_RADIOBOX, &VUPrintDialog::OnRadioPeriod, this, IdPeriod);
    Bind(wxEVT_CHAR_HOOK, &VUPrintDialog::OnVuCharHook, this);
}

// Entry 1 of the period box is "8 Hours". Before the box exists the answer is false.
bool VUPrintDialog::EightHours() const { return periodRadio && periodRadio->GetSelection() == 1; }

void VUPrintDialog::DoVUPrint()
{
    const ContestConfig& config = Config();
    std::vector<VuRow> rows;
    // After a cancel or an error rows stays empty and the dialog is still built, without a season
    // or year from the log.
    try {
        rows = ReadRows();
    } catch (const ContestDbCancelled&) {
    } catch (const wxSQLite3Exception& e) {
        ReportException(e, wxT("vufdp"), __LINE__);
    }
    const wxString seasons[3] = {wxT("Spring"), wxT("Summer"), wxT("Winter")};
    seasonRadio = new wxRadioBox(this, wxID_ANY, wxT(" Contest: "), wxPoint(40, 5), wxDefaultSize, 3, seasons, 1,
                                 wxRA_SPECIFY_ROWS);
    wxString year;
    if (!rows.empty()) {
        // The first contact's time supplies month and year: "2024-07-20 11:05" gives month 7 and
        // year "24". Without contacts the box stays on its first entry and the year stays empty.
        const wxString first = rows.front().zDTime;
        const wxString season = VuSeason(static_cast<int>(LeadingInt(first.Mid(5, 2))));
        seasonRadio->SetStringSelection(season);
        year = first.Mid(2, 2);
    }
    const wxString base = OutputCallPart(BaseCall());
    // Two settings groups are used: one for the call, with the entrant's details, and one for
    // call, season and year, with the call area. With "VK0QZX", "Winter" and "24" the second is
    // made from "VK0QZXWin24". Both are fixed here for as long as the dialog lives.
    homeKeyGroup = HeaderGroup(base);
    seasonKeyGroup = base.empty() ? wxString() : HeaderGroup(base + seasonRadio->GetStringSelection().Left(3) + year);

    // The heading starts after the season box, which the theme may draw
    // wider than its place.
    MakeLabel(this, W(texts::VuHeading), wxPoint(std::max(250, seasonRadio->GetRect().GetRight() + 8), 20),
              OutputBold13());
    MakeLabel(this, wxT("Call Sign:"), wxPoint(70, 60), OutputBold11());
    MakeLabel(this, GetField(config.cf_OwnCall), wxPoint(150, 60), OutputBold11());
    MakeLabel(this, wxT("Name:"), wxPoint(70, 80), OutputBold11());
    MakeLabel(this, wxT("Address (optional):"), wxPoint(70, 120), OutputBold11());
    // Decides between two layouts: with a VK call area the fourth address line gives way to
    // callAreaChoice, otherwise adrsText4 is made. Just one of the two pointers is set, and
    // OnButtonCreate tells the layouts apart by it.
    const bool vkArea = !VkCallArea().empty();
    if (vkArea)
        MakeLabel(this, wxT("Call Area where operated:"), wxPoint(160, 205), OutputBold11());
    MakeLabel(this, wxT("eMail:"), wxPoint(70, 230), OutputBold11());
    MakeLabel(this, wxT("Section:"), wxPoint(370, 45), OutputBold11());
    MakeLabel(this, config.cf_PortStn == 2 ? wxT("Rover") : config.cf_PortStn == 1 ? wxT("Portable") : wxT("Home"),
              wxPoint(450, 45), OutputBold11());
    if (config.cf_PortStn == 1)
        MakeLabel(this, wxT("Portable Location Name (or near if none):"), wxPoint(70, 270), OutputBold11());
    MakeLabel(this, wxT("Sub-Section:"), wxPoint(336, 65), OutputBold11());
    bandCategoryLabel = MakeLabel(this, VuBandCategory(rows), wxPoint(450, 65), OutputBold11());
    MakeLabel(this, wxT("(of Call Sign holder)"), wxPoint(120, 82));
    // The note ends before the buttons' column: smaller type where it would
    // run under them.
    const wxString noteText = wxT("(more than one may be entered, separate by semi-colon ';' )");
    wxStaticText* emailNote = MakeLabel(this, noteText, wxPoint(120, 232));
    // Takes the type down one point at a time until the note ends left of 445, as the buttons
    // begin at 450, or until 6 points are reached. From 9 points it tries 8, 7 and 6.
    for (int points = emailNote->GetFont().GetPointSize() - 1; points >= 6 && emailNote->GetRect().GetRight() >= 445;
         --points) {
        wxFont smaller = emailNote->GetFont();
        smaller.SetPointSize(points);
        emailNote->SetFont(smaller);
        SetLabelText(emailNote, noteText);
    }

    OutputHeader stored;
    Settings* settings = Shell().AppConfig;
    if (settings)
        stored = ReadHeaderSettings(*settings, homeKeyGroup);
    // The settings are read first and the header kept in the contest database is merged into them.
    // If the database fails or is cancelled, the assignment does not happen and the values from
    // the settings fill the boxes.
    try {
        ContestDbUse use;
        stored = MergeStoredHeader(stored, ReadContestHeader(use.db()));
    } catch (const ContestDbCancelled&) {
    } catch (const wxSQLite3Exception& e) {
        ReportException(e, wxT("vufdp"), __LINE__);
    }
    nameText = new wxTextCtrl(this, wxID_ANY, stored.name, wxPoint(70, 100), wxSize(350, -1));
    nameText->SetToolTip(wxT("Enter your name."));
    adrsText1 = new wxTextCtrl(this, wxID_ANY, stored.address[0], wxPoint(70, 140), wxSize(350, -1));
    adrsText1->SetToolTip(wxT("Enter your mailing address."));
    adrsText2 = new wxTextCtrl(this, wxID_ANY, stored.address[1], wxPoint(70, 160), wxSize(350, -1));
    adrsText3 = new wxTextCtrl(this, wxID_ANY, stored.address[2], wxPoint(70, 180), wxSize(350, -1));
    if (vkArea) {
        callAreaChoice = MakeChoice(this, wxID_ANY, wxPoint(370, 205), 60,
                                    std::vector<wxString>(std::begin(CallAreaNames), std::end(CallAreaNames)));
        // The call area comes from the season's own group. A missing value, or one that is not in
        // the list, ends on the blank entry, so the operator has to choose before a log can be
        // created.
        wxString area = settings ? ReadGroupKey(*settings, seasonKeyGroup, "Adrs4") : wxString();
        if (area.empty())
            area = wxT("   ");
        if (!callAreaChoice->SetStringSelection(area))
            callAreaChoice->SetSelection(0);
    } else {
        adrsText4 = new wxTextCtrl(this, wxID_ANY, stored.address[3], wxPoint(70, 200), wxSize(350, -1));
    }
    eMailText = new wxTextCtrl(this, wxID_ANY, stored.email, wxPoint(70, 250), wxSize(350, -1));
    if (config.cf_PortStn == 1) {
        locationText = new wxTextCtrl(this, wxID_ANY, stored.location, wxPoint(70, 290), wxSize(350, -1));
        locationText->SetToolTip(wxT("Enter location of your portable station."));
    }

    const wxString periods[2] = {wxT("24 Hours"), wxT("8 Hours")};
    periodRadio = new wxRadioBox(this, IdPeriod, wxT(" Period: "), wxPoint(35, 320), wxDefaultSize, 2, periods, 1,
                                 wxRA_SPECIFY_ROWS);
    // Only a log that spans more than the short period offers the choice, preset from
    // cf_PrintSection, where OnRadioPeriod keeps -2 for 8 hours and -1 for 24. Otherwise "8 Hours"
    // is set and the box is locked.
    if (VuLogSpansEightHours(rows)) {
        periodRadio->SetSelection(config.cf_PrintSection == -2 ? 1 : 0);
        wxStaticText* note = MakeLabel(this, wxT("(Submit ONLY a  24h OR 8h log!)"), wxPoint(25, 390), OutputBold13());
        note->SetForegroundColour(*wxRED);
    } else {
        periodRadio->SetSelection(1);
        periodRadio->Disable();
    }
    if (config.cf_MultiOp) {
        operatorsLabel = MakeLabel(this, wxT("Operators (callsigns only):"), wxPoint(35, 420), OutputBold13());
        operatorsText = new wxTextCtrl(this, wxID_ANY, stored.operators, wxPoint(35, 440), wxSize(350, -1));
    }
    MakeLabel(this, wxT("Comments:"), wxPoint(35, 475), OutputBold13());
    commentsText = new wxTextCtrl(this, wxID_ANY, stored.soapbox, wxPoint(35, 500), wxSize(350, 100), wxTE_MULTILINE);
    if (Font11 && Font11->IsOk())
        commentsText->SetFont(*Font11);

    createButton = new wxButton(this, IdCreate, wxT("Create Log"), wxPoint(450, 120), wxSize(120, 50));
    createButton->SetToolTip(wxT("Press to create new log output file."));
    closeButton = new wxButton(this, IdClose, wxT("Close"), wxPoint(450, 550), wxSize(120, 40));
    closeButton->SetToolTip(wxT("Press to exit without creating file."));
    closeButton->SetDefault();

    // SetSelection raises no event, so the handler is called by hand to make the file name, View
    // and Upload controls and to set outputPath. The focus is set afterwards, because for 8 hours
    // the handler moves it to the start box.
    wxCommandEvent period;
    OnRadioPeriod(period);
    nameText->SetFocus();
    FitOneLineBoxes(this);
}

void VUPrintDialog::OnRadioPeriod(wxCommandEvent&)
{
    // The controls of the previous choice go first, or the new ones would lie on top of them. On
    // the first call these pointers are all still null.
    DestroyControl(startLabel);
    DestroyControl(startHintLabel);
    DestroyControl(startText);
    DestroyControl(fileNameLabel);
    DestroyControl(viewButton);
    DestroyControl(uploadButton);
    DestroyControl(uploadStatusLabel);
    ContestConfig& config = Config();
    if (EightHours()) {
        startLabel = MakeLabel(this, wxT("Start 8 hours on HH:MM (UTC)"), wxPoint(260, 325), OutputBold11());
        startHintLabel = MakeLabel(this, wxT("(Best 8 hours if blank.)"), wxPoint(270, 340), OutputBold11());
        // The box shows the start stored by the last Create. A time typed since then is lost when
        // the period is switched. The limit of 7 matches the Left(7) with which it is stored.
        startText = new wxTextCtrl(this, wxID_ANY, GetField(config.cf_Start8h), wxPoint(290, 365), wxSize(70, -1));
        startText->SetMaxLength(7);
        if (OutputBold11())
            startText->SetFont(*OutputBold11());
        startText->SetFocus();
        config.cf_PrintSection = -2;
    } else {
        config.cf_PrintSection = -1;
    }
    // The period is part of what the name is made from, so path, View and Upload are worked out
    // again on each switch. A call that gives no name leaves outputPath empty, and Create then
    // refuses.
    const wxString name = VuFileName(GetField(config.cf_OwnCall), config.cf_PortStn, config.cf_MultiOp, EightHours());
    outputPath = name.empty() ? wxString() : OutputFilePath(Shell().ContestFolder, name);
    fileNameLabel = MakeLabel(this, name, wxPoint(440, 255), OutputBold13());
    viewButton = new wxButton(this, IdView, wxT("View Existing"), wxPoint(450, 195), wxSize(120, 50));
    viewButton->SetToolTip(wxT("Press to view existing log output file."));
    uploadButton = new wxButton(this, IdUpload, wxT("Upload Log"), wxPoint(450, 450), wxSize(120, 40));
    uploadButton->SetToolTip(wxT("Press to upload log to WIA."));
    wxString note;
    if (outputPath.empty() || !wxFileExists(outputPath)) {
        fileNameLabel->Disable();
        viewButton->Disable();
        uploadButton->Disable();
        note = wxT("(No log file\n    to upload)");
    } else {
        const wxDateTime written = wxFileName(outputPath).GetModificationTime();
        const wxDateTime opened = Shell().OutputOpenTime;
        // Both times are cut to whole seconds, so a file time without milliseconds does not look
        // too old. Written at 5000 ms and opened at 5600 ms compare as 5000 and 5000, and upload
        // stays possible; opened at 6100 ms gives 6000, and a new log is asked for.
        if (opened.IsValid() && written.IsValid() &&
            written.GetValue().GetValue() / 1000 * 1000 < opened.GetValue().GetValue() / 1000 * 1000) {
            uploadButton->Disable();
            note = wxT("(Create new log\n    to upload!)");
        }
        // Upload: the society's upload dialog is wired in by SetVuUploadDialog.
        if (!Upload())
            uploadButton->Disable();
    }
    if (!note.empty())
        uploadStatusLabel = MakeLabel(this, note, wxPoint(450, 400), OutputBold11());
}

void VUPrintDialog::OnVuCharHook(wxKeyEvent& event) { OutputCharHook(this, event, texts::OutHelpPage); }

void VUPrintDialog::OnButtonView(wxCommandEvent&)
{
    if (!outputPath.empty())
        ShowOutputFile(this, outputPath, W(texts::VuViewTitle));
}

void VUPrintDialog::OnButtonUpload(wxCommandEvent&)
{
    if (Upload() && !outputPath.empty())
        Upload()(this, outputPath);
}

void VUPrintDialog::OnButtonCreate(wxCommandEvent&)
{
    // Each check that fails returns at once with the dialog still open. Nothing is stored before
    // all of the boxes have passed.
    ContestConfig& config = Config();
    if (!CheckNameBox(nameText))
        return;
    // 0 is the blank entry and -1 means no selection. Without the choice control there is nothing
    // to check.
    if (callAreaChoice && callAreaChoice->GetSelection() <= 0) {
        RefuseBox(callAreaChoice, texts::VuNoCallArea, texts::OutHeaderError);
        return;
    }
    if (!CheckEmailBox(eMailText))
        return;
    // The start box exists only for 8 hours. An empty start is valid and later means that the best
    // window is searched for.
    const wxString start = startText ? TrimEnd(startText->GetValue()) : wxString();
    if (!start.empty() && !VuValidStartText(start)) {
        RefuseBox(startText, texts::VuBadStart, texts::OutErrorCaption);
        return;
    }
    if (arCall(TrimEnd(nameText->GetValue())).IsValid()) {
        RefuseBox(nameText, texts::VuNameIsCall, texts::OutErrorCaption);
        return;
    }
    if (locationText) {
        const wxString location = TrimEnd(locationText->GetValue());
        const wxString first = location.BeforeFirst(' ');
        // Only a locator standing alone is refused: "QF56" is, while "QF56 Hilltop" passes because
        // text follows the first blank. Upper lets small letters be recognised too.
        if (!location.empty() && TrimEnd(location.AfterFirst(' ')).empty() &&
            (IsLocator(first.Upper()) || IsLocator4(first.Upper()))) {
            RefuseBox(locationText, texts::VuLocationIsLocator, texts::OutErrorCaption);
            return;
        }
    }
    if (outputPath.empty()) {
        TellOperator(texts::OutBadCall, texts::OutCreateCaption);
        return;
    }

    OutputHeader header;
    header.name = nameText->GetValue();
    // The fourth line carries the call area or the typed address line, whichever control this
    // layout has.
    header.address = {adrsText1->GetValue(), adrsText2->GetValue(), adrsText3->GetValue(),
                      callAreaChoice ? callAreaChoice->GetStringSelection()
                                     : (adrsText4 ? adrsText4->GetValue() : wxString())};
    header.email = eMailText->GetValue();
    header.location = locationText ? locationText->GetValue() : wxString();
    header.operators = operatorsText ? operatorsText->GetValue() : wxString();
    header.soapbox = commentsText->GetValue();

    try {
        // An empty log stops here, before the settings or the database are changed.
        if (ReadRows().empty()) {
            TellOperator(texts::OutEmptyLog, texts::OutErrorCaption);
            return;
        }
        // With a call area, the fourth line is saved under the season's group, where DoVUPrint
        // looks for it, and WriteHeaderSettings gets false as its last argument.
        if (Settings* s = Shell().AppConfig) {
            if (callAreaChoice)
                WriteGroupKey(*s, seasonKeyGroup, "Adrs4", header.address[3]);
            WriteHeaderSettings(*s, homeKeyGroup, header, !callAreaChoice);
            s->FlushIfSound();
        }
        // The settings are already written at this point, so a cancel or an error here ends the
        // run without a file but keeps the entries for the next time.
        ContestDbUse use;
        StoreContestHeader(use.db(), header);
    } catch (const ContestDbCancelled&) {
        return;
    } catch (const wxSQLite3Exception& e) {
        ReportException(e, wxT("vufdp"), __LINE__);
        return;
    }

    // The whole log scored again, then read for the file.
    const ContestDescriptor& contest = DescriptorOf(Shell().ContestNumber);
    { ScanDups rescore(contest, wxT("All")); }
    VuForm form;
    form.header = header;
    form.ownCall = GetField(config.cf_OwnCall);
    form.portStn = config.cf_PortStn;
    form.multiOp = config.cf_MultiOp;
    form.eightHours = EightHours();
    // One reading of the clock serves both texts, so date and time belong together even at
    // midnight. Format gives local time.
    const wxDateTime now = wxDateTime(wxLongLong(CurrentClock().NowMillis()));
    form.createdDate = now.Format(wxT("%Y-%m-%d"));
    form.createdTime = now.Format(wxT("%H:%M"));
    std::vector<VuRow> rows;
    try {
        // The rows are read anew because those of the first check date from before the rescoring.
        rows = ReadRows();
        if (rows.empty()) {
            TellOperator(texts::OutEmptyLog, texts::OutErrorCaption);
            return;
        }
        if (form.eightHours) {
            // The hourglass and the notice last until the end of this block, so they are gone
            // before the operator is asked about the finished file.
            wxBusyCursor hourglass;
            wxBusyInfo notice(W(texts::VuBusy), this);
            // An empty start searches for the best window, a typed one is resolved against the
            // contacts. If neither gives a begin, 0 is used.
            const std::optional<std::int64_t> begin =
                start.empty() ? VuBestWindowStart(rows) : VuTypedStart(rows, start, config.cf_Vk6Qth != 0);
            SetField(config.cf_Start8h, start.Left(7));
            form.periodStart = begin.value_or(0);
            const auto scored = VuScorePeriod(contest, rows, form.periodStart, GetField(config.cf_BaseCall));
            // The scores of the window replace those of the whole log. They are worked out in the
            // statement before, because rows is moved away here.
            rows = WithPeriodScores(std::move(rows), scored);
        }
    } catch (const ContestDbCancelled&) {
        return;
    } catch (const wxSQLite3Exception& e) {
        ReportException(e, wxT("vufdp"), __LINE__);
        return;
    }
    // When this returns false the dialog stays open with its entries; only a true result closes
    // it, with DialogRebuild.
    if (!WriteOutputAndAsk(this, outputPath, VuLogBytes(form, rows), texts::VuOutputCaption, W(texts::VuViewTitle),
                           texts::OutWrittenTail))
        return;
    FinishDialog(this, DialogRebuild);
}
