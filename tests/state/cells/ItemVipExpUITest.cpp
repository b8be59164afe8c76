// The VIP-experience view: the amount, none, and the tap callback.
#include "state/cells/ItemVipExpUI.h"

#include <gtest/gtest.h>

#include <memory>

#include "state/ItemCellFixture.h"
#include "state/items/ItemVipExp.h"

namespace {

// Adds nothing to the shared fixture; it gives these tests their own suite name.
class ItemVipExpUITest : public ItemCellFixture {};

TEST_F(ItemVipExpUITest, AmountNoneAndTap) {
    auto* view = m_root->Add<ItemVipExpUI>();
    view->m_TextNumber = NewText("Number");
    auto vip = std::make_shared<ItemVipExp>();
    vip->m_ExpValue = 250;
    // The amount is set before the null call below, so the empty text at the end proves that the
    // old 250 was cleared.
    view->SetVipExp(vip);
    EXPECT_EQ(view->m_TextNumber->text(), "250");

    std::shared_ptr<ItemVipExp> tapped;
    view->SetClickCallback([&](std::shared_ptr<ItemVipExp> v) { tapped = std::move(v); });
    view->OnItemClick();
    // Checks identity: the callback gets the object that is being shown.
    EXPECT_EQ(tapped, vip);

    view->SetVipExp(nullptr);
    EXPECT_EQ(view->m_TextNumber->text(), "");
}

}  // namespace
