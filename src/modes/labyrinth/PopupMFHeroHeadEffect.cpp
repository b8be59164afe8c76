// The heroes a revive potion brought back, closing by itself.
#include "modes/labyrinth/PopupMFHeroHeadEffect.h"

#include "engine/LayoutGroup.h"
#include "engine/SceneObject.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/sound/SoundManager.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "modes/labyrinth/MFHeroHead.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/models/HeroModel.h"

PopupMFHeroHeadEffect* PopupMFHeroHeadEffect::ShowUp(
    const std::vector<std::shared_ptr<MFHeroInfo>>& lstAllMfHero, const std::vector<int64_t>& lstHeroData,
    int effectType) {
    auto* popup = ShowPopup<PopupMFHeroHeadEffect>(kTemplatePath);
    if (popup) popup->PlayEffect(lstAllMfHero, lstHeroData, effectType);
    return popup;
}

// Takes lstHeroData as pairs of hero id and health percentage, shows a head for each hero it
// finds, and writes the new health into the shared model, so the caller's heroes change too. An id
// found in no hero is passed over. Another effectType brings no sound and no heads, but the popup
// still closes itself after kShowSeconds.
void PopupMFHeroHeadEffect::PlayEffect(const std::vector<std::shared_ptr<MFHeroInfo>>& lstAllMfHero,
                                       const std::vector<int64_t>& lstHeroData, int effectType) {
    if (effectType == EFFECT_REVINE) {
        SoundManager::GetInstance().PlaySound("_Sfx/hero_level_up");
        // The list is captured by reference, so the callback must run before this method returns.
        MFHeroHead::ForEachHpPair(lstHeroData, [this, &lstAllMfHero](int64_t heroId, int64_t percent) {
            for (const auto& hero : lstAllMfHero) {
                if (!hero || !hero->m_HeroModel || hero->m_HeroModel->m_HeroId != heroId) continue;
                engine::SceneObject* go =
                    m_TfHeadContainer
                        ? Utils::LoadPrefabAndInstantiate(MFHeroHead::kTemplatePath, m_TfHeadContainer.get())
                        : nullptr;
                if (MFHeroHead* head = go ? go->Get<MFHeroHead>() : nullptr) {
                    head->SetHero(hero);
                    head->PlayEffectRevine(1);
                }
                // Health is held as a percentage: with percent 35 the hero has 35 of 100. This is
                // done even when no head could be made.
                hero->m_HeroModel->mp_HpMax = 100;
                hero->m_HeroModel->mp_Hp = percent;
                // Leaves only the lambda: the first hero with this id is enough, and the next pair
                // follows.
                return;
            }
        });
    }
    // The popup may be destroyed by other means within the 2 s, so the delayed close goes through
    // a Ref it can test.
    engine::Ref<PopupMFHeroHeadEffect> self(this);
    After(kShowSeconds, [self] {
        if (self) self->DestroyPopup();
    });
}

void PopupMFHeroHeadEffect::ButtonRevineClick() {
    if (auto sender = GameContext::GetIntance().dataSender) sender->MFRevineAll();
}

// The callback comes before Destroy, so it runs while the popup still exists.
void PopupMFHeroHeadEffect::DestroyPopup() {
    if (m_CloseCb) m_CloseCb();
    engine::Destroy(sceneObject());
}

void PopupMFHeroHeadEffect::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupMFHeroHeadEffect>(
        kTemplatePath, {700, 300},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupMFHeroHeadEffect::m_TfHeadContainer, "Content/HeadContainer");
        },
        [](engine::TreeBuilder& c) {
            c.Child("HeadContainer", [](engine::TreeBuilder& h) {
                Centred(h, {0, 0}, {660, 140});
                h.Add<engine::HorizontalLayoutGroup>();
            });
        });
}
