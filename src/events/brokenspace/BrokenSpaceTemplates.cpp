/*
 * Registers the templates of the two broken space panels and of the stage node, and ties each
 * panel to its event template id. Common lays out the parts both panels share and binds them to
 * members of the panel type it is given. The mission and stage containers start empty; the panels
 * add their rows when data arrives. PopupGameEvents finds a panel by id and calls the loader
 * registered here, so RegisterAll has to run before such an event is shown.
 */
#include "engine/Button.h"
#include "engine/LayoutGroup.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "events/PopupGameEvents.h"
#include "events/brokenspace/PanelBrokenSpaceEvent.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"

namespace BrokenSpaceTemplates {

namespace {

using namespace DialogTemplates;

// What both panels show: backdrop, horns, countdown, help and purchase.
template <class P>
void Common(engine::TreeBuilder& b) {
    // P is the panel component and must offer all the members and click methods named here; a type
    // that lacks one does not compile.
    b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 560});
    b.Ref(&P::m_NumberMaterial, "NumberMaterial")
        .Ref(&P::m_ImgMaterial, "ImgMaterial")
        .Ref(&P::m_TimeCountdown, "TimeCountdown")
        .Ref(&P::m_TimeLabel, "TimeLabel");
    ImageChild(b, "ImgMaterial", {300, 240}, {40, 40});
    // The horn icon starts hidden. FillCommon shows it once the detail names a picture, so no
    // blank image appears before that.
    b.Link("ImgMaterial", [](engine::SceneObject* go) {
        go->SetActive(false);
        return true;
    });
    TextChild(b, "NumberMaterial", {370, 240}, {100, 36}, 22);
    TextChild(b, "TimeLabel", {-300, 240}, {200, 32}, 20);
    TextChild(b, "TimeCountdown", {-120, 240}, {160, 32}, 20);
    ButtonChild(b, "ButtonHelp", {420, 240}, {48, 48}, "Text");
    ButtonChild(b, "ButtonBuy", {230, 240}, {48, 48}, "Text");
    FrameTemplates::BindClick(b, "ButtonHelp", &P::HelpClick);
    FrameTemplates::BindClick(b, "ButtonBuy", &P::BuyClick);
}

}  // namespace

void RegisterAll() {
    engine::Templates::Register(StageBroken::kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {150, 150});
        b.Add<StageBroken>();
        // ButtonAttack is both the icon and the click target, so hiding the icon by deactivating
        // its object would take the button away too.
        b.Ref(&StageBroken::imgIcon, "ButtonAttack").Ref(&StageBroken::imgPath, "Path").Ref(&StageBroken::m_Marker, "Marker");
        ImageChild(b, "Path", {-75, 0}, {80, 8});
        ButtonChild(b, "ButtonAttack", {0, 0}, {100, 100});
        ImageChild(b, "Marker", {0, 70}, {60, 60});
        // Hidden until StageBroken::InitData finds that this node is the current stage.
        b.Link("Marker", [](engine::SceneObject* go) {
            go->SetActive(false);
            return true;
        });
        FrameTemplates::BindClick(b, "ButtonAttack", &StageBroken::AtkClick);
    });
    engine::Templates::Register(PanelBrokenSpaceEvent::kTemplatePath, [](engine::TreeBuilder& b) {
        using P = PanelBrokenSpaceEvent;
        b.Add<P>();
        Common<P>(b);
        b.Child("BgrPopup", [](engine::TreeBuilder& bg) {
            bg.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Add<engine::Image>();
        });
        // Left without rows: PanelBrokenSpaceEvent::LoadEventData creates them under this group on
        // its first fill, and the layout group places them side by side.
        b.Child("Missions", [](engine::TreeBuilder& m) {
            Centred(m, {0, -30}, {860, 460});
            m.Add<engine::HorizontalLayoutGroup>();
        });
        b.Ref(&P::m_BgrPopup, "BgrPopup").Ref(&P::m_MissionGroup, "Missions");
    });
    engine::Templates::Register(PanelBrokenSpaceEvent2::kTemplatePath, [](engine::TreeBuilder& b) {
        using P = PanelBrokenSpaceEvent2;
        b.Add<P>();
        Common<P>(b);
        b.Child("BgrPopup", [](engine::TreeBuilder& bg) {
            bg.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Add<engine::Image>();
        });
        b.Child("Stages", [](engine::TreeBuilder& m) {
            Centred(m, {0, 0}, {860, 200});
            m.Add<engine::HorizontalLayoutGroup>();
        });
        // Opens the current stage through OnBattleClick, whereas the button of the same name
        // inside a stage node opens that node's own stage.
        ButtonChild(b, "ButtonAttack", {0, -220}, {200, 64}, "Text");
        FrameTemplates::BindClick(b, "ButtonAttack", &P::OnBattleClick);
        b.Ref(&P::m_BgrPopup, "BgrPopup").Ref(&P::m_StageGroup, "Stages");
    });
    // The loader serves first show and refill alike, so it ignores the url and the refresh flag. A
    // detail of another type makes the cast null, and the panel is then left unfilled.
    PopupGameEvents::RegisterPanel(
        GameEventInfo::EVENT_BROKEN_SPACE, PanelBrokenSpaceEvent::kTemplatePath,
        [](engine::SceneObject* go, std::shared_ptr<GameEventData> detail, const std::string&, bool) {
            auto* panel = go ? go->Get<PanelBrokenSpaceEvent>() : nullptr;
            auto typed = std::dynamic_pointer_cast<GameBrokenSpaceEvent>(detail);
            if (panel && typed) panel->LoadEventData(std::move(typed));
        });
    PopupGameEvents::RegisterPanel(
        GameEventInfo::EVENT_BROKEN_SPACE_NEW, PanelBrokenSpaceEvent2::kTemplatePath,
        [](engine::SceneObject* go, std::shared_ptr<GameEventData> detail, const std::string&, bool) {
            auto* panel = go ? go->Get<PanelBrokenSpaceEvent2>() : nullptr;
            auto typed = std::dynamic_pointer_cast<GameBrokenSpaceEventNew>(detail);
            if (panel && typed) panel->LoadEventData(std::move(typed));
        });
}

}  // namespace BrokenSpaceTemplates
