#pragma once
// The tower map's background: two stacked images; a switch fades the new picture in over the old one.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class BackgroundSwitcher : public engine::Behaviour {
public:
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kHideOldSeconds = 1.f;

    void SetBackground(const std::string& pathBgr);
    void SwitchBackground(const std::string& pathNewBgr);
    void AlphaBgr2Update(float a);

    engine::Ref<engine::Image> m_ImageBgr1;
    engine::Ref<engine::Image> m_ImageBgr2;
    std::shared_ptr<const engine::Sprite> m_SpriteCurrent;
};
