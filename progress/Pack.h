#pragma once
// The level packs, 48 levels each; a pack's levels are 48 × pack .. 48 × pack + 47.
enum class Pack : int {
    Pale_Harbor = 0,
    Cinder_Field = 1,
    Moss_Terrace = 2,
    Glass_Ridge = 3,
    Amber_Vale = 4,
    Iron_Steppe = 5,
    Quiet_Dunes = 6,
    Copper_Marsh = 7,
    Frost_Canyon = 8,
};
