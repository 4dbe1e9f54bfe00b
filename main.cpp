#include "platform/apariencia.h"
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
#include <clocale>
#include <dlfcn.h>
#include <malloc.h>
#include <thread>

int main()
{
    // fontconfig reads its configuration and font list (a third of the start) when first
    // asked for a font: a thread reads them while the toolkit starts, and is joined before
    // the window asks (fontconfig does not lock its initialisation: it would run twice).
    // The thread has a locale of its own, as the toolkit sets the process's meanwhile, and
    // one heap serves both threads. FcInit is looked up in Qt's fontconfig, not linked:
    // linked, the library would come before Qt's in every symbol lookup of the start.
    mallopt(M_ARENA_MAX, 1);
    const auto iniciar = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "FcInit"));
    std::thread fontconfig([iniciar] {
        const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
        uselocale(c);
        if (iniciar)
            iniciar();
        uselocale(LC_GLOBAL_LOCALE);
        freelocale(c);
    });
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
    fontconfig.join();
    frmPrincipal ventana;
    ventana.show();
    return QApplication::exec();
}
