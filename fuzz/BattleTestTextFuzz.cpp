// The second battle test scene's team text on any input, filled into two sides of six places: no side
// ever holds more than six heroes, every placed hero has its model, and a kept tier stays within 0-6.
#include <cstdlib>
#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "state/models/HeroModel.h"
#include "tools/BattleHeroTest.h"
#include "tools/BattleTestText.h"

namespace {

class Sides : public BattleTestText::Target {
public:
    bool AddHero(int side, std::shared_ptr<HeroModel> model) override {
        if (side < 0 || side > 1 || !model) std::abort();
        if (records[side].size() == 6) return false;
        auto record = std::make_shared<BattleHeroTest>();
        record->m_HeroModel = std::move(model);
        records[side].push_back(std::move(record));
        return true;
    }
    BattleHeroTest* Record(int side, size_t k) override {
        if (side < 0 || side > 1) std::abort();
        return k < records[side].size() ? records[side][k].get() : nullptr;
    }
    std::vector<std::shared_ptr<BattleHeroTest>> records[2];
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Restart();
    Sides sides;
    const bool whole = BattleTestText::Fill(fuzzsupport::Text(data, size), sides);
    if (size == 0 && whole) std::abort();
    for (const auto& side : sides.records) {
        if (side.size() > 6) std::abort();
        for (const auto& record : side) {
            if (!record->m_HeroModel) std::abort();
            if (record->tier < 0 || record->tier > BattleHeroTest::kMaxTier) std::abort();
            for (int i = BattleHeroTest::SKILL_DAMAGE; i < BattleHeroTest::POINT_COUNT; ++i)
                if (record->point[i] < 0) std::abort();
        }
    }
    fuzzsupport::Stop();
    return 0;
}
