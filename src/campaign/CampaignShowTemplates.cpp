/*
 * Registers the show templates by path: the emerge effect is built here, the others are left to
 * the classes that own them. Nothing is instantiated, so this has to run before a show is loaded.
 */
#include "campaign/CampaignShowTemplates.h"

#include "campaign/AutoBattleCampaign.h"
#include "campaign/AutoCampaign.h"
#include "campaign/AutoCampaignBattle.h"
#include "campaign/AutoCampaignBgr.h"
#include "campaign/PanelLootDrop.h"
#include "engine/Template.h"
#include "engine/WorldSkeleton.h"
#include "frame/widgets/SpineWorldObject.h"

namespace CampaignShowTemplates {

// The root adds no leading slash: "" and "Mesh" give "Mesh", while "Mesh" and "Bone" give
// "Mesh/Bone".
std::string Join(const std::string& path, const std::string& child) {
    return path.empty() ? child : path + "/" + child;
}

void RegisterAll() {
    // One effect, under the three paths the shows load it from.
    for (const char* path : {AutoCampaign::PATH_HERO_EMERGE, AutoBattleCampaign::PATH_HERO_EMERGE,
                             AutoCampaignBattle::PATH_HERO_EFFECT}) {
        engine::Templates::Register(path, [](engine::TreeBuilder& b) {
            b.Add<SpineWorldObject>();
            // The child's name has to match the one in the Ref calls below, since all three fields
            // find their target by it.
            b.Child("Mesh", [](engine::TreeBuilder& m) { m.Add<engine::WorldSkeleton>(); });
            b.Ref(&SpineWorldObject::m_SkeletonAnimation, "Mesh")
                .Ref(&SpineWorldObject::m_Meshrender, "Mesh")
                .Ref(&SpineWorldObject::m_GoMesh, "Mesh");
        });
    }
    PanelLootDrop::RegisterTemplates();
    AutoCampaign::RegisterTemplate();
    AutoBattleCampaign::RegisterTemplate();
    AutoCampaignBgr::RegisterTemplates();
    BoatMerry::RegisterTemplate();
    AutoCampaignBattle::RegisterTemplates();
}

}  // namespace CampaignShowTemplates
