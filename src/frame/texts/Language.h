#pragma once
// Client languages; the numbers are stored in the settings store and select the server-text files.

enum class Language { VI = 1, EN = 2 };
