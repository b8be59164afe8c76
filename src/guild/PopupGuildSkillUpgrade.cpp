/*
 * Shows one guild skill with its price and sends the upgrade request for it. Init is the single
 * entry for drawing: it stores the record, sets name and icon, then goes to InitMain or
 * InitNormal, which choose the visible boxes and wire the shared button. The reply comes back
 * through ProcessKEvent to OnUpgraded, which builds a new record and runs Init again. Init
 * therefore runs many times on one popup, and each run has to undo what the last one showed.
 */
#include "guild/PopupGuildSkillUpgrade.h"

#include <string>
#include <vector>

#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonData.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupBlockTouch.h"
#include "frame/utils/ResourceType.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/AutoWarningResource.h"
#include "frame/widgets/SpineObject.h"
#include "guild/GuildTemplates.h"
#include "guild/PopupGuildSkill.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"

namespace {

constexpr const char* kGuildSkillUpgradeSkeleton = "Spine/Guild/SkillUpgrade_SkeletonData";

constexpr engine::Vec2 kContentSize{640, 520};
constexpr const char* kAtlas = "GuildSkill";
constexpr const char* kCostAtlas = "IconCurrency";

void Show(const engine::Ref<engine::SceneObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Switches the widget's whole scene object, not just the component, so its children go with it. An
// unbound reference is ignored.
template <class W>
void ShowWidget(const engine::Ref<W>& w, bool on) {
    if (w) w->sceneObject()->SetActive(on);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Null means the type has no fixed wording; InitNormal then shows an empty text instead of a value
// without a unit.
const char* TypeSuffix(GuildSkillType type) {
    switch (type) {
        case GuildSkillType::ATTACK:
            return " Attack";
        case GuildSkillType::HP:
            return " HP";
        case GuildSkillType::ARMOR:
            return " Armor";
        default:
            return nullptr;
    }
}

}  // namespace

PopupGuildSkillUpgrade* PopupGuildSkillUpgrade::ShowUp(const GuildSkillData& data) {
    auto* popup = ShowPopup<PopupGuildSkillUpgrade>(kTemplatePath);
    if (popup) popup->Init(data);
    return popup;
}

// Main skills take their name from the record, the other types a fixed word. NONE returns early,
// so the name and icon already on screen stay.
void PopupGuildSkillUpgrade::SetNameAndSprite(const GuildSkillData& data) {
    std::string sprite;
    switch (data.m_GuildSkillType) {
        case GuildSkillType::ATTACK:
            sprite = "sword_on";
            SetText(m_TextSkillName, "Attack");
            break;
        case GuildSkillType::HP:
            sprite = "heal_on";
            SetText(m_TextSkillName, "HP");
            break;
        case GuildSkillType::ARMOR:
            sprite = "shield_on";
            SetText(m_TextSkillName, "Armor");
            break;
        case GuildSkillType::MAIN:
            SetText(m_TextSkillName, data.m_SkillName);
            // The four main places map to icons 1 to 4 as (index + 1) / 4: place 3 gives skill1_on
            // and place 11 gives skill3_on. Any other index leaves the sprite name empty, and the
            // image keeps what it had.
            switch (data.m_SkillIndex) {
                case 3:
                    sprite = "skill1_on";
                    break;
                case 7:
                    sprite = "skill2_on";
                    break;
                case 11:
                    sprite = "skill3_on";
                    break;
                case 15:
                    sprite = "skill4_on";
                    break;
                default:
                    break;
            }
            break;
        case GuildSkillType::NONE:
            return;
    }
    if (!sprite.empty() && m_ImageSkill) m_ImageSkill->SetSprite(Utils::LoadSprite(kAtlas, sprite));
}

// The record is stored first because the upgrade methods send its index when the button is clicked
// later.
void PopupGuildSkillUpgrade::Init(const GuildSkillData& data) {
    m_GuildSkillData = data;
    SetText(m_TextSkillDesc, data.m_SkilLDesc);
    SetNameAndSprite(data);
    if (data.m_GuildSkillType == GuildSkillType::MAIN)
        InitMain(data);
    else
        InitNormal(data);
}

void PopupGuildSkillUpgrade::InitMain(const GuildSkillData& data) {
    // Each box is set explicitly, on or off, since an earlier Init may have left a different one
    // showing.
    Show(m_BoxMainSkill, true);
    Show(m_BoxNormalSkill, false);
    Show(m_BoxMaxLevel, false);
    ShowWidget(m_TextSkillLevel, false);
    ShowWidget(m_TextValueMainSkill, false);
    // A main skill is learned once: from level 1 on there is nothing more to buy, so the price and
    // the button are hidden and the rest of the setup is skipped.
    if (data.m_SkillLevel >= 1) {
        Show(m_BoxButtonAndField, false);
        return;
    }
    Show(m_BoxButtonAndField, true);
    if (m_ImageCostType) m_ImageCostType->SetSprite(Utils::LoadSprite(kCostAtlas, "icon_promotion_stone"));
    // What the player owns comes first, then the price.
    SetText(m_TextCostUpgrade, Utils::FormatM(GameContext::GetIntance().m_PromotionStone) + "/" +
                                   Utils::FormatM(data.m_CostPromotion));
    if (m_AutoWarningResources) {
        // The same warning widget serves both currencies, so its type is set on each pass along
        // with the amount.
        m_AutoWarningResources->m_ResouceType = ResourceType::PROMOTION_STONE;
        m_AutoWarningResources->SetValueRequire(data.m_CostPromotion);
    }
    if (m_ButtonUpgrade) {
        engine::Ref<PopupGuildSkillUpgrade> self(this);
        // Init runs again after an upgrade, and listeners add up. Without this call, a popup drawn
        // three times would send three requests for one click, and a button used for both kinds of
        // skill would send both.
        m_ButtonUpgrade->onClick.RemoveAllListeners();
        m_ButtonUpgrade->onClick.AddListener([self] {
            // The reference is tested when the click comes, so nothing is called through it once
            // it is empty.
            if (self) self->UpgradeMainSkill();
        });
    }
}

void PopupGuildSkillUpgrade::InitNormal(const GuildSkillData& data) {
    if (m_ButtonUpgrade) {
        engine::Ref<PopupGuildSkillUpgrade> self(this);
        m_ButtonUpgrade->onClick.RemoveAllListeners();
        m_ButtonUpgrade->onClick.AddListener([self] {
            if (self) self->UpgradeNormalSkill();
        });
    }
    Show(m_BoxMainSkill, false);
    // At the maximum, the button, the level and the current and next values give way to one line.
    // Level 30 of 30 with value 120 on an attack skill reads "+120 Attack". The comparison is >=,
    // so a level above the table's maximum lands here too.
    if (data.m_SkillLevel >= data.m_SkillMaxLevel) {
        Show(m_BoxButtonAndField, false);
        ShowWidget(m_TextSkillLevel, false);
        Show(m_BoxNormalSkill, false);
        Show(m_BoxMaxLevel, true);
        const char* suffix = TypeSuffix(data.m_GuildSkillType);
        SetText(m_TextValueMaxLevel, suffix ? "+" + std::to_string(data.m_ValueSkill) + suffix : "");
        return;
    }
    Show(m_BoxButtonAndField, true);
    ShowWidget(m_TextSkillLevel, true);
    SetText(m_TextSkillLevel, "Lvl. " + std::to_string(data.m_SkillLevel));
    Show(m_BoxNormalSkill, true);
    Show(m_BoxMaxLevel, false);
    SetText(m_TextCurrentSkillValue, "+" + std::to_string(data.m_ValueSkill));
    // The next value is read from the table row one level up: at level 5 it is the value of level
    // 6. If that row is missing, the text is emptied, so no value from an earlier skill stays
    // behind.
    auto next =
        DbManager::GetInstance().GetGuildSkillDataByIndexAndLevel(data.m_SkillIndex, data.m_SkillLevel + 1);
    SetText(m_TextNextSkillValue, next ? "+" + std::to_string(next->m_ValueSkill) : "");
    if (m_ImageCostType) m_ImageCostType->SetSprite(Utils::LoadSprite(kCostAtlas, "icon_spirit"));
    SetText(m_TextCostUpgrade,
            Utils::FormatM(GameContext::GetIntance().m_Spirit) + "/" + Utils::FormatM(data.m_CostSpirit));
    if (m_AutoWarningResources) {
        m_AutoWarningResources->m_ResouceType = ResourceType::SPIRIT;
        m_AutoWarningResources->SetValueRequire(data.m_CostSpirit);
    }
}

// Sends only the place; the new level comes from the reply, so nothing on screen changes yet. The
// touch block goes up at once, to hold off further taps for kBlockSeconds.
void PopupGuildSkillUpgrade::UpgradeNormalSkill() {
    if (m_DataSender) m_DataSender->GuildSkillUpgradeNormalSkill(m_GuildSkillData.m_SkillIndex);
    PopupBlockTouch::ShowUp(kBlockSeconds);
}

// Works like UpgradeNormalSkill but through the request for main skills, whose reply carries a
// different event id.
void PopupGuildSkillUpgrade::UpgradeMainSkill() {
    if (m_DataSender) m_DataSender->GuildSkillUpgradeBigSkill(m_GuildSkillData.m_SkillIndex);
    PopupBlockTouch::ShowUp(kBlockSeconds);
}

void PopupGuildSkillUpgrade::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    // Both replies have the same layout, so one method handles them; the event id is passed along
    // because it decides which kind of record to build.
    if (eventId == DataSender::GUILD_SKILL_UPGRADE_NORMAL_SKILL ||
        eventId == DataSender::GUILD_SKILL_UPGRADE_BIG_SKILL)
        OnUpgraded(eventId, data);
}

// The reply holds the place, the new level, and then any bonus data. In {2, 6, 1, 500}, place 2 is
// now at level 6 and {1, 500} goes to BonusModel. A reply that cannot be parsed changes nothing
// and plays no animation.
void PopupGuildSkillUpgrade::OnUpgraded(int eventId, const engine::Bytes* data) {
    auto v = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!v) return;
    const auto& numbers = v->aLong();
    // The check also protects begin() + 2, which would run past the end of a reply with fewer than
    // two numbers. The bonus is handled before Init, so balances it may change are read
    // afterwards.
    if (numbers.size() > 2)
        BonusModel::ParseBonusReceived(std::vector<int64_t>(numbers.begin() + 2, numbers.end()), true);
    // A short reply falls back on the place and level already shown.
    const int index = numbers.size() > 0 ? static_cast<int>(numbers[0]) : m_GuildSkillData.m_SkillIndex;
    const int level = numbers.size() > 1 ? static_cast<int>(numbers[1]) : m_GuildSkillData.m_SkillLevel;
    // The record is rebuilt from the tables, so value, price and maximum match the new level. Main
    // skills go without costs here.
    Init(eventId == DataSender::GUILD_SKILL_UPGRADE_NORMAL_SKILL
             ? PopupGuildSkill::NormalRecord(index, level)
             : PopupGuildSkill::MainRecord(index, level, false));
    if (m_SpineUpgrade) m_SpineUpgrade->PlayAnimationOnce("Cast", "");
    // Asks for the board's status again; PopupGuildSkill rebuilds its records from the reply to
    // this request.
    if (m_DataSender) m_DataSender->GuildSkillStatus();
}

void PopupGuildSkillUpgrade::ButtonCloseClick() { ClosePopup(); }

void PopupGuildSkillUpgrade::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupGuildSkillUpgrade>(
        kTemplatePath, kContentSize,
        [](engine::TreeBuilder& b) {
            // Paths start at the popup's root and must match the names given to the children
            // below. TextCostUpgrade is bound twice because that one object carries both the text
            // and the warning component.
            b.Ref(&PopupGuildSkillUpgrade::m_TextSkillName, "Content/TextSkillName")
                .Ref(&PopupGuildSkillUpgrade::m_TextSkillLevel, "Content/TextSkillLevel")
                .Ref(&PopupGuildSkillUpgrade::m_ImageSkill, "Content/ImageSkill")
                .Ref(&PopupGuildSkillUpgrade::m_TextSkillDesc, "Content/TextSkillDesc")
                .Ref(&PopupGuildSkillUpgrade::m_BoxNormalSkill, "Content/BoxNormalSkill")
                .Ref(&PopupGuildSkillUpgrade::m_TextCurrentSkillValue,
                     "Content/BoxNormalSkill/TextCurrentSkillValue")
                .Ref(&PopupGuildSkillUpgrade::m_TextNextSkillValue,
                     "Content/BoxNormalSkill/TextNextSkillValue")
                .Ref(&PopupGuildSkillUpgrade::m_BoxMainSkill, "Content/BoxMainSkill")
                .Ref(&PopupGuildSkillUpgrade::m_TextValueMainSkill, "Content/BoxMainSkill/TextValueMainSkill")
                .Ref(&PopupGuildSkillUpgrade::m_BoxMaxLevel, "Content/BoxMaxLevel")
                .Ref(&PopupGuildSkillUpgrade::m_TextValueMaxLevel, "Content/BoxMaxLevel/TextValueMaxLevel")
                .Ref(&PopupGuildSkillUpgrade::m_BoxButtonAndField, "Content/BoxButtonAndField")
                .Ref(&PopupGuildSkillUpgrade::m_ImageCostType, "Content/BoxButtonAndField/ImageCostType")
                .Ref(&PopupGuildSkillUpgrade::m_TextCostUpgrade, "Content/BoxButtonAndField/TextCostUpgrade")
                .Ref(&PopupGuildSkillUpgrade::m_AutoWarningResources,
                     "Content/BoxButtonAndField/TextCostUpgrade")
                .Ref(&PopupGuildSkillUpgrade::m_ButtonUpgrade, "Content/BoxButtonAndField/ButtonUpgrade")
                .Ref(&PopupGuildSkillUpgrade::m_SpineUpgrade, "Content/SpineUpgrade");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupGuildSkillUpgrade::ButtonCloseClick);
            FrameTemplates::BindCaption(b, "Content/BoxButtonAndField/ButtonUpgrade/Text", "LBL_UPGRADE");
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextSkillName", {0, 220}, {500, 40}, 28);
            TextChild(c, "TextSkillLevel", {0, 180}, {300, 32}, 22);
            ImageChild(c, "ImageSkill", {-220, 120}, {100, 100});
            TextChild(c, "TextSkillDesc", {60, 120}, {400, 90}, 20);
            // This box, BoxMainSkill and BoxMaxLevel share one position and size. They would
            // overlap if shown together, so InitMain and InitNormal leave just one of them on.
            c.Child("BoxNormalSkill", [](engine::TreeBuilder& box) {
                Centred(box, {0, 10}, {500, 60});
                TextChild(box, "TextCurrentSkillValue", {-120, 0}, {160, 40}, 26);
                TextChild(box, "TextNextSkillValue", {120, 0}, {160, 40}, 26);
            });
            c.Child("BoxMainSkill", [](engine::TreeBuilder& box) {
                Centred(box, {0, 10}, {500, 60});
                TextChild(box, "TextValueMainSkill", {0, 0}, {400, 40}, 24);
            });
            c.Child("BoxMaxLevel", [](engine::TreeBuilder& box) {
                Centred(box, {0, 10}, {500, 60});
                TextChild(box, "TextValueMaxLevel", {0, 0}, {400, 40}, 26);
            });
            c.Child("BoxButtonAndField", [](engine::TreeBuilder& box) {
                Centred(box, {0, -130}, {500, 150});
                ImageChild(box, "ImageCostType", {-80, 40}, {40, 40});
                box.Child("TextCostUpgrade", [](engine::TreeBuilder& t) {
                    Centred(t, {40, 40}, {200, 36});
                    // AutoWarningResource is added to the same object as the text, and its own
                    // text field is then pointed back at that object.
                    t.Add<engine::Text>([](engine::Text& text) {
                         text.SetFontSize(22);
                         text.SetRaycastTarget(false);
                     }).Add<AutoWarningResource>();
                    t.Ref(&AutoWarningResource::m_TextValue, "Content/BoxButtonAndField/TextCostUpgrade");
                });
                ButtonChild(box, "ButtonUpgrade", {0, -30}, {220, 60}, "Text");
            });
            c.Child("SpineUpgrade", [](engine::TreeBuilder& s) {
                // Centred on ImageSkill's position and larger, 160 against 100, so the upgrade
                // animation reaches 30 beyond the icon on each side.
                Centred(s, {-220, 120}, {160, 160});
                s.Add<engine::CanvasSkeleton>([](engine::CanvasSkeleton& k) {
                     k.SetSkeletonData(
                         engine::Resources::Load<engine::SkeletonData>(kGuildSkillUpgradeSkeleton));
                 }).Add<SpineObject>();
                s.Ref(&SpineObject::m_SkeletonGraphic, "Content/SpineUpgrade")
                    .Ref(&SpineObject::m_GoMesh, "Content/SpineUpgrade");
            });
            GuildTemplates::GlyphButton(c, "ButtonClose", {290, 230}, {56, 56}, Faces::kClose);
        });
}
