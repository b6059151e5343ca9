#include "core/shire_picker.h"

#include "core/arcall.h"
#include "core/shiredb.h"

#include <algorithm>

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

std::vector<ShireRow> ReadShireList(const wxString& state, bool byCode, ShireDbState* found)
{
    std::vector<ShireRow> rows;
    // The reference file is supplied with the program: read it, never make it.
    const ShireDbState read = ReadShireTable(byCode, rows);
    if (found)
        *found = read;
    if (state != wxString::FromUTF8(ShireStates[ShireStateAll]))
        rows.erase(std::remove_if(rows.begin(), rows.end(), [&](const ShireRow& row) { return row.state != state; }),
                   rows.end());
    return rows;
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
