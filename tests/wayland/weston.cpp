/*
 * Starts weston as a client of the X server and drives it from outside. Input goes in through
 * xdotool; pixels come back from a grab of weston's X window. Window geometry comes from
 * weston-debug, requests from weston's log and the clipboard from wl-paste. The constructor has to
 * find the X window and see the panel before the other calls are of use, since clicks and captures
 * need that window's id. Weston, its clients and the program under test share one runtime folder,
 * by which Restos later finds those still alive. Positions are pixels of weston's output, counted
 * from the corner of its window.
 */
#include "tests/wayland/weston.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>

namespace modWeston {

namespace {

// Given to weston as the socket to create and to its clients as WAYLAND_DISPLAY, so both sides
// have to use this same name.
const char* const Socket = "wayland-tirobel";
const char* const ClaseWeston = "^Weston Compositor$";  // it names its window in _NET_WM_NAME only
constexpr int Ancho = 1024;                             // weston's output, in pixels
constexpr int Alto = 768;

using modEscritorio::Ejecutar;

QString Xdotool(const QStringList& argumentos) { return Ejecutar(QStringLiteral("xdotool"), argumentos); }

// Runs a client of the compositor to its end; its standard output.
QByteArray Cliente(const QProcessEnvironment& entorno, const QString& programa, const QStringList& argumentos,
                   bool* ok = nullptr)
{
    // Blocks for up to five seconds to start and five more to finish. A client that hangs is
    // killed and counts as failed, so a polling caller is held up but not for ever.
    QProcess p;
    p.setProcessEnvironment(entorno);
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(programa, argumentos);
    bool bien = p.waitForStarted(5000);
    if (bien && !p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished();
        bien = false;
    }
    if (ok)
        *ok = bien && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    // Whatever was printed is returned even after a failure; only `ok` tells an empty answer from
    // a failed run.
    return p.readAllStandardOutput();
}

// Reads four consecutive groups, from `primero` on, as two corners. The second corner lies just
// outside the area, while QRect's two-point constructor includes it, hence the one taken off:
// (397, 290) -> (883, 745) gives 486 by 455 pixels.
QRect Rectangulo(const QRegularExpressionMatch& m, int primero)
{
    const QPoint a(m.captured(primero).toInt(), m.captured(primero + 1).toInt());
    const QPoint b(m.captured(primero + 2).toInt(), m.captured(primero + 3).toInt());
    return QRect(a, b - QPoint(1, 1));
}

// The band of a title bar its marks lie across, in a screenshot: what is drawn on its
// background, the colour most of it shows.
class Barra {
public:
    Barra(const QImage& captura, const QRect& zona) : captura(captura), zona(zona)
    {
        // The background is found by counting, so the bar's colour need not be known beforehand.
        QHash<QRgb, int> colores;
        for (int y = zona.top(); y <= zona.bottom(); ++y)
            for (int x = zona.left(); x <= zona.right(); ++x)
                ++colores[captura.pixel(x, y)];
        // `fondo` starts at 0, which no opaque pixel equals, so its count is 0 and the first
        // colour looked at replaces it. On a tie the one met first stays.
        for (auto c = colores.cbegin(); c != colores.cend(); ++c)
            if (c.value() > colores.value(fondo))
                fondo = c.key();
    }

    // One channel more than 40 away from the background is enough, lighter or darker. With a
    // background channel of 220, a value of 180 is still background and 179 is ink, so faint
    // smoothing at the edges of a mark is ignored.
    bool Tinta(int x, int y) const
    {
        const QRgb p = captura.pixel(x, y);
        return std::abs(qRed(p) - qRed(fondo)) > 40 || std::abs(qGreen(p) - qGreen(fondo)) > 40
               || std::abs(qBlue(p) - qBlue(fondo)) > 40;
    }

    bool Columna(int x) const
    {
        for (int y = zona.top(); y <= zona.bottom(); ++y)
            if (Tinta(x, y))
                return true;
        return false;
    }

    // The marks, from the right: runs of inked columns at most two blank columns apart,
    // as their first and last column.
    QList<QPair<int, int>> Marcas() const
    {
        // With ink in columns 96 to 100 and in 93, the blanks 95 and 94 are bridged, and the third
        // blank in a row, 90, ends the mark as {93, 100}.
        QList<QPair<int, int>> marcas;
        for (int x = zona.right(); x >= zona.left();) {
            if (!Columna(x)) {
                --x;
                continue;
            }
            const int derecha = x;
            int izquierda = x;
            // `izquierda` moves only on inked columns, so the blanks that end a run are not part
            // of the mark.
            for (int blancas = 0; x >= zona.left() && blancas <= 2; --x) {
                blancas = Columna(x) ? 0 : blancas + 1;
                izquierda = blancas == 0 ? x : izquierda;
            }
            marcas.append({izquierda, derecha});
            // Back to just left of the mark, since the inner loop has run on past it. `izquierda`
            // is never right of `derecha`, so each round moves left and the scan ends.
            x = izquierda - 1;
        }
        return marcas;
    }

    // A mark by its shape, and the row across its middle: a low line (minimise), a box
    // with upright sides (maximise), a cross from its top left corner (close).
    QString Forma(int x0, int x1, int* medio) const
    {
        // Expects a range from Marcas: both its end columns hold ink, so `primera` and `ultima`
        // are set once the rows have been read.
        int primera = -1;
        int ultima = -1;
        int izquierda = 0;
        int derecha = 0;
        for (int y = zona.top(); y <= zona.bottom(); ++y) {
            bool fila = false;
            for (int x = x0; x <= x1 && !fila; ++x)
                fila = Tinta(x, y);
            primera = fila && primera < 0 ? y : primera;
            ultima = fila ? y : ultima;
            // Inked pixels in the two outermost columns, which tell upright sides from the tips of
            // a cross.
            izquierda += Tinta(x0, y);
            derecha += Tinta(x1, y);
        }
        *medio = (primera + ultima) / 2;
        // The line has to be tried first: one row high, it has ink at both ends and would pass for
        // a box too.
        const int alto = ultima - primera + 1;
        if (alto <= 3)
            return QStringLiteral("minimizar");
        // Each side may lack one pixel: a box 10 rows high needs 9 inked in both outer columns.
        if (izquierda >= alto - 1 && derecha >= alto - 1)
            return QStringLiteral("maximizar");
        if (Tinta(x0, primera) || Tinta(x0 + 1, primera))
            return QStringLiteral("cerrar");
        return QStringLiteral("?");
    }

private:
    // Held by reference, so the screenshot has to outlive this object.
    const QImage& captura;
    // Has to lie inside the screenshot, as pixels are read without a check; BotonesDeLaBarra makes
    // sure of it beforehand.
    const QRect zona;
    QRgb fondo = 0;
};

}  // namespace

// Each way out before the panel is seen leaves the reason in `error`; `valido` is set only at the
// end of the successful path.
Compositor::Compositor()
{
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    if (weston.isEmpty()) {
        error = QStringLiteral("weston is missing: install the Debian package weston");
        return;
    }
    // Entorno() points the home and XDG variables at these folders, so they have to exist before
    // weston or a client starts.
    for (const char* sub : {"run", "casa", "config", "datos", "cache"})
        if (!dir.isValid() || !QDir(dir.path()).mkpath(QString::fromLatin1(sub))) {
            error = QStringLiteral("no scratch folder");
            return;
        }
    // A runtime folder is expected to be open to its owner alone.
    QFile::setPermissions(Runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // No on-screen keyboard popping up over the windows whenever a text box has the focus.
    QFile ini(dir.filePath(QStringLiteral("weston.ini")));
    if (!ini.open(QIODevice::WriteOnly) || ini.write("[input-method]\npath=\n") < 0) {
        error = QStringLiteral("cannot write weston.ini");
        return;
    }
    ini.close();

    // Weston is itself a client of the X server, so it gets back the display variables that
    // Entorno() leaves out for the others. The Wayland one goes, since it names the socket weston
    // is about to create.
    const QProcessEnvironment sistema = QProcessEnvironment::systemEnvironment();
    QProcessEnvironment e = Entorno();
    for (const QString& nombre : {QStringLiteral("DISPLAY"), QStringLiteral("XAUTHORITY")})
        if (sistema.contains(nombre))
            e.insert(nombre, sistema.value(nombre));
    e.remove(QStringLiteral("WAYLAND_DISPLAY"));
    proceso.setProcessEnvironment(e);
    proceso.setStandardOutputFile(QProcess::nullDevice());
    proceso.setStandardErrorFile(dir.filePath(QStringLiteral("weston.err")));
    // The pixman renderer: no GPU needed, the same pixels on every machine. The debug
    // interface gives the scene graph, the log the protocol.
    proceso.start(weston, {QStringLiteral("--backend=x11-backend.so"), QStringLiteral("--use-pixman"),
                           QStringLiteral("--width=%1").arg(Ancho), QStringLiteral("--height=%1").arg(Alto),
                           QStringLiteral("--socket=") + QLatin1String(Socket), QStringLiteral("--idle-time=0"),
                           QStringLiteral("--config=") + ini.fileName(), QStringLiteral("--debug"),
                           QStringLiteral("--logger-scopes=log,proto"),
                           QStringLiteral("--log=") + dir.filePath(QStringLiteral("weston.log"))});
    if (!proceso.waitForStarted()) {
        error = QStringLiteral("weston did not start: ") + proceso.errorString();
        return;
    }
    // Up once its window is on the X server and its shell has put up the panel.
    const QDeadlineTimer plazo(15000);
    // Also left as soon as weston ends, so an early exit is reported without waiting out the time
    // limit.
    while (!plazo.hasExpired() && proceso.state() == QProcess::Running) {
        // Searched for again until it turns up, then kept; of several matches the first line is
        // taken.
        if (ventanaX.isEmpty())
            ventanaX = Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--class"),
                                QString::fromLatin1(ClaseWeston)})
                           .section(u'\n', 0, 0);
        // Escena() gives an empty list while weston cannot answer yet, so a panel in it proves
        // that clients can connect and that the shell has drawn.
        bool panel = false;
        if (!ventanaX.isEmpty())
            for (const Vista& v : Escena())
                panel = panel || v.rol == QLatin1String("panel");
        if (panel) {
            // Weston follows the pointer by its moves: it learns where it is when the
            // pointer enters its window, which it then does from outside.
            Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), ventanaX, QString::number(Ancho + 100),
                     QString::number(Alto + 100)});
            ApartarPuntero();
            // Teclas and Escribir name no window: their keys go to the X window that has the
            // focus, which has to be this one.
            Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), ventanaX});
            valido = true;
            return;
        }
        QThread::msleep(100);
    }
    // What it said, without the protocol.
    QFile log(dir.filePath(QStringLiteral("weston.log")));
    QStringList dicho;
    if (log.open(QIODevice::ReadOnly))
        while (!log.atEnd()) {
            const QString linea = QString::fromUtf8(log.readLine()).trimmed();
            if (!linea.contains(QLatin1String("[proto]")))
                dicho << linea;
        }
    // At most the last 20 lines: of 50, those from index 30 on; with fewer than 20, all of them.
    error = QStringLiteral("weston did not come up: ") + dicho.mid(qMax(0, int(dicho.size()) - 20)).join(u'\n');
}

Compositor::~Compositor() { Parar(); }

// Asks first and kills only after five seconds, which gives weston time to end its shell. Does
// nothing if weston never started or has already gone.
void Compositor::Parar()
{
    if (proceso.state() == QProcess::NotRunning)
        return;
    proceso.terminate();
    if (!proceso.waitForFinished(5000)) {
        proceso.kill();
        proceso.waitForFinished();
    }
}

// Built from nothing, with only PATH taken over, so the user's settings and desktop session do not
// reach the clients. DISPLAY is left out, and Qt is told to use Wayland.
QProcessEnvironment Compositor::Entorno() const
{
    QProcessEnvironment e;
    const QProcessEnvironment sistema = QProcessEnvironment::systemEnvironment();
    if (sistema.contains(QStringLiteral("PATH")))
        e.insert(QStringLiteral("PATH"), sistema.value(QStringLiteral("PATH")));
    e.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    e.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("casa")));
    e.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    e.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("datos")));
    e.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral("cache")));
    e.insert(QStringLiteral("XDG_RUNTIME_DIR"), Runtime());
    e.insert(QStringLiteral("WAYLAND_DISPLAY"), QLatin1String(Socket));
    e.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    // A socket path in the scratch folder in place of the session's real bus, so that clients do
    // not talk to the desktop's services.
    e.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
             QStringLiteral("unix:path=") + dir.filePath(QStringLiteral("sin-bus")));
    e.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    return e;
}

// A snapshot taken by a new weston-debug process at each call. A failed run gives an empty list,
// the same as a scene without views.
QList<Vista> Compositor::Escena() const
{
    bool ok = false;
    const QString texto =
        QString::fromUtf8(Cliente(Entorno(), QStringLiteral("weston-debug"), {QStringLiteral("scene-graph")}, &ok));
    if (!ok)
        return {};
    // View 0 (role xdg_toplevel, PID 18887, surface ID 16, top-level window 'T' of A, 0x56..):
    //         position: (397, 290) -> (883, 745)
    //         [opaque: (400, 320) -> (880, 742)]
    static const QRegularExpression vista(QStringLiteral(R"(^\s*View \d+ \(role ([^,]+), PID (\d+), (.*)\):$)"));
    // The app id is optional; a window without one still matches and is left with an empty
    // `appId`.
    static const QRegularExpression ventana(QStringLiteral(R"(top-level window '(.*)'(?: of (.*))?, 0x[0-9a-f]+$)"));
    static const QRegularExpression posicion(
        QStringLiteral(R"(^\s*position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\))"));
    static const QRegularExpression opaca(
        QStringLiteral(R"(^\s*\[opaque: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)\])"));
    QList<Vista> vistas;
    // A View line opens an entry, and the position and opaque lines after it fill in the last one
    // opened. Such lines ahead of the first View are skipped, as there is no entry to take them.
    for (const QString& linea : texto.split(u'\n')) {
        QRegularExpressionMatch m = vista.match(linea);
        if (m.hasMatch()) {
            Vista v;
            v.rol = m.captured(1);
            v.pid = m.captured(2).toLongLong();
            const QString descripcion = m.captured(3);
            const QRegularExpressionMatch w = ventana.match(descripcion);
            if (w.hasMatch()) {
                v.titulo = w.captured(1);
                v.appId = w.captured(2);
            } else if (descripcion.contains(QLatin1String("panel for output"))) {
                v.rol = QStringLiteral("panel");
            }
            vistas.append(v);
        } else if (!vistas.isEmpty() && (m = posicion.match(linea)).hasMatch()) {
            vistas.last().marco = Rectangulo(m, 1);
        } else if (!vistas.isEmpty() && (m = opaca.match(linea)).hasMatch()) {
            // The opaque part stands for the window's own area, without its drawn frame. In the
            // sample above, it starts 30 pixels below the top of the view, which is the height of
            // the title bar.
            vistas.last().cliente = Rectangulo(m, 1);
        }
    }
    return vistas;
}

Vista Compositor::Esperar(const QString& titulo, int ms, bool mostrada) const
{
    const QDeadlineTimer plazo(ms);
    // Looks at least once, however short the time given. The title is compared by its beginning,
    // and the first match in the scene's order is taken.
    do {
        Vista hallada;
        for (const Vista& v : Escena())
            if (hallada.rol.isEmpty() && v.rol == QLatin1String("xdg_toplevel") && v.titulo.startsWith(titulo))
                hallada = v;
        if (hallada.rol.isEmpty() != mostrada)
            return hallada;
        QThread::msleep(100);
    } while (!plazo.hasExpired());
    return Vista();
}

QImage Compositor::Captura() const
{
    QScreen* pantalla = QGuiApplication::primaryScreen();
    if (!pantalla || ventanaX.isEmpty())
        return QImage();
    // xdotool prints the id in decimal. The fixed format lets captures be compared pixel by pixel
    // with no alpha to consider.
    return pantalla->grabWindow(ventanaX.toULongLong()).toImage().convertToFormat(QImage::Format_RGB32);
}

void Compositor::Clic(QPoint punto, int boton) const
{
    const QString b = QString::number(boton);
    // One xdotool run for the whole click, so nothing comes between its steps. The pauses let the
    // pointer's arrival be noticed before the press, and keep the button down long enough to be
    // seen as a click.
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), ventanaX, QString::number(punto.x()),
             QString::number(punto.y()), QStringLiteral("sleep"), QStringLiteral("0.1"), QStringLiteral("mousedown"), b,
             QStringLiteral("sleep"), QStringLiteral("0.08"), QStringLiteral("mouseup"), b});
    QThread::msleep(50);
}

// Called after a click and before a capture, so that no highlight under the pointer alters the
// pixels compared.
void Compositor::ApartarPuntero() const
{
    // The middle of the panel, which no window covers and which shows no tooltip.
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), ventanaX, QString::number(Ancho / 2),
             QStringLiteral("12")});
}

void Compositor::Teclas(const QStringList& teclas) const
{
    // One run per key or chord, with a pause after it, so that each is dealt with before the next:
    // a selection has to be made before the paste that replaces it.
    for (const QString& t : teclas) {
        Xdotool({QStringLiteral("key"), t});
        QThread::msleep(100);
    }
}

void Compositor::Escribir(const QString& texto) const
{
    Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), texto});
}

void Compositor::Conmutar() const
{
    // Super is held while Tab is pressed and for a moment after, because weston's switcher makes
    // its choice when the modifier is released.
    Xdotool({QStringLiteral("keydown"), QStringLiteral("super"), QStringLiteral("key"), QStringLiteral("Tab"),
             QStringLiteral("sleep"), QStringLiteral("0.2"), QStringLiteral("keyup"), QStringLiteral("super")});
}

// Counts over the whole log, from weston's start and for every client. The number only grows, so
// callers note it before acting and wait for one more.
int Compositor::Peticiones(const QString& peticion) const
{
    QFile log(dir.filePath(QStringLiteral("weston.log")));
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    // [time][proto] client 0x55c66f463610 rq xdg_toplevel@20.set_maximized()
    const QByteArray llamada = '.' + peticion.toLatin1() + '(';
    int n = 0;
    while (!log.atEnd()) {
        const QByteArray linea = log.readLine();
        // The dot and the bracket around the name keep set_maximized from matching inside
        // unset_maximized.
        n += linea.contains(" rq xdg_toplevel@") && linea.contains(llamada);
    }
    return n;
}

bool Compositor::EsperarPeticiones(const QString& peticion, int n, int ms) const
{
    const QDeadlineTimer plazo(ms);
    // Met by `n` or more, so a request logged before the wait began counts as well.
    while (Peticiones(peticion) < n) {
        if (plazo.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

// wl-paste fails when the type is not on offer, which comes out as empty data, like an empty
// clipboard. Without --no-newline it could add a line end that was never copied.
QByteArray Compositor::Portapapeles(const QString& tipo) const
{
    bool ok = false;
    const QByteArray datos = Cliente(Entorno(), QStringLiteral("wl-paste"),
                                     {QStringLiteral("--no-newline"), QStringLiteral("--type"), tipo}, &ok);
    return ok ? datos : QByteArray();
}

bool Programa::Iniciar(const Compositor& compositor)
{
    if (!Arrancar(modEscritorio::RutaPrograma(), {}, compositor.Entorno()))
        return false;
    const QDeadlineTimer plazo(15000);
    // Gives up at once if the program ends. No sleep is needed here, as Esperar does the waiting,
    // up to 200 ms a round.
    while (!plazo.hasExpired() && Corriendo()) {
        const Vista v = compositor.Esperar(QStringLiteral("Tirobel -  Transcribe"), 200);
        // The process has to match too, so another program's window with the same title is not
        // taken for this one.
        if (v.pid == Pid())
            return true;
    }
    return false;
}

QStringList Restos(const QString& runtime)
{
    // Compared with whole entries of the environment, so a folder whose path merely begins the
    // same way does not match. Children inherit the variable, which is how weston's shell and
    // helpers are found too.
    const QByteArray marca = "XDG_RUNTIME_DIR=" + runtime.toLocal8Bit();
    QStringList restos;
    const QStringList pids =
        QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : pids) {
        QFile entorno(QStringLiteral("/proc/%1/environ").arg(pid));
        // A process that ended since the listing, or that belongs to another user, cannot be read
        // and is passed over.
        if (!entorno.open(QIODevice::ReadOnly) || !entorno.readAll().split('\0').contains(marca))
            continue;
        QFile orden(QStringLiteral("/proc/%1/cmdline").arg(pid));
        const QByteArray linea = orden.open(QIODevice::ReadOnly) ? orden.readAll().replace('\0', ' ') : QByteArray();
        restos << pid + u' ' + QString::fromLocal8Bit(linea).trimmed();
    }
    return restos;
}

QList<Boton> BotonesDeLaBarra(const QImage& captura, const Vista& ventana)
{
    // The title bar: the surface above the window's own area; the marks lie across the
    // middle of it.
    const QRect barra(ventana.marco.left(), ventana.marco.top(), ventana.marco.width(),
                      ventana.cliente.top() - ventana.marco.top());
    // A window without a drawn title bar, or with one partly off the output, gives no buttons.
    if (barra.height() < 10 || !captura.rect().contains(barra))
        return {};
    // A fifth is cut off at the top and at the bottom, which keeps the frame's edges out: a bar 30
    // pixels high leaves 18 rows.
    const Barra medio(captura, barra.adjusted(0, barra.height() / 5, 0, -barra.height() / 5));

    // Buttons: narrow marks at one pitch from the right end; the title's last word, or
    // the window's icon, ends them.
    QList<Boton> botones;
    int paso = 0;
    for (const auto& [x0, x1] : medio.Marcas()) {
        const int centro = (x0 + x1) / 2;
        const int distancia = botones.isEmpty() ? 0 : botones.last().centro.x() - centro;
        // The second mark sets the pitch: centres at 870 and 846 give 24, and the next has to lie
        // within 2 pixels of 822. If the second is more than two bar heights away, the pitch stays
        // 0 and the check below ends the list.
        if (botones.size() == 1 && distancia <= 2 * barra.height())
            paso = distancia;
        // In a bar 30 pixels high, a mark wider than 15 is no button. The first has no neighbour,
        // so only its width is checked.
        if (x1 - x0 + 1 > barra.height() / 2 || (!botones.isEmpty() && std::abs(distancia - paso) > 2))
            break;
        int fila = 0;
        const QString tipo = medio.Forma(x0, x1, &fila);
        botones.append({tipo, QPoint(centro, fila)});
    }
    return botones;
}

}  // namespace modWeston
