#pragma once
// A picture part that grants a skill (a static-table row).

class BodyPartSkillModel {
public:
    int body_type = 0;
    int skill_id = 0;
    int body_id = 0;
};
