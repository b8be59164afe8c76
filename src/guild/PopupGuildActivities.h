#pragma once
// The guild's activity log: one row per entry, its date and its lines, in a recycling list (a log of
// thousands of entries opens within a frame).
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "guild/GuildActivity.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class VerticalPoolGroup;

class CellGuildActivity : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/CellGuildActivity";
    static void RegisterTemplate();

    void SetActivity(const GuildActivity& activity);

    engine::Ref<engine::Text> m_TextDate;
    engine::Ref<engine::Text> m_TextLog;
};

class PopupGuildActivities : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/PopupGuildActivities";

    static PopupGuildActivities* ShowUp(const std::vector<GuildActivity>& activities);
    static void RegisterTemplate();

    void Awake() override;
    void LoadActivities(const std::vector<GuildActivity>* activities);
    // Sample rows for layout work.
    void TestLog();
    void ButtonCloseClick() { ClosePopup(); }

    engine::Ref<engine::SceneObject> m_GoScrollView;
    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<VerticalPoolGroup> m_PoolActivity;
    std::vector<GuildActivity> m_Activities;
};
