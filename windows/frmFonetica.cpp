#include "windows/frmFonetica.h"
#include "platform/apariencia.h"
#include "transcription/modSeparador.h"
#include "windows/botones.h"
#include "windows/frmPrincipal.h"
#include "windows/reglas.h"

#include <QCloseEvent>
#include <QPointer>

using namespace modPlataforma;

namespace {

// clazy:excludeall=non-pod-global-static (the one window of its kind, for the whole run)
QPointer<frmFonética> instancia;

constexpr quint32 ColorNombreJap = 0x0080C0FF;

}  // namespace

frmFonética* frmFonética::Instancia() { return instancia; }

frmFonética* frmFonética::Cargar()
{
    if (!instancia)
        new frmFonética(frmPrincipal::Instancia());
    return instancia;
}

frmFonética::frmFonética(QWidget* padre)
    : QWidget(padre, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    instancia = this;
    setWindowTitle(QStringLiteral("Consideraciones de la fonética japonesa"));
    setFixedSize(APixeles(7125), APixeles(4095));
    PonerColores(this, ColorFondoVentana, 0x00000000, true);
    setFont(Fuente(QStringLiteral("Times New Roman"), 9.75));

    lblInfoReglas = new Etiqueta(this);
    lblInfoReglas->Move(240, 120, 6735, 615);
    lblInfoReglas->setFont(Fuente(QStringLiteral("Verdana"), 9.75, true));
    lblInfoReglas->setForeColor(ColorRotulo);
    lblInfoReglas->setCaption(QStringLiteral(
        "Al pronunciar tu nombre en japonés, debes tener en cuenta algunas reglas de la fonética japonesa:"));

    fraReglas = new EnTwips<QGroupBox>(this);
    fraReglas->Move(240, 840, 6735, 2535);
    fraReglas->setFont(Fuente(QStringLiteral("MS Sans Serif"), 9.75));
    PonerColores(fraReglas, ColorFondoVentana, ColorTextoVentana, true);
    fraReglas->setToolTip(QStringLiteral("El nombre que introdujiste"));
    // Presses on the frame are not presses on the window's surface.
    fraReglas->setAttribute(Qt::WA_NoMousePropagation);

    lblNombreJap = new Etiqueta(fraReglas);
    lblNombreJap->Move(120, 240, 6495, 255);
    lblNombreJap->setFont(Fuente(QStringLiteral("MS Sans Serif"), 9.75));
    lblNombreJap->setBackColor(ColorNombreJap, true);
    lblNombreJap->setForeColor(ColorTextoVentana);
    lblNombreJap->setBordeSimple(true);
    lblNombreJap->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblNombreJap->setTextFormat(Qt::PlainText);
    // One line in its box: a long name's romaji in narrower letters, clear of the frame.
    lblNombreJap->setEncajar(true, 2);
    lblNombreJap->setToolTip(QStringLiteral("Tu nombre, pasado a japonés romanizado"));

    // The background lies under the rules.
    shpFondo = new Forma(fraReglas, Forma::Tipo::Rectangulo);
    shpFondo->Move(120, 480, 6495, 1935);

    lblReglas = new Etiqueta(fraReglas);
    lblReglas->Move(360, 480, 6015, 1935);
    // The frame's font would be inherited otherwise: the rules are measured in the window's.
    lblReglas->setFont(font());
    lblReglas->setForeColor(ColorTextoVentana);
    lblReglas->setTextFormat(Qt::PlainText);
    lblReglas->setToolTip(QStringLiteral("Reglas que debes tener en cuenta expresamente con tu nombre"));

    CrearBotones(this, modVarios::Ventana::Fonetica);

    Form_Load();
}

void frmFonética::Mostrar()
{
    frmFonética* v = Cargar();
    const bool visible = v->isVisible();
    v->Form_Load();
    v->show();
    if (visible) {
        v->raise();
    } else {
        // Its frame is known only once the window is up, and once the window manager has
        // framed it: Centrar places it by its outer size then as well.
        Centrar(v);
    }
}

void frmFonética::Ocultar() { Cargar()->hide(); }

void frmFonética::Form_Load()
{
    fraReglas->setTitle(modSeparador::strNombre);
    QString romaji = modSeparador::strSilabas;
    romaji.remove(modSeparador::Separador);
    lblNombreJap->setCaption(romaji);
    modVarios::MostrarReglas(lblNombreJap->Caption());
    Centrar(this);
}

void frmFonética::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    // Unloaded from here on: the next use loads a fresh window. It is deleted once no
    // handler is pumping events, since one of its own may be running below this one.
    if (e->isAccepted() && instancia == this) {
        instancia = nullptr;
        Descargar(this);
    }
}
