/*
 * Turns the command number of a drawn button into its action; a number outside 1 to 7 does
 * nothing.
 */
#include "windows/botones.h"
#include "windows/frmAcerca.h"
#include "windows/frmFonetica.h"
#include "windows/frmImprimir.h"
#include "windows/frmPrincipal.h"

namespace modVarios {

void EjecutarComando(int n, QWidget* ventana)
{
    frmPrincipal* principal = frmPrincipal::Instancia();
    switch (n) {
    case 1:
        if (principal)
            principal->Transcribir();
        break;
    case 2:
        frmFonética::Mostrar();
        break;
    case 3:
        frmImprimir::MostrarModal();
        break;
    case 4:
        if (principal)
            principal->CopiarAlPortapapeles();
        break;
    case 5:
        frmAcerca::MostrarModal();
        break;
    case 6:
        // Neither a null window nor the main one is closed from here.
        if (ventana && ventana != principal)
            ventana->close();
        break;
    case 7:
        // The cast gives null for a window of another class, and the command then does nothing.
        if (auto* imprimir = qobject_cast<frmImprimir*>(ventana))
            imprimir->Imprimir();
        break;
    default:
        break;
    }
}

}  // namespace modVarios
