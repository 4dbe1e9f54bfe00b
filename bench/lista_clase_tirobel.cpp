// A class list made into practice sheets in a process of its own: the program's own
// main(), compiled in unchanged; once the main window is on screen, the list's text is
// transcribed as the list window does, its preview opened and its first page painted,
// and its document saved as 'Guardar PDF…' saves it. Built for 30 names and for 300
// (NOMBRES, in tens of the class); reports the work's time as "dibujo <nanoseconds>",
// the peak memory is measured outside.
#include "bench/lista_clase.h"
#include "bench/primer_cuadro.h"
#include "platform/guardado.h"
#include "windows/frmPractica.h"

#include <QDir>

#define main ArranqueDelPrograma
#include "main.cpp"  // NOLINT(bugprone-suspicious-include): the program's own main(), renamed
#undef main

namespace {
void Vigilar()
{
    AlPrimerCuadro([] {
        const long long antes = Ahora();
        modPractica::Lista lista(suelo::ListaDeClase(CLASES));
        while (lista.Avanzar(250))
            ;
        const QList<modPractica::Nombre>& nombres = lista.Nombres();
        bool hecho = nombres.size() == qsizetype(30) * CLASES;
        {
            frmPractica vista(nombres, frmPrincipal::Instancia());
            vista.show();
            vista.vista->viewport()->repaint();
            const QString archivo = QDir::temp().filePath(QStringLiteral("tirobel-bench-lista-%1.pdf").arg(CLASES));
            hecho = hecho && modPlataforma::GuardarArchivo(archivo, [&nombres](QIODevice& d) {
                        return modPractica::EscribirPdf(d, nombres, modPractica::Titulo(nombres));
                    });
            QFile::remove(archivo);
        }
        Informar("dibujo", Ahora() - antes);
        QCoreApplication::exit(hecho ? 0 : 1);
    });
}
}  // namespace
// Runs as soon as main() has made its QApplication.
Q_COREAPP_STARTUP_FUNCTION(Vigilar)

int main() { return ArranqueDelPrograma(); }
