#pragma once
// Pictures and texts stored with the program, loaded by name or number.
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QString>

namespace modRecursos {

QString CargarTexto(int numero);            // rule texts 1 to 6; empty for any other number
QImage CargarMarco(const QString& nombre);  // banner frames "+PUBLI0" .. "+PUBLI4"; null otherwise
QCursor CursorMano();                       // pointing hand, hot spot at the fingertip
QIcon IconoPrograma();                      // window icon
QImage ImagenIcono();                       // 79 x 84 picture of the about window

}  // namespace modRecursos
