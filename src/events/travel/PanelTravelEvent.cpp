/*
 * Runs the travel board, from choosing a trip to walking its path and opening its chests. The
 * chosen trip is kept by id and looked up in the event's list when needed. A successful move reply
 * shows the rewards, sets m_IsMove and asks for the trip's detail again; the detail reply brings
 * the new progress and sets posTarget, and Update then walks the character there and clears both.
 * While m_IsMove is set, further moves, the way back and help are refused.
 */
#include "events/travel/PanelTravelEvent.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/JsonReader.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "events/EventJsonReader.h"
#include "events/HttpEventLoader.h"
#include "events/PopupGameEvents.h"
#include "events/panels/EventPanelSupport.h"
#include "events/travel/PathEditor.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupShowGameItems.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/ItemBonusShow.h"

namespace {

// A null payload becomes empty text, so the callers need no pointer test of their own.
std::string Body(const engine::Bytes* data) { return data ? std::string(data->begin(), data->end()) : ""; }

void SetSprite(const engine::Ref<engine::Image>& image, const std::string& path) {
    if (image) image->SetSprite(PopupGameEvents::LoadEventSprite(path));
}

float Distance(engine::Vec3 a, engine::Vec3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

bool IsZero(engine::Vec3 v) { return v.x == 0 && v.y == 0 && v.z == 0; }

}  // namespace

// The pointer leads into the event's own list, so it must not be kept across a new LoadEventData.
// It is null when there is no event or no trip has the chosen id.
TripInfo* PanelTravelEvent::ChosenTrip() {
    if (!m_EventData) return nullptr;
    for (TripInfo& trip : m_EventData->m_LstTrips)
        if (trip.m_Id == m_IdTrip) return &trip;
    return nullptr;
}

void PanelTravelEvent::LoadEventData(std::shared_ptr<TravelEvent> gameEvent) {
    m_EventData = std::move(gameEvent);
    if (m_PanelChooseWay) m_PanelChooseWay->SetActive(true);
    if (!m_EventData) return;
    SetSprite(m_BgrEvent, m_EventData->m_PathImageBgr);
    engine::Ref<PanelTravelEvent> self(this);
    for (size_t i = 0; i < m_ListButtonChooses.size(); ++i) {
        engine::SceneObject* go = m_ListButtonChooses[i].get();
        if (!go) continue;
        const bool has = i < m_EventData->m_LstTrips.size();
        go->SetActive(has);
        if (!has) continue;
        const TripInfo& trip = m_EventData->m_LstTrips[i];
        if (auto* image = go->Get<engine::Image>())
            image->SetSprite(PopupGameEvents::LoadEventSprite(trip.m_PathButton));
        if (auto* button = go->Get<engine::Button>()) {
            // The buttons are reused from one load to the next; without this, old listeners would
            // stay and one click would ask for several trips.
            button->onClick.RemoveAllListeners();
            // Captures the index, not the trip, and checks it again at the click, because the
            // event may have been replaced by one with fewer trips.
            button->onClick.AddListener([self, i] {
                if (self && self->m_EventData && i < self->m_EventData->m_LstTrips.size())
                    self->ChooseClick(self->m_EventData->m_LstTrips[i]);
            });
        }
    }
}

void PanelTravelEvent::ChooseClick(const TripInfo& tripInfo) {
    // Kept as the mark by which OnTripReply knows its reply, and asked again after a move.
    // Choosing another trip before the answer comes changes it, so the earlier answer is dropped.
    urlEventDetail = HttpEventLoader::GetUrlTripDetail(tripInfo.m_UrlNext, tripInfo.m_Id);
    m_IdTrip = tripInfo.m_Id;
    if (m_DataSender && !urlEventDetail.empty())
        m_DataSender->RequestEvent(GET_INFO_TRIP_EVENT, urlEventDetail);
}

void PanelTravelEvent::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId == GET_INFO_TRIP_EVENT)
        OnTripReply(data);
    else if (eventId == MOVE)
        OnMoveReply(data);
}

// Clamps progress to the path: with 11 nodes, 12 logs a warning and gives node 10, and a negative
// value gives node 0. Without a path or nodes the result is null.
engine::SceneObject* PanelTravelEvent::PathNode(int progress) {
    if (!m_Path || m_Path->path_objs.empty()) return nullptr;
    const int count = static_cast<int>(m_Path->path_objs.size());
    if (progress >= count) {
        engine::Debug::LogWarning("---- Trip progress " + std::to_string(progress) + " past the path's " +
                                  std::to_string(count) + " nodes: the last node");
        progress = count - 1;
    }
    return m_Path->path_objs[progress < 0 ? 0 : progress].get();
}

void PanelTravelEvent::PlayCharac(const char* state) {
    m_CharacState = state;
    if (!m_Charac) return;
    if (auto* animator = m_Charac->FindInChildren<engine::Animator>(true)) animator->Play(state);
}

void PanelTravelEvent::OnTripReply(const engine::Bytes* data) {
    // Only the reply of the chosen trip's detail.
    NetworkController* net = NetworkController::GetInstance();
    if (!net || net->CurrentReplyLink() != NetworkController::ReplyLink::WebService ||
        net->CurrentReplyUrl() != urlEventDetail)
        return;
    TripInfo* trip = ChosenTrip();
    const std::string text = Body(data);
    if (!trip || !engine::ReadJson(text).is_object()) return;
    // Parsed into the trip inside the event's list, so MoveClick, ChestClick and HelpClick read
    // the refreshed data.
    HttpEventLoader::ParseTripEvent(text, *trip);
    // Set by an earlier reply whose progress stood on the last chest. The character goes back to
    // node 0 so that the next walk starts at the beginning of the path.
    if (m_EndTrip) {
        m_EndTrip = false;
        if (engine::SceneObject* first = PathNode(0); first && m_Charac) {
            m_Charac->SetActive(false);
            m_Charac->transform()->SetPosition(first->transform()->position());
            m_Charac->SetActive(true);
        }
    }
    SetSprite(m_BgrTrip, trip->m_PathBgr);
    SetSprite(m_Avatar, trip->m_PathAvatar);
    // Avoids wrapping below zero on an empty list. The 0 is then never compared, as the loop skips
    // chests without a reward.
    const size_t last = trip->m_ListRewards.empty() ? 0 : trip->m_ListRewards.size() - 1;
    for (size_t i = 0; i < m_ListChest.size(); ++i) {
        engine::SceneObject* chest = m_ListChest[i].get();
        if (!chest) continue;
        const bool has = i < trip->m_ListRewards.size();
        chest->SetActive(has);
        if (!has) continue;
        const NodeOfTrip& node = trip->m_ListRewards[i];
        if (auto* image = chest->Get<engine::Image>())
            image->SetSprite(PopupGameEvents::LoadEventSprite(
                trip->m_PathChest + (trip->m_Progress < node.m_Threshold ? "_close" : "_open")));
        if (auto* label = chest->FindInChildren<engine::Text>(true)) label->SetText(node.m_DescThreshold);
        // Only a chest whose threshold equals the progress goes on to the claim, so chests already
        // passed are not claimed again at later stops.
        if (trip->m_Progress != node.m_Threshold) continue;
        if (i == last) m_EndTrip = true;
        // An empty URL or "x" means that there is nothing to claim at this chest.
        if (!node.m_UrlReward.empty() && node.m_UrlReward != "x")
            EventPanelSupport::SendAction(m_DataSender.get(), GET_REWARD,
                                          HttpEventLoader::GetRewardNodeTrip(node.m_UrlReward));
    }
    if (engine::SceneObject* target = PathNode(trip->m_Progress < 1 ? 0 : trip->m_Progress)) {
        // During a move only the target is set and Update does the walking; otherwise, as when a
        // trip is first opened, the character is placed at once.
        if (m_IsMove) {
            posTarget = target->transform()->position();
            PlayCharac(ANIM_MOVE);
        } else if (m_Charac) {
            m_Charac->transform()->SetPosition(target->transform()->position());
        }
    }
    if (m_NumberMaterial) {
        const auto items = trip->m_TypeItemUse.ToListModelObject(false);
        if (!items.empty())
            m_NumberMaterial->SetText(std::to_string(BonusModel::GetNumberItemInInventory(items.front())));
    }
    if (!trip->m_PathImgType.empty()) SetSprite(m_ImgItem, trip->m_PathImgType);
    // Hidden only after a valid reply has been drawn, so a failed request leaves the choice of
    // trips on screen.
    if (m_PanelChooseWay) m_PanelChooseWay->SetActive(false);
}

void PanelTravelEvent::MoveClick() {
    TripInfo* trip = ChosenTrip();
    if (m_IsMove || !trip) return;
    const std::string url = HttpEventLoader::GetUrlMove(trip->m_UrlMove);
    if (m_DataSender && !url.empty()) m_DataSender->RequestEvent(MOVE, url);
}

void PanelTravelEvent::OnMoveReply(const engine::Bytes* data) {
    const std::string text = Body(data);
    engine::Debug::LogError("---- Move reply: " + text);
    const nlohmann::json reply = engine::ReadJson(text);
    if (!reply.is_object() || !EventJsonReader::Succeeded(reply) || !ChosenTrip()) return;
    // "detail" is the text of the move's reward list; anything else gives none.
    const std::vector<int64_t> numbers = EventJsonReader::LongArrayText(reply, "detail");
    if (!numbers.empty()) {
        std::vector<std::shared_ptr<ItemModel>> items;
        if (auto received = BonusModel::ParseBonusReceived(numbers, true))
            for (const ModelObject& model : received->ToListModelObject(false))
                if (model.Item()) items.push_back(model.Item());
        if (!items.empty()) StartCoroutine(ShowBonus(std::move(items)));
    }
    // Must be set before the detail reply is handled, since OnTripReply uses it to choose between
    // walking and placing. Update stays idle meanwhile, as posTarget is still zero.
    m_IsMove = true;
    if (m_DataSender && !urlEventDetail.empty())
        m_DataSender->RequestEvent(GET_INFO_TRIP_EVENT, urlEventDetail);
}

// Takes the list by value because the coroutine goes on after OnMoveReply has returned; a
// reference would dangle after the first wait.
engine::Routine PanelTravelEvent::ShowBonus(std::vector<std::shared_ptr<ItemModel>> items) {
    for (const auto& item : items) {
        if (m_ItemBonusShow && m_TrfBonus) {
            engine::SceneObject* go = engine::Instantiate(m_ItemBonusShow, m_TrfBonus.get());
            if (auto* show = go ? go->Get<ItemBonusShow>() : nullptr) {
                show->FillData(item);
                go->SetActive(true);
            }
        }
        co_await engine::WaitForSeconds{kBonusEvery};
    }
}

void PanelTravelEvent::Update() {
    if (!m_IsMove || IsZero(posTarget) || !m_Charac) return;
    engine::Transform* tf = m_Charac->transform();
    const engine::Vec3 at = tf->position();
    const float left = Distance(at, posTarget);
    // Each call moves at most kStep. When four steps are left, k is 0.25 and the character covers
    // a quarter of the way; within one step it lands on the target, so it cannot overshoot.
    if (left <= kStep) {
        tf->SetPosition(posTarget);
    } else {
        const float k = kStep / left;
        tf->SetPosition({at.x + (posTarget.x - at.x) * k, at.y + (posTarget.y - at.y) * k,
                         at.z + (posTarget.z - at.z) * k});
    }
    if (Distance(tf->position(), posTarget) <= kArrived) {
        m_IsMove = false;
        // A zero target means none, which keeps Update idle until the next detail reply of a move.
        posTarget = {};
        PlayCharac(ANIM_IDLE);
    }
}

void PanelTravelEvent::ChestClick(int id) {
    TripInfo* trip = ChosenTrip();
    // The id is the chest's place on the board, and a trip may have fewer rewards than the board
    // has chests.
    if (!trip || id < 0 || id >= static_cast<int>(trip->m_ListRewards.size())) return;
    auto preview = BonusModel::ParseBonusPreview(trip->m_ListRewards[id].m_ListReward);
    PopupShowGameItems::ShowUp(I2LanguagesHelper::GetTranslation("LBL_REWARD_PREVIEW"),
                               preview ? preview->ToListModelObject(false) : std::vector<ModelObject>{},
                               true);
}

void PanelTravelEvent::BackClick() {
    if (m_IsMove) return;
    if (m_PanelChooseWay) m_PanelChooseWay->SetActive(true);
}

void PanelTravelEvent::HelpClick() {
    TripInfo* trip = ChosenTrip();
    if (m_IsMove || !trip) return;
    PopupHelp::showYourself(trip->m_Desc);
}
