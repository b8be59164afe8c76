/*
 * Fills the rows and small widgets of the event panels from their records and registers the
 * templates they are built from. An owner calls a fill method first; the clickable cells keep a
 * copy of the record, or the values taken from it, and their click handlers pass that to a
 * callback the owner may set. Reward lists become item models either through BonusModel's preview
 * or through EventCells::Models with a row look, and then fill reused or rebuilt item cells. The
 * hero cell and the hit effect also work per frame, one to hide its skeleton off screen and one to
 * run its hide timer. RegisterTemplates ties members and clicks to child paths, so those names and
 * the members must change together.
 */
#include "events/cells/EventItemCells.h"

#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "engine/AnimationState.h"
#include "engine/Button.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/LayoutElement.h"
#include "engine/LayoutGroup.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Toggle.h"
#include "engine/Transform.h"
#include "events/EventViews.h"
#include "events/PopupGameEvents.h"
#include "events/ReusedCells.h"
#include "events/cells/EventCells.h"
#include "events/cells/EventSlots.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/PlayerText.h"
#include "frame/texts/ServerLocalization.h"
#include "frame/texts/UIText.h"
#include "frame/timers/ActionOnceTimer.h"
#include "frame/utils/Utils.h"
#include "frame/widgets/ButtonTmp.h"
#include "items/ItemTemplates.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemEquipment.h"

namespace {

using EventViews::SetText;
using EventViews::Show;

// A list that parses to no bonus comes back as an empty vector, so callers test for emptiness and
// never see a null bonus.
std::vector<std::shared_ptr<ItemModel>> ItemsOf(const std::vector<int64_t>& rewards) {
    auto bonus = BonusModel::ParseBonusPreview(rewards);
    return bonus ? bonus->ToListItemModelByOrder() : std::vector<std::shared_ptr<ItemModel>>{};
}
// The amount of the first consumable of a reward list; 0 without one.
int64_t FirstConsumableAmount(const std::vector<int64_t>& rewards) {
    auto bonus = BonusModel::ParseBonusPreview(rewards);
    auto first = bonus ? bonus->GetFirstItemConsumable() : nullptr;
    return first ? first->m_Number : 0;
}

}  // namespace

// The index counts from 0 and the shown rank from 1, so the entry with index 0 reads "1".
void CellBxhEvent::ShowData(const EventRankEntity& entity) {
    SetText(m_TextRank, std::to_string(entity.m_Index + 1));
    PlayerText::SetPlain(m_TextName.get(), entity.m_Name);
    SetText(m_TextFeat, entity.m_FeatDesc);
    if (m_ImageAvatar) m_ImageAvatar->SetSprite(PopupGameEvents::LoadEventSprite(entity.m_PathImageAvt));
    if (m_ImageFeat) m_ImageFeat->SetSprite(PopupGameEvents::LoadEventSprite(entity.m_PathImageFeat));
}

void CellRewardTopRacingEvent::ShowData(const TopRacingReward& reward) {
    SetText(m_TextTitle, reward.m_Title);
    // The look matters here for its model choice, ItemsOnly; the item width comes from the rebuilt
    // row instead of the table.
    const auto models =
        EventCells::Models(reward.m_RewardData, EventCells::LookOf("CellRewardTopRacingEvent"));
    const float width = EventCells::RebuildRow(m_TfRewards.get(), models);
    // The row must be rebuilt first, because the scroll test needs the item width it returns. With
    // the template's 500 wide row and items of 92, five rewards take 460 and stay still, while six
    // take 552 and scroll.
    EventCells::FitScroll(m_ScrollRect.get(), m_ScrollRect ? m_ScrollRect->transform()->rect().width : 0,
                          width, models.size());
}

void CellExchangeItemEvent::ShowData(const ExchangeGemItem& item) {
    m_Item = item;
    const auto to = ItemsOf(m_Item.m_ListToItem);
    // Just the first target item is previewed, and an empty target list never reaches front().
    if (m_GameItem && !to.empty()) m_GameItem->SetItem(ModelObject(to.front()), false);
    // The remaining count drives two separate marks: -1 means no limit and shows neither, 0 shows
    // both, and a count such as 5 shows the limited mark alone.
    Show(m_OutOfStock, m_Item.m_Remain == 0);
    Show(m_Limited, m_Item.m_Remain != -1);
    // Kept in a member so that ItemClick hands over the same cost the player sees; it is 0 when
    // the source list holds no consumable.
    m_Cost = FirstConsumableAmount(m_Item.m_ListItemFrom);
    SetText(m_TextCost, std::to_string(m_Cost));
    if (m_ImageFeat) m_ImageFeat->SetSprite(PopupGameEvents::LoadEventSprite(m_Item.m_PathIconFeat));
}

// Sold-out cells answer with a toast and do not reach the callback. The test reads the mark that
// ShowData switched, so the click agrees with what is on screen.
void CellExchangeItemEvent::ItemClick() {
    if (m_OutOfStock && m_OutOfStock->activeSelf()) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("LBL_OUT_OF_STOCK"));
        return;
    }
    if (itemCb) itemCb(m_Cost, m_Item.m_Remain);
}

void CellExchangeHeroEvent::ShowData(const ExchangeHeroItem& item, float preferredWidth,
                                     engine::ScrollView* scroll, float viewportWidth) {
    m_Item = item;
    // The width, scroll view and viewport width are stored for Update, which uses them on later
    // frames to decide whether the hero is in view.
    m_PreferredWidth = preferredWidth;
    m_Scroll = engine::Ref<engine::ScrollView>(scroll);
    m_ViewportWidth = viewportWidth;
    if (m_HeroSkeleton) ResourceHelper::LoadHeroSpineCanvas(*m_HeroSkeleton, m_Item.m_HeroId);
    // A record without an action URL hides the whole button, not just its label.
    Show(m_GoLabelAction, !m_Item.m_UrlAction.empty());
    SetText(m_TextLabelAction, m_Item.m_LabelAction);
}

void CellExchangeHeroEvent::ActionClick() {
    if (m_ExchangeCallback) m_ExchangeCallback(m_Item);
}

// Does nothing until ShowData has supplied a scroll view, and nothing for a view without content.
void CellExchangeHeroEvent::Update() {
    if (!m_HeroSkeleton || !m_Scroll || !m_Scroll->content) return;
    // The cell's place within the content plus the content's own scroll offset gives its place in
    // the viewport.
    const float x = transform()->localPosition().x + m_Scroll->content->anchoredPosition().x;
    // The hero shows while at least part of the cell's first third is right of the left edge and
    // the cell starts within the first 80% of the viewport. For a width of 240 and a viewport of
    // 1000, x must be above -80 and at most 800. A cell at 480 with the content moved by -600 has
    // x = -120 and is hidden. Only the skeleton's object is switched, so the cell keeps its place,
    // button and label.
    m_HeroSkeleton->sceneObject()->SetActive(x + m_PreferredWidth / 3 > 0 && x <= 0.8f * m_ViewportWidth);
}

void CellHeroLottery::ShowData(const AccumulatedReward& reward) {
    SetText(m_TextTitle, I2LanguagesHelper::GetTranslation("LBL_ARCHIVE") + ":");
    SetText(m_TextDesc, reward.m_SumDesc);
    // The reward's index serves as the key of the hero lookup; when no hero is found the target
    // cell is not touched.
    if (m_TargetCell)
        if (auto hero = DbManager::GetInstance().GetHeroModelCopy(reward.m_IndexReward)) {
            // The level must be set before SetItem, since the cell is filled from this model.
            hero->m_Level = 0;
            m_TargetCell->SetItem(ModelObject(hero), false);
        }
    const auto& look = EventCells::LookOf("CellHeroLottery");
    const auto models = EventCells::Models(reward.m_RewardData, look);
    // Cells held in m_Cells are reused under m_FromItem, so scale and item are set again on each
    // fill. No scroll test follows: the template gives this row a plain layout group, not a scroll
    // view.
    ReusedCells::Fill(
        models, m_Cells, m_FromItem.get(), GameItem::kTemplatePath, [](GameItem&) {},
        [scale = look.scale](GameItem& cell, const ModelObject& model) {
            cell.SetScale(scale, scale, 1);
            cell.SetItem(model, false);
        });
}

void ItemExchangeControl::InitItemExchange(const ItemExchange& item, bool showAdd) {
    if (m_Icon) m_Icon->SetSprite(PopupGameEvents::LoadEventSprite(item.m_Img));
    // The value shown is how many of the first price item the player holds, not the price itself;
    // an empty price list shows "0".
    const auto items = ItemsOf(item.m_TypePrice);
    SetText(m_TextValue,
            items.empty() ? "0"
                          : std::to_string(BonusModel::GetNumberItemInInventory(ModelObject(items.front()))));
    Show(m_ButtonAdd, showAdd);
}

void ItemMissionBrokenSpace::InitData(const ItemBrokenSpace& mission) {
    m_Mission = mission;
    SetText(m_TextButton, m_Mission.m_ButtonLabel);
    if (m_Background) m_Background->SetSprite(PopupGameEvents::LoadEventSprite(m_Mission.m_PathImg));
}

void ItemMissionBrokenSpace::AtkClick() {
    if (atkClickCb) atkClickCb(m_Mission);
}

void ItemMission7Day::InitData(const MissionItem& mission) {
    m_Mission = mission;
    ServerLocalization& words = ServerLocalization::Instance();
    SetText(m_TextTitle,
            words.BuildMessage(m_Mission.m_Name) + " (" + words.BuildMessage(m_Mission.m_Desc) + ")");
    // An empty action URL marks a mission that can't be acted on. Both the button's look and its
    // interactable state follow this one flag, so they cannot disagree.
    const bool open = !m_Mission.m_UrlAction.empty();
    EventViews::ShowActionLook(m_TextLabel, m_ButtonImage, words.BuildMessage(m_Mission.m_LabelAction), open);
    if (m_Button)
        if (auto* button = m_Button->Get<engine::Button>()) button->SetInteractable(open);
    // The cell may be bound again after the player has scrolled it, so the row goes back to its
    // start before the new rewards are filled in.
    if (m_ScrollRect) {
        m_ScrollRect->SetEnabled(true);
        if (m_ScrollRect->content) m_ScrollRect->content->SetAnchoredPosition({0, 0});
    }
    const auto& look = EventCells::LookOf("ItemMission7Day");
    const auto models = EventCells::Models(m_Mission.m_ListReward, look);
    ReusedCells::Fill(
        models, m_Cells, m_TfRewards.get(), GameItem::kTemplatePath, [](GameItem&) {},
        [look](GameItem& cell, const ModelObject& model) {
            // The preferred size is set to the look's item width, 70, so that the room the layout
            // group gives each cell matches the width the scroll test below counts. SetScale alone
            // would change the drawing and not these preferred sizes.
            if (auto* layout = cell.sceneObject()->Get<engine::LayoutElement>()) {
                layout->SetPreferredWidth(look.itemWidth);
                layout->SetPreferredHeight(look.itemWidth);
            }
            cell.SetScale(look.scale, look.scale, 1);
            cell.SetItem(model, false);
        });
    // Scrolling stays on only when the rewards are strictly wider than the row. In the template's
    // 420 wide row, six rewards make exactly 420 and do not scroll; seven make 490 and do.
    if (m_ScrollRect && m_TfRewards)
        m_ScrollRect->SetEnabled(look.itemWidth * static_cast<float>(models.size()) >
                                 m_ScrollRect->transform()->rect().width);
}

void ItemMission7Day::ActionClick() {
    if (actionCb) actionCb(m_Mission);
}

// Shows one equipment set: its name with a class suffix, its items in the slots, and whether it is
// the chosen one.
void ItemSetEquip::FillData(int index, const std::vector<int64_t>& info, bool isSelected) {
    // The position in this array is the class index the caller passes, so the order matters. The
    // range check below repeats the length 5 and must change with it.
    static constexpr const char* kClassKeys[] = {"LBL_ASSASSIN", "LBL_MAGE", "LBL_RANGER", "LBL_PRIEST",
                                                 "LBL_WARRIOR"};
    m_Info = info;
    std::string name = I2LanguagesHelper::GetTranslation("LBL_EVENT_SCENE_SET_EQUIP");
    // Index 0 adds the assassin name and 4 the warrior name; an index outside 0 to 4 leaves the
    // plain set name.
    if (index >= 0 && index < 5) name += " " + I2LanguagesHelper::GetTranslation(kClassKeys[index]);
    SetText(m_TextName, name);
    const auto items = ItemsOf(info);
    // The item count must be a multiple of kSlots. An empty list passes, fills no slot and still
    // sets the toggle. Any other count is logged and returns with the name already set but slots
    // and toggle unchanged.
    if (items.size() % kSlots != 0) {
        engine::Debug::LogError("Data not invalid!");
        return;
    }
    // Items and slots pair up by position, and items beyond the last slot are ignored. A missing
    // slot or an item that is not equipment is skipped without shifting the later ones.
    for (size_t i = 0; i < items.size() && i < m_Slots.size(); ++i) {
        if (!m_Slots[i] || !std::dynamic_pointer_cast<ItemEquipment>(items[i])) continue;
        m_Slots[i]->FillData(ModelObject(items[i]), false);
        // Must come after FillData, so that the blank is what remains in the number label.
        m_Slots[i]->SetNumber("");
    }
    if (m_Toggle) m_Toggle->SetIsOn(isSelected);
}

void ItemSetEquip::ItemClick() {
    // Hands back the raw reward list from FillData, not the parsed items, so the owner can match
    // it to its own data.
    if (itemClickCB) itemClickCB(m_Info);
}

// Both are defined here, where ActionOnceTimer's full type is included, because destroying the
// timer held by m_HideTimer needs it.
EffectHitBoss::EffectHitBoss() = default;
EffectHitBoss::~EffectHitBoss() = default;

// Shows the effect, plays the hit once without looping and schedules the hiding. Playing again
// before the end replaces the timer, so the full duration counts from the latest hit.
void EffectHitBoss::PlayEffect() {
    sceneObject()->SetActive(true);
    if (m_Skeleton && m_Skeleton->state()) m_Skeleton->state()->SetAnimation(1, "Hit", false);
    // The timer's callback holds a Ref, not a bare this, and tests it before touching the object.
    engine::Ref<EffectHitBoss> self(this);
    m_HideTimer = std::make_unique<ActionOnceTimer>(m_DurationEffect, [self] {
        if (self) self->sceneObject()->SetActive(false);
    });
}

// The hide timer advances only through this call, so the effect stays visible if Update does not
// run. A finished timer is not advanced again.
void EffectHitBoss::Update() {
    if (m_HideTimer && !m_HideTimer->IsDone()) m_HideTimer->UpdateTimer(engine::Time::deltaTime());
}

namespace EventItemCells {

// Each builder sets the root's rectangle and components, names the children its members refer to,
// then adds them. The Ref calls come before the children exist in the builder, so a path must
// match the name given further down; an empty path means the root itself.
void RegisterTemplates() {
    using namespace DialogTemplates;
    engine::Templates::Register(CellBxhEvent::kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {540, 90}).Add<engine::Image>().Add<CellBxhEvent>();
        b.Ref(&CellBxhEvent::m_TextRank, "TextRank")
            .Ref(&CellBxhEvent::m_TextName, "TextName")
            .Ref(&CellBxhEvent::m_TextFeat, "TextFeat")
            .Ref(&CellBxhEvent::m_ImageAvatar, "ImageAvatar")
            .Ref(&CellBxhEvent::m_ImageFeat, "ImageFeat");
        TextChild(b, "TextRank", {-230, 0}, {60, 40}, 26);
        ImageChild(b, "ImageAvatar", {-160, 0}, {70, 70});
        TextChild(b, "TextName", {-20, 0}, {200, 36}, 22);
        ImageChild(b, "ImageFeat", {140, 0}, {36, 36});
        TextChild(b, "TextFeat", {210, 0}, {110, 36}, 20);
    });
    engine::Templates::Register(CellRewardTopRacingEvent::kTemplatePath, [](engine::TreeBuilder& b) {
        using C = CellRewardTopRacingEvent;
        b.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {540, 150}).Add<engine::Image>().Add<C>();
        b.Ref(&C::m_TextTitle, "TextTitle");
        TextChild(b, "TextTitle", {0, 50}, {500, 32}, 22);
        RevealTemplates::BuildScrollView(b, "ScrollRewards", {0, -20}, {500, 92},
                                         RevealTemplates::ScrollAxis::Horizontal,
                                         [](engine::TreeBuilder& content) {
                                             content.Rect({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {0, 92});
                                             content.Add<engine::HorizontalLayoutGroup>();
                                         });
        // The members point at two levels of the same view: the outer object, whose width the
        // scroll test reads, and the inner content, which receives the item cells.
        b.Ref(&C::m_ScrollRect, "ScrollRewards").Ref(&C::m_TfRewards, "ScrollRewards/Viewport/Content");
    });
    engine::Templates::Register(CellExchangeItemEvent::kTemplatePath, [](engine::TreeBuilder& b) {
        using C = CellExchangeItemEvent;
        b.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {150, 190})
            .Add<engine::Image>()
            .Add<engine::Button>()
            .Add<C>();
        b.Ref(&C::m_GameItem, "GameItem")
            .Ref(&C::m_OutOfStock, "OutOfStock")
            .Ref(&C::m_Limited, "Limited")
            .Ref(&C::m_TextCost, "TextCost")
            .Ref(&C::m_ImageFeat, "ImageFeat");
        ItemTemplates::GameItemChild(b, "GameItem", {0, 25});
        ImageChild(b, "OutOfStock", {0, 25}, {120, 120});
        ImageChild(b, "Limited", {50, 75}, {30, 30});
        ImageChild(b, "ImageFeat", {-30, -70}, {30, 30});
        TextChild(b, "TextCost", {20, -70}, {80, 30}, 18);
        // The button sits on the root, so a tap anywhere on the cell counts as choosing the item.
        FrameTemplates::BindClick(b, "", &C::ItemClick);
    });
    engine::Templates::Register(CellExchangeHeroEvent::kTemplatePath, [](engine::TreeBuilder& b) {
        using C = CellExchangeHeroEvent;
        // Anchors and pivot all sit at the left middle, so the x that Update tests is the cell's
        // left edge.
        b.Rect({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {240, 600}).Add<engine::Image>().Add<C>();
        b.Ref(&C::m_HeroSkeleton, "HeroSkeleton")
            .Ref(&C::m_GoLabelAction, "ButtonAction")
            .Ref(&C::m_TextLabelAction, "ButtonAction/Text");
        b.Child("HeroSkeleton", [](engine::TreeBuilder& s) {
            Centred(s, {0, 40}, {220, 400});
            s.Add<engine::CanvasSkeleton>();
        });
        ButtonChild(b, "ButtonAction", {0, -240}, {180, 60}, "Text");
        FrameTemplates::BindClick(b, "ButtonAction", &C::ActionClick);
    });
    engine::Templates::Register(CellHeroLottery::kTemplatePath, [](engine::TreeBuilder& b) {
        using C = CellHeroLottery;
        b.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {540, 160}).Add<engine::Image>().Add<C>();
        b.Ref(&C::m_TextTitle, "TextTitle")
            .Ref(&C::m_TextDesc, "TextDesc")
            .Ref(&C::m_TargetCell, "TargetCell")
            .Ref(&C::m_FromItem, "FromItem");
        TextChild(b, "TextTitle", {-150, 55}, {220, 30}, 20);
        TextChild(b, "TextDesc", {60, 55}, {200, 30}, 18);
        ItemTemplates::GameItemChild(b, "TargetCell", {200, -20});
        b.Child("FromItem", [](engine::TreeBuilder& f) {
            Centred(f, {-60, -20}, {380, 90});
            f.Add<engine::HorizontalLayoutGroup>();
        });
    });
    engine::Templates::Register(ItemExchangeControl::kTemplatePath, [](engine::TreeBuilder& b) {
        using C = ItemExchangeControl;
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {180, 50}).Add<engine::Image>().Add<C>();
        b.Ref(&C::m_Icon, "Icon").Ref(&C::m_TextValue, "TextValue").Ref(&C::m_ButtonAdd, "ButtonAdd");
        ImageChild(b, "Icon", {-65, 0}, {40, 40});
        TextChild(b, "TextValue", {0, 0}, {90, 40}, 20);
        ButtonChild(b, "ButtonAdd", {70, 0}, {40, 40});
    });
    engine::Templates::Register(ItemMissionBrokenSpace::kTemplatePath, [](engine::TreeBuilder& b) {
        using C = ItemMissionBrokenSpace;
        b.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {540, 200}).Add<engine::Image>().Add<C>();
        // The background is the root's own image; the label lies inside the button, so its path
        // goes through ButtonAttack.
        b.Ref(&C::m_Background, "").Ref(&C::m_TextButton, "ButtonAttack/Text");
        ButtonChild(b, "ButtonAttack", {180, -60}, {150, 56}, "Text");
        FrameTemplates::BindClick(b, "ButtonAttack", &C::AtkClick);
    });
    engine::Templates::Register(ItemMission7Day::kTemplatePath, [](engine::TreeBuilder& b) {
        using C = ItemMission7Day;
        b.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {600, 140}).Add<engine::Image>().Add<C>();
        // ButtonAction is linked twice, once as the image whose look changes and once as the
        // object from which InitData gets the Button component.
        b.Ref(&C::m_TextTitle, "TextTitle")
            .Ref(&C::m_TextLabel, "ButtonAction/Text")
            .Ref(&C::m_ButtonImage, "ButtonAction")
            .Ref(&C::m_Button, "ButtonAction");
        TextChild(b, "TextTitle", {-80, 45}, {420, 32}, 20);
        // The 420 width here is what InitData compares with the total reward width, so changing it
        // changes how many rewards fit without scrolling.
        RevealTemplates::BuildScrollView(b, "ScrollRewards", {-80, -20}, {420, 80},
                                         RevealTemplates::ScrollAxis::Horizontal,
                                         [](engine::TreeBuilder& content) {
                                             content.Rect({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {0, 70});
                                             content.Add<engine::HorizontalLayoutGroup>();
                                         });
        b.Ref(&C::m_ScrollRect, "ScrollRewards").Ref(&C::m_TfRewards, "ScrollRewards/Viewport/Content");
        ButtonChild(b, "ButtonAction", {210, 0}, {150, 56}, "Text");
        FrameTemplates::BindClick(b, "ButtonAction", &C::ActionClick);
    });
    engine::Templates::Register(ItemSetEquip::kTemplatePath, [](engine::TreeBuilder& b) {
        using C = ItemSetEquip;
        b.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {600, 200})
            .Add<engine::Image>()
            .Add<engine::Button>()
            .Add<C>();
        b.Ref(&C::m_TextName, "TextName").Ref(&C::m_Toggle, "Toggle");
        TextChild(b, "TextName", {-100, 75}, {360, 32}, 20);
        b.Child("Toggle", [](engine::TreeBuilder& t) {
            Centred(t, {260, 75}, {40, 40});
            t.Add<engine::Image>().Add<engine::Toggle>();
        });
        // Slot holders are centred 130 apart starting at -195, so the first two lie at -195 and
        // -65. Names count from 1 while i counts from 0.
        for (int i = 0; i < C::kSlots; ++i) {
            const std::string name = "Slot" + std::to_string(i + 1);
            b.Child(name, [&](engine::TreeBuilder& s) {
                Centred(s, {-195.f + 130.f * static_cast<float>(i), -20}, {120, 140});
            });
            // Puts a separate slot template under the holder, then finds the owning row among the
            // parents and appends the slot to it. The order of these links is therefore the order
            // of m_Slots, which FillData relies on. SlotExchangeEquip's template has to be
            // registered by then; if it, the slot component or the row is not found, the link
            // reports false.
            b.Link(name, [](engine::SceneObject* holder) {
                auto tpl = engine::Resources::LoadTemplate(SlotExchangeEquip::kTemplatePath);
                engine::SceneObject* go = tpl ? engine::Instantiate(tpl, holder) : nullptr;
                auto* row = holder->FindInParents<C>();
                auto* slot = go ? go->Get<SlotExchangeEquip>() : nullptr;
                if (!row || !slot) return false;
                row->m_Slots.emplace_back(slot);
                return true;
            });
        }
        FrameTemplates::BindClick(b, "", &C::ItemClick);
    });
    engine::Templates::Register(EffectHitBoss::kTemplatePath, [](engine::TreeBuilder& b) {
        // The effect starts inactive and stays unseen until PlayEffect switches it on.
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200})
            .Add<EffectHitBoss>()
            .Active(false);
        b.Ref(&EffectHitBoss::m_Skeleton, "Skeleton");
        b.Child("Skeleton", [](engine::TreeBuilder& s) {
            Centred(s, {0, 0}, {200, 200});
            s.Add<engine::CanvasSkeleton>();
        });
    });
}

}  // namespace EventItemCells
