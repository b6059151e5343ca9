/*
 * Runs the version check and builds the version texts the program shows. The constructor asks the
 * fetcher once, turns each failed status into a message for the operator, and on success passes
 * the bytes through IsNewerVersion, which compares two numbers read by ParseVersionNumber. Its
 * outcome is left in the object's two flags. ProgramVersionText and BuildReference stand apart
 * from the check and only cut and compute text.
 */
#include "shell/verchk.h"

#include "core/asker.h"
#include "core/core_texts.h"
#include "shell/shell_texts.h"

#include <charconv>
#include <cstdio>
#include <cstring>

namespace {

void Tell(bool silent, const char* text)
{
    if (silent)
        return;
    CurrentAsker().Ask(wxString::FromUTF8(text), wxString::FromUTF8(texts::VersionCheckCaption),
                       AskOk | AskIconError);
}

}  // namespace

VersionCheck::VersionCheck(bool silent, VersionFetcher& fetcher)
{
    std::string first8;
    switch (fetcher.Fetch(first8)) {
    case VersionFetchStatus::ConnectFailed:
        Tell(silent, texts::CannotConnectServer);
        return;
    case VersionFetchStatus::FolderFailed:
        Tell(silent, texts::ServerFolderFailed);
        return;
    case VersionFetchStatus::NoData:
        Tell(silent, texts::NoServerData);
        return;
    case VersionFetchStatus::ReadError:
        Tell(silent, texts::ServerReadError);
        return;
    case VersionFetchStatus::NotConfigured:
        Tell(silent, texts::VersionCheckNotConfigured);
        return;
    case VersionFetchStatus::PlainAddress:
        Tell(silent, texts::VersionCheckPlainAddress);
        return;
    case VersionFetchStatus::Ok:
        break;
    }
    if (first8.size() < 8) {  // a fetcher that says Ok must still give 8 bytes
        Tell(silent, texts::ServerReadError);
        return;
    }
    // Each failure returned above, so both flags are then still false; newVersion tells something
    // only when readOk is true.
    readOk = true;
    newVersion = IsNewerVersion(first8.substr(0, 8));
}

double ParseVersionNumber(const std::string& text)
{
    // Cuts the text at its first NUL, so padding bytes after the number play no part.
    const std::string s = text.substr(0, std::strlen(text.c_str()));
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r' || s[i] == '\v' ||
                            s[i] == '\f'))
        ++i;
    // std::from_chars takes no leading plus sign, so it is stepped over here.
    if (i < s.size() && s[i] == '+')
        ++i;
    double value = 0;
    // std::from_chars ignores the locale: the decimal sign is a point even where the system writes
    // a comma. A text with no number, or one out of range, ends as 0.
    const auto result = std::from_chars(s.data() + i, s.data() + s.size(), value, std::chars_format::general);
    if (result.ec != std::errc())
        return 0;
    return value;
}

bool IsNewerVersion(const std::string& first8)
{
    // The versions compare as decimal fractions: the 8 bytes "4.1302\r\n" read as 4.1302, which is
    // greater than 4.1301. An equal version is not newer, and an unreadable one counts as 0 and so
    // is not newer either.
    return ParseVersionNumber(first8) > ParseVersionNumber(ProgramVersionNumber);
}

wxString ProgramVersionText()
{
    const wxString title = wxString::FromUTF8(texts::ProgramVersion);
    // "(Ver 4.13.1)" becomes "Ver 4.13.1)", then "4.13.1)", then "4.13.1". A title without an
    // opening bracket gives an empty text.
    return title.AfterFirst('(').AfterFirst(' ').BeforeFirst(')');
}

wxString BuildReference(const char* compileDate, const char* compileTime)
{
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    static const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    char month[4] = {};
    int day = 0, year = 0, hh = 0, mm = 0, ss = 0;
    if (std::sscanf(compileDate, "%3s %d %d", month, &day, &year) != 3)
        return wxString();
    if (std::sscanf(compileTime, "%d:%d:%d", &hh, &mm, &ss) < 2)
        return wxString();
    int dayOfYear = day;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // Adds the days of the full months before this one: for Dec 15 2020 that is 335, leap day
    // included, which makes day 350.
    for (int m = 0; m < 12; ++m) {
        if (std::strcmp(months[m], month) == 0)
            break;
        dayOfYear += monthDays[m] + (m == 1 && leap ? 1 : 0);
    }
    const long dayCode = (year % 100) * 1000L + dayOfYear;
    const long timeCode = hh * 10000L + mm * 100L;
    // The precisions pad with zeros. Dec 15 2020 at 21:50 gives 20350 and 215000, so
    // "20350.215000"; the cut below drops the two zeros standing for seconds and leaves
    // "20350.2150".
    wxString text = wxString::Format(wxT("%.5ld.%.6ld"), dayCode, timeCode);
    return text.Left(text.length() - 2);
}
