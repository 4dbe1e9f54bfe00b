#pragma once
// The characters a name may hold, judged by their Windows-1252 key codes.
#include <QChar>
#include <QString>

namespace modVarios {

// Windows-1252 code of a character, or -1 when the code page cannot represent it.
qint16 CodigoWindows1252(QChar c);
// Character of a Windows-1252 code; QChar() for codes outside 0..255.
QChar CaracterWindows1252(qint16 codigo);

void FiltrarLetra(qint16& codigo, bool silencioso);
bool ValidarNombre(const QString& texto);

// The one system beep of the program. The GUI installs the real sound; the counter
// lets tests hear how many beeps went off.
void Pitido();
void EstablecerPitido(void (*sonido)());
extern long lngPitidos;

}  // namespace modVarios
