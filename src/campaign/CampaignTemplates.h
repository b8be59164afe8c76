#pragma once
// The campaign screen and its built-in templates: the stage marker, the two reward popups and the
// token claim.
namespace CampaignTemplates {

void RegisterAll();

}  // namespace CampaignTemplates
