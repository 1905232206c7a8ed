#include "shell/ScreenEntry.h"

#include "shell/Loading.h"
#include "shell/Velk_Lib.h"

void ScreenEntry::Awake() { Loading::OpenFirstScreen(); }

void ScreenEntry::Start() {
    if (Velk_Lib::velk_Lib) Velk_Lib::velk_Lib->UnloadScene();
}
