#pragma once
// A worn equipment piece: its stat lines for the hero, how much of its set the hero wears, and removal
// (208) or replacement (201) through the equipment picker.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class SceneObject;
class Text;
class Transform;
}  // namespace engine
class ItemEquipment;
class ItemEquipmentUI;

class PopupHeroEquipmentInfo : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/ItemInfo/PopupHeroEquipmentInfo";
    static constexpr int kSetCells = 3;
    static constexpr int kSetEffectLines = 3;

    static PopupHeroEquipmentInfo* ShowUp(std::shared_ptr<ItemEquipment> item, int64_t heroId);
    static void RegisterTemplate();

    void Start() override;
    void ShowItemData(std::shared_ptr<ItemEquipment> item, int64_t heroId);
    void ButtonCloseClick();
    void ButtonRemoveClick();
    void ButtonReplaceClick();

    engine::Ref<ItemEquipmentUI> m_EquipmentUI;
    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::Text> m_TextDesc;
    engine::Ref<engine::Text> m_TextSet;
    engine::Ref<engine::Transform> m_TransformImageBgr;
    engine::Ref<engine::SceneObject> m_GoGroupSet;
    std::vector<engine::Ref<engine::SceneObject>> m_LstGoEquipmentSet;
    std::vector<engine::Ref<engine::Text>> m_LstTextSetEffect;
    std::shared_ptr<ItemEquipment> m_ItemEquipment;
    int64_t m_HeroId = -1;
};
