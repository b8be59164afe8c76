#pragma once
// A guild's war history (2107): one row per past war with both guilds, the score and the outcome; an
// empty box when there is none, and the no-war notice when the guild home opens it without a war.
#include <cstdint>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "guild/war/GuildWarData.h"

namespace engine {
class SceneObject;
}
class VerticalPoolGroup;

class PopupGuildWarHistory : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/PopupGuildWarHistory";

    // The first visible history row, kept while the game runs.
    static int IndexScrollTo;
    static PopupGuildWarHistory* ShowUp(int64_t clanId, bool showWarningNoWar);
    static void RegisterTemplate();

    void LoadWarHistory(int64_t clanId, bool showWarningNoWar);
    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void ButtonCloseClick();
    int FirstVisibleIndex() const;

    std::vector<GuildWarHistory> m_Histories;
    engine::Ref<VerticalPoolGroup> m_PoolGroup;
    engine::Ref<engine::SceneObject> m_GoBoxNone;
    engine::Ref<engine::SceneObject> m_GoBoxScroll;
    engine::Ref<engine::SceneObject> m_GoBoxMsgNoWar;
};
