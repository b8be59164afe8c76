/*
 * Builds the node trees of the battle screens in code: the VS board, the end-of-battle popups, the
 * detail lists, the popups between battles, the reward picker, the counter lists, the skill
 * dialogue and the share dialog. Register functions hand a template path and a builder callback to
 * the engine, and the builder lays out nodes, adds components and declares refs, clicks and links.
 * Those name a node by its slash-separated path from the template's root, however deep the builder
 * they are called on, so a path and the Child names along it must change together. RegisterAll
 * runs the whole set and is the one function visible outside.
 */
#include "battle/ui/BattleScreenTemplates.h"

#include <string>

#include "battle/ui/BoardBattleVs.h"
#include "battle/ui/BoxArenaBattlePoint.h"
#include "battle/ui/CellBattle.h"
#include "battle/ui/PanelDebugPoint.h"
#include "battle/ui/PopupBattleDetail.h"
#include "battle/ui/PopupBattleEnd.h"
#include "battle/ui/PopupBattleNext.h"
#include "battle/ui/PopupCounter.h"
#include "battle/ui/PopupSelectReward.h"
#include "battle/ui/PopupShareBattle.h"
#include "battle/ui/PopupShowSkillMessage.h"
#include "battle/units/BattleHeroAvatar.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Dropdown.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/LayoutGroup.h"
#include "engine/Mask.h"
#include "engine/Resources.h"
#include "engine/ScrollView.h"
#include "engine/SkeletonData.h"
#include "engine/Slider.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "formation/PetHeadUI.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/TranslateController.h"
#include "frame/widgets/SpineObject.h"
#include "frame/widgets/TabButton.h"
#include "frame/widgets/TabManager.h"
#include "heroes/CanvasHero.h"
#include "heroes/HeroHeadUI.h"
#include "heroes/PlayerAvatar.h"
#include "state/cells/ItemCellTemplates.h"

namespace BattleScreenTemplates {
namespace {

using DialogTemplates::ButtonChild;
using DialogTemplates::ImageChild;
using DialogTemplates::TextChild;
using engine::TreeBuilder;
using engine::Vec2;

// Anchors and pivot all sit at the middle, so position is the offset of the node's centre from its
// parent's centre, with y growing upwards. A node at {300, -230} sized {160, 56} covers x 220 to
// 380 and y -258 to -202.
void Centre(TreeBuilder& t, Vec2 position, Vec2 size) {
    t.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

// A group node: a rectangle without graphics; build adds its children.
void Group(TreeBuilder& parent, const std::string& name, Vec2 position, Vec2 size,
           const std::function<void(TreeBuilder&)>& build = {}, bool active = true) {
    // The callback captures the parameters by reference, which holds only because Child runs it
    // before returning.
    parent.Child(name, [&](TreeBuilder& g) {
        Centre(g, position, size);
        // A group built with active false keeps its full subtree, so refs into it can be declared
        // like any others, and it stays hidden until some code switches it on.
        g.Active(active);
        // Calling an empty std::function throws, and plain marker nodes such as Point1 pass no
        // builder.
        if (build) build(g);
    });
}

// A canvas skeleton with the data at path (when registered) and its SpineObject, both on one node.
void SpineChild(TreeBuilder& parent, const std::string& name, Vec2 position, Vec2 size,
                const std::string& spine, const std::string& at) {
    // The caller passes the node's own path from the root in at, not the parent's path, because
    // both SpineObject refs point back at this same node. A wrong at leaves the node in place but
    // aims the refs elsewhere.
    parent.Child(name, [&](TreeBuilder& s) {
        Centre(s, position, size);
        // The path is captured by value, so the initialiser stays valid even when it runs after
        // this function has returned.
        s.Add<engine::CanvasSkeleton>([spine](engine::CanvasSkeleton& skeleton) {
            // The spine argument is the bare path, and the suffix is added here: "Spine/X" loads
            // "Spine/X_SkeletonData". A caller that passes the suffix itself would ask for a name
            // with it twice.
            skeleton.SetSkeletonData(engine::Resources::Load<engine::SkeletonData>(spine + "_SkeletonData"));
            // The skeleton is decoration and must not catch taps meant for the controls around or
            // behind it.
            skeleton.SetRaycastTarget(false);
        });
        s.Add<SpineObject>();
        s.Ref(&SpineObject::m_SkeletonGraphic, at).Ref(&SpineObject::m_GoMesh, at);
    });
}

// A tappable hero figure: its skeleton under "Mesh/Spine", a holder for template figures and a name.
void HeroFigure(TreeBuilder& parent, const std::string& name, const std::string& at, Vec2 position,
                Vec2 size) {
    // The argument at is this node's full path from the root. The three refs and the click binding
    // are all built from it, so it has to end in name.
    parent.Child(name, [&](TreeBuilder& f) {
        Centre(f, position, size);
        // The image is fully clear: it shows nothing but gives the button an area to hit.
        f.Add<engine::Image>([](engine::Image& i) {
             i.SetColor(engine::Color::clear());
         }).Add<engine::Button>();
        f.Add<CanvasHero>();
        f.Ref(&CanvasHero::m_GoMesh, at + "/Mesh")
            .Ref(&CanvasHero::m_SkeletonGraphic, at + "/Mesh/Spine")
            .Ref(&CanvasHero::m_prefabHero, at + "/Mesh/Holder");
        // OnClick belongs to the CanvasHero on this node, so a tap goes to the figure itself and
        // not straight to the popup that contains it.
        FrameTemplates::BindClick(f, at, &CanvasHero::OnClick);
        f.Child("Mesh", [](TreeBuilder& mesh) {
            // Anchors at opposite corners with a zero size make the node exactly as large as its
            // parent, whatever size the figure was given.
            mesh.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            mesh.Child("Spine", [](TreeBuilder& s) {
                // Anchor and pivot are both at the bottom centre, so the skeleton stands on the
                // lower edge of the figure and grows upwards. In the 180 by 180 figure of the end
                // popup it covers x 10 to 170 and y 0 to 160, counted from the lower left corner.
                s.Rect({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {160, 160});
                // No skeleton data is set here, unlike in SpineChild, since the hero to show is
                // not known when the template is built.
                s.Add<engine::CanvasSkeleton>([](engine::CanvasSkeleton& k) { k.SetRaycastTarget(false); });
                s.Add<BattleHeroAvatar>();
            });
            mesh.Child("Holder", [](TreeBuilder& h) {
                h.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            });
        });
    });
}

// A row laying its children out left to right.
void Row(TreeBuilder& parent, const std::string& name, Vec2 position, Vec2 size) {
    // Children keep their own sizes and are packed around the middle, because both the size
    // control and the forced expansion are off. Four children 64 wide take 4 * 64 + 3 * 8 = 280,
    // which fits a row of 300; a fifth makes 352 and spills over both ends, as nothing here
    // shrinks or clips them.
    parent.Child(name, [&](TreeBuilder& r) {
        Centre(r, position, size);
        r.Add<engine::HorizontalLayoutGroup>([](engine::HorizontalLayoutGroup& g) {
            g.SetSpacing(8);
            g.SetChildAlignment(engine::TextAnchor::MiddleCenter);
            g.SetControlChildWidth(false);
            g.SetControlChildHeight(false);
            g.SetChildForceExpandWidth(false);
            g.SetChildForceExpandHeight(false);
        });
    });
}

// The vertical counterpart of Row: children start at the top edge and run down with gaps of 6, so
// a short list leaves its free space at the bottom. It neither scrolls nor clips, so the height
// has to suit the number of children.
void Column(TreeBuilder& parent, const std::string& name, Vec2 position, Vec2 size) {
    parent.Child(name, [&](TreeBuilder& r) {
        Centre(r, position, size);
        r.Add<engine::VerticalLayoutGroup>([](engine::VerticalLayoutGroup& g) {
            g.SetSpacing(6);
            g.SetChildAlignment(engine::TextAnchor::UpperCenter);
            g.SetControlChildWidth(false);
            g.SetControlChildHeight(false);
            g.SetChildForceExpandWidth(false);
            g.SetChildForceExpandHeight(false);
        });
    });
}

// ---- the arena-point box, as a node of the end popup at `at`

void ArenaPlayerBox(TreeBuilder& box, const std::string& at, const std::string& side) {
    // BuildChild takes a path prefix that ends in a slash, unlike the other helpers here, which
    // take a node's path without one. The refs to the avatar in ArenaPointBox expect the node
    // "PlayerAvatar" directly under at.
    PlayerAvatar::BuildChild(box, at + "/PlayerAvatar/", {0, 60}, 90);
    TextChild(box, "TextName", {0, 0}, {220, 30}, 22);
    TextChild(box, "TextPower", {0, -30}, {220, 26}, 20);
    TextChild(box, "TextScoreCap", {-60, -62}, {100, 26}, 18);
    TextChild(box, "TextScore", {40, -62}, {140, 26}, 20);
    (void)side;
}

// Puts the component on the group node it is given, so at must be that node's own path. Both
// player boxes come from one helper with equal child names, and only the left or right prefix
// tells their refs apart.
void ArenaPointBox(TreeBuilder& g, const std::string& at) {
    g.Add<BoxArenaBattlePoint>();
    const std::string left = at + "/BoxLeft", right = at + "/BoxRight";
    g.Ref(&BoxArenaBattlePoint::m_BoxHeroInfoLeft, left)
        .Ref(&BoxArenaBattlePoint::m_BoxHeroInfoRight, right)
        .Ref(&BoxArenaBattlePoint::m_Avatar1, left + "/PlayerAvatar")
        .Ref(&BoxArenaBattlePoint::m_Avatar2, right + "/PlayerAvatar")
        .Ref(&BoxArenaBattlePoint::m_TextPlayer1, left + "/TextName")
        .Ref(&BoxArenaBattlePoint::m_TextPlayer2, right + "/TextName")
        .Ref(&BoxArenaBattlePoint::m_PowerPlayer, left + "/TextPower")
        .Ref(&BoxArenaBattlePoint::m_PowerOop, right + "/TextPower")
        .Ref(&BoxArenaBattlePoint::m_TextScore1, left + "/TextScore")
        .Ref(&BoxArenaBattlePoint::m_TextScore2, right + "/TextScore")
        .Ref(&BoxArenaBattlePoint::m_TextScoreCap1, left + "/TextScoreCap")
        .Ref(&BoxArenaBattlePoint::m_TextScoreCap2, right + "/TextScoreCap")
        .Ref(&BoxArenaBattlePoint::m_BoxReceivedPelk, at + "/BoxPelk")
        .Ref(&BoxArenaBattlePoint::m_TextValuePelkReceived, at + "/BoxPelk/TextValue");
    // The two boxes mirror each other, covering x -320 to -80 and 80 to 320, so they stay within
    // the 700 wide group that the end popup provides.
    Group(g, "BoxLeft", {-200, 0}, {240, 200}, [&](TreeBuilder& b) { ArenaPlayerBox(b, left, "left"); });
    Group(g, "BoxRight", {200, 0}, {240, 200}, [&](TreeBuilder& b) { ArenaPlayerBox(b, right, "right"); });
    // Placed below the player boxes: they end at y -100, and this strip runs from -110 to -150,
    // the lower edge of the 300 high group.
    Group(g, "BoxPelk", {0, -130}, {200, 40}, [](TreeBuilder& b) {
        TextChild(b, "TextValue", {0, 0}, {200, 40}, 24);
    });
}

// ---- 7.151

void RegisterBattleEnd() {
    // Registers the end popup together with the list popup, its match row and the hero cell used
    // in that row, since the latter templates load one another by path.
    engine::Templates::Register(PopupBattleEnd::kTemplatePath, [](TreeBuilder& b) {
        // The root button is the tap-anywhere close, bound once the continue prompt shows.
        FrameTemplates::FullScreenImage(b, {0, 0, 0, 0.7f});
        b.Add<engine::Button>().Add<PopupBattleEnd>();
        const std::string r = "Result";
        // An empty path means the root node. Fields are matched to nodes by these strings and not
        // by their names, so m_SkeletonRecomment is wired to "SkeletonRecommend". GroupArenaPoint
        // serves two fields, one for the group and one for the BoxArenaBattlePoint component that
        // ArenaPointBox adds to it.
        b.Ref(&PopupBattleEnd::clickContinue, "")
            .Ref(&PopupBattleEnd::m_GoBattleResult, r)
            .Ref(&PopupBattleEnd::m_TextBatleId, r + "/TextBattleId")
            .Ref(&PopupBattleEnd::m_TextTotalDamage, r + "/TextTotalDamage")
            .Ref(&PopupBattleEnd::m_TextPower1, r + "/TextPower1")
            .Ref(&PopupBattleEnd::m_TextPower2, r + "/TextPower2")
            .Ref(&PopupBattleEnd::m_HeroMVPName, r + "/TextHeroMVPName")
            .Ref(&PopupBattleEnd::m_CanvasHeroMVP, r + "/CanvasHeroMVP")
            .Ref(&PopupBattleEnd::m_GoButtonBattleDetail, r + "/ButtonBattleDetail")
            .Ref(&PopupBattleEnd::m_SkeletonResultBattle, r + "/SkeletonResultBattle")
            .Ref(&PopupBattleEnd::m_SkeletonRecomment, r + "/SkeletonRecommend")
            .Ref(&PopupBattleEnd::m_GroupReward, r + "/GroupReward")
            .Ref(&PopupBattleEnd::m_BoxItemReward, r + "/GroupReward/BoxItemReward")
            .Ref(&PopupBattleEnd::m_TransformBonus, r + "/GroupReward/BoxItemReward/Items")
            .Ref(&PopupBattleEnd::m_GroupArenaPoint, r + "/GroupArenaPoint")
            .Ref(&PopupBattleEnd::m_BoxArenaPoint, r + "/GroupArenaPoint")
            .Ref(&PopupBattleEnd::m_GroupRecommend, r + "/GroupRecommend")
            .Ref(&PopupBattleEnd::m_GoContinue, "GoContinue")
            .Ref(&PopupBattleEnd::m_TextContinue, "GoContinue/TextContinue");
        // The handlers are members of the PopupBattleEnd on the root, while the paths lead down to
        // the buttons built below. The three recommend buttons sit in a group that starts hidden,
        // but are bound here all the same.
        FrameTemplates::BindClick(b, r + "/ButtonBattleDetail", &PopupBattleEnd::ButtonBattleDetailClick);
        FrameTemplates::BindClick(b, r + "/ButtonShare", &PopupBattleEnd::ButtonShareBattleClick);
        FrameTemplates::BindClick(b, r + "/ButtonClose", &PopupBattleEnd::ButtonCloseClick);
        FrameTemplates::BindClick(b, r + "/GroupRecommend/ButtonSmith",
                                  &PopupBattleEnd::ButtonRecommendSmithClick);
        FrameTemplates::BindClick(b, r + "/GroupRecommend/ButtonUpgrade",
                                  &PopupBattleEnd::ButtonRecommendUpgradeClick);
        FrameTemplates::BindClick(b, r + "/GroupRecommend/ButtonSummon",
                                  &PopupBattleEnd::ButtonRecommendSummonClick);
        b.Child(r, [&](TreeBuilder& c) {
            // Raised by 20, the result block covers y -260 to 300 and leaves the strip beneath it
            // free for the continue prompt.
            Centre(c, {0, 20}, {900, 560});
            TextChild(c, "TextBattleId", {-300, 250}, {300, 30}, 20);
            TextChild(c, "TextTotalDamage", {0, 200}, {400, 40}, 30);
            TextChild(c, "TextPower1", {-300, 200}, {200, 30}, 22);
            TextChild(c, "TextPower2", {300, 200}, {200, 30}, 22);
            TextChild(c, "TextHeroMVPName", {-300, -40}, {240, 30}, 22);
            HeroFigure(c, "CanvasHeroMVP", r + "/CanvasHeroMVP", {-300, 60}, {180, 180});
            ButtonChild(c, "ButtonBattleDetail", {300, -230}, {160, 56});
            ButtonChild(c, "ButtonShare", {100, -230}, {160, 56});
            // Clear of the battle scene's speed button at the top right.
            ButtonChild(c, "ButtonClose", {380, 220}, {56, 56});
            SpineChild(c, "SkeletonResultBattle", {0, 150}, {300, 120}, kSpineResultBattle,
                       r + "/SkeletonResultBattle");
            SpineChild(c, "SkeletonRecommend", {0, 60}, {200, 160}, kSpineRecommend,
                       r + "/SkeletonRecommend");
            // This group and the next two start hidden because they share the same space: the
            // reward group covers y -110 to 110, the arena group -150 to 150 and the recommend
            // group -140 to -20. Showing two together would draw one over the other.
            Group(
                c, "GroupReward", {100, 0}, {600, 220},
                [](TreeBuilder& g) {
                    Group(g, "BoxItemReward", {0, 0}, {600, 160}, [](TreeBuilder& box) {
                        Row(box, "Items", {0, 0}, {600, 160});
                    });
                },
                false);
            // The builder captures r by reference, which is fine while the nested builders run
            // inside this call. The path passed on must equal the group's own path, as the arena
            // box wires itself from it.
            Group(
                c, "GroupArenaPoint", {0, 0}, {700, 300},
                [&](TreeBuilder& g) { ArenaPointBox(g, r + "/GroupArenaPoint"); }, false);
            Group(
                c, "GroupRecommend", {100, -80}, {600, 120},
                [](TreeBuilder& g) {
                    ButtonChild(g, "ButtonSmith", {-200, 0}, {160, 100});
                    ButtonChild(g, "ButtonUpgrade", {0, 0}, {160, 100});
                    ButtonChild(g, "ButtonSummon", {200, 0}, {160, 100});
                },
                false);
        });
        // Sits outside "Result", so hiding the result block does not hide the prompt. It covers y
        // -310 to -270, 10 below the lower edge of that block, and starts hidden.
        Group(
            b, "GoContinue", {0, -290}, {600, 40},
            [](TreeBuilder& g) {
                TextChild(g, "TextContinue", {0, 0}, {600, 40}, 22);
            },
            false);
    });

    engine::Templates::Register(CellBattle::kTemplatePath, [](TreeBuilder& b) {
        // Anchored and pivoted at the top centre, the way a list row hangs from the top of its
        // container. The width of 860 fits the 880 wide column of the list popup.
        b.Rect({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {860, 140});
        b.Add<engine::Image>().Add<engine::Button>().Add<CellBattle>([](CellBattle& cell) {
            // The hero cell is registered further down in this function, so the load counts on
            // this builder running later than its own Register call. Both sides share the one
            // template, so a change to the hero cell shows on both.
            cell.m_PrefabHeroAttacker =
                engine::Resources::LoadTemplate(HeroLineUpInBattleDetail::kTemplatePath);
            cell.m_PrefabHeroDefender = cell.m_PrefabHeroAttacker;
        });
        b.Ref(&CellBattle::m_BattleMatchNum, "TextRound")
            .Ref(&CellBattle::m_HeroNameAttacker, "TextNameAttacker")
            .Ref(&CellBattle::m_HeroNameDefender, "TextNameDefender")
            .Ref(&CellBattle::m_AvatarAttacker, "AvatarAttacker/PlayerAvatar")
            .Ref(&CellBattle::m_AvatarDefender, "AvatarDefender/PlayerAvatar")
            .Ref(&CellBattle::m_GoGroupAttacker, "GroupAttacker")
            .Ref(&CellBattle::m_GoGroupDefender, "GroupDefender");
        // The whole row is the button, with the click bound to the root instead of to a child.
        FrameTemplates::BindClick(b, "", &CellBattle::OnClickBattleDetail);
        TextChild(b, "TextRound", {0, 50}, {200, 30}, 22);
        TextChild(b, "TextNameAttacker", {-300, 50}, {200, 30}, 20);
        TextChild(b, "TextNameDefender", {300, 50}, {200, 30}, 20);
        // The box ends flush with the row: -390 - 40 = -430, half of the 860 width. The hero row
        // beside it covers x -320 to -20, which leaves a gap of 30 to the avatar, and the defender
        // side mirrors this.
        Group(b, "AvatarAttacker", {-390, -10}, {80, 80}, [](TreeBuilder& g) {
            PlayerAvatar::BuildChild(g, "AvatarAttacker/PlayerAvatar/", {0, 0}, 70);
        });
        Group(b, "AvatarDefender", {390, -10}, {80, 80}, [](TreeBuilder& g) {
            PlayerAvatar::BuildChild(g, "AvatarDefender/PlayerAvatar/", {0, 0}, 70);
        });
        Row(b, "GroupAttacker", {-170, -10}, {300, 64});
        Row(b, "GroupDefender", {170, -10}, {300, 64});
    });

    engine::Templates::Register(HeroLineUpInBattleDetail::kTemplatePath, [](TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {64, 64});
        b.Add<HeroLineUpInBattleDetail>();
        b.Ref(&HeroLineUpInBattleDetail::m_HeroHeadUI, "Head");
        // The helper takes the node's path from the root, which here is just the child's name, as
        // the cell has no level in between.
        b.Child("Head", [](TreeBuilder& h) { ItemCellTemplates::BuildHeroHeadView(h, "Head"); });
    });

    // RegisterDialog takes two builders. The first works on the root, so its paths start with
    // "Content/"; the second adds the children of that Content node. A child "BoxDetail" made in
    // the second is therefore "Content/BoxDetail" in the first.
    DialogTemplates::RegisterDialog<PopupBattleEndListHero>(
        PopupBattleEndListHero::kTemplatePath, {900, 560},
        [](TreeBuilder& b) {
            b.Ref(&PopupBattleEndListHero::m_TFBoxDetail, "Content/BoxDetail");
            // The popup component is not added in this builder, so there is no Add initialiser in
            // which to fill the field; a link fetches the component from the root instead. It
            // returns false when the component or the cell template is missing, and true only once
            // the field holds a template.
            b.Link("", [root = b.object()](engine::SceneObject*) {
                auto* popup = root->Get<PopupBattleEndListHero>();
                if (!popup) return false;
                popup->m_CellBattle = engine::Resources::LoadTemplate(CellBattle::kTemplatePath);
                return popup->m_CellBattle != nullptr;
            });
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupBattleEndListHero::ButtonCloseClick);
        },
        [](TreeBuilder& c) {
            // The column covers y 220 down to -260. Three rows of 140 with two gaps of 6 take 432
            // of its 480, and a fourth would run past the end. The close button starts at y 222,
            // just above the column.
            Column(c, "BoxDetail", {0, -20}, {880, 480});
            ButtonChild(c, "ButtonClose", {420, 250}, {56, 56});
        });
}

// ---- 7.154

void RegisterBattleDetail() {
    engine::Templates::Register(kCellDetailBattle, [](TreeBuilder& b) {
        b.Rect({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {400, 70});
        // The row only displays values, so its background does not take taps.
        b.Add<engine::Image>([](engine::Image& i) {
             Faces::Set(i, Faces::kCell);
             i.SetRaycastTarget(false);
         }).Add<CellDetailBattle>();
        // The empty path gives m_ImageBgr the image on the cell's own root, added just above.
        b.Ref(&CellDetailBattle::m_ImageBgr, "")
            .Ref(&CellDetailBattle::m_Slider, "Slider")
            .Ref(&CellDetailBattle::m_ImageForgegroundSlider, "Slider/Fill")
            .Ref(&CellDetailBattle::m_TextValue, "TextValue")
            .Ref(&CellDetailBattle::m_NameCat, "TextName")
            .Ref(&CellDetailBattle::m_HeroHeadUI, "HeroHead")
            .Ref(&CellDetailBattle::m_PetHeadUI, "PetHead");
        b.Child("HeroHead", [](TreeBuilder& h) {
            ItemCellTemplates::BuildHeroHeadView(h, "HeroHead");
            // Set after the helper has built the head, so that this placement wins over any rect
            // the helper may set. Anchor and pivot at the left middle put the head 4 in from the
            // left edge.
            h.Rect({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {4, 0}, {64, 64});
        });
        b.Child("PetHead", [](TreeBuilder& p) {
            // The pet head takes the same rect as the hero head, so it starts hidden, and whoever
            // shows it has to hide the other.
            p.Rect({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {4, 0}, {64, 64}).Active(false);
            p.Add<PetHeadUI>();
            // Although called on the builder of "PetHead", the path still starts at the cell's
            // root and so repeats that name.
            p.Ref(&PetHeadUI::m_ImagePet, "PetHead/ImagePet");
            ImageChild(p, "ImagePet", {0, 0}, {60, 60});
        });
        TextChild(b, "TextName", {40, 18}, {240, 26}, 18);
        b.Child("Slider", [](TreeBuilder& s) {
            Centre(s, {40, -12}, {240, 18});
            Faces::Add(s, Faces::kBarBack);
            s.Add<engine::Slider>();
            // Fill is as large as the bar behind it, 240 by 18, and the cell holds a ref to its
            // image besides the one to the slider.
            s.Child("Fill", [](TreeBuilder& f) {
                Centre(f, {0, 0}, {240, 18});
                Faces::Add(f, Faces::kBarFill);
            });
        });
        TextChild(b, "TextValue", {170, -12}, {100, 26}, 18);
    });

    DialogTemplates::RegisterDialog<PopupBattleDetail>(
        PopupBattleDetail::kTemplatePath, {900, 560},
        [](TreeBuilder& b) {
            b.Ref(&PopupBattleDetail::m_GoGroupAttacker, "Content/GroupAttacker")
                .Ref(&PopupBattleDetail::m_GoGroupDefender, "Content/GroupDefender")
                .Ref(&PopupBattleDetail::m_TabManager, "Content/TabBar");
            // Fills the cell fields through a link for the same reason as the list popup. Both
            // columns use one template, so testing the attacker's field covers the defender's too.
            b.Link("", [root = b.object()](engine::SceneObject*) {
                auto* popup = root->Get<PopupBattleDetail>();
                if (!popup) return false;
                popup->m_PrefabCellAttacker = engine::Resources::LoadTemplate(kCellDetailBattle);
                popup->m_PrefabCellDefender = popup->m_PrefabCellAttacker;
                return popup->m_PrefabCellAttacker != nullptr;
            });
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupBattleDetail::ButtonCloseClick);
        },
        [](TreeBuilder& c) {
            ButtonChild(c, "ButtonClose", {420, 250}, {56, 56});
            c.Child("TabBar", [](TreeBuilder& bar) {
                Centre(bar, {0, 230}, {600, 56});
                bar.Add<TabManager>();
                // One entry per tab: node name, id, x offset and caption key. Steps of 200 with
                // tabs 180 wide leave gaps of 20, and the three span x -290 to 290 inside the 600
                // wide bar. A further tab needs a wider bar or smaller steps.
                const struct {
                    const char* name;
                    int id;
                    float x;
                    const char* caption;
                } tabs[] = {{"TabDamage", PopupBattleDetail::TAB_DAMAGE, -200, "LBL_BATTLE_DAMAGE"},
                            {"TabHurt", PopupBattleDetail::TAB_HURT, 0, "LBL_BATTLE_HURT"},
                            {"TabHeal", PopupBattleDetail::TAB_HEAL, 200, "LBL_BATTLE_HEAL"}};
                for (const auto& tab : tabs) {
                    // Gives "Content/TabBar/TabDamage" for the first entry. The refs, the caption
                    // and the link below all start from it.
                    const std::string at = std::string("Content/TabBar/") + tab.name;
                    bar.Child(tab.name, [&](TreeBuilder& t) {
                        Centre(t, {tab.x, 0}, {180, 56});
                        t.Add<engine::Image>().Add<engine::Button>();
                        // The id is copied into the closure, because the table is a local array
                        // that is gone once this builder returns.
                        t.Add<TabButton>([id = tab.id](TabButton& button) { button.m_ButtonTabId = id; });
                        // On and Off cover the same area and are both built active; which one
                        // shows is decided through these two refs.
                        t.Ref(&TabButton::m_GoOn, at + "/On").Ref(&TabButton::m_GoOff, at + "/Off");
                        t.Child("On", [](TreeBuilder& on) {
                            Centre(on, {0, 0}, {180, 56});
                            Faces::Add(on, Faces::kTabOn);
                        });
                        t.Child("Off", [](TreeBuilder& off) {
                            Centre(off, {0, 0}, {180, 56});
                            Faces::Add(off, Faces::kTabOff);
                        });
                        TextChild(t, "Text", {0, 0}, {170, 56}, 20);
                    });
                    FrameTemplates::BindCaption(bar, at + "/Text", tab.caption);
                    // Adds the tab to the manager's list, one link per tab. The target argument is
                    // the tab node, while the manager sits on the bar and so comes in through the
                    // capture. Both are tested before the append, so a failed link returns false
                    // and puts no null button in the list.
                    bar.Link(at, [owner = bar.object()](engine::SceneObject* target) {
                        auto* manager = owner->Get<TabManager>();
                        auto* button = target->Get<TabButton>();
                        if (!manager || !button) return false;
                        manager->m_LstButtonTab.emplace_back(button);
                        return true;
                    });
                }
            });
            // The two columns cover x -430 to -10 and 10 to 430, wide enough for the 400 wide
            // cells. Six cells of 70 with five gaps of 6 take 450 of the 460 height; a seventh
            // would stick out below.
            Column(c, "GroupAttacker", {-220, -30}, {420, 460});
            Column(c, "GroupDefender", {220, -30}, {420, 460});
        });
}

// ---- 7.153

void RegisterBetweenBattles() {
    engine::Templates::Register(PopupBattleNextVoid::kTemplatePath, [](TreeBuilder& b) {
        // An alpha of 0 makes the cover invisible, so this popup shows nothing of its own.
        FrameTemplates::FullScreenImage(b, {0, 0, 0, 0});
        b.Add<PopupBattleNextVoid>();
    });

    engine::Templates::Register(PopupFightNumber::kTemplatePath, [](TreeBuilder& b) {
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<PopupFightNumber>().Add<TranslateController>();
        // Two components sit on the root, and the class of the member pointer tells which one a
        // ref fills. The popup's own controller ref is the empty path, meaning the
        // TranslateController beside it, which in turn gets the bar and the two points.
        b.Ref(&PopupFightNumber::m_TextNumber, "Bar/TextNumber")
            .Ref(&PopupFightNumber::m_GoBar, "Bar")
            .Ref(&PopupFightNumber::m_BarTranslateController, "")
            .Ref(&TranslateController::m_GoTranslate, "Bar")
            .Ref(&TranslateController::m_GoPoint1, "Point1")
            .Ref(&TranslateController::m_GoPoint2, "Point2");
        b.Child("Bar", [](TreeBuilder& bar) {
            Centre(bar, {0, 0}, {1136, 120});
            Faces::Add(bar, Faces::kVeil);
            TextChild(bar, "TextNumber", {0, 0}, {600, 80}, 48);
        });
        // The points are empty nodes of zero size that serve as positions only. Point1 is where
        // the bar is laid out, and Point2 lies 120 higher, exactly the bar's height.
        Group(b, "Point1", {0, 0}, {0, 0});
        Group(b, "Point2", {0, 120}, {0, 0});
    });

    DialogTemplates::RegisterDialog<PopupBattleNext>(
        PopupBattleNext::kTemplatePath, {600, 400},
        [](TreeBuilder& b) {
            b.Ref(&PopupBattleNext::m_GoPointBadge, "Content/Badge")
                .Ref(&PopupBattleNext::m_GoButtonNext, "Content/ButtonNext")
                .Ref(&PopupBattleNext::m_TextButtonNext, "Content/ButtonNext/TextNext");
            // The next button runs the popup's close handler: moving on and closing are the same
            // action here, and the builder adds no separate close button.
            FrameTemplates::BindClick(b, "Content/ButtonNext", &PopupBattleNext::ButtonCloseClick);
            FrameTemplates::BindClick(b, "Content/ButtonDetail", &PopupBattleNext::ButtonBattleDetailClick);
        },
        [](TreeBuilder& c) {
            SpineChild(c, "Badge", {0, 80}, {240, 160}, kSpineBadge, "Content/Badge");
            ButtonChild(c, "ButtonDetail", {-120, -140}, {180, 60});
            // The last argument names the caption node inside the button. It must stay "TextNext",
            // as m_TextButtonNext is wired to "Content/ButtonNext/TextNext".
            ButtonChild(c, "ButtonNext", {120, -140}, {180, 60}, "TextNext");
        });
}

// ---- 7.152

void RegisterRewardSelection() {
    // The backdrop is the close control.
    DialogTemplates::RegisterDialog<PopupSelectReward>(
        PopupSelectReward::kTemplatePath, {640, 240},
        [](TreeBuilder& b) {
            // The button goes on the dialog's root, so the click below is bound to the empty path.
            b.Add<engine::Button>();
            b.Ref(&PopupSelectReward::m_TfReward, "Content/Rewards");
            FrameTemplates::BindClick(b, "", &PopupSelectReward::OnBackgroundClick);
        },
        [](TreeBuilder& c) {
            // Starts empty. Children put under it are placed by the row's layout, so positions set
            // on them by hand would not last.
            Row(c, "Rewards", {0, 0}, {600, 200});
        });
}

// ---- 7.155

void RegisterHud() {
    engine::Templates::Register(BoardBattleVs::kTemplatePath, [](TreeBuilder& b) {
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<BoardBattleVs>();
        b.Ref(&BoardBattleVs::m_TextPlayerName1, "TextPlayerName1")
            .Ref(&BoardBattleVs::m_TextPlayerName2, "TextPlayerName2")
            .Ref(&BoardBattleVs::m_SpineVs, "SpineVs");
        // The node name and the path are equal because the board has no level between its root and
        // this child.
        SpineChild(b, "SpineVs", {0, 0}, {600, 300}, kSpineVs, "SpineVs");
        TextChild(b, "TextPlayerName1", {-300, 0}, {300, 50}, 32);
        TextChild(b, "TextPlayerName2", {300, 0}, {300, 50}, 32);
    });
}

// ---- 7.156

void RegisterInfoPopups() {
    // Registers one cell layout for two types. The component argument is a null pointer used only
    // for its type through decltype and is never dereferenced; a type passed this way must have
    // the fields m_Icon and m_Desc.
    auto cell = [](const char* path, auto component) {
        using Cell = std::remove_pointer_t<decltype(component)>;
        engine::Templates::Register(path, [](TreeBuilder& b) {
            // The size has to match the m_CellSize given to the pool group below, which lists
            // these cells.
            b.Rect({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {380, 70});
            b.Add<Cell>();
            b.Ref(&Cell::m_Icon, "Icon").Ref(&Cell::m_Desc, "Desc");
            ImageChild(b, "Icon", {-150, 0}, {56, 56});
            TextChild(b, "Desc", {40, 0}, {300, 64}, 18);
        });
    };
    cell(CellCounterHieuUng::kTemplatePath, static_cast<CellCounterHieuUng*>(nullptr));
    cell(CellCouterDebuff::kTemplatePath, static_cast<CellCouterDebuff*>(nullptr));

    // Builds a vertical scrolling list under the dialog's Content node, hence the "Content/"
    // prefix in its paths. The lambda is local to this function, so the dialog's builder takes a
    // copy of it. The cellPath pointer is kept as it is, without copying the text, so it must
    // point to a string that lasts, such as the template path constants.
    auto list = [](TreeBuilder& c, const std::string& name, float x, const char* cellPath) {
        c.Child(name, [&](TreeBuilder& l) {
            Centre(l, {x, -20}, {400, 440});
            l.Add<engine::ScrollView>([](engine::ScrollView& s) { s.SetHorizontal(false); });
            l.Ref(&engine::ScrollView::content, "Content/" + name + "/Viewport/Content")
                .Ref(&engine::ScrollView::viewport, "Content/" + name + "/Viewport");
            l.Add<VerticalPoolGroup>([cellPath](VerticalPoolGroup& g) {
                // With a gap of 6, n cells take 76n - 6. Five take 374 of the 440 high list, and
                // the sixth, from 380 to 450, shows only in part, which is where scrolling begins.
                g.m_CellSize = {380, 70};
                g.m_Spacing = {0, 6};
                g.m_CellPrefabs = {engine::Resources::LoadTemplate(cellPath)};
            });
            l.Ref(&VerticalPoolGroup::m_ScrollRect, "Content/" + name);
            l.Child("Viewport", [](TreeBuilder& viewport) {
                viewport.Rect({0, 0}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
                // The clear image adds no colour of its own behind the cells.
                viewport.Add<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::clear()); });
                viewport.Add<engine::Mask>();
                viewport.Child("Content", [](TreeBuilder& content) {
                    // As wide as the viewport and pinned to its top edge, but with a height of 0:
                    // this layout reserves no room for cells, so the height has to be set as the
                    // list is filled.
                    content.Rect({0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
                });
            });
        });
    };
    DialogTemplates::RegisterDialog<PopupCounter>(
        PopupCounter::kTemplatePath, {900, 560},
        [](TreeBuilder& b) {
            b.Ref(&PopupCounter::m_PoolGroupBuff, "Content/ListBuff")
                .Ref(&PopupCounter::m_PoolGroupDebuff, "Content/ListDebuff");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupCounter::ButtonCloseClick);
        },
        [list](TreeBuilder& c) {
            ButtonChild(c, "ButtonClose", {420, 250}, {56, 56});
            // Each list is 400 wide, so they cover x -420 to -20 and 20 to 420. The names must
            // match the two refs in the root builder above.
            list(c, "ListBuff", -220, CellCounterHieuUng::kTemplatePath);
            list(c, "ListDebuff", 220, CellCouterDebuff::kTemplatePath);
        });

    engine::Templates::Register(PopupShowSkillMessage::kTemplatePath, [](TreeBuilder& b) {
        // A tap anywhere on the dialogue advances it.
        FrameTemplates::FullScreenImage(b, {0, 0, 0, 0.5f});
        b.Add<engine::Button>().Add<PopupShowSkillMessage>();
        const std::string m = "Message/";
        // The figures hang directly under the root, while titles and messages sit below "Message".
        // Switching that node off therefore hides the text plates but leaves the figures.
        b.Ref(&PopupShowSkillMessage::m_GoMessage, "Message")
            .Ref(&PopupShowSkillMessage::m_SkeletonGraphicLeft, "FigureLeft")
            .Ref(&PopupShowSkillMessage::m_SkeletonGraphicRight, "FigureRight")
            .Ref(&PopupShowSkillMessage::imgTitleLeft, m + "TitleLeft")
            .Ref(&PopupShowSkillMessage::imgTitleRight, m + "TitleRight")
            .Ref(&PopupShowSkillMessage::imgMessageLeft, m + "MessageLeft")
            .Ref(&PopupShowSkillMessage::imgMessageRight, m + "MessageRight")
            .Ref(&PopupShowSkillMessage::titleLeft, m + "TitleLeft/Text")
            .Ref(&PopupShowSkillMessage::titleRight, m + "TitleRight/Text")
            .Ref(&PopupShowSkillMessage::messageLeft, m + "MessageLeft/Text")
            .Ref(&PopupShowSkillMessage::messageRight, m + "MessageRight/Text");
        FrameTemplates::BindClick(b, "", &PopupShowSkillMessage::NextMessage);
        // The x = x capture copies the value into the closure; before C++20 a structured binding
        // cannot be captured by its plain name.
        for (auto [name, x] : {std::pair{"FigureLeft", -380.f}, std::pair{"FigureRight", 380.f}})
            b.Child(name, [x = x](TreeBuilder& f) {
                Centre(f, {x, -80}, {300, 400});
                f.Active(false);
                // Figures cover a large part of the screen, so they must not catch the tap meant
                // for the root button.
                f.Add<engine::CanvasSkeleton>([](engine::CanvasSkeleton& s) { s.SetRaycastTarget(false); });
            });
        b.Child("Message", [](TreeBuilder& msg) {
            msg.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            msg.Add<engine::Canvas>();
            // Left and right plates overlap in the middle: the titles cover x -440 to 40 and -40
            // to 440. All four start hidden, and the layout suits showing one side at a time.
            for (auto [name, x, y] :
                 {std::tuple{"TitleLeft", -200.f, -120.f}, std::tuple{"TitleRight", 200.f, -120.f},
                  std::tuple{"MessageLeft", -120.f, -220.f}, std::tuple{"MessageRight", 120.f, -220.f}})
                msg.Child(name, [x = x, y = y](TreeBuilder& p) {
                    Centre(p, {x, y}, {480, 120});
                    p.Active(false);
                    p.Add<engine::Image>([](engine::Image& i) { i.SetRaycastTarget(false); });
                    TextChild(p, "Text", {0, 0}, {460, 110}, 22);
                });
        });
    });

    DialogTemplates::RegisterDialog<PopupShareBattle>(
        PopupShareBattle::kTemplatePath, {600, 400},
        [](TreeBuilder& b) {
            b.Ref(&PopupShareBattle::m_TextCharLeft, "Content/TextCharLeft")
                .Ref(&PopupShareBattle::m_InputText, "Content/InputText")
                .Ref(&PopupShareBattle::m_DropDown, "Content/DropDown");
            // Sending is handled by ButtonActionClick, so the button's node name and its handler's
            // name differ.
            FrameTemplates::BindClick(b, "Content/ButtonSend", &PopupShareBattle::ButtonActionClick);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupShareBattle::ButtonCloseClick);
        },
        [](TreeBuilder& c) {
            c.Child("DropDown", [](TreeBuilder& d) {
                Centre(d, {0, 120}, {300, 50});
                Faces::Add(d, Faces::kField, true);
                d.Add<engine::Dropdown>();
            });
            c.Child("InputText", [](TreeBuilder& i) {
                Centre(i, {0, 10}, {520, 140});
                Faces::Add(i, Faces::kField, true);
                i.Add<engine::InputField>();
            });
            // Sits just below the input box, which ends at y -60, while this text starts at -65.
            TextChild(c, "TextCharLeft", {200, -80}, {140, 30}, 18);
            ButtonChild(c, "ButtonSend", {0, -150}, {200, 60});
            ButtonChild(c, "ButtonClose", {270, 170}, {56, 56});
        });
}

}  // namespace

// Has to run before a battle screen is created from its template path. The order of the calls is
// free as far as the LoadTemplate calls here go, because each function registers the cell
// templates that its own builders load.
void RegisterAll() {
    RegisterHud();
    RegisterBattleDetail();
    RegisterBattleEnd();
    RegisterBetweenBattles();
    RegisterRewardSelection();
    RegisterInfoPopups();
}

}  // namespace BattleScreenTemplates
