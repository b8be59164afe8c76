/*
 * Turns skeleton JSON into SkeletonData and serves it through the resource loader. Read parses the
 * text and fills the data in the order the references need: bones, then slots, skins and events,
 * then animations. The helpers throw on bad content, and Read turns a throw into a logged error
 * and a null result, so a half-filled skeleton is not handed out. AddFolder installs the loader,
 * which finds a file in the added folders, reads it and then gives its attachments the pictures
 * lying beside it. The folder list is shared static state and is emptied at shutdown.
 */
#include "engine/SkeletonJson.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/Attachment.h"
#include "engine/Debug.h"
#include "engine/FolderList.h"
#include "engine/JsonReader.h"
#include "engine/Resources.h"
#include "engine/Shutdown.h"
#include "engine/SkeletonData.h"
#include "engine/Skin.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

namespace engine {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Thrown for content that parses as JSON but does not describe a skeleton; the catch in Read takes
// it together with the library's own exceptions.
struct BadSkeleton : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A missing key and an explicit null both give the fallback, while a value of the wrong kind fails
// the load. The same holds for Text, Array and Object below. On a value that is no object, find
// gives end, so that counts as a missing key too.
float Number(const json& j, const char* key, float fallback) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    if (!it->is_number()) throw BadSkeleton(std::string("\"") + key + "\" is no number");
    return it->get<float>();
}

std::string Text(const json& j, const char* key, std::string fallback = {}) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    if (!it->is_string()) throw BadSkeleton(std::string("\"") + key + "\" is no text");
    return it->get<std::string>();
}

// Missing and empty names are refused alike, which lets an empty text stand for "none" in
// references such as a bone's parent.
std::string Name(const json& j, const char* what) {
    std::string name = Text(j, "name");
    if (name.empty()) throw BadSkeleton(std::string(what) + " without a name");
    return name;
}

// Returns a reference into j, or to a static empty array, so callers can loop without a check; j
// must outlive the loop.
const json& Array(const json& j, const char* key) {
    static const json empty = json::array();
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return empty;
    if (!it->is_array()) throw BadSkeleton(std::string("\"") + key + "\" is no array");
    return *it;
}

const json& Object(const json& j, const char* key) {
    static const json empty = json::object();
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return empty;
    if (!it->is_object()) throw BadSkeleton(std::string("\"") + key + "\" is no object");
    return *it;
}

// Takes RRGGBB or RRGGBBAA. "ff8000" gives red 1, green 128/255 (about 0.5), blue 0 and alpha 1.
Color ParseColor(const std::string& hex) {
    if ((hex.size() != 6 && hex.size() != 8) || !std::all_of(hex.begin(), hex.end(), [](char c) {
            // The digits are checked up front because stoi would accept "0g" as 0. The cast is
            // needed as isxdigit is undefined for negative char values.
            return std::isxdigit(static_cast<unsigned char>(c));
        }))
        throw BadSkeleton("bad colour \"" + hex + "\"");
    auto channel = [&](size_t i) {
        return static_cast<float>(std::stoi(hex.substr(i, 2), nullptr, 16)) / 255.f;
    };
    return {channel(0), channel(2), channel(4), hex.size() == 8 ? channel(6) : 1.f};
}

// A missing or empty colour is white, that is, no tint; only text that is present has to be well
// formed.
Color ColorOf(const json& j, const char* key) {
    std::string hex = Text(j, key);
    return hex.empty() ? Color::white() : ParseColor(hex);
}

// Throws where the data's own look-up gives -1, so a misspelt name fails the load instead of being
// stored as a bad index.
int BoneIndex(const SkeletonData& data, const std::string& name) {
    int i = data.FindBoneIndex(name);
    if (i < 0) throw BadSkeleton("unknown bone \"" + name + "\"");
    return i;
}

int SlotIndex(const SkeletonData& data, const std::string& name) {
    int i = data.FindSlotIndex(name);
    if (i < 0) throw BadSkeleton("unknown slot \"" + name + "\"");
    return i;
}

void ReadBones(const json& root, SkeletonData& data) {
    for (const json& j : Array(root, "bones")) {
        BoneData bone;
        bone.name = Name(j, "bone");
        if (data.FindBone(bone.name)) throw BadSkeleton("bone \"" + bone.name + "\" twice");
        // Looks only among the bones already read, and this bone is not yet added. A parent listed
        // later, or the bone itself, is therefore unknown, which keeps parents before children as
        // UpdateWorldTransform requires. Without a parent the index stays -1, a root.
        if (std::string parent = Text(j, "parent"); !parent.empty()) bone.parent = BoneIndex(data, parent);
        bone.x = Number(j, "x", 0);
        bone.y = Number(j, "y", 0);
        bone.rotation = Number(j, "rotation", 0);
        bone.scaleX = Number(j, "scaleX", 1);
        bone.scaleY = Number(j, "scaleY", 1);
        data.bones().push_back(std::move(bone));
    }
}

void ReadSlots(const json& root, SkeletonData& data) {
    for (const json& j : Array(root, "slots")) {
        SlotData slot;
        slot.name = Name(j, "slot");
        if (data.FindSlot(slot.name)) throw BadSkeleton("slot \"" + slot.name + "\" twice");
        // The bone is required: a missing key gives an empty text, and no bone has an empty name.
        slot.bone = BoneIndex(data, Text(j, "bone"));
        slot.color = ColorOf(j, "color");
        // Not checked against the skins, which are read later; a name that no skin has leaves the
        // slot without an attachment.
        slot.attachmentName = Text(j, "attachment");
        data.slots().push_back(std::move(slot));
    }
}

std::shared_ptr<Attachment> ReadAttachment(const std::string& name, const json& j) {
    if (!j.is_object()) throw BadSkeleton("attachment \"" + name + "\" is no object");
    std::string type = Text(j, "type", "region");
    if (type != "region" && type != "mesh") throw BadSkeleton("attachment type \"" + type + "\"");
    auto a =
        std::make_shared<Attachment>(name, type == "mesh" ? AttachmentType::Mesh : AttachmentType::Region);
    // Without a path of its own the attachment uses its name as the picture path.
    a->path = Text(j, "path", name);
    a->x = Number(j, "x", 0);
    a->y = Number(j, "y", 0);
    a->rotation = Number(j, "rotation", 0);
    a->scaleX = Number(j, "scaleX", 1);
    a->scaleY = Number(j, "scaleY", 1);
    a->width = Number(j, "width", 0);
    a->height = Number(j, "height", 0);
    a->color = ColorOf(j, "color");
    const json& uvs = Array(j, "uvs");
    // The list is flat, u and v in turn: [0, 0, 1, 0] makes the points (0, 0) and (1, 0). An odd
    // count would leave a u without its v and make the loop below read past the end.
    if (uvs.size() % 2 != 0) throw BadSkeleton("odd \"uvs\" of \"" + name + "\"");
    for (size_t i = 0; i < uvs.size(); i += 2) {
        if (!uvs[i].is_number() || !uvs[i + 1].is_number()) throw BadSkeleton("\"uvs\" holds no numbers");
        a->uvs.push_back({uvs[i].get<float>(), uvs[i + 1].get<float>()});
    }
    return a;
}

void ReadSkins(const json& root, SkeletonData& data) {
    for (const json& j : Array(root, "skins")) {
        auto skin = std::make_shared<Skin>(Name(j, "skin"));
        if (data.FindSkin(skin->name())) throw BadSkeleton("skin \"" + skin->name() + "\" twice");
        // Nested objects: slot name, then attachment name, then the attachment's body. Slots must
        // have been read already, as the skin stores attachments by slot index.
        for (const auto& [slotName, byName] : Object(j, "attachments").items()) {
            int slot = SlotIndex(data, slotName);
            if (!byName.is_object()) throw BadSkeleton("attachments of \"" + slotName + "\" are no object");
            for (const auto& [name, body] : byName.items())
                skin->SetAttachment(slot, name, ReadAttachment(name, body));
        }
        data.skins().push_back(std::move(skin));
    }
}

void ReadEvents(const json& root, SkeletonData& data) {
    for (const auto& [name, j] : Object(root, "events").items()) {
        if (!j.is_object()) throw BadSkeleton("event \"" + name + "\" is no object");
        SkeletonEvent& e = data.events().emplace_back();
        e.name = name;
        // Numbers are read as floats, so a fraction is cut off here: 2.7 becomes 2.
        e.intValue = static_cast<int>(Number(j, "int", 0));
        e.floatValue = Number(j, "float", 0);
        e.stringValue = Text(j, "string");
    }
}

// Keys of one timeline, sorted by time; returns the last key's time.
template <typename Key, typename Fn>
float ReadKeys(const json& j, const char* key, std::vector<Key>& keys, Fn&& read) {
    // Starts at 0, so an absent or empty timeline adds nothing to the animation's length.
    float last = 0;
    for (const json& k : Array(j, key)) {
        if (!k.is_object()) throw BadSkeleton(std::string("a \"") + key + "\" key is no object");
        float time = Number(k, "time", 0);
        if (time < 0) throw BadSkeleton("negative key time");
        keys.push_back(read(time, k));
        last = std::max(last, time);
    }
    // KeyAt searches by halves and needs this order, whatever order the file has. The sort is
    // stable, so of two keys at the same time the one later in the file comes last and wins.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    return last;
}

// Names are resolved to indexes here, so bones, slots and events must already be in data. The
// variable last gathers the latest key time over the timelines and events.
Animation ReadAnimation(const json& j, const SkeletonData& data) {
    Animation animation;
    animation.name = Name(j, "animation");
    float last = 0;
    for (const auto& [slotName, body] : Object(j, "slots").items()) {
        Animation::SlotTimeline tl;
        tl.slot = SlotIndex(data, slotName);
        last = std::max(last, ReadKeys(body, "attachment", tl.attachments, [](float t, const json& k) {
                            // A key without a name is valid and clears the slot from that time on.
                            return Animation::AttachmentKey{t, Text(k, "name")};
                        }));
        last = std::max(last, ReadKeys(body, "color", tl.colors, [](float t, const json& k) {
                            return Animation::ColorKey{t, ColorOf(k, "color")};
                        }));
        animation.slots.push_back(std::move(tl));
    }
    for (const auto& [boneName, body] : Object(j, "bones").items()) {
        Animation::BoneTimeline tl;
        tl.bone = BoneIndex(data, boneName);
        last = std::max(last, ReadKeys(body, "rotate", tl.rotates, [](float t, const json& k) {
                            return Animation::RotateKey{t, Number(k, "angle", 0)};
                        }));
        last = std::max(last, ReadKeys(body, "translate", tl.translates, [](float t, const json& k) {
                            return Animation::TranslateKey{t, {Number(k, "x", 0), Number(k, "y", 0)}};
                        }));
        animation.bones.push_back(std::move(tl));
    }
    last = std::max(last, ReadKeys(j, "events", animation.events, [&](float t, const json& k) {
                        std::string name = Name(k, "event");
                        const SkeletonEvent* declared = data.FindEvent(name);
                        if (!declared) throw BadSkeleton("unknown event \"" + name + "\"");
                        // Starts from the declared event and replaces only what the key gives. If
                        // the event declares int 3 and a key at 0.5 gives only a float, the
                        // handler sees int 3, that float and time 0.5.
                        SkeletonEvent e = *declared;
                        e.time = t;
                        e.intValue = static_cast<int>(Number(k, "int", static_cast<float>(e.intValue)));
                        e.floatValue = Number(k, "float", e.floatValue);
                        e.stringValue = Text(k, "string", e.stringValue);
                        return e;
                    }));
    // An explicit duration wins, even one shorter than the keys. Otherwise the latest key sets it:
    // keys at 0.2 and 1.5 give 1.5.
    animation.duration = Number(j, "duration", last);
    if (animation.duration < 0) throw BadSkeleton("negative duration of \"" + animation.name + "\"");
    return animation;
}

// Created on first use, so it does not depend on the order in which statics of different sources
// are set up.
FolderList& Folders() {
    static FolderList folders;
    return folders;
}

}  // namespace

std::shared_ptr<SkeletonData> SkeletonJson::Read(std::string_view text, std::string name) {
    try {
        std::string error;
        json root = ReadJson(text, &error);
        // A parse failure is reported as a discarded value, with its reason in error; throwing
        // here sends it down the same logging path as bad content.
        if (root.is_discarded()) throw BadSkeleton(error);
        if (!root.is_object()) throw BadSkeleton("the top level is no object");
        // The name is copied, not moved, because the catch block still needs it for the log line.
        auto data = std::make_shared<SkeletonData>(name);
        ReadBones(root, *data);
        ReadSlots(root, *data);
        ReadSkins(root, *data);
        ReadEvents(root, *data);
        // Animations come last because their timelines refer to bones, slots and events by name.
        for (const json& j : Array(root, "animations")) {
            if (!j.is_object()) throw BadSkeleton("an animation is no object");
            Animation animation = ReadAnimation(j, *data);
            if (data->FindAnimation(animation.name))
                throw BadSkeleton("animation \"" + animation.name + "\" twice");
            data->animations().push_back(std::move(animation));
        }
        return data;
    } catch (const std::exception& e) {
        Debug::LogError("SkeletonJson: \"" + name + "\": " + e.what());
        return nullptr;
    }
}

std::shared_ptr<SkeletonData> SkeletonJson::ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogError("SkeletonJson: cannot read \"" + file + "\"");
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The skeleton is named after the file without folder and extension: "chars/hero.json" gives
    // "hero".
    return Read(text.str(), fs::path(file).stem().string());
}

namespace {

// A region or mesh without a picture shows the picture of its path beside the skeleton's file
// ("<folder of path>/<attachment path>"), when the image folders have one.
void TakePicturesBeside(SkeletonData& data, const std::string& path) {
    // Keeps the slash, so the attachment's path can simply be appended: "chars/hero" gives
    // "chars/", and a path without a slash gives an empty folder.
    const auto slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    for (const auto& skin : data.skins()) {
        if (!skin) continue;
        for (const Skin::Entry& entry : skin->attachments()) {
            // An attachment that already has a sprite keeps it, and one with an empty path names
            // no picture to look for.
            if (!entry.attachment || entry.attachment->sprite || entry.attachment->path.empty()) continue;
            auto sprite = Resources::TryLoad<Sprite>(folder + entry.attachment->path);
            if (!sprite) continue;
            // The picture goes into a copy that is then set under the same slot and name; whoever
            // holds the old attachment sees no change.
            auto copy = std::make_shared<Attachment>(*entry.attachment);
            // The size test avoids a division by zero below. Without a usable texture the sprite
            // is still set, and uvRect keeps the value it was copied with.
            if (const auto& texture = sprite->texture();
                texture && texture->width() > 0 && texture->height() > 0) {
                const Rect r = sprite->rect();
                const float w = static_cast<float>(texture->width()),
                            h = static_cast<float>(texture->height());
                // Turns the sprite's pixel rectangle into fractions of the texture: x 64, y 0, 32
                // by 32 in a 128 by 64 texture gives 0.5, 0, 0.25, 0.5.
                copy->uvRect = {r.x / w, r.y / h, r.width / w, r.height / h};
            }
            copy->sprite = std::move(sprite);
            skin->SetAttachment(entry.slotIndex, entry.name, std::move(copy));
        }
    }
}

}  // namespace

void SkeletonJson::AddFolder(std::string resourcesDir) {
    // The static initialiser runs once per process, so further calls only add their folder and do
    // not install the loader or the shutdown hook again.
    static const bool installed = [] {
        Resources::AddLoader<SkeletonData>([](const std::string& path) -> std::shared_ptr<SkeletonData> {
            std::string file = Folders().Locate(path + ".json");
            // A file that is not found gives null without an error line from here; one that is
            // found but bad is logged by ReadFile or Read.
            auto data = file.empty() ? nullptr : ReadFile(file);
            if (data) TakePicturesBeside(*data, path);
            return data;
        });
        RegisterShutdownHook([] { SkeletonJson::Reset(); });
        return true;
    }();
    (void)installed;
    Folders().Add(std::move(resourcesDir));
}

// Clears only the folders. The loader stays installed, so after a shutdown a new AddFolder call is
// enough to load skeletons again.
void SkeletonJson::Reset() { Folders().Clear(); }

}  // namespace engine
