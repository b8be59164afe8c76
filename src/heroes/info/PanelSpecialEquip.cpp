/*
 * Shows a hero's two special equipment pieces side by side: the left one carries the class picture
 * and the attack numbers, the right one the faction picture and the armor numbers. SetHeroModel
 * draws the pictures and names, then either shows the epic record the hero already has or sends a
 * request for it. SetDataPanel is where the record is turned into widget states, and both the
 * close of the upgrade popup and a reroll answer lead back to it. BuildTab creates the widgets and
 * ties them to the component by path.
 */
#include "heroes/info/PanelSpecialEquip.h"

#include <array>
#include <string>
#include <vector>

#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "heroes/EpicEquipment.h"
#include "heroes/info/EpicEquipmentCodec.h"
#include "heroes/info/InfoTabWidgets.h"
#include "items/CurvedItem.h"
#include "items/epic/PopupSpecialEquipUpgrade.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/models/HeroModel.h"

namespace {

constexpr int kActionReroll = 268;

// One row serves two enums: it is found by number alone, and the caller then picks the class
// column or the faction column.
struct Picture {
    int value;
    const char* classSprite;    // nullptr: none
    const char* factionSprite;  // nullptr: none
    // Shown as it stands, and must not be null because GetFactionName makes a string of it
    // untested. It need not match the sprite: 5 draws "forest" but reads "Wind".
    const char* factionName;
};

// Class and faction share their numbers 1-6 here: class 6 has no picture.
constexpr std::array<Picture, 6> kPictures{{
    {1, "assassin", "water", "Water"},
    {2, "mage", "yinyang", "Yin-Yang"},
    {3, "ranger", "lightning", "Thunder"},
    {4, "support", "earth", "Earth"},
    {5, "warrior", "forest", "Wind"},
    {6, nullptr, "fire", "Fire"},
}};

// The result points into the static table, so it stays valid; a number outside 1-6, such as 0,
// gives nullptr.
const Picture* PictureOf(int value) {
    for (const auto& p : kPictures)
        if (p.value == value) return &p;
    return nullptr;
}

// An empty name sets a null sprite instead of returning early, so a hero of class 6 does not keep
// the picture of the hero shown before.
void SetSprite(const engine::Ref<engine::Image>& image, const std::string& name) {
    if (!image) return;
    image->SetSprite(name.empty() ? nullptr : Utils::LoadSprite(PanelSpecialEquip::kAtlas, name));
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetActive(const engine::Ref<engine::SceneObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Copies the message into the plain nested vectors that ParseReroll takes. Order is kept and an
// empty inner vector stays as an empty entry, so positions do not shift.
std::vector<std::vector<int64_t>> NumbersOf(const pbdson::ListCommonVector& list) {
    std::vector<std::vector<int64_t>> vectors;
    vectors.reserve(list.aVector().size());
    for (const auto& v : list.aVector()) vectors.push_back(v.aLong());
    return vectors;
}

}  // namespace

// Class 2 gives "mage"; class 6 and unknown numbers give an empty string, which SetSprite takes as
// no picture.
std::string PanelSpecialEquip::ClassSpriteName(HeroClass heroClass) {
    const Picture* p = PictureOf(static_cast<int>(heroClass));
    return p && p->classSprite ? p->classSprite : "";
}

std::string PanelSpecialEquip::FactionSpriteName(HeroFaction faction) {
    const Picture* p = PictureOf(static_cast<int>(faction));
    return p && p->factionSprite ? p->factionSprite : "";
}

std::string PanelSpecialEquip::GetFactionName(HeroFaction faction) {
    const Picture* p = PictureOf(static_cast<int>(faction));
    return p ? p->factionName : "";
}

void PanelSpecialEquip::LoadImgClass(HeroClass heroClass) {
    SetSprite(m_ImgClass, ClassSpriteName(heroClass));
}

void PanelSpecialEquip::LoadImgFaction(HeroFaction faction) {
    SetSprite(m_ImgFaction, FactionSpriteName(faction));
}

// A null model is stored too: the widgets keep their last content, while upgrade and unlock clicks
// then do nothing.
void PanelSpecialEquip::SetHeroModel(std::shared_ptr<HeroModel> model) {
    heroModel = std::move(model);
    if (!heroModel) return;
    LoadImgClass(heroModel->m_Class);
    LoadImgFaction(heroModel->m_Faction);
    SetText(m_TextClassName, ResourceHelper::GetHeroClassname(heroModel->m_Class));
    SetText(m_TextFactionName, GetFactionName(heroModel->m_Faction));
    // The record may not be there yet. Pictures and names above need only the model, so they are
    // drawn without waiting for it.
    if (heroModel->epicEquipment) {
        SetDataPanel(heroModel);
    } else if (m_DataSender) {
        m_DataSender->RequestUpgradeHeroSpecialInfo(heroModel->m_HeroId);
    }
}

// The hero is taken by value so that ReLoadData can pass heroModel itself: the copy is made before
// the member is assigned. Without a record the hero is still kept, but no widget changes.
void PanelSpecialEquip::SetDataPanel(std::shared_ptr<HeroModel> hero) {
    heroModel = std::move(hero);
    if (!heroModel || !heroModel->epicEquipment) return;
    const EpicEquipment& e = *heroModel->epicEquipment;
    // One flag locks both pieces together, and lock and stars are always set to opposite states
    // because they occupy the same place.
    SetActive(m_GoLockAttack, e.isLock);
    SetActive(m_GoLockArmor, e.isLock);
    SetActive(m_GoStarAttack, !e.isLock);
    SetActive(m_GoStarArmor, !e.isLock);
    // One dot stands for two hints, enhance or upgrade. It is set before the lock branch, so it
    // follows the record for a locked hero as well.
    SetActive(m_GoNotifyAttack, e.haveNotifyEnhanceATK || e.haveNotifyUpgradeATK);
    SetActive(m_GoNotifyArmor, e.haveNotifyEnhanceArmor || e.haveNotifyUpgradeArmor);
    // Zeros are written so that numbers of a previously shown hero do not remain. The star counts
    // can be left alone, since their objects were just hidden.
    if (e.isLock) {
        SetText(m_TextLevelAttack, "0");
        SetText(m_TextLevelArmor, "0");
        SetText(m_TextAttackNormal, "+0");
        SetText(m_TextAttackPercent, "+0%");
        SetText(m_TextArmorNormal, "+0");
        SetText(m_TextArmorPercent, "+0%");
        return;
    }
    SetText(m_TextLevelAttack, std::to_string(e.attackLevel));
    SetText(m_TextLevelArmor, std::to_string(e.armorLevel));
    SetText(m_TextAttackNormal, "+" + Utils::FormatThousandSeperator(e.attackNormal));
    // The percentage is shown as stored, without scaling: 15 reads "+15%".
    SetText(m_TextAttackPercent, "+" + Utils::FormatThousandSeperator(e.attackPercent) + "%");
    SetText(m_TextArmorNormal, "+" + Utils::FormatThousandSeperator(e.armorNormal));
    SetText(m_TextArmorPercent, "+" + Utils::FormatThousandSeperator(e.armorPercent) + "%");
    if (m_StarAttack) m_StarAttack->SetStar(static_cast<int>(e.attackTier));
    if (m_StarArmor) m_StarArmor->SetStar(static_cast<int>(e.armorTier));
}

void PanelSpecialEquip::ReLoadData() { SetDataPanel(heroModel); }

// Both upgrade buttons end here, with type telling the popup which piece to open. A hero without a
// record, or with a locked one, opens nothing.
void PanelSpecialEquip::OpenUpgrade(int type) {
    if (!heroModel || !heroModel->epicEquipment || heroModel->epicEquipment->isLock) return;
    // The popup changes the hero's epic record in place; its close shows it here again.
    engine::Ref<PanelSpecialEquip> self(this);
    // The callback holds a Ref and tests it, since the panel may be gone by the time the popup
    // closes.
    PopupSpecialEquipUpgrade::ShowUp(heroModel, type, [self] {
        if (self) self->ReLoadData();
    });
}

void PanelSpecialEquip::OnUpgradeAttackClick() { OpenUpgrade(TYPE_ATTACK); }

// Despite its name this opens the armor piece, the one on the right.
void PanelSpecialEquip::OnUpgradeHpClik() { OpenUpgrade(TYPE_ARMOR); }

// Both lock buttons send this same request, which names just the hero and no piece, in line with
// the single isLock flag.
void PanelSpecialEquip::RequestUnLockData() {
    if (heroModel && m_DataSender) m_DataSender->RequestUpgradeHeroSpecialFistUnlock(heroModel->m_HeroId);
}

void PanelSpecialEquip::OnButtonHelpClick() { PopupHelp::showYourselfWithKey(kHelpKey); }

// The base handler sees each event first. For a reroll answer, a payload that fails to parse at
// either step returns before any bonus is handled or the record is touched.
void PanelSpecialEquip::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId != kActionReroll) return;
    auto msg = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    if (!msg) return;
    auto reroll = epiccodec::ParseReroll(NumbersOf(*msg));
    if (!reroll) return;
    // The answer carries two bonus lists: preview is what the popup displays, while received goes
    // to ParseBonusReceived. Both are handled before the hero test, so they take effect even when
    // the panel holds no hero.
    std::shared_ptr<BonusModel> preview = BonusModel::ParseBonusPreview(reroll->preview);
    BonusModel::ParseBonusReceived(reroll->received, true);
    PopupShowBonusEffect::ShowUp(preview);
    if (!heroModel) return;
    // A new record replaces the old one on the shared model, so other holders of the model see it
    // too, while anyone still holding the old record pointer keeps the old values.
    heroModel->epicEquipment = std::make_shared<EpicEquipment>(reroll->record);
    SetDataPanel(heroModel);
}

void PanelSpecialEquip::BuildTab(engine::TreeBuilder& b) {
    using namespace infotab;
    const std::string unlock = I2LanguagesHelper::GetTranslation("LBL_SPECIAL_EQUIP_UNLOCK");
    const std::string upgrade = I2LanguagesHelper::GetTranslation("LBL_UPGRADE");
    // Two pieces side by side in the 540-pixel tab, the help button at the tab's top right.
    static constexpr float kWide = 250;
    // Builds one piece under the given name. Both pieces have the same child names apart from the
    // picture, so the lookups below differ mainly in their "Weapon/" or "Armor/" prefix.
    auto piece = [&](float x, const char* picture, const char* name) {
        b.Child(name, [&](engine::TreeBuilder& g) {
            Place(g, {x, 0}, {kWide + 10, 560});
            Image(g, picture, {0, 170}, {120, 120});
            Text(g, "TextName", {0, 70}, {kWide, 40}, 26);
            Text(g, "TextLevel", {0, 20}, {kWide, 40});
            Text(g, "TextNormal", {0, -25}, {kWide, 40});
            Text(g, "TextPercent", {0, -70}, {kWide, 40});
            g.Child("Stars", [](engine::TreeBuilder& s) {
                Place(s, {0, -125}, {kWide, 40});
                s.Child("Curved", [](engine::TreeBuilder& c) {
                    Place(c, {0, 0}, {kWide, 40});
                    CurvedItem::Build(c);
                });
            });
            // Sits at the same spot as Stars, y = -125; SetDataPanel shows one and hides the
            // other.
            g.Child("Lock", [&](engine::TreeBuilder& l) {
                Place(l, {0, -125}, {kWide, 60});
                l.Add<engine::Image>([](engine::Image& i) { Faces::Set(i, Faces::kVeil); });
                Button(l, "ButtonUnlock", {0, 0}, {200, 56}, unlock);
            });
            Image(g, "Notify", {115, 250}, {30, 30});
            // The dot face is set on the image just created, so this must follow the line above:
            // FindChild is dereferenced untested.
            Faces::Set(*g.object()->FindChild("Notify")->Get<engine::Image>(), Faces::kDot);
            Button(g, "ButtonUpgrade", {0, -220}, {200, 64}, upgrade);
        });
    };
    // Each piece is 260 wide, so they span -265 to -5 and 5 to 265: a gap of 10 between them and 5
    // free at each edge of the tab.
    piece(-135, "ImageClass", "Weapon");
    piece(135, "ImageFaction", "Armor");
    Button(b, "ButtonHelp", {240, 200}, {56, 56}, "?");
    engine::SceneObject* self = b.object();
    // Added after the pieces and the help button because the lookups inside need those children to
    // exist. The paths repeat the names used in piece, so renaming a child means changing its path
    // here as well.
    b.Add<PanelSpecialEquip>([self](PanelSpecialEquip& p) {
        p.m_TextLevelAttack = Find<engine::Text>(self, "Weapon/TextLevel");
        p.m_TextAttackNormal = Find<engine::Text>(self, "Weapon/TextNormal");
        p.m_TextAttackPercent = Find<engine::Text>(self, "Weapon/TextPercent");
        p.m_GoLockAttack = Object(self, "Weapon/Lock");
        p.m_ImgClass = Find<engine::Image>(self, "Weapon/ImageClass");
        p.m_GoStarAttack = Object(self, "Weapon/Stars");
        p.m_StarAttack = Find<CurvedItem>(self, "Weapon/Stars/Curved");
        p.m_GoNotifyAttack = Object(self, "Weapon/Notify");
        p.m_TextClassName = Find<engine::Text>(self, "Weapon/TextName");
        p.m_TextLevelArmor = Find<engine::Text>(self, "Armor/TextLevel");
        p.m_TextArmorNormal = Find<engine::Text>(self, "Armor/TextNormal");
        p.m_TextArmorPercent = Find<engine::Text>(self, "Armor/TextPercent");
        p.m_GoNotifyArmor = Object(self, "Armor/Notify");
        p.m_GoLockArmor = Object(self, "Armor/Lock");
        p.m_ImgFaction = Find<engine::Image>(self, "Armor/ImageFaction");
        p.m_GoStarArmor = Object(self, "Armor/Stars");
        p.m_StarArmor = Find<CurvedItem>(self, "Armor/Stars/Curved");
        p.m_TextFactionName = Find<engine::Text>(self, "Armor/TextName");
        // The handlers call the panel's public click methods, and both unlock buttons share
        // RequestUnLockData.
        OnClick<PanelSpecialEquip>(self, "Weapon/ButtonUpgrade", &p,
                                   [](auto& panel) { panel.OnUpgradeAttackClick(); });
        OnClick<PanelSpecialEquip>(self, "Armor/ButtonUpgrade", &p,
                                   [](auto& panel) { panel.OnUpgradeHpClik(); });
        OnClick<PanelSpecialEquip>(self, "Weapon/Lock/ButtonUnlock", &p,
                                   [](auto& panel) { panel.RequestUnLockData(); });
        OnClick<PanelSpecialEquip>(self, "Armor/Lock/ButtonUnlock", &p,
                                   [](auto& panel) { panel.RequestUnLockData(); });
        OnClick<PanelSpecialEquip>(self, "ButtonHelp", &p, [](auto& panel) { panel.OnButtonHelpClick(); });
    });
}
