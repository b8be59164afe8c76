/*
 * Runs the online bonus from the shared GameContext::bonusOnline object, which is null when no
 * bonus is pending. Update counts that object's time down and switches between the time text and
 * the ready effect, while FillData draws the reward cell. A click sends a request and changes
 * nothing locally; the reply reaches ProcessKEvent, which shows the rewards, then either stores
 * the next bonus and calls FillData or ends the bonus.
 */
#include "home/BonusOnlineController.h"

#include <algorithm>
#include <memory>

#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/timers/Timer.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/bonus/BonusOnlineObject.h"
#include "state/cells/GameItem.h"
#include "state/context/GameContext.h"

void BonusOnlineController::Update() {
    auto bonus = GameContext::GetIntance().bonusOnline;
    if (!bonus) return;
    // A reference, so the lines below change the shared bonus itself and FillData reads the
    // reduced time.
    TimeStruct& countdown = bonus->timeCountdown;
    if (countdown.time > 0) {
        if (m_Flowing) m_Flowing->SetActive(false);
        if (m_TxtTimeCountdown) m_TxtTimeCountdown->sceneObject()->SetActive(true);
        // Whole seconds since the last measurement. With 5 seconds left and 2.7 passed, 2 are
        // taken off, 3 remain, and timeNow advances by 20,000,000 ticks. Under one second nothing
        // is redrawn.
        const int64_t passed = (Timer::LocalNowTicks() - countdown.timeNow) / kTicksPerSecond;
        if (passed >= 1) {
            // The measurement moment moves by the whole seconds taken off, so the fractions left over
            // count towards the next second instead of being lost.
            countdown.time = std::max<int64_t>(0, countdown.time - passed);
            countdown.timeNow += passed * kTicksPerSecond;
            if (m_TxtTimeCountdown)
                m_TxtTimeCountdown->SetText(Timer::calculatingTimeDisplay(countdown.time, "hh/mm/ss"));
        }
    } else {
        if (m_Flowing) m_Flowing->SetActive(true);
        if (m_TxtTimeCountdown) m_TxtTimeCountdown->sceneObject()->SetActive(false);
        countdown = TimeStruct(0);
    }
}

void BonusOnlineController::FillData() {
    auto bonus = GameContext::GetIntance().bonusOnline;
    auto preview = bonus ? BonusModel::ParseBonusPreview(bonus->listBonus) : nullptr;
    ModelObject first = preview ? preview->GetFirstGameItem() : ModelObject();
    // No bonus, a null preview and a preview without items all end here with the widget hidden.
    // Past this point bonus cannot be null, which is why its countdown is read unchecked below.
    if (!first) {
        sceneObject()->SetActive(false);
        return;
    }
    sceneObject()->SetActive(true);
    // The cell is created once and reused by later calls, so a new bonus does not stack a second
    // one in the holder.
    if (!itemBonus && m_GoItemHolder)
        if (auto tpl = engine::Resources::LoadTemplate(GameItem::kTemplatePath))
            if (engine::SceneObject* cell = engine::Instantiate(tpl, m_GoItemHolder.get()))
                itemBonus = engine::Ref<GameItem>(cell->Get<GameItem>());
    if (itemBonus) {
        itemBonus->SetItem(first, false);
        itemBonus->SetActionClick([self = engine::Ref<BonusOnlineController>(this)] {
            if (self) self->OnItemClick();
        });
    }
    if (m_TxtTimeCountdown)
        m_TxtTimeCountdown->SetText(Timer::calculatingTimeDisplay(bonus->timeCountdown.time, "hh/mm/ss"));
}

void BonusOnlineController::OnItemClick() {
    auto bonus = GameContext::GetIntance().bonusOnline;
    if (!bonus || bonus->timeCountdown.time > 0) return;
    if (auto sender = GameContext::GetIntance().dataSender) sender->ReceiveBonusOnline();
}

void BonusOnlineController::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId != BONUS_ONLINE_RECEIVE) return;
    auto vector = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!vector) return;
    const std::vector<int64_t>& values = vector->aLong();
    // The values before the first -1 are rewards and those after it describe the next bonus. [5,
    // 8, -1, 3600, 7, 9] gives rewards [5, 8], a countdown of 3600 and the preview [7, 9].
    const auto separator = std::find(values.begin(), values.end(), -1);
    // A reply without the separator carries rewards only: the bonus ends with it.
    const std::vector<int64_t> received(values.begin(), separator);
    // Stepping past the separator is allowed only when one was found, since end() + 1 is invalid.
    const std::vector<int64_t> rest(separator == values.end() ? values.end() : separator + 1, values.end());
    PopupShowBonusEffect::ShowUp(BonusModel::ParseBonusReceived(received, true));
    if (rest.empty()) {
        EndBonus();
        return;
    }
    GameContext& context = GameContext::GetIntance();
    std::vector<int64_t> preview(rest.begin() + 1, rest.end());
    if (context.bonusOnline) {
        context.bonusOnline->timeCountdown = TimeStruct(rest[0]);
        context.bonusOnline->listBonus = std::move(preview);
    } else {
        context.bonusOnline = std::make_shared<BonusOnlineObject>(TimeStruct(rest[0]), std::move(preview));
    }
    // Runs after the new countdown and preview are stored, because it reads both from the context.
    FillData();
}

void BonusOnlineController::EndBonus() {
    // Without the object, Update returns early and OnItemClick does nothing.
    GameContext::GetIntance().bonusOnline.reset();
    sceneObject()->SetActive(false);
}

void BonusOnlineController::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {140, 160}).Add<BonusOnlineController>();
        b.Child("ItemHolder", [](engine::TreeBuilder& c) {
            c.Rect({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {120, 120});
        });
        b.Child("TxtTimeCountdown", [](engine::TreeBuilder& c) {
            c.Rect({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {140, 30}).Add<engine::Text>();
        });
        b.Child("Flowing", [](engine::TreeBuilder& c) {
            c.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Active(false).Add<engine::Image>();
        });
        b.Ref(&BonusOnlineController::m_GoItemHolder, "ItemHolder");
        b.Ref(&BonusOnlineController::m_TxtTimeCountdown, "TxtTimeCountdown");
        b.Ref(&BonusOnlineController::m_Flowing, "Flowing");
    });
}
