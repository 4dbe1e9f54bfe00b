// Not a floor of a target: an empty window of the main window's size with one word
// in it, to show what the first text costs any Qt program (the font database).
#include "bench/primer_cuadro.h"

#include <QApplication>
#include <QLabel>

int main(int /*argc*/, char* argv[])
{
    int argcQt = 1;
    QApplication app(argcQt, argv);
    QWidget ventana;
    ventana.setWindowTitle(QStringLiteral("Ventana con una palabra"));
    ventana.setFixedSize(480, 422);
    auto* palabra = new QLabel(QStringLiteral("Tirobel"), &ventana);
    palabra->move(10, 10);
    AlPrimerCuadro();
    ventana.show();
    return QApplication::exec();
}
