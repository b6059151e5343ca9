// The settings file (INI syntax) with every key the program knows and its
// default in one table, so no caller spells a key or a default of its own.
#pragma once

#include <wx/string.h>
#include <memory>

class wxFileConfig;

struct SettingKey {
    const char* path;          // "/Group/name"
    const char* defaultValue;  // text form of the default
};

namespace Key {
// Folders and start-up.
inline constexpr SettingKey ConfigPath{"/Config/cfPath", ""};
inline constexpr SettingKey SelectConfigPath{"/Select/cfPath", ""};
inline constexpr SettingKey GlobalCallSign{"/Global/CallSign", ""};
inline constexpr SettingKey GlobalName{"/Global/Name", ""};
inline constexpr SettingKey VersionCheck{"/Frame/verchk", "No"};
// The stamp of the contest database as the program last left it, found
// sound (empty: none known).
inline constexpr SettingKey SoundLogStamp{"/Config/soundLog", ""};

// The main window.
inline constexpr SettingKey FrameWindow{"/Frame/window", "X 100 Y 100 W 850 H 650"};
inline constexpr SettingKey ScreenSize{"/Frame/screenSize", ""};
inline constexpr SettingKey ClientSize{"/Frame/clientSize", "0  x  0"};
inline constexpr SettingKey ActiveSize{"/Frame/activeSize", "380 x 450"};
inline constexpr SettingKey TableOrder{"/Frame/order", "1"};
inline constexpr SettingKey VLogDisplayed{"/Frame/vlogDispl", "No"};
inline constexpr SettingKey WrkdDisplayed{"/Frame/wrkdDispl", "No"};
inline constexpr SettingKey StatDisplayed{"/Frame/statDispl", "No"};
inline constexpr SettingKey ManualFrequency{"/Freq/ManFrq", "FALSE"};

// The version check: where the version file lies and the server's log-in.
// The log-in starts empty (the operator sets it); without a user name the
// check is not configured.
inline constexpr SettingKey VersionUrl{"/Version/Url",
                                       "ftps://ftp.quon-logger.example/%2Fpublic_html/quon/version.txt"};
inline constexpr SettingKey VersionUser{"/Version/User", ""};
inline constexpr SettingKey VersionPassword{"/Version/Password", ""};
// Station network: the receiving ports of the status and update messages,
// and where each is sent (entries "host" or "host:port" separated by blanks,
// commas or semicolons; "broadcast" is every interface's broadcast address).
inline constexpr SettingKey NetStatusPort{"/Network/StatusPort", "12073"};
inline constexpr SettingKey NetUpdatePort{"/Network/UpdatePort", "12074"};
inline constexpr SettingKey NetStatusDestinations{"/Network/StatusDest", "broadcast"};
inline constexpr SettingKey NetUpdateDestinations{"/Network/UpdateDest", "broadcast"};
// Contest configuration: the database folder, and the Contest Radar switch.
inline constexpr SettingKey ConfigDbPath{"/Config/dbPath", ""};
inline constexpr SettingKey SelectDbPath{"/Select/dbPath", ""};
inline constexpr SettingKey ContestRadar{"/Config/ContestRadar", "FALSE"};
// The Contest Radar service, as "https://host" (the update path and query
// are added); empty: no update is offered.
inline constexpr SettingKey ContestRadarAddress{"/Config/ContestRadarUrl", ""};
// The log windows (statistics, all-log and worked-stations windows): their
// geometry and the choices of their panels.  A band-mask key has one default
// per set of band boxes, so it appears once per set.
inline constexpr SettingKey StatWindow{"/Stat/window", "X 5 Y 5 W 750 H 580"};
inline constexpr SettingKey StatBand{"/Stat/band", "All"};
inline constexpr SettingKey VLogWindow{"/VLog/window", "X 0 Y 0 W 850 H 500"};
inline constexpr SettingKey VLogBand{"/VLog/rbband", "All"};
inline constexpr SettingKey VLogMode{"/VLog/rbmode", "Phone"};
inline constexpr SettingKey VLogBandMask{"/VLog/cbband", "9"};
inline constexpr SettingKey VLogBandMaskLowBands{"/VLog/cbband", "3"};
inline constexpr SettingKey WrkdWindow{"/Wrkd/window", "X 0 Y 0 W 379 H 479"};
inline constexpr SettingKey WrkdBand{"/Wrkd/rbband", "All"};
inline constexpr SettingKey WrkdModePhone{"/Wrkd/rbmode", "Phone"};
inline constexpr SettingKey WrkdModeSsb{"/Wrkd/rbmode", "SSB"};
inline constexpr SettingKey WrkdBandMask{"/Wrkd/cbband", "9"};
inline constexpr SettingKey WrkdBandMaskHf{"/Wrkd/cbband", "6"};
inline constexpr SettingKey WrkdBandMaskLowBands{"/Wrkd/cbband", "3"};
// Web pages: the browser command (its words; the page's address is added as
// the last argument, no shell is involved) and the grid-square look-up page
// of a call ("%s" stands for the percent-encoded call).
inline constexpr SettingKey BrowserCommand{"/Browser/Command", "xdg-open"};
inline constexpr SettingKey GridSquarePage{"/Browser/GridSquarePage",
                                           "https://www.levinecentral.com/ham/grid_square.php?Call=%s"};
// Contest rules: the operator's offset from UTC in minutes (east positive,
// "600" for 10 hours ahead, "-300" for 5 hours behind) for the rules that go
// by local time of day.  Empty: the zone of the computer.
inline constexpr SettingKey UtcOffset{"/Time/UtcOffset", ""};
// The claimed score of Trans-Tasman Low Bands, as its logging grid last
// worked it out (read by the Cabrillo writer).
inline constexpr SettingKey TtlbScore{"/TTLB/score", "0"};
// The last state of the shire database "Shire.db3" told to the operator
// (its verdict and file stamp), so that a state is told once, not at every
// start.
inline constexpr SettingKey ShireToldState{"/Shire/toldState", ""};
// The database backup: its folder, and "period:type:bell" as the backup
// settings dialog writes it ("10 Mins:Automatic:TRUE").
inline constexpr SettingKey BackupPath{"/Backup/Path", ""};
inline constexpr SettingKey BackupConfig{"/Backup/Cnfg", ""};
// The ADIF import's last folder and file, one group per contest: the group
// is made with "/Import%d/" and the contest number.  The folder's default is
// the working folder at the time it is read.
inline constexpr SettingKey AdifImportFolder{"/Import%d/Path", ""};
inline constexpr SettingKey AdifImportFile{"/Import%d/File", ""};

// Rig control through rigctld: where the program was found on the PATH
// (empty: not installed), the two rig servers ("host:port"; empty: none),
// and the rig panel's selected label.
inline constexpr SettingKey RigServerPath{"/OmniRig/Path", ""};
inline constexpr SettingKey RigServer1{"/OmniRig/Rig1", "127.0.0.1:4532"};
inline constexpr SettingKey RigServer2{"/OmniRig/Rig2", ""};
inline constexpr SettingKey RigRadio{"/OmniRig/Radio", ""};

// Log submission: the society's server (its upload script and page of
// uploaded logs hang off this host), the page and marker of the connection
// check (an empty page: the society's home page), and a CA file trusted
// besides the system's store (empty: the system's store only).
inline constexpr SettingKey SubmitSocietyHost{"/Submit/SocietyHost", "https://www.wia.org.au"};
inline constexpr SettingKey SubmitConnectionPage{"/Submit/ConnectionPage", ""};
inline constexpr SettingKey SubmitConnectionMarker{"/Submit/ConnectionMarker", "wia.org.au"};
inline constexpr SettingKey SubmitCaFile{"/Submit/CaFile", ""};
// The description of the last field-day log uploaded.
inline constexpr SettingKey UploadDescription{"/Upload/Description", ""};

// Station hardware: the folder the board libraries are loaded from (an
// absolute path; empty: the program's own folder), the transverter inputs'
// polarity, and the aerial relay ("/Antenna/" and a mode's label says
// whether that mode gets vertical polarisation).
inline constexpr SettingKey BoardLibraryFolder{"/Hardware/LibraryFolder", ""};
inline constexpr SettingKey TransverterPolarity{"/Transverters/Polarity", "Inverted"};
inline constexpr SettingKey AntennaInterface{"/Antenna/Interface", "OFF"};
inline constexpr SettingKey AntennaFm{"/Antenna/FM", "Yes"};
inline constexpr SettingKey AntennaDig{"/Antenna/Dig", "No"};
inline constexpr SettingKey AntennaFreq{"/Antenna/Freq", ""};
}  // namespace Key

class wxConvAuto;

class Settings {
public:
    // Opens (or starts) the settings file at `path`.  A file that cannot be
    // read whole (lines that are no INI, no access, no regular file, more
    // than FileBound::Settings bytes) is marked damaged; the reader's own
    // complaints are not shown.
    explicit Settings(const wxString& path);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    wxString Read(const SettingKey& key) const;
    long ReadLong(const SettingKey& key) const;  // a text that is no number reads as the default
    void Write(const SettingKey& key, const wxString& value);
    void Write(const SettingKey& key, long value);
    bool Exists(const SettingKey& key) const;
    // Removes the key (nothing when it is absent).
    void Delete(const SettingKey& key);

    // Writes the file now: the operator changed a setting.  Also over a
    // damaged file, whose unreadable lines are written back as they stood;
    // the file counts as sound afterwards.  False when it could not be
    // written.
    bool Flush();

    // Writes what the program keeps by itself (window places, notes of
    // failures, the settings at the end of the run), but never over a
    // damaged file: that stays as it is until the operator changes a
    // setting.  False when nothing was written for that reason or the write
    // failed.
    bool FlushIfSound();

    // FlushIfSound at the end of the run (also a fatal end): a failure is
    // told as settings of this session that could not be saved.
    bool FlushAtEnd();

    // The file could not be read whole when it was opened.
    bool Damaged() const { return damaged_; }

    const wxString& Path() const { return path_; }

private:
    // Every write replaces the whole file through a temporary one, its
    // owner's alone from the start (the file may hold log-ins).  A write
    // that fails is told once, in the program's words, until one succeeds;
    // the settings stay as they are in memory and the next write tries
    // again.  `atEnd`: no write comes after this one; its failure is told
    // as the end's own notice, also after a failure told during the session.
    bool WriteFile(bool atEnd);

    wxString path_;
    std::unique_ptr<wxConvAuto> conv_;  // the encoding found when read, kept for the writes
    std::unique_ptr<wxFileConfig> config_;
    bool damaged_ = false;
    bool dirty_ = false;        // changed since read or last written
    bool failureTold_ = false;     // a failed write was told and none has succeeded since
    bool endFailureTold_ = false;  // the failed write at the end was told (the end is told once)
};
