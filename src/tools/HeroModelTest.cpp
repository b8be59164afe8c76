/*
 * Converts a test hero to and from a flat JSON object whose values are decimal strings. Two tables
 * pair each plain int field with its key, and both directions loop over the same tables, so
 * writing and reading cannot drift apart for those fields. The hero id and the faction are handled
 * by hand, because the one is 64 bits wide and the other is an enum that goes through Utils.
 */
#include "tools/HeroModelTest.h"

#include "battle/JSONClass.h"
#include "battle/JSONClassBridge.h"
#include "frame/utils/Utils.h"
#include "tools/ToolJsonValues.h"

namespace {

// The 32-bit fields in their written order after "heroId" and before "faction", then after it.
struct IntKey {
    const char* key;
    // A pointer to member, applied as this->*field, so one table serves both reading and writing
    // on whichever object is being handled.
    int HeroModelTest::*field;
};
constexpr IntKey kGenes[] = {
    {"genEar", &HeroModelTest::genEar},     {"genHat", &HeroModelTest::genHat},
    {"genMouth", &HeroModelTest::genMouth}, {"genEye", &HeroModelTest::genEye},
    {"genTail", &HeroModelTest::genTail},   {"genWeapon", &HeroModelTest::genWeapon},
};
constexpr IntKey kItems[] = {
    {"amuletId", &HeroModelTest::amuletId},
    {"amuletEffect", &HeroModelTest::amuletEffect},
    {"amuletIndex", &HeroModelTest::amuletIndex},
    {"artifactId", &HeroModelTest::artifactId},
};

}  // namespace

HeroModelTest::HeroModelTest(const JSONClass& jsonObj) { ImportFromJSONObject(jsonObj); }

HeroModelTest::HeroModelTest(int64_t heroId_, int genEar_, int genHat_, int genMouth_, int genEye_,
                             int genTail_, int genWeapon_, HeroFaction faction_, int amuletId_,
                             int amuletEffect_, int amuletIndex_, int artifactId_)
    : heroId(heroId_),
      genEar(genEar_),
      genHat(genHat_),
      genMouth(genMouth_),
      genEye(genEye_),
      genTail(genTail_),
      genWeapon(genWeapon_),
      faction(faction_),
      amuletId(amuletId_),
      amuletEffect(amuletEffect_),
      amuletIndex(amuletIndex_),
      artifactId(artifactId_) {}

JSONClass HeroModelTest::ToJSONObject() const {
    JSONClass out;
    auto& node = out.impl().node;
    node["heroId"] = ToolJson::Text(heroId);
    for (const IntKey& k : kGenes) node[k.key] = ToolJson::Text(this->*k.field);
    // Stored as a number, so that ImportFromJSONObject can turn it back with ParseFaction.
    node["faction"] = ToolJson::Text(Utils::ParseFactionToInt(faction));
    for (const IntKey& k : kItems) node[k.key] = ToolJson::Text(this->*k.field);
    return out;
}

// Assigns every field, so nothing from before the call survives. A gene key that is absent changes
// the default -1 to 0.
void HeroModelTest::ImportFromJSONObject(const JSONClass& jsonObj) {
    const auto& node = jsonObj.impl().node;
    heroId = ToolJson::LongAt(node, "heroId");
    for (const IntKey& k : kGenes) this->*k.field = ToolJson::IntAt(node, k.key);
    faction = Utils::ParseFaction(ToolJson::IntAt(node, "faction"));
    for (const IntKey& k : kItems) this->*k.field = ToolJson::IntAt(node, k.key);
}
