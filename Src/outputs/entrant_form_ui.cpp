#include "outputs/entrant_form_ui.h"

#include "core/arcall.h"
#include "core/dbmngr.h"
#include "core/fatal_report.h"
#include "core/fonts_ui.h"
#include "core/settings.h"
#include "core/shell_state.h"
#include "outputs/output_kit_ui.h"
#include "outputs/output_texts.h"
#include "shell/label_ui.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/wxsqlite3.h>

const wxFont* EntrantBold11() { return Font11ArialBold && Font11ArialBold->IsOk() ? Font11ArialBold : nullptr; }
const wxFont* EntrantBold13() { return Font13Bold && Font13Bold->IsOk() ? Font13Bold : nullptr; }

EntrantForm MakeEntrantForm(wxDialog* dialog, const wxString& heading, const wxString& ownCall, int createId,
                            int cancelId)
{
    EntrantForm form;
    const wxFont normal = dialog->GetFont();
    const wxFont* bold11 = EntrantBold11();
    const wxFont* bold13 = EntrantBold13();
    MakeLabel(dialog, heading,
              wxPoint(300 - DrawnTextWidth(dialog, heading, bold13 ? *bold13 : normal) / 2, 20), bold13);
    MakeLabel(dialog, wxT("Call Sign:"), wxPoint(70, 60), bold11);
    MakeLabel(dialog, ownCall, wxPoint(70, 80), bold11);
    MakeLabel(dialog, wxT("Name:"), wxPoint(70, 100), bold11);
    MakeLabel(dialog, wxT("Address:"), wxPoint(70, 140), bold11);
    MakeLabel(dialog, wxT("eMail:"), wxPoint(70, 240), bold11);

    form.keyGroup = HeaderGroup(TrimEnd(arCall(ownCall).GetBaseCall()));
    OutputHeader stored;
    if (Settings* s = Shell().AppConfig)
        stored = ReadHeaderSettings(*s, form.keyGroup);
    form.nameText = new wxTextCtrl(dialog, wxID_ANY, stored.name, wxPoint(70, 120), wxSize(350, -1));
    form.nameText->SetToolTip(wxT("Enter your name."));
    for (int i = 0; i < 4; ++i)
        form.adrsText[i] =
            new wxTextCtrl(dialog, wxID_ANY, stored.address[i], wxPoint(70, 160 + 20 * i), wxSize(350, -1));
    form.adrsText[0]->SetToolTip(wxT("Enter your mailing address."));
    form.eMailText = new wxTextCtrl(dialog, wxID_ANY, stored.email, wxPoint(70, 260), wxSize(350, -1));

    form.createButton = new wxButton(dialog, createId, wxT("Create &File"), wxPoint(450, 170), wxSize(120, 50));
    form.createButton->SetToolTip(wxT("Press to create new log output file."));
    form.cancelButton = new wxButton(dialog, cancelId, wxT("&Cancel"), wxPoint(450, 370), wxSize(120, 50));
    form.cancelButton->SetToolTip(wxT("Press to exit without creating file."));
    if (bold13) {
        form.createButton->SetFont(*bold13);
        form.cancelButton->SetFont(*bold13);
    }
    form.cancelButton->SetDefault();
    return form;
}

OutputHeader EntrantHeader(const EntrantForm& form)
{
    OutputHeader header;
    header.name = form.nameText->GetValue();
    for (int i = 0; i < 4; ++i)
        header.address[i] = form.adrsText[i]->GetValue();
    header.email = form.eMailText->GetValue();
    return header;
}

std::vector<SerialLogRow> ReadEntrantLog(const char* sourceName, bool* cancelled)
{
    if (cancelled)
        *cancelled = false;
    try {
        ContestDbUse use;
        return ReadSerialLogRows(use.db());
    } catch (const ContestDbCancelled&) {
        if (cancelled)
            *cancelled = true;
    } catch (const wxSQLite3Exception& e) {
        ReportException(e, wxString::FromUTF8(sourceName), __LINE__);
    }
    return {};
}

bool StoreEntrant(const EntrantForm& form, const char* sourceName)
{
    const OutputHeader header = EntrantHeader(form);
    if (Settings* s = Shell().AppConfig) {
        WriteHeaderSettings(*s, form.keyGroup, header);
        s->FlushIfSound();
    }
    try {
        ContestDbUse use;
        OutputHeader row = ReadContestHeader(use.db());
        row.name = header.name;
        row.address = header.address;
        row.email = header.email;
        row.location.clear();
        StoreContestHeader(use.db(), row);
    } catch (const ContestDbCancelled&) {
        return false;
    } catch (const wxSQLite3Exception& e) {
        ReportException(e, wxString::FromUTF8(sourceName), __LINE__);
    }
    return true;
}

std::optional<std::vector<SerialLogRow>> PrepareEntrantLog(const EntrantForm& form, const wxString& outputPath,
                                                           const char* sourceName)
{
    if (outputPath.empty()) {
        TellOperator(texts::OutBadCall, texts::OutCreateCaption);
        return std::nullopt;
    }
    bool cancelled = false;
    std::vector<SerialLogRow> rows = ReadEntrantLog(sourceName, &cancelled);
    if (cancelled)
        return std::nullopt;
    if (rows.empty()) {
        TellOperator(texts::OutEmptyLogDatabase, texts::OutCreateCaption);
        return std::nullopt;
    }
    if (!StoreEntrant(form, sourceName))
        return std::nullopt;
    return rows;
}

bool WriteEntrantLog(wxWindow* parent, const wxString& outputPath, const std::string& bytes,
                     const wxString& viewTitle)
{
    wxString error;
    if (!WriteOutputFile(outputPath, bytes, &error)) {
        TellOperator(error, texts::OutCreateCaption);
        return false;
    }
    AskViewOutput(parent, outputPath, texts::OutLogOutputCaption, viewTitle);
    return true;
}
