#pragma once
// The breeding scene: two of the player's heroes as parents, then one breeding at a time on the
// server (284 its state, 285 a breeding, 287 love potions, 286 the claim of the grown offspring). Fees
// come from the breeding-cost rows of each parent's breed count.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Ref.h"
#include "frame/base/BaseScene.h"
#include "items/breeding/BreedStatus.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine
class BonusModel;
class BreedCost;
class CanvasHero;
class HeroModel;
class SpineObject;

class BreedScene : public BaseScene {
public:
    static constexpr const char* kSceneName = "BreedScene";
    static constexpr const char* kLayoutPath = "Prefabs/Breed/BreedScene";
    static constexpr const char* kHelpKey = "key_help_breed";
    static constexpr int kPotionKey = 399999;
    static constexpr int kDefaultFee1Key = 400001;
    static constexpr int kDefaultFee2Key = 400000;
    static constexpr int kLeft = 0;
    static constexpr int kRight = 1;

    static void RegisterScene();
    // A fee key of the table: a whole positive number, else none (logged).
    static std::optional<int> ParseFeeKey(const std::string& text);
    // The row of a parent's breed count; null (logged) when the table has none.
    static std::shared_ptr<BreedCost> CostOf(const HeroModel& hero);
    // The most potions worth using: the whole days left, at least 1.
    static int PotionCap(int64_t secondsLeft);

    void Start() override;
    void OnDisable() override;
    void Update() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void ReciveTutorial(std::shared_ptr<TutorialAction> tutAct) override;

    void InitData(BreedStatus state);
    void ButtonSelectHeroToBreed(int rightOrLeft);
    void ButtonSelectLeft() { ButtonSelectHeroToBreed(kLeft); }
    void ButtonSelectRight() { ButtonSelectHeroToBreed(kRight); }
    void SelectHero(std::shared_ptr<HeroModel> hero, int side);
    void SetDataUI();
    void SetEmpty();
    void ButtonBreeding();
    void ButtonClaimClick();
    void ShowHeroClaimed();
    void ButtonUsePotion();
    void UsePotions(int number);
    void ButtonHelp();
    void ButtonBack();

    std::shared_ptr<HeroModel> m_HeroModelLeft, m_HeroModelRight;
    bool isOnClaim = false;
    std::string strValueHeart = "Null";
    int itemPotionKey = kPotionKey;
    int fee1Key = kDefaultFee1Key, fee2Key = kDefaultFee2Key;
    int64_t m_Fee1 = 0, m_Fee2 = 0;
    int64_t m_TimeCountDown = -1;
    std::shared_ptr<BonusModel> m_BonusModelHero;
    BreedStatus m_State = BreedStatus::UNKNOW;
    // The breed button sends only with both parents and fees from the table.
    bool m_CanBreed = false;
    std::string m_TitleSprite, m_ClaimSprite, m_BreedSprite;

    engine::Ref<engine::SceneObject> m_GoBoxNoBreeding, m_GoBoxBreeding, m_GoImgBacThem;
    engine::Ref<engine::Image> m_ImgTitle, m_ImgClaim, m_ImgBreed, m_ImgHeart, m_IconFee1, m_IconFee2;
    // The title's words over its picture.
    engine::Ref<engine::Text> m_TextTitle;
    engine::Ref<engine::Button> m_BtnClaim, m_BtnPotion, m_BtnBreed, m_BtnHelp;
    engine::Ref<engine::Text> m_TextClaim, m_TextCountDown, m_TextFee1, m_TextFee2;
    engine::Ref<CanvasHero> m_CanvasHeroLeft, m_CanvasHeroRight;
    engine::Ref<engine::SceneObject> m_GoPlaceholderLeft, m_GoPlaceholderRight;
    engine::Ref<SpineObject> m_FadeLeft, m_FadeRight, m_SpineHeart, m_SpineBreeding, m_SpineBreedStart,
        m_SpineClaim;

private:
    void ShowFee(engine::Text* text, engine::Image* icon, int key, int64_t fee) const;
    void ShowCountDown();
    float m_CountDownTick = 0;
};
