#pragma once
// The floors a drawn sheet is measured against: the same glyph pictures decoded and
// painted, with their subtitles, into a picture of the sheet's size with one QPainter,
// the way a plain Qt program would draw that sheet: the pictures decoded by Qt's own
// BMP reader (or, for a stricter floor, by the program's catalogue), painted over a
// picture kept from one drawing to the next or into a new one. They paint the very
// picture the program's sheet holds (the benchmarks check that), so both do the same work.
#include "platform/apariencia.h"
#include "platform/plataforma.h"
#include "sheet/catalogo.h"
#include "transcription/modSeparador.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <vector>

namespace suelo {

// The names measured. The name box keeps 100 characters.
inline const QString Nombre100 = QStringLiteral(
    "Juan Carlos Maria Jose Guillermo Lorente Sakura Tomomi Nuria Andres Rosa Diego Alvaro Luis Ana Ramon");
// The largest sheet the program allows: 30 lines, the last one 140 narrow glyphs long
// (X is KU SU), 142 glyphs, 6160 x 2190 pixels.
inline const QString NombreMayor = QStringLiteral("X") + QString(29, QLatin1Char(' ')) + QString(70, QLatin1Char('X'));

struct Glifo {
    QString silaba;
    QPoint punto;  // top-left corner, pixels
    int avance;    // pixels
};

struct Plano {
    QSize tam;  // pixels
    std::vector<Glifo> glifos;
};

// Where the glyphs of a name go; worked out once, outside any measurement.
inline Plano PlanoDe(const QString& nombre)
{
    QString copia = nombre;
    modSeparador::SepararSilabas(copia);
    Plano plano;
    int x = 0;
    int linea = 0;
    for (const QString& s : modSeparador::strSilabas.split(modSeparador::Separador)) {
        if (s == QLatin1String(" ")) {
            ++linea;
            x = 0;
        } else if (!s.isEmpty()) {
            const int avance = modKatakana::CargarGlifo(s).width() + 4;
            plano.glifos.push_back({s, QPoint(x, linea * 73), avance});
            x += avance;
            plano.tam.setWidth(std::max(plano.tam.width(), x));
        }
    }
    plano.tam.setHeight((linea + 1) * 73);
    return plano;
}

// A glyph picture decoded by Qt's BMP reader, from the same compiled-in file.
inline QImage LeerConQt(const QString& silaba) { return QImage(QStringLiteral(":/glifos/%1.bmp").arg(silaba), "BMP"); }

using Decodificador = QImage (*)(const QString&);

// Paints the glyphs and subtitles over `hoja`, a picture of the sheet's size.
inline void PintarEn(QImage& hoja, const Plano& plano, bool subtitulos, const QFont& fuente,
                     Decodificador decodificar = LeerConQt)
{
    QPainter p(&hoja);
    p.setFont(fuente);
    p.setPen(modPlataforma::Color(0x008E008E));
    const QFontMetricsF fm(fuente);
    for (const Glifo& g : plano.glifos) {
        p.drawImage(g.punto, decodificar(g.silaba));
        if (subtitulos) {
            // Centred on the glyph's advance cell, 800 twips below the line's top.
            const double x = g.punto.x() + g.avance / 2.0 - fm.horizontalAdvance(g.silaba) / 2;
            const double y = g.punto.y() + 800.0 / 15 - fm.height() / 2 + fm.ascent();
            p.drawText(QPointF(x, y), g.silaba);
        }
    }
}

// A new blank picture of the sheet's size, painted.
inline QImage Pintar(const Plano& plano, bool subtitulos, const QFont& fuente, Decodificador decodificar = LeerConQt)
{
    QImage hoja(plano.tam, QImage::Format_RGB32);
    hoja.fill(modPlataforma::Color(modPlataforma::ColorVentana));
    PintarEn(hoja, plano, subtitulos, fuente, decodificar);
    return hoja;
}

}  // namespace suelo
