/*
 * Fetches the first bytes of the version file with libcurl and turns the outcome into a status.
 * MakeVersionFetcher builds a fetcher from the settings and the certificate file set beforehand;
 * its Fetch refuses a missing user name or an unencrypted address before any transfer starts.
 * While the transfer runs, KeepFirst8 collects bytes in a local Sink and breaks it off once it has
 * eight. VersionFetchStatusOf then weighs the byte count before the libcurl code.
 */
#include "shell/verchk_net.h"

#include "core/settings.h"

#include "core/curl_library_net.h"

#include <cctype>

namespace {

struct Sink {
    std::string bytes;
};

// The write callback, which libcurl may call several times with pieces of any size: pieces of 5
// and 10 bytes leave 5 and then 3 in the sink. Returning less than it was given makes libcurl end
// the transfer with CURLE_WRITE_ERROR.
size_t KeepFirst8(char* data, size_t size, size_t count, void* user)
{
    Sink& sink = *static_cast<Sink*>(user);
    const size_t n = size * count;
    // Cannot wrap below zero, since the append never takes the sink past 8 bytes.
    const size_t room = 8 - sink.bytes.size();
    sink.bytes.append(data, n < room ? n : room);
    // Eight bytes are all the check reads: stop the transfer there.
    return sink.bytes.size() >= 8 ? 0 : n;
}

}  // namespace

bool VersionAddressIsEncrypted(const std::string& url)
{
    std::string head = url.substr(0, 8);  // the longer of the two schemes
    // Schemes are matched in lower case; the cast to unsigned char is there because std::tolower
    // is undefined for negative values.
    for (char& c : head)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return head.rfind("https://", 0) == 0 || head.rfind("ftps://", 0) == 0;
}

CurlVersionFetcher::CurlVersionFetcher(const wxString& url, const wxString& user, const wxString& password,
                                       long connectTimeoutSeconds, long totalTimeoutSeconds, const wxString& caFile)
    : url_(url.utf8_str()),
      user_(user.utf8_str()),
      password_(password.utf8_str()),
      caFile_(caFile.utf8_str()),
      connectTimeout_(connectTimeoutSeconds),
      totalTimeout_(totalTimeoutSeconds)
{
}

VersionFetchStatus CurlVersionFetcher::Fetch(std::string& first8)
{
    // Tested before the address, so without a user name the answer is NotConfigured whatever the
    // address is.
    if (user_.empty())
        return VersionFetchStatus::NotConfigured;
    // The log-in never travels in clear.
    if (!VersionAddressIsEncrypted(url_))
        return VersionFetchStatus::PlainAddress;
    CURL* curl = Curl().easy_init();
    if (!curl)
        return VersionFetchStatus::ConnectFailed;
    Sink sink;
    Curl().easy_setopt(curl, CURLOPT_URL, url_.c_str());
    // Binds libcurl itself to the two schemes the address test accepts.
    Curl().easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftps,https");
    // Requires TLS on the FTP data connection as well as on the control connection; the transfer
    // fails otherwise.
    Curl().easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    if (!caFile_.empty())
        Curl().easy_setopt(curl, CURLOPT_CAINFO, caFile_.c_str());
    // Keeps libcurl from using signals for its time-outs, which would disturb a program with
    // several threads.
    Curl().easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    Curl().easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, connectTimeout_);
    Curl().easy_setopt(curl, CURLOPT_TIMEOUT, totalTimeout_);
    Curl().easy_setopt(curl, CURLOPT_TRANSFERTEXT, 1L);  // ASCII mode for FTP
    // Without this the body of an HTTP error page would be kept as if it were the version; with it
    // a status of 400 or more ends as NoData.
    Curl().easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    Curl().easy_setopt(curl, CURLOPT_USERNAME, user_.c_str());
    Curl().easy_setopt(curl, CURLOPT_PASSWORD, password_.c_str());
    Curl().easy_setopt(curl, CURLOPT_WRITEFUNCTION, KeepFirst8);
    Curl().easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    const CURLcode code = Curl().easy_perform(curl);
    Curl().easy_cleanup(curl);
    // Filled on failure too, perhaps with fewer than 8 bytes, so the status decides whether it may
    // be used.
    first8 = sink.bytes;
    return VersionFetchStatusOf(code, sink.bytes.size());
}

VersionFetchStatus VersionFetchStatusOf(int curlCode, std::size_t bytesRead)
{
    // Comes before the code because a successful read normally ends in CURLE_WRITE_ERROR, caused
    // by KeepFirst8 stopping the transfer.
    if (bytesRead >= 8)
        return VersionFetchStatus::Ok;
    switch (curlCode) {
    case CURLE_OK:  // the whole file was shorter than 8 bytes
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_WRITE_ERROR:
    case CURLE_GOT_NOTHING:
        return VersionFetchStatus::ReadError;
    case CURLE_REMOTE_ACCESS_DENIED:  // the folder could not be entered
        return VersionFetchStatus::FolderFailed;
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_FTP_COULDNT_RETR_FILE:
    case CURLE_HTTP_RETURNED_ERROR:
        return VersionFetchStatus::NoData;
    default:
        // A time-out or a broken connection once the file was flowing is a
        // read error; anything before it is a failure to connect (or to log in).
        return bytesRead > 0 ? VersionFetchStatus::ReadError : VersionFetchStatus::ConnectFailed;
    }
}

namespace {

wxString& VersionCheckCaFile()
{
    static wxString caFile;
    return caFile;
}

}  // namespace

// Must be called before MakeVersionFetcher: a fetcher keeps its own copy of the name, so one
// already made does not see a later change.
void SetVersionCheckCaFile(const wxString& caFile) { VersionCheckCaFile() = caFile; }

std::unique_ptr<VersionFetcher> MakeVersionFetcher(const Settings& settings)
{
    // The settings are read here, once for each fetcher. It may take 5 seconds to connect and 10
    // for the whole transfer.
    return std::make_unique<CurlVersionFetcher>(settings.Read(Key::VersionUrl), settings.Read(Key::VersionUser),
                                                settings.Read(Key::VersionPassword), 5, 10, VersionCheckCaFile());
}
