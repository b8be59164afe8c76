/*
 * Lets a developer dress a cat from dropdown lists, see it on a skeleton and export it. Start
 * fills the lists from DbManager and BindLists routes their changes: a part list goes through
 * ChangeGen, colour and faction go through ChangeBody, and both end in EquipSystem::Equip. The
 * chosen indices, colour, faction, class and pose live in the scene's fields, where the copy and
 * save buttons find them. An index is a position in the list GenesOf returns, so options and genes
 * must stay in the same order.
 */
#include "tools/EquipScene.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Clipboard.h"
#include "engine/Debug.h"
#include "engine/GraphicRaycaster.h"
#include "engine/InputField.h"
#include "engine/Png.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Texture2D.h"
#include "engine/WorldSkeleton.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/gates/Teleport.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/utils/UtilsScene.h"
#include "heroes/ButtonSkillInfo.h"
#include "heroes/EquipSystem.h"
#include "heroes/PartCat.h"
#include "heroes/PartCatUtilNew.h"
#include "heroes/SkillInfo.h"
#include "state/models/BodyPartSkillModel.h"
#include "state/models/SkillModel.h"
#include "tools/ExportFolder.h"

namespace {

// typeClass is the number used in the skeleton paths: a "mage" weapon leads to folder 1, a
// "ranger" one to folder 4.
struct WeaponClass {
    const char* name;
    EquipType type;
    int typeClass;
};

constexpr WeaponClass kWeaponClasses[] = {
    {"warrior", EquipType::Weapon_Warrior, 2},   {"ranger", EquipType::Weapon_Ranger, 4},
    {"assassin", EquipType::Weapon_Assassin, 5}, {"mage", EquipType::Weapon_Mage, 1},
    {"support", EquipType::Weapon_Support, 3},
};

// The lists of the scene, their part names and the field each choice lands in.
struct PartList {
    const char* part;
    engine::Ref<engine::Dropdown> EquipScene::*list;
    int EquipScene::*chosen;
};

constexpr PartList kPartLists[] = {
    {"ear", &EquipScene::mDropEar, &EquipScene::genEar},
    {"hat", &EquipScene::mDropHat, &EquipScene::genHat},
    {"mouth", &EquipScene::mDropMouth, &EquipScene::genMouth},
    {"tail", &EquipScene::mDropTail, &EquipScene::genTail},
    {"eye", &EquipScene::mDropEye, &EquipScene::genEye},
    {"weapon", &EquipScene::mDropWeapon, &EquipScene::genWeapon},
    {"shirt", &EquipScene::mDropShirt, &EquipScene::shirtID},
};

// The parts in the order the exports and the id list them.
constexpr const char* kIdParts[] = {"shirt", "ear", "hat", "mouth", "tail", "eye", "weapon"};

// Null when no row has that name. RandomGen uses the result directly, so the names it walks must
// all be in the table.
const PartList* ListOf(const std::string& part) {
    for (const PartList& entry : kPartLists)
        if (part == entry.part) return &entry;
    return nullptr;
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// Orders texts, not numbers, so "10" comes before "9". With equal letters the shorter text is
// first ("ab" before "abc"), and "Ear" comes before "ear" because the exact comparison settles it.
int OptCompare::Compare(const engine::Dropdown::OptionData& x, const engine::Dropdown::OptionData& y) const {
    const std::string& a = x.text;
    const std::string& b = y.text;
    // Letters compare without regard to case first; the exact texts break ties.
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // tolower needs a value in the range of unsigned char; a negative char would be undefined
        // behaviour.
        const int ca = std::tolower(static_cast<unsigned char>(a[i]));
        const int cb = std::tolower(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

// Points into DbManager's own vectors, so the result and a PartCat taken from it hold only until
// those vectors change.
const std::vector<PartCat>* EquipScene::GenesOf(const std::string& part) {
    DbManager& db = DbManager::GetInstance();
    if (part == "ear") return &db.lstGenEar;
    if (part == "hat") return &db.lstGenHat;
    if (part == "mouth") return &db.lstGenMouth;
    if (part == "tail") return &db.lstGenTail;
    if (part == "eye") return &db.lstGenEye;
    if (part == "weapon") return &db.lstGenWeapon;
    if (part == "shirt") return &db.lstGenShirt;
    return nullptr;
}

// Null when the stored index falls outside the gene list, for example the fifth shirt option
// (index 4) when there are four shirt genes.
const PartCat* EquipScene::Chosen(const std::string& part) const {
    const std::vector<PartCat>* genes = GenesOf(part);
    const PartList* list = ListOf(part);
    if (!genes || !list) return nullptr;
    const int index = this->*(list->chosen);
    if (index < 0 || index >= static_cast<int>(genes->size())) return nullptr;
    return &(*genes)[static_cast<size_t>(index)];
}

// Zero stands for "no gene" in the id and in the copied list.
int EquipScene::ChosenGenId(const std::string& part) const {
    const PartCat* chosen = Chosen(part);
    return chosen ? chosen->genID : 0;
}

void EquipScene::Start() {
    DbManager& db = DbManager::GetInstance();
    // The older loaders append: load only what is not there yet.
    if (db.lstGenAll.empty()) db.LoadHeroesDb();
    if (db.CountTotalHeroModel() == 0) db.LoadDbHeroes();
    // The shirt options are a plain count from 1 to maxShirt and do not come from the genes:
    // option "3" is index 2 in lstGenShirt.
    if (engine::Dropdown* shirts = mDropShirt.get()) {
        std::vector<engine::Dropdown::OptionData> options;
        for (int i = 1; i <= maxShirt; ++i) options.push_back({std::to_string(i), nullptr});
        shirts->SetOptions(std::move(options));
    }
    for (const PartList& entry : kPartLists) {
        if (std::string_view(entry.part) == "shirt") continue;
        engine::Dropdown* list = (this->*(entry.list)).get();
        if (!list) continue;
        std::vector<engine::Dropdown::OptionData> options;
        // The options follow the order of lstGenAll, while a choice is looked up by index in the
        // part's own list, so both must hold the part's genes in the same order.
        for (const PartCat& gene : db.lstGenAll)
            if (gene.mPart == entry.part) options.push_back({std::to_string(gene.genID), nullptr});
        list->SetOptions(std::move(options));
    }
    for (auto [list, count] : {std::pair{mDropColor, kColours}, std::pair{mDropFaction, kFactions}}) {
        if (engine::Dropdown* drop = list.get()) {
            std::vector<engine::Dropdown::OptionData> options;
            for (int i = 1; i <= count; ++i) options.push_back({std::to_string(i), nullptr});
            drop->SetOptions(std::move(options));
        }
    }
    // Bound after the lists are filled, so filling them cannot start a part change.
    BindLists();
    // The callback may come after this object is gone, so it tests the reference before using it.
    engine::Ref<EquipScene> self(this);
    if (EquipSystem* system = equipSystem.get())
        system->SetCallBack([self] {
            if (self) self->RandomGen();
        });
}

void EquipScene::BindLists() {
    engine::Ref<EquipScene> self(this);
    for (const PartList& entry : kPartLists) {
        engine::Dropdown* list = (this->*(entry.list)).get();
        if (!list) continue;
        const std::string part = entry.part;
        // The value passed in is ignored, since ChangeGen reads the list itself.
        list->onValueChanged.AddListener([self, part](int) {
            if (self) self->ChangeGen(part);
        });
    }
    // Colour and faction affect the textures of the body and the parts, so both lists redo the
    // whole cat.
    for (const engine::Ref<engine::Dropdown>& list : {mDropFaction, mDropColor})
        if (engine::Dropdown* drop = list.get())
            drop->onValueChanged.AddListener([self](int) {
                if (self) self->ChangeBody();
            });
}

// Clear comes first and Done last, with the Equip calls between them. Colour is drawn first and
// faction last, so the faction's ChangeBody equips the body and the chosen parts once more with
// the final pair.
void EquipScene::RandomGen() {
    const auto start = std::chrono::steady_clock::now();
    if (EquipSystem* system = equipSystem.get()) system->Clear();
    // SetValue runs each list's own operation when the choice changes; an unchanged one is run here.
    auto pick = [](engine::Dropdown* list, int count) {
        if (!list) return;
        const int before = list->value();
        list->SetValue(engine::Random::Range(0, count));
        // After Clear a part has to be equipped again even when the draw repeats the old choice.
        if (list->value() == before) list->onValueChanged.Invoke(before);
    };
    pick(mDropColor.get(), kColours);
    for (const char* part : {"weapon", "ear", "hat", "mouth", "tail", "eye"}) {
        const std::vector<PartCat>* genes = GenesOf(part);
        pick((this->*(ListOf(part)->list)).get(), genes ? static_cast<int>(genes->size()) : 0);
    }
    if (engine::Dropdown* shirts = mDropShirt.get()) pick(shirts, static_cast<int>(shirts->options().size()));
    if (engine::Dropdown* factions = mDropFaction.get())
        pick(factions, static_cast<int>(factions->options().size()));
    const auto repack = std::chrono::steady_clock::now();
    if (EquipSystem* system = equipSystem.get()) system->Done();
    engine::Debug::Log("EquipSystem done " + std::to_string(MillisecondsSince(repack)));
    engine::Debug::Log("RandomGen done " + std::to_string(MillisecondsSince(start)));
}

// Without a list in the scene the stored index is used instead. An index out of range is logged
// and returns before anything changes, so the earlier choice stays equipped.
void EquipScene::ChangeGen(const std::string& part) {
    const PartList* list = ListOf(part);
    const std::vector<PartCat>* genes = GenesOf(part);
    if (!list || !genes) return;
    const engine::Dropdown* drop = (this->*(list->list)).get();
    const int index = drop ? drop->value() : this->*(list->chosen);
    if (index < 0 || index >= static_cast<int>(genes->size())) {
        engine::Debug::LogWarning("EquipScene: no " + part + " gene at " + std::to_string(index));
        return;
    }
    ChangeGen((*genes)[static_cast<size_t>(index)]);
}

// Goes from the gene to its body-part skill row and on to the skill model. If either lookup finds
// nothing, the button keeps what it showed before.
void EquipScene::ShowPartSkill(ButtonSkillInfo* button, int genId) {
    if (!button) return;
    DbManager& db = DbManager::GetInstance();
    const std::shared_ptr<BodyPartSkillModel> row = db.GetBodyPartskill(genId);
    if (!row) return;
    const std::shared_ptr<SkillModel> model = db.GetSkillModel(row->skill_id);
    if (!model) return;
    SkillInfo info(0, model->m_IconId);
    // Name, skill id and icon id are joined for the tool's user: "Bite", 12 and 7 give "Bite 12
    // 7".
    info.m_SkillName =
        model->m_SkillName + " " + std::to_string(model->m_SkillId) + " " + std::to_string(model->m_IconId);
    info.m_SkillDesc = model->m_SkillDesc;
    // The four skill buttons share the scene's one description box.
    button->m_GoBoxSkillDesc = goBoxSkillDesc;
    button->SetSkillInfo(info, false);
}

// Makes a sprite per layer group from a texture loaded for the current faction and body colour.
// Groups without a texture are skipped, so sprite positions need not match group positions. The
// caller must set equipType.
std::shared_ptr<EquipAsset> EquipScene::AssetOf(const PartCat& part) const {
    auto asset = std::make_shared<EquipAsset>();
    PartCatUtilNew& util = PartCatUtilNew::Instance();
    for (const LayerGroup& group : part.lstGroupLayer) {
        std::shared_ptr<engine::Texture2D> texture =
            util.LoadPartLayerWithColor(part, group.name, faction, bodyColor);
        if (!texture) continue;
        const engine::Rect rect{0, 0, static_cast<float>(texture->width()),
                                static_cast<float>(texture->height())};
        if (auto sprite = engine::Sprite::Create(texture, rect, {0.5f, 0.5f}, 100))
            asset->sprite.push_back(sprite);
    }
    return asset;
}

void EquipScene::ChangeGen(const PartCat& part) {
    std::shared_ptr<EquipAsset> asset;
    EquipType type = EquipType::Body;
    // Checked before anything is stored, so an unknown part leaves the choices, the label and the
    // skeleton alone.
    if (!EquipTypeOfPart(part.mPart, part.mClass, type)) {
        engine::Debug::LogWarning("EquipScene: no equipment type for part " + part.mPart);
        return;
    }
    // Stores the list's index rather than searching for the part's, so the caller has to pass the
    // gene its list is showing.
    if (const PartList* list = ListOf(part.mPart)) {
        if (const engine::Dropdown* drop = (this->*(list->list)).get()) this->*(list->chosen) = drop->value();
    }
    // The skill buttons are fixed per part: weapon 1, eye 2, hat 3, tail 4. Ear, mouth and shirt
    // have none.
    if (part.mPart == "hat") ShowPartSkill(m_ImgSkill3.get(), part.genID);
    if (part.mPart == "tail") ShowPartSkill(m_ImgSkill4.get(), part.genID);
    if (part.mPart == "eye") ShowPartSkill(m_ImgSkill2.get(), part.genID);
    if (part.mPart == "weapon") {
        // A class name that is not in the table keeps the current class, so then a new pose alone
        // can cause a reload.
        int newClass = typeClass;
        for (const WeaponClass& weapon : kWeaponClasses)
            if (part.mClass == weapon.name) newClass = weapon.typeClass;
        const int newPose = part.poseID;
        // Loading is skipped while class and pose stay the same. A ranger weapon with pose 2 loads
        // "_PackCat/Cat/4/Body_4_2_SkeletonData" and passes 4 and 2 to the equip system's loader.
        if (newClass != typeClass || newPose != typePose) {
            const std::string c = std::to_string(newClass);
            const std::string path = "_PackCat/Cat/" + c + "/Body_" + c + "_" + std::to_string(newPose);
            engine::Debug::Log("EquipScene: load skeleton " + path);
            if (engine::WorldSkeleton* skeleton = anim.get())
                Utils::LoadSpineSkeleton(skeleton, path + "_SkeletonData");
            if (EquipSystem* system = equipSystem.get())
                Utils::LoadSpineCatForEquipSystem(system, newClass, newPose);
            // Kept for the next comparison and for the head and thumb pictures of the export.
            typeClass = newClass;
            typePose = newPose;
        }
        if (engine::Text* label = m_LabelClass.get()) label->SetText(part.mClass);
        ShowPartSkill(m_ImgSkill1.get(), part.genID);
    }
    asset = AssetOf(part);
    asset->equipType = type;
    // Equipping comes after the skeleton change, so a new weapon goes onto the skeleton loaded for
    // it.
    if (EquipSystem* system = equipSystem.get()) system->Equip(asset);
}

void EquipScene::ChangeBody() {
    const auto start = std::chrono::steady_clock::now();
    // The options are numbered from 1 and the indices from 0, so index 0 means faction 1; colour
    // works the same way.
    if (const engine::Dropdown* drop = mDropFaction.get()) faction = drop->value() + 1;
    if (const engine::Dropdown* drop = mDropColor.get()) bodyColor = drop->value() + 1;
    const PartCat& body = PartCatUtilNew::Instance().mPartCatBody;
    std::shared_ptr<EquipAsset> asset = AssetOf(body);
    asset->equipType = EquipType::Body;
    if (EquipSystem* system = equipSystem.get()) system->Equip(asset);
    // The part textures were loaded for the old colour and faction, so the chosen parts are built
    // again. Parts without a valid choice are passed over.
    for (const char* part : kIdParts)
        if (const PartCat* chosen = Chosen(part)) ChangeGen(*chosen);
    engine::Debug::Log("Change " + body.mPart + " " + std::to_string(MillisecondsSince(start)));
}

// Colour first, then the gene ids in kIdParts order: "2_1_14_0_3_5_6_21" is colour 2, shirt 1, ear
// 14, no hat, mouth 3, tail 5, eye 6, weapon 21. The faction is left out, so cats that differ only
// there share an id.
std::string EquipScene::GetId() const {
    std::string id = std::to_string(bodyColor);
    for (const char* part : kIdParts) id += "_" + std::to_string(ChosenGenId(part));
    return id;
}

// The same values as GetId in array form, such as "[2,1,14,0,3,5,6,21]".
void EquipScene::ButtonCopy() {
    std::string text = "[" + std::to_string(bodyColor);
    for (const char* part : kIdParts) text += "," + std::to_string(ChosenGenId(part));
    CopyToClipboard(text + "]");
}

void EquipScene::CopyToClipboard(const std::string& text) { engine::Clipboard::Set(text); }

// False for a missing texture, for parts ExportFolder gives no path for, or for a failed write.
// The save methods ignore the result, so a layer without a texture simply gets no file.
bool EquipScene::WritePng(const std::vector<std::string>& parts, const engine::Texture2D* texture) {
    if (!texture) return false;
    const std::optional<std::filesystem::path> path = ExportFolder::PathOf(parts);
    if (!path) return false;
    return ExportFolder::WriteBytes(*path, engine::Png::Encode(*texture));
}

// The file names come from the layer group alone, so exports of different cats go to the same
// paths wherever they share a group name.
void EquipScene::SaveGenToSpine(const std::string& folder, const PartCat& part) {
    PartCatUtilNew& util = PartCatUtilNew::Instance();
    for (const LayerGroup& group : part.lstGroupLayer) {
        std::shared_ptr<engine::Texture2D> texture =
            util.LoadPartLayerWithColor(part, group.name, faction, bodyColor);
        WritePng({folder, group.name + ".png"}, texture.get());
    }
}

void EquipScene::SaveImageToSpine() {
    // Read from the lists again, so the export uses the colour and faction they show at this
    // moment.
    if (const engine::Dropdown* drop = mDropColor.get()) bodyColor = drop->value() + 1;
    if (const engine::Dropdown* drop = mDropFaction.get()) faction = drop->value() + 1;
    PartCatUtilNew& util = PartCatUtilNew::Instance();
    // The body goes first. Chosen may add null entries, which the loops below skip.
    std::vector<const PartCat*> parts{&util.mPartCatBody};
    for (const char* part : kIdParts) parts.push_back(Chosen(part));
    for (const PartCat* part : parts)
        if (part) SaveGenToSpine("SpineClone", *part);
    engine::Debug::Log("Save Done");

    // A typed id names the pictures; with an empty or unlinked field GetId supplies it.
    std::string id = mInputThumbId ? mInputThumbId->text() : std::string();
    if (id.empty()) id = GetId();
    std::vector<const PartCat*> present;
    for (const PartCat* part : parts)
        if (part) present.push_back(part);
    // Both pictures use the class and pose of the last loaded weapon, and take the list without
    // its null entries.
    auto head = util.GetCatHead(typeClass, typePose, present, faction, bodyColor);
    auto thumb = util.GetCatThumb(typeClass, typePose, present, faction, bodyColor);
    WritePng({"Thumb", "head_" + id + ".png"}, head.get());
    WritePng({"Thumb", "thumb_" + id + ".png"}, thumb.get());
}

void EquipScene::ButtonBackClick() { TeleportEx::Teleport::To(TeleportEx::GateWayID::Home2Scene); }

void EquipScene::RegisterScene() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        using namespace DialogTemplates;
        b.Active(false).Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<engine::Canvas>().Add<engine::GraphicRaycaster>().Add<EquipScene>();
        const std::pair<const char*, engine::Ref<engine::Dropdown> EquipScene::*> lists[] = {
            {"DropFaction", &EquipScene::mDropFaction}, {"DropColor", &EquipScene::mDropColor},
            {"DropShirt", &EquipScene::mDropShirt},     {"DropEar", &EquipScene::mDropEar},
            {"DropHat", &EquipScene::mDropHat},         {"DropMouth", &EquipScene::mDropMouth},
            {"DropTail", &EquipScene::mDropTail},       {"DropEye", &EquipScene::mDropEye},
            {"DropWeapon", &EquipScene::mDropWeapon},
        };
        // The nine lists stand 56 apart, from y 280 down to -168.
        float y = 280;
        for (const auto& [name, field] : lists) {
            b.Child(name, [y](engine::TreeBuilder& d) {
                Centred(d, {-420, y}, {200, 48});
                d.Add<engine::Image>([](engine::Image& box) {
                     Faces::Set(box, Faces::kField);
                 }).Add<engine::Dropdown>();
            });
            b.Ref(field, name);
            y -= 56;
        }
        b.Child("InputThumbId", [](engine::TreeBuilder& in) {
            Centred(in, {360, 280}, {280, 48});
            in.Add<engine::Image>([](engine::Image& box) {
                  Faces::Set(box, Faces::kField);
              }).Add<engine::InputField>();
            TextChild(in, "Text", {0, 0}, {260, 44}, 22);
            in.Ref(&engine::InputField::textComponent, "InputThumbId/Text");
        });
        b.Ref(&EquipScene::mInputThumbId, "InputThumbId");
        TextChild(b, "LabelClass", {0, 280}, {300, 48}, 28);
        b.Ref(&EquipScene::m_LabelClass, "LabelClass");
        const std::pair<const char*, engine::Ref<ButtonSkillInfo> EquipScene::*> skills[] = {
            {"ImgSkill1", &EquipScene::m_ImgSkill1},
            {"ImgSkill2", &EquipScene::m_ImgSkill2},
            {"ImgSkill3", &EquipScene::m_ImgSkill3},
            {"ImgSkill4", &EquipScene::m_ImgSkill4},
        };
        float x = -150;
        for (const auto& [name, field] : skills) {
            b.Child(name, [x](engine::TreeBuilder& s) {
                Centred(s, {x, -220}, {80, 80});
                s.Add<engine::Image>([](engine::Image& cell) {
                     Faces::Set(cell, Faces::kCell);
                 }).Add<ButtonSkillInfo>();
            });
            b.Ref(field, name);
            x += 100;
        }
        b.Child("BoxSkillDesc", [](engine::TreeBuilder& box) {
            Centred(box, {0, -60}, {480, 200});
            box.Active(false)
                .Add<engine::Image>([](engine::Image& panel) { Faces::Set(panel, Faces::kPanel); })
                .Add<BoxSkillDesc>();
            TextChild(box, "TextSkillName", {0, 60}, {440, 40}, 24);
            TextChild(box, "TextSkillDesc", {0, -20}, {440, 110}, 20);
            box.Ref(&BoxSkillDesc::m_TextSkillName, "BoxSkillDesc/TextSkillName")
                .Ref(&BoxSkillDesc::m_TextSkillDesc, "BoxSkillDesc/TextSkillDesc");
        });
        b.Ref(&EquipScene::goBoxSkillDesc, "BoxSkillDesc");
        // The skeleton and the equip system sit on one object, so both references below use the
        // same path.
        b.Child("Cat", [](engine::TreeBuilder& cat) { cat.Add<engine::WorldSkeleton>().Add<EquipSystem>(); });
        b.Ref(&EquipScene::anim, "Cat").Ref(&EquipScene::equipSystem, "Cat");
        const std::pair<const char*, void (EquipScene::*)()> buttons[] = {
            {"ButtonRandom", &EquipScene::RandomGen},
            {"ButtonSave", &EquipScene::SaveImageToSpine},
            {"ButtonCopy", &EquipScene::ButtonCopy},
            {"ButtonBack", &EquipScene::ButtonBackClick},
        };
        // Four in a row from the centre to the right edge.
        x = 0;
        for (const auto& [name, method] : buttons) {
            ButtonChild(b, name, {x, -290}, {150, 56}, "Text");
            FrameTemplates::BindClick(b, name, method);
            // name + 6 skips the leading "Button", so "ButtonRandom" reads "Random"; a new entry
            // needs the same prefix.
            b.Link(std::string(name) + "/Text",
                   [caption = std::string(name + 6)](engine::SceneObject* target) {
                       if (auto* text = target->Get<engine::Text>()) text->SetText(caption);
                       return true;
                   });
            x += 160;
        }
    });
    // The template's root is built inactive and is switched on here last, after it has been
    // created and named. If it cannot be created, the scene stays empty.
    engine::SceneManager::Register(kSceneName, [](engine::SceneBuilder& scene) {
        engine::SceneObject* root = scene.Instantiate(kTemplatePath);
        if (!root) return;
        root->SetName("Canvas");
        root->SetActive(true);
    });
}
