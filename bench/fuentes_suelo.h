#pragma once
// The fonts the main window shows at start, set up with Qt alone: the stand-in the
// program picks on Debian for MS Sans Serif and Verdana (DejaVu Sans), at the pixel
// sizes it gives 9.75 and 8.25 points, and the two captions it narrows to fit their
// boxes ("Pulsa sobre el botón:" to 97 %, "COPIAR AL PORTAPAPELES" to 99 %).
#include <QFont>
#include <QList>

inline QFont FuenteSuelo(int pixeles, bool negrita, int ancho = 0)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixeles);
    f.setBold(negrita);
    if (ancho > 0)
        f.setStretch(ancho);
    return f;
}

// With the toolkit's own (the line edit's before it gets its font), the six engines of
// the main window's first frame.
inline QList<QFont> FuentesDeLaPrincipal()
{
    return {
        FuenteSuelo(13, true),      // the blue captions, TRANSCRIBIR, IMPRIMIR, ACERCA DE, the check box
        FuenteSuelo(13, false),     // the name box
        FuenteSuelo(11, true),      // PRONUNCIACIÓN
        FuenteSuelo(13, true, 97),  // "Pulsa sobre el botón:"
        FuenteSuelo(11, true, 99),  // "COPIAR AL PORTAPAPELES"
    };
}
