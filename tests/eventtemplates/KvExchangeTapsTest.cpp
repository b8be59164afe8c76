// The exchange panels on a 1136 x 640 screen, tapped where a player taps: in a detail area like the
// host's, each offer's button can be reached and opens its confirmation, and the set choice's rows,
// select button and the offer's output slots take their taps.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Toggle.h"
#include "engine/Transform.h"
#include "events/EventTestSupport.h"
#include "events/EventUtils.h"
#include "eventtemplates/KvEventTemplates.h"
#include "eventtemplates/exchange/CellEquipmentSetSelect.h"
#include "eventtemplates/exchange/KvCellEquipmentExchange.h"
#include "eventtemplates/exchange/KvEquipmentExchangeEvent.h"
#include "eventtemplates/exchange/KvItemExchangeEvent.h"
#include "eventtemplates/exchange/PopupSelectEquipmentSet.h"
#include "frame/FeedbackFixture.h"
#include "frame/ScreenBoxes.h"
#include "frame/popups/PopupMessage.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemEquipment.h"

namespace {

constexpr const char* kArea = "Canvas/EventDetail/";

class KvExchangeTapsTest : public FeedbackFixture {
protected:
    void SetUp() override {
        FeedbackFixture::SetUp();
        ItemCellTemplates::RegisterAll();
        EventUtils::RegisterTemplate();
        KvEventTemplates::RegisterExchangePanels();
        eventtest::AddConsumables({3, 14, ItemConsumable::ITEM_KEY_GOLD});
        for (int key : {200, 201, 202, 203}) {
            auto piece = std::make_shared<ItemEquipment>();
            piece->m_ItemKey = key;
            DbManager::GetInstance().m_ListItemEquipment.push_back(piece);
        }
        // The host's detail area: right of the headline list, below the tabs.
        area = engine::SceneObject::CreateUi("EventDetail", canvas);
        area->transform()->SetAnchorMin({0, 0});
        area->transform()->SetAnchorMax({1, 1});
        area->transform()->SetOffsetMin({300, 20});
        area->transform()->SetOffsetMax({-20, -110});
    }
    template <class P>
    P* Load(const std::string& detail) {
        auto tpl = engine::Resources::LoadTemplate(P::kTemplatePath);
        engine::SceneObject* go = tpl ? engine::Instantiate(tpl, area) : nullptr;
        P* panel = go ? go->Get<P>() : nullptr;
        if (!panel) return nullptr;
        RunFrames(1);
        auto data = P::ParseEventDetail(detail);
        if (data) panel->SetDataEvent(*data);
        RunFrames(2);
        return panel;
    }
    engine::SceneObject* area = nullptr;
};

TEST_F(KvExchangeTapsTest, EveryOfferOfTheFirstRowTakesItsTap) {
    std::string offers;
    for (int id = 1; id <= 4; ++id)
        offers += (id > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(id) +
                  R"(,"remain":1,"fromItem":"[3,1,3,10]","toItem":"[3,1,14,1]","urlNext":"x/{buttonPos}"})";
    ASSERT_NE(Load<KvItemExchangeEvent>(R"({"itemId":"[3,1,3,1]","list":[)" + offers + "]}"), nullptr);
    const std::string grid =
        std::string(kArea) +
        "KvItemExchangeEvent(Clone)/ScrollView/Viewport/Content/KvGridItemExchange(Clone)/";
    for (int id = 1; id <= 4; ++id) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(Click(grid + "Offer" + std::to_string(id) + "/ButtonExchange"));
        RunFrames(1);
        auto* confirm = engine::SceneObject::FindFirst<PopupMessage>();
        ASSERT_NE(confirm, nullptr);
        engine::Destroy(confirm->sceneObject());
        RunFrames(1);
    }
}

TEST_F(KvExchangeTapsTest, TheSetChoiceIsMadeByTaps) {
    const std::string reward = "[6,200,1,6,201,1,6,202,1,6,203,1,6,203,1,6,202,1,6,201,1,6,200,1]";
    auto* panel = Load<KvEquipmentExchangeEvent>(
        R"({"list":[{"id":1,"remain":2,"fromItem":"[6,200,1,6,201,1]","toItem":")" + reward +
        R"(","urlNext":"e/{selectedItem}"}]})");
    ASSERT_NE(panel, nullptr);
    const std::string offer =
        std::string(kArea) + "KvEquipmentExchangeEvent(Clone)/ScrollView/Viewport/Content/Offer1/";
    // An empty output slot opens the choice (once chosen, its piece takes the tap and shows the item).
    for (const char* slot : {"SlotOutput3"}) {
        SCOPED_TRACE(slot);
        ASSERT_TRUE(Click(offer + slot));
        RunFor(0.5f);
        auto* popup = engine::SceneObject::FindFirst<PopupSelectEquipmentSet>();
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->_lstGoCell.size(), 2u);
        // Its title, close, list of sets and select button lie whole on the screen, apart.
        engine::SceneObject* content = popup->sceneObject()->FindChild("Content");
        ASSERT_NE(content, nullptr);
        EXPECT_EQ(screenboxes::Faults({{"title", content->FindChild("TextTitle")},
                                       {"close", content->FindChild("ButtonClose")},
                                       {"sets", content->FindChild("ScrollSets")},
                                       {"select", content->FindChild("ButtonSelect")}}),
                  std::vector<std::string>{});
        // The row's centre lies on one of its pieces (the tap reaches the piece): it still chooses the row.
        const std::string row =
            "PopupSelectEquipmentSet(Clone)/Content/ScrollSets/Viewport/Content/"
            "CellEquipmentSetSelect(Clone)";
        Click(row);
        EXPECT_TRUE(popup->_lstGoCell[0]->m_ToggleCheck->isOn());
        ASSERT_TRUE(Click("PopupSelectEquipmentSet(Clone)/Content/ButtonSelect"));
        RunFor(1.0f);
        EXPECT_EQ(engine::SceneObject::FindFirst<PopupSelectEquipmentSet>(), nullptr);
        KvCellEquipmentExchange* cell = panel->_listGoCellItem.at(0).get();
        ASSERT_TRUE(cell->_equipExchangeElm.m_ListDataPlayerSelected);
        EXPECT_EQ(cell->_equipExchangeElm.m_ListDataPlayerSelected->size(), 12u);
        EXPECT_EQ(cell->_equipExchangeElm.m_ListDataPlayerSelected->at(1), 200);
    }
    ASSERT_TRUE(Click(offer + "ButtonAction"));
    RunFrames(1);
    EXPECT_NE(engine::SceneObject::FindFirst<PopupMessage>(), nullptr);
}

}  // namespace
