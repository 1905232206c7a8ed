/*
 * Picks what one video will pay from the player's stored hints and coins, then shows the matching
 * icon and label. The choice is kept in type, which Reward reads later, so the payment matches
 * what was offered.
 */
#include "services/WatchVideoReward.h"

#include <string>

#include "engine/App.h"
#include "engine/Layout.h"
#include "engine/Tween.h"
#include "settings/Setting.h"

namespace {

constexpr engine::Vec2 kBadgeCorner{1, 0};

// "+10 coins": built by appending, which GCC 12 does not misread as an overlapping copy.
std::string RewardText(int amount, const char* unit) {
    std::string text = "+";
    text += std::to_string(amount);
    text += unit;
    return text;
}

}  // namespace

WatchVideoReward::WatchVideoReward() {
    SetColor(engine::Color::Clear());
    SetSizeDelta({120, 120});
    namespace layout = engine::layout;
    objCoin = layout::AddCover(*this, "objCoin", "reward_coin", layout::Presses::Pass);
    objHint = layout::AddCover(*this, "objHint", "reward_hint", layout::Presses::Pass);
    // The video badge sits centred on the icon's lower right corner.
    auto* badge = layout::AddPicture(*this, "VideoBadge", "icon_video", {0, 0}, {48, 48});
    badge->SetAnchors(kBadgeCorner, kBadgeCorner);
    txtReward = MakeRewardLabel(*this, "WatchVideoReward", "");
}

void WatchVideoReward::ShowWatchVideoReward() {
    const int hint = Setting::Store().GetInt(Setting::HINT, 0);
    const int coin = Setting::Store().GetInt(Setting::COIN_CURRENT, 0);
    // Both counters must be high to drop the offer: 5 hints with 14 coins still gets one.
    if (hint >= 5 && coin >= 15) {
        SetActive(false);
        return;
    }
    // With two hints or more, a hint offer one time in four.
    if (hint <= 1)
        type = TypeReward::Hint;
    else
        type = GetApp()->GetRandom().Range(0, 100) < 25 ? TypeReward::Hint : TypeReward::Coin;
    objHint->SetActive(type == TypeReward::Hint);
    objCoin->SetActive(type == TypeReward::Coin);
    txtReward->SetText(type == TypeReward::Hint ? RewardText(kHintReward, " hint") : RewardText(kCoinReward, " coins"));
    engine::Image& icon = type == TypeReward::Hint ? *objHint : *objCoin;
    // Endless: the scale swings to the target and back, a second each way.
    engine::TweenScale(icon, type == TypeReward::Hint ? 1.15f : 0.8f, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
}

void WatchVideoReward::OnClick() {
    // Hiding only deactivates the node, so the video's actions can still reach it.
    AskForVideo();
    SetActive(false);
}

void WatchVideoReward::Reward() { Pays(type, type == TypeReward::Hint ? kHintReward : kCoinReward); }
