#pragma once
// One quest of the tavern board: its reward, rank and time, and the buttons of its state (lock or
// unlock and the time of a waiting quest; cancel and the countdown of a running one; complete for a
// finished one). A tap on the cell opens the quest popup.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class SceneObject;
class Slider;
class Text;
class TreeBuilder;
}  // namespace engine
class GameItem;
class TarvenQuestInfo;
class TarvenQuestStar;
class TextCountdown;

class CellTarvenQuest : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Tarven/CellTarvenQuest";

    static void RegisterTemplate();
    // The cell's widgets on b, which lies at path from the template root ("" or ending in "/").
    static void Build(engine::TreeBuilder& b, const std::string& path);

    void SetQuestInfo(std::shared_ptr<TarvenQuestInfo> questInfo);
    void ReloadCell();
    int GetQuestId() const;
    void OnQuestClick();
    void ButtonLockClick();
    void ButtonUnlockClick();
    void ButtonSpeedUpClick();
    void ButtonCompletedClick();
    void ButtonCancelClick();
    void HideAllButtonAction();

    engine::Ref<GameItem> m_GameItemUI;
    engine::Ref<engine::SceneObject> m_GoButtonComplete;
    engine::Ref<engine::SceneObject> m_GoButtonSpeedUp;
    engine::Ref<engine::SceneObject> m_GoButtonCancel;
    engine::Ref<engine::SceneObject> m_GoButtonLock;
    engine::Ref<engine::SceneObject> m_GoButtonUnlock;
    engine::Ref<TarvenQuestStar> m_QuestStar;
    engine::Ref<engine::Text> m_TextGemSpeedUp;
    engine::Ref<engine::SceneObject> m_GoClock;
    engine::Ref<engine::Text> m_TextTimeClock;
    engine::Ref<engine::SceneObject> m_GoGroupTime;
    engine::Ref<engine::SceneObject> m_GoSlider;
    engine::Ref<TextCountdown> m_TextCountdown;
    // The cell's own button: a tap opens the quest popup.
    engine::Ref<engine::Button> m_BtnCell;
    std::shared_ptr<TarvenQuestInfo> m_QuestInfo;
};
