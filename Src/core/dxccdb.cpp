#include "core/dxccdb.h"

#include "core/arcall.h"
#include "core/fatal_report.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/wxsqlite3.h>

namespace {

// One candidate: the entity name, its continent in parentheses and, when the
// units digit of a non-negative flags value asks for it, the CQ (1) or ITU
// (2) zone.
wxString CandidateText(wxSQLite3ResultSet& rows, int flags)
{
    wxString name = rows.GetAsString(0);
    wxString continent = rows.GetAsString(1);
    wxString text = name.Trim(true) + wxT(" (") + continent.Trim(true) + wxT(") ");
    if (flags >= 0) {
        if (flags % 10 == 1)
            text += rows.GetAsString(3);
        else if (flags % 10 == 2)
            text += rows.GetAsString(2);
    }
    return text.Trim(true);
}

}  // namespace

wxString DxccDbPath() { return wxFileName(wxGetCwd(), wxT("DXCC.db3")).GetFullPath(); }

DXCCDB::DXCCDB(bool /*importPrefixes*/, const wxString& /*callerLabel*/)
    : isAvailable(wxFileName::FileExists(DxccDbPath()))
{
}

DXCCDB::~DXCCDB() = default;

wxArrayString DXCCDB::CountryCandidates(const wxString& call, int flags, std::size_t limit)
{
    wxArrayString candidates;
    if (!isAvailable)
        return candidates;

    const arCall parsed(call);
    wxString key = parsed.GetPrefix().empty() ? parsed.GetBaseCall() : parsed.GetPrefix();
    try {
        wxSQLite3Database db;
        db.Open(DxccDbPath(), wxEmptyString, WXSQLITE_OPEN_READONLY);
        db.SetBusyTimeout(5000);
        wxSQLite3Statement query = db.PrepareStatement(
            "SELECT dxcc_cName, dxcc_Cont, dxcc_ituZone, dxcc_cqZone FROM dxccTbl WHERE dxcc_paPref = ? "
            "ORDER BY dxcc_cName;");
        // Longest prefix first: VK3ABC tries VK3ABC, VK3AB, VK3A, VK3 and VK.
        for (key.Trim(true); !key.empty(); key.RemoveLast().Trim(true)) {
            query.Bind(1, key);
            bool found = false;
            {
                wxSQLite3ResultSet rows = query.ExecuteQuery();
                while (rows.NextRow()) {
                    found = true;
                    if (candidates.size() >= limit)
                        break;
                    candidates.Add(CandidateText(rows, flags));
                }
            }
            query.Reset();
            if (found)
                break;
        }
        query.Finalize();
        db.Close();
    } catch (const wxSQLite3Exception& e) {
        ReportException(e, wxT("dxccdb"), __LINE__);
    }
    return candidates;
}

wxString DXCCDB::LookupCountry(const wxString& call, int flags)
{
    if (!isAvailable)
        return wxString();

    wxString text = call;
    text.Trim(true);
    const int slash = text.Find(wxT('/'), true);
    if (slash != wxNOT_FOUND) {
        const wxString tail = text.Mid(slash + 1);
        if (tail == wxT("MM"))
            return wxString::FromUTF8(MarineMobileText);
        if (tail == wxT("AM"))
            return wxString::FromUTF8(AeronauticalMobileText);
    }

    const wxArrayString candidates = CountryCandidates(text, flags, 2);
    if (candidates.size() == 1)
        return candidates[0];
    if (candidates.size() > 1 && flags < 0 && candidates[0].Contains(wxT("Italy")))
        return candidates[0];
    return wxString();
}
