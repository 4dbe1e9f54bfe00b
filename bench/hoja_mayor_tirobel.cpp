// The largest sheet in a process of its own: the program's own main(), compiled in
// unchanged; once the main window is on screen, command 1 draws the largest name and
// the process ends. Reports the drawing's time as "dibujo <nanoseconds>"; the peak
// memory is measured outside.
#include "bench/primer_cuadro.h"
#include "bench/suelo.h"

#define main ArranqueDelPrograma
#include "main.cpp"  // NOLINT(bugprone-suspicious-include): the program's own main(), renamed
#undef main

namespace {
void Vigilar()
{
    AlPrimerCuadro([] {
        frmPrincipal* ventana = frmPrincipal::Instancia();
        ventana->txtNombre->setText(suelo::NombreMayor);
        const long long antes = Ahora();
        ventana->Transcribir();
        Informar("dibujo", Ahora() - antes);
        // Its size only: a copy of the picture would count in the peak.
        const CajaImagen* hoja = ventana->picDondeDibujar;
        QCoreApplication::exit(hoja->Width() == 6160 * 15 && hoja->Height() == 2190 * 15 ? 0 : 1);
    });
}
}  // namespace
// Runs as soon as main() has made its QApplication.
Q_COREAPP_STARTUP_FUNCTION(Vigilar)

int main() { return ArranqueDelPrograma(); }
