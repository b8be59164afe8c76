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
#include "events/travel/PanelTravelEvent.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "state/cells/ItemBonusShow.h"

namespace {

using engine::TreeBuilder;
using namespace DialogTemplates;

constexpr int kHeroes = 3;
constexpr int kChests = 4;
constexpr const char* kTab1 = "Content/Tab1";

// A click on the button at path calls fn on the component C of the object at owner.
template <class C>
void ClickTo(TreeBuilder& b, const std::string& owner, const std::string& path, std::function<void(C&)> fn) {
    engine::SceneObject* root = b.object();
    b.Link(path, [root, owner, fn](engine::SceneObject* target) {
        auto* button = target->Get<engine::Button>();
        engine::SceneObject* at = owner.empty() ? root : root->FindChild(owner);
        C* c = at ? at->Get<C>() : nullptr;
        if (!button || !c) return false;
        engine::Ref<C> ref(c);
        button->onClick.AddListener([ref, fn] {
            if (ref) fn(*ref.get());
        });
        return true;
    });
}

void Tab1(TreeBuilder& t) {
    Centred(t, {0, -30}, {1000, 520});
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
        c.Child("Bonus", [](TreeBuilder& bonus) {
            Centred(bonus, {0, 40}, {300, 300});
            bonus.Add<engine::VerticalLayoutGroup>();
        });
        for (int i = 0; i < kHeroes; ++i)
            c.Child("Bot" + std::to_string(i), [i](TreeBuilder& bot) {
                Centred(bot, {-300.f + 300.f * static_cast<float>(i), 20}, {260, 260});
                bot.Add<engine::Image>().Add<engine::Button>();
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
                Centred(chest, {-300.f + 200.f * static_cast<float>(i), -150}, {72, 72});
                chest.Add<engine::Image>().Add<engine::Button>();
                TextChild(chest, "Threshold", {0, -44}, {100, 24}, 16);
            });
    });
}

}  // namespace

void LunarNewYearPopup::RegisterTemplates() {
    PopupShowListRewardRandom::RegisterTemplate();
    RegisterDialog<LunarNewYearPopup>(
        kTemplatePath, {1100, 660},
        [](TreeBuilder& b) {
            using T = Tab1LunarEvent;
            const std::string tab = kTab1;
            const std::string content = tab + "/Content";
            engine::SceneObject* root = b.object();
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
                    t->m_Bot.push_back(widget);
                }
                t->m_Reward.clear();
                for (int i = 0; i < kChests; ++i) {
                    const std::string chest = "Content/Chest" + std::to_string(i);
                    t->m_Reward.push_back({image(chest), text(chest + "/Threshold")});
                }
                // Hidden until the first content reply.
                if (t->m_GoContent) t->m_GoContent->SetActive(false);
                return true;
            });
            ClickTo<T>(b, tab, content + "/ButtonBuyBag", [](T& t) { t.ButtonBuyBagClick(); });
            ClickTo<T>(b, tab, content + "/ButtonHelp", [](T& t) { t.HelpClick(); });
            for (int i = 0; i < kHeroes; ++i) {
                const std::string bot = content + "/Bot" + std::to_string(i);
                ClickTo<T>(b, tab, bot, [i](T& t) { t.ButtonPlayerClick(i); });
                ClickTo<T>(b, tab, bot + "/ButtonSend", [i](T& t) { t.ButtonSendLixiClick(i); });
            }
            for (int i = 0; i < kChests; ++i)
                ClickTo<T>(b, tab, content + "/Chest" + std::to_string(i), [i](T& t) { t.ButtonRewardClick(i); });
            ClickTo<LunarNewYearPopup>(b, "", "Content/TabButton0", [](LunarNewYearPopup& p) { p.ShowTab(0); });
            FrameTemplates::BindClick(b, "Content/ButtonHome", &LunarNewYearPopup::BtnBackHome);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &LunarNewYearPopup::ClosePopup);
        },
        [](TreeBuilder& c) {
            ImageChild(c, "ImageBgr", {0, 0}, {1100, 660});
            ButtonChild(c, "TabButton0", {-420, 290}, {180, 56}, "Text");
            ButtonChild(c, "ButtonHome", {-520, 290}, {56, 56});
            ButtonChild(c, "ButtonClose", {520, 290}, {56, 56});
            c.Child("Tab1", Tab1);
        });
}
