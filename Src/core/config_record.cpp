/*
 * Moves the contest record between memory and its file as raw bytes, so the struct layout is the
 * file format. Loading reads the bytes, rejects a short or untagged record, then refreshes the
 * fields that depend on the call sign and the contest name. Writing looks at the existing file
 * first, to decide whether it may be replaced and which trailing bytes must survive. The tag test
 * is shared by both directions, so a file the loader refuses for its tag is not rewritten in
 * update-only mode either.
 */
#include "core/config_record.h"

#include "core/file_replace.h"

#include "core/asker.h"
#include "core/core_texts.h"
#include "core/text_field.h"

#include <wx/filename.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// Every field sits where the file format puts it.
#define QUON_AT(field, offset) static_assert(offsetof(ContestConfig, field) == (offset), #field)
// A field that moves stops the build here, because existing files would otherwise be read with
// shifted contents. The size of a field can change only if its neighbours keep their offsets.
QUON_AT(cf_Version, 0);
QUON_AT(cf_CallSign, 10);
QUON_AT(cf_OwnCall, 28);
QUON_AT(cf_BaseCall, 46);
QUON_AT(cf_Contest, 64);
QUON_AT(cf_Category, 98);
QUON_AT(cf_Mode, 132);
QUON_AT(cf_Band, 136);
QUON_AT(cf_CurMode, 144);
QUON_AT(cf_ContestNo, 148);
QUON_AT(cf_BandMode, 152);
QUON_AT(reserved232, 232);
QUON_AT(cf_EntrySeq, 272);
QUON_AT(cf_TimeToGo, 276);
QUON_AT(cf_PrefixChk, 280);
QUON_AT(cf_ClrEntryFlds, 284);
QUON_AT(cf_StartDate, 288);
QUON_AT(cf_StartTime, 300);
QUON_AT(cf_EndDate, 306);
QUON_AT(cf_EndTime, 318);
QUON_AT(cf_StartDate2, 324);
QUON_AT(cf_StartTime2, 336);
QUON_AT(cf_EndDate2, 342);
QUON_AT(cf_EndTime2, 354);
QUON_AT(cf_SplitCtgry, 360);
QUON_AT(reserved364, 364);
QUON_AT(cf_BandRange, 372);
QUON_AT(cf_HfBandSel, 376);
QUON_AT(cf_VhfBandSel, 380);
QUON_AT(cf_RussianStn, 384);
QUON_AT(cf_Text388, 388);
QUON_AT(cf_SpclCtgry, 392);
QUON_AT(cf_HfCtgry, 596);
QUON_AT(cf_VhfCtgry, 609);
QUON_AT(cf_HfMode, 622);
QUON_AT(cf_VhfMode, 626);
QUON_AT(cf_Operators, 630);
QUON_AT(cf_TxPower, 1286);
QUON_AT(cf_Assisted, 1308);
QUON_AT(cf_CqZone, 1312);
QUON_AT(reserved1316, 1316);
QUON_AT(cf_Country, 1320);
QUON_AT(cf_Contnt, 1354);
QUON_AT(cf_TxOutput, 1364);
QUON_AT(cf_State, 1368);
QUON_AT(cf_UsaName, 1372);
QUON_AT(cf_CanadaName, 1406);
QUON_AT(cf_MexicoName, 1440);
QUON_AT(cf_ArrlSide, 1476);
QUON_AT(reserved1480, 1480);
QUON_AT(cf_AsiaSide, 1488);
QUON_AT(cf_OpAge, 1492);
QUON_AT(cf_Exchange, 1496);
QUON_AT(cf_ZlStn, 1500);
QUON_AT(cf_SpStn, 1504);
QUON_AT(cf_SpPrvnc, 1508);
QUON_AT(cf_PolandName, 1512);
QUON_AT(cf_ActvLctr, 1546);
QUON_AT(cf_HostName, 1576);
QUON_AT(cf_HostStn, 1612);
QUON_AT(cf_ItuZone, 1616);
QUON_AT(cf_PortStn, 1628);
QUON_AT(cf_MultiOp, 1632);
QUON_AT(cf_VkStn, 1636);
QUON_AT(cf_NextSerial, 1640);
QUON_AT(cf_NetStn, 1644);
QUON_AT(cf_NetId, 1648);
QUON_AT(reserved1656, 1656);
QUON_AT(cf_NetStatus, 2028);
QUON_AT(cf_ActvShire, 2032);
QUON_AT(cf_Qrp, 2036);
QUON_AT(cf_DigMode, 2040);
QUON_AT(cf_CbrBand, 2044);
QUON_AT(cf_LogCount, 2048);
QUON_AT(cf_Classic, 2052);
QUON_AT(cf_Rookie, 2056);
QUON_AT(cf_FirstLcnsd, 2060);
QUON_AT(cf_DbType, 2112);
QUON_AT(cf_ReadOnly, 2120);
QUON_AT(cf_HostFolder, 2124);
QUON_AT(cf_Vk6Qth, 2252);
QUON_AT(cf_AskSave, 2256);
QUON_AT(cf_ClmdScore, 2260);
QUON_AT(cf_PocPeriod, 2264);
QUON_AT(cf_BlnkSave, 2268);
QUON_AT(reserved2272, 2272);
QUON_AT(cf_Branch, 2276);
QUON_AT(cf_ManFreq, 2280);
QUON_AT(cf_PrintSection, 3120);
QUON_AT(cf_Start8h, 3124);
QUON_AT(cf_IoBoard, 3132);
QUON_AT(cf_NumatoPort, 3136);
QUON_AT(cf_BearingPort, 3144);
QUON_AT(cf_AutoOmniRig, 3152);
QUON_AT(cf_AutoIoBoard, 3156);
QUON_AT(cf_DfltTxPwr, 3160);
QUON_AT(cf_BandTxPwr, 3164);
QUON_AT(cf_NmbrTx, 3236);
#undef QUON_AT

static_assert(sizeof(std::int32_t) == 4, "int32");

// Zeroes the reserved areas and the bytes behind each text's NUL too, all of which are written to
// the file.
void ContestConfig::Clear() { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }

wxString ConfigFilePath(const wxString& folder)
{
    return wxFileName(folder, wxT("QuonLog.CF3")).GetFullPath();
}

namespace {

// The tag of the third record version, somewhere in the first field.
bool HasRecordTag(const char* tag, std::size_t width)
{
    // The tag may fill its field without a NUL, so the search is bounded by the field width.
    const std::string text(tag, ::strnlen(tag, width));
    return text.find("Ver3") != std::string::npos;
}

// A file the rewriting writers may replace: a whole record with its tag.
bool IsWholeRecord(const std::string& bytes)
{
    // The size is tested first, so the tag test never reads past the end of a short file.
    return bytes.size() >= ConfigRecordSize && HasRecordTag(bytes.data(), sizeof(ContestConfig::cf_Version));
}

}  // namespace

long ReadConfigRecordBytes(const wxString& configFolder, ContestConfig& record)
{
    const std::string path = std::string(ConfigFilePath(configFolder).fn_str());
    // Without waiting on a pipe; anything but a regular file reads as a
    // record of no bytes (damaged).
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // -1 is kept for a failed open; a file that opens but yields nothing gives 0, which the loader
    // treats as damaged rather than absent.
    if (fd < 0)
        return -1;
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    char* bytes = reinterpret_cast<char*>(&record);
    std::size_t got = 0;
    while (regular && got < ConfigRecordSize) {
        // A read may deliver fewer bytes than asked, so each pass requests only the remainder.
        // With 3000 bytes already read, the next request is for 240 at offset 3000.
        const ssize_t n = ::read(fd, bytes + got, ConfigRecordSize - got);
        if (n < 0 && errno == EINTR)
            continue;
        // End of file and a read error both end the loop with the count so far, which is then
        // below the record size.
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return static_cast<long>(got);
}

bool IsTaggedRecord(const ContestConfig& record) { return HasRecordTag(record.cf_Version, sizeof record.cf_Version); }

ConfigLoadOutcome LoadConfigRecord(const wxString& configFolder, ContestConfig& record,
                                   std::int32_t& contestNumber, std::int32_t& configLoaded, Asker& asker,
                                   const ContestNaming& naming)
{
    if (configFolder.empty())
        return ConfigLoadOutcome::NoFile;

    const long got = ReadConfigRecordBytes(configFolder, record);
    if (got < 0)
        return ConfigLoadOutcome::NoFile;

    // A record cut short is damaged: its missing fields would read as zero
    // and be written back so at the end of the run.
    if (static_cast<std::size_t>(got) < ConfigRecordSize) {
        // The partial bytes were read straight into the caller's record, so they are wiped before
        // the start goes on without a file.
        record.Clear();
        asker.Ask(wxString::Format(wxString::FromUTF8(texts::ConfigFileDamaged), ConfigFilePath(configFolder),
                                   static_cast<int>(got), static_cast<int>(ConfigRecordSize)),
                  wxString::FromUTF8(texts::StartErrorCaption), AskOk | AskIconError);
        return ConfigLoadOutcome::Damaged;
    }
    // Set once a full-length record has been read, so it stays 1 even when the tag or the contest
    // name leads to Abort below.
    configLoaded = 1;

    // The tag must name the third record version.
    const wxString tag = GetField(record.cf_Version);
    if (!HasRecordTag(record.cf_Version, sizeof record.cf_Version)) {
        asker.Ask(wxString::FromUTF8(texts::NotConfigFile), wxString::FromUTF8(texts::StartErrorCaption),
                  AskOk | AskIconError);
        return ConfigLoadOutcome::Abort;
    }
    // The check above accepts any tag containing "Ver3"; only these two exact tags are normalised.
    // The base call is derived again from the own call on each such load, replacing the stored
    // one.
    if (tag == wxT("Ver3a") || tag == wxT("Ver3b")) {
        SetField(record.cf_Version, wxT("Ver3a"));
        SetField(record.cf_BaseCall, naming.homeCallOf(GetField(record.cf_OwnCall)));
    }

    const wxString stored = GetField(record.cf_Contest);
    const int number = naming.numberOfStoredName(stored);
    // Contest number 0 is valid; only a negative result means the name is unknown.
    if (number >= 0) {
        contestNumber = number;
        // The stored name decides, and the number held in the file is overwritten to match it.
        record.cf_ContestNo = number;
        SetField(record.cf_Contest, wxString::FromUTF8(naming.storedName(number)));
        return ConfigLoadOutcome::Loaded;
    }
    wxString message = wxString::Format(wxT("The specified contest, <%s>, is unknown, \n"), stored);
    message += wxString::FromUTF8(texts::UnknownContestTail);
    asker.Ask(message, wxString::FromUTF8(texts::StartErrorCaption), AskOk | AskIconError);
    return ConfigLoadOutcome::Abort;
}

void SetConfigDefaults(ContestConfig& record)
{
    // Only the fields named here change, so a caller wanting an otherwise empty record must clear
    // it first.
    SetField(record.cf_Contest, wxT("(Select Contest)         "));
    SetField(record.cf_Category, wxT("(Select Category)"));
    SetField(record.cf_Mode, wxT("PH"));
    SetField(record.cf_OwnCall, wxEmptyString);
    SetField(record.cf_Band, wxT(" 20 m "));
    SetField(record.cf_CurMode, wxT("SSB"));
    for (std::int32_t& m : record.cf_BandMode)
        m = -1;
}

bool WriteConfigFile(const wxString& configFolder, ContestConfig& record, bool createIfMissing, bool stampVersion)
{
    if (configFolder.empty())
        return false;
    const wxString path = ConfigFilePath(configFolder);
    std::string old;
    const bool exists = wxFileName::FileExists(path);
    if (!exists && !createIfMissing)
        return false;
    // If the existing file cannot be read, writing stops, since the bytes behind its record would
    // be lost.
    if (exists && !ReadFileWhole(path, old))
        return false;
    // With createIfMissing set this test is skipped, so a short or untagged file is replaced by a
    // whole record.
    if (exists && !createIfMissing && !IsWholeRecord(old))
        return false;
    // Done after the refusals above, so a refused write leaves the caller's record untouched. The
    // stamp stays in that record even if the replacement below fails.
    if (stampVersion)
        SetField(record.cf_Version, wxT("Ver3a"));
    // Bytes a longer file holds after the record are carried over unchanged.
    std::string bytes(reinterpret_cast<const char*>(&record), ConfigRecordSize);
    // An old file of 3300 bytes gives the 3240 new ones followed by its last 60; a file of exactly
    // 3240 adds nothing.
    if (old.size() > ConfigRecordSize)
        bytes.append(old, ConfigRecordSize, std::string::npos);
    return ReplaceFileWhole(path, bytes);
}
