#pragma once
// What a Wayland session changes for the windows: the compositor places every window,
// and Qt draws the title bars itself.

namespace modPlataforma {

// Whether the program can place its windows on the screen: not on Wayland, where the
// compositor places every window and Qt drops the position a window asks for.
bool PuedeColocarVentanas();

}  // namespace modPlataforma
