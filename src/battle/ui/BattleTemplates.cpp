/*
 * Builds the templates a battle draws from and registers each under its path. A builder adds
 * components to a tree, names the children, then binds component fields to those children by path,
 * so a Ref path must repeat the Child names it goes through. The veil and the floating texts end
 * with a clip whose last moment raises "AnimationDone". RegisterEffects covers what is built here
 * plus the kill-streak banner; RegisterAll adds the screens, the scene and the unit classes, which
 * register their own templates.
 */
#include "battle/ui/BattleTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "battle/replay/BattleArena.h"
#include "battle/replay/BattleScene.h"
#include "battle/screens/KvPool.h"
#include "battle/skills/SkillBodyEffect.h"
#include "battle/skills/SkillObject.h"
#include "battle/skills/SkillSpineEffect.h"
#include "battle/texts/CanvasBattle.h"
#include "battle/texts/CanvasStatusEffect.h"
#include "battle/texts/CanvasTextEffect.h"
#include "battle/texts/KillStreakEffect.h"
#include "battle/ui/BattleScreenTemplates.h"
#include "battle/units/BattleHero.h"
#include "battle/units/BattlePet.h"
#include "battle/units/BlackVeilEffect.h"
#include "battle/units/HealthBar.h"
#include "battle/units/PrefabsEffect.h"
#include "battle/video/BaseVideo.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Image.h"
#include "engine/SpriteRenderer.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/WorldSkeleton.h"
#include "frame/widgets/FloatAway.h"

namespace BattleTemplates {
namespace {

using engine::TreeBuilder;

// A clip played once whose end tells the listener of its object.
std::shared_ptr<engine::AnimationClip> EndingClip(const std::string& name, float length) {
    auto clip = std::make_shared<engine::AnimationClip>(name, length);
    // The event time equals the clip length: with kTextSeconds, the 0.8-second clip raises
    // "AnimationDone" at 0.8. A changed length moves the event with it.
    clip->AddEvent({length, "AnimationDone", ""});
    return clip;
}

// The skeleton under "Scale/Mesh" every pooled skill visual carries.
template <typename T>
void MeshAndScale(TreeBuilder& b) {
    // T must have m_GoScale and m_GoMesh. Renaming either child here means changing the two Ref
    // paths below and the callers' own "Scale/Mesh" refs too.
    b.Child("Scale",
            [](TreeBuilder& s) { s.Child("Mesh", [](TreeBuilder& m) { m.Add<engine::WorldSkeleton>(); }); });
    b.Ref(&T::m_GoScale, "Scale");
    b.Ref(&T::m_GoMesh, "Scale/Mesh");
}

// The keys are KvPool's own constants, so the registered path and the one used through KvPool
// cannot drift apart.
void RegisterSkillVisuals() {
    engine::Templates::Register(KvPool::PATH_SKILL_SPINE_EFFECT, [](TreeBuilder& b) {
        b.Add<SkillSpineEffect>();
        MeshAndScale<SkillSpineEffect>(b);
        b.Ref(&SkillSpineEffect::m_SkeletonAnimation, "Scale/Mesh");
    });
    // Unlike the other three visuals, this one binds no skeleton field of its own; it has only the
    // scale and mesh objects.
    engine::Templates::Register(KvPool::PATH_SKILL_PREFAB_EFFECT, [](TreeBuilder& b) {
        b.Add<PrefabsEffect>();
        MeshAndScale<PrefabsEffect>(b);
    });
    engine::Templates::Register(KvPool::PATH_SKILL_BODY_EFFECT, [](TreeBuilder& b) {
        b.Add<SkillBodyEffect>();
        MeshAndScale<SkillBodyEffect>(b);
        b.Ref(&SkillBodyEffect::m_SkeletonAnimation, "Scale/Mesh");
    });
    engine::Templates::Register(KvPool::PATH_SKILL_OBJECT, [](TreeBuilder& b) {
        b.Add<SkillObject>();
        MeshAndScale<SkillObject>(b);
        // "Sprite" sits beside "Scale", not under it, so resizing the scale object changes the
        // skeleton and leaves the sprite as it is.
        b.Child("Sprite", [](TreeBuilder& s) { s.Add<engine::SpriteRenderer>(); });
        b.Ref(&SkillObject::m_SkeletonAnimation, "Scale/Mesh");
        b.Ref(&SkillObject::m_SpriteRender, "Sprite");
    });
}

// Only "BlackSkillEnd" comes from EndingClip. "BlackVeilAni" carries no event, so it cannot report
// an end however long it plays; the report comes 0.3 seconds into the closing clip.
void RegisterBlackVeil() {
    // Shown while the cast lasts, then lifted; the lift's end returns the veil to the pool.
    auto controller = std::make_shared<engine::AnimatorController>(
        "BlackVeil", std::vector<std::shared_ptr<engine::AnimationClip>>{
                         std::make_shared<engine::AnimationClip>("BlackVeilAni", 1.f, true),
                         EndingClip("BlackSkillEnd", kVeilEndSeconds)});
    // The builder captures the shared pointer by value, which keeps the controller alive after
    // this function returns.
    engine::Templates::Register(BattleArena::kBlackVeilPath, [controller](TreeBuilder& b) {
        b.Add<engine::Animator>([controller](engine::Animator& a) { a.SetController(controller); });
        b.Add<BlackVeilEffect>();
        b.Ref(&BlackVeilEffect::m_Animator, "");
    });
}

// The floating texts: centred on the battle canvas point they are placed at, their text in a child and
// a rise whose end gives them back to the pool.
void RegisterFloatingTexts() {
    // One controller with the single clip "Rise" serves the six texts and the status icon alike.
    auto controller = std::make_shared<engine::AnimatorController>(
        "FloatingText",
        std::vector<std::shared_ptr<engine::AnimationClip>>{EndingClip("Rise", kTextSeconds)});
    // Copied into each builder below, so it outlives this function. The animator and its listener
    // go on the root, while the drifting part is a child.
    auto motion = [controller](TreeBuilder& b) {
        b.Add<engine::Animator>([controller](engine::Animator& a) { a.SetController(controller); });
        b.Add<AnimatorListener>();
    };
    struct TextLook {
        const char* name;
        const char* words;  // empty: the value is set by the replay
        int fontSize;
        engine::Color colour;
    };
    // Each name becomes the last part of a template path. The two HpLost rows look the same and
    // differ only by name; a critical hit stands out by size, 40 against 30, and by its red.
    static constexpr TextLook kTexts[] = {
        {"TextHpLost", "", 30, {1, 1, 1, 1}},
        {"TextRightHpLost", "", 30, {1, 1, 1, 1}},
        {"TextHpCrit", "", 40, {1, 0.25f, 0.2f, 1}},
        {"TextHpBuff", "", 30, {0.35f, 1, 0.4f, 1}},
        {"TextHpBlock", "Block", 28, {0.7f, 0.85f, 1, 1}},
        {"TextRevine", "Revive", 28, {1, 0.9f, 0.4f, 1}},
    };
    for (const TextLook& look : kTexts) {
        // The outer lambda copies look, because the loop's reference must not be kept. The inner
        // lambdas may then capture by reference: they refer to the copy held by the registered
        // builder.
        engine::Templates::Register(
            std::string(CanvasBattle::PATH_CANVAS_EFFECT) + look.name, [look, motion](TreeBuilder& b) {
                b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 48});
                b.Add<CanvasTextEffect>();
                motion(b);
                b.Child("Text", [&look](TreeBuilder& t) {
                    // Anchors from corner to corner with zero extra size make the child fill the
                    // root's 200 by 48 area.
                    t.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                    // The same constant as the "Rise" clip, so the drift and the end event finish
                    // together. Changing only one would cut the movement short or leave the text
                    // standing.
                    t.Add<FloatAway>([](FloatAway& f) { f.m_Seconds = kTextSeconds; });
                    t.Add<engine::Text>([&look](engine::Text& text) {
                        text.SetText(look.words);
                        text.SetFontSize(look.fontSize);
                        text.SetColor(look.colour);
                        text.SetAlignment(engine::TextAnchor::MiddleCenter);
                        // The text passes over the battle's controls, so it must not catch taps
                        // meant for what lies beneath.
                        text.SetRaycastTarget(false);
                    });
                });
                b.Ref(&CanvasTextEffect::m_TextValue, "Text");
            });
    }
    // The icon counterpart of the texts: the same motion and lifetime on a narrower root, with an
    // image child that gets no sprite here.
    engine::Templates::Register(
        std::string(CanvasBattle::PATH_CANVAS_EFFECT) + "StatusEffect", [motion](TreeBuilder& b) {
            b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {96, 48});
            b.Add<CanvasStatusEffect>();
            motion(b);
            b.Child("Image", [](TreeBuilder& i) {
                i.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                i.Add<FloatAway>([](FloatAway& f) { f.m_Seconds = kTextSeconds; });
                i.Add<engine::Image>([](engine::Image& image) { image.SetRaycastTarget(false); });
            });
            b.Ref(&CanvasStatusEffect::m_ImageStatus, "Image");
        });
}

}  // namespace

void RegisterEffects() {
    RegisterSkillVisuals();
    RegisterBlackVeil();
    RegisterFloatingTexts();
    KillStreakEffect::RegisterTemplate();
}

// The one list of battle templates. A new unit or effect class with its own template has to be
// called from here or from RegisterEffects to be registered with the rest.
void RegisterAll() {
    BattleScreenTemplates::RegisterAll();
    RegisterEffects();
    BattleScene::RegisterScene();
    BattleHero::RegisterTemplate();
    HeroVideo::RegisterTemplate();
    BattlePet::RegisterTemplate();
    HealthBar::RegisterTemplate();
}

}  // namespace BattleTemplates
