#include "modes/tower/TowerChatDialog.h"

void TowerChatDialog::Build(engine::TreeBuilder&, const std::string&) {}
void TowerChatDialog::Start() {}
void TowerChatDialog::LoadTextDialog(int) {}
void TowerChatDialog::SetPointChatDialog(engine::Vec2, int) {}
void TowerChatDialog::UpdatePosition(engine::Vec2) {}
void TowerChatDialog::MapToWordPoint() {}
