/*
 * Shows one hero of the battle tool and redraws it when the server answers. ShowUp stores the hero
 * list and then calls LoadHeroModel, where head clicks, the arrows and the equipment and gene
 * replies also end. Two views of the hero are kept: currentHeroModel is the shared object that
 * saves and replies write to, while m_CurrentHeroModelClone is a copy taken at load, used for
 * display checks and as the "before" side of a comparison. Requests leave through Sender() and
 * answers return through ProcessKEvent. Both panel classes run this code, and IsV2() switches off
 * what the older one lacks.
 */
#include "tools/PanelHeroInfoToolBattleV2.h"

#include <algorithm>

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "frame/gates/Teleport.h"
#include "frame/popups/Toast.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/TabManager.h"
#include "guild/ChatDataManager.h"
#include "heroes/PanelHeroList.h"
#include "heroes/info/EpicEquipmentCodec.h"
#include "heroes/info/HeroSpineInfo.h"
#include "heroes/info/PanelHeroAwaken.h"
#include "heroes/info/PanelHeroInfo.h"
#include "heroes/info/PanelHeroPoint.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"
#include "state/models/ChatModel.h"
#include "state/models/HeroFaction.h"
#include "state/models/HeroModel.h"
#include "tools/HeroBattleToolData.h"
#include "tools/PanelHeroChangeGenToolBattleV2.h"
#include "tools/PanelHeroEquipmentToolBattleV2.h"

// Each panel class has its own static, and the derived one hides the inherited name, so an open
// older panel does not appear in PanelHeroInfoToolBattleV2::Instance.
PanelHeroInfoToolBattleV2* PanelHeroInfoToolBattleV2::Instance = nullptr;
PanelHeroInfoToolBattle* PanelHeroInfoToolBattle::Instance = nullptr;

namespace {

using Panel = PanelHeroInfoToolBattleV2;

constexpr const char* kBackgroundPrefix = "Images/Background/bgr_faction_";
constexpr const char* kBackgroundDefault = "Images/Background/bgr_heroinfo_default";
// Compared with a strict "greater than", so level 139 sends nothing and level 140 is the first
// that does.
constexpr int kLevelEpicRequest = 139;
constexpr int kTabBarSlots = 8;
constexpr int kEquip = 823, kChangeGen = 829, kEpicInfo = 267;

DataSender& Sender() { return *GameContext::GetIntance().dataSender; }

// Accepts an unset reference, because the older panel has no gene content and shared code still
// passes that member here.
void SetActive(const engine::Ref<engine::SceneObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// The list must be set before the hero is loaded, since LoadHeroModel ends by working out the
// arrows from it. A null hero still opens the panel, but the load returns at once and Start falls
// back to the point tab.
template <class T>
T* Open(const char* path, std::shared_ptr<HeroModel> heroModel, const Panel::HeroList& list) {
    auto* panel = BasePopup::ShowPopup<T>(path);
    if (!panel) return nullptr;
    panel->SetListHeroModel(Panel::Distinct(list));
    panel->LoadHeroModel(std::move(heroModel), true);
    return panel;
}

}  // namespace

// ---- Opening

Panel* Panel::ShowUp(std::shared_ptr<HeroModel> heroModel, const HeroList& lstHeroModel) {
    return Open<Panel>(kTemplatePath, std::move(heroModel), lstHeroModel);
}

PanelHeroInfoToolBattle* PanelHeroInfoToolBattle::ShowUp(std::shared_ptr<HeroModel> heroModel,
                                                         const HeroList& lstHeroModel) {
    return Open<PanelHeroInfoToolBattle>(kTemplatePathV1, std::move(heroModel), lstHeroModel);
}

// Compares pointers, not hero ids: {A, B, A} becomes {A, B}, while two separate objects with the
// same id both stay.
Panel::HeroList Panel::Distinct(const HeroList& list) {
    engine::Debug::LogError("input : " + std::to_string(list.size()));
    HeroList out;
    for (const auto& hero : list)
        if (std::find(out.begin(), out.end(), hero) == out.end()) out.push_back(hero);
    engine::Debug::LogError("output : " + std::to_string(out.size()));
    return out;
}

void Panel::SetListHeroModel(HeroList list) {
    m_LstHeroModel = std::move(list);
    if (m_PanelHeroList) m_PanelHeroList->sceneObject()->SetActive(false);
}

// ---- Loading a hero

void Panel::LoadHeroModel(std::shared_ptr<HeroModel> model, bool loadSpine) {
    // A null model leaves the hero already on screen untouched.
    if (!model) return;
    if (IsV2())
        engine::Debug::LogError(
            " ================== LOAD HERO MODEL: Artifact Key: " + std::to_string(model->m_ArtifactKey) +
            " -- Stone Key: " + std::to_string(model->m_StoneId));
    _notiChecker.SetHeroModel(model);
    // Shares ownership with the caller, so later writes to this model are also seen through the
    // list entry it came from.
    currentHeroModel = model;
    // Asked only while the model has no epic data. ParseDataEpicEquip fills that field, so loading
    // the same object again sends no second request.
    if (model->m_Level > kLevelEpicRequest && model->IsEligibleForEpicEquipment() && !model->epicEquipment)
        Sender().RequestUpgradeHeroSpecialInfo(model->m_HeroId);
    LoadBackground(*model);
    // Freezes the values as they are now. OnEquipReply compares this copy with the reply, so it
    // has to be a separate object from the shared model.
    m_CurrentHeroModelClone = model->Clone();
    // The two lock buttons are always set to opposite states, so one of them shows at a time.
    SetActive(m_GoButtonLocked, model->m_LockedInList);
    SetActive(m_GoButtonNoLock, !model->m_LockedInList);
    SetActiveNotifyGerma();
    // The picture is reloaded only on request, but the stars are redrawn on each load because a
    // reply can change them without changing the picture.
    if (m_HeroSpineInfo) {
        if (loadSpine) m_HeroSpineInfo->LoadSpineHero(*model);
        m_HeroSpineInfo->LoadStarHero(*model);
    }
    if (m_PanelHeroPoint) m_PanelHeroPoint->SetHeroModel(model);
    if (m_PanelHeroAwaken) m_PanelHeroAwaken->SetHeroModel(model);
    if (IsV2() && m_PanelChangeGen) m_PanelChangeGen->SetHeroModel(model);
    // Ids below 1 get the point tab only: no equipment load, no data request and no awakening.
    const bool owned = model->m_HeroId >= 1;
    if (owned) {
        if (m_PanelHeroEquipment) m_PanelHeroEquipment->LoadHeroItemsAndStone(model);
        // The saved slots are refilled from the workspace when the reply comes.
        if (IsV2()) Sender().BattleToolGetDataCache();
        if (m_PanelHeroList) m_PanelHeroList->SetListHeroIdCheck({model->m_HeroId});
    }

    // Holds tab ids. An owned hero with 5 stars gets {1, 3, 2}; with 4 stars it gets {1, 2}.
    std::vector<int> allowed{TAB_HERO_POINT};
    if (owned && model->m_Star > 4) allowed.push_back(TAB_HERO_AWAKEN);
    if (owned) allowed.push_back(TAB_HERO_EQUIPMENT);
    // Holds button positions in the bar, not tab ids: awakening is position 1 here although its
    // tab id is 3.
    std::vector<int> hidden;
    if (!owned || model->m_Star <= 4) hidden.push_back(1);
    if (!owned) hidden.push_back(5);
    engine::Debug::Log("Hide tab: TabESkill + SpecialEquip");
    // Keeps the open tab while moving between heroes if the new hero has it too. With awakening
    // (3) open, a 3-star hero falls back to the point tab (1). The starting value -1 is never in
    // the list, so a first load also picks the point tab.
    const int selected = std::find(allowed.begin(), allowed.end(), m_CurrentTabActive) != allowed.end()
                             ? m_CurrentTabActive
                             : TAB_HERO_POINT;
    if (TabManager* bar = m_Tab.get()) {
        bar->ResetTab();
        bar->HideTabButton(hidden);
        bar->sceneObject()->SetActive(kTabBarSlots - static_cast<int>(hidden.size()) > 1);
        bar->SetTabActive(selected);
    }
    // Called directly so the content also switches when there is no bar or Start has not yet made
    // this panel its listener. If the bar has already reported the same tab, the call returns
    // early.
    OnTabActive(0, selected);
    CheckButtonArrowVisibility();
    // The callback keeps a Ref and tests it before use instead of holding a bare this.
    engine::Ref<Panel> self(this);
    if (m_PanelHeroEquipment)
        m_PanelHeroEquipment->SetCallBackSaveButton([self](int artifact, int amulet, int effect, int index) {
            if (self) self->SaveEquipment(artifact, amulet, effect, index);
        });
}

void Panel::LoadBackground(const HeroModel& model) {
    const int key = static_cast<int>(model.m_Faction);
    std::shared_ptr<engine::Sprite> sprite;
    // One lookup per faction. The result is stored under the faction key even when it is the
    // default picture or null, so a faction without its own image is not probed again for the next
    // hero.
    if (auto it = m_DickSpriteBgr.find(key); it != m_DickSpriteBgr.end()) {
        sprite = it->second;
    } else {
        sprite = engine::Resources::Probe<engine::Sprite>(kBackgroundPrefix +
                                                          std::string(HeroFactionName(model.m_Faction)));
        if (!sprite) sprite = engine::Resources::TryLoad<engine::Sprite>(kBackgroundDefault);
        m_DickSpriteBgr[key] = sprite;
    }
    if (m_ImageBgr) m_ImageBgr->SetSprite(sprite);
}

void Panel::OnHeroHeadClick(std::shared_ptr<HeroModel> model) {
    if (!model) return;
    // The point tab is reset before the new hero is loaded into it, which happens for head clicks
    // and for both arrows.
    if (m_PanelHeroPoint) m_PanelHeroPoint->ResetPanel();
    LoadHeroModel(std::move(model), true);
}

// ---- Tabs

void Panel::OnTabActive(int /*tabId*/, int buttonTabId) {
    engine::Debug::Log("-------- New Tab click: " + std::to_string(buttonTabId));
    // Makes repeated calls for the open tab harmless. Start shows the point content without
    // touching this field, so the first real selection still gets past the check.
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
        case TAB_HERO_CHANGE_GEN:
            if (IsV2()) ShowPanelChangeGen();
            break;
        default:
            break;
    }
}

void Panel::HideAllTabContent() {
    // Walks pointers to the members to avoid copying the references. Each Show method calls this
    // first, which keeps at most one content visible.
    for (const auto* go : {&m_GoPanelPoint, &m_GoPanelEquipment, &m_GoPanelAwaken, &m_GoPanelChangeGen})
        SetActive(*go, false);
}

void Panel::ShowPanelHeroPoint() {
    HideAllTabContent();
    SetActive(m_GoPanelPoint, true);
}

void Panel::ShowPanelEquipment() {
    HideAllTabContent();
    SetActive(m_GoPanelEquipment, true);
}

void Panel::ShowPanelHeroAwaken() {
    HideAllTabContent();
    SetActive(m_GoPanelAwaken, true);
}

void Panel::ShowPanelChangeGen() {
    HideAllTabContent();
    SetActive(m_GoPanelChangeGen, true);
}

void Panel::SetActiveNotifyGerma() {
    SetActive(m_GoNotifyGerma, m_CurrentHeroModelClone && m_CurrentHeroModelClone->m_CanGerma);
}

// ---- Arrows

int Panel::IndexOfShownHero() const {
    // Matches by id because the shown hero is a clone and its pointer is never in the list.
    // Returns -1 for no hero or one outside the list, and the first match if an id occurs twice.
    if (!m_CurrentHeroModelClone) return -1;
    for (size_t i = 0; i < m_LstHeroModel.size(); ++i)
        if (m_LstHeroModel[i] && m_LstHeroModel[i]->m_HeroId == m_CurrentHeroModelClone->m_HeroId)
            return static_cast<int>(i);
    return -1;
}

void Panel::ButtonNextClick() {
    // A hero outside the list counts as position 0, the same rule CheckButtonArrowVisibility uses.
    // The size is cast to int before 1 is subtracted, so an empty list gives -1 and the test fails
    // instead of wrapping round.
    const int index = std::max(IndexOfShownHero(), 0);
    if (index < static_cast<int>(m_LstHeroModel.size()) - 1)
        OnHeroHeadClick(m_LstHeroModel[static_cast<size_t>(index) + 1]);
    CheckButtonArrowVisibility();
}

void Panel::ButtonPrevClick() {
    const int index = IndexOfShownHero();
    if (index > 0) OnHeroHeadClick(m_LstHeroModel[static_cast<size_t>(index) - 1]);
    CheckButtonArrowVisibility();
}

void Panel::CheckButtonArrowVisibility() {
    // With three heroes, index 0 shows only Next, index 1 shows both and index 2 only Prev. A
    // single hero shows neither.
    if (m_LstHeroModel.empty() || !m_CurrentHeroModelClone || m_CurrentHeroModelClone->m_HeroId < 0) {
        SetActive(m_GoButtonNext, false);
        SetActive(m_GoButtonPrev, false);
        return;
    }
    const int index = std::max(IndexOfShownHero(), 0);
    SetActive(m_GoButtonPrev, index != 0);
    SetActive(m_GoButtonNext, index < static_cast<int>(m_LstHeroModel.size()) - 1);
}

// ---- Save, lock, share, bag, back

void Panel::SaveEquipment(int artifact, int amulet, int effect, int index) {
    // A negative value means nothing was chosen, and 0 counts as a valid choice. The checks run in
    // order, so only the first missing choice is reported.
    if (artifact < 0) {
        Toast::ShowToast("You need select Artifact");
    } else if (amulet < 0) {
        Toast::ShowToast("You need select Amulet");
    } else if (effect < 0 || index < 0) {
        Toast::ShowToast("You need select effect of Amulet");
    } else if (currentHeroModel) {
        // The newer panel records the chosen index on the shared model right away, before the
        // server has answered.
        if (IsV2()) currentHeroModel->m_StoneIndex = index;
        Sender().ToolBattleEuip(currentHeroModel->m_HeroId, artifact, amulet, effect, index);
    }
}

void Panel::ButtonLockedClick() {
    // This button is the one shown for a locked hero, so it asks for false, the unlocked state.
    // Nothing is toggled here; the buttons change in LoadHeroModel.
    if (m_CurrentHeroModelClone) Sender().HeroSetLock(m_CurrentHeroModelClone->m_HeroId, false);
}

void Panel::ButtonNoLockClick() {
    if (m_CurrentHeroModelClone) Sender().HeroSetLock(m_CurrentHeroModelClone->m_HeroId, true);
}

void Panel::ButtonShareClick() { SetActive(m_GoBoxShare, true); }
void Panel::BoxShareBackgroundClick() { SetActive(m_GoBoxShare, false); }
void Panel::ButtonShareToWorldClick() { SendShare(ChatCategory::CHAT_WORLD); }
void Panel::ButtonShareToGuildClick() { SendShare(ChatCategory::CHAT_GUILD); }

void Panel::SendShare(ChatCategory category) {
    if (m_CurrentHeroModelClone) {
        // The channel's last request time goes out with the message, and the hero is sent as its
        // id with an empty text.
        const int64_t last = ChatDataManager::Instance().GetChatData(category).m_LastReqTime;
        const int64_t heroId = m_CurrentHeroModelClone->m_HeroId;
        if (category == ChatCategory::CHAT_GUILD)
            Sender().sendChatClan(last, ChatModel::TYPE_MSG_SHOW_HERO, heroId, "");
        else
            Sender().sendChatWorld(last, ChatModel::TYPE_MSG_SHOW_HERO, heroId, "");
    }
    // Runs without a hero too, so the box closes after either choice.
    SetActive(m_GoBoxShare, false);
}

void Panel::ButtonBagClick() { TeleportEx::Teleport::To(TeleportEx::GateWayID::ItemListScene); }

void Panel::ReloadHeroInfo() {
    if (currentHeroModel) Sender().HeroRequestInfo(currentHeroModel->m_HeroId);
}

void Panel::OnButtonBackClick() {
    // The callback runs while the panel still exists and learns whether a hero was awakened. The
    // flag is then cleared because a panel that is only hidden can be shown again.
    if (m_ClickBackCallback) m_ClickBackCallback(m_HasAwakenHero);
    m_HasAwakenHero = false;
    if (m_DestroyWhenClickBack)
        engine::Destroy(sceneObject());
    else
        sceneObject()->SetActive(false);
}

void Panel::ClosePopup() {
    if (!IsV2()) {
        BasePopup::ClosePopup();
        return;
    }
    // Unlike the back button, this path neither runs m_ClickBackCallback nor hides the panel
    // itself; it loads the scene anew.
    Utils::LoadScene(kSceneName);
}

// ---- Replies

void Panel::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    switch (eventId) {
        case kEquip:
            OnEquipReply(data);
            break;
        case kChangeGen:
            if (IsV2()) OnGeneReply(data);
            break;
        case kEpicInfo: {
            auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
            if (!reply) break;
            Vectors vectors;
            // Each message entry becomes one row of numbers, the shape the epic decoder takes.
            for (const auto& v : reply->aVector()) vectors.push_back(v.aLong());
            ParseDataEpicEquip(vectors);
            break;
        }
        default:
            break;
    }
}

void Panel::OnEquipReply(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::PbListHero>(data);
    if (!reply || !currentHeroModel) return;
    engine::Debug::LogError("Tool Battle Service update Equipment " + std::to_string(reply->aHero().size()));
    auto& store = StaticData::m_ToolBattle;
    if (store) {
        // The store has to take in the reply first, because the loop below fetches the refreshed
        // hero from it.
        store->UpdateEquipment(*reply);
        const int64_t id = currentHeroModel->m_HeroId;
        for (const auto& hero : *store->m_Heroes)
            if (hero && hero->m_HeroId == id) currentHeroModel = hero;
        // Puts the refreshed object into the arrow list as well; otherwise stepping away and back
        // would show the old one.
        for (auto& hero : m_LstHeroModel)
            if (hero && hero->m_HeroId == id) hero = currentHeroModel;
    }
    // Must come before LoadHeroModel, which replaces the clone that holds the old values. An empty
    // reply passes null and is skipped.
    CheckForPointChange(m_CurrentHeroModelClone, reply->aHero().empty() ? nullptr : &reply->aHero().front());
    LoadHeroModel(currentHeroModel, false);
}

void Panel::CheckForPointChange(std::shared_ptr<HeroModel> before, const pbdson::PbHero* after) {
    // The ids differ when another hero was opened before the reply arrived, and comparing two
    // heroes would show meaningless changes.
    if (!before || !after || before->m_HeroId != after->id()) return;
    // The comparison reads indices 0 to 13, so a reply with 13 values is refused before any of
    // them is read.
    if (after->point().size() < kComparedPoints) {
        engine::Debug::LogWarning("---- Tool hero reply with " + std::to_string(after->point().size()) +
                                  " point values: the point comparison is skipped");
        return;
    }
    const PanelHeroInfo::PointChange change = PanelHeroInfo::ComputePointChange(*before, *after);
    if (!m_HeroSpineInfo) return;
    if (before->m_Star < after->star()) m_HeroSpineInfo->ShowEffectHeroAwake();
    m_HeroSpineInfo->ShowPointSlideUp(change.rising);
    m_HeroSpineInfo->ShowPointSlideDown(change.falling);
}

void Panel::OnGeneReply(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::PbHero>(data);
    if (reply) ChangeGen(*reply);
}

void Panel::ChangeGen(const pbdson::PbHero& pb) {
    // heroId() is the key looked up here, while id() is what CheckForPointChange matches with
    // m_HeroId.
    std::shared_ptr<HeroModel> copy = DbManager::GetInstance().GetHeroModelCopy(pb.heroId());
    if (!copy) {
        engine::Debug::Log("HeroList - Invalid hero key: " + std::to_string(pb.heroId()));
        return;
    }
    // Body data is optional and is dereferenced below, so both tests must pass; otherwise the copy
    // keeps its genes, faction and class.
    if (pb.nft() && pb.bodyPart()) {
        const pbdson::PbBodyPart& body = *pb.bodyPart();
        copy->bodyColor = body.factionColor();
        copy->genEar = body.ears();
        copy->genHat = body.hair();
        copy->genMouth = body.mouth();
        copy->genTail = body.tail();
        copy->genEye = body.eyes();
        copy->genWeapon = body.hand();
        copy->shirtID = body.clothing();
        copy->m_Faction = Utils::ParseFaction(body.faction());
        copy->m_Class = Utils::ParseClass(body.clazz());
    }
    copy->ImportFromPbHero(pb);
    // The picture is loaded again because genes shape it, and a changed faction also selects
    // another background.
    LoadHeroModel(copy, true);
}

bool Panel::ParseDataEpicEquip(const Vectors& list) {
    for (const auto& v : list) {
        std::string line;
        for (int64_t n : v) line += std::to_string(n) + ",";
        engine::Debug::Log(line);
    }
    // If decoding fails or no hero is shown, the model keeps what it had and the result is false.
    std::optional<EpicEquipment> epic = epiccodec::ParseInfo(list);
    if (!epic || !currentHeroModel) return false;
    currentHeroModel->epicEquipment = std::make_shared<EpicEquipment>(std::move(*epic));
    return true;
}

// ---- Lifecycle

void Panel::SetInstance(bool living) {
    // When a second panel starts before the first is destroyed, the pointer already names the
    // second. The comparison stops the first from clearing it.
    if (living)
        Instance = this;
    else if (Instance == this)
        Instance = nullptr;
}

// Repeats the base body on purpose: Instance here names this class's own static.
void PanelHeroInfoToolBattle::SetInstance(bool living) {
    if (living)
        Instance = this;
    else if (Instance == this)
        Instance = nullptr;
}

void Panel::Awake() { BasePopup::Awake(); }

void PanelHeroInfoToolBattle::Awake() {
    Panel::Awake();
    // The dots exist only in the older template, so they are handed to the checker here and not in
    // the shared Awake.
    _notiChecker.SetGoNotifyPoint(m_GoNotifyTabPoint);
    _notiChecker.SetGoNotifySuit(m_GoNotifyTabEquipment);
    _notiChecker.SetGoNotifyBreakThrough(m_GoNotifyTabBreakThrough);
    _notiChecker.SetGoNotifyAwaken(m_GoNotifyTabAwaken);
    _notiChecker.SetGoNotifyEnable(m_GoNotifyTabEnable);
    _notiChecker.SetGoNotifySpecialEquip(m_GoNotifyTabSpecialEquip);
}

void Panel::Start() {
    BasePopup::Start();
    SetInstance(true);
    // When ShowUp has already loaded a hero, a tab has been chosen and must not be overridden.
    if (!m_CurrentHeroModelClone) ShowPanelHeroPoint();
    if (m_Tab) m_Tab->m_Listener = this;
    engine::Ref<Panel> self(this);
    if (m_PanelHeroList)
        m_PanelHeroList->SetHeroClickCallback([self](std::shared_ptr<HeroModel> model) {
            if (self) self->OnHeroHeadClick(std::move(model));
        });
}

void Panel::Update() { _notiChecker.Update(engine::Time::deltaTime()); }

// Hides the effect each time the panel is enabled, so a reopened panel does not start with it
// showing.
void Panel::OnEnable() { SetActive(m_ParticleEffectHeroUp, false); }

void Panel::OnDestroy() {
    BasePopup::OnDestroy();
    SetInstance(false);
}
