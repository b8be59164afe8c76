#pragma once
// Follows the pointer while the game waits for a drawing: one stroke per level, refused over
// forbidden areas, an error line where it would cross an obstacle, and on release a body that falls.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Gradient.h"
#include "engine/Ref.h"

namespace engine {
class Camera;
class Template;
}  // namespace engine
class Line;
class LineError;

class LinesDrawer : public engine::Behaviour {
public:
    static constexpr int kStrokeLayer = 12;

    void Start() override;
    void Update() override;

    void InitGame();
    void BeginDraw();
    void Draw();
    void EndDraw();
    void SetEndrawCallback(std::function<void()> action) { endRrawCallback = std::move(action); }

    // Set in the template.
    std::shared_ptr<const engine::Template> linePrefab;
    std::shared_ptr<const engine::Template> lineErrPrefab;
    uint32_t cantDrawOverLayer = 0;
    uint32_t needDrawAroundLayer = 0;
    engine::Gradient lineColor;
    float linePointsMinDistance = 0.1f;
    float lineWidth = 0.2f;

    int cantDrawOverLayerIndex = 0;
    bool canDraw = true;
    bool canEndDraw = false;
    engine::Ref<Line> currentLine;
    engine::Ref<LineError> lineErr;
    engine::Ref<engine::Camera> cam;
    std::function<void()> endRrawCallback;
};
