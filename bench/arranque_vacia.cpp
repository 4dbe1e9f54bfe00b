// Floor of the start-up: an empty window of the main window's size.
#include "bench/primer_cuadro.h"

#include <QApplication>

int main(int /*argc*/, char* argv[])
{
    int argcQt = 1;
    QApplication app(argcQt, argv);
    QWidget ventana;
    ventana.setWindowTitle(QStringLiteral("Ventana vacía"));
    ventana.setFixedSize(480, 422);
    AlPrimerCuadro();
    ventana.show();
    return QApplication::exec();
}
