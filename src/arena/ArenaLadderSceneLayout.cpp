// The ladder arenas' built-in layouts: one per form, from the same parts.
#include <string>

#include "arena/ArenaLadderScene.h"
#include "arena/CellTopArena.h"
#include "arena/CrystalCrownNewbieScene.h"
#include "arena/CrystalCrownScene.h"
#include "arena/PanelPlayerArenaInfo.h"
#include "arena/TrialChampionScene.h"
#include "arena/TrialOfNewbieScene.h"
#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/timers/TextCountdown.h"

namespace {

using engine::TreeBuilder;
using namespace DialogTemplates;

// The size is used three times in Layout: for the list's width, its cells and the CellPrefab
// child, so a change here resizes them together.
constexpr engine::Vec2 kTopCellSize{520, 90};

// The prefix handed to Build repeats the child's name plus a slash, and Layout binds m_PanelInfo
// by that same name, so a rename has to touch all three.
void Panel(TreeBuilder& b) {
    b.Child("PanelPlayerArenaInfo", [](TreeBuilder& p) {
        Centred(p, {-264, 20}, {600, 300});
        PanelPlayerArenaInfo::Build(p, "PanelPlayerArenaInfo/");
    });
}

// Two flags shape the form. The newbie flag chooses between the top list with a help button and
// the season reward row; crystal is true for CRYSTAL_CROWN alone, so the newbie crown gets no shop
// button.
template <class Scene>
void Layout(TreeBuilder& b, const ArenaTypeInfo& info) {
    const bool normal = !info.newbie;
    const bool crystal = info.type == ArenaType::CRYSTAL_CROWN;
    // The root is built inactive; the scene builder in RegisterForm switches it on after the tree
    // has been instantiated.
    b.Active(false).Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    b.Add<engine::Canvas>().Add<engine::GraphicRaycaster>().Add<Scene>();
    // These references go by path and name children that are built further down, so the strings
    // must match the names given there.
    b.Ref(&ArenaLadderScene::m_PanelInfo, "PanelPlayerArenaInfo")
        .Ref(&ArenaLadderScene::m_TextCountdown, "TextCountdown");
    Panel(b);
    b.Child("TextCountdown", [](TreeBuilder& t) {
        Centred(t, {0, 280}, {300, 40});
        t.Add<engine::Text>([](engine::Text& text) {
            text.SetFontSize(24);
            text.SetAlignment(engine::TextAnchor::MiddleCenter);
            text.SetRaycastTarget(false);
        });
        t.Add<TextCountdown>();
        // m_TextTime points at the Text added just above on this same object, hence the child's
        // own name as the path.
        t.Ref(&TextCountdown::m_TextTime, "TextCountdown");
    });
    ButtonChild(b, "ButtonBack", {-520, 280}, {72, 64}, "Text");
    ButtonChild(b, "ButtonRefreshAndBattle", {300, -260}, {260, 70}, "Text");
    ButtonChild(b, "ButtonRankDetail", {-264, 280}, {200, 56}, "Text");
    struct Click {
        const char* path;
        void (ArenaLadderScene::*method)();
    };
    // The handlers are members of the base class, so one table serves all four scene classes. Only
    // buttons that every form has belong here; help and shop are bound in their own branches.
    static constexpr Click kClicks[] = {
        {"ButtonBack", &ArenaLadderScene::ButtonBackClick},
        {"ButtonRefreshAndBattle", &ArenaLadderScene::ButtonRefreshAndBattleClick},
        {"ButtonRankDetail", &ArenaLadderScene::OnClickShowRankDetail},
    };
    for (const Click& click : kClicks) FrameTemplates::BindClick(b, click.path, click.method);
    struct Caption {
        const char* path;
        const char* key;
    };
    // Click paths name the button itself, while caption paths go one level deeper, to the "Text"
    // child that ButtonChild was told to create.
    static constexpr Caption kCaptions[] = {
        {"ButtonBack/Text", "LBL_BACK"},
        {"ButtonRefreshAndBattle/Text", "LBL_FIGHT"},
        {"ButtonRankDetail/Text", "LBL_ARENA_RANK_TIERS"},
    };
    for (const Caption& caption : kCaptions) FrameTemplates::BindCaption(b, caption.path, caption.key);

    // m_PoolGroup and m_GoCellPrefab are bound only in this branch and m_RewardGroup only in the
    // other, so code shared by the forms cannot count on all three.
    if (normal) {
        ButtonChild(b, "ButtonHelp", {520, 280}, {72, 64}, "Text");
        FrameTemplates::BindClick(b, "ButtonHelp", &ArenaLadderScene::HelpClick);
        FrameTemplates::BindCaption(b, "ButtonHelp/Text", "LBL_HELP");
        TextChild(b, "TextTop", {300, 236}, {520, 32}, 26);
        FrameTemplates::BindCaption(b, "TextTop", "LBL_ARENA_SEASON_TOP");
        b.Ref(&ArenaLadderScene::m_PoolGroup, "ListTop").Ref(&ArenaLadderScene::m_GoCellPrefab, "CellPrefab");
        // With cells 90 high, a 440 high list shows not quite five rows (440 / 90 = 4.9) before
        // any spacing.
        VerticalPoolGroupTemplates::ListChild(b, "ListTop", {300, 0}, {kTopCellSize.x, 440}, kTopCellSize,
                                              CellTopArena::kTemplatePath);
        // This child is just a rectangle of cell size; the list above is given CellTopArena's
        // template for its rows.
        b.Child("CellPrefab", [](TreeBuilder& c) { Centred(c, {300, 0}, kTopCellSize); });
    } else {
        TextChild(b, "TextSeasonReward", {300, 120}, {520, 40}, 26);
        FrameTemplates::BindCaption(b, "TextSeasonReward", "LBL_ARENA_SEASON_REWARD");
        b.Ref(&ArenaLadderScene::m_RewardGroup, "RewardGroup");
        b.Child("RewardGroup", [](TreeBuilder& g) {
            Centred(g, {300, 40}, {520, 110});
            // The row is built empty. The layout group places whatever is added later side by
            // side, 8 apart and centred, so the code that fills it need not position anything.
            g.Add<engine::HorizontalLayoutGroup>([](engine::HorizontalLayoutGroup& layout) {
                layout.SetSpacing(8);
                layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
            });
        });
    }
    if (crystal) {
        ButtonChild(b, "ButtonShop", {410, 282}, {100, 60}, "Text");
        FrameTemplates::BindClick(b, "ButtonShop", &ArenaLadderScene::ButtonShopClick);
        FrameTemplates::BindCaption(b, "ButtonShop/Text", "LBL_SHOP");
    }
}

// Registers the layout under "Prefabs/Arena/" plus the scene name, then a scene of that name which
// instantiates it. Scene must derive from ArenaLadderScene, since Layout binds that class's
// members.
template <class Scene>
void RegisterForm(ArenaType type) {
    const ArenaTypeInfo& info = GetArenaTypeInfo(type);
    const std::string layoutPath = std::string("Prefabs/Arena/") + info.scene;
    // The builder runs after this function has returned and holds info by reference, so
    // GetArenaTypeInfo must return a row that outlives the registration. The path is a local, so
    // the scene lambda below copies it.
    engine::Templates::Register(layoutPath, [&info](TreeBuilder& b) { Layout<Scene>(b, info); });
    engine::SceneManager::Register(info.scene, [layoutPath](engine::SceneBuilder& scene) {
        engine::SceneObject* root = scene.Instantiate(layoutPath);
        if (!root) return;
        root->SetName("Canvas");
        root->SetActive(true);
    });
}

}  // namespace

// The type given here picks only the layout and the scene name. The scene object gets its own type
// through the ArenaLadderScene constructor, so class and type must name the same form in each
// line.
void ArenaLadderScene::RegisterScenes() {
    RegisterForm<CrystalCrownScene>(ArenaType::CRYSTAL_CROWN);
    RegisterForm<CrystalCrownNewbieScene>(ArenaType::CRYSTAL_CROWN_NEWBIE);
    RegisterForm<TrialChampionScene>(ArenaType::TRIAL_OF_CHAMPION);
    RegisterForm<TrialOfNewbieScene>(ArenaType::TRIAL_OF_NEWBIE);
}
