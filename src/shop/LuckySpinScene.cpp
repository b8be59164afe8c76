/*
 * Runs the lucky-spin screen: it asks the server for the wheel's state, sends spin requests and
 * hands the results to the disk. Start sends the status request; replies come back through
 * ProcessKEvent, where ShowStatus fills the wheel and ShowSpin updates the balances and starts the
 * turn. The spin buttons check the balance, then send through SendSpin. The disk is given two
 * callbacks, one that asks for another spin and one that reads and clears the static m_Stop.
 * RegisterScene builds the screen and shares some of its objects between scene and disk.
 */
#include "shop/LuckySpinScene.h"

#include <string>
#include <utility>

#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/base/Faces.h"
#include "frame/base/SceneLayout.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/TextCountdown.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/SpineObject.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "shop/PopupTopCasino.h"
#include "shop/SpinDisk.h"
#include "shop/SpinLayout.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"
#include "state/items/ItemConsumable.h"
#include "state/items/PlayerInventory.h"

// Raised by ButtonStop, cleared by Start and by the disk's read of it. Being static it outlives
// the scene object, so without the reset in Start a stop left from an earlier visit would reach
// the next run.
bool LuckySpinScene::m_Stop = false;

namespace {

using Vectors = std::vector<std::vector<int64_t>>;

// A caption filling the button, so the button reads in the player's language.
engine::Button* CaptionText(engine::Button* button, const std::string& caption) {
    engine::SceneObject* go = button->sceneObject();
    auto* text = SpinLayout::Ui("Text", go, {0, 0}, go->transform()->sizeDelta())->Add<engine::Text>();
    text->SetText(caption);
    // The small corner buttons take a smaller font, so their words fit them whole.
    text->SetFontSize(go->transform()->sizeDelta().x < 80 ? 14 : 18);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The label covers the whole button, so it must not catch the taps meant for the button.
    text->SetRaycastTarget(false);
    return button;
}
engine::Button* Captioned(engine::Button* button, const char* key) {
    return CaptionText(button, I2LanguagesHelper::GetTranslation(key));
}

// Slot kinds 2, 3 and 4 show these consumables.
struct SlotKind {
    int64_t kind;
    int itemKey;
};
// Kind 1 is not listed because its slot carries its own reward, which ReadStatus parses. A kind
// found in neither place adds no item, and the short item count then makes ShowStatus reject the
// reply.
constexpr SlotKind kSlotConsumables[] = {{2, 500001}, {3, 500002}, {4, 500000}};

// The tail of v from index i. At or past the end it is empty, so a short reply never forms an
// iterator beyond the list.
std::vector<int64_t> From(const std::vector<int64_t>& v, size_t i) {
    return i < v.size() ? std::vector<int64_t>(v.begin() + static_cast<std::ptrdiff_t>(i), v.end())
                        : std::vector<int64_t>{};
}

std::string Wait() { return I2LanguagesHelper::GetTranslation("MISC_2_WAIT_LUCKY_END"); }

}  // namespace

// The first vector holds tickets, pelk price, jar and pelk balance, the second the slot states,
// and each later one a slot. For example {{5, 20, 900, 300}, {...}, {3}} gives 5 tickets, a price
// of 20, a jar of 900, a balance of 300 and consumable 500002 as the one item.
LuckySpinScene::Status LuckySpinScene::ReadStatus(const Vectors& vectors) {
    Status s;
    const std::vector<int64_t> none;
    const std::vector<int64_t>& head = vectors.empty() ? none : vectors[0];
    s.tickets = Utils::GetListValue(head, 0);
    s.costPelk = Utils::GetListValue(head, 1);
    s.jar = Utils::GetListValue(head, 2);
    s.pelk = Utils::GetListValue(head, 3);
    if (vectors.size() > 1) s.states = vectors[1];
    for (size_t i = 2; i < vectors.size(); ++i) {
        const std::vector<int64_t>& slot = vectors[i];
        const int64_t kind = Utils::GetListValue(slot, 0);
        if (kind == 1) {
            // The numbers after the kind are a reward preview, and each model it yields becomes an
            // item. The count that ShowStatus checks is therefore of items, not of slot vectors.
            for (ModelObject& m : BonusModel::ParseBonusPreview(From(slot, 1))->ToListModelObject(false))
                s.items.push_back(std::move(m));
            continue;
        }
        for (const SlotKind& k : kSlotConsumables)
            if (k.kind == kind)
                if (auto item = DbManager::GetInstance().GetItemConsumableCopy(k.itemKey))
                    s.items.emplace_back(item);
    }
    return s;
}

// A reply that does not parse gives an empty list. ReadStatus and ReadSpin accept that, as they
// fall back to an empty vector instead of indexing a missing one.
Vectors LuckySpinScene::Longs(const engine::Bytes* data) {
    Vectors out;
    if (auto list = NetworkController::ParsePb<pbdson::ListCommonVector>(data))
        for (const auto& v : list->aVector()) out.push_back(v.aLong());
    return out;
}

// The values are passed by position, so their order must match the fields of Spin. Three come from
// the first vector and two from the second; the rest of the second is the list, so {4, 1, 50, 60}
// gives 4, 1 and {50, 60}.
LuckySpinScene::Spin LuckySpinScene::ReadSpin(const Vectors& v) {
    const std::vector<int64_t> none;
    const std::vector<int64_t>& head = v.empty() ? none : v[0];
    const std::vector<int64_t>& result = v.size() > 1 ? v[1] : none;
    return Spin{Utils::GetListValue(head, 0),
                Utils::GetListValue(head, 1),
                static_cast<int32_t>(Utils::GetListValue(head, 2)),
                static_cast<int32_t>(Utils::GetListValue(result, 0)),
                static_cast<int32_t>(Utils::GetListValue(result, 1)),
                From(result, 2)};
}

void LuckySpinScene::Start() {
    BaseScene::Start();
    m_Stop = false;
    MSG_WAIT = Wait();
    if (m_TextCountdown) m_TextCountdown->SetText("");
    StartCoroutine(LoadRefreshEffect());
    if (m_SpinDisk) {
        // Reading the request also clears it, so one press of the stop button is reported once.
        m_SpinDisk->m_TakeStopRequest = [] {
            const bool stop = m_Stop;
            m_Stop = false;
            return stop;
        };
        // The callback is kept by the disk, so it holds a reference to the scene and tests it on
        // each call before sending.
        m_SpinDisk->m_SendNextSpin = [self = engine::Ref<LuckySpinScene>(this)](bool pelk) {
            if (self) self->SendSpin(pelk);
        };
    }
    // Sent once the disk has its callbacks. Until the reply reaches ShowStatus, the ticket count,
    // the price and the wheel are not filled from the server.
    if (auto sender = GameContext::GetIntance().dataSender) sender->CasinoRequestStatus();
    if (m_GoButtonStop) m_GoButtonStop->SetActive(false);
    if (m_GroupButtonSpin) m_GroupButtonSpin->SetActive(true);
}

engine::Routine LuckySpinScene::LoadRefreshEffect() {
    if (m_RefreshEffect) {
        m_RefreshEffect->LoadSpine("Spine/Misc2/Refresh_spin");
        m_RefreshEffect->SetScale(1.2f);
    }
    // This wait is what makes the function a coroutine, which StartCoroutine needs; the effect is
    // already set up before it.
    co_await engine::NextFrame{};
}

void LuckySpinScene::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BaseScene::ProcessKEvent(eventId, data);
    switch (eventId) {
        case DataSender::CASINO_STATUS:
            ShowStatus(data);
            break;
        // Both kinds of spin share one handler, and the event id tells it which balance to charge.
        case DataSender::CASINO_BY_TICKET:
        case DataSender::CASINO_BY_PELK:
            ShowSpin(eventId, data);
            break;
        case DataSender::LUCKY_BUY_CHIP:
            if (auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data))
                BonusModel::ParseBonusReceived(reply->aLong(), true);
            break;
        default:
            break;
    }
}

void LuckySpinScene::ShowStatus(const engine::Bytes* data) {
    const Status s = ReadStatus(Longs(data));
    m_Ticket = s.tickets;
    m_CostPelk = s.costPelk;
    // The balance lives in the shared context, so the server's figure replaces whatever ShowSpin
    // has worked out by subtraction.
    GameContext::GetIntance().m_PelkToken = s.pelk;
    if (m_TextJarPelk) m_TextJarPelk->SetText(std::to_string(s.jar));
    if (m_TextSpinPelk1) m_TextSpinPelk1->SetText(std::to_string(s.costPelk));
    if (m_TextNumberTicket) m_TextNumberTicket->SetText(std::to_string(s.tickets));
    // The wheel is filled only when states and items both number exactly kSlotCount; otherwise it
    // stays as it was. The number logged and shown is that of the states, even when it is the
    // items that do not match.
    if (s.states.size() == SpinDisk::kSlotCount && s.items.size() == SpinDisk::kSlotCount) {
        if (m_SpinDisk) m_SpinDisk->SetListRewardItems(s.items, s.states, SpinDisk::TYPE_CASINO);
    } else {
        engine::Debug::Log("-------- List status invalid: " + std::to_string(s.states.size()));
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MISC_2_LUCKY_SCENE_ERROR_STAGE_REWARD") + " " +
                         std::to_string(s.states.size()));
    }
    CheckButton();
}

void LuckySpinScene::ShowSpin(int eventId, const engine::Bytes* data) {
    const Spin spin = ReadSpin(Longs(data));
    // The ticket count is taken from the reply, while the pelk balance is lowered here by the
    // amount paid.
    m_Ticket = spin.tickets;
    if (m_TextNumberTicket) m_TextNumberTicket->SetText(std::to_string(m_Ticket));
    if (eventId == DataSender::CASINO_BY_TICKET) {
        // The inventory keeps its own count of the tickets, so the one just spent is taken out
        // there too.
        PlayerInventory::GetInstance().RemoveItemConsumable(kTicketKey, 1);
    } else {
        // Must come before SpinIt, which is handed the lowered balance: 500 pelk with 20 paid
        // passes 480.
        GameContext::GetIntance().m_PelkToken -= spin.paid;
        if (m_TextSpinPelk1) m_TextSpinPelk1->SetText(std::to_string(spin.paid));
    }
    if (m_SpinDisk)
        m_SpinDisk->SpinIt(spin.slot, spin.reward, spin.jar, spin.kind,
                           GameContext::GetIntance().m_PelkToken);
    CheckButton();
}

// Runs after each status or spin reply and sets the same state whatever the balances are: ticket
// buttons on, pelk buttons off. The balances themselves are tested in the click handlers.
void LuckySpinScene::CheckButton() {
    if (m_GoButtonSpinChipx1) m_GoButtonSpinChipx1->SetActive(true);
    if (m_GoButtonAutoSpinChip) m_GoButtonAutoSpinChip->SetActive(true);
    if (m_GoButtonSpinPelkx1) m_GoButtonSpinPelkx1->SetActive(false);
    if (m_GoButtonAutoSpinPelk) m_GoButtonAutoSpinPelk->SetActive(false);
}

// A scene without a disk counts as not busy.
bool LuckySpinScene::DiskBusy() const { return m_SpinDisk && m_SpinDisk->IsOnSpinToShowResult(); }

// Sends a single spin, also for an auto run: the type is SPIN_TYPE_1 whatever run length was
// chosen, and the length is kept in the disk. Without a sender nothing happens.
void LuckySpinScene::SendSpin(bool pelk) {
    auto sender = GameContext::GetIntance().dataSender;
    if (!sender) return;
    if (pelk)
        sender->CasinoByPelk(SPIN_TYPE_1);
    else
        sender->CasinoByTicket(SPIN_TYPE_1);
}

void LuckySpinScene::ButtonSpin1PelkClick() {
    // The balance is tested before the disk, so a player short of pelk gets that message even
    // while the disk is turning.
    if (GameContext::GetIntance().m_PelkToken < m_CostPelk) {
        Toast::ShowToast("Not enough pelk");
        return;
    }
    if (DiskBusy()) {
        Toast::ShowToast(Wait());
        return;
    }
    // ButtonSpinTicketClick sets this flag for an auto run of any length, so a single spin clears
    // it before the request goes out.
    if (m_SpinDisk) m_SpinDisk->m_IsSpinPelkX10 = false;
    SendSpin(true);
}

void LuckySpinScene::ButtonSpin1TicketClick() {
    if (m_Ticket < 1) {
        Toast::ShowToast("Not enough ticket");
        return;
    }
    if (DiskBusy()) {
        Toast::ShowToast(Wait());
        return;
    }
    if (m_SpinDisk) m_SpinDisk->m_IsSpinTicketX10 = false;
    SendSpin(false);
}

void LuckySpinScene::ButtonMainSpin() {
    // ButtonSpin1TicketClick makes the same test, but this one answers first and speaks of a chip
    // instead of a ticket.
    if (m_Ticket < 1) {
        Toast::ShowToast("Not enough chip");
        return;
    }
    ButtonSpin1TicketClick();
}

void LuckySpinScene::ButtonAutoSpin(int typeSpin) {
    // 1 means tickets and any other value pelk; the two auto buttons pass 1 and 2. The choice is
    // kept for ButtonSpinTicketClick, which runs later, when a run length is tapped.
    m_TypeSpinPrice = typeSpin == 1 ? SPIN_CHIP : SPIN_PELK;
    if (DiskBusy()) {
        Toast::ShowToast(Wait());
        return;
    }
    if (m_BoxSelectRotate) m_BoxSelectRotate->SetActive(true);
}

// Starts an auto run of number spins in either currency, as m_TypeSpinPrice decides. The balance
// must cover the whole run at the start: 10 spins at 20 pelk need 200, though only one spin is
// requested here.
void LuckySpinScene::ButtonSpinTicketClick(int number) {
    const bool pelk = m_TypeSpinPrice == SPIN_PELK;
    if (!pelk && m_Ticket < number) {
        Toast::ShowToast("Not enough ticket");
        return;
    }
    // Widening number first keeps the product from being formed in plain int.
    if (pelk && GameContext::GetIntance().m_PelkToken < int64_t{number} * m_CostPelk) {
        Toast::ShowToast("Not enough pelk");
        return;
    }
    if (m_BoxSelectRotate) m_BoxSelectRotate->SetActive(false);
    if (m_SpinDisk) {
        SpinDisk& disk = *m_SpinDisk;
        // The run is set up before the request is sent, so the reply finds the disk ready. For a
        // run of 10, m_TypeSpinX and m_NumDemNguoc both become 10 and m_CheckNumRotate starts
        // again at 0.
        disk.m_TypeSpinX = number;
        disk.m_NumDemNguoc = number;
        if (disk.m_TextNumSpin) disk.m_TextNumSpin->SetText(std::to_string(number));
        disk.m_CheckNumRotate = 0;
        (pelk ? disk.m_IsSpinPelkX10 : disk.m_IsSpinTicketX10) = true;
    }
    // The stop button and the button group are both centred on (0, -270), so one is hidden
    // whenever the other is shown. ButtonStop swaps them back.
    if (m_GoButtonStop) m_GoButtonStop->SetActive(true);
    if (m_GroupButtonSpin) m_GroupButtonSpin->SetActive(false);
    SendSpin(pelk);
}

void LuckySpinScene::ButtonOffBoxSelectRotate() {
    if (m_BoxSelectRotate) m_BoxSelectRotate->SetActive(false);
}

void LuckySpinScene::ButtonBackClick() {
    // Leaving is refused while the disk is busy; the message is the text that Start stored.
    if (DiskBusy()) {
        Toast::ShowToast(MSG_WAIT);
        return;
    }
    Utils::LoadHome2Scene(PopupId::PopupNone);
}

void LuckySpinScene::ButtonHelpClick() { PopupHelp::showYourselfWithKey("key_help_casino_rule"); }
void LuckySpinScene::HelpClick() { PopupHelp::showYourselfWithKey("help_lucky_spin"); }
void LuckySpinScene::ButtonCasinoHistoryClick() { PopupTopCasino::ShowUp(); }

// Leaves the stop for the disk to pick up and clears both run flags, so it need not know the run's
// currency. Nothing is sent to the server, and the reply to a spin already requested still goes
// through ShowSpin.
void LuckySpinScene::ButtonStop() {
    m_Stop = true;
    if (m_SpinDisk) {
        m_SpinDisk->m_NumDemNguoc = 10;
        m_SpinDisk->m_IsSpinPelkX10 = false;
        m_SpinDisk->m_IsSpinTicketX10 = false;
    }
    if (m_GoButtonStop) m_GoButtonStop->SetActive(false);
    if (m_GroupButtonSpin) m_GroupButtonSpin->SetActive(true);
}

void LuckySpinScene::RegisterScene() {
    engine::SceneManager::Register(kSceneName, [](engine::SceneBuilder& b) {
        using namespace SpinLayout;
        engine::SceneObject* canvas = SceneLayout::CreateCanvas(b);
        auto* scene = SceneLayout::AddInactiveScene<LuckySpinScene>(kSceneName, canvas);
        engine::Ref<LuckySpinScene> ref(scene);
        // Turns a member function into a click handler that tests the scene reference before
        // calling it.
        auto on = [ref](void (LuckySpinScene::*method)()) {
            return [ref, method] {
                if (ref) (ref.get()->*method)();
            };
        };
        SpinDisk* disk = Disk(canvas, {0, 20});
        scene->m_SpinDisk = engine::Ref<SpinDisk>(disk);
        // The jar text belongs to the disk; the scene keeps a reference to the same object, so
        // ShowStatus can write the jar into it.
        scene->m_TextJarPelk = disk->m_TextJarPelk;
        engine::SceneObject* top = Ui("PanelTop", canvas, {0, 280}, {1100, 60});
        scene->m_TextNumberTicket =
            engine::Ref<engine::Text>(Label("TextNumberTicket", top, {-300, 0}, kCountFont));
        Icon("IconTicket", top, {-350, 0}, kTicketIcon);
        scene->m_TextSpinPelk1 = engine::Ref<engine::Text>(Label("TextSpinPelk1", top, {0, 0}, kCountFont));
        Icon("IconSpinPelk", top, {-50, 0}, kPelkIcon);
        engine::Text* countdown = Label("TextCountdown", top, {300, 0});
        // The countdown component sits on the same object as its text and has to be pointed at
        // that text by hand.
        scene->m_TextCountdown = engine::Ref<TextCountdown>(countdown->sceneObject()->Add<TextCountdown>());
        scene->m_TextCountdown->m_TextTime = engine::Ref<engine::Text>(countdown);
        scene->m_RefreshEffect =
            engine::Ref<SpineObject>(Ui("RefreshEffect", canvas, {0, 20}, {500, 500})->Add<SpineObject>());

        engine::SceneObject* group = Ui("GroupButtonSpin", canvas, {0, -270}, {1000, 80});
        scene->m_GroupButtonSpin = engine::Ref<engine::SceneObject>(group);
        // The disk gets the same group as the scene, and the same stop button further down, so
        // both refer to one pair of objects.
        disk->m_GroupButtonSpin = scene->m_GroupButtonSpin;
        auto keep = [](engine::Button* bt) { return engine::Ref<engine::SceneObject>(bt->sceneObject()); };
        scene->m_GoButtonSpinChipx1 = keep(Captioned(Button("ButtonSpinChipx1", group, {-300, 0}, {180, 70},
                                                            on(&LuckySpinScene::ButtonSpin1TicketClick)),
                                                     "LBL_LUCKY_SPIN_TICKET_X1"));
        scene->m_GoButtonSpinPelkx1 = keep(Captioned(Button("ButtonSpinPelkx1", group, {-100, 0}, {180, 70},
                                                            on(&LuckySpinScene::ButtonSpin1PelkClick)),
                                                     "LBL_LUCKY_SPIN_GEM_X1"));
        scene->m_GoButtonAutoSpinChip =
            keep(Captioned(Button("ButtonAutoSpinChip", group, {100, 0}, {180, 70},
                                  [ref] {
                                      if (ref) ref->ButtonAutoSpin(1);
                                  }),
                           "LBL_LUCKY_SPIN_AUTO_TICKET"));
        scene->m_GoButtonAutoSpinPelk =
            keep(Captioned(Button("ButtonAutoSpinPelk", group, {300, 0}, {180, 70},
                                  [ref] {
                                      if (ref) ref->ButtonAutoSpin(2);
                                  }),
                           "LBL_LUCKY_SPIN_AUTO_GEM"));
        Captioned(Button("ButtonMainSpin", canvas, {0, 20}, {120, 120}, on(&LuckySpinScene::ButtonMainSpin)),
                  "LBL_LUCKY_SPIN");

        engine::Button* stop =
            Captioned(Button("ButtonStop", canvas, {0, -270}, {200, 70}, on(&LuckySpinScene::ButtonStop)),
                      "LBL_LUCKY_SPIN_STOP");
        scene->m_GoButtonStop = keep(stop);
        disk->m_GroupButtonStop = scene->m_GoButtonStop;

        engine::SceneObject* box = Ui("BoxSelectRotate", canvas, {0, 0}, {600, 300});
        // The run-count choice is modal: a veil over the whole screen takes the taps meant for what lies
        // under it (the main spin among them), and the panel holds the choices.
        box->Add<engine::Image>()->SetColor(engine::Color::clear());
        Faces::Set(*Ui("Veil", box, {0, 0}, {2400, 1400})->Add<engine::Image>(), Faces::kVeil);
        Faces::Set(*Ui("Panel", box, {0, 0}, {600, 300})->Add<engine::Image>(), Faces::kPanel);
        for (size_t i = 0; i < std::size(kAutoRunCounts); ++i) {
            const int n = kAutoRunCounts[i];
            // Buttons 150 wide stand 180 apart, which leaves gaps of 30: i = 0, 1 and 2 give x =
            // -180, 0 and 180. The handler copies n, so each button keeps its own count.
            engine::Button* spin = Button("ButtonSpin" + std::to_string(n), box,
                                          {static_cast<float>(i) * 180.0f - 180.0f, 0}, {150, 80}, [ref, n] {
                                              if (ref) ref->ButtonSpinTicketClick(n);
                                          });
            CaptionText(spin, "x" + std::to_string(n));
        }
        Captioned(
            Button("ButtonClose", box, {270, 120}, {56, 56}, on(&LuckySpinScene::ButtonOffBoxSelectRotate)),
            "LBL_CLOSE");
        // Stays hidden until ButtonAutoSpin opens it; choosing a count or closing it hides it
        // again.
        box->SetActive(false);
        scene->m_BoxSelectRotate = engine::Ref<engine::SceneObject>(box);

        Captioned(Button("ButtonBack", canvas, {-520, 280}, {80, 60}, on(&LuckySpinScene::ButtonBackClick)),
                  "LBL_BACK");
        Captioned(Button("ButtonHelp", canvas, {520, 280}, {60, 60}, on(&LuckySpinScene::ButtonHelpClick)),
                  "LBL_HELP");
        Captioned(Button("ButtonInfo", canvas, {520, 200}, {60, 60}, on(&LuckySpinScene::HelpClick)),
                  "LBL_LUCKY_SPIN_INFO");
        Captioned(Button("ButtonHistory", canvas, {520, 120}, {60, 60},
                         on(&LuckySpinScene::ButtonCasinoHistoryClick)),
                  "LBL_LUCKY_SPIN_HISTORY");
        // Has to come last, as the scene was added inactive. Start skips parts that are null, so
        // running it before the fields are bound would leave the disk without its callbacks.
        scene->sceneObject()->SetActive(true);
    });
}
