// When an interstitial may show, and the quest period's clock: the controller's pacing rules.
#include <cstdint>

#include "engine/App.h"
#include "engine/Log.h"
#include "settings/Setting.h"
#include "services/AdInterstitial.h"
#include "services/GoogleMobilAdsController.h"

namespace {

// Truncated toward zero, as the pacing counts.
int64_t WholeSeconds(engine::TimeSpan span) { return span.Micros() / 1'000'000; }

}  // namespace

std::optional<engine::TimeSpan> GoogleMobilAdsController::TimeSince(const std::string& key) {
    const std::string text = Setting::Store().GetString(key, "");
    const std::optional<engine::DateTime> then = engine::DateTime::Parse(text);
    if (!then) {
        engine::Log::Warning(key + " holds no date-time (\"" + text + "\"): taken as long past");
        return std::nullopt;
    }
    return app.GetClock().Now() - *then;
}

// Asked at every break in play (restart, next level, back to level select, exit): none while the
// player is on the first six levels, else a loaded one once timeFullScene whole seconds have passed
// since the last one closed. One that cannot show now is asked for, unless it is loaded already.
void GoogleMobilAdsController::ShowInterstitialAd() {
    if (Setting::LEVEL_SELECTED < 6) return;
    if (interstitial && interstitial->IsLoaded() && CheckTimeShowFullScene()) {
        interstitial->Show();
        return;
    }
    ReQuestFullScene();
}

bool GoogleMobilAdsController::CheckTimeShowFullScene() {
    const std::optional<engine::TimeSpan> since = TimeSince(Setting::TIME_SHOW_ADS);
    // With no last close to count from, nothing holds the interstitial back; its close writes one.
    if (!since) return true;
    return static_cast<float>(WholeSeconds(*since)) >= timeFullScene;
}

bool GoogleMobilAdsController::CheckTimeQuest() {
    const std::optional<engine::TimeSpan> since = TimeSince(Setting::TIME_QUEST);
    // An unreadable period start counts as over, so the quest board renews and writes a new one.
    if (!since) return true;
    return WholeSeconds(*since) > static_cast<int64_t>(Setting::TIME_RESET_QUEST) - 1;
}

float GoogleMobilAdsController::GetStringTimeQuest() {
    const std::optional<engine::TimeSpan> since = TimeSince(Setting::TIME_QUEST);
    if (!since) return 0;
    return static_cast<float>(Setting::TIME_RESET_QUEST - since->TotalSeconds());
}
