// What the game server and the account service send the store screens: the pack list (620), the check
// (621) and the pack's reward (622), the swap rates (1002) and the swap's reward (1003), and the
// top-up flags (7896, JSON). The first byte picks the reader, the rest is its input.
#include "FuzzSupport.h"
#include "engine/SceneObject.h"
#include "shop/PopupSpendPelk.h"
#include "shop/store/PanelStore.h"
#include "shop/store/PopupShopFish.h"

namespace {

template <class T>
T* Make() {
    return engine::SceneObject::CreateUi("Reader")->Add<T>();
}

using Reader = void (*)(const engine::Bytes& body);

constexpr Reader kReaders[] = {
    [](const engine::Bytes& b) {
        auto* shop = Make<PopupShopFish>();
        shop->ProcessKEvent(620, &b);
        shop->ProcessKEvent(621, &b);
        shop->ProcessKEvent(622, &b);
    },
    [](const engine::Bytes& b) {
        auto* swap = Make<PopupSpendPelk>();
        swap->ProcessKEvent(1002, &b);
        swap->ProcessKEvent(1003, &b);
    },
    [](const engine::Bytes& b) { Make<PanelStore>()->ProcessKEvent(7896, &b); },
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzzsupport::Restart();
    const engine::Bytes body = fuzzsupport::Bytes(data + 1, size - 1);
    kReaders[data[0] % (sizeof(kReaders) / sizeof(kReaders[0]))](body);
    engine::Engine::RunFrame(1.0f / 64);
    engine::Engine::Shutdown();
    return 0;
}
