#pragma once
// What the quest board needs from the screen that hosts it (the home screen); the app-wide services
// it is handed with it (AppServices). The host must outlive the board.
#include <string>

class QuestHome {
public:
    virtual ~QuestHome() = default;
    // Add to the stored coins or hints and count the display up.
    virtual void UpdateCoin(int value) = 0;
    virtual void UpdateHint(int value) = 0;
    // The home screen's IsClaim: raised by a row that can be claimed while it draws itself.
    virtual void SetClaim(bool value) = 0;
    virtual bool IsClaim() const = 0;
    // The pack's display name ("" for a value that names no pack).
    virtual std::string NamePack(int pack) const = 0;
};
