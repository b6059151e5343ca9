#include "exchange/submission.h"

#include "core/core_texts.h"
#include "core/settings.h"
#include "exchange/submission_texts.h"

#include <cstring>

namespace {

wxString W(const char* text) { return wxString::FromUTF8(text); }

// The organisers' pages and managers' addresses built in; an empty entry
// has none (the operator enters it, or a setting supplies it).
struct CodeRow {
    const char* code;
    const char* page;
    const char* pageButton;
    const char* manager;
    const char* body;  // nullptr: one blank
};

constexpr CodeRow Codes[] = {
    {"CQWW", "https://www.cqww.com/logcheck/", "  \"Process\"  ", "", nullptr},
    {"ARRL", "https://contest-log-submission.arrl.org/", "  \"Submit Log\"  ", "", nullptr},
    {"OCDX", "https://www.oceaniadxcontest.com/", "  \"Submit Log\"  ", "", nullptr},
    {"SAC", "https://www.sactest.net/", "  \"Submit\"  ", "", nullptr},
    {"JIDX", "https://jidx.org/", "appropriate", "", nullptr},
    {"ZQFD", "", "", "", texts::MlSentBy},
    {"XWMC", "", "", "", texts::MlSentBy},
    {"ALARA", "", "", "", texts::MlSentBy},
    {"VKSH", "", "", "", texts::MlSentBy},
    {"QRPH", "", "", "", texts::MlSentBy},
    {"CQWPXPH", "", "", "ssb@cqwpx.com", nullptr},
    {"CQWPXCW", "", "", "cw@cqwpx.com", nullptr},
    {"AADXPH", "", "", "aaph@jarl.com", nullptr},
    {"AADXCW", "", "", "aacw@jarl.com", nullptr},
    {"SPDX", "", "", "", texts::MlLogSentBy},
};

const CodeRow* FindCode(const wxString& code)
{
    for (const CodeRow& row : Codes)
        if (code == W(row.code))
            return &row;
    return nullptr;
}

wxString Read(const Settings* settings, const SettingKey& key)
{
    return settings ? settings->Read(key) : W(key.defaultValue);
}

wxString WithoutTrailingSlash(wxString text)
{
    while (text.EndsWith(wxT("/")))
        text.RemoveLast();
    return text;
}

std::string OneLine(const std::string& text)
{
    std::string out;
    for (char c : text)
        if (c != '\r' && c != '\n')
            out += c;
    return out;
}

bool HasPrefixNoCase(const std::string& text, const char* prefix)
{
    return text.size() >= std::strlen(prefix) && strncasecmp(text.c_str(), prefix, std::strlen(prefix)) == 0;
}

}  // namespace

SubmitRoute SubmissionRoute(const ContestDescriptor& contest, int modeSel)
{
    const SubmissionFacts& submission = contest.submission;
    if (!submission.cwCode)
        return {};
    return {W(modeSel == 1 ? submission.cwCode : submission.phoneCode), submission.dialog};
}

std::string UrlEncode(const std::string& text)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == 0)
            break;
        if (c == ' ') {
            out += '+';
        } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                   c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

wxString LogFileName(const wxString& path) { return path.AfterLast('/').AfterLast('\\'); }

std::string UploadBody(const std::string& fileName, const std::string& content, const std::string* description)
{
    std::string body = "type=contestlog&filename=" + UrlEncode(fileName);
    if (description)
        body += "&description=" + UrlEncode("{ " + *description + " }");
    body += "&log=" + UrlEncode(content);
    return body;
}

UploadVerdict JudgeUpload(const UploadAnswer& answer)
{
    if (!answer.transferred || answer.status <= 0)
        return {W(texts::UpSystemFailure), W(texts::UpFailureCaption)};
    const wxString statusLine = wxString::FromUTF8(OneLine(answer.statusLine));
    const long s = answer.status;
    wxString message;
    if (s == 200 || s == 201) {
        std::string first;
        size_t at = 0;
        while (at <= answer.body.size() && first.empty()) {
            size_t end = answer.body.find('\n', at);
            if (end == std::string::npos)
                end = answer.body.size();
            first = answer.body.substr(at, end - at);
            while (!first.empty() && (first.back() == '\r' || first.back() == ' ' || first.back() == '\t'))
                first.pop_back();
            at = end + 1;
        }
        if (first.empty())
            message.Printf(W(texts::UpAppearsSuccess), statusLine);
        else
            message.Printf(W(texts::UpSuccess), wxString::FromUTF8(first));
    } else if (s >= 200 && s < 300) {
        message = W(texts::UpProbablyFailed);
    } else if (s >= 400 && s < 500) {
        const wxString code = wxString::Format(wxT("%ld"), s);
        const int at = statusLine.Find(code);
        message.Printf(W(texts::UpFailed), at == wxNOT_FOUND ? code : statusLine.Mid(static_cast<size_t>(at)));
    } else {
        message.Printf(W(texts::UpUnexpected), statusLine);
    }
    return {message, W(texts::UpResponseCaption)};
}

bool PageHasMarker(const std::string& page, const std::string& marker)
{
    if (marker.empty())
        return false;
    size_t at = 0;
    while (at < page.size()) {
        size_t end = page.find('\n', at);
        if (end == std::string::npos)
            end = page.size();
        if (page.substr(at, end - at).find(marker) != std::string::npos)
            return true;
        at = end + 1;
    }
    return false;
}

wxString SocietyHost(const Settings* settings) { return WithoutTrailingSlash(Read(settings, Key::SubmitSocietyHost)); }

wxString UploadAddress(const Settings* settings)
{
    return SocietyHost(settings) + wxT("/members/contests/upload/put.php");
}

wxString UploadedLogsPage(const Settings* settings) { return SocietyHost(settings) + wxT("/members/contests/upload/"); }

wxString ConnectionPage(const Settings* settings)
{
    const wxString page = Read(settings, Key::SubmitConnectionPage);
    return page.empty() ? SocietyHost(settings) + wxT("/") : page;
}

wxString ConnectionMarker(const Settings* settings) { return Read(settings, Key::SubmitConnectionMarker); }

wxString SubmitCaFile(const Settings* settings) { return Read(settings, Key::SubmitCaFile); }

wxString ReadDynamic(const Settings* settings, const wxString& group, const char* entry, const wxString& fallback)
{
    if (!settings)
        return fallback;
    const std::string path((group + W(entry)).utf8_str());
    const SettingKey key{path.c_str(), ""};
    return settings->Exists(key) ? settings->Read(key) : fallback;
}

void WriteDynamic(Settings* settings, const wxString& group, const char* entry, const wxString& value)
{
    if (!settings)
        return;
    const std::string path((group + W(entry)).utf8_str());
    settings->Write(SettingKey{path.c_str(), ""}, value);
}

wxString SubmissionPage(const Settings* settings, const wxString& code)
{
    const CodeRow* row = FindCode(code);
    if (!row || !*row->page)
        return W(texts::OtUrlUnknown);
    return ReadDynamic(settings, wxT("/") + code + wxT("/"), "URL", W(row->page));
}

wxString SubmissionPageButton(const wxString& code)
{
    const CodeRow* row = FindCode(code);
    return row ? W(row->pageButton) : wxString();
}

wxString ManagerAddress(const Settings* settings, const wxString& code)
{
    const wxString placeholder = W(texts::MlReceiverPlaceholder);
    const CodeRow* row = FindCode(code);
    if (code == wxT("ZQFD") || code == wxT("XWMC")) {
        const wxString stored = ReadDynamic(settings, wxT("/") + code + wxT("/"), "ToEmail", wxString());
        if (!stored.empty())
            return stored;
    }
    if (!row)
        return placeholder;
    // The built-in address, or the one a setting puts in its place.
    const wxString builtIn = ReadDynamic(settings, wxT("/Submit/"), (std::string(row->code) + "Manager").c_str(),
                                         W(row->manager));
    return builtIn.empty() ? placeholder : builtIn;
}

wxString MailBody(const wxString& code)
{
    const CodeRow* row = FindCode(code);
    if (!row || !row->body)
        return wxT(" ");
    return wxString::Format(W(row->body), W(texts::ProgramVersion));
}

std::string Base64(const std::string& bytes)
{
    static const char table[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) |
                           (static_cast<unsigned char>(bytes[i + 1]) << 8) | static_cast<unsigned char>(bytes[i + 2]);
        out += table[(v >> 18) & 63];
        out += table[(v >> 12) & 63];
        out += table[(v >> 6) & 63];
        out += table[v & 63];
    }
    if (i < bytes.size()) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size())
            v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += table[(v >> 18) & 63];
        out += table[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? table[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string BuildMailMessage(const MailMessage& mail)
{
    const std::string crlf = "\r\n";
    const std::string name = OneLine(mail.attachmentName);
    std::string m;
    m += "Date: " + OneLine(mail.date) + crlf;
    m += "From: <" + OneLine(mail.from) + ">" + crlf;
    m += "To: <" + OneLine(mail.to) + ">" + crlf;
    m += "Subject: " + OneLine(mail.subject) + crlf;
    m += "MIME-Version: 1.0" + crlf;
    m += "Content-Type: multipart/mixed; boundary=\"" + mail.boundary + "\"" + crlf;
    m += crlf;
    m += "--" + mail.boundary + crlf;
    m += "Content-Type: text/plain; charset=UTF-8" + crlf;
    m += "Content-Transfer-Encoding: 8bit" + crlf + crlf;
    m += mail.body + crlf + crlf;
    m += "--" + mail.boundary + crlf;
    m += "Content-Type: text/plain; name=\"" + name + "\"" + crlf;
    m += "Content-Disposition: attachment; filename=\"" + name + "\"" + crlf;
    m += "Content-Transfer-Encoding: base64" + crlf + crlf;
    const std::string encoded = Base64(mail.attachment);
    for (size_t at = 0; at < encoded.size(); at += 76)
        m += encoded.substr(at, 76) + crlf;
    m += "--" + mail.boundary + "--" + crlf;
    return m;
}

std::string MailServerUrl(const std::string& server)
{
    std::string host = server;
    std::string port;
    const size_t colon = server.rfind(':');
    if (colon != std::string::npos) {
        host = server.substr(0, colon);
        port = server.substr(colon + 1);
    }
    if (port.empty())
        port = "25";
    return (port == "465" ? "smtps://" : "smtp://") + host + ":" + port;
}

std::string ScrubTranscript(const std::string& transcript, const std::string& user, const std::string& password)
{
    std::string out;
    bool prompted = false;  // the last line was a log-in prompt ("334")
    size_t at = 0;
    while (at < transcript.size()) {
        size_t end = transcript.find('\n', at);
        const bool last = end == std::string::npos;
        if (last)
            end = transcript.size();
        std::string line = transcript.substr(at, end - at);
        // Lines are "> sent" or "< received" (or notes without a mark).
        const bool sent = line.rfind("> ", 0) == 0;
        const std::string text = line.size() >= 2 ? line.substr(2) : std::string();
        if (sent && HasPrefixNoCase(text, "AUTH ")) {
            const size_t mech = text.find(' ', 5);
            line = "> " + text.substr(0, mech == std::string::npos ? text.size() : mech) +
                   (mech == std::string::npos ? "" : " ****");
            while (!line.empty() && line.back() == '\r')
                line.pop_back();
        } else if (sent && prompted) {
            line = "> ****";
        }
        prompted = line.rfind("< 334", 0) == 0;
        out += line;
        if (!last)
            out += '\n';
        at = end + 1;
    }
    // The password itself, and its base64 forms, never stay.
    if (!password.empty()) {
        const std::string forms[] = {password, Base64(password), Base64(std::string(1, '\0') + user + '\0' + password),
                                     Base64(user + '\0' + user + '\0' + password)};
        for (const std::string& form : forms) {
            size_t pos;
            while (!form.empty() && (pos = out.find(form)) != std::string::npos)
                out.replace(pos, form.size(), "****");
        }
    }
    return out;
}
