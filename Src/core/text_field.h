// Text conversion between the single-byte (Latin-1) form kept on disk and in
// fixed record fields, and the toolkit's strings used everywhere else.
#pragma once

#include <wx/string.h>
#include <cstddef>
#include <string>

// Reads a NUL-terminated single-byte field of at most `width` bytes.
wxString FieldText(const char* field, std::size_t width);

// Writes `text` into a fixed field of `width` bytes: at most width - 1 bytes,
// then a NUL.  Bytes after the NUL are left as they were.  Characters outside
// Latin-1 become '?'.
void SetFieldText(char* field, std::size_t width, const wxString& text);

// Single-byte (Latin-1) bytes of a string and back.
std::string ToLatin1(const wxString& text);
wxString FromLatin1(const std::string& bytes);

// Convenience for fixed arrays: SetField(record.cf_CallSign, text).
template <std::size_t N>
inline void SetField(char (&field)[N], const wxString& text) { SetFieldText(field, N, text); }
template <std::size_t N>
inline wxString GetField(const char (&field)[N]) { return FieldText(field, N); }
