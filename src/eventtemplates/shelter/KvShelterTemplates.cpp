/*
 * Registers the object trees for the shelter mission panel, the Easter pray panel and the popup
 * belonging to each, along with the page dot and the required-item row they use. A builder lambda
 * adds children and components, then ties component fields and clicks to objects by path. Those
 * paths count from the root of the template, even inside nested builders, so renaming a child
 * means changing each path that goes through it. Lists of slots, points and statues are filled by
 * Link callbacks, which look up the owning component among the parents.
 */
#include <string>

#include "engine/Button.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/shelter/KvBoxEasterStatues.h"
#include "eventtemplates/shelter/KvEasterPrayEvent.h"
#include "eventtemplates/shelter/KvEasterStatue.h"
#include "eventtemplates/shelter/KvShelterHero.h"
#include "eventtemplates/shelter/KvShelterMissionEvent.h"
#include "eventtemplates/shelter/PopupEasterPrayRewards.h"
#include "eventtemplates/shelter/PopupShelterExchangeHero.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/timers/TextCountdown.h"
#include "frame/widgets/DotIndicator.h"
#include "frame/widgets/TabButton.h"
#include "frame/widgets/TabManager.h"
#include "frame/widgets/ToggleScript.h"
#include "shop/TabShop.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemConsumableUI.h"
#include "state/items/ItemMaterial.h"

namespace KvEventTemplates {

namespace {

using namespace DialogTemplates;
using engine::TreeBuilder;

// Drives both the loop that builds the slots and the loop that links them, so PageSize() of the
// panel follows from it. The positions are tied to it as well: a fourth slot would be centred at x
// = -260 + 260 * 3 = 520, beyond the board's half width of 400.
constexpr int kShelterSlots = 3;
constexpr const char* kPageDotPath = "Prefabs/KvEvent/KvShelterPageDot";
// Also the bound of kStatuePoints. Raising it without adding points still compiles, and the extra
// entries are then value-initialised instead of having a place of their own.
constexpr int kStatues = 3;
// The carousel points: the front in the middle, the two others behind it at the sides.
constexpr engine::Vec2 kStatuePoints[kStatues] = {{0, -40}, {-240, 40}, {240, 40}};

// Builds slot i of the board, centred at x = -260, 0 or 260. With a width of 240 this leaves 20
// units between neighbours, and the outer edges at -380 and 380 stay within the 800-wide board.
// The lambda captures name by reference, so it has to run before this function returns.
void ShelterSlot(TreeBuilder& board, int i) {
    const std::string name = "Slot" + std::to_string(i);
    board.Child(name, [&](TreeBuilder& s) {
        // The full path from the panel's root, although s already stands at the slot. It must
        // match the names Content and Board given in RegisterShelterMission.
        const std::string at = "Content/Board/" + name + "/";
        Centred(s, {-260.f + 260.f * static_cast<float>(i), 0}, {240, 380});
        s.Add<KvShelterHero>();
        s.Child("HeroHolder", [](TreeBuilder& h) { Centred(h, {0, 40}, {220, 280}); });
        ButtonChild(s, "ButtonAction", {0, -160}, {200, 56}, "Text");
        // Takes the same place and size as ButtonAction, so the two are alternatives for one spot.
        // This one gets no click binding; only ButtonAction leads to ButtonActionClick.
        ButtonChild(s, "ButtonActionIa", {0, -160}, {200, 56}, "Text");
        s.Ref(&KvShelterHero::m_GoHeroHolder, at + "HeroHolder")
            .Ref(&KvShelterHero::m_GoButtonAction, at + "ButtonAction")
            .Ref(&KvShelterHero::m_TextAction, at + "ButtonAction/Text")
            .Ref(&KvShelterHero::m_GoButtonActionIa, at + "ButtonActionIa")
            .Ref(&KvShelterHero::m_TextActionIa, at + "ButtonActionIa/Text");
        FrameTemplates::BindClick(s, at + "ButtonAction", &KvShelterHero::ButtonActionClick);
    });
}

void RegisterShelterMission() {
    using P = KvShelterMissionEvent;
    // Registered ahead of the panel, whose builder loads this path as the prefab of its page dots.
    engine::Templates::Register(kPageDotPath, [](TreeBuilder& b) {
        Centred(b, {0, 0}, {20, 20});
        b.Add<ToggleScript>();
        // Both looks fill the same 20 by 20 square, and ToggleScript holds a reference to each.
        // The pairs decay "On" and "Off" to const char*, which gives them one common type for the
        // list. The init capture copies face because lambdas could not capture a structured
        // binding by name before C++20.
        for (auto [look, face] : {std::pair{"On", Faces::kDot}, std::pair{"Off", Faces::kFrame}})
            b.Child(look, [face = face](TreeBuilder& l) {
                Centred(l, {0, 0}, {20, 20});
                Faces::Add(l, face);
            });
        b.Ref(&ToggleScript::m_GoOn, "On").Ref(&ToggleScript::m_GoOff, "Off");
    });
    // The lambda captures nothing, so it stays valid however long the registry keeps it.
    engine::Templates::Register(P::kTemplatePath, [](TreeBuilder& b) {
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<P>();
        b.Child("Content", [](TreeBuilder& c) {
            c.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            ImageChild(c, "ImageBgr", {0, 0}, {860, 540});
            TextChild(c, "TextTimeCaption", {-120, 250}, {200, 30}, 20);
            c.Child("Countdown", [](TreeBuilder& t) {
                Centred(t, {100, 250}, {220, 30});
                // The text takes no raycasts, so the countdown does not catch taps. Text and
                // TextCountdown sit on the same object, which is why the path in the Ref below
                // leads back to Countdown itself.
                t.Add<engine::Text>([](engine::Text& text) { text.SetRaycastTarget(false); });
                t.Add<TextCountdown>();
                t.Ref(&TextCountdown::m_TextTime, "Content/Countdown");
            });
            c.Child("Board", [](TreeBuilder& board) {
                Centred(board, {0, 0}, {800, 400});
                for (int i = 0; i < kShelterSlots; ++i) ShelterSlot(board, i);
            });
            c.Child("Dots", [](TreeBuilder& d) {
                Centred(d, {0, -240}, {300, 30});
                d.Add<DotIndicator>([](DotIndicator& dots) {
                    dots.m_PrefabDot = engine::Resources::LoadTemplate(kPageDotPath);
                });
            });
            // Inside the host's 860-wide detail area.
            ButtonChild(c, "ButtonPrev", {-400, 0}, {56, 56});
            // At x = 400 with a width of 56 the button ends at 428, two units inside the half
            // width of 430. ButtonPrev mirrors it on the left.
            ButtonChild(c, "ButtonNext", {400, 0}, {56, 56});
        });
        b.Ref(&P::m_GoContent, "Content")
            .Ref(&P::m_ImageBgr, "Content/ImageBgr")
            .Ref(&P::m_TextTimeCaption, "Content/TextTimeCaption")
            .Ref(&P::m_CountdownText, "Content/Countdown")
            .Ref(&P::m_DotIndicator, "Content/Dots")
            .Ref(&P::m_GoButtonNext, "Content/ButtonNext")
            .Ref(&P::m_GoButtonPrev, "Content/ButtonPrev");
        // Adds one entry per slot to m_ListGoShelterHero, which a single Ref could not do. The
        // links are declared in slot order, from left to right. The callback gives false when the
        // panel or the hero component is not found, and then adds nothing to the list.
        for (int i = 0; i < kShelterSlots; ++i)
            b.Link("Content/Board/Slot" + std::to_string(i), [](engine::SceneObject* slot) {
                auto* panel = slot->FindInParents<P>();
                auto* hero = slot->Get<KvShelterHero>();
                if (!panel || !hero) return false;
                panel->m_ListGoShelterHero.emplace_back(hero);
                return true;
            });
        FrameTemplates::BindClick(b, "Content/ButtonNext", &P::ButtonNextClick);
        FrameTemplates::BindClick(b, "Content/ButtonPrev", &P::ButtonPrevClick);
    });

    using Q = PopupShelterExchangeHero;
    // The first builder works at the popup's root and does the wiring, so its paths begin with
    // Content. The second one fills Content itself and names its children without that prefix. A
    // name changed in one has to be changed in the other.
    RegisterDialog<Q>(
        Q::kTemplatePath, {720, 620},
        [](TreeBuilder& b) {
            b.Ref(&Q::m_TitleReward, "Content/TitleReward")
                .Ref(&Q::m_TfRewards, "Content/Rewards")
                .Ref(&Q::m_TitleReq, "Content/TitleReq")
                .Ref(&Q::m_TfRequires, "Content/Requires")
                .Ref(&Q::m_ActionLabel, "Content/ButtonSubmit/Text");
            FrameTemplates::BindClick(b, "Content/ButtonSubmit", &Q::ButtonSubmitClick);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &Q::ButtonCloseClick);
        },
        [](TreeBuilder& c) {
            TextChild(c, "TitleReward", {0, 270}, {600, 36}, 26);
            c.Child("Rewards", [](TreeBuilder& r) {
                Centred(r, {0, 170}, {640, 130});
                // The row starts empty and only has a layout group, so entries placed in it later
                // are lined up without positions of their own. Requires works the same way.
                r.Add<engine::HorizontalLayoutGroup>();
            });
            TextChild(c, "TitleReq", {0, 80}, {600, 32}, 22);
            c.Child("Requires", [](TreeBuilder& r) {
                Centred(r, {0, -60}, {680, 170});
                r.Add<engine::HorizontalLayoutGroup>();
            });
            ButtonChild(c, "ButtonSubmit", {0, -250}, {220, 64}, "Text");
            // The right edge is at 330 + 28 = 358 and the top edge at 280 + 28 = 308, just inside
            // the half size of 360 by 310 of this 720 by 620 popup.
            ButtonChild(c, "ButtonClose", {330, 280}, {56, 56});
        });

    // The required-consumable row, where no screen has made it before.
    if (!engine::Templates::Find(Q::kItemMaterialPath))
        engine::Templates::Register(Q::kItemMaterialPath, [](TreeBuilder& b) {
            // This template has no Content level, so its paths start directly at Item and
            // TextNumber. The Find test only sees templates registered before this point.
            Centred(b, {0, 0}, {130, 160});
            b.Add<engine::Image>().Add<ItemMaterial>();
            b.Child("Item", [](TreeBuilder& i) {
                Centred(i, {0, 15}, {110, 110});
                i.Add<ItemConsumableUI>();
                ImageChild(i, "Image", {0, 0}, {100, 100});
                i.Ref(&ItemConsumableUI::m_ImgItem, "Item/Image");
            });
            TextChild(b, "TextNumber", {0, -60}, {130, 30}, 20);
            b.Ref(&ItemMaterial::m_TextNumber, "TextNumber").Ref(&ItemMaterial::m_ItemConsumableUI, "Item");
        });
}

// Builds statue i at its carousel point. The button and KvEasterStatue sit on the outer object,
// while the skeleton, the name and the item parts hang under Root, the object m_GoRootScale refers
// to. Like ShelterSlot, it relies on the lambda running before the local name goes away.
void Statue(TreeBuilder& box, int i) {
    const std::string name = "Statue" + std::to_string(i);
    box.Child(name, [&](TreeBuilder& s) {
        const std::string self = "Content/BoxStatues/" + name;
        const std::string at = self + "/";
        Centred(s, kStatuePoints[i], {240, 320});
        // The invisible image gives the button a hit area of the full 240 by 320. The skeleton has
        // its raycasts turned off, so a tap on the figure is left to that area.
        s.Add<engine::Image>([](engine::Image& image) { image.SetColor(engine::Color::clear()); });
        s.Add<engine::Button>().Add<KvEasterStatue>();
        s.Child("Root", [](TreeBuilder& root) {
            Centred(root, {0, 0}, {240, 320});
            root.Child("Skeleton", [](TreeBuilder& k) {
                Centred(k, {0, 20}, {220, 260});
                k.Add<engine::CanvasSkeleton>([](engine::CanvasSkeleton& c) { c.SetRaycastTarget(false); });
            });
            TextChild(root, "TextName", {0, -140}, {240, 30}, 20);
            // Shares its position and size with GameItemNull below. This one is an empty holder,
            // the other an image, and KvEasterStatue has a reference to both.
            root.Child("GameItemExchange", [](TreeBuilder& g) { Centred(g, {0, 130}, {90, 90}); });
            ImageChild(root, "GameItemNull", {0, 130}, {90, 90});
        });
        s.Ref(&KvEasterStatue::m_GoRootScale, at + "Root")
            .Ref(&KvEasterStatue::m_StatueSkeleton, at + "Root/Skeleton")
            .Ref(&KvEasterStatue::m_TextName, at + "Root/TextName")
            .Ref(&KvEasterStatue::m_GameItemExchange, at + "Root/GameItemExchange")
            .Ref(&KvEasterStatue::m_GameItemNull, at + "Root/GameItemNull");
        // Uses self without the trailing slash, because the click belongs to the statue object and
        // not to one of its children.
        FrameTemplates::BindClick(s, self, &KvEasterStatue::OnClick);
    });
}

// An action button with its price (icon and number) and caption.
void ActionButton(TreeBuilder& c, const std::string& name, engine::Vec2 position) {
    // The child names Icon, Cost and Text are fixed, since RegisterEasterPray addresses them below
    // each button, as in Content/ButtonRefresh/Cost. The click is bound there too, as each button
    // calls a different method.
    c.Child(name, [&](TreeBuilder& bt) {
        Centred(bt, position, {200, 70});
        bt.Add<engine::Image>().Add<engine::Button>();
        ImageChild(bt, "Icon", {-60, 12}, {30, 30});
        TextChild(bt, "Cost", {10, 12}, {100, 26}, 18);
        TextChild(bt, "Text", {0, -16}, {200, 30}, 22);
    });
}

void RegisterEasterPray() {
    using P = KvEasterPrayEvent;
    engine::Templates::Register(P::kTemplatePath, [](TreeBuilder& b) {
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<P>();
        b.Child("Content", [](TreeBuilder& c) {
            c.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            ImageChild(c, "ImageBgr", {0, 0}, {860, 540});
            ImageChild(c, "IconItem1", {-380, 250}, {36, 36});
            TextChild(c, "NumberItem1", {-310, 250}, {100, 30}, 20);
            ImageChild(c, "IconItem2", {-220, 250}, {36, 36});
            TextChild(c, "NumberItem2", {-150, 250}, {100, 30}, 20);
            c.Child("BoxStatues", [](TreeBuilder& box) {
                // The box spans 200 units above and below its centre. The side statues reach 40 +
                // 160 = 200 and the front one -40 - 160 = -200, so the statues use its height
                // exactly. Moving a point up or down pushes a statue over an edge.
                Centred(box, {0, 30}, {800, 400});
                box.Add<KvBoxEasterStatues>();
                for (int i = 0; i < kStatues; ++i)
                    box.Child("Point" + std::to_string(i), [i](TreeBuilder& pt) {
                        // The points are bare objects that mark the places of the carousel. They
                        // use the same table as the statues, so statue i starts out exactly on
                        // point i.
                        Centred(pt, kStatuePoints[i], {10, 10});
                    });
                for (int i = 0; i < kStatues; ++i) Statue(box, i);
                // Links a point and a statue in each round, so that equal indexes in m_ListGoPoint
                // and m_ListStatue belong together. Index 0 is the front place.
                for (int i = 0; i < kStatues; ++i) {
                    const std::string n = std::to_string(i);
                    box.Link("Content/BoxStatues/Point" + n, [](engine::SceneObject* point) {
                        auto* carousel = point->FindInParents<KvBoxEasterStatues>();
                        if (!carousel) return false;
                        carousel->m_ListGoPoint.emplace_back(point);
                        return true;
                    });
                    // Needs KvBoxEasterStatues on a parent and KvEasterStatue on the object
                    // itself. If one is absent the callback gives false and the statue is left out
                    // of the list.
                    box.Link("Content/BoxStatues/Statue" + n, [](engine::SceneObject* go) {
                        auto* carousel = go->FindInParents<KvBoxEasterStatues>();
                        auto* statue = go->Get<KvEasterStatue>();
                        if (!carousel || !statue) return false;
                        carousel->m_ListStatue.emplace_back(statue);
                        return true;
                    });
                }
            });
            // Inside the host's 860-wide detail area.
            ButtonChild(c, "ButtonLeft", {-400, 30}, {56, 56});
            ButtonChild(c, "ButtonRight", {400, 30}, {56, 56});
            ButtonChild(c, "ButtonHelp", {400, 250}, {48, 48});
            // The three buttons are 200 wide and 230 apart, which leaves gaps of 30. They reach
            // from y = -195 down to -265, between the lower edge of TextLimit at -194 and that of
            // the background at -270.
            ActionButton(c, "ButtonRefresh", {-230, -230});
            ActionButton(c, "ButtonActive", {0, -230});
            ActionButton(c, "ButtonExchange", {230, -230});
            TextChild(c, "TextLimit", {0, -180}, {400, 28}, 18);
        });
        b.Ref(&P::m_GoContent, "Content")
            .Ref(&P::m_ImageBgr, "Content/ImageBgr")
            .Ref(&P::m_ImageIconItem1, "Content/IconItem1")
            .Ref(&P::m_TextNumberItem1, "Content/NumberItem1")
            .Ref(&P::m_ImageIconItem2, "Content/IconItem2")
            .Ref(&P::m_TextNumberItem2, "Content/NumberItem2")
            .Ref(&P::m_BoxStatues, "Content/BoxStatues")
            .Ref(&P::m_GoButtonRefresh, "Content/ButtonRefresh")
            .Ref(&P::m_ImageItemRefresh, "Content/ButtonRefresh/Icon")
            .Ref(&P::m_TextItemRefreshCost, "Content/ButtonRefresh/Cost")
            .Ref(&P::m_TextActionRefresh, "Content/ButtonRefresh/Text")
            .Ref(&P::m_GoButtonActive, "Content/ButtonActive")
            .Ref(&P::m_ImageItemActive, "Content/ButtonActive/Icon")
            .Ref(&P::m_TextItemActiveCost, "Content/ButtonActive/Cost")
            .Ref(&P::m_TextActionActive, "Content/ButtonActive/Text")
            .Ref(&P::m_GoButtonExchange, "Content/ButtonExchange")
            .Ref(&P::m_ImageItemExchange, "Content/ButtonExchange/Icon")
            .Ref(&P::m_TextItemExchangeCost, "Content/ButtonExchange/Cost")
            .Ref(&P::m_TextActionExchange, "Content/ButtonExchange/Text")
            .Ref(&P::m_TextLimit, "Content/TextLimit");
        FrameTemplates::BindClick(b, "Content/ButtonLeft", &P::ButtonLeftClick);
        FrameTemplates::BindClick(b, "Content/ButtonRight", &P::ButtonRightClick);
        FrameTemplates::BindClick(b, "Content/ButtonHelp", &P::ButtonHelpClick);
        FrameTemplates::BindClick(b, "Content/ButtonRefresh", &P::ButtonRefreshClick);
        FrameTemplates::BindClick(b, "Content/ButtonActive", &P::ButtonActiveClick);
        FrameTemplates::BindClick(b, "Content/ButtonExchange", &P::ButtonExchangeClick);
    });

    using Q = PopupEasterPrayRewards;
    // Split like the exchange popup: wiring at the root first, then the children of Content.
    // TabManager and the parent for new tabs are the same object, TabContainer, so two fields
    // share that path.
    RegisterDialog<Q>(
        Q::kTemplatePath, {760, 600},
        [](TreeBuilder& b) {
            b.Ref(&Q::m_TabManager, "Content/TabContainer")
                .Ref(&Q::m_TfTabContainer, "Content/TabContainer")
                .Ref(&Q::m_GoPrefabTabButton, "Content/TabButton")
                .Ref(&Q::m_PoolRewards, "Content/Rewards");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &Q::ButtonCloseClick);
        },
        [](TreeBuilder& c) {
            c.Child("TabButton", [](TreeBuilder& t) {
                Centred(t, {0, 0}, {200, 60});
                // Serves as the pattern for the tabs and stays hidden itself. LoadEventData copies
                // it once per statue and switches each copy on.
                t.Active(false);
                // LoadEventData asks each copy for TabShop to set the title and for TabButton to
                // set the id, so both have to be on this object.
                t.Add<engine::Image>().Add<engine::Button>().Add<TabShop>().Add<TabButton>();
                const std::string at = "Content/TabButton/";
                t.Ref(&TabButton::m_GoOn, at + "On").Ref(&TabButton::m_GoOff, at + "Off");
                t.Ref(&TabShop::m_TextActive, at + "On/Text").Ref(&TabShop::m_TextInactive, at + "Off/Text");
                for (const char* look : {"On", "Off"})
                    t.Child(look, [look](TreeBuilder& l) {
                        Centred(l, {0, 0}, {200, 60});
                        // Wrapping look in a string_view compares the characters; comparing the
                        // two const char* values would compare addresses.
                        Faces::Add(l, std::string_view(look) == "On" ? Faces::kTabOn : Faces::kTabOff);
                        TextChild(l, "Text", {0, 0}, {200, 40}, 20);
                    });
            });
            // Three tabs, clear of the close button in the top-right corner.
            c.Child("TabContainer", [](TreeBuilder& t) {
                // Three tabs of 200 take 600 of the 620 units; a fourth would not fit at full
                // width. Shifted by -30, the row ends at x = 280, while the close button begins at
                // 350 - 28 = 322. The shift matters because the two overlap in height.
                Centred(t, {-30, 240}, {620, 64});
                t.Add<engine::HorizontalLayoutGroup>().Add<TabManager>();
            });
            RevealTemplates::BuildScrollView(
                c, "Content/Rewards", {0, -40}, {680, 440}, RevealTemplates::ScrollAxis::Vertical,
                [](TreeBuilder& content) {
                    // Anchored across the top edge with its pivot at the top left, so the content
                    // grows downwards from there. Its own height starts at zero.
                    content.Rect({0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
                },
                [](TreeBuilder& view) {
                    view.Add<GridPoolGroup>([](GridPoolGroup& g) {
                        g.m_CellSize = {120, 120};
                        g.m_Spacing = {10, 10};
                        // Five cells of 120 with four gaps of 10 need 640 units, which fits the
                        // 680-wide view. A sixth column would need 770.
                        g.m_ConstraintCount = 5;
                        // The only cell prefab. The cell callback in PopupEasterPrayRewards::Awake
                        // expects GameItem on each cell and skips one that lacks it.
                        g.m_CellPrefabs = {engine::Resources::LoadTemplate(GameItem::kTemplatePath)};
                    });
                    view.Ref(&GridPoolGroup::m_ScrollRect, "Content/Rewards");
                });
            ButtonChild(c, "ButtonClose", {350, 270}, {56, 56});
        });
}

}  // namespace

// The entry point of these builders. It has to run before one of the panels or popups is loaded by
// its template path.
void RegisterShelterPanels() {
    RegisterShelterMission();
    RegisterEasterPray();
}

}  // namespace KvEventTemplates
