#include "core/shire_picker.h"

#include "core/arcall.h"
#include "core/fatal_report.h"

#include <wx/filefn.h>
#include <wx/wxsqlite3.h>

namespace {

const wxString ShireDbFile = wxT("Shire.db3");

}  // namespace

int NormalShireMode(int mode)
{
    return mode == ShireModeActivated || mode == ShireModeWorked ? mode : ShireModeHome;
}

int InitialShireState(const wxString& call)
{
    arCall parsed(call);
    const wxString prefix = parsed.WpxPrefix();
    if (prefix.length() >= 3) {
        const wxUniChar digit = prefix[2];
        if (digit >= wxT('1') && digit <= wxT('8'))
            return static_cast<int>(digit.GetValue() - wxT('1'));
    }
    return ShireStateAll;
}

wxString ShireTitle(int mode)
{
    switch (NormalShireMode(mode)) {
    case ShireModeActivated:
        return wxString::FromUTF8(texts::ShireTitleActivated);
    case ShireModeWorked:
        return wxString::FromUTF8(texts::ShireTitleWorked);
    default:
        return wxString::FromUTF8(texts::ShireTitleHome);
    }
}

wxString ShirePrompt(int mode)
{
    switch (NormalShireMode(mode)) {
    case ShireModeActivated:
        return wxString::FromUTF8(texts::ShirePromptActivated);
    case ShireModeWorked:
        return wxString::FromUTF8(texts::ShirePromptWorked);
    default:
        return wxString::FromUTF8(texts::ShirePromptHome);
    }
}

std::vector<ShireRow> ReadShireList(const wxString& state, bool byCode, bool* available)
{
    std::vector<ShireRow> list;
    if (available)
        *available = false;
    // The reference file is supplied with the program: read it, never make it.
    if (!wxFileExists(ShireDbFile))
        return list;
    try {
        wxSQLite3Database db;
        db.Open(ShireDbFile, wxEmptyString, WXSQLITE_OPEN_READONLY);
        db.SetBusyTimeout(5000);
        if (!db.TableExists(wxT("shireTbl"))) {
            db.Close();
            return list;
        }
        if (available)
            *available = true;
        wxSQLite3ResultSet rows = db.ExecuteQuery(
            byCode ? wxT("SELECT shire_shireCode, shire_shireName, shire_stateName FROM shireTbl "
                         "ORDER BY shire_stateId,shire_shireCode")
                   : wxT("SELECT shire_shireCode, shire_shireName, shire_stateName FROM shireTbl "
                         "ORDER BY shire_stateId,shire_shireName"));
        const bool all = state == wxString::FromUTF8(ShireStates[ShireStateAll]);
        while (rows.NextRow()) {
            ShireRow row;
            row.code = rows.GetAsString(0);
            row.name = rows.GetAsString(1);
            row.state = rows.GetAsString(2);
            if (!all && row.state != state)
                continue;
            list.push_back(row);
        }
        rows.Finalize();
        db.Close();
    } catch (const wxSQLite3Exception& e) {
        ReportException(e, wxT("shiredb"), __LINE__);
    }
    return list;
}

wxString ShireListLine(const ShireRow& row, const std::function<int(const wxString&)>& width)
{
    constexpr int Mark = 190;
    wxString line = row.name;
    line.Trim(true);
    line += wxT(' ');
    // A measure that does not grow stops after `Mark` blanks.
    for (int added = 1; added < Mark && width(line) < Mark; ++added)
        line += wxT(' ');
    return line + row.code;
}

wxString ShireCodesOfLines(const wxArrayString& lines)
{
    wxString result;
    for (const wxString& line : lines) {
        wxString code = line.Right(3);
        code.Trim(true).Trim(false);
        result += code + wxT(",");
    }
    return result;
}
