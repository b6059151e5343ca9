/*
 * Text is copied one character at a time between single-byte fields and toolkit strings, and
 * control characters are blanked or used as split points. The field functions lean on the two
 * Latin-1 conversions. OneLineText and TextLines share the header's IsLineBreaking test, while
 * MakeOneLineUtf8 spells out the same set as byte patterns, so a change to the set must be made in
 * both places.
 */
#include "core/text_field.h"

#include <cstring>

wxString FieldText(const char* field, std::size_t width)
{
    // The bounded length keeps the read inside the field even when text fills it to the last byte
    // without a NUL.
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
        // Latin-1 codes equal the first 256 Unicode values, so the value itself is the byte.
        out.push_back(v < 256 ? static_cast<char>(v) : '?');
    }
    return out;
}

wxString FromLatin1(const std::string& bytes)
{
    wxString out;
    out.reserve(bytes.size());
    // The unsigned type matters: byte 0xE9 as a signed char would be negative and become a huge
    // code.
    for (unsigned char c : bytes)
        out.append(1, wxUniChar(static_cast<unsigned int>(c)));
    return out;
}

wxString OneLineText(const wxString& value)
{
    wxString::const_iterator it = value.begin();
    while (it != value.end() && !IsLineBreaking(*it))
        ++it;
    if (it == value.end())
        return value;  // nearly every value: nothing to change
    wxString out;
    out.reserve(value.length());
    for (const wxUniChar c : value)
        out.append(1, IsLineBreaking(c) ? wxUniChar(' ') : c);
    return out;
}

void MakeOneLineUtf8(std::string& bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x20 || b == 0x7f) {
            bytes[i++] = ' ';
        } else if (b == 0xc2 && i + 1 < bytes.size() && static_cast<unsigned char>(bytes[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(bytes[i + 1]) <= 0x9f) {
            // Two bytes become one, so the index then moves on by one only, past the blank.
            bytes.replace(i, 2, 1, ' ');  // U+0080..U+009F
            ++i;
        } else if (b == 0xe2 && i + 2 < bytes.size() && static_cast<unsigned char>(bytes[i + 1]) == 0x80 &&
                   (static_cast<unsigned char>(bytes[i + 2]) == 0xa8 ||
                    static_cast<unsigned char>(bytes[i + 2]) == 0xa9)) {
            bytes.replace(i, 3, 1, ' ');  // U+2028, U+2029
            ++i;
        } else {
            ++i;
        }
    }
}

std::vector<wxString> TextLines(const wxString& value)
{
    std::vector<wxString> lines;
    wxString line;
    bool open = false;  // a line has begun
    for (wxString::const_iterator it = value.begin(); it != value.end(); ++it) {
        const wxUint32 v = (*it).GetValue();
        if (v == '\n' || v == '\r' || v == 0x85 || v == 0x2028 || v == 0x2029) {
            lines.push_back(line);
            line.clear();
            open = false;
            if (v == '\r') {
                wxString::const_iterator next = it;
                ++next;
                // Stops on the LF, which the loop's own step then passes.
                if (next != value.end() && *next == '\n')
                    it = next;  // CR LF is one line end
            }
            continue;
        }
        line.append(1, IsLineBreaking(*it) ? wxUniChar(' ') : *it);
        open = true;
    }
    // "A\n" ends with nothing open and gives one line; "A\n\nB" gives three, the middle one empty.
    if (open)
        lines.push_back(line);
    return lines;
}
