#pragma once
// The challenges tab of the mastering popup: asks for the challenge rows (309), lists them with the
// rewards waiting first, lights red dot 7 while a reward waits, and claims (310) then asks again.
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class SceneObject;
}
namespace pbdson {
class ListCommonVector;
}
class GameChallengeInfo;
class VerticalPoolGroup;

class BoxGameChallenge : public MonoEventHandler {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Home/BoxGameChallenge";
    static void RegisterTemplate();

    // The rows of a 309 reply sorted for the list: rewards waiting, then in progress, then taken.
    static std::vector<std::shared_ptr<const GameChallengeInfo>> ReadChallenges(
        const pbdson::ListCommonVector& list, bool* anyRewardWaiting);
    // 1 reward waiting, 5 in progress, 10 taken, 0 otherwise: the lowest come first.
    static int RankOf(const GameChallengeInfo& info);

    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    // Asks for the rows (309).
    void LoadData();

    engine::Ref<VerticalPoolGroup> m_PoolGroup;
    engine::Ref<engine::SceneObject> m_GoPrefabCell;
};
