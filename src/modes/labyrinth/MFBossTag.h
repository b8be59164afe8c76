#pragma once
// The power label over an enemy figure: a screen-space tag that follows the figure's tag point
// through the main camera.
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

class MFBossTag : public engine::Behaviour {
public:
    static constexpr const char* kPicturePrefix = "Images/Vuzivadida/boss_";

    // pointTag: the figure's tag anchor.
    void SetTagInfo(engine::Transform* pointTag, int tagBossNumber, int64_t power);
    // Places the tag over its figure's tag point; its picture and text hide while it would stand past
    // the screen's edge.
    void MapTagToMfBoss();

    void Start() override;
    void LateUpdate() override;

    engine::Ref<engine::Text> m_TextPower;
    engine::Ref<engine::Image> m_ImageTagBoss;
    // The picture path set last.
    std::string m_PicturePath;

private:
    engine::Ref<engine::Transform> _pointTag;
    float _screenRatio = 1;
};
