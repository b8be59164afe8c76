/*
 * Runs the hero screen: it shows one hero across a set of tabs, turns the player's clicks into
 * server requests and redraws from the replies. LoadHeroModel is the centre, handing the model to
 * the child panels and then settling the tabs and arrows. Replies arrive in ProcessKEvent, and
 * most of them end by asking for the hero again, so the screen follows the server's data instead
 * of patching its own widgets. Two views of the hero are kept: currentHeroModel is the live
 * object, while m_CurrentHeroModelClone is a snapshot from the last load, used for its id and as
 * the "before" side when stats are compared.
 */
#include "heroes/info/PanelHeroInfo.h"

#include <algorithm>
#include <sstream>

#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "frame/gates/Teleport.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/PopupUseItemConsumable2.h"
#include "frame/popups/Toast.h"
#include "frame/sound/SoundManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/TabManager.h"
#include "guild/ChatDataManager.h"
#include "heroes/PanelHeroList.h"
#include "heroes/info/EpicEquipmentCodec.h"
#include "heroes/info/HeroSpineInfo.h"
#include "heroes/info/PanelHeroAwaken.h"
#include "heroes/info/PanelHeroESkill.h"
#include "heroes/info/PanelHeroEquipment.h"
#include "heroes/info/PanelHeroGem.h"
#include "heroes/info/PanelHeroPoint.h"
#include "heroes/info/PanelSpecialEquip.h"
#include "heroes/info/PopupHeroAwakenResult.h"
#include "heroes/list/HeroListNewScene.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "startup/TutorialAction.h"
#include "startup/TutorialManager.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"
#include "state/context/MiscData.h"
#include "state/items/ItemGem.h"
#include "state/items/PlayerInventory.h"
#include "state/models/ChatModel.h"
#include "state/models/CollectionHeroHelper.h"
#include "state/models/HeroFaction.h"
#include "state/models/HeroModel.h"

// Set in Start, so it is still null while ShowUp is loading the first hero; OnDestroy clears it.
PanelHeroInfo* PanelHeroInfo::Instance = nullptr;

namespace {

constexpr const char* kBackgroundPrefix = "Images/Background/bgr_faction_";
constexpr const char* kBackgroundDefault = "Images/Background/bgr_heroinfo_default";
// From this level on, loading an eligible hero that has no epicEquipment yet asks the server for
// it.
constexpr int kLevelEpicRequest = 140;
constexpr int kHiddenTabBarSlots = 8;

// The stats compared after a refresh: the server's point index, the copy's field and its label;
// percent stats come in tenths.
struct PointRow {
    // Position in PbHero's point list, not in this table; the two differ because the table has no
    // row for index 4.
    int index;
    // A plain function pointer lets fields of different numeric types sit in one constexpr table
    // and be read as float.
    float (*field)(const HeroModel&);
    const char* label;
    bool percent;
};

// Each member pointer makes its own function, whose address is a constant and so can be stored in
// kPointRows.
template <auto Member>
float FieldOf(const HeroModel& h) {
    return static_cast<float>(h.*Member);
}

// The row order is also the order of the lines in the rising and falling lists.
constexpr PointRow kPointRows[] = {
    {0, &FieldOf<&HeroModel::mp_Attack>, "LBL_ATTACK", false},
    {1, &FieldOf<&HeroModel::mp_Armor>, "LBL_DEFENCE", false},
    {2, &FieldOf<&HeroModel::mp_Hp>, "LBL_BLOOD", false},
    {3, &FieldOf<&HeroModel::mp_Speed>, "LBL_SPEED", false},
    {5, &FieldOf<&HeroModel::mp_SkillDamage>, "LBL_SKILL_DAMAGE", true},
    {6, &FieldOf<&HeroModel::mp_Precision>, "LBL_EXACTLY", true},
    {7, &FieldOf<&HeroModel::mp_Block>, "LBL_BLOCK", true},
    {8, &FieldOf<&HeroModel::mp_Crit>, "LBL_CRITICAL", true},
    {9, &FieldOf<&HeroModel::mp_CritDamage>, "LBL_CRITICAL_DAMAGE", true},
    {10, &FieldOf<&HeroModel::mp_ArmorBreak>, "LBL_DEFENSE_3", true},
    {11, &FieldOf<&HeroModel::mp_ControlImmune>, "LBL_IMMUNITY_AGAINST", true},
    {12, &FieldOf<&HeroModel::mp_ReduceDamage>, "LBL_REDUCTION_DAMAGE", true},
    {13, &FieldOf<&HeroModel::mp_HolyDamage>, "LBL_TRUE_DAMAGE", true},
};

// A float in the default general format (up to six significant digits, no trailing zeros).
std::string FormatFloat(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Searches depth first and returns the first match; a child is tested before its own descendants,
// and the root's own name is not compared. With duplicate names, the one reached first wins.
engine::SceneObject* FindByName(engine::SceneObject* root, const std::string& name) {
    if (!root) return nullptr;
    for (int i = 0; i < root->childCount(); ++i) {
        engine::SceneObject* child = root->GetChild(i);
        if (child->name() == name) return child;
        if (engine::SceneObject* found = FindByName(child, name)) return found;
    }
    return nullptr;
}

// Gives an empty Ref when the root, the named object or its Button is missing, so callers must
// test it before use.
engine::Ref<engine::Button> ButtonNamed(const engine::Ref<engine::SceneObject>& root, const char* name) {
    engine::SceneObject* go = FindByName(root.get(), name);
    return engine::Ref<engine::Button>(go ? go->Get<engine::Button>() : nullptr);
}

// Takes the half-open range [from, to) and cuts it to the vector's end. A start at or past the end
// gives an empty result, which lets a reply without rewards go through the same path as one with
// them.
std::vector<int64_t> Slice(const std::vector<int64_t>& v, size_t from, size_t to) {
    if (from >= to || from >= v.size()) return {};
    return {v.begin() + static_cast<std::ptrdiff_t>(from),
            v.begin() + static_cast<std::ptrdiff_t>(std::min(to, v.size()))};
}

std::string JoinNumbers(const std::vector<int64_t>& v) {
    std::string text;
    for (int64_t n : v) text += (text.empty() ? "" : ",") + std::to_string(n);
    return text;
}

// Empty inner vectors are kept, because the readers of these replies go by position.
PanelHeroInfo::Vectors LongsOf(const pbdson::ListCommonVector& list) {
    PanelHeroInfo::Vectors vectors;
    vectors.reserve(list.aVector().size());
    for (const auto& v : list.aVector()) vectors.push_back(v.aLong());
    return vectors;
}

// Parses the rewards and also shows them in a popup. The replies that call ParseBonusReceived
// directly ignore its result and so open no popup.
void ApplyAndShow(const std::vector<int64_t>& rewards) {
    auto bonus = BonusModel::ParseBonusReceived(rewards, true);
    if (bonus) PopupShowBonusEffect::ShowUp(bonus);
}

// A widget that is not there is skipped, so the callers need no test of their own.
void SetActive(const engine::Ref<engine::SceneObject>& go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

// ---- Opening and loading

PanelHeroInfo* PanelHeroInfo::ShowUp(std::shared_ptr<HeroModel> heroModel,
                                     std::shared_ptr<HeroList> lstHeroModel) {
    auto* screen = ShowPopup<PanelHeroInfo>(kTemplatePath);
    if (!screen) return nullptr;
    // The list has to be set before the hero, since LoadHeroModel finishes with UpdateArrows,
    // which looks the hero up in it.
    screen->SetListHeroModel(std::move(lstHeroModel));
    screen->LoadHeroModel(std::move(heroModel), true);
    return screen;
}

void PanelHeroInfo::SetListHeroModel(std::shared_ptr<HeroList> list) {
    m_LstHeroModel = std::move(list);
    if (m_PanelHeroList) m_PanelHeroList->sceneObject()->SetActive(false);
}

// Shows a hero and makes it the current one; a null model leaves the screen as it was. Pass
// loadSpine as false to refresh the hero already on screen, which updates its stars and panels but
// does not load the spine again.
void PanelHeroInfo::LoadHeroModel(std::shared_ptr<HeroModel> model, bool loadSpine) {
    if (!model) return;
    _notiChecker.SetHeroModel(model);
    // Sent on every load. The answer goes to OnReplyGemList, which must not load the hero again,
    // or the two would keep calling each other.
    if (DataSender* sender = m_DataSender.get()) sender->ItemGemRequestList();

    currentHeroModel = model;
    SetActive(m_GoButtonReset, model->m_Level > 1);
    // The test for a missing epicEquipment also ends a circle: the info reply makes OnReplyEpic
    // ask for the hero again, and that leads to another load. A model that already carries the
    // data does not send the request a second time.
    if (model->m_Level >= kLevelEpicRequest && model->IsEligibleForEpicEquipment() && !model->epicEquipment &&
        m_DataSender)
        m_DataSender->RequestUpgradeHeroSpecialInfo(model->m_HeroId);
    // The inventory's gem used counts are left as the server gave them: a gem worn by another hero
    // stays used, so the gem picker never offers it.
    LoadBackground(*model);

    // The snapshot has to be taken before SetActiveNotifyGerma and UpdateArrows, which read it. It
    // is a separate copy so that later changes to the live model leave the old stats available to
    // CheckForPointChange.
    m_CurrentHeroModelClone = model->Clone();
    SetActive(m_GoButtonLocked, model->m_LockedInList);
    SetActive(m_GoButtonNoLock, !model->m_LockedInList);
    SetActiveNotifyGerma();

    if (m_HeroSpineInfo) {
        if (loadSpine) m_HeroSpineInfo->LoadSpineHero(*model);
        m_HeroSpineInfo->LoadStarHero(*model);
    }
    if (m_PanelHeroPoint) m_PanelHeroPoint->SetHeroModel(model);
    if (m_PanelHeroAwaken) m_PanelHeroAwaken->SetHeroModel(model);
    // An id below 1 marks a hero the player does not own. When the new hero does not qualify, the
    // skill box is closed too, otherwise browsing with it open would leave the previous hero's
    // skills showing.
    const bool eSkills = model->m_HeroId >= 1 && model->m_Star >= PanelHeroESkill::kMinStar;
    SetActive(m_GoButtonESkill, eSkills);
    if (!eSkills) SetActive(m_GoBoxESkill, false);
    if (m_PanelHeroESkill && eSkills) m_PanelHeroESkill->SetHeroModel(model);
    // OnTabActive gives this panel its model when the tab is opened, but returns early if the tab
    // is already open. This line covers that second case, such as a refresh or a step to the next
    // hero.
    if (m_PanelSpecialEquip && m_CurrentTabActive == TAB_SPECIAL_EQUIP)
        m_PanelSpecialEquip->SetHeroModel(model);
    if (model->m_HeroId >= 1) {
        if (m_PanelHeroEquipment) m_PanelHeroEquipment->LoadHeroItemsAndStone(model);
        if (m_PanelHeroGem) m_PanelHeroGem->LoadHeroGem(model);
        if (m_PanelHeroList) m_PanelHeroList->SetListHeroIdCheck({model->m_HeroId});
    }
    // These come last because they read currentHeroModel and the snapshot set above.
    OnTabs();
    UpdateArrows();
}

void PanelHeroInfo::ButtonESkillClick() {
    if (!currentHeroModel) return;
    SetActive(m_GoBoxESkill, true);
    if (m_PanelHeroESkill) m_PanelHeroESkill->SetHeroModel(currentHeroModel);
}

void PanelHeroInfo::ButtonCloseESkillClick() { SetActive(m_GoBoxESkill, false); }

// Looks for the faction's own picture first and falls back to the default one. The outcome is
// stored under the faction's number, so a faction that uses the default is not probed again on the
// next load.
void PanelHeroInfo::LoadBackground(const HeroModel& model) {
    const int key = static_cast<int>(model.m_Faction);
    auto it = m_DickSpriteBgr.find(key);
    std::shared_ptr<engine::Sprite> sprite;
    if (it != m_DickSpriteBgr.end()) {
        sprite = it->second;
    } else {
        sprite = engine::Resources::Probe<engine::Sprite>(kBackgroundPrefix +
                                                          std::string(HeroFactionName(model.m_Faction)));
        if (!sprite) sprite = engine::Resources::TryLoad<engine::Sprite>(kBackgroundDefault);
        m_DickSpriteBgr[key] = sprite;
    }
    if (m_ImageBgr) m_ImageBgr->SetSprite(sprite);
}

void PanelHeroInfo::ReloadHeroInfo() {
    if (currentHeroModel && m_DataSender) m_DataSender->HeroRequestInfo(currentHeroModel->m_HeroId);
}

void PanelHeroInfo::RequestHero(int64_t heroId) {
    if (m_DataSender) m_DataSender->HeroRequestInfo(heroId);
}

void PanelHeroInfo::OnHeroHeadClick(std::shared_ptr<HeroModel> model) {
    if (!model) return;
    // Reset the hold while the point panel still has the previous hero; the load below gives it
    // the new one.
    if (m_PanelHeroPoint) m_PanelHeroPoint->ResetHoldToUpLevel();
    LoadHeroModel(std::move(model), true);
}

// ---- Tabs

void PanelHeroInfo::OnTabs() {
    // Rebuilds the tab bar for the current hero, which must already be set because it is
    // dereferenced without a test. The point tab is shown for every hero and so is the fallback
    // choice.
    const HeroModel& hero = *currentHeroModel;
    const bool owned = hero.m_HeroId >= 1;
    std::vector<int> shown{TAB_HERO_POINT};
    std::vector<int> hidden;
    // Position of a tab in the bar: its id - 1.
    auto place = [&](int tab, bool show) {
        if (show)
            shown.push_back(tab);
        else
            hidden.push_back(tab - 1);
    };
    // For an owned hero with 4 stars and the epic switch on, only the awaken tab is hidden. For a
    // hero that is not owned, all four of these are hidden and just the point tab is left.
    place(TAB_SPECIAL_EQUIP, owned && hero.m_Level >= 1 && MiscData::m_EpicEquimentOn);
    place(TAB_HERO_AWAKEN, owned && hero.m_Star > 4);
    place(TAB_HERO_EQUIPMENT, owned);
    place(TAB_HERO_GEM, owned);

    engine::Debug::Log("Hide tab: TabESkill + SpecialEquip");
    // The open tab is kept if the new hero has it too. With the awaken tab open, going from a
    // 5-star hero to a 4-star one falls back to the point tab.
    int selected = TAB_HERO_POINT;
    if (std::find(shown.begin(), shown.end(), m_CurrentTabActive) != shown.end())
        selected = m_CurrentTabActive;
    if (TabManager* bar = m_TabManager.get()) {
        bar->ResetTab();
        // HideTabButton gets positions, which are tab ids less one, while SetTabActive below gets
        // the tab id itself.
        bar->HideTabButton(hidden);
        bar->sceneObject()->SetActive(kHiddenTabBarSlots - static_cast<int>(hidden.size()) > 1);
        bar->SetTabActive(selected);
    }
    // Called directly so that the content switches even without a bar. If the bar has already
    // reported this tab to its listener, the call returns at once.
    OnTabActive(0, selected);
}

void PanelHeroInfo::OnTabActive(int /*tabId*/, int buttonTabId) {
    engine::Debug::Log("-------- New Tab click: " + std::to_string(buttonTabId));
    // This keeps a refresh from reopening the content that is already showing.
    if (buttonTabId == m_CurrentTabActive) return;
    m_CurrentTabActive = buttonTabId;
    switch (buttonTabId) {
        case TAB_HERO_POINT:
            ShowPanelHeroPoint();
            break;
        case TAB_HERO_EQUIPMENT:
            ShowPanelEquipment();
            break;
        case TAB_HERO_AWAKEN:
            ShowPanelHeroAwaken();
            break;
        case TAB_HERO_GEM:
            ShowPanelGem();
            break;
        case TAB_SPECIAL_EQUIP:
            if (m_PanelSpecialEquip) m_PanelSpecialEquip->SetHeroModel(currentHeroModel);
            ShowPanelSpecialEquip();
            break;
        default:
            break;
    }
}

void PanelHeroInfo::HideAllTabContent() {
    // The content object of a new tab must be added to this list, or it stays visible beneath the
    // others when ShowOnly switches.
    for (const auto* go : {&m_GoPanelHeroPoint, &m_GoPanelEquipment, &m_GoPanelHeroAwaken, &m_GoPanelGem,
                           &m_GoPanelSpecialEquip})
        SetActive(*go, false);
}

void PanelHeroInfo::ShowOnly(const engine::Ref<engine::SceneObject>& content) {
    HideAllTabContent();
    SetActive(content, true);
}

void PanelHeroInfo::ShowPanelHeroPoint() { ShowOnly(m_GoPanelHeroPoint); }
void PanelHeroInfo::ShowPanelEquipment() { ShowOnly(m_GoPanelEquipment); }
void PanelHeroInfo::ShowPanelHeroAwaken() { ShowOnly(m_GoPanelHeroAwaken); }
void PanelHeroInfo::ShowPanelGem() { ShowOnly(m_GoPanelGem); }
void PanelHeroInfo::ShowPanelSpecialEquip() { ShowOnly(m_GoPanelSpecialEquip); }

void PanelHeroInfo::SetActiveNotifyGerma() {
    SetActive(m_GoNotifyGerma, m_CurrentHeroModelClone && m_CurrentHeroModelClone->m_CanGerma);
}

// ---- Browsing

int PanelHeroInfo::IndexOfShownHero() const {
    // Compares ids rather than pointers, because the snapshot is never the same object as the
    // list's entry. Null entries are skipped, the first match wins, and -1 means there is no list,
    // no loaded hero or no match.
    if (!m_LstHeroModel || !m_CurrentHeroModelClone) return -1;
    const HeroList& list = *m_LstHeroModel;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->m_HeroId == m_CurrentHeroModelClone->m_HeroId) return static_cast<int>(i);
    return -1;
}

void PanelHeroInfo::ButtonNextClick() {
    if (m_LstHeroModel) {
        // A hero outside the list counts as standing at position 0, so Next opens entry 1.
        const int index = std::max(IndexOfShownHero(), 0);
        // The size is cast to int before 1 is taken off. For an empty list this gives 0 < -1,
        // which is false; the unsigned subtraction would wrap to a huge number and let the index
        // through.
        if (index < static_cast<int>(m_LstHeroModel->size()) - 1)
            OnHeroHeadClick((*m_LstHeroModel)[static_cast<size_t>(index) + 1]);
    }
    UpdateArrows();
}

void PanelHeroInfo::ButtonPrevClick() {
    const int index = IndexOfShownHero();
    // Both -1 (not found) and 0 (first entry) do nothing. An index above 0 also implies that the
    // list exists.
    if (index > 0) OnHeroHeadClick((*m_LstHeroModel)[static_cast<size_t>(index) - 1]);
    UpdateArrows();
}

void PanelHeroInfo::UpdateArrows() {
    const bool none = !m_LstHeroModel || m_LstHeroModel->empty() || !m_CurrentHeroModelClone ||
                      m_CurrentHeroModelClone->m_HeroId < 0;
    if (none) {
        SetActive(m_GoButtonNext, false);
        SetActive(m_GoButtonPrev, false);
        return;
    }
    // Uses the same clamp as ButtonNextClick, so the arrows agree with what a click does. In a
    // list of three, entry 0 shows only Next, entry 1 both and entry 2 only Prev; a list of one
    // shows neither.
    const int index = std::max(IndexOfShownHero(), 0);
    SetActive(m_GoButtonPrev, index != 0);
    SetActive(m_GoButtonNext, index < static_cast<int>(m_LstHeroModel->size()) - 1);
}

// ---- Lock, share, bag, reset, back

void PanelHeroInfo::ButtonLockedClick() {
    // This button is visible while the hero is locked, so it sends false. The icons do not change
    // here: the HERO_SET_LOCK reply asks for the hero again, and the load that follows swaps the
    // two buttons.
    if (auto& sender = GameContext::GetIntance().dataSender; sender && m_CurrentHeroModelClone)
        sender->HeroSetLock(m_CurrentHeroModelClone->m_HeroId, false);
}

void PanelHeroInfo::ButtonNoLockClick() {
    if (auto& sender = GameContext::GetIntance().dataSender; sender && m_CurrentHeroModelClone)
        sender->HeroSetLock(m_CurrentHeroModelClone->m_HeroId, true);
}

void PanelHeroInfo::ButtonShareClick() { SetActive(m_GoBoxShare, true); }

void PanelHeroInfo::BoxShareBackgroundClick() { SetActive(m_GoBoxShare, false); }

void PanelHeroInfo::ButtonShareToWorldClick() { SendShare(ChatCategory::CHAT_WORLD); }

void PanelHeroInfo::ButtonShareToGuildClick() { SendShare(ChatCategory::CHAT_GUILD); }

void PanelHeroInfo::SendShare(ChatCategory category) {
    if (m_DataSender && m_CurrentHeroModelClone) {
        // The channel's last request time goes out with the message, so it has to be read from the
        // same category that is being sent to.
        const int64_t last = ChatDataManager::Instance().GetChatData(category).m_LastReqTime;
        const int64_t heroId = m_CurrentHeroModelClone->m_HeroId;
        if (category == ChatCategory::CHAT_GUILD)
            m_DataSender->sendChatClan(last, ChatModel::TYPE_MSG_SHOW_HERO, heroId, "");
        else
            m_DataSender->sendChatWorld(last, ChatModel::TYPE_MSG_SHOW_HERO, heroId, "");
    }
    // The box closes even when nothing could be sent.
    SetActive(m_GoBoxShare, false);
}

void PanelHeroInfo::ButtonBagClick() { TeleportEx::Teleport::To(TeleportEx::GateWayID::ItemListScene); }

void PanelHeroInfo::OnClickResetHero() {
    // The callback belongs to the popup and may run after this screen is gone, so it holds a Ref
    // that it can test instead of a bare this.
    engine::Ref<PanelHeroInfo> self(this);
    PopupUseItemConsumable2::ShowUp(m_ItemKeyResetHero, m_NumItemResetNeed, "Reset Hero", "Reset", [self] {
        if (!self || !self->m_CurrentHeroModelClone) return;
        // The amount is checked at the moment of confirming, since it may have changed while the
        // popup was open. The hero's id is also read then, not when the popup was opened.
        if (PlayerInventory::GetInstance().GetNumberItemConsumable(self->m_ItemKeyResetHero) <
            self->m_NumItemResetNeed) {
            Toast::ShowToast("Not enough resource");
            return;
        }
        // The whole 64-bit id.
        if (self->m_DataSender) self->m_DataSender->ResetHero(self->m_CurrentHeroModelClone->m_HeroId);
    });
}

void PanelHeroInfo::OnButtonBackClick() {
    // Tells the opener whether a hero was awakened since the last time Back was pressed. The flag
    // is then cleared because a screen that is only deactivated can be shown again. The callback
    // runs before the screen is destroyed or hidden.
    if (m_ClickBackCallback) m_ClickBackCallback(m_HasAwakenHero);
    m_HasAwakenHero = false;
    if (m_DestroyWhenClickBack)
        engine::Destroy(sceneObject());
    else
        sceneObject()->SetActive(false);
}

// ---- Stat changes

PanelHeroInfo::PointChange PanelHeroInfo::ComputePointChange(const HeroModel& before,
                                                             const pbdson::PbHero& pbHero) {
    // Subtracts the snapshot's stats from the reply's. A critical stat going from 100 to 125 gives
    // 25, then 2.5 after the division by ten, and is listed as rising with " +2.5%". Rows beyond
    // the end of a short point list are skipped.
    PointChange change;
    const std::vector<float>& points = pbHero.point();
    for (const PointRow& row : kPointRows) {
        if (row.index >= static_cast<int>(points.size())) continue;
        float diff = points[static_cast<size_t>(row.index)] - row.field(before);
        if (row.percent) diff /= 10;
        AddPointChangeToList(diff, row.label, change.rising, change.falling, row.percent);
    }
    return change;
}

void PanelHeroInfo::AddPointChangeToList(float diff, const std::string& label, std::vector<std::string>& up,
                                         std::vector<std::string>& down, bool percent) {
    // An unchanged stat gets no line.
    if (diff == 0) return;
    // Only a gain needs an explicit plus, since a negative number brings its own sign: 30 becomes
    // " +30" and -30 becomes " -30" after the label.
    const std::string text = I2LanguagesHelper::GetTranslation(label) + (diff > 0 ? " +" : " ") +
                             FormatFloat(diff) + (percent ? "%" : "");
    (diff > 0 ? up : down).push_back(text);
}

void PanelHeroInfo::CheckForPointChange(std::shared_ptr<HeroModel> before, const pbdson::PbHero* pbHero) {
    // The reply may be about another hero, and comparing two different heroes would show
    // meaningless gains and losses.
    if (!before || !pbHero || pbHero->id() != before->m_HeroId) return;
    const PointChange change = ComputePointChange(*before, *pbHero);
    if (!m_HeroSpineInfo) return;
    if (pbHero->star() > before->m_Star) m_HeroSpineInfo->ShowEffectHeroAwake();
    m_HeroSpineInfo->ShowPointSlideUp(change.rising);
    m_HeroSpineInfo->ShowPointSlideDown(change.falling);
}

// ---- Replies

void PanelHeroInfo::PlayUpgradeEffect() {
    if (!m_GoEffectUpgrade) return;
    m_GoEffectUpgrade->SetActive(true);
    if (auto* particles = m_GoEffectUpgrade->Get<engine::ParticleSystem>()) particles->Play();
}

void PanelHeroInfo::ApplyEpicFlags(const std::vector<int64_t>& flags) {
    // With fewer than four flags, or before the hero's epicEquipment has arrived, the old values
    // stay. Only the number 1 counts as set.
    if (!currentHeroModel || !currentHeroModel->epicEquipment || flags.size() < 4) return;
    EpicEquipment& epic = *currentHeroModel->epicEquipment;
    epic.haveNotifyEnhanceATK = flags[0] == 1;
    epic.haveNotifyUpgradeATK = flags[1] == 1;
    epic.haveNotifyEnhanceArmor = flags[2] == 1;
    epic.haveNotifyUpgradeArmor = flags[3] == 1;
}

void PanelHeroInfo::DoneQuickEquipTutorial() {
    // Called from the replies to single items as well as quick equip, so putting on one item also
    // completes this step.
    auto action = TutorialManager::GetInstance().GetCurrentTutorialAction();
    if (action && action->m_ActionID == TutorialAction::ACT_SCENE_HEROES_LIST_QUICK_EQUIP && mScene)
        mScene->DoneTutorialAction();
}

bool PanelHeroInfo::ParseDataEpicEquip(const Vectors& list) {
    // A reply that cannot be parsed returns false and leaves the current epicEquipment untouched.
    // The result is written to the live model, not to the snapshot.
    std::optional<EpicEquipment> epic = epiccodec::ParseInfo(list);
    if (!epic || !currentHeroModel) return false;
    currentHeroModel->epicEquipment = std::make_shared<EpicEquipment>(std::move(*epic));
    return true;
}

void PanelHeroInfo::ProcessKEvent(int eventId, const engine::Bytes* data) {
    // The base class handles the event before the screen does.
    BasePopup::ProcessKEvent(eventId, data);
    SoundManager& sound = SoundManager::GetInstance();
    switch (eventId) {
        case DataSender::HERO_EQUIP_ITEM:
        case DataSender::HERO_EQUIP_ARTIFACT:
        case DataSender::HERO_UNLOCK_STONE:
        case DataSender::HERO_SET_LOCK:
            sound.PlaySoundByPath("_Sfx/item_equip");
            // Equipping changes nothing locally: the hero is requested again and the screen is
            // redrawn from the fresh data. Without a loaded hero the id sent is 0.
            RequestHero(m_CurrentHeroModelClone ? m_CurrentHeroModelClone->m_HeroId : 0);
            DoneQuickEquipTutorial();
            return;
        case DataSender::HERO_UNEQUIP_ITEM:
            RequestHero(m_CurrentHeroModelClone ? m_CurrentHeroModelClone->m_HeroId : 0);
            DoneQuickEquipTutorial();
            return;
        case DataSender::HERO_QUICK_EQUIP_ITEM:
            sound.PlaySoundByPath("_Sfx/quick_equip");
            RequestHero(m_CurrentHeroModelClone ? m_CurrentHeroModelClone->m_HeroId : 0);
            DoneQuickEquipTutorial();
            return;
        case DataSender::HERO_UPGRADE_TIER: {
            auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
            if (!reply) return;
            // The first two numbers are not rewards, so the slice starts at index 2; a reply of
            // just two numbers gives an empty list.
            BonusModel::ParseBonusReceived(Slice(reply->aLong(), 2, reply->aLong().size()), true);
            RequestHero(m_CurrentHeroModelClone ? m_CurrentHeroModelClone->m_HeroId : 0);
            sound.PlaySoundByPath("_Sfx/hero_evolve");
            PlayUpgradeEffect();
            return;
        }
        case DataSender::HERO_AWAKEN: {
            auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
            if (!reply) return;
            ApplyAndShow(reply->aLong());
            RequestHero(m_CurrentHeroModelClone ? m_CurrentHeroModelClone->m_HeroId : 0);
            // Remembered for the callback in OnButtonBackClick.
            m_HasAwakenHero = true;
            sound.PlaySoundByPath("_Sfx/hero_level_up");
            return;
        }
        case DataSender::HERO_UPDATE_INFO:
            OnReply207(data);
            return;
        case DataSender::UPGRADE_HERO_SPECIAL_FIRST_UNLOCK:
        case DataSender::UPGRADE_HERO_SPECIAL_INFO:
            OnReplyEpic(eventId, data);
            return;
        case DataSender::HERO_UPGRADE_LEVEL_NEW:
            OnReply470(data);
            return;
        case DataSender::HERO_UPGRADE_LEVEL_MAX:
            OnReply471(data);
            return;
        case DataSender::RESET_HERO: {
            auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
            if (!reply) return;
            ApplyAndShow(reply->aLong());
            // Unlike LoadHeroModel, this asks even when the model already has epicEquipment, so
            // that the reply replaces what was there before the reset.
            if (currentHeroModel && m_DataSender)
                m_DataSender->RequestUpgradeHeroSpecialInfo(currentHeroModel->m_HeroId);
            RequestHero(m_CurrentHeroModelClone ? m_CurrentHeroModelClone->m_HeroId : 0);
            return;
        }
        case DataSender::ITEM_GEM_LIST:
            OnReplyGemList(data);
            return;
        case DataSender::GEM_EQUIP: {
            auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
            if (!reply || reply->aLong().empty()) {
                engine::Debug::LogWarning("---- Short reply 901 to the hero screen");
                return;
            }
            // The id comes from the reply, so the hero asked for is the one the server names,
            // whichever is on screen.
            RequestHero(reply->aLong()[0]);
            return;
        }
        case DataSender::GEM_AUTO_EQUIP:
            if (currentHeroModel) RequestHero(currentHeroModel->m_HeroId);
            return;
        case DataSender::GEM_UNEQUIP: {
            auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
            if (!reply || reply->aLong().empty()) {
                engine::Debug::LogWarning("---- Short reply 903 to the hero screen");
                return;
            }
            // An id of 0 means that no hero was wearing the gem, so there is nothing to request
            // and the player gets a message instead.
            const int64_t heroId = reply->aLong()[0];
            if (heroId != 0)
                RequestHero(heroId);
            else
                Toast::ShowToast("This gem not equip in any hero!");
            return;
        }
        default:
            return;
    }
}

void PanelHeroInfo::OnReply207(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::PbListHero>(data);
    if (!reply || !m_CurrentHeroModelClone) return;
    // Must run before LoadHeroModel below, which replaces the snapshot with the new stats and
    // would make every difference zero. Only the first hero of the reply is compared.
    if (!reply->aHero().empty()) CheckForPointChange(m_CurrentHeroModelClone, &reply->aHero().front());
    // The model to show is taken from the inventory, not built from the reply.
    PlayerInventory& inventory = PlayerInventory::GetInstance();
    std::shared_ptr<HeroModel> hero = CollectionHeroHelper::GetHeroModelById(
        inventory.GetListHeroModel(false), m_CurrentHeroModelClone->m_HeroId, false);
    PanelHeroAwaken* awaken = PanelHeroAwaken::Instance;
    // The result popup needs the model saved before the awakening, at least 6 stars now, and no
    // more stars than the last row of the max-level table.
    if (awaken && hero && hero->m_Star >= 6 && awaken->m_HeroModelBeforeAwaken) {
        const auto& maxLevels = DbManager::GetInstance().GetListHeroMaxLevel();
        if (!maxLevels.empty() && maxLevels.back() && hero->m_Star <= maxLevels.back()->m_Star) {
            PopupHeroAwakenResult::ShowUp(awaken->m_HeroModelBeforeAwaken, hero);
            // Cleared so that the next hero update does not open the same popup again.
            awaken->m_HeroModelBeforeAwaken = nullptr;
        }
    }
    _notiChecker.SetGoNotifyGem(m_GoNotifyGem);
    if (hero) {
        // The same hero is being refreshed, so its spine is left as it is.
        LoadHeroModel(hero, false);
        inventory.UpdateNumberItemUsed();
    }
    if (m_PanelHeroList && m_PanelHeroList->sceneObject()->activeSelf()) m_PanelHeroList->ReloadHeroData();
}

void PanelHeroInfo::OnReply470(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    // [level, tier, rewards..., four flags]
    if (!reply || reply->aLong().size() < 6) {
        engine::Debug::LogWarning(reply ? "---- Short reply 470: " + std::to_string(reply->aLong().size()) +
                                              " numbers"
                                        : std::string("---- Unreadable reply 470"));
        // A short or unreadable reply still has to reach the point panel, which would otherwise
        // not learn that its level-up got no usable answer.
        if (m_PanelHeroPoint) m_PanelHeroPoint->LevelUpUnanswered();
        return;
    }
    const std::vector<int64_t>& n = reply->aLong();
    if (!currentHeroModel || !m_CurrentHeroModelClone) return;
    // The flags are counted from the end because the number of rewards varies. With 9 numbers
    // flagsAt is 5, so rewards are indices 2 to 4 and flags 5 to 8. With the minimum of 6 it is 2,
    // and the reward slice is empty.
    const size_t flagsAt = n.size() - 4;
    ApplyEpicFlags(Slice(n, flagsAt, n.size()));
    BonusModel::ParseBonusReceived(Slice(n, 2, flagsAt), true);
    // The inventory gets the new level and tier straight away; the request after it brings the
    // full stats.
    PlayerInventory::GetInstance().UpdateHeroLevel(m_CurrentHeroModelClone->m_HeroId, static_cast<int>(n[0]),
                                                   static_cast<int>(n[1]));
    RequestHero(m_CurrentHeroModelClone->m_HeroId);
    SoundManager::GetInstance().PlaySoundByPath("_Sfx/hero_level_up");
    PlayUpgradeEffect();
    // The cast gives null for any other kind of tutorial step, and the level is read only after
    // that test.
    auto step = std::dynamic_pointer_cast<TutorialUpLevelHeroes>(
        TutorialManager::GetInstance().GetCurrentTutorialAction());
    if (step && step->m_ActionID == TutorialAction::ACT_SCENE_HEROES_LIST_UP_LEVEL &&
        m_CurrentHeroModelClone->m_Level >= step->m_Level && mScene)
        mScene->DoneTutorialAction();
}

void PanelHeroInfo::OnReply471(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    if (!reply) return;
    const Vectors v = LongsOf(*reply);
    // [level, tier], rewards, four flags
    if (v.size() < 3 || v[0].size() < 2 || v[2].size() < 4) {
        engine::Debug::LogWarning("---- Short reply 471: " + std::to_string(v.size()) + " vectors");
        return;
    }
    if (!m_CurrentHeroModelClone) return;
    engine::Debug::Log("------ Data MAX:" + JoinNumbers(v[0]) + " | " + JoinNumbers(v[1]) + " | " +
                       JoinNumbers(v[2]));
    PlayerInventory::GetInstance().UpdateHeroLevel(m_CurrentHeroModelClone->m_HeroId,
                                                   static_cast<int>(v[0][0]), static_cast<int>(v[0][1]));
    RequestHero(m_CurrentHeroModelClone->m_HeroId);
    BonusModel::ParseBonusReceived(v[1], true);
    ApplyEpicFlags(v[2]);
}

void PanelHeroInfo::OnReplyEpic(int eventId, const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    if (!reply) return;
    // The parsed data has to be stored on currentHeroModel before the panel below is given that
    // model. A true result also guarantees that the model is not null.
    if (!ParseDataEpicEquip(LongsOf(*reply))) return;
    if (eventId == DataSender::UPGRADE_HERO_SPECIAL_FIRST_UNLOCK)
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_UNLOCK_SUSSCESS"));
    if (m_PanelSpecialEquip) m_PanelSpecialEquip->SetDataPanel(currentHeroModel);
    if (eventId == DataSender::UPGRADE_HERO_SPECIAL_INFO && m_CurrentHeroModelClone)
        RequestHero(m_CurrentHeroModelClone->m_HeroId);
}

void PanelHeroInfo::OnReplyGemList(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    if (!reply) return;
    // Replaces the inventory's gems and redraws nothing; the gem tab is filled again at the next
    // LoadHeroModel.
    PlayerInventory::GetInstance().SetItemGemModels(ItemGem::FromGemList(*reply));
}

// ---- Lifecycle

void PanelHeroInfo::Awake() {
    BasePopup::Awake();
    _notiChecker.SetGoNotifyPoint(m_GoNotifyPoint);
    _notiChecker.SetGoNotifySuit(m_GoNotifyEquipment);
    _notiChecker.SetGoNotifyBreakThrough(m_GoNotifyBreakThrough);
    _notiChecker.SetGoNotifyEnable(m_GoNotifyEnable);
    _notiChecker.SetGoNotifyAwaken(m_GoNotifyAwaken);
    _notiChecker.SetGoNotifyGem(m_GoNotifyGem);
    _notiChecker.SetGoNotifySpecialEquip(m_GoNotifySpecialEquip);
    FindGuidanceButtons();
}

void PanelHeroInfo::FindGuidanceButtons() {
    // The buttons are found by name inside their panels, so renaming one in the template leaves
    // its Ref empty.
    m_BtnHeroLevelUp = ButtonNamed(m_GoPanelHeroPoint, kLevelUpButtonName);
    m_BtnHeroRankUp = ButtonNamed(m_GoPanelHeroPoint, kRankUpButtonName);
    m_BtnHeroesQuickEquip = ButtonNamed(m_GoPanelEquipment, kQuickEquipButtonName);
}

void PanelHeroInfo::Start() {
    BasePopup::Start();
    Instance = this;
    // ShowUp may have loaded a hero before Start runs. Showing the point tab regardless would then
    // cover the tab that OnTabs had already chosen.
    if (!m_CurrentHeroModelClone) ShowPanelHeroPoint();
    // From here on, the bar reports its tabs to OnTabActive.
    if (m_TabManager) m_TabManager->m_Listener = this;
    engine::Ref<PanelHeroInfo> self(this);
    if (m_PanelHeroList)
        m_PanelHeroList->SetHeroClickCallback([self](std::shared_ptr<HeroModel> model) {
            if (self) self->OnHeroHeadClick(std::move(model));
        });
}

void PanelHeroInfo::Update() { _notiChecker.Update(engine::Time::deltaTime()); }

// Back may only deactivate the screen, so an upgrade effect left active would otherwise appear
// again the next time it is opened.
void PanelHeroInfo::OnEnable() { SetActive(m_GoEffectUpgrade, false); }

void PanelHeroInfo::OnDestroy() {
    BasePopup::OnDestroy();
    // Another screen may have taken over Instance in its own Start, and that one must not be
    // cleared here.
    if (Instance == this) Instance = nullptr;
}
