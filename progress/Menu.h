#pragma once
// The home screen's pages.
enum class Menu : int {
    Setting = 0,
    Pack = 1,
    Home = 2,
    Quest = 3,
};
