/*
 * Prepares, tidies and stores the name, locator and location of one call, apart from any window.
 * PrepareNameEntry turns a NameDB look-up and the contact's text into a filled form; the Adjust
 * functions answer each edit with new text and caret; SaveNameEntry checks the form and writes it.
 * Nothing is kept between calls: each database access opens its own NameDB, and the form carries
 * whatever the save needs.
 */
#include "core/name_entry.h"

#include "core/arcall.h"
#include "core/asker.h"
#include "core/browser_launcher.h"
#include "core/globls.h"
#include "core/namedb.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shell_state.h"

#include <wx/wxsqlite3.h>

namespace {

wxString RaiseFirst(const wxString& text)
{
    if (text.empty())
        return text;
    return text.Left(1).Upper() + text.Mid(1);
}

// Tidying can shorten the text under the caret: with "bob " and caret 4 the name becomes "Bob", so
// the caret is brought back to 3.
long Clamp(long caret, const wxString& text)
{
    const long length = static_cast<long>(text.length());
    return caret < 0 ? 0 : (caret > length ? length : caret);
}

}  // namespace

wxString LocatorCase(const wxString& locator) { return locator.Left(2).Upper() + locator.Mid(2).Lower(); }

bool NameSaveAllowed(const wxString& call, const wxString& name)
{
    return !Trimmed(call).empty() && !Trimmed(name).empty();
}

NameEntryForm PrepareNameEntry(const wxString& call, const wxString& contactText)
{
    NameEntryForm form;
    form.call = call;

    wxString found;
    {
        // The look-up has a block of its own so that the connection is closed as soon as the
        // answer is copied. Passing false keeps a mere look-up from building the database out of
        // the text file.
        NameDB names(false);
        found = names.Lookup(call, true);
    }
    if (!found.empty()) {
        form.hasEntry = true;
        // The look-up answers "locator;name;location", so "QF22ng;Bob;Sydney" is split at its
        // first two semicolons. The locator may be empty, the name never is.
        const wxString locator = found.BeforeFirst(wxT(';'));
        const wxString rest = found.AfterFirst(wxT(';'));
        const wxString name = rest.BeforeFirst(wxT(';'));
        const wxString location = rest.AfterFirst(wxT(';'));
        form.oldLocator = locator;
        form.newLocator = LocatorCase(locator);
        form.oldName = name;
        form.newName = RaiseFirst(Trimmed(name));  // as the name field tidies what it is given
        form.oldLocation = form.newLocation = location;
    }

    // The contact's text: in the VHF-UHF contests the worked locator and the
    // operator's name, elsewhere the name.
    const wxString word = Trimmed(contactText.BeforeFirst(wxT(' ')));
    // Text that is empty or starts with a blank gives no word, and the stored data stay in the new
    // column. Otherwise "qf22ng bob" gives locator "QF22ng" and name "Bob", while "bob smith"
    // gives just "Bob".
    if (!word.empty()) {
        wxString name = word;
        if (IsLocator(word)) {
            form.newLocator = LocatorCase(word);
            name = contactText.Find(wxT(' ')) == wxNOT_FOUND ? wxString() : contactText.AfterFirst(wxT(' '));
        }
        form.newName = RaiseFirst(Trimmed(name));
    }
    // Judged last, since the contact's text may have replaced the stored name.
    form.saveEnabled = NameSaveAllowed(form.call, form.newName);
    return form;
}

NameFieldEdit AdjustNewName(const wxString& text, long caret)
{
    NameFieldEdit edit;
    edit.text = text;
    edit.caret = caret;
    const wxString t = Trimmed(text);
    // With only white space left, rewrite stays false; the dialog reads that as a sign to disable
    // Save.
    if (t.empty())
        return edit;
    edit.text = RaiseFirst(t);
    edit.caret = Clamp(caret, edit.text);
    edit.rewrite = true;
    return edit;
}

NameFieldEdit AdjustNewLocator(const wxString& text, long caret)
{
    NameFieldEdit edit;
    edit.text = text;
    edit.caret = caret;
    if (text.length() <= 2)
        return edit;
    const wxString t = Trimmed(text);
    // Unlike LocatorCase, this leaves the characters after the second as typed: "qf22NG" becomes
    // "QF22NG".
    edit.text = t.Left(2).Upper() + t.Mid(2);
    edit.caret = Clamp(caret, edit.text);
    edit.rewrite = true;
    return edit;
}

NameSaveResult SaveNameEntry(const NameEntryForm& form)
{
    const wxString& locator = form.newLocator;
    // Checked before the database is opened, so a bad locator cannot cause the file or its table
    // to be created.
    if (!locator.empty() && !IsLocator(locator) && !IsLocator4(locator)) {
        CurrentAsker().Ask(wxString::FromUTF8(texts::InvalidLocator), wxString::FromUTF8(texts::NameDatabaseCaption),
                           AskOk | AskIconExclamation);
        return NameSaveResult::InvalidLocator;
    }

    NameDB names(false);
    // Must come before names.db is used: it creates or marks the file and table where needed, and
    // tells the operator itself when it fails.
    if (!names.ReadyForChange())
        return NameSaveResult::NotStored;
    try {
        wxSQLite3Database& db = *names.db;
        // Update and insert share one transaction, so a failure between them leaves the stored
        // rows as they were.
        db.Begin();
        int revised = 0;
        if (form.hasEntry) {
            wxSQLite3Statement update = db.PrepareStatement(
                wxT("UPDATE nameTbl SET name_OpName = ?, name_MdnLctr = ?, name_QTH = ? WHERE name_CallSign = ?;"));
            update.Bind(1, form.newName);
            update.Bind(2, form.newLocator);
            update.Bind(3, form.newLocation);
            update.Bind(4, form.call);
            // The number of rows changed; every row stored under this call gets the new values.
            revised = update.ExecuteUpdate();
            update.Finalize();
        }
        // A call without rows of its own (the look-up may have lent it its
        // base call's name) gets one, so that what was typed is kept.
        if (revised == 0) {
            wxSQLite3Statement insert = db.PrepareStatement(
                wxT("INSERT INTO nameTbl ( name_CallSign, name_OpName, name_MdnLctr, name_QTH ) VALUES ( ?, ?, ?, ? );"));
            insert.Bind(1, form.call);
            insert.Bind(2, form.newName);
            insert.Bind(3, form.newLocator);
            insert.Bind(4, form.newLocation);
            insert.ExecuteUpdate();
            insert.Finalize();
        }
        db.Commit();
    } catch (const wxSQLite3Exception& e) {
        // Closes the connection, which rolls back the open transaction, and tells the problem.
        names.GiveUp(e);
        return NameSaveResult::NotStored;
    }
    return NameSaveResult::Saved;
}

// Without loaded settings the key's default page is used. Only the first "%s" is replaced, and a
// page without one is returned unchanged.
wxString HomeLocatorUrl(const wxString& call)
{
    const Settings* settings = Shell().AppConfig;
    wxString page =
        settings ? settings->Read(Key::GridSquarePage) : wxString::FromUTF8(Key::GridSquarePage.defaultValue);
    // A plain replacement: the page text is no format string.
    page.Replace(wxT("%s"), PercentEncode(arCall(call).baseCall), false);
    return page;
}

bool OpenHomeLocatorPage(const wxString& call) { return CurrentBrowserLauncher().Open(HomeLocatorUrl(call)); }
