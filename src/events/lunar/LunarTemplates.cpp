// The built-in templates of the lunar-new-year popup and its lucky-money tab.
#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "events/lunar/LunarNewYearPopup.h"
#include "events/lunar/PopupShowListRewardRandom.h"
#include "events/lunar/Tab1LunarEvent.h"
#include "events/lunar/Tab2LunarEvent.h"
#include "events/lunar/Tab3LunarEvent.h"
#include "events/lunar/Tab4LunarEvent.h"
#include "engine/Outline.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "events/travel/PanelTravelEvent.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "state/cells/ItemBonusShow.h"

namespace {

using engine::TreeBuilder;
using namespace DialogTemplates;

// Builder and binder both count to this value: Tab1 makes Bot0 to Bot2 and the link below looks up
// the same names. A fourth hero needs the value raised and a new spacing in Tab1, where the three
// fill the width.
constexpr int kHeroes = 3;
// Shared in the same way by the objects Chest0 to Chest3 and the loops that bind and click them.
constexpr int kChests = 4;
// A path from the popup's root. The builder adds the tab as plain "Tab1" to the content object, so
// the binder reaches it with "Content/" in front.
constexpr const char* kTab1 = "Content/Tab1";

// A click on the button at path calls fn on the component C of the object at owner.
template <class C>
void ClickTo(TreeBuilder& b, const std::string& owner, const std::string& path, std::function<void(C&)> fn) {
    // The link callback captures the root pointer and copies of owner and fn, so nothing in it
    // refers to the locals of ClickTo once that has returned.
    engine::SceneObject* root = b.object();
    b.Link(path, [root, owner, fn](engine::SceneObject* target) {
        auto* button = target->Get<engine::Button>();
        // An empty owner means the root itself, which is how the tab buttons reach the popup
        // component. Otherwise owner, like path, is counted from the root and not from the button.
        engine::SceneObject* at = owner.empty() ? root : root->FindChild(owner);
        C* c = at ? at->Get<C>() : nullptr;
        if (!button || !c) return false;
        engine::Ref<C> ref(c);
        // The listener keeps a Ref and tests it on each click, so a click that comes after the
        // component is gone does nothing. fn is copied in as well, which lets callers pass lambdas
        // that hold an index.
        button->onClick.AddListener([ref, fn] {
            if (ref) fn(*ref.get());
        });
        return true;
    });
}

// Builds the lucky-money tab. The component sits on the tab object while the visible parts sit
// under Content, so hiding Content does not deactivate the object that receives the server
// replies. The child names are a contract with the binder in RegisterTemplates: a name changed
// here must be changed there too, or the field stays empty.
void Tab1(TreeBuilder& t) {
    Centred(t, {0, -30}, {1000, 520});
    // The reward line's template is loaded here because it is no child of the tab:
    // Tab1LunarEvent::ShowBonus makes a new copy of it for each item received.
    t.Add<Tab1LunarEvent>([](Tab1LunarEvent& tab) {
        tab.m_GoItemBonusShow = engine::Resources::LoadTemplate(PanelTravelEvent::kItemBonusShowPath);
    });
    t.Child("Content", [](TreeBuilder& c) {
        Centred(c, {0, 0}, {1000, 520});
        TextChild(c, "Title", {0, 230}, {600, 40}, 28);
        TextChild(c, "TimeRemain", {380, 230}, {200, 32}, 20);
        ImageChild(c, "ImageBag", {-420, 170}, {56, 56});
        TextChild(c, "TextIndexBag", {-360, 170}, {80, 32}, 22);
        ButtonChild(c, "ButtonBuyBag", {-260, 170}, {120, 56}, "Text");
        ButtonChild(c, "ButtonHelp", {460, 170}, {48, 48});
        TextChild(c, "TextPoint", {0, -200}, {400, 32}, 20);
        // Parent of the reward lines that ShowBonus adds one after another; the layout group
        // stacks them, so the lines carry no position of their own.
        c.Child("Bonus", [](TreeBuilder& bonus) {
            Centred(bonus, {0, 40}, {300, 300});
            bonus.Add<engine::VerticalLayoutGroup>();
        });
        for (int i = 0; i < kHeroes; ++i)
            c.Child("Bot" + std::to_string(i), [i](TreeBuilder& bot) {
                // Index 0, 1 and 2 give x = -300, 0 and 300. At 260 wide, that leaves 40 between
                // neighbours.
                Centred(bot, {-300.f + 300.f * static_cast<float>(i), 20}, {260, 260});
                // The whole figure is a button that opens the reward preview. ButtonSend further
                // down is a separate button with its own handler.
                bot.Add<engine::Image>().Add<engine::Button>();
                // Name has to stay a direct child of the figure: SetDataView hides a figure
                // without a hero by switching off the parent of this text. Wrapped in another
                // object, only the wrapper would disappear.
                TextChild(bot, "Name", {0, 110}, {240, 32}, 22);
                ImageChild(bot, "ImageLixi", {-60, -60}, {40, 40});
                TextChild(bot, "IndexLixi", {-10, -60}, {60, 28}, 18);
                TextChild(bot, "Round", {70, -60}, {100, 28}, 18);
                TextChild(bot, "Affection", {0, -90}, {200, 28}, 18);
                bot.Child("Slider", [](TreeBuilder& s) {
                    Centred(s, {0, -115}, {200, 16});
                    s.Add<engine::Slider>();
                });
                ButtonChild(bot, "ButtonSend", {0, -150}, {140, 48}, "Text");
            });
        for (int i = 0; i < kChests; ++i)
            c.Child("Chest" + std::to_string(i), [i](TreeBuilder& chest) {
                // The four chests stand at x = -300, -100, 100 and 300.
                Centred(chest, {-300.f + 200.f * static_cast<float>(i), -150}, {72, 72});
                // The picture is on the chest object itself, so switching off the image's object
                // also takes the button and the threshold text with it.
                chest.Add<engine::Image>().Add<engine::Button>();
                TextChild(chest, "Threshold", {0, -44}, {100, 24}, 16);
            });
    });
}

void Tab2(TreeBuilder& t) {
    Centred(t, {0, -30}, {1000, 520});
    t.Add<Tab2LunarEvent>();
    t.Child("Content", [](TreeBuilder& c) {
        Centred(c, {0, 0}, {1000, 520});
        TextChild(c, "Title", {0, 230}, {600, 40}, 28);
        TextChild(c, "TimeRemain", {380, 230}, {200, 32}, 20);
        ButtonChild(c, "ButtonHelp", {460, 170}, {48, 48});
        for (int i = 0; i < 2; ++i)
            c.Child("Coin" + std::to_string(i), [i](TreeBuilder& coin) {
                // The two coins stand at x = -420 and -280; each value text lies 60 to the right
                // of its coin, inside that step of 140.
                Centred(coin, {-420.f + 140.f * static_cast<float>(i), 170}, {48, 48});
                coin.Add<engine::Image>();
                TextChild(coin, "Value", {60, 0}, {80, 32}, 20);
            });
        c.Child("Panel", [](TreeBuilder& p) {
            Centred(p, {0, -60}, {960, 380});
            // The panel component gets its list from the binder, which looks up List below this
            // object and stores its pool group in m_PoolGroup.
            p.Add<PanelCenterTab2LunarEvent>();
            // The path is written out from the popup's root although the list is a child of p, so
            // renaming Tab2, Content or Panel means changing this string too. The size 940 by 130
            // repeats the rect of the cell template in RegisterCellTab2; keep the two equal.
            VerticalPoolGroupTemplates::ListChild(p, "Content/Tab2/Content/Panel/List", {0, 0}, {960, 380},
                                                  {940, 130}, CellTab2LunarEvent::kTemplatePath);
        });
    });
}

void Tab3(TreeBuilder& t) {
    Centred(t, {0, -30}, {1000, 520});
    t.Add<Tab3LunarEvent>();
    t.Child("Content", [](TreeBuilder& c) {
        Centred(c, {0, 0}, {1000, 520});
        TextChild(c, "Title", {0, 230}, {600, 40}, 28);
        TextChild(c, "TimeRemain", {380, 230}, {200, 32}, 20);
        // One coin here instead of the numbered pair of the second tab, so its name carries no
        // index.
        c.Child("Coin", [](TreeBuilder& coin) {
            Centred(coin, {-420, 170}, {48, 48});
            coin.Add<engine::Image>();
            TextChild(coin, "Value", {60, 0}, {80, 32}, 20);
        });
        ButtonChild(c, "ButtonBuyItem", {-260, 170}, {120, 56}, "Text");
        ButtonChild(c, "ButtonEvent", {400, 170}, {160, 56}, "Text");
        c.Child("Panel", [](TreeBuilder& p) {
            Centred(p, {0, -60}, {960, 380});
            p.Add<PanelCenterTab3LunarEvent>();
            // Same rule as in Tab2: a full path from the root, and a cell size equal to the rect
            // in RegisterCellTab3.
            VerticalPoolGroupTemplates::ListChild(p, "Content/Tab3/Content/Panel/List", {0, 0}, {960, 380},
                                                  {940, 130}, CellTab3LunarEvent::kTemplatePath);
        });
    });
}

void Tab4(TreeBuilder& t) {
    Centred(t, {0, -30}, {1000, 520});
    t.Add<Tab4LunarEvent>();
    t.Child("Content", [](TreeBuilder& c) {
        Centred(c, {0, 0}, {1000, 520});
        TextChild(c, "Title", {0, 230}, {600, 40}, 28);
        TextChild(c, "TimeRemain", {380, 230}, {200, 32}, 20);
        TextChild(c, "DescTop", {0, 190}, {800, 32}, 20);
        for (int i = 0; i < 2; ++i)
            c.Child("Pack" + std::to_string(i), [i](TreeBuilder& p) {
                // Index 0 and 1 give x = -240 and 240. At 440 wide the packs span -460 to -20 and
                // 20 to 460, which leaves a gap of 40 in the middle.
                Centred(p, {-240.f + 480.f * static_cast<float>(i), -40}, {440, 380});
                p.Add<engine::Image>();
                TextChild(p, "Title", {0, 160}, {400, 32}, 22);
                TextChild(p, "Exp", {150, 120}, {100, 28}, 18);
                TextChild(p, "Limit", {0, -110}, {300, 28}, 18);
                // An empty row; the binder hands it to the tab as the last value of the pack's
                // entry.
                p.Child("Rewards", [](TreeBuilder& r) {
                    Centred(r, {0, 20}, {400, 110});
                    r.Add<engine::HorizontalLayoutGroup>([](engine::HorizontalLayoutGroup& h) { h.SetSpacing(6); });
                });
                ButtonChild(p, "ButtonBuy", {0, -160}, {200, 56}, "Text");
            });
    });
}

// Registers the exchange row of the second tab: what is given on the left, what is received on the
// right, and the button at the end. The list in Tab2 refers to it by kTemplatePath.
void RegisterCellTab2() {
    engine::Templates::Register(CellTab2LunarEvent::kTemplatePath, [](TreeBuilder& b) {
        using C = CellTab2LunarEvent;
        b.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {940, 130}).Add<engine::Image>().Add<C>();
        // These paths name children that are added further down, so they count on being resolved
        // after the builder has run. m_TextButton and m_TextAttack both point at the button's
        // caption object; moving the caption means changing two paths.
        b.Ref(&C::m_TextLimit, "TextLimit")
            .Ref(&C::m_GoParentFrom, "From")
            .Ref(&C::m_GoParentTo, "To")
            .Ref(&C::m_Plus, "Plus")
            .Ref(&C::m_ImgButtonAttack, "ButtonExchange")
            .Ref(&C::m_TextButton, "ButtonExchange/Text")
            .Ref(&C::m_TextAttack, "ButtonExchange/Text");
        for (const char* side : {"From", "To"})
            b.Child(side, [side](TreeBuilder& g) {
                // side is a const char*, so it is turned into a string to compare the text and not
                // the pointers. From lands at -280 and To at 80; with a width of 300 they span
                // -430 to -130 and -70 to 230, and the plus sign at -100 sits in the gap.
                Centred(g, {std::string(side) == "From" ? -280.f : 80.f, 0}, {300, 110});
                g.Add<engine::HorizontalLayoutGroup>([](engine::HorizontalLayoutGroup& h) { h.SetSpacing(6); });
            });
        ImageChild(b, "Plus", {-100, 0}, {32, 32});
        TextChild(b, "TextLimit", {340, 40}, {200, 28}, 18);
        ButtonChild(b, "ButtonExchange", {340, -20}, {180, 56}, "Text");
        // ButtonChild creates the caption, so the outline is added afterwards through its path.
        b.Link("ButtonExchange/Text", [](engine::SceneObject* text) {
            text->Add<engine::Outline>();
            return true;
        });
        FrameTemplates::BindClick(b, "ButtonExchange", &C::ExchangeButtonClick);
    });
}

// Registers the shop row of the third tab. It differs from the exchange row in having a price in
// one currency, picture and number, where the other has the From group and the plus sign.
void RegisterCellTab3() {
    engine::Templates::Register(CellTab3LunarEvent::kTemplatePath, [](TreeBuilder& b) {
        using C = CellTab3LunarEvent;
        b.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {940, 130}).Add<engine::Image>().Add<C>();
        b.Ref(&C::m_TextLimit, "TextLimit")
            .Ref(&C::m_GoParentTo, "To")
            .Ref(&C::m_ImgGem, "Price")
            .Ref(&C::m_IndexGem, "Price/Value")
            .Ref(&C::m_ImgButtonAttack, "ButtonExchange")
            .Ref(&C::m_TextButton, "ButtonExchange/Text")
            .Ref(&C::m_TextAttack, "ButtonExchange/Text");
        // With a single group the rewards get 400 instead of 300 and span -400 to 0, clear of the
        // price at 120.
        b.Child("To", [](TreeBuilder& g) {
            Centred(g, {-200, 0}, {400, 110});
            g.Add<engine::HorizontalLayoutGroup>([](engine::HorizontalLayoutGroup& h) { h.SetSpacing(6); });
        });
        b.Child("Price", [](TreeBuilder& p) {
            Centred(p, {120, 0}, {40, 40});
            p.Add<engine::Image>();
            // Bound as "Price/Value", so it has to remain a child of the price picture.
            TextChild(p, "Value", {60, 0}, {80, 28}, 18);
        });
        TextChild(b, "TextLimit", {340, 40}, {200, 28}, 18);
        ButtonChild(b, "ButtonExchange", {340, -20}, {180, 56}, "Text");
        b.Link("ButtonExchange/Text", [](engine::SceneObject* text) {
            text->Add<engine::Outline>();
            return true;
        });
        FrameTemplates::BindClick(b, "ButtonExchange", &C::ExchangeButtonClick);
    });
}

}  // namespace

// Registers the popup together with what it refers to by path: the reward preview that the first
// tab opens and the cells of the second and third tab's lists. One call of this method covers the
// event's own templates.
void LunarNewYearPopup::RegisterTemplates() {
    PopupShowListRewardRandom::RegisterTemplate();
    RegisterCellTab2();
    RegisterCellTab3();
    // The first lambda binds and the second builds the children of Content. What the second names
    // "Tab1" is therefore "Content/Tab1" in the first.
    RegisterDialog<LunarNewYearPopup>(
        kTemplatePath, {1100, 660},
        [](TreeBuilder& b) {
            using T = Tab1LunarEvent;
            const std::string tab = kTab1;
            const std::string content = tab + "/Content";
            engine::SceneObject* root = b.object();
            // The first tab uses two links, one to enter it in the popup's lists and one to fill
            // its fields. The order of the links for the four tabs matters: it puts them at
            // positions 0 to 3 of m_GoListTab, the numbers the tab buttons pass to ShowTab.
            b.Link(tab, [root](engine::SceneObject* target) {
                auto* popup = root->Get<LunarNewYearPopup>();
                auto* t = target->Get<T>();
                if (!popup || !t) return false;
                popup->m_GoListTab.emplace_back(t);
                // The tab's content: hidden with the others, shown by the tab's own reply.
                if (engine::SceneObject* content = target->FindChild("Content"))
                    popup->m_GoListContent.emplace_back(content);
                return true;
            });
            b.Link(tab, [content](engine::SceneObject* target) {
                auto* t = target->Get<T>();
                if (!t) return false;
                // A missing object or component gives an empty Ref and does not fail the link.
                // Tab1LunarEvent tests these fields before it uses them, so a lost child costs one
                // widget and not the tab.
                auto text = [&](const std::string& p) -> engine::Ref<engine::Text> {
                    engine::SceneObject* go = target->FindChild(p);
                    return engine::Ref<engine::Text>(go ? go->Get<engine::Text>() : nullptr);
                };
                auto image = [&](const std::string& p) -> engine::Ref<engine::Image> {
                    engine::SceneObject* go = target->FindChild(p);
                    return engine::Ref<engine::Image>(go ? go->Get<engine::Image>() : nullptr);
                };
                t->m_GoContent = engine::Ref<engine::SceneObject>(target->FindChild("Content"));
                t->m_TextTiltle = text("Content/Title");
                t->m_TimeRemain = text("Content/TimeRemain");
                t->m_ImageBag = image("Content/ImageBag");
                t->m_TextIndexBag = text("Content/TextIndexBag");
                t->m_TextPoint = text("Content/TextPoint");
                t->m_TrfBonus = engine::Ref<engine::SceneObject>(target->FindChild("Content/Bonus"));
                // Emptied first, so that binding the same tab again would not append a second set
                // of figures behind the first.
                t->m_Bot.clear();
                for (int i = 0; i < kHeroes; ++i) {
                    const std::string bot = "Content/Bot" + std::to_string(i) + "/";
                    SetDataBot widget;
                    widget.m_NameBot = text(bot + "Name");
                    widget.m_ImageLixi = image(bot + "ImageLixi");
                    widget.m_IndexLixi = text(bot + "IndexLixi");
                    widget.m_TextRound = text(bot + "Round");
                    widget.m_TextAffection = text(bot + "Affection");
                    engine::SceneObject* slider = target->FindChild(bot + "Slider");
                    widget.m_Slider = engine::Ref<engine::Slider>(slider ? slider->Get<engine::Slider>() : nullptr);
                    // Pushed even when some of its parts were not found. Position i must stay
                    // figure i, since SetDataView pairs it with listHero[i] and the clicks below
                    // send the same i.
                    t->m_Bot.push_back(widget);
                }
                t->m_Reward.clear();
                for (int i = 0; i < kChests; ++i) {
                    const std::string chest = "Content/Chest" + std::to_string(i);
                    // The values are given by position: picture first, threshold text second.
                    t->m_Reward.push_back({image(chest), text(chest + "/Threshold")});
                }
                // Hidden until the first content reply.
                if (t->m_GoContent) t->m_GoContent->SetActive(false);
                return true;
            });
            // Both paths start at the root: the first finds the object with the tab component, the
            // second the button.
            ClickTo<T>(b, tab, content + "/ButtonBuyBag", [](T& t) { t.ButtonBuyBagClick(); });
            ClickTo<T>(b, tab, content + "/ButtonHelp", [](T& t) { t.HelpClick(); });
            for (int i = 0; i < kHeroes; ++i) {
                const std::string bot = content + "/Bot" + std::to_string(i);
                // i is captured by value, so each listener keeps its own number; a reference would
                // point at a loop variable that no longer exists when the click comes.
                ClickTo<T>(b, tab, bot, [i](T& t) { t.ButtonPlayerClick(i); });
                ClickTo<T>(b, tab, bot + "/ButtonSend", [i](T& t) { t.ButtonSendLixiClick(i); });
            }
            // The chest number is the index into listPoint. ButtonRewardClick checks it, because
            // the server may send fewer thresholds than there are chests.
            for (int i = 0; i < kChests; ++i)
                ClickTo<T>(b, tab, content + "/Chest" + std::to_string(i), [i](T& t) { t.ButtonRewardClick(i); });
            // The empty owner selects the popup on the root. The number is the tab's position in
            // m_GoListTab.
            ClickTo<LunarNewYearPopup>(b, "", "Content/TabButton0", [](LunarNewYearPopup& p) { p.ShowTab(0); });
            ClickTo<LunarNewYearPopup>(b, "", "Content/TabButton1", [](LunarNewYearPopup& p) { p.ShowTab(1); });
            // Unlike the first tab, this one is entered in the lists and filled in a single link.
            b.Link("Content/Tab2", [root](engine::SceneObject* target) {
                auto* popup = root->Get<LunarNewYearPopup>();
                auto* t = target->Get<Tab2LunarEvent>();
                engine::SceneObject* content = target->FindChild("Content");
                // Checked before anything is pushed, so a failed link leaves both lists as they
                // were and never adds a tab without its content.
                if (!popup || !t || !content) return false;
                popup->m_GoListTab.emplace_back(t);
                popup->m_GoListContent.emplace_back(content);
                auto text = [target](const std::string& p) {
                    engine::SceneObject* go = target->FindChild(p);
                    return engine::Ref<engine::Text>(go ? go->Get<engine::Text>() : nullptr);
                };
                t->m_GoContent = engine::Ref<engine::SceneObject>(content);
                t->m_TextTiltle = text("Content/Title");
                t->m_TimeRemain = text("Content/TimeRemain");
                for (int i = 0; i < 2; ++i) {
                    engine::SceneObject* coin = target->FindChild("Content/Coin" + std::to_string(i));
                    // One entry per coin even if its object is missing, which keeps the index
                    // equal to the coin's number.
                    t->m_Coin.push_back({engine::Ref<engine::Image>(coin ? coin->Get<engine::Image>() : nullptr),
                                         text("Content/Coin" + std::to_string(i) + "/Value")});
                }
                engine::SceneObject* panel = target->FindChild("Content/Panel");
                // center becomes null when the panel or its component is missing. The tab then
                // gets an empty Ref, and the list below is left unbound.
                auto* center = panel ? panel->Get<PanelCenterTab2LunarEvent>() : nullptr;
                t->m_GoPanelShowList = engine::Ref<PanelCenterTab2LunarEvent>(center);
                engine::SceneObject* list = target->FindChild("Content/Panel/List");
                if (center && list) center->m_PoolGroup = engine::Ref<VerticalPoolGroup>(list->Get<VerticalPoolGroup>());
                return true;
            });
            ClickTo<LunarNewYearPopup>(b, "", "Content/TabButton2", [](LunarNewYearPopup& p) { p.ShowTab(2); });
            b.Link("Content/Tab3", [root](engine::SceneObject* target) {
                auto* popup = root->Get<LunarNewYearPopup>();
                auto* t = target->Get<Tab3LunarEvent>();
                engine::SceneObject* content = target->FindChild("Content");
                if (!popup || !t || !content) return false;
                while (popup->m_GoListTab.size() < 2) popup->m_GoListTab.emplace_back();
                // The loop above fills up with empty entries so that this tab lands at position 2
                // even if an earlier one was not bound: with only Tab1 present, one empty entry
                // goes in at 1. Code that walks m_GoListTab must therefore expect empty Refs.
                popup->m_GoListTab.emplace_back(t);
                // This list is not filled up, so its positions can differ from the tab numbers;
                // use it to reach the contents as a group and not by tab index.
                popup->m_GoListContent.emplace_back(content);
                auto text = [target](const std::string& p) {
                    engine::SceneObject* go = target->FindChild(p);
                    return engine::Ref<engine::Text>(go ? go->Get<engine::Text>() : nullptr);
                };
                t->m_GoContent = engine::Ref<engine::SceneObject>(content);
                t->m_TextTiltle = text("Content/Title");
                t->m_TimeRemain = text("Content/TimeRemain");
                engine::SceneObject* coin = target->FindChild("Content/Coin");
                t->m_ImgCoin = engine::Ref<engine::Image>(coin ? coin->Get<engine::Image>() : nullptr);
                t->m_IndexCoin = text("Content/Coin/Value");
                engine::SceneObject* panel = target->FindChild("Content/Panel");
                auto* center = panel ? panel->Get<PanelCenterTab3LunarEvent>() : nullptr;
                t->m_GoPanelShowList = engine::Ref<PanelCenterTab3LunarEvent>(center);
                engine::SceneObject* list = target->FindChild("Content/Panel/List");
                if (center && list) center->m_PoolGroup = engine::Ref<VerticalPoolGroup>(list->Get<VerticalPoolGroup>());
                // Starts hidden, as the first tab's content does, so the unfilled widgets are not
                // seen when the popup opens.
                content->SetActive(false);
                return true;
            });
            // The handler is on the Tab3 object, not on the root, hence the owner path.
            ClickTo<Tab3LunarEvent>(b, "Content/Tab3", "Content/Tab3/Content/ButtonBuyItem",
                                    [](Tab3LunarEvent& t) { t.ButtonBuyItemClick(); });
            ClickTo<Tab3LunarEvent>(b, "Content/Tab3", "Content/Tab3/Content/ButtonEvent",
                                    [](Tab3LunarEvent& t) { t.ButtonEventClick(); });
            ClickTo<LunarNewYearPopup>(b, "", "Content/TabButton3", [](LunarNewYearPopup& p) { p.ShowTab(3); });
            b.Link("Content/Tab4", [root](engine::SceneObject* target) {
                auto* popup = root->Get<LunarNewYearPopup>();
                auto* t = target->Get<Tab4LunarEvent>();
                engine::SceneObject* content = target->FindChild("Content");
                if (!popup || !t || !content) return false;
                while (popup->m_GoListTab.size() < 3) popup->m_GoListTab.emplace_back();
                // Filled up to three entries first, for the same reason as in the third tab; this
                // one has to be at position 3.
                popup->m_GoListTab.emplace_back(t);
                popup->m_GoListContent.emplace_back(content);
                auto text = [target](const std::string& p) {
                    engine::SceneObject* go = target->FindChild(p);
                    return engine::Ref<engine::Text>(go ? go->Get<engine::Text>() : nullptr);
                };
                auto image = [target](const std::string& p) {
                    engine::SceneObject* go = target->FindChild(p);
                    return engine::Ref<engine::Image>(go ? go->Get<engine::Image>() : nullptr);
                };
                t->m_GoContent = engine::Ref<engine::SceneObject>(content);
                t->m_TextTiltle = text("Content/Title");
                // The object has the same name as in the other tabs, but this tab keeps it in a
                // field of another name.
                t->m_TextTimeCountDown = text("Content/TimeRemain");
                t->m_TextDescTop = text("Content/DescTop");
                for (int i = 0; i < 2; ++i) {
                    const std::string p = "Content/Pack" + std::to_string(i) + "/";
                    // Seven values by position: experience, title, button picture, button caption,
                    // limit, pack background, reward row. Four of them are text Refs, so two of
                    // those swapped would still compile and show up in the wrong place. p ends in
                    // a slash, which is why the background's path is put together without it.
                    t->m_dataPack.push_back({text(p + "Exp"), text(p + "Title"), image(p + "ButtonBuy"),
                                             text(p + "ButtonBuy/Text"), text(p + "Limit"),
                                             image("Content/Pack" + std::to_string(i)),
                                             engine::Ref<engine::SceneObject>(target->FindChild(p + "Rewards"))});
                }
                content->SetActive(false);
                return true;
            });
            // The pack number goes to BuyPack and matches the position in m_dataPack, since both
            // loops run over the same 0 and 1.
            for (int i = 0; i < 2; ++i)
                ClickTo<Tab4LunarEvent>(b, "Content/Tab4", "Content/Tab4/Content/Pack" + std::to_string(i) + "/ButtonBuy",
                                        [i](Tab4LunarEvent& t) { t.BuyPack(i); });
            ClickTo<Tab2LunarEvent>(b, "Content/Tab2", "Content/Tab2/Content/ButtonHelp", [](Tab2LunarEvent& t) { t.HelpClick(); });
            // These two handlers are members of the popup that take no argument, so BindClick is
            // enough. ClickTo serves handlers that take an index or live on a tab object.
            FrameTemplates::BindClick(b, "Content/ButtonHome", &LunarNewYearPopup::BtnBackHome);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &LunarNewYearPopup::ClosePopup);
        },
        [](TreeBuilder& c) {
            ImageChild(c, "ImageBgr", {0, 0}, {1100, 660});
            // The tab buttons are 180 wide and 200 apart, from -420 to 180, which leaves 20
            // between them. Their names are the paths that the ClickTo calls above look up.
            ButtonChild(c, "TabButton0", {-420, 290}, {180, 56}, "Text");
            ButtonChild(c, "TabButton1", {-220, 290}, {180, 56}, "Text");
            ButtonChild(c, "TabButton2", {-20, 290}, {180, 56}, "Text");
            ButtonChild(c, "TabButton3", {180, 290}, {180, 56}, "Text");
            ButtonChild(c, "ButtonHome", {-520, 290}, {56, 56});
            ButtonChild(c, "ButtonClose", {520, 290}, {56, 56});
            // The four tabs share one place and size, 1000 by 520 at (0, -30), so they overlap;
            // the popup depends on showing one content at a time.
            c.Child("Tab1", Tab1);
            c.Child("Tab2", Tab2);
            c.Child("Tab3", Tab3);
            c.Child("Tab4", Tab4);
        });
}
