#pragma once
// The rules of Japanese pronunciation that the notes window lists for a romaji text.
#include <QFont>
#include <QString>
#include <array>

namespace modVarios {

// One flag per rule, indexed by the rule's number (1 to 6); index 0 is never set.
using Reglas = std::array<bool, 7>;

// Which rules apply to a romaji text (case-sensitive substring tests).
Reglas ElegirReglas(const QString& texto);

// Fills the notes window's rules label for the romaji text and sizes the window to it;
// loads the window when it is not loaded.
void MostrarReglas(const QString& texto);

// Width and height of a text in a font, in twips.
double AnchoTexto(const QFont& fuente, const QString& texto);
double AltoTexto(const QFont& fuente, const QString& texto);

// Lines a rule needs at a width: held in a byte, so at most 255.
quint8 LineasDeRegla(double anchoTexto, double anchoEtiqueta);

// 16-bit sum, rounded half to even; held at the limits instead of wrapping round.
qint16 Sumar16(qint16 a, double b);

}  // namespace modVarios
