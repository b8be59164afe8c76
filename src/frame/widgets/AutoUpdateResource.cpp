/*
 * Polls a counter on a repeat timer and shows it as text. Start blanks the label, fills it once
 * and then creates the timer; Update feeds frame time to that timer, which calls UpdateNewValue.
 */
#include "frame/widgets/AutoUpdateResource.h"

#include <string>

#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "shop/PopupHandOfMidas.h"
#include "shop/PopupSpendPelk.h"

void AutoUpdateResource::Start() {
    if (m_TextValue) m_TextValue->SetText("");
    UpdateNewValue();
    m_ActionUpdate = std::make_unique<ActionRepeatTimer>(kInterval, [this] { UpdateNewValue(); });
    SetIconImage();
}

void AutoUpdateResource::Update() {
    if (m_ActionUpdate) m_ActionUpdate->UpdateTimer(engine::Time::deltaTime());
}

void AutoUpdateResource::UpdateNewValue() {
    // Leaving before m_CurrentValue is stored means a label assigned after Start still gets its
    // first text on the next tick.
    if (!m_TextValue) return;
    int64_t value = ResourceCounters::Read(m_ResouceType);
    // Only the value is compared, so changing m_FormatType alone does not rewrite the text until
    // the counter moves.
    if (value == m_CurrentValue) return;
    m_CurrentValue = value;
    std::string text;
    switch (m_FormatType) {
        case FormatType::M: text = Utils::FormatM(value, false); break;
        case FormatType::K: text = Utils::FormatK(value, false); break;
        case FormatType::THREE_DOT: text = Utils::FormatThreeDot(value); break;
        default: text = std::to_string(value); break;
    }
    m_TextValue->SetText(text);
}

void AutoUpdateResource::SetIconImage() {
    if (!m_iconField) return;
    if (!ResourceCounters::IsKnown(m_ResouceType)) {
        engine::Debug::Log("Them o day ");
        return;
    }
    ResourceCounters::Icon icon = ResourceCounters::IconOf(m_ResouceType);
    // A known type can come without a sprite; the image then keeps what it already shows.
    if (!icon.sprite) return;
    m_iconField->SetSprite(Utils::LoadSprite(atlasBaseIcon, icon.sprite));
    if (icon.nativeSize) m_iconField->SetNativeSize();
}

void AutoUpdateResource::AddClick() {
    if (m_ResouceType == ResourceType::GOLD)
        PopupHandOfMidas::ShowUp();
    else if (m_ResouceType == ResourceType::GEM)
        PopupSpendPelk::ShowUp();
}
