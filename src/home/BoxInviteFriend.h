#pragma once
// The friend-invitation tab of the mastering popup: the player's id, battle points and invitation link,
// the milestones along a progress bar (607), the receive button (608), and red dot 28 while a reward
// waits.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class HorizontalPoolGroup;
class InviteFriendData;

class BoxInviteFriend : public MonoEventHandler {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Home/BoxInviteFriend";
    static constexpr const char* KEY_HELP_INVITE_FRIEND = "key_help_invite_friend";
    static constexpr const char* MSG_ID_COPIED = "ID copied to clipboard";
    static constexpr const char* MSG_URL_COPIED = "URL copied to clipboard";
    static void RegisterTemplate();

    // The bar's fill for battle points b along thresholds [0, milestone points...]: each milestone at an
    // equal share of the bar, linear between two of them, 1 from the last one on, 0 when none fits.
    static float CalculateFillAmount(const std::vector<int>& thresholds, int battlePoint);

    void Awake() override;
    void Update() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void ButtonHelpClick();
    void ButtonCopyIDClick();
    void ButtonCopyLinkInviteClick();

    engine::Ref<HorizontalPoolGroup> m_PoolGroup;
    engine::Ref<engine::Text> m_TextIDPlayer;
    engine::Ref<engine::Text> m_TextBattlePoint;
    engine::Ref<engine::Text> m_TextLinkInvite;
    engine::Ref<engine::Image> m_ImageFillter;
    int m_BattlePoint = 0;
    int m_PointMax = 0;
    std::string m_InviteUrl;
    // Milestones with a reward waiting.
    int numberRewardCanCollect = 0;

private:
    void ReadStatus(const engine::Bytes* data);
};
