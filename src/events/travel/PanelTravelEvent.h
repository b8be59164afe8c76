#pragma once
// The travel event (template 14): the player picks a trip, then spends a travel item to move a character
// along the trip's path; chests stand at progress thresholds and are claimed when the character stops on
// them. The server decides every move: the panel asks (8007), shows what the move gave, reloads the trip
// (8006) and walks the character to the node of the new progress at a fixed step per frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Types.h"
#include "events/GameEventData.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class Image;
class SceneObject;
class Template;
class Text;
}  // namespace engine
class ItemModel;
class PathEditor;

class PanelTravelEvent : public MonoEventHandler {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/SpecialEvent/PanelTravelEvent";
    static constexpr const char* kItemBonusShowPath = "Prefabs/GameEvent/SpecialEvent/ItemBonusShow";
    static constexpr const char* ANIM_IDLE = "AnimCharacterIdle";
    static constexpr const char* ANIM_MOVE = "AnimCharacterRun";
    static constexpr int GET_REWARD = 8002;
    static constexpr int GET_INFO_TRIP_EVENT = 8006;
    static constexpr int MOVE = 8007;
    static constexpr float kStep = 0.005f;
    static constexpr float kArrived = 0.001f;
    static constexpr float kBonusEvery = 1.2f;

    static void RegisterTemplate();

    void Update() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void LoadEventData(std::shared_ptr<TravelEvent> gameEvent);
    void ChooseClick(const TripInfo& tripInfo);
    void MoveClick();
    void ChestClick(int id);
    void BackClick();
    void HelpClick();

    engine::Ref<engine::Image> m_BgrEvent;
    engine::Ref<engine::Image> m_BgrTrip;
    engine::Ref<engine::Image> m_Avatar;
    engine::Ref<engine::Image> m_ImgItem;
    engine::Ref<engine::Text> m_NumberMaterial;
    std::vector<engine::Ref<engine::SceneObject>> m_ListChest;
    engine::Ref<PathEditor> m_Path;
    engine::Ref<engine::SceneObject> m_PanelChooseWay;
    std::vector<engine::Ref<engine::SceneObject>> m_ListButtonChooses;
    engine::Ref<engine::SceneObject> m_Charac;
    std::shared_ptr<const engine::Template> m_ItemBonusShow;
    engine::Ref<engine::SceneObject> m_TrfBonus;

    std::shared_ptr<TravelEvent> m_EventData;
    int m_IdTrip = -1;
    bool m_IsMove = false;
    bool m_EndTrip = false;
    std::string urlEventDetail;
    engine::Vec3 posTarget;
    // The animator state last asked of the character.
    std::string m_CharacState;

private:
    TripInfo* ChosenTrip();
    void OnTripReply(const engine::Bytes* data);
    void OnMoveReply(const engine::Bytes* data);
    engine::SceneObject* PathNode(int progress);
    void PlayCharac(const char* state);
    engine::Routine ShowBonus(std::vector<std::shared_ptr<ItemModel>> items);
};
