#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/Dropdown.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/testing/UiTesting.h"

using namespace engine;
using ::testing::ElementsAre;
using uitest::Box;
using uitest::OverrideCanvas;
using uitest::Panel;
using uitest::RootCanvas;

namespace {

class DropdownTest : public engine::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        SceneObject* canvas = RootCanvas();
        SceneObject* popup = Box("Popup", canvas, {0, 0, 1136, 640});
        OverrideCanvas(popup, 101);
        SceneObject* o = Panel("Dropdown", popup, {100, 400, 200, 30});
        dropdown = o->Add<Dropdown>();
        SceneObject* caption = Box("Label", o, {0, 0, 200, 30});
        dropdown->captionText = Ref<Text>(caption->Add<Text>());
        dropdown->captionText->SetRaycastTarget(false);
        dropdown->AddOptions({"Red", "Green", "Blue"});
        dropdown->onValueChanged.AddListener([this](int v) { changes.push_back(v); });
    }
    Dropdown* dropdown = nullptr;
    std::vector<int> changes;
};

TEST_F(DropdownTest, ShowMakesTheListUnderTheRootCanvasAboveEverything) {
    EXPECT_EQ(TextOf("Canvas/Popup/Dropdown/Label"), "Red");
    EXPECT_TRUE(Click("Canvas/Popup/Dropdown"));
    ASSERT_TRUE(dropdown->IsExpanded());
    SceneObject* list = Find("Canvas/Dropdown List");
    ASSERT_NE(list, nullptr) << "under the root canvas, not the popup";
    EXPECT_EQ(list, dropdown->list());
    EXPECT_EQ(SortingOrderOf("Canvas/Dropdown List"), Dropdown::kListSortingOrder);
    ASSERT_EQ(list->childCount(), 3);
    EXPECT_EQ(list->GetChild(1)->name(), "Item 1: Green");
    EXPECT_TRUE(list->GetChild(0)->Get<Toggle>()->isOn());
    EXPECT_FALSE(list->GetChild(2)->Get<Toggle>()->isOn());
    // The list hangs below the dropdown, one dropdown height per item.
    auto corners = list->transform()->WorldCorners();
    EXPECT_NEAR(corners[1].x, 100, 1e-3);
    EXPECT_NEAR(corners[1].y, 400, 1e-3);
    EXPECT_NEAR(corners[0].y, 310, 1e-3);
}

TEST_F(DropdownTest, PickingAnItemSetsTheValueAndDestroysTheList) {
    dropdown->Show();
    EXPECT_TRUE(Click("Canvas/Dropdown List/Item 2: Blue"));
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_THAT(changes, ElementsAre(2));
    EXPECT_EQ(TextOf("Canvas/Popup/Dropdown/Label"), "Blue");
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(Find("Canvas/Dropdown List"), nullptr);
}

TEST_F(DropdownTest, HideDestroysAtTheEndOfTheFrameAndAClickTogglesTheList) {
    dropdown->Show();
    dropdown->Hide();
    EXPECT_FALSE(dropdown->IsExpanded());
    RunFrames(1);
    EXPECT_EQ(Find("Canvas/Dropdown List"), nullptr);

    Click("Canvas/Popup/Dropdown");
    EXPECT_TRUE(dropdown->IsExpanded());
    Click("Canvas/Popup/Dropdown");
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_TRUE(changes.empty());
}

TEST_F(DropdownTest, ValueIsClampedToTheOptions) {
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->value(), 2);
    dropdown->SetValue(2);
    dropdown->SetValueWithoutNotify(0);
    EXPECT_THAT(changes, ElementsAre(2));
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(TextOf("Canvas/Popup/Dropdown/Label"), "");
}

TEST_F(DropdownTest, WithoutACanvasTheListDoesNotOpen) {
    SceneObject* loose = Box("Loose", nullptr, {0, 0, 100, 30});
    Dropdown* d = loose->Add<Dropdown>();
    d->Show();
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_TRUE(log.Contains(LogType::Warning, "no canvas"));
}

}  // namespace
