#pragma once
// What a syllable string makes of the sheet, worked out from the glyph sizes alone:
// where each glyph goes, how large the canvas ends, and where the drawing fails.
// Shared by the stress run and the sheet fuzzer; it uses nothing of the program.
#include <QSet>
#include <QString>
#include <cmath>
#include <vector>

namespace modeloHoja {

constexpr int AltoLinea = 1095;
constexpr int AvanceEstrecho = (40 + 4) * 15;  // a 40-pixel glyph in its 2-pixel sunken frame
constexpr int AvanceAncho = (60 + 4) * 15;
constexpr int AnchoVista = 4620;  // the viewport, outer size
constexpr int AltoVista = 3285;

// Advance of the glyph that a syllable names; 0 when no glyph bears the name.
inline int Avance(const QString& silaba)
{
    static const QSet<QString> anchos = {"CHA", "CHE", "CHO", "CHU", "DU",  "FA",  "FE",  "FI",  "FO", "HU", "JA",
                                         "JE",  "JO",  "JU",  "NYA", "NYE", "NYI", "NYO", "NYU", "TI", "TU"};
    static const QSet<QString> estrechos = {"A",  "E",  "I",  "O",  "U",  "N",  "BA",  "BE", "BI", "BO", "BU", "CHI",
                                            "DA", "DE", "DI", "DO", "FU", "GA", "GE",  "GI", "GO", "GU", "HA", "HE",
                                            "HI", "HO", "JI", "KA", "KE", "KI", "KO",  "KU", "MA", "ME", "MI", "MO",
                                            "MU", "NA", "NE", "NI", "NO", "NU", "PA",  "PE", "PI", "PO", "PU", "RA",
                                            "RE", "RI", "RO", "RU", "SA", "SE", "SHI", "SO", "SU", "TA", "TE", "TO"};
    if (anchos.contains(silaba))
        return AvanceAncho;
    if (estrechos.contains(silaba))
        return AvanceEstrecho;
    return 0;
}

struct Glifo {
    QString silaba;
    int x, y;  // top-left corner, twips
    int avance;
};

struct Hoja {
    bool dibuja = true;  // false: the drawing takes its failure path
    int ancho = 0;       // canvas at the end of a drawing, or when the failure is met
    int alto = AltoLinea;
    std::vector<Glifo> glifos;  // drawn before the end or the failure
    int x = 0;                  // where the next glyph would go, at the end or the failure
    int linea = 0;
};

// Follows the drawing syllable by syllable: a separator ends each one, a blank opens
// a line (line 30 would start above 32767 twips, out of 16 bits), an empty one draws
// nothing, any other needs a glyph.
inline Hoja Calcular(QString silabas)
{
    Hoja h;
    while (!silabas.isEmpty()) {
        const qsizetype p = silabas.indexOf(QChar(u'\0'));
        if (p < 0) {
            h.dibuja = false;
            return h;
        }
        const QString silaba = silabas.left(p);
        silabas.remove(0, p + 1);
        if (silaba == QLatin1String(" ")) {
            ++h.linea;
            h.x = 0;
            if (h.linea * AltoLinea > 32767) {
                h.dibuja = false;  // the line is counted, the canvas has not grown yet
                return h;
            }
            h.alto += AltoLinea;
        } else if (!silaba.isEmpty()) {
            const int a = Avance(silaba);
            if (a == 0) {
                h.dibuja = false;
                return h;
            }
            h.glifos.push_back({silaba, h.x, h.linea * AltoLinea, a});
            h.x += a;
            h.ancho = std::max(h.ancho, h.x);
        }
    }
    return h;
}

// A scroll bar as the sheet's size asks for it: one unit is a 14th of the viewport
// across, a 12th down.
struct Barra {
    bool activa = false;
    int maximo = 0;
    double paso = 0;  // twips per unit
};

inline Barra Vertical(double alto)
{
    Barra b;
    b.paso = AltoVista / 12.0;
    b.activa = alto > AltoVista;
    if (b.activa)
        b.maximo = int(std::ceil(alto / b.paso)) - 12;
    return b;
}

inline Barra Horizontal(double ancho)
{
    Barra b;
    b.paso = AnchoVista / 14.0;
    b.activa = ancho > AnchoVista;
    if (b.activa)
        b.maximo = int(std::ceil(ancho / b.paso)) - 14;
    return b;
}

}  // namespace modeloHoja
