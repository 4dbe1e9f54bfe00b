#pragma once
// The layout of a sheet: where drawing a syllable string puts each glyph and subtitle,
// how large the canvas grows and where the drawing fails. The drawing on screen takes
// its places from here, and so does every other reader of the sheet: the same layout
// then paints the sheet again at any scale, on any painter, for files, paper and dense
// screens.
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <optional>

namespace modLamina {

constexpr qint32 AlturaLinea = 1095;     // twips from one line of the sheet to the next
constexpr qint32 BajadaSubtitulo = 800;  // from a line's top to its subtitles' centre
constexpr int BordeMedida = 2;           // each side of the box that measures a glyph, pixels

// Where the glyphs come from.
enum class Glifos {
    Dibujos,    // the 96-dpi pictures, as the canvas paints them on a plain screen
    Pantalla,   // what the canvas paints at the painter's scale: the pictures, or on a
                // dense screen the glyphs at its resolution
    Grandes,    // the pictures at four times the size, scaled to the device
    Contornos,  // the outlines, filled as shapes: vector output, any resolution, with
                // each glyph's kana under it as text that is not seen (to find and copy)
};

// One glyph, in twips: the top-left corner of its box, its advance, its line, and the
// centre its subtitle is written on.
struct GlifoColocado {
    QString silaba;
    qint32 x = 0, y = 0;
    qint32 avance = 0;
    quint8 linea = 0;
    QPoint subtitulo;
};

class Lamina {
public:
    // The sheet that drawing `silabas` gives, glyph by glyph, as far as that drawing
    // gets: where it fails (a syllable without glyph, a malformed string, a 31st line)
    // the layout stops too, with the canvas as it is then, and is not Completa().
    static Lamina Prever(const QString& silabas, bool subtitulos);
    // Only a sheet that is drawn to its end; nothing where the drawing fails.
    static std::optional<Lamina> Disponer(const QString& silabas, bool subtitulos);

    bool Completa() const { return completa; }
    const QString& Silabas() const { return silabas; }
    bool Subtitulos() const { return subtitulos; }
    const QList<GlifoColocado>& Glifos() const { return glifos; }
    // The canvas after the drawing (or where it failed), in twips, and in pixels at 15
    // twips a pixel; the number of its lines.
    qint32 Ancho() const { return ancho; }
    qint32 Alto() const { return alto; }
    QSize Pixeles() const;
    int Lineas() const { return alto / AlturaLinea; }
    // Where the next glyph would go when the drawing ends or fails: its x on the line.
    qint32 XFinal() const { return xFinal; }
    quint8 LineaFinal() const { return lineaFinal; }

    // Paints the sheet with one unit of the painter a screen pixel (15 twips): white
    // ground, the glyphs from `fuente`, the subtitles as text in the sheet's font.
    void Pintar(QPainter& p, modLamina::Glifos fuente) const;
    // The sheet as a picture of `escala` times its pixels (rounded as a screen of that
    // scale rounds the canvas).
    QImage Imagen(qreal escala, modLamina::Glifos fuente) const;

private:
    QString silabas;
    bool subtitulos = false;
    bool completa = false;
    QList<GlifoColocado> glifos;
    qint32 ancho = 0;
    qint32 alto = AlturaLinea;
    qint32 xFinal = 0;
    quint8 lineaFinal = 0;
};

// The sheet's font and text colour: "Times New Roman" 14.25 points (or its stand-in),
// &H008E008E&.
QFont FuenteSubtitulos();
QColor ColorSubtitulos();
// A font with the katakana, for text that stands for the glyphs.
QFont FuenteKatakana();

}  // namespace modLamina
