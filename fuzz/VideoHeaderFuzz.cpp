// Video clip headers read from bytes, as a bundle's video assets are: the MP4 box walk and the JSON
// length form. A clip that is made has a length that is never negative and a picture size in range.
#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/VideoClip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Debug::SetStderr(false), true);
    (void)quiet;
    const engine::Bytes bytes = fuzzsupport::Bytes(data, size);
    for (bool json : {false, true}) {
        auto clip = engine::VideoClip::FromBytes("clip", bytes, json);
        if (!clip) continue;
        if (!(clip->length() >= 0) || clip->width() < 0 || clip->height() < 0 || clip->width() > 65535 ||
            clip->height() > 65535)
            std::abort();
    }
    return 0;
}
