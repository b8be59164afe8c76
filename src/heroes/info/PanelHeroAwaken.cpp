/*
 * Shows the awakening tab for one hero: the next star, its level cap and its cost, or a notice box
 * instead. SetHeroModel stores the hero and picks the box from its star; the button sends the
 * hero's id. When the awaken reply arrives, ProcessKEvent clones the stored hero, and
 * ShowAwakenResultIfNeed later pairs that clone with the new record in the result popup, so the
 * reply must be handled while m_HeroModel still has the old values. BuildTab creates the widgets
 * and binds the references the other methods fill.
 */
#include "heroes/info/PanelHeroAwaken.h"

#include <string>

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/AutoWarningResource.h"
#include "heroes/HeroMaxLevel.h"
#include "heroes/HeroStars.h"
#include "heroes/info/HeroUpgradeTemplates.h"
#include "heroes/info/PopupHeroAwakenResult.h"
#include "requests/DataSender.h"
#include "shop/store/StoreTemplates.h"
#include "state/context/GameContext.h"
#include "state/models/HeroModel.h"

namespace {
constexpr int kReplyAwaken = 206;
constexpr const char* kPromotionStoneIcon = "icon_promotion_stone";
}  // namespace

PanelHeroAwaken* PanelHeroAwaken::Instance = nullptr;

void PanelHeroAwaken::Start() {
    MonoEventHandler::Start();
    Instance = this;
    if (m_TextPowerGain) m_TextPowerGain->SetText("30%");
}

void PanelHeroAwaken::OnDestroy() {
    // Clears the pointer only while it still names this tab: if a second tab has started
    // meanwhile, its registration survives.
    if (Instance == this) Instance = nullptr;
    MonoEventHandler::OnDestroy();
}

void PanelHeroAwaken::SetHeroModel(std::shared_ptr<HeroModel> model) {
    m_HeroModel = std::move(model);
    // A null model drops the stored hero but leaves the boxes as they are; ButtonAwakenClick then
    // returns at once.
    if (!m_HeroModel) return;
    const auto rows = DbManager::GetInstance().GetListHeroMaxLevel();
    // The last row is taken as the highest star, so the list must be ordered by rising star. An
    // empty list gives -1, which turns allow off for every star.
    const int topStar = rows.empty() ? -1 : rows.back()->m_Star;
    const int star = m_HeroModel->m_Star;
    // If the last row is star 10, stars 5 to 9 get the awaken box, while 4 and 10 get the max-star
    // box.
    const bool allow = star >= kFirstAwakenStar && star < topStar;
    engine::Debug::Log("------ Star " + std::to_string(star) + " / max: " + std::to_string(topStar) +
                       " - allow awk: " + (allow ? "True" : "False"));
    if (allow)
        LoadAwakenBox();
    else
        LoadMaxStarBox();
}

// Compares addresses, not the objects referred to, so the argument must be one of the three
// members itself; a copy would match none and hide all the boxes.
void PanelHeroAwaken::ShowBox(const engine::Ref<engine::SceneObject>& shown) {
    for (const auto* box : {&m_GoBoxAwaken, &m_GoBoxMaxStar, &m_GoBoxNotNFT})
        if (*box) (*box)->SetActive(box == &shown);
}

void PanelHeroAwaken::LoadAwakenBox() {
    ShowBox(m_GoBoxAwaken);
    if (!m_HeroModel) return;
    const int nextStar = m_HeroModel->m_Star + 1;
    if (m_TextLevelCap) m_TextLevelCap->SetText(std::to_string(HeroModel::GetMaxLevelByStar(nextStar)));
    if (m_CurrentStars) m_CurrentStars->SetStarNew(m_HeroModel->m_Star);
    if (m_NextStars) m_NextStars->SetStarNew(nextStar);
    // LoadCost uses m_ImageCost without testing it, so this check is its precondition.
    if (m_ImageCost) LoadCost(nextStar);
}

void PanelHeroAwaken::LoadCost(int nextStar) {
    auto row = DbManager::GetInstance().GetMaxLevelByStar(nextStar);
    if (!row) {
        engine::Debug::LogWarning("------ No max level row for star " + std::to_string(nextStar));
        return;
    }
    const GameContext& context = GameContext::GetIntance();
    int64_t amount = 0;
    ResourceType type = ResourceType::PROMOTION_STONE;
    // Picture, owned amount and resource type are switched together, since the text and the
    // warning below must speak of the same resource.
    if (row->IsPromotionStoneCost()) {
        m_ImageCost->SetSprite(Utils::LoadSprite("IconCurrency", kPromotionStoneIcon));
        amount = context.m_PromotionStone;
    } else {
        // An empty path clears the picture instead of trying a load.
        const std::string path = row->ConsumableCostPath();
        m_ImageCost->SetSprite(path.empty() ? nullptr : engine::Resources::TryLoad<engine::Sprite>(path));
        amount = context.m_HeroUpgradeStone2;
        type = ResourceType::STONE_UP_HERO_2;
    }
    // Reads as owned/required; only the owned amount goes through FormatM, so a cost of 200 ends
    // the text with /200.
    if (m_TextCost) m_TextCost->SetText(Utils::FormatM(amount) + "/" + std::to_string(row->m_Cost));
    if (m_AutoWarningResources) {
        m_AutoWarningResources->m_ResouceType = type;
        m_AutoWarningResources->SetValueRequire(row->m_Cost);
    }
}

void PanelHeroAwaken::LoadMaxStarBox() { ShowBox(m_GoBoxMaxStar); }

void PanelHeroAwaken::LoadNotNFTBox() { ShowBox(m_GoBoxNotNFT); }

void PanelHeroAwaken::ButtonAwakenClick() {
    if (!m_HeroModel) return;
    // A hero at tier 3 of 5 gets the toast and no request goes out.
    if (m_HeroModel->m_Tier < m_HeroModel->m_MaxTier) {
        Toast::ShowToast(kNotReadyToast);
        return;
    }
    engine::Debug::Log("------------ Hero Awake Id: " + std::to_string(m_HeroModel->m_HeroId));
    if (m_DataSender) m_DataSender->HeroAwaken(m_HeroModel->m_HeroId);
}

// Does nothing without a held clone, so callers need not know whether an awakening took place;
// dropping the clone afterwards keeps one awakening from opening the popup twice.
void PanelHeroAwaken::ShowAwakenResultIfNeed(std::shared_ptr<HeroModel> heroModelNew) {
    if (!m_HeroModelBeforeAwaken) return;
    PopupHeroAwakenResult::ShowUp(m_HeroModelBeforeAwaken, std::move(heroModelNew));
    m_HeroModelBeforeAwaken.reset();
}

void PanelHeroAwaken::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    // Holding the same pointer would let later changes to m_HeroModel show on the before side,
    // hence a clone.
    if (eventId == kReplyAwaken && m_HeroModel) m_HeroModelBeforeAwaken = m_HeroModel->Clone();
}

void PanelHeroAwaken::BuildTab(engine::TreeBuilder& b) {
    using namespace DialogTemplates;
    using StoreTemplates::Caption;
    const std::string at = HeroUpgradeTemplates::PathOf(b);
    const std::string box = at + "BoxAwaken/";
    b.Add<PanelHeroAwaken>();
    // These paths name children created further down, so a renamed child has to be renamed here
    // too. TextCost is bound twice because its object carries both the text and the warning
    // component.
    b.Ref(&PanelHeroAwaken::m_GoBoxAwaken, at + "BoxAwaken")
        .Ref(&PanelHeroAwaken::m_GoBoxMaxStar, at + "BoxMaxStar")
        .Ref(&PanelHeroAwaken::m_GoBoxNotNFT, at + "BoxNotNFT")
        .Ref(&PanelHeroAwaken::m_CurrentStars, box + "StarsNow/Stars")
        .Ref(&PanelHeroAwaken::m_NextStars, box + "StarsNext/Stars")
        .Ref(&PanelHeroAwaken::m_TextLevelCap, box + "TextLevelCap")
        .Ref(&PanelHeroAwaken::m_TextPowerGain, box + "TextPowerGain")
        .Ref(&PanelHeroAwaken::m_ImageCost, box + "ImageCost")
        .Ref(&PanelHeroAwaken::m_TextCost, box + "TextCost")
        .Ref(&PanelHeroAwaken::m_AutoWarningResources, box + "TextCost");
    FrameTemplates::BindClick(b, box + "ButtonAwaken", &PanelHeroAwaken::ButtonAwakenClick);
    Caption(b, box + "LabelLevelCap", "HERO_LBL_AWAKEN_LEVEL_CAP");
    Caption(b, box + "LabelPowerGain", "HERO_LBL_AWAKEN_POWER");
    Caption(b, box + "ButtonAwaken/Text", "HERO_BTN_AWAKEN");
    Caption(b, at + "BoxMaxStar/Text", "HERO_LBL_MAX_STAR");
    Caption(b, at + "BoxNotNFT/Text", "HERO_LBL_AWAKEN_NOT_NFT");

    b.Child("BoxAwaken", [&](engine::TreeBuilder& a) {
        Centred(a, {0, 0}, {560, 520});
        for (auto [name, x] : {std::pair{"StarsNow", -150.f}, std::pair{"StarsNext", 150.f}})
            a.Child(name, [&, name = name, x = x](engine::TreeBuilder& s) {
                Centred(s, {x, 180}, {240, 60});
                HeroStars::Build(s, box + name + "/", {0, 0}, 28);
            });
        TextChild(a, "LabelLevelCap", {-110, 90}, {260, 36}, 22);
        TextChild(a, "TextLevelCap", {140, 90}, {200, 36}, 24);
        TextChild(a, "LabelPowerGain", {-110, 40}, {260, 36}, 22);
        TextChild(a, "TextPowerGain", {140, 40}, {200, 36}, 24);
        ImageChild(a, "ImageCost", {-90, -60}, {48, 48});
        a.Child("TextCost", [](engine::TreeBuilder& t) {
            Centred(t, {40, -60}, {200, 36});
            t.Add<engine::Text>().Add<AutoWarningResource>();
        });
        ButtonChild(a, "ButtonAwaken", {0, -160}, {220, 64}, "Text");
    });
    for (const char* name : {"BoxMaxStar", "BoxNotNFT"})
        b.Child(name, [](engine::TreeBuilder& m) {
            Centred(m, {0, 0}, {560, 200});
            m.Active(false);
            TextChild(m, "Text", {0, 0}, {520, 60}, 26);
        });
}
