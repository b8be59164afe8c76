/*
 * Builds the layout of the hero conversion scene as a template and runs the scene once it is
 * loaded. RegisterScene stores a callback that builds two conversion boxes through the shared
 * BuildBox and links components to their fields by path from the template root, so renaming a
 * child means changing the paths that mention it. On load, Start passes the stored hero to the
 * replace box, hides the tab bar and calls OnTabActive itself. OnTabActive records the tab for the
 * help button and shows the replace box, whichever tab it is given.
 */
#include "shop/summon/ReplaceHeroScene.h"

#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Debug.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/gates/Teleport.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupHelp.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/widgets/TabManager.h"
#include "frame/widgets/TabTemplates.h"
#include "items/fusion/HeroMaterialSlot.h"
#include "shop/summon/BoxReplaceHero.h"
#include "shop/summon/SummonLayout.h"
#include "state/context/StaticData.h"
#include "state/items/ItemMaterial.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

using engine::TreeBuilder;

// A slide-in box named name at its upper point up, with its two slide points beside it; fill builds
// what it holds.
void SlideBox(TreeBuilder& p, const std::string& name, engine::Vec2 up,
              const std::function<void(TreeBuilder&)>& fill) {
    using namespace DialogTemplates;
    // fill is held by reference, and the callbacks BuildBox passes hold its path the same way, so
    // this relies on Child running its callback before SlideBox returns. Storing the callback for
    // later would leave those references dangling.
    p.Child(name, [up, &fill](TreeBuilder& box) {
        Centred(box, up, {460, 420});
        box.Add<engine::Image>().Add<engine::CanvasGroup>();
        fill(box);
    });
    // The points are siblings of the box, named by prefixing its name: "BoxInput" gives
    // "PointDownBoxInput" and "PointUpBoxInput", the paths BuildBox links. With up at {-260, 20}
    // the lower point lies at {-260, -100} and the upper one exactly where the box itself is
    // placed.
    ImageChild(p, "PointDown" + name, {up.x, up.y - 120}, {4, 4});
    ImageChild(p, "PointUp" + name, up, {4, 4});
}

// The two boxes of a conversion box at path at: the input box with the hero slot (and the five-star
// slot) and the stones, the output box with the result row and the effect.
template <class Box>
void BuildBox(TreeBuilder& p, const std::string& at, bool fiveStar) {
    using namespace DialogTemplates;
    // p is already the object at path at, so children take short names while links need the full
    // path from the template root, such as "BoxReplaceHero/BoxInput/HeroInput".
    SlideBox(p, "BoxInput", {-260, 20}, [&at, fiveStar](TreeBuilder& box) {
        box.Child("HeroInput", [&at](TreeBuilder& s) {
            Centred(s, {0, 100}, {140, 170});
            HeroMaterialSlot::Build(s, at + "/BoxInput/HeroInput");
        });
        // Built for the replace box alone, which links m_Hero5StarInput to it in RegisterScene.
        // The regress box passes false and gets no such child.
        if (fiveStar)
            box.Child("Hero5StarInput", [&at](TreeBuilder& s) {
                Centred(s, {-100, -80}, {140, 170});
                HeroMaterialSlot::Build(s, at + "/BoxInput/Hero5StarInput");
            });
        box.Child("StoneInput", [](TreeBuilder& s) {
            Centred(s, {100, -80}, {140, 170});
            s.Add<engine::Image>().Add<ItemMaterial>();
            TextChild(s, "TextNumber", {0, -70}, {140, 30}, 20);
        });
        box.Ref(&ItemMaterial::m_TextNumber, at + "/BoxInput/StoneInput/TextNumber");
    });
    SlideBox(p, "BoxOutput", {260, 20}, [](TreeBuilder& box) {
        box.Child("Output", [](TreeBuilder& o) {
            Centred(o, {0, 40}, {420, 200});
            o.Add<engine::HorizontalLayoutGroup>();
        });
        box.Child("Effect", [](TreeBuilder& e) {
            Centred(e, {0, 40}, {420, 300});
            // The effect covers the same centre as the result row and is larger, so it takes no
            // raycasts and leaves the pointer to what lies beneath it.
            e.Add<engine::CanvasSkeleton>([](engine::CanvasSkeleton& c) { c.SetRaycastTarget(false); });
        });
    });
    // Box may be any component with these nine fields, added to p before this call. The "Effect"
    // child is left out here because the two boxes keep it in differently named fields; each
    // caller links it.
    p.Ref(&Box::m_GoBoxInput, at + "/BoxInput")
        .Ref(&Box::m_GoBoxOutPut, at + "/BoxOutput")
        .Ref(&Box::m_GoPointDownInput, at + "/PointDownBoxInput")
        .Ref(&Box::m_GoPointUpInput, at + "/PointUpBoxInput")
        .Ref(&Box::m_GoPointDownOutput, at + "/PointDownBoxOutput")
        .Ref(&Box::m_GoPointUpOutput, at + "/PointUpBoxOutput")
        .Ref(&Box::m_HeroMaterialInput, at + "/BoxInput/HeroInput")
        .Ref(&Box::m_ItemStoneInput, at + "/BoxInput/StoneInput")
        .Ref(&Box::m_TfOutput, at + "/BoxOutput/Output");
}

}  // namespace

void ReplaceHeroScene::Start() {
    BaseScene::Start();
    engine::Debug::Log("------- Hero id to replace: " + std::to_string(StaticData::m_HeroIdToReplace));
    // An id of zero or less means no hero was chosen beforehand, and an id the inventory can't
    // find gives an empty pointer. In both cases the box is opened without a preset hero.
    if (StaticData::m_HeroIdToReplace > 0 && m_BoxReplaceHero)
        if (auto hero = PlayerInventory::GetInstance().GetHeroModelById(StaticData::m_HeroIdToReplace))
            m_BoxReplaceHero->SetHeroToReplace(hero);
    if (m_TabManager) {
        m_TabManager->m_Listener = this;
        m_TabManager->sceneObject()->SetActive(false);
    }
    // Called directly because the hidden tab bar gives the player nothing to press. It comes after
    // SetHeroToReplace, so the hero is in place when the input box slides in. The tab id 0 is
    // ignored; the button id moves m_CurrentTabActive from -1 to 1.
    OnTabActive(0, BUTTON_TAB_REPLACE);
}

// The button id doesn't choose the box: it is kept for ButtonHelpClick. Each call also clears the
// previous output and replays the input animation.
void ReplaceHeroScene::OnTabActive(int, int b) {
    m_CurrentTabActive = b;
    if (m_BoxReplaceHero) m_BoxReplaceHero->sceneObject()->SetActive(true);
    if (m_BoxRegressHero) m_BoxRegressHero->sceneObject()->SetActive(false);
    if (m_BoxReplaceHero) {
        m_BoxReplaceHero->ClearOutPut();
        m_BoxReplaceHero->MakeAnimationInputAppear();
    }
    if (m_TextTitle) m_TextTitle->SetText(I2LanguagesHelper::GetTranslation("MISC_2_LBL_CHANGE_HERO"));
}

void ReplaceHeroScene::ButtonBackClick() {
    TeleportEx::Teleport::To(TeleportEx::GateWayID::HeroListNewScene);
}

void ReplaceHeroScene::ButtonHelpClick() {
    // Any value but BUTTON_TAB_REGRESS, the initial -1 included, opens the change-hero help.
    PopupHelp::showYourselfWithKey(m_CurrentTabActive == BUTTON_TAB_REGRESS
                                       ? PopupHelp::KEY_HELP_REGRESS_HERO
                                       : PopupHelp::KEY_HELP_REGRESS_CHANGE_HERO);
}

void ReplaceHeroScene::RegisterScene() {
    using namespace DialogTemplates;
    // The callback runs when the template is built, not here. The root is inactive at first;
    // RegisterSceneOver activates it after Instantiate returns.
    engine::Templates::Register(kLayoutPath, [](TreeBuilder& b) {
        b.Active(false).Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<engine::Canvas>().Add<engine::GraphicRaycaster>().Add<ReplaceHeroScene>();
        ButtonChild(b, "ButtonBack", {-520, 280}, {80, 60});
        ButtonChild(b, "ButtonHelp", {520, 280}, {60, 60});
        TextChild(b, "TextTitle", {0, 280}, {500, 44}, 30);
        FrameTemplates::BindClick(b, "ButtonBack", &ReplaceHeroScene::ButtonBackClick);
        FrameTemplates::BindClick(b, "ButtonHelp", &ReplaceHeroScene::ButtonHelpClick);
        // The tabs are 180 wide and centred at -95 and 95, so they span -185 to -5 and 5 to 185: a
        // gap of 10 inside the 400-wide bar.
        TabTemplates::TabBarChild(
            b, "TabBar", {0, 220}, {400, 56}, {180, 52},
            {{"TabReplace", BUTTON_TAB_REPLACE, -95}, {"TabRegress", BUTTON_TAB_REGRESS, 95}});
        b.Child("BoxReplaceHero", [](TreeBuilder& p) {
            const std::string at = "BoxReplaceHero";
            Centred(p, {0, -40}, {1100, 480});
            p.Add<BoxReplaceHero>();
            BuildBox<BoxReplaceHero>(p, at, true);
            p.Ref(&BoxReplaceHero::m_Hero5StarInput, at + "/BoxInput/Hero5StarInput")
                .Ref(&BoxReplaceHero::m_EffectOutput, at + "/BoxOutput/Effect");
            ButtonChild(p, "ButtonReplace", {260, -200}, {220, 64}, "Text");
            FrameTemplates::BindClick(p, at + "/ButtonReplace", &BoxReplaceHero::ButtonReplaceClick);
        });
        b.Child("BoxRegressHero", [](TreeBuilder& p) {
            const std::string at = "BoxRegressHero";
            Centred(p, {0, -40}, {1100, 480});
            // Hidden from the start, in agreement with OnTabActive, which keeps this box inactive.
            p.Active(false).Add<BoxRegressHero>();
            BuildBox<BoxRegressHero>(p, at, false);
            p.Ref(&BoxRegressHero::m_SpineOutPut, at + "/BoxOutput/Effect");
            ButtonChild(p, "ButtonRegress", {260, -200}, {220, 64}, "Text");
            FrameTemplates::BindClick(p, at + "/ButtonRegress", &BoxRegressHero::ButtonRegressClick);
        });
        // Title text is absent from this table because OnTabActive sets it at run time.
        static constexpr SummonLayout::Caption kCaptions[] = {
            {"BoxReplaceHero/ButtonReplace/Text", "MISC_2_LBL_CHANGE_HERO"},
            {"BoxRegressHero/ButtonRegress/Text", "MISC_2_LBL_REGRESS_HERO"},
        };
        SummonLayout::Captions(b, kCaptions);
        b.Ref(&ReplaceHeroScene::m_BoxReplaceHero, "BoxReplaceHero")
            .Ref(&ReplaceHeroScene::m_BoxRegressHero, "BoxRegressHero")
            .Ref(&ReplaceHeroScene::m_TabManager, "TabBar")
            .Ref(&ReplaceHeroScene::m_TextTitle, "TextTitle");
    });
    SummonLayout::RegisterSceneOver(kSceneName, kLayoutPath);
}
