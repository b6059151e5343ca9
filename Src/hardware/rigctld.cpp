/*
 * Speaks rigctld's text protocol over non-blocking TCP sockets, with one worker thread for each
 * configured rig. A worker connects, asks the rig's type once per connection, then frequency, mode
 * and VFO, and publishes the answers as one snapshot under a mutex; the getters copy that snapshot
 * and so never wait on the network. A failure closes the socket, and the worker tries again after
 * a pause. A round counter that rises on success and failure alike lets the engine wait for the
 * next attempt. The parsers work on plain text without a connection.
 */
#include "hardware/rigctld.h"

#include "hardware/rig_convert.h"
#include "hardware/rig_texts.h"

#include <wx/filename.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Bounds a reply whose "RPRT" line does not come; `Ask` gives up beyond it.
constexpr std::size_t MaxReplyBytes = 64 * 1024;

// Strips "\r" too, so lines ending in "\r\n" parse like those ending in "\n".
std::string Trim(const std::string& s)
{
    const std::size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return std::string();
    const std::size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// The number must reach the end of the text, so "12x" fails; a sign is accepted, which negative
// RPRT codes need. `out` is left alone on failure.
bool ParseInt(const std::string& text, long long* out)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an old value would look
    // like a failure.
    errno = 0;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || end == text.c_str() || *end != '\0')
        return false;
    *out = v;
    return true;
}

using Clock = std::chrono::steady_clock;

}  // namespace

// A text without a colon is a host on the default port. Otherwise the part after the last colon
// must be a port from 1 to 65535 and the host must not be empty: "[::1]:4532" gives host "::1" and
// port 4532, while ":4532" and "host:0" give nothing.
std::optional<RigEndpoint> ParseRigEndpoint(const wxString& text)
{
    const std::string t = Trim(text.ToStdString());
    if (t.empty())
        return std::nullopt;
    RigEndpoint endpoint;
    const std::size_t colon = t.rfind(':');
    if (colon == std::string::npos) {
        endpoint.host = t;
        return endpoint;
    }
    long long port = 0;
    if (!ParseInt(t.substr(colon + 1), &port) || port < 1 || port > 65535 || colon == 0)
        return std::nullopt;
    endpoint.host = t.substr(0, colon);
    endpoint.port = static_cast<int>(port);
    // An IPv6 address is written in brackets: "[::1]:4532".
    if (endpoint.host.size() > 2 && endpoint.host.front() == '[' && endpoint.host.back() == ']')
        endpoint.host = endpoint.host.substr(1, endpoint.host.size() - 2);
    return endpoint;
}

const std::string* RigctldReply::Field(const std::string& key) const
{
    for (const auto& f : fields)
        if (f.first == key)
            return &f.second;
    return nullptr;
}

// For "get_freq:", "Frequency: 14074000", "RPRT 0" the echo is skipped because its colon ends the
// line, and the result is one field with code 0. A reply with an error code is still returned, so
// callers must check `code`; nothing is returned when the RPRT line is absent or its number is
// bad.
std::optional<RigctldReply> ParseRigctldReply(const std::string& text)
{
    RigctldReply reply;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = Trim(text.substr(start, end - start));
        start = end + 1;
        if (line.compare(0, 5, "RPRT ") == 0) {
            long long code = 0;
            if (!ParseInt(Trim(line.substr(5)), &code))
                return std::nullopt;
            reply.code = static_cast<int>(code);
            return reply;
        }
        // The split is at the first colon, so a value may hold colons itself.
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos || colon + 1 == line.size())
            continue;  // the command's echo, or a continued list
        reply.fields.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    return std::nullopt;
}

// Cuts a decimal part off without rounding: "14074000.9" gives 14074000. Signs, an empty whole
// part and more than 15 digits are refused, so the result is never negative and fits 64 bits.
std::optional<std::int64_t> ParseRigHz(const std::string& text)
{
    std::string t = Trim(text);
    const std::size_t dot = t.find('.');
    if (dot != std::string::npos) {
        const std::string fraction = t.substr(dot + 1);
        if (fraction.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        t = t.substr(0, dot);
    }
    if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos || t.size() > 15)
        return std::nullopt;
    long long hz = 0;
    if (!ParseInt(t, &hz))
        return std::nullopt;
    return hz;
}

// Names are matched exactly, case included. An unknown mode gives 0, which the worker still
// accepts as an answer.
std::uint32_t RigctldModeBits(const std::string& name)
{
    using namespace RigBits;
    static const std::pair<const char*, std::uint32_t> modes[] = {
        {"CW", CwUpper},       {"CWR", CwLower},      {"USB", Usb},           {"LSB", Lsb},
        {"PKTUSB", DigUpper},  {"RTTY", DigUpper},    {"PKTFM", DigUpper},    {"PKTAM", DigUpper},
        {"PKTLSB", DigLower},  {"RTTYR", DigLower},   {"AM", Am},             {"FM", Fm},
    };
    for (const auto& m : modes)
        if (name == m.first)
            return m.second;
    return 0;
}

// Unknown names give 0, which `FreqA` treats like VFO A.
std::uint32_t RigctldVfoBits(const std::string& name)
{
    if (name == "VFOA" || name == "Main" || name == "MainA")
        return RigBits::VfoA;
    if (name == "VFOB" || name == "Sub" || name == "MainB")
        return RigBits::VfoB;
    return 0;
}

std::uint32_t RigctldReadable() { return RigBits::Freq | RigBits::AllModes; }

namespace {

// A socket connected to `endpoint` within `timeoutMs`, or -1.  The wait is
// cut short when `stopping` says so.
int ConnectTo(const RigEndpoint& endpoint, int timeoutMs, const std::function<bool()>& stopping = {})
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string port = std::to_string(endpoint.port);
    // The name lookup comes before the timed part: neither `timeoutMs` nor `stopping` shortens it.
    if (getaddrinfo(endpoint.host.c_str(), port.c_str(), &hints, &found) != 0 || !found)
        return -1;
    int fd = -1;
    // The addresses are tried in turn, each with the full timeout, until one connects.
    for (addrinfo* a = found; a && fd < 0; a = a->ai_next) {
        fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
        if (fd < 0)
            continue;
        if (connect(fd, a->ai_addr, a->ai_addrlen) == 0)
            break;
        bool ok = false;
        if (errno == EINPROGRESS) {
            // Short slices let a stop be noticed within about 100 ms; a timeout of 250 is waited
            // as 100, 100 and 50.
            for (int waited = 0; waited < timeoutMs && !(stopping && stopping()); waited += 100) {
                pollfd p{fd, POLLOUT, 0};
                const int r = poll(&p, 1, std::min(100, timeoutMs - waited));
                if (r == 1) {
                    // A socket also becomes writable when the connection was refused, so SO_ERROR
                    // has to tell the outcome.
                    int error = 0;
                    socklen_t len = sizeof error;
                    ok = getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len) == 0 && error == 0;
                    break;
                }
                if (r < 0 && errno != EINTR)
                    break;
            }
        }
        if (!ok) {
            close(fd);
            fd = -1;
        }
    }
    freeaddrinfo(found);
    return fd;
}

}  // namespace

bool RigctldReachable(const RigEndpoint& endpoint, int timeoutMs)
{
    const int fd = ConnectTo(endpoint, timeoutMs);
    if (fd < 0)
        return false;
    close(fd);
    return true;
}

// ---------------------------------------------------------------------------
// One rig: its worker thread and the snapshot of its last answers.

class RigctldRig : public RigPort {
public:
    // Without an endpoint no thread is started and the status stays 0 for good. The thread starts
    // last, after the first snapshot is set, because it reads the members at once.
    RigctldRig(const std::optional<RigEndpoint>& endpoint, const RigctldTiming& timing)
        : endpoint_(endpoint), timing_(timing)
    {
        if (!endpoint_) {
            snap_.status = 0;
            snap_.statusText = rigtexts::StatusNotConfigured;
            return;
        }
        snap_.status = 1;
        snap_.statusText = rigtexts::StatusStarting;
        worker_ = std::thread([this] { Run(); });
    }

    // The flag is set under the mutex so that a worker about to sleep cannot miss it. The socket
    // is closed only after the join, since the worker uses it without a lock.
    ~RigctldRig() override
    {
        {
            std::lock_guard<std::mutex> hold(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        if (worker_.joinable())
            worker_.join();
        if (fd_ >= 0)
            close(fd_);
    }

    wxString TypeName() const override { return wxString::FromUTF8(Snap().typeName); }
    int Status() const override { return Snap().status; }
    wxString StatusText() const override { return wxString::FromUTF8(Snap().statusText); }
    std::uint32_t Readable() const override { return RigctldReadable(); }
    std::int64_t Freq() const override { return Snap().freq; }
    // rigctld reports the frequency of the VFO in use; the other one reads 0.
    std::int64_t FreqA() const override
    {
        // One copy supplies both values, so VFO and frequency come from the same round.
        const Snapshot s = Snap();
        return s.vfo == RigBits::VfoB ? 0 : s.freq;
    }
    std::int64_t FreqB() const override
    {
        const Snapshot s = Snap();
        return s.vfo == RigBits::VfoB ? s.freq : 0;
    }
    std::uint32_t Vfo() const override { return Snap().vfo; }
    std::uint32_t Mode() const override { return Snap().mode; }

    // Waits until a round after `since` has finished (a rig without a
    // server has nothing to wait for).
    bool WaitRound(std::uint64_t since, Clock::time_point until)
    {
        if (!endpoint_)
            return true;
        std::unique_lock<std::mutex> hold(mutex_);
        // The counter is tested under the lock, so a round that finished before the wait began is
        // not missed. False means that the time ran out.
        return wake_.wait_until(hold, until, [this, since] { return rounds_ > since; });
    }
    std::uint64_t Rounds() const
    {
        std::lock_guard<std::mutex> hold(mutex_);
        return rounds_;
    }

private:
    // Status is 0 without an endpoint, 1 before the first answer, 2 after a failure and
    // `RigOnLine` after a good round.
    struct Snapshot {
        int status = 1;
        std::string statusText;
        std::string typeName;
        std::int64_t freq = 0;
        std::uint32_t vfo = 0;
        std::uint32_t mode = 0;
    };

    Snapshot Snap() const
    {
        std::lock_guard<std::mutex> hold(mutex_);
        return snap_;
    }

    bool Stopping() const
    {
        std::lock_guard<std::mutex> hold(mutex_);
        return stop_;
    }

    // Waits `ms` or until the engine stops; false when stopping.
    bool Pause(int ms)
    {
        std::unique_lock<std::mutex> hold(mutex_);
        // `Publish` notifies the same condition variable, so the predicate is needed to keep the
        // pause from ending early.
        return !wake_.wait_for(hold, std::chrono::milliseconds(ms), [this] { return stop_; });
    }

    void Publish(const Snapshot& s, bool round)
    {
        {
            // Snapshot and counter change under one lock, so whoever sees the new round also reads
            // its answers.
            std::lock_guard<std::mutex> hold(mutex_);
            snap_ = s;
            if (round)
                ++rounds_;
        }
        wake_.notify_all();
    }

    // Closing the socket makes the next pass reconnect and ask the type again; emptying the buffer
    // keeps leftovers of this reply out of the next one. The type name survives, so the panel's
    // label still finds the rig. The failure counts as a round and thus ends a wait for answers.
    void Fail(const char* text)
    {
        if (fd_ >= 0) {
            close(fd_);
            fd_ = -1;
        }
        buffer_.clear();
        Snapshot s = Snap();
        s.status = 2;
        s.statusText = text;
        s.freq = 0;
        s.mode = 0;
        s.vfo = 0;
        Publish(s, true);
    }

    // Sends one command and reads its reply up to the RPRT line.
    std::optional<RigctldReply> Ask(const std::string& command)
    {
        // The "+" asks rigctld for its extended reply: named fields, closed by an RPRT line, which
        // the reading below depends on.
        const std::string line = "+" + command + "\n";
        std::size_t sent = 0;
        // One deadline covers both sending and receiving.
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timing_.ioTimeoutMs);
        while (sent < line.size()) {
            // MSG_NOSIGNAL turns a connection closed by the server into an error return instead of
            // a SIGPIPE that would end the program.
            const ssize_t n = send(fd_, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
            if (n > 0) {
                sent += static_cast<std::size_t>(n);
                continue;
            }
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && WaitFd(POLLOUT, deadline))
                continue;
            return std::nullopt;
        }
        for (;;) {
            // A complete reply ends with a line that starts "RPRT ".
            std::size_t lineStart = 0;
            while (lineStart < buffer_.size()) {
                const std::size_t end = buffer_.find('\n', lineStart);
                // The last line is still incomplete; more bytes are read and the scan starts over.
                if (end == std::string::npos)
                    break;
                if (buffer_.compare(lineStart, 5, "RPRT ") == 0) {
                    const std::string text = buffer_.substr(0, end + 1);
                    // Only this reply is removed; bytes after it stay in the buffer.
                    buffer_.erase(0, end + 1);
                    return ParseRigctldReply(text);
                }
                lineStart = end + 1;
            }
            if (buffer_.size() > MaxReplyBytes || !WaitFd(POLLIN, deadline))
                return std::nullopt;
            char chunk[4096];
            // A result of 0 means that the server closed the connection, which ends the command
            // like a hard error.
            const ssize_t n = recv(fd_, chunk, sizeof chunk, 0);
            if (n > 0)
                buffer_.append(chunk, static_cast<std::size_t>(n));
            else if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
                return std::nullopt;
        }
    }

    // Waits for the socket in slices, so that a stop is noticed soon.
    bool WaitFd(short events, Clock::time_point deadline)
    {
        for (;;) {
            if (Stopping())
                return false;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0)
                return false;
            pollfd p{fd_, events, 0};
            const int r = poll(&p, 1, static_cast<int>(std::min<long long>(left, 100)));
            // Error and hang-up events count as ready too; the following send or recv then reports
            // the failure.
            if (r > 0)
                return true;
            if (r < 0 && errno != EINTR)
                return false;
        }
    }

    // Each pass is one round. The steps are chained through `ok`: the first one that fails skips
    // the rest, so a snapshot is published as on line only when the required answers came.
    void Run()
    {
        while (!Stopping()) {
            // A new connection asks the rig's type first: the server may now
            // serve another rig.
            bool fresh = false;
            if (fd_ < 0) {
                fd_ = ConnectTo(*endpoint_, timing_.connectTimeoutMs, [this] { return Stopping(); });
                if (fd_ < 0) {
                    Fail(rigtexts::StatusNoServer);
                    if (!Pause(timing_.retryMs))
                        return;
                    continue;
                }
                fresh = true;
            }
            // Starting from the last snapshot carries the type name over, so it need not be asked
            // in each round.
            Snapshot s = Snap();
            bool ok = true;
            if (fresh || s.typeName.empty()) {
                const auto caps = Ask("\\dump_caps");
                const std::string* model = caps && caps->code == 0 ? caps->Field("Model name") : nullptr;
                ok = model && !model->empty();
                if (ok)
                    s.typeName = *model;
            }
            std::optional<std::int64_t> hz;
            if (ok) {
                const auto f = Ask("f");
                const std::string* value = f && f->code == 0 ? f->Field("Frequency") : nullptr;
                hz = value ? ParseRigHz(*value) : std::nullopt;
                ok = hz.has_value();
            }
            std::uint32_t mode = 0;
            if (ok) {
                const auto m = Ask("m");
                const std::string* value = m && m->code == 0 ? m->Field("Mode") : nullptr;
                // The field must be there, but a mode name outside the table is no failure and
                // gives 0.
                ok = value != nullptr;
                if (ok)
                    mode = RigctldModeBits(*value);
            }
            std::uint32_t vfo = 0;
            if (ok) {
                // A rig without VFOs answers an error here, which is no fault.
                const auto v = Ask("v");
                // Only a missing reply, such as a timeout or a closed connection, is a failure. An
                // error code leaves `vfo` at 0, and the frequency then counts as that of VFO A.
                ok = v.has_value();
                const std::string* value = ok && v->code == 0 ? v->Field("VFO") : nullptr;
                if (value)
                    vfo = RigctldVfoBits(*value);
            }
            if (!ok) {
                Fail(rigtexts::StatusNotResponding);
                if (!Pause(timing_.retryMs))
                    return;
                continue;
            }
            s.status = RigOnLine;
            s.statusText = rigtexts::StatusOnLine;
            s.freq = *hz;
            s.mode = mode;
            s.vfo = vfo;
            Publish(s, true);
            // The pause follows the round, so the polling period is `pollMs` plus the time the
            // answers took.
            if (!Pause(timing_.pollMs))
                return;
        }
    }

    // Neither this nor the timing changes after construction, so the worker reads both without the
    // lock.
    const std::optional<RigEndpoint> endpoint_;
    const RigctldTiming timing_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    Snapshot snap_;
    std::uint64_t rounds_ = 0;
    int fd_ = -1;         // the worker's only
    std::string buffer_;  // the worker's only
    std::thread worker_;
};

// Each rig has its own worker, so a slow or silent server does not hold up the other rig.
RigctldEngine::RigctldEngine(const std::optional<RigEndpoint>& rig1, const std::optional<RigEndpoint>& rig2,
                             const RigctldTiming& timing)
{
    rigs_[0] = std::make_unique<RigctldRig>(rig1, timing);
    rigs_[1] = std::make_unique<RigctldRig>(rig2, timing);
}

// Defined here because `RigctldRig` is a complete type only in this source file, and destroying
// the rigs needs that.
RigctldEngine::~RigctldEngine() = default;

const RigPort& RigctldEngine::Rig1() const { return *rigs_[0]; }
const RigPort& RigctldEngine::Rig2() const { return *rigs_[1]; }

// Both counters are read before the first wait, and both waits share one deadline: of 5000 ms, a
// first rig that takes 3000 leaves 2000 for the second. An attempt already under way counts when
// it finishes.
bool RigctldEngine::WaitNextAnswers(int ms)
{
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(ms);
    const std::uint64_t since[2] = {rigs_[0]->Rounds(), rigs_[1]->Rounds()};
    bool both = true;
    // `WaitRound` stands left of `both`, so the second rig is still waited for or checked after
    // the first has timed out.
    for (int i = 0; i < 2; ++i)
        both = rigs_[i]->WaitRound(since[i], until) && both;
    return both;
}

// Rigs are numbered from 1 here; a number other than 2 means the first.
std::uint64_t RigctldEngine::Rounds(int rig) const { return rigs_[rig == 2 ? 1 : 0]->Rounds(); }

wxString FindProgramOnPath(const wxString& name)
{
    wxString path;
    return wxGetEnv(wxT("PATH"), &path) ? FindProgramIn(name, path) : wxString();
}

// Returns the first match in folder order. A name with a slash is refused, since it is a path and
// not something to search for; empty entries of the list are skipped.
wxString FindProgramIn(const wxString& name, const wxString& path)
{
    if (name.empty() || name.Contains(wxT("/")))
        return wxString();
    wxStringTokenizer folders(path, wxT(":"), wxTOKEN_STRTOK);
    while (folders.HasMoreTokens()) {
        const wxString candidate = wxFileName(folders.GetNextToken(), name).GetFullPath();
        // The file test is needed beside X_OK, which also holds for a folder that may be entered.
        if (wxFileName::FileExists(candidate) && access(candidate.fn_str(), X_OK) == 0)
            return candidate;
    }
    return wxString();
}
