/*
 * Turns one CellBattleData into a visible row. Names and avatars come from the two player infos,
 * with fallbacks when one is missing, and the heads are instantiated one by one under each side's
 * group. Init also stores the callback that a tap runs to open the detail popup. Heads are added
 * and old ones are not removed, so Init expects a fresh row.
 */
#include "battle/ui/CellBattle.h"

#include <vector>

#include "battle/record/BattlePointDetail.h"
#include "battle/record/ListBattleData.h"
#include "battle/ui/PopupBattleDetail.h"
#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/texts/PlayerText.h"
#include "heroes/HeroHeadUI.h"
#include "heroes/PlayerAvatar.h"
#include "state/models/HeroModel.h"

void HeroLineUpInBattleDetail::SetHeroModel(const HeroModel* hm) {
    if (m_HeroHeadUI) m_HeroHeadUI->SetHeroModel(hm, false);
}

void HeroLineUpInBattleDetail::SetMaterial(const std::string& path) {
    // "None" names no material: the head keeps the default one, with no look-up.
    if (!m_HeroHeadUI) return;
    if (path == CellBattle::kMaterialNormal)
        m_HeroHeadUI->ClearMaterial();
    else
        m_HeroHeadUI->SetMaterialGrayHeroHead(path);
}

void CellBattle::Init(const CellBattleData& data) {
    // The index counts from 0: the first battle, index 0, reads "Round 1".
    if (m_BattleMatchNum) m_BattleMatchNum->SetText("Round " + std::to_string(data.m_index + 1));

    if (data.m_AtkInfo) {
        PlayerText::SetPlain(m_HeroNameAttacker.get(), data.m_AtkInfo->m_PlayerName);
        if (m_AvatarAttacker)
            m_AvatarAttacker->SetAvatarInfo(data.m_AtkInfo->m_TypeAvatar, data.m_AtkInfo->m_AvatarId,
                                            data.m_AtkInfo->m_Level);
    } else {
        // The missing attacker's avatar is hidden altogether, while a missing defender below keeps
        // its avatar in the empty state.
        if (m_HeroNameAttacker) m_HeroNameAttacker->SetText("Attacker");
        if (m_AvatarAttacker) m_AvatarAttacker->sceneObject()->SetActive(false);
    }
    if (data.m_DefInfo) {
        PlayerText::SetPlain(m_HeroNameDefender.get(), data.m_DefInfo->m_PlayerName);
        if (m_AvatarDefender) {
            m_AvatarDefender->SetAvatarInfo(data.m_DefInfo->m_TypeAvatar, data.m_DefInfo->m_AvatarId,
                                            data.m_DefInfo->m_Level);
            m_AvatarDefender->SetAvatarFrame(data.m_DefInfo->m_AvatarFrameId);
        }
    } else {
        if (m_HeroNameDefender) m_HeroNameDefender->SetText("Defender");
        if (m_AvatarDefender) m_AvatarDefender->SetEmpty();
    }

    auto addHeads = [](const std::shared_ptr<const engine::Template>& prefab,
                       const engine::Ref<engine::SceneObject>& group,
                       const std::vector<std::shared_ptr<HeroBattlePointDetail>>& heroes, bool grey) {
        if (!prefab) return;
        // A null hero still gets a head, with a null model, so the line-up keeps one head per
        // entry.
        for (const auto& hero : heroes) {
            engine::SceneObject* go = engine::Instantiate(prefab, group.get());
            // Switched on explicitly, so a template kept inactive still gives a visible head.
            go->SetActive(true);
            auto* head = go->Get<HeroLineUpInBattleDetail>();
            if (!head) continue;
            head->SetHeroModel(hero ? hero->m_HeroModel.get() : nullptr);
            head->SetMaterial(grey ? kMaterialGrey : kMaterialNormal);
        }
    };
    if (data.m_BattlePoint) {
        // Team 1 is the attacker. The two flags are opposites, so exactly one side is grey: a team
        // 1 win greys the defenders.
        addHeads(m_PrefabHeroAttacker, m_GoGroupAttacker, data.m_BattlePoint->m_LstBattlePointAttacker,
                 !data.isTeam1Win);
        addHeads(m_PrefabHeroDefender, m_GoGroupDefender, data.m_BattlePoint->m_LstBattlePointDefender,
                 data.isTeam1Win);
    }

    // The callback owns a share of the detail and does not refer to data, which may be gone by the
    // time of the tap. With a null detail, ShowUp opens nothing.
    std::shared_ptr<BattlePointDetail> point = data.m_BattlePoint;
    cb = [point] { PopupBattleDetail::ShowUp(point); };
}

void CellBattle::OnClickBattleDetail() {
    // Calling an empty std::function throws, so a tap before Init is ignored.
    if (cb) cb();
}
