// The transfers of log submission over libcurl: the connection check, the
// upload to the society's server and the mail to the contest manager.
// Certificates and host names are always checked; pages and answers are
// kept in memory, nothing is written in the working folder.
#pragma once

#include "exchange/submission.h"

#include <wx/string.h>

#include <string>

class Settings;

struct TransferOptions {
    std::string caFile;       // trusted instead of the system's store when not empty
    long connectTimeout = 5;  // seconds
    long totalTimeout = 30;   // seconds, the whole transfer
};

// The options of the settings (the CA file of "/Submit/CaFile").
TransferOptions SubmitTransferOptions(const Settings* settings);

// Fetches an http or https page whole into `page`; false when no page came.
bool FetchPage(const std::string& url, const TransferOptions& options, std::string& page);

// Whether the internet answers: the page is fetched and one of its lines
// must hold the marker.  Empty texts take the defaults of the settings in
// force (the society's home page and a fragment of its host name).
class CheckConnection {
public:
    CheckConnection(const wxString& page, const wxString& marker);
    CheckConnection(const wxString& page, const wxString& marker, const Settings* settings);

    // Removes a "test.txt" left in the working folder by earlier versions.
    static void RemoveConnTestFile();

    bool result = false;

private:
    void Run(const wxString& page, const wxString& marker, const Settings* settings);
};

// Sends the upload body with an HTTP PUT and returns the final answer.
UploadAnswer PutUpload(const std::string& url, const std::string& body, const TransferOptions& options);

struct MailRequest {
    std::string server;  // "host[:port]"
    std::string user, password;
    std::string from, to;  // the sender also gets a blind copy
    MailMessage message;
    TransferOptions options;
};

struct MailResult {
    bool sent = false;
    std::string transcript;  // the SMTP conversation without the log-in
};

// Sends the mail: STARTTLS required (SMTPS on port 465), the log-in only
// when a password is given.
MailResult SendMail(const MailRequest& request);
