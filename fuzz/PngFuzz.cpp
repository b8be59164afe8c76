// PNG files of the data folder: the header reader and the decoder. A decode either fails or gives a
// picture of the size the header states, within the pixel cap.
#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/Png.h"
#include "engine/Texture2D.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool started = (engine::Debug::SetStderr(false), true);
    (void)started;
    const engine::Bytes png = fuzzsupport::Bytes(data, size);
    const auto header = engine::Png::ReadSize(png);
    if (auto texture = engine::Png::Decode(png)) {
        if (!header || texture->width() != header->width || texture->height() != header->height) std::abort();
        if (uint64_t(texture->width()) * texture->height() > uint64_t{4096} * 4096) std::abort();
    }
    return 0;
}
