#pragma once
// The quest kinds. Their names are parts of stored keys ("COMPLETE_QUEST" + name), so they are
// spelled exactly so and never renamed.
#include <string>

enum class TypeQuest { none = 0, Quest_1 = 1, Quest_2 = 2, Quest_3 = 3, UseUndo = 4, UseHint = 5, WatchVideo = 6, ShareFace = 7 };

// "Quest_1" … "ShareFace"; "none" for none and for values outside the enum.
std::string TypeQuestName(TypeQuest type);
