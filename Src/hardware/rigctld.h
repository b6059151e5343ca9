// The rig link over rigctld: its text protocol over TCP, one worker thread
// per rig server that keeps asking the rig for its frequency, mode and VFO
// and keeps the last answers, and the rig objects that answer from them.
// Every reply is read with a time-out; a server that cannot be reached,
// stops answering, answers an error or answers what cannot be read leaves
// the rig off line until a later attempt succeeds.  Nothing here waits on
// the caller's thread except the reachability check of the start.
#pragma once

#include "hardware/rig_port.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct RigEndpoint {
    std::string host;
    int port = 4532;
};

// "host:port", "[IPv6 address]:port" or "host" (port 4532); blanks around
// are ignored.  None for an
// empty text or a port that is not 1..65535.
std::optional<RigEndpoint> ParseRigEndpoint(const wxString& text);

// One reply of rigctld's extended protocol (the command with a leading '+'):
// the "Key: value" lines and the closing "RPRT n".
struct RigctldReply {
    int code = 0;
    std::vector<std::pair<std::string, std::string>> fields;
    const std::string* Field(const std::string& key) const;
};
// The reply in `text` (ending with its RPRT line); none when there is no
// RPRT line or its code is no number.
std::optional<RigctldReply> ParseRigctldReply(const std::string& text);

// A frequency answer in hertz ("14025000", "14025000.000000"); none for
// anything else.
std::optional<std::int64_t> ParseRigHz(const std::string& text);
// rigctld's mode and VFO names as rig values (RigBits); 0 for the others.
std::uint32_t RigctldModeBits(const std::string& name);
std::uint32_t RigctldVfoBits(const std::string& name);

// What the link reports as readable: the frequency and every mode.
std::uint32_t RigctldReadable();

struct RigctldTiming {
    int pollMs = 250;            // pause between two rounds of questions
    int ioTimeoutMs = 1500;      // longest wait for one reply
    int connectTimeoutMs = 1000;
    int retryMs = 1000;          // pause after a failure
};

// True when a TCP connection to the endpoint opens within `timeoutMs`.
bool RigctldReachable(const RigEndpoint& endpoint, int timeoutMs);

class RigctldRig;

class RigctldEngine : public RigEngine {
public:
    // A rig without an endpoint reports "not configured".
    RigctldEngine(const std::optional<RigEndpoint>& rig1, const std::optional<RigEndpoint>& rig2,
                  const RigctldTiming& timing = RigctldTiming());
    ~RigctldEngine() override;  // stops both workers and waits for them
    RigctldEngine(const RigctldEngine&) = delete;
    RigctldEngine& operator=(const RigctldEngine&) = delete;

    const RigPort& Rig1() const override;
    const RigPort& Rig2() const override;
    bool WaitNextAnswers(int ms) override;
    // Rounds of questions each rig has finished (tests wait on it).
    std::uint64_t Rounds(int rig) const;

private:
    std::unique_ptr<RigctldRig> rigs_[2];
};

// The full path of `name` in a folder of the PATH that holds it as an
// executable file; empty when none does.
wxString FindProgramOnPath(const wxString& name);
// The same along `folders`, a list in the PATH's form ("/usr/bin:/bin").
wxString FindProgramIn(const wxString& name, const wxString& folders);
