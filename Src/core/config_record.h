// The configuration record of the contest being worked: 3240 bytes of fixed
// layout, kept byte for byte in the file "QuonLog.CF3" and as a blob in the
// Contest table.  Text fields are NUL-terminated single-byte strings; bytes
// after the NUL are left over from earlier contents and are kept unchanged.
#pragma once

#include <wx/string.h>
#include <cstddef>
#include <cstdint>

class Asker;

struct ContestConfig {
    char cf_Version[10];
    char cf_CallSign[18];
    char cf_OwnCall[18];
    char cf_BaseCall[18];
    char cf_Contest[34];
    char cf_Category[34];
    char cf_Mode[4];
    char cf_Band[8];
    char cf_CurMode[4];
    std::int32_t cf_ContestNo;
    std::int32_t cf_BandMode[20];
    char reserved232[40];
    std::int32_t cf_EntrySeq;
    std::int32_t cf_TimeToGo;
    std::int32_t cf_PrefixChk;
    std::int32_t cf_ClrEntryFlds;
    char cf_StartDate[12];
    char cf_StartTime[6];
    char cf_EndDate[12];
    char cf_EndTime[6];
    char cf_StartDate2[12];
    char cf_StartTime2[6];
    char cf_EndDate2[12];
    char cf_EndTime2[6];
    std::int32_t cf_SplitCtgry;
    char reserved364[8];
    std::int32_t cf_BandRange;
    std::int32_t cf_HfBandSel;
    std::int32_t cf_VhfBandSel;
    std::int32_t cf_RussianStn;
    char cf_Text388[4];
    char cf_SpclCtgry[6][34];
    char cf_HfCtgry[13];
    char cf_VhfCtgry[13];
    char cf_HfMode[4];
    char cf_VhfMode[4];
    char cf_Operators[656];
    char cf_TxPower[22];
    std::int32_t cf_Assisted;
    std::int32_t cf_CqZone;
    char reserved1316[4];
    char cf_Country[34];
    char cf_Contnt[10];
    std::int32_t cf_TxOutput;
    char cf_State[4];
    char cf_UsaName[34];
    char cf_CanadaName[34];
    char cf_MexicoName[36];
    std::int32_t cf_ArrlSide;
    char reserved1480[8];
    std::int32_t cf_AsiaSide;
    std::int32_t cf_OpAge;
    std::int32_t cf_Exchange;
    std::int32_t cf_ZlStn;
    std::int32_t cf_SpStn;
    char cf_SpPrvnc[4];
    char cf_PolandName[34];
    char cf_ActvLctr[30];
    char cf_HostName[36];
    std::int32_t cf_HostStn;
    char cf_ItuZone[12];
    std::int32_t cf_PortStn;
    std::int32_t cf_MultiOp;
    std::int32_t cf_VkStn;
    std::int32_t cf_NextSerial;
    std::int32_t cf_NetStn;
    char cf_NetId[8];
    char reserved1656[372];
    std::int32_t cf_NetStatus;
    char cf_ActvShire[4];
    std::int32_t cf_Qrp;
    std::int32_t cf_DigMode;
    std::int32_t cf_CbrBand;
    std::int32_t cf_LogCount;
    std::int32_t cf_Classic;
    std::int32_t cf_Rookie;
    char cf_FirstLcnsd[52];
    char cf_DbType[8];
    std::int32_t cf_ReadOnly;
    char cf_HostFolder[128];
    std::int32_t cf_Vk6Qth;
    std::int32_t cf_AskSave;
    std::int32_t cf_ClmdScore;
    std::int32_t cf_PocPeriod;
    std::int32_t cf_BlnkSave;
    char reserved2272[4];
    char cf_Branch[4];
    char cf_ManFreq[70][12];  // cell = band-box index * 5 + mode-box index
    std::int32_t cf_PrintSection;
    char cf_Start8h[8];
    std::int32_t cf_IoBoard;
    char cf_NumatoPort[8];
    char cf_BearingPort[8];
    std::int32_t cf_AutoOmniRig;
    std::int32_t cf_AutoIoBoard;
    std::int32_t cf_DfltTxPwr;
    std::int32_t cf_BandTxPwr[18];  // index = band-box selection * 3 + mode-box selection
    std::int32_t cf_NmbrTx;

    void Clear();
};

inline constexpr std::size_t ConfigRecordSize = 3240;
static_assert(sizeof(ContestConfig) == ConfigRecordSize, "record size");

// How loading the record at start-up ended.  Damaged: the file is shorter
// than a record; it has been said, the file is left as it is and the start
// goes on as without a file.
enum class ConfigLoadOutcome { NoFile, Loaded, Abort, Damaged };

// What the loader asks of the contest table: the number of the contest a
// record's stored name (cf_Contest) names (-1: none), and the name a record
// stores for a contest number; and of the call-sign rules, the home call of
// a call sign (a record of the older version gets its cf_BaseCall).
struct ContestNaming {
    int (*numberOfStoredName)(const wxString& stored);
    const char* (*storedName)(int contestNumber);
    wxString (*homeCallOf)(const wxString& callSign);
};

// Loads "QuonLog.CF3" from `configFolder` into `record` (which the caller has
// zeroed).  Sets `contestNumber` and `configLoaded` as the shell keeps them;
// the stored contest name is found, and written back as the record stores
// it, through `naming`.  A damaged file, a wrong tag or an unknown contest
// name is told through `asker`; after a damaged file the record is zero again.
ConfigLoadOutcome LoadConfigRecord(const wxString& configFolder, ContestConfig& record,
                                   std::int32_t& contestNumber, std::int32_t& configLoaded,
                                   Asker& asker, const ContestNaming& naming);

// Reads "QuonLog.CF3" of `configFolder` into `record`, a record's bytes at
// most: the bytes read, -1 when there is no file to open.  Anything but a
// regular file reads as no bytes, without waiting on a pipe.
long ReadConfigRecordBytes(const wxString& configFolder, ContestConfig& record);

// The record carries the tag of the third record version.
bool IsTaggedRecord(const ContestConfig& record);

// Start-up defaults, written over whatever the record holds.
void SetConfigDefaults(ContestConfig& record);

// Writes the whole record to "QuonLog.CF3" in `configFolder`.  With
// `createIfMissing` false only an existing record is rewritten: a missing
// file is not created, and a file that is no whole record (too short, no
// record tag) is left as it is (both return false).
// With `stampVersion` the tag "Ver3a" is put into the record first.
// The file is replaced whole (temporary file, then rename); bytes a longer
// file holds after the record are kept.  True only when every write, the
// flush and the rename succeeded.
bool WriteConfigFile(const wxString& configFolder, ContestConfig& record, bool createIfMissing,
                     bool stampVersion);

// "QuonLog.CF3" in `folder`.
wxString ConfigFilePath(const wxString& folder);
