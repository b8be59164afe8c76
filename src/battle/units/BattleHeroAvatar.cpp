/*
 * Dresses a cat figure from the gene ids of a battle record, spreading the work over several
 * frames. SetGen stores the ids as part records and, once the component is awake, ChangeBody
 * starts the Dress routine. That routine builds sprites layer by layer and hands them to the equip
 * system in the order body, shirt, gene parts, then finishes with Done. The SetGen overloads
 * taking a skeleton must be used when the figure changes, since they give the equip system its
 * skeleton data and material. m_InStep keeps the equip system's own callback from restarting the
 * routine in mid-call.
 */
#include "battle/units/BattleHeroAvatar.h"

#include <string>
#include <vector>

#include "battle/record/HeroBattleInfo.h"
#include "content/DbManager.h"
#include "engine/AnimationState.h"
#include "engine/CanvasSkeleton.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/WorldSkeleton.h"
#include "heroes/EquipSystem.h"
#include "heroes/PartCat.h"
#include "heroes/PartCatUtilNew.h"

namespace {

// The result is a private copy, so it stays valid whatever happens to the table. An id without a
// record gives null, which Dress skips.
std::shared_ptr<const PartCat> GeneRecord(int genId) {
    const PartCat* part = DbManager::GetInstance().GetPartCatByGen(genId);
    return part ? std::make_shared<const PartCat>(*part) : nullptr;
}

// Unlisted kinds and weapon classes keep the asset's first type.
EquipType TypeOfPart(const PartCat& part) {
    EquipType type = EquipType::Hat;
    if (!EquipTypeOfPart(part.mPart, part.mClass, type)) type = EquipType::Hat;
    return type;
}

}  // namespace

// Before this, SetGen only stores its values; dressing then waits for a later ChangeBody, for
// instance from the skin callback.
void BattleHeroAvatar::Awake() { isStarted = true; }

void BattleHeroAvatar::Start() {
    if (!equipSystem) return;
    engine::Ref<BattleHeroAvatar> self(this);
    // The callback can outlive this component, so it tests the reference before using it.
    equipSystem->SetCallBack([self] {
        if (self) self->OnSkinReady();
    });
}

void BattleHeroAvatar::OnSkinReady() {
    // A callback raised inside Equip or Done would otherwise stop the very routine that is making
    // the call.
    if (m_InStep) return;
    ChangeBody();
}

void BattleHeroAvatar::SetGen(engine::WorldSkeleton& skeleton, const HeroBattleInfo& heroInfo) {
    if (EquipSystem* system = equipSystem.get()) {
        system->Clear();
        system->skeletonDataAsset = skeleton.skeletonData();
        system->sourceMaterial = skeleton.material();
    }
    SetGen(heroInfo);
}

void BattleHeroAvatar::SetGen(engine::CanvasSkeleton& skeleton, const HeroBattleInfo& heroInfo) {
    if (EquipSystem* system = equipSystem.get()) {
        system->Clear();
        system->skeletonDataAsset = skeleton.skeletonData();
        system->sourceMaterial = skeleton.material();
    }
    SetGen(heroInfo);
}

void BattleHeroAvatar::SetGen(const HeroBattleInfo& mHeroInfo) {
    isMixGen = true;
    // With -1 turned into 0, a body is dressed on every pass started from here. shirtID is kept as
    // it comes, so -1 still means no shirt.
    bodyColor = mHeroInfo.bodyColor == -1 ? 0 : mHeroInfo.bodyColor;
    const int factionValue = static_cast<int>(mHeroInfo.m_Faction);
    std::string name = "Kestrow";
    for (int value : {bodyColor, mHeroInfo.shirtID, mHeroInfo.genEar, mHeroInfo.genHat, mHeroInfo.genMouth,
                      mHeroInfo.genTail, mHeroInfo.genEye, mHeroInfo.genWeapon, factionValue}) {
        name += "_" + std::to_string(value);
    }
    sceneObject()->SetName(name);
    shirtID = mHeroInfo.shirtID;
    genEar = GeneRecord(mHeroInfo.genEar);
    genHat = GeneRecord(mHeroInfo.genHat);
    genMouth = GeneRecord(mHeroInfo.genMouth);
    genTail = GeneRecord(mHeroInfo.genTail);
    genEye = GeneRecord(mHeroInfo.genEye);
    genWeapon = GeneRecord(mHeroInfo.genWeapon);
    faction = factionValue;
    if (isStarted) ChangeBody();
}

void BattleHeroAvatar::ChangeBody() {
    // Two passes must not feed the equip system in turns. No wait lies between setting and
    // clearing m_InStep, so a stop here can't leave it set.
    if (IsDressing()) StopCoroutine(m_Dressing);
    m_Dressing = StartCoroutine(Dress());
}

std::shared_ptr<engine::Sprite> BattleHeroAvatar::MakeSprite(const PartCat& part, int groupIndex) const {
    const auto& group = part.lstGroupLayer[static_cast<size_t>(groupIndex)];
    auto texture = PartCatUtilNew::Instance().LoadPartLayerWithColor(part, group.name, faction, bodyColor);
    // A null sprite still takes its place in the caller's list, which keeps sprite i matched to
    // layer group i.
    if (!texture) return nullptr;
    const engine::Rect whole{0, 0, static_cast<float>(texture->width()),
                             static_cast<float>(texture->height())};
    return engine::Sprite::Create(texture, whole, {0.5f, 0.5f}, 100, 1, engine::SpriteMeshType::FullRect);
}

void BattleHeroAvatar::ChangeGen(const PartCat& part) {
    auto asset = std::make_shared<EquipAsset>();
    asset->equipType = TypeOfPart(part);
    for (int i = 0; i < static_cast<int>(part.lstGroupLayer.size()); ++i)
        asset->sprite.push_back(MakeSprite(part, i));
    if (EquipSystem* system = equipSystem.get()) {
        m_InStep = true;
        system->Equip(asset);
        m_InStep = false;
    }
}

engine::Routine BattleHeroAvatar::Dress() {
    if (!isMixGen) co_return;
    engine::CanvasSkeleton* canvas = sceneObject()->Get<engine::CanvasSkeleton>();
    if (canvas) {
        // Canvas figures are invisible while half dressed, with the loading skeleton shown
        // instead; world figures have no such cover.
        canvas->SetColor({0, 0, 0, 0});
        if (engine::CanvasSkeleton* loading = m_SkeletonLoading.get()) {
            loading->sceneObject()->SetActive(true);
            if (!loading->state()) loading->Initialize();
            if (engine::AnimationState* state = loading->state()) state->SetAnimation(0, "animation", true);
        }
    }
    co_await engine::WaitForEndOfFrame{};

    if (bodyColor != -1) {
        // A copy: the compositor's body record may be reloaded while this runs.
        const PartCat body = PartCatUtilNew::Instance().mPartCatBody;
        auto asset = std::make_shared<EquipAsset>();
        asset->equipType = EquipType::Body;
        for (int i = 0; i < static_cast<int>(body.lstGroupLayer.size()); ++i) {
            asset->sprite.push_back(MakeSprite(body, i));
            // One body layer is made per frame, and Equip follows only when the list is complete.
            co_await engine::WaitForEndOfFrame{};
        }
        if (EquipSystem* system = equipSystem.get()) {
            m_InStep = true;
            system->Equip(asset);
            m_InStep = false;
        }
        co_await engine::WaitForEndOfFrame{};
    }

    if (shirtID != -1) {
        const auto& shirts = DbManager::GetInstance().lstGenShirt;
        // An id past the end falls back to the first shirt: with 12 shirts, 12 becomes 0. With an
        // empty list the second test fails and no shirt is put on.
        if (shirtID >= static_cast<int>(shirts.size())) shirtID = 0;
        if (shirtID >= 0 && shirtID < static_cast<int>(shirts.size())) {
            const PartCat shirt = shirts[static_cast<size_t>(shirtID)];
            ChangeGen(shirt);
        }
        co_await engine::WaitForEndOfFrame{};
    }

    // The list shares ownership, so a SetGen during a wait can't free the part records being
    // walked.
    const std::vector<std::shared_ptr<const PartCat>> parts{genEar,  genHat, genMouth,
                                                            genTail, genEye, genWeapon};
    for (const auto& part : parts) {
        if (!part) continue;
        ChangeGen(*part);
        co_await engine::WaitForEndOfFrame{};
    }

    if (EquipSystem* system = equipSystem.get()) {
        m_InStep = true;
        system->Done();
        m_InStep = false;
    }
    if (canvas) {
        canvas->SetColor({1, 1, 1, 1});
        if (engine::CanvasSkeleton* loading = m_SkeletonLoading.get())
            loading->sceneObject()->SetActive(false);
    }
}
