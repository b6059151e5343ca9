#include "core/settings.h"
#include "shell/verchk.h"
#include "shell/verchk_net.h"
#include "support/local_http_server.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <curl/curl.h>

using namespace testing_support;

namespace {

const char* const VersionPath = "/public_html/quon/version.txt";

}  // namespace

TEST(VersionCheckOverNetwork, NewerSameAndShortFilesFromTheServer)
{
    struct Case {
        const char* body;
        bool readOk, newer;
        const char* message;  // non-silent check
    } cases[] = {
        {"4.1400\r\n", true, true, nullptr},
        {"4.1301\r\n", true, false, nullptr},
        {"4.1300\r\n", true, false, nullptr},
        {"4.14\r\n", false, false, "Read error from server!"},  // 6 bytes
    };
    for (const Case& c : cases) {
        LocalServer server({{VersionPath, {200, c.body}}});
        TempWorkDir dir;
        Settings settings(dir.wxPath() + wxT("/Quon4.ini"));
        settings.Write(Key::VersionUrl, wxString::FromUTF8(server.Url(VersionPath)));
        settings.Write(Key::VersionUser, wxT("tester"));  // the local server asks for no log-in
        for (bool silent : {false, true}) {
            ScriptedAsker asker;
            auto fetcher = MakeVersionFetcher(settings);
            VersionCheck check(silent, *fetcher);
            EXPECT_EQ(check.readOk, c.readOk) << c.body;
            EXPECT_EQ(check.newVersion, c.newer) << c.body;
            if (c.message && !silent) {
                ASSERT_EQ(asker.asked.size(), 1u);
                EXPECT_EQ(asker.asked[0].text, wxString::FromUTF8(c.message));
            } else {
                EXPECT_TRUE(asker.asked.empty()) << c.body << (silent ? " (silent)" : "");
            }
        }
    }
}

TEST(VersionCheckOverNetwork, MissingFileAndNoServer)
{
    LocalServer server({});
    std::string first8;
    CurlVersionFetcher missing(wxString::FromUTF8(server.Url(VersionPath)), wxT("quonsite"), wxT("pw"));
    EXPECT_EQ(missing.Fetch(first8), VersionFetchStatus::NoData);

    // A port nobody listens on: the server's port after it is gone.
    std::string url;
    {
        LocalServer gone({});
        url = gone.Url(VersionPath);
    }
    CurlVersionFetcher nobody(wxString::FromUTF8(url), wxT("tester"), wxEmptyString, 2, 4);
    EXPECT_EQ(nobody.Fetch(first8), VersionFetchStatus::ConnectFailed);
}

TEST(VersionCheckOverNetwork, TransferResultsMapToTheFourMessages)
{
    struct Case {
        int code;
        size_t bytes;
        VersionFetchStatus status;
    } cases[] = {
        {CURLE_OK, 8, VersionFetchStatus::Ok},
        {CURLE_WRITE_ERROR, 8, VersionFetchStatus::Ok},  // stopped after the 8 bytes it needs
        {CURLE_OK, 6, VersionFetchStatus::ReadError},
        {CURLE_PARTIAL_FILE, 3, VersionFetchStatus::ReadError},
        {CURLE_OPERATION_TIMEDOUT, 2, VersionFetchStatus::ReadError},
        {CURLE_OPERATION_TIMEDOUT, 0, VersionFetchStatus::ConnectFailed},
        {CURLE_COULDNT_RESOLVE_HOST, 0, VersionFetchStatus::ConnectFailed},
        {CURLE_COULDNT_CONNECT, 0, VersionFetchStatus::ConnectFailed},
        {CURLE_LOGIN_DENIED, 0, VersionFetchStatus::ConnectFailed},
        {CURLE_REMOTE_ACCESS_DENIED, 0, VersionFetchStatus::FolderFailed},
        {CURLE_REMOTE_FILE_NOT_FOUND, 0, VersionFetchStatus::NoData},
        {CURLE_FTP_COULDNT_RETR_FILE, 0, VersionFetchStatus::NoData},
        {CURLE_HTTP_RETURNED_ERROR, 0, VersionFetchStatus::NoData},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VersionFetchStatusOf(c.code, c.bytes), c.status) << "curl code " << c.code;
}

TEST(VersionCheckOverNetwork, TheLogInLivesInTheSettingsAndStartsEmpty)
{
    TempWorkDir dir;
    Settings settings(dir.wxPath() + wxT("/Quon4.ini"));
    EXPECT_EQ(settings.Read(Key::VersionUser), wxEmptyString);
    EXPECT_EQ(settings.Read(Key::VersionPassword), wxEmptyString);
    EXPECT_TRUE(settings.Read(Key::VersionUrl).StartsWith(wxT("ftp://")));
    EXPECT_TRUE(settings.Read(Key::VersionUrl).EndsWith(wxT("/%2Fpublic_html/quon/version.txt")));

    // Without a log-in the check asks no server, even one that would answer,
    // and says it is not configured (silently at start-up).
    LocalServer server({{VersionPath, {200, "4.1400\r\n"}}});
    settings.Write(Key::VersionUrl, wxString::FromUTF8(server.Url(VersionPath)));
    settings.Write(Key::VersionPassword, wxT("x"));
    for (bool silent : {false, true}) {
        ScriptedAsker asker;
        auto fetcher = MakeVersionFetcher(settings);
        std::string first8;
        EXPECT_EQ(fetcher->Fetch(first8), VersionFetchStatus::NotConfigured);
        EXPECT_TRUE(first8.empty());
        VersionCheck check(silent, *fetcher);
        EXPECT_FALSE(check.readOk);
        EXPECT_FALSE(check.newVersion);
        ASSERT_EQ(asker.asked.size(), silent ? 0u : 1u);
        if (!silent) {
            EXPECT_TRUE(asker.asked[0].text.StartsWith(wxT("The version check is not configured.")));
        }
    }
}
