#pragma once
// The "servers" array of an account-service reply, read into ServerInfo records.
#include <memory>
#include <string>
#include <vector>

class ServerInfo;
namespace engine::jsonindex {
class Value;
}

namespace ServerInfoReader {

using ServerList = std::vector<std::shared_ptr<ServerInfo>>;

// One record per array entry that is an object, in array order: "id", "name" (cleaned),
// "address", "avatar", "level", "screenName", "new". Numbers and flags may come as texts; an absent
// key reads as 0, "" or false. Anything but an array gives an empty list.
ServerList ReadList(const engine::jsonindex::Value& servers);
// The same from the array's JSON text; bad JSON gives an empty list.
ServerList ReadListText(const std::string& text);

// While the store review is on, "(testnet)"/"(Testnet)" are removed and "(mainnet)"/"(Mainnet)"
// become "(Main)"; otherwise the name is kept as sent.
std::string CleanServerName(std::string name);

}  // namespace ServerInfoReader
