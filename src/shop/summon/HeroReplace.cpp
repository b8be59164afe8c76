/*
 * Shows one hero slot in one of three states: a known hero with picture and details, a preview
 * with the name masked, or empty. The three setters switch the same widgets on and off and finish
 * with a layout rebuild, so any of them may follow any other. m_HeroModel is set just in the known
 * state, and the detail button depends on it. Build creates the widget tree and binds it to the
 * fields by path.
 */
#include "shop/summon/HeroReplace.h"

#include <string>
#include <utility>

#include "battle/record/HeroBattleInfo.h"
#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Layout.h"
#include "engine/LayoutGroup.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "heroes/CanvasHero.h"
#include "heroes/HeroStars.h"
#include "heroes/PopupHeroBriefInfo.h"
#include "state/models/HeroModel.h"

// A null hero is the same as SetEmpty, so callers need no test of their own.
void HeroReplace::SetHeroModel(std::shared_ptr<HeroModel> hm) {
    m_HeroModel = std::move(hm);
    if (!m_HeroModel) {
        SetEmpty();
        return;
    }
    if (m_CanvasHero) {
        auto info = HeroBattleInfo::Convert(*m_HeroModel);
        // The animation type decides how the picture is loaded: ANIMATOR heroes go through
        // SetHeroInforUnity, the others through SetHeroInfo. The scale is set after either call.
        if (info && info->m_AnimationType == HeroAnimationType::ANIMATOR)
            m_CanvasHero->SetHeroInforUnity(info);
        else
            m_CanvasHero->SetHeroInfo(info, true);
        m_CanvasHero->SetScaleTweak(kPictureScale);
    }
    ShowPicture(true);
    if (m_HeroStars) {
        m_HeroStars->sceneObject()->SetActive(true);
        m_HeroStars->SetStarNew(m_HeroModel->m_Star);
    }
    if (m_TextHeroName) m_TextHeroName->SetText(m_HeroModel->m_HeroName);
    ShowLevel(m_HeroModel->m_Level);
    ShowFaction(m_HeroModel->m_Faction);
    if (m_GoButtonDetail) m_GoButtonDetail->SetActive(true);
    Rebuild();
}

// Drops the model first, so ButtonDetailClick has nothing to open while the result is unknown. The
// stars are switched on again because SetEmpty may have hidden them.
void HeroReplace::SetReplacementInfo(HeroFaction faction, int heroStar, int level) {
    m_HeroModel = nullptr;
    if (m_HeroStars) {
        m_HeroStars->sceneObject()->SetActive(true);
        m_HeroStars->SetStarNew(heroStar);
    }
    if (m_TextHeroName) m_TextHeroName->SetText("??????");
    ShowLevel(level);
    ShowFaction(faction);
    if (m_GoButtonDetail) m_GoButtonDetail->SetActive(false);
    ShowPicture(false);
    Rebuild();
}

// The faction icon and stars are hidden as objects, while the texts are blanked and stay active;
// the next setter therefore just has to write them.
void HeroReplace::SetEmpty() {
    m_HeroModel = nullptr;
    if (m_ImageFaction) m_ImageFaction->sceneObject()->SetActive(false);
    if (m_HeroStars) m_HeroStars->sceneObject()->SetActive(false);
    if (m_GoButtonDetail) m_GoButtonDetail->SetActive(false);
    if (m_TextHeroName) m_TextHeroName->SetText("");
    if (m_TextLevel) m_TextLevel->SetText("");
    ShowPicture(false);
    Rebuild();
}

void HeroReplace::ShowLevel(int level) {
    if (m_TextLevel)
        m_TextLevel->SetText(I2LanguagesHelper::GetTranslation("LBL_TITLE_LEVEL") + ":" +
                             std::to_string(level));
}

void HeroReplace::ShowFaction(HeroFaction faction) {
    if (!m_ImageFaction) return;
    m_ImageFaction->SetSprite(ResourceHelper::LoadFactionSprite(faction, 0));
    m_ImageFaction->sceneObject()->SetActive(true);
}

void HeroReplace::ShowPicture(bool on) {
    if (m_CanvasHero) m_CanvasHero->sceneObject()->SetActive(on);
}

// The faction icon and the hero name share a horizontal layout group, so a changed name or a
// hidden icon needs the row laid out again at once.
void HeroReplace::Rebuild() {
    if (m_TransformFaction) engine::Layout::RebuildNow(m_TransformFaction->transform());
}

// The popup gets the copy that GetHeroMaxModelCopy returns for the hero's key, not the model held
// by the slot.
void HeroReplace::ButtonDetailClick() {
    if (!m_HeroModel) return;
    PopupHeroBriefInfo::ShowUp(DbManager::GetInstance().GetHeroMaxModelCopy(m_HeroModel->m_HeroKey));
}

// The callback is optional: a slot whose owner sets none logs the click and does nothing more.
void HeroReplace::OnClick() {
    engine::Debug::Log("----- On hero replace click");
    if (m_ClickCallback) m_ClickCallback();
}

void HeroReplace::Build(engine::TreeBuilder& b, const std::string& path) {
    using namespace DialogTemplates;
    using engine::TreeBuilder;
    // Child paths need a slash after the slot's own path, but none at the template root. With path
    // "Box/In" the picture is found at "Box/In/CanvasHero", with an empty path at "CanvasHero".
    const std::string at = path.empty() ? "" : path + "/";
    b.Add<engine::Image>().Add<engine::Button>().Add<HeroReplace>();
    // The slot's root is itself the button, so this binding takes path without the slash.
    FrameTemplates::BindClick(b, path, &HeroReplace::OnClick);
    b.Child("CanvasHero", [at](TreeBuilder& c) {
        Centred(c, {0, 20}, {200, 240});
        CanvasHero::Build(c, at + "CanvasHero/", false);
    });
    b.Child("GroupFaction", [](TreeBuilder& g) {
        Centred(g, {0, -120}, {240, 40});
        g.Add<engine::HorizontalLayoutGroup>();
        ImageChild(g, "ImageFaction", {-60, 0}, {36, 36});
        TextChild(g, "TextHeroName", {40, 0}, {180, 36}, 22);
    });
    HeroStars::Build(b, at, {0, -150}, 24);
    TextChild(b, "TextLevel", {0, -180}, {200, 30}, 20);
    ButtonChild(b, "ButtonDetail", {100, 120}, {44, 44});
    FrameTemplates::BindClick(b, at + "ButtonDetail", &HeroReplace::ButtonDetailClick);
    // These paths must match the child names given above; renaming a child means changing its path
    // here too.
    b.Ref(&HeroReplace::m_CanvasHero, at + "CanvasHero")
        .Ref(&HeroReplace::m_ImageFaction, at + "GroupFaction/ImageFaction")
        .Ref(&HeroReplace::m_TextHeroName, at + "GroupFaction/TextHeroName")
        .Ref(&HeroReplace::m_HeroStars, at + "Stars")
        .Ref(&HeroReplace::m_GoButtonDetail, at + "ButtonDetail")
        .Ref(&HeroReplace::m_TextLevel, at + "TextLevel")
        .Ref(&HeroReplace::m_TransformFaction, at + "GroupFaction");
}
