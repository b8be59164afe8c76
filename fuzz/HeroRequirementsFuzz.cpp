// The hero exchange on arbitrary input: the requirement numbers and required items of an offer filled
// into the exchange popup and its exchange pressed (over a small hero list), and a reload body read by
// the panel. The first byte picks which; for the numbers, each two bytes are one signed number.
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/Canvas.h"
#include "engine/SceneObject.h"
#include "events/GameEventData.h"
#include "events/exchange/PanelExchangeHeroEvent.h"
#include "events/panels/EventPanelTemplates.h"
#include "frame/base/FrameTemplates.h"
#include "frame/utils/UtilsScene.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

// Pairs are read low byte first, and the cast to 16 bits gives the sign: bytes 2C 01 become 300,
// FF FF become -1. An odd last byte is dropped, and fewer than two bytes give an empty list.
std::vector<int64_t> Numbers(const uint8_t* data, size_t size) {
    std::vector<int64_t> out;
    for (size_t i = 0; i + 1 < size; i += 2) out.push_back(static_cast<int16_t>(data[i] | (data[i + 1] << 8)));
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Both the pick from data[0] and the size - 1 below need at least one byte; with size 0 the
    // subtraction would wrap to a huge length.
    if (size < 1) return 0;
    fuzzsupport::Restart();
    GameContext::GetIntance();  // the server link the panel listens to
    FrameTemplates::RegisterAll();
    ItemCellTemplates::RegisterAll();
    EventPanelTemplates::RegisterAll();
    engine::SceneObject::CreateUi("Canvas")->Add<engine::Canvas>();
    PlayerInventory& inventory = PlayerInventory::GetInstance();
    // Ids run from 900 to 911. The remainders spread the other traits: stars go 1 to 7 and start
    // again at the eighth hero, each faction from 1 to 6 gets two heroes and each class from 1 to
    // 4 gets three.
    for (int i = 0; i < 12; ++i) {
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroId = 900 + i;
        hero->m_Star = 1 + i % 7;
        hero->m_Faction = static_cast<HeroFaction>(1 + i % 6);
        hero->m_Class = static_cast<HeroClass>(1 + i % 4);
        inventory.AddHeroModel(hero);
    }
    if (data[0] % 2 == 0) {
        const std::vector<int64_t> numbers = Numbers(data + 1, size - 1);
        ExchangeHeroItem offer;
        // The first half becomes the hero requirements and the rest the item requirements. With
        // five numbers the split is at 2, so two go to heroes and three to items; with none, both
        // lists stay empty.
        offer.m_ListHeroFrom.assign(numbers.begin(), numbers.begin() + static_cast<std::ptrdiff_t>(numbers.size() / 2));
        offer.m_ListItemFrom.assign(numbers.begin() + static_cast<std::ptrdiff_t>(numbers.size() / 2), numbers.end());
        offer.m_ListToItem = offer.m_ListItemFrom;
        offer.m_UrlAction = "events/heroes/{eventId}/1?items={selectedItem}";
        if (PopupRewardShelterMission* popup = PopupRewardShelterMission::ShowUp()) {
            popup->ShowData(offer);
            popup->ActionClick();
        }
    } else {
        engine::SceneObject* go =
            Utils::LoadPrefabAndInstantiate(PanelExchangeHeroEvent::kTemplatePath, Utils::FindCanvas());
        if (auto* panel = go ? go->Get<PanelExchangeHeroEvent>() : nullptr) {
            // The event is loaded before its reply is queued, and both use the same address.
            panel->LoadEventData("http://ev.test/events/detail/1", std::make_shared<GameExchangeHeroEvent>());
            const engine::Bytes body = fuzzsupport::Bytes(data + 1, size - 1);
            if (auto* net = NetworkController::GetInstance()) {
                pbdson::PbAction action;
                action.set_actionId(DataSender::RELOAD_EVENT);
                action.set_data(body);
                net->QueueReceivedAction(std::move(action), NetworkController::ReplyLink::WebService,
                                         "http://ev.test/events/detail/1");
            }
        }
    }
    // Shared by both branches: the reload body above is only queued, so frames have to run before
    // the engine stops.
    engine::Engine::RunFrame(0.02f);
    engine::Engine::RunFrame(0.02f);
    fuzzsupport::Stop();
    return 0;
}
