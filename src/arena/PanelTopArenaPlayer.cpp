/*
 * Shows a list of players handed in from outside, next to a countdown with a title; it sends no
 * request of its own. Awake ties the pooled cells to the player records, and ShowTopPlayer then
 * only replaces the items.
 */
#include "arena/PanelTopArenaPlayer.h"

#include "arena/ArenaPlayer.h"
#include "arena/CellTopArena.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/timers/TextCountdown.h"

namespace {

constexpr engine::Vec2 kCellSize{680, 104};

}  // namespace

void PanelTopArenaPlayer::Awake() {
    if (!m_PoolTopPlayer) return;
    // m_ArenaType is read when a cell is filled, not when the callback is bound, so it can be set
    // after Awake but should be set before ShowTopPlayer. The panel is held through a Ref that is
    // tested before use.
    m_PoolTopPlayer->howToUseCellData(
        [self = engine::Ref<PanelTopArenaPlayer>(this)](engine::SceneObject* go, const PoolItem& item) {
            auto* cell = go ? go->Get<CellTopArena>() : nullptr;
            const auto* player = item.As<std::shared_ptr<ArenaPlayer>>();
            if (cell && player && self) cell->SetData(*player, self->m_ArenaType);
        });
}

void PanelTopArenaPlayer::Start() {
    if (m_CellTemplate) m_CellTemplate->SetActive(false);
}

void PanelTopArenaPlayer::ShowTopPlayer(const std::vector<std::shared_ptr<ArenaPlayer>>& players) {
    if (m_PoolTopPlayer)
        m_PoolTopPlayer->setAdapter(std::vector<PoolItem>(players.begin(), players.end()), true);
}

void PanelTopArenaPlayer::SetCountDown(int seconds) {
    if (m_TextCountdown) m_TextCountdown->SetCountdownTime(seconds);
}

void PanelTopArenaPlayer::SetCountDown(const std::string& title, int seconds) {
    // A missing title text does not stop the countdown from being set.
    if (m_TextTitle) m_TextTitle->SetText(title);
    SetCountDown(seconds);
}

void PanelTopArenaPlayer::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        using namespace DialogTemplates;
        Centred(b, {0, 0}, {720, 640});
        b.Add<engine::Image>().Add<PanelTopArenaPlayer>();
        // These paths name the children added further down, so a renamed child needs its path
        // changed here as well.
        b.Ref(&PanelTopArenaPlayer::m_PoolTopPlayer, "ListTopPlayer")
            .Ref(&PanelTopArenaPlayer::m_CellTemplate, "CellTemplate")
            .Ref(&PanelTopArenaPlayer::m_TextCountdown, "TextCountdown")
            .Ref(&PanelTopArenaPlayer::m_TextTitle, "TextTitle");
        TextChild(b, "TextTitle", {-120, 290}, {400, 36}, 24);
        b.Child("TextCountdown", [](engine::TreeBuilder& t) {
            Centred(t, {220, 290}, {240, 36});
            t.Add<engine::Text>([](engine::Text& text) {
                text.SetFontSize(24);
                text.SetRaycastTarget(false);
            });
            t.Add<TextCountdown>();
            // The path counts from the template's root, not from t, so it names the very node that
            // t is building.
            t.Ref(&TextCountdown::m_TextTime, "TextCountdown");
        });
        b.Child("CellTemplate", [](engine::TreeBuilder& t) { Centred(t, {0, 0}, kCellSize); });
        VerticalPoolGroupTemplates::ListChild(b, "ListTopPlayer", {0, -30}, {kCellSize.x, 560}, kCellSize,
                                              CellTopArena::kTemplatePath);
    });
}
