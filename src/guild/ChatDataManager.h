#pragma once
// The chat store of every chat category; StaticData::Reset empties it at the login screen.

class ChatDataManager {
public:
    // Empties the chat store of every category.
    static void Clear();
};
