#include "state/models/BossObject.h"

#include <numeric>

#include "content/DbManager.h"
#include "state/models/HeroModel.h"
#include "state/models/LineupData.h"
#include "state/models/MonsterModel.h"

namespace {
constexpr size_t kSlots = 6;
}

int64_t BossObject::CaculatingBossHp() const {
    return std::accumulate(currHp.begin(), currHp.end(), int64_t{0});
}

std::shared_ptr<LineupData> BossObject::ToLineupData() const {
    if (bossIds.empty()) return nullptr;
    std::vector<std::shared_ptr<HeroModel>> slots;
    for (size_t i = 0; i < kSlots; ++i) slots.push_back(HeroModel::GenNullHeroModel());

    const DbManager& db = DbManager::GetInstance();
    for (size_t i = 0; i < bossIds.size() && i < kSlots; ++i) {
        if (i >= levelBoss.size() || i >= currHp.size() || i >= hp.size()) break;
        auto monster = db.GetMonsterModelCopy(bossIds[i]);
        if (!monster) continue;
        // A full HP of 0 would divide by zero; such a boss shows as defeated.
        if (hp[i] == 0) continue;
        // Single precision, truncated toward zero: 1 of 1000 shows as 0 and leaves the slot empty.
        const float ratio = static_cast<float>(currHp[i]) * 100.0f / static_cast<float>(hp[i]);
        if (!(ratio >= 1.0f)) continue;
        const int percent = ratio >= 2147483647.0f ? 2147483647 : static_cast<int>(ratio);
        auto hero = db.GetHeroModelCopy(monster->m_HeroLink);
        if (!hero) continue;
        hero->m_Level = levelBoss[i];
        hero->SetHpPercent(percent);
        slots[i] = hero;
    }
    return std::make_shared<LineupData>(power, std::move(slots));
}
