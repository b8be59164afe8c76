/*
 * Declares a list popup, the cell it repeats per member, and a smaller popup opened from a cell.
 * Both popups are opened through a static ShowUp that fills them with SetData; after that, server
 * events reach them through ProcessKEvent.
 */
#pragma once
// The officers' member manager (rows ranked by level, with expel and role buttons by the viewer's
// rights) and the role-change popup.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "guild/GuildMemberInfo.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class PlayerAvatar;
class SpriteTable;
class VerticalPoolGroup;

class CellGuildMemberManage : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/CellGuildMemberManage";
    static constexpr const char* kTagTablePath = "TableObj/GuildRankTag";
    // The highest rank with its own sprite; SetData maps ranks 1 to 3 onto sprites 0 to 2 of
    // m_TagRank.
    static constexpr int kTaggedRanks = 3;
    static void RegisterTemplate();

    void Awake() override;
    void SetData(const GuildMemberInfo& member);
    void KickClick();
    void PromoteClick();

    engine::Ref<engine::Text> m_TextPlayername;
    engine::Ref<engine::Text> m_TextRole;
    engine::Ref<engine::Text> m_TextRank;
    engine::Ref<PlayerAvatar> m_PlayerAvatar;
    engine::Ref<engine::Image> m_ImageCellBgr;
    engine::Ref<engine::Image> m_ImageTagRank;
    engine::Ref<engine::SceneObject> m_TagRankDefault;
    std::shared_ptr<const SpriteTable> m_TagRank;
    engine::Ref<engine::SceneObject> m_GoButtonKick;
    engine::Ref<engine::SceneObject> m_GoButtonPromote;
    // A copy of the member last shown, which the click handlers act on.
    GuildMemberInfo m_GuildMember;
};

class PopupGuildManageMember : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/PopupGuildManageMember";

    // Returns null when the popup could not be shown.
    static PopupGuildManageMember* ShowUp(const std::vector<GuildMemberInfo>& members);
    static void RegisterTemplate();

    void Awake() override;
    void SetData(const std::vector<GuildMemberInfo>& members);
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void ButtonCloseClick() { ClosePopup(); }

    engine::Ref<VerticalPoolGroup> m_PoolGroup;
    // Replaced as a whole by SetData and by each parsed guild reply.
    std::vector<GuildMemberInfo> m_LstMemberInfo;
};

class PopupGuildPromote : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Guild/PopupGuildPromote";
    static constexpr int kChoices = 2;

    static PopupGuildPromote* ShowUp(const GuildMemberInfo& member);
    static void RegisterTemplate();

    void SetData(const GuildMemberInfo& member);
    void ButtonRole1Click() { Choose(0); }
    void ButtonRole2Click() { Choose(1); }
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void ButtonCloseClick() { ClosePopup(); }

    engine::Ref<PlayerAvatar> m_Avatar;
    engine::Ref<engine::Text> m_TextRole;
    engine::Ref<engine::Text> m_TextPlayerName;
    // Parallel to m_LstGuildRoleNew by index. It may be longer, in which case the spare labels are
    // emptied.
    std::vector<engine::Ref<engine::Text>> m_LstTextNewRole;
    GuildMemberInfo m_MemberInfo;
    std::vector<GuildRole> m_LstGuildRoleNew;

private:
    // Ignores an index with no role behind it; otherwise asks for confirmation before sending.
    void Choose(size_t index);
};
