// The guild home's built-in layout: the stage with its seven cat spots and the walker's two turning
// points, the feature buttons with their red dots, and the back button.
#include <string>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "guild/GuildScene.h"
#include "heroes/CanvasHero.h"
#include "heroes/HeroHome2.h"
#include "heroes/HeroStars.h"

namespace {

using engine::TreeBuilder;
using namespace DialogTemplates;

// One row per feature button. The caption key is bound to the button's Text child, and click is a
// GuildScene method called on the scene component.
struct FeatureButton {
    const char* name;
    engine::Vec2 position;
    const char* captionKey;
    void (GuildScene::*click)();
    const char* dot;  // the red dot child, or null
};

// Dot names must match the paths that Layout binds to the m_GoNotify fields at its end; renaming
// one here means renaming it there too.
const FeatureButton kButtons[] = {
    {"ButtonHall", {-420, 200}, "LBL_GUILD_HALL", &GuildScene::GuildHallClick, "NotifyHall"},
    {"ButtonContribution", {-140, 200}, "LBL_GUILD_CONTRIBUTE", &GuildScene::GuildContributionClick, nullptr},
    {"ButtonSummon", {140, 200}, "LBL_GUILD_SUMMON", &GuildScene::GuildSummonClick, nullptr},
    {"ButtonSkill", {420, 200}, "LBL_GUILD_SKILL", &GuildScene::GuildSkillClick, nullptr},
    {"ButtonRaid", {-140, -250}, "LBL_GUILD_BOSS", &GuildScene::GuildRaidClick, "NotifyBoss"},
    {"ButtonWar", {140, -250}, "LBL_GUILD_WAR", &GuildScene::GuildWarClick, "NotifyWar"},
};

// Shared by the even spots and both turning points, so the walker in spot 0 starts level with the
// points it walks between.
constexpr float kSpotY = -30;

// Builds one cat spot, with its figure, texts, faction icon and stars, and binds them to its
// HeroHome2.
void Spot(TreeBuilder& stage, int i) {
    const std::string name = "Hero" + std::to_string(i);
    stage.Child(name, [i, name](TreeBuilder& h) {
        // Spots are 150 apart and odd ones sit 40 lower: spot 0 is at (-450, -30), spot 1 at
        // (-300, -70), spot 6 at (450, -30).
        Centred(h, {-450.0f + 150.0f * static_cast<float>(i), kSpotY + (i % 2 == 0 ? 0.f : -40.f)},
                {140, 120});
        h.Add<HeroHome2>();
        // Paths are written from the layout's root, not from this spot, so they must follow any
        // renaming of Stage or GroupHero.
        const std::string at = "Stage/" + name + "/GroupHero/";
        h.Child("GroupHero", [at](TreeBuilder& g) {
            g.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            g.Child("Figure", [at](TreeBuilder& f) {
                f.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 70});
                CanvasHero::Build(f, at + "Figure/", false);
            });
            TextChild(g, "TextName", {0, -48}, {140, 24}, 18);
            TextChild(g, "TextLevel", {10, 48}, {100, 24}, 18);
            ImageChild(g, "ImageFaction", {-52, 48}, {24, 24});
            HeroStars::Build(g, at, {0, 66}, 14);
        });
        // Drops the trailing slash to name the group itself: "Stage/Hero0/GroupHero/" becomes
        // "Stage/Hero0/GroupHero".
        h.Ref(&HeroHome2::m_GroupHero, at.substr(0, at.size() - 1))
            .Ref(&HeroHome2::m_CanvasHero, at + "Figure")
            .Ref(&HeroHome2::m_TextHeroName, at + "TextName")
            .Ref(&HeroHome2::m_TextLevel, at + "TextLevel")
            .Ref(&HeroHome2::m_ImageFaction, at + "ImageFaction")
            .Ref(&HeroHome2::m_HeroStar, at + "Stars");
    });
}

// The root is built inactive; RegisterScene switches it on after the whole tree is instantiated.
void Layout(TreeBuilder& b) {
    b.Active(false).Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    b.Add<engine::Canvas>().Add<engine::GraphicRaycaster>().Add<GuildScene>();
    b.Child("Stage", [](TreeBuilder& s) {
        s.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1100, 300});
        for (int i = 0; i < GuildScene::kStageCats; ++i) Spot(s, i);
        // The turning points have the x of spots 0 and 6, so the walk spans the full row of cats.
        s.Child("PointA", [](TreeBuilder& p) { Centred(p, {-450, kSpotY}, {4, 4}); });
        s.Child("PointB", [](TreeBuilder& p) { Centred(p, {450, kSpotY}, {4, 4}); });
    });
    b.Ref(&GuildScene::m_panelHero, "Stage")
        .Ref(&GuildScene::PointA, "Stage/PointA")
        .Ref(&GuildScene::PointB, "Stage/PointB");
    // Links are added in spot order because GuildScene picks its running, right-facing and
    // fighting cats by index in m_ListHeroHome. A link reports false when either component is
    // missing.
    for (int i = 0; i < GuildScene::kStageCats; ++i)
        b.Link("Stage/Hero" + std::to_string(i), [root = b.object()](engine::SceneObject* target) {
            auto* scene = root->Get<GuildScene>();
            auto* spot = target->Get<HeroHome2>();
            if (!scene || !spot) return false;
            scene->m_ListHeroHome.emplace_back(spot);
            return true;
        });
    for (const FeatureButton& button : kButtons) {
        const std::string path = button.name;
        ButtonChild(b, path, button.position, {220, 80}, "Text");
        FrameTemplates::BindClick(b, path, button.click);
        FrameTemplates::BindCaption(b, path + "/Text", button.captionKey);
        // The dot is a sibling of the button, not its child, which is why it is bound by its bare
        // name below. Its offset puts it near the button's top right corner: the hall button at
        // (-420, 200) gets its dot at (-320, 232).
        if (button.dot)
            b.Child(button.dot, [&button](TreeBuilder& dot) {
                Centred(dot, {button.position.x + 100, button.position.y + 32}, {26, 26});
                Faces::Add(dot, Faces::kDot);
            });
    }
    ButtonChild(b, "ButtonBack", {-520, 280}, {72, 64}, "Text");
    FrameTemplates::BindClick(b, "ButtonBack", &GuildScene::ButtonBackClick);
    FrameTemplates::BindCaption(b, "ButtonBack/Text", "LBL_BACK");
    // Bound to the back button's own image, which ButtonBackClick tints.
    b.Ref(&GuildScene::iconBack, "ButtonBack")
        .Ref(&GuildScene::m_GoNotifyHall, "NotifyHall")
        .Ref(&GuildScene::m_GoNotifyBoss, "NotifyBoss")
        .Ref(&GuildScene::m_GoNotifyWar, "NotifyWar");
}

}  // namespace

// Registers the layout under its path and then a scene that instantiates that path. If the
// instantiation yields nothing, the scene is left without a root.
void GuildScene::RegisterScene() {
    engine::Templates::Register(kLayoutPath, Layout);
    engine::SceneManager::Register(kSceneName, [](engine::SceneBuilder& scene) {
        engine::SceneObject* root = scene.Instantiate(kLayoutPath);
        if (!root) return;
        root->SetName("Canvas");
        root->SetActive(true);
    });
}
