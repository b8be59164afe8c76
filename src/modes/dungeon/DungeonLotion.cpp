/*
 * Builds the dungeon's potion widgets and keeps their pictures, numbers and clicks in step. Three
 * of them fill a node inside a larger layout through Build, while the sweep-list cell registers a
 * template of its own. The built widgets store what their owner sets, and a click hands stored
 * values to a callback, if one is set, without changing them. Sprites come from one atlas, under a
 * name made from the potion id or passed in by the caller.
 */
#include "modes/dungeon/DungeonLotion.h"

#include "engine/Button.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonData.h"
#include "engine/Slider.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/SpineObject.h"
#include "modes/ModePictures.h"

namespace {

constexpr const char* kAniCast = "Cast";
constexpr const char* kShowUpSkeleton = "Spine/Dungeon/LotionShowUp_SkeletonData";

// Shared by the widgets that know only a potion id; the HP button and the buff gauge receive the
// sprite name instead.
void SetPicture(const engine::Ref<engine::Image>& image, int potionId) {
    if (image)
        image->SetSprite(Utils::LoadSprite(DungeonLotionArt::kAtlas, DungeonLotionArt::SpriteName(potionId)));
}

// The picture takes no touches, which leaves them to the image on the parent node that carries the
// button.
void Picture(engine::TreeBuilder& b, engine::Vec2 size) {
    b.Child("ImageLotion", [size](engine::TreeBuilder& i) {
        DialogTemplates::Centred(i, {0, 0}, size);
        i.Add<engine::Image>([](engine::Image& image) { image.SetRaycastTarget(false); });
    });
}

}  // namespace

std::string DungeonLotionArt::SpriteName(int potionId) { return kSpritePrefix + std::to_string(potionId); }

// ---- ButtonLotionHp

void ButtonLotionHp::Build(engine::TreeBuilder& b, const std::string& path) {
    b.Add<engine::Image>().Add<engine::Button>().Add<ButtonLotionHp>();
    // Reference paths start at the layout root, so the prefix is needed: with "Panel/" the picture
    // is "Panel/ImageLotion", and with an empty path it is "ImageLotion".
    b.Ref(&ButtonLotionHp::m_ImageLotion, path + "ImageLotion")
        .Ref(&ButtonLotionHp::m_TextNumber, path + "TextNumber");
    // The click needs the node's own path without the closing slash, so "Panel/" becomes "Panel".
    // An empty path stays empty and means the root.
    FrameTemplates::BindClick(b, path.empty() ? path : path.substr(0, path.size() - 1),
                              &ButtonLotionHp::ButtonLotionClick);
    Picture(b, {56, 56});
    DialogTemplates::TextChild(b, "TextNumber", {24, -24}, {48, 28}, 20);
}

// Leaves the count as it is; SetNumberLotion sets that separately.
void ButtonLotionHp::SetLotionInfo(int lotionId, const std::string& pathSprite, const std::string& desc) {
    m_LotionId = lotionId;
    m_Desc = desc;
    if (m_ImageLotion) m_ImageLotion->SetSprite(Utils::LoadSprite(DungeonLotionArt::kAtlas, pathSprite));
}

// The count is stored before the label is touched, so it stays right even when no label is set.
void ButtonLotionHp::SetNumberLotion(int number) {
    m_NumberLotion = number;
    if (m_TextNumber) m_TextNumber->SetText(std::to_string(m_NumberLotion));
}

// A negative number takes potions away: with 5 held, adding -1 stores and shows 4.
void ButtonLotionHp::AddLotion(int number) { SetNumberLotion(m_NumberLotion + number); }

// The click uses up no potion and also reports a count of 0, so the receiver has to check the
// number and lower it.
void ButtonLotionHp::ButtonLotionClick() {
    if (m_LotionHpClickCallback) m_LotionHpClickCallback(m_LotionId, m_NumberLotion, m_Desc);
}

// ---- FieldLotionBuff

void FieldLotionBuff::Build(engine::TreeBuilder& b, const std::string& path) {
    b.Add<engine::Image>([](engine::Image& i) { Faces::Set(i, Faces::kCell); })
        .Add<engine::Button>()
        .Add<FieldLotionBuff>();
    b.Ref(&FieldLotionBuff::m_ImageLotion, path + "ImageLotion")
        .Ref(&FieldLotionBuff::m_TextNumber, path + "TextNumber")
        .Ref(&FieldLotionBuff::m_Slider, path + "Slider");
    FrameTemplates::BindClick(b, path.empty() ? path : path.substr(0, path.size() - 1),
                              &FieldLotionBuff::ButtonLotionClick);
    // The bar is added before the picture and the count, so both are drawn over it. The path is
    // captured by reference, so this callback must run before Build returns.
    b.Child("Slider", [&path](engine::TreeBuilder& s) {
        DialogTemplates::Centred(s, {30, 0}, {120, 20});
        s.Add<engine::Image>([](engine::Image& image) {
             image.SetRaycastTarget(false);
         }).Add<engine::Slider>();
        ModePictures::Bar(s, path + "Slider");
    });
    b.Child("ImageLotion", [](engine::TreeBuilder& i) {
        DialogTemplates::Centred(i, {-60, 0}, {44, 44});
        i.Add<engine::Image>([](engine::Image& image) { image.SetRaycastTarget(false); });
    });
    DialogTemplates::TextChild(b, "TextNumber", {30, 0}, {120, 24}, 18);
}

// A new maximum is stored but not drawn; the label and the slider follow at the next
// SetNumberLotion or AddLotion. Set the maximum first, then the number.
void FieldLotionBuff::SetLotionInfo(int lotionId, const std::string& pathSprite, int maxNumber,
                                    const std::string& desc) {
    m_LotionId = lotionId;
    m_MaxNumber = maxNumber;
    m_Desc = desc;
    if (m_ImageLotion) m_ImageLotion->SetSprite(Utils::LoadSprite(DungeonLotionArt::kAtlas, pathSprite));
}

void FieldLotionBuff::SetNumberLotion(int number) {
    m_NumberLotion = number;
    Show();
}

void FieldLotionBuff::AddLotion(int numberAdd) { SetNumberLotion(m_NumberLotion + numberAdd); }

void FieldLotionBuff::Show() {
    if (m_TextNumber)
        m_TextNumber->SetText(std::to_string(m_NumberLotion) + "/" + std::to_string(m_MaxNumber));
    // The casts keep the fraction: 3 of 10 gives 0.3, where integer division would give 0. The
    // test for a maximum below 1 prevents a division by zero.
    if (m_Slider)
        m_Slider->SetValue(
            m_MaxNumber < 1 ? 0.f : static_cast<float>(m_NumberLotion) / static_cast<float>(m_MaxNumber));
}

// Passes on only the description, so the receiver learns neither the id nor the count.
void FieldLotionBuff::ButtonLotionClick() {
    if (m_LotionBuffClickCallback) m_LotionBuffClickCallback(m_Desc);
}

// ---- DungeonLotion

void DungeonLotion::Build(engine::TreeBuilder& b, const std::string& path) {
    // The clear image draws nothing but gives the button an area to be touched.
    b.Add<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::clear()); })
        .Add<engine::Button>()
        .Add<DungeonLotion>();
    b.Ref(&DungeonLotion::m_ImageLotion, path + "ImageLotion")
        .Ref(&DungeonLotion::m_EffectShowUp, path + "Effect");
    FrameTemplates::BindClick(b, path.empty() ? path : path.substr(0, path.size() - 1),
                              &DungeonLotion::OnLotionClick);
    b.Child("Effect", [&path](engine::TreeBuilder& e) {
        DialogTemplates::Centred(e, {0, 0}, {160, 160});
        e.Add<engine::CanvasSkeleton>([](engine::CanvasSkeleton& k) {
             k.SetSkeletonData(engine::Resources::Load<engine::SkeletonData>(kShowUpSkeleton));
         }).Add<SpineObject>();
        // Both references lead to the same node, the one that carries the skeleton.
        e.Ref(&SpineObject::m_SkeletonGraphic, path + "Effect").Ref(&SpineObject::m_GoMesh, path + "Effect");
    });
    // Added after the effect, so the potion is drawn in front of it.
    Picture(b, {80, 80});
}

// The node is shown before the effect is played, so the animation starts on an active node even
// after Hide.
void DungeonLotion::SetLotionId(int lotionId) {
    m_LotionId = lotionId;
    SetPicture(m_ImageLotion, lotionId);
    Show();
    if (m_EffectShowUp) m_EffectShowUp->PlayAnimationOnce(kAniCast, "");
}

void DungeonLotion::Show() { sceneObject()->SetActive(true); }

// Switches off the whole node, so picture, effect and click area go together; the potion id is
// kept.
void DungeonLotion::Hide() { sceneObject()->SetActive(false); }

// Reports the id set last, or -1 when none was set yet. The potion stays visible unless the
// callback hides it.
void DungeonLotion::OnLotionClick() {
    if (m_LotionClickCb) m_LotionClickCb(m_LotionId);
}

// ---- ItemPotionDungeon

void ItemPotionDungeon::RegisterTemplate() {
    // The cell is the root of its own template, so its paths need no prefix.
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
        b.Add<engine::Image>([](engine::Image& i) {
             i.SetRaycastTarget(false);
             Faces::Set(i, Faces::kFrameBack);
         }).Add<ItemPotionDungeon>();
        b.Ref(&ItemPotionDungeon::m_ImagePotion, "ImagePotion")
            .Ref(&ItemPotionDungeon::m_TextNumber, "TextNumber");
        b.Child("ImagePotion", [](engine::TreeBuilder& i) {
            DialogTemplates::Centred(i, {0, 6}, {72, 72});
            i.Add<engine::Image>([](engine::Image& image) { image.SetRaycastTarget(false); });
        });
        DialogTemplates::TextChild(b, "TextNumber", {24, -34}, {60, 26}, 20);
    });
}

// Stores nothing and overwrites both picture and number, so a cell can be filled again for another
// potion.
void ItemPotionDungeon::SetPotionId(int potionId, int number) {
    SetPicture(m_ImagePotion, potionId);
    if (m_TextNumber) m_TextNumber->SetText(std::to_string(number));
}
