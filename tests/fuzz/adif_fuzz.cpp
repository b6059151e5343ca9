// The ADIF reader over any bytes: every accepted contact must carry the
// texts the log needs (a call, a contact time of the stored form, a band),
// and the file read as a stream in pieces (of a size taken from the input)
// must read exactly as the whole file; read twice as an import reads it,
// a change between the readings shows.
#include "exchange/adif_reader.h"
#include "fuzz_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool SameContact(const AdifContact& a, const AdifContact& b)
{
    return a.record == b.record && a.line == b.line && a.callSign == b.callSign && a.zDTime == b.zDTime &&
           a.bDTime == b.bDTime && a.mode == b.mode && a.band == b.band && a.freq == b.freq &&
           a.rptSent == b.rptSent && a.rptRcvd == b.rptRcvd && a.nmbSent == b.nmbSent && a.nmbRcvd == b.nmbRcvd &&
           a.myGrid == b.myGrid && a.grid == b.grid && a.txPower == b.txPower && a.comment == b.comment;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes = fuzzing::Bytes(data, size);
    const AdifLog log = ReadAdif(bytes);
    if (static_cast<std::size_t>(log.inFile) != log.contacts.size() + static_cast<std::size_t>(log.rejected) ||
        log.rejects.size() > AdifRejectsKept)
        std::abort();
    for (const AdifContact& c : log.contacts)
        if (c.callSign.empty() || c.zDTime.length() != 19 || c.band.empty() || c.mode.length() != 3)
            std::abort();

    const std::size_t piece = size ? 1 + data[0] % 17 : 1;
    Utf8Check check;
    for (std::size_t at = 0; at < size; at += piece)
        check.Feed(bytes.data() + at, std::min(piece, size - at));
    AdifStreamReader reader(check.Valid());
    std::vector<AdifContact> contacts;
    for (std::size_t at = 0; at < size; at += piece) {
        reader.Feed(bytes.data() + at, std::min(piece, size - at));
        for (const AdifContact& c : reader.Log().contacts)
            contacts.push_back(c);
        reader.Log().contacts.clear();
    }
    reader.Finish();
    for (const AdifContact& c : reader.Log().contacts)
        contacts.push_back(c);
    const AdifLog& streamed = reader.Log();
    bool same = streamed.utf8 == log.utf8 && streamed.hasHeader == log.hasHeader &&
                streamed.contestId == log.contestId && streamed.inFile == log.inFile &&
                streamed.unknownData == log.unknownData && contacts.size() == log.contacts.size() &&
                streamed.rejects.size() == log.rejects.size() && streamed.rejected == log.rejected;
    for (std::size_t i = 0; same && i < contacts.size(); ++i)
        same = SameContact(contacts[i], log.contacts[i]);
    for (std::size_t i = 0; same && i < log.rejects.size(); ++i)
        same = streamed.rejects[i].record == log.rejects[i].record && streamed.rejects[i].line == log.rejects[i].line &&
               streamed.rejects[i].callSign == log.rejects[i].callSign &&
               streamed.rejects[i].reason == log.rejects[i].reason;
    if (!same) {
        std::fprintf(stderr, "read in pieces of %zu bytes, the file reads differently\n", piece);
        std::abort();
    }
    fuzzing::CheckTwoReadings(data, size);
    return 0;
}
