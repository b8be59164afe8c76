/*
 * Shows a line-up's aura as a button with an active and an inactive look, and as a detail box that
 * reuses that button. SetAura stores the aura and loads its pictures; SetActive, SetInActive or
 * CheckForActive then decides which look is visible. Pointer events form a press-and-hold: the
 * press starts a delay, and release or too long a drag sets m_CancelClick, which the delayed call
 * checks before it reports the aura.
 */
#include "heroes/ButtonLineupAura.h"

#include <cmath>

#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/SpineObject.h"
#include "heroes/LineupAuraInfo.h"

namespace {

constexpr const char* kAuraImages = "Images/HeroInfo/Aura/";

}  // namespace

// Canvas size is read once here, and ToCanvasPoint scales by it afterwards.
void ButtonLineupAura::Start() {
    if (engine::SceneObject* canvas = engine::SceneObject::Find("Canvas"))
        mSizeCanvas = canvas->transform()->rect().size();
}

// Maps the screen to canvas units with the centre at zero, so drag distances don't depend on the
// device's resolution. On a canvas 1000 wide, a touch at three quarters of the screen's width
// gives x = 0.25 * 1000 = 250. A screen without size gives zero instead of dividing by it.
engine::Vec2 ButtonLineupAura::ToCanvasPoint(engine::Vec2 screenPoint) const {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    if (w <= 0 || h <= 0) return {};
    return {(screenPoint.x / w - 0.5f) * mSizeCanvas.x, (screenPoint.y / h - 0.5f) * mSizeCanvas.y};
}

// Loads both pictures but leaves the current look as it is, except that a null aura switches to
// the empty one. Aura 7 loads "7" for the active look and "7_ia" for the inactive one.
void ButtonLineupAura::SetAura(std::shared_ptr<LineupAuraInfo> info) {
    m_AuraInfo = std::move(info);
    if (!m_AuraInfo) {
        SetAuraNone();
        return;
    }
    const std::string id = std::to_string(m_AuraInfo->m_AuraId);
    if (m_GoAuraActive)
        if (auto* image = m_GoAuraActive->Get<engine::Image>())
            image->SetSprite(engine::Resources::Load<engine::Sprite>(kAuraImages + id));
    if (m_ImageAuraInactive)
        m_ImageAuraInactive->SetSprite(engine::Resources::Load<engine::Sprite>(kAuraImages + id + "_ia"));
}

void ButtonLineupAura::SetAuraNone() {
    if (m_ImageAuraInactive) {
        m_ImageAuraInactive->SetSprite(Utils::LoadSprite("HeroInfo", "aura_none"));
        m_ImageAuraInactive->sceneObject()->SetActive(true);
    }
    if (m_GoAuraActive) m_GoAuraActive->SetActive(false);
}

void ButtonLineupAura::SetActive() {
    if (m_GoAuraActive) m_GoAuraActive->SetActive(true);
    if (m_SpineAura) {
        if (m_AllowShowSpine && m_AuraInfo) {
            // The skeleton is loaded on first need only; a later aura just plays another animation
            // of it, such as "Aura7" for id 7.
            if (!m_HasLoadSpineAura) {
                m_SpineAura->LoadSpine(kSpinePath);
                m_HasLoadSpineAura = true;
            }
            m_SpineAura->PlayAnimationLoop("Aura" + std::to_string(m_AuraInfo->m_AuraId));
            m_SpineAura->ShowObject();
        } else {
            m_SpineAura->HideObject();
        }
    }
    if (m_ImageAuraInactive) m_ImageAuraInactive->sceneObject()->SetActive(false);
}

void ButtonLineupAura::SetInActive() {
    if (m_GoAuraActive) m_GoAuraActive->SetActive(false);
    if (m_ImageAuraInactive) m_ImageAuraInactive->sceneObject()->SetActive(true);
}

// Read from the object itself, so there is no separate flag to keep in step.
bool ButtonLineupAura::IsActive() const { return m_GoAuraActive && m_GoAuraActive->activeSelf(); }

bool ButtonLineupAura::CheckForActive(int numFortress, int numAbyss, int numForest, int numShadow,
                                      int numDark, int numLight) {
    // All six counts must be equal, not merely reached: an aura asking for 3 fortress and 2 abyss
    // stays inactive for 3 fortress, 2 abyss and 1 forest. Without an aura the result is false.
    const LineupAuraInfo* row = m_AuraInfo.get();
    const bool active = row && row->m_NumFortress == numFortress && row->m_NumAbyss == numAbyss &&
                        row->m_NumForest == numForest && row->m_NumShadow == numShadow &&
                        row->m_NumDark == numDark && row->m_NumLight == numLight;
    if (active)
        SetActive();
    else
        SetInActive();
    return active;
}

void ButtonLineupAura::OnPointerDown(const engine::PointerEvent& e) {
    m_CancelClick = false;
    m_PointDown = ToCanvasPoint(e.position);
    // The delayed call may outlive the button, so it holds a reference and tests it before
    // touching any member.
    engine::Ref<ButtonLineupAura> self(this);
    After(kHoldDelay, [self] {
        if (self && !self->m_CancelClick && self->m_AuraClickCb) self->m_AuraClickCb(self->m_AuraInfo);
    });
}

// The release callback runs after every press, even when the hold was too short to report the
// aura, so its receiver must accept a release without a preceding click callback.
void ButtonLineupAura::OnPointerUp(const engine::PointerEvent&) {
    m_CancelClick = true;
    if (m_AuraReleaseCb) m_AuraReleaseCb();
}

// The button receives the drag events itself, so it passes them on to let the surrounding list
// scroll when the drag starts on an aura.
void ButtonLineupAura::OnBeginDrag(const engine::PointerEvent& e) {
    if (m_ScrollContainer) m_ScrollContainer->OnBeginDrag(e);
}

void ButtonLineupAura::OnDrag(const engine::PointerEvent& e) {
    if (m_ScrollContainer) m_ScrollContainer->OnDrag(e);
    const engine::Vec2 at = ToCanvasPoint(e.position);
    // Measures the straight distance from the press point: 3 across and 4 up count as 5. Once set,
    // the flag stays until the next press, so moving back doesn't revive the hold.
    if (std::hypot(at.x - m_PointDown.x, at.y - m_PointDown.y) > kCancelDistance) m_CancelClick = true;
}

void ButtonLineupAura::OnEndDrag(const engine::PointerEvent& e) {
    if (m_ScrollContainer) m_ScrollContainer->OnEndDrag(e);
}

void BoxAuraDetail::SetAuraInfo(std::shared_ptr<LineupAuraInfo> info) {
    if (m_ButtonAura) {
        // Must be set before SetActive, which reads it to decide between showing and hiding the
        // animation.
        m_ButtonAura->m_AllowShowSpine = true;
        m_ButtonAura->SetAura(info);
        m_ButtonAura->SetActive();
    }
    // Without an aura the name and description keep their previous texts.
    if (!info) return;
    if (m_TextAuraName) m_TextAuraName->SetText(info->m_AuraName);
    if (m_TextDesc) m_TextDesc->SetText(info->m_AuraDesc);
}

void BoxAuraDetail::ShowBox() { sceneObject()->SetActive(true); }

void BoxAuraDetail::HideBox() { sceneObject()->SetActive(false); }
