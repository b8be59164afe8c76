// Shop notices pushed by the server (JSON with a reward list given as numbers or as text).
#include "FuzzSupport.h"
#include "state/context/ShopNotification.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Restart();
    ShopNotification notice(fuzzsupport::Text(data, size));
    (void)notice;
    fuzzsupport::Stop();
    return 0;
}
