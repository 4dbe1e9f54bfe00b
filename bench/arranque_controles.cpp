// Floor of the start-up: the window of 45 plain controls in the toolkit's font.
#include "bench/primer_cuadro.h"
#include "bench/ventana_controles.h"

#include <QApplication>

int main(int /*argc*/, char* argv[])
{
    int argcQt = 1;
    QApplication app(argcQt, argv);
    QWidget ventana;
    LlenarDeControles(ventana);
    AlPrimerCuadro();
    ventana.show();
    return QApplication::exec();
}
