// The built-in templates of the feast exchange panel and its row, and of the spin-wheel panel and its
// level-reward cell.
#include <cmath>
#include <utility>
#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Outline.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "eventtemplates/CellEventFeast.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/special/feast/LevelReward.h"
#include "eventtemplates/special/feast/PanelEventFeast.h"
#include "eventtemplates/special/feast/PanelEventMiniGame.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "items/ItemTemplates.h"
#include "state/cells/GameItem.h"

namespace KvEventTemplates {

namespace {

using namespace DialogTemplates;
using engine::TreeBuilder;

// Used both by the loop that builds Coin0 to Coin2 and by the link that collects them, so the two
// cannot drift apart.
constexpr int kCoinCount = 3;
// Also the upper bound for the service's data: PlacePrizes places nothing when a detail brings
// more prizes than there are slots, and a spin reply must name a stop slot from 0 to 11.
constexpr int kSlotCount = 12;
constexpr float kWheelRadius = 190;

// A row of items laid out left to right.
void ItemRow(TreeBuilder& b, const std::string& name, engine::Vec2 position, engine::Vec2 size) {
    b.Child(name, [=](TreeBuilder& row) {
        Centred(row, position, size);
        row.Add<engine::HorizontalLayoutGroup>([](engine::HorizontalLayoutGroup& g) {
            g.SetSpacing(6);
            g.SetChildAlignment(engine::TextAnchor::MiddleLeft);
            // With control and expansion off on both axes, the group only positions the items and
            // leaves their sizes alone.
            g.SetControlChildWidth(false);
            g.SetControlChildHeight(false);
            g.SetChildForceExpandWidth(false);
            g.SetChildForceExpandHeight(false);
        });
    });
}

void RegisterFeastRow() {
    engine::Templates::Register(CellEventFeast::kTemplatePath, [](TreeBuilder& b) {
        // The same 640 by 130 is passed as the cell size to ListChild in RegisterFeastPanel;
        // change both together.
        Centred(b, {0, 0}, {640, 130});
        b.Add<engine::Image>([](engine::Image& i) { i.SetRaycastTarget(false); });
        ItemRow(b, "GroupFrom", {-200, 10}, {220, 110});
        ImageChild(b, "ImgPlus", {-70, 10}, {28, 28});
        ItemRow(b, "GroupTo", {60, 10}, {200, 110});
        TextChild(b, "TextLimit", {240, 35}, {140, 30}, 18);
        ButtonChild(b, "ButtonExchange", {240, -20}, {140, 50}, "Text");
        // The label is made inside ButtonChild, so the outline is added afterwards by path.
        b.Link("ButtonExchange/Text", [](engine::SceneObject* text) {
            text->Add<engine::Outline>();
            return true;
        });
        // Last, so its wake finds the children above.
        b.Add<CellEventFeast>();
    });
}

void RegisterFeastPanel() {
    using P = PanelEventFeast;
    engine::Templates::Register(P::kTemplatePath, [](TreeBuilder& b) {
        // Anchors from 0 to 1 with zero position and size stretch the panel over its whole parent.
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        // The panel component comes before the Coins link and the refs: the link looks it up among
        // the parents and the refs fill its fields.
        b.Add<P>();
        ImageChild(b, "ImgTitle", {-200, 240}, {300, 70});
        TextChild(b, "TextTitle", {-200, 240}, {300, 40}, 26);
        ButtonChild(b, "ButtonHelp", {330, 240}, {50, 50}, "Text");
        FrameTemplates::BindCaption(b, "ButtonHelp/Text", "LBL_HELP");
        FrameTemplates::BindClick(b, "ButtonHelp", &P::HelpClick);
        b.Child("Coins", [](TreeBuilder& coins) {
            Centred(coins, {120, 240}, {330, 50});
            for (int i = 0; i < kCoinCount; ++i)
                coins.Child("Coin" + std::to_string(i), [i](TreeBuilder& coin) {
                    // Centres fall at -110, 0 and 110; at a width of 105 this leaves a gap of 5
                    // between neighbours.
                    Centred(coin, {-110.0f + 110.0f * static_cast<float>(i), 0}, {105, 44});
                    ImageChild(coin, "Icon", {-32, 0}, {36, 36});
                    TextChild(coin, "Text", {18, 0}, {64, 36}, 20);
                });
        });
        // m_Coin is a vector of pairs, so it is filled here by hand and not through Ref. The order
        // matters: ShowCoins gives m_Coin[i] the i-th currency of the event's "itemId" text.
        b.Link("Coins", [](engine::SceneObject* coins) {
            auto* panel = coins->FindInParents<P>();
            if (!panel) return false;
            for (int i = 0; i < kCoinCount; ++i) {
                engine::SceneObject* coin = coins->FindChild("Coin" + std::to_string(i));
                if (!coin) continue;
                engine::SceneObject* text = coin->FindChild("Text");
                engine::SceneObject* icon = coin->FindChild("Icon");
                // A missing Text or Icon leaves an empty ref in the pair, which ShowCoins tests
                // before each use.
                panel->m_Coin.push_back({engine::Ref<engine::Text>(text ? text->Get<engine::Text>() : nullptr),
                                         engine::Ref<engine::Image>(icon ? icon->Get<engine::Image>() : nullptr)});
            }
            return true;
        });
        VerticalPoolGroupTemplates::ListChild(b, "ListRow", {0, -40}, {660, 460}, {640, 130},
                                              CellEventFeast::kTemplatePath);
        // The names are paths from the panel's root, so renaming a child above means renaming it
        // here too.
        b.Ref(&P::m_TextTiltle, "TextTitle").Ref(&P::m_ImgTiltle, "ImgTitle").Ref(&P::m_PoolItem, "ListRow");
    });
}

void RegisterLevelReward() {
    using C = LevelReward;
    engine::Templates::Register(C::kTemplatePath, [](TreeBuilder& b) {
        // Must agree with the 300 by 110 cell size that RegisterMiniGamePanel gives to ListChild.
        Centred(b, {0, 0}, {300, 110});
        b.Add<engine::Image>([](engine::Image& i) { i.SetRaycastTarget(false); });
        b.Add<C>();
        TextChild(b, "TextLevel", {-90, 30}, {120, 30}, 18);
        // CheckReceived and Desc lie on the same spot on purpose: LevelReward::SetData shows
        // exactly one of them.
        ImageChild(b, "CheckReceived", {120, 30}, {36, 36});
        ImageChild(b, "Desc", {120, 30}, {36, 36});
        // Starts empty; LevelReward::SetData fills it with item cells scaled to 0.6.
        ItemRow(b, "Items", {0, -20}, {280, 70});
        b.Ref(&C::txtLevel, "TextLevel").Ref(&C::checkRecived, "CheckReceived").Ref(&C::goDesc, "Desc")
            .Ref(&C::parent, "Items");
    });
}

void RegisterMiniGamePanel() {
    using P = PanelEventMiniGame;
    engine::Templates::Register(P::kTemplatePath, [](TreeBuilder& b) {
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<P>();
        ImageChild(b, "BgrLeft", {-180, 0}, {500, 540});
        ImageChild(b, "BgrRight", {250, 0}, {340, 540});
        b.Child("Wheel", [](TreeBuilder& wheel) {
            Centred(wheel, {-180, 10}, {440, 440});
            for (int i = 0; i < kSlotCount; ++i) {
                // One slot takes 360 / 12 = 30 degrees. With sine for x and cosine for y, slot 0
                // sits at the top, (0, 190), and the numbering runs clockwise: slot 3 is at 90
                // degrees, (190, 0), on the right.
                const float angle = 6.2831853f * static_cast<float>(i) / kSlotCount;
                const engine::Vec2 at{kWheelRadius * std::sin(angle), kWheelRadius * std::cos(angle)};
                wheel.Child("Slot" + std::to_string(i), [at](TreeBuilder& slot) { Centred(slot, at, {80, 80}); });
            }
            // A sibling of the slots, so StartRoll can copy a slot's anchors, pivot and position
            // to it unchanged. It starts on slot 0 and is slightly larger than a slot, 92 against
            // 80.
            ImageChild(wheel, "HighLight", {0, kWheelRadius}, {92, 92});
        });
        // Collects the slots in the order of their numbers. The index in lstTransformSlot is what
        // prizes and stop slots refer to, so this order must match the order in which the service
        // lists the prizes.
        b.Link("Wheel", [](engine::SceneObject* wheel) {
            auto* panel = wheel->FindInParents<P>();
            if (!panel) return false;
            for (int i = 0; i < kSlotCount; ++i)
                if (engine::SceneObject* slot = wheel->FindChild("Slot" + std::to_string(i)))
                    panel->lstTransformSlot.emplace_back(slot->transform());
            return true;
        });
        b.Child("Action", [](TreeBuilder& a) {
            Centred(a, {-180, -240}, {440, 60});
            // Hidden until PanelEventMiniGame::SetData has a detail, because the spin URL comes
            // with it.
            a.Active(false);
            for (const auto& [name, x] : {std::pair{"ButtonOneTurn", -110.0f}, std::pair{"ButtonTenTurn", 110.0f}})
                a.Child(name, [x = x](TreeBuilder& bt) {
                    Centred(bt, {x, 0}, {170, 56});
                    bt.Add<engine::Image>().Add<engine::Button>();
                    // The text is moved right to make room for the icon: it spans -40 to 80, while
                    // the icon spans -78 to -42.
                    TextChild(bt, "Text", {20, 0}, {120, 56}, 22);
                    ImageChild(bt, "Icon", {-60, 0}, {36, 36});
                });
        });
        FrameTemplates::BindCaption(b, "Action/ButtonOneTurn/Text", "MISC_2_SPIN_ONE");
        FrameTemplates::BindCaption(b, "Action/ButtonTenTurn/Text", "MISC_2_SPIN_TEN");
        FrameTemplates::BindClick(b, "Action/ButtonOneTurn", &P::OnOneTurnClick);
        FrameTemplates::BindClick(b, "Action/ButtonTenTurn", &P::OnTenTurnClick);
        b.Child("BuyBadge", [](TreeBuilder& badge) {
            Centred(badge, {-180, 250}, {300, 50});
            // Hidden for the same reason as Action: the turn item, its price and the exchange URL
            // arrive with the detail.
            badge.Active(false);
            ImageChild(badge, "ImgMaterial", {-110, 0}, {40, 40});
            TextChild(badge, "TextNumberCoin", {-40, 0}, {90, 40}, 22);
            ButtonChild(badge, "ButtonBuy", {80, 0}, {110, 46}, "Text");
        });
        FrameTemplates::BindCaption(b, "BuyBadge/ButtonBuy/Text", "LBL_BUY");
        FrameTemplates::BindClick(b, "BuyBadge/ButtonBuy", &P::BuyClick);
        ButtonChild(b, "ButtonHelp", {30, 250}, {50, 50}, "Text");
        FrameTemplates::BindCaption(b, "ButtonHelp/Text", "LBL_HELP");
        FrameTemplates::BindClick(b, "ButtonHelp", &P::HelpClick);
        TextChild(b, "TextTotalTurn", {250, 240}, {320, 36}, 20);
        VerticalPoolGroupTemplates::ListChild(b, "ListLevelReward", {250, 20}, {320, 390}, {300, 110},
                                              LevelReward::kTemplatePath);
        TextChild(b, "TextDaily", {200, -215}, {220, 40}, 18);
        b.Child("DailyReward", [](TreeBuilder& d) {
            Centred(d, {350, -215}, {120, 120});
            // SetData shows this only when the detail holds a daily gift.
            d.Active(false);
            ItemTemplates::GameItemChild(d, "DailyReward/Item", {0, 0});
        });
        // Several paths reach into nested children, such as Wheel/HighLight, so the refs stand
        // after all the children are declared.
        b.Ref(&P::poolGroup, "ListLevelReward")
            .Ref(&P::goBuyBadge, "BuyBadge")
            .Ref(&P::goAction, "Action")
            .Ref(&P::bgrLeft, "BgrLeft")
            .Ref(&P::bgrRight, "BgrRight")
            .Ref(&P::hightLight, "Wheel/HighLight")
            .Ref(&P::m_ImgMaterial, "BuyBadge/ImgMaterial")
            .Ref(&P::txtNumberCoin, "BuyBadge/TextNumberCoin")
            .Ref(&P::txtTotalTurn, "TextTotalTurn")
            .Ref(&P::iconBtnOneTurn, "Action/ButtonOneTurn/Icon")
            .Ref(&P::iconBtnTenTurn, "Action/ButtonTenTurn/Icon")
            .Ref(&P::dailyReward, "DailyReward/Item")
            .Ref(&P::objDailyReward, "DailyReward")
            .Ref(&P::dailyDesc, "TextDaily");
    });
}

}  // namespace

// Puts the two panels and their two cell types under the template paths of their classes. It has
// to run before one of them is created by its path.
void RegisterFeastPanels() {
    RegisterFeastRow();
    RegisterFeastPanel();
    RegisterLevelReward();
    RegisterMiniGamePanel();
}

}  // namespace KvEventTemplates
