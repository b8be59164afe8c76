#pragma once
// A worn gem: its ids, stat and set lines, whether its set is active on the hero (all four worn gems of
// its set type), and removal (903) or replacement (901) through the gem picker.
#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine
class HeroModel;
class ItemGem;
class ItemGemUI;
enum class SlotGem : int;

class PopupHeroGemInfo : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/ItemInfo/PopupHeroGemInfo";
    static constexpr const char* kHelpKey = "key_help_gem_infor";
    static constexpr int kGemsForSet = 4;

    static PopupHeroGemInfo* ShowUp(std::shared_ptr<ItemGem> item, int64_t heroId, SlotGem slotNum);
    static void RegisterTemplate();

    void Start() override;
    void ShowItem(std::shared_ptr<ItemGem> item, int64_t heroId, SlotGem slotNum);
    void ButtonRemoveClick();
    void ButtonReplaceClick();
    void ButtonCloseClick();
    void OnClickHelp();

    engine::Ref<ItemGemUI> m_ItemGemUI;
    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::Text> m_TextDesc;
    engine::Ref<engine::Text> m_TextSetTitle;
    engine::Ref<engine::Transform> m_TransformImageBgr;
    engine::Ref<engine::Transform> m_BasePoint;
    engine::Ref<engine::Transform> m_SetPoint;
    std::shared_ptr<ItemGem> m_ItemGem;
    int64_t m_HeroId = -1;
    SlotGem m_SlotGemIndex{};
    std::shared_ptr<HeroModel> m_HeroModel;
};
