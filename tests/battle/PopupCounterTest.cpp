// The buff and debuff legend: rows from the two tables, and the opener's callbacks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleScreensFixture.h"
#include "battle/ui/PopupCounter.h"
#include "content/DbManager.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

namespace {

using engine::Ref;

// Runs the legend popup on the shared battle screen fixture and reads the two lists back through
// their cells.
class PopupCounterTest : public BattleScreensFixture {
protected:
    template <class Cell>
    static std::vector<std::string> Shown() {
        // Takes the description of each active cell in the order FindAll returns them. A cell that
        // is off, or sits under a parent that is off, is left out, so the result holds only what
        // the popup displays.
        std::vector<std::string> texts;
        for (auto* cell : engine::SceneObject::FindAll<Cell>())
            if (cell->sceneObject()->activeInHierarchy()) texts.push_back(cell->m_Desc->text());
        return texts;
    }
};

TEST_F(PopupCounterTest, TheListsShowEveryBuffAndDebuffWithItsIcon) {
    auto icon = std::make_shared<engine::Sprite>();
    // The last part of this path equals the imgUrl of the buff rows below; that is how their cells
    // reach the icon compared at the end.
    engine::Resources::Register<engine::Sprite>("Images/Battle/IconBuff/atk_up", icon);
    DbManager& db = DbManager::GetInstance();
    for (const char* d : {"Attack up", "Armor up"}) {
        auto row = std::make_shared<DbBuff>();
        row->imgUrl = "atk_up";
        row->desc = d;
        db.lstBuff.push_back(row);
    }
    auto debuff = std::make_shared<DbDeBuff>();
    // No sprite is registered for this name here: the cell must still show its text and leave the
    // sprite null.
    debuff->imgUrl = "missing";
    debuff->desc = "Stun";
    db.lstDeBuff.push_back(debuff);

    Ref<PopupCounter> popup(PopupCounter::ShowUp());
    ASSERT_TRUE(popup);
    RunFrames(2);
    EXPECT_EQ(Shown<CellCounterHieuUng>(), (std::vector<std::string>{"Attack up", "Armor up"}));
    EXPECT_EQ(Shown<CellCouterDebuff>(), std::vector<std::string>{"Stun"});
    EXPECT_EQ(engine::SceneObject::FindAll<CellCounterHieuUng>()[0]->m_Icon->sprite(), icon);
    EXPECT_EQ(engine::SceneObject::FindAll<CellCouterDebuff>()[0]->m_Icon->sprite(), nullptr);
}

TEST_F(PopupCounterTest, EmptyTablesGiveTwoEmptyListsAndTheCallbacksRunOnOpenAndClose) {
    std::vector<std::string> calls;
    Ref<PopupCounter> popup(PopupCounter::ShowUp());
    ASSERT_TRUE(popup);
    // Both callbacks are set after ShowUp has returned, so a popup that reported its showing only
    // inside ShowUp would record nothing here.
    popup->SetShowPopupCb([&] { calls.push_back("shown"); });
    popup->m_PopupCloseCb = [&] { calls.push_back("closed"); };
    RunFrames(2);
    EXPECT_TRUE(Shown<CellCounterHieuUng>().empty());
    EXPECT_TRUE(Shown<CellCouterDebuff>().empty());
    // Only the opening has been reported so far; the close callback must wait for the button.
    EXPECT_EQ(calls, std::vector<std::string>{"shown"});
    EXPECT_TRUE(Click("PopupCounter(Clone)/Content/ButtonClose"));
    RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"shown", "closed"}));
    // The Ref turns false once the popup's object is destroyed, one frame after the click.
    EXPECT_FALSE(popup);
}

}  // namespace
