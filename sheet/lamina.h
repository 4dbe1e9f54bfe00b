#pragma once
// A drawn sheet at any scale, on any painter: the layout of the sheet drawing worked out
// again from the syllable string and the subtitles flag it was drawn with, so that the
// same sheet can go to a file, to paper or to a dense screen sharper than its pictures.
#include <QImage>
#include <QList>
#include <QPainter>
#include <QString>
#include <optional>

namespace modLamina {

// Where the glyphs come from.
enum class Glifos {
    Dibujos,    // the 96-dpi pictures, as the canvas paints them
    Grandes,    // the pictures at four times the size, scaled to the device
    Contornos,  // the outlines, filled as shapes: vector output, any resolution
};

// One glyph: its syllable, the top-left corner of its box and its advance, in twips.
struct GlifoColocado {
    QString silaba;
    qint32 x = 0, y = 0;
    qint32 avance = 0;
};

class Lamina {
public:
    // The sheet that drawing `silabas` gives, with or without subtitles; nothing where
    // that drawing fails (a syllable without glyph, a malformed string, a 31st line).
    static std::optional<Lamina> Disponer(const QString& silabas, bool subtitulos);

    const QString& Silabas() const { return silabas; }
    const QList<GlifoColocado>& Glifos() const { return glifos; }
    // The canvas's size after that drawing, in twips, and in pixels at 15 twips a pixel.
    float Ancho() const { return ancho; }
    float Alto() const { return alto; }
    QSize Pixeles() const;

    // Paints the sheet with one unit of the painter a screen pixel (15 twips): white
    // ground, the glyphs from `fuente`, the subtitles as text in the sheet's font.
    void Pintar(QPainter& p, modLamina::Glifos fuente) const;
    // The sheet as a picture of `escala` times its pixels.
    QImage Imagen(int escala, modLamina::Glifos fuente) const;

private:
    QString silabas;
    bool subtitulos = false;
    QList<GlifoColocado> glifos;
    float ancho = 0, alto = 0;
};

// The sheet's font and text colour: "Times New Roman" 14.25 points (or its stand-in),
// &H008E008E&.
QFont FuenteSubtitulos();
QColor ColorSubtitulos();

}  // namespace modLamina
