/*
 * Turns pointer input into one stroke per level while the game waits for a drawing. BeginDraw
 * creates the stroke, Draw extends it or shows the error line, and EndDraw hands it to physics and
 * calls the controller's callback. canDraw then stays false until InitGame clears the old stroke.
 */
#include "lua/savedog/LinesDrawer.h"

#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/Input.h"
#include "engine/Instantiate.h"
#include "engine/LineRenderer.h"
#include "engine/Rigidbody2D.h"
#include "engine/SceneObject.h"
#include "lua/savedog/GameSaveDogControll.h"
#include "lua/savedog/Line.h"
#include "lua/savedog/LineError.h"
#include "lua/savedog/SaveDogPhysics.h"

void LinesDrawer::Start() {
    cantDrawOverLayerIndex = kStrokeLayer;
    cam = engine::Ref<engine::Camera>(engine::Camera::Main());
}

void LinesDrawer::Update() {
    if (GameSaveDogControll::mainGameState != GameSaveDogState::waitDraw || !canDraw) return;
    // Press, draw, release in this order lets a tap within a single frame pass through all three
    // steps.
    if (engine::Input::PrimaryDown()) BeginDraw();
    if (currentLine) Draw();
    // canEndDraw is set only by a press seen here, so the release of an earlier press is ignored.
    if (engine::Input::PrimaryUp() && canEndDraw) EndDraw();
}

void LinesDrawer::BeginDraw() {
    canEndDraw = true;
    engine::SceneObject* go = engine::Instantiate(linePrefab, sceneObject());
    Line* line = go ? go->Get<Line>() : nullptr;
    if (!line) {
        engine::Debug::LogError("LinesDrawer: the line template has no Line");
        return;
    }
    currentLine = engine::Ref<Line>(line);
    go->SetLayer(kStrokeLayer);
    // Kinematic, so gravity does not pull the stroke down while it is being drawn; EndDraw makes
    // it dynamic.
    if (auto* body = line->rigidBody.get()) body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    if (auto* renderer = line->lineRenderer.get()) renderer->SetColorGradient(lineColor);
    // Distance and width are set before the first AddPoint, which uses both.
    line->pointsMinDistance = linePointsMinDistance;
    line->SetLineWidth(lineWidth);
}

void LinesDrawer::Draw() {
    Line* line = currentLine.get();
    engine::Camera* camera = cam.get();
    if (!line || !camera) return;
    const engine::Vec2 p = camera->ScreenToWorldPoint(engine::Input::PointerPosition()).xy();
    SaveDogPhysics& physics = SaveDogPhysics::Current();
    const bool blocked = static_cast<bool>(physics.CircleCast(p, lineWidth / 3, {}, 1, cantDrawOverLayer));
    // Tests the whole segment from the last accepted point, so a fast pointer cannot jump across
    // an obstacle between frames. The first point has no segment and only needs the circle test.
    if (line->pointsCount >= 1 && physics.Linecast(line->GetLastPoint(), p, needDrawAroundLayer)) {
        if (!lineErr) {
            engine::SceneObject* go = engine::Instantiate(lineErrPrefab, sceneObject());
            if (auto* err = go ? go->Get<LineError>() : nullptr) {
                lineErr = engine::Ref<LineError>(err);
                // Anchors the error line at the stroke's end; from the next crossing frame on, its
                // other end follows the pointer.
                err->SetPointPosition(line->GetLastPoint(), true);
            }
        } else {
            lineErr->SetPointPosition(p, false);
        }
        return;
    }
    // Over a forbidden layer no point is added, and an error line already shown stays until the
    // pointer is clear.
    if (blocked) return;
    if (lineErr) {
        engine::Destroy(lineErr->sceneObject());
        lineErr = {};
    }
    line->AddPoint(p);
}

void LinesDrawer::EndDraw() {
    canDraw = false;
    canEndDraw = false;
    if (Line* line = currentLine.get()) {
        // Fewer than two points make no segment, so the stroke is removed.
        if (line->pointsCount < 2) {
            engine::Destroy(line->sceneObject());
            currentLine = {};
        } else {
            line->sceneObject()->SetLayer(cantDrawOverLayerIndex);
            if (auto* body = line->rigidBody.get()) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        }
    }
    if (lineErr) {
        engine::Destroy(lineErr->sceneObject());
        lineErr = {};
    }
    // Runs last, when the stroke is already in its final state, because the callback starts play.
    if (endRrawCallback) endRrawCallback();
}

void LinesDrawer::InitGame() {
    // Destroys the objects before the references to them are dropped.
    if (currentLine) engine::Destroy(currentLine->sceneObject());
    if (lineErr) engine::Destroy(lineErr->sceneObject());
    currentLine = {};
    lineErr = {};
    canDraw = true;
}
