/*
 * Carries the output dialogs from typed boxes to a finished file: it builds and checks the
 * entrant's boxes, stores the header, reads the log, writes the file and offers to show it.
 * Messages and questions go through CurrentAsker, and the file viewer can be replaced with
 * SetOutputFileViewer. Steps that can fail return a bool, so a dialog can stop at the first false.
 * Database work runs under a ContestDbUse, and a cancelled wait or an SQLite error ends here as
 * false instead of reaching the dialog as an exception.
 */
#include "outputs/output_kit_ui.h"

#include "core/asker.h"
#include "core/clock.h"
#include "core/dbmngr.h"
#include "core/fatal_report.h"
#include "core/settings.h"
#include "core/shell_state.h"
#include "core/dialog_end_ui.h"
#include "core/fonts_ui.h"
#include "outputs/output_kit.h"
#include "outputs/output_texts.h"
#include "review/review_hooks.h"
#include "core/label_ui.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/event.h>
#include <wx/textctrl.h>
#include <wx/datetime.h>
#include <wx/wxsqlite3.h>

namespace {

// The one viewer shared by SetOutputFileViewer and ShowOutputFile. As a function-local static it
// is made on first use, so it can be set at any point of the program's start.
OutputFileViewer& Viewer()
{
    static OutputFileViewer viewer;
    return viewer;
}

}  // namespace

// A face that was made but is not usable also gives null, so callers test a single condition.
const wxFont* OutputBold11() { return Font11ArialBold && Font11ArialBold->IsOk() ? Font11ArialBold : nullptr; }
const wxFont* OutputBold13() { return Font13Bold && Font13Bold->IsOk() ? Font13Bold : nullptr; }

void OutputCharHook(wxDialog* dialog, wxKeyEvent& event, const char* helpPage)
{
    DialogKey(event, [dialog] { FinishDialog(dialog, DialogClosed); }, wxString::FromUTF8(helpPage));
}

void SetOutputFileViewer(OutputFileViewer viewer) { Viewer() = std::move(viewer); }

void ShowOutputFile(wxWindow* parent, const wxString& path, const wxString& title)
{
    // An empty function selects the program's own viewer, so setting an empty one brings the
    // default back.
    if (Viewer())
        Viewer()(parent, path, title);
    else
        ShowTextFile(parent, path, title, true);
}

void AskViewOutput(wxWindow* parent, const wxString& path, const char* caption, const wxString& viewTitle)
{
    AskViewOutput(parent, path, caption, viewTitle, texts::OutWrittenTail);
}

void AskViewOutput(wxWindow* parent, const wxString& path, const char* caption, const wxString& viewTitle,
                   const char* tail)
{
    if (CurrentAsker().Ask(ViewOutputMessage(path, tail), wxString::FromUTF8(caption), AskYesNo | AskIconQuestion) ==
        Answer::Yes)
        ShowOutputFile(parent, path, viewTitle);
}

void MakeFormHead(wxDialog* dialog, const wxString& heading, const wxString& ownCall, const FormHeadAt& at)
{
    const wxFont* bold11 = OutputBold11();
    const wxFont* bold13 = OutputBold13();
    // Measured in the face the heading is meant for, or the dialog's own when there is no bold
    // one, because the label is placed by its left edge. A heading 200 wide around centre 300
    // starts at 200.
    const int width = DrawnTextWidth(dialog, heading, bold13 ? *bold13 : dialog->GetFont());
    MakeLabel(dialog, heading, wxPoint(at.centreX - width / 2, at.headingY), bold13);
    MakeLabel(dialog, wxT("Call Sign:"), wxPoint(at.left, at.callLabelY), bold11);
    MakeLabel(dialog, ownCall, at.call, bold11);
    MakeLabel(dialog, wxT("Name:"), wxPoint(at.left, at.nameY), bold11);
    MakeLabel(dialog, wxT("Address:"), wxPoint(at.left, at.addressY), bold11);
}

void FitOneLineBoxes(wxDialog* dialog) { FitOneLineBoxes(static_cast<wxWindow*>(dialog), 20); }

void MakeFormBoxes(wxDialog* dialog, const OutputHeader& stored, const FormBoxesAt& at, wxTextCtrl** name,
                   wxTextCtrl** adrs)
{
    *name = new wxTextCtrl(dialog, wxID_ANY, stored.name, wxPoint(at.left, at.nameY), wxSize(350, -1));
    (*name)->SetToolTip(wxT("Enter your name."));
    // `adrs` needs room for `at.lines` pointers, and `at.lines` must be 1 to 4: the stored address
    // has four lines, and the tip below goes to the first box. The default layout puts the boxes
    // at 140, 160, 180 and 200.
    for (int i = 0; i < at.lines; ++i)
        adrs[i] = new wxTextCtrl(dialog, wxID_ANY, stored.address[i], wxPoint(at.left, at.addressY + at.step * i),
                                 wxSize(350, -1));
    adrs[0]->SetToolTip(wxT("Enter your mailing address."));
}

OutputHeader TypedHeader(const wxTextCtrl* name, const std::array<wxTextCtrl*, 4>& adrs, const wxTextCtrl* email)
{
    OutputHeader header;
    header.name = name->GetValue();
    // All four address pointers are read, so a form with fewer address boxes cannot use this
    // function.
    for (std::size_t i = 0; i < adrs.size(); ++i)
        header.address[i] = adrs[i]->GetValue();
    header.email = email->GetValue();
    return header;
}

wxButton* MakeSubmitButton(wxDialog* dialog, int id, const wxPoint& pos)
{
    wxButton* button = new wxButton(dialog, id, wxT("Submit Log"), pos, wxSize(125, 50));
    button->SetToolTip(wxT("Press to eMail existing log to contest manager."));
    return button;
}

void SubmitOutput(wxDialog* dialog, const OutputSubmitDialog& submit, const wxString& path, const wxString& code)
{
    if (!submit || path.empty())
        return;
    // The dialog is ended only after `submit` returns, since it serves as the parent window until
    // then.
    submit(dialog, path, code);
    FinishDialog(dialog, DialogClosed);
}

bool WriteOutputAndAsk(wxWindow* parent, const wxString& path, const std::string& bytes, const char* caption,
                       const wxString& viewTitle, const char* tail)
{
    wxString error;
    // On failure the question is skipped, as there is no new file to show. On success the result
    // is true whether or not the operator chooses to view it.
    if (!WriteOutputFile(path, bytes, &error)) {
        TellOperator(error, texts::OutCreateCaption);
        return false;
    }
    AskViewOutput(parent, path, caption, viewTitle, tail);
    return true;
}

void TellOperator(const wxString& text, const char* caption)
{
    CurrentAsker().Ask(text, wxString::FromUTF8(caption), AskOk | AskIconInformation);
}

void TellOperator(const char* text, const char* caption) { TellOperator(wxString::FromUTF8(text), caption); }

void RefuseBox(wxWindow* box, const char* text, const char* caption)
{
    TellOperator(text, caption);
    // The focus is set after the message has been answered, so the operator comes back to the box
    // that was refused.
    box->SetFocus();
}

bool CheckNameBox(wxTextCtrl* name)
{
    if (!HeaderNameMissing(name->GetValue()))
        return true;
    RefuseBox(name, texts::OutNoName, texts::OutHeaderError);
    return false;
}

bool CheckEmailBox(wxTextCtrl* email)
{
    if (!HeaderEmailInvalid(email->GetValue()))
        return true;
    RefuseBox(email, texts::OutNoEmail, texts::OutHeaderError);
    return false;
}

bool StoreEntrantHeader(const wxString& group, const OutputHeader& header, const char* sourceName)
{
    return StoreEntrantHeader([&group, &header](Settings& s) { WriteHeaderSettings(s, group, header); }, header,
                              sourceName);
}

bool StoreEntrantHeader(const std::function<void(Settings&)>& writeSettings, const OutputHeader& header,
                        const char* sourceName)
{
    try {
        // The settings come first and are flushed before the database is opened, so they may
        // already hold the new header when the result is false. Without settings this step is
        // skipped and the Contest row is still stored.
        if (Settings* s = Shell().AppConfig) {
            writeSettings(*s);
            s->FlushIfSound();
        }
        ContestDbUse use;
        StoreContestEntrant(use.db(), header);
        return true;
    } catch (const ContestDbCancelled&) {
    } catch (const wxSQLite3Exception& e) {
        // Only SQLite errors are reported; a cancelled wait returns false without a message,
        // because it was the operator's own choice.
        ReportException(e, wxString::FromUTF8(sourceName), __LINE__);
    }
    return false;
}

bool ReadOutputLog(const std::function<void(wxSQLite3Database&)>& read, const char* sourceName)
{
    try {
        ContestDbUse use;
        // A database without a contLog table returns true and `read` is not called, so the caller
        // has to notice for itself that no rows came. A false result means a cancelled wait or a
        // reported SQLite error.
        if (use.db().TableExists(wxT("contLog")))
            read(use.db());
        return true;
    } catch (const ContestDbCancelled&) {
    } catch (const wxSQLite3Exception& e) {
        ReportException(e, wxString::FromUTF8(sourceName), __LINE__);
    }
    return false;
}

// The time comes from CurrentClock rather than the system, so a replaced clock also decides the
// date. wxDateTime takes milliseconds since 1970 in UTC, and Format turns them into local time.
wxString OutputToday() { return wxDateTime(wxLongLong(CurrentClock().NowMillis())).Format(wxT("%d/%m/%Y")); }
