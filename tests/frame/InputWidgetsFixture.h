/*
 * Gives widget tests a canvas that takes raycasts, image widgets centred on it, and a template for
 * a small item that carries a ToggleScript. SetUp has to run before MakeWidget, which parents each
 * widget to the canvas made there.
 */
#pragma once
// A screen-filling canvas for the input widget tests, and a template of an on/off item.
#include <memory>

#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/testing/UiTesting.h"
#include "frame/widgets/ToggleScript.h"

namespace inputtest {

class InputFixture : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = engine::SceneObject::CreateUi("Canvas");
        canvas->Add<engine::Canvas>();
        canvas->Add<engine::GraphicRaycaster>();
    }

    // A full-canvas child with a hit-testable image.
    engine::SceneObject* MakeWidget(const char* name, engine::Vec2 size = {200, 100}) {
        engine::SceneObject* go = engine::SceneObject::CreateUi(name, canvas);
        go->transform()->SetAnchorMin({0.5f, 0.5f});
        go->transform()->SetAnchorMax({0.5f, 0.5f});
        // Both anchors are the same point, so the size delta is the widget's actual size, 200 x
        // 100 by default.
        go->transform()->SetSizeDelta(size);
        go->Add<engine::Image>();
        return go;
    }

    engine::SceneObject* canvas = nullptr;
};

// The template is only returned, not registered, so the caller hands it to whatever creates the
// items.
inline std::shared_ptr<const engine::Template> ToggleItemTemplate() {
    return std::make_shared<engine::Template>("Prefabs/ToggleItem", [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {25, 25}).Add<ToggleScript>();
    });
}

}  // namespace inputtest
