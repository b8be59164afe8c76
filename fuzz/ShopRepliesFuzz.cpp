// What the game server sends the currency shop, the gold exchange, the casino ranking and the spins:
// 128, 350, 322, 319-321, 325 and 344. The first byte picks the reader, the rest is its input; a spin
// reply then turns a disk to the slot it names for a few frames.
#include "FuzzSupport.h"
#include "engine/SceneObject.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "shop/LuckySpinScene.h"
#include "shop/PopupHandOfMidas.h"
#include "shop/PopupShop.h"
#include "shop/SpinDisk.h"
#include "shop/SuperLuckySpinScene.h"
#include "shop/TopCasino.h"

namespace {

using Reader = void (*)(const engine::Bytes& body);

void Turn(int slot, std::vector<int64_t> reward, int kind) {
    engine::SceneObject* go = engine::SceneObject::CreateUi("Disk");
    SpinDisk* disk = go->Add<SpinDisk>();
    disk->SpinIt(slot, std::move(reward), 0, kind, 0);
    for (int i = 0; i < 8; ++i) engine::Engine::RunFrame(1.0f / 3);
}

constexpr Reader kReaders[] = {
    [](const engine::Bytes& b) { PopupShop::ReadShopList(LuckySpinScene::Longs(&b)); },
    [](const engine::Bytes& b) {
        if (auto v = NetworkController::ParsePb<pbdson::CommonVector>(&b))
            PopupHandOfMidas::ReadStatus(v->aLong());
    },
    [](const engine::Bytes& b) {
        if (auto list = NetworkController::ParsePb<pbdson::PbListUser>(&b))
            for (const TopCasino& row : TopCasino::FromList(*list)) TopCasino::FormatDateUtc(row.m_Date);
    },
    [](const engine::Bytes& b) { LuckySpinScene::ReadStatus(LuckySpinScene::Longs(&b)); },
    [](const engine::Bytes& b) {
        const LuckySpinScene::Spin spin = LuckySpinScene::ReadSpin(LuckySpinScene::Longs(&b));
        Turn(spin.slot, spin.reward, spin.kind);
    },
    [](const engine::Bytes& b) {
        SuperLuckySpinScene::Spin spin = SuperLuckySpinScene::ReadSpin(&b);
        if (spin.read) Turn(spin.slot, std::move(spin.reward), 0);
    },
    [](const engine::Bytes& b) { SuperLuckySpinScene::ReadStatus(&b); },
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzzsupport::Restart();
    const engine::Bytes body = fuzzsupport::Bytes(data + 1, size - 1);
    kReaders[data[0] % (sizeof(kReaders) / sizeof(kReaders[0]))](body);
    fuzzsupport::Stop();
    return 0;
}
