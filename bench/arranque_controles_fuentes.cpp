// Not a floor of a target: the window of 45 controls, in a program linked with libcups
// as Tirobel is, to show what that library and its own dependencies cost at start.
#include "bench/primer_cuadro.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <cups/cups.h>

int main(int, char* argv[])
{
    int argcQt = 1;
    QApplication app(argcQt, argv);
    QWidget ventana;
    ventana.setWindowTitle(QStringLiteral("Ventana con controles"));
    ventana.setFixedSize(480, 422);
    for (int i = 0; i < 45; ++i) {
        const QRect sitio(10 + (i % 3) * 155, 10 + (i / 3) * 27, 150, 24);
        QWidget* control = nullptr;
        if (i % 2 == 0)
            control = new QLabel(QStringLiteral("Etiqueta número %1").arg(i), &ventana);
        else
            control = new QLineEdit(QStringLiteral("Texto %1 del cuadro").arg(i), &ventana);
        control->setGeometry(sitio);
    }
    // Called, so that the library is linked in; it only reads the environment.
    ventana.setProperty("servidor", QString::fromUtf8(cupsServer()));
    AlPrimerCuadro();
    ventana.show();
    return app.exec();
}
