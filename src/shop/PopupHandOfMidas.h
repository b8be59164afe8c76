#pragma once
// The gold exchange: a free portion of gold that returns after a countdown and two portions bought
// with gems, as the game server offers them (350); a choice is paid out by the server (351). It also
// carries the home tutorial's gold step.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "frame/timers/TimeStruct.h"

namespace engine {
class SceneObject;
class Text;
class TreeBuilder;
}  // namespace engine

// One option: its gold, its fee and the active or greyed button.
class GroupHandOfMidas : public engine::Behaviour {
public:
    static void Build(engine::TreeBuilder& b, const std::string& path);

    void SetData(int indexItem, int value, int fee, bool enable);
    void SetEnable(bool enable);
    // Runs itemClickCB with the index + 1, the number the server expects.
    void ReceiveClick();

    engine::Ref<engine::Text> m_TextValue;
    engine::Ref<engine::Text> m_TextFee;  // may be absent
    engine::Ref<engine::Text> m_LabelButton;
    engine::Ref<engine::SceneObject> m_ButtonReceive;
    engine::Ref<engine::SceneObject> m_ButtonGray;
    std::function<void(int)> itemClickCB;
    int indexItem = 0;
};

class PopupHandOfMidas : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/PopupHandOfMidas";
    static constexpr int GROUP_FREE = 0;
    static constexpr int GROUP_GEM_0 = 1;
    static constexpr int GROUP_GEM_1 = 2;
    static constexpr int kTutorialGold = 33;

    // The eight numbers of a 350 reply; a shorter reply reads its missing numbers as 0, which leaves
    // those options inactive.
    struct Status {
        int goldFree = 0;
        int64_t secondsToFree = 0;
        int goldGem0 = 0;
        bool gem0Available = false;
        int feeGem0 = 0;
        int goldGem1 = 0;
        bool gem1Available = false;
        int feeGem1 = 0;
    };
    static Status ReadStatus(const std::vector<int64_t>& numbers);

    static PopupHandOfMidas* ShowUp();
    static void RegisterTemplate();

    void Start() override;
    void Update() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void ReceiveClick(int index);
    void ButtonCloseClick();
    void LoadCurrentTutorial();
    void SetUpUIForTutorial(int tutId);
    void TutorialTextCompleted(int tutId);
    void TurnOffAllUI();

    std::array<engine::Ref<GroupHandOfMidas>, 3> m_GroupHandOfMidas;
    engine::Ref<engine::Text> m_TextTime;
    engine::Ref<engine::SceneObject> m_TimeCountdown;
    TimeStruct timeCountdown;
    engine::Ref<engine::SceneObject> m_GoButtonClose;
    engine::Ref<engine::SceneObject> m_GoPointHandClose;
    engine::Ref<engine::SceneObject> m_GoPointHandCollect;
    bool m_OnTutorial = false;

private:
    void ShowStatus(const engine::Bytes* data);
    void ShowReward(const engine::Bytes* data);
    void ShowTime();
};
