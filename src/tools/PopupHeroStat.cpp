/*
 * Shows one battle test record in a popup and writes typed values back into it; the static helpers
 * do the same work for the editor's other popups. setData stores the record, fills head, name and
 * inputs and picks the statistics or the full figure by modeAvatar, then setStar fills the skills.
 * changeValue takes the opposite path, from the inputs into the shared record. Points are numbered
 * by index, and StatInput turns that index into an input, so showing and reading go through the
 * same mapping.
 */
#include "tools/PopupHeroStat.h"

#include <algorithm>
#include <string>

#include "battle/record/HeroBattleInfo.h"
#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "heroes/CanvasHero.h"
#include "heroes/PartCatUtilNew.h"
#include "heroes/SkillInfo.h"
#include "state/models/HeroModel.h"
#include "state/models/PointModel.h"
#include "state/models/SkillModel.h"
#include "tools/BattleHeroTest.h"
#include "tools/ButtonSkillInforTest.h"
#include "tools/PopupFormationTest.h"
#include "tools/TestEditorTemplates.h"

namespace {

constexpr int kMaxTier = 6;

void SetShown(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}


// Input number of a statistic: BASE_ATTACK and BASE_ARMOR share the inputs of ATTACK and ARMOR.
int InputNumber(int pointIndex) {
    if (pointIndex == PointModel::BASE_ATTACK) return PointModel::ATTACK;
    if (pointIndex == PointModel::BASE_ARMOR) return PointModel::ARMOR;
    return pointIndex;
}

}  // namespace

// Hands out a copy, which callers change freely (setData writes star and tier into it). A key the
// table lacks yields a blank model instead of null, as callers use the result unchecked.
std::shared_ptr<HeroModel> PopupHeroStat::ModelOf(const BattleHeroTest& hero) {
    // A record made from text has no key: its own model stands in for the static one.
    if (hero.m_HeroKey == 0 && hero.m_HeroModel) return hero.m_HeroModel->Clone();
    auto model = DbManager::GetInstance().GetHeroModelCopy(hero.m_HeroKey);
    return model ? model : std::make_shared<HeroModel>();
}

// Key 1203 at position 4 named Mia gives "ID: 1203 Mia - Pos 4" with a space as sep.
std::string PopupHeroStat::Label(const BattleHeroTest& hero, const std::string& name, const char* sep) {
    return "ID: " + std::to_string(hero.m_HeroKey) + sep + name + " - Pos " + std::to_string(hero.pos);
}

engine::InputField* PopupHeroStat::StatInput(engine::SceneObject* root, int pointIndex) {
    if (!root) return nullptr;
    engine::SceneObject* go = root->FindChild("Detail/InputField" + std::to_string(InputNumber(pointIndex)));
    return go ? go->Get<engine::InputField>() : nullptr;
}

void PopupHeroStat::ShowStats(engine::SceneObject* root, const BattleHeroTest& hero) {
    // For the two shared inputs the point with the higher index is written last, so its value is
    // the one seen.
    for (int i = 0; i < BattleHeroTest::POINT_COUNT; ++i) TestEditorTemplates::Show(StatInput(root, i), hero.point[i]);
}

bool PopupHeroStat::ReadStats(engine::SceneObject* root, BattleHeroTest& hero) {
    for (int i = 0; i < BattleHeroTest::POINT_COUNT; ++i) {
        engine::InputField* input = StatInput(root, i);
        std::optional<int> value = TestEditorTemplates::NumberOf(input);
        if (!value) return false;
        // Points up to ANGER may stay negative; for later ones a typed -5 is stored as 0 and the
        // input shows 0 as well.
        if (i > PointModel::ANGER && *value < 0) {
            value = 0;
            TestEditorTemplates::Show(input, 0);
        }
        hero.point[i] = *value;
    }
    return true;
}

void PopupHeroStat::ShowSkills(const std::vector<engine::Ref<ButtonSkillInforTest>>& buttons,
                               const engine::Ref<engine::SceneObject>& layout, const HeroModel& model) {
    const std::vector<int> ids = model.m_ListSkillId ? *model.m_ListSkillId : std::vector<int>{};
    for (size_t i = 0; i < buttons.size(); ++i) {
        ButtonSkillInforTest* button = buttons[i].get();
        if (!button) continue;
        // With ids {501, 502} and four buttons, the first two can be filled and the last two are
        // hidden; a null id list hides them all.
        if (i >= ids.size()) {
            button->sceneObject()->SetActive(false);
            continue;
        }
        auto skill = DbManager::GetInstance().GetSkillModel(ids[i]);
        if (!skill) {
            engine::Debug::Log("------- Found no data for skill " + std::to_string(ids[i]));
            button->sceneObject()->SetActive(false);
            continue;
        }
        button->sceneObject()->SetActive(true);
        SkillInfo info(static_cast<int>(i), skill->m_IconId);
        // The name carries skill id and icon id: "Bite 501 12" is skill 501 with icon 12.
        info.m_SkillName = skill->m_SkillName + " " + std::to_string(ids[i]) + " " + std::to_string(skill->m_IconId);
        info.m_SkillDesc = skill->m_SkillDesc;
        button->SetSkillInfo(info);
    }
    // Off and on again, so the group lays the buttons out anew.
    if (layout) {
        // The former state is put back, so a layout that was hidden stays hidden.
        const bool on = layout->activeSelf();
        layout->SetActive(false);
        layout->SetActive(on);
    }
}

void PopupHeroStat::setData(std::shared_ptr<BattleHeroTest> hero) {
    mHero = std::move(hero);
    if (!mHero) return;
    auto model = ModelOf(*mHero);
    model->m_Star = mHero->star;
    model->m_Tier = mHero->tier;
    if (iconHero) iconHero->SetSprite(PartCatUtilNew::Instance().GetCatHeadSprite(*model));
    if (labelName) labelName->SetText(Label(*mHero, model->m_HeroName, " "));
    TestEditorTemplates::Show(star.get(), mHero->star);
    TestEditorTemplates::Show(tier.get(), mHero->tier);
    TestEditorTemplates::Show(level.get(), mHero->level);
    SetShown(goDetail, !modeAvatar);
    SetShown(goPreview, modeAvatar);
    if (modeAvatar) {
        if (m_CanvasHero) m_CanvasHero->SetHeroInfo(HeroBattleInfo::Convert(*model), true);
    } else {
        ShowStats(sceneObject(), *mHero);
    }
    setStar();
}

void PopupHeroStat::setStar() {
    if (mHero) ShowSkills(m_LstSkillButton, layoutGrp, *ModelOf(*mHero));
}

void PopupHeroStat::changeMode() {
    modeAvatar = !modeAvatar;
    // setData redraws the popup for the new mode, so the flag has to be flipped before it.
    setData(mHero);
    SetShown(goToggle, !modeAvatar);
}

void PopupHeroStat::changeValue() {
    if (!mHero) return;
    const auto starValue = TestEditorTemplates::NumberOf(star.get());
    if (!starValue) return;
    mHero->star = *starValue;
    const auto levelValue = TestEditorTemplates::NumberOf(level.get());
    if (!levelValue) return;
    mHero->level = *levelValue;
    const auto tierValue = TestEditorTemplates::NumberOf(tier.get());
    if (!tierValue) return;
    // Star and level are taken as typed, but tier is held to 0..6: a typed 9 becomes 6, and the
    // input is rewritten below.
    mHero->tier = std::clamp(*tierValue, 0, kMaxTier);
    TestEditorTemplates::Show(tier.get(), mHero->tier);
    TestEditorTemplates::Show(star.get(), mHero->star);
    if (!ReadStats(sceneObject(), *mHero)) return;
    setStar();
}

void PopupHeroStat::removeHero() {
    // Removal goes by hero id through the owning editor; mHero is not cleared here.
    if (currentFormation && mHero) currentFormation->RemoveHero(mHero->heroId);
}

void PopupHeroStat::Show(bool on) { sceneObject()->SetActive(on); }
