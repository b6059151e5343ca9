#include "core/text_field.h"

#include <cstring>

wxString FieldText(const char* field, std::size_t width)
{
    return FromLatin1(std::string(field, strnlen(field, width)));
}

void SetFieldText(char* field, std::size_t width, const wxString& text)
{
    if (width == 0)
        return;
    const std::string bytes = ToLatin1(text);
    const std::size_t n = bytes.size() < width - 1 ? bytes.size() : width - 1;
    std::memcpy(field, bytes.data(), n);
    field[n] = '\0';
}

std::string ToLatin1(const wxString& text)
{
    std::string out;
    out.reserve(text.length());
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
        const wxUniChar c = *it;
        const unsigned long v = c.GetValue();
        out.push_back(v < 256 ? static_cast<char>(v) : '?');
    }
    return out;
}

wxString FromLatin1(const std::string& bytes)
{
    wxString out;
    out.reserve(bytes.size());
    for (unsigned char c : bytes)
        out.append(1, wxUniChar(static_cast<unsigned int>(c)));
    return out;
}
