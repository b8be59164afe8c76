// The shelter mission and Easter pray panels on arbitrary input: the first byte picks the reader.
// 0: a shelter detail read by the panel, then every offer's popup opened and submitted; 1: a shelter
// exchange reply after a sent exchange; 2: an Easter detail read by the panel (twice: the first load
// and the refresh in place), the carousel shifted and tapped and the rewards popup opened; 3: an Easter
// action reply.
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/Canvas.h"
#include "engine/SceneObject.h"
#include "events/EventUtils.h"
#include "eventtemplates/KvEventHeadlineInfo.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/shelter/KvBoxEasterStatues.h"
#include "eventtemplates/shelter/KvEasterPrayEvent.h"
#include "eventtemplates/shelter/KvEasterStatue.h"
#include "eventtemplates/shelter/KvShelterMissionEvent.h"
#include "eventtemplates/shelter/PopupEasterPrayRewards.h"
#include "eventtemplates/shelter/PopupShelterExchangeHero.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/utils/UtilsScene.h"
#include "heroes/CanvasHeroPrefab.h"
#include "items/fusion/HeroMaterialInput.h"
#include "net/NetworkController.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

// Both panels get the address of this one headline, so it lives for the whole process rather than
// in a reader's frame. The entry point resets it on each input, so no field carries over.
KvEventHeadlineInfo g_Headline;

// Queues the body as a web-service reply instead of calling the panel, so it arrives through the
// network controller; the frame that follows gives the queue a chance to be dispatched. With no
// controller the body is dropped and only the frame runs.
void Deliver(int serviceId, const engine::Bytes& body) {
    if (auto* net = NetworkController::GetInstance()) {
        pbdson::PbAction action;
        action.set_actionId(serviceId);
        action.set_data(body);
        net->QueueReceivedAction(std::move(action), NetworkController::ReplyLink::WebService, "http://ev.test/x");
    }
    engine::Engine::RunFrame(0.02f);
}

// Builds the panel under the scene's canvas, so the templates and the canvas have to be in place
// first. The headline is set before the first frame runs, so code run in that frame already has
// its event. Gives null when the prefab can't be made or carries no T.
template <class T>
T* Open(const char* path) {
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(path, Utils::FindCanvas());
    T* panel = go ? go->Get<T>() : nullptr;
    if (panel) panel->SetEventInfo(&g_Headline);
    engine::Engine::RunFrame(0.02f);
    return panel;
}

void Shelter(const engine::Bytes& body, bool asReply) {
    auto* panel = Open<KvShelterMissionEvent>(KvShelterMissionEvent::kTemplatePath);
    if (!panel) return;
    if (asReply) {
        // Sent first so that the reply finds an exchange already asked for. The ids 900 and 901
        // are two of the heroes the entry point put in the inventory.
        panel->SendExchange(KvHeroExchangeElement{}, {900, 901});
        Deliver(KvShelterMissionEvent::SV_EXCHANGE_HERO(), body);
        return;
    }
    Deliver(KvShelterMissionEvent::SV_LOAD_EVENT_DETAIL(), body);
    panel->ButtonNextClick();
    panel->ButtonPrevClick();
    for (const KvHeroExchangeElement& offer : panel->_listExchangeHeroElement) {
        // An offer whose popup doesn't open is skipped, though its frame still runs.
        if (auto* popup = PopupShelterExchangeHero::ShowUp(offer)) {
            // Every input is given the same hero, 900, so an offer with several inputs is
            // submitted with a repeated material.
            for (const auto& input : popup->_listHeroMaterialInput)
                if (input) input->SetListHeroIdMaterial({900});
            popup->ButtonSubmitClick();
        }
        engine::Engine::RunFrame(0.02f);
    }
}

void Easter(const engine::Bytes& body, bool asReply) {
    auto* panel = Open<KvEasterPrayEvent>(KvEasterPrayEvent::kTemplatePath);
    if (!panel) return;
    if (asReply) {
        Deliver(KvEasterPrayEvent::SV_EXCHANGE_ITEM_OF_STATUE(), body);
        return;
    }
    Deliver(KvEasterPrayEvent::SV_LOAD_EVENT_DETAIL(), body);
    Deliver(KvEasterPrayEvent::SV_LOAD_EVENT_DETAIL(), body);
    if (KvBoxEasterStatues* box = panel->m_BoxStatues.get()) {
        box->ShiftRight();
        for (const auto& statue : box->m_ListStatue)
            if (statue) statue->OnClick();
    }
    panel->ButtonActiveClick();
    panel->ButtonRefreshClick();
    panel->ButtonExchangeClick();
    // Forty frames of 0.02 make 0.8 seconds of engine time, in which timed work begun by the
    // presses above can go on before the popup opens.
    for (int i = 0; i < 40; ++i) engine::Engine::RunFrame(0.02f);
    // The popup's data is parsed from the body again rather than taken from the panel, so it
    // doesn't depend on what the presses left there.
    PopupEasterPrayRewards::ShowUp(KvEasterPrayEvent::ParseEventDetail(std::string(body.begin(), body.end())), 1);
}

}  // namespace

// Sets up the engine afresh for each input: restart, templates, canvas, heroes and headline, then
// one reader, one last frame and the stop. Empty input returns before the restart because the
// first byte is needed to choose; a single byte is valid and gives an empty body.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzzsupport::Restart();
    GameContext::GetIntance();  // the server link the panels listen to
    FrameTemplates::RegisterAll();
    ItemCellTemplates::RegisterAll();
    RevealTemplates::RegisterAll();
    CanvasHeroPrefab::RegisterTemplate();
    HeroMaterialInput::RegisterTemplate();
    EventUtils::RegisterTemplate();
    KvEventTemplates::RegisterShelterPanels();
    engine::SceneObject::CreateUi("Canvas")->Add<engine::Canvas>();
    // Four heroes, ids 900 to 903 with 1 to 4 stars; the shelter reader names 900 and 901, so
    // those ids have to stay in step with it.
    for (int i = 0; i < 4; ++i) {
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroId = 900 + i;
        hero->m_Star = 1 + i;
        PlayerInventory::GetInstance().AddHeroModel(hero);
    }
    g_Headline = KvEventHeadlineInfo{};
    g_Headline.m_EventId = 5301;
    g_Headline.m_UrlNext = "events/detail/{eventId}";
    const engine::Bytes body = fuzzsupport::Bytes(data + 1, size - 1);
    // The remainder maps every byte to a reader: 6 % 4 is 2, the Easter detail, and default takes
    // the remaining value, 3.
    switch (data[0] % 4) {
        case 0: Shelter(body, false); break;
        case 1: Shelter(body, true); break;
        case 2: Easter(body, false); break;
        default: Easter(body, true); break;
    }
    engine::Engine::RunFrame(0.02f);
    fuzzsupport::Stop();
    return 0;
}
