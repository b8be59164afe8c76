/*
 * Polls the battle arena and the scene for what began since the last call and turns it into
 * picture names. The weak reference tells battles apart without keeping one alive, and the result
 * screen is reported once per object.
 */
#include "kestrow/ReplayMoments.h"

#include <cstdio>

#include "battle/record/BattleData.h"
#include "battle/replay/BattleArena.h"
#include "battle/ui/PopupBattleEnd.h"
#include "engine/SceneObject.h"

namespace kestrow {

std::vector<std::string> ReplayMoments::TakeNew() {
    std::vector<std::string> names;
    BattleArena* arena = BattleArena::m_Instance;
    // A battle starts when its loading is over and its loop begins.
    if (arena && arena->m_LoopStarted && arena->m_CurrentBattleData &&
        arena->m_CurrentBattleData != m_battle.lock()) {
        m_battle = arena->m_CurrentBattleData;
        m_seenIndex = 0;
        names.push_back("Battle" + std::to_string(arena->m_CurrentBattleIndex + 1));
    }
    // The arena counts an event as it starts it.
    if (arena && arena->m_CurrentBattleData == m_battle.lock()) {
        for (; m_seenIndex < arena->m_BeIndex; ++m_seenIndex) {
            // The cap counts over all battles, while m_seenIndex restarts with each. Past the cap
            // the index still advances, so skipped events stay skipped. If m_BeIndex went from 2
            // to 4, this call names Event03 and Event04.
            if (m_events >= kEventPictures) continue;
            char name[48];
            std::snprintf(name, sizeof name, "Battle%d-Event%02d", arena->m_CurrentBattleIndex + 1,
                          m_seenIndex + 1);
            names.push_back(name);
            ++m_events;
        }
    }
    if (!m_result && !engine::SceneObject::FindAll<PopupBattleEnd>().empty()) {
        m_result = true;
        names.push_back("PopupBattleEnd");
    }
    return names;
}

}  // namespace kestrow
