// Handing a finished log to the contest's organiser: which channel serves
// each contest, the upload body and how the server's answer is judged, the
// organisers' pages and managers' addresses, and the mail message.  No
// network here: the transfers live in exchange/submission_net.h.
#pragma once

#include "contests/contest_descriptor.h"

#include <wx/string.h>

#include <string>

class Settings;

struct SubmitRoute {
    wxString code;  // empty: the contest has no submission code
    SubmitDialogKind dialog = SubmitDialogKind::None;
};

// The code and dialog of a contest; `modeSel` 1 (CW or digital) or 0 (phone)
// picks the code of the contests that have one per mode.
SubmitRoute SubmissionRoute(const ContestDescriptor& contest, int modeSel);

// Form encoding of the bytes up to the first NUL: a blank is "+", letters,
// digits and "-._~" stay, every other byte is "%XX" (upper-case hex).
std::string UrlEncode(const std::string& text);

// The name of a log file: the path after its last separator.
wxString LogFileName(const wxString& path);

// The upload body: "type=contestlog&filename=<name>[&description=<{ text }>]&log=<content>",
// each value form-encoded; the description piece only when `description` is
// given.  The content ends at its first NUL.
std::string UploadBody(const std::string& fileName, const std::string& content,
                       const std::string* description = nullptr);

// What came back from an upload.
struct UploadAnswer {
    bool transferred = false;  // a final HTTP answer was read
    long status = 0;           // its status code
    std::string statusLine;    // "HTTP/1.1 201 Created" (the final one, after any "100 Continue")
    std::string body;          // the response body
};

struct UploadVerdict {
    wxString message;
    wxString caption;
};

// The operator's message for an upload's answer, judged by the final status
// code: 200 and 201 are success (quoting the first non-empty body line, or
// the status line when the server sent no body), other 2xx probably failed,
// 4xx failed with the status as reason, anything else unexpected; no answer
// at all is a failure to run.
UploadVerdict JudgeUpload(const UploadAnswer& answer);

// True when one line of `page` holds `marker` whole, with exact case.
bool PageHasMarker(const std::string& page, const std::string& marker);

// Built-in defaults, each overridable by a setting.
wxString SocietyHost(const Settings* settings);        // "https://host"
wxString UploadAddress(const Settings* settings);      // the upload script on the society's host
wxString UploadedLogsPage(const Settings* settings);   // the page listing the uploaded logs
wxString ConnectionPage(const Settings* settings);     // the page the connection check fetches
wxString ConnectionMarker(const Settings* settings);   // the text that page always holds
wxString SubmitCaFile(const Settings* settings);       // extra trusted CA file; empty: the system's store

// The organiser's page offered for a code: the code group's "URL", else the
// built-in page ("<URL unknown!>" for a code without one, whose settings are
// not read).
wxString SubmissionPage(const Settings* settings, const wxString& code);
// The name of the page's submit button quoted in the instructions.
wxString SubmissionPageButton(const wxString& code);

// The manager address offered for a code: for "ZQFD" and "XWMC" the code
// group's stored "ToEmail" first; otherwise the built-in address (a setting
// may replace it), else a placeholder.
wxString ManagerAddress(const Settings* settings, const wxString& code);
// The message body of the mail for a code.
wxString MailBody(const wxString& code);

// A settings entry of a group made at run time ("/RDC/", "/VK3ABC/"):
// read (with `fallback` when absent) and written.
wxString ReadDynamic(const Settings* settings, const wxString& group, const char* entry, const wxString& fallback);
void WriteDynamic(Settings* settings, const wxString& group, const char* entry, const wxString& value);

// The mail that carries a log.
struct MailMessage {
    std::string from, to, subject, body;
    std::string attachmentName;
    std::string attachment;  // the log file's bytes
    std::string date;        // RFC 5322 date, e.g. "Sat, 12 Dec 2026 21:50:00 +0000"
    std::string boundary;
};
// The whole message as sent after DATA (CR LF line ends, the log attached in
// base64).  The blind copy to the sender is an envelope recipient only and
// appears in no header.  Line breaks inside header values are removed.
std::string BuildMailMessage(const MailMessage& mail);
std::string Base64(const std::string& bytes);

// A mail server text "host[:port]" as an SMTP URL: port 465 is SMTPS
// ("smtps://"), any other (25 by default) plain SMTP upgraded by STARTTLS.
std::string MailServerUrl(const std::string& server);

// A conversation transcript with the log-in taken out: the arguments of AUTH
// commands and the answers to the server's log-in prompts are replaced by
// "****", and the password (plain or in base64 forms) never stays.
std::string ScrubTranscript(const std::string& transcript, const std::string& user, const std::string& password);
