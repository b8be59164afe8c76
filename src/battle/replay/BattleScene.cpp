/*
 * Builds the battle scene's objects in code and runs the screen around the arena: speed, skip,
 * counter popup, story message, tutorial steps and developer controls. Registration only stores a
 * builder; when the scene is built, it ties arena, camera, field halves, pools and buttons
 * together through engine::Ref fields. Start then settles databases, speed and visible controls,
 * may have the arena held with m_PauseBattle for a story, and hands over with LoadBattle as its
 * last step. The chosen speed is kept as a level in m_TimeScaleLevel and in the settings, and the
 * engine's time scale is worked out from it again after a freeze by the counter popup. Most clicks
 * simply go on to the arena.
 */
#include "battle/replay/BattleScene.h"

#include <exception>
#include <string>
#include <tuple>

#include "battle/camera/CameraController.h"
#include "battle/record/ListBattleData.h"
#include "battle/replay/BattleArena.h"
#include "battle/screens/KvPool.h"
#include "battle/sides/BattleSide.h"
#include "battle/sides/BattleSlot.h"
#include "battle/texts/CanvasBattle.h"
#include "battle/ui/BoardBattleVs.h"
#include "battle/ui/BoxAuraInBattle.h"
#include "battle/ui/PopupCounter.h"
#include "battle/ui/PopupShowSkillMessage.h"
#include "battle/units/PetRageBar.h"
#include "battle/video/CanvasVideo.h"
#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Skeleton.h"
#include "engine/Skin.h"
#include "engine/Slider.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "formation/ModePlay.h"
#include "frame/base/CanvasHelper.h"
#include "frame/base/SceneLayout.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "frame/sound/SoundManager.h"
#include "startup/HandTutorial.h"
#include "startup/TutorialAction.h"
#include "startup/TutorialManager.h"
#include "state/context/Constants.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"

namespace {

// Scales for levels 1 to 3, read at level - 1; level 4 has no entry and comes from the fallback in
// MapTimeScaleFromTimeScaleLevel.
constexpr float kTimeScales[] = {1.3f, 2.3f, 3.0f};
constexpr const char* kButtonSprite = "Images/Battle/button";
// World x of the field's left edge, which the camera keeps at the screen's left edge.
constexpr float kFieldLeftEdge = -9.f;

// Both anchors sit at the parent's centre, so position is an offset from there and the size delta
// is the button's real size, 96 by 64.
engine::SceneObject* Button(engine::SceneObject* parent, const std::string& name, engine::Vec2 position) {
    engine::SceneObject* go = engine::SceneObject::CreateUi(name, parent);
    go->transform()->SetAnchorMin({0.5f, 0.5f});
    go->transform()->SetAnchorMax({0.5f, 0.5f});
    go->transform()->SetAnchoredPosition(position);
    go->transform()->SetSizeDelta({96, 64});
    // Its picture is content: "Images/Battle/<name>", or the plain battle button.
    auto picture = engine::Resources::Probe<engine::Sprite>("Images/Battle/" + name);
    go->Add<engine::Image>()->SetSprite(picture ? picture
                                                : engine::Resources::TryLoad<engine::Sprite>(kButtonSprite));
    go->Add<engine::Button>();
    return go;
}

// A text centred at position from the canvas's centre that takes no touches.
engine::Text* Label(engine::SceneObject* parent, const std::string& name, engine::Vec2 position,
                    engine::Vec2 size, int fontSize) {
    engine::SceneObject* go = engine::SceneObject::CreateUi(name, parent);
    go->transform()->SetAnchorMin({0.5f, 0.5f});
    go->transform()->SetAnchorMax({0.5f, 0.5f});
    go->transform()->SetAnchoredPosition(position);
    go->transform()->SetSizeDelta(size);
    auto* text = go->Add<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    return text;
}

// Anchors at opposite corners with a zero size delta make the object as large as its parent and
// let it follow the parent's size.
void Stretch(engine::SceneObject* go) {
    go->transform()->SetAnchorMin({0, 0});
    go->transform()->SetAnchorMax({1, 1});
    go->transform()->SetSizeDelta({0, 0});
}

// One half of the field, team 1's for sign -1 (left of the centre), team 2's for +1: six slots, the
// front row (slots 0-2) nearest the centre, columns top to bottom, and the points skills aim at.
BattleSide* BuildSide(engine::SceneObject* parent, const char* name, float sign) {
    engine::SceneObject* go = engine::SceneObject::Create(name, parent);
    auto* side = go->Add<BattleSide>();
    // Multiplying x by sign mirrors the field: the same call with x 3.9 puts a point at -3.9 for
    // team 1 and at 3.9 for team 2.
    auto point = [&](const char* pointName, float x, float y) {
        engine::SceneObject* marker = engine::SceneObject::Create(pointName, go);
        marker->transform()->SetPosition({sign * x, y, 0});
        return engine::Ref<engine::SceneObject>(marker);
    };
    // Row is slot / 3 and column is slot % 3. Slot 4 is row 1, column 1, so it stands at x 5.2, y
    // -0.2, or x -5.2 on the left side.
    constexpr float kRowX[] = {2.6f, 5.2f};
    constexpr float kColumnY[] = {1.4f, -0.2f, -1.8f};
    for (int slot = 0; slot < 6; ++slot) {
        engine::SceneObject* slotGo = engine::SceneObject::Create("Slot" + std::to_string(slot), go);
        auto* battleSlot = slotGo->Add<BattleSlot>();
        battleSlot->m_GoPointCenter = point("Center", kRowX[slot / 3], kColumnY[slot % 3]);
        battleSlot->m_GoPointCenter->SetParent(slotGo);
        // Slots are appended in counting order, so a slot's index in the list is its slot number.
        side->m_LstBattleSlot.emplace_back(battleSlot);
    }
    // These points lie at x 1.2, between the centre and the front row at 2.6.
    side->m_GoPointCastSkill = point("PointCastSkill", 1.2f, -0.2f);
    side->m_GoPointAttackRow1 = point("PointAttackRow1", 1.2f, -0.2f);
    // Halfway between the two rows: (2.6 + 5.2) / 2 = 3.9.
    side->m_GoPointAttackRow2 = point("PointAttackRow2", 3.9f, -0.2f);
    // The column points reuse kColumnY, so each stays level with its two slots: 0 and 3, 1 and 4,
    // 2 and 5. Moving the columns moves these with them.
    side->m_GoPointAttackColumn1 = point("PointAttackColumn1", 1.2f, kColumnY[0]);
    side->m_GoPointAttackColumn2 = point("PointAttackColumn2", 1.2f, kColumnY[1]);
    side->m_GoPointAttackColumn3 = point("PointAttackColumn3", 1.2f, kColumnY[2]);
    side->m_GoPointPet = point("PointPet", 7.4f, -3.2f);
    return side;
}

// "CanvasBattle", under the scene's UI: the units' health bars, the floating texts from a pool of their
// own and the skill-video layer. It is 640 units high with its origin in the middle, as the texts and
// bars place themselves.
void BuildBattleCanvas(engine::SceneBuilder& scene) {
    engine::SceneObject* go = scene.CreateUi(CanvasHelper::CANVASBATTLE);
    auto* canvas = go->Add<engine::Canvas>();
    canvas->SetMatch(1);
    engine::SceneObject* poolGo = engine::SceneObject::CreateUi("PoolText", go);
    Stretch(poolGo);
    auto* pool = poolGo->Add<KvPool>();
    engine::SceneObject* container = engine::SceneObject::CreateUi("Container", poolGo);
    Stretch(container);
    pool->m_TransformContainer = engine::Ref<engine::SceneObject>(container);
    pool->m_TransformPool = engine::Ref<engine::SceneObject>(engine::SceneObject::CreateUi("Rest", poolGo));
    auto* texts = go->Add<CanvasBattle>();
    // Holds a reference to the pool rather than a plain pointer, and gives null once the pool is
    // gone.
    texts->m_PoolBattleCanvas = [ref = engine::Ref<KvPool>(pool)](const std::string& path) {
        return ref ? ref->GetPooledObject(path) : nullptr;
    };
    CanvasVideo::Create(go);
}

// Ties a click to a method of owner. The listener keeps an engine::Ref, so a click after the
// owner's end does nothing. The object must already have an engine::Button, since Get's result is
// used without a test.
template <class T>
void Bind(engine::SceneObject* button, T* owner, void (T::*method)()) {
    engine::Ref<T> ref(owner);
    button->Get<engine::Button>()->onClick.AddListener([ref, method] {
        if (ref) (ref.get()->*method)();
    });
}

}  // namespace

// Any level outside 1..3 gives 4.0, so callers need to pass a level that has already been limited
// to what the player may use.
float BattleScene::MapTimeScaleFromTimeScaleLevel(int level) {
    engine::Debug::Log("--------- Set time scale:" + std::to_string(level));
    if (level >= 1 && level <= 3) return kTimeScales[level - 1];
    return 4.0f;
}

// Levels 1 and 2 are open to everyone. The higher threshold is tested first, so a player who meets
// both gets 4.
int BattleScene::MaxTimeScaleLevel(int playerLevel) {
    if (playerLevel >= LEVEL_ALLOW_X4) return 4;
    if (playerLevel >= LEVEL_ALLOW_X3) return 3;
    return 2;
}

// A stored 1 or 2 is kept, and a stored 3 drops to 2 below LEVEL_ALLOW_X3. Everything else, a
// stored 4 as well as an unknown value such as 0, becomes the highest level the player is allowed.
int BattleScene::TimeScaleLevelAtStart(int storedLevel, int playerLevel) {
    if (storedLevel == 1 || storedLevel == 2) return storedLevel;
    if (storedLevel == 3) return playerLevel >= LEVEL_ALLOW_X3 ? 3 : 2;
    return MaxTimeScaleLevel(playerLevel);
}

// The lambda captures nothing and works only on the builder it is given, so each load of the scene
// makes a fresh set of objects. Within it an object has to be created before the fields that refer
// to it are filled.
void BattleScene::RegisterScene() {
    engine::SceneManager::Register(kSceneName, [](engine::SceneBuilder& scene) {
        BuildBattleCanvas(scene);
        engine::SceneObject* canvas = SceneLayout::CreateCanvas(scene);

        engine::SceneObject* arenaGo = scene.Create("BattleArena");
        // The background picture is the arena's own renderer, behind every unit.
        arenaGo->Add<engine::SpriteRenderer>();
        auto* arena = arenaGo->Add<BattleArena>();
        engine::SceneObject* poolGo = engine::SceneObject::Create("Pool", arenaGo);
        auto* pool = poolGo->Add<KvPool>();
        pool->m_TransformContainer =
            engine::Ref<engine::SceneObject>(engine::SceneObject::Create("Container", poolGo));
        pool->m_TransformPool = engine::Ref<engine::SceneObject>(engine::SceneObject::Create("Rest", poolGo));
        arena->m_PoolBattleObject = engine::Ref<KvPool>(pool);
        // The battle camera looks at the field's centre; the left marker is the field's left edge.
        // The battle camera's moves: the rig translates (following) and shakes the camera it holds.
        engine::SceneObject* translate = scene.Create("CameraTranslate");
        // Following moves the outer object and shaking the inner one, so the two motions add up
        // without overwriting each other's position.
        engine::SceneObject* shaking = engine::SceneObject::Create("CameraShaking", translate);
        engine::SceneObject* cameraGo = engine::SceneObject::Create("MainCamera", shaking);
        // Ten units back on z, away from the field, whose points all lie at z 0.
        cameraGo->transform()->SetLocalPosition({0, 0, -10});
        auto* camera = cameraGo->Add<engine::Camera>();
        camera->SetIsMain(true);
        auto* controller = translate->Add<CameraController>();
        controller->m_Camera = engine::Ref<engine::Camera>(camera);
        controller->m_GoShaking = engine::Ref<engine::SceneObject>(shaking);
        controller->m_GoTranslate = engine::Ref<engine::SceneObject>(translate);
        arena->m_CameraController = engine::Ref<CameraController>(controller);
        arena->m_BattleSideLeff = engine::Ref<BattleSide>(BuildSide(arenaGo, "BattleSideLeft", -1));
        arena->m_BattleSideRight = engine::Ref<BattleSide>(BuildSide(arenaGo, "BattleSideRight", 1));
        arena->m_GoHeroesContainer =
            engine::Ref<engine::SceneObject>(engine::SceneObject::Create("HeroesContainer", arenaGo));
        // Each tuple carries the address of the arena field to fill, so one body builds both bars,
        // mirrored at x -420 and 420.
        for (auto [name, x, bar] : {std::tuple{"PetRageBar1", -420.f, &arena->m_PetRageBar1},
                                    std::tuple{"PetRageBar2", 420.f, &arena->m_PetRageBar2}}) {
            // Built inactive so the bar wakes with its slider set.
            engine::SceneObject* barGo = engine::SceneObject::CreateUi(name, canvas);
            barGo->SetActive(false);
            barGo->transform()->SetAnchoredPosition({x, -280});
            auto* slider = engine::SceneObject::CreateUi("Slider", barGo)->Add<engine::Slider>();
            auto* rage = barGo->Add<PetRageBar>();
            rage->m_Slider = engine::Ref<engine::Slider>(slider);
            barGo->SetActive(true);
            *bar = engine::Ref<PetRageBar>(rage);
        }
        engine::SceneObject* leftMost = engine::SceneObject::Create("PointLeftMost", arenaGo);
        leftMost->transform()->SetPosition({kFieldLeftEdge, 0, 0});
        arena->m_GoPointLeftMost = engine::Ref<engine::SceneObject>(leftMost);
        // The round label at the top centre, the frame counter at the bottom left: never on each other.
        arena->m_TextRound = engine::Ref<engine::Text>(Label(canvas, "TextRound", {0, 280}, {240, 40}, 26));

        auto* battleScene = scene.Create("Scene")->Add<BattleScene>();
        battleScene->m_BattleArena = engine::Ref<BattleArena>(arena);
        // Each aura is recorded twice: its box in the arena, and its object in the scene, which
        // hides it when m_IsFkGame is set.
        for (auto [name, x, box, go] :
             {std::tuple{"Aura1", -400.f, &arena->auraNew1, &battleScene->m_GoAura1},
              std::tuple{"Aura2", 400.f, &arena->auraNew2, &battleScene->m_GoAura2}}) {
            engine::SceneObject* aura = engine::SceneObject::CreateUi(name, canvas);
            aura->transform()->SetAnchoredPosition({x, 280});
            *box = engine::Ref<BoxAuraInBattle>(aura->Add<BoxAuraInBattle>());
            *go = engine::Ref<engine::SceneObject>(aura);
        }
        // The top groups cover the canvas; their buttons sit in their corners.
        engine::SceneObject* topLeft = engine::SceneObject::CreateUi("GroupTopLeft", canvas);
        Stretch(topLeft);
        engine::SceneObject* topRight = engine::SceneObject::CreateUi("GroupTopRight", canvas);
        Stretch(topRight);
        battleScene->m_GroupTopLeft = engine::Ref<engine::SceneObject>(topLeft);
        battleScene->m_GroupTopRight = engine::Ref<engine::SceneObject>(topRight);
        engine::SceneObject* speed = Button(topRight, "ButtonSpeed", {480, 260});
        auto* marks = speed->Add<ButtonBattleSpeed>();
        // Listed in level order, so entry i is the mark for speed level i + 1 and gets the object
        // named "X1" to "X4".
        engine::Ref<engine::SceneObject>* markRefs[] = {&marks->m_GoImageX1, &marks->m_GoImageX2,
                                                        &marks->m_GoImageX3, &marks->m_GoImageX4};
        for (int i = 0; i < 4; ++i)
            *markRefs[i] = engine::Ref<engine::SceneObject>(
                engine::SceneObject::CreateUi("X" + std::to_string(i + 1), speed));
        battleScene->m_ButtonBattleSpeed = engine::Ref<ButtonBattleSpeed>(marks);
        // The speed button is also kept as m_GoButtonX2, which is where the tutorial hand points
        // and what the tutorial setup enables.
        battleScene->m_GoButtonX2 = engine::Ref<engine::SceneObject>(speed);
        battleScene->m_GoButtonSkip =
            engine::Ref<engine::SceneObject>(Button(topRight, "ButtonSkip", {480, 180}));
        battleScene->m_GoButtonRestrain =
            engine::Ref<engine::SceneObject>(Button(topLeft, "ButtonCounter", {-480, 260}));
        Bind(speed, battleScene, &BattleScene::ButtonTimeScaleClick);
        Bind(battleScene->m_GoButtonSkip.get(), battleScene, &BattleScene::ButtonSkipClick);
        Bind(battleScene->m_GoButtonRestrain.get(), battleScene, &BattleScene::ButtonCounterClick);
        // The developer controls, shown in developer mode only.
        engine::SceneObject* dev = engine::SceneObject::CreateUi("GroupButtonTestSkill", canvas);
        battleScene->m_GoGroupButtonTestSkill = engine::Ref<engine::SceneObject>(dev);
        // One row per developer button, giving its object name and its click method. The names
        // also choose the pictures, and "BtnStop" and "BtnResume" are looked up by name further
        // down, so a renamed row must be changed there too.
        const struct {
            const char* name;
            void (BattleScene::*click)();
        } devButtons[] = {{"ButtonTest1", &BattleScene::ButtonTest1Click},
                          {"ButtonTest2", &BattleScene::ButtonTest2Click},
                          {"ButtonTest3", &BattleScene::ButtonTest3Click},
                          {"ButtonTest4", &BattleScene::ButtonTest4Click},
                          {"ButtonTest5", &BattleScene::ButtonTest5Click},
                          {"ButtonTest6", &BattleScene::ButtonTest6Click},
                          {"ButtonPet1", &BattleScene::ButtonPet1Click},
                          {"ButtonPet2", &BattleScene::ButtonPet2Click},
                          {"ButtonEnd", &BattleScene::ButtonSkipClickEditor},
                          {"BtnStop", &BattleScene::Stop},
                          {"BtnResume", &BattleScene::Resume}};
        // The buttons form one column going down in steps of 40: the first is at 200 and the
        // eleventh at -200.
        float y = 200;
        for (const auto& d : devButtons) {
            engine::SceneObject* b = Button(dev, d.name, {-300, y});
            Bind(b, battleScene, d.click);
            y -= 40;
        }
        battleScene->BtnStop = engine::Ref<engine::SceneObject>(dev->FindChild("BtnStop"));
        battleScene->BtnResume = engine::Ref<engine::SceneObject>(dev->FindChild("BtnResume"));
        // Stop and Resume take turns being visible; the battle starts out running, so Resume
        // begins hidden.
        battleScene->BtnResume->SetActive(false);
        // Placed on the canvas itself, not in the developer group, so Start has to show or hide it
        // separately.
        engine::SceneObject* next = Button(canvas, "ButtonNextTurn", {-480, 180});
        Bind(next, battleScene, &BattleScene::ButtonNextTurnClick);
        battleScene->m_GoButtonNextTurn = engine::Ref<engine::SceneObject>(next);
        battleScene->m_TextFps =
            engine::Ref<engine::Text>(Label(canvas, "TextFps", {-480, -296}, {160, 32}, 16));
    });
}

// The order matters: the time scale must be set before it is copied to the arena, and a story must
// have set its pause before LoadBattle is called.
void BattleScene::Start() {
    BaseScene::Start();
    // Without a record the scene was opened on its own, so sound and language are set here and the
    // developer controls are switched on.
    const bool hasRecord = StaticData::m_ListBattleData != nullptr;
    if (!hasRecord) {
        GameContext::GetIntance().m_SoundOn = SettingManager::GetSoundSetting();
        Constants::DEFAULT_LANGUAGE = Language::EN;
    }
    DbManager& db = DbManager::GetInstance();
    // The tables are loaded only if nothing has loaded them before, so a later battle does not
    // read them again.
    if (!db.HasInitDb()) {
        db.LoadHeroesDb();
        db.LoadDbHeroes();
        db.LoadDbPet2();
    }
    if (!hasRecord) Constants::DEBUG_BATTLE = true;
    if (m_GoGroupButtonTestSkill) m_GoGroupButtonTestSkill->SetActive(Constants::DEBUG_BATTLE);
    if (m_GoButtonNextTurn) m_GoButtonNextTurn->SetActive(Constants::DEBUG_BATTLE);

    int level = TIME_SCALE_LEVEL_FK;
    // When m_IsFkGame is set the speed is a fixed level, and the player's saved choice is neither
    // read nor overwritten.
    if (!StaticData::m_IsFkGame) {
        level = TimeScaleLevelAtStart(SettingManager::GetLastTimeScale(),
                                      GameContext::GetIntance().m_PlayerLevel);
        m_TimeScaleLevel = level;
        if (m_ButtonBattleSpeed) ApplyLevel(level);
        // Has to come before the next line, which reads the level back from the settings. It also
        // stores the corrected level, for example 2 in place of a 3 the player may not use yet.
        SettingManager::SaveLastTimeScale(level);
        engine::Time::SetTimeScale(MapTimeScaleFromTimeScaleLevel(SettingManager::GetLastTimeScale()));
    } else {
        m_TimeScaleLevel = level;
        if (m_ButtonBattleSpeed) ApplyLevel(level);
        engine::Time::SetTimeScale(MapTimeScaleFromTimeScaleLevel(level));
    }

    SoundManager::GetInstance().PlayBackgroundMusicFight();
    // With story messages on, this block goes on to a story or tutorial only for a campaign
    // record; with them off, the current tutorial is loaded straight away.
    if (Constants::ENABLE_STORY_MESSAGE) {
        // A story that fails leaves the battle without one.
        try {
            if (hasRecord) {
                engine::Debug::Log("Mode " + ModePlayName(StaticData::m_ListBattleData->m_Mode));
                if (StaticData::m_ListBattleData->m_Mode == ModePlay::MODE_CAMPAIGN)
                    LoadStoryMessage(StaticData::m_CampaignLevel);
            }
        } catch (const std::exception& e) {
            engine::Debug::Log(std::string("------ Error battle chitchat: ") + e.what());
        }
    } else {
        LoadCurrentTutorial();
    }
    if (StaticData::m_IsFkGame)
        for (auto* go : {&m_GroupTopLeft, &m_GroupTopRight, &m_GoAura1, &m_GoAura2})
            if (*go) (*go)->SetActive(false);
    // The record decides whether skipping is offered at all. Without a record the button stays as
    // it was built.
    if (hasRecord && m_GoButtonSkip)
        m_GoButtonSkip->SetActive(StaticData::m_ListBattleData->m_AllowSkipBattle);
    if (TutorialManager::GetInstance().getCurrentTutorial())
        engine::Debug::Log("------ Tutorial running: " +
                           std::to_string(TutorialManager::GetInstance().currentTutorialKey));
    if (m_BattleArena) {
        m_BattleArena->m_PlayerLevel = GameContext::GetIntance().m_PlayerLevel;
        // Taken from the engine, so it holds the scale set above for either kind of game.
        m_BattleArena->m_TimeScaleAfterLoad = engine::Time::timeScale();
        m_BattleArena->LoadBattle();
    }
}

void BattleScene::OnDestroy() {
    BaseScene::OnDestroy();
    engine::Skeletons::ClearRepackCache();
    engine::Resources::UnloadUnusedAssets();
    // The time scale belongs to the whole engine: left alone, the next scene would run at battle
    // speed, or stand still if this one ended while frozen.
    engine::Time::SetTimeScale(1);
}

// Tells only the speed button about the level; callers set the engine's time scale themselves. The
// default case takes level 4 and anything unknown, as the scale mapping does.
void BattleScene::ApplyLevel(int level) {
    if (!m_ButtonBattleSpeed) return;
    switch (level) {
        case 1:
            m_ButtonBattleSpeed->SetSpeed1x();
            break;
        case 2:
            m_ButtonBattleSpeed->SetSpeed2x();
            break;
        case 3:
            m_ButtonBattleSpeed->SetSpeed3x();
            break;
        default:
            m_ButtonBattleSpeed->SetSpeed4x();
            break;
    }
}

// Steps to the next level and wraps to 1 after the highest allowed one. The toast does not stop
// the step: a player below LEVEL_ALLOW_X3 at level 2 sees the message, 3 exceeds the maximum of 2,
// and the speed goes back to 1.
void BattleScene::ButtonTimeScaleClick() {
    const int current = m_TimeScaleLevel;
    const int player = GameContext::GetIntance().m_PlayerLevel;
    if (current == 2 && player < LEVEL_ALLOW_X3)
        Toast::ShowToast("Reach level " + std::to_string(LEVEL_ALLOW_X3) + " to x3 the battle speed");
    else if (current == 3 && player < LEVEL_ALLOW_X4)
        Toast::ShowToast("Reach level " + std::to_string(LEVEL_ALLOW_X4) + " to x4 the battle speed");
    int next = current + 1;
    if (next > MaxTimeScaleLevel(player)) next = 1;
    m_TimeScaleLevel = next;
    ApplyLevel(next);
    // Saved first because the scale below is worked out from the saved level.
    SettingManager::SaveLastTimeScale(next);
    const float scale = MapTimeScaleFromTimeScaleLevel(SettingManager::GetLastTimeScale());
    engine::Time::SetTimeScale(scale);
    if (m_BattleArena) {
        // The arena gets the new scale too, so that it does not keep the one from Start; units
        // already on the field are then told to check their animations.
        m_BattleArena->m_TimeScaleAfterLoad = scale;
        m_BattleArena->CheckHeroAnimationTimeScale();
    }
}

void BattleScene::ButtonSkipClick() {
    if (m_BattleArena) m_BattleArena->SkipThisBattle();
}

void BattleScene::ButtonCounterClick() {
    if (m_GoHandRestrain) engine::Destroy(m_GoHandRestrain.get());
    PopupCounter* popup = PopupCounter::ShowUp();
    if (!popup) return;
    engine::Ref<BattleScene> self(this);
    engine::Ref<PopupCounter> ref(popup);
    // The freeze is started as a coroutine of the scene once the popup reports that it is shown,
    // and both references are tested before use because either object may be gone by then.
    popup->m_CbOnShowPopup = [self, ref] {
        if (self) self->StartCoroutine(self->FreezeWhileCounterOpen(ref));
    };
    // Restores the speed from the chosen level, not from the scale in force before, so closing the
    // popup also ends a freeze made by Stop.
    popup->m_PopupCloseCb = [self] {
        if (self) engine::Time::SetTimeScale(MapTimeScaleFromTimeScaleLevel(self->m_TimeScaleLevel));
    };
}

engine::Routine BattleScene::FreezeWhileCounterOpen(engine::Ref<PopupCounter> popup) {
    co_await engine::WaitForSeconds{kCounterFreezeDelay};
    // If the popup was closed during the delay, its close callback has already restored the speed.
    // Freezing now would leave time at 0 with no popup left to undo it.
    if (popup && !popup->IsDestroying()) engine::Time::SetTimeScale(0);
}

// Pause and resume are reported done at once, while the speed step waits for the player. Other
// action ids get nothing beyond the base class's handling.
void BattleScene::ReciveTutorial(std::shared_ptr<TutorialAction> tutAct) {
    BaseScene::ReciveTutorial(tutAct);
    if (!tutAct) return;
    switch (tutAct->m_ActionID) {
        case TutorialAction::ACT_RESUME_BATTLE:
            ResumeBattle();
            DoneTutorialAction();
            break;
        case TutorialAction::ACT_PAUSE_BATTLE:
            if (m_BattleArena) m_BattleArena->m_PauseBattle = true;
            DoneTutorialAction();
            break;
        case TutorialAction::ACT_BATTLE_X2:
            if (m_GoButtonX2) {
                engine::Ref<BattleScene> self(this);
                // The step is reported done only from this callback, so the tutorial does not move
                // on merely because the hand was shown.
                HandTutorial::LoadHandWithAction(
                    m_GoButtonX2->Get<engine::Button>(), 120, -0.5f,
                    [self] {
                        if (self) self->DoneTutorialAction();
                    },
                    true);
            }
            break;
        default:
            break;
    }
}

void BattleScene::ResumeBattle() {
    if (!m_BattleArena) return;
    // The flag is cleared before the arena is asked to start. If no battle is loaded yet that
    // request does nothing, and the cleared flag is what remains; if the loop already runs, it is
    // not started twice.
    m_BattleArena->m_PauseBattle = false;
    m_BattleArena->ResumeBattleAfterTutorial();
}

// A level without an entry goes straight to the tutorial. A missing table or an empty entry does
// neither, and only an entry with lines holds the battle and opens the popup.
void BattleScene::LoadStoryMessage(int level) {
    const auto& table = DbManager::GetInstance().dictionaryMessage;
    if (!table) return;
    auto it = table->find(level);
    if (it == table->end()) {
        LoadCurrentTutorial();
        return;
    }
    if (it->second.empty()) return;
    if (m_BattleArena) m_BattleArena->m_PauseBattle = true;
    // The lines are copied without the null entries, so the popup owns its list and does not
    // depend on the table.
    std::vector<Message> lines;
    for (const auto& line : it->second)
        if (line) lines.push_back(*line);
    PopupShowSkillMessage* popup = PopupShowSkillMessage::ShowUp(std::move(lines));
    if (!popup) return;
    engine::Ref<BattleScene> self(this);
    popup->cbCloseMessage = [self] {
        if (!self) return;
        // The tutorial is loaded first because the next test depends on it: if one is now running,
        // the battle stays held until a tutorial step resumes it; otherwise it resumes here.
        self->LoadCurrentTutorial();
        if (!TutorialManager::GetInstance().getCurrentTutorial()) self->ResumeBattle();
    };
}

void BattleScene::Update() {
    m_CountTime += engine::Time::deltaTime();
    ++m_CountFrame;
    // The label shows the frames counted until more than one second has built up, and the excess
    // is dropped. With steps of 0.3 s the fourth frame reaches 1.2, so it shows 4.
    if (m_CountTime > 1) {
        if (m_TextFps) m_TextFps->SetText("FPS: " + std::to_string(m_CountFrame));
        m_CountFrame = 0;
        m_CountTime = 0;
    }
}

// Goes directly to the result: neither the mode's skip rule nor m_SkipBattle is involved, unlike
// the player's skip button.
void BattleScene::ButtonSkipClickEditor() {
    if (m_BattleArena) m_BattleArena->CheckToShowBattleResult();
}
// The numbering does not run side by side: buttons 1, 2 and 5 play the left side's skills 1 to 3,
// and buttons 3, 4 and 6 the right side's.
void BattleScene::ButtonTest1Click() {
    if (m_BattleArena) m_BattleArena->TestLeftSkill_1();
}
void BattleScene::ButtonTest2Click() {
    if (m_BattleArena) m_BattleArena->TestLeftSkill_2();
}
void BattleScene::ButtonTest3Click() {
    if (m_BattleArena) m_BattleArena->TestRightSkill_1();
}
void BattleScene::ButtonTest4Click() {
    if (m_BattleArena) m_BattleArena->TestRightSkill_2();
}
void BattleScene::ButtonTest5Click() {
    if (m_BattleArena) m_BattleArena->TestLeftSkill_3();
}
void BattleScene::ButtonTest6Click() {
    if (m_BattleArena) m_BattleArena->TestRightSkill_3();
}
void BattleScene::ButtonPet1Click() {
    if (m_BattleArena) m_BattleArena->TestPet_1();
}
void BattleScene::ButtonPet2Click() {
    if (m_BattleArena) m_BattleArena->TestPet_2();
}
void BattleScene::ButtonNextTurnClick() {
    if (m_BattleArena) m_BattleArena->PlayNextBattleEvent();
}

// Freezes the engine's time but leaves m_TimeScaleLevel alone, so the chosen speed is not lost.
void BattleScene::Stop() {
    engine::Time::SetTimeScale(0);
    if (BtnStop) BtnStop->SetActive(false);
    if (BtnResume) BtnResume->SetActive(true);
}

void BattleScene::Resume() {
    // Normal speed, not the chosen level: the speed button brings that back.
    engine::Time::SetTimeScale(1);
    if (BtnStop) BtnStop->SetActive(true);
    if (BtnResume) BtnResume->SetActive(false);
}

void BattleScene::TurnOffAllUI() {
    // The list holds pointers to the reference fields, so a control that was not built is simply
    // passed over.
    for (auto* go : {&m_GoButtonSkip, &m_GoButtonX2, &m_GoButtonRestrain})
        if (*go) CanvasHelper::DisableButton(go->get());
}

// Everything is disabled first and then opened by tutorial: 5 allows the counter and speed
// buttons, 9999 only the counter, and any other id leaves all three off. Skip stays disabled in
// every case.
void BattleScene::SetUpUIForTutorial(int tutId) {
    TurnOffAllUI();
    if (tutId == 5) {
        CanvasHelper::EnableButton(m_GoButtonRestrain.get());
        CanvasHelper::EnableButton(m_GoButtonX2.get());
    } else if (tutId == 9999) {
        CanvasHelper::EnableButton(m_GoButtonRestrain.get());
    }
}
