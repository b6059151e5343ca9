/*
 * Works out distance and bearing between two locators and can pass the bearing to a rotator on a
 * serial port. DistanceBearing is the main path: UsableLocator picks a token out of the other
 * text, Position and Bearing give the course, and LocatorDistanceKm chooses between ellipsoid and
 * sphere by rule_. The display text is filled only when asked for, and only then may
 * DistanceBearing turn the rotator. The last bearing sent and its device are kept across calls, so
 * an unchanged bearing is not sent again.
 */
#include "core/cdist.h"

#include "core/globls.h"
#include "core/settings.h"
#include "core/text_field.h"
#include "core/shell_state.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr double DegToRad = 0.017453292519943295;
constexpr double Pi = 3.14159265358979323846;
constexpr double SphereRadiusKm = 6371.0;

// WGS-84.
constexpr double MinorAxisKm = 6356.752314245179;
constexpr double Flattening = 0.0033528106647474805;
// Follows from the flattening f as 1 / (1 - f)² - 1, so the ellipsoid constants have to be changed
// together.
constexpr double SecondEccentricitySq = 0.0067394967422764514;
constexpr int NoConvergenceKm = 20015;  // half the circumference of the sphere

const char* const DisplayFormat = "%s\n%s\nDistance:    %d Km\n  Bearing:    %d deg\n (Reverse:   %d deg)";
const char* const DisplayZeroFormat = "%s\n%s\nDistance:    0 Km\n  Bearing:    ? deg\n (Reverse:   ? deg)";

// The bearing last sent to the rotator, and its device.
wxString lastDevice;
// -1 lies outside the 0 to 359 that Bearing returns, so the first bearing counts as changed.
int lastSent = -1;

// Centre of a 4-character square for a 4-character locator, of the smallest
// square otherwise (0, 0 for a text that is not a locator).
void Position(const wxString& locator, double& latitude, double& longitude)
{
    latitude = longitude = 0.0;
    if (IsLocator4(locator))
        Locator4ToLatLon(locator, latitude, longitude);
    else
        LocatorToLatLon(locator, latitude, longitude);
}

// Initial great-circle course from P to Q, degrees truncated toward zero.
int Bearing(double latP, double lonP, double latQ, double lonQ)
{
    const double pP = latP * DegToRad, pQ = latQ * DegToRad;
    const double dl = (lonQ - lonP) * DegToRad;
    const double y = std::sin(dl) * std::cos(pQ);
    const double x = std::cos(pP) * std::sin(pQ) - std::sin(pP) * std::cos(pQ) * std::cos(dl);
    const double t = std::atan2(y, x) / DegToRad;
    // atan2 gives -180 to 180 degrees; adding 360 before the remainder keeps the result in 0 to
    // 359. A course of -90.7 is cut to -90 and becomes 270.
    return (360 + static_cast<int>(t)) % 360;
}

int SphereDistanceKm(double lat1, double lon1, double lat2, double lon2)
{
    const double p1 = lat1 * DegToRad, p2 = lat2 * DegToRad;
    const double l1 = lon1 * DegToRad, l2 = lon2 * DegToRad;
    double c = std::cos(l2 - l1) * std::cos(p2) * std::cos(p1) + std::sin(p2) * std::sin(p1);
    // Rounding can push the cosine just past 1 for equal or nearly equal points, and acos would
    // then return NaN.
    if (c > 1.0)
        c = 1.0;
    if (c < -1.0)
        c = -1.0;
    return static_cast<int>(std::acos(c) * SphereRadiusKm + 0.5);
}

bool WriteAll(int fd, const char* data, std::size_t size)
{
    std::size_t done = 0;
    // SendRotatorBearing opens the port non-blocking, so a full output buffer ends the loop with
    // false instead of waiting; part of the data may be out by then.
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

// Vincenty's inverse formula: the latitudes are first reduced to an auxiliary sphere, then lambda,
// the longitude difference on that sphere, is refined until a round changes it by no more than
// 1e-12 radians. A text of length 4 is read as a four-character square, any other length by
// LocatorToLatLon.
int DistBearing::VincentyDistance(wxString first, wxString second)
{
    double lat1 = 0, lon1 = 0, lat2 = 0, lon2 = 0;
    if (first.length() == 4)
        Locator4ToLatLon(first, lat1, lon1);
    else
        LocatorToLatLon(first, lat1, lon1);
    if (second.length() == 4)
        Locator4ToLatLon(second, lat2, lon2);
    else
        LocatorToLatLon(second, lat2, lon2);

    const double f = Flattening;
    const double U1 = std::atan((1.0 - f) * std::tan(lat1 * DegToRad));
    const double U2 = std::atan((1.0 - f) * std::tan(lat2 * DegToRad));
    double L = std::fabs((lon2 - lon1) * DegToRad);  // the distance does not depend on the sign
    // Takes the shorter way round: longitudes 170 and -170 differ by 340 degrees, which becomes
    // 20.
    if (L > Pi)
        L = 2.0 * Pi - L;
    const double sinU1 = std::sin(U1), cosU1 = std::cos(U1);
    const double sinU2 = std::sin(U2), cosU2 = std::cos(U2);

    double lambda = L;
    double sinSigma = 0, cosSigma = 0, sigma = 0, cos2Alpha = 0, cos2SigmaM = 0;
    bool converged = false;
    for (int round = 0; round < 10; ++round) {
        const double sinLambda = std::sin(lambda), cosLambda = std::cos(lambda);
        const double a = cosU2 * sinLambda;
        const double b = cosU1 * sinU2 - sinU1 * cosU2 * cosLambda;
        sinSigma = std::sqrt(a * a + b * b);
        // Has to come before sinAlpha, which divides by sinSigma.
        if (sinSigma == 0.0)
            return 0;  // coincident positions
        cosSigma = sinU1 * sinU2 + cosU1 * cosU2 * cosLambda;
        sigma = std::atan2(sinSigma, cosSigma);
        const double sinAlpha = cosU1 * cosU2 * sinLambda / sinSigma;
        cos2Alpha = 1.0 - sinAlpha * sinAlpha;
        // Both positions on the equator: no mid-point term.
        cos2SigmaM = cos2Alpha != 0.0 ? cosSigma - 2.0 * sinU1 * sinU2 / cos2Alpha : 0.0;
        const double C = f / 16.0 * cos2Alpha * (4.0 + f * (4.0 - 3.0 * cos2Alpha));
        const double previous = lambda;
        lambda = L + (1.0 - C) * f * sinAlpha *
                         (sigma + C * sinSigma * (cos2SigmaM + C * cosSigma * (-1.0 + 2.0 * cos2SigmaM * cos2SigmaM)));
        if (!(std::fabs(lambda - previous) > std::pow(10.0, -12))) {
            converged = true;
            break;
        }
    }
    // Nearly opposite points may not settle within ten rounds; half the circumference then stands
    // in for the distance.
    if (!converged)
        return NoConvergenceKm;

    // A and B are series in u2 that correct the arc sigma for the flattening; the minor axis then
    // turns the corrected arc into kilometres.
    const double u2 = cos2Alpha * SecondEccentricitySq;
    const double A = 1.0 + u2 / 16384.0 * (4096.0 + u2 * (-768.0 + u2 * (320.0 - 175.0 * u2)));
    const double B = u2 / 1024.0 * (256.0 + u2 * (-128.0 + u2 * (74.0 - 47.0 * u2)));
    const double deltaSigma =
        B * sinSigma *
        (cos2SigmaM + B / 4.0 *
                          (cosSigma * (-1.0 + 2.0 * cos2SigmaM * cos2SigmaM) -
                           B / 6.0 * cos2SigmaM * (-3.0 + 4.0 * sinSigma * sinSigma) *
                               (-3.0 + 4.0 * cos2SigmaM * cos2SigmaM)));
    const double s = MinorAxisKm * A * (sigma - deltaSigma);
    return static_cast<int>(s + 0.5);
}

wxString DistBearing::UsableLocator(const wxString& other) const
{
    const wxString token = GetLocator(other, 0);
    if (IsLocator(token))
        return token;
    // A four-character token that IsLocator refuses still counts under this rule; under the others
    // the result is empty and the callers stop there.
    if (rule_ == LocatorDistanceRule::FourCharacterSquares && IsLocator4(token))
        return token;
    return wxString();
}

int DistBearing::LocatorDistanceKm(wxString own, wxString other)
{
    const wxString token = UsableLocator(other);
    // 0 is returned for an unusable text as well as for two equal positions, so the number alone
    // does not tell them apart. Only other is checked here, own is not.
    if (token.empty())
        return 0;
    if (rule_ == LocatorDistanceRule::FourCharacterSquares)
        return VincentyDistance(own.Left(4), token.Left(4));

    double lat1 = 0, lon1 = 0, lat2 = 0, lon2 = 0;
    if (rule_ == LocatorDistanceRule::SixCharacterSquares) {
        LocatorToLatLon(own.Left(6), lat1, lon1);
        LocatorToLatLon(token.Left(6), lat2, lon2);
    } else {
        LocatorToLatLon(own, lat1, lon1);
        LocatorToLatLon(token, lat2, lon2);
    }
    return SphereDistanceKm(lat1, lon1, lat2, lon2);
}

wxString DistBearing::DistanceBearing(wxString heading, wxString own, wxString other, wxString* display,
                                      wxString second)
{
    const wxString token = UsableLocator(other);
    if (token.empty())
        return wxString();

    double latOwn = 0, lonOwn = 0, latOther = 0, lonOther = 0;
    Position(own, latOwn, lonOwn);
    Position(token, latOther, lonOther);
    const int bearing = Bearing(latOwn, lonOwn, latOther, lonOther);
    const int reverse = (bearing + 180) % 360;
    // The bearing above uses the locators uncut, while the distance may shorten both to four or
    // six characters, so the two numbers can refer to slightly different points.
    const int distance = LocatorDistanceKm(own, other);

    if (display) {
        second += wxT("  ( ") + other + wxT(" )");
        // At distance 0 the display shows question marks for the course, though the returned
        // string still carries the computed number.
        if (distance != 0)
            *display = wxString::Format(wxString::FromUTF8(DisplayFormat), heading, second, distance, bearing, reverse);
        else
            *display = wxString::Format(wxString::FromUTF8(DisplayZeroFormat), heading, second);
    }
    const wxString result = wxString::Format(wxT("%d/%d"), distance, bearing);

    if (display && turnRotator) {
        // The rotator turns only when the bearing changes, not on every
        // repaint of the same display.
        const ContestConfig& cf = Config();
        const wxString port = FieldText(cf.cf_BearingPort, sizeof cf.cf_BearingPort);
        const wxString device = SerialDevicePath(port);
        if (bearing != lastSent || device != lastDevice) {
            // Remembered only after success, so a failed send is tried again on the next call that
            // fills a display.
            if (SendRotatorBearing(port, bearing)) {
                lastSent = bearing;
                lastDevice = device;
            }
        }
    }
    return result;
}

// Splits the text returned by DistanceBearing at its slash: "123/45" shows as 123 Km and 45 Deg,
// followed by other. An empty result leaves just the label and its blanks.
wxString DistBearing::KmDegLine(const wxString& label, const wxString& result, const wxString& other)
{
    wxString line = label + wxT("        ");
    wxString r = result;
    r.Trim(true);
    if (!r.empty())
        line += r.BeforeFirst(wxT('/')) + wxT(" Km      ") + r.AfterFirst(wxT('/')) + wxT(" Deg     ") + other;
    return line;
}

std::string RotatorMessage(int bearing)
{
    char text[8] = {};
    std::snprintf(text, sizeof text, " %.3d\n", bearing);
    // Bearing 45 gives a blank, 045 and a line feed, five characters, and the sixth byte is the
    // zero after them. The length fits bearings from 0 to 999.
    return std::string(text, 6);  // the text and its terminating zero byte
}

wxString SerialDevicePath(const wxString& portName)
{
    if (portName.empty())
        return wxString();
    if (portName.StartsWith(wxT("COM"))) {
        const Settings* settings = Shell().AppConfig;
        if (!settings)
            return wxString();
        const std::string path = std::string(SerialPortsGroup) + std::string(portName.utf8_str());
        wxString device = settings->Read(SettingKey{path.c_str(), ""});
        device.Trim(true).Trim(false);
        if (device.empty())
            return wxString();
        // An absolute path is taken as it stands and a plain name goes under /dev, so ttyUSB0
        // becomes /dev/ttyUSB0; a relative path containing a slash gives an empty result.
        if (device.StartsWith(wxT("/")))
            return device;
        return device.Contains(wxT("/")) ? wxString() : wxT("/dev/") + device;
    }
    if (portName.StartsWith(wxT("tty")) && !portName.Contains(wxT("/")))
        return wxT("/dev/") + portName;
    return wxString();
}

bool SendRotatorBearing(const wxString& portName, int bearing)
{
    const wxString device = SerialDevicePath(portName);
    if (device.empty())
        return false;
    // An existing device only, never waiting for a carrier.
    const int fd = ::open(device.fn_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Not shared: a port that another program has taken is left alone.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    // Output processing (a line feed sent as carriage return and line feed)
    // would change the message, so it is off while the message is written;
    // speed and framing are left as the port has them.
    struct termios saved {};
    const bool isTerminal = ::tcgetattr(fd, &saved) == 0;
    if (isTerminal && (saved.c_oflag & OPOST)) {
        struct termios raw = saved;
        raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
        ::tcsetattr(fd, TCSANOW, &raw);
    }
    const std::string message = RotatorMessage(bearing);
    // The outcome is kept rather than returned at once, so that the port settings are put back and
    // the lock released after a failed write too.
    const bool sent = WriteAll(fd, message.data(), message.size());
    if (isTerminal && (saved.c_oflag & OPOST))
        ::tcsetattr(fd, TCSANOW, &saved);
    ::flock(fd, LOCK_UN);
    ::close(fd);
    return sent;
}

// Lets DistanceBearing send the next bearing even if it equals the previous one, since -1 matches
// no computed bearing.
void ForgetRotatorBearing()
{
    lastDevice.clear();
    lastSent = -1;
}
