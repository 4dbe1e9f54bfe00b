#include "platform/plataforma.h"
#include "resources/recursos.h"
#include "windows/frmPrincipal.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The program reads no command line: the toolkit gets the program's name only.
    int argcQt = 1;
    QApplication app(argcQt, argv);
    (void)argc;
    QApplication::setWindowIcon(modRecursos::IconoPrograma());
    modPlataforma::InstalarPitido();
    modPlataforma::InstalarTraduccion();
    frmPrincipal ventana;
    ventana.show();
    return app.exec();
}
