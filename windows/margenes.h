#pragma once
// The arithmetic of the print window: sheet sizes in millimetres, centred margins, the
// digits-only filter of the margin boxes, the number a margin text stands for, and
// whether a sheet fits the page at given margins.
#include "sheet/lamina.h"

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

// The centred margins, in centimetres, of a sheet in view; with none, those of an
// empty sheet (0 x 0).
struct Margenes {
    qint16 izquierdo = 0;
    qint16 superior = 0;
};
Margenes MargenesCentrados(const modLamina::Lamina* lamina);

// The sheet lies whole on the page with its top-left corner at (left cm, top cm): both
// margins not negative, and the free width and height of the page at least the margins
// (compared in single precision). A missing sheet is an empty one.
bool CabeEnLaPagina(const modLamina::Lamina* lamina, double left, double top);

// The question asked before printing a sheet that may not fit the page.
extern const QString strTextoNoCabe;

// Only digits and backspace reach a margin box; any other key is dropped (0) with a beep.
void FiltrarCifra(qint16& codigo);

// The number a text starts with (point as decimal separator, optional exponent);
// 0 when it starts with none.
double LeerNumero(const QString& texto);

}  // namespace modVarios
