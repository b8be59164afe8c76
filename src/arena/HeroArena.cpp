/*
 * Fills one rival row from an ArenaPlayer and passes its two clicks on to callbacks supplied by
 * the row's owner. SetHeroArena stores the player, clears both callbacks and then paints the
 * parts, so the owner has to assign cb_HeroClick and cb_FightClick after that call, and again
 * after each refill. RegisterTemplate builds the node tree whose names the Ref bindings look up.
 */
#include "arena/HeroArena.h"

#include "arena/ArenaPlayer.h"
#include "content/DbManager.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/PlayerText.h"
#include "frame/utils/Utils.h"
#include "heroes/CanvasHero.h"
#include "state/context/GameContext.h"
#include "state/models/HeroModel.h"

void HeroArena::SetHeroArena(std::shared_ptr<ArenaPlayer> player) {
    m_Player = std::move(player);
    sceneObject()->SetActive(true);
    // A row refilled for another player must not keep the former handlers; until new ones are set,
    // clicks do nothing.
    cb_HeroClick = nullptr;
    cb_FightClick = nullptr;
    // A null player leaves the row active with its parts as they were, and Click_Fight does
    // nothing.
    if (!m_Player) return;
    const bool own = m_Player->m_UserId == GameContext::GetIntance().m_UserId;
    if (m_CanvasHero) {
        const DbManager& db = DbManager::GetInstance();
        auto hero = db.GetHeroModel(m_Player->m_Avatar);
        if (!hero) hero = db.GetHeroModel(kDefaultHeroKey);
        if (hero) m_CanvasHero->SetHeroInforUnity(*hero);
        m_CanvasHero->SetFacingDirection(own ? GameDirection::LEFT : GameDirection::RIGHT);
        // The figure keeps this callback, so it carries a Ref that is tested on each click instead
        // of a bare this.
        m_CanvasHero->SetClickCallback([self = engine::Ref<HeroArena>(this)] {
            if (self) self->Click_Hero();
        });
    }
    if (m_TextPower) m_TextPower->SetText(Utils::FormatA(m_Player->m_Power));
    PlayerText::SetPlain(m_TextName.get(), m_Player->m_Playername);
    if (m_Point) m_Point->SetText(std::to_string(m_Player->m_ArenaPoint));
    // Both marks sit at the same spot in the template, so one is switched on exactly when the
    // other is off.
    if (m_GoChallenge) m_GoChallenge->SetActive(!own);
    if (m_GoOwn) m_GoOwn->SetActive(own);
}

void HeroArena::Click_Hero() {
    if (cb_HeroClick) cb_HeroClick();
}

// Reports the id of the player set last, so the owner needs no link from row to player.
void HeroArena::Click_Fight() {
    if (cb_FightClick && m_Player) cb_FightClick(m_Player->m_UserId);
}

void HeroArena::Hide() { sceneObject()->SetActive(false); }

void HeroArena::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        using namespace DialogTemplates;
        Centred(b, {0, 0}, {220, 320});
        b.Add<HeroArena>();
        b.Ref(&HeroArena::m_CanvasHero, "CanvasHero")
            .Ref(&HeroArena::m_TextName, "TextName")
            .Ref(&HeroArena::m_TextPower, "TextPower")
            .Ref(&HeroArena::m_Point, "TextPoint")
            .Ref(&HeroArena::m_GoChallenge, "ButtonFight")
            .Ref(&HeroArena::m_GoOwn, "ImageOwn");
        b.Child("CanvasHero", [](engine::TreeBuilder& hero) {
            Centred(hero, {0, 40}, {200, 200});
            CanvasHero::Build(hero, "CanvasHero/");
        });
        TextChild(b, "TextName", {0, -80}, {220, 30}, 22);
        TextChild(b, "TextPower", {0, -108}, {220, 26}, 18);
        TextChild(b, "TextPoint", {0, -134}, {220, 26}, 18);
        ImageChild(b, "ImageOwn", {0, 150}, {48, 48});
        ButtonChild(b, "ButtonFight", {0, 150}, {120, 48}, "Text");
        FrameTemplates::BindCaption(b, "ButtonFight/Text", "LBL_ARENA_FIGHT");
        FrameTemplates::BindClick(b, "ButtonFight", &HeroArena::Click_Fight);
    });
}
