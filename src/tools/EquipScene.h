#pragma once
// The developer try-on scene "EquipScene": a gene per cat part from drop-down lists (or at random) on a
// live skeleton with the parts' skills, the gene set as text, and PNG exports of every layer of the cat
// and of its head and thumb pictures under the export folder.
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Dropdown.h"
#include "engine/Ref.h"

namespace engine {
class InputField;
class SceneObject;
class Text;
class Texture2D;
class WorldSkeleton;
}  // namespace engine
class ButtonSkillInfo;
class EquipAsset;
class EquipSystem;
class PartCat;

// Orders drop-down options by their texts.
class OptCompare {
public:
    // Negative, 0 or positive as x's text sorts before, with or after y's.
    int Compare(const engine::Dropdown::OptionData& x, const engine::Dropdown::OptionData& y) const;
    bool operator()(const engine::Dropdown::OptionData& x, const engine::Dropdown::OptionData& y) const {
        return Compare(x, y) < 0;
    }
};

class EquipScene : public engine::Behaviour {
public:
    static constexpr const char* kSceneName = "EquipScene";
    static constexpr const char* kTemplatePath = "Tools/EquipScene";
    static constexpr int kColours = 6;
    static constexpr int kFactions = 6;

    engine::Ref<engine::WorldSkeleton> anim;
    engine::Ref<EquipSystem> equipSystem;
    engine::Ref<engine::Dropdown> mDropFaction, mDropEar, mDropHat, mDropMouth, mDropTail, mDropEye, mDropWeapon,
        mDropColor, mDropShirt;
    engine::Ref<engine::InputField> mInputThumbId;
    engine::Ref<engine::Text> m_LabelClass;
    engine::Ref<ButtonSkillInfo> m_ImgSkill1, m_ImgSkill2, m_ImgSkill3, m_ImgSkill4;
    engine::Ref<engine::SceneObject> goBoxSkillDesc;

    int genEar = 0, genHat = 0, genMouth = 0, genTail = 0, genEye = 0, genWeapon = 0, shirtID = 0;
    int bodyColor = 1;
    int faction = 1;
    int maxShirt = 4;
    int typeClass = 1;
    int typePose = 1;

    static void RegisterScene();
    void Start() override;

    void ChangeGen(const std::string& part);
    void ChangeGen(const PartCat& part);
    void ChangeBody();
    void RandomGen();
    std::string GetId() const;
    void ButtonCopy();
    static void CopyToClipboard(const std::string& text);
    void SaveImageToSpine();
    // Writes each layer group of the part, composed with the faction and colour, as "<group>.png"
    // under the export folder's folder; groups whose name is refused are skipped.
    void SaveGenToSpine(const std::string& folder, const PartCat& part);
    void ButtonBackClick();

private:
    // The gene list of a part name ("ear" ... "weapon", "shirt"); null for any other.
    static const std::vector<PartCat>* GenesOf(const std::string& part);
    // The chosen entry of a part's list; null when the choice lies outside it.
    const PartCat* Chosen(const std::string& part) const;
    int ChosenGenId(const std::string& part) const;
    std::shared_ptr<EquipAsset> AssetOf(const PartCat& part) const;
    void ShowPartSkill(ButtonSkillInfo* button, int genId);
    void BindLists();
    bool WritePng(const std::vector<std::string>& parts, const engine::Texture2D* texture);
};
