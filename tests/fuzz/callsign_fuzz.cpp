// The call-sign parser over any typed text: every query of the parsed call.
#include "core/arcall.h"
#include "core/text_field.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::WorkFolder();  // no DXCC.db3 here: the parser goes on without it
    arCall call(FromLatin1(fuzzing::Bytes(data, size)));
    call.IsValid();
    call.VkCallArea();
    call.IsVk();
    call.IsZl();
    call.IsVkZlPacific();
    call.IsVkZlP29();
    call.WpxPrefix();
    arCall copy(call);
    copy = call.GetCallSign();
    return 0;
}
