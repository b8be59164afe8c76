#pragma once
// The kind of one node of a travel path: check points are marked larger where the path is drawn.
#include "engine/Behaviour.h"

enum class TYPE_NODE { nomal = 0, check_point = 1 };

class NodeControl : public engine::Behaviour {
public:
    TYPE_NODE m_TypeNode = TYPE_NODE::nomal;
};
