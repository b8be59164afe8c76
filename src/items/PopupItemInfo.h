#pragma once
// The detail popup of every item kind, and of a hero shown as an item: name, information line,
// description, the equipment or gem set, a preview of what a box or shard holds, where the item comes
// from, and up to two actions the caller adds.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "state/models/HeroClass.h"
#include "state/models/HeroFaction.h"

namespace engine {
class Image;
class SceneObject;
class Template;
class Text;
class Transform;
}  // namespace engine
class GameItem;
class HeroModel;
class ItemModel;

class PopupItemInfo : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/ItemInfo/PopupItemInfo";
    static constexpr const char* kRedButtonSprite = "Images/Common/btn_red_md";
    using Action = std::function<void()>;

    // Null without an item or the template; the kinds are tried equipment, consumable, shard, artifact,
    // avatar, avatar frame, gem; another kind opens unfilled.
    static PopupItemInfo* ShowUp(std::shared_ptr<ItemModel> item, HeroFaction faction = HeroFaction::UNKNOWN,
                                 HeroClass clazz = HeroClass::UNKNOWN);
    static PopupItemInfo* ShowUp(std::shared_ptr<HeroModel> heroModel);
    static void RegisterTemplate();
    // The rank letter of a hero quality: 1 "D" ... 7 "SSR", anything else "SSR".
    static std::string RankOf(int quality);
    static std::string GetSetName(int setType);

    void Start() override;
    void SetAction(const std::string& title1, Action action1, const std::string& title2 = "",
                   Action action2 = {}, bool closedAfterAction = true);
    // Fills again from the item (equipment, consumable, shard, artifact) keeping the action buttons.
    void ReloadItemInfo();
    void HideActions();

    void ButtonCloseClick() { ClosePopup(); }
    void ButtonAction1Click();
    void ButtonAction2Click();
    void ButtonUpgradeClick();
    void ButtonPreviewClick();
    void ButtonInfoDropClick();

    engine::Ref<GameItem> m_GameItem;
    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::Text> m_TextInfo;
    engine::Ref<engine::Text> m_TextDesc;
    engine::Ref<engine::Transform> m_TransformImageBgr;
    engine::Ref<engine::SceneObject> m_GoGroupEquipmentSet;
    engine::Ref<engine::Text> m_TextEquipmentSet;
    std::vector<engine::Ref<engine::Text>> m_LstTextEquipmentSetEffect;
    engine::Ref<engine::SceneObject> m_GoButtonAction1;
    engine::Ref<engine::SceneObject> m_GoButtonAction2;
    engine::Ref<engine::SceneObject> m_PanelButton;
    engine::Ref<engine::Text> m_TextAction1;
    engine::Ref<engine::Text> m_TextAction2;
    engine::Ref<engine::Image> m_ImageButtonAction1;
    engine::Ref<engine::SceneObject> m_PanelDrop;
    engine::Ref<engine::Transform> m_LayoutElementPosition;
    std::shared_ptr<const engine::Template> m_ItemPositon;
    engine::Ref<engine::SceneObject> m_ButtonDrop;
    engine::Ref<engine::SceneObject> m_GoButtonPreview;
    std::shared_ptr<ItemModel> m_ItemData;
    bool m_ClosedAfterAction = true;
    Action m_Action1Cb;
    Action m_Action2Cb;
    Action m_ActionUpgradeCb;
    HeroFaction m_HeroFactionEquipItem = HeroFaction::UNKNOWN;
    HeroClass m_HeroClassEquipItem = HeroClass::UNKNOWN;

private:
    // Fills by kind; false when the item is of no kind this popup knows.
    bool Fill(const std::shared_ptr<ItemModel>& item, bool hideActions);
    void FillEquipment(bool hideActions);
    void FillConsumable(bool hideActions);
    void FillShard(bool hideActions);
    void FillArtifact(bool hideActions);
    void FillGem();
    void FillAvatar();
    void FillAvatarFrame();
    void SetTexts(const std::string& title, const std::string& info, const std::string& desc);
    void ShowSetBlock(bool on);
    void ShowPreviewButton(bool on);
    // The hero shard's key when the item is one (type 2, key above 0), else 0.
    int HeroShardKey() const;
    // A button showing the hero of the shard's detail.
    void SetDetailButton(int button, int heroKey);
    void RebuildLayout();
    void RunAction(const Action& action);
};
