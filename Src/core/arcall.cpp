#include "core/arcall.h"

#include "core/country_file.h"

#include <algorithm>
#include <string>
#include <string_view>

const char* const arCall::VkPrefixes = "AX,VH,VI,VJ,VK,VL,VM,VN,VZ";
const char* const arCall::ZlPrefixes =
    "ZL0,ZL1,ZL2,ZL3,ZL4,ZL5,ZL6,ZM0,ZM1,ZM2,ZM3,ZM4,ZM5,ZM6,ZK0,ZK1,ZK4,ZK5,ZK6,ZK7,ZK8,ZK9";
const char* const arCall::PacificPrefixes = "A3,FK,FO,TO,TX,FW,H4,YJ,T2,5W,3D,E6,E5";
const char* const arCall::ZlOtherPrefixes = "ZL7,ZL8,ZL9,ZM7,ZM8,ZM9,ZK3,KH8,AH8,NH8,WH8,VP6";

namespace {

// The code of a character of a wide text, or of a byte of stored UTF-8.
unsigned long CodeOf(wxUniChar c) { return c.GetValue(); }
unsigned long CodeOf(char c) { return static_cast<unsigned char>(c); }

template <typename Char>
bool IsAsciiLetter(Char c)
{
    const unsigned long code = CodeOf(c);
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
}

template <typename Char>
bool IsAsciiDigit(Char c)
{
    const unsigned long code = CodeOf(c);
    return code >= '0' && code <= '9';
}

// The shape of a home call (arCall::IsValid): an optional digit, a letter,
// an optional second prefix character, one to three digits, then a letter.
// What follows that letter is not examined.
template <typename Text>
bool HasCallShape(const Text& s)
{
    const size_t length = s.length();
    if (length == 0)
        return false;
    size_t i = 0;
    // Moving on past the last character makes the text invalid.
    auto advance = [&]() {
        if (i + 1 >= length)
            return false;
        ++i;
        return true;
    };

    // An optional leading digit, then a letter.
    if (IsAsciiDigit(s[i]) && !advance())
        return false;
    if (!IsAsciiLetter(s[i]) || !advance())
        return false;
    // A second prefix character of any kind when a digit follows it.
    if (i + 1 < length && IsAsciiDigit(s[i + 1]))
        ++i;
    // One to three digits, then a letter.
    if (!IsAsciiDigit(s[i]))
        return false;
    size_t run = 0;
    while (i + run < length && IsAsciiDigit(s[i + run]))
        ++run;
    if (run > 3)
        return false;
    i += run - 1;
    if (!advance())
        return false;
    return IsAsciiLetter(s[i]);
}

bool IsLettersAndDigits(std::string_view part)
{
    for (const char c : part)
        if (!IsAsciiLetter(c) && !IsAsciiDigit(c))
            return false;
    return true;
}

// The suffix of a home call of the shape above: what follows the digits
// after the prefix's first character ("ABC" of VK3ABC, 2E0ABC and K12ABC).
std::string_view SuffixOf(std::string_view call)
{
    std::size_t i = 1;
    while (i < call.size() && !IsAsciiDigit(call[i]))
        ++i;
    while (i < call.size() && IsAsciiDigit(call[i]))
        ++i;
    return call.substr(i);
}

// A suffix of up to four characters ends with a letter and may hold a digit
// before it (VK3A1B); a longer one, a special event's, is letters only
// (VK100WIA, VI2ANZAC).  Two calls run together ("VK123DL1AB",
// "VK7WXZL1ZZ") have a longer suffix with a digit in it.
bool IsSuffix(std::string_view suffix)
{
    if (suffix.empty() || !IsAsciiLetter(suffix.back()))
        return false;
    return suffix.size() <= 4 || std::all_of(suffix.begin(), suffix.end(), [](char c) { return IsAsciiLetter(c); });
}

// A home call as a station signs it: the shape above, letters and digits
// only, and a suffix that ends with a letter (VK3ABC, 9M2XX, 4U1UN; not
// VK123 or DL1).
bool IsHomeCall(std::string_view part)
{
    return !part.empty() && IsLettersAndDigits(part) && HasCallShape(part) && IsSuffix(SuffixOf(part));
}

// A key of two or three characters is a member of a list when it occurs in
// the list text.
// The lists are plain ASCII: a key with any other character is in none, and
// the others are looked for byte by byte, without widening the list.
bool InList(const char* list, const wxString& key)
{
    char bytes[8];
    std::string longer;
    const std::size_t length = key.length();
    char* out = length <= sizeof bytes ? bytes : (longer.resize(length), longer.data());
    std::size_t n = 0;
    for (const wxUniChar c : key) {
        if (!c.IsAscii())
            return false;
        out[n++] = static_cast<char>(c.GetValue());
    }
    return std::string_view(list).find(std::string_view(out, n)) != std::string_view::npos;
}

// The text after the last '/', or all of the text when there is none.
wxString AfterLastSlash(const wxString& text)
{
    const int slash = text.Find(wxT('/'), true);
    return slash == wxNOT_FOUND ? text : text.Mid(slash + 1);
}

bool IsDesignator(const wxString& part)
{
    // Wide texts: compared as they are, none converted for each call.
    static const wxChar* const designators[] = {wxT("Q"),  wxT("QRP"), wxT("P"),  wxT("M"),  wxT("PQ"),
                                                wxT("QP"), wxT("MQ"),  wxT("QM"), wxT("MM"), wxT("AM")};
    for (const wxChar* d : designators)
        if (part == d)
            return true;
    return false;
}

}  // namespace

bool IsPossibleCallSignUtf8(std::string_view bytes)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!bytes.empty() && blank(bytes.front()))
        bytes.remove_prefix(1);
    while (!bytes.empty() && blank(bytes.back()))
        bytes.remove_suffix(1);

    // The text before the first '/', and the rest after it.
    const std::size_t slash = bytes.find('/');
    const std::string_view first = bytes.substr(0, slash);
    if (slash == std::string_view::npos)
        return IsHomeCall(first);
    std::string_view rest = bytes.substr(slash + 1);

    // The home call comes first (VK3ABC/P, W1ABC/VK2) or after a portable
    // prefix (DL/VK3ABC, VK2/W1ABC).
    if (!IsHomeCall(first)) {
        const std::size_t next = rest.find('/');
        if (first.empty() || !IsLettersAndDigits(first) || !IsHomeCall(rest.substr(0, next)))
            return false;
        rest = next == std::string_view::npos ? std::string_view() : rest.substr(next + 1);
    }
    // What follows the home call: designators, a call area (VK3ABC/4) or a
    // prefix (W1ABC/VK2), each of letters and digits and free to end with a
    // digit.  A '/' at the end is dropped, as the parser drops it.
    while (!rest.empty()) {
        const std::string_view part = rest.substr(0, rest.find('/'));
        if (part.empty() || !IsLettersAndDigits(part))
            return false;
        rest.remove_prefix(std::min(rest.size(), part.size() + 1));
    }
    return true;
}

bool IsPossibleCallSign(const wxString& text)
{
    const wxScopedCharBuffer bytes = text.utf8_str();
    return IsPossibleCallSignUtf8(std::string_view(bytes.data(), bytes.length()));
}

arCall::arCall(const arCall& other)
    : callSign(other.callSign),
      call(other.call),
      baseCall(other.baseCall),
      prefix(other.prefix),
      isMobile(other.isMobile),
      isQrp(other.isQrp)
{
}

arCall& arCall::operator=(const wxString& text)
{
    ParseCall(text);
    return *this;
}

arCall& arCall::operator=(const char* text)
{
    ParseCall(text ? wxString(text, wxConvISO8859_1) : wxString());  // record fields are Latin-1
    return *this;
}

arCall& arCall::operator=(const arCall& other)
{
    if (this != &other) {
        callSign = other.callSign;
        call = other.call;
        baseCall = other.baseCall;
        prefix = other.prefix;
        isMobile = other.isMobile;
        isQrp = other.isQrp;
    }
    return *this;
}

void arCall::ParseCall(const wxString& text)
{
    wxString trimmed = text;
    trimmed.Trim(true);
    baseCall = call = callSign = trimmed;
    prefix.clear();
    firstPart.clear();
    secondPart.clear();
    isMobile = false;
    isQrp = false;
    bool portable = false;

    const int slashes = static_cast<int>(call.Freq(wxT('/')));
    if (slashes == 0)
        return;

    // Strip trailing designators: the text after the last '/' goes.
    auto strip = [this]() {
        const int slash = call.Find(wxT('/'), true);
        call = slash == wxNOT_FOUND ? wxString() : call.Left(slash);
    };
    do {
        secondPart = AfterLastSlash(call);
        if (secondPart == wxT("Q") || secondPart == wxT("QRP")) {
            isQrp = true;
            strip();
        } else if (secondPart == wxT("P")) {
            portable = true;
            strip();
        } else if (secondPart == wxT("M")) {
            portable = isMobile = true;
            strip();
        } else if (secondPart == wxT("PQ") || secondPart == wxT("QP")) {
            portable = isQrp = true;
            strip();
        } else if (secondPart == wxT("MQ") || secondPart == wxT("QM")) {
            isMobile = portable = isQrp = true;
            strip();
        } else if (secondPart == wxT("MM") || secondPart == wxT("AM")) {
            isMobile = true;
            strip();
        } else if (secondPart.length() <= 1 || slashes > 1) {
            strip();
        }
        secondPart = AfterLastSlash(call);
        // Designators are stripped in any order: VK3ABC/QRP/P loses both.
    } while (call.Freq(wxT('/')) > 1 || secondPart.length() == 1 ||
             (call.Freq(wxT('/')) == 1 && IsDesignator(secondPart)));

    const int slash = call.Find(wxT('/'));
    firstPart = slash == wxNOT_FOUND ? call : call.Left(slash);
    secondPart = slash == wxNOT_FOUND ? wxString() : call.Mid(slash + 1);

    arCall first(firstPart);
    if (secondPart.empty()) {
        baseCall = firstPart;
        prefix.clear();
    } else if (!first.IsValid()) {
        // The first side is no call (VK2 in VK2/W1ABC): it is the prefix.
        baseCall = secondPart;
        prefix = firstPart;
    } else {
        // Both sides may be calls: a first side listed in the country
        // database is a prefix (VK9N/W1ABC), otherwise it is the home call
        // (W1ABC/VK2).  Without the database the whole text stays.
        if (const std::shared_ptr<const CountryIndex> countries = CurrentCountryIndex()) {
            if (countries->Find(firstPart)) {
                baseCall = secondPart;
                prefix = firstPart;
            } else {
                baseCall = firstPart;
                prefix = secondPart;
            }
        }
    }

    if (prefix.empty() && portable)
        prefix = first.WpxPrefix();
}

bool arCall::IsValid() const { return HasCallShape(baseCall); }

wxString arCall::WpxPrefix()
{
    baseCall.Trim(true);
    if (baseCall.empty())
        return wxString();

    // Texts longer than a call sign can be are cut to 31 characters.
    const wxString w = (prefix.empty() ? baseCall : prefix).Left(31);
    const size_t length = w.length();
    size_t d0 = 0;
    while (d0 < length && IsAsciiDigit(w[d0]))
        ++d0;
    if (length - d0 > 2 && IsAsciiLetter(w[d0]) && IsAsciiLetter(w[d0 + 1]) && IsAsciiLetter(w[d0 + 2]))
        return w.Mid(d0, 2) + wxT("0");  // RAEM gives RA0

    size_t d1 = 0;
    while (d0 + d1 < length && IsAsciiLetter(w[d0 + d1]))
        ++d1;
    size_t d2 = 0;
    while (d0 + d1 + d2 < length && IsAsciiDigit(w[d0 + d1 + d2]))
        ++d2;
    const size_t end = d0 + d1 + d2;
    if (end < length)
        return w.Left(end);
    // The text is a prefix itself (VK2), or no prefix at all (VK).
    if (d0 <= 1 && (d1 == 1 || d1 == 2) && d2 >= 1)
        return w;
    return wxString();
}

wxString arCall::VkCallArea() const
{
    if (baseCall.length() < 3 || baseCall[2] == '9' || baseCall[2] == '0' || !InList(VkPrefixes, baseCall.Left(2)))
        return wxString();
    return wxT("VK") + wxString(baseCall[2]);
}

bool arCall::IsVk(bool territoriesCount) const
{
    const wxString& s = prefix.empty() ? baseCall : prefix;
    if (s.length() < 3)
        return false;
    if (territoriesCount)
        return InList(VkPrefixes, s.Left(2));
    return s[2] != '9' && s[2] != '0' && InList(VkPrefixes, s.Left(2));
}

bool arCall::IsZl() const
{
    const wxString& s = prefix.empty() ? baseCall : prefix;
    return s.length() > 2 && InList(ZlPrefixes, s.Left(3));
}

bool arCall::IsVkZlPacific(bool vkTerritoriesCount)
{
    const wxString w = WpxPrefix();
    if (w.length() <= 1)
        return false;
    if (IsZl() || IsVk(vkTerritoriesCount))
        return true;
    if (InList(PacificPrefixes, w.Left(2)))
        return true;
    if (w.length() < 3)
        return false;
    return InList(ZlOtherPrefixes, w.Left(3));
}

bool arCall::IsVkZlP29() { return IsVk() || IsZl() || WpxPrefix() == wxT("P29"); }
