#include "services/WatchVideoReward.h"

#include <string>

#include "engine/App.h"
#include "engine/Tween.h"
#include "settings/Setting.h"

namespace {

engine::Image* Icon(engine::Node& parent, const char* name, const char* picture) {
    auto* icon = parent.CreateChild<engine::Image>(name, picture);
    icon->Stretch();
    icon->raycastTarget = false;
    return icon;
}

// "+10 coins": built by appending, which GCC 12 does not misread as an overlapping copy.
std::string RewardText(int amount, const char* unit) {
    std::string text = "+";
    text += std::to_string(amount);
    text += unit;
    return text;
}

}  // namespace

WatchVideoReward::WatchVideoReward() {
    color = engine::Color::Clear();
    sizeDelta = {120, 120};
    objCoin = Icon(*this, "objCoin", "reward_coin");
    objHint = Icon(*this, "objHint", "reward_hint");
    auto* badge = CreateChild<engine::Image>("VideoBadge", "icon_video");
    badge->SetAnchors({1, 0}, {1, 0});
    badge->sizeDelta = {48, 48};
    badge->raycastTarget = false;
    txtReward = MakeRewardLabel(*this, "WatchVideoReward", "");
}

void WatchVideoReward::ShowWatchVideoReward() {
    const int hint = Setting::Store().GetInt(Setting::HINT, 0);
    const int coin = Setting::Store().GetInt(Setting::COIN_CURRENT, 0);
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
    engine::TweenScale(icon, type == TypeReward::Hint ? 1.15f : 0.8f, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
}

void WatchVideoReward::OnClick() {
    AskForVideo();
    SetActive(false);
}

void WatchVideoReward::Reward() { Pays(type, type == TypeReward::Hint ? kHintReward : kCoinReward); }
