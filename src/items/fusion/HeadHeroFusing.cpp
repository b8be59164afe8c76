/*
 * Plays a one-shot flight: the picture waits out a delay, slides to a target while its images turn
 * transparent, and is then destroyed. Set the sprite and start position first, then call MoveIt,
 * which leads through DelayMoveIt and FadeOut to DelayDestroy with no further calls. The fade
 * reaches the images through m_LstImage, which the template's link callbacks fill.
 */
#include "items/fusion/HeadHeroFusing.h"

#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Tween.h"
#include "frame/base/CanvasHelper.h"
#include "frame/widgets/TweenHelper.h"

void HeadHeroFusing::SetHero(int heroKey) { SetSprite(ResourceHelper::LoadHeroHeadSprite(heroKey)); }

void HeadHeroFusing::SetSprite(std::shared_ptr<const engine::Sprite> sprite) {
    if (m_ImageHeroHead) m_ImageHeroHead->SetSprite(std::move(sprite));
}

void HeadHeroFusing::SetPosition(engine::Vec2 position) {
    CanvasHelper::SetPosition(sceneObject(), position);
}

void HeadHeroFusing::MoveIt(engine::Vec2 toPosition, float duration, float delay) {
    StartCoroutine(DelayMoveIt(toPosition, duration, delay));
}

engine::Routine HeadHeroFusing::DelayMoveIt(engine::Vec2 toPosition, float duration, float delay) {
    // The wait precedes both the move and the fade, so neither starts during it; a zero or
    // negative delay skips it.
    if (delay > 0) co_await engine::WaitForSeconds{delay};
    TweenHelper::MoveGameObject(sceneObject(), toPosition, duration);
    // With duration 1 and delay 0.2 the fade takes 1.5 s and the destroy wait 2 s, so the object
    // goes about 2.2 s after MoveIt.
    FadeOut(duration + kFadeExtra);
}

void HeadHeroFusing::FadeOut(float duration) {
    engine::Ref<HeadHeroFusing> self(this);
    engine::tween::Value(this, 1, 0, duration, [self](float alpha) {
        // The Ref is tested on each tick, so a value that arrives after the object is gone is
        // dropped.
        if (self) self->UpdateAlpha(alpha);
    });
    StartCoroutine(DelayDestroy(duration + kFadeExtra));
}

engine::Routine HeadHeroFusing::DelayDestroy(float delay) {
    co_await engine::WaitForSeconds{delay};
    engine::Destroy(sceneObject());
}

void HeadHeroFusing::UpdateAlpha(float alpha) {
    // The colour is set to white with the given alpha, which replaces any tint an image had.
    for (auto& image : m_LstImage)
        if (image) image->SetColor({1, 1, 1, alpha});
}

void HeadHeroFusing::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
        b.Add<engine::Image>([](engine::Image& i) { i.SetRaycastTarget(false); }).Add<HeadHeroFusing>();
        b.Child("ImageHeroHead", [](engine::TreeBuilder& h) {
            h.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {88, 88});
            h.Add<engine::Image>([](engine::Image& i) { i.SetRaycastTarget(false); });
        });
        b.Ref(&HeadHeroFusing::m_ImageHeroHead, "ImageHeroHead");
        // The empty path stands for the root's own image, so the root and the head fade together.
        for (const char* path : {"", "ImageHeroHead"})
            b.Link(path, [](engine::SceneObject* target) {
                auto* owner = target->FindInParents<HeadHeroFusing>();
                auto* image = target->Get<engine::Image>();
                if (!owner || !image) return false;
                owner->m_LstImage.emplace_back(image);
                return true;
            });
    });
}
