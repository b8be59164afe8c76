#pragma once
// The shard fusion panel: the output card and its two input cards with held/needed counts, and the
// batch counter (1 to 100) whose Fuse asks the server to make that many batches (150).
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {
class InputField;
class Text;
class TreeBuilder;
}  // namespace engine
class ItemShard;
class ItemShardUI;

class BoxFusingShard : public engine::Behaviour {
public:
    static constexpr int kMaxBatches = 100;
    static constexpr engine::Color kEnough{56 / 255.f, 1, 0, 1};
    static constexpr engine::Color kShort{1, 81 / 255.f, 81 / 255.f, 1};
    static constexpr const char* kNotEnoughToast = "Not enough resource!";
    static constexpr const char* kInvalidNumberToast = "Invalid number";

    // The box's widgets on b, whose path from the template root is path ("" for the root).
    static void Build(engine::TreeBuilder& b, const std::string& path);
    // The faction cards: 4 stars (2000n) and 5 stars (3000n); 3000n and 2000n are of one faction.
    static constexpr std::array<int, 6> lstItemShardHero4Star{20001, 20002, 20003, 20004, 20005, 20006};
    static constexpr std::array<int, 6> lstItemShardHero5Star{30001, 30002, 30003, 30004, 30005, 30006};
    static bool IsFourStarOutput(int key) {
        return std::find(lstItemShardHero4Star.begin(), lstItemShardHero4Star.end(), key) !=
               lstItemShardHero4Star.end();
    }
    static bool IsFiveStarOutput(int key) {
        return std::find(lstItemShardHero5Star.begin(), lstItemShardHero5Star.end(), key) !=
               lstItemShardHero5Star.end();
    }

    void LoadFusingShardData(std::shared_ptr<ItemShard> itemOuput, std::shared_ptr<ItemShard> itemInput1,
                             std::shared_ptr<ItemShard> itemInput2);
    void SetNumberItemOut(int numItemOut);
    void SetSliderItemInput(int numOutput, int numInputCostPerItem_1, int numInputCostPerItem_2,
                            int numItemInventory_1, int numItemInventory_2);
    void FieldNumItemOutChanged();
    void ButtonPlusClick();
    void ButtonMinusClick();
    void ButtonFusingClick();

    engine::Ref<ItemShardUI> m_ItemOutPut;
    engine::Ref<ItemShardUI> m_ItemInput_1;
    engine::Ref<ItemShardUI> m_ItemInput_2;
    engine::Ref<engine::Text> m_TextInput_1;
    engine::Ref<engine::Text> m_TextInput_2;
    engine::Ref<engine::Text> m_TextOutput;
    engine::Ref<engine::InputField> m_FieldNumItemOutput;
    int m_NumberItemInputInBag_1 = 0;
    int m_NumberItemInputInBag_2 = 0;
    int m_InputCost_1 = 0;
    int m_InputCost_2 = 0;
    int m_OutputNum = 0;
    static constexpr std::array<int, 2> m_LstCostShard4Star{60, 900};
    static constexpr std::array<int, 2> m_LstCostShard5Star{50, 90};
    static constexpr std::array<int, 2> m_LstNumItemOut{30, 50};
    std::shared_ptr<ItemShard> m_ItemShardOutput;

private:
    void ShowCells(bool on);
};
