/*
 * Registers the layouts of the pray panel and its information popup, and ties the panel to its
 * event type. The builders lay out fixed nodes and bind them to the members by path; the statue,
 * currency and tab groups are left empty for the panel and popup code to fill. RegisterAll has to
 * run before either template path is instantiated.
 */
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "events/BoxGameEventInfo.h"
#include "events/PopupGameEvents.h"
#include "events/pray/PanelEasterPrayEvent.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/RevealTemplates.h"

namespace PrayTemplates {

using namespace DialogTemplates;

void RegisterAll() {
    engine::Templates::Register(PanelEasterPrayEvent::kTemplatePath, [](engine::TreeBuilder& b) {
        using P = PanelEasterPrayEvent;
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 560});
        // The points are local positions inside "Statues", which is 700 wide, so the side places
        // at x = -260 and 260 lie 90 from its edges. StartTurn needs all eight, in this order
        // around the stage.
        b.Add<P>([](P& p) {
            // The waypoints: P0 the front place, P2 and P6 the side places, P4 behind.
            p.m_ListPoints = {{0, -60, 0},  {160, -40, 0}, {260, 0, 0},  {160, 40, 0},
                              {0, 60, 0},   {-160, 40, 0}, {-260, 0, 0}, {-160, -40, 0}};
            p.m_TimeTransition = 800;
        });
        // These paths must match the child names built below; a renamed child needs its path
        // changed here too.
        b.Ref(&P::m_BoxGameEventInfo, "BoxGameEventInfo")
            .Ref(&P::m_StatueGroup, "Statues")
            .Ref(&P::m_ExchangeGroup, "Currencies")
            .Ref(&P::m_BtnAct1, "ButtonAct1")
            .Ref(&P::m_BtnAct2, "ButtonAct2")
            .Ref(&P::m_FeeActive, "ButtonAct1/Fee")
            .Ref(&P::m_FeeExchange, "ButtonAct2/Fee")
            .Ref(&P::m_IconItemActive, "ButtonAct1/Icon")
            .Ref(&P::m_IconItemExchange, "ButtonAct2/Icon")
            .Ref(&P::m_Limit, "Limit");
        BoxGameEventInfo::BuildChild(b, "BoxGameEventInfo");
        b.Child("Statues", [](engine::TreeBuilder& s) { Centred(s, {0, 20}, {700, 380}); });
        b.Child("Currencies", [](engine::TreeBuilder& c) {
            Centred(c, {300, 240}, {280, 48});
            c.Add<engine::HorizontalLayoutGroup>();
        });
        for (const char* name : {"ButtonAct1", "ButtonAct2"}) {
            // Index 9 is the last character of the name: '1' puts the button at x = -140, and the
            // other name goes to 140.
            const float x = name[9] == '1' ? -140.f : 140.f;
            b.Child(name, [x](engine::TreeBuilder& bt) {
                Centred(bt, {x, -230}, {220, 70});
                bt.Add<engine::Image>().Add<engine::Button>();
                // SetButton finds its caption by searching for a Text among the children, not by
                // name, so keep this child ahead of "Fee".
                TextChild(bt, "Text", {0, 10}, {200, 30}, 22);
                TextChild(bt, "Fee", {-10, -18}, {80, 24}, 18);
                ImageChild(bt, "Icon", {40, -18}, {24, 24});
            });
        }
        TextChild(b, "Limit", {0, -180}, {400, 28}, 18);
    });
    RegisterDialog<PopupInfoStatue>(
        PopupInfoStatue::kTemplatePath, {640, 560},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupInfoStatue::m_TabGroup, "Content/Tabs").Ref(&PopupInfoStatue::m_PoolItem, "Content/Grid");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupInfoStatue::CloseClick);
        },
        [](engine::TreeBuilder& c) {
            // Starts without children, because InitPopup makes the tabs only while this group is
            // empty.
            c.Child("Tabs", [](engine::TreeBuilder& t) {
                Centred(t, {0, 220}, {600, 60});
                t.Add<engine::HorizontalLayoutGroup>();
            });
            // The content is anchored along the top edge of the view, so it grows downwards as
            // rows are added.
            RevealTemplates::BuildScrollView(
                c, "Content/Grid", {0, -40}, {600, 420}, RevealTemplates::ScrollAxis::Vertical,
                [](engine::TreeBuilder& content) { content.Rect({0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0}); },
                [](engine::TreeBuilder& view) {
                    view.Add<GridPoolGroup>([](GridPoolGroup& g) {
                        // Five cells of 110 and four gaps of 8 take 582, which fits the 600-wide
                        // view; a sixth column would not.
                        g.m_CellSize = {110, 110};
                        g.m_Spacing = {8, 8};
                        g.m_ConstraintCount = 5;
                        g.m_CellPrefabs = {engine::Resources::LoadTemplate("Prefabs/ItemInfo/GameItem")};
                    });
                    view.Ref(&GridPoolGroup::m_ScrollRect, "Content/Grid");
                });
            ButtonChild(c, "ButtonClose", {290, 250}, {56, 56});
        });
    PopupGameEvents::RegisterPanel(
        GameEventInfo::EVENT_EASTER_PRAY, PanelEasterPrayEvent::kTemplatePath,
        [](engine::SceneObject* go, std::shared_ptr<GameEventData> detail, const std::string&, bool refresh) {
            // A detail of another event type fails the cast and leaves the panel unfilled. The
            // refresh flag becomes LoadEvent's reload, which keeps the carousel where the player
            // turned it.
            auto* panel = go ? go->Get<PanelEasterPrayEvent>() : nullptr;
            auto typed = std::dynamic_pointer_cast<EasterPrayEvent>(detail);
            if (panel && typed) panel->LoadEvent(std::move(typed), refresh);
        });
}

}  // namespace PrayTemplates
