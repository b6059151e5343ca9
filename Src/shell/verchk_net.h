// The version file fetched over the network with libcurl: FTP as the maker's
// server offers it (log-in, folder, text mode), or any URL libcurl speaks.
// Lives in the network library so the core stays free of network code.
#pragma once

#include "shell/verchk.h"

#include <wx/string.h>
#include <cstddef>
#include <memory>

class Settings;

// Without a user name it asks no server: the check is not configured.
class CurlVersionFetcher : public VersionFetcher {
public:
    CurlVersionFetcher(const wxString& url, const wxString& user, const wxString& password,
                       long connectTimeoutSeconds = 5, long totalTimeoutSeconds = 10);
    VersionFetchStatus Fetch(std::string& first8) override;

private:
    std::string url_, user_, password_;
    long connectTimeout_, totalTimeout_;
};

// How a finished transfer ends the check: the libcurl result and the bytes kept.
VersionFetchStatus VersionFetchStatusOf(int curlCode, std::size_t bytesRead);

// The fetcher for the address and log-in in the settings.
std::unique_ptr<VersionFetcher> MakeVersionFetcher(const Settings& settings);
