#pragma once

// A course object placed at a distance along the street; made from a level's strings.
class Milestone {
public:
    Milestone() : id(0), distance(0.0f) {}
    Milestone(int templateId, float at) : id(templateId), distance(at) {}

    int id;          // template id of the course object
    float distance;  // world units along the street
};
