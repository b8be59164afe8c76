/*
 * Declares a popup that is opened through the static ShowUp with a title and a list of entries,
 * and that keeps the list, the close callback and its scene references as members.
 */
#pragma once
// Shows a list of heroes the caller gives, some of them greyed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class GridPoolGroup;
class HeroModel;

class PopupShowListHero : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/HeroInfo/PopupShowListHero";

    // The model is shared with its other holders, so copying an entry does not copy the hero; the
    // grey flag belongs to the entry alone.
    struct ItemHeadHero {
        std::shared_ptr<HeroModel> m_HeroModel;
        bool m_MakeGray = false;
    };

    static void RegisterTemplate();
    static PopupShowListHero* ShowUp(const std::string& title, std::vector<ItemHeadHero> lstItemHero);

    void SetTitle(const std::string& title);
    void SetCloseClickCallback(std::function<void()> cb) { m_CloseClickCb = std::move(cb); }

    void Start() override;
    void ButtonCloseClick();
    void ButtonSummonClick();
    void ButtonShopClick();

    engine::Ref<GridPoolGroup> m_PoolHeroes;
    engine::Ref<engine::SceneObject> m_GroupHeroes;
    engine::Ref<engine::SceneObject> m_GroupNoHeroes;
    engine::Ref<engine::Text> m_TextTitle;
    std::function<void()> m_CloseClickCb;
    std::vector<ItemHeadHero> m_LstAllItemHero;
};
