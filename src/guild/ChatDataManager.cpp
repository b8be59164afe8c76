#include "guild/ChatDataManager.h"

// The store's categories come with the chat screens; until then there is nothing to empty.
void ChatDataManager::Clear() {}
