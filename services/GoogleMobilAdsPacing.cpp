// The controller's clock arithmetic: interstitial spacing and the quest period.
#include <cstdint>

#include "engine/App.h"
#include "engine/Log.h"
#include "settings/Setting.h"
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

bool GoogleMobilAdsController::CheckTimeShowFullScene() {
    const std::optional<engine::TimeSpan> since = TimeSince(Setting::TIME_SHOW_ADS);
    // With no last close to count from, nothing holds the interstitial back; its close writes one.
    if (!since) return true;
    return static_cast<float>(WholeSeconds(*since)) >= TimeFullScene();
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
