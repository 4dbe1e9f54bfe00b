// Presses and keys go through the windows' platform windows, as a user's do.
#define QTEST_QPA_MOUSE_HANDLING
#include "tests/stress/conductor.h"
#include "platform/apariencia.h"
#include "sheet/modKatakana.h"
#include "tests/stress/invariantes.h"
#include "windows/botones.h"
#include "windows/frmAcerca.h"
#include "windows/frmFonetica.h"
#include "windows/frmImprimir.h"
#include "windows/frmLista.h"
#include "windows/frmPractica.h"
#include "windows/frmPrincipal.h"
#include "windows/impresion.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrinter>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTest>
#include <csignal>
#include <cstdio>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

using namespace modVarios;

namespace {

// Ejecutar makes one timer for each level below this, and Tic refuses a level when nivel + 1
// reaches it. Steps therefore run at levels 0 to 10, and the timer of level 11 never takes one.
constexpr int MaxNiveles = 12;
// How many of the latest steps Anotar keeps for the text that Fallar builds.
constexpr size_t TamRegistro = 40;

// clazy:excludeall=non-pod-global-static (the run's constant texts, read from this file only)
const QString strLetras = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZñÑáéíóúüÁÉÍÓÚÜ");
// TeclaNombre types these one at a time. TeclaDe gives most of them Key_unknown, so what counts is
// the text sent with the key.
const QString strRechazadas = QStringLiteral("0123456789-'.,;:!?()[]{}@#$%&*+=/\\|<>\"çÇ€ßàèìòùâêîôûãõ~`^¿¡ºª·");
// Outside the name alphabet, also outside Windows-1252, control codes and code 0.
const QStringList lstAjenos = {
    QStringLiteral("1"),       QStringLiteral("-"),      QStringLiteral("'"),
    QStringLiteral("."),       QStringLiteral("ç"),      QStringLiteral("€"),
    QStringLiteral("ß"),       QStringLiteral("â"),      QStringLiteral("\t"),
    QString(QChar(0)),         QStringLiteral("\r"),     QStringLiteral("\n"),
    QStringLiteral("日本"),    QStringLiteral("ア"),     QString::fromUtf8("\xF0\x9F\x98\x80"),
    QStringLiteral("e\u0301"), QStringLiteral("\u00A0"), QStringLiteral("\u200B"),
    QStringLiteral("Ÿ"),       QStringLiteral("¿"),      QStringLiteral("@"),
    QStringLiteral("7")};
// Pieces that NombreAzar strings together: syllables, single letters, accented endings and whole
// names. Mixing them puts letter groups such as "gue", "güe" and "qua" next to arbitrary
// neighbours.
const QStringList lstTrozos = {
    "a",         "e",           "i",      "o",      "u",     "ba",     "be",      "ca",        "co",        "cu",
    "ce",        "ci",          "cha",    "che",    "chi",   "da",     "de",      "do",        "fa",        "fe",
    "ga",        "go",          "gu",     "gue",    "gui",   "güe",    "güi",     "ge",        "gi",        "ha",
    "he",        "ja",          "je",     "jo",     "ju",    "ka",     "ki",      "la",        "le",        "li",
    "lo",        "lu",          "lla",    "lle",    "llo",   "ma",     "me",      "mi",        "mo",        "mu",
    "na",        "ne",          "ni",     "no",     "nu",    "ña",     "ñe",      "ño",        "pa",        "pe",
    "pi",        "po",          "qua",    "que",    "qui",   "ra",     "re",      "ri",        "ro",        "rra",
    "rre",       "sa",          "se",     "si",     "so",    "su",     "ta",      "te",        "ti",        "to",
    "tu",        "va",          "ve",     "vi",     "wa",    "xa",     "xi",      "ya",        "ye",        "yo",
    "za",        "ze",          "zi",     "zo",     "n",     "s",      "r",       "l",         "z",         "x",
    "y",         "d",           "t",      "m",      "c",     "b",      "p",       "g",         "h",         "j",
    "k",         "f",           "v",      "á",      "é",     "í",      "ó",       "ú",         "ü",         "ár",
    "én",        "ín",          "ón",     "ún",     "Juan",  "Carlos", "María",   "José",      "Guillermo", "Llorente",
    "Martorell", "Constantino", "Xavier", "Güemes", "Ñañez", "Quique", "Yolanda", "Wenceslao", "Zoe",       "Ana",
    "Pedro",     "Lucía"};
// Where the run is, for a crash report.
char strDondeVa[160] = "";
#if !defined(__SANITIZE_ADDRESS__)
// Indexed by the signal's own number, so that AlSenal finds the handler it replaced without a
// search.
struct sigaction accionesPrevias[32];
#endif

// Formats nothing while the program is dying: strDondeVa was filled in by UnPaso before the step
// began, and is still empty if the crash comes before the first step.
void AlMorir()
{
    std::fputs("\nstress run stopped at ", stderr);
    std::fputs(strDondeVa, stderr);
    std::fputs("\n", stderr);
}

#if !defined(__SANITIZE_ADDRESS__)
// Prints the place, lets the handler that was there before do its work, then has the process die
// of the same signal, so that whoever started the run still sees a crash.
void AlSenal(int senal, siginfo_t* info, void* contexto)
{
    AlMorir();
    const struct sigaction& previa = accionesPrevias[senal];
    // The flag tells which of the two handler forms was stored, with three arguments or with one.
    // Calling through the wrong one would pass it garbage.
    if (previa.sa_flags & SA_SIGINFO) {
        if (previa.sa_sigaction)
            previa.sa_sigaction(senal, info, contexto);
    } else if (previa.sa_handler != SIG_DFL && previa.sa_handler != SIG_IGN) {
        previa.sa_handler(senal);
    }
    // The signal is blocked while its handler runs, so the one raised here stays pending and ends
    // the process, by the default action, when the handler returns.
    std::signal(senal, SIG_DFL);
    std::raise(senal);
}
#endif

void InstalarAvisoDeCaida()
{
#if defined(__SANITIZE_ADDRESS__)
    // With AddressSanitizer the signals are left to its own report, and only the place of the run
    // is added as the process dies.
    __sanitizer_set_death_callback(AlMorir);
#else
    for (int senal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
        struct sigaction accion { };
        accion.sa_sigaction = AlSenal;
        // SA_SIGINFO selects the form with three arguments. SA_RESETHAND puts the default action
        // back as the handler starts, so the same signal cannot enter it again.
        accion.sa_flags = SA_SIGINFO | SA_RESETHAND;
        sigemptyset(&accion.sa_mask);
        sigaction(senal, &accion, &accionesPrevias[senal]);
    }
#endif
}

// Stored by the constructor and put back by the destructor. Mensajes passes on to it whatever it
// does not drop.
QtMessageHandler manejadorPrevio = nullptr;

// QTest warns about every release outside its window; those are meant here.
void Mensajes(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    // Both the type and the opening words must match, so other warnings still come through.
    if (tipo == QtWarningMsg && texto.startsWith(QLatin1String("Mouse event at")))
        return;
    if (manejadorPrevio)
        manejadorPrevio(tipo, contexto, texto);
}

// Gives a readable name for the log and the failure texts. A window of another kind, such as a
// message box, falls through to its class name and title.
QString NombreVentana(QWidget* v)
{
    if (qobject_cast<frmPrincipal*>(v))
        return QStringLiteral("main window");
    if (dynamic_cast<frmFonética*>(v))  // no Q_OBJECT in this class: its name stops moc
        return QStringLiteral("pronunciation window");
    if (qobject_cast<frmImprimir*>(v))
        return QStringLiteral("print window");
    if (qobject_cast<frmAcerca*>(v))
        return QStringLiteral("about window");
    if (qobject_cast<frmPractica*>(v))
        return QStringLiteral("practice sheets' preview");
    if (qobject_cast<frmLista*>(v))
        return QStringLiteral("list window");
    return QString::fromLatin1(v->metaObject()->className()) + u' ' + v->windowTitle();
}

// The control under a point, as the failure message names it.
QString Nombre(QWidget* w)
{
    // Cut to 20 characters, so that a long caption does not swamp the log line.
    if (auto* lbl = qobject_cast<Etiqueta*>(w))
        return QStringLiteral("the label \"%1\"").arg(lbl->text().left(20));
    if (qobject_cast<CajaImagen*>(w))
        return QStringLiteral("a picture box");
    if (qobject_cast<Forma*>(w) || qobject_cast<Linea*>(w))
        return QStringLiteral("a shape");
    return QString::fromLatin1(w->metaObject()->className());
}

// Command that a release on `objeto` runs now, if `objeto` is the window or a caption of it.
template <class V>
int ComandoDeSoltar(V* v, QObject* objeto)
{
    // `v` is null when that window has no instance, and then nothing can be pressed in it.
    if (!v)
        return 0;
    bool mio = objeto == v;
    for (const auto& [i, lbl] : v->lblBotón)
        mio = mio || objeto == lbl;
    // bytBotonPulsado is one more than the button's index, with 0 for no button: a value of 3 is
    // looked up as lblBotón entry 2. The application's event filter runs before the window handles
    // the release, so the value left by the press is still there. If this window has no such
    // button, the answer is 0.
    const int n = bytBotonPulsado;
    return mio && n != 0 && v->lblBotón.count(n - 1) ? n : 0;
}

}  // namespace

// The same seed sets up the same generator, and the failure text quotes it so that a run can be
// repeated. For the trace it is enough that the variable is set; its value is not read.
Conductor::Conductor(quint32 s, long eventos)
    : rng(s), semilla(s), lngLimite(eventos), bolTraza(qEnvironmentVariableIsSet("TIROBEL_ESTRES_TRAZA"))
{
    manejadorPrevio = qInstallMessageHandler(Mensajes);
    // Installed on the application, so events of the program's windows pass through eventFilter
    // before their receivers see them.
    qApp->installEventFilter(this);
    // Links the program opens come to the slot abrir, found by its name, instead of starting a
    // browser or a mail program.
    for (const char* esquema : {"http", "https", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(esquema), this, "abrir");
    const QString pdf = carpeta.filePath(QStringLiteral("hoja.pdf"));
    // The program gets its printer from this function, so printing writes a PDF in the run's own
    // folder and no real printer is used. Every printer is given the same file name. The function
    // holds `this`, which is why the destructor has to replace it.
    EstablecerImpresora([this, pdf] {
        Contar(QStringLiteral("página impresa"));
        auto impresora = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
        impresora->setOutputFormat(QPrinter::PdfFormat);
        impresora->setOutputFileName(pdf);
        return impresora;
    });
}

// Undoes what the constructor set up outside the object. The printer function and the link
// handlers refer to this object, and would be left pointing at nothing if they outlived it.
Conductor::~Conductor()
{
    EstablecerImpresora({});
    for (const char* esquema : {"http", "https", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(esquema));
    qApp->removeEventFilter(this);
    qInstallMessageHandler(manejadorPrevio);
}

// Records only the scheme, so the tally has one entry for each kind of link.
void Conductor::abrir(const QUrl& url) { Contar(QStringLiteral("dirección abierta: ") + url.scheme()); }

// Returns an empty text when the run reached its limit without a failure, otherwise the text of
// the first failure.
QString Conductor::Ejecutar()
{
    InstalarAvisoDeCaida();
    // While a step waits in a nested event loop, such as that of a modal window, the timer that
    // started it does not fire again. Each level has its own timer, so that the next one can act
    // inside that loop.
    for (int k = 0; k < MaxNiveles; ++k) {
        auto* reloj = new QTimer(this);
        reloj->setInterval(0);
        connect(reloj, &QTimer::timeout, this, [this, k] { Tic(k); });
        relojes.push_back(reloj);
    }
    // Goes round once for each main window. When the limit is reached, UnPaso turns on the closing
    // mode, the window is closed, and this condition ends the run.
    while (strFallo.isEmpty() && lngEventos < lngLimite) {
        // A closed main window ends the program; the run starts it again.
        ++intArranques;
        bolTerminado = false;
        bolHaTranscrito = false;
        // These globals outlive the window. A button still held, or a transcription or drawing
        // still going when no window is left, would carry over into the next start.
        if (bytBotonPulsado != 0 || bolTranscribiendo || modKatakana::Dibujando())
            Fallar(QStringLiteral("the program ended with work in progress"));
        f = new frmPrincipal;
        f->show();
        if (!QTest::qWaitForWindowExposed(f))
            Fallar(QStringLiteral("the main window never showed"));
        // Checks the fresh window before any step has touched it. The stack is empty here, so it
        // is examined as a program at rest.
        Comprobar();
        if (!strFallo.isEmpty())
            break;
        for (QTimer* reloj : relojes)
            reloj->start();
        // From here the timers drive everything, through Tic, until the main window is closed or
        // Tic gives up.
        QApplication::exec();
        for (QTimer* reloj : relojes)
            reloj->stop();
        // Cerrar sets bolTerminado once the main window has really gone, and Tic sets it when it
        // forces the exit. An event loop that ends without either has been left by something else.
        if (!bolTerminado)
            Fallar(QStringLiteral("the event loop ended while the main window was open"));
        delete f;
        f = nullptr;
        // No event loop is running at this point, so objects waiting on deleteLater would stay
        // until the next one. They are destroyed now, before another main window is made.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return strFallo;
}

// Tells whether a new step may run while the step `m` is still under way.
bool Conductor::PuedeAnidar(const Marco& m) const
{
    // Only where the step under way waits on something it started: a modal window, a
    // popup menu or a drawing. Never inside the event processing of a press.
    // A window shown before the step began (one it uncovered by closing another) is not.
    const auto nueva = [&m](QWidget* w) { return w && w->property("serieEstres").toLongLong() > m.serie; };
    // eventFilter numbers windows as they show, and m.serie is the count when the step began. If
    // that was 7, a message box the step brings up gets 8 and lets another step in, while an older
    // window numbered 6 does not. A window without a number reads as 0. A drawing counts only if
    // it was not already going when the step began.
    return nueva(QApplication::activeModalWidget()) || nueva(QApplication::activePopupWidget())
           || (modKatakana::Dibujando() && !m.dibujando);
}

void Conductor::Tic(int nivel)
{
    // All the running timers fire, but only the one whose level equals the number of steps under
    // way may act. With two steps waiting, that is the timer of level 2.
    if (nivel != int(pila.size()) || bolTerminado || !f || nivel + 1 >= MaxNiveles)
        return;
    if (!pila.empty() && !PuedeAnidar(pila.back()))
        return;
    // Counts only the turns taken while closing, and so bounds the unwinding: a window that
    // refuses to close cannot keep the run going for ever.
    if (bolCerrando && ++lngTicsCierre > 20000) {
        // Something will not close: leave every loop, the checks have spoken already.
        Fallar(QStringLiteral("the run could not unwind"));
        // Marks the end as a known one, so that Comprobar stops looking at the window and Ejecutar
        // does not take the exit for an unexplained one.
        bolTerminado = true;
        QCoreApplication::quit();
        return;
    }
    // Between glyphs the user acts now and then, not at every one; and as a user's
    // events queue up, several may come between two glyphs.
    const bool entreGlifos = !pila.empty() && pila.back().serie == lngVentanasVistas;
    // No window has shown since the step below began, so what let this one in is the drawing. Six
    // turns in ten are passed over.
    if (entreGlifos && Prob(0.6))
        return;
    // One to three steps during a drawing, one otherwise. bolTerminado is looked at before each,
    // since the previous step may have closed the main window.
    for (int veces = entreGlifos ? 1 + Azar(3) : 1; veces > 0 && !bolTerminado; --veces)
        UnPaso(nivel);
}

// Takes one step from start to end: it goes on the stack, acts, comes off, and the program's state
// is checked.
void Conductor::UnPaso(int nivel)
{
    Marco m;
    // Taken before acting, so that windows the step brings up get higher numbers than this.
    m.serie = lngVentanasVistas;
    m.dibujando = modKatakana::Dibujando();
    if (m.dibujando)
        Contar(QStringLiteral("paso durante un dibujo"));
    if (nivel > 0)
        Contar(QStringLiteral("paso anidado, nivel %1").arg(nivel));
    pila.push_back(m);
    ++lngPasos;
    // Written before the step acts, so that a crash inside it is reported with its own number. The
    // fixed buffer and snprintf cut a text that is too long.
    std::snprintf(strDondeVa, sizeof strDondeVa, "seed %u, step %ld, level %d, events %ld", semilla, lngPasos, nivel,
                  lngEventos);
    if (bolCerrando)
        PasoCierre();
    else
        Paso();
    // Taken off before the check, so that Comprobar sees only the steps still waiting outside this
    // one. After a step of level 0 it sees an empty stack.
    pila.pop_back();
    Comprobar();
    // Steps already waiting below are not cut short: later turns use PasoCierre, which closes what
    // they wait on.
    if (lngEventos >= lngLimite)
        bolCerrando = true;
}

void Conductor::Paso()
{
    // An open popup comes first because it takes the input from every other window.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        CerrarPopup(popup);
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    // One step in twelve or so, with a modal window up, goes to PasoBloqueado instead of to that
    // window.
    if (modal && Prob(0.08)) {
        PasoBloqueado();
        return;
    }
    if (auto* caja = qobject_cast<QMessageBox*>(modal)) {
        Contestar(caja);
    } else if (auto* imprimir = qobject_cast<frmImprimir*>(modal)) {
        PasoImprimir(imprimir);
    } else if (auto* acerca = qobject_cast<frmAcerca*>(modal)) {
        PasoAcerca(acerca);
    } else if (auto* practica = qobject_cast<frmPractica*>(modal)) {
        PasoPractica(practica);
    } else if (auto* lista = qobject_cast<frmLista*>(modal)) {
        PasoLista(lista);
    } else if (auto* dialogo = qobject_cast<QFileDialog*>(modal)) {
        // "Guardar imagen…", reached by a click in the sheet's menu: the user thinks
        // better of it (its dialogs are tested on their own, and nothing is written here).
        Contar(QStringLiteral("diálogo de archivo"));
        Tecla(dialogo, Qt::Key_Escape, QStringLiteral("\x1b"));
    } else if (modal) {
        // Only the kinds of window handled above are expected, so any other one is a failure of
        // the run.
        Fallar(QStringLiteral("an unexpected modal window is up: %1").arg(modal->windowTitle()));
    } else if (frmFonética* fon = frmFonética::Instancia(); fon && fon->isVisible() && Prob(0.12)) {
        // This window is not modal, so it and the main window can both be used. It gets 12 steps
        // in 100 while it is visible, and the main window the rest.
        PasoFonetica(fon);
    } else {
        PasoPrincipal();
    }
}

// Closes one thing at a time, from the top down: popup, modal window, main window. Each turn looks
// again at what is up, so a click that misses or a window that stays is simply tried again.
void Conductor::PasoCierre()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (QWidget* popup = QApplication::activePopupWidget()) {
        Tecla(popup, Qt::Key_Escape, QStringLiteral("\x1b"));
    } else if (auto* caja = qobject_cast<QMessageBox*>(modal)) {
        Contestar(caja);
    } else if (auto* imprimir = qobject_cast<frmImprimir*>(modal)) {
        ClicEnBoton(imprimir, imprimir->shpBotón.at(5));
    } else if (auto* acerca = qobject_cast<frmAcerca*>(modal)) {
        ClicEnBoton(acerca, acerca->shpBotón.at(5));
    } else if (modal) {
        modal->close();
    } else if (pila.size() == 1 && !modKatakana::Dibujando() && !bolTranscribiendo) {
        // Reached only at level 0, with no drawing or transcription going, so the main window is
        // not closed under a step that is still waiting. Until then this turn does nothing.
        Anotar(QStringLiteral("close the main window: end of the run"));
        Cerrar(f);
    }
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): one branch per kind of step
void Conductor::PasoPrincipal()
{
    // Favours the check box while a drawing is going, a moment that the ordinary share of 60 in
    // 1000 would seldom hit.
    if (modKatakana::Dibujando() && Prob(0.3)) {
        ClicCasilla(f->chkSubtítulos);
        return;
    }
    // The bounds below add up, so each branch's share is the distance from the previous bound: `r
    // < 330` after `r < 210` gives 120 in 1000. Changing one bound also changes the share of the
    // branch after it.
    const int r = Azar(1000);
    if (r < 210) {
        // TRANSCRIBIR most, then the others; sometimes right on an edge.
        static const int botones[] = {0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4};
        // The repeats are the weights: button 0 has three of the eleven entries, the others two
        // each.
        ClicEnBoton(f, f->shpBotón.at(botones[Azar(std::size(botones))]));
    } else if (r < 330) {
        ClicAzar(f);
    } else if (r < 400) {
        ClicEnEtiqueta(f);
    } else if (r < 590) {
        TeclaNombre();
    } else if (r < 650) {
        NombreEntero();
    } else if (r < 700) {
        Pegar();
    } else if (r < 760) {
        ClicCasilla(f->chkSubtítulos);
    } else if (r < 840) {
        Desplazar();
    } else if (r < 860) {
        Etiqueta* partes[] = {f->lblCerrarPublicidad, f->lblPublicidad, f->imgPublicidad};
        Etiqueta* lbl = partes[Azar(3)];
        // The advertisement can be hidden, and the step then goes to some visible label, so that
        // it is not wasted.
        if (lbl->isVisible())
            Clic(lbl, QPoint(Azar(lbl->width()), Azar(lbl->height())), Prob(0.8) ? Qt::LeftButton : BotonAzar());
        else
            ClicEnEtiqueta(f);
    } else if (r < 875) {
        // Starts from the name box, so that Tab and Shift+Tab leave from a known place in the
        // focus order.
        EnfocarNombre();
        if (Prob(0.7))
            Tecla(f, Qt::Key_Tab, QStringLiteral("\t"));
        else
            Tecla(f, Qt::Key_Backtab, QStringLiteral("\t"), Qt::ShiftModifier);
    } else if (r < 905) {
        QWidget* forma = f->shpBotón.at(Azar(5));
        Clic(f, forma->geometry().center(), Prob(0.7) ? Qt::LeftButton : BotonAzar(), true);
    } else if (r < 935) {
        // The controls themselves; the right button brings up the context menus.
        QWidget* controles[] = {f->txtNombre,        f->picContenedor,    f->picDondeDibujar,
                                f->bdhPicContenedor, f->bdvPicContenedor, f->chkSubtítulos};
        QWidget* c = controles[Azar(std::size(controles))];
        if (c->isVisible() && c->width() > 0 && c->height() > 0)
            Clic(c, QPoint(Azar(c->width()), Azar(c->height())), Prob(0.3) ? Qt::RightButton : BotonAzar());
    } else if (r < 998) {
        // Space or Enter on whatever has the focus.
        if (Prob(0.5))
            Tecla(f, Qt::Key_Space, QStringLiteral(" "));
        else
            Tecla(f, Qt::Key_Return, QStringLiteral("\r"));
    } else {
        Anotar(QStringLiteral("close the main window"));
        // Two steps in 1000. Ejecutar then starts a new main window if events are left.
        Cerrar(f);
    }
}

// Gives the key code that goes with a character. Capitals and small letters share one: 'c' becomes
// 'C', two after 'A', hence Key_A + 2.
Qt::Key Conductor::TeclaDe(QChar c)
{
    const char16_t u = c.toUpper().unicode();
    if (u >= u'A' && u <= u'Z')
        return Qt::Key(Qt::Key_A + (u - u'A'));
    if (u >= u'0' && u <= u'9')
        return Qt::Key(Qt::Key_0 + (u - u'0'));
    if (u == u' ')
        return Qt::Key_Space;
    // Letters such as 'ñ' or 'á', and signs, end here. The character itself still travels as the
    // text of the key event.
    return Qt::Key_unknown;
}

// Out of 100: 70 left, 12 right, 12 middle, 3 back and 3 forward.
Qt::MouseButton Conductor::BotonAzar()
{
    const int r = Azar(100);
    if (r < 70)
        return Qt::LeftButton;
    if (r < 82)
        return Qt::RightButton;
    if (r < 94)
        return Qt::MiddleButton;
    return r < 97 ? Qt::BackButton : Qt::ForwardButton;
}

// Sends a whole click or double click at a point given in the control's own coordinates. A step
// must be on the stack, since its `comando` is cleared at the end.
void Conductor::Clic(QWidget* control, QPoint punto, Qt::MouseButton boton, bool doble)
{
    QWidget* ventana = control->window();
    // Handling the press can close and destroy the window, so the pointer is a guarded one and is
    // looked at again before each later event.
    QPointer<QWindow> w = ventana->windowHandle();
    if (!w)
        return;
    const QPoint p = control->mapTo(ventana, punto);
    // The second draw is made only when the first fails: 5 in 100 with Shift, and 3 in 100 of the
    // remaining 95 with Ctrl.
    const Qt::KeyboardModifiers mod = Prob(0.05)   ? Qt::ShiftModifier
                                      : Prob(0.03) ? Qt::ControlModifier
                                                   : Qt::NoModifier;
    // Looked up and noted before the press, because the control may be gone afterwards.
    QWidget* debajo = ventana->childAt(p);
    Anotar(QStringLiteral("%1 %2 at (%3, %4) of the %5, on %6")
               .arg(doble ? QStringLiteral("double-click") : QStringLiteral("click"))
               .arg(int(boton))
               .arg(p.x())
               .arg(p.y())
               .arg(NombreVentana(ventana), debajo ? Nombre(debajo) : QStringLiteral("its surface")));
    if (doble) {
        QTest::mouseDClick(w, boton, mod, p);
        Contar(QStringLiteral("doble clic"), 4);
    } else {
        QTest::mousePress(w, boton, mod, p);
        // Of 100 releases, 80 come where the press was, 12 anywhere in the window and 8 outside
        // it. In a window 600 wide, those last have x from -40 to -1 or from 600 to 639, and y
        // from 40 above the window to just under 40 below it.
        QPoint suelta = p;
        const int r = Azar(100);
        if (r < 12)
            suelta = QPoint(Azar(ventana->width()), Azar(ventana->height()));
        else if (r < 20)
            suelta = QPoint(Prob(0.5) ? -1 - Azar(40) : ventana->width() + Azar(40), Azar(ventana->height() + 80) - 40);
        long eventos = 2;
        if (w && suelta != p && Prob(0.4)) {
            QTest::mouseMove(w, suelta);
            ++eventos;
        }
        // QTest remembers the buttons held down from one call to the next. With no window left to
        // take the release, that record is cleared by hand, or the next click would carry a button
        // nobody holds.
        if (w)
            QTest::mouseRelease(w, boton, mod, suelta);
        else
            QTestPrivate::qtestMouseButtons = Qt::NoButton;  // the window went with the press
        Contar(QStringLiteral("clic"), eventos);
    }
    // The command that eventFilter noted holds only while these events are being handled, which is
    // when nested steps may check the program. Left in place, it would excuse a state that is no
    // longer under way.
    pila.back().comando = 0;
}

void Conductor::ClicAzar(QWidget* ventana)
{
    Clic(ventana, QPoint(Azar(ventana->width()), Azar(ventana->height())), BotonAzar(), Prob(0.03));
}

void Conductor::ClicEnBoton(QWidget* ventana, QWidget* forma)
{
    // Anywhere on the shape, its outline included; now and then right on an edge.
    const QRect g = forma->geometry();
    // The + 1 takes in the far outline: a shape at x 10 and 80 wide gives 10 to 90, one more than
    // QRect's right(), which is 89.
    int x = g.x() + Azar(g.width() + 1);
    int y = g.y() + Azar(g.height() + 1);
    // One click in five is moved onto one of the four edges, keeping the other coordinate as
    // drawn, since that is where a wrong comparison would show.
    if (Prob(0.2)) {
        const int r = Azar(4);
        if (r == 0)
            x = g.x();
        else if (r == 1)
            x = g.x() + g.width();
        else if (r == 2)
            y = g.y();
        else
            y = g.y() + g.height();
    }
    Clic(ventana, QPoint(x, y), Prob(0.8) ? Qt::LeftButton : BotonAzar(), Prob(0.02));
}

void Conductor::ClicEnEtiqueta(QWidget* ventana)
{
    QList<Etiqueta*> etiquetas;
    // Gathered afresh each time, as labels come and go. Those without width or height are left
    // out, because they offer no point to draw.
    for (Etiqueta* lbl : ventana->findChildren<Etiqueta*>())
        if (lbl->isVisible() && lbl->width() > 0 && lbl->height() > 0)
            etiquetas << lbl;
    if (etiquetas.isEmpty())
        return;
    Etiqueta* lbl = etiquetas.at(Azar(etiquetas.size()));
    Clic(lbl, QPoint(Azar(lbl->width()), Azar(lbl->height())), BotonAzar(), Prob(0.03));
}

// Sends the key to the window and not to a control, so it reaches whatever has the focus, as a
// real one does.
void Conductor::Tecla(QWidget* ventana, int tecla, const QString& texto, Qt::KeyboardModifiers mod)
{
    QPointer<QWindow> w = ventana->windowHandle();
    if (!w)
        return;
    // Single keys are noted only when tracing. Otherwise one long typed name would push the other
    // steps out of the short log.
    if (bolTraza)
        Anotar(QStringLiteral("key %1 \"%2\"").arg(tecla, 0, 16).arg(texto));
    QTest::sendKeyEvent(QTest::Click, w.data(), Qt::Key(tecla), texto, mod);
    Contar(QStringLiteral("tecla"), 1);
    pila.back().comando = 0;
}

void Conductor::Escape(QWidget* ventana)
{
    // The user brings the window to the front, as its title bar would, and presses
    // Escape there: it closes as VOLVER closes it.
    const QPointer<QWidget> v(ventana);
    // Taken now, because the window may no longer exist when the result is reported.
    const QString nombre = NombreVentana(ventana);
    if (QApplication::activeWindow() != ventana) {
        Anotar(QStringLiteral("activate the %1").arg(nombre));
        QApplication::setActiveWindow(ventana);
        Contar(QStringLiteral("ventana activada"), 1);
    }
    // Read before the key is sent. If the window could not be made the active one, the key still
    // goes out but its result is not judged.
    const bool activa = QApplication::activeWindow() == ventana;
    Anotar(QStringLiteral("Escape on the %1").arg(nombre));
    Tecla(ventana, Qt::Key_Escape, QStringLiteral("\x1b"));
    if (!activa)
        return;
    // A window destroyed by the key leaves `v` null, which counts as closed just as a hidden one
    // does.
    if (v && v->isVisible())
        Fallar(QStringLiteral("Escape left the %1 open").arg(nombre));
    else
        Contar(QStringLiteral("Escape cierra una ventana"));
}

void Conductor::Escribir(QWidget* ventana, const QString& texto)
{
    // One entry for the whole text, since Tecla does not note its keys unless tracing.
    Anotar(QStringLiteral("type \"%1\"").arg(texto));
    for (QChar c : texto)
        Tecla(ventana, TeclaDe(c), QString(c));
}

void Conductor::EnfocarNombre()
{
    // Clicks only when the focus is elsewhere, so an existing cursor position or selection is
    // kept. The point is random, so the cursor can land anywhere in the text.
    if (f->focusWidget() != f->txtNombre)
        Clic(f->txtNombre, QPoint(Azar(f->txtNombre->width()), Azar(f->txtNombre->height())), Qt::LeftButton);
}

void Conductor::TeclaNombre()
{
    // One time in ten the key goes to whatever has the focus, which need not be the name box.
    if (Prob(0.9))
        EnfocarNombre();
    const int r = Azar(100);
    if (r < 45) {
        const QChar c = Prob(0.15) ? QChar(u' ') : strLetras.at(Azar(strLetras.size()));
        Tecla(f, TeclaDe(c), QString(c));
    } else if (r < 60) {
        const QChar c = strRechazadas.at(Azar(strRechazadas.size()));
        Tecla(f, TeclaDe(c), QString(c));
    } else if (r < 70) {
        Tecla(f, Qt::Key_Backspace, QStringLiteral("\b"));
    } else if (r < 74) {
        Tecla(f, Qt::Key_Delete, QStringLiteral("\x7f"));
    } else if (r < 82) {
        static const Qt::Key flechas[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End};
        Tecla(f, flechas[Azar(4)], QString(), Prob(0.3) ? Qt::ShiftModifier : Qt::NoModifier);
    } else if (r < 93) {
        Anotar(QStringLiteral("Enter on \"%1\"").arg(f->txtNombre->text()));
        Tecla(f, Prob(0.8) ? Qt::Key_Return : Qt::Key_Enter, QStringLiteral("\r"));
    } else if (r < 96) {
        Tecla(f, Qt::Key_Escape, QStringLiteral("\x1b"));
    } else {
        // As the X server sends them, with their control characters: the box's editing
        // shortcuts (Ctrl+Shift+Z redoes), and two that the box refuses.
        static const Qt::Key teclas[] = {Qt::Key_V, Qt::Key_A, Qt::Key_C, Qt::Key_X, Qt::Key_Z, Qt::Key_B, Qt::Key_K};
        const int k = Azar(std::size(teclas));
        const Qt::KeyboardModifiers mod =
            teclas[k] == Qt::Key_Z && Prob(0.5) ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
        // Ctrl with a letter carries the letter's place in the alphabet as its text: for V, 21
        // places after A, that is code 22.
        Tecla(f, teclas[k], QString(QChar(teclas[k] - Qt::Key_A + 1)), mod);
    }
}

// Builds a name of exactly `maximo` characters with at most `blancos` blanks inside, besides a
// possible one at the start.
QString Conductor::NombreAzar(int maximo, int blancos)
{
    QString nombre;
    if (Prob(0.05))
        nombre += u' ';
    int puestos = 0;
    // Spreads the blanks along the name, reckoning about three characters to a piece: 5 blanks in
    // 60 characters give 5 / 20, a chance of 0.25 at each turn. For a maximo below 3 the whole
    // division gives 0, and max keeps the divisor at 1.
    const double pBlanco = double(blancos) / std::max(1, maximo / 3);
    while (nombre.size() < maximo) {
        if (puestos < blancos && !nombre.isEmpty() && Prob(pBlanco)) {
            nombre += u' ';
            ++puestos;
            continue;
        }
        QString trozo = lstTrozos.at(Azar(lstTrozos.size()));
        // One piece in ten goes all in capitals and one in ten with a capital first letter, so
        // capitals also turn up in the middle of words.
        const int r = Azar(10);
        if (r == 0)
            trozo = trozo.toUpper();
        else if (r == 1 && !trozo.isEmpty())
            trozo[0] = trozo[0].toUpper();
        nombre += trozo;
    }
    // The last piece may run over: 8 characters plus "Constantino" make 19, cut back to 10 if that
    // was the maximum.
    nombre.truncate(maximo);
    return nombre;
}

// Four kinds of text, equally likely: a name with one to three foreign pieces put in, foreign
// pieces alone, a text of many blanks, and a plain name.
QString Conductor::TextoAzar()
{
    switch (Azar(4)) {
    case 0: {
        QString t = NombreAzar(1 + Azar(60), Azar(5));
        // The + 1 lets a piece also go in after the last character.
        for (int k = 1 + Azar(3); k > 0; --k)
            t.insert(Azar(t.size() + 1), lstAjenos.at(Azar(lstAjenos.size())));
        return t;
    }
    case 1: {
        QString t;
        for (int k = 1 + Azar(40); k > 0; --k)
            t += lstAjenos.at(Azar(lstAjenos.size()));
        return t;
    }
    case 2: {
        // More than 29 blanks: more lines than the sheet holds.
        QString t = QStringLiteral("a");
        // Adds 30 to 44 pieces that each begin with a blank, so there are at least 30. One in five
        // is a blank alone, which puts two or more together.
        for (int k = 30 + Azar(15); k > 0; --k)
            t += Prob(0.8) ? QStringLiteral(" a") : QStringLiteral(" ");
        return t;
    }
    default:
        return NombreAzar(1 + Azar(100), Azar(30));
    }
}

void Conductor::NombreEntero()
{
    // Empties the box with keys alone: to the end, select back to the start, delete. The new name
    // then replaces the old one instead of joining it.
    EnfocarNombre();
    Tecla(f, Qt::Key_End, QString());
    Tecla(f, Qt::Key_Home, QString(), Qt::ShiftModifier);
    Tecla(f, Qt::Key_Backspace, QStringLiteral("\b"));
    Escribir(f, NombreAzar(1 + Azar(100), Azar(30)));
    if (Prob(0.75)) {
        Anotar(QStringLiteral("Enter on \"%1\"").arg(f->txtNombre->text()));
        Tecla(f, Qt::Key_Return, QStringLiteral("\r"));
    }
}

void Conductor::Pegar()
{
    const QString texto = TextoAzar();
    // Selecting everything first makes the pasted text replace what is there. Otherwise it goes in
    // at the cursor, or over whatever is selected.
    if (Prob(0.3)) {
        EnfocarNombre();
        Tecla(f, Qt::Key_End, QString());
        Tecla(f, Qt::Key_Home, QString(), Qt::ShiftModifier);
    }
    Anotar(QStringLiteral("paste \"%1\"").arg(texto));
    // Half the texts go straight into the box and half by way of the clipboard, so both ways in
    // are used.
    if (Prob(0.5)) {
        f->txtNombre->insert(texto);
    } else {
        QGuiApplication::clipboard()->setText(texto);
        f->txtNombre->paste();
    }
    Contar(QStringLiteral("texto pegado"), 1);
    if (Prob(0.4)) {
        EnfocarNombre();
        Anotar(QStringLiteral("Enter on \"%1\"").arg(f->txtNombre->text()));
        Tecla(f, Qt::Key_Return, QStringLiteral("\r"));
    }
}

void Conductor::ClicCasilla(QWidget* casilla)
{
    if (modKatakana::Dibujando())
        Contar(QStringLiteral("casilla durante un dibujo"));
    // Space works the check box only when it has the focus, so the keyboard is tried just in that
    // case.
    if (casilla->hasFocus() && Prob(0.2)) {
        Tecla(casilla->window(), Qt::Key_Space, QStringLiteral(" "));
        return;
    }
    QStyleOptionButton opcion;
    opcion.initFrom(casilla);
    // Asks the style where the tick box is drawn, as its place and size depend on it. Four clicks
    // in five aim at its centre, the others at any point of the control.
    const QRect marca = casilla->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opcion, casilla);
    const QPoint p = Prob(0.8) ? marca.center() : QPoint(Azar(casilla->width()), Azar(casilla->height()));
    Clic(casilla, p, Prob(0.85) ? Qt::LeftButton : BotonAzar());
}

void Conductor::Desplazar()
{
    QScrollBar* barra = Prob(0.5) ? f->bdhPicContenedor : f->bdvPicContenedor;
    QWidget* ventana = f;
    QPointer<QWindow> w = ventana->windowHandle();
    // A disabled bar cannot be dragged, so it gets a plain click, as do half the enabled ones.
    if (barra->isEnabled() && Prob(0.5) && w) {
        // Drag the thumb somewhere along the bar.
        QStyleOptionSlider opcion;
        // Filled in by hand because the scroll bar's own function for it is protected. The style
        // works out the thumb's place from these values.
        opcion.initFrom(barra);
        opcion.orientation = barra->orientation();
        opcion.minimum = barra->minimum();
        opcion.maximum = barra->maximum();
        opcion.sliderPosition = barra->sliderPosition();
        opcion.sliderValue = barra->value();
        opcion.singleStep = barra->singleStep();
        opcion.pageStep = barra->pageStep();
        const QRect asa =
            barra->style()->subControlRect(QStyle::CC_ScrollBar, &opcion, QStyle::SC_ScrollBarSlider, barra);
        const QPoint desde = barra->mapTo(ventana, asa.center());
        const QPoint hasta = barra->mapTo(ventana, QPoint(Azar(barra->width()), Azar(barra->height())));
        Anotar(QStringLiteral("drag the %1 bar from (%2, %3) to (%4, %5), Value %6")
                   .arg(barra->orientation() == Qt::Horizontal ? "horizontal" : "vertical")
                   .arg(desde.x())
                   .arg(desde.y())
                   .arg(hasta.x())
                   .arg(hasta.y())
                   .arg(barra->value()));
        // The window is looked at again before the move and the release, since handling the
        // previous event may have destroyed it.
        QTest::mousePress(w, Qt::LeftButton, {}, desde);
        if (w)
            QTest::mouseMove(w, hasta);
        if (w)
            QTest::mouseRelease(w, Qt::LeftButton, {}, hasta);
        Contar(QStringLiteral("barra arrastrada"), 3);
        pila.back().comando = 0;
    } else {
        Clic(barra, QPoint(Azar(barra->width()), Azar(barra->height())), Prob(0.8) ? Qt::LeftButton : BotonAzar());
    }
}

void Conductor::Cerrar(QWidget* ventana)
{
    // Closes the platform window, as the title bar's box does, so the program's own handling of
    // the close runs and may refuse it.
    QPointer<QWindow> w = ventana->windowHandle();
    if (!w)
        return;
    Anotar(QStringLiteral("close box of the %1").arg(NombreVentana(ventana)));
    // Decided before closing, because `ventana` may not exist afterwards.
    const bool principal = ventana == f;
    w->close();
    Contar(QStringLiteral("casilla de cierre"), 1);
    // A main window that refused to close is still visible, and the run goes on with it. One that
    // closed is only hidden: Ejecutar deletes it after the event loop ends.
    if (principal && !f->isVisible()) {
        bolTerminado = true;
        Contar(QStringLiteral("programa cerrado"));
    }
}

// Keeps two counts: how often each kind of thing happened, and the events sent, which Ejecutar's
// limit is measured against.
void Conductor::Contar(const QString& que, long eventos)
{
    ++cuentas[que];
    lngEventos += eventos;
}

void Conductor::Anotar(const QString& que)
{
    // The step under way is already on the stack, so its level is the size less one. Outside any
    // step this shows -1.
    registro.push_back(QStringLiteral("step %1, level %2: %3").arg(lngPasos).arg(int(pila.size()) - 1).arg(que));
    if (registro.size() > TamRegistro)
        registro.pop_front();
    if (bolTraza)
        qInfo().noquote() << registro.back();
}

void Conductor::Fallar(const QString& que)
{
    // Only the first failure is kept. Those that follow, while the run unwinds, are often its
    // consequences and would hide it.
    if (!strFallo.isEmpty())
        return;
    QString texto = QStringLiteral("seed %1, step %2, level %3, after %4 events: %5\nlast steps:")
                        .arg(semilla)
                        .arg(lngPasos)
                        .arg(int(pila.size()))
                        .arg(lngEventos)
                        .arg(que);
    for (const QString& linea : registro)
        texto += QStringLiteral("\n  ") + linea;
    strFallo = texto;
    qWarning().noquote() << texto;
    // Nothing is thrown or stopped here: the next turns close what is open, and Ejecutar returns
    // the text once its event loop has ended.
    bolCerrando = true;
}

bool Conductor::eventFilter(QObject* objeto, QEvent* e)
{
    // Numbers the windows as they show, so that a step knows which came up after it began.
    if (e->type() == QEvent::Show && objeto->isWidgetType() && static_cast<QWidget*>(objeto)->isWindow())
        objeto->setProperty("serieEstres", ++lngVentanasVistas);
    // Notes which command a release of the step under way starts (for P2).
    if (pila.empty() || !f)
        return false;
    // Stays 0 unless this event starts a command. The windows are asked in turn, and the first
    // that owns both the receiver and the pressed button settles it.
    int n = 0;
    if (e->type() == QEvent::MouseButtonRelease) {
        n = ComandoDeSoltar(f, objeto);
        if (!n)
            n = ComandoDeSoltar(frmFonética::Instancia(), objeto);
        if (!n)
            n = ComandoDeSoltar(frmImprimir::Instancia(), objeto);
        if (!n)
            n = ComandoDeSoltar(frmAcerca::Instancia(), objeto);
    } else if (e->type() == QEvent::KeyPress && objeto == f->txtNombre) {
        auto* tecla = static_cast<QKeyEvent*>(e);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter || tecla->text() == u'\r') {
            // Enter presses button 0 at its corner: a disabled one leaves the state as it is.
            n = EstaDesactivado(f, 0) ? bytBotonPulsado : 1;
            if (n < 1 || n > 5)
                n = 0;
        }
    }
    // Only a command found is written, so that later events of the same step do not wipe it. Clic
    // and Tecla clear it when their events are done.
    if (n)
        pila.back().comando = n;
    // Only watches: every event goes on to its receiver.
    return false;
}

void Conductor::Comprobar()
{
    if (!f || bolTerminado)
        return;
    // Looks from the innermost step outwards for the first command still being handled. With
    // commands 3 and 0 on the stack, the inner 0 is passed over and 3 is used.
    int pendiente = 0;
    for (auto m = pila.rbegin(); m != pila.rend() && !pendiente; ++m)
        pendiente = m->comando;
    // An empty stack tells Revisar that no step is under way. bolHaTranscrito goes in and comes
    // back updated, so each check builds on the one before, until Ejecutar resets it for a new
    // window.
    const Revision r = Revisar(f, pila.empty(), pendiente, bolHaTranscrito);
    bolHaTranscrito = r.haTranscrito;
    // Tallies what was really examined, so that the totals show whether the run reached each kind
    // of sheet and bar.
    if (r.hoja != Revision::Hoja::NoMirada)
        Contar(r.hoja == Revision::Hoja::Inicial    ? QStringLiteral("hoja comprobada: inicial")
               : r.hoja == Revision::Hoja::Dibujada ? QStringLiteral("hoja comprobada: dibujada")
                                                    : QStringLiteral("hoja comprobada: reiniciada"));
    if (r.barraVertical)
        Contar(QStringLiteral("barra comprobada: vertical"));
    if (r.barraHorizontal)
        Contar(QStringLiteral("barra comprobada: horizontal"));
    // Everything this check found goes into one text, because Fallar would ignore a second call.
    if (!r.fallos.isEmpty())
        Fallar(r.fallos.join(QStringLiteral("; ")));
}
