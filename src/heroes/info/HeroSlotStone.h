#pragma once
// The stone slot of the equipment tab, in one of three looks: locked, can be unlocked, or with a stone
// whose press opens the stone's information.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
}
class HeroStoneModel;
class HeroStoneUI;

class HeroSlotStone : public engine::Behaviour {
public:
    void SetStatusLocked();
    void SetStatusCanUnlocked();
    // Neither a lock nor a stone: a slot with nothing to show.
    void SetEmpty();
    void SetStone(int64_t heroId, std::shared_ptr<HeroStoneModel> stone);
    // The same look without an owner or a press action.
    void SetStoneV2(std::shared_ptr<HeroStoneModel> stone);
    void OnSlotClick();
    void OnSlotClickV2();
    void SetSlotClickCallback(std::function<void()> cb) { m_OnClickCb = std::move(cb); }
    void SetSlotClickCallbackV2(std::function<void(HeroSlotStone*)> cb) { m_OnClickCbV2 = std::move(cb); }
    // The stone's information with its convert action and, when the next stone exists, its upgrade.
    static void ShowStoneInfo(int64_t heroId, const std::shared_ptr<HeroStoneModel>& stone);

    bool m_IsLocked = true;
    engine::Ref<engine::SceneObject> m_GoLock;
    engine::Ref<engine::SceneObject> m_GoUnlock;
    engine::Ref<HeroStoneUI> m_StoneUI;
    std::function<void()> m_OnClickCb;
    std::function<void(HeroSlotStone*)> m_OnClickCbV2;
    int64_t m_HeroId = -1;

private:
    void ShowLook(bool lock, bool unlock, bool stone);
};
