/*
 * Maps each quest kind to the text used in stored keys and node names; a changed spelling would
 * lose touch with flags and counters already saved.
 */
#include "quests/TypeQuest.h"

std::string TypeQuestName(TypeQuest type) {
    switch (type) {
        case TypeQuest::Quest_1: return "Quest_1";
        case TypeQuest::Quest_2: return "Quest_2";
        case TypeQuest::Quest_3: return "Quest_3";
        case TypeQuest::UseUndo: return "UseUndo";
        case TypeQuest::UseHint: return "UseHint";
        case TypeQuest::WatchVideo: return "WatchVideo";
        case TypeQuest::ShareFace: return "ShareFace";
        case TypeQuest::none: break;
    }
    return "none";
}
