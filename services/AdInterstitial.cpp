/*
 * Shows a loaded ad without a countdown and queues its opening and closed events.
 */
#include "services/AdInterstitial.h"

bool AdInterstitial::Show() {
    if (!OpenCover(0, [this](bool) { Post([this] { OnAdClosed.Invoke(); }); })) return false;
    Post([this] { OnAdOpening.Invoke(); });
    return true;
}
