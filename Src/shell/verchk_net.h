// The version file fetched over the network with libcurl: FTP as the maker's
// server offers it (log-in, folder, text mode), or HTTP, each over TLS only
// (ftps://, https://), since the server's log-in travels with the request.
// Lives in the network library so the core stays free of network code.
#pragma once

#include "shell/verchk.h"

#include <wx/string.h>
#include <cstddef>
#include <memory>

class Settings;

// Without a user name it asks no server: the check is not configured.  With
// one, it asks only an address that VersionAddressIsEncrypted takes, and
// the server's certificate must be good (`caFile`, when not empty, is
// trusted instead of the system's store).
class CurlVersionFetcher : public VersionFetcher {
public:
    CurlVersionFetcher(const wxString& url, const wxString& user, const wxString& password,
                       long connectTimeoutSeconds = 5, long totalTimeoutSeconds = 10,
                       const wxString& caFile = wxString());
    VersionFetchStatus Fetch(std::string& first8) override;

private:
    std::string url_, user_, password_, caFile_;
    long connectTimeout_, totalTimeout_;
};

// Whether `url` begins with "https://" or "ftps://" (in any case): the only
// addresses the log-in is sent to.
bool VersionAddressIsEncrypted(const std::string& url);

// How a finished transfer ends the check: the libcurl result and the bytes kept.
VersionFetchStatus VersionFetchStatusOf(int curlCode, std::size_t bytesRead);

// The fetcher for the address and log-in in the settings.
std::unique_ptr<VersionFetcher> MakeVersionFetcher(const Settings& settings);

// The certificates MakeVersionFetcher's fetchers trust instead of the
// system's store (tests give their own CA's); empty: the system's store.
void SetVersionCheckCaFile(const wxString& caFile);
