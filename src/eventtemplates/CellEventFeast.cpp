#include "eventtemplates/CellEventFeast.h"

#include "engine/Button.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "events/LibEvent.h"
#include "eventtemplates/DefineDataType2.h"
#include "state/bonus/BonusModel.h"

namespace {

template <class T>
engine::Ref<T> Find(engine::SceneObject* root, const char* path) {
    engine::SceneObject* go = root->FindChild(path);
    return engine::Ref<T>(go ? go->Get<T>() : nullptr);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void CellEventFeast::Awake() {
    engine::SceneObject* root = sceneObject();
    m_TextButton = Find<engine::Text>(root, "ButtonExchange/Text");
    m_TextRemain = Find<engine::Text>(root, "TextRemain");
    m_TextLimit = Find<engine::Text>(root, "TextLimit");
    m_Button = Find<engine::Button>(root, "ButtonExchange");
    m_GroupFrom = engine::Ref<engine::SceneObject>(root->FindChild("GroupFrom"));
    m_GroupTo = engine::Ref<engine::SceneObject>(root->FindChild("GroupTo"));
}

void CellEventFeast::SetData(const DefineDataType2& data) {
    SetText(m_TextButton, data.m_ButtonLabel);
    SetText(m_TextRemain, std::to_string(data.m_Remain));
    SetText(m_TextLimit, data.m_SumDesc);
    // A row without its exchange URL or with nothing left cannot be pressed.
    if (m_Button) m_Button->SetInteractable(data.m_Remain > 0 && !data.m_UrlNext.empty());
    LibEvent::ShowListGameItem({BonusModel::ParseBonusPreview(data.m_FromItem)}, m_GroupFrom.get(),
                               m_ItemsFrom, false);
    LibEvent::ShowListGameItem({BonusModel::ParseBonusPreview(data.m_ToItem)}, m_GroupTo.get(), m_ItemsTo,
                               false);
}
