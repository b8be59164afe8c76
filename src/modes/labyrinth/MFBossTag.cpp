/*
 * Keeps a label over a figure by turning the figure's world point into a screen point, and that
 * into canvas units, after each frame's updates. SetTagInfo supplies the point, picture and power
 * and places the tag at once; LateUpdate then repeats the placing, so camera and figure moves are
 * followed.
 */
#include "modes/labyrinth/MFBossTag.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Transform.h"

void MFBossTag::SetTagInfo(engine::Transform* pointTag, int tagBossNumber, int64_t power) {
    _pointTag = engine::Ref<engine::Transform>(pointTag);
    m_PicturePath = kPicturePrefix + std::to_string(tagBossNumber);
    if (m_ImageTagBoss) m_ImageTagBoss->SetSprite(engine::Resources::TryLoad<engine::Sprite>(m_PicturePath));
    if (m_TextPower) m_TextPower->SetText(std::to_string(power));
    MapTagToMfBoss();
}

void MFBossTag::Start() {
    if (engine::Screen::height() > 0)
        _screenRatio =
            static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
}

void MFBossTag::LateUpdate() { MapTagToMfBoss(); }

void MFBossTag::MapTagToMfBoss() {
    engine::Camera* camera = engine::Camera::Main();
    if (!_pointTag || !camera || engine::Screen::width() <= 0 || engine::Screen::height() <= 0) return;
    const engine::Vec3 screen = camera->WorldToScreenPoint(_pointTag->position());
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // The canvas counts as 640 high and 640 times the ratio wide, with its origin in the middle.
    // At 1280 by 720, screen.x = 960 gives 0.25 * 1.778 * 640, about 284; screen.y = 360 gives
    // 0.04 * 640 = 25.6.
    const engine::Vec2 at{(screen.x / w - 0.5f) * _screenRatio * 640, (screen.y / h - 0.46f) * 640};
    transform()->SetAnchoredPosition(at);
    // A tag that would stand past the screen's edge (its figure scrolled out of view) is not drawn.
    const engine::Vec2 size = transform()->sizeDelta();
    // The whole tag has to fit: at 1280 by 720 a tag 100 wide shows while its centre is within
    // 568.9 - 50 = 518.9 of the middle.
    const bool inside = std::abs(at.x) + size.x / 2 <= w / h * 320 && std::abs(at.y) + size.y / 2 <= 320;
    for (engine::SceneObject* part : {m_TextPower ? m_TextPower->sceneObject() : nullptr,
                                      m_ImageTagBoss ? m_ImageTagBoss->sceneObject() : nullptr})
        if (part && part->activeSelf() != inside) part->SetActive(inside);
}
