#pragma once
// The forge's panel: the consumed and the made piece, how many to make (at most 100, and what the held
// material allows), the gold it costs and the material held against what it needs.
#include <cstdint>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class InputField;
class SceneObject;
class Text;
class TreeBuilder;
}  // namespace engine
class ItemEquipment;
class ItemEquipmentUI;
class SpineObject;

class BoxForge : public engine::Behaviour {
public:
    static constexpr int kMaxForgeAtOnce = 100;
    static constexpr const char* kEffectPath = "Spine/Forge/ForgeMerge";

    void Start() override;

    // Both pieces shown without counts and the count set to the most that can be made; a missing
    // piece empties both cells.
    void LoadForgeData(std::shared_ptr<ItemEquipment> itemInput, std::shared_ptr<ItemEquipment> itemOutput);
    void SetNumItemOut(int numItemOut);
    // The held pieces against the need; nothing changes for a need below 1.
    void SetSliderItemInput(int numItemInputCost, int numMaterialPerItem);
    void FieldNumItemOutChanged();
    void ButtonPlusClick();
    void ButtonMinusClick();
    void ButtonForgeClick();
    void PlayEffectMerge();

    // Builds the panel under the node being built and adds this component.
    static void Build(engine::TreeBuilder& b, const std::string& at);

    engine::Ref<ItemEquipmentUI> m_ItemOutput;
    engine::Ref<ItemEquipmentUI> m_ItemInput;
    engine::Ref<engine::Text> m_TextGoldCost;
    engine::Ref<engine::Text> m_TextNumberItemInput;
    engine::Ref<engine::InputField> m_FieldNumItemOutput;
    int m_GoldCostPerItem = 1;
    int m_NumItemOutMax = 0;
    engine::Ref<SpineObject> m_Effectout_1;
    engine::Ref<SpineObject> m_Effectout_2;
    engine::Ref<SpineObject> m_EffectIn;
    int numberItemInBag = 0;
    int m_MaterialPerItem = 1;
    std::shared_ptr<ItemEquipment> m_Output;  // the piece to make; null when the box is empty
};
