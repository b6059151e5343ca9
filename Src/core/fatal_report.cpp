/*
 * Turns a database exception into a report, shows it through the current asker and then ends the
 * program in a fixed order: database release, shutdown duties, exit. These three steps are
 * functions held in file-local holders and filled by the setters. An empty release or duties
 * holder is skipped, and an empty exit holder means std::exit. IsBusyError and AskRetryBusy stand
 * apart from that path, for errors that may be tried again.
 */
#include "core/fatal_report.h"

#include "core/asker.h"
#include "core/core_texts.h"

#include <wx/wxsqlite3.h>
#include <cstdlib>
#include <cstring>
#include <sqlite3.h>

namespace {

// The holder is a static inside the function, so it is ready at its first use, even if a setter
// runs during another file's static initialisation.
std::function<void()>& ShutdownDuties()
{
    static std::function<void()> duties;
    return duties;
}

std::function<void()>& DatabaseRelease()
{
    static std::function<void()> release;
    return release;
}

std::function<void(int)>& ExitFunction()
{
    static std::function<void(int)> fn;
    return fn;
}

}  // namespace

wxString FormatExceptionReport(const wxSQLite3Exception& e, const wxString& sourceFile, int line)
{
    wxString file = sourceFile;
    const int slash = file.find_last_of(wxT("\\/"));
    if (slash != wxNOT_FOUND)
        file = file.Mid(slash + 1);

    // The low byte of an extended code is the primary one: 517 (SQLITE_BUSY_SNAPSHOT) is shown as
    // 5 (SQLITE_BUSY).
    const int code = e.GetExtendedErrorCode() & 0xff;

    const wxString message = e.GetMessage();
    wxString text;
    const int bracket = message.Find(wxT(']'), true);
    if (bracket != wxNOT_FOUND)
        text = message.Mid(bracket + 2);
    else
        text = message.Mid(1);

    return wxString::Format(wxT("Exception in File: %s\n     Line:  %5d\n     Code:  %5d\n\nMessage:  %s"),
                            file, line, code, text);
}

void ReportException(const wxSQLite3Exception& e, const wxString& sourceFile, int line)
{
    const wxString report = FormatExceptionReport(e, sourceFile, line);
    CurrentAsker().Ask(report, wxString::FromUTF8(texts::ExceptionCaption), AskOk | AskIconError);

    // Orderly end: closing the connection rolls back what was not committed,
    // and the lock file is given up.
    if (DatabaseRelease())
        DatabaseRelease()();
    if (ShutdownDuties()) {
        // Runs a copy, so that duties which install others do not destroy the function being
        // executed.
        auto duties = ShutdownDuties();
        duties();
    }
    if (!ExitFunction())
        std::exit(EXIT_FAILURE);
    ExitFunction()(EXIT_FAILURE);
    // Needed to keep the [[noreturn]] promise.
    throw FatalEnd(report);  // an exit function that returns: leave by exception
}

void ReportSysError(const wxString&, const wxString&, int code)
{
    // The text is fetched and dropped, as the callers expect nothing back.
    const char* text = std::strerror(code);
    (void)text;
}

void SetFatalShutdownDuties(std::function<void()> duties) { ShutdownDuties() = std::move(duties); }

void SetFatalDatabaseRelease(std::function<void()> release) { DatabaseRelease() = std::move(release); }

void SetFatalExit(std::function<void(int)> exitFunction) { ExitFunction() = std::move(exitFunction); }

wxString SqliteErrorText(const wxSQLite3Exception& e)
{
    const wxString message = e.GetMessage();
    const int at = message.Find(wxT("]: "));
    return at == wxNOT_FOUND ? message : message.Mid(at + 3);
}

bool IsBusyError(const wxSQLite3Exception& e)
{
    const int code = e.GetExtendedErrorCode() & 0xff;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

bool AskRetryBusy()
{
    return CurrentAsker().Ask(wxString::FromUTF8(texts::DatabaseBusyRetry),
                              wxString::FromUTF8(texts::DatabaseBusyCaption),
                              AskYesNo | AskIconExclamation) == Answer::Yes;
}
