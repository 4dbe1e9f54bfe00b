#pragma once
// The 81 katakana pictures, compiled into the program and found by syllable name.
#include <QImage>
#include <QPainterPath>
#include <QString>
#include <stdexcept>

namespace modKatakana {

class GlifoInexistente : public std::runtime_error {
public:
    explicit GlifoInexistente(const QString& nombre);
};

// Loads the glyph named by a syllable (KA, SHI, NYU) at its natural size
// (40 x 40 or 60 x 40 pixels). Throws GlifoInexistente for any other name.
QImage CargarGlifo(const QString& nombre);
// Its size in pixels, without decoding it. Throws GlifoInexistente as CargarGlifo does.
QSize TamanoGlifo(const QString& nombre);

// A glyph's outline: the shapes its picture was filled from, in that picture's pixels
// (y down, filled even-odd), and the picture's size. Drawn at one unit a pixel it lies
// where the picture's ink lies; drawn larger it stays sharp. Throws GlifoInexistente
// for the names CargarGlifo refuses.
struct Contorno {
    QSize tamano;  // 40 x 40 or 60 x 40
    QPainterPath trazo;
};
Contorno CargarContorno(const QString& nombre);

// The glyph drawn from its outline at four times the pixels of its picture (160 x 160 or
// 240 x 160), with every grey level. Throws GlifoInexistente as CargarGlifo does.
constexpr int EscalaGlifoGrande = 4;
QImage CargarGlifoGrande(const QString& nombre);

// The glyph for a screen of `escala` device pixels to a pixel: its picture at 1, else
// the large picture scaled down to that many device pixels (the outline filled, beyond
// four), with `escala` as its device pixel ratio, so that it paints at the picture's
// size. Throws GlifoInexistente as CargarGlifo does.
QImage CargarGlifoNitido(const QString& nombre, qreal escala);

// The katakana a glyph shows (ヒュ for HU), as its code points; empty for a name
// without a glyph.
QString KatakanaDe(QStringView silaba);

// A drawn sheet as text: the katakana of its syllables, words separated by one
// katakana middle dot (ヒュアン・カルロス), and the same in romaji, words separated by
// one blank (HUAN KARUROSU). Empty syllables add nothing, nor, in katakana, syllables
// without a glyph.
QString TextoKatakana(const QString& silabas);
QString TextoRomaji(const QString& silabas);

}  // namespace modKatakana
