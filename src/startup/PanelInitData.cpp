/*
 * Runs the load as one coroutine, with a timer for the wait at its end. StartLoadData stops any
 * earlier run and starts LoadRoutine, which rebuilds DbManager, hands the parse to the worker,
 * sends the requests and starts the timer. ProcessKEvent marks each awaited answer and passes its
 * bytes to InitDataReplies, whose readers copy items out of the fresh tables, so answers are taken
 * only after the parse. The timer's ticks then lead to CheckDataLoaded and the next scene, or to
 * ShowLoadError, whose retry goes back to StartLoadData. Bar progress crosses threads through the
 * atomic m_Target.
 */
#include "startup/PanelInitData.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <stop_token>
#include <string_view>

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/JsonReader.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "formation/pets/PetList.h"
#include "frame/base/CanvasHelper.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/PopupMessage.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/Language.h"
#include "frame/texts/ServerLocalization.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "startup/StartupPace.h"
#include "startup/TutorialManager.h"
#include "state/context/GameContext.h"
#include "state/context/MiscData.h"
#include "state/context/StaticData.h"
#include "state/items/ItemArtifact.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemEquipment.h"
#include "state/items/ItemGem.h"
#include "state/items/ItemShard.h"
#include "state/items/PlayerInventory.h"

namespace {

constexpr const char* kToolBattleScene = "ToolBattleV2";
// Must equal the end of the parse phase, which LoadingThread reports as 0.3 plus 0.3, or the bar
// jumps when the requests begin.
constexpr float kBarTables = 0.6f;
constexpr float kBarRequests = 0.4f;
// Must match the number of entries in LoadRoutine's steps, or the bar does not end at 1.
constexpr int kStepCount = 3;

// An index past the end reads as 0, so a shorter reply than expected still gives a value for each
// position.
int64_t LongAt(const std::vector<int64_t>& longs, size_t i) { return i < longs.size() ? longs[i] : 0; }

// A JSON member as an integer: bare or written as text; nullopt when absent or unreadable.
std::optional<int64_t> IntMember(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    if (it == o.end()) return std::nullopt;
    // A fractional JSON number loses its fraction here: 2.7 becomes 2.
    if (it->is_number()) return it->get<int64_t>();
    if (it->is_string()) {
        const std::string& s = it->get_ref<const std::string&>();
        int64_t v = 0;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        // Accepted only when the whole text is an integer. Text such as "1.0" or "1e3" stops early
        // and goes on to stod, which gives 1 and 1000.
        if (ec == std::errc() && end == s.data() + s.size()) return v;
        try {
            return static_cast<int64_t>(std::stod(s));
        } catch (...) {
            return std::nullopt;
        }
    }
    if (it->is_boolean()) return it->get<bool>() ? 1 : 0;
    return std::nullopt;
}

// Reads numbers and numeric text only; unlike IntMember it gives nullopt for a boolean. stof stops
// at the first character that does not fit, so "12s" reads as 12.
std::optional<float> NumberMember(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    if (it == o.end()) return std::nullopt;
    if (it->is_number()) return it->get<float>();
    if (it->is_string()) {
        try {
            return std::stof(it->get<std::string>());
        } catch (...) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<std::string> TextMember(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    if (it == o.end()) return std::nullopt;
    // A member that is not text comes back as its JSON form: 123 becomes "123" and true becomes
    // "true".
    return it->is_string() ? it->get<std::string>() : it->dump();
}

// The client configuration's switches: key -> flag set when the value is 1.
struct SwitchKey {
    const char* key;
    // Points at the setting itself, so assigning through it changes MiscData directly.
    bool* field;
};

}  // namespace

namespace InitDataReplies {

// The reply is a flat run of three longs per item: key, count and a third value that is not read.
// An unknown key drops only its own item. A reply that does not parse still replaces the
// inventory's equipment, with an empty list.
void ReadEquipments(const engine::Bytes* data) {
    PlayerInventory::List<ItemEquipment> items;
    if (auto msg = NetworkController::ParsePb<pbdson::CommonVector>(data)) {
        const auto& longs = msg->aLong();
        if (longs.size() > 2) {
            // Integer division ignores an incomplete group at the end: 7 longs give 2 items.
            for (size_t g = 0; g < longs.size() / 3; ++g) {
                const int key = static_cast<int>(longs[g * 3]);
                auto item = DbManager::GetInstance().GetItemEquipmentCopy(key);
                if (!item) {
                    engine::Debug::LogWarning("---- Unknown equipment key: " + std::to_string(key));
                    continue;
                }
                item->m_Number = longs[g * 3 + 1];
                item->m_NumberUsed = 0;
                items.push_back(std::move(item));
            }
        }
    }
    PlayerInventory::GetInstance().SetItemEquipmentModels(items);
}

// Splits one reply into two lists. Each group of three longs is kind, key and count; kind 1 is a
// consumable, kinds 2 to 4 are shards, and other kinds are passed over. Both lists are replaced
// even when the reply holds only one sort.
void ReadConsumables(const engine::Bytes* data) {
    PlayerInventory::List<ItemConsumable> consumables;
    PlayerInventory::List<ItemShard> shards;
    if (auto msg = NetworkController::ParsePb<pbdson::CommonVector>(data)) {
        const auto& longs = msg->aLong();
        for (size_t g = 0; longs.size() >= 3 && g < longs.size() / 3; ++g) {
            const int kind = static_cast<int>(longs[g * 3]);
            const int key = static_cast<int>(longs[g * 3 + 1]);
            const int64_t count = longs[g * 3 + 2];
            if (kind == 1) {
                if (auto item = DbManager::GetInstance().GetItemConsumableCopy(key)) {
                    item->m_Number = count;
                    consumables.push_back(std::move(item));
                }
            } else if (kind >= 2 && kind <= 4) {
                // The kind is part of the shard lookup, so one key can stand for different shards
                // under kinds 2, 3 and 4.
                auto shard = DbManager::GetInstance().GetItemShardCopy(key, kind);
                if (!shard) {
                    engine::Debug::LogWarning("---- Unknown shard key: " + std::to_string(key));
                    continue;
                }
                shard->m_Number = count;
                shards.push_back(std::move(shard));
            }
        }
    }
    PlayerInventory& inventory = PlayerInventory::GetInstance();
    inventory.SetItemConsumableModels(consumables);
    inventory.SetItemShardModels(shards);
    // GameContext is given the same consumables, so the two must be updated together.
    GameContext::GetIntance().SetNumberItemConsumable(consumables);
}

// Four longs per item: key, star, count and a fourth that is not read. As with equipment, a reply
// that does not parse leaves an empty list.
void ReadArtifacts(const engine::Bytes* data) {
    PlayerInventory::List<ItemArtifact> items;
    if (auto msg = NetworkController::ParsePb<pbdson::CommonVector>(data)) {
        const auto& longs = msg->aLong();
        if (longs.size() > 3) {
            for (size_t g = 0; g < longs.size() / 4; ++g) {
                const int key = static_cast<int>(longs[g * 4]);
                // A zero key is skipped without the warning that unknown keys get.
                if (key == 0) continue;
                auto item = DbManager::GetInstance().GetItemArtifactCopy(key);
                if (!item) {
                    engine::Debug::LogWarning("---- Unknown artifact key: " + std::to_string(key));
                    continue;
                }
                item->m_Star = static_cast<int>(longs[g * 4 + 1]);
                item->m_Number = static_cast<int>(longs[g * 4 + 2]);
                item->m_NumberUsed = 0;
                items.push_back(std::move(item));
            }
        }
    }
    PlayerInventory::GetInstance().SetItemArtifactModels(items);
}

void ReadPets(const engine::Bytes* data) { PetList::ReadIntoInventory(data); }

void ReadGems(const engine::Bytes* data) {
    PlayerInventory::List<ItemGem> gems;
    if (auto msg = NetworkController::ParsePb<pbdson::ListCommonVector>(data)) {
        // Each inner vector describes one gem; a record that FromRecord turns down is left out and
        // the others are kept.
        for (const auto& v : msg->aVector())
            if (auto gem = ItemGem::FromRecord(v, ItemGem::RecordForm::Lenient))
                gems.push_back(std::move(gem));
    }
    PlayerInventory::GetInstance().SetItemGemModels(gems);
}

void ReadDataConfig(const engine::Bytes* data) {
    auto msg = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    // Without a first vector nothing is touched, so the settings keep the values they had.
    if (!msg || msg->aVector().empty()) return;
    const auto& first = msg->aVector()[0];
    const auto& l = first.aLong();
    // Settings are taken by position, so the order of the longs is the contract with the server.
    // Position 3 is not read, and a position the reply lacks sets its field to 0.
    auto at = [&l](size_t i) { return static_cast<int>(LongAt(l, i)); };
    MiscData::m_CostGemRename = at(0);
    MiscData::m_CostBuyHeroCapacity = at(1);
    MiscData::m_HeroCapacity = at(2);
    MiscData::m_CostCreateGuild = at(4);
    GameContext::GetIntance().feeBrokenSpace = at(5);
    MiscData::m_CostBuyTurnTower = at(6);
    MiscData::m_CostPelkGuildRename = at(7);
    MiscData::m_MaxStarHeroAllow = at(8);
    MiscData::m_CostGuildCoinKick = at(9);
    MiscData::m_MaxLevelStone = at(10);
    // Inverted compared with an ordinary flag: 0 means open. A list of fewer than 12 longs
    // therefore reads as open too.
    MiscData::m_IsOpenGuildSkill = at(11) == 0;
    const auto& texts = first.aString();
    // The text part is a set of words whose presence matters, not their position.
    auto has = [&texts](const char* word) {
        return std::find(texts.begin(), texts.end(), word) != texts.end();
    };
    MiscData::m_CurrentBraveTrial = has("bravetrial1") ? 1 : 2;
    MiscData::m_ToolOpen = has("herotest");
    // Read from the first long of a second vector; when that vector is not sent, m_HideVIP keeps
    // its value.
    if (msg->aVector().size() > 1)
        GameContext::GetIntance().m_HideVIP = static_cast<int>(LongAt(msg->aVector()[1].aLong(), 0));
}

void ReadClientConfig(const engine::Bytes* data) {
    auto msg = NetworkController::ParsePb<pbdson::CommonVector>(data);
    // The JSON sits in the second string of the reply. A missing or empty one leaves each setting
    // as it was.
    if (!msg || msg->aString().size() < 2 || msg->aString()[1].empty()) return;
    const nlohmann::json o = engine::ReadJson(msg->aString()[1]);
    if (!o.is_object()) {
        engine::Debug::LogError("---- Client configuration is not a JSON object");
        return;
    }
    // The two chat times are read only for theme 2. An absent home_theme gives nullopt, which is
    // not equal to 2, so the block is skipped.
    if (IntMember(o, "home_theme") == 2) {
        if (auto v = NumberMember(o, "refresh_home_chat")) MiscData::m_TimeRefeshHomeChat = *v;
        if (auto v = NumberMember(o, "time_hide_home_chat")) MiscData::m_TimerHideHomeChat = *v;
    }
    const SwitchKey switches[] = {
        {"pet_ruin_on", &MiscData::m_PetRuinOn},
        {"hero_mastering_on", &MiscData::m_HeroMasteringOn},
        {"funny_quiz_on", &MiscData::m_FunnyQuizOn},
        {"epic_equipment_on", &MiscData::m_EpicEquimentOn},
        {"hero_regression_on", &MiscData::m_HeroRegressionOn},
        {"new_event_on", &MiscData::m_NewEventOn},
        {"config_up_void", &MiscData::m_UpgradeVoidOn},
    };
    // An absent or unreadable key leaves its flag alone. A present one always sets it: 1, "1" and
    // true switch it on, 0 or 2 switch it off.
    for (const auto& s : switches)
        if (auto v = IntMember(o, s.key)) *s.field = *v == 1;
    if (auto v = IntMember(o, "tower2_unlock"))
        MiscData::m_Tower1StageRequireToUnlockTower2 = static_cast<int>(*v);
    if (auto v = TextMember(o, "fb_fanpage")) MiscData::m_FbFanpageId = *v;
    if (auto v = TextMember(o, "msg_invalid_iap")) MiscData::m_MsgInvalidIap = *v;
    if (auto v = TextMember(o, "msg_fanpage_id_global")) MiscData::m_FbFanpageIdGlobal = *v;
}

}  // namespace InitDataReplies

void PanelInitData::Awake() {
    MonoEventHandler::Awake();
    // Made in Awake so that it exists when Start puts the bar back to zero.
    m_SliderRunner = std::make_unique<SliderRunner>(m_SliderProgress, 0.2f);
}

void PanelInitData::Start() {
    MonoEventHandler::Start();
    // A load started in the frame the panel was made keeps its bars.
    if (m_LoadStarted) return;
    // The panel stays in the scene with its bars hidden until StartLoadData shows them.
    if (m_GoImageBottomBar) m_GoImageBottomBar->SetActive(false);
    if (m_SliderRunner) m_SliderRunner->SetSliderValue(0);
    if (m_SliderProgress) m_SliderProgress->sceneObject()->SetActive(false);
}

void PanelInitData::Update() {
    const float target = m_Target->load(std::memory_order_relaxed);
    // The runner is given a new goal only when the target has changed; otherwise the movement
    // would be started again in each frame.
    if (m_SliderRunner && target != m_Shown) {
        m_Shown = target;
        m_SliderRunner->RunSliderValue(target);
    }
    if (m_SliderRunner) m_SliderRunner->UpdateSliderRunner(engine::Time::deltaTime());
    // The timer may be dropped by its own tick.
    if (m_TimerWaitDataLoaded) m_TimerWaitDataLoaded->UpdateTimer(engine::Time::deltaTime());
}

void PanelInitData::OnDestroy() {
    // The worker's function holds a raw pointer to this panel, so it has to end before the panel
    // goes away.
    m_Worker.Join();
    MonoEventHandler::OnDestroy();
}

// Only stores the goal; Update moves the slider on the main thread. Relaxed order is enough
// because the number stands alone and announces no other data.
void PanelInitData::MoveBar(float value) { m_Target->store(value, std::memory_order_relaxed); }

void PanelInitData::StartLoadData() {
    if (m_GoImageBottomBar) m_GoImageBottomBar->SetActive(true);
    if (m_SliderProgress) m_SliderProgress->sceneObject()->SetActive(true);
    m_Leaving = false;
    // Tells a later Start not to hide the bars that were just shown.
    m_LoadStarted = true;
    // A second game login while a load runs (a double tap) starts over: the running load's routines
    // and worker end before the tables they use are dropped.
    StopAllCoroutines();
    // Stopping the coroutines does not stop the worker, so it is waited for separately.
    m_Worker.Join();
    StartCoroutine(LoadRoutine(true));
}

// Runs without the login part: the inventory, the answer flags and the tutorial data are left
// alone, and no request is sent.
void PanelInitData::LoadDb() { StartCoroutine(LoadRoutine(false)); }

void PanelInitData::LoadingThread() {
    // The callback holds its own share of the atomic, so it does not reach through the panel to
    // report progress.
    auto target = m_Target;
    DbManager::GetInstance().LoadAllDb2(nullptr, 0.3f, 0.3f,
                                        [target](float v) { target->store(v, std::memory_order_relaxed); });
}

engine::Routine PanelInitData::LoadRoutine(bool sendRequests) {
    // Needed here as well because LoadDb comes in without a join of its own; the worker must not
    // be parsing when ClearInstance drops the tables.
    m_Worker.Join();
    // Closed until the new tables are ready, because the reply readers look items up in DbManager.
    m_AcceptReplies = false;
    // The wait timer is driven by Update and is not a coroutine, so StopAllCoroutines leaves it
    // running. Dropping it keeps an earlier attempt's time-out from firing in this one.
    m_TimerWaitDataLoaded.reset();
    if (sendRequests) {
        PlayerInventory::GetInstance().ClearInventory();
        ServerLocalization::Instance().SetLanguage(Language::EN);
        // The flags must be cleared for each attempt, or answers to the previous one would let
        // this one leave early.
        m_HeroLoaded = m_ArtifactLoaded = m_EquipmentLoaded = m_ItemConsumableLoaded = m_ItemGemLoaded =
            m_DataConfigLoaded = m_PetLoaded = false;
        TutorialManager::GetInstance().LoadTutorialData();
    }
    DbManager::ClearInstance();
    MoveBar(0.1f);
    if (m_TextProgress) m_TextProgress->SetText(I2LanguagesHelper::GetTranslation("LBL_LOADING_DATA"));
    auto target = m_Target;
    // Taken after ClearInstance so that it refers to the new instance. It is used across the waits
    // below, so the instance must not be cleared while this routine runs.
    DbManager& db = DbManager::GetInstance();
    db.LoadAllDbFile(*this, 0.1f, 0.2f, [target](float v) { target->store(v, std::memory_order_relaxed); });
    co_await engine::NextFrame{};
    while (!db.HasInitDbLoadFile()) co_await engine::WaitForEndOfFrame{};
    engine::Ref<PanelInitData> self(this);
    // Started only after HasInitDbLoadFile, since the parse works on what the read phase brought
    // in.
    m_Worker.Start([this](std::stop_token) { LoadingThread(); });
    co_await engine::NextFrame{};
    // A wait on progress: the load goes on in the frame the worker is done.
    while (!db.HasInitDb() && !db.HasFailedDb()) co_await engine::NextFrame{};
    // What is left of the worker's run is its timing log.
    m_Worker.Join();
    // A failed parse ends the routine before any request is sent; the popup's retry begins again
    // with new tables.
    if (db.HasFailedDb()) {
        engine::Debug::LogError("------ Static data load failed at " + db.FailedStepName());
        ShowLoadError(I2LanguagesHelper::GetTranslation("MSG_LOADING_DATA_ERROR"));
        co_return;
    }
    if (m_OnTablesLoaded) m_OnTablesLoaded();
    if (!sendRequests) co_return;
    // Set before the first request goes out, so that no answer to this attempt can be missed.
    m_AcceptReplies = true;

    // The panel's own sender comes first, and the one in GameContext is used when it has none.
    DataSender* sender = m_DataSender ? m_DataSender.get() : GameContext::GetIntance().dataSender.get();
    const std::string name = I2LanguagesHelper::GetTranslation("LBL_LOADING_HERO");
    std::vector<LoadingInitDataAction> steps = {
        {name + "_1", [sender] { sender->HeroRequestList(); }},
        {name + "_2",
         [sender] {
             sender->ItemEquipmentRequestList();
             sender->ItemConsumableRequestList();
             sender->ItemGemRequestList();
         }},
        {name + "_3",
         [sender] {
             sender->ItemArtifactRequestList();
             sender->PetRequestList();
             // The friend list is asked for only when it has not been fetched before, and the load
             // does not wait for it.
             if (!GameContext::GetIntance().isGetAllFriend) sender->GetListFriend();
             sender->RequestConfigData();
             // Its answer sets no flag, so a slow or absent client configuration does not hold the
             // player back.
             sender->RequestHelpText(kHelpKeyClientConfig);
         }},
    };
    float bar = kBarTables;
    for (const auto& step : steps) {
        if (sender) step.m_Action();
        // Adds a third of 0.4 for each step, so the bar goes from 0.6 to about 0.73, 0.87 and 1.
        bar += kBarRequests / kStepCount;
        MoveBar(bar);
        // The pause also follows the last step, so the wait timer and its time-out start only
        // after it.
        co_await engine::WaitForSeconds{StartupPace::Seconds(kStepDelay)};
    }
    StartWaitTimer();
}

void PanelInitData::StartWaitTimer() {
    // Restarts the time-out for each attempt; the time spent on tables and request steps does not
    // count towards it.
    m_WaitElapsed = 0;
    engine::Ref<PanelInitData> self(this);
    m_TimerWaitDataLoaded = std::make_unique<ActionRepeatTimer>(kCheckInterval, [self] {
        if (self) self->OnWaitTick();
    });
}

void PanelInitData::OnWaitTick() {
    // A single-precision sum, so the time-out comes on the 76th tick.
    m_WaitElapsed += kCheckInterval;
    if (m_WaitElapsed > kTimeOut) {
        // Stopped before the popup appears, or the following ticks would open more of them.
        if (m_TimerWaitDataLoaded) m_TimerWaitDataLoaded->Stop();
        ShowLoadError(I2LanguagesHelper::GetTranslation("MSG_LOADING_DATA_ERROR") + " " +
                      Utils::ConvertListToString(GetListUnloadService()));
        return;
    }
    // Started anew on each tick; while an answer is missing it ends at once without waiting.
    StartCoroutine(CheckDataLoaded());
}

engine::Routine PanelInitData::CheckDataLoaded() {
    if (m_Leaving || GetListUnloadService().size() > 0) co_return;
    // Set before the pause below, so a second check in the meantime cannot load the scene twice.
    m_Leaving = true;
    // Without this the time-out could still come up during the pause before leaving.
    if (m_TimerWaitDataLoaded) m_TimerWaitDataLoaded->Stop();
    co_await engine::WaitForSeconds{StartupPace::Seconds(kLeaveDelay)};
    // Done once the lists are in: each reader replaces its list, and those for equipment and
    // artifacts set the used numbers to 0.
    PlayerInventory::GetInstance().UpdateNumberItemUsed();
    switch (StaticData::m_ModeLogin) {
        case ModeLogin::TOOL_BATTLE_V2:
            if (engine::SceneManager::IsRegistered(kToolBattleScene)) {
                Utils::LoadScene(kToolBattleScene);
                break;
            }
            // A developer login in a build without the tools.
            engine::Debug::LogWarning(std::string("---- Developer login without the tools: ") +
                                      kToolBattleScene + " is not in this build, the hub opens");
            Utils::LoadHome2Scene(PopupId::PopupNone);
            break;
        case ModeLogin::NORMAL:
            Utils::LoadHome2Scene(PopupId::PopupNone);
            break;
    }
}

void PanelInitData::ShowLoadError(const std::string& text) {
    // The popup keeps the callback, so the callback checks that the panel still exists before
    // restarting the load.
    engine::Ref<PanelInitData> self(this);
    auto retry = [self] {
        if (self) self->StartLoadData();
    };
    // Closed any other way it retries too: the load has no other way on.
    if (PopupMessage* box =
            PopupMessage::ShowUp(text, I2LanguagesHelper::GetTranslation("ACTION_TRY"), retry))
        box->m_CloseCb = retry;
}

// Gives the request ids whose flags are still false, in table order; an empty result means the
// load may leave. With only gems and pets missing it returns 900 and 360, which the time-out
// message then shows. A new awaited answer needs a row here, a reset in LoadRoutine and a case in
// ProcessKEvent.
std::vector<int> PanelInitData::GetListUnloadService() const {
    const struct {
        bool loaded;
        int id;
    } awaited[] = {
        {m_HeroLoaded, DataSender::HERO_LIST},
        {m_ArtifactLoaded, DataSender::ITEM_ARTIFACT_LIST},
        {m_EquipmentLoaded, DataSender::ITEM_EQUIPMENT_LIST},
        {m_ItemConsumableLoaded, DataSender::ITEM_CONSUMABLE_LIST},
        {m_ItemGemLoaded, DataSender::ITEM_GEM_LIST},
        {m_DataConfigLoaded, DataSender::REQUEST_CONFIG_DATA},
        {m_PetLoaded, DataSender::PET_REQUEST_LIST},
    };
    std::vector<int> missing;
    for (const auto& a : awaited)
        if (!a.loaded) missing.push_back(a.id);
    return missing;
}

void PanelInitData::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    // A late answer to an earlier attempt would be read against the tables being reloaded, and would
    // count for this attempt: only answers after this attempt's requests are taken.
    if (!m_AcceptReplies) return;
    switch (eventId) {
        case DataSender::HERO_LIST:
            // Only the arrival is noted here; the bytes of the hero list are not read in this
            // switch.
            m_HeroLoaded = true;
            break;
        case DataSender::ITEM_EQUIPMENT_LIST:
            // Marked before reading, here and in the cases below, so an answer counts as arrived
            // even when its content cannot be parsed.
            m_EquipmentLoaded = true;
            InitDataReplies::ReadEquipments(data);
            break;
        case DataSender::ITEM_CONSUMABLE_LIST:
            m_ItemConsumableLoaded = true;
            InitDataReplies::ReadConsumables(data);
            break;
        case DataSender::ITEM_ARTIFACT_LIST:
            m_ArtifactLoaded = true;
            InitDataReplies::ReadArtifacts(data);
            break;
        case DataSender::PET_REQUEST_LIST:
            m_PetLoaded = true;
            InitDataReplies::ReadPets(data);
            break;
        case DataSender::ITEM_GEM_LIST:
            m_ItemGemLoaded = true;
            InitDataReplies::ReadGems(data);
            break;
        case DataSender::REQUEST_CONFIG_DATA:
            m_DataConfigLoaded = true;
            InitDataReplies::ReadDataConfig(data);
            break;
        case DataSender::REQUEST_HELP_TEXT:
            InitDataReplies::ReadClientConfig(data);
            break;
        default:
            break;
    }
}

PanelInitData* PanelInitData::FindOrCreate() {
    // An existing panel is used again, which keeps its running load and its flags; a new one is
    // made only when none is found.
    if (auto* found = engine::SceneObject::FindFirst<PanelInitData>()) return found;
    auto tpl = engine::Resources::LoadTemplate(kTemplatePath);
    if (!tpl) {
        engine::Debug::LogError(std::string("----- ERROR: no template ") + kTemplatePath);
        return nullptr;
    }
    engine::SceneObject* go = engine::Instantiate(tpl, CanvasHelper::GetCanvas());
    // The result may be null here too, so callers must check it as they would for a missing
    // template.
    return go ? go->Get<PanelInitData>() : nullptr;
}

void PanelInitData::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<PanelInitData>();
        // These paths must match the names given to Child below; renaming a child means changing
        // its path here.
        b.Ref(&PanelInitData::m_GoImageBottomBar, "ImageBottomBar")
            .Ref(&PanelInitData::m_SliderProgress, "ImageBottomBar/SliderProgress")
            .Ref(&PanelInitData::m_TextProgress, "ImageBottomBar/TextProgress");
        b.Child("ImageBottomBar", [](engine::TreeBuilder& bar) {
            bar.Rect({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 120});
            bar.Add<engine::Image>();
            bar.Child("SliderProgress", [](engine::TreeBuilder& s) {
                s.Rect({0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-200, 24});
                s.Add<engine::Image>().Add<engine::Slider>();
                // Takes the slider's full path from the panel root, so it has to follow the same
                // names as the references above.
                FrameTemplates::ProgressBarFill(s, "ImageBottomBar/SliderProgress");
            });
            bar.Child("TextProgress", [](engine::TreeBuilder& t) {
                t.Rect({0, 1}, {1, 1}, {0.5f, 1}, {0, -4}, {0, 32});
                t.Add<engine::Text>();
            });
        });
    });
}
