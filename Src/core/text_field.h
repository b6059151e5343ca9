// Text conversion between the single-byte (Latin-1) form kept on disk and in
// fixed record fields, and the toolkit's strings used everywhere else.
#pragma once

#include <wx/string.h>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

// Reads a NUL-terminated single-byte field of at most `width` bytes.
wxString FieldText(const char* field, std::size_t width);

// Writes `text` into a fixed field of `width` bytes: at most width - 1 bytes,
// then a NUL.  Bytes after the NUL are left as they were.  Characters outside
// Latin-1 become '?'.
void SetFieldText(char* field, std::size_t width, const wxString& text);

// Single-byte (Latin-1) bytes of a string and back.
std::string ToLatin1(const wxString& text);
wxString FromLatin1(const std::string& bytes);

// ---------------------------------------------------------------------------
// Values written into files.  Every writer (Cabrillo and ADIF logs, the
// output logs and summary sheets, the text exports) passes the values it
// puts into a file through these, so that no value can break a line or a
// column: line ends and every other control character (C0, DEL, C1, and
// the Unicode line and paragraph separators) become blanks.

// Whether `c` is a control character: C0, DEL, C1, U+2028 or U+2029.
inline bool IsLineBreaking(wxUniChar c)
{
    const wxUint32 v = c.GetValue();
    return v < 0x20 || (v >= 0x7f && v <= 0x9f) || v == 0x2028 || v == 0x2029;
}
// `value` with each control character a blank.
wxString OneLineText(const wxString& value);
// The same in place on UTF-8 bytes (C0 and DEL bytes, and the encodings of
// the C1 controls and of U+2028 and U+2029; each a single blank).
void MakeOneLineUtf8(std::string& bytes);
// The lines of a value of several lines (a soapbox, a list typed one entry
// a line): split at CR LF, CR, LF, NEL, U+2028 and U+2029, every other
// control character of a line a blank.  An empty value has no line; a value
// ending in a line end has no empty last line.
std::vector<wxString> TextLines(const wxString& value);

// Convenience for fixed arrays: SetField(record.cf_CallSign, text).
template <std::size_t N>
inline void SetField(char (&field)[N], const wxString& text) { SetFieldText(field, N, text); }
template <std::size_t N>
inline wxString GetField(const char (&field)[N]) { return FieldText(field, N); }

// The text of a fixed field (trailing blanks removed when `TrimRight`), read
// again only when the field's bytes have changed: for rules asked once for
// every contact of a log.  The text returned stays as it is until the next
// call with other bytes.
template <std::size_t N, bool TrimRight = false>
class KeptFieldText {
public:
    const wxString& Of(const char (&field)[N])
    {
        if (!known_ || std::memcmp(bytes_, field, N) != 0) {
            text_ = FieldText(field, N);
            if (TrimRight)
                text_.Trim(true);
            std::memcpy(bytes_, field, N);
            known_ = true;
        }
        return text_;
    }

private:
    char bytes_[N] = {};
    bool known_ = false;
    wxString text_;
};
