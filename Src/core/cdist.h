// Distance and bearing between Maidenhead locators, and the rotator message.
//
// Distances are whole kilometres on a sphere of radius 6371 km, or on the
// WGS-84 ellipsoid (Vincenty) between the centres of 4-character squares
// where the contest's rule says so.  Bearings are whole degrees on the
// sphere, truncated.
#pragma once

#include <wx/string.h>

#include <string>

// How a contest measures the distance between two locators.
enum class LocatorDistanceRule {
    Sphere,                // on the sphere, between the locators as given
    SixCharacterSquares,   // on the sphere, between their 6-character squares
    FourCharacterSquares,  // on the ellipsoid, between the centres of their
                           // 4-character squares; a 4-character locator is usable
};

class DistBearing {
public:
    explicit DistBearing(LocatorDistanceRule rule) : rule_(rule) {}

    // "km/bearing" ("1354/34") from the own locator to the first locator of
    // `other`; "" when that is not usable (not a 6- or 8-character locator,
    // or a 4-character one where the rule does not take them).  With a display pointer the
    // multi-line display text (heading, second line with the other locator,
    // distance, bearing, reverse bearing) is written there and the bearing
    // is sent to the rotator port of the record (cf_BearingPort).
    wxString DistanceBearing(wxString heading, wxString own, wxString other, wxString* display, wxString second);

    // Cleared, a display leaves the rotator alone (the contact editor shows
    // old contacts and must not turn the aerial).
    bool turnRotator = true;

    // Distance in km; 0 when the other locator is not usable.
    int LocatorDistanceKm(wxString own, wxString other);

    // Ellipsoidal distance in km between two locators (Vincenty's inverse
    // formula); 20015 when the iteration does not converge.
    int VincentyDistance(wxString first, wxString second);

    // The one-line text "label, distance Km, bearing Deg, locator" shown for
    // a result of DistanceBearing (just the label and blanks when empty).
    static wxString KmDegLine(const wxString& label, const wxString& result, const wxString& other);

private:
    // The first locator of a text when the rule can use it, else "".
    wxString UsableLocator(const wxString& other) const;

    LocatorDistanceRule rule_;
};

// The 6-byte rotator message: a blank, the bearing as three digits, a line
// feed and a zero byte.
std::string RotatorMessage(int bearing);

// A displayed distance turns the rotator only when its bearing (or the
// port's device) differs from the last one sent; this forgets that one, so
// the next display sends again.
void ForgetRotatorBearing();

// Settings group mapping port names such as "COM3" to devices:
// "/SerialPorts/COM3" = "/dev/ttyUSB0" (or just "ttyUSB0").
inline constexpr const char* SerialPortsGroup = "/SerialPorts/";

// The device path of a serial port name: a device name such as "ttyUSB0"
// gives "/dev/ttyUSB0"; "COMn" gives the device its setting names; "" when
// the name is empty, unknown, or a COM port without a setting.
wxString SerialDevicePath(const wxString& portName);

// Opens the port's device (existing, not shared), writes the rotator
// message exactly as it is and closes it.  The line settings are left as
// found.  False when nothing could be sent; nothing is reported.
bool SendRotatorBearing(const wxString& portName, int bearing);
