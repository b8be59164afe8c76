/*
 * Declares a popup without hero state of its own: ShowUp opens it and hands both models to
 * ShowAwakenInfo, which copies their figures into the paired From and To widgets.
 */
#pragma once
// Before and after an awakening: stars, level cap and stats.
#include <memory>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Text;
}
class HeroHeadUI;
class HeroModel;

class PopupHeroAwakenResult : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/HeroInfo/PopupHeroAwakenResult";

    static PopupHeroAwakenResult* ShowUp(std::shared_ptr<HeroModel> hmFrom, std::shared_ptr<HeroModel> hmTo);
    static void RegisterTemplate();

    // May be called again on an open popup, as it overwrites the bound texts and heads; with a
    // null model it leaves them unchanged.
    void ShowAwakenInfo(std::shared_ptr<HeroModel> hmFrom, std::shared_ptr<HeroModel> hmTo);
    void ButtonCloseClick() { ClosePopup(); }

    engine::Ref<engine::Text> m_TextLevelFrom;
    engine::Ref<engine::Text> m_TextLevelTo;
    engine::Ref<engine::Text> m_TextAtkFrom;
    engine::Ref<engine::Text> m_TextAtkTo;
    engine::Ref<engine::Text> m_TextHpFrom;
    engine::Ref<engine::Text> m_TextHpTo;
    engine::Ref<engine::Text> m_TextArmorFrom;
    engine::Ref<engine::Text> m_TextArmorTo;
    engine::Ref<HeroHeadUI> m_HeroHeadFrom;
    engine::Ref<HeroHeadUI> m_HeroHeadTo;
};
