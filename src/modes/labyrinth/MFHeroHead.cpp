// A labyrinth hero's head with its health bar and effects.
#include "modes/labyrinth/MFHeroHead.h"

#include <utility>

#include "engine/CanvasSkeleton.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/widgets/SpineObject.h"
#include "heroes/HeroHeadUI.h"
#include "modes/labyrinth/MFPopupTemplates.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/models/HeroModel.h"

// Hands the pairs to fn one at a time and allocates nothing. {7, 40, 9} gives one call, fn(7, 40).
void MFHeroHead::ForEachHpPair(const std::vector<int64_t>& numbers,
                               const std::function<void(int64_t heroId, int64_t percent)>& fn) {
    // Comparing i + 1 with the size, rather than i with size() - 1, keeps an empty list out of the
    // loop, because the unsigned size would wrap around.
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) fn(numbers[i], numbers[i + 1]);
}

void MFHeroHead::Awake() {
    // The callbacks below test this reference before touching the head, so a call that comes once
    // it is empty does nothing.
    engine::Ref<MFHeroHead> self(this);
    _valueUpdateHp.m_ValueChangedCb = [self](float value) {
        if (self) self->SetHp(value);
    };
    if (auto* clickable = sceneObject()->FindInChildren<HeroHeadClickable>(true))
        clickable->SetClickCallback([self](HeroHeadClickable*) {
            if (self) self->OnClick();
        });
    if (m_SpineEff) {
        m_SpineEff->LoadSpine(kEffectSpine);
        m_SpineEff->HideObject();
    }
}

// Advances a running bar animation. Its values come back through the callback set in Awake, which
// writes them to the slider.
void MFHeroHead::Update() { _valueUpdateHp.Update(engine::Time::deltaTime()); }

// Missing info and info without a model are treated alike: the head goes to its empty look. The
// head shares ownership of the info for as long as it shows it.
void MFHeroHead::SetHero(std::shared_ptr<MFHeroInfo> mfHeroInfo) {
    m_MfHeroInfo = std::move(mfHeroInfo);
    const HeroModel* model = m_MfHeroInfo ? m_MfHeroInfo->m_HeroModel.get() : nullptr;
    if (!model) {
        SetNullHero();
        return;
    }
    if (m_HeroHeadUI) {
        m_HeroHeadUI->sceneObject()->SetActive(true);
        m_HeroHeadUI->SetHeroModel(model, false);
        m_HeroHeadUI->SetDeath(model->IsDeath());
        m_HeroHeadUI->SetCheck(m_MfHeroInfo->m_Checked);
    }
    if (m_SliderHp) m_SliderHp->sceneObject()->SetActive(true);
    // Stopped before the new rate is written, otherwise an animation begun for the previous hero
    // would overwrite it on the next Update.
    _valueUpdateHp.StopUpdater();
    SetHp(model->GetHpRate());
}

bool MFHeroHead::IsContainHeroId(int64_t heroId) const {
    return m_MfHeroInfo && m_MfHeroInfo->m_HeroModel && m_MfHeroInfo->m_HeroModel->m_HeroId == heroId;
}

// Starts from what the bar shows now, so a heal that arrives during another animation carries on
// from there without a jump. The hero model is not changed here.
void MFHeroHead::PlayEffectHealing(float newHpPercent) {
    _valueUpdateHp.StartUpdater(HpValue(), newHpPercent, kBarSeconds);
    PlayEffect("Heal");
}

// Unlike a heal, the bar fills from zero whatever it showed before, and the death look is lifted
// first.
void MFHeroHead::PlayEffectRevine(float newHpPercent) {
    if (m_HeroHeadUI) m_HeroHeadUI->SetDeath(false);
    SetHp(0);
    _valueUpdateHp.StartUpdater(0, newHpPercent, kBarSeconds);
    PlayEffect("Help");
}

void MFHeroHead::PlayEffectAddSupport() { PlayEffect("Wing"); }

// The counterpart of the visible branch of SetHero, which switches both objects on again for the
// next hero.
void MFHeroHead::SetNullHero() {
    _valueUpdateHp.StopUpdater();
    if (m_HeroHeadUI) {
        m_HeroHeadUI->HideAllHeroInfo();
        m_HeroHeadUI->sceneObject()->SetActive(false);
    }
    if (m_SliderHp) m_SliderHp->sceneObject()->SetActive(false);
}

// Listeners get the hero id, not the head. Without a hero or a listener the tap is dropped.
void MFHeroHead::OnClick() {
    if (!m_MfHeroInfo || !m_MfHeroInfo->m_HeroModel || !m_ClickCb) return;
    m_ClickCb(m_MfHeroInfo->m_HeroModel->m_HeroId);
}

float MFHeroHead::HpValue() const { return m_SliderHp ? m_SliderHp->value() : 0.f; }

void MFHeroHead::SetHp(float rate) {
    if (m_SliderHp) m_SliderHp->SetValueWithoutNotify(rate);
}

void MFHeroHead::PlayEffect(const char* name) {
    if (m_SpineEff) m_SpineEff->PlayAnimationOnce(name, "");
}

// References are bound by path from the template root, so every name goes through Join with at,
// and the child names below must match the ones bound here.
void MFHeroHead::Build(engine::TreeBuilder& b, const std::string& at, float size) {
    b.Add<MFHeroHead>();
    b.Ref(&MFHeroHead::m_HeroHeadUI, MFPopupTemplates::Join(at, "Head"))
        .Ref(&MFHeroHead::m_SliderHp, MFPopupTemplates::Join(at, "SliderHp"))
        .Ref(&MFHeroHead::m_SpineEff, MFPopupTemplates::Join(at, "SpineEff"));
    b.Child("Head", [&](engine::TreeBuilder& h) {
        DialogTemplates::Centred(h, {0, 8}, {size, size});
        ItemCellTemplates::BuildHeroHeadView(h, MFPopupTemplates::Join(at, "Head"));
        // A black cover at 60% opacity that starts hidden. It is no raycast target, so it does not
        // catch taps meant for the head.
        h.Child("Death", [size](engine::TreeBuilder& d) {
            DialogTemplates::Centred(d, {0, 0}, {size, size});
            d.Add<engine::Image>([](engine::Image& image) {
                image.SetColor({0, 0, 0, 0.6f});
                image.SetRaycastTarget(false);
            });
            d.Active(false);
        });
        h.Ref(&HeroHeadUI::m_GoDeath, MFPopupTemplates::Join(at, "Head/Death"));
    });
    b.Child("SliderHp", [&](engine::TreeBuilder& s) {
        // The bar hangs on the lower edge: size 90 puts its centre at y = -45, 90 wide and 12
        // high.
        DialogTemplates::Centred(s, {0, -size / 2}, {size, 12});
        Faces::Add(s, Faces::kBarBack);
        s.Add<engine::Slider>();
        FrameTemplates::ProgressBarFill(s, MFPopupTemplates::Join(at, "SliderHp"));
        // The health part of the bar.
        s.Link(MFPopupTemplates::Join(at, "SliderHp/FillArea/Fill"), [](engine::SceneObject* fill) {
            auto* image = fill->Get<engine::Image>();
            if (image) Faces::Set(*image, Faces::kBarFill);
            return image != nullptr;
        });
    });
    b.Child("SpineEff", [&](engine::TreeBuilder& s) {
        DialogTemplates::Centred(s, {0, 0}, {size * 1.5f, size * 1.5f});
        s.Add<engine::CanvasSkeleton>().Add<SpineObject>();
        s.Ref(&SpineObject::m_SkeletonGraphic, MFPopupTemplates::Join(at, "SpineEff"))
            .Ref(&SpineObject::m_GoMesh, MFPopupTemplates::Join(at, "SpineEff"));
    });
}

void MFHeroHead::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        // With size 90 the head spans y from -37 to 53 and the bar from -51 to -39, which fits the
        // root's range of -58 to 58.
        DialogTemplates::Centred(b, {0, 0}, {100, 116});
        Build(b, "", 90);
    });
}
