// The text-file viewer's file work: a file read for showing, with the kind
// of line end it uses remembered, and the shown text written back with that
// same kind (a CR LF file stays CR LF) through a temporary file and a
// rename.  Files are single-byte (Latin-1) on disk.
#pragma once

#include "core/outside_file.h"

#include <wx/string.h>

struct ViewedFile {
    wxString text;      // lines ended by '\n'
    bool crlf = false;  // the file ends its lines with CR LF
};

// False when the file cannot be read: none, no regular file, or more than
// FileBound::ViewedText bytes (`error` says which when given).
bool LoadViewedFile(const wxString& path, ViewedFile& file, OutsideFileError* error = nullptr);
// Writes `text` (lines ended by '\n') with the line ends of `crlf`.  False
// when it could not be written; the file is then as it was.
bool SaveViewedFile(const wxString& path, const wxString& text, bool crlf);

// The message of a file that cannot be shown: "File  <path>  does not exist!".
wxString ViewerLoadErrorText(const wxString& path);
