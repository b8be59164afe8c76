/*
 * Shows how far the player's invitations have come: id, points, link, a progress bar and a pooled
 * row of milestones. Awake requests the status and binds the cells; ReadStatus then fills the
 * texts, the bar and the list from the reply and counts the milestones whose reward waits. Update
 * turns that count into the red dot each frame, so other methods just change the number. A
 * received reward is shown, the status is requested again, and the count is lowered in the
 * meantime.
 */
#include "home/BoxInviteFriend.h"

#include "engine/Clipboard.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/gates/NotificationManager.h"
#include "frame/pools/HorizontalPoolGroup.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/Toast.h"
#include "frame/utils/Utils.h"
#include "home/CellInviteFriend.h"
#include "home/HomeWidgets.h"
#include "home/InviteFriendData.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"

namespace {
// Columns of a milestone ahead of its reward preview.
constexpr size_t kMilestoneColumns = 2;
}  // namespace

// Thresholds must be in ascending order, as nothing sorts them here. For [0, 10, 20, 40] and 15
// points the match is k = 1 with half the step done, giving (1 + 0.5) / 3 = 0.5.
float BoxInviteFriend::CalculateFillAmount(const std::vector<int>& t, int b) {
    const size_t n = t.size();
    if (n == 0) return 0.f;
    // Handles the last threshold before the loop, which needs a next element to compare with. With
    // a single threshold the loop never runs, so n - 1 is not zero when it divides.
    if (b >= t[n - 1]) return 1.f;
    for (size_t k = 0; k + 1 < n; ++k) {
        if (t[k] <= b && b < t[k + 1]) {
            // Equal thresholds share the first one's place on the bar.
            size_t first = k;
            while (first > 0 && t[first - 1] == t[k]) --first;
            // The divisor is above zero, because the test requires t[k] <= b < t[k + 1]; equal
            // neighbours never match.
            const float within = static_cast<float>(b - t[k]) / static_cast<float>(t[k + 1] - t[k]);
            return (static_cast<float>(first) + within) / static_cast<float>(n - 1);
        }
    }
    return 0.f;
}

void BoxInviteFriend::Awake() {
    MonoEventHandler::Awake();
    if (m_DataSender) m_DataSender->InviteFriendStatus();
    if (m_PoolGroup)
        m_PoolGroup->howToUseCellData([](engine::SceneObject* go, const PoolItem& item) {
            auto* cell = go ? go->Get<CellInviteFriend>() : nullptr;
            auto* data = item.As<std::shared_ptr<const InviteFriendData>>();
            if (cell && data) cell->SetItem(*data, false);
        });
}

void BoxInviteFriend::Update() {
    NotificationManager& dots = NotificationManager::Instance();
    if (numberRewardCanCollect >= 1)
        dots.EnableNotifyId(NotificationManager::ID_NOTIFY_INVITE_FRIEND);
    else
        dots.RemoveNotifyId(NotificationManager::ID_NOTIFY_INVITE_FRIEND);
}

void BoxInviteFriend::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId == DataSender::INVITE_FRIEND_STATUS) {
        ReadStatus(data);
    } else if (eventId == DataSender::INVITE_FRIEND_RECEIVE) {
        auto received = NetworkController::ParsePb<pbdson::CommonVector>(data);
        if (received) PopupShowBonusEffect::ShowUp(BonusModel::ParseBonusReceived(received->aLong(), true));
        if (m_DataSender) m_DataSender->InviteFriendStatus();
        if (m_PoolGroup) m_PoolGroup->reloadDataToVisibleCell();
        // Until the fresh status arrives, the claimed reward no longer waits.
        if (numberRewardCanCollect > 0) --numberRewardCanCollect;
    }
}

void BoxInviteFriend::ReadStatus(const engine::Bytes* data) {
    auto list = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    if (!list) return;
    const auto& vectors = list->aVector();
    // The first vector is a header with the points and the link; the rest are milestones. An empty
    // list keeps the former points and link but still empties the milestone list.
    if (!vectors.empty()) {
        m_BattlePoint = static_cast<int>(Utils::GetListValue(vectors[0].aLong(), 0));
        m_InviteUrl = Utils::GetListValue(vectors[0].aString(), 0);
    }
    const int userId = GameContext::GetIntance().m_UserId;
    if (m_TextIDPlayer) m_TextIDPlayer->SetText("ID: " + std::to_string(userId));
    if (m_TextBattlePoint) m_TextBattlePoint->SetText("Battle point: " + std::to_string(m_BattlePoint));
    if (m_TextLinkInvite) m_TextLinkInvite->SetText("Link invite: " + m_InviteUrl);

    std::vector<PoolItem> items;
    // The leading 0 is the start of the bar and keeps back() valid when there are no milestones.
    // With milestones at 10 and 20 and 15 points, the thresholds are [0, 10, 20] and the bar fills
    // to (1 + 0.5) / 2 = 0.75.
    std::vector<int> thresholds{0};
    int waiting = 0;
    for (size_t i = 1; i < vectors.size(); ++i) {
        const std::vector<int64_t>& values = vectors[i].aLong();
        // A milestone cut short reads its missing columns as 0.
        const auto status = static_cast<InviteFriendStatus>(Utils::GetListValue(values, 0));
        const int point = static_cast<int>(Utils::GetListValue(values, 1));
        std::vector<int64_t> preview;
        // [1, 20, 7, 9] reads as status 1, point 20 and preview [7, 9]; two values or fewer leave
        // the preview empty.
        if (values.size() > kMilestoneColumns)
            preview.assign(values.begin() + kMilestoneColumns, values.end());
        auto milestone =
            std::make_shared<InviteFriendData>(BonusModel::ParseBonusPreview(preview), point, status);
        // Row 0 is the header, so the milestone at i = 1 gets index 0.
        milestone->m_ItemIndex = static_cast<int>(i - 1);
        milestone->m_BattleP = m_BattlePoint;
        if (status == InviteFriendStatus::NOT_CLAIM) ++waiting;
        thresholds.push_back(point);
        // Converted to the const pointer type that the cell binding in Awake asks for. The fields
        // are set before this because the pointer is moved away here.
        items.emplace_back(std::shared_ptr<const InviteFriendData>(std::move(milestone)));
    }
    // Overwrites the provisional count from ProcessKEvent, so the server's figures replace the
    // early decrement.
    numberRewardCanCollect = waiting;
    m_PointMax = thresholds.back();
    if (m_ImageFillter) m_ImageFillter->SetFillAmount(CalculateFillAmount(thresholds, m_BattlePoint));
    if (m_PoolGroup) m_PoolGroup->setAdapter(items, true);
}

void BoxInviteFriend::ButtonHelpClick() { PopupHelp::showYourselfWithKey(KEY_HELP_INVITE_FRIEND); }

void BoxInviteFriend::ButtonCopyIDClick() {
    engine::Clipboard::Set(std::to_string(GameContext::GetIntance().m_UserId));
    Toast::ShowToast(MSG_ID_COPIED);
}

void BoxInviteFriend::ButtonCopyLinkInviteClick() {
    engine::Clipboard::Set(m_InviteUrl);
    Toast::ShowToast(MSG_URL_COPIED);
}

void BoxInviteFriend::RegisterTemplate() {
    using namespace DialogTemplates;
    CellInviteFriend::RegisterTemplate();
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {740, 480});
        b.Add<BoxInviteFriend>();
        TextChild(b, "TextIDPlayer", {-200, 210}, {300, 36});
        TextChild(b, "TextBattlePoint", {-200, 170}, {300, 36});
        TextChild(b, "TextLinkInvite", {-200, 130}, {300, 36});
        ButtonChild(b, "ButtonHelp", {330, 210}, {50, 50});
        ButtonChild(b, "ButtonCopyID", {100, 210}, {120, 40}, "Text");
        ButtonChild(b, "ButtonCopyLinkInvite", {100, 130}, {120, 40}, "Text");
        b.Child("ProgressBar", [](engine::TreeBuilder& bar) {
            bar.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80}, {700, 20});
            // A filled image draws the part given by SetFillAmount, the value ReadStatus updates;
            // it stays empty until a status arrives.
            bar.Add<engine::Image>([](engine::Image& image) {
                image.SetType(engine::Image::Type::Filled);
                image.SetFillMethod(engine::Image::FillMethod::Horizontal);
                image.SetFillAmount(0);
                image.SetRaycastTarget(false);
            });
        });
        HomeWidgets::PoolListChild<HorizontalPoolGroup>(b, "ListMilestone", "ListMilestone", {0, -100},
                                                        {720, 280}, true, {180, 260},
                                                        CellInviteFriend::kTemplatePath);
        b.Ref(&BoxInviteFriend::m_PoolGroup, "ListMilestone")
            .Ref(&BoxInviteFriend::m_TextIDPlayer, "TextIDPlayer")
            .Ref(&BoxInviteFriend::m_TextBattlePoint, "TextBattlePoint")
            .Ref(&BoxInviteFriend::m_TextLinkInvite, "TextLinkInvite")
            .Ref(&BoxInviteFriend::m_ImageFillter, "ProgressBar");
        FrameTemplates::BindClick(b, "ButtonHelp", &BoxInviteFriend::ButtonHelpClick);
        FrameTemplates::BindClick(b, "ButtonCopyID", &BoxInviteFriend::ButtonCopyIDClick);
        FrameTemplates::BindClick(b, "ButtonCopyLinkInvite", &BoxInviteFriend::ButtonCopyLinkInviteClick);
    });
}
