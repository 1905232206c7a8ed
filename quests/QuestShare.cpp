// The share kind's action: the platform's share sheet, then the reward whatever the player did in it.
#include "engine/App.h"
#include "settings/Setting.h"
#include "quests/Quest.h"

engine::Routine Quest::Share() {
    if (isClickShare) co_return;
    isClickShare = true;
    ShowOnly(objBtnProcess);
    if (engine::App* app = GetApp()) app->GetPlatform().Share("Subject goes here", Setting::LINK_SHARE, "Frostline");
    co_await engine::Wait(TIME_SHARE_REWARD);
    Claim(objBtnProcess);
}
