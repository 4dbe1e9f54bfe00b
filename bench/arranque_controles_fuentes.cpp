// Not a floor of a target: the window of 45 controls, with their texts in the fonts the
// main window shows at start instead of one: the stand-ins of the four design fonts
// and the two captions narrowed to fit their boxes. Each font is an engine that Qt sets
// up with fontconfig, and that set-up, not the program, is what the floor of one font
// does not pay.
#include "bench/primer_cuadro.h"
#include "bench/ventana_controles.h"
#include "platform/aspecto.h"
#include "platform/plataforma.h"

#include <QApplication>

int main(int /*argc*/, char* argv[])
{
    int argcQt = 1;
    QApplication app(argcQt, argv);
    QList<QFont> fuentes = {
        modPlataforma::Fuente(QStringLiteral("Verdana"), 9.75, true),
        modPlataforma::Fuente(QStringLiteral("MS Sans Serif"), 9.75),
        modPlataforma::Fuente(QStringLiteral("MS Sans Serif"), 8.25, true),
        modPlataforma::Fuente(QStringLiteral("MS Sans Serif"), 9.75, true),
    };
    fuentes << fuentes[0] << fuentes[2];
    fuentes[4].setStretch(97);
    fuentes[5].setStretch(99);
    QWidget ventana;
    LlenarDeControles(ventana, fuentes);
    AlPrimerCuadro();
    ventana.show();
    return QApplication::exec();
}
