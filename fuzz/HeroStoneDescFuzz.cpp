// A stone's effect text as the server sends it (one {"clazz", "faction", "point"} object, or any other
// text shown as it is), turned into its readable line.
#include "FuzzSupport.h"
#include "heroes/HeroStoneModel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Restart();
    (void)HeroStoneModel::parseDesc(fuzzsupport::Text(data, size));
    fuzzsupport::Stop();
    return 0;
}
