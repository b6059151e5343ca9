// What happens after a database error: the fixed report, then an orderly end.
#pragma once

#include <wx/string.h>
#include <exception>
#include <functional>
#include <string>

class wxSQLite3Exception;

// The text shown for a database exception.
wxString FormatExceptionReport(const wxSQLite3Exception& e, const wxString& sourceFile, int line);

// Shows the report and ends the program in order: the open transaction is
// rolled back with the connection, the connection and the lock file are
// released, the shutdown duties installed by the program run (the
// configuration record and the settings are written), and the process exits.
[[noreturn]] void ReportException(const wxSQLite3Exception& e, const wxString& sourceFile, int line);

// Turns an operating-system error code into its text and drops it.
void ReportSysError(const wxString& where, const wxString& what, int code);

// The program's own duties at a fatal end (write the record, the settings).
void SetFatalShutdownDuties(std::function<void()> duties);

// The first step of the orderly end: the contest database released (its
// open transaction rolled back with the connection, the connection and the
// lock file given up).  The database layer installs it (core/dbmngr.cpp).
void SetFatalDatabaseRelease(std::function<void()> release);

// How the process finally ends after a fatal report; tests replace it with
// one that throws FatalEnd instead of exiting.
void SetFatalExit(std::function<void(int status)> exitFunction);

struct FatalEnd : std::exception {
    explicit FatalEnd(const wxString& text) : report(text), utf8(text.utf8_str()) {}
    const char* what() const noexcept override { return utf8.c_str(); }
    wxString report;
    std::string utf8;
};

// SQLite's own words for an error, without the wrapper's "name[code]: ".
wxString SqliteErrorText(const wxSQLite3Exception& e);

// Busy or locked database: the operator may retry instead of ending.
bool IsBusyError(const wxSQLite3Exception& e);
bool AskRetryBusy();
