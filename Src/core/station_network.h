// The station network: what each logging station of a team is doing (its
// id, mode, band and frequency), and that a station has written contacts
// into the shared contest database.  Two datagram channels carry them:
// status messages go out on every change and every 5 seconds and are kept
// in the network status list until 15 to 19 seconds after a station was
// last heard; an update message makes every other station redraw its log
// windows.  Everything here is driven by the caller's clock, once a second,
// from the main window's periodic routine.
#pragma once

#include "core/net_channel.h"

#include <wx/string.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Settings;

// Texts of the periodic routine's failure reports (system errors are
// formatted and dropped).
namespace nettexts {
inline constexpr const char* PlaceTick = "QuonFrame::ReInitDTime";
inline constexpr const char* PlaceFrame = "QuonFrame::QuonFrame";
inline constexpr const char* PlaceConfig = "CnfgDialog::SaveConfig";
inline constexpr const char* CreateStatus1 = "Create Mailslot 1 failed:";
inline constexpr const char* CreateStatus2 = "Create Mailslot 2 failed:";
inline constexpr const char* CreateUpdate1 = "Create Update Mailslot 1 failed:";
inline constexpr const char* CreateUpdateSave = "Create Update Mailslot 2 failed:";
inline constexpr const char* CreateUpdate2 = "Create update Mailslot 2 failed:";
inline constexpr const char* WriteStatus = "Write to mailslot failed:";
inline constexpr const char* WriteUpdate = "Write to update mailslot failed:";
inline constexpr const char* QueryStatus = "GetMailslotInfo 1 failed:";
inline constexpr const char* QueryUpdate = "GetMailUpdtInfo 1 failed:";
inline constexpr const char* DebugStatusFail = "/Debug/CreateMailslotFail-%.4d%.02d%.02d-%.02d%.02d%.02d-%d-%d-";
inline constexpr const char* DebugUpdateFail = "/Debug/CreateMailUpdtFail-%.4d%.02d%.02d-%.02d%.02d%.02d-%d-%d-";
inline constexpr const char* RefreshStatus = "ReInitDTime 0";
inline constexpr const char* RefreshUpdate = "ReInitDTime Updt";
}  // namespace nettexts

// ---------------------------------------------------------------------------
// Messages.

// The station id: the network id with blanks around it removed, or the own
// call when that is empty, cut before its first "/".  Not padded.
wxString StationIdText(const wxString& netId, const wxString& ownCall);

// The 4-character band of a status message for a band label (" 20 m " gives
// " 20m"); "????" for a label that is not among the first 20 bands.
std::string StatusBandLabel(const wxString& bandLabel);

// The status message, closing NUL included: the id padded with blanks to 8
// characters (a longer one kept whole), the mode label, a blank, the band,
// a blank, and the frequency in MHz right-aligned in 9 characters with 3
// decimals when `rigFreqKHz` is above 0, otherwise one blank.
std::string BuildStatusMessage(const wxString& stationId, const wxString& modeLabel, const wxString& bandLabel,
                               std::int64_t rigFreqKHz);

// The update message, closing NUL included: the computer name upper-cased.
std::string BuildUpdateMessage(const wxString& computerName);

// This computer's name as the update message carries it.
wxString ComputerName();

// True when `text` (a received message without its NUL) has the form of a
// status message: an id of 8 or more characters starting with a non-blank,
// one of the mode labels, a blank, a band of the table or "????", a blank,
// and a frequency or a single blank; no parentheses anywhere.
bool IsWellFormedStatus(const std::string& text);

// The station a status message is from: its text before the first blank.
std::string StatusIdentity(const std::string& text);

// ---------------------------------------------------------------------------
// The stations heard, in the order of their last message.

class NetworkStatusList {
public:
    struct Entry {
        std::string text;          // the status message
        std::int64_t heard = 0;    // seconds since 1970 of its last arrival
    };

    // Most stations listed.  A full list takes no new station until one
    // expires, but a listed station's newer message always replaces its own
    // entry: however many others call, a station once listed is never
    // crowded out.
    static constexpr std::size_t MaxStations = 100;

    // Takes a received status message at `now` (seconds since 1970): the
    // station's earlier entry goes and the message is appended.  True when
    // the list changed (a new station or a new text).
    bool Receive(const std::string& message, std::int64_t now);

    // At seconds divisible by 5: drops the stations last heard 15 or more
    // seconds ago.  True when one was dropped.
    bool Expire(std::int64_t now);

    // Each entry as shown by the windows: the message, "(", the second of
    // the minute of its last arrival, ")".
    std::vector<wxString> Lines() const;

    const std::deque<Entry>& Entries() const { return entries_; }
    bool Empty() const { return entries_.empty(); }
    void Clear() { entries_.clear(); }

private:
    std::deque<Entry> entries_;
};

// ---------------------------------------------------------------------------
// When a station sends its status.

class StatusSchedule {
public:
    // Fixes the phase of the 5-second beat at the first tick of the run.
    void NoteFirstTick(int second);

    // True when a status message is due at `second` of the minute: the
    // band, mode or frequency changed since the last message, or the beat
    // comes round.  When due, the values count as sent.
    bool Due(const wxString& bandLabel, const wxString& modeLabel, std::int64_t rigFreq, int second);

    int Phase() const { return phase_; }

private:
    wxString lastBand_, lastMode_;
    std::int64_t lastFreq_ = -1;
    int phase_ = -1;
};

// ---------------------------------------------------------------------------
// The driver the main window's periodic routine calls.

enum class NetChannelKind { Status, Update };

// Makes a channel; null on failure with *error set.
using NetChannelFactory = std::function<std::unique_ptr<NetChannel>(NetChannelKind kind, int* error)>;

// The UDP channel options of a kind from the settings (ports and
// destinations; every key has its default).
UdpChannelOptions StationChannelOptions(NetChannelKind kind, const Settings* settings);

// What the main window shows when the tick runs.
struct StationView {
    bool selectorsShown = false;  // both the band and the mode selector exist
    wxString bandLabel;           // the selected band label
    wxString modeLabel;           // the selected mode label
    std::int64_t rigFreq = -1;    // kHz; -1 without a rig frequency
};

// What one tick did and what the window must do.
struct NetTick {
    bool ran = false;             // the second's work ran (once per second)
    bool refreshPartial = false;  // request a grid refresh, named nettexts::RefreshStatus
    bool refreshAll = false;      // request a full refresh, named nettexts::RefreshUpdate
    std::string statusSent;       // the status payload sent, empty when none
    std::string updateSent;       // the update payload sent, empty when none
};

class StationNet {
public:
    StationNet();  // channels over UDP, from the program's settings

    void SetChannelFactory(NetChannelFactory factory);

    // Main window construction: opens the status channel when the record's
    // network-status option is on (and empties the list), and the update
    // channel when the database type does not begin with "Locl".
    void OpenChannels();

    // After the configuration is saved: opens or closes each channel to
    // match the record.
    void ApplyConfig();

    // Closes both channels.
    void Close();

    bool StatusOpen() const { return status_ != nullptr; }
    bool UpdateOpen() const { return update_ != nullptr; }

    // Every tick of the periodic routine, before anything else: fixes the
    // phase of the status beat at the first.
    void NoteTick(int second) { schedule_.NoteFirstTick(second); }

    // The network step of the periodic routine's once-a-second block:
    // status send, status list expiry, status receive, update send, update
    // receive.  `now` is UTC seconds since 1970; `qsoCounter` is the count of
    // contacts saved since the last tick, zeroed when the update goes out.
    // Runs at most once per second; a second call in the same second does
    // nothing.
    NetTick OnTick(std::int64_t now, const StationView& view, std::int32_t& qsoCounter);

    const NetworkStatusList& StatusList() const { return list_; }

    // Most messages taken from one channel in one tick.
    static constexpr int MaxReceivesPerTick = 256;

private:
    void OpenStatus(bool atStart);
    void OpenUpdate(bool atStart);
    bool ReceiveStatus(std::int64_t now);
    bool ReceiveUpdate(std::int64_t now);
    void RecordFailure(const char* keyFormat, std::int64_t now, int queryError, int createError);

    NetChannelFactory factory_;
    std::unique_ptr<NetChannel> status_;
    std::unique_ptr<NetChannel> update_;
    NetworkStatusList list_;
    StatusSchedule schedule_;
    std::int64_t lastSecond_ = -1;
};

// The program's one station network.
StationNet& StationNetwork();
