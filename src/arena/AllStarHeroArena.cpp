/*
 * Shows one player as an arena card with hero, name, level, power and points. Build creates the
 * children and ties them to the fields by path; SetHeroArena then fills the card and may be called
 * again for another player. Clicks are handed on through two callbacks, which SetHeroArena clears,
 * so the owner has to set them after each fill.
 */
#include "arena/AllStarHeroArena.h"

#include "arena/ArenaPlayer.h"
#include "content/DbManager.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/gates/GameDirection.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/PlayerText.h"
#include "heroes/CanvasHero.h"
#include "state/context/GameContext.h"
#include "state/models/HeroModel.h"

void AllStarHeroArena::SetHeroArena(std::shared_ptr<ArenaPlayer> player) {
    m_ArenaPlayer = std::move(player);
    sceneObject()->SetActive(true);
    // Cleared before the null test, so a reused card can't call what was set for its former
    // player. With no player, the card is active but keeps its earlier texts.
    cb_HeroClick = nullptr;
    cb_FightClick = nullptr;
    if (!m_ArenaPlayer) return;
    const ArenaPlayer& p = *m_ArenaPlayer;
    const bool own = p.m_UserId == GameContext::GetIntance().m_UserId;
    if (m_CanvasHero) {
        const DbManager& db = DbManager::GetInstance();
        auto hero = db.GetHeroModel(p.m_Avatar);
        // An avatar without a hero model falls back to the default hero; if that is missing too,
        // the canvas keeps what it shows.
        if (!hero) hero = db.GetHeroModel(kDefaultHeroKey);
        if (hero) m_CanvasHero->SetHeroInforUnity(*hero);
        m_CanvasHero->SetFacingDirection(own ? GameDirection::LEFT : GameDirection::RIGHT);
        // The reference is tested at the click, so a click after the card is gone does nothing.
        // Click_Hero looks up cb_HeroClick only then, which is why the callback can be set after
        // this.
        m_CanvasHero->SetClickCallback([self = engine::Ref<AllStarHeroArena>(this)] {
            if (self) self->Click_Hero();
        });
    }
    if (m_Level) m_Level->SetText("Lvl." + std::to_string(p.m_Level) + " - ");
    if (m_Power) m_Power->SetText(std::to_string(p.m_Power));
    PlayerText::SetPlain(m_UserName.get(), p.m_Playername);
    // The field is called rank, but it shows the arena points.
    if (m_Rank) m_Rank->SetText(std::to_string(p.m_ArenaPoint));
    // The fight button and the own mark share one place on the card, so just one of them is
    // active.
    if (go_Challange) go_Challange->SetActive(!own);
    if (go_IsMe) go_IsMe->SetActive(own);
}

void AllStarHeroArena::Click_Hero() {
    if (cb_HeroClick) cb_HeroClick();
}

void AllStarHeroArena::Click_Fight() {
    // Passes on the opponent's user id and arena points; without a callback or a player the click
    // is dropped.
    if (cb_FightClick && m_ArenaPlayer) cb_FightClick(m_ArenaPlayer->m_UserId, m_ArenaPlayer->m_ArenaPoint);
}

// The player and the callbacks are kept; SetHeroArena makes the card active again.
void AllStarHeroArena::Hide() { sceneObject()->SetActive(false); }

void AllStarHeroArena::Build(engine::TreeBuilder& b, const std::string& path) {
    using namespace DialogTemplates;
    b.Add<AllStarHeroArena>();
    // Names are appended to `path` as they are, so it must be empty or end in a slash: "Card/"
    // gives "Card/TextName". Each name has to match a child added below.
    b.Ref(&AllStarHeroArena::m_CanvasHero, path + "CanvasHero")
        .Ref(&AllStarHeroArena::m_UserName, path + "TextName")
        .Ref(&AllStarHeroArena::m_Level, path + "TextLevel")
        .Ref(&AllStarHeroArena::m_Power, path + "TextPower")
        .Ref(&AllStarHeroArena::m_Rank, path + "TextPoint")
        .Ref(&AllStarHeroArena::go_Challange, path + "ButtonFight")
        .Ref(&AllStarHeroArena::go_IsMe, path + "ImageOwn");
    b.Child("CanvasHero", [&](engine::TreeBuilder& hero) {
        Centred(hero, {0, 40}, {180, 180});
        CanvasHero::Build(hero, path + "CanvasHero/");
    });
    TextChild(b, "TextLevel", {-50, -70}, {100, 26}, 18);
    TextChild(b, "TextName", {40, -70}, {140, 26}, 20);
    TextChild(b, "TextPower", {0, -96}, {180, 24}, 18);
    TextChild(b, "TextPoint", {0, -120}, {180, 24}, 18);
    ImageChild(b, "ImageOwn", {0, 140}, {48, 48});
    ButtonChild(b, "ButtonFight", {0, 140}, {120, 44}, "Text");
    FrameTemplates::BindCaption(b, path + "ButtonFight/Text", "LBL_ARENA_FIGHT");
    FrameTemplates::BindClick(b, path + "ButtonFight", &AllStarHeroArena::Click_Fight);
}
