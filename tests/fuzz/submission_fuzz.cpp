// The readers of what a server sends back during log submission: the
// judging of an upload's answer, the connection check's marker search, the
// mail transcript with the log-in taken out, and the form encoding.  The
// first line of the input is the status line, the rest the body.
#include "exchange/submission.h"
#include "fuzz_support.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const size_t eol = bytes.find('\n');
    UploadAnswer answer;
    answer.statusLine = bytes.substr(0, eol);
    answer.body = eol == std::string::npos ? std::string() : bytes.substr(eol + 1);
    answer.status = size > 0 ? static_cast<long>(data[0]) * 3 : 0;
    answer.transferred = answer.status >= 200;
    JudgeUpload(answer);
    PageHasMarker(bytes, "wia.org.au");

    const std::string password = "pw-secret-1";
    const std::string scrubbed = ScrubTranscript(bytes, "op@example.org", password);
    if (scrubbed.find(password) != std::string::npos)
        std::abort();

    const std::string encoded = UrlEncode(bytes);
    for (char c : encoded)
        if (!std::isalnum(static_cast<unsigned char>(c)) && !std::strchr("-._~+%", c))
            std::abort();
    return 0;
}
