/*
 * Displays one guild skill and reacts to a tap on it. InitData stores the record, writes the level
 * text and passes the locked state to SetImageOnOff, which picks the visible icon; ButtonClick
 * later decides from the same stored record.
 */
#include "guild/ButtonGuildSkill.h"

#include <string>

#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/utils/UtilsScene.h"
#include "guild/PopupGuildSkillUpgrade.h"

void ButtonGuildSkill::InitData(const GuildSkillData& data) {
    m_GuildSkilLData = data;
    const bool locked = data.IsLocked();
    // A main skill hides its level text. The other branch switches it on again, so a button can be
    // given a new record of the other kind.
    if (data.IsMain()) {
        if (m_TextLevel) m_TextLevel->sceneObject()->SetActive(false);
    } else if (m_TextLevel) {
        m_TextLevel->sceneObject()->SetActive(true);
        // A locked skill with a maximum of 5 reads "0/5" whatever level its record holds; unlocked
        // at level 3 it reads "3/5".
        m_TextLevel->SetText(std::to_string(locked ? 0 : data.m_SkillLevel) + "/" +
                             std::to_string(data.m_SkillMaxLevel));
    }
    SetImageOnOff(!locked, data.m_SkillIndex);
}

void ButtonGuildSkill::SetImageOnOff(bool isOn, int index) {
    m_IsOn = isOn;
    // Without an icon row the sprites stay as they are, but the on or off choice below still
    // applies.
    if (auto icon = DbManager::GetInstance().GetGuildSkillIconBySkillIndex(index)) {
        if (m_ImageOn) m_ImageOn->SetSprite(Utils::LoadSprite(kAtlas, icon->m_PathSkillOn));
        if (m_ImageOff) m_ImageOff->SetSprite(Utils::LoadSprite(kAtlas, icon->m_PathSkillOff));
    }
    if (m_ImageOn) m_ImageOn->sceneObject()->SetActive(isOn);
    if (m_ImageOff) m_ImageOff->sceneObject()->SetActive(!isOn);
}

void ButtonGuildSkill::ButtonClick() {
    if (!m_GuildSkilLData || m_GuildSkilLData->IsLocked()) {
        Toast::ShowToast(kLockedToast);
        return;
    }
    PopupGuildSkillUpgrade::ShowUp(*m_GuildSkilLData);
}

void ButtonGuildSkill::Build(engine::TreeBuilder& b, const std::string& path) {
    using namespace DialogTemplates;
    b.Add<engine::Image>().Add<engine::Button>().Add<ButtonGuildSkill>();
    b.Ref(&ButtonGuildSkill::m_ImageOn, path + "ImageOn")
        .Ref(&ButtonGuildSkill::m_ImageOff, path + "ImageOff")
        .Ref(&ButtonGuildSkill::m_TextLevel, path + "TextLevel");
    // The click is bound to the button's own object, so the closing slash is cut: "Board/A/"
    // becomes "Board/A".
    FrameTemplates::BindClick(b, path.empty() ? "" : path.substr(0, path.size() - 1), &ButtonGuildSkill::ButtonClick);
    ImageChild(b, "ImageOn", {0, 8}, {90, 90});
    ImageChild(b, "ImageOff", {0, 8}, {90, 90});
    TextChild(b, "TextLevel", {0, -50}, {110, 28}, 20);
}
