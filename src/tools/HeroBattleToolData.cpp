/*
 * Keeps the tool roster in step with the server's replies. A status reply replaces the whole
 * status object, while a hero list passes through BuildHeroes and is then either appended to the
 * roster or used to replace entries already in it. The two Add overloads take finished models and
 * check them against the status's maximum, so they depend on a status having arrived first.
 */
#include "tools/HeroBattleToolData.h"

#include <algorithm>
#include <string>

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "frame/popups/Toast.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "state/models/HeroModel.h"

// The pointer array fixes which position fills which field, and the loop stops at the shorter of
// the two sides: {4, 20} gives numberHero 4 and maxHero 20 and leaves price at -1.
HeroBattleToolStatus::HeroBattleToolStatus(const pbdson::CommonVector& cv) {
    const auto& values = cv.aLong();
    int* fields[] = {&numberHero, &maxHero, &price};
    for (size_t i = 0; i < std::size(fields) && i < values.size(); ++i)
        *fields[i] = static_cast<int>(static_cast<int32_t>(values[i]));
}

bool HeroBattleToolData::SetStatus(const pbdson::CommonVector& cv) {
    if (cv.aLong().size() < 3) {
        engine::Debug::LogError("----- Tool battle status needs 3 numbers, got " +
                                std::to_string(cv.aLong().size()));
        return false;
    }
    // A new object is made instead of updating the old one, so a holder of the previous pointer
    // keeps the previous numbers.
    mStatus = std::make_shared<HeroBattleToolStatus>(cv);
    return true;
}

HeroBattleToolData::HeroList HeroBattleToolData::BuildHeroes(const pbdson::PbListHero& pb,
                                                             bool logKeys) const {
    engine::Debug::Log("----- Count inventory hero : " + std::to_string(pb.aHero().size()));
    HeroList out;
    for (const pbdson::PbHero& pbHero : pb.aHero()) {
        if (logKeys) engine::Debug::Log(std::to_string(pbHero.heroId()));
        std::shared_ptr<HeroModel> hero = DbManager::GetInstance().GetHeroModelCopy(pbHero.heroId());
        if (!hero) {
            engine::Debug::Log("HeroList - Invalid hero key: " + std::to_string(pbHero.heroId()));
            continue;
        }
        hero->ImportFromPbHero(pbHero);
        out.push_back(std::move(hero));
    }
    return out;
}

void HeroBattleToolData::BattleTestListAdd(const pbdson::PbListHero& pb) {
    HeroList built = BuildHeroes(pb, true);
    engine::Debug::Log("----- Tool heroes built: " + std::to_string(built.size()));
    m_Heroes->insert(m_Heroes->end(), built.begin(), built.end());
    if (mStatus) mStatus->SetNumberHero(static_cast<int>(m_Heroes->size()));
}

void HeroBattleToolData::UpdateEquipment(const pbdson::PbListHero& pb) {
    for (std::shared_ptr<HeroModel>& hero : BuildHeroes(pb, false)) {
        // The roster slot gets a new pointer, so code still holding the old model does not see the
        // new equipment.
        auto it = std::find_if(m_Heroes->begin(), m_Heroes->end(),
                               [&](const auto& h) { return h && h->m_HeroId == hero->m_HeroId; });
        if (it != m_Heroes->end()) *it = std::move(hero);
    }
}

void HeroBattleToolData::Add(std::shared_ptr<HeroModel> hero) {
    // Without a status the maximum is -1 and even an empty roster refuses the hero. With a maximum
    // of 20, the twentieth hero is accepted and the next one refused.
    if (static_cast<int>(m_Heroes->size()) >= MaxHero()) {
        Toast::ShowToast(kToastOutRange);
        return;
    }
    m_Heroes->push_back(std::move(hero));
}

void HeroBattleToolData::Add(const HeroList& heroes) {
    if (static_cast<int>(m_Heroes->size() + heroes.size()) >= MaxHero()) {
        Toast::ShowToast(kToastOutRange);
        return;
    }
    m_Heroes->insert(m_Heroes->end(), heroes.begin(), heroes.end());
}

void HeroBattleToolData::RemoveHeroByID(int64_t idHero) {
    // Removes every entry with the id, not just the first; null entries stay.
    std::erase_if(*m_Heroes, [idHero](const auto& h) { return h && h->m_HeroId == idHero; });
}
