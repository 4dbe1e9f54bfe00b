// Floor of the start-up: a window of the main window's size with 45 plain controls,
// labels and line edits with text, about as many as the main window holds.
#include "bench/primer_cuadro.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

int main(int /*argc*/, char* argv[])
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
    AlPrimerCuadro();
    ventana.show();
    return QApplication::exec();
}
