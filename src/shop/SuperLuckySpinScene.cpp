/*
 * Runs the spin screen as an exchange of requests and replies. A click or Start sends a request
 * through DataSender, and ProcessKEvent hands the reply to the handler for its event id. A status
 * reply fills the texts and the disk, and the first one slides the box into view. A spin reply
 * books its reward before the disk starts to turn, so the animation only shows what is already
 * settled. A refresh reply updates the gems and asks for the status again, which brings the new
 * rewards in through the same path.
 */
#include "shop/SuperLuckySpinScene.h"

#include <string>
#include <utility>

#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "frame/base/SceneLayout.h"
#include "frame/popups/PopupBlockTouch.h"
#include "frame/popups/Toast.h"
#include "frame/sound/SoundManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/TextCountdown.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/SpineObject.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "shop/SpinDisk.h"
#include "shop/SpinLayout.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"
#include "state/items/ItemModel.h"

namespace {

std::string Wait() { return I2LanguagesHelper::GetTranslation("MISC_2_WAIT_LUCKY_END"); }

}  // namespace

// The vectors are read by position: 0 holds the numbers and labels, 1 the rewards, 2 the slot
// states, 3 the rates. A shorter reply leaves the later fields at their defaults, so a reply that
// can't be parsed gives an empty Status, which ShowStatus reports by its counts of 0.
SuperLuckySpinScene::Status SuperLuckySpinScene::ReadStatus(const engine::Bytes* data) {
    Status s;
    auto list = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    if (!list) return s;
    const auto& vectors = list->aVector();
    if (!vectors.empty()) {
        const auto& head = vectors[0].aLong();
        s.chip1 = Utils::GetListValue(head, 0);
        s.chip10 = Utils::GetListValue(head, 1);
        s.countdown = Utils::GetListValue(head, 2);
        s.gemRefresh = Utils::GetListValue(head, 3);
        const auto& texts = vectors[0].aString();
        // Each label has its own size check because indexing past the end is undefined. A single
        // text fills label1 and leaves label10 empty.
        if (texts.size() > 0) s.label1 = texts[0];
        if (texts.size() > 1) s.label10 = texts[1];
    }
    if (vectors.size() > 1)
        s.rewards = BonusModel::ParseBonusPreview(vectors[1].aLong())->ToListModelObject(false);
    if (vectors.size() > 2) s.states = vectors[2].aLong();
    if (vectors.size() > 3) s.rates = vectors[3].aString();
    return s;
}

// The rate is inserted as the text it came as, without parsing or rounding. "2.5" gives two line
// breaks, then the translated label and ": 2.5%" inside the colour tag.
std::string SuperLuckySpinScene::RateText(const std::string& rate) {
    return std::string("\n\n<color=") + kRateColor + ">" + I2LanguagesHelper::GetTranslation("LBL_RATE") +
           ": " + rate + "%</color>";
}

// Hides the box and the refresh button until a status arrives, and resets the flag by which
// ShowStatus decides on the slide. The request goes out last, when this state is set.
void SuperLuckySpinScene::Start() {
    BaseScene::Start();
    // Kept for the ten-spin, refresh and back clicks, which show this copy when they refuse.
    MSG_WAIT = Wait();
    if (m_TextCountdown) m_TextCountdown->SetText("");
    if (m_GoBoxSpin) m_GoBoxSpin->SetActive(false);
    if (m_GoButtonRefresh) m_GoButtonRefresh->SetActive(false);
    m_SpinDiskActive = false;
    if (m_RefreshEffect) {
        m_RefreshEffect->LoadSpine("Spine/Misc2/Refresh_spin");
        m_RefreshEffect->SetScale(1.2f);
    }
    if (auto sender = GameContext::GetIntance().dataSender) sender->SuperLuckySpinStatus();
}

// The base class sees the event first, whatever its id. Ids other than these three have no further
// effect here.
void SuperLuckySpinScene::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BaseScene::ProcessKEvent(eventId, data);
    switch (eventId) {
        case DataSender::SUPER_LUCKY_STATUS:
            ShowStatus(data);
            break;
        case DataSender::SUPER_LUCKY_SPIN:
            ShowSpin(data);
            break;
        case DataSender::SUPER_LUCKY_REFRESH:
            ShowRefresh(data);
            break;
        default:
            break;
    }
}

// Runs for the opening status and again after each refresh, so it must bear repetition: texts and
// disk contents are replaced, the slide is not replayed. Prices and countdown are shown even when
// the reward lists are rejected further down.
void SuperLuckySpinScene::ShowStatus(const engine::Bytes* data) {
    Status s = ReadStatus(data);
    if (m_TextChip1) m_TextChip1->SetText(std::to_string(s.chip1));
    if (m_TextChip10) m_TextChip10->SetText(std::to_string(s.chip10));
    NUM_CHIP_TO_SPIN_10 = static_cast<int32_t>(s.chip10);
    if (m_TextCountdown) m_TextCountdown->SetCountdownTime(static_cast<int32_t>(s.countdown));
    if (m_TextGemRefresh) m_TextGemRefresh->SetText(std::to_string(s.gemRefresh));
    if (m_TextSpin1) m_TextSpin1->SetText(s.label1);
    if (m_TextSpin10) m_TextSpin10->SetText(s.label10);
    // Rates belong to rewards by index, so tags are written only when the counts match; 8 rewards
    // with 7 rates get no tag at all. This comes before the rewards are handed to the disk.
    if (!s.rates.empty() && s.rates.size() == s.rewards.size())
        for (size_t i = 0; i < s.rewards.size(); ++i)
            if (const auto& item = s.rewards[i].Item()) item->m_TagInfo = RateText(s.rates[i]);
    const bool statesOk = s.states.size() == SpinDisk::kSlotCount;
    if (!statesOk) {
        engine::Debug::Log("-------- List status invalid: " + std::to_string(s.states.size()));
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MISC_2_LUCKY_SCENE_ERROR_STAGE_REWARD") + " " +
                         std::to_string(s.states.size()));
    }
    // The disk is filled only when rewards and states both count kSlotCount. Otherwise it keeps
    // what it had, while the box below may still slide in.
    if (s.rewards.size() != SpinDisk::kSlotCount || !statesOk) {
        engine::Debug::LogError("------ Invalid number item spin : " + std::to_string(s.rewards.size()));
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MISC_2_LUCKY_SCENE_ERROR_NUMBER_REWARD") + " " +
                         std::to_string(s.rewards.size()));
    } else if (m_SpinDisk) {
        m_SpinDisk->SetListRewardItems(s.rewards, s.states, SpinDisk::TYPE_SUPER_CASINO);
    }
    // Setting the flag before the slide starts matters: a second status during the move would
    // otherwise take a halfway position for the resting place.
    if (m_SpinDiskActive || !m_GoBoxSpin) return;
    m_SpinDiskActive = true;
    ++m_SlideCount;
    if (m_GoButtonRefresh) m_GoButtonRefresh->SetActive(true);
    m_GoBoxSpin->SetActive(true);
    engine::Transform* box = m_GoBoxSpin->transform();
    // The resting place has to be read before the box is moved to the hide point, as it is the
    // target of the tween. RegisterScene builds them at y 20 and y 700, so the box drops in, and
    // OutBack carries it slightly past the target before it settles.
    const engine::Vec3 home = box->localPosition();
    if (m_GoPointHideBoxSpin) box->SetLocalPosition(m_GoPointHideBoxSpin->transform()->localPosition());
    engine::tween::LocalMove(box, home, kSlideSeconds).SetEase(engine::Ease::OutBack);
}

// The first vector carries the slot and, behind it, the reward: {3, 10, 20} gives slot 3 and
// reward {10, 20}. The read flag tells a reply without content from a real result at slot 0.
SuperLuckySpinScene::Spin SuperLuckySpinScene::ReadSpin(const engine::Bytes* data) {
    Spin spin;
    auto list = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    if (!list || list->aVector().empty()) return spin;
    const auto& head = list->aVector()[0].aLong();
    spin.read = true;
    spin.slot = static_cast<int32_t>(Utils::GetListValue(head, 0));
    // A head with the slot alone leaves the reward empty; the check also keeps begin() + 1 within
    // the list.
    if (head.size() > 1) spin.reward.assign(head.begin() + 1, head.end());
    if (list->aVector().size() > 1) spin.extra = list->aVector()[1].aLong();
    return spin;
}

void SuperLuckySpinScene::ShowSpin(const engine::Bytes* data) {
    Spin spin = ReadSpin(data);
    if (!spin.read) return;
    // The reward has to be parsed before SpinIt below, where the vector is moved away.
    auto bonus = BonusModel::ParseBonusReceived(spin.reward, true);
    engine::Debug::Log("----- Result index reward: " + std::to_string(spin.slot));
    bonus->PrintOut();
    PopupBlockTouch::ShowUp(kBlockSeconds);
    if (!spin.extra.empty()) BonusModel::ParseBonusReceived(spin.extra, true);
    // Without a disk the rewards above are still booked; just the animation is left out.
    if (!m_SpinDisk) return;
    // Set before SpinIt, so the disk already knows during the turn that the reward is booked.
    m_SpinDisk->m_RewardAppliedOnReply = true;
    m_SpinDisk->SpinIt(spin.slot, std::move(spin.reward), 0, 0, GameContext::GetIntance().m_PelkToken);
}

// The gem count is taken over from the reply, not worked out from the price here. A reply that
// can't be parsed changes nothing and triggers no new status.
void SuperLuckySpinScene::ShowRefresh(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!reply) return;
    GameContext::GetIntance().m_Gem = Utils::GetListValue(reply->aLong(), 0);
    engine::Debug::Log("------ New gem: " + std::to_string(GameContext::GetIntance().m_Gem));
    if (m_RefreshEffect) m_RefreshEffect->PlayAnimationOnce("Cast", "");
    SoundManager::GetInstance().PlaySound("_Sfx/refresh");
    // The refreshed rewards come with a fresh status.
    if (auto sender = GameContext::GetIntance().dataSender) sender->SuperLuckySpinStatus();
}

// True means the toast was shown and the caller must stop. Without a disk nothing counts as busy.
bool SuperLuckySpinScene::RefuseWhileBusy(const std::string& text) const {
    if (!m_SpinDisk || !m_SpinDisk->IsOnSpinToShowResult()) return false;
    Toast::ShowToast(text);
    return true;
}

// Only sends the request; the disk starts to turn in ShowSpin, when the reply is there.
void SuperLuckySpinScene::ButtonSpin1Click() {
    if (RefuseWhileBusy(Wait())) return;
    m_LastSpinType = 1;
    if (auto sender = GameContext::GetIntance().dataSender) sender->SuperLuckySpinRotate(1);
}

void SuperLuckySpinScene::ButtonSpin10Click() {
    if (RefuseWhileBusy(MSG_WAIT)) return;
    m_LastSpinType = 10;
    if (auto sender = GameContext::GetIntance().dataSender) sender->SuperLuckySpinRotate(10);
}

void SuperLuckySpinScene::ButtonRefreshClick() {
    if (RefuseWhileBusy(MSG_WAIT)) return;
    if (auto sender = GameContext::GetIntance().dataSender) sender->SuperLuckySpinRefresh();
}

// Leaving is refused too while the disk is busy, so that its result can still be shown.
void SuperLuckySpinScene::ButtonBackClick() {
    if (RefuseWhileBusy(MSG_WAIT)) return;
    Utils::LoadHome2Scene(PopupId::PopupNone);
}

void SuperLuckySpinScene::RegisterScene() {
    engine::SceneManager::Register(kSceneName, [](engine::SceneBuilder& b) {
        using namespace SpinLayout;
        engine::SceneObject* canvas = SceneLayout::CreateCanvas(b);
        auto* scene = SceneLayout::AddInactiveScene<SuperLuckySpinScene>(kSceneName, canvas);
        engine::Ref<SuperLuckySpinScene> ref(scene);
        // Wraps a method as a click handler. The Ref is tested at each click, so the handler does
        // nothing once it no longer points to a scene.
        auto on = [ref](void (SuperLuckySpinScene::*method)()) {
            return [ref, method] {
                if (ref) (ref.get()->*method)();
            };
        };
        auto text = [](engine::Text* t) { return engine::Ref<engine::Text>(t); };
        engine::SceneObject* hide = Ui("PointHideBoxSpin", canvas, {0, 700}, {1, 1});
        scene->m_GoPointHideBoxSpin = engine::Ref<engine::SceneObject>(hide);
        engine::SceneObject* box = Ui("BoxSpin", canvas, {0, 20}, {560, 560});
        scene->m_GoBoxSpin = engine::Ref<engine::SceneObject>(box);
        scene->m_SpinDisk = engine::Ref<SpinDisk>(Disk(box, {0, 0}));

        engine::Button* spin1 = Button("ButtonSpin1", canvas, {-200, -270}, {200, 70},
                                       on(&SuperLuckySpinScene::ButtonSpin1Click));
        scene->m_TextSpin1 = text(Label("TextSpin", spin1->sceneObject(), {0, 12}));
        scene->m_TextChip1 = text(Label("TextChip", spin1->sceneObject(), {0, -18}));
        engine::Button* spin10 = Button("ButtonSpin10", canvas, {200, -270}, {200, 70},
                                        on(&SuperLuckySpinScene::ButtonSpin10Click));
        scene->m_TextSpin10 = text(Label("TextSpin", spin10->sceneObject(), {0, 12}));
        scene->m_TextChip10 = text(Label("TextChip", spin10->sceneObject(), {0, -18}));
        engine::Button* refresh = Button("ButtonRefresh", canvas, {450, -270}, {160, 60},
                                         on(&SuperLuckySpinScene::ButtonRefreshClick));
        scene->m_GoButtonRefresh = engine::Ref<engine::SceneObject>(refresh->sceneObject());
        scene->m_TextGemRefresh = text(Label("TextGem", refresh->sceneObject(), {0, 0}));
        engine::Text* countdown = Label("TextCountdown", canvas, {0, 280});
        scene->m_TextCountdown = engine::Ref<TextCountdown>(countdown->sceneObject()->Add<TextCountdown>());
        // The countdown writes through this Text, so it needs the reference before Start first
        // calls it.
        scene->m_TextCountdown->m_TextTime = text(countdown);
        scene->m_RefreshEffect =
            engine::Ref<SpineObject>(Ui("RefreshEffect", canvas, {0, 20}, {560, 560})->Add<SpineObject>());
        Button("ButtonBack", canvas, {-520, 280}, {80, 60}, on(&SuperLuckySpinScene::ButtonBackClick));
        // The scene is added inactive and switched on last, so that Start finds the references
        // above already wired.
        scene->sceneObject()->SetActive(true);
    });
}
