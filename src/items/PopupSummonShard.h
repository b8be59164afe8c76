#pragma once
// Merges shards into heroes, artifacts or gems (254), at most m_LimitMax at once; the tutorial form
// summons one with a hand on the summon button.
#include <functional>
#include <memory>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Button;
class InputField;
class SceneObject;
class Text;
}  // namespace engine
class ItemShard;
class ItemShardUI;

class PopupSummonShard : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/ItemInfo/PopupSummonShard";
    // The special shards that always summon one at a time.
    static constexpr int kSingleKeys[] = {40014, 40015};
    static PopupSummonShard* ShowUp(std::shared_ptr<ItemShard> itemShard, bool forTutorial);
    static void RegisterTemplate();

    void Start() override;
    void SetData(std::shared_ptr<ItemShard> shard, bool forTutorial);
    void SetItemNumber(int64_t number);
    void SetLimitMax(int maxLimit);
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
    int m_Limit = 1;
    engine::Ref<ItemShardUI> m_ItemShardUI;
    int m_LimitMax = 10;
    std::shared_ptr<ItemShard> m_ItemShard;
    engine::Ref<engine::Button> goButtonSummon;
};
