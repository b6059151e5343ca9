// Files written whole for others (outputs, exports, copies, the record):
// written to a temporary file in the same folder, every write, the sync and
// the close checked, then renamed over the target.  On failure the target
// is as it was and the temporary file is gone.
#pragma once

#include <wx/string.h>
#include <string>

// Replaces `target` with `bytes`.  On failure errno says why.  A replaced file keeps its mode and a new
// one gets the mode the user's umask gives, in either case less write
// access for others.
// `tempName`, when given, is the name of the temporary file beside the
// target; otherwise a unique hidden name is used.
bool ReplaceFileWhole(const wxString& target, const std::string& bytes, const wxString& tempName = wxString());

// As ReplaceFileWhole, but the file is its owner's alone (mode 0600, the
// temporary file too) from its creation: for files that may hold log-ins.
bool ReplaceOwnerOnlyFile(const wxString& target, const std::string& bytes);

// Reads a whole file; false when it cannot be read.
bool ReadFileWhole(const wxString& path, std::string& bytes);
