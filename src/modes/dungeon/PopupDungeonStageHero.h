#pragma once
// The stage's monsters as a row of heads with their health, opened by a tap on the stage monster.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class TreeBuilder;
}
class HeroModel;
class HeroesLineup;

class PopupDungeonStageHero : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Misc/PopupDungeonStageHero";
    static constexpr int kHeads = 6;
    static void RegisterTemplate();
    // A hero head with a health bar and the death mark on node b at path at (from the template root,
    // "" for the root).
    static void BuildHpHead(engine::TreeBuilder& b, const std::string& at);

    static PopupDungeonStageHero* ShowUp(const std::vector<std::shared_ptr<HeroModel>>& lstHeroModel);

    void ButtonCloseClick() { ClosePopup(); }

    engine::Ref<HeroesLineup> m_HeroesLineup;
};
