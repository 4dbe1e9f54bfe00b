#include "windows/botones.h"
#include "platform/apariencia.h"
#include "transcription/alfabeto.h"
#include "windows/frmPrincipal.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QShortcut>

namespace modVarios {

quint8 bytBotonPulsado = 0;

namespace {

constexpr int IndiceVolver = 5;
// Pixels a caption keeps clear on either side: the relief's 2-pixel edges, and two more so
// that the sunk caption, moved 10 twips right, still does not touch the right one.
constexpr int HolguraRotulo = 4;

// Buttons 1 to 3 of the main window and those of the other windows all start with the
// looks below; button 4 keeps colours of its own for ever.
constexpr quint32 Gris = ColorEtiquetaInactiva, FondoGris = ColorFondoInactivo;
constexpr quint32 Amarillo = ColorEtiquetaActiva, FondoRosa = ColorFondoActivo;

// clazy:excludeall=non-pod-global-static (the constant button tables, read from this file only)
// One button to a row, as the layout tables have them.
// clang-format off
const std::vector<DatosBoton> botonesPrincipal = {
    {0, {2640, 1035, 1695, 375}, {2640, 1095, 1695, 255}, {2685, 1035, 4275, 1035}, {2640, 1080, 2640, 1360},
     {2640, 1075, 2680, 1035}, 9.75, Gris, FondoGris, u"TRANSCRIBIR", u"Transcribir tu nombre"},
    {1, {5280, 2400, 1695, 375}, {5280, 2490, 1695, 255}, {5325, 2400, 6915, 2400}, {5280, 2445, 5280, 2725},
     {5280, 2440, 5320, 2400}, 8.25, Gris, FondoGris, u"PRONUNCIACIÓN",
     u"Revisa las normas para una pronunciación correcta"},
    {2, {5280, 3120, 1695, 375}, {5280, 3190, 1695, 255}, {5325, 3120, 6915, 3120}, {5280, 3165, 5280, 3445},
     {5280, 3160, 5320, 3120}, 9.75, Gris, FondoGris, u"IMPRIMIR", u"Imprime los caracteres en una hoja"},
    {3, {5280, 3840, 1695, 765}, {5280, 3930, 1695, 615}, {5325, 3840, 6915, 3840}, {5280, 3885, 5280, 4550},
     {5280, 3880, 5320, 3840}, 8.25, Gris, FondoGris, u"      COPIAR       AL PORTAPAPELES",
     u"Copia la imagen de los caracteres al portapapeles", u"COPIAR\nAL PORTAPAPELES"},
    {4, {5280, 5520, 1695, 375}, {5280, 5590, 1695, 255}, {5325, 5520, 6915, 5520}, {5280, 5565, 5280, 5845},
     {5280, 5560, 5320, 5520}, 9.75, 0x0014FFFD, FondoRosa, u"ACERCA DE",
     u"Si tienes curiosidad por saber quién es el autor"},
};

const std::vector<DatosBoton> botonesFonetica = {
    {5, {2760, 3600, 1695, 375}, {2760, 3670, 1695, 255}, {2805, 3600, 4395, 3600}, {2760, 3645, 2760, 3925},
     {2760, 3640, 2800, 3600}, 9.75, Amarillo, FondoRosa, u"VOLVER", u"Vuelve a la ventana principal"},
};

const std::vector<DatosBoton> botonesImprimir = {
    {5, {2160, 2280, 1695, 375}, {2160, 2350, 1695, 255}, {2205, 2280, 3795, 2280}, {2160, 2325, 2160, 2605},
     {2160, 2320, 2200, 2280}, 9.75, Amarillo, FondoRosa, u"VOLVER", u"Vuelve a la ventana principal"},
    {6, {240, 2280, 1695, 375}, {240, 2350, 1695, 255}, {285, 2280, 1875, 2280}, {240, 2325, 240, 2605},
     {240, 2320, 280, 2280}, 9.75, Amarillo, FondoRosa, u"IMPRIMIR", u"Imprímelo y presume delante de tus amigos"},
};

const std::vector<DatosBoton> botonesAcerca = {
    {5, {1380, 5425, 1695, 375}, {1380, 5500, 1695, 255}, {1425, 5425, 3015, 5425}, {1380, 5470, 1380, 5750},
     {1380, 5465, 1420, 5425}, 9.75, Amarillo, FondoRosa, u"VOLVER", u"Vuelve a la ventana principal"},
};
// clang-format on

// Routes the mouse presses and releases of a window's surface and of its captions to
// the buttons. Every mouse button counts.
class RatonBotones : public QObject {
    Q_OBJECT
public:
    RatonBotones(QWidget* ventana, Botonera* botones) : QObject(ventana), ventana(ventana), v(botones)
    {
        ventana->installEventFilter(this);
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
        auto x = static_cast<float>(modPlataforma::ATwips(punto.x()));
        auto y = static_cast<float>(modPlataforma::ATwips(punto.y()));
        if (objeto != ventana) {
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
    QWidget* ventana;
    Botonera* v;
    Qt::MouseButtons sinSoltar;  // pressed here and not released yet
};

}  // namespace

void Botonera::CrearBotones(QWidget* ventana, Ventana cual)
{
    for (const DatosBoton& d : DatosBotones(cual)) {
        auto* shp = new Forma(ventana, Forma::Tipo::Redondeado);
        shp->Move(d.forma[0], d.forma[1], d.forma[2], d.forma[3]);
        shp->setBorderWidth(2);
        shp->setBackColor(d.colorFondo);
        shp->setBorderColor(ColorRelieveOscuro);
        Linea* lineas[3];
        const float* puntos[3] = {d.lineaTop, d.lineaIzq, d.lineaEsq};
        for (int k = 0; k < 3; ++k) {
            lineas[k] = new Linea(ventana);
            lineas[k]->setBorderWidth(2);
            lineas[k]->setBorderColor(ColorRelieveClaro);
            lineas[k]->setPuntos(puntos[k][0], puntos[k][1], puntos[k][2], puntos[k][3]);
        }
        auto* lbl = new Etiqueta(ventana);
        lbl->Move(d.etiqueta[0], d.etiqueta[1], d.etiqueta[2], d.etiqueta[3]);
        lbl->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        lbl->setFont(modPlataforma::Fuente(QStringLiteral("MS Sans Serif"), d.puntos, true));
        lbl->setForeColor(d.colorEtiqueta);
        lbl->setEncajar(true, HolguraRotulo);
        lbl->setCaption(QString::fromUtf16(d.texto), d.mostrado ? QString::fromUtf16(d.mostrado) : QString());
        lbl->setToolTip(QString::fromUtf16(d.ayuda));
        shpBotón[d.indice] = shp;
        lneTopBotón[d.indice] = lineas[0];
        lneIzqBotón[d.indice] = lineas[1];
        lneEsqBotón[d.indice] = lineas[2];
        lblBotón[d.indice] = lbl;
    }
    new RatonBotones(ventana, this);
    if (lblBotón.count(IndiceVolver)) {
        // From whatever control has the focus: a margin box would refuse it as a character.
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), ventana);
        QObject::connect(escape, &QShortcut::activated, ventana, [this] { PulsarVolver(this); });
    }
}

// Botonera is no QObject, so qobject_cast cannot find it in a window.
Botonera* BotoneraDe(QWidget* ventana) { return dynamic_cast<Botonera*>(ventana); }

bool EstaDesactivado(const Botonera* v, int i) { return v->shpBotón.at(i)->BackColor() == ColorFondoInactivo; }

bool EstaHundido(const Botonera* v, int i) { return v->lneTopBotón.at(i)->BorderColor() != ColorRelieveClaro; }

void CambiarRelieve(Botonera* v, int i)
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
    lbl->parentWidget()->repaint();
    modPlataforma::ProcesarEventos();
}

void PulsarBoton(Botonera* v, float x, float y)
{
    for (const auto& [i, shp] : v->shpBotón) {
        const float L = shp->Left();
        const float T = shp->Top();
        const float W = shp->Width();
        const float H = shp->Height();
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

void SoltarBoton(Botonera* v, quint8 n)
{
    if (n == 0)
        return;
    // A press pending on another window (its modal command still runs) is not ours; nor
    // is a release while the button is raised: its click is complete and its command is
    // running (a drawing or a modal window lets events through), so toggling again would
    // leave it sunk.
    if (v->lblBotón.count(n - 1) == 0 || !EstaHundido(v, n - 1))
        return;
    QPointer<QWidget> vivo(v->lblBotón.at(n - 1)->parentWidget());
    CambiarRelieve(v, n - 1);
    if (vivo)
        EjecutarComando(n, vivo);
    bytBotonPulsado = 0;
}

void PulsarVolver(Botonera* v)
{
    const Forma* shp = v->shpBotón.at(IndiceVolver);
    PulsarBoton(v, shp->Left(), shp->Top());
    SoltarBoton(v, bytBotonPulsado);
}

void ActivarBoton(Botonera* v, int i)
{
    v->lblBotón.at(i)->setForeColor(ColorEtiquetaActiva);
    v->shpBotón.at(i)->setBackColor(ColorFondoActivo);
}

void DesactivarBoton(Botonera* v, int i)
{
    v->lblBotón.at(i)->setForeColor(ColorEtiquetaInactiva);
    v->shpBotón.at(i)->setBackColor(ColorFondoInactivo);
}

const std::vector<DatosBoton>& DatosBotones(Ventana ventana)
{
    switch (ventana) {
    case Ventana::Principal:
        return botonesPrincipal;
    case Ventana::Fonetica:
        return botonesFonetica;
    case Ventana::Imprimir:
        return botonesImprimir;
    case Ventana::Acerca:
        break;
    }
    return botonesAcerca;
}

Forma* CrearHalo(QWidget* v, float left, float top)
{
    auto* halo = new Forma(v, Forma::Tipo::Redondeado);
    halo->Move(left, top, 1800, 480);
    halo->setBackColor(0x00C0FFC0);
    halo->setBorderColor(modPlataforma::ColorTextoVentana);
    halo->setBorderWidth(1);
    return halo;
}

void ActivarBotones(bool activar)
{
    frmPrincipal* v = frmPrincipal::Instancia();
    if (!v)
        return;
    const int ultimo = v->lblBotón.rbegin()->first - 1;
    for (int i = 1; i <= ultimo; ++i) {
        if (activar)
            ActivarBoton(v, i);
        else
            DesactivarBoton(v, i);
    }
}

}  // namespace modVarios

#include "botones.moc"
