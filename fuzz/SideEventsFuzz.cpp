// The side event popups' readers on arbitrary replies, dispatched as the network controller hands web
// replies on: the seven-day popup's day list (8000), mission tabs (8009) and mission or discount detail
// (8010), the special popup's list and detail, the travel panel's trip detail (8006) and move (8007), and the
// lunar popup's tab list and tab replies (6130-6140).
// The first byte picks the reader, the rest is the reply.
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "engine/Canvas.h"
#include "engine/SceneObject.h"
#include "events/HttpEventLoader.h"
#include "events/Popup7Days.h"
#include "events/lunar/LunarNewYearPopup.h"
#include "events/panels/EventPanelTemplates.h"
#include "events/special/PopupSpecialEvent.h"
#include "events/travel/PanelTravelEvent.h"
#include "frame/settings/FeedbackTemplates.h"
#include "frame/utils/UtilsScene.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"

namespace {

// Drives one event popup or panel per input through the network controller's own queue. The entry
// point restarts the engine, registers the templates and fills the game context before anything is
// shown, then the first byte modulo 7 picks a case. Feed wraps a reply in an action, queues it as
// a web service reply under the given address and runs one frame, so replies are handed over one
// by one in the order of the calls. Cases that need an earlier reply to get further feed a fixed,
// well-formed one first.
void Feed(NetworkController* net, int id, const engine::Bytes& reply, const std::string& url) {
    pbdson::PbAction action;
    action.set_actionId(id);
    action.set_data(reply);
    net->QueueReceivedAction(std::move(action), NetworkController::ReplyLink::WebService, url);
    engine::Engine::RunFrame(1.0f / 64);
}

// The relative address m/111 of the first event is the tail of the address the 8010 detail is fed
// under, so the two have to change together.
constexpr const char* kTabs =
    R"({"eventList":[{"id":111,"template":15,"urlNext":"m/111"},{"id":112,"template":7,"urlNext":"m/112"}]})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzzsupport::Restart();
    FeedbackTemplates::RegisterAll();
    ItemCellTemplates::RegisterAll();
    EventPanelTemplates::RegisterAll();
    Popup7Days::RegisterTemplates();
    PopupSpecialEvent::RegisterTemplates();
    LunarNewYearPopup::RegisterTemplates();
    GameContext& context = GameContext::GetIntance();
    context.m_UserId = 42;
    context.m_Session = "session";
    HttpEventLoader::URL_BASE = "https://ev.test/";
    HttpEventLoader::URL_EVENT_LIST = "https://ev.test/list/{type}";
    NetworkController* net = context.dataSender ? context.dataSender->m_NetworkController.get() : nullptr;
    if (!net) return 0;
    engine::SceneObject::CreateUi("Canvas")->Add<engine::Canvas>();
    const engine::Bytes reply = fuzzsupport::Bytes(data + 1, size - 1);
    const std::string tabs = kTabs;
    switch (data[0] % 7) {
        case 0:
        case 1:
        case 2: {
            Popup7Days::ShowUp();
            engine::Engine::RunFrame(1.0f / 64);
            // Case 0 stops after the day list. Case 1 gives the input as both tab list and detail,
            // while case 2 puts the fixed kTabs first, so the input is tried as a detail behind a
            // list that is well formed.
            if (data[0] % 7 == 0) {
                Feed(net, 8000, reply, "");
                break;
            }
            Feed(net, 8009, data[0] % 7 == 1 ? reply : engine::Bytes(tabs.begin(), tabs.end()), "");
            Feed(net, 8010, reply, "https://ev.test/m/111");
            break;
        }
        case 3:
        case 4: {
            PopupSpecialEvent::ShowUp();
            engine::Engine::RunFrame(1.0f / 64);
            // The template number follows the byte's parity, not the case: 7 is odd, so each case
            // sees both parities. Byte 4 lands in case 4 with template 206, and byte 11 lands
            // there with 14. Case 3 builds this list too but feeds the input in its place.
            const std::string list = R"({"eventList":[{"id":5,"template":)" +
                                     std::string(data[0] % 2 ? "14" : "206") + R"(,"urlNext":"d/5"}]})";
            Feed(net, 8000, data[0] % 7 == 3 ? reply : engine::Bytes(list.begin(), list.end()), "");
            Feed(net, 8001, reply, "https://ev.test/d/5");
            break;
        }
        case 5: {
            LunarNewYearPopup* lunar = LunarNewYearPopup::ShowUp();
            engine::Engine::RunFrame(1.0f / 64);
            const std::string list = R"({"eventList":[{"id":1,"urlNext":"a"},{"id":2,"urlNext":"b"},)"
                                     R"({"id":3,"urlNext":"c"},{"id":4,"urlNext":"d"}]})";
            // The choice hangs on the total length, as the first byte is spent on the case: 5
            // bytes feed their 4-byte payload as the tab list, 6 bytes feed the fixed list of four
            // tabs.
            Feed(net, 6130, size % 2 ? reply : engine::Bytes(list.begin(), list.end()), "");
            for (int id : {6131, 6132, 6133, 6134}) Feed(net, id, reply, "");
            if (lunar) lunar->ShowTab(1);
            // 6140 is fed on both sides of 6135, and 6137 on both sides of 6136 below, so the
            // second reading meets whatever state the reply in between left.
            for (int id : {6140, 6135, 6140}) Feed(net, id, reply, "");
            if (lunar) lunar->ShowTab(2);
            for (int id : {6137, 6136, 6137, 6138}) Feed(net, id, reply, "");
            if (lunar) lunar->ShowTab(3);
            Feed(net, 6139, reply, "");
            // This last action carries no data at all, whatever the input was.
            Feed(net, 116, {}, "");
            break;
        }
        default: {
            engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(PanelTravelEvent::kTemplatePath, nullptr);
            auto* panel = go ? go->Get<PanelTravelEvent>() : nullptr;
            if (!panel) break;
            // One trip is made by hand, so there is something to choose without a list reply. Its
            // id 1 put into t/{eventId} gives t/1, the tail of the address used for 8006.
            auto travel = std::make_shared<TravelEvent>();
            travel->m_LstTrips.resize(1);
            travel->m_LstTrips[0].m_Id = 1;
            travel->m_LstTrips[0].m_UrlNext = "t/{eventId}";
            panel->LoadEventData(travel);
            panel->ChooseClick(travel->m_LstTrips[0]);
            Feed(net, 8006, reply, "https://ev.test/t/1");
            Feed(net, 8007, reply, "");
            // The detail is read a second time so that it also runs over the state left by the
            // move.
            Feed(net, 8006, reply, "https://ev.test/t/1");
            for (int i = 0; i < 8; ++i) engine::Engine::RunFrame(1.0f / 64);
            break;
        }
    }
    fuzzsupport::Stop();
    return 0;
}
