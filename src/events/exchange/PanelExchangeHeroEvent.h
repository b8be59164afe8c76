#pragma once
// The hero exchange event (template 12): offers are pages of a snapping carousel; an offer opens
// PopupRewardShelterMission, where requirement slots are filled from the hero picker. The exchange is
// 8002; only a reply of status 0 takes the given heroes out of the inventory (their gear back to the
// bag); any other status shows the server's text and reloads. The panel reloads itself with 8004.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "events/GameEventData.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class Image;
class SceneObject;
class ScrollView;
class Text;
}  // namespace engine
class BoxGameEventInfo;
class HorizontalPoolGroup;

class PopupRewardShelterMission : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/PopupRewardShelterMissionEvent";
    static constexpr const char* kGameItemPath = "Prefabs/ItemInfo/GameItem";
    static constexpr const char* kMissingColor = "#E4614B";
    using ActionCallback =
        std::function<void(const std::string& selection, const std::string& url, const std::vector<int64_t>& list)>;

    static PopupRewardShelterMission* ShowUp();
    void ShowData(const ExchangeHeroItem& model);
    void ActionClick();
    void CloseClick();

    engine::Ref<engine::Text> m_TitleReward;
    engine::Ref<engine::Text> m_TitleReq;
    engine::Ref<engine::Text> m_ActionLabel;
    engine::Ref<HorizontalPoolGroup> m_PoolGroupReward;
    engine::Ref<engine::SceneObject> m_PanelReq;
    ActionCallback m_ActionCb;
    ExchangeHeroItem m_ExchangeItem;
    std::string listItemSelect;
    // The pairs [5, hero id] of the chosen heroes; ids keep all 64 bits.
    std::vector<int64_t> listDataHeroBonus;
    int numberReq = 0;
    bool checkEnoughReqItem = true;
};

class PanelExchangeHeroEvent : public MonoEventHandler {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/PanelExchangeHeroEvent";

    void LoadEventData(const std::string& urlEventDetail, std::shared_ptr<GameExchangeHeroEvent> gameEvent);
    void LoadEvent(std::shared_ptr<GameExchangeHeroEvent> gameEvent);
    void ReloadEvent();
    void OpenExchange(const ExchangeHeroItem& item);
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    engine::Ref<engine::ScrollView> m_ScrollRect;
    engine::Ref<BoxGameEventInfo> m_BoxEventInfo;
    engine::Ref<engine::Image> m_ImgBgr;
    std::shared_ptr<GameExchangeHeroEvent> m_GameEvent;
    std::string m_UrlEventDetail;
    std::vector<int64_t> listIdHeroSelect;
    // The exchange URL in flight; only its reply is taken.
    std::string m_UrlExchange;

private:
    void OnExchangeReply(const engine::Bytes* data);
    void OnReloadReply(const engine::Bytes* data);
};

namespace HeroExchangeTemplates {
void RegisterAll();
}  // namespace HeroExchangeTemplates
