#pragma once
// What the two campaign reward popups share: the item cells of a reward, the VIP bonus line and the
// idle-time counter that counts real seconds up to a cap.
#include <memory>
#include <optional>
#include <string>

#include "engine/Ref.h"
#include "frame/timers/ActionRepeatTimer.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class BonusModel;

namespace CampaignRewardTexts {

// The colour tags around the two percentages and before the next VIP level.
struct VipColours {
    const char* percent;
    const char* vip;
};
inline constexpr VipColours kRewardColours{" <color=#512C13>", " <color=#512C13>VIP "};
inline constexpr VipColours kQuickColours{" <color=#00ffffff>", " <color=yellow>VIP "};

// The auto_battle percentage of the VIP level's benefit row.
int GetRewardForVip(int vip);
// The bonus now (0 at VIP 0), the next VIP level and its bonus.
std::string VipBonusText(int vipLevel, const VipColours& colours);
// One item cell per reward model under the container, in reward order.
void FillLoot(engine::SceneObject* container, const std::shared_ptr<const BonusModel>& bonus);

// Real seconds counted from a start value up to a cap, shown as hh:mm:ss.
class IdleCounter {
public:
    void Start(int seconds, int cap, engine::Ref<engine::Text> text);
    // Feeds a frame's scaled time.
    void Update(float deltaTime);
    int Count() const { return m_Count; }
    int Cap() const { return m_Cap; }

private:
    void Show() const;

    std::optional<ActionRepeatTimer> m_Timer;
    engine::Ref<engine::Text> m_Text;
    int m_Count = 0;
    int m_Cap = 0;
};

}  // namespace CampaignRewardTexts
