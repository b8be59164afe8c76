#pragma once
// Reads skeleton data from our JSON form:
//   {
//     "bones": [{"name": "root"}, {"name": "weapon_left", "parent": "root", "x": 12, "y": 30,
//                "rotation": 0, "scaleX": 1, "scaleY": 1}],            parents before children
//     "slots": [{"name": "body", "bone": "root", "color": "ffffffff", "attachment": "body"}],
//     "skins": [{"name": "default", "attachments": {"body": {"body": {
//                 "type": "region" | "mesh", "path": "body", "x": 0, "y": 0, "rotation": 0,
//                 "scaleX": 1, "scaleY": 1, "width": 64, "height": 80, "color": "ffffffff",
//                 "uvs": [u0, v0, u1, v1, ...]}}}}],                      slot -> name -> attachment
//     "events": {"hit": {"int": 0, "float": 0, "string": ""}},            declared defaults
//     "animations": [{"name": "Idle", "duration": 1.5,                    file order; duration
//                     "slots": {"body": {"attachment": [{"time": 0, "name": "body"}],   optional:
//                                        "color": [{"time": 0, "color": "ffffff80"}]}}, last key
//                     "bones": {"root": {"rotate": [{"time": 0, "angle": 15}],
//                                        "translate": [{"time": 0, "x": 1, "y": 2}]}},
//                     "events": [{"time": 0.5, "name": "hit", "int": 3}]}]
//   }
// Every member but names is optional. Colours are "rrggbb" or "rrggbbaa" in hex.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SkeletonData;

class SkeletonJson {
public:
    // Null plus an error line naming the fault when text is no valid skeleton.
    static std::shared_ptr<SkeletonData> Read(std::string_view text, std::string name);
    // The data is named after the file (no extension); null plus an error line when unreadable.
    static std::shared_ptr<SkeletonData> ReadFile(const std::string& file);
    // Serves Resources::Load<SkeletonData>(path) from "<resourcesDir>/<path>.json", newest folder first;
    // an attachment shows the picture Resources gives for its path in the skeleton's folder, when there
    // is one. The app adds "<--data DIR>/resources". Engine::Shutdown forgets the folders.
    static void AddFolder(std::string resourcesDir);
    static void Reset();
};

}  // namespace engine
