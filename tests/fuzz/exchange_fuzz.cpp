// The exchange parsers.  The first byte picks the parser, the second the
// mode and serial width; the rest is the text, split at its first line
// break into the two fields of the two-field forms.
#include "core/text_field.h"
#include "core/vparse.h"
#include "fuzz_support.h"

namespace {
const char* const Modes[] = {"CW ", "SSB", "DIG", "FM ", "AM ", "VoIP", ""};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const int parser = data[0] % 13;
    const wxString mode = wxString::FromUTF8(Modes[data[1] % 7]);
    const int width = data[1] / 7 % 6;
    const std::string rest = fuzzing::Bytes(data + 2, size - 2);
    const std::size_t cut = rest.find('\n');
    const wxString text = FromLatin1(rest);
    const wxString first = FromLatin1(rest.substr(0, cut));
    const wxString second = cut == std::string::npos ? wxString() : FromLatin1(rest.substr(cut + 1));
    switch (parser) {
    case 0: RptSerial(text, mode, width); break;
    case 1: RptSerial(first, second, mode, width); break;
    case 2: RptSerialCat(text, mode, width); break;
    case 3: RptSerialCat(first, second, mode, width); break;
    case 4: RptSerialBranch(text, mode, width); break;
    case 5: {
        ArrlExch a(first, second, mode, data[1] & 1);
        a.IsValid();
        a.GetReport();
        a.GetNumber();
        break;
    }
    case 6: RptZone(text, mode); break;
    case 7: RptZone(text, mode, true); break;
    case 8: RptZone(text, mode, false); break;
    case 9: RptZone(true, text, mode); break;
    case 10: RptZone(false, text, mode); break;
    case 11: JidxExch(text, mode); break;
    default: {
        SpdxExch s(data[1] & 1, text, mode);
        s.IsValid();
        s.GetReport();
        s.GetNumber();
        break;
    }
    }
    return 0;
}
