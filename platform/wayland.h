#pragma once
// What a Wayland session changes for the windows: the compositor places every window,
// and Qt draws the title bars itself.

namespace modPlataforma {

// Whether the program can place its windows on the screen: not on Wayland, where the
// compositor places every window and Qt drops the position a window asks for.
bool PuedeColocarVentanas();

// On Wayland, the maximise button that Qt's own title bar draws on every window does
// nothing on a window of fixed size, which would otherwise end the program (the
// compositor closes the connection). Elsewhere nothing. After the QApplication is made.
void InstalarSinMaximizar();

}  // namespace modPlataforma
