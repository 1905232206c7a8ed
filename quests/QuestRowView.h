#pragma once
// Builds one quest row's widgets on the row picture (616 × 120 layout units): the reward in the
// ring on the left, title and progress line in the middle over the progress bar, and the three
// button states stacked on the right, all hidden until the row draws itself. Node names carry the
// kind's name: "Quest:UseUndo" (the claim button), "txtInfo:UseUndo", "objClaimed:UseUndo" ….
#include "engine/Math.h"
#include "quests/TypeQuest.h"

class Quest;
namespace engine {
class Node;
}

class QuestRowView {
public:
    static constexpr engine::Vec2 kSize{616, 120};

    static Quest* Create(engine::Node& parent, TypeQuest type);
};
