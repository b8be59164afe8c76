/*
 * Holds what the amount popup needs between ShowUp and the use button: the item, the number field
 * with its limit, and two callbacks, cbUse for the chosen amount and m_CloseClickCb for closing.
 */
#pragma once
// Uses an amount of a consumable (254), or hands the amount to the caller's callback instead.
#include <functional>
#include <memory>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class InputField;
class SceneObject;
class Text;
}  // namespace engine
class ItemConsumable;
class ItemConsumableUI;

class PopupUseItemConsume : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/ItemInfo/PopupUseItemConsume";
    static PopupUseItemConsume* ShowUp(std::shared_ptr<ItemConsumable> item);
    static PopupUseItemConsume* ShowUp(std::shared_ptr<ItemConsumable> item, std::function<void(int)> cbuse);
    static void RegisterTemplate();

    void Start() override;
    // A choice box starts at 1, anything else at the whole number owned.
    void SetData(std::shared_ptr<ItemConsumable> item, std::function<void(int)> cbUse = {});
    // Replaces the callback given to SetData; an empty one brings back the server request.
    void SetClickCallback(std::function<void(int)> callback) { cbUse = std::move(callback); }
    void SetItemNumber(int64_t number);
    void ClosePopup() override;

    void ButtonPlusClick();
    void ButtonMinusClick();
    void NumberItemChanged();
    void ButtonSummonClick();

    engine::Ref<engine::SceneObject> m_GoButtonClose;
    engine::Ref<engine::SceneObject> m_GoButtonMinus;
    engine::Ref<engine::SceneObject> m_GoButtonPlus;
    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::InputField> m_InputNumberItem;
    std::function<void()> m_CloseClickCb;
    // Upper bound handed to ItemNumberField; 1 until SetData derives it from the owned number.
    int m_Limit = 1;
    engine::Ref<ItemConsumableUI> m_ItemConsumeUI;
    // Shared with the caller; while it is null the use button sends nothing.
    std::shared_ptr<ItemConsumable> m_ItemConsume;
    std::function<void(int)> cbUse;
    int valueDefault = 1;
};
