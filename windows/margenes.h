#pragma once
// The arithmetic of the print window: sheet sizes in millimetres, centred margins, the
// digits-only filter of the margin boxes and the number a margin text stands for.
#include <QString>

namespace modVarios {

// The page, in millimetres; the printer's own paper size is not asked.
constexpr qint16 AnchoPapel = 210;
constexpr qint16 AltoPapel = 297;

// A length in twips as millimetres, in single precision.
float EnMilimetros(float twips);
// The same rounded to whole millimetres (halves to even), kept within 16 bits.
qint16 MilimetrosEnteros(float twips);

// Half the free space of the page, in whole centimetres rounded up; negative when the
// sheet is larger than the page.
qint16 CalcularMargen(qint16 imagen, qint16 papel);

// Only digits and backspace reach a margin box; any other key is dropped (0) with a beep.
void FiltrarCifra(qint16& codigo);

// The number a text starts with (point as decimal separator, optional exponent);
// 0 when it starts with none.
double LeerNumero(const QString& texto);

}  // namespace modVarios
