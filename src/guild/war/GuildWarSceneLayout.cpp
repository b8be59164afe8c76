// The guild-war scene's built-in layout and the war screens' templates.
#include <string>

#include "engine/Canvas.h"
#include "engine/CanvasSkeleton.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "guild/GuildWarScene.h"
#include "guild/war/BoxWarStatus.h"
#include "guild/war/PopupGuildWarPlayerInfo.h"
#include "guild/war/PopupGuildWarReward.h"
#include "guild/war/ScrollWarMapNew.h"
#include "guild/war/WarBase.h"

namespace {

using engine::TreeBuilder;
using namespace DialogTemplates;

// Builds the scene's tree under one root: component references first, then the map, the status
// bar, the buttons and the switch effect, and last the click handlers and captions. They are tied
// together by path strings, so renaming a child means changing its Ref, its row in kClicks and any
// prefix passed to a Build call.
void Layout(TreeBuilder& b) {
    // The root is built inactive; RegisterScene turns the instance on once it has its name.
    b.Active(false).Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    b.Add<engine::Canvas>().Add<engine::GraphicRaycaster>().Add<GuildWarScene>();
    // TopGroup is bound to two members, and m_BoxStatus relies on the BoxWarStatus component added
    // to that object below.
    b.Ref(&GuildWarScene::m_ScrollWarMapNew, "ScrollWarMapNew")
        .Ref(&GuildWarScene::m_TopGroup, "TopGroup")
        .Ref(&GuildWarScene::m_BoxStatus, "TopGroup")
        .Ref(&GuildWarScene::m_ActionGroup, "ActionGroup")
        .Ref(&GuildWarScene::m_ButtonWarLog, "ActionGroup/ButtonWarLog")
        .Ref(&GuildWarScene::m_ButtonToAlly, "ButtonToAlly")
        .Ref(&GuildWarScene::m_ButtonToEnemy, "ButtonToEnemy")
        .Ref(&GuildWarScene::m_SpineOject, "SideSwitch");
    // Cut by 250 in height and moved down 45, the map spans y 150 to -240 on a canvas 640 high.
    // That clears the back button, whose lower edge is at 158, and the side switches, whose upper
    // edge is at -243.
    b.Child("ScrollWarMapNew", [](TreeBuilder& m) {
        // Its top stays under the back button, so no base lies beneath that button.
        m.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -45}, {0, -250});
        m.Add<ScrollWarMapNew>();
        // The size repeats what the Rect above leaves on a 1136 by 640 canvas: 640 - 250 = 390.
        // Change both together.
        ScrollWarMapNew::Build(m, "ScrollWarMapNew/", {1136, 390});
    });
    b.Child("TopGroup", [](TreeBuilder& t) {
        t.Rect({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {1136, 110});
        t.Add<engine::Image>([](engine::Image& image) {
            Faces::Set(image, Faces::kPanel);
            image.SetColor({0.2f, 0.15f, 0.1f, 0.8f});
        });
        t.Add<BoxWarStatus>();
        BoxWarStatus::Build(t, "TopGroup/");
    });
    b.Child("ActionGroup", [](TreeBuilder& a) {
        a.Rect({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {1136, 90});
        // The group starts hidden, and its four buttons with it, until something activates it.
        a.Active(false);
        // Centres 200 apart with a width of 180 leave gaps of 20. The row ends at x -390 and 390,
        // which is 10 short of the side switches' inner edges at -400 and 400.
        ButtonChild(a, "ButtonWarLog", {-300, 0}, {180, 64}, "Text");
        ButtonChild(a, "ButtonWarHistory", {-100, 0}, {180, 64}, "Text");
        ButtonChild(a, "ButtonWarReward", {100, 0}, {180, 64}, "Text");
        ButtonChild(a, "ButtonHelp", {300, 0}, {180, 64}, "Text");
    });
    ButtonChild(b, "ButtonBack", {-520, 190}, {80, 64}, "Text");
    // The side switches sit in the bottom band's corners, beside the action buttons and under the map,
    // so they cover no base.
    ButtonChild(b, "ButtonToAlly", {-480, -275}, {160, 64}, "Text");
    ButtonChild(b, "ButtonToEnemy", {480, -275}, {160, 64}, "Text");
    b.Child("SideSwitch", [](TreeBuilder& s) {
        s.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        // A look over the map only: it must not swallow the taps on the bases once it stays shown.
        s.Active(false).Add<engine::CanvasSkeleton>(
            [](engine::CanvasSkeleton& k) { k.SetRaycastTarget(false); });
    });
    struct Click {
        const char* path;
        void (GuildWarScene::*method)();
        const char* caption;
    };
    // One row per button of this layout: path from the root, handler and caption key. A button
    // added above without a row here gets neither a handler nor a caption from the loop below.
    static constexpr Click kClicks[] = {
        {"ButtonBack", &GuildWarScene::ButtonBackClick, "LBL_BACK"},
        {"ButtonToAlly", &GuildWarScene::ButtonToAllyClick, "LBL_GUILD_WAR_TO_ALLY"},
        {"ButtonToEnemy", &GuildWarScene::ButtonToEnemyClick, "LBL_GUILD_WAR_TO_ENEMY"},
        {"ActionGroup/ButtonWarLog", &GuildWarScene::ButtonWarLogClick, "LBL_GUILD_WAR_LOG"},
        {"ActionGroup/ButtonWarHistory", &GuildWarScene::ButtonWarHistoryClick, "LBL_GUILD_WAR_HISTORY"},
        {"ActionGroup/ButtonWarReward", &GuildWarScene::ButtonWarRewardClick, "LBL_GUILD_WAR_REWARD"},
        {"ActionGroup/ButtonHelp", &GuildWarScene::ButtonHelpClick, "LBL_HELP"},
    };
    for (const Click& click : kClicks) {
        FrameTemplates::BindClick(b, click.path, click.method);
        // The caption goes to the child that ButtonChild was told to call "Text", so "ButtonBack"
        // becomes "ButtonBack/Text".
        FrameTemplates::BindCaption(b, std::string(click.path) + "/Text", click.caption);
    }
}

}  // namespace

// Has to run before the scene is loaded, as the scene callback looks up the layout by kLayoutPath
// at that time.
void GuildWarScene::RegisterScene() {
    WarBase::RegisterTemplates();
    PopupGuildWarPlayerInfo::RegisterTemplate();
    PopupGuildWarReward::RegisterTemplate();
    engine::Templates::Register(kLayoutPath, [](TreeBuilder& b) { Layout(b); });
    engine::SceneManager::Register(kSceneName, [](engine::SceneBuilder& scene) {
        engine::SceneObject* root = scene.Instantiate(kLayoutPath);
        // With no layout instance the scene is left without its canvas instead of failing here.
        if (!root) return;
        root->SetName("Canvas");
        root->SetActive(true);
    });
}
