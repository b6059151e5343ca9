// Whether the toolkit's accessibility bridge has a bus to reach at start.
#pragma once

// The display's own word on an accessibility bus: its launcher puts the
// bus's address on the root window of the display, where the bridge finds it
// without a session bus.  The connection that asked stays open while this
// lives, so that the display server does not start afresh between it and
// the toolkit's own connection.
class DisplayBusProbe {
public:
    DisplayBusProbe();
    ~DisplayBusProbe();
    DisplayBusProbe(const DisplayBusProbe&) = delete;
    DisplayBusProbe& operator=(const DisplayBusProbe&) = delete;

    // True when the display announces a bus, and when the display could not
    // be asked (the toolkit reports that itself).
    bool AnnouncesBus() const { return announces_; }

private:
    void* display_ = nullptr;
    bool announces_ = true;
};
