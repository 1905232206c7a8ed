#pragma once
// What the quest board needs from the screen that hosts it (the home screen) and from the app-wide
// services. The host must outlive the board; every service may be missing (then that part of the
// board does nothing, and says so in the log where a player would miss it).
#include <functional>
#include <string>

class GoogleMobilAdsController;
class FB_Event;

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

struct QuestServices {
    GoogleMobilAdsController* ads = nullptr;  // the period clock and the rewarded video
    FB_Event* fbEvent = nullptr;              // "Share Game"
    std::function<void(const std::string&)> notify;  // the hub's notice popup
};
