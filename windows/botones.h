#pragma once
// Drawn buttons: a rounded shape, three relief lines and a caption that share one
// index on their window. A press anywhere on a window is hit-tested against that
// window's shapes; the release raises the button again and runs its command.
//
// A window that has drawn buttons keeps their parts in five maps named shpBotón,
// lneTopBotón, lneIzqBotón, lneEsqBotón and lblBotón; the operations below reach them
// through the window, so the same code serves every window.
#include "platform/plataforma.h"
#include "transcription/alfabeto.h"
#include "windows/controles.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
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

template <class V>
void CrearBotones(V* v, Ventana ventana)
{
    for (const DatosBoton& d : DatosBotones(ventana)) {
        auto* shp = new Forma(v, Forma::Tipo::Redondeado);
        shp->Move(d.forma[0], d.forma[1], d.forma[2], d.forma[3]);
        shp->setBorderWidth(2);
        shp->setBackColor(d.colorFondo);
        shp->setBorderColor(ColorRelieveOscuro);
        Linea* lineas[3];
        const float* puntos[3] = {d.lineaTop, d.lineaIzq, d.lineaEsq};
        for (int k = 0; k < 3; ++k) {
            lineas[k] = new Linea(v);
            lineas[k]->setBorderWidth(2);
            lineas[k]->setBorderColor(ColorRelieveClaro);
            lineas[k]->setPuntos(puntos[k][0], puntos[k][1], puntos[k][2], puntos[k][3]);
        }
        auto* lbl = new Etiqueta(v);
        lbl->Move(d.etiqueta[0], d.etiqueta[1], d.etiqueta[2], d.etiqueta[3]);
        lbl->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        lbl->setFont(modPlataforma::Fuente(QStringLiteral("MS Sans Serif"), d.puntos, true));
        lbl->setForeColor(d.colorEtiqueta);
        lbl->setEncajar(true);
        lbl->setCaption(QString::fromUtf16(d.texto), d.mostrado ? QString::fromUtf16(d.mostrado) : QString());
        lbl->setToolTip(QString::fromUtf16(d.ayuda));
        v->shpBotón[d.indice] = shp;
        v->lneTopBotón[d.indice] = lineas[0];
        v->lneIzqBotón[d.indice] = lineas[1];
        v->lneEsqBotón[d.indice] = lineas[2];
        v->lblBotón[d.indice] = lbl;
    }
}

template <class V>
bool EstaDesactivado(V* v, int i)
{
    return v->shpBotón.at(i)->BackColor() == ColorFondoInactivo;
}

template <class V>
bool EstaHundido(V* v, int i)
{
    return v->lneTopBotón.at(i)->BorderColor() != ColorRelieveClaro;
}

template <class V>
void CambiarRelieve(V* v, int i)
{
    Etiqueta* lbl = v->lblBotón.at(i);
    const bool levantado = !EstaHundido(v, i);
    const float paso = levantado ? 10 : -10;
    const quint32 lineas = levantado ? ColorRelieveOscuro : ColorRelieveClaro;
    lbl->setTop(lbl->Top() + paso);
    lbl->setLeft(lbl->Left() + paso);
    v->lneTopBotón.at(i)->setBorderColor(lineas);
    v->lneIzqBotón.at(i)->setBorderColor(lineas);
    v->lneEsqBotón.at(i)->setBorderColor(lineas);
    v->shpBotón.at(i)->setBorderColor(levantado ? ColorRelieveClaro : ColorRelieveOscuro);
    v->repaint();
    modPlataforma::ProcesarEventos();
}

template <class V>
void PulsarBoton(V* v, float x, float y)
{
    for (const auto& [i, shp] : v->shpBotón) {
        const float L = shp->Left(), T = shp->Top(), W = shp->Width(), H = shp->Height();
        if (x < L || x > L + W)
            continue;
        if (y < T || y > T + H) {
            bytBotonPulsado = 0;
            continue;
        }
        if (EstaDesactivado(v, i)) {
            Pitido();
            continue;
        }
        // The press is recorded before the relief pumps events: a release that is already
        // waiting (a quick tap) then completes the click instead of being lost.
        bytBotonPulsado = static_cast<quint8>(i + 1);
        // A second mouse button pressed on a button that the first holds down (a chord)
        // keeps it sunk: toggling would raise it, and its release would run nothing.
        if (!EstaHundido(v, i))
            CambiarRelieve(v, i);
        return;
    }
}

template <class V>
void SoltarBoton(V* v, quint8 n)
{
    if (n == 0)
        return;
    // A press pending on another window (its modal command still runs) is not ours; nor
    // is a release while the button is raised: its click is complete and its command is
    // running (a drawing or a modal window lets events through), so toggling again would
    // leave it sunk.
    if (v->lblBotón.count(n - 1) == 0 || !EstaHundido(v, n - 1))
        return;
    QPointer<QWidget> vivo(v);
    CambiarRelieve(v, n - 1);
    if (vivo)
        EjecutarComando(n, v);
    bytBotonPulsado = 0;
}

template <class V>
void ActivarBoton(V* v, int i)
{
    v->lblBotón.at(i)->setForeColor(ColorEtiquetaActiva);
    v->shpBotón.at(i)->setBackColor(ColorFondoActivo);
}

template <class V>
void DesactivarBoton(V* v, int i)
{
    v->lblBotón.at(i)->setForeColor(ColorEtiquetaInactiva);
    v->shpBotón.at(i)->setBackColor(ColorFondoInactivo);
}

// Routes the mouse presses and releases of a window's surface and of its captions to
// the buttons. Every mouse button counts.
template <class V>
class RatonBotones : public QObject {
public:
    explicit RatonBotones(V* ventana) : QObject(ventana), v(ventana)
    {
        v->installEventFilter(this);
        for (const auto& [i, lbl] : v->lblBotón)
            lbl->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        // Every press counts, also the second press of a double click, which comes as a
        // double-click event alone (the toolkit drops that press). A double-click event
        // with no release since the last press of its mouse button is that same press
        // delivered again: counting it too would beep twice or press twice.
        const auto tipo = e->type();
        if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseButtonDblClick
            && tipo != QEvent::MouseButtonRelease)
            return false;
        const auto* raton = static_cast<QMouseEvent*>(e);
        const Qt::MouseButton boton = raton->button();
        if (tipo == QEvent::MouseButtonRelease) {
            sinSoltar &= ~boton;
        } else {
            if (tipo == QEvent::MouseButtonDblClick && (sinSoltar & boton))
                return false;
            sinSoltar |= boton;  // before the press lets events through
        }
        const QPointF punto = raton->position();
        float x = modPlataforma::ATwips(punto.x()), y = modPlataforma::ATwips(punto.y());
        if (objeto != v) {
            auto* lbl = static_cast<Etiqueta*>(objeto);
            x += lbl->Left();
            y += lbl->Top();
        }
        if (tipo == QEvent::MouseButtonRelease)
            SoltarBoton(v, bytBotonPulsado);
        else
            PulsarBoton(v, x, y);
        return false;
    }

private:
    V* v;
    Qt::MouseButtons sinSoltar;  // pressed here and not released yet
};

}  // namespace modVarios
