#include "battle/replay/BattleReplayRun.h"

#include <chrono>
#include <utility>

#include "battle/record/ListBattleData.h"
#include "battle/replay/BattleArena.h"
#include "battle/replay/BattleScene.h"
#include "battle/ui/PopupBattleEnd.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "state/StaticData.h"

namespace BattleReplayRun {

Result Play(std::shared_ptr<ListBattleData> record, float step, long maxFrames) {
    Result result;
    // A record without battles leaves the scene on the empty field: nothing to play.
    if (!record || record->m_LstBattleData.empty()) {
        result.lines.push_back("no battle to play");
        result.finished = true;
        return result;
    }
    StaticData::m_ListBattleData = std::move(record);
    StaticData::m_SceneBackAfterBattle.clear();
    engine::SceneManager::LoadScene(BattleScene::kSceneName);
    const auto started = std::chrono::steady_clock::now();
    bool traced = false;
    PopupBattleEnd* popup = nullptr;
    while (result.frames < maxFrames) {
        engine::Engine::RunFrame(step);
        ++result.frames;
        // The arena exists once the scene is built; its loading starts with the scene's first update.
        if (!traced && BattleArena::m_Instance) {
            traced = true;
            BattleArena::m_Instance->m_TraceStart = engine::Time::timeAsDouble();
            BattleArena::m_Instance->m_Trace = [&result](const std::string& line) {
                result.lines.push_back(line);
            };
        }
        auto popups = engine::SceneObject::FindAll<PopupBattleEnd>();
        if (!popups.empty()) {
            popup = popups.front();
            break;
        }
    }
    result.logicSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!popup) {
        result.lines.push_back("unfinished after " + std::to_string(result.frames) + " frames");
        return result;
    }
    result.finished = true;
    auto text = [](const engine::Ref<engine::Text>& t) { return t ? t->text() : std::string(); };
    result.lines.push_back("result " + text(popup->m_TextBatleId) + " | damage " +
                           text(popup->m_TextTotalDamage) + " | power " + text(popup->m_TextPower1) + " vs " +
                           text(popup->m_TextPower2) + " | mvp " + text(popup->m_HeroMVPName));
    return result;
}

}  // namespace BattleReplayRun
