#include "guild/friends/PanelScout.h"

#include "engine/Template.h"

void PanelScout::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) { b.Add<PanelScout>(); });
}

void PanelScout::FillData() {}
