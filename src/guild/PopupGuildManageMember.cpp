/*
 * Fills the guild member manager and its role-change popup, and sends their kick and role
 * requests. The manager turns a member list into pool rows, and a callback set in its Awake hands
 * each row to a cell. A cell's buttons lead to a confirmation, and nothing is sent until that is
 * accepted. No list is edited locally: a kick or set-role event makes the manager request the
 * guild again, and the reply rebuilds the rows. The templates bind fields and clicks by path, so
 * child names and path strings must agree.
 */
#include "guild/PopupGuildManageMember.h"

#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupMessage.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/PlayerText.h"
#include "frame/utils/Utils.h"
#include "frame/widgets/SpriteTable.h"
#include "guild/GuildTemplates.h"
#include "guild/PopupGuildHall.h"
#include "heroes/PlayerAvatar.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/context/MiscData.h"

namespace {

constexpr engine::Vec2 kContentSize{860, 620};
// Sizes both the cell's own rect and the list's rows, so the two stay equal. The list is 520 high,
// which holds five rows of 96 (480) and part of a sixth, before any spacing.
constexpr engine::Vec2 kCellSize{760, 96};

// Called when a confirmation is accepted, not when it opens, so the callbacks hold no pointer that
// could go stale in between. The result can be null, and callers test it.
DataSender* Sender() { return GameContext::GetIntance().dataSender.get(); }

void SetActive(const engine::Ref<engine::SceneObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

// ---- CellGuildMemberManage

void CellGuildMemberManage::Awake() {
    if (!m_TagRank) m_TagRank = engine::Resources::Load<SpriteTable>(kTagTablePath);
}

// Sets every part of the row, switching objects off as well as on, because a cell can be handed
// another member later. A cell that showed rank 2 and then gets rank 7 must lose its tag image.
void CellGuildMemberManage::SetData(const GuildMemberInfo& member) {
    m_GuildMember = member;
    // Ranks 1 to 3 get a tag sprite; any other value, 0 included, gets the default tag with its
    // number. Rank 1 reads sprite 0 and rank 3 sprite 2, so this check also bounds the index.
    const bool tagged = member.m_Rank >= 1 && member.m_Rank <= kTaggedRanks;
    if (m_ImageTagRank) {
        m_ImageTagRank->sceneObject()->SetActive(tagged);
        if (tagged && m_TagRank) m_ImageTagRank->SetSprite(m_TagRank->GetSprite(member.m_Rank - 1));
    }
    SetActive(m_TagRankDefault, !tagged);
    if (m_TextRank) m_TextRank->SetText(std::to_string(member.m_Rank));
    PlayerText::SetPlain(m_TextPlayername.get(), member.m_PlayerName);
    CellGuildMember::ShowRole(m_TextRole.get(), member.m_Role);
    if (m_PlayerAvatar) {
        m_PlayerAvatar->SetAvatar(member.m_TypeAvatar, member.m_AvatarId, member.m_Level);
        m_PlayerAvatar->SetAvatarFrame(member.m_AvatarFrameId);
    }
    SetActive(m_GoButtonKick, member.m_AllowKick);
    SetActive(m_GoButtonPromote, member.m_AllowPromote);
    CellGuildMember::ShowBackground(m_ImageCellBgr.get(), member.m_UserId);
}

// The id is copied into the callback instead of being read from the cell, so the request still
// names the member who was clicked if the cell is given other data while the question is open.
// ACTION_NO has no callback, so declining sends nothing.
void CellGuildMemberManage::KickClick() {
    const int userId = m_GuildMember.m_UserId;
    PopupMessage::ShowUp(
        "Exclusion of a member will result in a loss of " + std::to_string(MiscData::m_CostGuildCoinKick) +
            " coins in fund of guild",
        I2LanguagesHelper::GetTranslation("ACTION_ACCEPT"),
        [userId] {
            if (DataSender* sender = Sender()) sender->GuildKick(userId);
        },
        I2LanguagesHelper::GetTranslation("ACTION_NO"));
}

void CellGuildMemberManage::PromoteClick() { PopupGuildPromote::ShowUp(m_GuildMember); }

void CellGuildMemberManage::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kCellSize);
        b.Add<engine::Image>([](engine::Image& image) {
             image.SetRaycastTarget(false);
         }).Add<CellGuildMemberManage>();
        // These paths name children created further down. Renaming a child means changing each
        // path that uses it: ButtonKick, for one, also appears in a click binding and in a
        // caption.
        b.Ref(&CellGuildMemberManage::m_ImageCellBgr, "")
            .Ref(&CellGuildMemberManage::m_ImageTagRank, "ImageTagRank")
            .Ref(&CellGuildMemberManage::m_TagRankDefault, "TagRankDefault")
            .Ref(&CellGuildMemberManage::m_TextRank, "TagRankDefault/TextRank")
            .Ref(&CellGuildMemberManage::m_PlayerAvatar, "PlayerAvatar")
            .Ref(&CellGuildMemberManage::m_TextPlayername, "TextPlayername")
            .Ref(&CellGuildMemberManage::m_TextRole, "TextRole")
            .Ref(&CellGuildMemberManage::m_GoButtonKick, "ButtonKick")
            .Ref(&CellGuildMemberManage::m_GoButtonPromote, "ButtonPromote");
        ImageChild(b, "ImageTagRank", {-340, 0}, {56, 56});
        // Has the same offset and size as ImageTagRank; SetData shows one of the two and hides the
        // other.
        b.Child("TagRankDefault", [](engine::TreeBuilder& t) {
            t.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-340, 0}, {56, 56});
            TextChild(t, "TextRank", {0, 0}, {56, 40}, 24);
        });
        PlayerAvatar::BuildChild(b, "PlayerAvatar/", {-250, 0}, 80);
        TextChild(b, "TextPlayername", {-60, 18}, {260, 34}, 24);
        TextChild(b, "TextRole", {-60, -22}, {260, 30}, 20);
        // The cell reaches 380 to each side of its centre. Taking x as a button's centre, kick
        // spans 106 to 246 and promote 247 to 377, so there is hardly room to widen either.
        ButtonChild(b, "ButtonKick", {176, 0}, {140, 60}, "Text");
        ButtonChild(b, "ButtonPromote", {312, 0}, {130, 60}, "Text");
        FrameTemplates::BindClick(b, "ButtonKick", &CellGuildMemberManage::KickClick);
        FrameTemplates::BindClick(b, "ButtonPromote", &CellGuildMemberManage::PromoteClick);
        FrameTemplates::BindCaption(b, "ButtonKick/Text", "LBL_GUILD_KICK");
        FrameTemplates::BindCaption(b, "ButtonPromote/Text", "LBL_GUILD_PROMOTE");
    });
}

// ---- PopupGuildManageMember

PopupGuildManageMember* PopupGuildManageMember::ShowUp(const std::vector<GuildMemberInfo>& members) {
    // A null popup is passed on to the caller. The members appear in the order given, since
    // SetData does not sort them.
    auto* popup = ShowPopup<PopupGuildManageMember>(kTemplatePath);
    if (popup) popup->SetData(members);
    return popup;
}

void PopupGuildManageMember::Awake() {
    BasePopup::Awake();
    // The pool learns here how to fill a cell; SetData and ProcessKEvent only supply rows and rely
    // on this callback. A row whose object has no cell, or whose item holds no member, is left
    // alone.
    if (m_PoolGroup)
        m_PoolGroup->howToUseCellData([](engine::SceneObject* go, const PoolItem& item) {
            auto* cell = go->Get<CellGuildMemberManage>();
            const auto* member = item.As<GuildMemberInfo>();
            if (cell && member) cell->SetData(*member);
        });
}

void PopupGuildManageMember::SetData(const std::vector<GuildMemberInfo>& members) {
    // Stored before the pool is checked, so the list is current even when there is nothing to show
    // it in.
    m_LstMemberInfo = members;
    if (!m_PoolGroup) return;
    std::vector<PoolItem> rows(m_LstMemberInfo.begin(), m_LstMemberInfo.end());
    m_PoolGroup->setAdapter(rows, true);
}

void PopupGuildManageMember::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId == DataSender::GUILD_REQUEST_INFO) {
        auto clan = NetworkController::ParsePb<pbdson::ClanInfor>(data);
        // A reply that cannot be parsed leaves the present rows in place.
        if (!clan) return;
        m_LstMemberInfo = GuildMemberInfo::FromClan(*clan, GameContext::GetIntance().m_GuildRole, false);
        engine::Debug::Log("------ Num clan member in member mangement: " +
                           std::to_string(m_LstMemberInfo.size()));
        // Has to come before the rows are built, because the pool items are made in the order of
        // this list.
        GuildRules::SortManager(m_LstMemberInfo);
        if (!m_PoolGroup) return;
        std::vector<PoolItem> rows(m_LstMemberInfo.begin(), m_LstMemberInfo.end());
        m_PoolGroup->setAdapter(rows, false);
    } else if (eventId == DataSender::GUILD_KICK || eventId == DataSender::GUILD_SET_ROLE) {
        if (m_DataSender) m_DataSender->GuildRequestInfo(GameContext::GetIntance().m_GuildId);
    }
}

void PopupGuildManageMember::RegisterTemplate() {
    using namespace DialogTemplates;
    // The list below names its cells by this template's path, so the cell template is registered
    // together with the popup.
    CellGuildMemberManage::RegisterTemplate();
    RegisterDialog<PopupGuildManageMember>(
        kTemplatePath, kContentSize,
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupGuildManageMember::m_PoolGroup, "Content/ListMember");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupGuildManageMember::ButtonCloseClick);
            FrameTemplates::BindCaption(b, "Content/TextTitle", "LBL_GUILD_MANAGE");
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 276}, {600, 44}, 30);
            GuildTemplates::GlyphButton(c, "ButtonClose", {400, 280}, {56, 56}, Faces::kClose);
            VerticalPoolGroupTemplates::ListChild(c, "Content/ListMember", {0, -30}, {kCellSize.x, 520},
                                                  kCellSize, CellGuildMemberManage::kTemplatePath);
        });
}

// ---- PopupGuildPromote

PopupGuildPromote* PopupGuildPromote::ShowUp(const GuildMemberInfo& member) {
    auto* popup = ShowPopup<PopupGuildPromote>(kTemplatePath);
    if (popup) popup->SetData(member);
    return popup;
}

void PopupGuildPromote::SetData(const GuildMemberInfo& member) {
    m_MemberInfo = member;
    if (m_Avatar) m_Avatar->SetAvatar(member.m_TypeAvatar, member.m_AvatarId, member.m_Level);
    PlayerText::SetPlain(m_TextPlayerName.get(), member.m_PlayerName);
    if (m_TextRole) m_TextRole->SetText(member.GetGuildRoleText());
    // Label i and choice i belong together. With a single choice, the first label shows its role,
    // the second is emptied, and Choose(1) returns without asking.
    m_LstGuildRoleNew = GuildRules::PromoteChoices(member.m_Role);
    for (size_t i = 0; i < m_LstTextNewRole.size(); ++i) {
        if (!m_LstTextNewRole[i]) continue;
        const bool has = i < m_LstGuildRoleNew.size();
        m_LstTextNewRole[i]->SetText(has ? GuildMemberInfo::GetGuildRoleText(m_LstGuildRoleNew[i])
                                         : std::string());
    }
}

void PopupGuildPromote::Choose(size_t index) {
    if (index >= m_LstGuildRoleNew.size()) return;
    const int userId = m_MemberInfo.m_UserId;
    // The request takes a server position, not a GuildRole, so the role is converted first. Both
    // numbers are copied into the callback, which therefore does not need this popup to stay open.
    const int position = Utils::ToGuildServerPositionFromRole(m_LstGuildRoleNew[index]);
    PopupMessage::ShowUp(
        "Are you sure?", "OK",
        [userId, position] {
            if (DataSender* sender = Sender()) sender->GuildSetRole(userId, position);
        },
        "Close");
}

void PopupGuildPromote::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId == DataSender::GUILD_SET_ROLE) ClosePopup();
}

void PopupGuildPromote::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupGuildPromote>(
        kTemplatePath, {620, 460},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupGuildPromote::m_Avatar, "Content/PlayerAvatar")
                .Ref(&PopupGuildPromote::m_TextRole, "Content/TextRole")
                .Ref(&PopupGuildPromote::m_TextPlayerName, "Content/TextPlayerName");
            // Labels are appended, so their order decides which choice each one shows: ButtonRole1
            // has to be entry 0 to match Choose(0). Swapped, a button would show one role and send
            // the other.
            for (const char* path : {"Content/ButtonRole1/Text", "Content/ButtonRole2/Text"})
                b.Link(path, [root = b.object()](engine::SceneObject* target) {
                    auto* popup = root->Get<PopupGuildPromote>();
                    auto* text = target->Get<engine::Text>();
                    if (!popup || !text) return false;
                    popup->m_LstTextNewRole.emplace_back(text);
                    return true;
                });
            FrameTemplates::BindClick(b, "Content/ButtonRole1", &PopupGuildPromote::ButtonRole1Click);
            FrameTemplates::BindClick(b, "Content/ButtonRole2", &PopupGuildPromote::ButtonRole2Click);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupGuildPromote::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            PlayerAvatar::BuildChild(c, "Content/PlayerAvatar/", {0, 130}, 100);
            TextChild(c, "TextPlayerName", {0, 50}, {500, 36}, 26);
            TextChild(c, "TextRole", {0, 10}, {500, 30}, 22);
            ButtonChild(c, "ButtonRole1", {-130, -120}, {220, 70}, "Text");
            ButtonChild(c, "ButtonRole2", {130, -120}, {220, 70}, "Text");
            GuildTemplates::GlyphButton(c, "ButtonClose", {280, 200}, {56, 56}, Faces::kClose);
        });
}
