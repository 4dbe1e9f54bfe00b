// Not a floor of a target: the window of 45 controls, with their texts in the fonts the
// main window shows at start instead of one (bench/fuentes_suelo.h), set up with Qt
// alone. Each font is an engine that Qt sets up with fontconfig, and that set-up, not
// the program, is what the floor of one font does not pay.
#include "bench/fuentes_suelo.h"
#include "bench/primer_cuadro.h"
#include "bench/ventana_controles.h"

#include <QApplication>

int main(int /*argc*/, char* argv[])
{
    int argcQt = 1;
    QApplication app(argcQt, argv);
    QWidget ventana;
    LlenarDeControles(ventana, FuentesDeLaPrincipal());
    AlPrimerCuadro();
    ventana.show();
    return QApplication::exec();
}
