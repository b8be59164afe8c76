#pragma once
// A UI test scene for the feedback surfaces: their templates, a root canvas named "Canvas" filling the
// 1136 x 640 screen, and helpers to reach what a player sees.
#include <string>
#include <string_view>

#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/SceneObject.h"
#include "engine/testing/UiTesting.h"
#include "frame/settings/FeedbackTemplates.h"

class FeedbackFixture : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        FeedbackTemplates::RegisterAll();
        canvas = MakeCanvas("Canvas");
    }

    static engine::SceneObject* MakeCanvas(const std::string& name) {
        engine::SceneObject* o = engine::SceneObject::CreateUi(name);
        o->Add<engine::Canvas>();
        o->Add<engine::GraphicRaycaster>();
        return o;
    }

    // Found, active and not on its way out this frame.
    bool Shows(std::string_view path) const {
        engine::SceneObject* o = Find(path);
        return o && o->activeInHierarchy() && !o->IsDestroying();
    }

    engine::SceneObject* canvas = nullptr;
};
