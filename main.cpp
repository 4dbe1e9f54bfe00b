#include "platform/aspecto.h"
#include "platform/memoria.h"
#include "platform/plataforma.h"
#include "platform/traduccion.h"
#include "platform/wayland.h"
#include "resources/ajustes.h"
#include "resources/recursos.h"
#include "transcription/alfabeto.h"
#include "windows/accesibilidad.h"
#include "windows/frmPrincipal.h"

#include <QApplication>

int main()
{
    // The program reads no command line: the toolkit gets the program's own name only,
    // which it gives the windows as their class (WM_CLASS) whatever name started it.
    modPlataforma::PrepararEscritorio();
    char nombre[] = "Tirobel";
    char* argvQt[] = {nombre, nullptr};
    int argcQt = 1;
    // The desktop entry's name: a Wayland compositor gets it as the windows' app id, to
    // pair them with the menu entry and its icon (WM_CLASS keeps the name above).
    QGuiApplication::setDesktopFileName(modAjustes::strIdentificador);
    QApplication app(argcQt, argvQt);
    modPlataforma::InstalarSinMaximizar();
    modPlataforma::InstalarAspecto();
    modAccesibilidad::Instalar();
    QApplication::setWindowIcon(modRecursos::IconoPrograma());
    modVarios::EstablecerPitido([] { QApplication::beep(); });
    modPlataforma::InstalarTraduccion();
    modPlataforma::SinAjustes();
    frmPrincipal ventana;
    ventana.show();
    return QApplication::exec();
}
