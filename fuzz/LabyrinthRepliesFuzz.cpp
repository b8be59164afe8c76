// What the game server sends the labyrinth screen: 610-618. The first byte picks the reply, the rest is
// its payload; the screen takes it as it would from the dispatch pass and a few frames run its timed
// steps (the floor's update and advance, the delayed effects).
#include "FuzzSupport.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "modes/VuzivadidaScene.h"
#include "modes/labyrinth/MFMap.h"
#include "requests/DataSender.h"
#include "state/context/StaticData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzzsupport::Restart();
    StaticData::DataMFSlotItemDelayProcess = nullptr;
    const engine::Bytes body = fuzzsupport::Bytes(data + 1, size - 1);
    engine::SceneObject* go = engine::SceneObject::CreateUi("VuzivadidaScene");
    auto* map = engine::SceneObject::Create("MFMap", go)->Add<MFMap>();
    auto* scene = go->Add<VuzivadidaScene>();
    scene->m_MfMap = engine::Ref<MFMap>(map);
    const int id = DataSender::MF_GET_STATUS + data[0] % 9;
    scene->ProcessKEvent(id, &body);
    // A status after the reply, as the screen asks for one, from the same bytes.
    scene->ProcessKEvent(DataSender::MF_GET_STATUS, &body);
    for (int i = 0; i < 16; ++i) engine::Engine::RunFrame(1.0f / 4);
    StaticData::DataMFSlotItemDelayProcess = nullptr;
    fuzzsupport::Stop();
    return 0;
}
