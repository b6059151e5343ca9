/*
 * Reads a single-byte file into text whose lines end in a bare '\n' and writes such text back; the
 * flag found on loading must be handed to the save for the line ends to come back.
 */
#include "review/fileview.h"

#include "core/file_replace.h"
#include "core/text_field.h"
#include "review/review_texts.h"

#include <string>

bool LoadViewedFile(const wxString& path, ViewedFile& file, OutsideFileError* error)
{
    std::string bytes;
    if (!ReadOutsideFile(path, FileBound::ViewedText, bytes, error))
        return false;
    // One CR LF anywhere sets the flag, so a file of mixed ends is saved with CR LF throughout.
    file.crlf = bytes.find("\r\n") != std::string::npos;
    std::string lines;
    lines.reserve(bytes.size());
    // Only a '\r' right before a '\n' is dropped: "a\r\nb\rc" becomes "a\nb\rc".
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n'))
            lines += bytes[i];
    file.text = FromLatin1(lines);
    return true;
}

bool SaveViewedFile(const wxString& path, const wxString& text, bool crlf)
{
    std::string lines = ToLatin1(text);
    if (!crlf)
        return ReplaceFileWhole(path, lines);
    std::string bytes;
    bytes.reserve(lines.size() + lines.size() / 16);
    for (char c : lines) {
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    return ReplaceFileWhole(path, bytes);
}

wxString ViewerLoadErrorText(const wxString& path)
{
    return wxString::FromUTF8(reviewtexts::LoadErrorBefore) + path + wxString::FromUTF8(reviewtexts::LoadErrorAfter);
}
