/*
 * Builds the main window by hand and carries a name from the text box to the drawn sheet. Keys
 * reach the box through an event filter, each text change switches button 0, and a transcription
 * validates the name, splits it into syllables and draws them. Events can arrive while a drawing
 * runs, so a shared flag marks the work under way and later requests wait in two pending fields
 * that Dibujar answers in a loop. The sheet module works on widgets owned here, lent to it by the
 * constructor and taken back by the destructor. A timer turns the banner's pictures until the user
 * closes it.
 */
#include "windows/frmPrincipal.h"
#include "platform/apariencia.h"
#include "resources/ajustes.h"
#include "resources/recursos.h"
#include "sheet/modKatakana.h"
#include "transcription/alfabeto.h"
#include "transcription/modSeparador.h"
#include "windows/botones.h"
#include "windows/frmFonetica.h"
#include "windows/menuHoja.h"
#include "windows/teclado.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QUrl>
#include <utility>

using namespace modPlataforma;

namespace modVarios {
// Raised around split and draw by both Transcribir and chkSubtítulos_Click, so an event handled in
// the middle of a drawing cannot start a second one over the same strSilabas.
bool bolTranscribiendo = false;
}  // namespace modVarios

namespace {

// The window constructed last, or null before the first one and after that window is destroyed.
frmPrincipal* instancia = nullptr;

// clazy:excludeall=non-pod-global-static (a constant text from QStringLiteral: nothing is built at start-up)
const QString strTextoNombreInvalido = QStringLiteral(
    "Ha ocurrido un error.\rComprueba que has usado caracteres alfabéticos (A-Z) y borra todos los signos de "
    "puntuación que pueda haber.");

Etiqueta* Rotulo(QWidget* padre, float l, float t, float w, float h, const QString& texto)
{
    auto* lbl = new Etiqueta(padre);
    lbl->Move(l, t, w, h);
    lbl->setFont(Fuente(QStringLiteral("Verdana"), 9.75, true));
    lbl->setForeColor(ColorRotulo);
    lbl->setCaption(texto);
    return lbl;
}

// One straight side of the frame round the sheet; four calls make the rectangle from (120, 2160)
// to (7080, 6240).
Linea* Marco(QWidget* padre, float x1, float y1, float x2, float y2)
{
    auto* lne = new Linea(padre);
    lne->setBorderWidth(2);
    lne->setBorderColor(0x008080FF);
    lne->setPuntos(x1, y1, x2, y2);
    return lne;
}

Etiqueta* EtiquetaPublicidad(QWidget* padre, float l, float t, float w, float h, const QString& texto)
{
    auto* lbl = new Etiqueta(padre);
    lbl->setVisible(false);  // until the first transcription starts the banner
    lbl->Move(l, t, w, h);
    lbl->setFont(Fuente(QStringLiteral("MS Sans Serif"), 8.25, true));
    lbl->setBackColor(ColorVentana, false);
    lbl->setForeColor(ColorTextoVentana);
    lbl->setBordeSimple(true);
    lbl->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The two boxes make one bar along the picture's top edge, whatever the font's width.
    lbl->setEncajar(true);
    lbl->setCaption(texto);
    lbl->setToolTip(QStringLiteral("Quitar publicidad"));
    return lbl;
}

QScrollBar* Barra(QWidget* padre, Qt::Orientation orientacion, int cambioGrande)
{
    auto* barra = new QScrollBar(orientacion, padre);
    barra->setMinimum(0);
    barra->setMaximum(32767);
    barra->setSingleStep(1);
    barra->setPageStep(cambioGrande);
    // There is no sheet to scroll yet, so the bars start disabled.
    barra->setEnabled(false);
    // The design gives the bars no colours: the toolkit's, not the window's lavender.
    ColoresDelSistema(barra);
    return barra;
}

// An empty text counts as blank, since the loop finds nothing to refuse; a tab does not.
bool SoloBlancos(const QString& texto)
{
    for (QChar c : texto)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

}  // namespace

frmPrincipal* frmPrincipal::Instancia() { return instancia; }

// The order matters: widgets first, then the keyboard set-up and the link to the sheet module that
// use them, and the signals last, so that giving the widgets their first values runs none of the
// handlers.
frmPrincipal::frmPrincipal(QWidget* padre)
    : QWidget(padre, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    instancia = this;
    setWindowTitle(QStringLiteral("Tirobel -  Transcribe tu nombre a japonés"));
    setWindowIcon(modRecursos::IconoPrograma());
    // Measures are in twips: at 15 to the pixel, 7200 by 6330 gives 480 by 422 pixels.
    setFixedSize(APixeles(7200), APixeles(6330));
    PonerColores(this, ColorFondoVentana, 0x00000000, true);

    lblIntroducir = Rotulo(this, 240, 240, 3825, 240, QStringLiteral("Introduce tu nombre y/o apellidos:"));
    lblIntroducir->setEncajar(true);

    txtNombre = new QLineEdit(this);
    Colocar(txtNombre, 240, 480, 4620, 300);
    // Qt cuts longer text, pasted text included, so a transcription starts from at most 100
    // characters.
    txtNombre->setMaxLength(100);
    txtNombre->setFont(Fuente(QStringLiteral("MS Sans Serif"), 9.75));
    PonerColores(txtNombre, 0x00F0F0FF, 0x00000000, true);

    lblPulsar = Rotulo(this, 240, 1080, 2280, 240, QStringLiteral("Pulsa sobre el botón:"));
    lblPulsar->setEncajar(true);

    shpFondoBotón = modVarios::CrearHalo(this, 2580, 975);

    CrearBotones(this, modVarios::Ventana::Principal);

    lblEscribir = Rotulo(this, 240, 1800, 4140, 360, QStringLiteral("Así se escribe tu nombre en japonés:"));

    lneMarcoSup = Marco(this, 120, 2160, 7080, 2160);
    lneMarcoInf = Marco(this, 120, 6240, 7080, 6240);
    lneMarcoIzq = Marco(this, 120, 2160, 120, 6240);
    lneMarcoDer = Marco(this, 7080, 2160, 7080, 6240);

    const QString ayudaHoja = QStringLiteral("Así se escribe tu nombre en japonés");
    picContenedor = new CajaImagen(this);
    picContenedor->Move(240, 2280, 4620, 3285);
    picContenedor->setBorde(CajaImagen::Borde::Simple);
    picContenedor->setBackColor(ColorVentana);
    picContenedor->setForeColor(ColorTextoVentana);
    picContenedor->setToolTip(ayudaHoja);
    picContenedor->setFocusPolicy(Qt::StrongFocus);

    // The canvas is a child of the container's interior, so Qt clips it to that viewport however
    // large the sheet grows.
    picDondeDibujar = new CajaImagen(picContenedor->Interior());
    picDondeDibujar->setBackColor(ColorVentana);
    picDondeDibujar->setForeColor(0x008E008E);
    picDondeDibujar->setFont(Fuente(QStringLiteral("Times New Roman"), 14.25));
    picDondeDibujar->setAutoRedraw(true);
    picDondeDibujar->Move(0, 0, 3975, 2175);
    picDondeDibujar->setToolTip(ayudaHoja);
    picDondeDibujar->setFocusPolicy(Qt::StrongFocus);

    bdvPicContenedor = Barra(this, Qt::Vertical, 4);
    Colocar(bdvPicContenedor, 4860, 2280, 255, 3285);
    bdhPicContenedor = Barra(this, Qt::Horizontal, 2);
    Colocar(bdhPicContenedor, 240, 5565, 4620, 255);

    chkSubtítulos = new QCheckBox(QStringLiteral("Mostrar subtítulos bajo las sílabas"), this);
    Colocar(chkSubtítulos, 240, 5880, 4455, 255);
    chkSubtítulos->setFont(Fuente(QStringLiteral("MS Sans Serif"), 9.75, true));
    PonerColores(chkSubtítulos, ColorFondoVentana, 0x00009900, true);
    chkSubtítulos->setChecked(true);
    // Disabled until a first valid name, as there is nothing to redraw before it.
    chkSubtítulos->setEnabled(false);
    chkSubtítulos->setToolTip(QStringLiteral("Muestra u oculta los subtítulos bajo los caracteres"));

    picParaMedir = new CajaImagen(this);
    picParaMedir->setBorde(CajaImagen::Borde::Hundido);
    picParaMedir->setAutoSize(true);
    picParaMedir->Move(4200, 0, 495, 375);
    picParaMedir->setVisible(false);

    lblPublicidad = EtiquetaPublicidad(this, 5520, 270, 1215, 225, QStringLiteral("PUBLICIDAD "));
    lblCerrarPublicidad = EtiquetaPublicidad(this, 6720, 270, 285, 225, QStringLiteral(" X "));
    imgPublicidad = new Etiqueta(this);
    imgPublicidad->Move(5520, 480, 1485, 1485);
    imgPublicidad->setBordeSimple(true);
    imgPublicidad->setToolTip(QStringLiteral("Otro de mis programas"));
    imgPublicidad->setVisible(false);
    tmrPublicidad = new QTimer(this);
    tmrPublicidad->setInterval(1800);

    modTeclado::Instalar(this);  // the tab order, the sheet's keys and wheel, the focus frame
    txtNombre->setFocus();

    // The sheet module receives plain pointers to these widgets, which is why the destructor has
    // to undo the link.
    modKatakana::Enlazar({picDondeDibujar, picContenedor, picParaMedir, bdhPicContenedor, bdvPicContenedor,
                          chkSubtítulos, &modVarios::ActivarBotones});
    new MenuHoja(this);
    // Qt calls the filter installed last first, so this one sees a key before any filter that
    // modTeclado::Instalar put on the box.
    txtNombre->installEventFilter(this);
    connect(txtNombre, &QLineEdit::textChanged, this, &frmPrincipal::txtNombre_Change);
    connect(chkSubtítulos, &QCheckBox::toggled, this, &frmPrincipal::chkSubtítulos_Click);
    connect(tmrPublicidad, &QTimer::timeout, this, &frmPrincipal::tmrPublicidad_Timer);
    connect(lblPublicidad, &Etiqueta::clic, this, &frmPrincipal::CerrarPublicidad);
    connect(lblCerrarPublicidad, &Etiqueta::clic, this, &frmPrincipal::CerrarPublicidad);
    connect(imgPublicidad, &Etiqueta::clic, this, &frmPrincipal::imgPublicidad_Click);
}

// Qt deletes the child widgets after this body has run, so the drawing is cancelled and the link
// cleared while they still exist.
frmPrincipal::~frmPrincipal()
{
    modKatakana::CancelarDibujo();
    modKatakana::Enlazar({});
    if (instancia == this)
        instancia = nullptr;
}

// A valid name has three outcomes: with nothing under way it is split and drawn; during a
// cancelled drawing it is left pending; during a drawing that still stands it is dropped.
void frmPrincipal::Transcribir()
{
    if (!modVarios::ValidarNombre(txtNombre->text())) {
        modVarios::Pitido();
        Aviso(this, modKatakana::strTituloError, strTextoNombreInvalido);
        modKatakana::Reiniciar();
        return;
    }
    if (!tmrPublicidad->isActive() && !bolPublicidadDesactivada)
        IniciarPublicidad();
    modVarios::ActivarBotones(true);
    // Enabled before drawing, so a click made meanwhile is noted in bolRedibujoPendiente. Dibujar
    // later reads the enabled state to tell whether that click can still be answered.
    chkSubtítulos->setEnabled(true);
    if (!modVarios::bolTranscribiendo) {
        modVarios::bolTranscribiendo = true;
        QString nombre = txtNombre->text();
        modSeparador::SepararSilabas(nombre);
        Dibujar(modSeparador::strSilabas);
        modVarios::bolTranscribiendo = false;
    } else if (modKatakana::DibujoCancelado()) {
        // A refused name has just taken the sheet away from the drawing under way: this
        // name is the one to draw once that drawing has returned, not a request to drop.
        strNombrePendiente = txtNombre->text();
    }
}

// Draws, then repeats until nothing is pending. Both callers hold bolTranscribiendo raised around
// it, so a request that arrives meanwhile leaves a note instead of nesting another drawing. Of
// several pending names only the last is kept.
void frmPrincipal::Dibujar(const QString& silabas)
{
    modKatakana::DibujarNombre(silabas);
    // What was asked for while drawing is answered once the drawing is over: a name
    // accepted after a reset, else a click on the check box (unless the drawing failed
    // and took the sheet away).
    while (!bolCerrando) {
        QString nombre;
        if (!strNombrePendiente.isNull())
            nombre = std::exchange(strNombrePendiente, QString());
        else if (bolRedibujoPendiente && chkSubtítulos->isEnabled())
            nombre = modSeparador::strNombre;
        else
            break;
        // Cleared before the next drawing, so a click made during that drawing earns a round of
        // its own. With a name and a click both pending, one round draws the name and settles
        // both.
        bolRedibujoPendiente = false;
        modSeparador::SepararSilabas(nombre);
        modKatakana::DibujarNombre(modSeparador::strSilabas);
    }
    // Something can be left here when the window is closing or the check box was disabled;
    // clearing it keeps an old request from following some later drawing.
    bolRedibujoPendiente = false;
    strNombrePendiente = QString();
}

void frmPrincipal::CopiarAlPortapapeles()
{
    QClipboard* portapapeles = QGuiApplication::clipboard();
    // Cleared before looking for a sheet, so with none in view the clipboard ends empty instead of
    // keeping its old content.
    portapapeles->clear();
    // The sheet in view as the canvas shows it, at the screen's pixels.
    if (const modKatakana::HojaDibujada* hoja = modKatakana::HojaEnVista())
        portapapeles->setImage(hoja->lamina.Imagen(picDondeDibujar->devicePixelRatioF(), modLamina::Glifos::Pantalla));
}

// Runs on every change of the text, pasted or set by code as well as typed, so button 0 follows
// the content and not the keys.
void frmPrincipal::txtNombre_Change()
{
    if (SoloBlancos(txtNombre->text()))
        modVarios::DesactivarBoton(this, 0);
    else
        modVarios::ActivarBoton(this, 0);
}

void frmPrincipal::txtNombre_KeyPress(qint16& codigo)
{
    if (codigo == 13) {
        // Enter (13) works as a click on button 0: the press is made at that button's own corner,
        // and the release goes to the button recorded in bytBotonPulsado. The code then becomes 0,
        // which marks the key as used up.
        modVarios::PulsarBoton(this, shpBotón.at(0)->Left(), shpBotón.at(0)->Top());
        modVarios::SoltarBoton(this, modVarios::bytBotonPulsado);
        codigo = 0;
    } else {
        modVarios::FiltrarLetra(codigo, false);
    }
    frmFonética::Ocultar();
}

void frmPrincipal::chkSubtítulos_Click()
{
    // Dibujando() also covers a drawing that runs without the flag raised.
    if (modVarios::bolTranscribiendo || modKatakana::Dibujando()) {
        bolRedibujoPendiente = true;
        return;
    }
    // The redraw is a drawing too: a transcription asked for meanwhile is dropped.
    modVarios::bolTranscribiendo = true;
    // The name kept by the separator is used, not the text box, so letters typed since then do not
    // slip into the redraw.
    QString nombre = modSeparador::strNombre;
    modSeparador::SepararSilabas(nombre);
    Dibujar(modSeparador::strSilabas);
    modVarios::bolTranscribiendo = false;
}

void frmPrincipal::IniciarPublicidad()
{
    // The hand is decoded when the banner first shows, not at start.
    imgPublicidad->setCursor(modRecursos::CursorMano());
    lblPublicidad->setVisible(true);
    lblCerrarPublicidad->setVisible(true);
    imgPublicidad->setVisible(true);
    tmrPublicidad->start();
    // The timer's first tick comes only after a full interval, so the first picture is put up by
    // hand.
    tmrPublicidad_Timer();
}

// Shows the current picture, then moves on: 0, 1, 2, 3, 4 and back to 0. The interval is chosen
// after the step, so it times the picture just shown: after picture 0 the counter is 1 and it
// stays 1800 ms; after picture 1 it is 2, and the 1400 ms set then also serve pictures 2, 3 and 4.
void frmPrincipal::tmrPublicidad_Timer()
{
    imgPublicidad->setPixmap(
        QPixmap::fromImage(modRecursos::CargarMarco(QStringLiteral("+PUBLI%1").arg(bytPublicidad))));
    bytPublicidad = bytPublicidad + 1 > 4 ? 0 : bytPublicidad + 1;
    if (bytPublicidad == 1)
        tmrPublicidad->setInterval(1800);
    else if (bytPublicidad == 2)
        tmrPublicidad->setInterval(1400);
}

void frmPrincipal::CerrarPublicidad()
{
    // Stopping the timer is not enough: Transcribir starts the banner whenever the timer is idle,
    // and this flag is what holds it back.
    bolPublicidadDesactivada = true;
    lblPublicidad->setVisible(false);
    lblCerrarPublicidad->setVisible(false);
    imgPublicidad->setVisible(false);
    tmrPublicidad->stop();
}

void frmPrincipal::imgPublicidad_Click() { QDesktopServices::openUrl(QUrl(modAjustes::strDireccionPublicidad)); }

void frmPrincipal::Form_Resize()
{
    if (isMinimized() || !isVisible())
        return;
    // The size is fixed by the toolkit; what remains is to come back to the middle.
    modPlataforma::Centrar(this);
}

void frmPrincipal::showEvent(QShowEvent* e)
{
    // A width of 0 marks the first showing, so the frame is measured here once. frameGeometry
    // includes the title bar and borders, which the fixed size leaves out.
    if (intAnchoVentana == 0) {
        const QRect marco = frameGeometry();
        intAnchoVentana = EnteroAcotado<qint16>(ATwips(marco.width()));
        intAltoVentana = EnteroAcotado<qint16>(ATwips(marco.height()));
        modPlataforma::Centrar(this);
    }
    QWidget::showEvent(e);
}

void frmPrincipal::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Form_Resize();
}

void frmPrincipal::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) {
        const auto antes = static_cast<QWindowStateChangeEvent*>(e)->oldState();
        // The old state singles out a return from minimised; other state changes do not move the
        // window.
        if ((antes & Qt::WindowMinimized) && !isMinimized())
            Form_Resize();
    }
}

void frmPrincipal::closeEvent(QCloseEvent* e)
{
    // Closing the main window ends the program at once, with every other window.
    bolCerrando = true;
    modKatakana::CancelarDibujo();
    tmrPublicidad->stop();
    const auto ventanas = QApplication::topLevelWidgets();
    for (QWidget* w : ventanas)
        if (w != this && w->isVisible())
            w->close();
    e->accept();
    QCoreApplication::quit();
}

bool frmPrincipal::eventFilter(QObject* objeto, QEvent* e)
{
    if (objeto != txtNombre)
        return false;
    // An editing shortcut goes to the box as it is, but it is a key typed in it too: it
    // hides the pronunciation window, as every key does.
    if (e->type() == QEvent::KeyPress && EsAtajoDeEdicion(static_cast<QKeyEvent*>(e)))
        frmFonética::Ocultar();
    // A true result makes Qt keep the event from the text box.
    return FiltrarTecleo(e, [this](qint16& codigo) { txtNombre_KeyPress(codigo); });
}
