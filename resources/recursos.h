#pragma once
// Pictures and texts stored with the program, loaded by name or number.
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QString>
#include <optional>

namespace modRecursos {

QString CargarTexto(int numero);            // rule texts 1 to 6; empty for any other number
QImage CargarMarco(const QString& nombre);  // banner frames "+PUBLI0" .. "+PUBLI4"; null otherwise
QCursor CursorMano();                       // pointing hand, hot spot at the fingertip
QIcon IconoPrograma();                      // window icon
QImage ImagenIcono();                       // 79 x 84 picture of the about window

// The family of a font stored with the program (KanjiStrokeOrdersKana.ttf, the katakana
// of the stroke-order font; DejaVuSansTirobel.ttf, DejaVu Sans's Latin letters), loaded
// the first time it is asked for; nothing when it cannot be loaded. Their glyphs have no
// hinting programs, so that embedding them in a PDF document runs none, and their small
// character maps are quick to read back. On the GUI thread.
std::optional<QString> FamiliaGuardada(const QString& archivo);

}  // namespace modRecursos
