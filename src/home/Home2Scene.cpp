/*
 * Runs the home hub: it keeps the header current, puts up to six heroes on their stands, answers
 * server replies and local events, opens the popups and scenes behind the buttons, and guides the
 * player through tutorials. LoadCurrentQuest decides whether a quest starts a tutorial or only a
 * pointing hand; ReciveTutorial then turns each tutorial action into a hand, a popup or a
 * coroutine, and the callbacks given out there end the step through DoneTutorialAction.
 * currentQuest and popShop link the shop button with those steps. Callbacks that touch the scene
 * hold a Ref to it and test that Ref first, as they may run after the scene is gone.
 */
#include "home/Home2Scene.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "content/ScriptBundles.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/JsonReader.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "events/BoxGameEventInfo.h"
#include "events/EventUtils.h"
#include "events/PopupNotifyNewEvent.h"
#include "events/panels/PanelCheckinEvent.h"
#include "events/quiz/PopupCrossWordPuzzes.h"
#include "frame/base/CanvasHelper.h"
#include "frame/base/R7EventData.h"
#include "frame/base/R7EventId.h"
#include "frame/base/R7UIEventController.h"
#include "frame/gates/GateWayID.h"
#include "frame/gates/Teleport.h"
#include "frame/pools/PaddingInfo.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/settings/PopupSettings.h"
#include "frame/sound/SoundManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/PlayerText.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "guild/GuildEntry.h"
#include "heroes/HeroHome2.h"
#include "heroes/info/PanelHeroInfo.h"
#include "home/HubEntries.h"
#include "home/PanelHome2Groups.h"
#include "home/PanelHome2Quest.h"
#include "home/PanelHomeMenu.h"
#include "home/PopupMailBox.h"
#include "home/PopupRename.h"
#include "lua/LuaHotFix.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "shop/PopupHandOfMidas.h"
#include "shop/PopupShop.h"
#include "shop/PopupSpendPelk.h"
#include "shop/ShopItem.h"
#include "shop/store/PanelLoadStoreProducts.h"
#include "shop/store/PopupShopFish.h"
#include "startup/HandTutorial.h"
#include "startup/HomeQuest.h"
#include "startup/PopupLevelUp.h"
#include "startup/SdkBrigdeSerivce.h"
#include "startup/TutorialAction.h"
#include "startup/TutorialManager.h"
#include "state/context/Constants.h"
#include "state/context/GameContext.h"
#include "state/context/MiscData.h"
#include "state/context/StaticData.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

using TeleportEx::GateWayID;

namespace {

// The kAct values are event ids that ProcessKEvent switches on.
constexpr int kActLinkAccount = 7794;
constexpr int kActCrossWord = 275;
constexpr int kActQuestStatus = 261;
constexpr int kActChangeAvatar = 112;
// Texts per question in the crossword reply; ReadCrossWord walks the text list in strides of this
// size.
constexpr int kCrossWordGroup = 5;
// Function-table rows of the hub's switchable buttons.
constexpr int kFunctionSummon = 3;
constexpr int kFunctionToolBattle = 6;
// Also the name that Start looks up among the registered scenes before it shows the tool button.
constexpr const char* kToolBattleScene = "ToolBattleV2";
// Publisher product codes sent with the new-user event (build settings).
constexpr const char* kProductCodeVietnamese = "kestrow_vn";
constexpr const char* kProductCodeGlobal = "kestrow_global";

// A tutorial that exists but has no actions left counts as not running.
bool TutorialRunning() {
    auto current = TutorialManager::GetInstance().getCurrentTutorial();
    return current && !current->empty();
}

// Gives ACT_NONE when there is no current action, so callers can compare the result without a null
// test.
int CurrentActionId() {
    auto act = TutorialManager::GetInstance().GetCurrentTutorialAction();
    return act ? act->m_ActionID : TutorialAction::ACT_NONE;
}

// Gives null for an empty ref as well as for an object without a Button; PointHand turns that null
// into a tutorial reset.
engine::Button* ButtonOf(const engine::Ref<engine::SceneObject>& go) {
    return go ? go->Get<engine::Button>() : nullptr;
}

// The hand steps that only point at one of the hub's buttons and complete when it is tapped.
struct HandStep {
    int actionId;
    // A pointer to member lets the table be constexpr and name a button before any scene exists;
    // ReciveTutorial applies it to its own instance.
    engine::Ref<engine::Button> Home2Scene::*button;
    float rotation;
};
// ReciveTutorial searches this table before its switch, so an id listed here never reaches a case
// of the same id. A step that needs more than a tap on one button belongs in the switch.
constexpr HandStep kHandSteps[] = {
    {TutorialAction::ACT_SUMMON_CLICK_BUTTON, &Home2Scene::m_BtnSummon, 0},
    {TutorialAction::ACT_SCENE_HOME_TO_CAMP, &Home2Scene::m_BtnCamp, 0},
    {TutorialAction::ACT_SCENE_HOME_TO_HEROES, &Home2Scene::m_BtnHeroes, 0},
    {TutorialAction::ACT_SCENE_HOME_TO_BAG, &Home2Scene::m_BtnInventory, 0},
    {TutorialAction::ACT_SUGGEST_CHECK_IN, &Home2Scene::m_BtnCheckIn, -120},
    {TutorialAction::ACT_SUGGEST_FORGE, &Home2Scene::m_BtnForge, 0},
    {TutorialAction::ACT_SUGGEST_LUCKYSPIN, &Home2Scene::m_BtnLuckySpin, -120},
    {TutorialAction::ACT_SUGGEST_EVENT, &Home2Scene::m_BtnEvent, -120},
    {TutorialAction::ACT_SCENE_HOME_GO_WORLD, &Home2Scene::m_BtnWorld, 0},
    {TutorialAction::ACT_SUGGEST_CHIEN_DOI, &Home2Scene::m_Menu, 0},
    {TutorialAction::ACT_CHECK_IN_CLICK_MAILBOX, &Home2Scene::m_BtnMailBox, -120},
    {TutorialAction::ACT_SCENE_HOME_TO_FUSION, &Home2Scene::m_BtnFusion, 0},
};

}  // namespace

Home2Scene::Home2Scene() = default;

void Home2Scene::Start() {
    BaseScene::Start();
    GameContext& context = GameContext::GetIntance();
    // Primes the cache before the first Update, so that entering the hub does not itself count as
    // a level-up.
    StaticData::m_PlayerLevelCache = context.m_PlayerLevel;
    LoadHeroHome();
    if (context.m_MusicOn) SoundManager::GetInstance().PlayBackgroundMusicHome();
    ApplyMusicToWave();
    PlayerInventory::GetInstance().GetListHeroModel(true);
    LoadCurrentTutorial();
    engine::Ref<Home2Scene> self(this);
    for (auto& stand : m_ListHeroHome) {
        if (!stand) continue;
        stand->m_HeroHomeClickCb = [self](std::shared_ptr<HeroModel> hero) {
            if (!self || !hero) return;
            // The panel gets its own copy of the line-up, because LoadHeroHome clears and refills
            // m_ListHeroModelHome while the panel may still be using its list.
            auto list = std::make_shared<PanelHeroInfo::HeroList>(self->m_ListHeroModelHome);
            PanelHeroInfo* screen = PanelHeroInfo::ShowUp(std::move(hero), std::move(list));
            if (!screen) return;
            // Coming back from the hero panel refills the stands and asks for the quest status
            // again, since both may have changed there.
            screen->m_ClickBackCallback = [self](bool) {
                if (!self) return;
                self->LoadHeroHome();
                if (self->panelHomeQuest) self->panelHomeQuest->RequestQuestStatus();
            };
        };
    }
    ShowShopNotice();
    // The controller is given a raw pointer to this scene, so OnDestroy has to take it back.
    R7UIEventController::Instance().RegisterHandler(this);
    RefreshHeader();
    if (m_TextVip) m_TextVip->SetText("V" + std::to_string(context.m_LevelVIP));
    if (m_ImageAvt)
        m_ImageAvt->SetSprite(
            ResourceHelper::LoadAvatarSprite(context.m_TypeAvatar, context.m_PlayerAvatarId));
    // The text "null" marks a missing address here; the notice shows only when both addresses hold
    // it.
    if (m_GoNotifyLinkAccount)
        m_GoNotifyLinkAccount->SetActive(context.m_UserEmailInGame == "null" &&
                                         context.m_UserEmail == "null");
    if (m_GoButtonShopIAP) m_GoButtonShopIAP->SetActive(true);
    const DbManager& db = DbManager::GetInstance();
    if (m_ButtonSummon) m_ButtonSummon->SetActive(db.IsFunctionOpen(kFunctionSummon));
    // The tool button needs the tools' scene: a build without the developer tools keeps it hidden.
    if (m_BtnToolBattle)
        m_BtnToolBattle->sceneObject()->SetActive(db.IsFunctionOpen(kFunctionToolBattle) &&
                                                  engine::SceneManager::IsRegistered(kToolBattleScene));
    LoadLuaHotFix();
}

// Pairs with the RegisterHandler in Start; without it the controller would go on sending events to
// a destroyed scene.
void Home2Scene::OnDestroy() {
    BaseScene::OnDestroy();
    R7UIEventController::Instance().RemoveHandler(this);
}

void Home2Scene::Update() {
    GameContext& context = GameContext::GetIntance();
    if (context.m_NeedUpdateNotify) {
        // Cleared in the frame in which it is seen, so one raising of the flag leads to at most
        // one request instead of one per frame.
        context.m_NeedUpdateNotify = false;
        if (context.dataSender) context.dataSender->RequestListNotification();
    }
    // Polling every frame is what makes a new m_ScreenName or level appear; the code that changes
    // the context does not have to refresh the header.
    RefreshHeader();
    // The cache is set to the current level only once the popup has been shown. A jump from 10 to
    // 13 therefore gives a single popup, and a level gained while one is open waits until that
    // popup is gone.
    if (StaticData::m_PlayerLevelCache < context.m_PlayerLevel &&
        !engine::SceneObject::Find(kLevelUpPopupName)) {
        PopupLevelUp::ShowUp();
        StaticData::m_PlayerLevelCache = context.m_PlayerLevel;
    }
}

void Home2Scene::RefreshHeader() {
    const GameContext& context = GameContext::GetIntance();
    PlayerText::SetPlain(m_TextPlayerName.get(), context.m_ScreenName);
    if (m_TextLv) m_TextLv->SetText("Level " + std::to_string(context.m_PlayerLevel));
}

void Home2Scene::ApplyMusicToWave() {
    // Called from Start and again on SETTING_SOUND, so the wave follows the music switch while the
    // hub is open.
    if (m_AudioWave) m_AudioWave->SetMute(!GameContext::GetIntance().m_MusicOn);
}

void Home2Scene::ShowShopNotice() {
    // Held back during a tutorial so that the notice does not cover the guided step. The first
    // entry is shown and stays in the list.
    if (StaticData::m_ShopNotification.empty() || TutorialRunning()) return;
    PopupNotifyNewEvent::ShowUp(StaticData::m_ShopNotification.front());
}

// ---- Hero stage

void Home2Scene::LoadHeroHome() {
    const size_t n = m_ListHeroHome.size();
    engine::SceneObject* canvas = engine::SceneObject::Find("Canvas");
    const engine::Vec2 size = CanvasHelper::GetCanvasSize(canvas);
    // The step divides by n - 1, so a single stand keeps its place, as do all stands when the
    // canvas reports a width of 100 or less.
    if (size.x > 100 && n > 1) {
        const PaddingInfo padding = Utils::CalculateSafePadding(size);
        // Positions are measured from the canvas centre, with 190 kept free on the left and 230 on
        // the right besides the safe padding. For a width of 1920, no padding and six stands,
        // first is 190 - 960 = -770 and step is (1920 - 190 - 230) / 5 = 300, so the last stand is
        // at 730, which is 230 from the right edge.
        const float first = padding.m_Left + 190 - size.x / 2;
        const float step =
            (size.x - (padding.m_Left + 190) - (padding.m_Right + 230)) / static_cast<float>(n - 1);
        for (size_t i = 0; i < n; ++i) {
            if (!m_ListHeroHome[i]) continue;
            engine::Transform* t = m_ListHeroHome[i]->transform();
            t->SetAnchoredPosition({first + step * static_cast<float>(i), t->anchoredPosition().y});
        }
    }

    // The list is rebuilt from scratch on each call, with at most six heroes, in the order the
    // inventory's home sorting gives.
    m_ListHeroModelHome.clear();
    for (const auto& hero : PlayerInventory::GetInstance().GetListHeroHomeSort()) {
        if (m_ListHeroModelHome.size() >= 6) break;
        if (hero && !hero->IsNullHeroModel()) m_ListHeroModelHome.push_back(hero);
    }
    // The fallback to the full hero list applies only when the home list gave nobody: two home
    // heroes stay two and are not topped up. Puppet heroes are left out of it.
    if (m_ListHeroModelHome.empty()) {
        for (const auto& hero : PlayerInventory::GetInstance().GetListHeroModel(true)) {
            if (m_ListHeroModelHome.size() >= 6) break;
            if (hero && !HeroModel::IsPuppetHero(hero->m_HeroKey)) m_ListHeroModelHome.push_back(hero);
        }
    }

    for (size_t i = 0; i < 6; ++i) {
        // kStandOrder maps a hero's rank in the list to a stand, so the first hero need not take
        // the leftmost one. It needs six entries, and a rank whose stand is missing is skipped.
        const auto stand = static_cast<size_t>(kStandOrder[i]);
        if (stand >= n || !m_ListHeroHome[stand]) continue;
        if (i < m_ListHeroModelHome.size())
            m_ListHeroHome[stand]->LoadHero(m_ListHeroModelHome[i]);
        else
            m_ListHeroHome[stand]->HideHero();
    }
    // Scales go by stand position and not by hero rank: the two middle stands are full size and
    // the outer ones shrink to 0.9. With another number of stands the scales are left as they
    // were.
    if (n == 6) {
        constexpr float kScale[6] = {0.9f, 0.95f, 1, 1, 0.95f, 0.9f};
        for (size_t i = 0; i < n; ++i)
            if (m_ListHeroHome[i]) m_ListHeroHome[i]->SetHeroScaleHome(kScale[i]);
    }
}

void Home2Scene::LoadLuaHotFix() {
    // An object of this name means the hot fix is already in place, so a second visit to the hub
    // does not load it again.
    if (engine::SceneObject::Find(LUA_HOT_FIX_TITLE)) return;
    engine::Debug::Log(std::string("------- Load Hot fix:") + LuaHotFix::kBuiltInTemplate);
    // Only a bundle that passed its integrity check counts (ScriptBundles::Usable).
    const bool inBundle =
        ScriptBundles::Usable(ScriptBundles::kLuaHotFixBundle) &&
        ScriptBundles::Source()->LoadTemplate(ScriptBundles::kLuaHotFixBundle, LuaHotFix::kBundleTemplate);
    // The lookup above only chooses which lines are logged; LoadLuaHotFix is called either way.
    // Usable comes first in that test, so the source is not asked about a bundle that failed it.
    if (inBundle) {
        engine::Debug::Log("------------ Load hotfix in pack bundle successfully!");
    } else {
        engine::Debug::Log("------------ Not found hotfix in pack bundle!");
        engine::Debug::Log("------------ Load hotfix build-in!");
    }
    LuaHotFix::LoadLuaHotFix();
}

// ---- Replies

void Home2Scene::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BaseScene::ProcessKEvent(eventId, data);
    switch (eventId) {
        // The reply's data is not read: the sprite comes from the avatar fields of GameContext,
        // which must be up to date by now.
        case kActChangeAvatar: {
            const GameContext& context = GameContext::GetIntance();
            if (m_ImageAvt)
                m_ImageAvt->SetSprite(
                    ResourceHelper::LoadAvatarSprite(context.m_TypeAvatar, context.m_PlayerAvatarId));
            break;
        }
        case kActQuestStatus: {
            // The first number is the quest status and the second the quest id; a reply without
            // the second counts as quest 0. A reply that does not parse or has no numbers is
            // dropped.
            auto vector = NetworkController::ParsePb<pbdson::CommonVector>(data);
            if (!vector || vector->aLong().empty()) break;
            const int64_t status = vector->aLong()[0];
            // Zero means there is no home quest, so no id is looked up.
            if (status == 0) {
                engine::Debug::Log(kNoHomeQuestLog);
                break;
            }
            const int64_t questId = vector->aLong().size() > 1 ? vector->aLong()[1] : 0;
            if (!DbManager::GetInstance().GetHomeQuest(static_cast<int>(questId))) {
                engine::Debug::Log(kQuestNotFoundLog + std::to_string(questId));
                break;
            }
            // Completing quest 8 is the one case that moves the tutorial on from here: tutorial 9
            // is selected first and then loaded.
            if (status == HomeQuest::STATUS_COMPLETE && questId == 8) {
                TutorialManager::GetInstance().SetCurrentTutorial(9);
                LoadCurrentTutorial();
            }
            break;
        }
        case DataSender::GUILD_STATUS:
            // As the world hub: the creation popup without a guild, else the guild gateway.
            GuildEntry::OnGuildStatus(data);
            break;
        case kActCrossWord:
            ShowCrossWord(data);
            break;
        case kActLinkAccount:
            ShowLinkAccountReply(data);
            break;
        default:
            break;
    }
}

// Turns the reply into quiz data. The first vector holds the question texts and the current index,
// the second the right answers and the third the wrong ones. ok must point to a bool; it becomes
// false when the reply does not parse or has no vectors, and the quiz is then empty.
CrossWordPulzzesData Home2Scene::ReadCrossWord(const engine::Bytes* data, bool* ok) {
    CrossWordPulzzesData quiz;
    auto list = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    *ok = list && !list->aVector().empty();
    if (!*ok) return quiz;
    const auto& vectors = list->aVector();
    const auto& texts = vectors[0].aString();
    // The two answer vectors may be absent and then count as empty; every question receives the
    // same two lists.
    const std::vector<int64_t> right = vectors.size() > 1 ? vectors[1].aLong() : std::vector<int64_t>{};
    const std::vector<int64_t> wrong = vectors.size() > 2 ? vectors[2].aLong() : std::vector<int64_t>{};
    // Only full groups of five become questions: 12 texts give questions 0 and 1, and the last two
    // texts are ignored.
    for (size_t i = 0; i + kCrossWordGroup <= texts.size(); i += kCrossWordGroup)
        quiz.lstQuestionData.emplace_back(texts[i], texts[i + 1], texts[i + 2], texts[i + 3], texts[i + 4],
                                          static_cast<int>(i / kCrossWordGroup), wrong, right);
    // A reply without an index means the first question.
    const int64_t current = vectors[0].aLong().empty() ? 0 : vectors[0].aLong()[0];
    // An index outside the int range asks for no question at all.
    quiz.currentQues =
        current < 0 || current > std::numeric_limits<int>::max() ? -1 : static_cast<int>(current);
    return quiz;
}

void Home2Scene::ShowCrossWord(const engine::Bytes* data) {
    bool ok = false;
    CrossWordPulzzesData quiz = ReadCrossWord(data, &ok);
    if (!ok) return;
    // Catches the -1 that ReadCrossWord sets as well as an index past the end. With no questions
    // at all, index 0 is already out of range and no popup opens.
    if (quiz.currentQues < 0 || quiz.currentQues >= static_cast<int>(quiz.lstQuestionData.size())) return;
    PopupCrossWordPuzzes::ShowPopup(quiz, m_AudioWave.get());
}

void Home2Scene::ShowLinkAccountReply(const engine::Bytes* data) {
    if (!data) return;
    nlohmann::json reply = engine::ReadJson(*data);
    if (!reply.is_object()) {
        engine::Debug::LogError("---- Link account reply is not JSON");
        return;
    }
    const int code = reply.value("code", 0);
    // A missing message, or one that is not text, becomes an empty string, because
    // get<std::string>() throws on any other type.
    const std::string message = reply.contains("message") && reply["message"].is_string()
                                    ? reply["message"].get<std::string>()
                                    : std::string();
    // A reply without a code reads as 0 and so takes the failure branch, which only shows the
    // message.
    if (code == 200) {
        PopupMessage::ShowUp(message + kLinkVerifySuffix, "OK", [] {
            // The player's data is cleared before the login scene is opened, and only from the OK
            // callback, so the message can be read first.
            GameContext::GetIntance().ClearData();
            TeleportEx::Teleport::To(GateWayID::LoginScene);
        });
    } else {
        PopupMessage::ShowUp(message);
    }
}

void Home2Scene::ProcessR7Event(const R7EventData& eventData) {
    if (eventData.m_EventId == R7EventId::SHOW_BONUS_GIFT_ON_HOME_2_SCENE)
        ShowShopNotice();
    else if (eventData.m_EventId == R7EventId::SETTING_SOUND)
        ApplyMusicToWave();
}

// ---- Buttons

void Home2Scene::ButtonBreedClick() {
    // The same number is used for the test and for the toast: 249 shows the toast, 250 opens the
    // breeding scene.
    if (StaticData::m_LastCampaignLevelId < 250) {
        Toast::ShowToast(Utils::GetTextRequireClearCampagin(250));
        return;
    }
    HubEntries::Go(GateWayID::BreedScene);
}

void Home2Scene::ButtonAddPelkClick() { HubEntries::Go(GateWayID::CampaignScene); }
void Home2Scene::ButtonSummonScrollClick() { HubEntries::Go(GateWayID::SummonScrollScene); }
void Home2Scene::OnAvatarClick() { PopupSettings::ShowUp(); }
void Home2Scene::ButtonAddGemClick() { PopupSpendPelk::ShowUp(); }
void Home2Scene::OnClickButtonSpendPelk() { PopupSpendPelk::ShowUp(); }
void Home2Scene::ButtonAddGoldClick() { PopupHandOfMidas::ShowUp(); }
void Home2Scene::ButtonMenuClick() {
    // The menu is built on the first tap and kept for later ones. If the panel cannot be had, the
    // ref stays empty and the next tap tries again.
    if (!m_HomeMenu) {
        engine::SceneObject* menu =
            Utils::LoadPrefabAndInstantiate(PanelHomeMenu::kTemplatePath, sceneObject());
        m_HomeMenu = engine::Ref<PanelHomeMenu>(menu ? menu->Get<PanelHomeMenu>() : nullptr);
        if (!m_HomeMenu) return;
        // Between the lucky spin, the offers above and the right column, clear of the hero stage.
        engine::Transform* t = menu->transform();
        t->SetAnchorMin({0.5f, 0.5f});
        t->SetAnchorMax({0.5f, 0.5f});
        t->SetPivot({0.5f, 1});
        t->SetAnchoredPosition(kMenuPosition);
        // A new menu starts as hidden so that the flip below turns the first tap into ShowMenu.
        m_HomeMenuShown = false;
    }
    m_HomeMenuShown = !m_HomeMenuShown;
    if (m_HomeMenuShown)
        m_HomeMenu->ShowMenu();
    else
        m_HomeMenu->HideMenu();
}

void Home2Scene::ButtonToolBattleClick() { HubEntries::Go(GateWayID::ToolBattleV2); }
void Home2Scene::ButtonCheckInClick() { PanelCheckinEvent::ShowUp(); }
// The scene name is asked for at the tap, so the button follows whatever event EventUtils names at
// that moment.
void Home2Scene::ButtonEventClick() { HubEntries::Scene(EventUtils::GetNameSceneEvent()); }
void Home2Scene::ButtonRankClick() { HubEntries::Scene("RankScene"); }

void Home2Scene::OnButtonCrossPuzzesClick() {
    // Only asks for the data; the popup opens when ProcessKEvent receives kActCrossWord.
    if (auto sender = GameContext::GetIntance().dataSender) sender->GetCrossWordInfo();
}

void Home2Scene::OnButtonFirstPurchaseClick() {
    if (GameContext::GetIntance().m_IsStoreProductsAvailable) {
        PopupShopFish::ShowUp();
        return;
    }
    PanelLoadStoreProducts* loader = PanelLoadStoreProducts::ShowUp();
    if (!loader) return;
    // Captures nothing from the hub, so the result can be shown even if the scene has gone while
    // the products were loading.
    loader->m_LoadingCompletedCb = [](bool success, const std::string&) {
        if (success)
            PopupShopFish::ShowUp();
        else
            PopupMessage::ShowUp("Fish shop is not avaiable in your country");
    };
}

void Home2Scene::ButtonShopClick() {
    // The shop stays closed up to and including quest 9: with quest 9 current the toast names that
    // quest, with quest 10 the shop opens. The title is left empty if the database has no quest 9.
    if (currentQuest && currentQuest->m_QuestId <= 9) {
        auto quest9 = DbManager::GetInstance().GetHomeQuest(9);
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_TUTORIAL_REQUIRE_COMPLETE") + " \n" + "9" +
                         ". " + (quest9 ? quest9->m_Title : std::string()));
        return;
    }
    PopupShop* shop = PopupShop::ShowUp(PopupShop::SHOP_PELK);
    if (!currentQuest || !shop) return;
    // Kept so that the later shop steps of ReciveTutorial can find this popup's items and its back
    // button.
    popShop = engine::Ref<PopupShop>(shop);
    engine::Ref<Home2Scene> scene(this);
    // Both callbacks compare the current action when they fire, not when they are set, since the
    // shop also loads and sells outside the tutorial. Without the test an ordinary purchase would
    // end an unrelated step.
    shop->m_LoadCompleteCb = [scene] {
        if (scene && CurrentActionId() == TutorialAction::ACT_SHOP_OPEN) scene->DoneTutorialAction();
    };
    shop->m_BuyCompleteCb = [scene] {
        if (scene && CurrentActionId() == TutorialAction::ACT_SHOP_BUY_SUMMON) scene->DoneTutorialAction();
    };
}

// ---- Home quest hooks

void Home2Scene::LoadCurrentQuest(std::shared_ptr<HomeQuest> quest) {
    // Stored before the null test, so passing null clears the current quest; ButtonShopClick then
    // opens the shop without its quest limit or tutorial callbacks.
    currentQuest = quest;
    if (!quest) return;
    engine::Debug::Log("Home quest " + std::to_string(quest->m_QuestId));
    if (panelHomeQuest) panelHomeQuest->sceneObject()->SetActive(quest->m_QuestId > 0);
    // A running tutorial is not replaced by what the quest would start.
    if (!TutorialRunning()) {
        TutorialManager& tutorials = TutorialManager::GetInstance();
        const int id = quest->m_QuestId;
        const bool complete = quest->m_Status == HomeQuest::STATUS_COMPLETE;
        if (id < LEVEL_QUEST_TUTORIAL) {
            if (quest->m_Status == HomeQuest::STATUS_PROGESS) {
                // An id below 1 keeps the tutorial already selected, which is still loaded by the
                // next line.
                if (id >= 1) tutorials.SetCurrentTutorial(id + 2);  // quests 1, 2, 3 -> tutorials 3, 4, 5
                LoadCurrentTutorial();
            } else if (complete) {
                tutorials.SetCurrentTutorial(6);
                LoadCurrentTutorial();
            }
        } else {
            // Quests in the first list load the tutorial once complete and show the suggesting
            // hand until then: quest 7 in progress gives the hand, quest 7 complete the tutorial.
            // Those in the second list give the hand whatever their status. An id in neither list
            // starts nothing, except a completed quest 22.
            static constexpr int kLoadWhenComplete[] = {5, 7, 8, 9, 10, 12, 13, 14, 16, 17};
            static constexpr int kAlwaysSuggest[] = {4, 6, 11, 15, 18, 19, 20};
            const auto in = [id](const auto& list) {
                return std::find(std::begin(list), std::end(list), id) != std::end(list);
            };
            if (in(kLoadWhenComplete)) {
                if (complete)
                    LoadCurrentTutorial();
                else
                    ShowSuggestHand();
            } else if (in(kAlwaysSuggest)) {
                ShowSuggestHand();
            } else if (id == 22 && complete) {
                LoadCurrentTutorial();
            }
        }
    }
    // Asked again because the branches above may just have started a tutorial; an open
    // first-purchase offer would lie over its steps.
    if (TutorialRunning()) {
        if (engine::SceneObject* offer = engine::SceneObject::Find(kFirstPurchaseName)) {
            engine::Debug::Log("------- Close first purchase for tutorial");
            engine::Destroy(offer);
        }
    }
}

void Home2Scene::ShowSuggestHand() {
    if (!m_BtnQuest) return;
    // Removes the earlier hand first, as this runs on each quest update and hands would otherwise
    // pile up on the button.
    if (mHandQuest) engine::Destroy(mHandQuest.get());
    engine::SceneObject* hand =
        HandTutorial::LoadHandSuggest(m_BtnQuest->sceneObject(), -120, 0.5f, {}, false);
    if (!hand) return;
    // The hand is laid over the quest button as a 250 by 100 area, the same placing that
    // ACT_COLLECT_QUEST uses.
    CanvasHelper::SetPosition(hand, {0, 0});
    CanvasHelper::SetSize(hand, {250, 100});
    mHandQuest = engine::Ref<engine::SceneObject>(hand);
}

void Home2Scene::HideShowFeature(std::shared_ptr<HomeQuest> quest) {
    if (!quest) return;
    // The quest id is handed to the panel and to StaticData, so both hold the same value after
    // each quest change.
    if (m_PanelHome2BottomRight) m_PanelHome2BottomRight->m_CurrentQuestId = quest->m_QuestId;
    StaticData::m_CurrentQuestId = quest->m_QuestId;
    // The block icons go by the last campaign level, not by the quest: the world icon is shown up
    // to level 19 and gone at 20, the pet icon shown up to 150 and gone at 151.
    if (m_IconBlockWorld) m_IconBlockWorld->SetActive(StaticData::m_LastCampaignLevelId < 20);
    if (m_IconBlockPet) m_IconBlockPet->SetActive(StaticData::m_LastCampaignLevelId < 151);
}

void Home2Scene::TutorialTextCompleted11(int tutId) {
    // Only the end of tutorial 2 asks for a name.
    if (tutId != 2) return;
    PopupRename* rename = PopupRename::ShowUp(MiscData::m_CostGemRename, false);
    if (!rename) {
        HubEntries::NotAvailable("PopupRename");
        return;
    }
    rename->m_RenameSuccessCb = [scene = engine::Ref<Home2Scene>(this)](const std::string& name) {
        // The name is stored before the scene is tested, so it is kept even if the hub has closed
        // in the meantime; only loading the next tutorial needs the scene.
        GameContext::GetIntance().m_ScreenName = name;
        if (scene) scene->LoadCurrentTutorial();
    };
}

// ---- Tutorial

void Home2Scene::OnTutorialRenamed(const std::string& newName) {
    GameContext& context = GameContext::GetIntance();
    context.m_ScreenName = newName;
    // Tracking must not hold up the tutorial: BuildNewUserEvent throws for a short user name, and
    // with the catch the step below still ends.
    try {
        SdkBrigdeSerivce::Api()->TrackingEventCustom("done_nru",
                                                     BuildNewUserEvent(context.m_UserId, context.m_Username));
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("---- done_nru not sent: ") + e.what());
    }
    DoneTutorialAction();
}

// Builds the event text that OnTutorialRenamed sends. The customer id is the user name without its
// first five bytes, so "guest12345" gives "12345" and a name of exactly five gives an empty id.
// Shorter names throw, and dump() throws on text that is not valid UTF-8; the caller's catch takes
// both.
std::string Home2Scene::BuildNewUserEvent(int64_t userId, const std::string& userName) {
    if (userName.size() < 5) throw std::out_of_range("user name shorter than five characters");
    nlohmann::json params = {
        {"af_description",
         Constants::DEFAULT_LANGUAGE == Language::VI ? kProductCodeVietnamese : kProductCodeGlobal},
        {"af_content", std::to_string(userId)},
        {"af_customer_user_id", userName.substr(5)},
    };
    nlohmann::json event = {{"event", "done_nru"}, {"params", params}};
    return event.dump();
}

void Home2Scene::PointHand(engine::Button* button, float rotation) {
    // A missing button resets the tutorial, as the player would otherwise wait for a hand that
    // cannot appear.
    if (!button) {
        TutorialManager::GetInstance().Reset();
        return;
    }
    HandTutorial::LoadHandWithAction(
        button, rotation, 0.5f,
        [scene = engine::Ref<Home2Scene>(this)] {
            if (scene) scene->DoneTutorialAction();
        },
        true);
}

void Home2Scene::ReciveTutorial(std::shared_ptr<TutorialAction> tutAct) {
    BaseScene::ReciveTutorial(tutAct);
    if (!tutAct) return;
    const int id = tutAct->m_ActionID;
    // The plain steps are settled by the table; what follows is for steps that need a popup, a
    // search in the scene or a special callback.
    for (const HandStep& step : kHandSteps) {
        if (step.actionId == id) {
            PointHand((this->*step.button).get(), step.rotation);
            return;
        }
    }
    switch (id) {
        case TutorialAction::ACT_COLLECT_QUEST: {
            if (!m_BtnQuest) return;
            engine::SceneObject* hand =
                HandTutorial::LoadHandWithAction(m_BtnQuest.get(), -120, 0.5f, {}, true);
            if (hand) {
                CanvasHelper::SetPosition(hand, {0, 0});
                CanvasHelper::SetSize(hand, {250, 100});
            }
            return;
        }
        case TutorialAction::ACT_STORY:
            Utils::LoadPrefabAndInstantiate(kTutorialStoryPath, CanvasHelper::GetCanvas());
            return;
        case TutorialAction::ACT_SET_NAME: {
            // The first name, for free and without a close button; the step ends when the server took it.
            PopupRename* rename = PopupRename::ShowUp(MiscData::m_CostGemRename, false);
            if (!rename) {
                // Without the popup's template the step is passed so the tutorial goes on.
                HubEntries::NotAvailable("PopupRename");
                DoneTutorialAction();
                return;
            }
            rename->m_RenameSuccessCb = [scene = engine::Ref<Home2Scene>(this)](const std::string& name) {
                if (scene) scene->OnTutorialRenamed(name);
            };
            return;
        }
        case TutorialAction::ACT_SHOP_BUY_SUMMON: {
            // The shop opened by ButtonShopClick is reused while it lives; otherwise one is opened
            // here. If it has no first item, or that item has no price object, the tutorial is
            // reset.
            if (!popShop) popShop = engine::Ref<PopupShop>(PopupShop::ShowUp(PopupShop::SHOP_PELK));
            ShopItem* item = popShop ? popShop->GetFirstShopItem() : nullptr;
            if (!item || !item->m_GoPrice) {
                TutorialManager::GetInstance().Reset();
                return;
            }
            // The shop's purchase-complete callback ends the step.
            item->needConfirm = false;
            HandTutorial::LoadHandWithAction(ButtonOf(item->m_GoPrice), 0, 0.5f, {}, true);
            return;
        }
        case TutorialAction::ACT_SHOP_CLOSE:
            // If the shop is already gone the button is null and PointHand resets the tutorial.
            PointHand(popShop ? ButtonOf(popShop->m_BtnBack) : nullptr, -120);
            return;
        case TutorialAction::ACT_SCENE_HOME_TO_SUMMON:
            if (!m_BtnSummon) {
                TutorialManager::GetInstance().Reset();
                return;
            }
            // Written out instead of using PointHand because the tap also changes the scene. The
            // step is ended first, while this scene is still there to do it.
            HandTutorial::LoadHandWithAction(
                m_BtnSummon.get(), 0, 0.5f,
                [scene = engine::Ref<Home2Scene>(this)] {
                    if (!scene) return;
                    scene->DoneTutorialAction();
                    HubEntries::Scene("SummonScrollScene");
                },
                true);
            return;
        case TutorialAction::ACT_SHOP_OPEN:
            // The hand has no callback: the step ends in the m_LoadCompleteCb set by
            // ButtonShopClick, once the shop has loaded and not already at the tap.
            if (m_BtnShop) HandTutorial::LoadHandWithAction(m_BtnShop.get(), 0, 0.5f, {}, true);
            return;
        case TutorialAction::ACT_CHECK_IN_CLICK_CHECKIN: {
            auto* checkin = engine::SceneObject::FindFirst<PanelCheckinEvent>();
            // The button belongs to the open check-in panel, so it is looked up when the step
            // arrives; the panel, its event box or the button may each be missing.
            engine::Button* button = checkin && checkin->m_BoxEventInfo
                                         ? ButtonOf(checkin->m_BoxEventInfo->m_GoButtonAction)
                                         : nullptr;
            // Tested here although PointHand would reset as well, so that m_GoCheckIn is not
            // overwritten with an empty button.
            if (!button) {
                TutorialManager::GetInstance().Reset();
                return;
            }
            m_GoCheckIn = engine::Ref<engine::Button>(button);
            PointHand(button, -120);
            return;
        }
        case TutorialAction::ACT_CHECK_IN_CLOSE_POPUP: {
            auto* checkin = engine::SceneObject::FindFirst<PanelCheckinEvent>();
            PointHand(checkin ? checkin->m_BtnCloseTutorial.get() : nullptr, -120);
            return;
        }
        case TutorialAction::ACT_CHECK_IN_CLICK_RECIEVE_ALL:
            // Runs as a coroutine because the popup it looks for may not exist yet in this frame.
            StartCoroutine(PointAtMailClaimAll());
            return;
        case TutorialAction::ACT_CHECK_IN_CLOSE_MESSAGE:
            StartCoroutine(WaitMessageShow(0.2f));
            return;
        case TutorialAction::ACT_SCENE_HOME_TO_BREED:
            PointHand(ButtonOf(m_ButtonBreed), 0);
            return;
        case TutorialAction::ACT_SCENE_HOME_TO_VILLAGE:
            PointHand(ButtonOf(m_ButtonVillage), 0);
            return;
        default:
            return;
    }
}

engine::Routine Home2Scene::PointAtMailClaimAll() {
    // The mail box opens from the same tap that ended the step before.
    co_await engine::NextFrame{};
    auto* box = engine::SceneObject::FindFirst<PopupMailBox>();
    // Looked up after the wait; if the mail box did not open, the tutorial is reset instead of
    // pointing at nothing.
    engine::Button* button = box ? box->m_BtnClaimAll.get() : nullptr;
    if (!button) {
        TutorialManager::GetInstance().Reset();
        co_return;
    }
    m_GoCheckIn = engine::Ref<engine::Button>(button);
    PointHand(button, -120);
}

// Waits timeDelay seconds, 0.2 from ReciveTutorial, to give the message popup time to appear, and
// then points at its first action button. The search comes after the wait, so a message that is
// not open by then resets the tutorial.
engine::Routine Home2Scene::WaitMessageShow(float timeDelay) {
    co_await engine::WaitForSeconds{timeDelay};
    auto* message = engine::SceneObject::FindFirst<PopupMessage>();
    engine::Button* button = message ? ButtonOf(message->m_ButtonAction1) : nullptr;
    if (!button) {
        TutorialManager::GetInstance().Reset();
        co_return;
    }
    m_GoCheckIn = engine::Ref<engine::Button>(button);
    PointHand(button, -120);
}
