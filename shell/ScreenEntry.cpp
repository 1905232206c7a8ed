/*
 * Forwards a screen's creation and start to the launch doors and the hub.
 */
#include "shell/ScreenEntry.h"

#include "shell/Loading.h"
#include "services/AppServices.h"

void ScreenEntry::Awake() { Loading::OpenFirstScreen(); }

void ScreenEntry::Start() {
    if (services) services->UnloadScene();
}
