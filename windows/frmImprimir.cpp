/*
 * Runs the modal dialog that takes the top and left print margins and hands them to the printing
 * code. Each margin is a text box paired with a check box, and signals keep the two in step:
 * ticking writes the centred margin as text, and a change of text ticks the box again when it
 * equals that margin. The centred values come from the sheet in view and are worked out afresh at
 * each use. Imprimir reads both texts, asks before printing something that does not fit, checks
 * the range and only then prints. One loaded window is remembered, so a repeated command finds it
 * again.
 */
#include "windows/frmImprimir.h"
#include "platform/apariencia.h"
#include "sheet/modKatakana.h"
#include "transcription/alfabeto.h"
#include "windows/botones.h"
#include "windows/frmPrincipal.h"
#include "windows/impresion.h"
#include "windows/margenes.h"

#include <QKeyEvent>
#include <QPointer>

using namespace modPlataforma;

namespace {

// clazy:excludeall=non-pod-global-static (the one window of its kind and a constant text)
QPointer<frmImprimir> instancia;

constexpr quint32 ColorFondoCaja = 0x00F0F0FF;
constexpr quint32 ColorMargen = 0x00009900;
constexpr quint32 ColorAsterisco = 0x000000FF;

Etiqueta* Rotulo(QWidget* padre, float l, float t, float w, float h, quint32 color, bool negrita, const QString& texto)
{
    auto* lbl = new Etiqueta(padre);
    lbl->Move(l, t, w, h);
    lbl->setFont(Fuente(QStringLiteral("Verdana"), 9.75, negrita));
    lbl->setForeColor(color);
    lbl->setCaption(texto);
    return lbl;
}

QLineEdit* CajaMargen(QWidget* padre, float top, const QString& ayuda)
{
    auto* txt = new QLineEdit(padre);
    Colocar(txt, 2400, top, 585, 300);
    // Five characters still let 99999 in, past the 32767 that a qint16 holds, so Imprimir has to
    // check the range itself.
    txt->setMaxLength(5);
    txt->setFont(Fuente(QStringLiteral("MS Sans Serif"), 9.75));
    PonerColores(txt, ColorFondoCaja, 0x00000000, true);
    txt->setToolTip(ayuda);
    txt->setAttribute(Qt::WA_NoMousePropagation);
    return txt;
}

QCheckBox* CasillaCentrar(QWidget* padre, float top, const QString& ayuda)
{
    auto* chk = new QCheckBox(QStringLiteral("*"), padre);
    Colocar(chk, 3120, top, 495, 255);
    chk->setFont(Fuente(QStringLiteral("Verdana"), 9.75, true));
    PonerColores(chk, ColorFondoVentana, ColorAsterisco, true);
    // Ticked before the constructor connects stateChanged, so no handler runs here; Form_Load
    // writes the margin later.
    chk->setChecked(true);
    chk->setToolTip(ayuda);
    // A press beside the star is the box's: it must not reach the buttons' hit test.
    chk->setAttribute(Qt::WA_NoMousePropagation);
    return chk;
}

bool Marcada(const QCheckBox* chk) { return chk->checkState() == Qt::Checked; }

}  // namespace

frmImprimir* frmImprimir::Instancia() { return instancia; }

frmImprimir::frmImprimir(QWidget* padre)
    : QDialog(padre, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    instancia = this;
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Imprimir"));
    setFixedSize(APixeles(4095), APixeles(2775));
    PonerColores(this, ColorFondoVentana, 0x00000000, true);

    lblIndicar = Rotulo(this, 120, 120, 3915, 480, ColorRotulo, true,
                        QStringLiteral("Indica la parte de la hoja donde deseas imprimir (en cm.):"));
    lblInfoSup = Rotulo(this, 360, 840, 1845, 240, ColorMargen, true, QStringLiteral("Margen superior:"));
    lblInfoSup->setEncajar(true);
    txtTop = CajaMargen(this, 840, QStringLiteral("Especifica la distancia desde el margen superior"));
    chkCentrarTop = CasillaCentrar(this, 870, QStringLiteral("Centrar verticalmente"));
    lblInfoIzq = Rotulo(this, 360, 1200, 1950, 240, ColorMargen, true, QStringLiteral("Margen izquierdo:"));
    lblInfoIzq->setEncajar(true);
    txtLeft = CajaMargen(this, 1200, QStringLiteral("Especifica la distancia desde el margen izquierdo"));
    chkCentrarLeft = CasillaCentrar(this, 1230, QStringLiteral("Centrar horizontalmente"));
    lblAsterico = Rotulo(this, 360, 1560, 135, 240, ColorAsterisco, true, QStringLiteral("*"));
    lblAsterico->setEncajar(true);
    lblMarcadas = Rotulo(this, 600, 1560, 3375, 495, ColorTextoVentana, false,
                         QStringLiteral("Al estar marcadas, se centra en la hoja automáticamente."));

    shpFondoBotón = modVarios::CrearHalo(this, 180, 2220);

    CrearBotones(this, modVarios::Ventana::Imprimir);

    // Tab visits both margins first and then both check boxes, which is not the order they were
    // created in.
    setTabOrder(txtTop, txtLeft);
    setTabOrder(txtLeft, chkCentrarTop);
    setTabOrder(chkCentrarTop, chkCentrarLeft);
    txtTop->setFocus();

    // The filter sees the keys of both boxes before the boxes do; eventFilter passes them to the
    // KeyPress methods.
    txtTop->installEventFilter(this);
    txtLeft->installEventFilter(this);
    // A check box's Click follows every change of its value, also the program's own.
    connect(chkCentrarTop, &QCheckBox::stateChanged, this, &frmImprimir::chkCentrarTop_Click);
    connect(chkCentrarLeft, &QCheckBox::stateChanged, this, &frmImprimir::chkCentrarLeft_Click);
    // textChanged also follows setText, so a margin written by a check box's handler comes back
    // through here. The round ends by itself: the text equals the centred margin, the box is
    // already ticked, and setting an unchanged state emits nothing.
    connect(txtTop, &QLineEdit::textChanged, this, &frmImprimir::txtTop_Change);
    connect(txtLeft, &QLineEdit::textChanged, this, &frmImprimir::txtLeft_Change);

    Form_Load();
}

frmImprimir::~frmImprimir()
{
    // The constructor is public, so a later window may have taken the place; only the window that
    // is registered clears it.
    if (instancia == this)
        instancia = nullptr;
}

// A visible window is refreshed and brought forward without a second exec(). A loaded but hidden
// one is reused, and otherwise a new one is made.
void frmImprimir::MostrarModal()
{
    frmPrincipal* principal = frmPrincipal::Instancia();
    if (instancia && instancia->isVisible()) {
        // Already up: its modal wait belongs to the command that opened it.
        instancia->Form_Load();
        instancia->activateWindow();
        return;
    }
    frmImprimir* v = instancia ? instancia.data() : new frmImprimir(principal);
    // A new window has already done this in its constructor and gets the same margins again; a
    // reused one needs it to follow the sheet now in view.
    v->Form_Load();
    // Deletes the window when it closes (WA_DeleteOnClose), before returning.
    v->exec();
}

// Calls the handlers directly because no state has changed. Ticked margins are centred for the
// current sheet; unticked ones keep what was typed.
void frmImprimir::Form_Load()
{
    chkCentrarTop_Click();
    chkCentrarLeft_Click();
}

namespace {

// The layout of the sheet in view, which the margins centre and printing prints.
const modLamina::Lamina* LaminaEnVista()
{
    // Null without a sheet in view, and the callers pass that null on. The pointer leads into the
    // sheet itself, so it is fetched for each use and not stored.
    const modKatakana::HojaDibujada* hoja = modKatakana::HojaEnVista();
    return hoja ? &hoja->lamina : nullptr;
}

}  // namespace

qint16 frmImprimir::MargenSuperiorCentrado() { return modVarios::MargenesCentrados(LaminaEnVista()).superior; }

qint16 frmImprimir::MargenIzquierdoCentrado() { return modVarios::MargenesCentrados(LaminaEnVista()).izquierdo; }

// Unticking leaves the text alone. With a centred margin of 12, the box stays unticked beside "12"
// until the text changes.
void frmImprimir::chkCentrarTop_Click()
{
    if (Marcada(chkCentrarTop))
        txtTop->setText(QString::number(MargenSuperiorCentrado()));
}

void frmImprimir::chkCentrarLeft_Click()
{
    if (Marcada(chkCentrarLeft))
        txtLeft->setText(QString::number(MargenIzquierdoCentrado()));
}

// With a centred margin of 12, typing 1 unticks the box and completing 12 ticks it again.
// Unticking from here does not touch the text, since the click handler acts only on a ticked box.
void frmImprimir::txtTop_Change()
{
    const bool centrado = modVarios::LeerNumero(txtTop->text()) == MargenSuperiorCentrado();
    chkCentrarTop->setCheckState(centrado ? Qt::Checked : Qt::Unchecked);
}

void frmImprimir::txtLeft_Change()
{
    const bool centrado = modVarios::LeerNumero(txtLeft->text()) == MargenIzquierdoCentrado();
    chkCentrarLeft->setCheckState(centrado ? Qt::Checked : Qt::Unchecked);
}

void frmImprimir::txtTop_KeyPress(qint16& codigo) { modVarios::FiltrarCifra(codigo); }
void frmImprimir::txtLeft_KeyPress(qint16& codigo) { modVarios::FiltrarCifra(codigo); }

void frmImprimir::Imprimir()
{
    const frmPrincipal* principal = frmPrincipal::Instancia();
    if (!principal)
        return;
    // The window answers while the print system is asked; one print at a time.
    if (bolImprimiendo) {
        modVarios::Pitido();
        return;
    }
    const double L = modVarios::LeerNumero(txtLeft->text());
    const double T = modVarios::LeerNumero(txtTop->text());
    // The question, the warning and the print can all let events run, and the window deletes
    // itself on closing. After each of them, members may be used only while this pointer is not
    // null.
    QPointer<frmImprimir> vivo(this);
    if (!modVarios::CabeEnLaPagina(LaminaEnVista(), L, T)) {
        // Not fitting is no refusal: the user may go on and print anyway. Declining returns to
        // this window with the margins as they were.
        const bool seguir = Pregunta(this, QStringLiteral("Tirobel"), modVarios::strTextoNoCabe);
        if (!vivo)
            return;
        if (!seguir) {
            activateWindow();
            return;
        }
    }
    // Margins are printed as 16-bit whole centimetres: beyond that there is no page to
    // print on, so the print is refused rather than wrapped round.
    const std::optional<qint16> izquierdo = Entero<qint16>(L);
    const std::optional<qint16> superior = Entero<qint16>(T);
    // A plain cast would turn 99999 into -31073, a margin nobody typed.
    if (!izquierdo || !superior) {
        Aviso(this, QStringLiteral("Tirobel"), modVarios::strTextoMargenFueraDeRango);
    } else {
        // Set before the call, so that a second IMPRIMIR arriving meanwhile is turned away above.
        // It is reset only if the window still exists, since the flag is one of its members.
        bolImprimiendo = true;
        modVarios::ImprimirImagen(*izquierdo, *superior);
        if (vivo)
            bolImprimiendo = false;
    }
    if (vivo)
        activateWindow();
}

void frmImprimir::keyPressEvent(QKeyEvent* e)
{
    // Escape is VOLVER's key (the window's shortcut takes it first); a dialog would
    // reject itself instead.
    if (e->matches(QKeySequence::Cancel)) {
        modVarios::PulsarVolver(this);
        return;
    }
    QDialog::keyPressEvent(e);
}

// A true result keeps the event from reaching the text box. Objects other than the two margins go
// to the base class.
bool frmImprimir::eventFilter(QObject* objeto, QEvent* e)
{
    if (objeto == txtTop)
        return FiltrarTecleo(e, [this](qint16& codigo) { txtTop_KeyPress(codigo); });
    if (objeto == txtLeft)
        return FiltrarTecleo(e, [this](qint16& codigo) { txtLeft_KeyPress(codigo); });
    return QDialog::eventFilter(objeto, e);
}
