/*
 * Shows two challenge cards, brave trial and Vuzivadida, with their opening or closing countdowns.
 * Start parks the content at its first point and asks the server for the config; the reply passes
 * from ProcessKEvent through ReadConfig to FillCards, which fills the cards and slides them in.
 * Taps go through OnCardClick to the gateway of the card, while a separate lock object covers the
 * second card until the campaign is far enough. Card order is shared by kCards, the reply and
 * m_ListCard, so it must be changed in all of them together.
 */
#include "home/ZirurerScene.h"

#include <string>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/base/SceneLayout.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/Language.h"
#include "frame/texts/TranslateController.h"
#include "frame/timers/TextCountdown.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "home/CardZirurer.h"
#include "home/CardZirurerData.h"
#include "home/HubEntries.h"
#include "modes/VuzivadidaScene.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "shop/PopupShop.h"
#include "state/context/Constants.h"
#include "state/context/StaticData.h"

namespace {

using TeleportEx::GateWayID;

// What the two cards show, in card order.
struct CardRule {
    int cardId;
    int lvRequire;
    const char* atlas;
    const char* image;
    GateWayID gateway;
};

// The index in this table also selects the pair of values in the reply, the title in ReadConfig
// and the slot in m_ListCard, so the rows cannot be reordered on their own.
constexpr CardRule kCards[] = {
    {ZirurerScene::CARD_BRAVE_TRIAL, 70, "BraveTrial", "card_brave_trial", GateWayID::BraveTrialScene2},
    {ZirurerScene::CARD_VUZIVADIDA, ZirurerScene::kVuzivadidaCampaignLevel, "BraveTrial", "card_vuzivadida",
     GateWayID::VuzivadidaScene},
};

constexpr int kOpenState = 1;

// Fills what comes from the fixed table. Title, countdown and caption are left to the caller,
// since ReadConfig takes the times from the reply and Layout uses fixed ones.
std::shared_ptr<CardZirurerData> MakeCard(const CardRule& rule) {
    auto card = std::make_shared<CardZirurerData>();
    card->m_CardId = rule.cardId;
    card->m_Locked = false;
    card->m_LvRequire = rule.lvRequire;
    card->m_NameAtlas = rule.atlas;
    card->m_NameImg = rule.image;
    return card;
}

std::string VuzivadidaTitle() {
    return Constants::DEFAULT_LANGUAGE == Language::VI ? "Thử thách" : "Challenge";
}

// The caption says what the countdown leads to: state 1 is open and counts to closing, any other
// value counts to opening.
std::string CaptionFor(int64_t state) {
    return I2LanguagesHelper::GetTranslation(state == kOpenState ? "LBL_CLOSE_AFTER" : "LBL_OPEN_AFTER");
}

}  // namespace

// The reply holds two values per card, state then countdown. For 1, 3600, 0, 7200 the brave trial
// is open and closes after 3600, and Vuzivadida opens after 7200. One entry per row of kCards is
// returned however short the reply is, which ProcessKEvent relies on when it reads the second
// card.
std::vector<std::shared_ptr<CardZirurerData>> ZirurerScene::ReadConfig(const pbdson::CommonVector& reply) {
    const std::vector<int64_t>& v = reply.aLong();
    std::vector<std::shared_ptr<CardZirurerData>> cards;
    for (size_t i = 0; i < std::size(kCards); ++i) {
        auto card = MakeCard(kCards[i]);
        // Absent values read as 0: closed, opening now.
        const int64_t state = Utils::GetListValue(v, static_cast<int>(2 * i));
        card->m_TimeCountDown = static_cast<int>(Utils::GetListValue(v, static_cast<int>(2 * i + 1)));
        card->m_StrTimeCaption = CaptionFor(state);
        card->m_StrTitle =
            i == 0 ? I2LanguagesHelper::GetTranslation("LBL_WORLD_SCENE_BRAVE_TRIAL") : VuzivadidaTitle();
        cards.push_back(std::move(card));
    }
    return cards;
}

void ZirurerScene::Start() {
    BaseScene::Start();
    // Done before the request, so the cards wait at the first point and are not seen unfilled at
    // their final place; FillCards starts the move.
    if (m_AniMoveContent) m_AniMoveContent->SetToPoint1();
    for (const auto& card : m_ListCard)
        if (card)
            card->m_ClickCb = [scene = engine::Ref<ZirurerScene>(this)](int cardId) {
                if (scene) scene->OnCardClick(cardId);
            };
    if (m_DataSender) m_DataSender->ZirurerGetConfig();
    // The level must be passed, not just equalled: with m_LastCampaignLevelId equal to
    // kVuzivadidaCampaignLevel the lock stays. OnClickButtonLockVuzivadida makes the same
    // comparison, and the two must agree.
    if (StaticData::m_LastCampaignLevelId > kVuzivadidaCampaignLevel && m_GoLockVuzivadida)
        m_GoLockVuzivadida->SetActive(false);
}

void ZirurerScene::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BaseScene::ProcessKEvent(eventId, data);
    if (eventId != DataSender::ZIRURER_GET_CONFIG) return;
    auto parsed = NetworkController::ParsePb<pbdson::CommonVector>(data);
    pbdson::CommonVector empty;
    // An unreadable reply goes on as an empty one, so the cards still slide in, shown as closed
    // with a countdown of 0, instead of staying at the first point.
    const pbdson::CommonVector& reply = parsed ? *parsed : empty;
    engine::Debug::Log("---- Zirurer config:" + Utils::JoinTexts(reply.aLong()));
    auto cards = ReadConfig(reply);
    // Hands the countdown to the Vuzivadida scene through its static field, so it is there before
    // a card tap can open that scene.
    VuzivadidaScene::TimeCountDownClose = cards[1]->m_TimeCountDown;
    FillCards(cards);
}

// Fills the cards with fixed sample values and no server reply: both count down from 111 and have
// no time caption.
void ZirurerScene::Layout() {
    std::vector<std::shared_ptr<CardZirurerData>> cards;
    for (const CardRule& rule : kCards) {
        auto card = MakeCard(rule);
        card->m_TimeCountDown = 111;
        cards.push_back(std::move(card));
    }
    cards[0]->m_StrTitle = I2LanguagesHelper::GetTranslation("LBL_WORLD_SCENE_BRAVE_TRIAL");
    cards[1]->m_StrTitle = "Thử Thách";
    FillCards(cards);
}

// Pairs data and cards by index and stops at the shorter list; an empty slot is skipped without
// shifting the ones after it. Each call also starts the slide to the second point again.
void ZirurerScene::FillCards(const std::vector<std::shared_ptr<CardZirurerData>>& cards) {
    for (size_t i = 0; i < cards.size() && i < m_ListCard.size(); ++i)
        if (m_ListCard[i]) m_ListCard[i]->SetCardData(cards[i]);
    if (m_AniMoveContent) m_AniMoveContent->MakeTranslate(kSlideSeconds, engine::Ease::OutBack);
}

// An id that is not in kCards opens nothing.
void ZirurerScene::OnCardClick(int cardId) {
    for (const CardRule& rule : kCards)
        if (rule.cardId == cardId) HubEntries::Go(rule.gateway);
}

// Checks the level again at the tap, in case it has risen since Start. The tap that removes the
// lock does no more than that; the card beneath needs a tap of its own.
void ZirurerScene::OnClickButtonLockVuzivadida() {
    if (StaticData::m_LastCampaignLevelId > kVuzivadidaCampaignLevel) {
        if (m_GoLockVuzivadida) m_GoLockVuzivadida->SetActive(false);
        return;
    }
    Toast::ShowToast(Utils::GetTextRequireClearCampagin(kVuzivadidaCampaignLevel));
}

void ZirurerScene::ButtonShopClick() { PopupShop::ShowUp(std::vector<int>{kShopId}); }

void ZirurerScene::OnBackClick() { Utils::LoadWorldScene(PopupId::PopupNone); }

namespace {

engine::SceneObject* MakeUi(const std::string& name, engine::SceneObject* parent, engine::Vec2 position,
                            engine::Vec2 size) {
    engine::SceneObject* go = engine::SceneObject::CreateUi(name, parent);
    go->transform()->SetSizeDelta(size);
    go->transform()->SetAnchoredPosition(position);
    return go;
}

engine::Text* MakeText(const std::string& name, engine::SceneObject* parent, engine::Vec2 position) {
    auto* text = MakeUi(name, parent, position, {300, 36})->Add<engine::Text>();
    // Texts lie over cards and buttons, so they must not catch the taps meant for those.
    text->SetRaycastTarget(false);
    return text;
}

engine::Button* MakeButton(const std::string& name, engine::SceneObject* parent, engine::Vec2 position,
                           engine::Vec2 size) {
    engine::SceneObject* go = MakeUi(name, parent, position, size);
    go->Add<engine::Image>();
    return go->Add<engine::Button>();
}

// Builds the visible card and connects its parts to the CardZirurer fields; the MakeCard above,
// which takes a rule, makes the data shown in it. The whole 340 by 460 area is the button.
CardZirurer* MakeCard(const std::string& name, engine::SceneObject* parent, engine::Vec2 position) {
    engine::SceneObject* go = MakeUi(name, parent, position, {340, 460});
    auto* card = go->Add<CardZirurer>();
    card->m_ImageCard = engine::Ref<engine::Image>(go->Add<engine::Image>());
    go->Add<engine::Button>()->onClick.AddListener([c = engine::Ref<CardZirurer>(card)] {
        if (c) c->OnClick();
    });
    engine::SceneObject* title = MakeUi("Title", go, {0, 190}, {320, 50});
    card->m_GoTitle = engine::Ref<engine::SceneObject>(title);
    card->m_TextTitle = engine::Ref<engine::Text>(MakeText("Text", title, {0, 0}));
    engine::SceneObject* openClose = MakeUi("OpenClose", go, {0, -120}, {320, 90});
    card->m_GoOpenClose = engine::Ref<engine::SceneObject>(openClose);
    card->m_TextTimeCaption = engine::Ref<engine::Text>(MakeText("Caption", openClose, {0, 25}));
    card->m_TextTime = engine::Ref<engine::Text>(MakeText("Time", openClose, {0, -10}));
    engine::Text* countdownText = MakeText("Countdown", openClose, {0, -40});
    // The countdown component sits on the very object whose text it is given to write.
    auto* countdown = countdownText->sceneObject()->Add<TextCountdown>();
    countdown->m_TextTime = engine::Ref<engine::Text>(countdownText);
    card->m_TextCountdown = engine::Ref<TextCountdown>(countdown);
    engine::SceneObject* require = MakeUi("RequireLv", go, {0, -190}, {320, 40});
    card->m_GoRequireLv = engine::Ref<engine::SceneObject>(require);
    card->m_TextRequireLv = engine::Ref<engine::Text>(MakeText("Text", require, {0, 0}));
    engine::SceneObject* locked = MakeUi("Locked", go, {0, 0}, {320, 80});
    card->m_GoLocked = engine::Ref<engine::SceneObject>(locked);
    card->m_TextLocked = engine::Ref<engine::Text>(MakeText("Text", locked, {0, 0}));
    // Starts hidden, in line with the m_Locked value of false that the card data carries.
    locked->SetActive(false);
    return card;
}

}  // namespace

// Registers the builder that the scene manager runs to create the scene. The scene component is
// made on an inactive object so that its cards, slide and lock can be connected before Start uses
// them.
void ZirurerScene::RegisterScene() {
    engine::SceneManager::Register(kSceneName, [](engine::SceneBuilder& b) {
        engine::SceneObject* canvas = SceneLayout::CreateCanvas(b);
        auto* scene = SceneLayout::AddInactiveScene<ZirurerScene>(kSceneName, canvas);
        engine::SceneObject* holder = scene->sceneObject();
        engine::Ref<ZirurerScene> ref(scene);

        engine::SceneObject* content = MakeUi("Content", canvas, {0, 0}, {800, 500});
        auto* slide = holder->Add<TranslateController>();
        slide->m_GoTranslate = engine::Ref<engine::SceneObject>(content);
        // The two points are bare markers: the content waits at x 1200, to the right, and slides
        // to the centre at 0.
        slide->m_GoPoint1 = engine::Ref<engine::SceneObject>(MakeUi("Point1", canvas, {1200, 0}, {1, 1}));
        slide->m_GoPoint2 = engine::Ref<engine::SceneObject>(MakeUi("Point2", canvas, {0, 0}, {1, 1}));
        scene->m_AniMoveContent = engine::Ref<TranslateController>(slide);

        // The brave trial comes first, as in kCards, because FillCards matches by index.
        scene->m_ListCard = {engine::Ref<CardZirurer>(MakeCard("CardBraveTrial", content, {-200, 0})),
                             engine::Ref<CardZirurer>(MakeCard("CardVuzivadida", content, {200, 0}))};
        // Has the place and size of the second card and is created after it, so it lies on top and
        // takes the taps until it is deactivated.
        engine::Button* lock = MakeButton("LockVuzivadida", content, {200, 0}, {340, 460});
        lock->onClick.AddListener([ref] {
            if (ref) ref->OnClickButtonLockVuzivadida();
        });
        scene->m_GoLockVuzivadida = engine::Ref<engine::SceneObject>(lock->sceneObject());

        MakeButton("ButtonShop", canvas, {500, 280}, {80, 60})->onClick.AddListener([ref] {
            if (ref) ref->ButtonShopClick();
        });
        MakeButton("ButtonBack", canvas, {-500, 280}, {80, 60})->onClick.AddListener([ref] {
            if (ref) ref->OnBackClick();
        });
        // Activated last, because Start reads m_ListCard, m_AniMoveContent and m_GoLockVuzivadida.
        holder->SetActive(true);
    });
}
