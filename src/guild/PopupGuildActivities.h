#pragma once
// The guild's activity log: one row per entry, its date and its lines.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "guild/GuildActivity.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

class CellGuildActivity : public engine::Behaviour {
public:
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
    void Start() override;
    void LoadActivities(const std::vector<GuildActivity>* activities);
    // Sample rows for layout work.
    void TestLog();
    void ButtonCloseClick() { ClosePopup(); }

    engine::Ref<engine::SceneObject> m_GoScrollView;
    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::SceneObject> m_GoCellActivity;
    engine::Ref<engine::SceneObject> m_TransformContent;
};
