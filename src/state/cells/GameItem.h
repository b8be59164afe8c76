#pragma once
// The universal item cell: one view per item class; shows the view that fits the object given and
// hides the others.
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"
#include "state/models/ModelObject.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class ItemArtifactUI;
class ItemAvatarFrameUI;
class ItemAvatarUI;
class ItemConsumableUI;
class ItemEquipmentUI;
class ItemGemUI;
class ItemShardUI;
class ItemVipExpUI;
class HeroHeadClickable;
class SpineObject;

// Tint of a cell's count text; NONE leaves the colour as it is.
enum class KvColor : int { NONE = 0, RED = 1, WHITE = 2 };

class GameItem : public engine::Behaviour {
public:
    static constexpr const char* kInvalidObject = "---- Invalid object set to GameItem";
    static constexpr const char* kHighlightSpine = "Spine/Summoning/AwardHighlight/Award_highlight";
    static constexpr const char* kTemplatePath = "Prefabs/ItemInfo/GameItem";

    // The built-in cell template with every view wired (ItemCellTemplates builds the tree).
    static void RegisterTemplate();

    // The action button starts hidden.
    void Awake() override;

    // None hides every view and keeps the object recorded before.
    void SetItem(const ModelObject& item, bool grayScale);
    // The form for cells in scroll views: records the object first, and none is an error.
    void SetItemInScrollview(const ModelObject& item, bool grayScale);
    // Replaces the count text of the shown object's view (consumable, equipment, shard, artifact, VIP).
    void SetTextNumber(const std::string& textNumber, KvColor color);
    // Red for RED, white for anything else.
    static engine::Color GetColor(KvColor color);
    // Taps on any view do nothing afterwards.
    void ClearItemClickCallback();
    void SetActionClick(std::function<void()> callback);
    void ActionClick();
    void SetActiveGroupDoneEvent(bool isOn);
    void SetDesc(const std::string& desc);
    // Loads the highlight skeleton the first time, shows it and loops "Idle"; nothing without the wrapper.
    void ShowHighlight();
    void HideHighlight();
    void HideAllItemUI();
    void SetScale(float x, float y, float z);

    engine::Ref<ItemConsumableUI> m_ItemConsumableUI;
    engine::Ref<ItemEquipmentUI> m_ItemEquipmentUI;
    engine::Ref<ItemGemUI> m_ItemGemUI;
    engine::Ref<ItemShardUI> m_ItemShardUI;
    engine::Ref<ItemArtifactUI> m_ItemArtifactUI;
    engine::Ref<ItemAvatarUI> m_AvatarUI;             // may be absent
    engine::Ref<ItemAvatarFrameUI> m_AvatarFrameUI;   // may be absent
    engine::Ref<ItemVipExpUI> m_VipExpUI;             // may be absent
    engine::Ref<HeroHeadClickable> m_HeroHead;        // may be absent
    engine::Ref<engine::SceneObject> m_ActionButton;  // may be absent
    engine::Ref<engine::SceneObject> m_GroupDoneEvent;
    engine::Ref<engine::Text> m_TextDesc;
    ModelObject m_GameItem;
    std::function<void()> m_ActionCallback;
    engine::Ref<SpineObject> m_SpineHighlight;  // may be absent
    bool m_LoadSpineHighlight = false;

private:
    // Shows and fills the view of the object's class with the grey-scale of the form; false when no
    // class matched.
    bool ShowGem(const ModelObject& item, bool grayScale, bool inScrollview);
    // The hero head without its HP bar; true for any hero, with or without the view.
    bool ShowHero(const ModelObject& item, bool grayScale, bool inScrollview);
    bool ShowCommon(const ModelObject& item, bool grayScale, bool inScrollview);
    // Avatar, frame and VIP experience; true when the class matched (view present or not).
    bool ShowExtras(const ModelObject& item);
};
