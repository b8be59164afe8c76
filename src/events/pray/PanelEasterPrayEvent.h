#pragma once
// The pray event (template 16): three statues on a turning stage. The front statue's buttons unlock
// it or roll its offer again (8011, the first currency) and take the offer (8012, the second currency);
// a tap on a side statue turns it to the front, and every tap opens the statue information popup.
// The carousel turns only with exactly three statues and three controls: any other count shows the
// statues that have a control, with turns off.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"
#include "events/GameEventData.h"
#include "frame/base/BasePopup.h"
#include "frame/base/MonoEventHandler.h"
#include "state/bonus/BonusModel.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class BoxGameEventInfo;
class GridPoolGroup;
class ItemExchangeControl;
class ItemStatueControl;

class PanelEasterPrayEvent : public MonoEventHandler {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/PanelEasterPrayEvent";
    static constexpr int kStatues = 3;

    void LoadEvent(std::shared_ptr<EasterPrayEvent> gameEvent, bool reload);
    void NextClick();
    void PrevClick();
    void StatueClick(int layer, int idStatue);
    void ActiveClick();
    void RefreshClick();
    void ExchangeClick();
    void ShowButton();
    bool Turning() const { return m_Turn != 0; }
    bool TurnsOn() const { return m_TurnsOn; }
    void Update() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    std::vector<engine::Vec3> m_ListPoints;
    std::vector<engine::Ref<ItemStatueControl>> m_ListStatues;
    std::vector<engine::Ref<ItemExchangeControl>> m_ListItemExchange;
    engine::Ref<BoxGameEventInfo> m_BoxGameEventInfo;
    float m_TimeTransition = 10;
    engine::Ref<engine::SceneObject> m_BtnAct1;
    engine::Ref<engine::SceneObject> m_BtnAct2;
    engine::Ref<engine::Text> m_FeeActive;
    engine::Ref<engine::Text> m_FeeExchange;
    engine::Ref<engine::Text> m_Limit;
    engine::Ref<engine::Image> m_IconItemActive;
    engine::Ref<engine::Image> m_IconItemExchange;
    engine::Ref<ItemStatueControl> m_StatueCurr;
    std::shared_ptr<EasterPrayEvent> m_GameEvent;
    BonusModel activePrice;
    BonusModel refreshPrice;
    // Where the statues and currency widgets are made on the first fill.
    engine::Ref<engine::SceneObject> m_StatueGroup;
    engine::Ref<engine::SceneObject> m_ExchangeGroup;

private:
    void MakeControls();
    void StartTurn(int direction);
    void FinishTurn();
    // The cost check, the confirm box and the request of one action.
    void Act(const BonusModel& cost, size_t currency, const char* confirmKey, int service,
             const std::string& url);
    void SetButton(engine::SceneObject* button, const std::string& caption, void (PanelEasterPrayEvent::*click)());

    int m_Turn = 0;  // 1 left-to-right, -1 right-to-left, 0 idle
    bool m_TurnsOn = true;
};

class PopupInfoStatue : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/PopupInfoStatue";
    static PopupInfoStatue* ShowUp(std::shared_ptr<EasterPrayEvent> data, int tabTarget);

    void InitPopup(std::shared_ptr<EasterPrayEvent> data, int tabTarget);
    void TabClick(int tabid);
    void CloseClick();

    engine::Ref<engine::SceneObject> m_TabGroup;
    engine::Ref<GridPoolGroup> m_PoolItem;
    std::shared_ptr<EasterPrayEvent> m_InfoStatue;
    int currTab = -1;
    BonusModel m_ListReward;
};

namespace PrayTemplates {
void RegisterAll();
}  // namespace PrayTemplates
