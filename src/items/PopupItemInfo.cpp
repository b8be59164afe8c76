/*
 * Opens the detail dialog for one item or hero and fills it by the item's runtime type. Fill keeps
 * the item in m_ItemData and hands over to the filler for its kind, which writes the texts, the
 * cell, the set block and the buttons. The caller may then add buttons with SetAction, and their
 * callbacks run through RunAction. SetAction, ReloadItemInfo and the preview and drop handlers
 * read m_ItemData again, so what Fill leaves there decides what they can do. RegisterTemplate
 * builds the node tree and binds its nodes to the fields used here.
 */
#include "items/PopupItemInfo.h"

#include <algorithm>
#include <cctype>

#include "content/DbManager.h"
#include "content/DbRows.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Layout.h"
#include "engine/Outline.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupShowGameItems.h"
#include "frame/popups/PopupShowTickItems.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "heroes/PopupHeroBriefInfo.h"
#include "items/ItemPositionController.h"
#include "items/ItemTemplates.h"
#include "startup/TutorialManager.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/items/ItemArtifact.h"
#include "state/items/ItemAvatar.h"
#include "state/items/ItemAvatarFrame.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemEquipment.h"
#include "state/items/ItemGem.h"
#include "state/items/ItemShard.h"
#include "state/models/HeroModel.h"
#include "state/models/PointModel.h"

namespace {

// Shared by the two loops in RegisterTemplate, one creating the nodes TextEffect0 to TextEffect3
// and one binding them, so the names on both sides stay in step.
constexpr int kSetEffectLines = 4;
// Colour channels run from 0 to 1, hence the division of 207, 25 and 49 by 255.
constexpr engine::Color kRedOutline{207 / 255.f, 25 / 255.f, 49 / 255.f, 1};

// Works byte by byte. The unsigned char parameter matters because std::toupper is undefined for
// negative values, which plain char can hold for bytes above 127.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    return text;
}

// An empty string counts as blank too, since all_of is true for an empty range; SetAction relies
// on this for its default second title.
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char ch) { return std::isspace(ch) != 0; });
}

// The break goes before every line but the first, so two points give "a\nb" with no trailing
// break, and an empty list gives "".
std::string JoinLines(const std::vector<PointModel>& points) {
    std::string text;
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0) text += "\n";
        text += points[i].getPointDesc();
    }
    return text;
}

void SetActive(const engine::Ref<engine::SceneObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

PopupItemInfo* PopupItemInfo::ShowUp(std::shared_ptr<ItemModel> item, HeroFaction faction, HeroClass clazz) {
    if (!item) return nullptr;
    auto* popup = ShowPopup<PopupItemInfo>(kTemplatePath);
    if (!popup) return nullptr;
    // Faction and class must be stored before Fill, because FillArtifact reads them to word the
    // artifact's effect.
    popup->m_HeroFactionEquipItem = faction;
    popup->m_HeroClassEquipItem = clazz;
    // The drop button appears only for an item with at least one drop position. It is set before
    // Fill so that the layout rebuild at the end of Fill already sees its state.
    SetActive(popup->m_ButtonDrop, item->m_DropPosition && !item->m_DropPosition->empty());
    popup->Fill(item, true);
    return popup;
}

// A hero has no ItemModel, so m_ItemData stays null and the preview, drop and reload paths find
// nothing to work on. The hero's name fills both the title and the information line.
PopupItemInfo* PopupItemInfo::ShowUp(std::shared_ptr<HeroModel> heroModel) {
    if (!heroModel) return nullptr;
    auto* popup = ShowPopup<PopupItemInfo>(kTemplatePath);
    if (!popup) return nullptr;
    SetActive(popup->m_ButtonDrop, false);
    popup->SetTexts(heroModel->m_HeroName, heroModel->m_HeroName, "");
    popup->ShowSetBlock(false);
    popup->ShowPreviewButton(false);
    if (popup->m_GameItem) popup->m_GameItem->SetItem(ModelObject(heroModel), false);
    popup->HideActions();
    popup->RebuildLayout();
    return popup;
}

std::string PopupItemInfo::RankOf(int quality) {
    static constexpr const char* kRanks[] = {"D", "C", "B", "A", "S", "SS", "SSR"};
    // Quality counts from 1 and the array from 0: quality 3 reads kRanks[2], "B". The range test
    // keeps 0 or 8 from indexing outside the array and gives them "SSR".
    return quality >= 1 && quality <= 7 ? kRanks[quality - 1] : "SSR";
}

std::string PopupItemInfo::GetSetName(int setType) {
    return DbManager::GetInstance().GetSetGemNameById(setType);
}

void PopupItemInfo::Start() {
    BasePopup::Start();
    if (m_GameItem) m_GameItem->ClearItemClickCallback();
}

// The first matching cast wins, so a new kind derived from one of these must be tested before its
// base. With hideActions false the action buttons stay as they are, except for avatars, frames and
// gems, which hide them regardless. An unknown kind stays in m_ItemData but skips the layout
// rebuild.
bool PopupItemInfo::Fill(const std::shared_ptr<ItemModel>& item, bool hideActions) {
    m_ItemData = item;
    if (std::dynamic_pointer_cast<ItemEquipment>(item)) {
        FillEquipment(hideActions);
    } else if (std::dynamic_pointer_cast<ItemConsumable>(item)) {
        FillConsumable(hideActions);
    } else if (std::dynamic_pointer_cast<ItemShard>(item)) {
        FillShard(hideActions);
    } else if (std::dynamic_pointer_cast<ItemArtifact>(item)) {
        FillArtifact(hideActions);
    } else if (auto avatar = std::dynamic_pointer_cast<ItemAvatar>(item)) {
        // The item is not kept for avatars and frames, so later handlers see no item.
        // ReloadItemInfo passes m_ItemData itself as the argument, so after a reset use the local
        // pointer and not item.
        m_ItemData.reset();
        if (m_GameItem) m_GameItem->SetItem(ModelObject(avatar), false);
        SetTexts(avatar->m_ItemName, avatar->m_ShortDesc, avatar->m_ItemDesc);
        FillAvatar();
    } else if (auto frame = std::dynamic_pointer_cast<ItemAvatarFrame>(item)) {
        m_ItemData.reset();
        if (m_GameItem) m_GameItem->SetItem(ModelObject(frame), false);
        SetTexts(Upper(frame->m_ItemName), frame->m_TagInfo, frame->m_ItemDesc);
        FillAvatarFrame();
    } else if (std::dynamic_pointer_cast<ItemGem>(item)) {
        FillGem();
        HideActions();
    } else {
        return false;
    }
    RebuildLayout();
    return true;
}

void PopupItemInfo::FillEquipment(bool hideActions) {
    auto item = std::dynamic_pointer_cast<ItemEquipment>(m_ItemData);
    if (!item) return;
    // The tag text is appended straight after the joined points with no separator, so any line
    // break between them has to be part of m_TagInfo.
    SetTexts(Upper(item->m_ItemName), item->GetItemTypeInString(),
             (item->lstPoint ? JoinLines(*item->lstPoint) : "") + item->m_TagInfo);
    if (m_GameItem) m_GameItem->SetItem(ModelObject(item), false);
    // The set is looked up by item key; without one the whole block is hidden and its lines are
    // left untouched.
    auto set = DbManager::GetInstance().GetEquipmentSet(item->m_ItemKey);
    ShowSetBlock(set != nullptr);
    if (set) {
        if (m_TextEquipmentSet)
            m_TextEquipmentSet->SetText(
                I2LanguagesHelper::GetTranslation("LBL_POPUP_ITEM_INFO_EQUIPMENT_SET") + " " +
                set->m_SetName);
        for (size_t i = 0; i < m_LstTextEquipmentSetEffect.size(); ++i)
            if (engine::Text* line = m_LstTextEquipmentSetEffect[i].get()) {
                line->sceneObject()->SetActive(true);
                line->SetText(i < set->m_LstPointEffect.size() ? set->m_LstPointEffect[i].getPointDesc()
                                                               : "");
            }
    }
    ShowPreviewButton(false);
    if (hideActions) HideActions();
}

void PopupItemInfo::FillConsumable(bool hideActions) {
    auto item = std::dynamic_pointer_cast<ItemConsumable>(m_ItemData);
    if (!item) return;
    SetTexts(Upper(item->m_ItemName), item->m_ShortDesc, item->m_ItemDesc + item->m_TagInfo);
    if (m_GameItem) m_GameItem->SetItem(ModelObject(item), false);
    ShowSetBlock(false);
    ShowPreviewButton(item->HasPreview());
    if (hideActions) HideActions();
}

// Adds the hero's rank to the information line when the shard's hero key is found, and for
// artifact shards adds the number needed to merge to the description. Only hero shards get a
// detail button.
void PopupItemInfo::FillShard(bool hideActions) {
    auto item = std::dynamic_pointer_cast<ItemShard>(m_ItemData);
    if (!item) return;
    std::string info = item->m_ShortDesc;
    if (auto hero = DbManager::GetInstance().GetHeroModel(item->m_HeroKey))
        info += "\n" + I2LanguagesHelper::GetTranslation("LBL_POPUP_ITEM_INFO_HERO_RANK") + " " +
                RankOf(hero->m_Quality);
    std::string desc = item->m_ItemDesc;
    if (item->m_ShardType == ItemShard::TYPE_SHARD_ARTIFACT) {
        // The break is added only after existing text, so an empty description does not start with
        // a blank line.
        if (!desc.empty()) desc += "\n";
        desc += I2LanguagesHelper::GetTranslationFormat("MSG_POPUP_ITEM_INFO_COLLECT_SHARD",
                                                        {std::to_string(item->m_RequireToMerge)});
    }
    SetTexts(Upper(item->m_ItemName), info, desc + item->m_TagInfo);
    if (m_GameItem) {
        m_GameItem->SetItem(ModelObject(item), false);
        m_GameItem->ClearItemClickCallback();
    }
    ShowSetBlock(false);
    ShowPreviewButton(item->HasPreview());
    // ReloadItemInfo passes false and stops here, which keeps the buttons and callbacks SetAction
    // has set.
    if (!hideActions) return;
    HideActions();
    // HideActions has just hidden the panel, so it is shown again for the one detail button. A
    // later SetAction call takes button 1 over and can move the detail to button 2.
    if (const int heroKey = HeroShardKey(); heroKey > 0) {
        SetActive(m_PanelButton, true);
        SetDetailButton(1, heroKey);
    }
}

// The effect text depends on the faction and class given to ShowUp; both are UNKNOWN when the
// caller names no hero.
void PopupItemInfo::FillArtifact(bool hideActions) {
    auto item = std::dynamic_pointer_cast<ItemArtifact>(m_ItemData);
    if (!item) return;
    SetTexts(Upper(item->m_ItemName), "Artifact",
             "Increase " + item->GetArtifactEffect(m_HeroFactionEquipItem, m_HeroClassEquipItem) +
                 item->m_TagInfo);
    if (m_GameItem) m_GameItem->SetItem(ModelObject(item), false);
    ShowSetBlock(false);
    ShowPreviewButton(false);
    if (hideActions) HideActions();
}

void PopupItemInfo::FillGem() {
    auto gem = std::dynamic_pointer_cast<ItemGem>(m_ItemData);
    if (!gem) return;
    const std::string gameId = "ID Ingame: " + std::to_string(gem->GemId());
    // An NFT id of 1 or more puts the market id in the title and the in-game id below it. With
    // m_NftId 57 and GemId 12 the title is "Market ID: 57" and the line "ID Ingame: 12"; with
    // m_NftId 0 the title is "ID Ingame: 12" and the line is hidden.
    const bool nft = gem->m_NftId >= 1;
    if (m_TextTitle) m_TextTitle->SetText(nft ? "Market ID: " + std::to_string(gem->m_NftId) : gameId);
    if (m_TextInfo) {
        m_TextInfo->sceneObject()->SetActive(nft);
        if (nft) m_TextInfo->SetText(gameId);
    }
    if (m_TextDesc) m_TextDesc->SetText("Attribute:\n" + JoinLines(*gem->lstPoint));
    if (m_GameItem) m_GameItem->SetItem(ModelObject(gem), false);
    ShowSetBlock(true);
    if (m_TextEquipmentSet) m_TextEquipmentSet->SetText("Gem Set: " + GetSetName(gem->m_SetType));
    for (size_t i = 0; i < m_LstTextEquipmentSetEffect.size(); ++i)
        if (engine::Text* line = m_LstTextEquipmentSetEffect[i].get()) {
            const bool shown = i < gem->lstPointSet->size();
            line->sceneObject()->SetActive(shown);
            if (shown) line->SetText((*gem->lstPointSet)[i].getPointDesc());
        }
    ShowPreviewButton(false);
}

void PopupItemInfo::FillAvatar() {
    ShowSetBlock(false);
    ShowPreviewButton(false);
    HideActions();
}

void PopupItemInfo::FillAvatarFrame() { FillAvatar(); }

void PopupItemInfo::SetTexts(const std::string& title, const std::string& info, const std::string& desc) {
    if (m_TextTitle) m_TextTitle->SetText(title);
    if (m_TextInfo) {
        // FillGem can hide the information line, so it is switched on again here before it is
        // written.
        m_TextInfo->sceneObject()->SetActive(true);
        m_TextInfo->SetText(info);
    }
    if (m_TextDesc) m_TextDesc->SetText(desc);
}

void PopupItemInfo::ShowSetBlock(bool on) { SetActive(m_GoGroupEquipmentSet, on); }

void PopupItemInfo::ShowPreviewButton(bool on) { SetActive(m_GoButtonPreview, on); }

// The cast of a null m_ItemData gives null, so this returns 0 when no item is kept. Callers test
// for a value above 0.
int PopupItemInfo::HeroShardKey() const {
    auto shard = std::dynamic_pointer_cast<ItemShard>(m_ItemData);
    if (!shard || shard->m_ShardType != ItemShard::TYPE_SHARD_HERO || shard->m_HeroKey <= 0) return 0;
    return shard->m_HeroKey;
}

void PopupItemInfo::SetDetailButton(int button, int heroKey) {
    // The callback captures only the key, not the popup, and looks the hero up when the button is
    // tapped. If no hero is found nothing opens.
    Action detail = [heroKey] {
        if (auto hero = DbManager::GetInstance().GetHeroMaxModelCopy(heroKey))
            PopupHeroBriefInfo::ShowUp(hero);
    };
    const std::string title = I2LanguagesHelper::GetTranslation("LBL_DETAIL");
    // Any number but 1 means the second button. The panel around the buttons is not touched here;
    // callers show it themselves.
    if (button == 1) {
        SetActive(m_GoButtonAction1, true);
        if (m_TextAction1) m_TextAction1->SetText(title);
        m_Action1Cb = std::move(detail);
    } else {
        SetActive(m_GoButtonAction2, true);
        if (m_TextAction2) m_TextAction2->SetText(title);
        m_Action2Cb = std::move(detail);
    }
}

// Call this after ShowUp, whose Fill would otherwise hide the buttons again. Both callbacks are
// replaced on each call, and a blank title hides its button.
void PopupItemInfo::SetAction(const std::string& title1, Action action1, const std::string& title2,
                              Action action2, bool closedAfterAction) {
    m_Action1Cb = std::move(action1);
    m_Action2Cb = std::move(action2);
    m_ClosedAfterAction = closedAfterAction;
    const bool show1 = !Blank(title1);
    SetActive(m_GoButtonAction1, show1);
    if (show1 && m_TextAction1) m_TextAction1->SetText(title1);
    // The test is on the title text itself and is case-sensitive: "Remove" or "Remove all" turns
    // the button and its outline red, "remove" does not.
    if (title1.find("Remove") != std::string::npos) {
        if (m_ImageButtonAction1)
            m_ImageButtonAction1->SetSprite(engine::Resources::TryLoad<engine::Sprite>(kRedButtonSprite));
        if (m_TextAction1)
            for (engine::Outline* outline : m_TextAction1->sceneObject()->GetAll<engine::Outline>())
                outline->SetEffectColor(kRedOutline);
    }
    const bool show2 = !Blank(title2);
    SetActive(m_GoButtonAction2, show2);
    if (show2 && m_TextAction2) m_TextAction2->SetText(title2);
    // A hero shard with no second title gets the detail button in the free slot, which replaces
    // the m_Action2Cb stored above. This must follow the SetActive call for button 2, or that call
    // would hide it again.
    if (!show2 && std::dynamic_pointer_cast<ItemShard>(m_ItemData))
        if (const int heroKey = HeroShardKey(); heroKey > 0) SetDetailButton(2, heroKey);
    SetActive(m_PanelButton, true);
    RebuildLayout();
}

// Passing false for hideActions keeps the buttons. Gems stay in m_ItemData but are not refilled,
// and a null item fails all four casts.
void PopupItemInfo::ReloadItemInfo() {
    if (std::dynamic_pointer_cast<ItemEquipment>(m_ItemData) ||
        std::dynamic_pointer_cast<ItemConsumable>(m_ItemData) ||
        std::dynamic_pointer_cast<ItemShard>(m_ItemData) ||
        std::dynamic_pointer_cast<ItemArtifact>(m_ItemData))
        Fill(m_ItemData, false);
}

// Changes visibility only; the stored callbacks and m_ClosedAfterAction keep their values.
void PopupItemInfo::HideActions() {
    SetActive(m_PanelButton, false);
    SetActive(m_GoButtonAction1, false);
    SetActive(m_GoButtonAction2, false);
}

void PopupItemInfo::RunAction(const Action& action) {
    // The action may close or replace this popup; keep a copy.
    Action run = action;
    // The reference is tested again after the call because the action may have destroyed the
    // popup, and this must not be used then. An empty action still reaches the close step, so with
    // m_ClosedAfterAction true the tap just closes the popup.
    engine::Ref<PopupItemInfo> self(this);
    if (run) run();
    if (self && self->m_ClosedAfterAction) self->ClosePopup();
}

void PopupItemInfo::ButtonAction1Click() { RunAction(m_Action1Cb); }
void PopupItemInfo::ButtonAction2Click() { RunAction(m_Action2Cb); }
void PopupItemInfo::ButtonUpgradeClick() { RunAction(m_ActionUpgradeCb); }

void PopupItemInfo::ButtonPreviewClick() {
    const std::string title = I2LanguagesHelper::GetTranslation("LBL_CAN_GET");
    if (auto consumable = std::dynamic_pointer_cast<ItemConsumable>(m_ItemData)) {
        if (!consumable->HasPreview()) return;
        // A special preview takes precedence over the plain bonus list when the consumable has
        // one.
        if (consumable->m_BonusPreviewSpecial)
            PopupShowGameItemSpecial::ShowUp(title, *consumable->m_BonusPreviewSpecial);
        else
            PopupShowGameItems::ShowUp(title, consumable->m_BonusPreview->ToListModelObject(false), false);
    } else if (auto shard = std::dynamic_pointer_cast<ItemShard>(m_ItemData)) {
        engine::Debug::Log("Item Shard chua dc setup");
        if (shard->HasPreview())
            PopupShowGameItems::ShowUp(title, shard->m_BonusPreview->ToListModelObject(false), false);
    }
}

// Works as a toggle: a tap on an open panel closes it, the next one fills and opens it. Nothing
// happens until the tutorial is completed or while no item is kept.
void PopupItemInfo::ButtonInfoDropClick() {
    if (!TutorialManager::GetInstance().IsTutorialCompleted() || !m_ItemData || !m_PanelDrop) return;
    if (m_PanelDrop->activeSelf()) {
        m_PanelDrop->SetActive(false);
        return;
    }
    // The row template is loaded at the first opening and kept for later ones.
    if (!m_ItemPositon)
        m_ItemPositon = engine::Resources::LoadTemplate(ItemPositionController::kTemplatePath);
    engine::SceneObject* container =
        m_LayoutElementPosition ? m_LayoutElementPosition->sceneObject() : nullptr;
    // The rows are filled before the panel is shown, from the item held at that moment.
    ItemPositionController::FillRows(container, m_ItemPositon, *m_ItemData);
    ItemTemplates::ShowPanelWithScrollOff(m_PanelDrop.get(), container);
}

void PopupItemInfo::RebuildLayout() {
    if (m_TransformImageBgr) engine::Layout::RebuildNow(m_TransformImageBgr.get());
}

// The first lambda binds fields and clicks by paths from the root, such as "Content/TextTitle";
// the second creates the nodes, mostly by names relative to Content, such as "TextTitle". Renaming
// or moving a node means changing both.
void PopupItemInfo::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupItemInfo>(
        kTemplatePath, {620, 620},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupItemInfo::m_GameItem, "Content/GameItem")
                .Ref(&PopupItemInfo::m_TextTitle, "Content/TextTitle")
                .Ref(&PopupItemInfo::m_TextInfo, "Content/TextInfo")
                .Ref(&PopupItemInfo::m_TextDesc, "Content/TextDesc")
                .Ref(&PopupItemInfo::m_TransformImageBgr, "Content")
                .Ref(&PopupItemInfo::m_GoGroupEquipmentSet, "Content/GroupSet")
                .Ref(&PopupItemInfo::m_TextEquipmentSet, "Content/GroupSet/TextSet")
                .Ref(&PopupItemInfo::m_PanelButton, "Content/PanelButton")
                .Ref(&PopupItemInfo::m_GoButtonAction1, "Content/PanelButton/ButtonAction1")
                .Ref(&PopupItemInfo::m_GoButtonAction2, "Content/PanelButton/ButtonAction2")
                .Ref(&PopupItemInfo::m_TextAction1, "Content/PanelButton/ButtonAction1/Text")
                .Ref(&PopupItemInfo::m_TextAction2, "Content/PanelButton/ButtonAction2/Text")
                .Ref(&PopupItemInfo::m_ImageButtonAction1, "Content/PanelButton/ButtonAction1")
                .Ref(&PopupItemInfo::m_ButtonDrop, "Content/ButtonDrop")
                .Ref(&PopupItemInfo::m_GoButtonPreview, "Content/ButtonPreview")
                .Ref(&PopupItemInfo::m_PanelDrop, "Content/PanelDrop")
                .Ref(&PopupItemInfo::m_LayoutElementPosition,
                     "Content/PanelDrop/ScrollView/Viewport/Content");
            engine::SceneObject* root = b.object();
            // The fillers use a line's position in the vector as its effect index, so the lines
            // must be added in the order 0 to 3.
            for (int i = 0; i < kSetEffectLines; ++i)
                b.Link("Content/GroupSet/TextEffect" + std::to_string(i), [root](engine::SceneObject* t) {
                    auto* popup = root->Get<PopupItemInfo>();
                    auto* text = t->Get<engine::Text>();
                    if (!popup || !text) return false;
                    popup->m_LstTextEquipmentSetEffect.emplace_back(text);
                    return true;
                });
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupItemInfo::ButtonCloseClick);
            FrameTemplates::BindClick(b, "Content/PanelButton/ButtonAction1",
                                      &PopupItemInfo::ButtonAction1Click);
            FrameTemplates::BindClick(b, "Content/PanelButton/ButtonAction2",
                                      &PopupItemInfo::ButtonAction2Click);
            FrameTemplates::BindClick(b, "Content/ButtonUpgrade", &PopupItemInfo::ButtonUpgradeClick);
            FrameTemplates::BindClick(b, "Content/ButtonPreview", &PopupItemInfo::ButtonPreviewClick);
            FrameTemplates::BindClick(b, "Content/ButtonDrop", &PopupItemInfo::ButtonInfoDropClick);
        },
        [](engine::TreeBuilder& c) {
            ItemTemplates::GameItemChild(c, "Content/GameItem", {-220, 230});
            TextChild(c, "TextTitle", {60, 260}, {420, 44}, 28);
            TextChild(c, "TextInfo", {60, 210}, {420, 60}, 22);
            TextChild(c, "TextDesc", {0, 60}, {560, 180}, 22);
            c.Child("GroupSet", [](engine::TreeBuilder& set) {
                Centred(set, {0, -110}, {560, 150});
                TextChild(set, "TextSet", {0, 55}, {540, 34}, 22);
                // Each line sits 30 below the one before, its own height, giving y values of 20,
                // -10, -40 and -70.
                for (int i = 0; i < kSetEffectLines; ++i)
                    TextChild(set, "TextEffect" + std::to_string(i), {0, 20 - 30.f * i}, {540, 30}, 20);
            });
            c.Child("PanelButton", [](engine::TreeBuilder& p) {
                Centred(p, {0, -250}, {560, 80});
                for (int i = 1; i <= 2; ++i)
                    p.Child("ButtonAction" + std::to_string(i), [i](engine::TreeBuilder& bt) {
                        // The centres at -140 and 140 with a width of 220 leave a gap of 60
                        // between the two buttons.
                        Centred(bt, {i == 1 ? -140.f : 140.f, 0}, {220, 64});
                        // The Image sits on the button node itself because m_ImageButtonAction1 is
                        // bound to that path and SetAction changes its sprite.
                        bt.Add<engine::Image>().Add<engine::Button>();
                        bt.Child("Text", [](engine::TreeBuilder& t) {
                            Centred(t, {0, 0}, {220, 64});
                            t.Add<engine::Text>([](engine::Text& text) {
                                text.SetFontSize(24);
                                text.SetAlignment(engine::TextAnchor::MiddleCenter);
                                // The caption covers the whole button, so it must not catch the
                                // tap meant for the Button on its parent.
                                text.SetRaycastTarget(false);
                            });
                            // SetAction recolours the outlines found on this text node; without
                            // one the caption would get no red edge.
                            t.Add<engine::Outline>();
                        });
                    });
            });
            ButtonChild(c, "ButtonClose", {280, 280}, {56, 56});
            ButtonChild(c, "ButtonUpgrade", {240, 160}, {80, 56});
            ButtonChild(c, "ButtonPreview", {240, 100}, {80, 56});
            ButtonChild(c, "ButtonDrop", {250, 40}, {80, 56});
            // Beside the drop button, which hides it again.
            ItemTemplates::BuildDropPanel(c, "Content/PanelDrop", {-40, -40}, {480, 320});
        });
}
