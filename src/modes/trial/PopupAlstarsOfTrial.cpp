/*
 * Shows the trial's badge count and opens the three idol popups, each of which gets the same
 * BadgeInfo object this popup holds. ShowPopup creates the popup and LoadData stores the shared
 * pointers. After that two channels change them: ProcessKEvent takes the badge purchase reply, and
 * ProcessR7Event takes the idols' results. An accepted idol result is stored, redrawn and sent on
 * as BRAVE_NEW_TRIAL with the badge info and both hero lists. Idol results are heard only between
 * the registration in Start and the removal in OnDestroy.
 */
#include "modes/trial/PopupAlstarsOfTrial.h"

#include <any>
#include <string>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/base/R7EventId.h"
#include "frame/base/R7UIEventController.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupHelp.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "modes/ModePictures.h"
#include "modes/trial/BadgeInfo.h"
#include "modes/trial/IdolTemplates.h"
#include "modes/trial/PopupIdolOfBlessing.h"
#include "modes/trial/PopupIdolOfHealing.h"
#include "modes/trial/PopupIdolOfRevival.h"
#include "modes/trial/TrialBadges.h"
#include "requests/DataSender.h"

namespace {

// The two objects of an idol's event 20 or 21, or nulls.
template <class List>
std::pair<std::shared_ptr<BadgeInfo>, std::shared_ptr<List>> InfoAndList(const std::any& data) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a payload
    // of another shape ends in the empty pair. The match is exact: a vector of std::any whose
    // first two entries are shared pointers to BadgeInfo and to List.
    const auto* payload = std::any_cast<std::vector<std::any>>(&data);
    if (!payload || payload->size() < 2) return {};
    const auto* info = std::any_cast<std::shared_ptr<BadgeInfo>>(&(*payload)[0]);
    const auto* list = std::any_cast<std::shared_ptr<List>>(&(*payload)[1]);
    // Null pointers inside the payload count as failure too, so both halves are set or both are
    // null, and callers need to test just one.
    if (!info || !list || !*info || !*list) return {};
    return {*info, *list};
}

}  // namespace

PopupAlstarsOfTrial* PopupAlstarsOfTrial::ShowPopup(std::shared_ptr<BadgeInfo> badgeInfo,
                                                    std::shared_ptr<HeroList> lstHealing,
                                                    std::shared_ptr<HeroList> lstRiveval) {
    // BasePopup is named here because this class's own ShowPopup hides the base template.
    auto* popup = BasePopup::ShowPopup<PopupAlstarsOfTrial>(kTemplatePath);
    if (popup) popup->LoadData(std::move(badgeInfo), std::move(lstHealing), std::move(lstRiveval));
    return popup;
}

void PopupAlstarsOfTrial::Awake() {
    BasePopup::Awake();
    TrialBadges::HideIcons({imageBadge.get()});
}

void PopupAlstarsOfTrial::Start() {
    BasePopup::Start();
    TrialBadges::ShowIcons({imageBadge.get()});
    R7UIEventController::Instance().RegisterHandler(this);
}

void PopupAlstarsOfTrial::OnDestroy() {
    // The controller was given a bare this, so the handler has to leave before the object does; a
    // later event would otherwise go to a destroyed popup.
    R7UIEventController::Instance().RemoveHandler(this);
    BasePopup::OnDestroy();
}

void PopupAlstarsOfTrial::LoadData(std::shared_ptr<BadgeInfo> info, std::shared_ptr<HeroList> healing,
                                   std::shared_ptr<HeroList> riveval) {
    badgeInfo = std::move(info);
    // A missing list becomes an empty one. As InfoAndList refuses null lists, both stay non-null
    // from here on for the idol popups and for the event sent below; badgeInfo may still be null.
    lstHealing = healing ? std::move(healing) : std::make_shared<HeroList>();
    lstRiveval = riveval ? std::move(riveval) : std::make_shared<HeroList>();
    Redraw();
}

void PopupAlstarsOfTrial::Redraw() {
    if (numberBadge && badgeInfo) numberBadge->SetText(std::to_string(badgeInfo->number));
}

void PopupAlstarsOfTrial::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId == DataSender::BRAVE_NEW_BUY_BADGE && badgeInfo &&
        TrialBadges::ApplyPurchase(data, *badgeInfo))
        Redraw();
}

void PopupAlstarsOfTrial::ProcessR7Event(const R7EventData& eventData) {
    switch (eventData.m_EventId) {
        case R7EventId::BRAVE_NEW_BUFF: {
            // The blessing idol sends the badge count, then the three blessing values: {7, 1, 0,
            // 2} sets number to 7, bless1 to 1, bless2 to 0 and bless3 to 2. A shorter vector, or
            // one of another element type, is dropped with no redraw and no event.
            const auto* v = std::any_cast<std::vector<int64_t>>(&eventData.m_EventData);
            if (!v || v->size() < 4 || !badgeInfo) return;
            badgeInfo->number = (*v)[0];
            badgeInfo->bless1 = (*v)[1];
            badgeInfo->bless2 = (*v)[2];
            badgeInfo->bless3 = (*v)[3];
            break;
        }
        case R7EventId::BRAVE_NEW_REVIVE: {
            auto [info, list] = InfoAndList<HeroList>(eventData.m_EventData);
            if (!info) return;
            // The pointer is replaced, not the fields copied, so an idol opened from now on gets
            // the new object.
            badgeInfo = info;
            lstRiveval = list;
            break;
        }
        case R7EventId::BRAVE_NEW_HEALING: {
            auto [info, list] = InfoAndList<HeroList>(eventData.m_EventData);
            if (!info) return;
            badgeInfo = info;
            lstHealing = list;
            break;
        }
        default:
            return;
    }
    // Reached only after a case has stored its result. The event sent next would fall to the
    // default branch if it came back to this popup, so it cannot loop. Receivers must unpack it in
    // this order: badge info, healing list, revival list.
    Redraw();
    R7UIEventController::Instance().SendR7Event(R7EventId::BRAVE_NEW_TRIAL,
                                                std::vector<std::any>{badgeInfo, lstHealing, lstRiveval});
}

void PopupAlstarsOfTrial::HelpClick() {
    PopupHelp::showYourselfWithKey(PopupHelp::KEY_HELP_BRAVE_TRIAL_NEW_ALSTARS);
}

void PopupAlstarsOfTrial::IdleOfRevivalClick() {
    if (badgeInfo) PopupIdolOfRevival::ShowPopup(badgeInfo, lstRiveval);
}

void PopupAlstarsOfTrial::IdleOfHealingClick() {
    if (badgeInfo) PopupIdolOfHealing::ShowPopup(badgeInfo, lstHealing);
}

void PopupAlstarsOfTrial::IdleOfBlessingClick() {
    if (badgeInfo) PopupIdolOfBlessing::ShowPopup(badgeInfo);
}

void PopupAlstarsOfTrial::ClickButtonAddBadge() {
    if (badgeInfo) TrialBadges::OpenPurchase(*badgeInfo);
}

void PopupAlstarsOfTrial::ButtonCloseClick() { ClosePopup(); }

void PopupAlstarsOfTrial::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupAlstarsOfTrial>(
        kTemplatePath, {760, 520},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupAlstarsOfTrial::numberBadge, "Content/GroupBadge/TextNumber")
                .Ref(&PopupAlstarsOfTrial::imageBadge, "Content/GroupBadge/ImageBadge");
            struct Click {
                const char* path;
                void (PopupAlstarsOfTrial::*method)();
            };
            // Each path must name a child built by the content function below, and each method
            // must take no arguments and return nothing to fit the table.
            static constexpr Click kClicks[] = {
                {"Content/ButtonHelp", &PopupAlstarsOfTrial::HelpClick},
                {"Content/IdolOfRevival", &PopupAlstarsOfTrial::IdleOfRevivalClick},
                {"Content/IdolOfHealing", &PopupAlstarsOfTrial::IdleOfHealingClick},
                {"Content/IdolOfBlessing", &PopupAlstarsOfTrial::IdleOfBlessingClick},
                {"Content/GroupBadge/ButtonAdd", &PopupAlstarsOfTrial::ClickButtonAddBadge},
                {"Content/ButtonClose", &PopupAlstarsOfTrial::ButtonCloseClick},
            };
            for (const Click& click : kClicks) FrameTemplates::BindClick(b, click.path, click.method);
            FrameTemplates::BindCaption(b, "Content/TextTitle", "LBL_BRAVE_TRIAL_ALTAR");
            FrameTemplates::BindCaption(b, "Content/IdolOfRevival/Text", "LBL_BRAVE_TRIAL_IDOL_REVIVAL");
            FrameTemplates::BindCaption(b, "Content/IdolOfHealing/Text", "LBL_BRAVE_TRIAL_IDOL_HEALING");
            FrameTemplates::BindCaption(b, "Content/IdolOfBlessing/Text", "LBL_BRAVE_TRIAL_IDOL_BLESSING");
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 230}, {500, 44}, 30);
            c.Child("GroupBadge", [](engine::TreeBuilder& g) {
                Centred(g, {0, 170}, {300, 56});
                ModePictures::Child(g, "ImageBadge", {-80, 0}, {48, 48}, IdolTemplates::kBadgePicture);
                TextChild(g, "TextNumber", {0, 0}, {120, 40}, 26);
                g.Child("ButtonAdd", [](engine::TreeBuilder& bt) {
                    Centred(bt, {90, 0}, {48, 48});
                    bt.Add<engine::Image>([](engine::Image& i) { Faces::Set(i, Faces::kPlus); });
                    bt.Add<engine::Button>();
                });
            });
            // The idols are 200 wide and centred at -240, 0 and 240, which leaves a gap of 40
            // between neighbours.
            ButtonChild(c, "IdolOfRevival", {-240, -20}, {200, 260}, "Text");
            ButtonChild(c, "IdolOfHealing", {0, -20}, {200, 260}, "Text");
            ButtonChild(c, "IdolOfBlessing", {240, -20}, {200, 260}, "Text");
            ButtonChild(c, "ButtonHelp", {-340, 230}, {56, 56});
            ButtonChild(c, "ButtonClose", {350, 230}, {56, 56});
        });
}
