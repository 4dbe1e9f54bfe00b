#pragma once
// The look of the program's windows whatever the desktop's theme: colours as
// &H00BBGGRR& numbers, fonts in points at 96 dpi with their free stand-ins, the light
// palette and the style, and the focus mark of the program's own controls.
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <QWidget>

class QPainter;

namespace modPlataforma {

// &H00BBGGRR& gives red, green and blue; &H800000nn& names system colour nn, taken from
// the light palette below whatever the desktop's colours.
QColor Color(quint32 codigo);
constexpr quint32 ColorVentana = 0x80000005;       // window background
constexpr quint32 ColorTextoVentana = 0x80000008;  // window text

// Font sizes are points at 96 dpi, set as pixels so that layouts do not follow the
// screen's dpi: 9.75 pt is 13 px.
QFont Fuente(const QString& familia, double puntos, bool negrita = false, bool subrayada = false);

// The one family a font of `familia` names, of those installed: the family itself, else
// its first stand-in (asked for a family that is missing, Qt sorts every font on the
// system by likeness before it tries the next name). With none installed, the family and
// its stand-ins, for the toolkit to pick from as it can.
QStringList FamiliasElegidas(const QString& familia, const QStringList& instaladas);

// Background and text colours of a widget, in the program's colour numbers. The text
// colour is the enabled one: a disabled control shows the toolkit's disabled text. A
// check box keeps the toolkit's own square and mark, as its background alone is set.
void PonerColores(QWidget* control, quint32 fondo, quint32 texto, bool opaco);

// The light system colours the windows are designed in: white window background
// (&H80000005&), black window text (&H80000008&) and, for everything the design leaves to
// the toolkit, its classic light palette. Every role of every group is set, so that no
// desktop palette shows through.
const QPalette& PaletaClara();

// A control the design gives no colours (a scroll bar) keeps the toolkit's own rather
// than its window's.
void ColoresDelSistema(QWidget* control);

// The focus mark of the program's own controls: a dotted rectangle along the inside
// of `caja`, in the window text colour.
void DibujarFoco(QPainter& p, const QRect& caja);

// Before the QApplication is made: the toolkit's own dialogs, which follow the
// program's translation and colours, stand in for the desktop's.
void PrepararEscritorio();

// The look of every window whatever the desktop's theme or style: the Fusion style
// (with a focus mark on a focused scroll bar), the toolkit's own font where the design
// sets none, no application style sheet, and PaletaClara; put back whenever a desktop
// theme changes one of them.
void InstalarAspecto();

}  // namespace modPlataforma
