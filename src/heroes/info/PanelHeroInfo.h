#pragma once
// The hero screen: one hero's picture, name, faction and stars with five tabs (level and tier,
// equipment, awakening, gems, special equipment). The tabs send the upgrade requests; this screen
// receives every reply, asks for the hero's fresh record (207) and reloads with the stat changes.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Button;
}
class HeroListNewScene;
class HeroModel;

class PanelHeroInfo : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/HeroInfo/PanelHeroInfo";
    static constexpr int TAB_HERO_POINT = 1;
    static constexpr int TAB_HERO_EQUIPMENT = 2;
    static constexpr int TAB_HERO_AWAKEN = 3;
    static constexpr int TAB_HERO_GEM = 4;
    static constexpr int TAB_SPECIAL_EQUIP = 5;

    using HeroList = std::vector<std::shared_ptr<HeroModel>>;

    // The open screen; null when none.
    static PanelHeroInfo* Instance;

    // On the top canvas with the browsing list (may be null) and the hero; null when the template is
    // missing.
    static PanelHeroInfo* ShowUp(std::shared_ptr<HeroModel> heroModel,
                                 std::shared_ptr<HeroList> lstHeroModel);

    void SetListHeroModel(std::shared_ptr<HeroList> list);
    void LoadHeroModel(std::shared_ptr<HeroModel> model, bool loadSpine);
    // Sends 207 for the shown hero.
    void ReloadHeroInfo();

    std::shared_ptr<HeroModel> currentHeroModel;
    std::shared_ptr<HeroModel> m_CurrentHeroModelClone;
    std::shared_ptr<HeroList> m_LstHeroModel;
    bool m_DestroyWhenClickBack = true;
    std::function<void(bool)> m_ClickBackCallback;
    HeroListNewScene* mScene = nullptr;
    int m_CurrentTabActive = -1;

    // Controls the hero list's tutorial points its hands at.
    engine::Ref<engine::Button> m_BtnHeroLevelUp;
    engine::Ref<engine::Button> m_BtnHeroEquip;
    engine::Ref<engine::Button> m_BtnHeroesQuickEquip;
    engine::Ref<engine::Button> m_BtnBack;
};
