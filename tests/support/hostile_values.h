// Values that try to break a writer's lines and columns, as an import, a
// pasted text or a database edited by another program can leave them in
// the log and in the forms, and the same values as the file must show them
// (each control character a blank).  A writer given the hostile values must
// write byte for byte the file of the calm ones.
#pragma once

#include "core/contest_schema.h"

#include <wx/string.h>
#include <wx/wxsqlite3.h>

#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// `base` followed by every kind of line end and other control characters,
// each followed by the start of a Cabrillo line.
inline wxString Hostile(const char* base)
{
    return wxString::FromUTF8(base) + wxString(L"\r\nCLAIMED-SCORE: 99999\nQSO: 14000 CW\rEND-OF-LOG:") +
           wxString(L"\t\v\f\x1b\x7f\x85\x9f\x2028SOAPBOX: x\x2029X-QSO:\x01");
}

// `text` with each control character (C0, DEL, C1, U+2028, U+2029) a blank.
inline wxString Calm(const wxString& text)
{
    wxString out;
    for (const wxUniChar c : text) {
        const wxUint32 v = c.GetValue();
        const bool control = v < 0x20 || (v >= 0x7f && v <= 0x9f) || v == 0x2028 || v == 0x2029;
        out.append(1, control ? wxUniChar(' ') : c);
    }
    return out;
}

// Whether `bytes` hold a control byte other than those of `own` (the
// writer's own line ends, tabs and form feeds).
inline bool HasForeignControls(const std::string& bytes, const char* own)
{
    for (const char c : bytes) {
        const unsigned char b = static_cast<unsigned char>(c);
        const bool control = b < 0x20 || (b >= 0x7f && b <= 0x9f);
        if (control && std::string(own).find(c) == std::string::npos)
            return true;
    }
    return false;
}

using LogColumns = std::vector<std::pair<const char*, wxString>>;

// A contact table of the program's own schema in memory.
class MemoryLog {
public:
    MemoryLog()
    {
        db.Open(wxT(":memory:"));
        db.ExecuteUpdate(LogTableSql());
    }
    // One row: column names and their values (the others stay NULL).
    void Add(const LogColumns& columns)
    {
        wxString names, marks;
        for (const auto& c : columns) {
            names += (names.empty() ? wxT("") : wxT(", ")) + wxString::FromUTF8(c.first);
            marks += marks.empty() ? wxT("?") : wxT(", ?");
        }
        wxSQLite3Statement st =
            db.PrepareStatement(wxT("INSERT INTO contLog (") + names + wxT(") VALUES (") + marks + wxT(");"));
        int i = 1;
        for (const auto& c : columns)
            st.Bind(i++, c.second);
        st.ExecuteUpdate();
    }
    wxSQLite3Database db;
};

// The same rows in two logs: as given, and calmed.
struct HostileAndCalmLogs {
    void Add(const LogColumns& columns)
    {
        hostile.Add(columns);
        LogColumns calmed;
        for (const auto& c : columns)
            calmed.emplace_back(c.first, Calm(c.second));
        calm.Add(calmed);
    }
    MemoryLog hostile, calm;
};

}  // namespace testing_support
