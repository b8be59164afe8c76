/*
 * Runs one popup in two modes, upgrade and convert, chosen by m_Mode when it opens. SetHeroStone
 * lays the popup out, fills it from the stone table and asks the server for the stone's real
 * effect text. The buttons only check the Pelk balance and send a request; what the boxes show
 * changes when ProcessKEvent receives the matching reply. SetStone1 is the one place that replaces
 * m_stone1, from which the costs, the material cells and the click checks are taken. Closing, by
 * button or after a save reply, also refreshes the hero screen.
 */
#include "heroes/info/PopupUpgradeHeroStone.h"

#include <string>

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/sound/SoundManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "frame/widgets/AutoWarningResource.h"
#include "frame/widgets/SpineObject.h"
#include "heroes/HeroStoneModel.h"
#include "heroes/info/BoxStoneInfo.h"
#include "heroes/info/PanelHeroInfo.h"
#include "heroes/info/WornItemTemplates.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"
#include "state/context/GameContext.h"
#include "state/context/MiscData.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

constexpr const char* kUpgradeSound = "_Sfx/upgrade_big";

struct LayoutSizes {
    engine::Vec2 background, fieldBackground, fieldBox, container;
};
// The upgrade sizes equal those the template is built with, while the convert set is about 131
// units wider at the same heights, for example a container of 881 against 750.
constexpr LayoutSizes kUpgradeSizes{{656, 154.5f}, {656, 80}, {750, 80}, {750, 193.3f}};
constexpr LayoutSizes kConvertSizes{{787.5f, 154.5f}, {787.5f, 80}, {881, 80}, {881, 193.3f}};

void Show(const engine::Ref<engine::SceneObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void Resize(const engine::Ref<engine::Transform>& t, engine::Vec2 size) {
    if (t) t->SetSizeDelta(size);
}

// The reply's numbers after the first: a received reward list.
std::vector<int64_t> RewardAfterFirst(const std::vector<int64_t>& numbers) {
    // Numbers {12, 5, 100} give {5, 100}, while {12} or an empty list gives an empty reward. The
    // size test keeps begin() + 1 from stepping past the end of an empty vector.
    return numbers.size() > 1 ? std::vector<int64_t>(numbers.begin() + 1, numbers.end())
                              : std::vector<int64_t>{};
}

}  // namespace

PopupUpgradeHeroStone* PopupUpgradeHeroStone::ShowUp(int64_t heroId, int stoneId, int mode) {
    auto* popup = ShowPopup<PopupUpgradeHeroStone>(kTemplatePath);
    if (popup) popup->SetHeroStone(heroId, stoneId, mode);
    return popup;
}

void PopupUpgradeHeroStone::Start() {
    BasePopup::Start();
    StartCoroutine(LoadEffectsLater());
}

engine::Routine PopupUpgradeHeroStone::LoadEffectsLater() {
    // The spines load one frame after Start, so the box references are tested after the wait and
    // not before it. The two boxes use different scales for the same animation.
    co_await engine::NextFrame{};
    if (m_SpineEffectBox1) {
        m_SpineEffectBox1->LoadSpine(kEffectSpine);
        m_SpineEffectBox1->SetScale(0.35f, 0.55f);
    }
    if (m_SpineEffectBox2) {
        m_SpineEffectBox2->LoadSpine(kEffectSpine);
        m_SpineEffectBox2->SetScale(1.f, 0.65f);
    }
}

std::shared_ptr<HeroStoneModel> PopupUpgradeHeroStone::StoneWithEffect(int stoneId,
                                                                       const std::string& effect) {
    // The effect text is written into a copy, so the placeholder or a server text does not end up
    // in the stone table.
    auto stone = DbManager::GetInstance().GetHeroStoneModelCopy(stoneId);
    if (stone) stone->m_DescEffect = effect;
    return stone;
}

// The id, mode and faction are stored first because SetStone1, further down, reads m_Mode to pick
// the cost and m_HeroFaction to pick the materials. If the hero is not in the inventory, the
// faction keeps its former value, UNKNOWN on a new popup. Any mode other than MODE_UPGRADE is
// treated as convert.
void PopupUpgradeHeroStone::SetHeroStone(int64_t heroId, int stoneId, int mode) {
    m_HeroId = heroId;
    m_InitStoneId = stoneId;
    m_Mode = mode;
    if (auto hero = PlayerInventory::GetInstance().GetHeroModelById(heroId)) m_HeroFaction = hero->m_Faction;
    GameContext::GetIntance().dataSender->HeroGetStoneInfo(heroId);

    const bool upgrade = m_Mode == MODE_UPGRADE;
    if (m_TextTitle)
        m_TextTitle->SetText(I2LanguagesHelper::GetTranslation(upgrade ? "LBL_UPGRADE" : "LBL_CONVERT"));
    Show(m_GroupActionConvert, !upgrade);
    Show(m_GoArrowConvert, !upgrade);
    // Box 2 is active only in convert mode, although its data is filled in both modes.
    if (m_BoxStone2) m_BoxStone2->sceneObject()->SetActive(!upgrade);
    Show(m_GroupActionUpgrade, upgrade);
    if (!upgrade) {
        // Saving makes sense only once a candidate exists, so the disabled twin stands in for the
        // save button until a convert reply swaps them.
        Show(m_GoButtonSaveDisable, true);
        Show(m_GoButtonSave, false);
    }
    if (m_GoBgrUpgrade) m_GoBgrUpgrade->SetEnabled(upgrade);
    if (upgrade && m_TxtEffStone1) {
        m_TxtEffStone1->SetAlignment(engine::TextAnchor::LowerLeft);
        m_TxtEffStone1->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    }

    // Shows the table's stone and its costs straight away; the HERO_GET_STONE_INFO reply later
    // replaces it with a copy that carries the effect text and the level cap.
    SetStone1(DbManager::GetInstance().GetHeroStoneModelCopy(stoneId));

    // Both modes set all four sizes, so a second call in the other mode leaves no size from the
    // first.
    const LayoutSizes& sizes = upgrade ? kUpgradeSizes : kConvertSizes;
    if (m_GoBgrUpgrade) m_GoBgrUpgrade->transform()->SetSizeDelta(sizes.background);
    Resize(m_GoBgrField, sizes.fieldBackground);
    Resize(m_GoBoxField, sizes.fieldBox);
    Resize(m_GoBoxContainer, sizes.container);

    ShowBox2(StoneWithEffect(upgrade ? stoneId + 1 : stoneId, STONE_ATTRIBUTE_UNKOWN));
}

// A null stone, such as an id the table lacks, leaves the box's former content in place.
void PopupUpgradeHeroStone::ShowBox2(const std::shared_ptr<HeroStoneModel>& stone) {
    if (m_BoxStone2 && stone) m_BoxStone2->SetData(stone);
}

// Needs m_Mode and m_HeroFaction to be set already. A null stone is stored too and turns the
// upgrade and convert clicks into no-ops, but the method returns before touching the display.
void PopupUpgradeHeroStone::SetStone1(std::shared_ptr<HeroStoneModel> stone) {
    m_stone1 = std::move(stone);
    if (!m_stone1) return;
    if (m_BoxStone1) m_BoxStone1->SetData(m_stone1);
    const bool upgrade = m_Mode == MODE_UPGRADE;
    const int cost = upgrade ? m_stone1->m_UpgradePelkCost : m_stone1->m_ConvertPelkCost;
    if (m_TextPelkCost) m_TextPelkCost->SetText(std::to_string(cost));
    if (m_WarningPelk) m_WarningPelk->SetValueRequire(cost, true);
    if (upgrade) {
        ShowEpicMaterials(m_stone1->GetListLongUpgradeEpic(m_HeroFaction), m_ParrentEpicUpgrade.get(),
                          lstGoItemEpicUpgrade);
        // The stone's id is compared directly with m_LevelMax: with a cap of 10, id 9 shows the
        // cost field and the upgrade button, while id 10 hides both and shows the max level box
        // instead.
        const bool below = m_stone1->m_StoneId < m_stone1->m_LevelMax;
        Show(m_GoBoxMaxLevel, !below);
        Show(m_GroupActionUpgrade, below);
        if (m_GoBoxField) m_GoBoxField->sceneObject()->SetActive(below);
    } else {
        if (m_TextTitle) m_TextTitle->SetText(I2LanguagesHelper::GetTranslation("LBL_CONVERT"));
        ShowEpicMaterials(m_stone1->GetListLongConvertEpic(m_HeroFaction), m_ParrentEpicConvert.get(),
                          lstGoItemEpicConvert);
    }
}

// Turns a cost list into cells under parent and keeps them in cells for reuse. The list of cells
// only grows: with two cells and three items one more is created, and a later call with one item
// hides the other two. A cost that parses to nothing hides every cell. Without a parent no cell is
// added, but existing ones are still updated.
void PopupUpgradeHeroStone::ShowEpicMaterials(const std::vector<int64_t>& cost, engine::SceneObject* parent,
                                              std::vector<engine::Ref<engine::SceneObject>>& cells) {
    std::vector<ModelObject> items;
    if (auto preview = BonusModel::ParseBonusPreview(cost)) items = preview->ToListModelObject(false);
    if (parent) {
        auto tpl = engine::Resources::LoadTemplate(GameItem::kTemplatePath);
        while (tpl && cells.size() < items.size()) {
            engine::SceneObject* cell = engine::Instantiate(tpl, parent);
            // A failed instantiation must end the loop, since cells.size() would not grow and the
            // condition would stay true forever.
            if (!cell) break;
            cells.emplace_back(cell);
        }
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i]) continue;
        const bool used = i < items.size();
        cells[i]->SetActive(used);
        if (!used) continue;
        auto* view = cells[i]->Get<GameItem>();
        if (!view) continue;
        view->SetItem(items[i], false);
        const auto& item = items[i].Item();
        if (!item) continue;
        const int64_t need = item->GetNumber();
        // Holding exactly the needed amount is enough: for a need of 5, holding 4 gives a red
        // number and holding 5 a white one.
        const bool shortOf = PlayerInventory::GetInstance().GetNumberItemConsumable(item->m_ItemKey) < need;
        view->SetTextNumber(std::to_string(need), shortOf ? KvColor::RED : KvColor::WHITE);
    }
}

bool PopupUpgradeHeroStone::ShortOfPelk(int cost) {
    // A balance equal to the cost passes, so 100 tokens pay a cost of 100 and 99 bring up the
    // toast.
    if (GameContext::GetIntance().m_PelkToken >= cost) return false;
    Toast::ShowToast("Not enough pelk");
    return true;
}

void PopupUpgradeHeroStone::ButtonUpgradeClick() {
    // The null test has to come first, as the cost is read from m_stone1. Nothing is changed
    // locally here; the new stone appears only with the HERO_UPGRADE_STONE reply.
    if (!m_stone1 || ShortOfPelk(m_stone1->m_UpgradePelkCost)) return;
    GameContext::GetIntance().dataSender->HeroUpgradeStone(m_HeroId, false);
}

void PopupUpgradeHeroStone::ButtonConvertClick() {
    // The stone in box 1 stays as it is; the reply brings a candidate for box 2, and a further
    // click can ask for another.
    if (!m_stone1 || ShortOfPelk(m_stone1->m_ConvertPelkCost)) return;
    GameContext::GetIntance().dataSender->HeroConvertStone(m_HeroId);
}

void PopupUpgradeHeroStone::ButtonSaveClick() {
    // The request names neither hero nor stone, and the button is hidden until a convert reply has
    // come in. The popup stays open until the save is answered.
    GameContext::GetIntance().dataSender->HeroSaveConvertedStone();
}

void PopupUpgradeHeroStone::ClosePopup() {
    BasePopup::ClosePopup();
    // Instance is null when there is no hero screen to refresh. Since the close button is bound
    // here as well, upgrades made before closing reach that screen too.
    if (PanelHeroInfo::Instance) PanelHeroInfo::Instance->ReloadHeroInfo();
}

void PopupUpgradeHeroStone::PlayUpgradeEffect(const engine::Ref<SpineObject>& effect) {
    // Without an effect object the sound still plays.
    if (effect) effect->PlayAnimationOnce("Cast", "");
    SoundManager::GetInstance().PlaySound(kUpgradeSound);
}

// A save reply closes the popup without being parsed. The three other stone replies share one
// CommonVector: the first string is the effect text and, for upgrade and convert, the first number
// is the stone id and the rest a reward list. Other events go no further than the base class, and
// a reply that fails to parse changes nothing.
void PopupUpgradeHeroStone::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId == DataSender::HERO_SAVE_CONVERTED_STONE) {
        ClosePopup();
        return;
    }
    if (eventId != DataSender::HERO_GET_STONE_INFO && eventId != DataSender::HERO_UPGRADE_STONE &&
        eventId != DataSender::HERO_CONVERT_STONE)
        return;
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!reply) return;
    const auto& texts = reply->aString();
    const auto& numbers = reply->aLong();
    const std::string effect = texts.empty() ? "" : texts[0];
    if (eventId == DataSender::HERO_GET_STONE_INFO) {
        engine::Debug::Log("----- Stone effect: " + effect +
                           " - next: " + (texts.size() > 1 ? texts[1] : ""));
        if (auto stone = StoneWithEffect(m_InitStoneId, effect)) {
            // The cap comes from MiscData and has to be set before SetStone1, which compares it
            // with the stone id. The second string of this reply is only logged.
            stone->m_LevelMax = MiscData::m_MaxLevelStone;
            SetStone1(stone);
        }
        ShowBox2(StoneWithEffect(m_Mode == MODE_UPGRADE ? m_InitStoneId + 1 : m_InitStoneId,
                                 STONE_ATTRIBUTE_UNKOWN));
        return;
    }
    // Only upgrade and convert replies get this far. The test protects numbers[0] below, and an
    // empty reply leaves the boxes as they were.
    if (numbers.empty()) {
        engine::Debug::LogWarning("----- Stone reply " + std::to_string(eventId) + " without its stone id");
        return;
    }
    const int stoneId = static_cast<int>(numbers[0]);
    const std::vector<int64_t> reward = RewardAfterFirst(numbers);
    Utils::PrintList(reward);
    BonusModel::ParseBonusReceived(reward, true);
    if (eventId == DataSender::HERO_UPGRADE_STONE) {
        auto stone = StoneWithEffect(stoneId, effect);
        if (stone) {
            // The new stone is a fresh table copy, so the cap is carried over from the old one.
            // This must happen before SetStone1 replaces m_stone1.
            if (m_stone1) stone->m_LevelMax = m_stone1->m_LevelMax;
            SetStone1(stone);
        }
        // A table without the following id marks the end of the upgrades: box 2 gets the same
        // stone labelled "Maxed" and the upgrade button goes away. This check is separate from the
        // m_LevelMax test in SetStone1.
        if (auto next = StoneWithEffect(stoneId + 1, STONE_ATTRIBUTE_UNKOWN)) {
            ShowBox2(next);
        } else {
            ShowBox2(StoneWithEffect(stoneId, STONE_MAXED));
            Show(m_GoButtonUpgrade, false);
        }
        PlayUpgradeEffect(m_SpineEffectBox1);
        return;
    }
    // Reached for convert replies only. The candidate goes to box 2 alone and m_stone1 is
    // untouched, so the convert cost and checks still refer to the current stone.
    Show(m_GoButtonSave, true);
    Show(m_GoButtonSaveDisable, false);
    ShowBox2(StoneWithEffect(stoneId, effect));
    PlayUpgradeEffect(m_SpineEffectBox2);
}

void PopupUpgradeHeroStone::RegisterTemplate() {
    using namespace DialogTemplates;
    using P = PopupUpgradeHeroStone;
    RegisterDialog<P>(
        kTemplatePath, {900, 600},
        [](engine::TreeBuilder& b) {
            // Some nodes serve two fields: TextPelk carries both the cost text and its warning
            // component, and Box1/TextDesc is also the description text of the BoxStoneInfo on
            // Box1. These paths must match the names used in the tree builder below and in
            // WornItemTemplates::StoneBox.
            b.Ref(&P::m_TextTitle, "Content/TextTitle")
                .Ref(&P::m_BoxStone1, "Content/Container/Box1")
                .Ref(&P::m_BoxStone2, "Content/Container/Box2")
                .Ref(&P::m_GoBoxContainer, "Content/Container")
                .Ref(&P::m_GoArrowConvert, "Content/Container/Arrow")
                .Ref(&P::m_TxtEffStone1, "Content/Container/Box1/TextDesc")
                .Ref(&P::m_SpineEffectBox1, "Content/Container/Box1/Effect")
                .Ref(&P::m_SpineEffectBox2, "Content/Container/Box2/Effect")
                .Ref(&P::m_GoBgrUpgrade, "Content/BgrUpgrade")
                .Ref(&P::m_GoBgrField, "Content/BgrField")
                .Ref(&P::m_GoBoxField, "Content/BoxField")
                .Ref(&P::m_TextPelkCost, "Content/BoxField/TextPelk")
                .Ref(&P::m_WarningPelk, "Content/BoxField/TextPelk")
                .Ref(&P::m_ParrentEpicUpgrade, "Content/BoxField/EpicUpgrade")
                .Ref(&P::m_ParrentEpicConvert, "Content/BoxField/EpicConvert")
                .Ref(&P::m_GoBoxMaxLevel, "Content/BoxMaxLevel")
                .Ref(&P::m_GroupActionUpgrade, "Content/GroupUpgrade")
                .Ref(&P::m_GoButtonUpgrade, "Content/GroupUpgrade/ButtonUpgrade")
                .Ref(&P::m_GroupActionConvert, "Content/GroupConvert")
                .Ref(&P::m_GoButtonSave, "Content/GroupConvert/ButtonSave")
                .Ref(&P::m_GoButtonSaveDisable, "Content/GroupConvert/ButtonSaveDisable");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &P::ClosePopup);
            struct CaptionRow {
                const char* path;
                const char* key;
            };
            for (const CaptionRow& row :
                 {CaptionRow{"Content/GroupUpgrade/ButtonUpgrade/Text", "LBL_UPGRADE"},
                  CaptionRow{"Content/GroupConvert/ButtonConvert/Text", "LBL_CONVERT"},
                  CaptionRow{"Content/GroupConvert/ButtonSave/Text", "LBL_SAVE"},
                  CaptionRow{"Content/GroupConvert/ButtonSaveDisable/Text", "LBL_SAVE"},
                  CaptionRow{"Content/BoxMaxLevel/Text", "LBL_STONE_MAX_LEVEL"}})
                WornItemTemplates::Caption(b, row.path, row.key);
            FrameTemplates::BindClick(b, "Content/GroupUpgrade/ButtonUpgrade", &P::ButtonUpgradeClick);
            FrameTemplates::BindClick(b, "Content/GroupConvert/ButtonConvert", &P::ButtonConvertClick);
            FrameTemplates::BindClick(b, "Content/GroupConvert/ButtonSave", &P::ButtonSaveClick);
        },
        [](engine::TreeBuilder& c) {
            ButtonChild(c, "ButtonClose", {420, 270}, {56, 56});
            TextChild(c, "TextTitle", {0, 270}, {500, 44}, 28);
            ImageChild(c, "BgrUpgrade", {0, 120}, {656, 154.5f});
            Faces::Set(*c.object()->FindChild("BgrUpgrade")->Get<engine::Image>(), Faces::kFrameBack);
            c.Child("Container", [](engine::TreeBuilder& k) {
                Centred(k, {0, 120}, {750, 193.3f});
                WornItemTemplates::StoneBox(k, "Box1", {-200, 0});
                ImageChild(k, "Arrow", {0, 0}, {60, 40});
                Faces::Set(*k.object()->FindChild("Arrow")->Get<engine::Image>(), Faces::kArrowRight);
                WornItemTemplates::StoneBox(k, "Box2", {200, 0});
            });
            ImageChild(c, "BgrField", {0, -60}, {656, 80});
            Faces::Set(*c.object()->FindChild("BgrField")->Get<engine::Image>(), Faces::kFrameBack);
            c.Child("BoxField", [](engine::TreeBuilder& f) {
                Centred(f, {0, -60}, {750, 80});
                TextChild(f, "TextPelk", {-250, 0}, {200, 40}, 24);
                // Added while building, so the popup's wiring to it finds it.
                engine::SceneObject* pelk = f.object()->FindChild("TextPelk");
                auto* warning = pelk->Add<AutoWarningResource>();
                warning->m_ResouceType = ResourceType::PELK;
                // The warning gets the Text of its own node, so TextChild has to create that text
                // before this line runs.
                warning->m_TextValue = engine::Ref<engine::Text>(pelk->Get<engine::Text>());
                f.Child("EpicUpgrade", [](engine::TreeBuilder& e) { Centred(e, {100, 0}, {400, 80}); });
                f.Child("EpicConvert", [](engine::TreeBuilder& e) { Centred(e, {100, 0}, {400, 80}); });
            });
            // Occupies the same spot as BoxField and starts hidden; in upgrade mode SetStone1
            // shows one of the two.
            c.Child("BoxMaxLevel", [](engine::TreeBuilder& m) {
                Centred(m, {0, -60}, {600, 80});
                m.Active(false);
                TextChild(m, "Text", {0, 0}, {600, 60}, 26);
            });
            c.Child("GroupUpgrade", [](engine::TreeBuilder& g) {
                Centred(g, {0, -200}, {600, 90});
                ButtonChild(g, "ButtonUpgrade", {0, 0}, {240, 70}, "Text");
            });
            c.Child("GroupConvert", [](engine::TreeBuilder& g) {
                Centred(g, {0, -200}, {600, 90});
                ButtonChild(g, "ButtonConvert", {-140, 0}, {240, 70}, "Text");
                ButtonChild(g, "ButtonSave", {140, 0}, {240, 70}, "Text");
                // Placed exactly over ButtonSave, so only one of the pair should be active at a
                // time.
                ButtonChild(g, "ButtonSaveDisable", {140, 0}, {240, 70}, "Text");
            });
        });
}
