/*
 * Lets the player pick several NFT heroes, filtered by faction tab, and claim their energy in one
 * of three sizes. LoadData takes the hero list from the inventory and ShowFilter fills the grid;
 * clicks on cells reach OnHeroClick, which marks the hero and keeps the claim lists. Claim sends
 * the picked ids, and the reply comes back through ProcessKEvent to ShowClaim, which updates
 * stamina, reloads the list and shows the reward. The picks stay across tab changes and claims
 * until OnDisable clears them.
 */
#include "campaign/PopupCollectPelk.h"

#include <algorithm>

#include "content/ResourceHelper.h"
#include "engine/Button.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupBlockTouch.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/utils/Utils.h"
#include "frame/widgets/SpineObject.h"
#include "frame/widgets/TabManager.h"
#include "frame/widgets/TabTemplates.h"
#include "heroes/list/CellHeroThumb.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"
#include "state/items/PlayerInventory.h"
#include "state/models/CollectionHeroHelper.h"
#include "state/models/HeroModel.h"

namespace {

// The claim buttons read these by index, so the order must match X10, X100 and X1000.
constexpr int kSizes[] = {10, 100, 1000};

struct TabRow {
    int tab;
    HeroFaction faction;
};
// TabFaction searches this table; a new tab needs a row here and a button in RegisterTemplate, or
// it shows the fallback faction.
constexpr TabRow kTabs[] = {{PopupCollectPelk::TAB_FORTRESS, HeroFaction::FORTRESS},
                            {PopupCollectPelk::TAB_ABYSS, HeroFaction::ABYSS},
                            {PopupCollectPelk::TAB_FOREST, HeroFaction::FOREST},
                            {PopupCollectPelk::TAB_SHADOW, HeroFaction::SHADOW},
                            {PopupCollectPelk::TAB_DARK, HeroFaction::DARK},
                            {PopupCollectPelk::TAB_LIGHT, HeroFaction::LIGHT}};

// The bonus is taken by value so that the coroutine shares ownership of it through the delay,
// after ShowClaim has returned.
engine::Routine ShowRewardLater(std::shared_ptr<BonusModel> bonus) {
    co_await engine::WaitForSeconds{PopupCollectPelk::kRewardDelay};
    PopupShowBonusEffect::ShowUp(bonus);
}

}  // namespace

// Splits the reply by position. A first vector of {40, 100, 5, 6} gives used 40, limit 100 and
// reward {5, 6}; the second vector holds hero id and energy in turn. An empty reply gives the
// zeroed defaults.
PopupCollectPelk::ClaimReply PopupCollectPelk::ReadClaim(const pbdson::ListCommonVector& reply) {
    ClaimReply r;
    const auto& vectors = reply.aVector();
    if (vectors.empty()) return r;
    const std::vector<int64_t>& head = vectors[0].aLong();
    r.used = static_cast<int>(Utils::GetListValue(head, 0));
    r.limit = static_cast<int>(Utils::GetListValue(head, 1));
    // The size check keeps begin() + 2 within the vector when the head has fewer than two numbers.
    if (head.size() > 2) r.reward.assign(head.begin() + 2, head.end());
    if (vectors.size() > 1) {
        const std::vector<int64_t>& pairs = vectors[1].aLong();
        // Testing i + 1 keeps the read in range and skips an unpaired last number: {7, 30, 8, 25,
        // 9} gives (7, 30) and (8, 25), and 9 is ignored.
        for (size_t i = 0; i + 1 < pairs.size(); i += 2) r.energies.emplace_back(pairs[i], pairs[i + 1]);
    }
    return r;
}

HeroFaction PopupCollectPelk::TabFaction(int tabId) {
    for (const TabRow& row : kTabs)
        if (row.tab == tabId) return row.faction;
    return HeroFaction::ABYSS;
}

PopupCollectPelk* PopupCollectPelk::ShowUp(int value, int maxValue, HeroFaction bonusFaction) {
    auto* popup = ShowPopup<PopupCollectPelk>(kTemplatePath);
    if (popup) popup->LoadData(value, maxValue, bonusFaction);
    return popup;
}

void PopupCollectPelk::Awake() {
    BasePopup::Awake();
    // The field has no initial value in the class, so it is set here until LoadData brings the
    // real faction.
    m_BonusFaction = HeroFaction::UNKNOWN;
    if (m_SpineBoxReward) {
        m_SpineBoxReward->LoadSpine(kBoxSpine);
        // The box stays hidden until OpenSpine shows it for a successful claim.
        m_SpineBoxReward->sceneObject()->SetActive(false);
    }
    if (m_CellTemplate) m_CellTemplate->SetActive(false);
    if (!m_PoolGrid) return;
    m_PoolGrid->howToUseCellData(
        [self = engine::Ref<PopupCollectPelk>(this)](engine::SceneObject* go, const PoolItem& item) {
            auto* cell = go ? go->Get<CellHeroThumb>() : nullptr;
            const auto* hero = item.As<std::shared_ptr<HeroModel>>();
            if (!cell || !hero) return;
            cell->SetHeroModel(*hero, 1);
            // The check mark is drawn from the model's m_Selected, which is why reloading the
            // visible cells is enough to show a changed pick.
            cell->SetCheck((*hero)->m_Selected == 1);
            cell->SetClickCallback([self](std::shared_ptr<HeroModel> picked) {
                if (self) self->OnHeroClick(std::move(picked));
            });
        });
}

void PopupCollectPelk::Start() {
    BasePopup::Start();
    if (m_GoScrollView)
        if (auto* image = m_GoScrollView->Get<engine::Image>()) image->SetEnabled(false);
    if (m_TabManager) {
        // The cast picks the ITabListener base of this class, through which the tab manager
        // reports to OnTabActive.
        m_TabManager->m_Listener = static_cast<ITabListener*>(this);
        m_TabManager->ResetTab();
        m_TabManager->m_AllowAllTabOff = true;
    }
}

// Used both when the popup opens and after each claim reply. It rebuilds the hero lists but leaves
// the claim lists alone, so picks survive a reload.
void PopupCollectPelk::LoadData(int value, int maxValue, HeroFaction bonusFaction) {
    if (m_TabManager) m_TabManager->ResetTab();
    m_Value = value;
    m_MaxValue = maxValue;
    m_BonusFaction = bonusFaction;
    if (m_TextValuePelk) m_TextValuePelk->SetText(std::to_string(value) + "/" + std::to_string(maxValue));
    m_ListHeroNFTInventory =
        CollectionHeroHelper::FilterByNFT(PlayerInventory::GetInstance().GetListHeroModel(false), false);
    if (m_ImgBonusFaction) {
        m_ImgBonusFaction->SetSprite(ResourceHelper::LoadFactionSprite(bonusFaction, 0));
        m_ImgBonusFaction->SetNativeSize();
    }
    if (m_PoolGrid)
        m_PoolGrid->setAdapter(
            std::vector<PoolItem>(m_ListHeroNFTInventory.begin(), m_ListHeroNFTInventory.end()), true);
    m_ListHeroNFTFilter = m_ListHeroNFTInventory;
    ShowFilter();
}

// Only the button's tab id matters here; it becomes the filter that ShowFilter applies.
void PopupCollectPelk::OnTabActive(int, int buttonTabId) {
    m_CurrIdTab = buttonTabId;
    ShowFilter();
}

// A negative tab id means no filter and shows the whole NFT list. The filter always starts from
// the full list, not from the last result, so switching tabs does not narrow it step by step.
void PopupCollectPelk::ShowFilter() {
    m_ListHeroNFTFilter = m_CurrIdTab < 0 ? m_ListHeroNFTInventory
                                          : CollectionHeroHelper::FilterByFaction(
                                                m_ListHeroNFTInventory, TabFaction(m_CurrIdTab), false);
    if (m_PoolGrid)
        m_PoolGrid->setAdapter(std::vector<PoolItem>(m_ListHeroNFTFilter.begin(), m_ListHeroNFTFilter.end()),
                               true);
}

// Toggles a hero. Its id and its model are added and removed together: the ids go to the server,
// the models receive the energy from the reply.
void PopupCollectPelk::OnHeroClick(std::shared_ptr<HeroModel> hero) {
    if (!hero) return;
    m_HeroModel = hero;
    // Both 0 and -1 count as not picked. A hero at 0 goes to 1 on the first click and to -1 on the
    // second.
    if (hero->m_Selected < 1) {
        hero->m_Selected = 1;
        m_ListHeroIdClaim.push_back(hero->m_HeroId);
        m_ListHeroModelClaim.push_back(hero);
    } else {
        hero->m_Selected = -1;
        std::erase(m_ListHeroIdClaim, hero->m_HeroId);
        std::erase(m_ListHeroModelClaim, hero);
    }
    if (m_PoolGrid) m_PoolGrid->reloadDataToVisibleCell();
}

// Needs at least one picked hero, otherwise it shows a toast and sends nothing. One request
// carries the size and all picked ids, including heroes hidden by the current tab.
void PopupCollectPelk::Claim(int size) {
    if (m_ListHeroIdClaim.empty()) {
        Toast::ShowToast("Please select any zubo");
        return;
    }
    // Touches are blocked for 1.5 seconds before the request goes out, which keeps a quick second
    // tap from sending the claim again.
    PopupBlockTouch::ShowUp(kBlockSeconds);
    if (auto sender = GameContext::GetIntance().dataSender) sender->CollectPelk(size, m_ListHeroIdClaim);
}

void PopupCollectPelk::ButtonClaimX10() { Claim(kSizes[0]); }
void PopupCollectPelk::ButtonClaimX100() { Claim(kSizes[1]); }
void PopupCollectPelk::ButtonClaimX1000() { Claim(kSizes[2]); }
void PopupCollectPelk::ButtonHelp() { PopupHelp::showYourselfWithKey("key_help_claim_pelk"); }
void PopupCollectPelk::ButtonCloseClick() { ClosePopup(); }

void PopupCollectPelk::OpenSpine() {
    // The box opens only for a used value from 0 up to and including the limit: 100 of 100 opens
    // it, 120 of 100 does not. ShowClaim therefore calls LoadData first, so that these are the
    // reply's numbers.
    if (m_Value < 0 || m_Value > m_MaxValue || !m_SpineBoxReward) return;
    m_SpineBoxReward->sceneObject()->SetActive(true);
    m_SpineBoxReward->PlayAnimationOnce("Open", "");
}

void PopupCollectPelk::ProcessKEvent(int eventId, const engine::Bytes* data) {
    // The base class sees each event first, whether or not it is a claim reply.
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId == DataSender::COLLECT_PELK) ShowClaim(data);
}

// Applies a claim reply in order: energies to the picked heroes, then the reloaded list and
// totals, then the reward. A reply that cannot be parsed changes nothing.
void PopupCollectPelk::ShowClaim(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    if (!reply) return;
    const ClaimReply claim = ReadClaim(*reply);
    StaticData::m_StaminaClaimed = claim.used;
    // Only picked heroes are matched; an id in the reply that is not among them is skipped. This
    // comes before the reload so the cells are bound with the new stamina.
    for (const auto& [id, energy] : claim.energies)
        for (const auto& hero : m_ListHeroModelClaim)
            if (hero->m_HeroId == id) hero->m_Stamina = static_cast<int>(energy);
    // LoadData resets the tabs, which may change m_CurrIdTab through the listener. Saving the id
    // and putting it back keeps the player's filter after a claim.
    const int filterTab = m_CurrIdTab;
    LoadData(StaticData::m_StaminaClaimed, claim.limit, m_BonusFaction);
    m_CurrIdTab = filterTab;
    ShowFilter();
    // The heroes' records and the cells follow every claim reply, a short reward list included.
    auto bonus = claim.reward.size() < 2 ? nullptr : BonusModel::ParseBonusReceived(claim.reward, true);
    if (bonus && !bonus->m_LstBonusConsumable.empty()) {
        // Only the first consumable decides: an added amount below 1 gives the limit toast instead
        // of the box and the reward.
        if (bonus->m_LstBonusConsumable.front().m_NumberAdd < 1) {
            Toast::ShowToast("The amount of stamina claimed is over the limit");
        } else {
            OpenSpine();
            // The box animation starts at once, and the reward popup follows 1.5 seconds later.
            StartCoroutine(ShowRewardLater(bonus));
        }
    }
    // Asks for fresh records of the picked heroes. The picks are not cleared, so another claim can
    // go out for the same heroes.
    if (auto sender = GameContext::GetIntance().dataSender) sender->HeroRequestInfo(m_ListHeroIdClaim);
    if (m_PoolGrid) m_PoolGrid->reloadDataToVisibleCell();
}

void PopupCollectPelk::OnDisable() {
    // The mark lives on the hero models, which can outlast this popup through shared ownership.
    // Left at 1, a hero would look picked at the next opening while the claim lists were empty,
    // and its first click would unpick it. This loop has to run before the model list is cleared.
    for (const auto& hero : m_ListHeroModelClaim) hero->m_Selected = -1;
    m_ListHeroIdClaim.clear();
    m_ListHeroModelClaim.clear();
    BasePopup::OnDisable();
}

void PopupCollectPelk::RegisterTemplate() {
    using namespace DialogTemplates;
    using engine::TreeBuilder;
    // One size serves the template cell and the grid, and the builders capture it by value. Six
    // columns of 150 with no spacing fill the list's width of 900 exactly, so a wider cell or
    // another column needs a wider list.
    const engine::Vec2 cell{150, 190};
    RegisterDialog<PopupCollectPelk>(
        kTemplatePath, {1000, 620},
        [](TreeBuilder& b) {
            // The scroll view object and the pool grid are on the same node; Start uses the first
            // to switch off its image.
            b.Ref(&PopupCollectPelk::m_GoScrollView, "Content/ListHero")
                .Ref(&PopupCollectPelk::m_PoolGrid, "Content/ListHero")
                .Ref(&PopupCollectPelk::m_TabManager, "Content/TabBar")
                .Ref(&PopupCollectPelk::m_CellTemplate, "Content/CellTemplate")
                .Ref(&PopupCollectPelk::m_TextValuePelk, "Content/TextValuePelk")
                .Ref(&PopupCollectPelk::m_ImgBonusFaction, "Content/ImgBonusFaction")
                .Ref(&PopupCollectPelk::m_SpineBoxReward, "Content/SpineBoxReward");
            FrameTemplates::BindClick(b, "Content/ButtonClaimX10", &PopupCollectPelk::ButtonClaimX10);
            FrameTemplates::BindClick(b, "Content/ButtonClaimX100", &PopupCollectPelk::ButtonClaimX100);
            FrameTemplates::BindClick(b, "Content/ButtonClaimX1000", &PopupCollectPelk::ButtonClaimX1000);
            FrameTemplates::BindClick(b, "Content/ButtonHelp", &PopupCollectPelk::ButtonHelp);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupCollectPelk::ButtonCloseClick);
            FrameTemplates::BindCaption(b, "Content/ButtonClaimX10/Text", "LBL_CLAIM_PELK_X10");
            FrameTemplates::BindCaption(b, "Content/ButtonClaimX100/Text", "LBL_CLAIM_PELK_X100");
            FrameTemplates::BindCaption(b, "Content/ButtonClaimX1000/Text", "LBL_CLAIM_PELK_X1000");
        },
        [cell](TreeBuilder& c) {
            // The six tabs stop short of the close button in the top-right corner.
            TabTemplates::TabBarChild(c, "Content/TabBar", {0, 270}, {900, 56}, {140, 50},
                                      {{"TabFortress", TAB_FORTRESS, -390, "LBL_FORTRESS"},
                                       {"TabAbyss", TAB_ABYSS, -240, "LBL_ABYSS"},
                                       {"TabForest", TAB_FOREST, -90, "LBL_FOREST"},
                                       {"TabShadow", TAB_SHADOW, 60, "LBL_SHADOW"},
                                       {"TabDark", TAB_DARK, 210, "LBL_DARK"},
                                       {"TabLight", TAB_LIGHT, 360, "LBL_LIGHT"}});
            TextChild(c, "TextValuePelk", {-300, 210}, {300, 40}, 24);
            ImageChild(c, "ImgBonusFaction", {300, 210}, {48, 48});
            c.Child("CellTemplate", [cell](TreeBuilder& t) { Centred(t, {0, 0}, cell); });
            RevealTemplates::BuildScrollView(
                c, "Content/ListHero", {0, -20}, {900, 400}, RevealTemplates::ScrollAxis::Vertical,
                [](TreeBuilder& content) {
                    content.Rect({0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
                },
                [cell](TreeBuilder& list) {
                    list.Add<GridPoolGroup>([cell](GridPoolGroup& g) {
                        g.m_CellSize = cell;
                        g.m_Spacing = {0, 0};
                        g.m_ConstraintCount = 6;
                        // The binding callback set in Awake looks for a CellHeroThumb on each cell
                        // and returns early without one, so the prefab here must carry that
                        // component.
                        g.m_CellPrefabs = {engine::Resources::LoadTemplate(CellHeroThumb::kTemplatePath)};
                    });
                    list.Ref(&GridPoolGroup::m_ScrollRect, "Content/ListHero");
                });
            c.Child("SpineBoxReward", [](TreeBuilder& s) {
                Centred(s, {0, 0}, {300, 300});
                s.Add<engine::CanvasSkeleton>().Add<SpineObject>();
                // Both references point back to the node that holds the component itself.
                s.Ref(&SpineObject::m_SkeletonGraphic, "Content/SpineBoxReward")
                    .Ref(&SpineObject::m_GoMesh, "Content/SpineBoxReward");
            });
            ButtonChild(c, "ButtonClaimX10", {-250, -270}, {180, 60}, "Text");
            ButtonChild(c, "ButtonClaimX100", {0, -270}, {180, 60}, "Text");
            ButtonChild(c, "ButtonClaimX1000", {250, -270}, {180, 60}, "Text");
            ButtonChild(c, "ButtonHelp", {440, 210}, {56, 56});
            ButtonChild(c, "ButtonClose", {470, 290}, {56, 56});
        });
}
