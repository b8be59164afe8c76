/*
 * Sells guild summons and shows what they gave. Start requests the status; OnStatus turns the
 * reply into m_SumData and the button labels, and both summon buttons later read their count and
 * price from there. Summon checks the coins held in GameContext and sends just the count, so the
 * price stays on this side. Replies come back through ProcessKEvent: a draw plays the opening
 * animation and shows its bonus after a delay, while the reward pool opens in a popup of its own.
 */
#include "guild/PopupGuildSummon.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/CanvasSkeleton.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonData.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupBlockTouch.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/PopupShowGameItems.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/widgets/SpineObject.h"
#include "guild/GuildTemplates.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"

namespace {

constexpr const char* kGuildSummonSkeleton = "Spine/Guild/Summon_SkeletonData";

constexpr engine::Vec2 kContentSize{760, 600};

// A missing entry reads as 0, so a short status reply gives zero counts or prices instead of an
// out-of-range read.
int64_t At(const std::vector<int64_t>& v, size_t i) { return i < v.size() ? v[i] : 0; }

}  // namespace

PopupGuildSummon* PopupGuildSummon::ShowUp() { return ShowPopup<PopupGuildSummon>(kTemplatePath); }

std::string PopupGuildSummon::ConfirmText(int price) {
    return "Do you want to do summoning with " + std::to_string(price) + " Guild Coin?";
}

// The base Start runs first, then the status request, which is what fills the labels and
// m_SumData. The idle loop started here is the one OnSummon returns to after the opening
// animation.
void PopupGuildSummon::Start() {
    BasePopup::Start();
    if (m_DataSender) m_DataSender->GuildSummonStatus();
    if (m_SpineObject) {
        m_SpineObject->PlayAnimationLoop("Loop2");
    }
}

void PopupGuildSummon::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId == DataSender::GUILD_SUMMON_STATUS)
        OnStatus(data);
    else if (eventId == DataSender::GUILD_SUMMON_ACTION)
        OnSummon(data);
    else if (eventId == DataSender::GUILD_SUMMON_VIEW_REWARD)
        OnViewReward(data);
}

void PopupGuildSummon::OnStatus(const engine::Bytes* data) {
    auto v = NetworkController::ParsePb<pbdson::CommonVector>(data);
    // A reply that does not parse leaves m_SumData and the labels as they were.
    if (!v) return;
    const auto& n = v->aLong();
    // The reply holds two draw sizes followed by the price of a single draw. With {1, 10, 50} the
    // first button shows x1 for 50 and the second x10 for 500.
    const int count1 = static_cast<int>(At(n, 0)), count2 = static_cast<int>(At(n, 1));
    const int price = static_cast<int>(At(n, 2));
    m_SumData = GuildSummonData(count1, count2, price * count1, price * count2);
    if (m_TxtNumSum1) m_TxtNumSum1->SetText("x" + std::to_string(count1));
    if (m_TxtNumSum2) m_TxtNumSum2->SetText("x" + std::to_string(count2));
    if (m_TxtPriceSummon1) m_TxtPriceSummon1->SetText(std::to_string(m_SumData.m_PriceSum1));
    if (m_TxtPriceSummon2) m_TxtPriceSummon2->SetText(std::to_string(m_SumData.m_PriceSum2));
}

void PopupGuildSummon::Summon(int count, int price) {
    // Holding exactly the price is enough: 500 coins pay for a 500 draw, 499 bring the toast and
    // nothing is sent.
    if (GameContext::GetIntance().m_GuildCoin < price) {
        Toast::ShowToast(kNotEnoughToast);
        return;
    }
    // The block starts with the request and the reward delay with the reply. At 2.5 against 2.2
    // seconds, a reply within 0.3 seconds brings up its bonus while the block still lasts.
    PopupBlockTouch::ShowUp(kBlockSeconds);
    if (m_DataSender) m_DataSender->GuildSummonAction(count);
}

void PopupGuildSummon::ButtonSummon1Click() { Summon(m_SumData.m_NumSum1, m_SumData.m_PriceSum1); }

void PopupGuildSummon::ButtonSummon2Click() {
    // The message may still be open when this popup is gone, so the callback holds a Ref and tests
    // it before touching members.
    engine::Ref<PopupGuildSummon> self(this);
    PopupMessage::ShowUp(
        ConfirmText(m_SumData.m_PriceSum2), "OK",
        [self] {
            // Count and price are read when the player confirms, and the coin check inside Summon
            // also runs at that point, not before the message opens.
            if (self) self->Summon(self->m_SumData.m_NumSum2, self->m_SumData.m_PriceSum2);
        },
        I2LanguagesHelper::GetTranslation("LBL_CLOSE"));
}

void PopupGuildSummon::OnSummon(const engine::Bytes* data) {
    auto v = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!v) return;
    // The bonus is parsed at once and held by the shared pointer, so the delayed callback needs
    // neither the reply bytes nor this popup's members.
    std::shared_ptr<const BonusModel> bonus = BonusModel::ParseBonusReceived(v->aLong(), true);
    if (m_SpineObject) m_SpineObject->PlayAnimationOnce("Open", "Loop2");
    // The wait leaves time for the opening animation. A null bonus still plays the animation but
    // shows no reward popup.
    After(kRewardDelaySeconds, [bonus] {
        if (bonus) PopupShowBonusEffect::ShowUp(bonus);
    });
}

void PopupGuildSummon::OnViewReward(const engine::Bytes* data) {
    auto list = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    if (!list) return;
    std::vector<ModelObject> models;
    // Each vector in the reply is a bonus of its own. One that does not parse is skipped, and the
    // items of the rest are joined in reply order: bonuses of 2 and 3 items give one list of 5.
    for (const auto& v : list->aVector()) {
        auto bonus = BonusModel::ParseBonusPreview(v.aLong());
        if (!bonus) continue;
        for (ModelObject& m : bonus->ToListModelObject(false)) models.push_back(std::move(m));
    }
    PopupShowGameItems::ShowUp("Summon Reward", models, false);
}

// Sends the request and nothing more; the list opens from OnViewReward once the reply is there.
void PopupGuildSummon::ButtonViewRewardClick() {
    if (m_DataSender) m_DataSender->GuildSummonViewReward();
}

void PopupGuildSummon::ButtonHelpClick() { PopupHelp::showYourselfWithKey("key_help_guild_summon"); }

void PopupGuildSummon::ButtonCloseClick() { ClosePopup(); }

// The first callback binds fields, clicks and captions by path, the second builds the children
// those paths name. Renaming a child means changing both, since the paths are plain strings.
void PopupGuildSummon::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupGuildSummon>(
        kTemplatePath, kContentSize,
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupGuildSummon::m_TxtPriceSummon1, "Content/ButtonSummon1/TxtPriceSummon1")
                .Ref(&PopupGuildSummon::m_TxtPriceSummon2, "Content/ButtonSummon2/TxtPriceSummon2")
                .Ref(&PopupGuildSummon::m_TxtNumSum1, "Content/ButtonSummon1/TxtNumSum1")
                .Ref(&PopupGuildSummon::m_TxtNumSum2, "Content/ButtonSummon2/TxtNumSum2")
                .Ref(&PopupGuildSummon::m_SpineObject, "Content/SpineObject");
            FrameTemplates::BindClick(b, "Content/ButtonSummon1", &PopupGuildSummon::ButtonSummon1Click);
            FrameTemplates::BindClick(b, "Content/ButtonSummon2", &PopupGuildSummon::ButtonSummon2Click);
            FrameTemplates::BindClick(b, "Content/ButtonViewReward",
                                      &PopupGuildSummon::ButtonViewRewardClick);
            FrameTemplates::BindClick(b, "Content/ButtonHelp", &PopupGuildSummon::ButtonHelpClick);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupGuildSummon::ButtonCloseClick);
            FrameTemplates::BindCaption(b, "Content/TextTitle", "LBL_GUILD_SUMMON");
            FrameTemplates::BindCaption(b, "Content/ButtonViewReward/Text", "LBL_GUILD_SUMMON_REWARD");
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 270}, {600, 44}, 30);
            c.Child("SpineObject", [](engine::TreeBuilder& s) {
                Centred(s, {0, 60}, {360, 360});
                s.Add<engine::CanvasSkeleton>([](engine::CanvasSkeleton& k) {
                     k.SetSkeletonData(engine::Resources::Load<engine::SkeletonData>(kGuildSummonSkeleton));
                 }).Add<SpineObject>();
                s.Ref(&SpineObject::m_SkeletonGraphic, "Content/SpineObject")
                    .Ref(&SpineObject::m_GoMesh, "Content/SpineObject");
            });
            // The id completes the names of the button and its two texts, giving ButtonSummon1
            // with TxtNumSum1 and TxtPriceSummon1, as the bindings above expect. The buttons sit
            // 180 left and right of the centre.
            for (const char* n : {"1", "2"}) {
                const std::string id = n;
                const float x = id == "1" ? -180.f : 180.f;
                c.Child("ButtonSummon" + id, [id, x](engine::TreeBuilder& bt) {
                    Centred(bt, {x, -200}, {240, 90});
                    bt.Add<engine::Image>().Add<engine::Button>();
                    TextChild(bt, "TxtNumSum" + id, {0, 20}, {200, 36}, 26);
                    TextChild(bt, "TxtPriceSummon" + id, {0, -22}, {200, 32}, 22);
                });
            }
            ButtonChild(c, "ButtonViewReward", {300, 150}, {160, 56}, "Text");
            GuildTemplates::GlyphButton(c, "ButtonHelp", {-340, 270}, {50, 50}, Faces::kHelp);
            GuildTemplates::GlyphButton(c, "ButtonClose", {350, 270}, {56, 56}, Faces::kClose);
        });
}
