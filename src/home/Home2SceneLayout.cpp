// The home hub's scene layout: one canvas holding the header, the stage of six hero stands, the hub's
// buttons and its panels, each wired to the field and handler the hub code names.
#include <string>

#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasSkeleton.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "guild/chat/HotChat.h"
#include "heroes/CanvasHero.h"
#include "heroes/HeroHome2.h"
#include "heroes/HeroStars.h"
#include "home/Home2Scene.h"
#include "home/PanelHome2Groups.h"
#include "home/PanelHome2Quest.h"
#include "startup/AvatarFrameSendRequest.h"

namespace {

// Builds the hub's object tree in code and registers it as a template and as a scene. The builder
// functions each add one part of the tree under the root, and every object is known by its
// slash-separated path from that root. Those paths are plain strings: the same path that places a
// button is used to bind its click and to fill the fields of the hub, its panels and its hero
// stands. The tree stays inactive while it is built and wired, and is switched on only by the
// scene's own callback.
constexpr const char* kLayoutPath = "Scenes/Home2Scene";

using engine::TreeBuilder;
using engine::Vec2;

// Anchors and pivot all sit at one half, so position is the offset from the parent's centre to
// this rect's centre. An edge is then position plus or minus half the size: x 240 with width 40
// spans 220 to 260.
void Centered(TreeBuilder& b, Vec2 position, Vec2 size) {
    b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

// The name is also the last part of the path by which a Ref finds this text, so the two must
// change together.
void Label(TreeBuilder& b, const std::string& name, Vec2 position, Vec2 size = {240, 36}) {
    b.Child(name, [&](TreeBuilder& c) {
        Centered(c, position, size);
        c.Add<engine::Text>();
    });
}

// A button with an image; the handler goes to the nearest T at or above it.
// at is the parent's path from the template root ("" or ending in "/").
template <class T>
void Btn(TreeBuilder& b, const std::string& at, const std::string& name, Vec2 position, void (T::*handler)(),
         Vec2 size = {110, 90}, const std::function<void(TreeBuilder&)>& more = {}) {
    // The image gives the button an area to hit. T is deduced from the handler, so the same helper
    // serves the hub and each panel: a Home2Scene handler climbs to the root, a PanelHome2Bottom
    // handler stops at PanelBottom.
    b.Child(name, [&](TreeBuilder& c) {
        Centered(c, position, size);
        c.Add<engine::Image>().Add<engine::Button>();
        // Extras are built inside the button, so their path runs through it, as in
        // ButtonBag/NotifyBag, and they hide together with it. The test is needed because calling
        // an empty std::function throws.
        if (more) more(c);
    });
    // The path is put together from at and name and is not taken from b, so at must repeat the
    // real chain of parents. A wrong prefix still compiles.
    FrameTemplates::BindClick(b, at + name, handler);
}

// A marker (red dot, lock icon) inside its parent's corner.
void Marker(TreeBuilder& b, const std::string& name, bool active = false) {
    // Anchor and pivot are both the top right corner, so the 28 by 28 square lies wholly inside
    // the parent. It starts hidden unless the caller passes true.
    b.Child(name, [active](TreeBuilder& c) {
        c.Rect({1, 1}, {1, 1}, {1, 1}, {0, 0}, {28, 28}).Active(active);
        Faces::Add(c, Faces::kDot);
    });
}

// Hangs from the canvas's top left corner, 420 wide, so the children's offsets count from a centre
// 210 units from either side.
void Header(TreeBuilder& b) {
    b.Child("Header", [](TreeBuilder& h) {
        h.Rect({0, 1}, {0, 1}, {0, 1}, {10, -5}, {420, 120});
        h.Child("ImageAvt", [](TreeBuilder& c) {
            Centered(c, {-150, 0}, {100, 100});
            c.Add<engine::Image>().Add<engine::Button>();
        });
        // The avatar is built by hand and not through Btn, so its click is bound here with the
        // full path from the root.
        FrameTemplates::BindClick(h, "Header/ImageAvt", &Home2Scene::OnAvatarClick);
        h.Child("ImageAvtFrame", [](TreeBuilder& c) {
            Centered(c, {-150, 0}, {110, 110});
            // The frame asks for the player's frames once a session (134).
            // A plain frame until the player's own is shown.
            c.Add<engine::Image>([](engine::Image& i) {
                 Faces::Set(i, Faces::kFrame);
                 // The frame is built after the avatar and covers all of it, 110 units against
                 // 100. As a raycast target it would catch the clicks meant for OnAvatarClick.
                 i.SetRaycastTarget(false);
             }).Add<AvatarFrameSendRequest>();
        });
        Label(h, "TextPlayerName", {40, 30});
        Label(h, "TextLv", {40, -10});
        Btn(h, "Header/", "ButtonVip", {40, -45}, &Home2Scene::ButtonVipClick, {80, 30}, [](TreeBuilder& c) {
            // Right-aligned, clear of the button's own label at its top left.
            c.Child("TextVip", [](TreeBuilder& t) {
                // The text spans -40 to 32 in a button that reaches from -40 to 40, so
                // right-aligned text ends 8 units before the button's edge.
                Centered(t, {-4, 0}, {72, 30});
                t.Add<engine::Text>(
                    [](engine::Text& text) { text.SetAlignment(engine::TextAnchor::MiddleRight); });
            });
        });
        Marker(h, "NotifyLinkAccount");
        // The three add buttons stand just outside the header's rect: its right edge is at 210 and
        // they begin at 220. They are 40 high and 40 apart, so they touch without overlapping.
        Btn(h, "Header/", "ButtonAddGem", {240, 30}, &Home2Scene::ButtonAddGemClick, {40, 40});
        Btn(h, "Header/", "ButtonAddGold", {240, -10}, &Home2Scene::ButtonAddGoldClick, {40, 40});
        Btn(h, "Header/", "ButtonAddPelk", {240, -50}, &Home2Scene::ButtonAddPelkClick, {40, 40});
    });
}

// A row of six stands numbered from left to right. That numbering matters, because kStandOrder
// places heroes by stand number: the strongest goes to stand 2, near the middle.
void Stage(TreeBuilder& b) {
    b.Child("Stage", [](TreeBuilder& s) {
        // A rect of zero size at the canvas centre, so it serves only as an origin and the stands'
        // positions are offsets from that centre.
        s.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        for (int i = 0; i < 6; ++i) {
            s.Child("Hero" + std::to_string(i), [i](TreeBuilder& h) {
                // Stands are 140 wide and 143.2 apart, which leaves a gap of 3.2. Stand 0 is at
                // -378 and stand 5 at -378 + 716 = 338.
                Centered(h, {-378.0f + 143.2f * static_cast<float>(i), -40}, {140, 120});
                h.Add<HeroHome2>();
                // For stand 2 this gives "Stage/Hero2/GroupHero/". The trailing slash lets child
                // names be appended directly. The nested lambdas take their own copy of the
                // string.
                const std::string at = "Stage/Hero" + std::to_string(i) + "/GroupHero/";
                h.Child("GroupHero", [at](TreeBuilder& g) {
                    g.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                    g.Child("Figure", [at](TreeBuilder& f) {
                        f.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 70});
                        CanvasHero::Build(f, at + "Figure/");
                        // The stand names its hero once, below the figure.
                        f.Link(at + "Figure/Name", [](engine::SceneObject* name) {
                            name->SetActive(false);
                            return true;
                        });
                    });
                    Label(g, "TextName", {0, -48}, {140, 24});
                    // The level text begins at 10 - 50 = -40, exactly where the faction icon ends
                    // (-52 + 12), so widening either one makes them overlap.
                    Label(g, "TextLevel", {10, 48}, {100, 24});
                    g.Child("ImageFaction", [](TreeBuilder& i) {
                        i.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-52, 48}, {24, 24});
                        i.Add<engine::Image>([](engine::Image& image) { image.SetRaycastTarget(false); });
                    });
                    // The stars have to end up at the path at + "Stars", since m_HeroStar is wired
                    // to it below.
                    HeroStars::Build(g, at, {0, 66}, 14);
                });
                // The substr drops the trailing slash, because here the group itself is the
                // target. The component sits on the stand and the visuals in GroupHero, so an
                // empty stand's visuals can be hidden without switching the component off.
                h.Ref(&HeroHome2::m_GroupHero, at.substr(0, at.size() - 1))
                    .Ref(&HeroHome2::m_CanvasHero, at + "Figure")
                    .Ref(&HeroHome2::m_TextHeroName, at + "TextName")
                    .Ref(&HeroHome2::m_TextLevel, at + "TextLevel")
                    .Ref(&HeroHome2::m_ImageFaction, at + "ImageFaction")
                    .Ref(&HeroHome2::m_HeroStar, at + "Stars");
            });
        }
    });
}

// Each panel's component sits on the panel's own object, where the clicks of its buttons find it.
// Panels that have a GroupButton or Content child keep their visuals there, so these can be hidden
// while the component stays active.
void Panels(TreeBuilder& b) {
    b.Child("PanelBottom", [](TreeBuilder& p) {
        p.Rect({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 10}, {1000, 100}).Add<PanelHome2Bottom>();
        p.Child("GroupButton", [](TreeBuilder& g) {
            g.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            // Nine buttons, 110 wide and 110 apart, run edge to edge from -495 to 495 in a panel
            // 1000 wide. A tenth would not fit at this size.
            Btn(g, "PanelBottom/GroupButton/", "ButtonCampaign", {-440, 0},
                &PanelHome2Bottom::ButtonCampaignClick);
            Btn(g, "PanelBottom/GroupButton/", "ButtonHeroes", {-330, 0},
                &PanelHome2Bottom::ButtonHeroesClick);
            Btn(g, "PanelBottom/GroupButton/", "ButtonBag", {-220, 0}, &PanelHome2Bottom::ButtonBagClick,
                {110, 90}, [](TreeBuilder& c) { Marker(c, "NotifyBag"); });
            Btn(g, "PanelBottom/GroupButton/", "ButtonMonster", {-110, 0},
                &PanelHome2Bottom::ButtonMonsterClick);
            Btn(g, "PanelBottom/GroupButton/", "ButtonGuild", {0, 0}, &PanelHome2Bottom::ButtonGuildClick);
            Btn(g, "PanelBottom/GroupButton/", "ButtonSummonOrb", {110, 0},
                &PanelHome2Bottom::ButtonSummonOrbClick);
            Btn(g, "PanelBottom/GroupButton/", "ButtonFuse", {220, 0}, &PanelHome2Bottom::ButtonFuseClick);
            Btn(g, "PanelBottom/GroupButton/", "ButtonAltar", {330, 0}, &PanelHome2Bottom::ButtonAltarClick);
            Btn(g, "PanelBottom/GroupButton/", "ButtonForge", {440, 0}, &PanelHome2Bottom::ButtonForgeClick);
        });
        p.Ref(&PanelHome2Bottom::m_GroupButton, "PanelBottom/GroupButton");
        // Both fields lead to the same child, so hiding it through one hides it for the other too.
        p.Ref(&PanelHome2Bottom::m_GroupContent, "PanelBottom/GroupButton");
        p.Ref(&PanelHome2Bottom::m_GoNotifyBag, "PanelBottom/GroupButton/ButtonBag/NotifyBag");
        // The empty path means the template root, which is the object that carries Home2Scene.
        p.Ref(&PanelHome2Bottom::homeScene, "");
    });
    b.Child("PanelBottomLeft", [](TreeBuilder& p) {
        // Placed at height 115 to clear the bottom panel, which ends at 10 + 100 = 110. The bottom
        // right panel uses the same height.
        p.Rect({0, 0}, {0, 0}, {0, 0}, {130, 115}, {230, 100}).Add<PanelHome2BottomLeft>();
        Btn(p, "PanelBottomLeft/", "ButtonAchievement", {-55, 0},
            &PanelHome2BottomLeft::ButtonAchievementClick);
        Btn(p, "PanelBottomLeft/", "ButtonChat", {55, 0}, &PanelHome2BottomLeft::ButtonChatClick, {110, 90},
            [](TreeBuilder& c) { Marker(c, "IconNotifyFriend"); });
        p.Ref(&PanelHome2BottomLeft::m_GoIconNotifyFriend, "PanelBottomLeft/ButtonChat/IconNotifyFriend");
    });
    b.Child("PanelBottomRight", [](TreeBuilder& p) {
        p.Rect({1, 0}, {1, 0}, {1, 0}, {-126, 115}, {560, 100}).Add<PanelHome2BottomRight>();
        Btn(p, "PanelBottomRight/", "ButtonWorld", {-220, 0}, &PanelHome2BottomRight::ButtonWordClick,
            {110, 90}, [](TreeBuilder& c) { Marker(c, "IconBlockWorld"); });
        Btn(p, "PanelBottomRight/", "ButtonFuse", {-110, 0}, &PanelHome2BottomRight::ButtonFuseClick);
        Btn(p, "PanelBottomRight/", "ButtonLand", {0, 0}, &PanelHome2BottomRight::ButtonLandClick);
        Btn(p, "PanelBottomRight/", "ButtonAltar", {110, 0}, &PanelHome2BottomRight::ButtonAltarClick);
        Btn(p, "PanelBottomRight/", "ButtonForge", {220, 0}, &PanelHome2BottomRight::ButtonForgeClick);
        p.Ref(&PanelHome2BottomRight::m_ButtonVillage, "PanelBottomRight/ButtonLand");
    });
    b.Child("PanelCenter", [](TreeBuilder& p) {
        p.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-8, 140}, {120, 100}).Add<PanelHome2Center>();
        Btn(p, "PanelCenter/", "ButtonLuckySpin", {0, 0}, &PanelHome2Center::ButtonLuckySpinClick);
    });
    b.Child("PanelLeft", [](TreeBuilder& p) {
        p.Rect({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {10, 2.5f}, {110, 380}).Add<PanelHome2Left>();
        p.Child("GroupButton", [](TreeBuilder& g) {
            g.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            // Buttons are 90 high and 95 apart. The outer ones reach 142.5 + 45 = 187.5, just
            // inside the panel's half height of 190.
            Btn(g, "PanelLeft/GroupButton/", "ButtonMail", {0, 142.5f}, &PanelHome2Left::ButtonMailClick);
            Btn(g, "PanelLeft/GroupButton/", "ButtonFriend", {0, 47.5f}, &PanelHome2Left::ButtonFriendClick);
            Btn(g, "PanelLeft/GroupButton/", "ButtonChat", {0, -47.5f}, &PanelHome2Left::ButtonChatClick);
            Btn(g, "PanelLeft/GroupButton/", "ButtonFeedback", {0, -142.5f},
                &PanelHome2Left::ButtonFeedbackClick);
        });
        p.Ref(&PanelHome2Left::m_GoGroupButton, "PanelLeft/GroupButton");
    });
    b.Child("PanelTopRight", [](TreeBuilder& p) {
        p.Rect({1, 1}, {1, 1}, {1, 1}, {-10, -10}, {460, 100}).Add<PanelHome2TopRight>();
        Btn(p, "PanelTopRight/", "ButtonMail", {-165, 0}, &PanelHome2TopRight::ButtonMailClick);
        Btn(p, "PanelTopRight/", "ButtonFriend", {-55, 0}, &PanelHome2TopRight::ButtonFriendClick);
        Btn(p, "PanelTopRight/", "ButtonFacebook", {55, 0}, &PanelHome2TopRight::ButtonFacebookClick);
        Btn(p, "PanelTopRight/", "ButtonBoss", {165, 0}, &PanelHome2TopRight::OnButtonBossClick);
        // Runs the same handler as ButtonBoss. It lies outside the panel, its right edge meeting
        // the panel's left edge at -260 + 30 = -230.
        Btn(p, "PanelTopRight/", "BtnTest", {-260, 0}, &PanelHome2TopRight::OnButtonBossClick, {60, 40});
        p.Ref(&PanelHome2TopRight::btnTest, "PanelTopRight/BtnTest");
    });
    b.Child("PanelQuest", [](TreeBuilder& p) {
        // Starts 140 below the canvas top, which leaves 15 units under the header, whose lower
        // edge is at 5 + 120 = 125.
        p.Rect({0, 1}, {0, 1}, {0, 1}, {130, -140}, {360, 150}).Add<PanelHome2Quest>();
        p.Child("Content", [](TreeBuilder& c) {
            c.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Add<engine::Image>();
            Label(c, "TextTitle", {0, 55}, {340, 30});
            Label(c, "TextDesc", {0, 20}, {340, 30});
            Label(c, "TextProgress", {0, -15}, {340, 30});
            c.Child("Reward", [](TreeBuilder& r) { Centered(r, {130, -45}, {60, 60}); });
            // Stretched over the whole content but built before the two buttons, so they are drawn
            // above it. With raycasts off it takes no clicks.
            c.Child("EffectCompleted", [](TreeBuilder& e) {
                e.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
                    .Add<engine::CanvasSkeleton>(
                        [](engine::CanvasSkeleton& s) { s.SetRaycastTarget(false); });
            });
            Btn(c, "PanelQuest/Content/", "ButtonGoTo", {-40, -50}, &PanelHome2Quest::ButtonGoToClick,
                {140, 40});
            Btn(c, "PanelQuest/Content/", "ButtonCollect", {90, -50}, &PanelHome2Quest::ButtonCollectClick,
                {90, 40});
        });
        p.Ref(&PanelHome2Quest::m_GoContent, "PanelQuest/Content");
        p.Ref(&PanelHome2Quest::m_TextTitle, "PanelQuest/Content/TextTitle");
        p.Ref(&PanelHome2Quest::m_TextDesc, "PanelQuest/Content/TextDesc");
        p.Ref(&PanelHome2Quest::m_TextProgress, "PanelQuest/Content/TextProgress");
        p.Ref(&PanelHome2Quest::m_GoRewardHolder, "PanelQuest/Content/Reward");
        p.Ref(&PanelHome2Quest::m_EffectCompleted, "PanelQuest/Content/EffectCompleted");
        p.Ref(&PanelHome2Quest::homeScene, "");
    });
}

// The hub's own buttons outside the panels.
void HubButtons(TreeBuilder& b) {
    // These buttons are direct children of the root, so the parent path is empty and the name
    // alone is the full path.
    Btn(b, "", "ButtonShop", {503, 60}, &Home2Scene::ButtonShopClick);
    Btn(b, "", "ButtonSummon", {503, -35}, &Home2Scene::ButtonSummonScrollClick);
    Btn(b, "", "ButtonBreed", {503, -130}, &Home2Scene::ButtonBreedClick, {110, 90},
        [](TreeBuilder& c) { Marker(c, "IconBlockPet"); });
    Btn(b, "", "ButtonMenu", {-38, 275}, &Home2Scene::ButtonMenuClick, {80, 80});
    Btn(b, "", "ButtonShopIAP", {360, 160}, &Home2Scene::OnButtonFirstPurchaseClick, {100, 80});
    Btn(b, "", "ButtonCrossPuzzes", {250, 160}, &Home2Scene::OnButtonCrossPuzzesClick, {100, 80});
    Btn(b, "", "ButtonSpendPelk", {140, 160}, &Home2Scene::OnClickButtonSpendPelk, {100, 80});
    // Buttons whose features come with other screens; tutorial steps point at them too.
    struct Shown {
        const char* name;
        void (Home2Scene::*click)();
    };
    // Each name serves as object name, click path and the path WireHub looks up, so a rename here
    // needs the same change there.
    constexpr Shown kShown[] = {{"ButtonToolBattle", &Home2Scene::ButtonToolBattleClick},
                                {"ButtonCheckIn", &Home2Scene::ButtonCheckInClick},
                                {"ButtonEvent", &Home2Scene::ButtonEventClick},
                                {"ButtonRank", &Home2Scene::ButtonRankClick}};
    // The row starts at -63 and moves 45 per button, giving -63, -18, 27 and 72. At 40 wide, that
    // leaves gaps of 5.
    float x = -63;
    for (const Shown& s : kShown) {
        Btn(b, "", s.name, {x, 215}, s.click, {40, 30});
        x += 45;
    }
    // Made directly on the root, unlike the world and pet locks, which sit inside their buttons.
    // Both therefore start hidden in the same place, the canvas's top right corner.
    for (const char* name : {"IconBlockFusi", "IconBlockForge"}) Marker(b, name);
    b.Child("AudioWave", [](TreeBuilder& c) {
        // Sets looping but no clip; m_AudioWave is the hub's handle to this source.
        c.Add<engine::AudioSource>([](engine::AudioSource& a) { a.SetLoop(true); });
    });
}

// Fills the hub's fields by path. The compiler cannot check these strings, so moving or renaming a
// child in the builders above means changing its line here as well.
void WireHub(TreeBuilder& b) {
    b.Ref(&Home2Scene::m_TextPlayerName, "Header/TextPlayerName");
    b.Ref(&Home2Scene::m_TextLv, "Header/TextLv");
    b.Ref(&Home2Scene::m_TextVip, "Header/ButtonVip/TextVip");
    b.Ref(&Home2Scene::m_ImageAvt, "Header/ImageAvt");
    b.Ref(&Home2Scene::m_ImageAvtFrame, "Header/ImageAvtFrame");
    b.Ref(&Home2Scene::m_GoNotifyLinkAccount, "Header/NotifyLinkAccount");
    b.Ref(&Home2Scene::m_BtnCamp, "PanelBottom/GroupButton/ButtonCampaign");
    b.Ref(&Home2Scene::m_BtnHeroes, "PanelBottom/GroupButton/ButtonHeroes");
    b.Ref(&Home2Scene::m_BtnInventory, "PanelBottom/GroupButton/ButtonBag");
    b.Ref(&Home2Scene::m_BtnWorld, "PanelBottomRight/ButtonWorld");
    // PanelBottom has a ButtonFuse and a ButtonForge too. The hub's fields mean the ones in the
    // bottom right panel, so the panel part of the path decides which is found.
    b.Ref(&Home2Scene::m_BtnFusion, "PanelBottomRight/ButtonFuse");
    b.Ref(&Home2Scene::m_BtnForge, "PanelBottomRight/ButtonForge");
    // The bottom right panel's own m_ButtonVillage names this same object, so hub and panel share
    // its active state.
    b.Ref(&Home2Scene::m_ButtonVillage, "PanelBottomRight/ButtonLand");
    b.Ref(&Home2Scene::m_BtnLuckySpin, "PanelCenter/ButtonLuckySpin");
    // The left panel's mail button, not the one of the same name in PanelTopRight.
    b.Ref(&Home2Scene::m_BtnMailBox, "PanelLeft/GroupButton/ButtonMail");
    // The hub only refers to this button; its click is handled by
    // PanelHome2Quest::ButtonGoToClick.
    b.Ref(&Home2Scene::m_BtnQuest, "PanelQuest/Content/ButtonGoTo");
    b.Ref(&Home2Scene::m_BtnShop, "ButtonShop");
    b.Ref(&Home2Scene::m_BtnSummon, "ButtonSummon");
    // The same object as the line above, once as its Button component and once as the plain
    // object; the field's type decides which is stored.
    b.Ref(&Home2Scene::m_ButtonSummon, "ButtonSummon");
    b.Ref(&Home2Scene::m_ButtonBreed, "ButtonBreed");
    b.Ref(&Home2Scene::m_Menu, "ButtonMenu");
    b.Ref(&Home2Scene::m_GoButtonShopIAP, "ButtonShopIAP");
    b.Ref(&Home2Scene::m_PanelChestCrossPuzz, "ButtonCrossPuzzes");
    b.Ref(&Home2Scene::m_BtnToolBattle, "ButtonToolBattle");
    b.Ref(&Home2Scene::m_BtnCheckIn, "ButtonCheckIn");
    b.Ref(&Home2Scene::m_BtnEvent, "ButtonEvent");
    b.Ref(&Home2Scene::m_BtnRank, "ButtonRank");
    b.Ref(&Home2Scene::m_IconBlockWorld, "PanelBottomRight/ButtonWorld/IconBlockWorld");
    b.Ref(&Home2Scene::m_IconBlockPet, "ButtonBreed/IconBlockPet");
    b.Ref(&Home2Scene::m_IconBlockFusi, "IconBlockFusi");
    b.Ref(&Home2Scene::m_IconBlockForge, "IconBlockForge");
    b.Ref(&Home2Scene::m_PanelHome2Bottom, "PanelBottom");
    b.Ref(&Home2Scene::m_PanelHome2BottomRight, "PanelBottomRight");
    b.Ref(&Home2Scene::panelHomeQuest, "PanelQuest");
    b.Ref(&Home2Scene::m_AudioWave, "AudioWave");
    // A list has no single field for Ref to fill, so each stand is linked by hand. Going from 0 to
    // 5 makes entry i of m_ListHeroHome stand i, which lookups through kStandOrder depend on.
    for (int i = 0; i < 6; ++i)
        b.Link("Stage/Hero" + std::to_string(i), [root = b.object()](engine::SceneObject* target) {
            // The callback is handed only the stand, so the root is captured to reach the hub that
            // owns the list.
            auto* scene = root->Get<Home2Scene>();
            auto* stand = target->Get<HeroHome2>();
            if (!scene || !stand) return false;
            // Reached only when both components exist. A stand left out here would move the later
            // ones down by one index.
            scene->m_ListHeroHome.emplace_back(stand);
            return true;
        });
}

}  // namespace

// Registers two things: the template, which builds the tree, and the scene under kSceneName, which
// instantiates that template. The tree is built by the callback, not by the registering call
// itself.
void Home2Scene::RegisterScene() {
    engine::Templates::Register(kLayoutPath, [](TreeBuilder& b) {
        // Built inactive, so the hub and its panels wake once the root carries the canvas's name.
        b.Active(false).Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        // Home2Scene must be on the root: hub buttons search upwards for it, and the panels'
        // homeScene fields reach it by the empty path.
        b.Add<engine::Canvas>().Add<engine::GraphicRaycaster>().Add<Home2Scene>();
        Header(b);
        Stage(b);
        Panels(b);
        HubButtons(b);
        HotChat::BuildChild(b, "HotChat/", {20, 172});
        // Comes last, after the header, stage, panels and buttons whose paths it names.
        WireHub(b);
    });
    engine::SceneManager::Register(kSceneName, [](engine::SceneBuilder& scene) {
        engine::SceneObject* root = scene.Instantiate(kLayoutPath);
        // Without a root there is nothing to name or switch on, so the callback ends and the scene
        // has no hub.
        if (!root) return;
        root->SetName("Canvas");
        root->SetActive(true);
    });
}
