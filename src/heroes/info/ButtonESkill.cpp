/*
 * Draws an e-skill's state on a button and hands its info to a callback when clicked. Build
 * creates the widgets and adds the component with its references set, after which SetSkillData may
 * be called again whenever the state changes.
 */
#include "heroes/info/ButtonESkill.h"

#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "frame/base/Faces.h"
#include "heroes/info/ESkillInfo.h"
#include "heroes/info/InfoTabWidgets.h"

void ButtonESkill::SetSkillData(std::shared_ptr<ESkillInfo> info) {
    // Stored even when null: the widgets then keep their last look, but OnClick no longer reports
    // anything.
    m_ESkillInfo = std::move(info);
    if (!m_ESkillInfo) return;
    if (m_ImageSkill && m_ESkillInfo->m_SkillModel)
        m_ImageSkill->SetSprite(ResourceHelper::LoadHeroESkillSprite(m_ESkillInfo->m_SkillModel->m_SkillId));
    const bool locked = m_ESkillInfo->m_IsLocked;
    // The lock wins over the activated flag, so a locked skill gets the cover and no selection
    // frame.
    const bool chosen = !locked && m_ESkillInfo->m_IsActivated;
    if (m_GoIconLock) m_GoIconLock->SetActive(locked);
    if (m_GoCoverOverlay) m_GoCoverOverlay->SetActive(!chosen);
    if (m_GoFrameSelected) m_GoFrameSelected->SetActive(chosen);
}

void ButtonESkill::OnClick() {
    if (m_ButtonClickCb && m_ESkillInfo) m_ButtonClickCb(m_ESkillInfo);
}

void ButtonESkill::Build(engine::TreeBuilder& b, float side) {
    using namespace infotab;
    // Sizes of the widgets drawn for a 110-pixel button, scaled to the side.
    const float k = side / 110.f;
    b.Add<engine::Image>([](engine::Image& image) {
         Faces::Set(image, Faces::kFrameBack);
     }).Add<engine::Button>();
    Image(b, "ImageSkill", {0, 0}, {90 * k, 90 * k});
    Image(b, "Cover", {0, 0}, {96 * k, 96 * k});
    Image(b, "FrameSelected", {0, 0}, {104 * k, 104 * k});
    Image(b, "IconLock", {0, 0}, {40 * k, 48 * k});
    engine::SceneObject* self = b.object();
    // The lookups are dereferenced unchecked, so these names must match the children created just
    // above.
    Faces::Set(*self->FindChild("Cover")->Get<engine::Image>(), Faces::kVeil);
    Faces::Set(*self->FindChild("FrameSelected")->Get<engine::Image>(), Faces::kSelect);
    Faces::Set(*self->FindChild("IconLock")->Get<engine::Image>(), Faces::kLock);
    b.Add<ButtonESkill>([self](ButtonESkill& button) {
        button.m_ImageSkill = Find<engine::Image>(self, "ImageSkill");
        button.m_GoCoverOverlay = Object(self, "Cover");
        button.m_GoFrameSelected = Object(self, "FrameSelected");
        button.m_GoIconLock = Object(self, "IconLock");
        if (auto* click = self->Get<engine::Button>()) {
            // The listener holds a Ref and tests it, so a click does nothing once the component is
            // gone.
            engine::Ref<ButtonESkill> owner(&button);
            click->onClick.AddListener([owner] {
                if (owner) owner->OnClick();
            });
        }
    });
}
