#pragma once

// Which popup of the game-play screen is up; the board takes input only at none.
enum class PopupShow : int { none = 0, popup_pause = 1, popup_complete = 2, popup_rate = 3 };
