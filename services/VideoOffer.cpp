/*
 * Turns a click on an offer into a rewarded video and routes the outcome back to the derived
 * offer's Reward and CloseVideo. Bind must come before the click, or AskForVideo only logs a
 * warning.
 */
#include "services/VideoOffer.h"

#include <memory>
#include <utility>

#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "services/AppServices.h"
#include "services/NodeAction.h"

void VideoOffer::Bind(AppServices& to, Pay paid) {
    services = &to;
    pay = std::move(paid);
}

void VideoOffer::AskForVideo() {
    if (!services) {
        engine::Log::Warning(Name() + ": no services bound");
        return;
    }
    // Shared because the two actions are separate objects: the reward action sets the flag and the
    // close action reads it. Still false at the close means the video was cut short.
    auto paid = std::make_shared<bool>(false);
    auto reward = NodeAction<VideoOffer>(*this, &VideoOffer::Reward);
    auto close = NodeAction<VideoOffer>(*this, &VideoOffer::CloseVideo);
    services->ShowRewardVideo([paid, reward] { *paid = true; reward(); },
                              [paid, close, ref = engine::Ref<VideoOffer>(this)] {
                                  close();
                                  // The node is tested again here, since CloseVideo has just run
                                  // and may have removed it.
                                  if (!*paid && ref.Alive()) ref.Get()->services->Notify(kWatchToTheEnd);
                              });
}

engine::Text* VideoOffer::MakeRewardLabel(engine::Node& offer, const std::string& key, const std::string& text) {
    // Over the lower left of the icon, clear of the video badge in its corner; the words must not
    // wrap. The screen may move it.
    namespace layout = engine::layout;
    auto* label = layout::Anchor(layout::AddText(offer, "txtReward:" + key, text,
                                                 {.size = 20, .color = engine::Color::FromRgb(0xffe066), .bold = true},
                                                 {-14, -6}, {110, 28}),
                                 layout::kBottom);
    label->SetWrap(false);
    return label;
}
