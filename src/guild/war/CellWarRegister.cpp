/*
 * Shows one member's war registration and, where editing is allowed, lets the user pick or drop
 * that member. SetPlayerRegister fills the row and chooses between a plain tick and a toggle;
 * Listen hooks up the toggle once. A flip is put to m_OnChange, which can refuse it, and the
 * toggle is then set back so that it agrees with m_Player.
 */
#include "guild/war/CellWarRegister.h"

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "frame/base/Faces.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/PlayerText.h"
#include "guild/war/WarTemplates.h"
#include "heroes/HeroesLineup.h"
#include "heroes/PlayerAvatar.h"
#include "state/context/GameContext.h"

namespace {
constexpr engine::Vec2 kCellSize{900, 110};
}

void CellWarRegister::Listen() {
    // SetPlayerRegister calls this on every fill, and a second listener would report each flip
    // twice. While the toggle is unbound the flag stays false, so a later call can still attach.
    if (m_Listening || !m_ToggleTick) return;
    m_Listening = true;
    // The listener holds a Ref instead of a bare this, so it can tell when the cell is gone and do
    // nothing.
    engine::Ref<CellWarRegister> self(this);
    m_ToggleTick->onValueChanged.AddListener([self](bool on) {
        if (!self) return;
        // The index is read at the moment of the flip, so a refilled row reports its current
        // player. With no callback set, every change is accepted.
        const bool accepted = !self->m_OnChange || self->m_OnChange(self->m_Player.m_Index, on);
        // A refused tick arrives with on = true, leaves m_SelectForWar as it was and sets the
        // toggle to false. Doing this without notifying keeps the reversal from entering this
        // listener as another change.
        if (accepted)
            self->m_Player.m_SelectForWar = on;
        else if (self->m_ToggleTick)
            self->m_ToggleTick->SetIsOnWithoutNotify(!on);
    });
}

void CellWarRegister::SetPlayerRegister(const PlayerGuildWarRegister& player, bool allowEdit) {
    m_Player = player;
    Listen();
    if (m_Avatar) {
        m_Avatar->SetAvatar(player.m_TypeAvatar, player.m_AvatarId, player.m_Level);
        m_Avatar->SetAvatarFrame(player.m_AvatarFrameId);
    }
    // Indices count from 0 and the label from 1: index 0 reads "1", while m_OnChange still gets 0.
    if (m_TextIndex) m_TextIndex->SetText(std::to_string(player.m_Index + 1));
    PlayerText::SetPlain(m_TextName.get(), player.m_Playername);
    // Tick and toggle share one place, so each branch hides the other. For a reader the tick
    // itself appears only if the member is picked.
    if (allowEdit) {
        if (m_GoTick) m_GoTick->SetActive(false);
        if (m_ToggleTick) {
            m_ToggleTick->sceneObject()->SetActive(true);
            // The listener is already attached here; a notifying setter would report the fill as
            // the user's choice.
            m_ToggleTick->SetIsOnWithoutNotify(player.m_SelectForWar);
        }
    } else {
        if (m_ToggleTick) m_ToggleTick->sceneObject()->SetActive(false);
        if (m_GoTick) m_GoTick->SetActive(player.m_SelectForWar);
    }
    const bool own = player.m_PlayerId == GameContext::GetIntance().m_UserId;
    // Other rows are set to white explicitly, so a reused row loses the own-player colour.
    if (m_Background) m_Background->SetColor(own ? kOwnRow : engine::Color{1, 1, 1, 1});
    if (m_Lineup) m_Lineup->SetLineup(player.m_LstHeroModel, false, false);
}

void CellWarRegister::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        Centred(b, {0, 0}, kCellSize);
        b.Add<engine::Image>([](engine::Image& image) {
             image.SetRaycastTarget(false);
             Faces::Set(image, Faces::kCell);
         }).Add<CellWarRegister>();
        // The empty path is the template root, whose Image is the row's background.
        b.Ref(&CellWarRegister::m_Background, "")
            .Ref(&CellWarRegister::m_Avatar, "PlayerAvatar")
            .Ref(&CellWarRegister::m_TextIndex, "TextIndex")
            .Ref(&CellWarRegister::m_TextName, "TextName")
            .Ref(&CellWarRegister::m_Lineup, "Lineup")
            .Ref(&CellWarRegister::m_GoTick, "Tick")
            .Ref(&CellWarRegister::m_ToggleTick, "ToggleTick");
        TextChild(b, "TextIndex", {-420, 0}, {50, 40}, 26);
        PlayerAvatar::BuildChild(b, "PlayerAvatar/", {-350, 0}, 86);
        TextChild(b, "TextName", {-210, 0}, {190, 34}, 22);
        WarTemplates::LineupChild(b, "", "Lineup", {110, 0}, 70);
        b.Child("Tick", [](engine::TreeBuilder& t) {
            Centred(t, {400, 0}, {48, 48});
            Faces::Add(t, Faces::kCheck);
        });
        // The leader's box: a field with a tick shown while the member is picked.
        b.Child("ToggleTick", [](engine::TreeBuilder& t) {
            Centred(t, {400, 0}, {56, 56});
            // Unlike the row's background, this image keeps its raycast setting, as the toggle
            // needs a surface to take clicks.
            t.Add<engine::Image>([](engine::Image& image) {
                 Faces::Set(image, Faces::kField);
             }).Add<engine::Toggle>([](engine::Toggle& toggle) { toggle.SetIsOnWithoutNotify(false); });
            t.Child("Checkmark", [](engine::TreeBuilder& mark) {
                Centred(mark, {0, 0}, {48, 48});
                Faces::Add(mark, Faces::kCheck);
            });
        });
        // The checkmark is a child added after the Toggle, so it is tied to its parent here. As
        // the toggle's graphic, it shows and hides with the toggle's state.
        b.Link("ToggleTick/Checkmark", [](engine::SceneObject* target) {
            auto* toggle = target->parent() ? target->parent()->Get<engine::Toggle>() : nullptr;
            auto* mark = target->Get<engine::Image>();
            if (!toggle || !mark) return false;
            toggle->graphic = engine::Ref<engine::Graphic>(mark);
            return true;
        });
    });
}
