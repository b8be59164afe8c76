/*
 * Runs the world map: RegisterScene describes how the scene is built, and the instance then
 * answers taps, server events and tutorial steps. Map buttons lead to a gateway, the event-raid
 * popup or a guild status request whose reply is handled in ProcessKEvent. ReciveTutorial turns
 * the current tutorial action into a pointing hand, moving the map first where the target lies
 * further right, and most hands report back through DoneTutorialAction. The raid steps build on
 * each other: CheckTutorial hooks the raid row so that popupFormation is known by the time heroes
 * are to be picked.
 */
#include "home/WorldScene.h"

#include <string>

#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/Mask.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Shutdown.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "formation/PopupFormationDynamic.h"
#include "frame/base/CanvasHelper.h"
#include "frame/base/Faces.h"
#include "frame/base/SceneLayout.h"
#include "frame/gates/GateWayID.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "guild/GuildEntry.h"
#include "home/HubEntries.h"
#include "home/WorldArrowIndicator.h"
#include "home/WorldSceneNotifyHandler.h"
#include "modes/CellRaidChallenge.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "startup/HandTutorial.h"
#include "startup/PopupEventRaid.h"
#include "startup/TutorialAction.h"
#include "startup/TutorialManager.h"
#include "state/context/ConfigFunction.h"
#include "state/context/GameContext.h"

engine::Vec2 WorldScene::NomalizedScrollValue{0, 0};

namespace {

using TeleportEx::GateWayID;

// The comma expression exists for its side effect: the hook is registered during static
// initialization and the constant merely ends up true. The hook puts the static scroll position
// back to the start, since no scene instance owns that value.
const bool kScrollResetRegistered = (engine::RegisterShutdownHook([] {
                                         WorldScene::NomalizedScrollValue = {0, 0};
                                     }),
                                     true);

// The guild-skill flags of reply 836.
constexpr int kGuildSkillPositions[] = {4, 8, 12, 16};

// Tutorial steps that put the completing hand on a map button, with the map moved first when the
// button lies off screen at the start.
struct HandStep {
    int action;
    // A pointer to member, because the table is built before any scene exists; ReciveTutorial
    // applies it to the live instance with this->*.
    engine::Ref<engine::Button> WorldScene::*button;
    // When false, mapX is not read and the map stays where it is; the 0 in those rows is a filler.
    bool moveMap;
    float mapX;
};

// These are x positions of the map's content, whose left edge is its origin, so a place at p
// appears at p plus the value. With the map at -460 the guild at 1200 appears at 740; at -1000 the
// brave trial, dungeon and sealed land at 1300, 1600 and 1900 appear at 300, 600 and 900.
constexpr float kMapMiddle = -460.f;
constexpr float kMapFar = -1000.f;
constexpr float kTowerSlideTo = -100.f;

// Looked up by action id, first match wins, so an action listed here does not reach the switch in
// ReciveTutorial. Add a step here if it needs just a hand on a map button; steps with a slide, a
// popup or a wait belong in the switch.
const HandStep kHandSteps[] = {
    {TutorialAction::ACT_WORLD_GO_ARENA_CRYSTAL_CROWN, &WorldScene::m_BtnAreana, false, 0},
    {TutorialAction::ACT_WORLD_GO_GUILD, &WorldScene::m_BtnGuild, true, kMapMiddle},
    {TutorialAction::ACT_WORLD_GO_TARVEN, &WorldScene::m_BtnTarven, false, 0},
    {TutorialAction::ACT_WORLD_GO_ISLAND, &WorldScene::m_BtnIsland, false, 0},
    {TutorialAction::ACT_WORLD_GO_BRAVE_TRIAL, &WorldScene::m_BtnBraveTrial, true, kMapFar},
    {TutorialAction::ACT_WORLD_GO_DUNGEON, &WorldScene::m_BtnDungEon, true, kMapFar},
    {TutorialAction::ACT_WORLD_GO_SEALED_LAND, &WorldScene::m_BtnSealLand, true, kMapFar},
    {TutorialAction::ACT_WORLD_GO_EVENT_RAID, &WorldScene::m_BtnEventRaid, false, 0},
};

// The popup is found by its object name, so renaming the instance makes both raid steps take it
// for closed and reset the tutorial.
engine::SceneObject* OpenRaidPopup() { return engine::SceneObject::Find(WorldScene::kEventRaidPopupName); }

}  // namespace

void WorldScene::Awake() {
    BaseScene::Awake();
    if (m_BtnTarven) {
        auto row = DbManager::GetInstance().GetFunctionById(kTavernFunctionId);
        // A missing switch row keeps the feature closed.
        if (!row) engine::Debug::LogWarning("---- No function row " + std::to_string(kTavernFunctionId));
        // In this table 0 means open: a row with isOpen 0 shows the button, while any other value
        // or no row hides it. The row is tested first, so a missing one is not dereferenced.
        m_BtnTarven->sceneObject()->SetActive(row && row->isOpen == 0);
    }
    // The answer arrives in ProcessKEvent as GUILD_SKILL_STATUS.
    if (m_DataSender) m_DataSender->GuildSkillStatus();
}

void WorldScene::Start() {
    BaseScene::Start();
    // Restored before the tutorial is loaded: a tutorial step may place the map itself through
    // MapAt, and restoring afterwards would move its target away from the hand.
    if (m_ScrollMap) m_ScrollMap->SetNormalizedPosition(NomalizedScrollValue);
    LoadCurrentTutorial();
    m_IsShowGuild = true;
    if (m_GoGuild) m_GoGuild->SetActive(true);
}

void WorldScene::Update() {
    GameContext& context = GameContext::GetIntance();
    if (!context.m_NeedUpdateNotify) return;
    // Cleared before the request goes out, so raising the flag once leads to one request and not
    // one per frame. It is shared through GameContext and is cleared even if there is no data
    // sender.
    context.m_NeedUpdateNotify = false;
    if (m_DataSender) m_DataSender->RequestListNotification();
}

// Runs from the scroll view's change listener, so the static value follows the map while the scene
// lives and Start of the next instance can pick it up.
void WorldScene::OnMapScroll() {
    if (m_ScrollMap) NomalizedScrollValue = m_ScrollMap->normalizedPosition();
}

void WorldScene::OnBackClick() {
    // Leaving through a map button does not pass here, which is why the map is found where it was
    // left when the player returns from a feature.
    NomalizedScrollValue = {0, 0};
    Utils::LoadHome2Scene(PopupId::PopupNone);
}

// Moves the map's content, not a title. Negative x shifts it left and brings places further right
// into view.
void WorldScene::MoveBallTitle(float x, float y) {
    if (m_ContentMap) m_ContentMap->transform()->SetAnchoredPosition({x, y});
}

// Called by the callback that CheckTutorial puts on the raid row. Until this has run, the step
// ACT_WORLD_PICK_HEROES finds no popup and does nothing.
void WorldScene::SetPopupFormation(PopupFormationDynamic* popup) {
    popupFormation = engine::Ref<PopupFormationDynamic>(popup);
}

// Plays the current tutorial action again through ReciveTutorial; with no current action it
// reports completion instead.
void WorldScene::PickHeroes() {
    auto current = TutorialManager::GetInstance().GetCurrentTutorialAction();
    if (current)
        ReciveTutorial(current);
    else
        DoneTutorialAction();
}

void WorldScene::OnArenaClick() { HubEntries::Go(GateWayID::ArenaScene); }
void WorldScene::OnTowerClick() { HubEntries::Go(GateWayID::TowerNewScene); }
void WorldScene::OnIslandClick() { HubEntries::Go(GateWayID::CelestialScene); }
void WorldScene::OnEventRaidClick() { PopupEventRaid::ShowUp(); }
void WorldScene::OnTarvenClick() { HubEntries::Go(GateWayID::TarvenScene); }
void WorldScene::OnBraveTrialClick() { HubEntries::Go(GateWayID::ZirurerScene); }
void WorldScene::OnDungeonClick() { HubEntries::Go(GateWayID::DungeonScene); }
void WorldScene::OnSealedLandClick() { HubEntries::Go(GateWayID::SealedLand); }

void WorldScene::OnGuildClick() {
    // The answer (427) decides between the guild and its creation.
    if (m_DataSender) m_DataSender->GuildGetStatus();
}

void WorldScene::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BaseScene::ProcessKEvent(eventId, data);
    if (eventId == DataSender::GUILD_SKILL_STATUS) {
        auto v = NetworkController::ParsePb<pbdson::CommonVector>(data);
        // An unreadable reply leaves the previously stored count untouched.
        if (!v) return;
        int on = 0;
        // The comparison binds tighter than +=, so each position adds 1 if its value is exactly 1
        // and 0 otherwise. Ones at 4 and 12 with zeros at 8 and 16 give 2, and the result stays
        // within 0 to 4.
        for (int position : kGuildSkillPositions) on += Utils::GetListValue(v->aLong(), position) == 1;
        GameContext::GetIntance().m_GuildSkillState = on;
    } else if (eventId == DataSender::GUILD_STATUS) {
        GuildEntry::OnGuildStatus(data);
    }
}

void WorldScene::MapAt(float x) { MoveBallTitle(x, 0); }

// Puts a hand on the button whose callback completes the current tutorial action. Returns null
// without a button, so callers must check before resizing the hand. The callback holds a Ref and
// tests it, because the scene may be gone by the time it runs.
engine::SceneObject* WorldScene::CompletingHand(engine::Button* button, float rotation) {
    if (!button) return nullptr;
    return HandTutorial::LoadHandWithAction(
        button, rotation, kHandScale,
        [scene = engine::Ref<WorldScene>(this)] {
            if (scene) scene->DoneTutorialAction();
        },
        true);
}

// Shows the player what a tutorial action asks for. The base class hears of every action, even a
// null one; after that the table of plain hand steps is tried, and the switch handles what is
// left. Actions known to neither are ignored, so steps of other scenes pass through harmlessly.
void WorldScene::ReciveTutorial(std::shared_ptr<TutorialAction> tutAct) {
    BaseScene::ReciveTutorial(tutAct);
    if (!tutAct) return;
    const int action = tutAct->m_ActionID;
    for (const HandStep& step : kHandSteps) {
        if (step.action != action) continue;
        // The map moves before the hand is placed, so that the hand is put on a button already at
        // its final position.
        if (step.moveMap) MapAt(step.mapX);
        CompletingHand((this->*step.button).get(), kHandRotation);
        return;
    }
    // The same guarded completion that CompletingHand uses, needed separately because the
    // suggesting hand is loaded by another call.
    auto done = [scene = engine::Ref<WorldScene>(this)] {
        if (scene) scene->DoneTutorialAction();
    };
    switch (action) {
        case TutorialAction::ACT_SUGGEST_EVENT_RAID:
            if (m_BtnEventRaid)
                HandTutorial::LoadHandSuggest(m_BtnEventRaid->sceneObject(), kHandRotation, kHandScale, done,
                                              false);
            break;
        case TutorialAction::ACT_WORLD_GO_TOWER: {
            // Puts the tower, at 700 on the map, at 240 from the left edge. The slide below then
            // takes the content from -460 to -100, where the tower stands at 600.
            MapAt(kMapMiddle);
            if (m_ContentMap && m_ContentMap->transform()->localPosition().x < kTowerSlideTo) {
                engine::Debug::Log("DA CHAY VAO DAY CHUA ");
                engine::Transform* content = m_ContentMap->transform();
                engine::Ref<WorldScene> scene(this);
                // With SetSpeedBased the third argument is a speed, not a duration: the 360 units
                // from -460 to -100 take 0.72 seconds at 500 units per second, after a delay of
                // 0.1.
                engine::tween::AnchoredMove(content, {kTowerSlideTo, 0}, kSlideSpeed)
                    .SetSpeedBased()
                    .SetDelay(kSlideDelay)
                    .OnUpdate([scene, content = engine::Ref<engine::Transform>(content)] {
                        // The tween runs on after this method has returned, so both the scene and
                        // the content are held as Refs and tested on each update.
                        if (scene && content)
                            scene->MoveBallTitle(content->anchoredPosition().x,
                                                 content->anchoredPosition().y);
                    });
            }
            // Placed at once, without waiting for the slide, and also when no slide was needed.
            CompletingHand(m_BtnTower.get(), kHandRotation);
            break;
        }
        case TutorialAction::ACT_WORLD_ATTACK_EVENT_RAID: {
            engine::SceneObject* popup = OpenRaidPopup();
            if (!popup) {
                // The step can only be played inside the open raid popup. With the popup gone the
                // tutorial is reset rather than left waiting for a tap that cannot come.
                TutorialManager::GetInstance().Reset();
                break;
            }
            engine::SceneObject* beli = popup->FindChild("Content/ButtonBeli");
            auto* button = beli ? beli->Get<engine::Button>() : nullptr;
            if (!button) {
                engine::Debug::LogWarning(
                    "---- Feature not available yet: the event-raid popup's battle button");
                break;
            }
            // The raid hands point straight, with rotation 0, and get their own size of 170 by
            // 260; the null check covers a hand that could not be loaded.
            if (engine::SceneObject* hand = CompletingHand(button, 0))
                CanvasHelper::SetSize(hand, kRaidHandSize);
            break;
        }
        case TutorialAction::ACT_WORLD_BUTTON_ATTACK_EVENT_RAID: {
            engine::SceneObject* popup = OpenRaidPopup();
            if (!popup) {
                TutorialManager::GetInstance().Reset();
                break;
            }
            engine::SceneObject* content = popup->FindChild("Content/ListRaidChallenge/Viewport/Content");
            if (!content) {
                engine::Debug::LogWarning(
                    "---- Feature not available yet: the event-raid popup's village list");
                break;
            }
            // The content goes along as a Ref because the popup can close during the routine's
            // wait.
            StartCoroutine(CheckTutorial(engine::Ref<engine::SceneObject>(content)));
            break;
        }
        case TutorialAction::ACT_WORLD_PICK_HEROES: {
            // Depends on the earlier raid step: popupFormation is filled by the callback set in
            // CheckTutorial when the formation popup opens.
            if (!popupFormation) break;
            FormationHeroList* list = popupFormation->m_PanelHeroList.get();
            if (list && list->m_GoScrollView) list->m_GoScrollView->SetEnabled(false);
            PanelFormation* formation = popupFormation->m_PanelFormation.get();
            // One hero already in the formation satisfies the step, so it completes at once. An
            // empty formation, or a missing panel, goes to the routine that points at the first
            // hero.
            if (formation && formation->CountHeroInFormation() >= 1)
                DoneTutorialAction();
            else
                StartCoroutine(DelayLoadChildObject());
            break;
        }
        default:
            break;
    }
}

// Finds the row named item_0 in the raid list, puts a completing hand on its battle button and
// hooks the row so the scene learns of the formation popup it opens. The Ref is taken by value so
// that the coroutine keeps its own copy across the wait.
engine::Routine WorldScene::CheckTutorial(engine::Ref<engine::SceneObject> clone) {
    // Gives the list 0.2 seconds to fill; without the wait there may be no row named item_0 yet.
    co_await engine::WaitForSeconds{0.2f};
    if (!clone) co_return;
    for (int i = 0; i < clone->childCount(); ++i) {
        engine::SceneObject* child = clone->GetChild(i);
        if (child->name() != "item_0") continue;
        auto* row = child->Get<CellRaidChallenge>();
        if (!row) continue;
        engine::Button* battle =
            row->m_GoButtonBattle ? row->m_GoButtonBattle->Get<engine::Button>() : nullptr;
        if (battle) {
            if (engine::SceneObject* hand = CompletingHand(battle, 0))
                CanvasHelper::SetSize(hand, kRaidHandSize);
        }
        // Set even if the row has no battle button or the hand failed to load, since the
        // hero-picking step needs the popup either way.
        row->m_ShowPopupFormationCb = [scene = engine::Ref<WorldScene>(this)](PopupFormationDynamic* popup) {
            if (scene) scene->SetPopupFormation(popup);
        };
    }
}

// Points at the hero cell named item_0 once the list has had 0.2 seconds to fill, then completes
// the step. Every link to the pool is tested after the wait because the popup may have closed
// meanwhile.
engine::Routine WorldScene::DelayLoadChildObject() {
    co_await engine::WaitForSeconds{0.2f};
    if (popupFormation && popupFormation->m_PanelHeroList && popupFormation->m_PanelHeroList->m_PoolHeroes) {
        // The hand gets an empty callback here: tapping it completes nothing, as the routine does
        // that itself.
        for (engine::SceneObject* cell : popupFormation->m_PanelHeroList->m_PoolHeroes->getListGoCellActive())
            if (cell->name() == "item_0") HandTutorial::LoadHandSuggest(cell, 0, kHandScale, {}, true);
    }
    // Runs whether or not a cell was found, so an empty hero list cannot hold up the tutorial.
    DoneTutorialAction();
}

namespace {

// One row describes a whole button: its object name, the scene field that receives it, its tap
// handler, its place and its caption. The member pointers let RegisterScene build the nine buttons
// in one loop.
struct MapButton {
    const char* name;
    engine::Ref<engine::Button> WorldScene::*field;
    void (WorldScene::*click)();
    float x;
    float y;
    // The caption's text key.
    const char* caption;
};

// Places on the map, from its left edge: the buttons the tutorial points at without moving the map lie
// on the first screen, the guild on screen with the map at -460 and the far ones with it at -1000.
const MapButton kMapButtons[] = {
    {"BtnArena", &WorldScene::m_BtnAreana, &WorldScene::OnArenaClick, 150, 120, "LBL_WORLD_SCENE_ARENA"},
    {"BtnIsland", &WorldScene::m_BtnIsland, &WorldScene::OnIslandClick, 400, -120, "LBL_WORLD_SCENE_ISLAND"},
    {"BtnEventRaid", &WorldScene::m_BtnEventRaid, &WorldScene::OnEventRaidClick, 650, -120,
     "LBL_WORLD_SCENE_EVENT_RAID"},
    {"BtnTower", &WorldScene::m_BtnTower, &WorldScene::OnTowerClick, 700, 150, "LBL_WORLD_SCENE_TOWER"},
    {"BtnTarven", &WorldScene::m_BtnTarven, &WorldScene::OnTarvenClick, 900, 120, "LBL_WORLD_SCENE_TARVEN"},
    {"BtnGuild", &WorldScene::m_BtnGuild, &WorldScene::OnGuildClick, 1200, -120, "LBL_WORLD_SCENE_GUILD"},
    {"BtnBraveTrial", &WorldScene::m_BtnBraveTrial, &WorldScene::OnBraveTrialClick, 1300, 130,
     "LBL_WORLD_SCENE_BRAVE_TRIAL"},
    {"BtnDungEon", &WorldScene::m_BtnDungEon, &WorldScene::OnDungeonClick, 1600, -120,
     "LBL_WORLD_SCENE_DUNGEON"},
    {"BtnSealLand", &WorldScene::m_BtnSealLand, &WorldScene::OnSealedLandClick, 1900, 120,
     "LBL_WORLD_SCENE_SEALED_LAND"},
};

// Leaves room after the last place, the sealed land at 1900. A place added further right needs a
// larger width, or scrolling will not reach it.
constexpr float kMapWidth = 2200;
constexpr const char* kMapGroundPicture = "Images/World/map_ground";

// The position is set while the new object still has its initial anchors, so a caller that changes
// the anchors must set the position again. An image is added in either case; the button is
// optional.
engine::SceneObject* MakeUi(const std::string& name, engine::SceneObject* parent, engine::Vec2 position,
                            engine::Vec2 size, bool button) {
    engine::SceneObject* go = engine::SceneObject::CreateUi(name, parent);
    go->transform()->SetSizeDelta(size);
    go->transform()->SetAnchoredPosition(position);
    go->Add<engine::Image>();
    if (button) go->Add<engine::Button>();
    return go;
}

}  // namespace

// Registers a builder under kSceneName; the objects are created when the scene manager runs it,
// not here. The builder makes the scene component on an inactive object, fills its fields and
// activates it at the end.
void WorldScene::RegisterScene() {
    engine::SceneManager::Register(kSceneName, [](engine::SceneBuilder& b) {
        engine::SceneObject* canvas = SceneLayout::CreateCanvas(b);
        auto* scene = SceneLayout::AddInactiveScene<WorldScene>(kSceneName, canvas);
        engine::SceneObject* holder = scene->sceneObject();
        // Listeners capture this Ref instead of the raw pointer and test it, so an event that
        // comes after the scene is destroyed does nothing.
        engine::Ref<WorldScene> ref(scene);

        engine::SceneObject* map = engine::SceneObject::CreateUi("ScrollMap", canvas);
        // Anchors at opposite corners with a zero size delta make the map fill the canvas at any
        // screen size; the viewport below fills the map in the same way.
        map->transform()->SetAnchorMin({0, 0});
        map->transform()->SetAnchorMax({1, 1});
        map->transform()->SetSizeDelta({0, 0});
        // The map's ground under its places.
        map->Add<engine::Image>()->SetSprite(engine::Resources::TryLoad<engine::Sprite>(kMapGroundPicture));
        auto* scroll = map->Add<engine::ScrollView>();
        scroll->SetHorizontal(true);
        scroll->SetVertical(false);
        scroll->SetInertia(false);
        engine::SceneObject* viewport = engine::SceneObject::CreateUi("Viewport", map);
        viewport->transform()->SetAnchorMin({0, 0});
        viewport->transform()->SetAnchorMax({1, 1});
        viewport->transform()->SetSizeDelta({0, 0});
        // A clear picture: the mask clips to the viewport's rectangle, the ground shows through.
        viewport->Add<engine::Image>()->SetColor(engine::Color::clear());
        viewport->Add<engine::Mask>();
        engine::SceneObject* content = engine::SceneObject::CreateUi("Content", viewport);
        // The content takes the viewport's full height but hangs from its left edge, with the
        // pivot on its own left side. This is what makes x 0 the start of the map and the negative
        // tutorial positions a shift to the left.
        content->transform()->SetAnchorMin({0, 0});
        content->transform()->SetAnchorMax({0, 1});
        content->transform()->SetPivot({0, 0.5f});
        content->transform()->SetSizeDelta({kMapWidth, 0});
        scroll->content = engine::Ref<engine::Transform>(content->transform());
        scroll->viewport = engine::Ref<engine::Transform>(viewport->transform());
        scroll->onValueChanged.AddListener([ref](engine::Vec2) {
            if (ref) ref->OnMapScroll();
        });

        for (const MapButton& entry : kMapButtons) {
            engine::SceneObject* go = MakeUi(entry.name, content, {entry.x, entry.y}, {180, 160}, true);
            go->transform()->SetAnchorMin({0, 0.5f});
            go->transform()->SetAnchorMax({0, 0.5f});
            // Written a second time because an anchored position is measured from the anchors,
            // which have just moved to the content's left edge.
            go->transform()->SetAnchoredPosition({entry.x, entry.y});
            engine::SceneObject* caption = engine::SceneObject::CreateUi("Text", go);
            caption->transform()->SetAnchorMin({0, 0});
            caption->transform()->SetAnchorMax({1, 1});
            // A negative size on stretched anchors is an inset: the 180 by 160 button leaves the
            // caption 164 by 144, a margin of 8 on each side.
            caption->transform()->SetSizeDelta({-16, -16});
            auto* text = caption->Add<engine::Text>();
            text->SetText(I2LanguagesHelper::GetTranslation(entry.caption));
            text->SetFontSize(26);
            text->SetAlignment(engine::TextAnchor::MiddleCenter);
            // Keeps the caption from catching the tap meant for the button under it.
            text->SetRaycastTarget(false);
            scene->*entry.field = engine::Ref<engine::Button>(go->Get<engine::Button>());
            go->Get<engine::Button>()->onClick.AddListener([ref, click = entry.click] {
                if (ref) (ref.get()->*click)();
            });
        }
        scene->m_ScrollMap = engine::Ref<engine::ScrollView>(scroll);
        scene->m_ContentMap = engine::Ref<engine::SceneObject>(content);
        scene->m_ContentParent = engine::Ref<engine::SceneObject>(map);
        // Has to follow the loop that creates the button, and relies on the name in kMapButtons.
        scene->m_GoGuild = engine::Ref<engine::SceneObject>(content->FindChild("BtnGuild"));

        auto* arrows = canvas->Add<WorldArrowIndicator>();
        arrows->m_ScrollRect = engine::Ref<engine::ScrollView>(scroll);
        arrows->m_GoArrowLeft =
            engine::Ref<engine::SceneObject>(MakeUi("ArrowLeft", canvas, {-520, 0}, {60, 90}, false));
        arrows->m_GoArrowRight =
            engine::Ref<engine::SceneObject>(MakeUi("ArrowRight", canvas, {520, 0}, {60, 90}, false));
        Faces::Set(*arrows->m_GoArrowLeft->Get<engine::Image>(), Faces::kArrowLeft);
        Faces::Set(*arrows->m_GoArrowRight->Get<engine::Image>(), Faces::kArrowRight);

        engine::SceneObject* back = MakeUi("ButtonBack", canvas, {-500, 280}, {80, 60}, true);
        back->Get<engine::Button>()->onClick.AddListener([ref] {
            if (ref) ref->OnBackClick();
        });
        engine::SceneObject::CreateUi("NotifyHandler", canvas)->Add<WorldSceneNotifyHandler>();
        // Comes last: Awake and Start read the button, map and guild fields, so activating earlier
        // would let them run on empty ones.
        holder->SetActive(true);
    });
}
