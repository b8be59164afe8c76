/*
 * Lists the players asking to join a guild and sends the answer given for each. Start installs the
 * row callback and requests the list; ProcessKEvent turns the reply into rows. A row's buttons go
 * through m_AnswerCb to Answer, which sends the decision, and the response to that triggers a new
 * list request and sets m_HasProcessApplication. ButtonCloseClick uses that flag to decide whether
 * the opener's callback runs.
 */
#include "guild/PopupGuildApplication.h"

#include "arena/PopupPlayerInfoNew.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/PlayerText.h"
#include "guild/GuildTemplates.h"
#include "heroes/PlayerAvatar.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "requests/LineupType.h"

namespace {
constexpr engine::Vec2 kContentSize{860, 620};
constexpr engine::Vec2 kCellSize{760, 100};
}  // namespace

// ---- CellGuildApplication

void CellGuildApplication::SetData(const GuildApplicationInfo& info) {
    // Keeps a copy because the button handlers read the user id later. When the row is reused the
    // copy is replaced, so clicks apply to the player now shown.
    m_ApplicationInfo = info;
    if (m_PlayerAvatar) {
        // The avatar is given one less than the level in the text: a level 30 player passes 29
        // here while m_TextLevel shows 30.
        m_PlayerAvatar->SetAvatar(info.m_TypeAvt, info.m_AvatarId, info.m_Level - 1);
        m_PlayerAvatar->SetAvatarFrame(info.m_AvatarFrameId);
        engine::Ref<CellGuildApplication> self(this);
        // Held by the avatar, so it tests a Ref to the cell before calling it.
        m_PlayerAvatar->SetClickCallback([self] {
            if (self) self->ButtonAvatarClick();
        });
    }
    // Player names are chosen by players, so they are set as plain text.
    PlayerText::SetPlain(m_TextPlayername.get(), info.m_Playername);
    if (m_TextLevel) m_TextLevel->SetText(std::to_string(info.m_Level));
}

// The cell doesn't send anything itself; it reports the user id and the decision to whoever set
// m_AnswerCb, and does nothing when that is unset.
void CellGuildApplication::ButtonApproveClick() {
    if (m_AnswerCb) m_AnswerCb(m_ApplicationInfo.m_UserId, true);
}

void CellGuildApplication::ButtonRejectClick() {
    if (m_AnswerCb) m_AnswerCb(m_ApplicationInfo.m_UserId, false);
}

void CellGuildApplication::ButtonAvatarClick() {
    PopupPlayerInfoNew::ShowUp(m_ApplicationInfo.m_UserId, LineupType::ARENA_CRYSTAL);
}

void CellGuildApplication::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kCellSize);
        b.Add<engine::Image>([](engine::Image& image) {
             image.SetRaycastTarget(false);
             Faces::Set(image, Faces::kCell);
         }).Add<CellGuildApplication>();
        b.Ref(&CellGuildApplication::m_PlayerAvatar, "PlayerAvatar")
            .Ref(&CellGuildApplication::m_TextPlayername, "TextPlayername")
            .Ref(&CellGuildApplication::m_TextLevel, "TextLevel");
        PlayerAvatar::BuildChild(b, "PlayerAvatar/", {-320, 0}, 84);
        TextChild(b, "TextPlayername", {-120, 0}, {260, 40}, 24);
        TextChild(b, "TextLevel", {60, 0}, {80, 40}, 24);
        ButtonChild(b, "ButtonApprove", {190, 0}, {140, 64}, "Text");
        ButtonChild(b, "ButtonReject", {320, 0}, {110, 64}, "Text");
        // A tap on the avatar opens the player's profile: a clear area over it.
        b.Child("ButtonCell", [](engine::TreeBuilder& bt) {
            Centred(bt, {-320, 0}, {84, 84});
            // The Image is there to receive the tap for the Button and is fully transparent so
            // that the avatar shows through. Unlike the row's background, it keeps its raycast
            // target.
            bt.Add<engine::Image>([](engine::Image& image) {
                  image.SetColor(engine::Color::clear());
              }).Add<engine::Button>();
        });
        FrameTemplates::BindClick(b, "ButtonApprove", &CellGuildApplication::ButtonApproveClick);
        FrameTemplates::BindClick(b, "ButtonReject", &CellGuildApplication::ButtonRejectClick);
        FrameTemplates::BindClick(b, "ButtonCell", &CellGuildApplication::ButtonAvatarClick);
        FrameTemplates::BindCaption(b, "ButtonApprove/Text", "LBL_GUILD_APPROVE");
        FrameTemplates::BindCaption(b, "ButtonReject/Text", "LBL_GUILD_REJECT");
    });
}

// ---- PopupGuildApplication

PopupGuildApplication* PopupGuildApplication::ShowUp() {
    // The opener can set m_GuildApplicationProcessedCb on the returned popup to hear about answers
    // when it closes.
    return ShowPopup<PopupGuildApplication>(kTemplatePath);
}

// The row callback is installed before the first request, so it is in place when the reply brings
// rows.
void PopupGuildApplication::Start() {
    BasePopup::Start();
    if (m_PoolApplication) {
        engine::Ref<PopupGuildApplication> self(this);
        m_PoolApplication->howToUseCellData([self](engine::SceneObject* go, const PoolItem& item) {
            auto* cell = go->Get<CellGuildApplication>();
            const auto* info = item.As<GuildApplicationInfo>();
            if (!cell || !info) return;
            cell->SetData(*info);
            // Set again on each fill. The user id arrives as an argument, so the lambda needs no
            // tie to a particular applicant, and self is tested in case the popup has gone.
            cell->m_AnswerCb = [self](int userId, bool approved) {
                if (self) self->Answer(userId, approved);
            };
        });
    }
    ReloadApplication();
}

void PopupGuildApplication::ReloadApplication() {
    if (m_DataSender) m_DataSender->GuildRequestWaitingApplication();
}

// Leaves the rows untouched; an answered player goes when the list requested after the response no
// longer contains them.
void PopupGuildApplication::Answer(int userId, bool approved) {
    if (m_DataSender) m_DataSender->GuildResponseApplication(userId, approved);
}

void PopupGuildApplication::ButtonCloseClick() {
    if (m_HasProcessApplication && m_GuildApplicationProcessedCb) {
        // Moved out and cleared before the call, so a second close, even one made from inside the
        // callback, can't run it again. The explicit nullptr matters because a moved-from
        // std::function has an unspecified state. It runs before ClosePopup, while the popup is
        // still open.
        auto processed = std::move(m_GuildApplicationProcessedCb);
        m_GuildApplicationProcessedCb = nullptr;
        processed();
    }
    ClosePopup();
}

void PopupGuildApplication::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId == DataSender::GUILD_WAITING_APPLICATION) {
        auto list = NetworkController::ParsePb<pbdson::PbListUser>(data);
        // A reply that doesn't parse leaves the present rows on screen.
        if (!list) return;
        engine::Debug::Log("------ Num application: " + std::to_string(list->aUser().size()));
        // Each reply replaces the whole list. An empty one still reaches setAdapter with no rows,
        // which removes the last answered applicant.
        m_Applications.clear();
        for (const auto& user : list->aUser()) m_Applications.push_back(GuildApplicationInfo::FromUser(user));
        if (!m_PoolApplication) return;
        std::vector<PoolItem> rows(m_Applications.begin(), m_Applications.end());
        m_PoolApplication->setAdapter(rows, true);
    } else if (eventId == DataSender::GUILD_RESPONSE_APPLICATION) {
        // Approvals and rejections both arrive here, so either kind makes ButtonCloseClick run the
        // callback. The flag isn't reset, and several answers still lead to one call.
        ReloadApplication();
        m_HasProcessApplication = true;
    }
}

void PopupGuildApplication::RegisterTemplate() {
    using namespace DialogTemplates;
    CellGuildApplication::RegisterTemplate();
    RegisterDialog<PopupGuildApplication>(
        kTemplatePath, kContentSize,
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupGuildApplication::m_PoolApplication, "Content/ListApplication");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupGuildApplication::ButtonCloseClick);
            FrameTemplates::BindClick(b, "Content/ButtonReload", &PopupGuildApplication::ReloadApplication);
            FrameTemplates::BindCaption(b, "Content/TextTitle", "LBL_GUILD_APPLICATIONS");
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 276}, {520, 44}, 30);
            GuildTemplates::GlyphButton(c, "ButtonClose", {400, 280}, {56, 56}, Faces::kClose);
            ButtonChild(c, "ButtonReload", {310, 280}, {90, 56}, "Text");
            // Even in the content builder, captions and links use paths from the dialog root,
            // hence the "Content/" prefix that Child names lack.
            FrameTemplates::BindCaption(c, "Content/ButtonReload/Text", "LBL_REFRESH");
            // A size smaller, so the caption fits the small button in both languages.
            c.Link("Content/ButtonReload/Text", [](engine::SceneObject* target) {
                auto* text = target->Get<engine::Text>();
                if (text) text->SetFontSize(18);
                // Reports whether the Text was found, so a wrong path or a missing component
                // counts as a failed link.
                return text != nullptr;
            });
            // The list is as wide as one row and spans y -290 to 230, enough for about five rows
            // of height 100.
            VerticalPoolGroupTemplates::ListChild(c, "Content/ListApplication", {0, -30}, {kCellSize.x, 520},
                                                  kCellSize, CellGuildApplication::kTemplatePath);
        });
}
