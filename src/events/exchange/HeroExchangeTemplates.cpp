/*
 * Describes the node trees of the hero exchange panel, with its snapping carousel, and of the
 * mission reward popup, with its pooled reward strip. Ref and BindClick find nodes by path, so
 * those strings and the Child names have to change together. RegisterAll also ties the hero
 * exchange event to its panel: the loader given to PopupGameEvents finds the panel on the object
 * it receives and passes it the url and the typed event data.
 */
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Mask.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "events/BoxGameEventInfo.h"
#include "events/PopupGameEvents.h"
#include "events/exchange/PanelExchangeHeroEvent.h"
#include "events/exchange/ScrollSnap.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/HorizontalPoolGroup.h"
#include "frame/popups/DialogTemplates.h"

namespace HeroExchangeTemplates {

using namespace DialogTemplates;

void RegisterAll() {
    engine::Templates::Register(PanelExchangeHeroEvent::kTemplatePath, [](engine::TreeBuilder& b) {
        using P = PanelExchangeHeroEvent;
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 560});
        b.Add<P>();
        b.Child("ImgBgr", [](engine::TreeBuilder& bg) {
            bg.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Add<engine::Image>();
        });
        BoxGameEventInfo::BuildChild(b, "BoxGameEventInfo");
        b.Child("Carousel", [](engine::TreeBuilder& s) {
            Centred(s, {0, -60}, {280, 440});
            s.Add<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::clear()); });
            s.Add<engine::ScrollView>([](engine::ScrollView& v) { v.SetVertical(false); });
            // Paths start at the template root even inside a nested builder, so the carousel's own
            // name comes first.
            s.Ref(&engine::ScrollView::content, "Carousel/Viewport/Content")
                .Ref(&engine::ScrollView::viewport, "Carousel/Viewport");
            s.Add<ScrollSnap>([](ScrollSnap& snap) {
                // An element is 240 wide in a 280 wide carousel, which leaves 40 beside it.
                // Element_Height equals the height of Content below, so change the two together.
                snap.Element_Width = 240;
                snap.Element_Height = 420;
                snap.Element_Margin = 20;
                snap.Element_Scale = 1;
            });
            s.Ref(&ScrollSnap::prevButton, "ButtonPrev").Ref(&ScrollSnap::nextButton, "ButtonNext");
            s.Child("Viewport", [](engine::TreeBuilder& viewport) {
                viewport.Rect({0, 0}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
                viewport.Add<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::clear()); });
                viewport.Add<engine::Mask>();
                viewport.Child("Content", [](engine::TreeBuilder& content) {
                    content.Rect({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {0, 420});
                });
            });
        });
        // The arrows are children of the root, outside the masked viewport. At x = 200 and 56
        // wide, the right one starts at 172, past the carousel's edge at 140.
        ButtonChild(b, "ButtonPrev", {-200, -60}, {56, 56});
        ButtonChild(b, "ButtonNext", {200, -60}, {56, 56});
        b.Ref(&P::m_ScrollRect, "Carousel").Ref(&P::m_BoxEventInfo, "BoxGameEventInfo").Ref(&P::m_ImgBgr, "ImgBgr");
    });
    engine::Templates::Register(PopupRewardShelterMission::kTemplatePath, [](engine::TreeBuilder& b) {
        using P = PopupRewardShelterMission;
        FrameTemplates::FullScreenImage(b, {0, 0, 0, 0.6f});
        b.Add<P>();
        // Two nodes in this tree are named Content, the popup's body and the scrolled node of the
        // reward strip; the full path keeps them apart.
        b.Ref(&P::m_TitleReward, "Content/TitleReward")
            .Ref(&P::m_TitleReq, "Content/TitleReq")
            .Ref(&P::m_ActionLabel, "Content/ButtonAction/Text")
            .Ref(&P::m_PoolGroupReward, "Content/Rewards")
            .Ref(&P::m_PanelReq, "Content/PanelReq");
        FrameTemplates::BindClick(b, "Content/ButtonAction", &P::ActionClick);
        FrameTemplates::BindClick(b, "Content/ButtonClose", &P::CloseClick);
        b.Child("Content", [](engine::TreeBuilder& c) {
            Centred(c, {0, 0}, {680, 600});
            c.Add<engine::Image>();
            TextChild(c, "TitleReward", {0, 260}, {600, 36}, 26);
            c.Child("Rewards", [](engine::TreeBuilder& list) {
                Centred(list, {0, 170}, {600, 120});
                list.Add<engine::ScrollView>([](engine::ScrollView& s) { s.SetVertical(false); });
                list.Ref(&engine::ScrollView::content, "Content/Rewards/Viewport/Content")
                    .Ref(&engine::ScrollView::viewport, "Content/Rewards/Viewport");
                list.Add<HorizontalPoolGroup>([](HorizontalPoolGroup& g) {
                    // A 110 wide cell plus 8 spacing repeats every 118, so the 600 wide strip
                    // holds five whole cells (5 * 110 + 4 * 8 = 582) and longer reward lists rely
                    // on scrolling.
                    g.m_CellSize = {110, 110};
                    g.m_Spacing = {8, 0};
                    g.m_CellPrefabs = {engine::Resources::LoadTemplate(PopupRewardShelterMission::kGameItemPath)};
                });
                list.Ref(&HorizontalPoolGroup::m_ScrollRect, "Content/Rewards");
                list.Child("Viewport", [](engine::TreeBuilder& viewport) {
                    viewport.Rect({0, 0}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
                    viewport.Add<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::clear()); });
                    viewport.Add<engine::Mask>();
                    viewport.Child("Content", [](engine::TreeBuilder& content) {
                        content.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, 0});
                    });
                });
            });
            TextChild(c, "TitleReq", {0, 80}, {600, 32}, 22);
            // Built without children; the layout group lines up whatever is later placed under
            // m_PanelReq.
            c.Child("PanelReq", [](engine::TreeBuilder& p) {
                Centred(p, {0, -60}, {640, 160});
                p.Add<engine::HorizontalLayoutGroup>();
            });
            // The label has to be named Text because m_ActionLabel is bound to
            // Content/ButtonAction/Text.
            ButtonChild(c, "ButtonAction", {0, -240}, {220, 64}, "Text");
            ButtonChild(c, "ButtonClose", {310, 270}, {56, 56});
        });
    });
    PopupGameEvents::RegisterPanel(
        GameEventInfo::EVENT_EXCHANGE_HERO, PanelExchangeHeroEvent::kTemplatePath,
        [](engine::SceneObject* go, std::shared_ptr<GameEventData> detail, const std::string& url, bool) {
            // Both lookups have to succeed before anything is loaded. The object may be null or
            // lack the panel, and the cast gives null for an absent detail or one of another event
            // type; the callback then does nothing.
            auto* panel = go ? go->Get<PanelExchangeHeroEvent>() : nullptr;
            auto typed = std::dynamic_pointer_cast<GameExchangeHeroEvent>(detail);
            if (panel && typed) panel->LoadEventData(url, std::move(typed));
        });
}

}  // namespace HeroExchangeTemplates
