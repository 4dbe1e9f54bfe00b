#include <QApplication>
#include "frmPrincipal.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    frmPrincipal ventana;
    ventana.show();
    return app.exec();
}
