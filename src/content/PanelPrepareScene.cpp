/*
 * Covers the screen with a loading view made of a bar, a tip and one of two theme groups. Awake
 * prepares the translated tips and the bar's runner, and Start picks what to show from the
 * StaticData::m_IsFkGame flag. The owner then feeds progress through RunToValue, which hands the
 * value to the runner; the bar itself is advanced by Update. ClosePanel removes the panel.
 */
#include "content/PanelPrepareScene.h"

#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "startup/SplashTheme.h"
#include "state/context/StaticData.h"

PanelPrepareScene* PanelPrepareScene::ShowUp() { return ShowPopup<PanelPrepareScene>(kTemplatePath); }

void PanelPrepareScene::Awake() {
    BasePopup::Awake();
    // Filled here because Start draws its tip from this list; until now it holds only the empty
    // strings of its initialiser.
    m_LstTips = {I2LanguagesHelper::GetTranslation("MISC_2_POPUP_PREPARE_TIP_1"),
                 I2LanguagesHelper::GetTranslation("MISC_2_POPUP_PREPARE_TIP_2"),
                 I2LanguagesHelper::GetTranslation("MISC_2_POPUP_PREPARE_TIP_3")};
    if (m_SliderLoading) {
        m_SliderLoading->sceneObject()->SetActive(true);
        // Sets the bar to empty without notifying its listeners, so the reset isn't taken for a
        // progress change.
        m_SliderLoading->SetValueWithoutNotify(0);
    }
    m_SliderRunner = std::make_unique<SliderRunner>(m_SliderLoading, 0.1f);
}

void PanelPrepareScene::Start() {
    BasePopup::Start();
    // One flag decides the tip, the visible group and whether a theme is loaded, so these stay
    // consistent with each other.
    const bool fake = StaticData::m_IsFkGame;
    if (fake) {
        if (m_TextTip) m_TextTip->SetText("");
    } else if (m_TextTip && !m_LstTips.empty()) {
        const int count = static_cast<int>(m_LstTips.size());
        int index = Utils::RandomInt(0, count);
        // Keeps the index inside the list whatever the random call returns: with three tips, 0 to
        // 2 are used as they are and a 3 would fall back to the first tip.
        if (index < 0 || index >= count) index = 0;
        m_TextTip->SetText(m_LstTips[static_cast<size_t>(index)]);
    }
    // The two groups get opposite states, so just one of them is visible.
    if (m_GroupThemeFk) m_GroupThemeFk->SetActive(fake);
    if (m_GroupThemeReal) m_GroupThemeReal->SetActive(!fake);
    // A theme is loaded only when its group is the one on show. The logo is asked for explicitly
    // because the template builds it inactive.
    if (!fake && m_Theme) {
        m_Theme->LoadRandomTheme();
        m_Theme->ShowGameLogo(true);
    }
}

void PanelPrepareScene::Update() {
    // The runner has no clock of its own; without this call each frame, RunToValue would have no
    // visible effect.
    if (m_SliderRunner) m_SliderRunner->UpdateSliderRunner(engine::Time::deltaTime());
}

void PanelPrepareScene::RunToValue(float value) {
    if (m_SliderRunner) m_SliderRunner->RunSliderValue(value);
}

// Destroys the panel's own scene object directly and does not go through ClosePopup.
void PanelPrepareScene::ClosePanel() { engine::Destroy(sceneObject()); }

void PanelPrepareScene::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        // An opaque black backdrop, so the scene behind stays covered even where a theme picture
        // is missing.
        FrameTemplates::FullScreenImage(b, {0, 0, 0, 1});
        b.Add<PanelPrepareScene>();
        // m_Theme and m_GroupThemeReal share a path: one takes the SplashTheme component, the
        // other the object it sits on.
        b.Ref(&PanelPrepareScene::m_SliderLoading, "SliderLoading")
            .Ref(&PanelPrepareScene::m_TextTip, "TextTip")
            .Ref(&PanelPrepareScene::m_Theme, "GroupThemeReal")
            .Ref(&PanelPrepareScene::m_GroupThemeFk, "GroupThemeFk")
            .Ref(&PanelPrepareScene::m_GroupThemeReal, "GroupThemeReal")
            .Ref(&PanelPrepareScene::m_Go18, "Go18");
        b.Child("GroupThemeFk", [](engine::TreeBuilder& g) {
            g.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            g.Add<engine::Image>();
        });
        b.Child("GroupThemeReal", [](engine::TreeBuilder& g) {
            g.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            g.Add<engine::Image>().Add<SplashTheme>();
            // Paths inside the group are still written from the template's root, hence the
            // "GroupThemeReal/" prefix. The background is the image on the group object itself.
            g.Ref(&SplashTheme::m_ImageBgr, "GroupThemeReal")
                .Ref(&SplashTheme::m_ImageCharacter, "GroupThemeReal/ImageCharacter")
                .Ref(&SplashTheme::m_ImageName, "GroupThemeReal/ImageName")
                .Ref(&SplashTheme::m_ImageLogo, "GroupThemeReal/Logo");
            // The theme's character on the left, the game's name above the bar, the logo on top.
            const struct {
                const char* name;
                const char* sprite;
                engine::Vec2 anchor;
                engine::Vec2 at;
            } pictures[] = {{"ImageCharacter", "Images/Login/character_load", {0.25f, 0.5f}, {0, 0}},
                            {"ImageName", "Images/Login/name_load", {0.5f, 0}, {0, 160}}};
            for (const auto& pic : pictures) {
                g.Child(pic.name, [&pic](engine::TreeBuilder& image) {
                    image.Rect(pic.anchor, pic.anchor, {0.5f, 0.5f}, pic.at, {100, 100});
                    // Copies the pointer to the literal instead of capturing pic, so this
                    // initialiser does not depend on the local pictures array.
                    image.Add<engine::Image>([sprite = pic.sprite](engine::Image& i) {
                        i.SetSprite(engine::Resources::TryLoad<engine::Sprite>(sprite));
                        i.SetRaycastTarget(false);
                    });
                });
            }
            g.Child("Logo", [](engine::TreeBuilder& logo) {
                logo.Rect({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -40}, {400, 160});
                // Hidden by default; Start requests it for the real theme only.
                logo.Active(false);
                logo.Add<engine::Image>(
                    [](engine::Image& i) { i.SetSprite(Utils::LoadSprite("LogoGame", "icon_splash")); });
            });
        });
        // Only a positioned object in the top right corner, with no graphic of its own; m_Go18
        // refers to it.
        b.Child("Go18", [](engine::TreeBuilder& g) { g.Rect({1, 1}, {1, 1}, {1, 1}, {-16, -16}, {64, 64}); });
        b.Child("SliderLoading", [](engine::TreeBuilder& s) {
            s.Rect({0.1f, 0}, {0.9f, 0}, {0.5f, 0}, {0, 60}, {0, 24});
            Faces::Add(s, Faces::kBarBack);
            s.Add<engine::Slider>();
            FrameTemplates::ProgressBarFill(s, "SliderLoading");
            // Gives the fill its own face once the object at this path is available. The return
            // value tells the builder whether there was an Image to change.
            s.Link("SliderLoading/FillArea/Fill", [](engine::SceneObject* fill) {
                auto* image = fill->Get<engine::Image>();
                if (image) Faces::Set(*image, Faces::kBarFill);
                return image != nullptr;
            });
        });
        b.Child("TextTip", [](engine::TreeBuilder& t) {
            t.Rect({0.1f, 0}, {0.9f, 0}, {0.5f, 0}, {0, 100}, {0, 40});
            t.Add<engine::Text>();
        });
    });
}
