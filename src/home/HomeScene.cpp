#include "home/HomeScene.h"

#include <string>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "frame/DialogTemplates.h"
#include "frame/FrameTemplates.h"
#include "frame/GateWayID.h"
#include "frame/PopupSettings.h"
#include "frame/Teleport.h"
#include "frame/Utils.h"
#include "heroes/PlayerAvatar.h"
#include "home/HomeBuildingAction.h"
#include "home/ParallaxLayerMng.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "shop/PopupHandOfMidas.h"
#include "shop/PopupSpendPelk.h"
#include "startup/TutorialAction.h"
#include "startup/TutorialManager.h"
#include "state/GameContext.h"
#include "state/StaticData.h"

engine::Vec2 HomeScene::LastPositionMainLayer{HomeScene::kNeverScrolled, 0};
engine::Ref<HomeScene> HomeScene::Instance;

namespace {

// The buildings a tutorial of this scene leaves usable; other ids lock the whole town.
struct TutorialBuildings {
    int tutorial;
    HomeBuilding building;
};
constexpr TutorialBuildings kTutorialBuildings[] = {
    {2, HomeBuilding::SUMMONING_HOUSE}, {13, HomeBuilding::CAMPAINGN},      {23, HomeBuilding::CAMPAINGN},
    {5555, HomeBuilding::CAMPAINGN},    {18000, HomeBuilding::ALTAR_HOUSE},
};

void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}

}  // namespace

void HomeScene::Start() {
    BaseScene::Start();
    Instance = engine::Ref<HomeScene>(this);
    StaticData::m_SelectedCampaignMapIndex = -1;
    StaticData::m_HasJustPassCampaignGate = false;
    if (m_ParalaxLayerMng) {
        if (LastPositionMainLayer.x != kNeverScrolled)
            m_ParalaxLayerMng->SetLayerMainPosition(LastPositionMainLayer);
        else
            m_ParalaxLayerMng->SetInitPosition();
    }
    engine::Ref<HomeScene> self(this);
    Every(kPositionSavePeriod, [self] {
        if (self && self->m_ParalaxLayerMng)
            LastPositionMainLayer = self->m_ParalaxLayerMng->GetLayerMainPosition();
    });
    const GameContext& context = GameContext::GetIntance();
    if (m_PlayerAvatar) {
        m_PlayerAvatar->SetAvatarInfo(context.m_TypeAvatar, context.m_PlayerAvatarId, context.m_PlayerLevel);
        m_PlayerAvatar->SetClickCallback([] { PopupSettings::ShowUp(); });
    }
    LoadCurrentTutorial();
}

void HomeScene::Update() {
    GameContext& context = GameContext::GetIntance();
    if (context.m_NeedUpdateNotify) {
        context.m_NeedUpdateNotify = false;
        if (m_DataSender) m_DataSender->RequestListNotification();
    }
}

void HomeScene::OnApplicationPause(bool paused) {
    if (paused) return;
    engine::Debug::LogError("------ Application RESUME");
    if (m_DataSender) m_DataSender->RequestListNotification();
}

void HomeScene::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BaseScene::ProcessKEvent(eventId, data);
    GameContext& context = GameContext::GetIntance();
    if (eventId == DataSender::GUILD_STATUS) {
        auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
        if (!reply) return;
        const auto& longs = reply->aLong();
        context.m_GuildName = reply->aString().empty() ? std::string() : reply->aString()[0];
        context.m_GuildId = longs.empty() ? 0 : static_cast<int>(longs[0]);
        context.m_GuildRole =
            Utils::GetGuildRoleFromServerPosition(longs.size() > 1 ? static_cast<int>(longs[1]) : 0);
        engine::Debug::LogError("------------ Status Guild id:" + std::to_string(context.m_GuildId));
        // A player without a guild (id 0) still goes to the guild scene, which offers to join one.
        TeleportEx::Teleport::To(TeleportEx::GateWayID::GuildScene);
    } else if (eventId == DataSender::AVATAR_FRAME_CHOOSE) {
        if (m_PlayerAvatar) m_PlayerAvatar->SetAvatarFrame(context.m_AvatarFrameId);
    } else if (eventId == DataSender::ACCOUNT_CHANGE_AVATAR) {
        if (m_PlayerAvatar)
            m_PlayerAvatar->SetAvatarInfo(context.m_TypeAvatar, context.m_PlayerAvatarId,
                                          context.m_PlayerLevel);
    }
}

void HomeScene::LoadCurrentTutorial() {
    TutorialManager& tutorial = TutorialManager::GetInstance();
    const TutorialData* current = tutorial.GetCurrentTutorialData();
    if (!current) return;
    if (current->m_TutorialId == 1 && !GameContext::GetIntance().m_ScreenName.empty()) {
        tutorial.SetCurrentTutorialCompleted();
        current = tutorial.GetCurrentTutorialData();
        if (!current) return;
    }
    engine::Debug::Log("-- Tut scene " + current->m_SceneName);
    if (current->m_SceneName != kSceneName) return;
    m_OnTutorial = true;
    SetUpUIForTutorial(current->m_TutorialId);
}

void HomeScene::SetUpUIForTutorial(int tutId) {
    if (tutId == kTutorialFreeTown) return;
    TurnOffAllUI();
    for (const TutorialBuildings& rule : kTutorialBuildings) {
        if (rule.tutorial != tutId) continue;
        for (const auto& button : m_LstHomeBuldingButton)
            if (button)
                if (auto* action = button->sceneObject()->Get<HomeBuildingAction>();
                    action && action->m_BuildingType == rule.building)
                    button->SetInteractable(true);
    }
}

void HomeScene::TurnOffAllUI() {
    if (m_PlayerAvatar)
        if (auto* button = m_PlayerAvatar->sceneObject()->Get<engine::Button>())
            button->SetInteractable(false);
    for (auto* button : {&m_GoButtonBuyGold, &m_GoButtonPurchaseGem, &m_GoButtonCheckIn, &m_GoButtonVip})
        SetInteractable(*button, false);
    for (const auto& button : m_LstHomeBuldingButton) SetInteractable(button, false);
}

void HomeScene::ButtonAddGemClick() { PopupSpendPelk::ShowUp(); }
void HomeScene::ButtonAddGoldClick() { PopupHandOfMidas::ShowUp(); }
void HomeScene::AvatarClick() { PopupSettings::ShowUp(); }

void HomeScene::RegisterScene() {
    using namespace DialogTemplates;
    using engine::TreeBuilder;
    // The town's buildings: kind, name and place on the main layer.
    static const struct {
        HomeBuilding kind;
        const char* name;
        float x;
    } kBuildings[] = {
        {HomeBuilding::CAMPAINGN, "BuildingCampaign", 610},
        {HomeBuilding::MARKET, "BuildingMarket", 300},
        {HomeBuilding::SUMMONING_HOUSE, "BuildingSummon", 2300},
        {HomeBuilding::ALTAR_HOUSE, "BuildingAltar", 730},
        {HomeBuilding::TOWER, "BuildingTower", 1685},
        {HomeBuilding::ARENA, "BuildingArena", 1443},
        {HomeBuilding::GUILD, "BuildingGuild", 1900},
        {HomeBuilding::EVENT_RAID, "BuildingRaid", 1250},
    };
    engine::Templates::Register(kLayoutPath, [](TreeBuilder& b) {
        b.Active(false).Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<engine::Canvas>().Add<engine::GraphicRaycaster>().Add<HomeScene>();
        b.Ref(&HomeScene::m_ParalaxLayerMng, "Town")
            .Ref(&HomeScene::m_PlayerAvatar, "Header/PlayerAvatar")
            .Ref(&HomeScene::m_GoButtonCheckIn, "Header/ButtonCheckIn")
            .Ref(&HomeScene::m_GoButtonVip, "Header/ButtonVip")
            .Ref(&HomeScene::m_GoButtonPurchaseGem, "Header/ButtonPurchaseGem")
            .Ref(&HomeScene::m_GoButtonBuyGold, "Header/ButtonBuyGold");
        FrameTemplates::BindClick(b, "Header/ButtonPurchaseGem", &HomeScene::ButtonAddGemClick);
        FrameTemplates::BindClick(b, "Header/ButtonBuyGold", &HomeScene::ButtonAddGoldClick);
        b.Child("Town", [](TreeBuilder& town) {
            town.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            town.Add<engine::Image>([](engine::Image& i) { i.SetColor(engine::Color::clear()); });
            town.Add<ParallaxLayerMng>();
            town.Ref(&ParallaxLayerMng::m_TransformLayerMain, "Town/LayerMain");
            town.Child("LayerMain", [](TreeBuilder& main) {
                main.Rect({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {2076, 0});
                for (const auto& building : kBuildings) {
                    const std::string at = std::string("Town/LayerMain/") + building.name;
                    main.Child(building.name, [&](TreeBuilder& bt) {
                        bt.Rect({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {building.x, 0}, {180, 180});
                        bt.Add<engine::Image>().Add<engine::Button>();
                        bt.Add<HomeBuildingAction>(
                            [kind = building.kind](HomeBuildingAction& a) { a.m_BuildingType = kind; });
                        bt.Ref(&HomeBuildingAction::m_GoNameTag, at + "/NameTag");
                        ImageChild(bt, "NameTag", {0, -100}, {160, 36});
                    });
                    FrameTemplates::BindClick(main, at, &HomeBuildingAction::OnClick);
                }
            });
        });
        for (const auto& building : kBuildings)
            b.Link(std::string("Town/LayerMain/") + building.name,
                   [owner = b.object()](engine::SceneObject* target) {
                       auto* scene = owner->Get<HomeScene>();
                       auto* button = target->Get<engine::Button>();
                       if (!scene || !button) return false;
                       scene->m_LstHomeBuldingButton.emplace_back(button);
                       return true;
                   });
        b.Child("Header", [](TreeBuilder& h) {
            h.Rect({0, 1}, {0, 1}, {0, 1}, {20, -10}, {600, 120});
            PlayerAvatar::BuildChild(h, "Header/PlayerAvatar/", {60, -60}, 110);
            ButtonChild(h, "ButtonCheckIn", {200, -60}, {80, 80});
            ButtonChild(h, "ButtonVip", {300, -60}, {80, 80});
            ButtonChild(h, "ButtonPurchaseGem", {400, -60}, {80, 80});
            ButtonChild(h, "ButtonBuyGold", {500, -60}, {80, 80});
        });
    });
    engine::SceneManager::Register(kSceneName, [](engine::SceneBuilder& scene) {
        engine::SceneObject* root = scene.Instantiate(kLayoutPath);
        if (!root) return;
        root->SetName("Canvas");
        root->SetActive(true);
    });
}
