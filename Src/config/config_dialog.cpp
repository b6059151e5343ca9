#include "config/config_dialog.h"

#include "config/host_config.h"

#include "config/config_pages.h"
#include "core/ctables.h"
#include "core/number_text.h"
#include "core/text_field.h"
#include "core/config_record.h"
#include "core/master_host.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>

namespace {


// Whether some whole code of `codes` (separated by commas and blanks)
// begins with `typed`.
bool BeginsSomeCode(const char* codes, const wxString& typed)
{
    if (typed.empty())
        return true;
    const wxString list = FromLatin1(codes);
    wxString token;
    for (std::size_t i = 0; i <= list.length(); ++i) {
        const wxUniChar c = i < list.length() ? list[i] : wxUniChar(',');
        if (c == ',' || c == ' ') {
            if (!token.empty() && token.StartsWith(typed))
                return true;
            token.clear();
        } else {
            token += c;
        }
    }
    return false;
}

FieldRewrite UsRule(const wxString& v, const char* codes)
{
    FieldRewrite r;
    r.rewrite = true;
    r.text = v.length() > 2 ? v.Mid(1) : v;
    r.bell = !BeginsSomeCode(codes, r.text);
    return r;
}

FieldRewrite CanadianRule(const wxString& v)
{
    FieldRewrite r;
    r.rewrite = true;
    r.text = v;
    const bool threeLetter = v.length() >= 2 && IsWholeCode(PeNwCodes, v.Left(2));
    if (threeLetter) {
        if (v.length() > 3)
            r.text = v.Mid(2);
    } else if (v.length() > 2) {
        r.text = v.Mid(1);
    }
    r.bell = !BeginsSomeCode(CanadaProvCodes, r.text);
    return r;
}

FieldRewrite MexicanRule(const wxString& v)
{
    FieldRewrite r;
    r.rewrite = true;
    r.text = v.length() > 3 ? v.Mid(2) : v;
    r.bell = !BeginsSomeCode(MexicoStateCodes, r.text);
    return r;
}

}  // namespace

bool ReadDialogRecord(const wxString& folder, ContestConfig& record)
{
    if (Trimmed(folder).empty())
        return false;
    const wxString path = ConfigFilePath(folder);
    if (!wxFileName::FileExists(path))
        return false;
    wxLogNull quiet;
    wxFile file;
    if (!file.Open(path, wxFile::read))
        return false;
    const ssize_t got = file.Read(&record, ConfigRecordSize);
    file.Close();
    return got != wxInvalidOffset;
}

wxString InitialCallSign(const ContestConfig& record, const wxString& globalCallSetting)
{
    const wxString call = Trimmed(GetField(record.cf_CallSign));
    return call.empty() ? globalCallSetting : call;
}

FieldRewrite RewriteConfigField(int id, const wxString& text, int arrlSide)
{
    const wxString v = Trimmed(text).Upper();
    FieldRewrite r;
    switch (id) {
    case FieldYearsLicenced:
    case FieldCqZone:
        if (v.length() > 2) {
            r.rewrite = true;
            r.text = v.Mid(1);
        }
        return r;
    case FieldItuZone:
        r.rewrite = true;
        r.text = text.Left(8).Upper();
        return r;
    case FieldArrlState:
        if (arrlSide == 0) {
            if (v.length() > 4) {
                r.rewrite = true;
                r.text = v.Mid(1);
            }
            return r;
        }
        return arrlSide == 1 ? UsRule(v, UsStateCodes) : CanadianRule(v);
    case FieldStateCode:
        if (arrlSide <= 0)
            return r;
        if (arrlSide == 1)
            return UsRule(v, UsStateCodesAkHi);
        return arrlSide == 2 ? CanadianRule(v) : MexicanRule(v);
    case FieldShire:
    case FieldLocator:
        r.rewrite = true;
        r.text = v;
        return r;
    default:
        return r;
    }
}

TypedCall CleanTypedCall(const wxString& text, long caret)
{
    TypedCall out;
    out.caret = caret;
    wxString t = Trimmed(text);
    if (!t.empty()) {
        const wxUniChar last = t.Last();
        const bool kept = (last >= 'A' && last <= 'Z') || (last >= 'a' && last <= 'z') ||
                          (last >= '0' && last <= '9') || last == '/';
        if (!kept) {
            t.RemoveLast();
            out.caret = std::max(0L, caret - 1);
            out.beep = true;
        }
    }
    out.text = t.Upper();
    out.caret = std::min(out.caret, static_cast<long>(out.text.length()));
    return out;
}

bool IsNetworkFolder(const wxString& path, const std::string& mountTable)
{
    return IsOnNetworkShare(path, mountTable);
}
