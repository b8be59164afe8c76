/*
 * Turns the server's number lists into fusion targets and finds them by key with one linear
 * search, which the const overload and the food lookup both go through.
 */
#include "items/fusion/FuseHeroSS.h"

#include <string>

#include "engine/Debug.h"
#include "net/proto/Messages.h"

FuseHeroSS::FuseHeroSS(const pbdson::ListCommonVector* lcv) {
    if (!lcv || lcv->aVector().empty() || lcv->aVector()[0].aLong().empty()) {
        engine::Debug::LogError("Null");
        return;
    }
    const auto& vectors = lcv->aVector();
    m_countDown = static_cast<int>(vectors[0].aLong()[0]);
    for (size_t v = 1; v < vectors.size(); ++v) {
        const auto& numbers = vectors[v].aLong();
        if (numbers.size() < 3) {
            engine::Debug::LogWarning("----- Fuse SS target skipped, numbers: " +
                                      std::to_string(numbers.size()));
            continue;
        }
        FuseHeroSSModel model;
        model.m_id = numbers[0];
        model.m_number = static_cast<int>(numbers[1]);
        model.m_maxnumber = static_cast<int>(numbers[2]);
        size_t end = numbers.size();
        // After the three leading numbers the rest is read in pairs. With 8 numbers 5 remain, so
        // end drops to 7 and the loop reads the pairs at 3 and 5; without this the last i + 1
        // would run past the vector.
        if ((end - 3) % 2 != 0) {
            engine::Debug::LogWarning("----- Fuse SS target " + std::to_string(model.m_id) +
                                      ": unpaired last number dropped");
            --end;
        }
        for (size_t i = 3; i < end; i += 2)
            model.m_lstFood.emplace_back(numbers[i], static_cast<int>(numbers[i + 1]));
        m_lstFuse.push_back(std::move(model));
    }
}

// The pointer leads into m_lstFuse itself, so raising m_number through it changes the stored
// status. Adding entries to the list can invalidate it.
FuseHeroSSModel* FuseHeroSS::GetInfoHeroFuse(int64_t key) {
    for (auto& model : m_lstFuse)
        if (model.m_id == key) return &model;
    return nullptr;
}

const FuseHeroSSModel* FuseHeroSS::GetInfoHeroFuse(int64_t key) const {
    return const_cast<FuseHeroSS*>(this)->GetInfoHeroFuse(key);
}

const FuseHeroSSModel::FoodList* FuseHeroSS::GetFoodOfHero(int64_t key) const {
    const FuseHeroSSModel* model = GetInfoHeroFuse(key);
    return model ? &model->m_lstFood : nullptr;
}
