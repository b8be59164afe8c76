/*
 * Fills one exchange row and passes its button press to the owner. Awake looks up the children and
 * binds the button, so it has to run before SetData, which writes through those references.
 * SetData also stores the row's id, quantity mode and remaining count, and a press reads these
 * stored values.
 */
#include "eventtemplates/CellEventFeast.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Outline.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "events/LibEvent.h"
#include "eventtemplates/DefineDataType2.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "state/bonus/BonusModel.h"

namespace {

// Gives an empty Ref when the child or its component is absent, so a row may leave out parts of
// the layout.
template <class T>
engine::Ref<T> Find(engine::SceneObject* root, const char* path) {
    engine::SceneObject* go = root->FindChild(path);
    return engine::Ref<T>(go ? go->Get<T>() : nullptr);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

constexpr engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

}  // namespace

// The listener is added once per cell, guarded by m_ClickBound; a second Awake would otherwise
// make one press run the exchange twice. It holds a Ref to the cell and checks it before calling.
void CellEventFeast::Awake() {
    engine::SceneObject* root = sceneObject();
    m_TextButton = Find<engine::Text>(root, "ButtonExchange/Text");
    m_TextRemain = Find<engine::Text>(root, "TextRemain");
    m_TextLimit = Find<engine::Text>(root, "TextLimit");
    m_Button = Find<engine::Button>(root, "ButtonExchange");
    m_ImgButtonAttack = Find<engine::Image>(root, "ButtonExchange");
    m_OutlineButton = Find<engine::Outline>(root, "ButtonExchange/Text");
    m_ImgPlus = engine::Ref<engine::SceneObject>(root->FindChild("ImgPlus"));
    m_GoParentFrom = engine::Ref<engine::SceneObject>(root->FindChild("GroupFrom"));
    m_GoParentTo = engine::Ref<engine::SceneObject>(root->FindChild("GroupTo"));
    if (m_Button && !m_ClickBound) {
        m_ClickBound = true;
        engine::Ref<CellEventFeast> self(this);
        m_Button->onClick.AddListener([self] {
            if (self) self->ExchangeButtonClick();
        });
    }
}

// Can be called again to refresh a row. Colour, sprite and outline are set for both states, so a
// row that was grey turns back when exchanges are left.
void CellEventFeast::SetData(const DefineDataType2& data) {
    SetText(m_TextButton, data.m_ButtonLabel);
    SetText(m_TextRemain, std::to_string(data.m_Remain));
    SetText(m_TextLimit, data.m_SumDesc);
    m_Remain = data.m_Remain;
    m_id = data.m_Id;
    limit = data.m_quantity;
    const auto from = LibEvent::ConverJsonArrayToBonusModel(data.m_FromItem);
    const auto to = LibEvent::ConverJsonArrayToBonusModel(data.m_ToItem);
    LibEvent::ShowListGameItem({from}, m_GoParentFrom.get(), m_ListGoGameItemFrom, false);
    LibEvent::ShowListGameItem({to}, m_GoParentTo.get(), m_ListGoGameItemTo, false);
    // The button stays pressable when grey: a press then says why nothing happens.
    const bool left = m_Remain != 0;
    if (m_ImgButtonAttack)
        m_ImgButtonAttack->SetSprite(engine::Resources::TryLoad<engine::Sprite>(left ? kButtonOn : kButtonGrey));
    if (m_TextButton) m_TextButton->SetColor(left ? Rgb(109, 57, 1) : Rgb(50, 50, 50));
    if (m_OutlineButton) {
        m_OutlineButton->SetEnabled(left);
        if (left) m_OutlineButton->SetEffectColor(Rgb(216, 183, 75));
    }
    // The plus mark needs at least two paid items: one item hides it, two show it.
    if (m_ImgPlus) m_ImgPlus->SetActive(LibEvent::GetNumberItemFromJsonArray({from}) > 1);
}

// A press does not lower m_Remain. The count changes when the owner calls SetData with new data,
// and until then further presses reach the owner too.
void CellEventFeast::ExchangeButtonClick() {
    if (m_TabItemClick && m_Remain != 0) {
        m_TabItemClick(m_id, limit);
        return;
    }
    Toast::ShowToast(I2LanguagesHelper::GetTranslation("MISC_2_OUT_OF_BUY_2"));
}
