#pragma once
// When it starts, puts its object's canvas (with override sorting) and sorting group on a sorting
// layer and order; an empty layer name leaves both alone.
#include <string>

#include "engine/Behaviour.h"

class LayerCanvasSetter : public engine::Behaviour {
public:
    void Start() override;
    void DoIt();

    std::string m_LayerName;
    int m_SortingOrder = 0;
};
