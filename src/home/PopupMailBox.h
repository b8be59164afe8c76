#pragma once
// The mail box: the player's mails from the game server (219), one mail's text and rewards on the
// right, rewards collected one by one or all at once (220), mails deleted one by one (at once, not
// rolled back) or all at once after a question (221), and a reply to a player's mail.
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Button;
class ScrollView;
class SceneObject;
class Text;
class Transform;
}  // namespace engine
class MailContent;
class VerticalPoolGroup;

class PopupMailBox : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Home/PopupMailBox";
    using MailList = std::vector<std::shared_ptr<MailContent>>;

    // Under the newest canvas; null when the template is missing.
    static PopupMailBox* ShowUp();
    static void RegisterTemplate();

    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void ButtonCloseClick();
    void ButtonClaimClick();
    void ButtonClaimAllClick();
    void ButtonDeleteClick();
    void ButtonDeleteAllClick();
    void ButtonReplyClick();
    void LoadListMail(const MailList& lstMail);
    void LoadMailContent(const std::shared_ptr<MailContent>& mail);

    engine::Ref<engine::ScrollView> m_ScrollRect;
    engine::Ref<VerticalPoolGroup> m_PoolMail;
    engine::Ref<engine::SceneObject> m_GoCellMailPrefab;
    engine::Ref<engine::SceneObject> m_BoxMail;
    engine::Ref<engine::SceneObject> m_BoxNoMail;
    engine::Ref<engine::Text> m_TextContent;
    engine::Ref<engine::SceneObject> m_TransformBonus;
    engine::Ref<engine::SceneObject> m_GoTickCollected;
    engine::Ref<engine::SceneObject> m_GoButtonClaim;
    engine::Ref<engine::SceneObject> m_GoButtonDelete;
    engine::Ref<engine::SceneObject> m_GoButtonReply;
    engine::Ref<engine::SceneObject> m_GoBoxBonus;
    engine::Ref<engine::Button> m_BtnClaimAll;

    MailList m_LstMail;
    std::shared_ptr<MailContent> m_CurrentMail;
    bool m_MailCollectedAll = false;
    bool m_MailDeletedAll = false;

private:
    void OnListMail(const engine::Bytes* data);
    void OnCollectBonus(const engine::Bytes* data);
    void MailClicked(const std::shared_ptr<MailContent>& mail);
    void Redraw();
};
