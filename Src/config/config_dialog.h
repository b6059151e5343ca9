// What the configuration dialog decides without windows: reading the record
// file of a contest folder into the dialog's private record, the rules that
// rewrite its short fields while they are typed in, the typing rule of the
// call-sign field, and whether a folder lies on a network share.
#pragma once

#include <wx/string.h>
#include <string>

struct ContestConfig;

// Reads up to 3240 bytes of "QuonLog.CF3" in `folder` into `record` (a
// shorter file leaves the rest as it was: the caller zeroes the record
// first).  Neither the tag nor the contest name is tested.  False when the
// folder is empty or the file cannot be opened for reading.
bool ReadDialogRecord(const wxString& folder, ContestConfig& record);

// The call sign the dialog starts with: the record's call without trailing
// blanks, else the "/Global/CallSign" setting.
wxString InitialCallSign(const ContestConfig& record, const wxString& globalCallSetting);

// Field ids of the page's short fields that have a typing rule.
enum ConfigFieldId : int {
    FieldYearsLicenced = 6079,
    FieldCqZone = 6081,
    FieldItuZone = 6082,
    FieldArrlState = 6083,
    FieldStateCode = 6084,
    FieldShire = 6086,
    FieldLocator = 6087,
};

struct FieldRewrite {
    bool rewrite = false;  // the field takes `text`
    wxString text;
    bool bell = false;     // the code typed so far begins no known code
};

// The rule of field `id` for the text the operator has just typed;
// `arrlSide` is the record's cf_ArrlSide (0 DX, 1 USA, 2 Canada, 3 Mexico,
// -1 mobile).  Longer entries lose their first characters, so that the
// newest keys stand; the bell marks a code that no whole code of its list
// begins with (the Save checks decide; the field keeps what was typed).
FieldRewrite RewriteConfigField(int id, const wxString& text, int arrlSide);

struct TypedCall {
    wxString text;   // the field's new text, in capitals
    long caret = 0;  // the insertion point to restore
    bool beep = false;
};

// The call-sign field after the operator typed: trailing blanks go, a last
// character that is neither a letter, a digit nor "/" is dropped (with a
// beep and the caret one to the left), and the text is put in capitals.
TypedCall CleanTypedCall(const wxString& text, long caret);

// Whether `path` lies on a network share: a "//server/share" or
// "\\server\share" path, or a folder on an NFS or SMB mount of the mount
// table text `mountTable` ("/proc/self/mounts" form).
bool IsNetworkFolder(const wxString& path, const std::string& mountTable);
