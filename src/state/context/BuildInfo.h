#pragma once
// The build stamp; Constants::BUILD starts from it.

class BuildInfo {
public:
    static constexpr const char* BUILD_TIME = "202120260406";
};
