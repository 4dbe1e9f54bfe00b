#pragma once
// Drawn buttons: a rounded shape, three relief lines and a caption that share one
// index on their window. A press anywhere on a window is hit-tested against that
// window's shapes; the release raises the button again and runs its command.
#include "platform/plataforma.h"
#include "windows/controles.h"

#include <map>
#include <vector>

namespace modVarios {

// Command number (index + 1) of the button last pressed, for the whole program; 0 = none.
extern quint8 bytBotonPulsado;

constexpr quint32 ColorEtiquetaActiva = 0x0000FFFF;
constexpr quint32 ColorFondoActivo = 0x00FFAAFF;
constexpr quint32 ColorEtiquetaInactiva = 0x00808080;
constexpr quint32 ColorFondoInactivo = 0x00E0E0E0;
constexpr quint32 ColorRelieveClaro = 0x00C0C0C0;
constexpr quint32 ColorRelieveOscuro = 0x00808080;

enum class Ventana { Principal, Fonetica, Imprimir, Acerca };

// Design-time geometry and colours of one button, in twips.
struct DatosBoton {
    int indice;
    float forma[4];     // Left, Top, Width, Height of shpBotón
    float etiqueta[4];  // of lblBotón
    float lineaTop[4];  // X1, Y1, X2, Y2 of lneTopBotón
    float lineaIzq[4];
    float lineaEsq[4];
    double puntos;  // caption font size
    quint32 colorEtiqueta;
    quint32 colorFondo;
    const char16_t* texto;
    const char16_t* ayuda;               // tooltip of the caption
    const char16_t* mostrado = nullptr;  // the caption's lines as the label shows them
};
const std::vector<DatosBoton>& DatosBotones(Ventana ventana);

// Runs command n for the window the release happened on.
void EjecutarComando(int n, QWidget* ventana);

// Buttons 1 to 3 of the main window: enabled look or disabled look.
void ActivarBotones(bool activar);

// The halo that lies behind a window's first action button: create it before the
// buttons, so that it lies lowest.
Forma* CrearHalo(QWidget* v, float left, float top);

// The parts of one window's drawn buttons, each filed by its button's index. Every
// window with drawn buttons is one, so that its shpBotón[i], lblBotón[i]... are its own.
// Every part is a child of that window.
struct Botonera {
    std::map<int, Forma*> shpBotón;
    std::map<int, Linea*> lneTopBotón;
    std::map<int, Linea*> lneIzqBotón;
    std::map<int, Linea*> lneEsqBotón;
    std::map<int, Etiqueta*> lblBotón;

protected:
    // Makes the buttons of `cual` on `ventana`, the window this is, and routes the mouse
    // presses and releases of the window's surface and of the captions to them, and
    // Escape to VOLVER where the window has it.
    void CrearBotones(QWidget* ventana, Ventana cual);
};

// The drawn buttons of a window; null for a widget that has none.
Botonera* BotoneraDe(QWidget* ventana);

bool EstaDesactivado(const Botonera* v, int i);
bool EstaHundido(const Botonera* v, int i);
// Sinks a raised button or raises a sunk one, and lets the window show it at once.
void CambiarRelieve(Botonera* v, int i);
// The hit test of a press at (x, y), in twips on the window.
void PulsarBoton(Botonera* v, float x, float y);
// The release: raises button n - 1 of this window and runs command n.
void SoltarBoton(Botonera* v, quint8 n);
void ActivarBoton(Botonera* v, int i);
void DesactivarBoton(Botonera* v, int i);
// Escape on a window with VOLVER (button 5): that button pressed at the top-left corner of
// its shape and released, as Enter presses TRANSCRIBIR from the name box.
void PulsarVolver(Botonera* v);

}  // namespace modVarios
