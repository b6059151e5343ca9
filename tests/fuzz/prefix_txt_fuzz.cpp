// The operator's prefix file "Prefix.txt", imported into a country database
// made once from a few entities, then a look-up through what it added.
#include "core/cty_import.h"
#include "core/dxccdb.h"
#include "core/text_field.h"
#include "fuzz_support.h"

#include <cstdio>
#include <cstring>

namespace {

// Three entities in cty.dat form.
const char* const Countries =
    "Australia:                30:  55:  OC:  -23.70:  -132.33:   -10.0:  VK:\n"
    "    AX,VH,VI,VJ,VK,VL,VM,VN,VZ;\n"
    "New Zealand:              32:  60:  OC:  -41.83:  -173.27:   -12.0:  ZL:\n"
    "    ZL,ZM;\n"
    "Japan:                    25:  45:  AS:   36.40:  -138.38:    -9.0:  JA:\n"
    "    7J,7K,7L,7M,7N,8J,8K,8L,8M,8N,JA,JE,JF,JG,JH,JI,JJ,JK,JL,JM,JN,JO,JP,JQ,JR,JS;\n";

void MakeCountryDatabase()
{
    fuzzing::WriteInput("countries.dat", reinterpret_cast<const std::uint8_t*>(Countries), std::strlen(Countries));
    std::string error;
    if (!BuildDxccDatabase("countries.dat", "DXCC.db3", &error)) {
        std::fprintf(stderr, "country database: %s\n", error.c_str());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool made = (MakeCountryDatabase(), true);
    (void)made;
    fuzzing::WriteInput("Prefix.txt", data, size);
    DXCCDB db(false, wxT("fuzz"));
    if (db.ImportPrefixes())
        db.LookupCountry(db.record.prefix + wxT("1AB"), 1);
    return 0;
}
