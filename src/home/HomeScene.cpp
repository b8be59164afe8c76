/*
 * Describes the town scene as a template and drives it once loaded. RegisterScene stores the
 * layout and a scene callback that instantiates it; Start then adds the side menu, restores the
 * scroll position, fills the header and applies the current tutorial. A tutorial first locks the
 * whole interface and reopens what its id needs, and TutorialTextCompleted later scrolls or points
 * to that place. Server events come in through ProcessKEvent, and values shared with other scenes
 * live in GameContext and StaticData.
 */
#include "home/HomeScene.h"

#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "events/panels/PanelCheckinEvent.h"
#include "frame/base/FrameTemplates.h"
#include "frame/gates/GateWayID.h"
#include "frame/gates/Teleport.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/settings/PopupSettings.h"
#include "frame/utils/Utils.h"
#include "frame/widgets/SpineDecorObject.h"
#include "heroes/PlayerAvatar.h"
#include "home/BonusOnlineController.h"
#include "home/HomeBuildingAction.h"
#include "home/HubEntries.h"
#include "home/PanelHomeMenu.h"
#include "home/PanelHomeTown.h"
#include "home/ParallaxLayerMng.h"
#include "home/PopupRename.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "shop/PopupHandOfMidas.h"
#include "shop/PopupSpendPelk.h"
#include "startup/TutorialAction.h"
#include "startup/TutorialManager.h"
#include "state/context/GameContext.h"
#include "state/context/MiscData.h"
#include "state/context/StaticData.h"
#include "state/items/PlayerInventory.h"
#include "state/models/CollectionHeroHelper.h"

// Static, so the scroll position outlives the scene object and is there when the town loads again.
// An x of kNeverScrolled means nothing has been saved yet.
engine::Vec2 HomeScene::LastPositionMainLayer{HomeScene::kNeverScrolled, 0};
// Set in Start, so it refers to the home scene that started last.
engine::Ref<HomeScene> HomeScene::Instance;

namespace {

// The buildings a tutorial of this scene leaves usable; other ids lock the whole town.
struct TutorialBuildings {
    int tutorial;
    HomeBuilding building;
};
// SetUpUIForTutorial unlocks by this table. Ids 13, 23, 5555 and 18000 are the ones
// HomeBuildingAction completes on a click of the same building, so the two places have to agree.
constexpr TutorialBuildings kTutorialBuildings[] = {
    {2, HomeBuilding::SUMMONING_HOUSE}, {13, HomeBuilding::CAMPAINGN},      {23, HomeBuilding::CAMPAINGN},
    {5555, HomeBuilding::CAMPAINGN},    {18000, HomeBuilding::ALTAR_HOUSE},
};

// Accepts an empty reference, so callers can pass optional buttons and list entries unchecked.
void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->SetInteractable(on);
}

// A button with children of its own.
void ButtonWith(engine::TreeBuilder& parent, const std::string& name, engine::Vec2 position,
                engine::Vec2 size, const std::function<void(engine::TreeBuilder&)>& inner) {
    parent.Child(name, [&](engine::TreeBuilder& bt) {
        // Anchors and pivot are all at the centre, so the position is an offset from the middle of
        // the parent to the middle of the button.
        bt.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        bt.Add<engine::Image>().Add<engine::Button>();
        // Runs with the button's own builder, so whatever it adds becomes a child of the button
        // and its path continues from the button's name.
        inner(bt);
    });
}

// A bare marker without an image: it only gives the tutorial hand a place, and the panels reach it
// through their PointHand references.
void HandAnchor(engine::TreeBuilder& parent, engine::Vec2 position) {
    parent.Child("PointHand", [&](engine::TreeBuilder& hand) {
        hand.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {10, 10});
    });
}

// The bottom bar, the left group with the gift anchors, and the top-right group.
void BuildPanels(engine::TreeBuilder& b) {
    using namespace DialogTemplates;
    using engine::TreeBuilder;
    b.Child("PanelHomeBottom", [](TreeBuilder& p) {
        // Stretched over the full width at the bottom edge: 110 high and lifted by 10.
        p.Rect({0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 110});
        p.Add<PanelHomeBottom>();
        // The paths start at the template root, not at this panel, and name children that are
        // described further down. Renaming a child means changing its path here too.
        p.Ref(&PanelHomeBottom::m_GroupButton, "PanelHomeBottom/GroupButton")
            .Ref(&PanelHomeBottom::m_GoButtonHero, "PanelHomeBottom/GroupButton/ButtonHeroes")
            .Ref(&PanelHomeBottom::m_GoButtonBag, "PanelHomeBottom/GroupButton/ButtonBag")
            .Ref(&PanelHomeBottom::m_GoButtonMonster, "PanelHomeBottom/GroupButton/ButtonMonster")
            .Ref(&PanelHomeBottom::m_GoButtonGuild, "PanelHomeBottom/GroupButton/ButtonGuild")
            .Ref(&PanelHomeBottom::m_PointHandButtonHero,
                 "PanelHomeBottom/GroupButton/ButtonHeroes/PointHand")
            .Ref(&PanelHomeBottom::m_PointHandButtonBag, "PanelHomeBottom/GroupButton/ButtonBag/PointHand")
            .Ref(&PanelHomeBottom::m_PointHandButtonMonster,
                 "PanelHomeBottom/GroupButton/ButtonMonster/PointHand")
            .Ref(&PanelHomeBottom::m_PointHandButtonGuild,
                 "PanelHomeBottom/GroupButton/ButtonGuild/PointHand")
            .Ref(&PanelHomeBottom::m_GoNotifyBag, "PanelHomeBottom/GroupButton/ButtonBag/NotifyBag");
        // Static storage lets the capture-free lambda below use the table. A row with hand set
        // gets a PointHand child, and these must be the same four buttons whose PointHand paths
        // are referenced above.
        static const struct {
            const char* name;
            void (PanelHomeBottom::*click)();
            bool hand;
        } kButtons[] = {
            {"ButtonCampaign", &PanelHomeBottom::ButtonCampaignClick, false},
            {"ButtonHeroes", &PanelHomeBottom::ButtonHeroesClick, true},
            {"ButtonBag", &PanelHomeBottom::ButtonBagClick, true},
            {"ButtonMonster", &PanelHomeBottom::ButtonMonsterClick, true},
            {"ButtonGuild", &PanelHomeBottom::ButtonGuildClick, true},
            {"ButtonIAP", &PanelHomeBottom::ButtonIAPClick, false},
            {"ButtonSupport", &PanelHomeBottom::ButtonSupportClick, false},
        };
        p.Child("GroupButton", [](TreeBuilder& g) {
            g.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            // Seven buttons in steps of 110 run from -330 to 330, which centres the row; another
            // row in the table would need a new start value.
            float x = -330;
            for (const auto& button : kButtons) {
                ButtonWith(g, button.name, {x, 0}, {96, 96}, [&](TreeBuilder& bt) {
                    if (button.hand) HandAnchor(bt, {0, 40});
                    // Wrapped in std::string so that the text is compared and not the two
                    // pointers. Only the bag has a NotifyBag child, the target of m_GoNotifyBag.
                    if (std::string(button.name) == "ButtonBag")
                        ImageChild(bt, "NotifyBag", {40, 40}, {24, 24});
                });
                x += 110;
            }
        });
        for (const auto& button : kButtons) {
            const std::string at = std::string("PanelHomeBottom/GroupButton/") + button.name;
            FrameTemplates::BindClick(p, at, button.click);
            // Ref fills a single field, so the list of buttons is filled by a link that appends
            // each one.
            p.Link(at, [owner = p.object()](engine::SceneObject* target) {
                auto* panel = owner->Get<PanelHomeBottom>();
                auto* bt = target->Get<engine::Button>();
                // Without both the panel and the button nothing is appended, and false reports the
                // link as failed.
                if (!panel || !bt) return false;
                panel->m_LstGoButton.emplace_back(bt);
                return true;
            });
        }
    });
    b.Child("PanelHomeLeft", [](TreeBuilder& p) {
        // Anchored to the full height of the left edge, so the negative size is taken off the
        // parent: a parent 1000 high gives a panel 740 high.
        p.Rect({0, 0}, {0, 1}, {0, 0.5f}, {10, 0}, {110, -260});
        p.Add<PanelHomeLeft>();
        p.Ref(&PanelHomeLeft::m_GoGroupButton, "PanelHomeLeft/GroupButton")
            .Ref(&PanelHomeLeft::m_GoPointGiftPhone, "PanelHomeLeft/PointGiftPhone")
            .Ref(&PanelHomeLeft::m_GoPointGiftTablet, "PanelHomeLeft/PointGiftTablet")
            .Ref(&PanelHomeLeft::m_GoButtonGift, "PanelHomeLeft/ButtonGift");
        static const struct {
            const char* name;
            void (PanelHomeLeft::*click)();
        } kButtons[] = {
            {"ButtonMail", &PanelHomeLeft::ButtonMailClick},
            {"ButtonFriend", &PanelHomeLeft::ButtonFriendClick},
            {"ButtonChat", &PanelHomeLeft::ButtonChatClick},
            {"ButtonFeedback", &PanelHomeLeft::ButtonFeedbackClick},
        };
        p.Child("GroupButton", [](TreeBuilder& g) {
            g.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            // Four buttons, 100 apart, at 150, 50, -50 and -150, so the column is centred on the
            // panel.
            float y = 150;
            for (const auto& button : kButtons) {
                ButtonChild(g, button.name, {0, y}, {90, 90});
                y -= 100;
            }
        });
        for (const auto& button : kButtons)
            FrameTemplates::BindClick(p, std::string("PanelHomeLeft/GroupButton/") + button.name,
                                      button.click);
        ImageChild(p, "PointGiftPhone", {120, -120}, {10, 10});
        ImageChild(p, "PointGiftTablet", {0, -250}, {10, 10});
        // Starts on the tablet anchor's position. PanelHomeLeft holds references to both anchors
        // and to this button.
        ButtonChild(p, "ButtonGift", {0, -250}, {90, 90});
        FrameTemplates::BindClick(p, "PanelHomeLeft/ButtonGift", &PanelHomeLeft::CheckinClick);
    });
    b.Child("PanelHomeTopRight", [](TreeBuilder& p) {
        // Pivot and anchors share the top-right corner, so the negative offsets move the group
        // inwards: 10 from the right edge and 140 down.
        p.Rect({1, 1}, {1, 1}, {1, 1}, {-10, -140}, {330, 110});
        p.Add<PanelHomeTopRight>();
        // The fields m_GoButtonSafeOff and m_GoPointHandSaleOff both lead into ButtonEndow,
        // despite their different names.
        p.Ref(&PanelHomeTopRight::m_GoGroupEventSpecial, "PanelHomeTopRight/GroupEventSpecial")
            .Ref(&PanelHomeTopRight::m_GoButtonEvent, "PanelHomeTopRight/GroupEventSpecial/ButtonEvent")
            .Ref(&PanelHomeTopRight::m_GoButtonSafeOff, "PanelHomeTopRight/GroupEventSpecial/ButtonEndow")
            .Ref(&PanelHomeTopRight::m_GoPointHandSaleOff,
                 "PanelHomeTopRight/GroupEventSpecial/ButtonEndow/PointHand")
            .Ref(&PanelHomeTopRight::m_GoNotifyEvent,
                 "PanelHomeTopRight/GroupEventSpecial/ButtonEvent/NotifyEvent")
            .Ref(&PanelHomeTopRight::m_GoNotifyEndow,
                 "PanelHomeTopRight/GroupEventSpecial/ButtonEndow/NotifyEndow");
        p.Child("GroupEventSpecial", [](TreeBuilder& g) {
            g.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            ButtonWith(g, "ButtonEvent", {-110, 0}, {96, 96}, [](TreeBuilder& bt) {
                ImageChild(bt, "NotifyEvent", {40, 40}, {24, 24});
            });
            ButtonChild(g, "ButtonRank", {0, 0}, {96, 96});
            // Its children carry the names NotifyEndow and PointHand because the references above
            // look them up by those paths.
            ButtonWith(g, "ButtonEndow", {110, 0}, {96, 96}, [](TreeBuilder& bt) {
                ImageChild(bt, "NotifyEndow", {40, 40}, {24, 24});
                HandAnchor(bt, {0, -40});
            });
        });
        FrameTemplates::BindClick(p, "PanelHomeTopRight/GroupEventSpecial/ButtonEvent",
                                  &PanelHomeTopRight::ButtonEventClick);
        FrameTemplates::BindClick(p, "PanelHomeTopRight/GroupEventSpecial/ButtonRank",
                                  &PanelHomeTopRight::ButtonRankClick);
        FrameTemplates::BindClick(p, "PanelHomeTopRight/GroupEventSpecial/ButtonEndow",
                                  &PanelHomeTopRight::ButtonEndowClick);
    });
}

}  // namespace

// The order matters near the end: the side menu has to exist before LoadCurrentTutorial, which may
// lock it or set it up.
void HomeScene::Start() {
    BaseScene::Start();
    Instance = engine::Ref<HomeScene>(this);
    // Back in town no campaign map is selected, and the mark of a just passed gate is dropped.
    StaticData::m_SelectedCampaignMapIndex = -1;
    StaticData::m_HasJustPassCampaignGate = false;
    // The layout has no reference for the side menu, so it is created here from its own template.
    // If the template or the component is missing the field stays empty, which is why later uses
    // test it.
    if (!m_PanelHomeMenu)
        if (auto tpl = engine::Resources::LoadTemplate(PanelHomeMenu::kTemplatePath))
            if (engine::SceneObject* menu = engine::Instantiate(tpl, sceneObject()))
                m_PanelHomeMenu = engine::Ref<PanelHomeMenu>(menu->Get<PanelHomeMenu>());
    StartCoroutine(PlayDecorations());
    if (m_ParalaxLayerMng) {
        // The first visit takes the layer's initial position; later visits return to where the
        // town was last seen.
        if (LastPositionMainLayer.x != kNeverScrolled)
            m_ParalaxLayerMng->SetLayerMainPosition(LastPositionMainLayer);
        else
            m_ParalaxLayerMng->SetInitPosition();
    }
    // The timer callback keeps a reference it can test, so it does not depend on a bare this
    // pointer once the scene is gone.
    engine::Ref<HomeScene> self(this);
    // The position is saved on a timer and not on leaving, so a return can be off by the scrolling
    // done in the last period.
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
    // The widget is built inactive and appears only when GameContext holds bonus data; it is
    // switched on before it is filled.
    if (bonusOnline && context.bonusOnline) {
        bonusOnline->sceneObject()->SetActive(true);
        bonusOnline->FillData();
    }
    if (m_VIP && context.m_LevelVIP > 0)
        if (auto* text = m_VIP->FindInChildren<engine::Text>(true))
            text->SetText(std::to_string(context.m_LevelVIP));
    ShowFusionDot();
}

// The zero wait hands control back to the engine first, so the decorations are not loaded in the
// middle of Start. Empty list entries are skipped.
engine::Routine HomeScene::PlayDecorations() {
    co_await engine::WaitForSeconds{0};
    for (const auto& decor : m_LstDecorAnim)
        if (decor) decor->LoadAndPlay();
}

// Start calls this once, so the dot shows whether a fusion was possible when the town loaded; a
// later change in the heroes needs another call.
void HomeScene::ShowFusionDot() {
    if (!m_GoNotifyFusing) return;
    // Off first, so the dot is not left showing an old state while the heroes are checked.
    m_GoNotifyFusing->SetActive(false);
    const auto& heroes = PlayerInventory::GetInstance().GetListHeroModel(false);
    m_GoNotifyFusing->SetActive(CollectionHeroHelper::GetStatusFusable(heroes, true).IsAbleToFuseAnyHero());
}

void HomeScene::Update() {
    GameContext& context = GameContext::GetIntance();
    if (context.m_NeedUpdateNotify) {
        // Cleared at once, so one raised flag leads to one request at most and not one in every
        // frame.
        context.m_NeedUpdateNotify = false;
        if (m_DataSender) m_DataSender->RequestListNotification();
    }
    // Written every frame while the button is visible, so a changed VIP level appears without an
    // event of its own.
    if (m_TextVIP && m_GoButtonVip && m_GoButtonVip->sceneObject()->activeInHierarchy())
        m_TextVIP->SetText(std::to_string(context.m_LevelVIP));
}

// Only the return to the foreground matters: notifications may have changed meanwhile, so they are
// requested directly, without the GameContext flag.
void HomeScene::OnApplicationPause(bool paused) {
    if (paused) return;
    engine::Debug::LogError("------ Application RESUME");
    if (m_DataSender) m_DataSender->RequestListNotification();
}

void HomeScene::ProcessKEvent(int eventId, const engine::Bytes* data) {
    // The base class sees every event first, including those handled below.
    BaseScene::ProcessKEvent(eventId, data);
    GameContext& context = GameContext::GetIntance();
    if (eventId == DataSender::GUILD_STATUS) {
        auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
        // A reply that cannot be parsed leaves the stored guild data as it was and does not change
        // scene.
        if (!reply) return;
        // The first number is the guild id, the second the member's position, and the first string
        // the guild name. Missing entries fall back: numbers {57} with no string give id 57, the
        // role for position 0 and an empty name.
        const auto& longs = reply->aLong();
        context.m_GuildName = reply->aString().empty() ? std::string() : reply->aString()[0];
        context.m_GuildId = longs.empty() ? 0 : static_cast<int>(longs[0]);
        context.m_GuildRole =
            Utils::GetGuildRoleFromServerPosition(longs.size() > 1 ? static_cast<int>(longs[1]) : 0);
        engine::Debug::LogError("------------ Status Guild id:" + std::to_string(context.m_GuildId));
        // A player without a guild (id 0) still goes to the guild scene, which offers to join one.
        TeleportEx::Teleport::To(TeleportEx::GateWayID::GuildScene);
    } else if (eventId == DataSender::AVATAR_FRAME_CHOOSE) {
        // The event's bytes are not read here or in the next branch; both take their values from
        // GameContext, which must already hold the new choice.
        if (m_PlayerAvatar) m_PlayerAvatar->SetAvatarFrame(context.m_AvatarFrameId);
    } else if (eventId == DataSender::ACCOUNT_CHANGE_AVATAR) {
        if (m_PlayerAvatar)
            m_PlayerAvatar->SetAvatarInfo(context.m_TypeAvatar, context.m_PlayerAvatarId,
                                          context.m_PlayerLevel);
    }
}

// Called by Start and again after a rename. Nothing is locked when no tutorial is left or when the
// current one belongs to another scene.
void HomeScene::LoadCurrentTutorial() {
    TutorialManager& tutorial = TutorialManager::GetInstance();
    const TutorialData* current = tutorial.GetCurrentTutorialData();
    if (!current) return;
    // Tutorial 1 asks for a name, so a player who already has one skips it. The data is fetched
    // again because the pointer still describes the finished tutorial.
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

// Locks everything, then reopens only what the tutorial needs. For 18000 neither panel branch
// applies and the table leaves the altar as the one usable building; for 1 nothing is reopened, as
// the rename popup takes over.
void HomeScene::SetUpUIForTutorial(int tutId) {
    // This tutorial leaves the town fully usable, so it must return before the lock.
    if (tutId == kTutorialFreeTown) return;
    TurnOffAllUI();
    // These ids are handled again in TutorialTextCompleted, where the same panel places the hand;
    // a new id has to be added in both places.
    if (tutId == 5 || tutId == 20 || tutId == 34) {
        if (m_PanelHomeBottom) m_PanelHomeBottom->SetUpForTutorial(tutId);
    } else if (tutId == 18 || tutId == 28 || tutId == 31) {
        if (m_PanelHomeMenu) m_PanelHomeMenu->SetUpForTutorial(tutId);
    }
    for (const TutorialBuildings& rule : kTutorialBuildings) {
        if (rule.tutorial != tutId) continue;
        // Does not stop at the first match, so every button of the wanted kind is enabled. The
        // kind is read from the action on the button's own object.
        for (const auto& button : m_LstHomeBuldingButton)
            if (button)
                if (auto* action = button->sceneObject()->Get<HomeBuildingAction>();
                    action && action->m_BuildingType == rule.building)
                    button->SetInteractable(true);
    }
}

// The left and top-right panels stay locked for the whole tutorial, since SetUpUIForTutorial
// reopens parts of the side menu, the bottom bar and the buildings only.
void HomeScene::TurnOffAllUI() {
    if (m_PlayerAvatar)
        if (auto* button = m_PlayerAvatar->sceneObject()->Get<engine::Button>())
            button->SetInteractable(false);
    // Loops over addresses, so the scene's own references are used without copying them.
    for (auto* button : {&m_GoButtonBuyGold, &m_GoButtonPurchaseGem, &m_GoButtonCheckIn, &m_GoButtonVip})
        SetInteractable(*button, false);
    if (m_PanelHomeMenu) m_PanelHomeMenu->TurnOffForTutorial();
    if (m_PanelHomeBottom) m_PanelHomeBottom->TurnOffForTutorial();
    if (m_PanelHomeLeft) m_PanelHomeLeft->TurnOffForTutorial();
    if (m_PanelHomeTopRight) m_PanelHomeTopRight->TurnOffForTutorial();
    for (const auto& button : m_LstHomeBuldingButton) SetInteractable(button, false);
}

// Second half of a tutorial: the interface is already locked by SetUpUIForTutorial, and now that
// the text is done the player is shown where to press.
void HomeScene::TutorialTextCompleted(int tutId) {
    engine::Debug::Log("------ Tut text done :" + std::to_string(tutId));
    // Scrolling to a building and keeping the town there until the scene loads again.
    auto scrollTo = [this](void (ParallaxLayerMng::*scroll)()) {
        if (!m_ParalaxLayerMng) return;
        (m_ParalaxLayerMng.get()->*scroll)();
        // Comes after the scroll call, so the target building stays in view and the player cannot
        // drag it away.
        m_ParalaxLayerMng->SetScrollEnable(false);
    };
    switch (tutId) {
        case 1:
            // Tutorial 1 goes on through the popup: its success callback leads to AfterRename,
            // which completes the tutorial. The scene is held by a testable reference because the
            // popup may answer after it is gone.
            if (PopupRename* popup = PopupRename::ShowUp(MiscData::m_CostGemRename, false)) {
                engine::Ref<HomeScene> self(this);
                popup->m_RenameSuccessCb = [self](const std::string& name) {
                    if (self) self->AfterRename(name);
                };
            }
            break;
        case 2:
            scrollTo(&ParallaxLayerMng::ScrollToSummonHouse);
            break;
        case 5:
        case 20:
            if (m_PanelHomeBottom) m_PanelHomeBottom->LoadHandTutorialOnButtonHero();
            break;
        case 13:
        // All three campaign tutorials share one target, as they do in kTutorialBuildings.
        case 23:
        case 5555:
            scrollTo(&ParallaxLayerMng::ScrollToCampaignHouse);
            break;
        case 18:
            if (m_PanelHomeMenu) m_PanelHomeMenu->LoadHandTutorialOnButtonAchievement();
            break;
        case 28:
        case 31:
            if (m_PanelHomeMenu) m_PanelHomeMenu->LoadHandTutorialOnButtonDailyQuest();
            break;
        case 34:
            if (m_PanelHomeBottom) m_PanelHomeBottom->LoadHandTutorialOnButtonBag();
            break;
        case 18000:
            scrollTo(&ParallaxLayerMng::ScrollToAltarHouse);
            break;
        default:
            break;
    }
}

void HomeScene::AfterRename(const std::string& newName) {
    // Must be stored before LoadCurrentTutorial runs, because that method decides by this name
    // whether tutorial 1 can be skipped.
    GameContext::GetIntance().m_ScreenName = newName;
    TutorialManager& tutorial = TutorialManager::GetInstance();
    // Completes only tutorial 1, so a rename made during another tutorial does not skip that one.
    if (const TutorialData* current = tutorial.GetCurrentTutorialData();
        current && current->m_TutorialId == 1)
        tutorial.SetCurrentTutorialCompleted();
    // Sets up the next tutorial right away if it also belongs to this scene, without reloading the
    // town.
    LoadCurrentTutorial();
}

void HomeScene::ButtonAddGemClick() { PopupSpendPelk::ShowUp(); }
void HomeScene::ButtonAddGoldClick() { PopupHandOfMidas::ShowUp(); }
// Opens the same popup as the click callback that Start gives to the avatar.
void HomeScene::AvatarClick() { PopupSettings::ShowUp(); }
void HomeScene::ButtonCheckInClick() { PanelCheckinEvent::ShowUp(); }

// Registers two things: the layout under kLayoutPath and the scene under kSceneName. The scene
// looks the layout up by path only when it is built.
void HomeScene::RegisterScene() {
    using namespace DialogTemplates;
    using engine::TreeBuilder;
    // The town's buildings: kind, name and place on the main layer.
    static const struct {
        HomeBuilding kind;
        const char* name;
        // Distance from the left edge of the main layer to the middle of the building: 900 with a
        // width of 180 covers 810 to 990.
        float x;
    } kBuildings[] = {
        {HomeBuilding::CAMPAINGN, "BuildingCampaign", 610},
        {HomeBuilding::MARKET, "BuildingMarket", 300},
        {HomeBuilding::SUMMONING_HOUSE, "BuildingSummon", 2300},
        {HomeBuilding::ALTAR_HOUSE, "BuildingAltar", 900},
        {HomeBuilding::TOWER, "BuildingTower", 1685},
        {HomeBuilding::ARENA, "BuildingArena", 1443},
        {HomeBuilding::GUILD, "BuildingGuild", 1900},
        {HomeBuilding::EVENT_RAID, "BuildingRaid", 1250},
    };
    engine::Templates::Register(kLayoutPath, [](TreeBuilder& b) {
        // The root starts inactive and is switched on by the scene callback at the end, after the
        // whole tree has been instantiated.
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
        FrameTemplates::BindClick(b, "Header/ButtonCheckIn", &HomeScene::ButtonCheckInClick);
        b.Child("Town", [](TreeBuilder& town) {
            town.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            // A clear image covers the whole town area without drawing anything visible.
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
                        // The kind is copied into the initialiser, so it does not depend on the
                        // loop variable. HomeBuildingAction uses it for both the plate and the
                        // click.
                        bt.Add<HomeBuildingAction>(
                            [kind = building.kind](HomeBuildingAction& a) { a.m_BuildingType = kind; });
                        // The plate that HomeBuildingAction::Start shows or hides; without this
                        // reference that method returns at once.
                        bt.Ref(&HomeBuildingAction::m_GoNameTag, at + "/NameTag");
                        ImageChild(bt, "NameTag", {0, -100}, {160, 36});
                    });
                    FrameTemplates::BindClick(main, at, &HomeBuildingAction::OnClick);
                }
            });
        });
        // Collects the building buttons in m_LstHomeBuldingButton. Tutorials lock and unlock
        // through that list, so a building left out would stay clickable during every tutorial.
        for (const auto& building : kBuildings)
            b.Link(std::string("Town/LayerMain/") + building.name,
                   [owner = b.object()](engine::SceneObject* target) {
                       auto* scene = owner->Get<HomeScene>();
                       auto* button = target->Get<engine::Button>();
                       if (!scene || !button) return false;
                       scene->m_LstHomeBuldingButton.emplace_back(button);
                       return true;
                   });
        b.Ref(&HomeScene::m_PanelHomeBottom, "PanelHomeBottom")
            .Ref(&HomeScene::m_PanelHomeLeft, "PanelHomeLeft")
            .Ref(&HomeScene::m_PanelHomeTopRight, "PanelHomeTopRight")
            .Ref(&HomeScene::m_GoNotifyFusing, "Header/NotifyFusing")
            .Ref(&HomeScene::m_VIP, "Header/ButtonVip")
            .Ref(&HomeScene::m_TextVIP, "Header/ButtonVip/TextVip");
        BuildPanels(b);
        // The online-bonus widget between the header and the top-right group; hidden until a bonus is
        // pending.
        b.Link("", [](engine::SceneObject* root) {
            auto* scene = root->Get<HomeScene>();
            auto tpl = engine::Resources::LoadTemplate(BonusOnlineController::kTemplatePath);
            engine::SceneObject* widget = tpl ? engine::Instantiate(tpl, root) : nullptr;
            // Fails the link when the template is missing, and bonusOnline stays empty, which
            // Start checks for.
            if (!scene || !widget) return false;
            widget->SetActive(false);
            engine::Transform* t = widget->transform();
            // Both anchors are at the top centre, so the widget keeps its size and sits 142 to the
            // right of the middle and 90 below the top edge.
            t->SetAnchorMin({0.5f, 1});
            t->SetAnchorMax({0.5f, 1});
            t->SetAnchoredPosition({142, -90});
            scene->bonusOnline = engine::Ref<BonusOnlineController>(widget->Get<BonusOnlineController>());
            return true;
        });
        b.Child("Header", [](TreeBuilder& h) {
            // The header is 600 wide, so a child at -240 is centred 60 from its left edge and one
            // at 280 is 20 from its right edge.
            h.Rect({0, 1}, {0, 1}, {0, 1}, {20, -10}, {600, 120});
            // Placed from the header's centre, in a row from its left edge.
            PlayerAvatar::BuildChild(h, "Header/PlayerAvatar/", {-240, 0}, 110);
            ButtonChild(h, "ButtonCheckIn", {-100, 0}, {80, 80});
            ButtonWith(h, "ButtonVip", {0, 0}, {80, 80}, [](TreeBuilder& vip) {
                // Named to match the path of m_TextVIP, the label that Update rewrites.
                TextChild(vip, "TextVip", {0, -30}, {80, 24}, 18);
            });
            ImageChild(h, "NotifyFusing", {280, 40}, {24, 24});
            ButtonChild(h, "ButtonPurchaseGem", {100, 0}, {80, 80});
            ButtonChild(h, "ButtonBuyGold", {200, 0}, {80, 80});
        });
    });
    engine::SceneManager::Register(kSceneName, [](engine::SceneBuilder& scene) {
        engine::SceneObject* root = scene.Instantiate(kLayoutPath);
        // Without the registered layout the scene stays empty instead of failing.
        if (!root) return;
        // Renaming the root does not break the references, because their paths begin below it.
        root->SetName("Canvas");
        root->SetActive(true);
    });
}
