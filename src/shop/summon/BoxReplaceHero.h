#pragma once
// The conversion boxes of the awakened-hero scene. The replace box turns a hero of 10 stars or more
// into the 10-star form of another hero, paid with five-star copies of that hero and regression stones
// (241, answered by 244). The regress box takes a hero of 10 to 15 stars apart (242); the scene keeps it
// hidden.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "frame/base/MonoEventHandler.h"
#include "state/models/HeroFaction.h"
#include "state/models/ModelObject.h"

namespace engine {
class CanvasSkeleton;
class SceneObject;
class Transform;
}  // namespace engine
class HeroMaterialSlot;
class HeroModel;
class ItemMaterial;

namespace HeroConversion {
inline constexpr int kRegressionStone = 33;
// The regress return of a hero of star s: copies of its five-star form and puppets of its faction.
struct Return {
    int copies = 0, puppets9 = 0, puppets10 = 0;
};
Return ReturnOfStar(int star);
int GetHeroKeyPuppet9StarByFaction(HeroFaction faction);
int GetHeroKeyPuppet10StarByFaction(HeroFaction faction);
// The heroes the regress box gives back for hero: each a static copy at level 1 with its count.
std::vector<std::pair<std::shared_ptr<HeroModel>, int>> HeroesReturned(const HeroModel& hero);
// The slide-in of a box from its lower to its upper point, fading in, with the emerge sound.
void SlideIn(engine::SceneObject* box, engine::SceneObject* down, engine::SceneObject* up);
// The hero's gear taken back into the inventory lists, as display models.
std::vector<ModelObject> ReturnGear(HeroModel& hero);
}  // namespace HeroConversion

class BoxReplaceHero : public MonoEventHandler {
public:
    static int GetNumberStoneCostRequire(int heroStarInput);
    static int GetNumberHeroReplacementRequire(int heroStarInput);
    // The refusal text key of the picked heroes against the hero to replace; empty when they fit. keyOut
    // is the 10-star form to make.
    static const char* CheckPicks(const std::vector<std::shared_ptr<HeroModel>>& picks, int numberRequire,
                                  const HeroModel& toReplace, int* keyOut);

    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void SetHeroToReplace(std::shared_ptr<HeroModel> hm);
    void ClearOutPut();
    void Hero5StarReplacementInputDone();
    void CalculateHeroReturn(int heroKeyOutput);
    void MakeAnimationInputAppear();
    void MakeAnimationOutputAppear();
    engine::Routine DelayMakeAnimationOutputAppear();
    void ButtonReplaceClick();
    void DeleteMaterialHero5Star();

    engine::Ref<HeroMaterialSlot> m_HeroMaterialInput;
    engine::Ref<HeroMaterialSlot> m_Hero5StarInput;
    engine::Ref<ItemMaterial> m_ItemStoneInput;
    int m_StoneCost = 5;
    int m_NumHeroReplacementRequire = 1;
    engine::Ref<engine::Transform> m_TfOutput;
    std::shared_ptr<HeroModel> m_HmMaterialInput;
    engine::Ref<engine::SceneObject> m_GoBoxInput, m_GoBoxOutPut;
    engine::Ref<engine::SceneObject> m_GoPointDownInput, m_GoPointUpInput, m_GoPointDownOutput,
        m_GoPointUpOutput;
    engine::Ref<engine::CanvasSkeleton> m_EffectOutput;
    std::vector<int64_t> m_LstHeroId5StarMaterial;

private:
    void OnReplaced(const engine::Bytes* data);
    void HideEffect();
};

class BoxRegressHero : public MonoEventHandler {
public:
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    void SetHeroToRegress(std::shared_ptr<HeroModel> hm);
    void CalculateHeroReturn();
    void MakeAppearAnimation();
    void ButtonRegressClick();
    void DeleteMaterialHeroInput();

    engine::Ref<HeroMaterialSlot> m_HeroMaterialInput;
    engine::Ref<ItemMaterial> m_ItemStoneInput;
    int m_StoneCost = 5;
    engine::Ref<engine::Transform> m_TfOutput;
    engine::Ref<engine::SceneObject> m_GoBoxInput, m_GoBoxOutPut;
    std::shared_ptr<HeroModel> m_HmMaterialInput;
    engine::Ref<engine::CanvasSkeleton> m_SpineOutPut;
    engine::Ref<engine::SceneObject> m_GoPointDownInput, m_GoPointUpInput, m_GoPointDownOutput,
        m_GoPointUpOutput;
};
