// Activated locators: the Maidenhead squares a station operates from, kept
// as one text in cont_Locators of the contest database.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// Splits a list text at every blank, comma and semicolon.  Two separators in
// a row give an empty piece between them, a leading separator a first empty
// piece; separators after the last item add nothing.
wxArrayString SplitListText(const wxString& text);

// The text of one column of the Contest table of the contest database in
// `folder`: through the shared connection for the current contest folder,
// on a read connection of its own for another.  "" when the folder has no
// "QuonLog.db3" or the database has no Contest table; no database is ever
// created.  A database error goes to ReportException with `sourceName`.
// (Shared by the activated-shire and activated-locator readers.)
wxString ReadContestListColumn(const wxString& folder, const char* column, const wxString& sourceName);

// Checks a list of 4-, 6- or 8-character locators and, when `save` is set
// and every piece is a locator, stores it as the new cont_Locators.
class LocatorSet {
public:
    LocatorSet(const wxString& text, bool save);

    bool ok = true;
    wxString bad;  // each rejected piece followed by two blanks
    wxString all;  // the list upper-cased, without one trailing comma
};

// The cont_Locators text of the contest database in `folder` (also to
// *copy); "" when there is none.  Never creates a database.
wxString ReadActivatedLocators(const wxString& folder, wxString* copy = nullptr);

// The pieces of ReadActivatedLocators, without any locator test.
void SplitActivatedLocators(const wxString& folder, wxArrayString& locators);
