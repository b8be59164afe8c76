// The event centre's list reply (through a live host: filtering, grouping, the tab list) and the
// new-event notice's background, banner and reward fields (through the notice popup). The first byte
// picks which, the rest is the input.
#include "FuzzSupport.h"
#include "engine/Canvas.h"
#include "engine/SceneObject.h"
#include "events/KvTextBannerUI.h"
#include "events/PopupGameEvents.h"
#include "events/PopupNotifyNewEvent.h"
#include "frame/settings/FeedbackTemplates.h"
#include "frame/utils/UtilsScene.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/ShopNotification.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzzsupport::Restart();
    FeedbackTemplates::RegisterAll();
    ItemCellTemplates::RegisterAll();
    KvEvent::KvTextBannerUI::RegisterTemplate();
    PopupGameEvents::RegisterTemplates();
    PopupNotifyNewEvent::RegisterTemplate();
    engine::SceneObject::CreateUi("Canvas")->Add<engine::Canvas>();
    const engine::Bytes input = fuzzsupport::Bytes(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(PopupGameEvents::kTemplatePath, nullptr);
        if (auto* host = go ? go->Get<PopupGameEvents>() : nullptr) {
            host->ProcessKEvent(8000, &input);
            host->ProcessKEvent(8000, &input);
            (void)host->groupEvents();
        }
    } else {
        auto notice = std::make_shared<ShopNotification>(std::string(input.begin(), input.end()));
        if (auto* popup = PopupNotifyNewEvent::ShowUp(notice)) popup->ClosePopup();
    }
    engine::Engine::RunFrame(0.02f);
    fuzzsupport::Stop();
    return 0;
}
