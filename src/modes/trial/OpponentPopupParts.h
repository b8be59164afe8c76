#pragma once
// What both trials' opponent popups share: their template, the reward cells and the line-up call.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Template.h"
#include "frame/base/FrameTemplates.h"

namespace engine {
class SceneObject;
class Text;
class TreeBuilder;
}  // namespace engine
class BonusModel;
class GameItem;
class HeroesLineup;
class HeroModel;
class PetHeadUI;
class PlayerAvatar;

namespace OpponentPopupParts {

// The widgets both popups fill, taken from the popup's own fields.
struct Targets {
    PlayerAvatar* avatar = nullptr;
    engine::Text* name = nullptr;
    engine::Text* guild = nullptr;
    engine::Text* power = nullptr;
    HeroesLineup* lineUp = nullptr;
    engine::SceneObject* rewards = nullptr;
    engine::SceneObject* layoutRoot = nullptr;
    engine::SceneObject* battle = nullptr;
};

// The content of an opponent popup ("Content/..." paths) and the root's wiring of T's fields and clicks.
void BuildContent(engine::TreeBuilder& content);
template <class T>
void Wire(engine::TreeBuilder& b) {
    b.Ref(&T::m_PlayerAvatar, "Content/ImageBgr/PlayerAvatar")
        .Ref(&T::m_TextPlayername, "Content/ImageBgr/TextPlayerName")
        .Ref(&T::m_TextGuildname, "Content/ImageBgr/TextGuildName")
        .Ref(&T::m_TextPower, "Content/ImageBgr/TextPower")
        .Ref(&T::m_HeroesLineup, "Content/ImageBgr/HeroesLineup")
        .Ref(&T::m_TransformRewards, "Content/ImageBgr/Rewards")
        .Ref(&T::m_TransformImageBgr, "Content/ImageBgr")
        .Ref(&T::m_GoButtonBattle, "Content/ImageBgr/ButtonBattle")
        .Ref(&T::m_GoPetHead, "Content/ImageBgr/PetHead")
        .Ref(&T::m_TextTitle, "Content/TextTitle");
    FrameTemplates::BindClick(b, "Content/ImageBgr/ButtonBattle", &T::ButtonBattleClick);
    FrameTemplates::BindClick(b, "Content/ButtonClose", &T::ButtonCloseClick);
}
template <class T>
Targets TargetsOf(T& p) {
    return {p.m_PlayerAvatar.get(),      p.m_TextPlayername.get(), p.m_TextGuildname.get(),
            p.m_TextPower.get(),         p.m_HeroesLineup.get(),   p.m_TransformRewards.get(),
            p.m_TransformImageBgr.get(), p.m_GoButtonBattle.get()};
}

// One "Prefabs/ItemInfo/GameItem" per item of the reward, in reward order, under parent.
std::vector<GameItem*> FillRewards(engine::SceneObject* parent, const BonusModel& reward);
// The common part of the filling: avatar, names, power, heads, rewards; the battle button shown only
// with showButtonBattle (the layout rebuilt at once without it).
void Fill(const Targets& w, int typeAvatar, int avatar, int level, const std::string& name,
          const std::string& guild, int power, const std::vector<std::shared_ptr<HeroModel>>& team,
          const BonusModel& reward, bool showButtonBattle);
// The saved brave line-up, the player's choice stored and sent through send.
void OpenLineUp(std::shared_ptr<std::vector<std::shared_ptr<HeroModel>>> heroes,
                std::shared_ptr<std::vector<std::shared_ptr<HeroModel>>> enemy, int power, bool withRule,
                std::function<void(const std::vector<int64_t>&)> send);

}  // namespace OpponentPopupParts
