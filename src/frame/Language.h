#pragma once
// Client languages; the numbers are stored in the settings store.

enum class Language { VI = 1, EN = 2 };
