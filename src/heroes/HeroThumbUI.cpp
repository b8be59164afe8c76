/*
 * Fills a hero card from a model and reports its marks back to the screen that owns it. One fill
 * runs from the picture through texts, stars and icons to the faction art, and ends with the HP
 * bar, whose value decides the death mark. The marks have no flags of their own: a query reads
 * whether the mark's object is active. The clickable wrapper keeps the hero and the lock text,
 * forwards fills and marks to its inner card, and hands itself to the click callback.
 */
#include "heroes/HeroThumbUI.h"

#include <string>

#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/Outline.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "frame/utils/UtilsScene.h"
#include "heroes/HeroStars.h"
#include "heroes/PartCatUtilNew.h"
#include "state/context/StaticData.h"
#include "state/models/HeroModel.h"

namespace {
void Show(engine::SceneObject* object, bool on) {
    if (object) object->SetActive(on);
}
void Show(engine::Component* component, bool on) {
    if (component) component->sceneObject()->SetActive(on);
}
// An unwired mark reads as off.
bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->activeSelf(); }
void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}
void SetSprite(engine::Image* image, std::shared_ptr<const engine::Sprite> sprite) {
    if (image) image->SetSprite(std::move(sprite));
}
}  // namespace

void HeroThumbUI::SetHeroModel(std::shared_ptr<HeroModel> model, bool showHpBar) {
    // Stored before the null check, so emptying a slot also drops its earlier hero.
    m_HeroModel = model;
    if (!model) {
        ShowEmptySlot();
        return;
    }
    Show(m_ImgThumbHero.get(), true);
    // This call may write to the model: a shirt id outside the shirt list becomes 0.
    SetSprite(m_ImgThumbHero.get(), PartCatUtilNew::Instance().GetCatThumbSprite(*model));
    // A model can be present and still count as empty. Its picture, stamina and faction art are
    // then drawn, while name, level and stars stay blank.
    const bool emptySlot = model->IsModelNull();
    if (emptySlot) {
        SetText(m_TxtHeroName.get(), "");
        SetText(m_TxtLevel.get(), "");
    }
    Show(m_HeroStar.get(), !emptySlot);
    Show(m_GoStaminaIcon.get(), true);
    SetText(m_TxtStamina.get(), std::to_string(model->m_Stamina));

    const bool showNft = !StaticData::IsSummitingStore && model->m_IsHeroNFT;
    Show(m_GoNFTIcon.get(), showNft);
    if (showNft) {
        if (auto* icon = m_GoNFTIcon->Get<engine::Image>())
            icon->SetSprite(Utils::LoadSprite("HeroInfo2", "icon_nft"));
    }

    if (!emptySlot) {
        // Level 0 gives a blank text, level 12 gives "12".
        SetText(m_TxtLevel.get(), model->m_Level < 1 ? std::string() : std::to_string(model->m_Level));
        SetText(m_TxtHeroName.get(), model->m_HeroName);
        if (m_HeroStar) m_HeroStar->SetStarNew(model->m_Star);
    }
    if (m_TxtHeroName) {
        const engine::Color outline = ResourceHelper::LoadHeroNameBorderSprite(model->m_Faction);
        for (engine::Outline* effect : m_TxtHeroName->sceneObject()->GetAll<engine::Outline>())
            effect->SetEffectColor(outline);
    }

    SetSprite(m_ImgBgrThumbHero.get(), ResourceHelper::LoadHeroBgrCellSprite(model->m_Faction));
    SetSprite(m_ImgBorderThumbHero.get(), ResourceHelper::LoadHeroBorderCellSprite(model->m_Faction));
    Show(m_ImgClass.get(), true);
    SetSprite(m_ImgClass.get(), ResourceHelper::LoadClassSprite(model->m_Class));

    // A card without a slider takes this exit even when HP is asked for, so its death mark is not
    // derived from HP.
    if (!showHpBar || !m_SliderHp) {
        Show(m_SliderHp.get(), false);
        return;
    }
    Show(m_SliderHp.get(), true);
    // A maximum below 1 gives 0 instead of a division by zero, and so also marks the hero dead.
    // 150 of 600 HP gives 0.25.
    const float value =
        model->mp_HpMax < 1 ? 0.f : static_cast<float>(static_cast<double>(model->mp_Hp) / model->mp_HpMax);
    m_SliderHp->SetValue(value);
    SetDeath(value == 0.f);
}

// A slot with no hero: no picture, texts, stars, icons or HP bar; the marks stay for the screen to set.
void HeroThumbUI::ShowEmptySlot() {
    Show(m_ImgThumbHero.get(), false);
    SetText(m_TxtHeroName.get(), "");
    SetText(m_TxtLevel.get(), "");
    SetText(m_TxtStamina.get(), "");
    Show(m_HeroStar.get(), false);
    Show(m_GoStaminaIcon.get(), false);
    Show(m_GoNFTIcon.get(), false);
    Show(m_ImgClass.get(), false);
    Show(m_SliderHp.get(), false);
}

void HeroThumbUI::SetDeath(bool on) { Show(m_GoDeath.get(), on); }
bool HeroThumbUI::IsDeath() const { return Shown(m_GoDeath); }
void HeroThumbUI::SetLock(bool on) { Show(m_GoLock.get(), on); }
bool HeroThumbUI::IsLocked() const { return Shown(m_GoLock); }
void HeroThumbUI::SetCheck(bool on) { Show(m_GoCheck.get(), on); }
bool HeroThumbUI::IsChecked() const { return Shown(m_GoCheck); }

// ---- HeroThumbClickAble

void HeroThumbClickAble::SetHeroModel(std::shared_ptr<HeroModel> model, bool showHpBar) {
    // Kept here as well, so a click handler can read the hero from the wrapper.
    m_HeroModel = model;
    if (m_HeroThumbUI) m_HeroThumbUI->SetHeroModel(std::move(model), showHpBar);
}

void HeroThumbClickAble::SetLock(bool locked, const std::string& lockDesc) {
    // The inner card shows only the lock mark; the text waits here for a click on the locked card.
    m_LockDesc = lockDesc;
    if (m_HeroThumbUI) m_HeroThumbUI->SetLock(locked);
}

void HeroThumbClickAble::SetCheck(bool on) {
    if (m_HeroThumbUI) m_HeroThumbUI->SetCheck(on);
}
bool HeroThumbClickAble::IsChecked() const { return m_HeroThumbUI && m_HeroThumbUI->IsChecked(); }
bool HeroThumbClickAble::IsLocked() const { return m_HeroThumbUI && m_HeroThumbUI->IsLocked(); }
bool HeroThumbClickAble::IsDeath() const { return m_HeroThumbUI && m_HeroThumbUI->IsDeath(); }

void HeroThumbClickAble::OnHeroClick() {
    // The lock is not tested here. The callback receives the card and decides what a locked one
    // does.
    if (m_ClickCallback) m_ClickCallback(this);
}
