// The built-in templates of the broken-space panel (five stage slots joined by four links) and of the
// boss panel.
#include <string>

#include "engine/Button.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonData.h"
#include "engine/Slider.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/KvTemplateParts.h"
#include "eventtemplates/battle/KvBrokenSpaceEventV2.h"
#include "eventtemplates/battle/KvFightBossEvent.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/timers/TextCountdown.h"
#include "frame/widgets/SpineObject.h"
#include "heroes/CanvasHero.h"

namespace KvEventTemplates {

namespace {

using namespace DialogTemplates;
using engine::TreeBuilder;

// ShowEvent fills the slots only when the reply lists exactly as many stages as there are slots,
// so this count has to match what the server sends. The links number one fewer.
constexpr int kStages = 5;
// Distance between slot centres. With slots 120 wide it leaves 40 between neighbours, and five
// slots span 4 * 160 + 120 = 760, which fits the 800 of the "Stages" node.
constexpr float kStageGap = 160;

// A canvas skeleton with the data of spine (path without "_SkeletonData") played through a SpineObject;
// path is the node's path from the template root.
void SpineChild(TreeBuilder& parent, const std::string& name, const std::string& path, const char* spine,
                engine::Vec2 position, engine::Vec2 size) {
    parent.Child(name, [=](TreeBuilder& s) {
        Centred(s, position, size);
        // The node starts hidden. For a stage marker, BrokenSpaceStage::SetState turns it on when
        // the stage is the one under attack.
        s.Active(false);
        s.Add<engine::CanvasSkeleton>([spine](engine::CanvasSkeleton& skeleton) {
            // The suffix is added here, so a spine of "a/b" loads "a/b_SkeletonData"; a caller
            // that passes the full name would get the suffix twice.
            skeleton.SetSkeletonData(
                engine::Resources::Load<engine::SkeletonData>(std::string(spine) + "_SkeletonData"));
            // The stage marker covers its whole 120 by 120 slot, so it must not take the taps
            // meant for the slot's button.
            skeleton.SetRaycastTarget(false);
        });
        s.Add<SpineObject>();
        // Both references lead to this same node: the skeleton to play and the object to show or
        // hide.
        s.Ref(&SpineObject::m_SkeletonGraphic, path).Ref(&SpineObject::m_GoMesh, path);
    });
}

// The countdown caption and text at y.
void Countdown(TreeBuilder& c, float y) {
    // The caption box runs from x -220 to -20 and the time box from -10 to 210, which leaves 10
    // between them.
    TextChild(c, "TextTimeDesc", {-120, y}, {200, 30}, 20);
    c.Child("Countdown", [=](TreeBuilder& t) {
        Centred(t, {100, y}, {220, 30});
        t.Add<engine::Text>([](engine::Text& text) { text.SetRaycastTarget(false); });
        t.Add<TextCountdown>();
        // The path is fixed, so c has to be the panel's "Content" node, directly under the
        // template root. Both panels here build it that way.
        t.Ref(&TextCountdown::m_TextTime, "Content/Countdown");
    });
}

// Builds slot i with its lock, tick and attack marker. The references are given as full paths from
// the template root, not from the slot, which is why the prefix is put together first; it has to
// follow the nesting used in RegisterBrokenSpace.
void StageSlot(TreeBuilder& stages, int i) {
    const std::string name = "Stage" + std::to_string(i);
    const std::string at = "Content/Stages/" + name + "/";
    stages.Child(name, [&](TreeBuilder& s) {
        // Centres the row on the middle slot: with five stages slot 0 lies at 160 * (0 - 2) =
        // -320, slot 2 at 0 and slot 4 at 320.
        Centred(s, {kStageGap * static_cast<float>(i - kStages / 2), 0}, {120, 120});
        s.Add<engine::Image>().Add<engine::Button>().Add<BrokenSpaceStage>();
        // A lock on a stage not yet open, a tick on one passed: in its top-right corner, clear of its
        // name.
        for (auto [mark, face] :
             {std::pair{"ImageLocked", Faces::kLock}, std::pair{"ImagePassed", Faces::kCheck}})
            s.Child(mark, [face = face](TreeBuilder& m) {
                // The mark reaches 38 + 20 = 58 from the centre, just inside the slot's half width
                // of 60.
                Centred(m, {38, 38}, {40, 40});
                Faces::Add(m, face);
            });
        SpineChild(s, "AttackMarker", at + "AttackMarker", BrokenSpaceStage::kMarkerSkeleton, {0, 0},
                   {120, 120});
        s.Ref(&BrokenSpaceStage::m_ImageLocked, at + "ImageLocked")
            .Ref(&BrokenSpaceStage::m_ImagePassed, at + "ImagePassed")
            .Ref(&BrokenSpaceStage::m_AttackMarker, at + "AttackMarker");
        // The prefix ends in a slash for joining child names, while the click is bound to the slot
        // itself: "Content/Stages/Stage0/" becomes "Content/Stages/Stage0".
        FrameTemplates::BindClick(s, at.substr(0, at.size() - 1), &BrokenSpaceStage::OnClick);
    });
}

// Lays out the node tree first, then attaches captions, references, list entries and clicks by
// path. Renaming or moving a node means changing each path below that names it, and ShowEvent
// relies on the order in which the two lists are filled.
void RegisterBrokenSpace() {
    using P = KvBrokenSpaceEventV2;
    engine::Templates::Register(P::kTemplatePath, [](TreeBuilder& b) {
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<P>();
        b.Child("Content", [](TreeBuilder& c) {
            c.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            ImageChild(c, "ImageBgr", {0, 0}, {860, 540});
            Countdown(c, 240);
            ImageChild(c, "ImageFeat", {220, 240}, {40, 40});
            TextChild(c, "TextFeatValue", {290, 240}, {100, 30}, 22);
            ButtonChild(c, "ButtonAddFeat", {370, 240}, {48, 48}, "Text");
            TextChild(c, "TextFeatPurchaseDesc", {250, 200}, {320, 28}, 18);
            c.Child("Lines", [](TreeBuilder& l) {
                Centred(l, {0, 0}, {800, 20});
                // One link between each pair of neighbours, centred halfway: link 0 lies at 160 *
                // (-2 + 0.5) = -240, between the slots at -320 and -160. At 100 wide it spans -290
                // to -190, so each end reaches 30 into a slot.
                for (int i = 0; i + 1 < kStages; ++i)
                    ImageChild(l, "Line" + std::to_string(i),
                               {kStageGap * (static_cast<float>(i - kStages / 2) + 0.5f), 0}, {100, 12});
            });
            c.Child("Stages", [](TreeBuilder& s) {
                Centred(s, {0, 0}, {800, 140});
                for (int i = 0; i < kStages; ++i) StageSlot(s, i);
            });
            ButtonChild(c, "ButtonAction", {0, -200}, {220, 64}, "Text");
            ButtonChild(c, "ButtonHelp", {380, -200}, {56, 56}, "Text");
        });
        FrameTemplates::BindCaption(b, "Content/ButtonAction/Text", "LBL_TITLE_ATTACK");
        FrameTemplates::BindCaption(b, "Content/ButtonHelp/Text", "LBL_HELP");
        FrameTemplates::BindCaption(b, "Content/ButtonAddFeat/Text", "LBL_BUY");
        // The small buttons take their captions at smaller sizes, so they fit in both languages.
        for (const auto& [path, size] :
             {std::pair{"Content/ButtonHelp/Text", 20}, std::pair{"Content/ButtonAddFeat/Text", 18}})
            b.Link(path, [size = size](engine::SceneObject* target) {
                auto* text = target->Get<engine::Text>();
                if (text) text->SetFontSize(size);
                return text != nullptr;
            });
        b.Ref(&P::m_GoContent, "Content")
            .Ref(&P::m_ImageBgr, "Content/ImageBgr")
            .Ref(&P::m_ImageFeat, "Content/ImageFeat")
            .Ref(&P::m_TextFeatValue, "Content/TextFeatValue")
            .Ref(&P::m_TextTimeDesc, "Content/TextTimeDesc")
            .Ref(&P::m_TextFeatPurchaseDesc, "Content/TextFeatPurchaseDesc")
            .Ref(&P::m_CountdownTime, "Content/Countdown")
            .Ref(&P::m_GoButtonAction, "Content/ButtonAction");
        // Links are added in rising order because ShowEvent picks the sprite of a link by its
        // index in m_ListImageLine. Each callback finds the panel through its parents, so it fills
        // the list of the panel it belongs to, and returns false if the panel or the image is
        // absent.
        for (int i = 0; i + 1 < kStages; ++i)
            b.Link("Content/Lines/Line" + std::to_string(i), [](engine::SceneObject* line) {
                auto* panel = line->FindInParents<P>();
                auto* image = line->Get<engine::Image>();
                if (!panel || !image) return false;
                panel->m_ListImageLine.emplace_back(image);
                return true;
            });
        // The same rule holds for the slots: entry i of m_ListStage is given entry i of the
        // reply's stage list, so left to right on screen must be the order of the list.
        for (int i = 0; i < kStages; ++i)
            b.Link("Content/Stages/Stage" + std::to_string(i), [](engine::SceneObject* slot) {
                auto* panel = slot->FindInParents<P>();
                auto* stage = slot->Get<BrokenSpaceStage>();
                if (!panel || !stage) return false;
                panel->m_ListStage.emplace_back(stage);
                return true;
            });
        FrameTemplates::BindClick(b, "Content/ButtonAction", &P::ButtonActionClick);
        FrameTemplates::BindClick(b, "Content/ButtonHelp", &P::ButtonHelpClick);
        FrameTemplates::BindClick(b, "Content/ButtonAddFeat", &P::ButtonAddFeatClick);
    });
}

// Follows the same plan as RegisterBrokenSpace: nodes first, then everything that is bound by
// path. The boss has a component of its own on the "Boss" node, which the panel reaches through
// m_BossEvent.
void RegisterBoss() {
    using P = KvFightBossEvent;
    engine::Templates::Register(P::kTemplatePath, [](TreeBuilder& b) {
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<P>();
        b.Child("Content", [](TreeBuilder& c) {
            c.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            ImageChild(c, "ImageBgr", {0, 0}, {860, 540});
            Countdown(c, 240);
            ImageChild(c, "ImageFeatHit", {220, 240}, {40, 40});
            TextChild(c, "TextFeatValue", {290, 240}, {100, 30}, 22);
            c.Child("Boss", [](TreeBuilder& boss) {
                Centred(boss, {0, 20}, {300, 300});
                boss.Add<KvBossEvent>();
                boss.Child("CanvasHero", [](TreeBuilder& hero) {
                    Centred(hero, {0, 0}, {260, 260});
                    // Build takes the node's path with a closing slash, as a prefix for its
                    // children; the reference below names the node itself, without one. Both must
                    // change if the hero node moves.
                    CanvasHero::Build(hero, "Content/Boss/CanvasHero/", false);
                });
                boss.Ref(&KvBossEvent::m_CanvasHero, "Content/Boss/CanvasHero");
            });
            // Same centre and size as the "Boss" node, so the hit effect plays right over the
            // boss.
            SpineChild(c, "HitEffect", "Content/HitEffect", KvFightBossEvent::kHitSkeleton, {0, 20},
                       {300, 300});
            c.Child("SliderHp", [](TreeBuilder& s) {
                Centred(s, {0, -160}, {420, 24});
                // The Image has to be on the node before BarFaces runs, since BarFaces looks it up
                // at once and skips the track face if there is none.
                s.Add<engine::Image>().Add<engine::Slider>();
                FrameTemplates::ProgressBarFill(s, "Content/SliderHp");
                KvTemplateParts::BarFaces(s, "Content/SliderHp");
            });
            // Shares the rectangle of the health bar, so the percentage is written across it.
            TextChild(c, "TextPercentHp", {0, -160}, {420, 24}, 18);
            // The hit and reward buttons take the same place and would cover each other if both
            // were active. The panel holds a reference to each, m_GoButtonHit and
            // m_GoButtonGetReward.
            ButtonChild(c, "ButtonHit", {0, -220}, {220, 64}, "Text");
            ButtonChild(c, "ButtonGetReward", {0, -220}, {220, 64}, "Text");
            // Wide enough for its word in either language.
            ButtonChild(c, "ButtonInfo", {-330, -220}, {170, 56}, "Text");
            ButtonChild(c, "ButtonHelp", {380, -220}, {56, 56}, "Text");
        });
        FrameTemplates::BindCaption(b, "Content/ButtonHit/Text", "LBL_ATTACK");
        FrameTemplates::BindCaption(b, "Content/ButtonGetReward/Text", "LBL_COLLECT");
        FrameTemplates::BindCaption(b, "Content/ButtonInfo/Text", "LBL_INFO");
        FrameTemplates::BindCaption(b, "Content/ButtonHelp/Text", "LBL_HELP");
        // A size smaller, so the caption fits the small button in both languages.
        b.Link("Content/ButtonHelp/Text", [](engine::SceneObject* target) {
            auto* text = target->Get<engine::Text>();
            if (text) text->SetFontSize(20);
            return text != nullptr;
        });
        b.Ref(&P::m_GoContent, "Content")
            .Ref(&P::m_ImageBgr, "Content/ImageBgr")
            .Ref(&P::m_ImageFeatHit, "Content/ImageFeatHit")
            .Ref(&P::m_TextFeatValue, "Content/TextFeatValue")
            .Ref(&P::m_TextTimeDesc, "Content/TextTimeDesc")
            .Ref(&P::m_TextPercentHp, "Content/TextPercentHp")
            .Ref(&P::m_SliderHp, "Content/SliderHp")
            .Ref(&P::m_CountdownTime, "Content/Countdown")
            .Ref(&P::m_GoButtonHit, "Content/ButtonHit")
            .Ref(&P::m_GoButtonGetReward, "Content/ButtonGetReward")
            .Ref(&P::m_HitEffect, "Content/HitEffect")
            .Ref(&P::m_BossEvent, "Content/Boss");
        FrameTemplates::BindClick(b, "Content/ButtonHit", &P::ButtonHitClick);
        FrameTemplates::BindClick(b, "Content/ButtonGetReward", &P::ButtonCollectRewardClick);
        FrameTemplates::BindClick(b, "Content/ButtonInfo", &P::ButtonInfoClick);
        FrameTemplates::BindClick(b, "Content/ButtonHelp", &P::ButtonHelpClick);
    });
}

}  // namespace

// The one function here that other units can call; the builders above are local to this one. Each
// panel goes in under its own kTemplatePath.
void RegisterBattlePanels() {
    RegisterBrokenSpace();
    RegisterBoss();
}

}  // namespace KvEventTemplates
