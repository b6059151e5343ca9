// make_dxcc <cty.dat> <DXCC.db3>: builds the country database from a
// country file in cty.dat form.
#include "core/cty_import.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_dxcc <cty.dat> <DXCC.db3>\n");
        return 2;
    }
    std::string error;
    if (!BuildDxccDatabase(argv[1], argv[2], &error)) {
        std::fprintf(stderr, "make_dxcc: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
