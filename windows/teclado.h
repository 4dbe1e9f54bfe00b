#pragma once
// The keyboard and the mouse wheel on the main window's sheet: the scroll bars take the
// focus by Tab, the keys that move a scroll bar move the sheet from the viewport and
// the sheet too, the wheel over them scrolls it, and a dotted frame shows which of them
// has the focus.
class QWidget;
class frmPrincipal;

namespace modTeclado {

// Up/Left a small step back, Down/Right forward, Page Up/Down a page, Home/End to
// either end: on a focused bar, along that bar. On the viewport or the sheet the arrows
// move along their own axis, Page Up/Down page the vertical bar (the horizontal one when
// only it is enabled), Home/End take both bars to their start or end. Disabled bars
// never move. The wheel scrolls vertically, horizontally with Shift.
void Instalar(frmPrincipal* ventana);

// The widget that draws the focus frame: it is no control of the window.
bool EsMarcoFoco(const QWidget* w);

}  // namespace modTeclado
