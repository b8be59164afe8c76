/*
 * Shows a MineModel as an empty pit, a working mine or a mine ready to collect, and turns clicks
 * into popups or a collect request. InitMine does the whole drawing and is run again after each
 * change, with the look of each kind taken from one table. The model is shared, not copied, so
 * changes made here are seen by its other holders.
 */
#include "campaign/MineController.h"

#include "campaign/CelestialModel.h"
#include "campaign/CelestialScene.h"
#include "campaign/island/PopupMakeBuilding.h"
#include "campaign/island/PopupUpgradeMine.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/utils/UtilsScene.h"
#include "requests/DataSender.h"

namespace {

void SetActive(const engine::Ref<engine::SceneObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// One row per mine kind; a new kind needs a row here, or LookOf returns null and the mine gets no
// decor and no unit icon.
struct MineLook {
    int type;
    bool decor1, decor2;
    const char* sprite;  // null: the shrine's skeleton instead
    const char* unit;
    const char* anim;
};
constexpr MineLook kLooks[] = {
    {CelestialModel::TYPE_MINE_GOLD, true, false, "coppermine", "Images/Common/icon_gold", "Worker"},
    {CelestialModel::TYPE_MINE_GEM, false, true, "goldmine", "Images/Common/icon_gem", "Worker"},
    {CelestialModel::TYPE_MINE_SHRINE, false, false, nullptr, "Images/Common/icon_magic_dust", "Glass"},
};

const MineLook* LookOf(int type) {
    for (const MineLook& look : kLooks)
        if (look.type == type) return &look;
    return nullptr;
}

}  // namespace

// A null model is ignored and the pit keeps its earlier one. Kinds below 1 are empty pits: the
// marker shows, the building and icon are hidden, and the rest is skipped.
void MineController::InitMine(std::shared_ptr<MineModel> model) {
    if (!model) return;
    mineModel = std::move(model);
    const MineModel& mine = *mineModel;
    if (m_TextName) m_TextName->SetText(mine.GetMineName());
    if (mine.m_TypeMine < 1) {
        SetActive(m_Progress, false);
        SetActive(m_Local, true);
        if (m_IconMine) m_IconMine->sceneObject()->SetActive(false);
        SetActive(m_GoBuilding, false);
        return;
    }
    SetActive(m_Local, false);
    if (m_IconMine) m_IconMine->sceneObject()->SetActive(true);
    SetActive(m_GoBuilding, true);
    const MineLook* look = LookOf(mine.m_TypeMine);
    // An unknown kind has no look, which switches both decors off.
    SetActive(m_Decor_1, look && look->decor1);
    SetActive(m_Decor_2, look && look->decor2);
    LoadSpriteMine(mine.m_TypeMine);
    if (m_IconUnit) m_IconUnit->SetSprite(GetUnitMine(mine.m_TypeMine));
    // Nothing to collect means the mine is still producing, so the animation runs; from 1 upwards
    // the bubble replaces it.
    if (mine.m_NumberCollected < 1) {
        if (m_AnimCollect && m_AnimCollectData.empty()) SetAnimCollect(mine.m_TypeMine);
        SetActive(m_AnimCollect, true);
        SetActive(m_Progress, false);
    } else {
        SetActive(m_AnimCollect, false);
        SetActive(m_Progress, true);
    }
}

// Picture and skeleton exclude each other, so each branch hides the one it does not use. An
// unknown kind leaves both as they are.
void MineController::LoadSpriteMine(int type) {
    const MineLook* look = LookOf(type);
    if (!look) return;
    if (!look->sprite) {
        // The shrine shows its skeleton, looping "animation".
        if (m_ImageBuilding) m_ImageBuilding->sceneObject()->SetActive(false);
        SetActive(m_SpineBuilding, true);
        return;
    }
    SetActive(m_SpineBuilding, false);
    if (!m_ImageBuilding) return;
    m_ImageBuilding->sceneObject()->SetActive(true);
    m_ImageBuilding->SetSprite(Utils::LoadSprite(kAtlas, look->sprite));
    m_ImageBuilding->SetNativeSize();
}

std::shared_ptr<engine::Sprite> MineController::GetUnitMine(int type) {
    const MineLook* look = LookOf(type);
    return look ? Utils::createSprite(look->unit) : nullptr;
}

// Only composes names: the gold mine's "Worker" becomes "Spine/Mine/Worker_SkeletonData" and
// "Spine/Mine/Worker_Material".
void MineController::SetAnimCollect(int type) {
    const MineLook* look = LookOf(type);
    if (!look) return;
    m_AnimCollectData = std::string(kSpineFolder) + look->anim + "_SkeletonData";
    m_AnimCollectMaterial = std::string(kSpineFolder) + look->anim + "_Material";
}

void MineController::MineClick() {
    if (CelestialScene* scene = CelestialScene::Current()) scene->RemoveHand();
    if (!mineModel) return;
    if (mineModel->m_TypeMine < 0)
        PopupMakeBuilding::ShowUp(mineModel);
    else
        PopupUpgradeMine::ShowUp(mineModel);
}

// Updates the view without waiting for the reply. A mine with 40 waiting is requested, set to 0
// and drawn again, so the bubble gives way to the working animation at once.
void MineController::CollectClick() {
    if (!mineModel) return;
    if (m_DataSender) m_DataSender->GetMineField(mineModel->m_IdMine, mineModel->m_TypeMine);
    mineModel->m_NumberCollected = 0;
    InitMine(mineModel);
}
