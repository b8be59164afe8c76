#pragma once
// A recycling list as a screen has it: a root canvas (1136 x 640 at scale 1) holding "List", a
// 400 x 300 rectangle at the centre with an image, a scroll view (no inertia, so a drag moves the
// content exactly as far as the pointer) and the list component, "Viewport" (masked) and "Content".
// Two cell templates, "Cells/A" and "Cells/B"; items are ints and every fill is recorded.
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Canvas.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/Mask.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Template.h"
#include "engine/testing/UiTesting.h"
#include "frame/pools/BasePoolGroup.h"

namespace engine {
// Readable failures for positions and sizes.
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
}  // namespace engine

namespace pooltest {

inline constexpr float kViewWidth = 400;
inline constexpr float kViewHeight = 300;
inline constexpr const char* kList = "Canvas/List";

inline std::vector<PoolItem> Ints(int n) {
    std::vector<PoolItem> items;
    for (int i = 0; i < n; ++i) items.emplace_back(i);
    return items;
}

class PoolGroupFixture : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        for (const char* path : {"Cells/A", "Cells/B"})
            engine::Templates::Register(path, [](engine::TreeBuilder& b) {
                b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}).Add<engine::Image>();
            });
        cellA = engine::Templates::Find("Cells/A");
        cellB = engine::Templates::Find("Cells/B");
    }

    // The list, made inactive so that setup fills its fields before its creation step runs.
    template <class T>
    T* MakeList(bool horizontal, bool vertical, const std::function<void(T&)>& setup = {}) {
        engine::SceneObject* canvas = engine::SceneObject::CreateUi("Canvas");
        canvas->Add<engine::Canvas>();
        canvas->Add<engine::GraphicRaycaster>();
        engine::SceneObject* list = engine::SceneObject::CreateUi("List", canvas);
        list->SetActive(false);
        list->transform()->SetSizeDelta({kViewWidth, kViewHeight});
        list->Add<engine::Image>();
        auto* scroll = list->Add<engine::ScrollView>();
        scroll->SetHorizontal(horizontal);
        scroll->SetVertical(vertical);
        scroll->SetInertia(false);
        engine::SceneObject* viewport = engine::SceneObject::CreateUi("Viewport", list);
        viewport->transform()->SetAnchorMin({0, 0});
        viewport->transform()->SetAnchorMax({1, 1});
        viewport->transform()->SetSizeDelta({0, 0});
        viewport->Add<engine::Image>();
        viewport->Add<engine::Mask>();
        engine::SceneObject* content = engine::SceneObject::CreateUi("Content", viewport);
        scroll->content = content->transform();
        scroll->viewport = viewport->transform();
        T* group = list->Add<T>();
        group->m_ScrollRect = scroll;
        group->m_CellPrefabs = {cellA};
        group->howToUseCellData([this](engine::SceneObject* go, const PoolItem& item) {
            fills.emplace_back(go->name(), item.As<int>() ? *item.As<int>() : -1);
        });
        if (setup) setup(*group);
        list->SetActive(true);
        return group;
    }

    engine::ScrollView* Scroll() const { return Find(kList)->Get<engine::ScrollView>(); }
    engine::Transform* Content() const { return Find("Canvas/List/Viewport/Content")->transform(); }
    engine::Vec2 ContentPos() const { return Content()->anchoredPosition(); }

    // Item indexes of the cell objects a player sees (active under the content), ascending.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        engine::SceneObject* content = Content()->sceneObject();
        for (int i = 0; i < content->childCount(); ++i) {
            engine::SceneObject* cell = content->GetChild(i);
            if (cell->activeSelf()) shown.push_back(std::stoi(cell->name().substr(5)));
        }
        std::sort(shown.begin(), shown.end());
        return shown;
    }
    int CellObjects() const { return Content()->sceneObject()->childCount(); }

    std::shared_ptr<const engine::Template> cellA, cellB;
    std::vector<std::pair<std::string, int>> fills;
};

}  // namespace pooltest
