// The tower screen's built-in layout and the popups it opens.
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/ParticleSystem.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/TextCountdown.h"
#include "frame/widgets/AlphaController.h"
#include "frame/widgets/TabManager.h"
#include "frame/widgets/TabTemplates.h"
#include "modes/ModePictures.h"
#include "modes/tower/BackgroundSwitcher.h"
#include "modes/tower/BeanTrunkMng.h"
#include "modes/tower/BoxTowerDailyReward.h"
#include "modes/tower/PopupTowerBoss.h"
#include "modes/tower/PopupTowerHistory.h"
#include "modes/tower/PopupTowerLevelInfo.h"
#include "modes/tower/TowerNewScene.h"
#include "modes/tower/TowerStage.h"

namespace {

using engine::TreeBuilder;
using namespace DialogTemplates;

// Path from the layout's root to the scrolled content. References are found by these names, so
// renaming a node under the scroll view means changing the paths that use it too.
constexpr const char* kStages = "ScrollTower/Viewport/Content/";
constexpr float kStageSpacing = 200.f;
// Tall enough for all five cells: the highest is centred at 120 + 4 * 200 = 920 and reaches 1010
// with half its height of 180.
constexpr float kMapHeight = 1200.f;
// The beanstalk each tower climbs.
constexpr const char* kTrunkPictures[] = {"Images/Tower/trunk_easy", "Images/Tower/trunk_hard"};

// Builds one trunk as a strip 160 wide, centred across the content and stretched over its full
// height. The path must be the full one from the layout root, since it both selects the picture
// and locates the node for the links.
void Trunk(TreeBuilder& b, const std::string& name, const std::string& path) {
    b.Child(name, [&path](TreeBuilder& t) {
        t.Rect({0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {160, 0});
        // The bool serves as the array index: a path ending in "Hard" gives 1 and the hard
        // picture, any other ending gives 0 and the easy one. Renaming the trunks therefore
        // changes which picture they get.
        t.Add<engine::Image>([picture = kTrunkPictures[path.ends_with("Hard")]](engine::Image& i) {
            i.SetRaycastTarget(false);
            ModePictures::Set(i, picture);
        });
        t.Add<AlphaController>().Add<BeanTrunk>();
        t.Ref(&BeanTrunk::m_AlphaController, path);
        // Puts the trunk's own image in its alpha controller's list, so that fading the controller
        // has a graphic to act on. It reports false if either component is absent.
        t.Link(path, [](engine::SceneObject* target) {
            auto* alpha = target->Get<AlphaController>();
            auto* image = target->Get<engine::Image>();
            if (!alpha || !image) return false;
            alpha->m_ListGraphic.emplace_back(image);
            return true;
        });
    });
}

// The content is pinned to the bottom edge and grows upwards, which puts the lowest floor at the
// start of the scroll.
void MapContent(TreeBuilder& content) {
    content.Rect({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kMapHeight});
    const std::string trunks = std::string(kStages) + "Trunks";
    content.Child("Trunks", [&trunks](TreeBuilder& t) {
        t.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        t.Add<BeanTrunkMng>();
        t.Ref(&BeanTrunkMng::m_TrunkEasy, trunks + "/TrunkEasy")
            .Ref(&BeanTrunkMng::m_TrunkHard, trunks + "/TrunkHard");
        Trunk(t, "TrunkEasy", trunks + "/TrunkEasy");
        Trunk(t, "TrunkHard", trunks + "/TrunkHard");
    });
    // These three fill the whole content but start fully transparent, so they show nothing until
    // something gives them a colour. They ignore raycasts, which keeps them from taking taps meant
    // for the floor cells.
    for (const char* name : {"Background2", "CloudEasy", "CloudHard"})
        content.Child(name, [](TreeBuilder& c) {
            c.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            c.Add<engine::Image>([](engine::Image& i) {
                i.SetRaycastTarget(false);
                i.SetColor(engine::Color::clear());
            });
        });
    content.Child("ParticleForMap2", [](TreeBuilder& p) {
        p.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
        p.Add<engine::ParticleSystem>();
    });
    // Cell i is centred at 120 + 200 * i from the bottom: 120, 320, 520, 720 and 920. With a
    // height of 180 that leaves 20 between neighbours.
    for (int i = 0; i < TowerNewScene::kFloorCells; ++i) {
        const std::string name = "Stage" + std::to_string(i);
        const std::string path = std::string(kStages) + name;
        content.Child(name, [&](TreeBuilder& s) {
            s.Rect({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 120 + kStageSpacing * static_cast<float>(i)},
                   {560, 180});
            TowerStage::Build(s, path + "/");
        });
        // The order of the list matters, as LoadTowerHeroes gives entry i the floor i above the
        // current one. The links are therefore added in the same bottom-to-top order as the cells.
        content.Link(path, [](engine::SceneObject* target) {
            auto* scene = target->FindInParents<TowerNewScene>();
            auto* stage = target->Get<TowerStage>();
            if (!scene || !stage) return false;
            scene->m_ListTowerStages.emplace_back(stage);
            return true;
        });
    }
}

// Builds the whole screen under an inactive root, which RegisterScene switches on after it has
// been instantiated.
void Layout(TreeBuilder& b) {
    b.Active(false).Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    b.Add<engine::Canvas>().Add<engine::GraphicRaycaster>().Add<TowerNewScene>();
    const std::string stages(kStages);
    // These paths name children that are added further down, so each one has to match the name and
    // nesting used there. LockTower2 is listed under the hard tab, where it ends up after being
    // moved.
    b.Ref(&TowerNewScene::m_BgrSwitcher, "Background")
        .Ref(&TowerNewScene::m_ScrollTower, "ScrollTower")
        .Ref(&TowerNewScene::m_TrunkMng, stages + "Trunks")
        .Ref(&TowerNewScene::m_GoCloudEasy, stages + "CloudEasy")
        .Ref(&TowerNewScene::m_GoCloudHard, stages + "CloudHard")
        .Ref(&TowerNewScene::m_GoBackground2, stages + "Background2")
        .Ref(&TowerNewScene::m_ParticleForMap2, stages + "ParticleForMap2")
        .Ref(&TowerNewScene::m_TabManager, "TabTower")
        .Ref(&TowerNewScene::m_BtnMapTower2, "TabTower/TabHard")
        .Ref(&TowerNewScene::m_LockTower2, "TabTower/TabHard/LockTower2")
        .Ref(&TowerNewScene::m_GroupAttackStage, "GroupAttackStage")
        .Ref(&TowerNewScene::m_TextTurnLeft, "GroupAttackStage/TextTurnLeft")
        .Ref(&TowerNewScene::m_TextCountDown, "GroupAttackStage/TextCountDown")
        .Ref(&TowerNewScene::m_TextLevel, "GroupAttackStage/TextLevel")
        .Ref(&TowerNewScene::m_ButtonTest, "GroupAttackStage/ButtonTest")
        .Ref(&TowerNewScene::m_BoxDailyReward, "BoxDailyReward")
        .Ref(&TowerNewScene::iconBack, "ButtonBack/Icon");
    struct Click {
        const char* path;
        void (TowerNewScene::*method)();
    };
    // The table holds methods without parameters, so the test button goes through
    // ButtonFightTestClick, which supplies the fight type.
    static constexpr Click kClicks[] = {
        {"GroupAttackStage/ButtonFight", &TowerNewScene::ButtonFightClick},
        {"GroupAttackStage/ButtonTest", &TowerNewScene::ButtonFightTestClick},
        {"GroupAttackStage/ButtonBuyTurn", &TowerNewScene::ButtonBuyTurnClick},
        {"ButtonTop", &TowerNewScene::ButtonTopClick},
        {"ButtonHistory", &TowerNewScene::ShowLogPassedTowerStage},
        {"TabTower/TabHard/LockTower2", &TowerNewScene::OnClickButtonLockTower2},
        {"ButtonBack", &TowerNewScene::ButtonBackClick},
        {"ButtonHelp", &TowerNewScene::HelpClick},
    };
    for (const Click& click : kClicks) FrameTemplates::BindClick(b, click.path, click.method);
    struct Caption {
        const char* path;
        const char* key;
    };
    static constexpr Caption kCaptions[] = {
        {"GroupAttackStage/ButtonFight/Text", "LBL_TITLE_ATTACK"},
        {"GroupAttackStage/ButtonBuyTurn/Text", "LBL_BUY"},
        {"ButtonTop/Text", "LBL_TOWER_RANKING"},
        {"ButtonHistory/Text", "LBL_TOWER_HISTORY"},
        {"ButtonHelp/Text", "LBL_HELP"},
        {"BoxDailyReward/Contents/TextTitle", "LBL_TOWER_DAILY_REWARD"},
        {"BoxDailyReward/Contents/ButtonCollect/Text", "LBL_TOWER_COLLECT"},
    };
    // Captions are translated while the layout is linked. Each path must lead to a node with a
    // text component, otherwise the link reports false.
    for (const Caption& caption : kCaptions)
        b.Link(caption.path, [key = caption.key](engine::SceneObject* target) {
            auto* text = target->Get<engine::Text>();
            if (text) text->SetText(I2LanguagesHelper::GetTranslation(key));
            return text != nullptr;
        });

    b.Child("Background", [](TreeBuilder& bg) {
        bg.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        bg.Add<BackgroundSwitcher>();
        // Paths given to Ref start at the layout's root even inside a child builder, hence the
        // repeated "Background/" prefix.
        bg.Ref(&BackgroundSwitcher::m_ImageBgr1, "Background/ImageBgr1")
            .Ref(&BackgroundSwitcher::m_ImageBgr2, "Background/ImageBgr2");
        for (const char* name : {"ImageBgr1", "ImageBgr2"})
            bg.Child(name, [](TreeBuilder& i) {
                i.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                i.Add<engine::Image>([](engine::Image& image) { image.SetRaycastTarget(false); });
            });
    });
    // The floors scroll below the tab bar, so no reward cell scrolls over the tabs.
    RevealTemplates::BuildScrollView(b, "ScrollTower", {0, -70}, {700, 500},
                                     RevealTemplates::ScrollAxis::Vertical, MapContent);
    // The ids given here are what OnTabButtonClicked receives and compares. The tabs are 180 wide
    // and centred at -100 and 100, so 20 is left between them.
    TabTemplates::TabBarChild(b, "TabTower", {-100, 230}, {400, 64}, {180, 60},
                              {{"TabEasy", TowerNewScene::TAB_BUTTON_EASY, -100, "LBL_TOWER_1"},
                               {"TabHard", TowerNewScene::TAB_BUTTON_HARD, 100, "LBL_TOWER_2"}});
    // The lock veils the hard tab, set on it, shows a lock beside the tab's caption and takes the tab's
    // taps while the tower is locked.
    b.Child("LockTower2", [](TreeBuilder& lock) {
        // The same size as a tab and centred on it, so once moved onto the hard tab it covers the
        // tab exactly.
        Centred(lock, {0, 0}, {180, 60});
        lock.Add<engine::Image>([](engine::Image& i) { Faces::Set(i, Faces::kVeil); }).Add<engine::Button>();
        lock.Child("Icon", [](TreeBuilder& icon) {
            Centred(icon, {72, 0}, {28, 28});
            Faces::Add(icon, Faces::kLock);
        });
        // The lock is created under the root and then moved onto the tab, so the tab bar has to be
        // built before it. If the tab is not found the lock stays under the root, where the
        // "TabTower/TabHard/LockTower2" paths do not lead.
        if (auto* tab = lock.object()->parent()->FindChild("TabTower/TabHard")) lock.object()->SetParent(tab);
    });
    // Start hides this group, and ShowPlayerDataTower reveals it once there are turns and a floor
    // to show.
    b.Child("GroupAttackStage", [](TreeBuilder& g) {
        Centred(g, {420, -160}, {260, 260});
        TextChild(g, "TextLevel", {0, 100}, {240, 36}, 26);
        TextChild(g, "TextTurnLeft", {-40, 50}, {140, 36}, 24);
        ButtonChild(g, "ButtonBuyTurn", {80, 50}, {80, 48}, "Text");
        g.Child("TextCountDown", [](TreeBuilder& t) {
            Centred(t, {0, 0}, {200, 32});
            t.Add<engine::Text>([](engine::Text& text) {
                text.SetFontSize(22);
                text.SetAlignment(engine::TextAnchor::MiddleCenter);
                text.SetRaycastTarget(false);
            });
            // The countdown sits on the same node as the text it writes to, so its reference leads
            // back to its own path.
            t.Add<TextCountdown>();
            t.Ref(&TextCountdown::m_TextTime, "GroupAttackStage/TextCountDown");
        });
        ButtonChild(g, "ButtonFight", {0, -60}, {200, 64}, "Text");
        // The test fight is a developer's button, kept off screen.
        ButtonChild(g, "ButtonTest", {0, -120}, {120, 40});
        g.Link("GroupAttackStage/ButtonTest", [](engine::SceneObject* target) {
            target->SetActive(false);
            return true;
        });
    });
    b.Child("BoxDailyReward", [](TreeBuilder& box) {
        Centred(box, {420, 140}, {260, 180});
        // The prefix ends in a slash because the builder is given it as the start of the paths to
        // the box's own nodes, as with the floor cells above.
        BoxTowerDailyReward::Build(box, "BoxDailyReward/");
    });
    b.Child("ButtonBack", [](TreeBuilder& back) {
        Centred(back, {-520, 280}, {72, 64});
        back.Add<engine::Image>([](engine::Image& i) { Faces::Set(i, Faces::kCell); }).Add<engine::Button>();
        // The arrow is a node of its own, so the press tint set through iconBack fades the arrow
        // and leaves the button's face unchanged.
        back.Child("Icon", [](TreeBuilder& icon) {
            Centred(icon, {0, 0}, {48, 48});
            Faces::Add(icon, Faces::kArrowLeft);
        });
    });
    // The last argument names the caption node; these buttons get their words from the caption
    // table above through the matching "/Text" paths.
    ButtonChild(b, "ButtonHelp", {520, 280}, {72, 64}, "Text");
    ButtonChild(b, "ButtonTop", {420, 280}, {100, 64}, "Text");
    ButtonChild(b, "ButtonHistory", {300, 280}, {120, 64}, "Text");
}

}  // namespace

// Has to run before the scene is loaded by name. It registers the popup templates along with the
// layout, so the popups' layouts are known by the time the scene is on screen.
void TowerNewScene::RegisterScene() {
    PopupTowerLevelInfo::RegisterTemplate();
    PopupTowerHistory::RegisterTemplate();
    PopupTowerBoss::RegisterTemplate();
    engine::Templates::Register(kLayoutPath, Layout);
    engine::SceneManager::Register(kSceneName, [](engine::SceneBuilder& scene) {
        engine::SceneObject* root = scene.Instantiate(kLayoutPath);
        // Without an instantiated layout the scene is left empty rather than half set up.
        if (!root) return;
        root->SetName("Canvas");
        // The layout starts inactive, so this is what makes the screen appear, and it comes last
        // so that the tree is complete by then.
        root->SetActive(true);
    });
}
