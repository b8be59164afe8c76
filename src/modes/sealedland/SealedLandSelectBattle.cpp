/*
 * Drives a wheel of six factions and opens the level list of the selected one. SetPanelData stores
 * the levels, picks the starting index and sets the wheel to it; the arrow clicks then step the
 * static m_CurrentFactionIndex and call Turn, which animates wheel, centre picture and labels. The
 * index runs from 1 to 6 and outlives the object, so array access subtracts one. A list due to
 * reopen on Start waits for the reward tables, and ProcessKEvent opens it once they are read.
 */
#include "modes/sealedland/SealedLandSelectBattle.h"

#include <algorithm>
#include <string>

#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "frame/utils/UtilsScene.h"
#include "modes/sealedland/PanelCenterSealedLand.h"
#include "modes/sealedland/SealedLandFactions.h"
#include "modes/sealedland/SealedLandRewardMng.h"
#include "modes/sealedland/SealedLandScene.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "state/models/HeroFaction.h"

int SealedLandSelectBattle::m_CurrentFactionIndex = 1;
int SealedLandSelectBattle::factionLevel = 1;

namespace {
// Index 1 rests at 0 degrees and index 4 at 180.
constexpr float kDegreesPerFaction = 60.f;
}  // namespace

void SealedLandSelectBattle::ResetStatics() {
    m_CurrentFactionIndex = 1;
    factionLevel = 1;
}

void SealedLandSelectBattle::Start() {
    MonoEventHandler::Start();
    if (m_BtnBuyChallenge) m_BtnBuyChallenge->SetActive(false);
    if (m_BtnBuySmash) m_BtnBuySmash->SetActive(false);
    if (!SealedLandRewardMng::Instance().HasLoadedData() && m_DataSender) m_DataSender->SealedLandGetReward();
    m_PlayedCenterAnimation = SealedLandFactions::AtIndex(m_CurrentFactionIndex).idleAnimation;
    if (SealedLandScene::StoredListLevel() == SealedLandScene::PANEL_LIST_LEVEL_ACTIVE) {
        // Without the reward tables the list cannot be built yet: the wheel stays until they come.
        if (SealedLandRewardMng::Instance().HasLoadedData())
            ShowPanelListLevel();
        else
            m_OpenListWhenLoaded = true;
    }
}

void SealedLandSelectBattle::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId != DataSender::SEALED_LAND_REWARD) return;
    auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    // A reply that cannot be read leaves m_OpenListWhenLoaded set, so a later good one can still
    // open the list.
    if (!reply || !SealedLandRewardMng::Instance().ReadRewardFromServer(*reply)) return;
    if (m_OpenListWhenLoaded) {
        m_OpenListWhenLoaded = false;
        ShowPanelListLevel();
    }
}

void SealedLandSelectBattle::SetPanelData(int lvAbyss, int lvShadow, int lvFortress, int lvForest, int lvDark,
                                          int lvLight, int limit) {
    totalLevelShow = limit;
    m_levelAbyss = lvAbyss;
    m_levelShadow = lvShadow;
    m_levelFortress = lvFortress;
    m_levelForest = lvForest;
    m_levelDark = lvDark;
    m_levelLight = lvLight;
    m_ArrFactionLevel = {lvAbyss, lvShadow, lvFortress, lvForest, lvDark, lvLight};
    for (size_t i = 0; i < m_lstTextLevel.size() && i < m_ArrFactionLevel.size(); ++i) {
        if (!m_lstTextLevel[i]) continue;
        // std::clamp needs a lower bound no greater than the upper, hence the inner max for a
        // limit of 0. With a limit of 30, level 45 shows as 30/30, while the stored level stays
        // 45.
        const int shown = std::clamp(m_ArrFactionLevel[i], 1, std::max(1, totalLevelShow));
        m_lstTextLevel[i]->SetText(std::to_string(shown) + "/" + std::to_string(totalLevelShow));
    }
    // Under any other stored value the kept index stands, so a reopened list belongs to the
    // faction chosen before. The strict comparison gives ties to the earlier faction: levels 3, 7,
    // 7, 1, 1, 1 select index 2.
    if (SealedLandScene::StoredListLevel() == SealedLandScene::PANEL_LIST_LEVEL_DISABLE) {
        int best = 0;
        for (int i = 1; i < SealedLandFactions::kCount; ++i)
            if (m_ArrFactionLevel[static_cast<size_t>(i)] > m_ArrFactionLevel[static_cast<size_t>(best)])
                best = i;
        m_CurrentFactionIndex = best + 1;
    }
    if (m_GoRotate)
        m_GoRotate->transform()->SetLocalEulerAngles(
            {0, 0, static_cast<float>(m_CurrentFactionIndex - 1) * kDegreesPerFaction});
    // World angles rather than local ones keep the labels upright whatever the wheel's angle.
    for (auto& holder : P_text)
        if (holder) holder->transform()->SetEulerAngles({0, 0, 0});
    // Shown first: the centre's fade does not run on an inactive picture.
    sceneObject()->SetActive(true);
    SetCenter();
}

HeroFaction SealedLandSelectBattle::GetFactionSelected() const {
    return m_ListSealedFaction[static_cast<size_t>(std::clamp(m_CurrentFactionIndex, 1, 6) - 1)];
}

void SealedLandSelectBattle::ShowPanelListLevel() {
    const HeroFaction faction = GetFactionSelected();
    const auto& reward = SealedLandRewardMng::Instance().GetRewardForFaction(faction);
    factionLevel = m_ArrFactionLevel[static_cast<size_t>(std::clamp(m_CurrentFactionIndex, 1, 6) - 1)];
    engine::Debug::Log("--- Show faction: " + std::string(HeroFactionName(faction)) +
                       " with level:" + std::to_string(factionLevel));
    if (m_GoBoxFactionLevel) {
        m_GoBoxFactionLevel->SetActive(true);
        if (auto* panel = m_GoBoxFactionLevel->Get<PanelCenterSealedLand>())
            panel->ShowPanelContent(reward, factionLevel, faction, totalLevelShow);
    }
    sceneObject()->SetActive(false);
}

void SealedLandSelectBattle::SetCenter() {
    const SealedLandFactionRow& row = SealedLandFactions::AtIndex(m_CurrentFactionIndex);
    m_PlayedCenterAnimation = row.idleAnimation;
    if (!m_ImageCenter) return;
    // If the picture fails to load, the previous one stays and the fade still runs.
    if (auto sprite = Utils::createSprite(row.picture)) m_ImageCenter->SetSprite(sprite);
    engine::Color c = m_ImageCenter->color();
    c.a = kFadeFrom;
    m_ImageCenter->SetColor(c);
    engine::tween::Fade(m_ImageCenter.get(), 1.f, TIME_ROTATE);
}

// Expects the caller to have stepped the index already; wraps it, then starts the wheel at the
// angle of the index just left. From 3 to 2 the wheel goes from 120 to 60, from 3 to 4 from 120 to
// 180. From 6 to 1 it goes from -60, the same pose as 300, to 0, so it never spins back.
void SealedLandSelectBattle::Turn(int direction) {
    if (m_CurrentFactionIndex > SealedLandFactions::kCount) m_CurrentFactionIndex = 1;
    if (m_CurrentFactionIndex < 1) m_CurrentFactionIndex = SealedLandFactions::kCount;
    SetCenter();
    if (m_GoRotate) {
        // A tween left from an earlier click would compete with the new one for the angle.
        engine::Tweens::KillAll(m_GoRotate.get());
        const float index = static_cast<float>(m_CurrentFactionIndex);
        const float from = direction == DIRECTION_NEXT ? index * kDegreesPerFaction
                                                       : index * kDegreesPerFaction - 2 * kDegreesPerFaction;
        m_GoRotate->transform()->SetLocalEulerAngles({0, 0, from});
        engine::tween::Rotate(m_GoRotate->transform(),
                              {0, 0, from - kDegreesPerFaction * static_cast<float>(direction)}, TIME_ROTATE);
    }
    engine::Ref<SealedLandSelectBattle> self(this);
    // The glow comes 0.2 s after the labels start to straighten. It reads the index when it fires,
    // so after quick clicks it names the latest faction.
    After(kLabelDelay, [self] {
        if (!self) return;
        for (auto& holder : self->P_text)
            if (holder) engine::tween::Rotate(holder->transform(), {0, 0, 0}, TIME_ROTATE);
        self->After(kGlowDelay, [self] {
            if (self)
                self->m_PlayedGlowAnimation =
                    SealedLandFactions::AtIndex(m_CurrentFactionIndex).activeAnimation;
        });
    });
}

void SealedLandSelectBattle::ButtonPrevFactionClick() {
    // Previous raises the index and next lowers it; the start angles in Turn depend on this
    // pairing.
    ++m_CurrentFactionIndex;
    Turn(DIRECTION_PRE);
}

void SealedLandSelectBattle::ButtonNextFactionClick() {
    --m_CurrentFactionIndex;
    Turn(DIRECTION_NEXT);
}

void SealedLandSelectBattle::SetDirectionFactionButtonClick(int value) {
    if (value == -1) ButtonNextFactionClick();
    if (value == 1) ButtonPrevFactionClick();
}

void SealedLandSelectBattle::SetDirectionFactionButtonDoubleClick(int value) {
    SetDirectionFactionButtonClick(value);
    engine::Ref<SealedLandSelectBattle> self(this);
    // The second step starts from the index the first one left: value 1 at index 2 gives 3, then
    // 4.
    After(0, [self, value] {
        if (self) self->SetDirectionFactionButtonClick(value);
    });
}

void SealedLandSelectBattle::ButtonShowLevelFactionClick() { ShowPanelListLevel(); }
