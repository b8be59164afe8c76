/*
 * Shows the turns left on each blessing, the badge count and the fee, and lets the player ask for
 * a new blessing. OnClickBless only sends the request; the reply comes back through ProcessKEvent
 * to OnBless, which announces the gains, updates the shared BadgeInfo, redraws and tells the altar
 * popup by an R7 event. The widget table kWidgets runs parallel to kBlessings, so the same index
 * means the same blessing in drawing, announcing and storing.
 */
#include "modes/trial/PopupIdolOfBlessing.h"

#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/base/R7EventId.h"
#include "frame/base/R7UIEventController.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "modes/ModePictures.h"
#include "modes/trial/BadgeInfo.h"
#include "modes/trial/Blessings.h"
#include "modes/trial/IdolTemplates.h"
#include "modes/trial/TrialBadges.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

namespace {

// Holds pointers to members rather than widgets, so one constant table serves both the template's
// wiring, where no popup is at hand, and LoadData, which applies them to this.
struct BlessingWidgets {
    engine::Ref<engine::Text> PopupIdolOfBlessing::*number;
    engine::Ref<engine::SceneObject> PopupIdolOfBlessing::*bgr;
    engine::Ref<engine::SceneObject> PopupIdolOfBlessing::*spine;
    // Names the child object and also forms its paths, so the built tree and the wiring cannot
    // drift apart.
    const char* name;
};

// In the order of kBlessings.
constexpr BlessingWidgets kWidgets[] = {
    {&PopupIdolOfBlessing::numberRage, &PopupIdolOfBlessing::bgrRage, &PopupIdolOfBlessing::spineRage,
     "Rage"},
    {&PopupIdolOfBlessing::numberRock, &PopupIdolOfBlessing::bgrRock, &PopupIdolOfBlessing::spineRock,
     "Rock"},
    {&PopupIdolOfBlessing::numberStorm, &PopupIdolOfBlessing::bgrStorm, &PopupIdolOfBlessing::spineStorm,
     "Storm"},
};

}  // namespace

PopupIdolOfBlessing* PopupIdolOfBlessing::ShowPopup(std::shared_ptr<BadgeInfo> badgeInfo) {
    auto* popup = BasePopup::ShowPopup<PopupIdolOfBlessing>(kTemplatePath);
    if (!popup) return nullptr;
    // Set before LoadData, which reads it. With a null info the popup still opens, but its numbers
    // are not filled in and replies are ignored.
    popup->badgeInfo = std::move(badgeInfo);
    popup->LoadData();
    return popup;
}

void PopupIdolOfBlessing::Awake() {
    BasePopup::Awake();
    TrialBadges::HideIcons({m_ImgCoin.get(), m_ImgCoinButton.get()});
}

void PopupIdolOfBlessing::Start() {
    BasePopup::Start();
    TrialBadges::ShowIcons({m_ImgCoin.get(), m_ImgCoinButton.get()});
}

void PopupIdolOfBlessing::LoadData() {
    if (!badgeInfo) return;
    if (textNumberCoin) textNumberCoin->SetText(std::to_string(badgeInfo->feeBless));
    if (numberBadge) numberBadge->SetText(std::to_string(badgeInfo->number));
    for (size_t i = 0; i < kBlessings.size(); ++i) {
        // The turns entry is a pointer to a BadgeInfo member, so the loop reaches each blessing's
        // counter without naming it.
        const int64_t turns = (*badgeInfo).*kBlessings[i].turns;
        const BlessingWidgets& w = kWidgets[i];
        if (auto& text = this->*w.number) text->SetText(std::to_string(turns));
        // The grey ground and the spine are opposites: 0 turns shows the ground and hides the
        // spine, 1 or more does the reverse.
        if (auto& bgr = this->*w.bgr) bgr->SetActive(turns < 1);
        if (auto& spine = this->*w.spine) spine->SetActive(turns >= 1);
    }
}

void PopupIdolOfBlessing::OnClickBless() {
    // Nothing changes locally here; badges and turns move only when the reply arrives.
    if (auto sender = GameContext::GetIntance().dataSender) sender->BraveNewBuff();
}

void PopupIdolOfBlessing::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    // Both branches below dereference badgeInfo, so this test has to come before them.
    if (!badgeInfo) return;
    if (eventId == DataSender::BRAVE_NEW_BUY_BADGE) {
        if (TrialBadges::ApplyPurchase(data, *badgeInfo)) LoadData();
    } else if (eventId == DataSender::BRAVE_NEW_BUFF) {
        OnBless(data);
    }
}

void PopupIdolOfBlessing::OnBless(const engine::Bytes* data) {
    // Four values are asked for: the new badge count at index 0, then the turns in the order of
    // kBlessings, which is why the loops read index i + 1. If no reply can be read, nothing is
    // changed or sent.
    auto v = TrialBadges::ReadReply(DataSender::BRAVE_NEW_BUFF, data, 4);
    if (!v) return;
    // This loop must finish before the turns are stored, since it compares the reply with the old
    // values. Going from 2 turns to 5 shows the title with " +3"; an unchanged or lower number
    // shows nothing.
    for (size_t i = 0; i < kBlessings.size(); ++i) {
        const int64_t before = (*badgeInfo).*kBlessings[i].turns;
        const int64_t now = (*v)[i + 1];
        if (now > before)
            Toast::ShowToast(I2LanguagesHelper::GetTranslation(kBlessings[i].titleKey) + " +" +
                             std::to_string(now - before));
    }
    badgeInfo->number = (*v)[0];
    for (size_t i = 0; i < kBlessings.size(); ++i) (*badgeInfo).*kBlessings[i].turns = (*v)[i + 1];
    LoadData();
    // DataSender and R7EventId each have a BRAVE_NEW_BUFF: the first marks the server reply
    // handled here, the second the notice to other popups. The altar casts the payload to exactly
    // this vector type and unpacks it in this order, so the two must change together.
    R7UIEventController::Instance().SendR7Event(
        R7EventId::BRAVE_NEW_BUFF,
        std::vector<int64_t>{badgeInfo->number, badgeInfo->bless1, badgeInfo->bless2, badgeInfo->bless3});
}

void PopupIdolOfBlessing::ClickButtonAddBadge() {
    if (badgeInfo) TrialBadges::OpenPurchase(*badgeInfo);
}

void PopupIdolOfBlessing::ButtonCloseClick() { ClosePopup(); }

void PopupIdolOfBlessing::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupIdolOfBlessing>(
        kTemplatePath, {760, 520},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupIdolOfBlessing::m_ImgCoin, "Content/GroupPrice/ImageCoin")
                .Ref(&PopupIdolOfBlessing::m_ImgCoinButton, "Content/ButtonBless/ImageCoin")
                .Ref(&PopupIdolOfBlessing::numberBadge, "Content/GroupBadge/TextNumber")
                .Ref(&PopupIdolOfBlessing::textNumberCoin, "Content/GroupPrice/TextFee");
            for (const BlessingWidgets& w : kWidgets) {
                // For "Rage" this gives "Content/Rage/", and the three widgets are then found as
                // TextTurn, BgrGrey and Spine below it.
                const std::string at = std::string("Content/") + w.name + "/";
                b.Ref(w.number, at + "TextTurn").Ref(w.bgr, at + "BgrGrey").Ref(w.spine, at + "Spine");
            }
            FrameTemplates::BindClick(b, "Content/ButtonBless", &PopupIdolOfBlessing::OnClickBless);
            FrameTemplates::BindClick(b, "Content/GroupBadge/ButtonAdd",
                                      &PopupIdolOfBlessing::ClickButtonAddBadge);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupIdolOfBlessing::ButtonCloseClick);
            FrameTemplates::BindCaption(b, "Content/TextTitle", "LBL_BRAVE_TRIAL_IDOL_BLESSING");
            FrameTemplates::BindCaption(b, "Content/ButtonBless/Text", "LBL_BRAVE_TRIAL_BLESS");
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 230}, {500, 44}, 30);
            c.Child("GroupBadge", [](engine::TreeBuilder& g) {
                Centred(g, {-200, 170}, {280, 56});
                ModePictures::Child(g, "ImageBadge", {-80, 0}, {48, 48}, IdolTemplates::kBadgePicture);
                TextChild(g, "TextNumber", {0, 0}, {120, 40}, 26);
                g.Child("ButtonAdd", [](engine::TreeBuilder& bt) {
                    Centred(bt, {90, 0}, {48, 48});
                    bt.Add<engine::Image>([](engine::Image& i) { Faces::Set(i, Faces::kPlus); });
                    bt.Add<engine::Button>();
                });
            });
            c.Child("GroupPrice", [](engine::TreeBuilder& g) {
                Centred(g, {200, 170}, {240, 56});
                // The name ImageCoin is used again under ButtonBless; the parent in the path keeps
                // the two apart in the wiring.
                ImageChild(g, "ImageCoin", {-60, 0}, {48, 48});
                TextChild(g, "TextFee", {20, 0}, {120, 40}, 26);
            });
            for (size_t i = 0; i < std::size(kWidgets); ++i) {
                c.Child(kWidgets[i].name, [i](engine::TreeBuilder& g) {
                    // The columns are centred at -240, 0 and 240, in table order.
                    Centred(g, {-240.f + 240.f * static_cast<float>(i), 0}, {200, 240});
                    // The blessing's ground: a veil while it has no turns left.
                    g.Child("BgrGrey", [](engine::TreeBuilder& bg) {
                        Centred(bg, {0, 20}, {180, 180});
                        Faces::Add(bg, Faces::kVeil);
                    });
                    // Same place and size as BgrGrey, which works because LoadData leaves just one
                    // of them active.
                    ImageChild(g, "Spine", {0, 20}, {180, 180});
                    TextChild(g, "TextTurn", {0, -100}, {160, 36}, 24);
                });
            }
            c.Child("ButtonBless", [](engine::TreeBuilder& bt) {
                Centred(bt, {0, -200}, {240, 64});
                bt.Add<engine::Image>().Add<engine::Button>();
                ImageChild(bt, "ImageCoin", {-80, 0}, {40, 40});
                TextChild(bt, "Text", {20, 0}, {160, 50}, 24);
            });
            ButtonChild(c, "ButtonClose", {350, 230}, {56, 56});
        });
}
