// The Cabrillo reader over any bytes: the first byte picks the contest whose
// exchange widths apply; the rest is the file.  A file with bad lines must
// keep no rows, and every row kept must have a time of its minute.  The
// file read twice as the import reads it: a change between the readings
// shows.
#include "contests/contest_table.h"
#include "exchange/cabrillo_import.h"
#include "fuzz_support.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    static const int contests[] = {1, 2, 3, 8, 10, 12, 13, 18, 23};
    const int contest = contests[data[0] % 9];
    const CabrilloReadResult r = ReadCabrillo(fuzzing::Bytes(data + 1, size - 1), DescriptorOf(contest));
    if ((!r.bad.empty() && !r.rows.empty()) || r.bad.size() > static_cast<std::size_t>(r.badCount) ||
        (r.badCount == 0 && r.rows.size() != static_cast<std::size_t>(r.contacts)))
        std::abort();
    for (const ContactRow& row : r.rows)
        if (row.zDTime.length() != 19)
            std::abort();
    BadLinesText(r.bad, CabrilloBadKept, static_cast<std::size_t>(r.badCount));
    CabrilloContestNumber(r.contestValue);
    fuzzing::CheckTwoReadings(data + 1, size - 1);
    return 0;
}
