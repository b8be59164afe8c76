/*
 * Fills hero heads and their marks, and passes clicks and drops on to callbacks. HeroHeadUI draws
 * a hero, a monster or an empty cell. HeroHeadClickable and HeroHeadDragDrop share ownership of
 * the hero, lend their HeroHeadUI a raw pointer for drawing and pass themselves to the callback,
 * so the receiver can read the model from them. HeroHeadSimpleUI works alone with a ready-made
 * head sprite. The check, lock, death and notice marks have no separate flag: their state is read
 * back from the mark object.
 */
#include "heroes/HeroHeadUI.h"

#include <string>
#include <type_traits>

#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "heroes/HeroStars.h"
#include "heroes/PartCatUtilNew.h"
#include "state/models/HeroModel.h"
#include "state/models/MonsterModel.h"

namespace {
// Every hero head wears the quality-5 frame; empty heads the quality-1 one.
constexpr int kHeroHeadQuality = 5;
constexpr int kEmptyHeadQuality = 1;
constexpr int kDefaultHeadKey = -1;

template <typename T>
void Show(const engine::Ref<T>& ref, bool on) {
    if (!ref) return;
    if constexpr (std::is_same_v<T, engine::SceneObject>)
        ref->SetActive(on);
    else
        ref->sceneObject()->SetActive(on);
}

// An absent mark reads as off, so SetCheck(true) on a head without m_GoCheck still leaves
// IsChecked false.
template <typename T>
bool Shown(const engine::Ref<T>& ref) {
    return ref && ref->activeSelf();
}

// Level 0 or below gives an empty text instead of a number; 1 gives "1".
std::string LevelText(int level) { return level < 1 ? std::string() : std::to_string(level); }

void SetFrames(engine::Image* background, engine::Image* border, int quality) {
    if (background) background->SetSprite(ResourceHelper::LoadFrameQualitySpriteHead(quality));
    if (border) border->SetSprite(ResourceHelper::LoadHeroBoderSprite(quality));
}
}  // namespace

// A null model empties the cell and returns before the model is read. The check, lock and notice
// marks are not touched by a fill and change only through their own setters.
void HeroHeadUI::SetHeroModel(const HeroModel* model, bool showHpBar) {
    if (!model) {
        Show(m_ImageHead, false);
        Show(m_SliderHp, false);
        if (m_TextLevel) m_TextLevel->SetText("");
        Show(m_ImageFaction, false);
        Show(m_ImageClass, false);
        // Nothing of an earlier hero stays on an emptied cell.
        Show(m_ImgNFT, false);
        Show(m_HeroStar, false);
        if (m_TextHeroKey) m_TextHeroKey->SetText("");
        SetFrames(m_ImgBgr.get(), m_ImgBorder.get(), kEmptyHeadQuality);
        return;
    }
    Show(m_ImageHead, true);
    Show(m_GoHeadHidden, false);
    SetFrames(m_ImgBgr.get(), m_ImgBorder.get(), kHeroHeadQuality);
    Show(m_ImgNFT, model->m_IsHeroNFT);
    Show(m_ImageFaction, true);
    Show(m_ImageClass, true);
    if (m_ImageFaction) m_ImageFaction->SetSprite(ResourceHelper::LoadFactionSprite(model->m_Faction, 0));
    if (m_ImageClass) m_ImageClass->SetSprite(ResourceHelper::LoadClassSprite(model->m_Class));
    // Only the override is set here; a plain sprite from SetMonsterModel stays underneath.
    if (m_ImageHead) m_ImageHead->SetOverrideSprite(PartCatUtilNew::Instance().GetCatHeadSprite(*model));
    Show(m_TextLevel, true);
    if (m_TextLevel) m_TextLevel->SetText(LevelText(model->m_Level));
    if (m_TextHeroKey) m_TextHeroKey->SetText(std::to_string(model->m_HeroKey) + " " + model->m_HeroName);
    Show(m_HeroStar, true);
    if (m_HeroStar) m_HeroStar->SetStarNew(model->m_Star);
    ShowHp(showHpBar, model->mp_Hp, model->mp_HpMax);
}

void HeroHeadUI::SetMonsterModel(const MonsterModel* model, bool showHpBar) {
    // A composed hero head of an earlier fill would hide the monster's plain head.
    if (m_ImageHead) {
        m_ImageHead->SetOverrideSprite(nullptr);
        Show(m_ImageHead, true);
    }
    Show(m_GoHeadHidden, false);
    Show(m_ImgNFT, false);
    if (!model) {
        // A missing monster still shows a head, the one for kDefaultHeadKey, whereas a null hero
        // hides the image.
        if (m_ImageHead) m_ImageHead->SetSprite(ResourceHelper::LoadHeroHeadSprite(kDefaultHeadKey));
        Show(m_SliderHp, false);
        if (m_TextLevel) m_TextLevel->SetText("");
        Show(m_ImageFaction, false);
        Show(m_ImageClass, false);
        return;
    }
    if (m_ImageHead) m_ImageHead->SetSprite(ResourceHelper::LoadHeroHeadSprite(model->m_HeroLink));
    Show(m_ImageFaction, true);
    if (m_ImageFaction) m_ImageFaction->SetSprite(ResourceHelper::LoadFactionSprite(model->m_Faction, 0));
    Show(m_ImageClass, false);
    Show(m_TextLevel, true);
    if (m_TextLevel) m_TextLevel->SetText(LevelText(model->m_Level));
    Show(m_HeroStar, true);
    if (m_HeroStar) m_HeroStar->SetStarNew(model->m_Star);
    // A monster below 1 HP reads as empty, whatever its maximum.
    ShowHp(showHpBar, model->m_Hp < 1 ? 0 : model->m_Hp, model->m_MaxHp);
}

// The death mark follows the same value as the bar: 30 of 120 gives 0.25 with the mark off, 0 of
// 120 gives 0 with it on. Without a slider the mark is not touched, even when showHpBar is true.
void HeroHeadUI::ShowHp(bool showHpBar, int64_t hp, int64_t hpMax) {
    if (!showHpBar || !m_SliderHp) {
        Show(m_SliderHp, false);
        return;
    }
    Show(m_SliderHp, true);
    // A maximum below 1 counts as empty, which avoids dividing by zero and turns the death mark
    // on. The cast to double matters because dividing the integers would turn 30 of 120 into 0.
    const float value = hpMax < 1 ? 0.f : static_cast<float>(static_cast<double>(hp) / hpMax);
    m_SliderHp->SetValue(value);
    SetDeath(value == 0.f);
}

// Leaves the head image, stars and HP bar as they are. A later SetHeroModel with a hero takes the
// cover off and shows the details again.
void HeroHeadUI::SetHeroSecret() {
    HideAllHeroInfo();
    Show(m_GoHeadHidden, true);
}

void HeroHeadUI::HideAllHeroInfo() {
    Show(m_ImageFaction, false);
    Show(m_ImageClass, false);
    Show(m_TextLevel, false);
}

void HeroHeadUI::ShowClass(bool on) { Show(m_ImageClass, on); }

void HeroHeadUI::SetCheck(bool on) { Show(m_GoCheck, on); }
bool HeroHeadUI::IsChecked() const { return Shown(m_GoCheck); }
void HeroHeadUI::SetLock(bool on) { Show(m_GoLock, on); }
bool HeroHeadUI::IsLocked() const { return Shown(m_GoLock); }
void HeroHeadUI::SetDeath(bool on) { Show(m_GoDeath, on); }
bool HeroHeadUI::IsDeath() const { return Shown(m_GoDeath); }
void HeroHeadUI::SetNotify(bool on) { Show(m_GoNotify, on); }
bool HeroHeadUI::IsNotify() const { return Shown(m_GoNotify); }

// Both grey switches write the same material slot of the head, so the last call wins and passing
// false to either clears the other's grey.
void HeroHeadUI::SetHeadGrayScale(bool on) {
    if (m_ImageHead) m_ImageHead->SetMaterial(on ? ResourceHelper::LoadMaterialGray() : nullptr);
}

void HeroHeadUI::SetHeadGrayScaleInScrollview(bool on) {
    if (m_ImageHead) m_ImageHead->SetMaterial(on ? ResourceHelper::LoadMaterialGrayInScrollview() : nullptr);
}

void HeroHeadUI::SetMaterialGrayHeroHead(const std::string& path) {
    SetMaterialOfImages(engine::Resources::Load<engine::Material>(path));
}

void HeroHeadUI::ClearMaterial() { SetMaterialOfImages(nullptr); }

// Walks the Image components found in the hierarchy, not the named references, so images without a
// member here change too.
void HeroHeadUI::SetMaterialOfImages(const std::shared_ptr<const engine::Material>& material) {
    for (engine::Image* image : sceneObject()->FindAllInChildren<engine::Image>(true))
        image->SetMaterial(material);
}

// ---- HeroHeadClickable

void HeroHeadClickable::SetHeroModel(std::shared_ptr<HeroModel> model, bool showHpBar) {
    // Stored even when there is no HeroHeadUI to draw it, so a click can still report the hero.
    m_HeroModel = std::move(model);
    if (m_HeroHeadUI) m_HeroHeadUI->SetHeroModel(m_HeroModel.get(), showHpBar);
}

// Hides the drawing only: m_HeroModel is kept and a callback can still read it.
void HeroHeadClickable::HideHero() {
    if (m_HeroHeadUI) m_HeroHeadUI->SetHeroSecret();
}

void HeroHeadClickable::SetLock(bool locked, const std::string& lockDesc) {
    // Stored on unlocking too, so that call replaces the earlier text.
    m_LockDesc = lockDesc;
    if (m_HeroHeadUI) m_HeroHeadUI->SetLock(locked);
}

void HeroHeadClickable::ShowClass(bool on) {
    if (m_HeroHeadUI) m_HeroHeadUI->ShowClass(on);
}
void HeroHeadClickable::SetCheck(bool on) {
    if (m_HeroHeadUI) m_HeroHeadUI->SetCheck(on);
}
bool HeroHeadClickable::IsChecked() const { return m_HeroHeadUI && m_HeroHeadUI->IsChecked(); }
bool HeroHeadClickable::IsDeath() const { return m_HeroHeadUI && m_HeroHeadUI->IsDeath(); }
bool HeroHeadClickable::IsLocked() const { return m_HeroHeadUI && m_HeroHeadUI->IsLocked(); }
void HeroHeadClickable::SetNotify(bool on) {
    if (m_HeroHeadUI) m_HeroHeadUI->SetNotify(on);
}
bool HeroHeadClickable::IsNotify() const { return m_HeroHeadUI && m_HeroHeadUI->IsNotify(); }

void HeroHeadClickable::OnHeroClick() {
    // Lock, check and death are not consulted here, so a receiver that cares has to ask for them.
    if (m_ClickCallback) m_ClickCallback(this);
}

// ---- HeroHeadDragDrop

void HeroHeadDragDrop::Start() {
    DragDropBehavior::Start();
    // Set after the base Start, so any value the base gives the flag does not stand.
    mEnableDragDrop = true;
}

void HeroHeadDragDrop::SetHeroModel(std::shared_ptr<HeroModel> model, bool showHpBar) {
    m_HeroModel = std::move(model);
    if (m_HeroHeadUI) m_HeroHeadUI->SetHeroModel(m_HeroModel.get(), showHpBar);
}

void HeroHeadDragDrop::OnItemClick() {
    if (m_ClickCallback) m_ClickCallback(this);
}

void HeroHeadDragDrop::OnItemDrop(engine::Vec2 dropPosition) {
    if (m_DropCallback) m_DropCallback(this, dropPosition);
}

// ---- HeroHeadSimpleUI

void HeroHeadSimpleUI::SetHeroModel(const HeroModel* model) {
    // A model object can exist and still count as empty. Both cases return before any sprite is
    // loaded and leave the background as it is.
    const bool empty = !model || model->IsModelNull();
    if (m_ImageHead) m_ImageHead->sceneObject()->SetActive(!empty);
    if (m_ImageFaction) m_ImageFaction->sceneObject()->SetActive(!empty);
    if (empty) return;
    if (m_ImageHead) m_ImageHead->SetSprite(ResourceHelper::LoadHeroHeadSprite(model->m_HeroKey));
    if (m_ImageFaction) m_ImageFaction->SetSprite(ResourceHelper::LoadFactionSprite(model->m_Faction, 0));
}

void HeroHeadSimpleUI::SetHeadGrayScale(bool on) {
    // Unlike the HeroHeadUI version, this greys the background along with the head.
    auto material = on ? ResourceHelper::LoadMaterialGray() : nullptr;
    if (m_ImageBackground) m_ImageBackground->SetMaterial(material);
    if (m_ImageHead) m_ImageHead->SetMaterial(material);
}

void HeroHeadSimpleUI::SetHeadGrayScaleInScrollview(bool on) {
    auto material = on ? ResourceHelper::LoadMaterialGrayInScrollview() : nullptr;
    if (m_ImageBackground) m_ImageBackground->SetMaterial(material);
    if (m_ImageHead) m_ImageHead->SetMaterial(material);
}
