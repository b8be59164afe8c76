// What the game server sends summoning and the hero conversions: 210, 211, 212, 233, 213-215, 244 and
// 242. The first byte picks the reader, the rest is its input; the blessing and conversion replies go
// to their boxes with a hero put in, as the scene would hold it.
#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "engine/SceneObject.h"
#include "requests/DataSender.h"
#include "shop/summon/BoxReplaceHero.h"
#include "shop/summon/BoxReplacement.h"
#include "shop/summon/SummonScrollScene.h"
#include "state/bonus/BonusModel.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

using Reader = void (*)(const engine::Bytes& body);

// Status and reward replies go through static readers, while the blessing and conversion replies
// go to a box made for the run. Those boxes need heroes, so Owned makes one with the given id and
// star and adds it to the player's inventory, which the engine restart at the entry point
// precedes.
std::shared_ptr<HeroModel> Owned(int64_t id, int star) {
    auto hero = std::make_shared<HeroModel>();
    hero->m_HeroId = id;
    hero->m_HeroKey = 5;
    hero->m_Star = star;
    hero->m_Faction = HeroFaction::FOREST;
    PlayerInventory::GetInstance().AddHeroModel(hero);
    return hero;
}

template <class Box>
Box* MakeBox() {
    return engine::SceneObject::CreateUi("Box")->Add<Box>();
}

// A null bonus is skipped; otherwise its conversion to a model list is run as well.
void Reward(const std::vector<int64_t>& numbers) {
    if (auto bonus = BonusModel::ParseBonusReceived(numbers, true)) bonus->ToListModelObject(false);
}

constexpr Reader kReaders[] = {
    [](const engine::Bytes& b) { SummonScrollScene::ReadStatus(SummonScrollScene::Numbers(&b)); },
    [](const engine::Bytes& b) { Reward(SummonScrollScene::Numbers(&b)); },
    [](const engine::Bytes& b) {
        const std::vector<int64_t> n = SummonScrollScene::Numbers(&b);
        // The first number is not part of the reward: 7, 1, 50 leaves 1, 50. The empty check is
        // needed because begin() + 1 would otherwise step past the end.
        if (!n.empty()) Reward(std::vector<int64_t>(n.begin() + 1, n.end()));
    },
    [](const engine::Bytes& b) {
        auto* box = MakeBox<BoxReplacement>();
        box->SetHeroModelInput(Owned(1, 5));
        // One box takes all three replies in turn, so the later ones meet the state the earlier
        // ones left.
        for (int id : {DataSender::HERO_PROPHET_STATUS, DataSender::HERO_PROPHET_REPLACE,
                       DataSender::HERO_PROPHET_CANCEL})
            box->ProcessKEvent(id, &b);
    },
    [](const engine::Bytes& b) {
        auto* box = MakeBox<BoxReplaceHero>();
        box->SetHeroToReplace(Owned(1, 12));
        // The materials are held by id only, so both heroes must be in the inventory under ids
        // that differ from each other and from hero 1.
        box->m_LstHeroId5StarMaterial = {Owned(2, 5)->m_HeroId, Owned(3, 5)->m_HeroId};
        box->ProcessKEvent(DataSender::HERO_AWAKEN_REPLACE_RETURN, &b);
    },
    [](const engine::Bytes& b) {
        auto* box = MakeBox<BoxRegressHero>();
        box->SetHeroToRegress(Owned(1, 13));
        box->ProcessKEvent(DataSender::HERO_AWAKEN_REGRESS, &b);
    },
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzzsupport::Restart();
    const engine::Bytes body = fuzzsupport::Bytes(data + 1, size - 1);
    // Six entries: byte 9 picks index 3, the BoxReplacement reader.
    kReaders[data[0] % (sizeof(kReaders) / sizeof(kReaders[0]))](body);
    fuzzsupport::Stop();
    return 0;
}
