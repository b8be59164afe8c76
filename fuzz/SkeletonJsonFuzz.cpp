// Skeleton data in our JSON form, as bundles and the data folder carry it.
#include "FuzzSupport.h"
#include "engine/SkeletonData.h"
#include "engine/SkeletonJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool started = (engine::Debug::SetStderr(false), true);
    (void)started;
    auto skeleton = engine::SkeletonJson::Read(fuzzsupport::Text(data, size), "fuzz");
    (void)skeleton;
    return 0;
}
