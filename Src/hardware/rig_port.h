// The rig interface of the program.  A rig link (the engine) offers two rig
// objects; each answers from what its back-end last learnt, so no call
// waits on the rig: a back-end does its input and output on a thread of its
// own and keeps a snapshot of the last answers.  These are the operations
// the rig panel, the poll and the link's start rely on, and no more.
#pragma once

#include <wx/string.h>

#include <cstdint>

class RigPort {
public:
    virtual ~RigPort() = default;
    // The rig's type name; empty while it is unknown.
    virtual wxString TypeName() const = 0;
    // Status value (RigOnLine, 4, means on line) and its text.
    virtual int Status() const = 0;
    virtual wxString StatusText() const = 0;
    // The readable-parameter mask (RigBits).
    virtual std::uint32_t Readable() const = 0;
    // Frequencies in hertz: the operating one and those of VFO A and B.
    virtual std::int64_t Freq() const = 0;
    virtual std::int64_t FreqA() const = 0;
    virtual std::int64_t FreqB() const = 0;
    // VFO setting and mode (RigBits values; 0 when unknown).
    virtual std::uint32_t Vfo() const = 0;
    virtual std::uint32_t Mode() const = 0;
};

class RigEngine {
public:
    virtual ~RigEngine() = default;
    virtual const RigPort& Rig1() const = 0;
    virtual const RigPort& Rig2() const = 0;
    // Waits at most `ms` until each rig has finished one more attempt to
    // answer than when called (the start's on-line test); true when both
    // have.
    virtual bool WaitNextAnswers(int ms) = 0;
};
