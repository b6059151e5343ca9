/*
 * Runs blocking libcurl transfers whose data stays in strings: a page fetch, an HTTP PUT and an
 * SMTP send. Each of the three makes its own handle, sets the shared options through
 * CommonOptions, adds its own, performs and cleans up. Keep collects what arrives and Give
 * supplies what leaves, both through a pointer to an object that must live until easy_perform
 * returns. When no handle can be made, the default result comes back. CheckConnection builds on
 * FetchPage and does its work inside the constructor.
 */
#include "exchange/submission_net.h"

#include "core/settings.h"
#include "core/shell_state.h"

#include "core/curl_library_net.h"
#include <wx/filefn.h>

#include <vector>

namespace {

// Pages and answers are kept within bounds: nothing the program reads is
// larger than this.
constexpr size_t MaxKept = 4 * 1024 * 1024;

// libcurl takes a return other than size * count as a write error and ends the transfer, so a body
// that would pass MaxKept is cut off there; the pieces kept so far stay in the string.
size_t Keep(char* data, size_t size, size_t count, void* user)
{
    std::string& text = *static_cast<std::string*>(user);
    const size_t n = size * count;
    if (text.size() + n > MaxKept)
        return 0;
    text.append(data, n);
    return n;
}

// The read position of an upload. The string is borrowed, so it must outlive the transfer.
struct Source {
    const std::string* bytes;
    size_t at = 0;
};

// Hands over the smaller of what is left and what fits: with 10 bytes left and room for 4 the
// calls return 4, 4, 2 and then 0, which tells libcurl that the upload is complete.
size_t Give(char* buffer, size_t size, size_t count, void* user)
{
    Source& src = *static_cast<Source*>(user);
    const size_t room = size * count;
    const size_t left = src.bytes->size() - src.at;
    const size_t n = left < room ? left : room;
    src.bytes->copy(buffer, n, src.at);
    src.at += n;
    return n;
}

// Every status line of the answer; the last one is the final answer's.
size_t KeepStatusLine(char* data, size_t size, size_t count, void* user)
{
    // A large PUT may first draw "HTTP/1.1 100 Continue"; the later "HTTP/1.1 200 OK\r\n" then
    // replaces it, stored without its line end. The full count is returned for other headers too,
    // or the transfer would stop.
    const size_t n = size * count;
    std::string line(data, n);
    if (line.rfind("HTTP/", 0) == 0) {
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        *static_cast<std::string*>(user) = line;
    }
    return n;
}

void CommonOptions(CURL* curl, const std::string& url, const TransferOptions& options, const char* protocols)
{
    Curl().easy_setopt(curl, CURLOPT_URL, url.c_str());
    Curl().easy_setopt(curl, CURLOPT_PROTOCOLS_STR, protocols);
    // A redirect may lead only to https, even where the first address may be http.
    Curl().easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    Curl().easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    Curl().easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, options.connectTimeout);
    Curl().easy_setopt(curl, CURLOPT_TIMEOUT, options.totalTimeout);
    Curl().easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    Curl().easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Without a CA file the option is left unset, so libcurl's default store stays in use.
    if (!options.caFile.empty())
        Curl().easy_setopt(curl, CURLOPT_CAINFO, options.caFile.c_str());
}

std::string Utf8(const wxString& text) { return std::string(text.utf8_str()); }

}  // namespace

TransferOptions SubmitTransferOptions(const Settings* settings)
{
    TransferOptions options;
    options.caFile = Utf8(SubmitCaFile(settings));
    return options;
}

bool FetchPage(const std::string& url, const TransferOptions& options, std::string& page)
{
    page.clear();
    CURL* curl = Curl().easy_init();
    if (!curl)
        return false;
    CommonOptions(curl, url, options, "http,https");
    Curl().easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    Curl().easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // An HTTP status of 400 or more becomes an error code, so an error page such as a 404 is not
    // reported as fetched.
    Curl().easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    Curl().easy_setopt(curl, CURLOPT_WRITEFUNCTION, Keep);
    Curl().easy_setopt(curl, CURLOPT_WRITEDATA, &page);
    const CURLcode code = Curl().easy_perform(curl);
    Curl().easy_cleanup(curl);
    return code == CURLE_OK;
}

CheckConnection::CheckConnection(const wxString& page, const wxString& marker)
{
    Run(page, marker, Shell().AppConfig);
}

CheckConnection::CheckConnection(const wxString& page, const wxString& marker, const Settings* settings)
{
    Run(page, marker, settings);
}

void CheckConnection::Run(const wxString& page, const wxString& marker, const Settings* settings)
{
    RemoveConnTestFile();
    const std::string url = Utf8(page.empty() ? ConnectionPage(settings) : page);
    const std::string mark = Utf8(marker.empty() ? ConnectionMarker(settings) : marker);
    // The Cabrillo log dialog waits for the check: it is kept short.
    TransferOptions options = SubmitTransferOptions(settings);
    options.totalTimeout = 10;
    std::string text;
    // The text is searched only after a complete fetch, so part of a page cannot count as
    // connected.
    result = FetchPage(url, options, text) && PageHasMarker(text, mark);
}

void CheckConnection::RemoveConnTestFile()
{
    if (wxFileExists(wxT("test.txt")))
        wxRemoveFile(wxT("test.txt"));
}

UploadAnswer PutUpload(const std::string& url, const std::string& body, const TransferOptions& options)
{
    UploadAnswer answer;
    CURL* curl = Curl().easy_init();
    if (!curl)
        return answer;
    Source source{&body};
    CommonOptions(curl, url, options, "http,https");
    Curl().easy_setopt(curl, CURLOPT_UPLOAD, 1L);  // PUT
    Curl().easy_setopt(curl, CURLOPT_READFUNCTION, Give);
    Curl().easy_setopt(curl, CURLOPT_READDATA, &source);
    Curl().easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(body.size()));
    Curl().easy_setopt(curl, CURLOPT_HEADERFUNCTION, KeepStatusLine);
    Curl().easy_setopt(curl, CURLOPT_HEADERDATA, &answer.statusLine);
    Curl().easy_setopt(curl, CURLOPT_WRITEFUNCTION, Keep);
    Curl().easy_setopt(curl, CURLOPT_WRITEDATA, &answer.body);
    // The return code is not used: the status decides, and it must be read before easy_cleanup
    // frees the handle.
    Curl().easy_perform(curl);
    long status = 0;
    Curl().easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    Curl().easy_cleanup(curl);
    // A final answer was read when its status is known; a connection that
    // failed (or a certificate refused) leaves none.
    answer.status = status;
    // Redirects are not followed here, so a 301 is itself the final answer and counts as
    // transferred; 0 or a lone 100 does not.
    answer.transferred = status >= 200;
    return answer;
}

namespace {

struct Transcript {
    std::string text;
};

// Debug callback that splits a chunk into lines and marks their direction: "250-A\r\n250 OK\r\n"
// from the server becomes "< 250-A\n< 250 OK\n". libcurl requires 0 as the return.
int Record(CURL*, curl_infotype type, char* data, size_t size, void* user)
{
    const char* mark = nullptr;
    switch (type) {
    case CURLINFO_HEADER_IN:
        mark = "< ";
        break;
    case CURLINFO_HEADER_OUT:
        mark = "> ";
        break;
    case CURLINFO_TEXT:
        mark = "* ";
        break;
    default:
        return 0;  // the message itself and the TLS records stay out
    }
    std::string& text = static_cast<Transcript*>(user)->text;
    // Tested before the chunk is added, so the text may pass the bound by one chunk; later ones
    // are dropped while the transfer goes on.
    if (text.size() > MaxKept)
        return 0;
    size_t at = 0;
    const std::string chunk(data, size);
    while (at < chunk.size()) {
        size_t end = chunk.find('\n', at);
        if (end == std::string::npos)
            end = chunk.size();
        std::string line = chunk.substr(at, end - at);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        text += mark + line + "\n";
        at = end + 1;
    }
    return 0;
}

}  // namespace

MailResult SendMail(const MailRequest& request)
{
    MailResult result;
    CURL* curl = Curl().easy_init();
    if (!curl)
        return result;
    const std::string message = BuildMailMessage(request.message);
    Source source{&message};
    Transcript transcript;
    const std::string url = MailServerUrl(request.server);
    CommonOptions(curl, url, request.options, "smtp,smtps");
    // Makes the send fail when the connection cannot be raised to TLS, instead of going on in
    // plain text.
    Curl().easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    const std::string from = "<" + request.from + ">";
    Curl().easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
    curl_slist* rcpt = nullptr;
    const std::string to = "<" + request.to + ">";
    rcpt = Curl().slist_append(rcpt, to.c_str());
    rcpt = Curl().slist_append(rcpt, from.c_str());  // the blind copy
    // libcurl keeps this pointer and does not copy the list, which is why the list is freed only
    // after easy_perform.
    Curl().easy_setopt(curl, CURLOPT_MAIL_RCPT, rcpt);
    if (!request.password.empty()) {
        Curl().easy_setopt(curl, CURLOPT_USERNAME, request.user.c_str());
        Curl().easy_setopt(curl, CURLOPT_PASSWORD, request.password.c_str());
    }
    Curl().easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    Curl().easy_setopt(curl, CURLOPT_READFUNCTION, Give);
    Curl().easy_setopt(curl, CURLOPT_READDATA, &source);
    // libcurl calls Record only while VERBOSE is on.
    Curl().easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    Curl().easy_setopt(curl, CURLOPT_DEBUGFUNCTION, Record);
    Curl().easy_setopt(curl, CURLOPT_DEBUGDATA, &transcript);
    char error[CURL_ERROR_SIZE] = "";
    Curl().easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    const CURLcode code = Curl().easy_perform(curl);
    Curl().slist_free_all(rcpt);
    Curl().easy_cleanup(curl);
    result.sent = code == CURLE_OK;
    // error[0] is still NUL when libcurl wrote no detail; the general text for the code then
    // serves. The line is added before ScrubTranscript so that it passes through it too.
    if (!result.sent)
        transcript.text += std::string("* ") + (error[0] ? error : Curl().easy_strerror(code)) + "\n";
    result.transcript = ScrubTranscript(transcript.text, request.user, request.password);
    return result;
}
