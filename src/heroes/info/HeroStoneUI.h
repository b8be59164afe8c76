#pragma once
// A stone cell: the stone's picture, its background and frame by type, and one star object per star.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine
class HeroStoneModel;

class HeroStoneUI : public engine::Behaviour {
public:
    using ClickCallback = std::function<void(std::shared_ptr<HeroStoneModel>)>;

    struct Look {
        const char* background;
        const char* frame;
    };
    // The background and frame sprites (atlas "ItemInfo") of a stone type.
    static Look LookOfType(int stoneType);

    void SetStone(std::shared_ptr<HeroStoneModel> stone);
    void SetClickCallback(ClickCallback cb) { m_ClickCallback = std::move(cb); }
    void OnItemClick();

    engine::Ref<engine::Image> m_ImageBgr;
    engine::Ref<engine::Image> m_ImageStone;
    engine::Ref<engine::Image> m_ImageFrame;  // may be absent
    std::vector<engine::Ref<engine::SceneObject>> m_ListGoStar;
    std::shared_ptr<HeroStoneModel> m_Stone;
    ClickCallback m_ClickCallback;
};
