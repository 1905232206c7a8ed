#pragma once
// What an ad request asks of our house-ad network: its targeting, kept as given so that a loaded ad
// can show what it was asked for (the network serves our own games whatever the targeting says).
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/DateTime.h"

enum class AdGender { Unknown, Male, Female };

struct AdRequest {
    // The test device every emulator reports.
    static constexpr const char* TestDeviceSimulator = "SIMULATOR";

    std::vector<std::string> testDevices;
    std::vector<std::string> keywords;
    AdGender gender = AdGender::Unknown;
    std::optional<engine::DateTime> birthday;
    std::optional<bool> childDirected;  // unset: the request does not say
    std::vector<std::pair<std::string, std::string>> extras;  // in the order added

    bool operator==(const AdRequest&) const = default;

    // The extra's value, or nullopt.
    std::optional<std::string> Extra(const std::string& key) const;
};
