#pragma once
// One ad of our house network. Loads end after the network's delay with a loaded or a failed event;
// every event goes through the network's queue. An ad that was destroyed, or released by its
// owner, delivers nothing more and takes its strip or cover off the screen.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Node.h"
#include "services/AdRequest.h"

class AdNetwork;
class AdFullScreen;

class AdUnit : public std::enable_shared_from_this<AdUnit> {
public:
    enum class State { Idle, Loading, Loaded, Showing, Destroyed };

    engine::Event<> OnAdLoaded;
    engine::Event<std::string> OnAdFailedToLoad;  // the network's reason
    engine::Event<> OnAdOpening;
    engine::Event<> OnAdClosed;
    engine::Event<> OnAdLeavingApplication;

    AdUnit(AdNetwork& network, std::string unitId);
    virtual ~AdUnit();
    AdUnit(const AdUnit&) = delete;
    AdUnit& operator=(const AdUnit&) = delete;

    const std::string& UnitId() const { return unitId; }
    State GetState() const { return state; }
    // Loaded and not yet shown.
    bool IsLoaded() const { return state == State::Loaded; }
    // The request of the last load, as it was asked.
    const std::optional<AdRequest>& LastRequest() const { return lastRequest; }
    // The house game this ad shows ("" before it has loaded).
    const std::string& HouseGame() const { return houseGame; }
    // The full-screen cover while it shows, else nullptr.
    AdFullScreen* Cover() const { return cover.Get(); }
    virtual void Destroy();

protected:
    // Starts a load: "" when it started (or one is already under way, loaded or showing), else why
    // it cannot.
    std::string Load(const AdRequest& request);
    // Queues event on the network; it is dropped if this ad is gone or destroyed by then.
    void Post(std::function<void()> event, float delay = 0);
    AdNetwork* Network() const { return network.Get(); }
    void SetUnitId(std::string id) { unitId = std::move(id); }
    // Covers the screen with this ad; onEnd(watched) when it is closed (false) or, with a countdown,
    // watched to its end (true). False if it is not loaded or another ad covers the screen.
    bool OpenCover(int countdownSeconds, std::function<void(bool watched)> onEnd);
    // Runs after a load succeeded, before the loaded event.
    virtual void Loaded() {}

private:
    engine::Ref<AdNetwork> network;
    std::string unitId;
    State state = State::Idle;
    std::optional<AdRequest> lastRequest;
    std::string houseGame;
    engine::Ref<AdFullScreen> cover;

    void CloseCover(const std::function<void(bool)>& onEnd, bool watched);
};
