/*
 * Runs the labyrinth scene: Start asks the server for the floor, and ParseStatusMap turns the
 * reply into the hero list and the map. An action with an effect leaves a record in StaticData,
 * and the next status reply plays it through ProcessDelayCollectSlotItem. The record must
 * therefore be stored before that status is parsed; being static, it also outlasts a battle scene.
 * The map takes no clicks while an effect or popup runs, and the step that ends it lets clicks
 * through again.
 */
#include "modes/VuzivadidaScene.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle/record/ListBattleData.h"
#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "formation/ModePlay.h"
#include "formation/PetModel.h"
#include "frame/base/CanvasHelper.h"
#include "frame/popups/PopupDimScreen.h"
#include "frame/popups/PopupFullScreenEffect.h"
#include "frame/popups/PopupHelp.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/TextCountdown.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "modes/MFRelicInfo.h"
#include "modes/labyrinth/MFDataSlotItemForDelayProcess.h"
#include "modes/labyrinth/MFHeroHead.h"
#include "modes/labyrinth/MFMap.h"
#include "modes/labyrinth/MFMapData.h"
#include "modes/labyrinth/PopupMFHeroHeadEffect.h"
#include "modes/labyrinth/PopupMFPlayerHeroes.h"
#include "modes/labyrinth/PopupMFPlayerRelics.h"
#include "modes/labyrinth/PopupMFSelectRelic.h"
#include "net/NetworkController.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/context/StaticData.h"
#include "state/models/CollectionHeroHelper.h"
#include "state/models/HeroModel.h"

int VuzivadidaScene::TimeCountDownClose = 0;
VuzivadidaScene* VuzivadidaScene::Instance = nullptr;
// These two texts hold until an MF_GET_ITEM_DESC reply replaces them.
std::string VuzivadidaScene::DESC_ITEM_HEALING = "Healing all heroes";
std::string VuzivadidaScene::DESC_ITEM_REVINE = "Revine a hero";

namespace {
// The variable exists for its initialiser, which registers the hook at program start; the comma
// gives it the value true. The hook puts the static values back to their defaults, while Instance
// is cleared by OnDestroy.
const bool kResetRegistered = (engine::RegisterShutdownHook([] {
                                   VuzivadidaScene::TimeCountDownClose = 0;
                                   VuzivadidaScene::DESC_ITEM_HEALING = "Healing all heroes";
                                   VuzivadidaScene::DESC_ITEM_REVINE = "Revine a hero";
                               }),
                               true);

constexpr float kEffectDelay = 1.0f;
constexpr float kRelicDelay = 2.0f;
constexpr float kAdvanceWalkSeconds = 1.0f;
constexpr float kDimSeconds = 1.0f;
// Shorter than the dimming itself, so the change of floor begins 0.1 seconds before the first dim
// would end.
constexpr float kDimHoldSeconds = 0.9f;
constexpr float kFlightPause = 0.2f;
constexpr float kFlightMove = 0.7f;
constexpr float kFlightShrink = 0.5f;
// Longer than kFlightShrink, so the shrinking has finished by the time the flying object is
// destroyed.
constexpr float kFlightLinger = 1.0f;
constexpr engine::Vec2 kHeroHeadTargetOffset{-140, 80};
constexpr engine::Vec2 kRelicTargetOffset{-180, 80};

// Builds two hero lists. The line-up list keeps the reply's positions by putting a null hero where
// an id is unknown; the other holds real heroes only. For A, unknown, B they are A, null hero, B
// and A, B.
std::shared_ptr<MFSlotData> SlotFromStage(const pbdson::PbLabyrinthStage& stage) {
    auto slot = std::make_shared<MFSlotData>();
    slot->m_RowIndex = stage.row();
    slot->m_SlotIndex = stage.slotIndex();
    slot->m_StagePower = stage.atkPower();
    slot->m_SlotObjectType = static_cast<MFSlotObjectType>(stage.type());
    slot->m_CanMoveTo = stage.validPath();
    slot->m_BonusModel = BonusModel::ParseBonusPreview(stage.aBonus());
    const bool support = slot->m_SlotObjectType == MFSlotObjectType::ITEM_CALL_SUPPORT;
    const DbManager& db = DbManager::GetInstance();
    for (const pbdson::PbHero& pbHero : stage.aHero()) {
        auto model = db.GetHeroModelCopy(pbHero.heroId());
        if (!model) {
            slot->m_ListHeroModelLineUp.push_back(HeroModel::GenNullHeroModel());
            continue;
        }
        model->ImportFromPbHero(pbHero);
        // The first info number means power in a support slot and health percent in any other
        // slot. When it is missing it counts as 0.
        const int first = pbHero.info().empty() ? 0 : pbHero.info()[0];
        if (support) {
            model->mp_PowerFromServer = first;
            model->SetHpPercent(100);
        } else {
            model->SetHpPercent(first);
        }
        // Both lists refer to the same model, so a change made through one shows in the other.
        slot->m_ListHeroModel.push_back(model);
        slot->m_ListHeroModelLineUp.push_back(model);
    }
    // A pet id of 0 or below means no pet, and an id the database does not know leaves the slot
    // without one.
    if (stage.petId() > 0)
        if (auto pet = db.GetPetModel(stage.petId())) {
            pet->m_Tier = stage.petTier();
            slot->m_PetModel = std::move(pet);
        }
    return slot;
}

// A canvas point of a button whose panel is anchored at the canvas's top-right corner.
engine::Vec2 ButtonCanvasPoint(engine::SceneObject* button, engine::Vec2 canvas) {
    if (!button) return {0, 0};
    const engine::Vec2 own = button->transform()->anchoredPosition();
    engine::Vec2 parent{0, 0};
    if (button->parent()) parent = button->parent()->transform()->anchoredPosition();
    return {canvas.x / 2 + parent.x + own.x, parent.y - canvas.y / 2 + own.y};
}

}  // namespace

void VuzivadidaScene::Start() {
    BaseScene::Start();
    Instance = this;
    // The panel stays up until ParseStatusMap hides it, that is, until a status reply could be
    // read.
    if (m_GoPanelLoading) m_GoPanelLoading->SetActive(true);
    // The value is read once here, so it has to be set before the scene starts.
    if (m_TextCountdown) m_TextCountdown->SetCountdownTime(TimeCountDownClose, "", "", false);
    if (m_DataSender) {
        m_DataSender->MFGetStatus();
        m_DataSender->MFGetItemDescription();
    }
}

void VuzivadidaScene::OnDestroy() {
    // Clears the pointer only if it still names this scene, so a scene that started later keeps
    // its registration.
    if (Instance == this) Instance = nullptr;
    BaseScene::OnDestroy();
}

void VuzivadidaScene::ButtonBackClick() { Utils::LoadWorldScene(PopupId::PopupNone); }

void VuzivadidaScene::ButtonHelpClick() { PopupHelp::showYourselfWithKey("key_help_vuzivadida"); }

void VuzivadidaScene::ButtonGoCenterClick() {
    if (m_MfMap) m_MfMap->GoCenter(true);
}

void VuzivadidaScene::ButtonGoClick() {
    if (m_MfMap && _currentMapData) m_MfMap->TestResetMap(_currentMapData);
}

// Nested calls are not counted here: one UnblockMap undoes any number of BlockMap calls.
void VuzivadidaScene::BlockMap() {
    if (m_MfMap) m_MfMap->SetBlockClick(true);
}

void VuzivadidaScene::UnblockMap() {
    if (m_MfMap) m_MfMap->SetBlockClick(false);
}

void VuzivadidaScene::ButtonHeroesClick() {
    // Blocked before the popup opens, then released either by its close callback or at once when
    // it could not be shown.
    BlockMap();
    PopupMFPlayerHeroes* popup = PopupMFPlayerHeroes::ShowUp(m_LstPlayerMfHero, true);
    if (!popup) {
        UnblockMap();
        return;
    }
    // The popup may outlive the scene, so the callback checks its reference first.
    popup->m_CloseCb = [self = engine::Ref<VuzivadidaScene>(this)] {
        if (self) self->UnblockMap();
    };
}

void VuzivadidaScene::ButtonRelicBagClick() {
    if (!_currentMapData) return;
    engine::Debug::Log("--- Relic ids:" + Utils::JoinTexts(_currentMapData->m_ListRelicId));
    std::vector<std::shared_ptr<MFRelicInfo>> relics;
    // Ids without a database entry are left out, and the popup opens even if no relic remains.
    for (int id : _currentMapData->m_ListRelicId)
        if (auto relic = DbManager::GetInstance().GetMfRelicInfo(id)) relics.push_back(std::move(relic));
    BlockMap();
    PopupMFPlayerRelics* popup = PopupMFPlayerRelics::ShowUp(relics);
    if (!popup) {
        UnblockMap();
        return;
    }
    popup->m_CloseCb = [self = engine::Ref<VuzivadidaScene>(this)] {
        if (self) self->UnblockMap();
    };
}

void VuzivadidaScene::ParseStatusMap(const pbdson::PbLabyrinth& status) {
    if (m_TextFloor)
        m_TextFloor->SetText(I2LanguagesHelper::GetTranslation("LBL_STAGE_2") + " " +
                             std::to_string(status.floor()) + "/" + std::to_string(status.maxFloor()));
    // Keeps the heroes as they were before this reply, because the healing effect opens with their
    // old state.
    std::vector<std::shared_ptr<MFHeroInfo>> old = m_LstPlayerMfHero;
    const DbManager& db = DbManager::GetInstance();
    CollectionHeroHelper::List models;
    for (const pbdson::PbHero& pbHero : status.aHero()) {
        auto model = db.GetHeroModelCopy(pbHero.heroId());
        if (!model) continue;
        model->ImportFromPbHero(pbHero);
        // Here info is health percent, then power: 60, 12000 gives 60% and 12000. With one number
        // the power is 0, and with none the hero has no health left.
        if (!pbHero.info().empty()) {
            model->SetHpPercent(pbHero.info()[0]);
            model->mp_PowerFromServer = pbHero.info().size() > 1 ? pbHero.info()[1] : 0;
        } else {
            model->SetHpPercent(0);
        }
        models.push_back(std::move(model));
    }
    engine::Debug::Log("------- Count list hero player: " + std::to_string(models.size()));
    // Sorted before wrapping, so m_LstPlayerMfHero takes over the sorted order.
    CollectionHeroHelper::SortListHeroes(models);
    m_LstPlayerMfHero.clear();
    for (auto& model : models) {
        auto info = std::make_shared<MFHeroInfo>();
        info->m_HeroModel = std::move(model);
        m_LstPlayerMfHero.push_back(std::move(info));
    }

    auto map = std::make_shared<MFMapData>();
    map->m_ListRelicId = status.relicId();
    // Status 0 means no portal, 1 a portal without a choice of difficulty, and any other value a
    // portal with that choice.
    map->m_HasPortal = status.fishingStatus() != 0;
    map->m_AllowSelectDifficulty = status.fishingStatus() != 0 && status.fishingStatus() != 1;
    engine::Debug::Log("------- PORTAL STATUS: " + std::to_string(status.fishingStatus()));
    // The stages by row, in the reply's order; a row past any floor's length is a broken reply's and
    // left out (one line), rather than a floor of that many empty rows.
    constexpr int kMostRows = 1000;
    // The pointers lead into status, which outlives this local map.
    std::map<int, std::vector<const pbdson::PbLabyrinthStage*>> rows;
    bool refused = false;
    for (const auto& stage : status.maps()) {
        if (stage.row() < 0) continue;
        if (stage.row() >= kMostRows) {
            refused = true;
            continue;
        }
        rows[stage.row()].push_back(&stage);
    }
    if (refused)
        engine::Debug::LogWarning("labyrinth: stages past row " + std::to_string(kMostRows) + " left out");
    // The map is ordered by key, so its last entry has the highest row. With no usable stage the
    // floor still gets one empty row.
    const int maxRow = rows.empty() ? 0 : rows.rbegin()->first;
    // Walks through missing rows too, so that a row's place in m_ListRowData equals its number:
    // stages in rows 0 and 2 give three rows, the middle one empty.
    for (int r = 0; r <= maxRow; ++r) {
        std::vector<std::shared_ptr<MFSlotData>> slots;
        if (const auto at = rows.find(r); at != rows.end())
            for (const pbdson::PbLabyrinthStage* stage : at->second) {
                slots.push_back(SlotFromStage(*stage));
                // The stage marked as the player's position sets the current row and slot; if
                // several are marked, the last one visited wins.
                if (stage->playerPosition()) {
                    map->m_CurrentRowIndex = stage->row();
                    map->m_CurrentSlotIndex = stage->slotIndex();
                }
            }
        // Slots with equal indices keep the reply's order.
        std::stable_sort(slots.begin(), slots.end(),
                         [](const auto& a, const auto& b) { return a->m_SlotIndex < b->m_SlotIndex; });
        map->m_ListRowData.push_back(std::make_shared<MFRowData>(std::move(slots)));
    }

    HideLoading();
    if (m_GoPanelLoading) m_GoPanelLoading->SetActive(false);
    // Set before the delayed effects start, since the relic popup is given this map.
    _currentMapData = map;
    if (m_MfMap) {
        const auto& pending = StaticData::DataMFSlotItemDelayProcess;
        // After a battle won a relic choice, the map from before the battle is laid out first, so
        // that the change to the new one can be seen. This has to look at the record before
        // ProcessDelayCollectSlotItem clears it.
        if (pending && pending->m_SLotDataType == MFDataSlotItemForDelayProcess::DATA_CHOOSING_RELIC &&
            pending->m_MapDataOld) {
            m_MfMap->ClearMap();
            m_MfMap->LayoutMap(pending->m_MapDataOld);
            m_MfMap->UpdateMap(map, kEffectDelay);
        } else if (!m_MfMap->HasLayoutMap()) {
            m_MfMap->LayoutMap(map);
        } else {
            engine::Debug::Log("---------- Update map mf:");
            m_MfMap->UpdateMap(map, 0);
        }
    }
    // Comes last, as the effects use the hero list and the map set above.
    ProcessDelayCollectSlotItem(std::move(old));
}

void VuzivadidaScene::ProcessDelayCollectSlotItem(std::vector<std::shared_ptr<MFHeroInfo>> lstMFHeroInfoOld) {
    auto record = StaticData::DataMFSlotItemDelayProcess;
    if (!record) return;
    BlockMap();
    engine::Debug::Log("-------------- Show effect item mf");
    // Taken off the shared slot at once, so a second status reply does not play the effect again;
    // the local pointer and the callbacks keep the record alive.
    StaticData::DataMFSlotItemDelayProcess = nullptr;
    engine::Ref<VuzivadidaScene> self(this);
    switch (record->m_SLotDataType) {
        case MFDataSlotItemForDelayProcess::DATA_HERO_SUPPORT:
            // The callbacks run after a delay, in which the scene can go away, so they test the
            // reference before using it.
            After(kEffectDelay, [self, record] {
                if (self) self->StartCoroutine(self->DelayFlyHeroHeadSupport(record->m_MfHeroSupport));
            });
            break;
        case MFDataSlotItemForDelayProcess::DATA_REVINE_RANDOM:
            After(kEffectDelay, [self, record] {
                if (!self) return;
                // An empty list means there is no hero to show, so the map is released without a
                // popup.
                if (record->m_ListLongData.empty()) {
                    self->UnblockMap();
                    return;
                }
                self->BlockMap();
                PopupMFHeroHeadEffect* popup = PopupMFHeroHeadEffect::ShowUp(
                    self->m_LstPlayerMfHero, record->m_ListLongData, PopupMFHeroHeadEffect::EFFECT_REVINE);
                if (!popup) {
                    self->UnblockMap();
                    return;
                }
                popup->m_CloseCb = [self] {
                    if (self) self->UnblockMap();
                };
            });
            break;
        case MFDataSlotItemForDelayProcess::DATA_HEALING:
            // The old hero list is moved into the callback, since m_LstPlayerMfHero already holds
            // the values after healing.
            After(kEffectDelay, [self, record, old = std::move(lstMFHeroInfoOld)] {
                if (!self) return;
                // Shared by two paths: it runs when the full-screen effect closes, or directly
                // when that effect could not be shown.
                auto openHeroes = [self, record, old] {
                    if (!self) return;
                    PopupMFPlayerHeroes* heroes = PopupMFPlayerHeroes::ShowUp(old, false);
                    if (!heroes) {
                        self->UnblockMap();
                        return;
                    }
                    heroes->m_CloseCb = [self] {
                        if (self) self->UnblockMap();
                    };
                    // The popup opened on the old values and now gets the healing numbers to play.
                    heroes->ShowEffectHealing(record->m_ListLongData);
                };
                PopupFullScreenEffect* effect =
                    PopupFullScreenEffect::ShowUp("Spine/Vuzivadida/com", "Eat", {0, -120}, 0.5f, 2);
                if (!effect) {
                    openHeroes();
                    return;
                }
                effect->m_CloseCb = openHeroes;
            });
            break;
        case MFDataSlotItemForDelayProcess::DATA_CHOOSING_RELIC:
            // Waits 2 seconds where the map update was given a delay of 1, so the popup comes a
            // second after that delay has passed.
            After(kRelicDelay, [self, record] {
                if (!self) return;
                std::vector<int> ids;
                for (int64_t id : record->m_ListLongData) ids.push_back(static_cast<int>(id));
                engine::Debug::Log("--- Lst relic id:" + Utils::JoinTexts(ids));
                PopupMFSelectRelic* popup =
                    PopupMFSelectRelic::ShowUp(ids, self->_currentMapData, self->m_LstPlayerMfHero);
                if (!popup) {
                    self->UnblockMap();
                    return;
                }
                // The map stays blocked when the popup closes, because the card's flight that
                // follows releases it.
                popup->m_CloseCb = [self] {
                    if (self) self->StartCoroutine(self->DelayFyCardRelic());
                };
            });
            break;
        default:
            break;
    }
}

// Flies a copy of the hero's head towards the heroes button: 0.2 seconds of rest, 0.7 of movement,
// 0.2 of rest, then shrinking. Taking hero by value keeps it alive across the waits.
engine::Routine VuzivadidaScene::DelayFlyHeroHeadSupport(std::shared_ptr<MFHeroInfo> hero) {
    auto tpl = engine::Templates::Find(MFHeroHead::kTemplatePath);
    engine::SceneObject* head = tpl ? engine::Instantiate(tpl, sceneObject()) : nullptr;
    // Without a head there is no flight to wait for, so the map is released right away.
    if (!head) {
        UnblockMap();
        co_return;
    }
    engine::Ref<engine::SceneObject> ref(head);
    if (auto* behaviour = head->Get<MFHeroHead>()) behaviour->SetHero(hero);
    const engine::Vec2 canvas = CanvasHelper::GetCanvasSize();
    head->transform()->SetAnchoredPosition({0, 0});
    const engine::Vec2 target = ButtonCanvasPoint(m_GoButtonHeroes.get(), canvas) + kHeroHeadTargetOffset;
    co_await engine::WaitForSeconds{kFlightPause};
    // The head can be destroyed during any wait, and the bare pointer must not be used after that;
    // the check is repeated after each one.
    if (!ref) co_return;
    if (auto* behaviour = head->Get<MFHeroHead>()) behaviour->PlayEffectAddSupport();
    engine::tween::AnchoredMove(head->transform(), target, kFlightMove);
    co_await engine::WaitForSeconds{kFlightMove + kFlightPause};
    if (!ref) co_return;
    engine::tween::Scale(head->transform(), 0.0f, kFlightShrink);
    // Clicks return as the shrinking begins, without waiting for the object to be destroyed.
    UnblockMap();
    co_await engine::WaitForSeconds{kFlightLinger};
    if (ref) engine::Destroy(ref.get());
}

// Follows the same timing as the hero's flight, with the relic card flying towards the relics
// button.
engine::Routine VuzivadidaScene::DelayFyCardRelic() {
    const engine::Vec2 canvas = CanvasHelper::GetCanvasSize();
    const engine::Vec2 target = ButtonCanvasPoint(m_GoButtonRelics.get(), canvas) + kRelicTargetOffset;
    engine::Debug::Log("-----------" + std::to_string(target.x) + "," + std::to_string(target.y));
    auto tpl = engine::Templates::Find(kCardRelicFlyPath);
    engine::SceneObject* card = tpl ? engine::Instantiate(tpl, sceneObject()) : nullptr;
    // A missing card must still release the map, because the relic popup's close callback left
    // that to this routine.
    if (!card) {
        UnblockMap();
        co_return;
    }
    engine::Ref<engine::SceneObject> ref(card);
    card->transform()->SetAnchoredPosition({0, 0});
    co_await engine::WaitForSeconds{kFlightPause};
    if (!ref) co_return;
    engine::tween::AnchoredMove(card->transform(), target, kFlightMove);
    co_await engine::WaitForSeconds{kFlightMove + kFlightPause};
    if (!ref) co_return;
    engine::tween::Scale(card->transform(), 0.0f, kFlightShrink);
    // Ends the block that began when the relic record was taken up.
    UnblockMap();
    co_await engine::WaitForSeconds{kFlightLinger};
    if (ref) engine::Destroy(ref.get());
}

// The shared pointer keeps the parsed reply alive through the waits, about 1.9 seconds in all,
// until ParseStatusMap reads it.
engine::Routine VuzivadidaScene::DelayAdvanceNextFloor(std::shared_ptr<pbdson::PbLabyrinth> status) {
    co_await engine::NextFrame{};
    if (m_MfMap) m_MfMap->MoveToPortal();
    co_await engine::WaitForSeconds{kAdvanceWalkSeconds};
    PopupDimScreen::ShowUp(0, 1, kDimSeconds);
    co_await engine::WaitForSeconds{kDimHoldSeconds};
    // Fades back in as the floor is exchanged in the same step, so the swap happens while the
    // screen is still almost fully dimmed.
    PopupDimScreen::ShowUp(1, 0, kDimSeconds);
    // The old floor is cleared before ParseStatusMap chooses between a fresh layout and an update
    // of the map on show.
    if (m_MfMap) m_MfMap->ClearMap();
    ParseStatusMap(*status);
}

void VuzivadidaScene::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BaseScene::ProcessKEvent(eventId, data);
    // The base class sees every event, but this scene handles just the ids from MF_GET_STATUS to
    // MF_GET_ITEM_DESC.
    if (eventId < DataSender::MF_GET_STATUS || eventId > DataSender::MF_GET_ITEM_DESC) return;
    switch (eventId) {
        case DataSender::MF_GET_STATUS:
            if (auto status = NetworkController::ParsePb<pbdson::PbLabyrinth>(data)) ParseStatusMap(*status);
            break;
        case DataSender::MF_ATTACK: {
            auto result = NetworkController::ParsePb<pbdson::PbListBattleResult>(data);
            if (!result) break;
            auto battle = ListBattleData::Parse(*result, true);
            if (!battle) break;
            battle->m_AllowSkipBattle = false;
            // Numbers in info are relic ids to choose from; without them no record is stored and
            // the return from battle plays no relic effect.
            if (result->info() && !result->info()->aLong().empty()) {
                engine::Debug::Log("---------- Data relic after battle:" +
                                   Utils::JoinTexts(result->info()->aLong()));
                auto record = std::make_shared<MFDataSlotItemForDelayProcess>();
                record->m_SLotDataType = MFDataSlotItemForDelayProcess::DATA_CHOOSING_RELIC;
                // The present map is kept so that it can be laid out again before the update once
                // the scene is back.
                record->m_MapDataOld = _currentMapData;
                record->m_ListLongData = result->info()->aLong();
                StaticData::DataMFSlotItemDelayProcess = record;
            }
            battle->m_Mode = ModePlay::MODE_CHALLENGE;
            Utils::LoadBattleScene(std::move(battle), kSceneName, PopupId::PopupNone);
            break;
        }
        case DataSender::MF_CHOOSE_SUPPORT: {
            auto hero = NetworkController::ParsePb<pbdson::PbHero>(data);
            if (!hero) break;
            if (auto model = DbManager::GetInstance().GetHeroModelCopy(hero->heroId())) {
                model->ImportFromPbHero(*hero);
                // The reply's own health is not used: a hero who joins starts at 100 percent.
                model->SetHpPercent(100);
                auto info = std::make_shared<MFHeroInfo>();
                info->m_HeroModel = std::move(model);
                auto record = std::make_shared<MFDataSlotItemForDelayProcess>();
                record->m_SLotDataType = MFDataSlotItemForDelayProcess::DATA_HERO_SUPPORT;
                record->m_MfHeroSupport = std::move(info);
                StaticData::DataMFSlotItemDelayProcess = record;
            }
            // Asked for even when the hero is unknown, so the map still moves on. The record is
            // stored first because the status reply is what plays it.
            if (m_DataSender) m_DataSender->MFGetStatus();
            break;
        }
        case DataSender::MF_CHOOSE_RELIC: {
            auto vector = NetworkController::ParsePb<pbdson::CommonVector>(data);
            if (!vector || !_currentMapData) break;
            // The bag is updated locally and no new status is requested. An empty reply adds the
            // id 0.
            _currentMapData->m_ListRelicId.push_back(
                vector->aLong().empty() ? 0 : static_cast<int>(vector->aLong()[0]));
            break;
        }
        case DataSender::MF_HEALING:
        // Both replies carry a plain list of numbers, so they share a path and differ in the
        // record's type, which selects the effect later.
        case DataSender::MF_CHOOSE_REVINE_RANDOM: {
            auto vector = NetworkController::ParsePb<pbdson::CommonVector>(data);
            if (!vector) break;
            const bool heal = eventId == DataSender::MF_HEALING;
            engine::Debug::Log(
                std::string(heal ? "------------ Data Healing:" : "------------ Data Revine random:") +
                Utils::JoinTexts(vector->aLong()));
            auto record = std::make_shared<MFDataSlotItemForDelayProcess>();
            record->m_SLotDataType = heal ? MFDataSlotItemForDelayProcess::DATA_HEALING
                                          : MFDataSlotItemForDelayProcess::DATA_REVINE_RANDOM;
            record->m_ListLongData = vector->aLong();
            StaticData::DataMFSlotItemDelayProcess = record;
            if (m_DataSender) m_DataSender->MFGetStatus();
            break;
        }
        case DataSender::MF_ADVANCE_NEXT_FLOOR: {
            // The event centre's web service shares this id; only the game server's reply is a floor.
            NetworkController* net = NetworkController::GetInstance();
            // If there is no controller to ask, the reply is accepted as a floor.
            if (net && net->CurrentReplyLink() != NetworkController::ReplyLink::GameServer) break;
            auto status = NetworkController::ParsePb<pbdson::PbLabyrinth>(data);
            if (!status) break;
            StartCoroutine(DelayAdvanceNextFloor(std::shared_ptr<pbdson::PbLabyrinth>(std::move(status))));
            break;
        }
        case DataSender::MF_GET_ITEM_DESC: {
            auto vector = NetworkController::ParsePb<pbdson::CommonVector>(data);
            if (!vector) break;
            const auto& texts = vector->aString();
            // The healing text is at index 1 and the other at index 2. A text the reply lacks
            // becomes empty and does not fall back to the default.
            DESC_ITEM_HEALING = texts.size() > 1 ? texts[1] : "";
            DESC_ITEM_REVINE = texts.size() > 2 ? texts[2] : "";
            break;
        }
        default:
            break;
    }
}
