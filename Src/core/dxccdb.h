// The country and prefix database "DXCC.db3" in the working folder: the
// entity and continent of a call by longest prefix.
//
// The file is only read here: each lookup opens it read-only on a connection
// of its own and closes it before returning.  A missing file makes every
// lookup empty, without a report.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstddef>

class DXCCDB {
public:
    DXCCDB(bool importPrefixes, const wxString& callerLabel);
    ~DXCCDB();
    DXCCDB(const DXCCDB&) = delete;
    DXCCDB& operator=(const DXCCDB&) = delete;

    static constexpr const char* MarineMobileText = "Marine Mobile (Mb)";
    static constexpr const char* AeronauticalMobileText = "Aeronautical Mobile (Mb)";

    bool IsAvailable() const { return isAvailable; }

    // The entity text of a call ("Australia (Oc)", with a zone when the units
    // digit of flags is 1 (CQ) or 2 (ITU)); "Marine Mobile (Mb)" or
    // "Aeronautical Mobile (Mb)" for /MM and /AM; empty when unknown or
    // ambiguous.  A negative flags value appends no zone and lets an entity
    // containing "Italy", first in name order, win over the others.
    wxString LookupCountry(const wxString& call, int flags);

    // The candidate entity texts of a call (at most `limit`, in name order):
    // every entity of the longest prefix of the call's portable prefix (else
    // its home call) that has rows.  Empty without the database.
    wxArrayString CountryCandidates(const wxString& call, int flags, std::size_t limit);

private:
    bool isAvailable = false;
};

// Path of "DXCC.db3" in the working folder.
wxString DxccDbPath();
