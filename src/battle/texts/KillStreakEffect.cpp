/*
 * Shows a banner at a hero's health-bar point: a streak animation beside a head picture that pops
 * in, slides and fades before the whole object is destroyed. ShowUp needs the template that
 * RegisterTemplate stores under PATH_TEMPLATE; it creates the banner on the shared canvas and
 * binds the hero. PlayStreak is a separate call that fills in the picture and starts the timeline,
 * while LateUpdate keeps the banner on the hero.
 */
#include "battle/texts/KillStreakEffect.h"

#include <string>

#include "battle/texts/CanvasBattle.h"
#include "battle/texts/FloatingTextUnit.h"
#include "content/ResourceHelper.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonData.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "frame/base/CanvasHelper.h"
#include "frame/texts/TranslateController.h"
#include "frame/widgets/AlphaController.h"
#include "frame/widgets/SpineObject.h"

void KillStreakEffect::RegisterTemplate() {
    engine::Templates::Register(PATH_TEMPLATE, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 120}).Add<KillStreakEffect>();
        // These paths name children built further down, so renaming a child means changing its
        // path here too. Head serves three members because that one object carries both
        // controllers.
        b.Ref(&KillStreakEffect::m_SpineStreak, "Streak")
            .Ref(&KillStreakEffect::m_TranslateHead, "Head")
            .Ref(&KillStreakEffect::m_AlphaHead, "Head")
            .Ref(&KillStreakEffect::m_GoHead, "Head")
            .Ref(&KillStreakEffect::m_ImageHeroHead, "Head/ImageHead");
        b.Child("Streak", [](engine::TreeBuilder& s) {
            s.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 30}, {160, 60});
            s.Add<engine::CanvasSkeleton>([](engine::CanvasSkeleton& skeleton) {
                skeleton.SetSkeletonData(engine::Resources::Load<engine::SkeletonData>(
                    std::string(PATH_SPINE_STREAK) + "_SkeletonData"));
                // Raycasts are off so that the banner does not take pointer input meant for what
                // lies beneath it.
                skeleton.SetRaycastTarget(false);
            });
            s.Add<SpineObject>();
            s.Ref(&SpineObject::m_SkeletonGraphic, "Streak").Ref(&SpineObject::m_GoMesh, "Streak");
        });
        b.Child("Point1", [](engine::TreeBuilder& p) {
            // The markers have no size and serve only as positions: the head starts at Point1 and
            // slides 20 units left to Point2.
            p.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-40, -20}, {0, 0});
        });
        b.Child("Point2", [](engine::TreeBuilder& p) {
            p.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-60, -20}, {0, 0});
        });
        b.Child("Head", [](engine::TreeBuilder& h) {
            h.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-40, -20}, {64, 64});
            h.Add<TranslateController>().Add<AlphaController>();
            // Paths inside a child still start at the template's root, which is how Head can name
            // its siblings Point1 and Point2.
            h.Ref(&TranslateController::m_GoTranslate, "Head")
                .Ref(&TranslateController::m_GoPoint1, "Point1")
                .Ref(&TranslateController::m_GoPoint2, "Point2");
            h.Child("ImageHead", [](engine::TreeBuilder& i) {
                // Anchors from 0 to 1 with no extra size stretch the picture over the whole 64 by
                // 64 head.
                i.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                i.Add<engine::Image>([](engine::Image& image) { image.SetRaycastTarget(false); });
            });
        });
    });
}

// Returns null when the canvas, the template or the component is lacking. The caller does not own
// the result: the banner destroys itself about 1.2 s after PlayStreak, so the pointer must not be
// kept beyond that.
KillStreakEffect* KillStreakEffect::ShowUp(std::shared_ptr<FloatingTextUnit> battleHero) {
    engine::SceneObject* canvas = CanvasHelper::GetCanvas();
    if (!canvas) return nullptr;
    auto tpl = engine::Resources::LoadTemplate(PATH_TEMPLATE);
    if (!tpl) return nullptr;
    engine::SceneObject* go = engine::Instantiate(tpl, canvas);
    auto* effect = go ? go->Get<KillStreakEffect>() : nullptr;
    if (!effect) return nullptr;
    effect->SetBattleHero(std::move(battleHero));
    return effect;
}

void KillStreakEffect::SetBattleHero(std::shared_ptr<FloatingTextUnit> battleHero) {
    _battleHero = std::move(battleHero);
    // Placed at once, so the banner does not wait for the first LateUpdate to leave its template
    // position.
    FollowHero();
}

void KillStreakEffect::PlayStreak(int heroKey, int streak) {
    if (m_ImageHeroHead) m_ImageHeroHead->SetSprite(ResourceHelper::LoadHeroHeadSprite(heroKey));
    // A streak of 4 plays "4"; a value outside 2 to 6, such as 7, plays "1".
    std::string aniName = streak >= 2 && streak <= 6 ? std::to_string(streak) : "1";
    engine::Debug::Log("------- Hero Key: " + std::to_string(heroKey) + "---------- Kill Streak: " + aniName);
    if (m_SpineStreak) m_SpineStreak->PlayAnimationOnce(aniName, "");
    // Filled only while empty, so a second PlayStreak does not list the picture twice.
    if (m_AlphaHead && m_AlphaHead->m_ListGraphic.empty() && m_ImageHeroHead) {
        m_AlphaHead->m_ListGraphic.push_back(m_ImageHeroHead.get());
    }
    // Head: pop in at marker 1, slide to marker 2, hold, fade, then the banner goes.
    After(0, [this] {
        // Counted from the start, the pop-in runs to 0.2 s, the slide from 0.2 to 0.5 s, the hold
        // to 1.0 s and the fade to 1.2 s.
        if (m_TranslateHead) m_TranslateHead->SetToPoint1();
        if (m_GoHead) {
            // Starts at double size and shrinks to normal within the 0.2 s before the slide.
            m_GoHead->transform()->SetLocalScale({2, 2, 1});
            engine::tween::Scale(m_GoHead->transform(), 1.f, 0.2f).SetEase(engine::Ease::Linear);
        }
        After(0.2f, [this] {
            if (m_TranslateHead) m_TranslateHead->MakeTranslate(0.3f, engine::Ease::OutCirc);
            After(0.8f, [this] {
                if (m_AlphaHead) m_AlphaHead->MakeAlpha(1, 0, 0.2f, engine::Ease::Linear);
                // The wait equals the fade time; a longer fade needs a longer wait, or the banner
                // vanishes halfway through it.
                After(0.2f, [this] { engine::Destroy(sceneObject()); });
            });
        });
    });
}

// Repeated each frame because both the hero and the camera may move.
void KillStreakEffect::LateUpdate() { FollowHero(); }

void KillStreakEffect::FollowHero() {
    // Once the hero is gone the banner stays at its last position and the timeline still runs to
    // its end.
    if (!_battleHero || !_battleHero->HasBattleInfo()) return;
    transform()->SetAnchoredPosition(
        CanvasBattle::ConvertWordPointToCanvasPoint(_battleHero->GetPointHeathBar()));
}
