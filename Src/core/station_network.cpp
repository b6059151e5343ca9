#include "core/station_network.h"

#include "core/clock.h"
#include "core/ctables.h"
#include "core/fatal_report.h"
#include "core/log_totals.h"
#include "core/settings.h"
#include "core/text_field.h"
#include "core/shell_state.h"

#include <wx/utils.h>

#include <algorithm>
#include <cstring>

namespace {

// Status-message bands, by position in BandsAll.
const char* const StatusBands[20] = {
    "160m", " 80m", " 40m", " 20m", " 15m", " 10m", "  6m", "  2m", "70cm", "23cm",
    "13cm", " 9cm", " 6cm", " 3cm", " 1cm", " 6mm", " 4mm", " 3mm", " 2mm", " 1mm",
};
const char* const UnknownBand = "????";

const char* const ModeLabels[] = {"VoIP", "CW ", "SSB", "DIG", "FM ", "AM "};

constexpr std::size_t IdWidth = 8;
constexpr std::size_t FreqWidth = 9;

// Single-byte text with every character outside printable ASCII made '?',
// so that a message always passes the receivers' check.
std::string AsciiText(const wxString& text)
{
    std::string bytes = ToLatin1(text);
    for (char& c : bytes)
        if (c < 0x20 || c > 0x7e)
            c = '?';
    return bytes;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "%9.3f" of kHz / 1000, from the integer so that no locale or rounding
// enters.
std::string FrequencyText(std::int64_t kHz)
{
    std::string text = std::to_string(kHz / 1000) + '.';
    const std::string fraction = std::to_string(kHz % 1000);
    text += std::string(3 - fraction.size(), '0') + fraction;
    if (text.size() < FreqWidth)
        text.insert(0, FreqWidth - text.size(), ' ');
    return text;
}

// A frequency field as the sender writes it: digits, ".", 3 digits, right
// aligned in 9 characters (longer only without blanks), above 0.
bool IsFrequencyField(const std::string& f)
{
    if (f.size() < FreqWidth)
        return false;
    std::size_t i = 0;
    while (i < f.size() && f[i] == ' ')
        ++i;
    if (i > 0 && f.size() > FreqWidth)
        return false;
    const std::string number = f.substr(i);
    const std::size_t dot = number.find('.');
    if (dot == std::string::npos || dot == 0 || number.size() - dot != 4)
        return false;
    bool nonZero = false;
    for (std::size_t k = 0; k < number.size(); ++k) {
        if (k == dot)
            continue;
        if (!IsDigit(number[k]))
            return false;
        nonZero = nonZero || number[k] != '0';
    }
    return nonZero && (dot == 1 || number[0] != '0');
}

bool IsStatusBand(const std::string& band)
{
    if (band == UnknownBand)
        return true;
    return std::any_of(std::begin(StatusBands), std::end(StatusBands), [&](const char* b) { return band == b; });
}

int SecondOfMinute(std::int64_t now)
{
    const std::int64_t s = now % 60;
    return static_cast<int>(s < 0 ? s + 60 : s);
}

void Report(const char* place, const char* text, int code)
{
    ReportSysError(wxString::FromUTF8(place), wxString::FromUTF8(text), code);
}

}  // namespace

// ---------------------------------------------------------------------------

wxString StationIdText(const wxString& netId, const wxString& ownCall)
{
    wxString id = netId;
    id.Trim(true).Trim(false);
    if (id.empty())
        id = ownCall;
    id.Trim(true).Trim(false);
    const int slash = id.Find(wxT('/'));
    if (slash != wxNOT_FOUND)
        id.Truncate(static_cast<size_t>(slash));
    return id;
}

std::string StatusBandLabel(const wxString& bandLabel)
{
    for (int i = 0; i < 20; ++i)
        if (bandLabel == wxString::FromUTF8(BandsAll[i]))
            return StatusBands[i];
    return UnknownBand;
}

std::string BuildStatusMessage(const wxString& stationId, const wxString& modeLabel, const wxString& bandLabel,
                               std::int64_t rigFreqKHz)
{
    std::string text = AsciiText(stationId);
    if (text.size() < IdWidth)
        text.append(IdWidth - text.size(), ' ');
    text += AsciiText(modeLabel);
    text += ' ';
    text += StatusBandLabel(bandLabel);
    text += ' ';
    text += rigFreqKHz > 0 ? FrequencyText(rigFreqKHz) : std::string(" ");
    text += '\0';
    return text;
}

std::string BuildUpdateMessage(const wxString& computerName)
{
    std::string text = AsciiText(computerName.Upper());
    text += '\0';
    return text;
}

wxString ComputerName()
{
    wxString name = wxGetHostName();
    name.Trim(true).Trim(false);
    if (name.empty())
        name = wxT("QUON");
    return name.Upper();
}

bool IsWellFormedStatus(const std::string& text)
{
    if (text.find_first_of("()") != std::string::npos)
        return false;
    for (char c : text)
        if (c < 0x20 || c > 0x7e)
            return false;
    // From the end: the frequency (or one blank), a blank, the band, a blank.
    std::size_t freqStart;
    if (!text.empty() && text.back() == ' ') {
        freqStart = text.size() - 1;
    } else {
        const std::size_t lastBlank = text.rfind(' ');
        if (lastBlank == std::string::npos)
            return false;
        const std::size_t tail = text.size() - lastBlank - 1;
        if (tail >= FreqWidth) {
            freqStart = lastBlank + 1;
        } else {
            if (text.size() < FreqWidth)
                return false;
            freqStart = text.size() - FreqWidth;
        }
        if (!IsFrequencyField(text.substr(freqStart)))
            return false;
    }
    if (freqStart < 6 || text[freqStart - 1] != ' ' || text[freqStart - 6] != ' ')
        return false;
    if (!IsStatusBand(text.substr(freqStart - 5, 4)))
        return false;
    const std::string head = text.substr(0, freqStart - 6);  // id and mode
    for (const char* mode : ModeLabels) {
        const std::size_t len = std::strlen(mode);
        if (head.size() < IdWidth + len || head.compare(head.size() - len, len, mode) != 0)
            continue;
        return head[0] != ' ';
    }
    return false;
}

std::string StatusIdentity(const std::string& text) { return text.substr(0, text.find(' ')); }

// ---------------------------------------------------------------------------

bool NetworkStatusList::Receive(const std::string& message, std::int64_t now)
{
    const std::string identity = StatusIdentity(message);
    const auto same = std::find_if(entries_.begin(), entries_.end(),
                                   [&](const Entry& e) { return StatusIdentity(e.text) == identity; });
    bool changed = true;
    if (same != entries_.end()) {
        changed = same->text != message;
        entries_.erase(same);
    } else if (entries_.size() >= MaxStations) {
        return false;
    }
    entries_.push_back(Entry{message, now});
    return changed;
}

bool NetworkStatusList::Expire(std::int64_t now)
{
    if (SecondOfMinute(now) % 5 != 0)
        return false;
    const auto before = entries_.size();
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& e) { return now - e.heard >= 15; }),
                   entries_.end());
    return entries_.size() != before;
}

std::vector<wxString> NetworkStatusList::Lines() const
{
    std::vector<wxString> lines;
    for (const Entry& e : entries_)
        lines.push_back(wxString::Format(wxT("%s(%d)"), wxString::FromUTF8(e.text.c_str()), SecondOfMinute(e.heard)));
    return lines;
}

// ---------------------------------------------------------------------------

void StatusSchedule::NoteFirstTick(int second)
{
    if (phase_ < 0)
        phase_ = second % 5;
}

bool StatusSchedule::Due(const wxString& bandLabel, const wxString& modeLabel, std::int64_t rigFreq, int second)
{
    const bool due = bandLabel != lastBand_ || modeLabel != lastMode_ || rigFreq != lastFreq_ || second % 5 == phase_;
    if (due) {
        lastBand_ = bandLabel;
        lastMode_ = modeLabel;
        lastFreq_ = rigFreq;
    }
    return due;
}

// ---------------------------------------------------------------------------

UdpChannelOptions StationChannelOptions(NetChannelKind kind, const Settings* settings)
{
    const SettingKey& portKey = kind == NetChannelKind::Status ? Key::NetStatusPort : Key::NetUpdatePort;
    const SettingKey& destKey =
        kind == NetChannelKind::Status ? Key::NetStatusDestinations : Key::NetUpdateDestinations;
    long port = 0;
    if (settings)
        port = settings->ReadLong(portKey);
    if (port <= 0 || port > 65535)
        wxString::FromUTF8(portKey.defaultValue).ToLong(&port);
    const wxString destinations = settings ? settings->Read(destKey) : wxString::FromUTF8(destKey.defaultValue);
    UdpChannelOptions options;
    options.port = static_cast<std::uint16_t>(port);
    options.destinations = ParseDestinations(destinations, options.port);
    return options;
}

StationNet::StationNet()
{
    factory_ = [](NetChannelKind kind, int* error) -> std::unique_ptr<NetChannel> {
        return UdpChannel::Open(StationChannelOptions(kind, Shell().AppConfig), error);
    };
}

void StationNet::SetChannelFactory(NetChannelFactory factory) { factory_ = std::move(factory); }

void StationNet::OpenStatus(bool atStart)
{
    int error = 0;
    status_ = factory_(NetChannelKind::Status, &error);
    if (!status_)
        Report(atStart ? nettexts::PlaceFrame : nettexts::PlaceConfig, nettexts::CreateStatus1, error);
}

void StationNet::OpenUpdate(bool atStart)
{
    int error = 0;
    update_ = factory_(NetChannelKind::Update, &error);
    if (!update_)
        Report(atStart ? nettexts::PlaceFrame : nettexts::PlaceConfig,
               atStart ? nettexts::CreateUpdate1 : nettexts::CreateUpdateSave, error);
}

namespace {
bool WantsStatus() { return Config().cf_NetStn != 0; }
bool WantsUpdate() { return !GetField(Config().cf_DbType).StartsWith(wxT("Locl")); }
}  // namespace

void StationNet::OpenChannels()
{
    if (WantsStatus()) {
        list_.Clear();
        if (!status_)
            OpenStatus(true);
    }
    if (WantsUpdate() && !update_)
        OpenUpdate(true);
}

void StationNet::ApplyConfig()
{
    if (WantsStatus()) {
        if (!status_)
            OpenStatus(false);
    } else {
        status_.reset();
    }
    if (WantsUpdate()) {
        if (!update_)
            OpenUpdate(false);
    } else {
        update_.reset();
    }
}

void StationNet::Close()
{
    status_.reset();
    update_.reset();
}

void StationNet::RecordFailure(const char* keyFormat, std::int64_t now, int queryError, int createError)
{
    Settings* settings = Shell().AppConfig;
    if (!settings)
        return;
    const UtcTime t = UtcFromMillis(now * 1000);
    const wxString path = wxString::Format(wxString::FromUTF8(keyFormat), t.year, t.month, t.day, t.hour, t.minute,
                                           t.second, queryError, createError);
    const std::string pathBytes(path.utf8_str());
    wxString text = wxString::FromUTF8(std::strerror(createError));
    const int lineEnd = text.Find(wxT('\n'), true);
    if (lineEnd != wxNOT_FOUND)
        text.Truncate(static_cast<size_t>(lineEnd));
    settings->Write(SettingKey{pathBytes.c_str(), ""}, text);
    settings->FlushIfSound();
}

bool StationNet::ReceiveStatus(std::int64_t now)
{
    bool changed = false;
    for (int i = 0; i < MaxReceivesPerTick && status_; ++i) {
        NetMessage m;
        const NetReceive got = status_->Receive(m);
        if (got == NetReceive::Nothing)
            break;
        if (got == NetReceive::Failed) {
            const int queryError = status_->LastError();
            Report(nettexts::PlaceTick, nettexts::QueryStatus, queryError);
            if (!status_->Reopen()) {
                const int createError = status_->LastError();
                Report(nettexts::PlaceTick, nettexts::CreateStatus2, createError);
                RecordFailure(nettexts::DebugStatusFail, now, queryError, createError);
                status_.reset();
            }
            break;
        }
        if (IsWellFormedStatus(m.text) && list_.Receive(m.text, now))
            changed = true;
    }
    return changed;
}

bool StationNet::ReceiveUpdate(std::int64_t now)
{
    bool fromOthers = false;
    for (int i = 0; i < MaxReceivesPerTick && update_; ++i) {
        NetMessage m;
        const NetReceive got = update_->Receive(m);
        if (got == NetReceive::Nothing)
            break;
        if (got == NetReceive::Failed) {
            const int queryError = update_->LastError();
            Report(nettexts::PlaceTick, nettexts::QueryUpdate, queryError);
            if (!update_->Reopen()) {
                const int createError = update_->LastError();
                Report(nettexts::PlaceTick, nettexts::CreateUpdate2, createError);
                RecordFailure(nettexts::DebugUpdateFail, now, queryError, createError);
                update_.reset();
            }
            break;
        }
        // Our own message comes back too; it is known by where it came from,
        // not by the name it carries, so that several stations on one
        // computer still hear each other.
        if (!m.fromSelf)
            fromOthers = true;
    }
    return fromOthers;
}

NetTick StationNet::OnTick(std::int64_t now, const StationView& view, std::int32_t& qsoCounter)
{
    NetTick tick;
    if (now == lastSecond_)
        return tick;
    lastSecond_ = now;
    tick.ran = true;
    const int second = SecondOfMinute(now);
    schedule_.NoteFirstTick(second);

    if (status_ && view.selectorsShown && schedule_.Due(view.bandLabel, view.modeLabel, view.rigFreq, second)) {
        const std::string message =
            BuildStatusMessage(StationIdText(GetField(Config().cf_NetId), GetField(Config().cf_OwnCall)),
                               view.modeLabel, view.bandLabel, view.rigFreq);
        if (status_->Send(message))
            tick.statusSent = message;
        else
            Report(nettexts::PlaceTick, nettexts::WriteStatus, status_->LastError());
    }

    bool listChanged = false;
    if (status_)
        listChanged = list_.Expire(now);
    if (status_)
        listChanged = ReceiveStatus(now) || listChanged;
    tick.refreshPartial = listChanged;

    if (update_ && qsoCounter != 0) {
        qsoCounter = 0;
        const std::string message = BuildUpdateMessage(ComputerName());
        if (update_->Send(message))
            tick.updateSent = message;
        else
            Report(nettexts::PlaceTick, nettexts::WriteUpdate, update_->LastError());
    }
    if (update_)
        tick.refreshAll = ReceiveUpdate(now);
    // Another station has stored or changed contacts: the totals kept with
    // the log are counted again before they are shown.
    if (tick.refreshAll)
        MarkLogTotalsStale();
    return tick;
}

StationNet& StationNetwork()
{
    static StationNet network;
    return network;
}
