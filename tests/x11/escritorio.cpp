/*
 * Gives the tests an X server and the means to act on it. The test binary runs itself again under
 * xvfb-run, and that inner process drives windows through command line tools run as children,
 * reading pixels back through Qt's screen. Waiting is done by polling against a deadline with
 * sleeps, not by an event loop, so the state of a child has to be asked for explicitly. Escritorio
 * supplies directories and an environment, Proceso runs a program and keeps its error output, and
 * the destructors stop the children still running.
 */
#include "tests/x11/escritorio.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QRandomGenerator>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <cstdio>
#include <cstring>

namespace modEscritorio {

namespace {

// Does two jobs: its presence tells a process that it is the one inside xvfb-run, and its value is
// the path of the file that process must create.
const char* const VariableMarca = "TIROBEL_XVFB_MARCA";

// With permisos left empty the file keeps the mode it was created with. An existing file is
// emptied first.
bool EscribirFichero(const QString& ruta, const QByteArray& texto, QFile::Permissions permisos = {})
{
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(texto) != texto.size())
        return false;
    f.close();
    return permisos == QFile::Permissions{} || f.setPermissions(permisos);
}

// Coordinates are those of the compared picture, and the edge pixels of a rectangle count as
// inside it.
bool Ignorado(const QList<QRect>& ignorar, int x, int y)
{
    for (const QRect& r : ignorar)
        if (r.contains(x, y))
            return true;
    return false;
}

// Judges each channel by itself and leaves alpha out. With umbral 10, (100, 100, 100) is close to
// (110, 90, 100) but not to (111, 100, 100).
bool Cerca(QRgb a, QRgb b, int umbral)
{
    return std::abs(qRed(a) - qRed(b)) <= umbral && std::abs(qGreen(a) - qGreen(b)) <= umbral
           && std::abs(qBlue(a) - qBlue(b)) <= umbral;
}

}  // namespace

// Returns -1 in a process that is to go on and run Qt Test itself, and otherwise the exit code to
// finish with. In a normal run the binary passes here twice: first as the launcher, without the
// marker variable, then inside xvfb-run with it set.
int BajoXvfb(int argc, char** argv)
{
    // Qt Test lists the functions or the rows and exits before any of them runs.
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "-functions") == 0 || qstrcmp(argv[i], "-datatags") == 0) {
            // Listing needs no window, so it works on a machine with no X server.
            qputenv("QT_QPA_PLATFORM", "offscreen");
            return -1;
        }
    const QByteArray marca = qgetenv(VariableMarca);
    if (!marca.isEmpty()) {
        // Tells the launcher below that the server came up and the tests ran.
        EscribirFichero(QString::fromLocal8Bit(marca), "1");
        // This process takes its screenshots on the X server at one pixel a pixel.
        qputenv("QT_QPA_PLATFORM", "xcb");
        for (const char* v : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING",
                              "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE"})
            qunsetenv(v);
        return -1;
    }

    // Created after the returns above, so it exists only in the launcher. A process may hold one
    // application object at a time, and the process that runs the tests needs a graphical one.
    QCoreApplication app(argc, argv);
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfbRun.isEmpty()) {
        std::printf("SKIP: xvfb-run is not installed (Debian package xvfb): no X server to test on\n");
        return CodigoOmitida;
    }
    QTemporaryDir dir;
    const QString rutaMarca = dir.filePath(QStringLiteral("marca"));
    const QString errores = dir.filePath(QStringLiteral("xvfb.log"));
    QStringList argumentos = {QStringLiteral("-a"),
                              QStringLiteral("-e"),
                              errores,
                              QStringLiteral("-s"),
                              QStringLiteral("-screen 0 1280x1024x24 -dpi 96"),
                              QCoreApplication::applicationFilePath()};
    // Hands on the options for Qt Test; the first argument is dropped because the program's full
    // path already stands in its place.
    argumentos += QCoreApplication::arguments().mid(1);

    // xvfb-run -a picks a free display and tries the next one when it was taken meanwhile;
    // a server that still fails (several test programs started at once) is tried again.
    int codigo = 0;
    for (int intento = 0; intento < 4; ++intento) {
        QProcess xvfb;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QString::fromLatin1(VariableMarca), rutaMarca);
        xvfb.setProcessEnvironment(entorno);
        // The output of the inner tests appears as the launcher's own.
        xvfb.setProcessChannelMode(QProcess::ForwardedChannels);
        xvfb.start(xvfbRun, argumentos);
        if (!xvfb.waitForStarted()) {
            std::printf("SKIP: xvfb-run could not be started: %s\n", qPrintable(xvfb.errorString()));
            return CodigoOmitida;
        }
        // No time limit: the default of 30 seconds could cut off a long test run.
        xvfb.waitForFinished(-1);
        codigo = xvfb.exitStatus() == QProcess::NormalExit ? xvfb.exitCode() : 1;
        // The marker file, not the exit code, tells a failed test from a failed server. If the
        // inner process ends with 3 and the file exists, 3 is returned at once; if the file is
        // missing, the same 3 leads to another try.
        if (QFile::exists(rutaMarca))
            return codigo == CodigoOmitida ? 1 : codigo;  // a failure is never taken for a skip
        // Waits between 200 and 999 ms, at random, so that test programs that failed together do
        // not all try again together.
        QThread::msleep(200 + QRandomGenerator::global()->bounded(800));
    }
    QFile log(errores);
    const QByteArray porQue = log.open(QIODevice::ReadOnly) ? log.readAll().trimmed() : QByteArray();
    std::printf("SKIP: no X server could be started (xvfb-run exited with %d) %s\n", codigo, porQue.constData());
    return CodigoOmitida;
}

// Returns the trimmed standard output even when the tool failed, so a caller that must know has to
// pass ok. The limit ms applies to the start and to the run separately, so a call may take nearly
// twice as long before the kill.
QString Ejecutar(const QString& programa, const QStringList& argumentos, bool* ok, int ms)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(programa, argumentos);
    bool bien = p.waitForStarted(ms);
    if (bien && !p.waitForFinished(ms)) {
        p.kill();
        // Waits for the killed process to be gone before QProcess is destroyed.
        p.waitForFinished();
        bien = false;
    }
    bien = bien && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (ok)
        *ok = bien;
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// xdotool reads titulo as a regular expression. The search is made at least once, even with ms at
// 0, and a null string means that no visible window matched in time.
QString EsperarVentana(const QString& titulo, int ms)
{
    const QDeadlineTimer plazo(ms);
    do {
        bool ok = false;
        const QString ids = Ejecutar(
            QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), titulo}, &ok);
        // When several windows match, the first id listed is used.
        if (ok && !ids.isEmpty())
            return ids.section(u'\n', 0, 0);
        QThread::msleep(50);
    } while (!plazo.hasExpired());
    return QString();
}

// The point is relative to the window's top left corner. All the strokes go in a single xdotool
// run, so no process has to start between a press and its release.
void Clic(const QString& ventana, QPoint punto, int veces)
{
    // Held for a moment, as a hand holds it: a press and a release that reach a drawn
    // button in one batch run no command (the release is handled while the press is
    // still sinking the button).
    QStringList argumentos = {QStringLiteral("mousemove"), QStringLiteral("--window"), ventana,
                              QString::number(punto.x()), QString::number(punto.y())};
    // With veces at 2, the second press comes about 0.11 s after the first: 0.08 held and 0.03
    // released.
    for (int i = 0; i < veces; ++i)
        argumentos << QStringLiteral("mousedown") << QStringLiteral("1") << QStringLiteral("sleep")
                   << QStringLiteral("0.08") << QStringLiteral("mouseup") << QStringLiteral("1")
                   << QStringLiteral("sleep") << QStringLiteral("0.03");
    Ejecutar(QStringLiteral("xdotool"), argumentos);
}

// The point is in screen coordinates and no window is named, since the second click may land on
// whatever lay beneath the first window. The presses are about 0.18 s apart, which has to stay
// within the double-click interval of the program under test.
void DobleClicEnPantalla(QPoint punto)
{
    // The first release may close the window under the pointer: the second press comes
    // late enough for the X server to have taken it away, as a person's would.
    Ejecutar(QStringLiteral("xdotool"),
             {QStringLiteral("mousemove"), QString::number(punto.x()), QString::number(punto.y()),
              QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("sleep"), QStringLiteral("0.08"),
              QStringLiteral("mouseup"), QStringLiteral("1"), QStringLiteral("sleep"), QStringLiteral("0.1"),
              QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("sleep"), QStringLiteral("0.08"),
              QStringLiteral("mouseup"), QStringLiteral("1")});
}

// Gives the position on the screen and the size without the window manager's frame, or a null
// rectangle when xwininfo fails.
QRect Geometria(const QString& ventana)
{
    bool ok = false;
    const QString info = Ejecutar(QStringLiteral("xwininfo"), {QStringLiteral("-id"), ventana}, &ok);
    if (!ok)
        return QRect();
    const QStringList lineas = info.split(QLatin1Char('\n'));
    // Finds the first line that starts with the field and a colon, so "Width: 640" gives 640. The
    // lines are trimmed first because xwininfo indents them. A field that is not there gives 0.
    const auto valor = [&lineas](const char* campo) {
        const QString prefijo = QLatin1String(campo) + QLatin1Char(':');
        for (const QString& linea : lineas) {
            const QString limpia = linea.trimmed();
            if (limpia.startsWith(prefijo))
                return limpia.mid(prefijo.size()).trimmed().toInt();
        }
        return 0;
    };
    return QRect(valor("Absolute upper-left X"), valor("Absolute upper-left Y"), valor("Width"), valor("Height"));
}

// Sent without --sync, so the window may not have moved yet when this returns.
void Mover(const QString& ventana, QPoint punto)
{
    Ejecutar(QStringLiteral("xdotool"),
             {QStringLiteral("windowmove"), ventana, QString::number(punto.x()), QString::number(punto.y())});
}

// Viewable means that the window and all its ancestors are mapped; one hidden behind another
// window still counts.
bool Visible(const QString& ventana)
{
    bool ok = false;
    const QString info = Ejecutar(QStringLiteral("xwininfo"), {QStringLiteral("-id"), ventana}, &ok);
    return ok && info.contains(QStringLiteral("Map State: IsViewable"));
}

// Writes *marco only on success. The property's order differs from that of QMargins, which takes
// left, top, right, bottom: "1, 1, 22, 4" becomes QMargins(1, 22, 1, 4).
bool Marco(const QString& ventana, QMargins* marco)
{
    bool ok = false;
    const QString valor =
        Ejecutar(QStringLiteral("xprop"), {QStringLiteral("-id"), ventana, QStringLiteral("_NET_FRAME_EXTENTS")}, &ok);
    // _NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom
    const QStringList n = valor.section(u'=', 1).split(u',', Qt::SkipEmptyParts);
    // A window without the property makes xprop print a line with no equals sign, which leaves the
    // list empty.
    if (!ok || n.size() != 4)
        return false;
    *marco = QMargins(n[0].trimmed().toInt(), n[2].trimmed().toInt(), n[1].trimmed().toInt(), n[3].trimmed().toInt());
    return true;
}

void Escribir(const QString& ventana, const QString& texto)
{
    // The typing below names no window and goes to the one with the focus, so --sync waits until
    // this one has it.
    Ejecutar(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), ventana});
    // A letter the keymap lacks (é, ñ) is typed on a spare key that xdotool maps to it
    // for the stroke; a busy program may read the keymap after it is put back and lose
    // the letter. Such letters go one at a time, held long enough to be read.
    qsizetype desde = 0;
    // Each round takes a whole run of ASCII characters or a single other one: "José Pi" is typed
    // as "Jos", "é" and " Pi", the middle one with the long delay.
    while (desde < texto.size()) {
        const bool ascii = texto.at(desde).unicode() < 0x80;
        qsizetype hasta = desde + 1;
        while (ascii && hasta < texto.size() && texto.at(hasta).unicode() < 0x80)
            ++hasta;
        Ejecutar(QStringLiteral("xdotool"),
                 {QStringLiteral("type"), QStringLiteral("--delay"), QString::fromLatin1(ascii ? "15" : "300"),
                  texto.mid(desde, hasta - desde)});
        desde = hasta;
    }
}

// The key goes to whichever window has the focus, so focusing and pressing are chained in one
// xdotool run, with --sync between them.
void Tecla(const QString& ventana, const QString& tecla)
{
    Ejecutar(QStringLiteral("xdotool"),
             {QStringLiteral("windowfocus"), QStringLiteral("--sync"), ventana, QStringLiteral("key"), tecla});
}

// The test functions of one binary share the X server, so the pointer stays where an earlier click
// left it, and a program started beneath it could draw itself as hovered.
void ApartarPuntero()
{
    Ejecutar(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
}

// Needs a QGuiApplication in this process, and gives a null picture when there is no screen. The
// fixed format drops alpha, so screenshots compare by colour alone.
QImage Captura(const QString& ventana)
{
    QScreen* pantalla = QGuiApplication::primaryScreen();
    if (!pantalla)
        return QImage();
    // The id has to be decimal, as xdotool prints it. Text that is not a decimal number converts
    // to 0, which grabWindow() takes as the whole screen.
    return pantalla->grabWindow(ventana.toULongLong()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Saves into the working directory, replacing a picture of the same name, and prints the path only
// once the picture has been written.
void Guardar(const QImage& imagen, const QString& nombre)
{
    const QString ruta = QDir::current().filePath(nombre + QStringLiteral(".png"));
    if (imagen.save(ruta))
        std::printf("picture kept in %s\n", qPrintable(ruta));
}

// Returns a null picture if the window has not settled when ms runs out.
QImage CapturaQuieta(const QString& ventana, const QList<QRect>& ignorar, int ms)
{
    // Three screenshots alike over a third of a second.
    const QDeadlineTimer plazo(ms);
    QImage antes = Captura(ventana);
    int iguales = 0;
    while (!plazo.hasExpired()) {
        QThread::msleep(150);
        QImage ahora = Captura(ventana);
        // Two equal comparisons in a row mean three equal screenshots, and one difference starts
        // the count again. The null check matters because two null pictures have the same size and
        // no differing pixels, so they would pass for a still window.
        iguales = !ahora.isNull() && PixelesDistintos(antes, ahora, 0, ignorar) == 0 ? iguales + 1 : 0;
        if (iguales == 2)
            return ahora;
        antes = ahora;
    }
    return QImage();
}

// Returns the whole window as soon as one pixel within zona differs from antes, or a null picture
// at the deadline. The change may still be under way then, so a caller that needs the finished
// drawing goes on to CapturaQuieta().
QImage EsperarCambio(const QString& ventana, const QRect& zona, const QImage& antes, int ms)
{
    const QImage vista = antes.copy(zona);
    const QDeadlineTimer plazo(ms);
    do {
        QImage ahora = Captura(ventana);
        // copy() gives a picture of the size of zona even where it reaches beyond the window. If
        // antes was null, the first screenshot taken counts as a change.
        if (!ahora.isNull() && PixelesDistintos(ahora.copy(zona), vista, 0) > 0)
            return ahora;
        QThread::msleep(50);
    } while (!plazo.hasExpired());
    return QImage();
}

qint64 PixelesDistintos(const QImage& a, const QImage& b, int umbral, const QList<QRect>& ignorar)
{
    // Pictures of unlike size give the sum of both areas, and at least 1: 10x10 against 10x12
    // gives 220. A result of 0 therefore implies equal sizes.
    if (a.size() != b.size())
        return qMax<qint64>(1, qint64(a.width()) * a.height() + qint64(b.width()) * b.height());
    // The loop reads each line as an array of QRgb, which holds only for a format of 32 bits a
    // pixel.
    const QImage pa = a.convertToFormat(QImage::Format_RGB32);
    const QImage pb = b.convertToFormat(QImage::Format_RGB32);
    qint64 n = 0;
    for (int y = 0; y < pa.height(); ++y) {
        const auto* la = reinterpret_cast<const QRgb*>(pa.constScanLine(y));
        const auto* lb = reinterpret_cast<const QRgb*>(pb.constScanLine(y));
        // The ignored areas are searched only for pixels that differ, so equal pictures cost no
        // search.
        for (int x = 0; x < pa.width(); ++x)
            n += !Cerca(la[x], lb[x], umbral) && !Ignorado(ignorar, x, y);
    }
    return n;
}

// Compares oro with the part of the screenshot whose top left corner is desde; nothing outside
// that part is looked at.
qint64 PixelesDistintosEn(const QImage& captura, QPoint desde, const QImage& oro, int umbral)
{
    const QImage c = captura.convertToFormat(QImage::Format_RGB32);
    const QImage o = oro.convertToFormat(QImage::Format_RGB32);
    qint64 n = 0;
    for (int y = 0; y < o.height(); ++y)
        for (int x = 0; x < o.width(); ++x) {
            const QPoint p = desde + QPoint(x, y);
            // A pixel of oro that falls outside the screenshot counts as different, and the test
            // comes first because pixel() needs a valid position. A 10x10 oro placed at x 95 of a
            // screenshot 100 wide has 5 columns outside, so the result is at least 50.
            n += !c.rect().contains(p) || !Cerca(c.pixel(p), o.pixel(x, y), umbral);
        }
    return n;
}

namespace {

// Returns the bytes as they come, whereas Ejecutar() would decode and trim them. An empty result
// may mean an empty selection, a type its owner does not offer, or a failure.
QByteArray LeerSeleccion(const QString& seleccion, const QString& tipo)
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
                {QStringLiteral("-selection"), seleccion, QStringLiteral("-t"), tipo, QStringLiteral("-o")});
    // The limit is needed because xclip waits for the selection's owner to answer, and an owner
    // that is busy may not.
    if (!xclip.waitForStarted() || !xclip.waitForFinished(10000)) {
        xclip.kill();
        xclip.waitForFinished();
        return QByteArray();
    }
    return xclip.exitCode() == 0 ? xclip.readAllStandardOutput() : QByteArray();
}

}  // namespace

QByteArray Portapapeles(const QString& tipo) { return LeerSeleccion(QStringLiteral("clipboard"), tipo); }

// Makes another process the owner of a selection, so that a test can paste text that comes from
// outside the program. valido turns true only once the same text has been read back.
TextoAjeno::TextoAjeno(const QString& seleccion, const QString& texto)
{
    // In the foreground (-quiet), so that it is this process's child and ends with it.
    xclip.setStandardOutputFile(QProcess::nullDevice());
    xclip.setStandardErrorFile(QProcess::nullDevice());
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-quiet"), QStringLiteral("-selection"), seleccion,
                                          QStringLiteral("-t"), QStringLiteral("UTF8_STRING"), QStringLiteral("-i")});
    if (!xclip.waitForStarted())
        return;
    // Nothing runs this process's event loop meanwhile: the text is written out here.
    xclip.write(texto.toUtf8());
    xclip.waitForBytesWritten(3000);
    // xclip reads its input to the end before it offers the text, so without this it would go on
    // waiting.
    xclip.closeWriteChannel();
    const QDeadlineTimer plazo(5000);
    // Starting xclip does not mean that it owns the selection yet; until it does, a reader gets
    // the previous contents or nothing.
    while (!valido && !plazo.hasExpired() && xclip.state() == QProcess::Running) {
        valido = LeerSeleccion(seleccion, QStringLiteral("UTF8_STRING")) == texto.toUtf8();
        if (!valido)
            QThread::msleep(50);
    }
}

// An X selection lives in the process that owns it, so the text can no longer be pasted from here
// once xclip has ended.
TextoAjeno::~TextoAjeno()
{
    if (xclip.state() == QProcess::NotRunning)
        return;
    xclip.terminate();
    if (!xclip.waitForFinished(3000)) {
        xclip.kill();
        xclip.waitForFinished();
    }
}

// Builds a home whose handler for mail and web addresses is a shell script. The script appends
// each address to registro.txt, where Registradas() finds it, so a test can see what the program
// asked to open without a browser or mail program.
Escritorio::Escritorio()
{
    if (!dir.isValid())
        return;
    for (const char* sub : {"casa", "datos/applications", "config", "cache", "run", "sistema/datos", "sistema/config"})
        if (!QDir(dir.path()).mkpath(QString::fromLatin1(sub)))
            return;
    // The runtime directory must be accessible to its owner alone, as the XDG base directory rules
    // ask.
    QFile::setPermissions(Ruta(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const QString guion = Ruta(QStringLiteral("registro.sh"));
    const QByteArray registro = Ruta(QStringLiteral("registro.txt")).toUtf8();
    // The chain stops at the first file that cannot be written, and valido then ends up false. The
    // script needs its execute permission because the desktop entry runs it directly, with the
    // address in place of %u.
    valido =
        EscribirFichero(guion,
                        "#!/bin/sh\n"
                        "# Records the address it is asked to open, one a line.\n"
                        "printf '%s\\n' \"$1\" >> '"
                            + registro + "'\n",
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)
        && EscribirFichero(Ruta(QStringLiteral("datos/applications/registro.desktop")),
                           "[Desktop Entry]\n"
                           "Type=Application\n"
                           "Name=Registro\n"
                           "Exec="
                               + guion.toUtf8()
                               + " %u\n"
                                 "MimeType=x-scheme-handler/mailto;x-scheme-handler/https;x-scheme-handler/http;\n"
                                 "NoDisplay=true\n")
        && EscribirFichero(Ruta(QStringLiteral("config/mimeapps.list")), "[Default Applications]\n"
                                                                         "x-scheme-handler/mailto=registro.desktop\n"
                                                                         "x-scheme-handler/https=registro.desktop\n"
                                                                         "x-scheme-handler/http=registro.desktop\n");
}

// Starts from an empty environment instead of a copy, so that settings of the surrounding session
// do not reach the program under test.
QProcessEnvironment Escritorio::Entorno() const
{
    const QProcessEnvironment sistema = QProcessEnvironment::systemEnvironment();
    QProcessEnvironment e;
    // The display and its authority file have to be passed on, or the program could not connect to
    // the X server of the tests.
    for (const QString& nombre : {QStringLiteral("PATH"), QStringLiteral("DISPLAY"), QStringLiteral("XAUTHORITY")})
        if (sistema.contains(nombre))
            e.insert(nombre, sistema.value(nombre));
    e.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    e.insert(QStringLiteral("HOME"), Ruta(QStringLiteral("casa")));
    e.insert(QStringLiteral("XDG_DATA_HOME"), Ruta(QStringLiteral("datos")));
    e.insert(QStringLiteral("XDG_CONFIG_HOME"), Ruta(QStringLiteral("config")));
    e.insert(QStringLiteral("XDG_CACHE_HOME"), Ruta(QStringLiteral("cache")));
    e.insert(QStringLiteral("XDG_RUNTIME_DIR"), Ruta(QStringLiteral("run")));
    // The system's own handlers stay out: only ours can answer.
    e.insert(QStringLiteral("XDG_DATA_DIRS"), Ruta(QStringLiteral("sistema/datos")));
    e.insert(QStringLiteral("XDG_CONFIG_DIRS"), Ruta(QStringLiteral("sistema/config")));
    // xdg-open asks no desktop of its own and no session bus, and uses mimeapps.list.
    e.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("X-Generic"));
    e.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("x11"));
    // The constructor creates nothing at this path, so a connection to the bus fails; with the
    // variable unset, a library might look for a bus elsewhere.
    e.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
             QStringLiteral("unix:path=") + Ruta(QStringLiteral("sin-bus")));
    e.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return e;
}

// Lists the addresses in the order they were recorded. The script creates the file on its first
// call, so a missing file means an empty list.
QStringList Escritorio::Registradas() const
{
    QFile f(Ruta(QStringLiteral("registro.txt")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// Returns what has been recorded at the deadline, which may be fewer than n, so the caller still
// has to check the size. With n at 0 it returns at once and does not show that nothing will be
// opened later.
QStringList Escritorio::EsperarRegistradas(int n, int ms) const
{
    const QDeadlineTimer plazo(ms);
    QStringList r = Registradas();
    while (r.size() < n && !plazo.hasExpired()) {
        QThread::msleep(50);
        r = Registradas();
    }
    return r;
}

// Returns from the constructor only when openbox manages the screen or has failed to. In the
// second case error holds the reason, ready for a failure message.
GestorVentanas::GestorVentanas()
{
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (openbox.isEmpty()) {
        error = QStringLiteral("openbox is missing: install the Debian package openbox");
        return;
    }
    // The same three variables as in Escritorio::Entorno() pass through; the home and
    // configuration are scratch ones, so a user's own openbox settings have no effect.
    QProcessEnvironment e;
    for (const QString& nombre : {QStringLiteral("PATH"), QStringLiteral("DISPLAY"), QStringLiteral("XAUTHORITY")})
        if (QProcessEnvironment::systemEnvironment().contains(nombre))
            e.insert(nombre, QProcessEnvironment::systemEnvironment().value(nombre));
    e.insert(QStringLiteral("HOME"), dir.path());
    e.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    e.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
             QStringLiteral("unix:path=") + dir.filePath(QStringLiteral("sin-bus")));
    proceso.setProcessEnvironment(e);
    proceso.setStandardOutputFile(QProcess::nullDevice());
    proceso.setStandardErrorFile(dir.filePath(QStringLiteral("openbox.log")));
    proceso.start(openbox, {QStringLiteral("--sm-disable")});
    if (!proceso.waitForStarted()) {
        error = QStringLiteral("openbox did not start: ") + proceso.errorString();
        return;
    }
    // A window manager that has taken over the screen names its check window on the root.
    const QDeadlineTimer plazo(10000);
    while (!plazo.hasExpired() && proceso.state() == QProcess::Running) {
        // xprop prints "window id" only when the property is set; before that it reports that
        // there is none.
        if (Ejecutar(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                .contains(QStringLiteral("window id"))) {
            valido = true;
            return;
        }
        QThread::msleep(50);
    }
    // Reached both when the time runs out and when openbox ends early.
    error = QStringLiteral("openbox did not take over the screen");
}

// An X screen accepts one window manager at a time, so this one has to be gone before another can
// start.
GestorVentanas::~GestorVentanas()
{
    if (proceso.state() == QProcess::NotRunning)
        return;
    proceso.terminate();
    if (!proceso.waitForFinished(3000)) {
        proceso.kill();
        proceso.waitForFinished();
    }
}

// Stops the program while proceso still exists, which gives it the chance to close in order; the
// destructor of QProcess would kill it outright.
Proceso::~Proceso() { Parar(); }

// Reuses the object for another run. A false result leaves pid at 0, which Acabado() and Informe()
// read as never started.
bool Proceso::Arrancar(const QString& ejecutable, const QStringList& argumentos, const QProcessEnvironment& entorno)
{
    // Has to come before the flag is cleared, since stopping a program that is still running sets
    // parado.
    Parar();
    parado = false;
    pid = 0;
    proceso.setProcessEnvironment(entorno);
    proceso.setStandardOutputFile(QProcess::nullDevice());
    // The file is emptied at each start, so Salida() tells only of the latest run.
    proceso.setStandardErrorFile(salida.filePath(QStringLiteral("stderr.txt")));
    proceso.start(ejecutable, argumentos);
    if (!proceso.waitForStarted())
        return false;
    pid = proceso.processId();
    return true;
}

bool Proceso::Corriendo()
{
    // QProcess learns of the end from its event loop, which no test runs while it waits.
    if (proceso.state() != QProcess::NotRunning)
        proceso.waitForFinished(0);
    return proceso.state() != QProcess::NotRunning;
}

// True only for a program that started and then ended without Parar(). One that could not be
// started has not ended in this sense.
bool Proceso::Acabado() { return pid != 0 && !parado && !Corriendo(); }

// Returns -1 both when the program is still running after ms and when a signal ended it;
// Corriendo() tells the two apart. It needs a successful Arrancar() first.
int Proceso::EsperarFin(int ms)
{
    if (Corriendo() && !proceso.waitForFinished(ms))
        return -1;
    return proceso.exitStatus() == QProcess::NormalExit ? proceso.exitCode() : -1;
}

// Standard error goes to a file and not to a pipe, so it can be read at any moment, even while the
// program runs, and reading it takes nothing away.
QString Proceso::Salida() const
{
    QFile f(salida.filePath(QStringLiteral("stderr.txt")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString Proceso::Informe()
{
    QString estado;
    // The order of the cases matters. Corriendo() lets QProcess notice the end before the exit
    // status is read, and parado is looked at before the status because a program stopped by
    // SIGTERM would otherwise be reported as killed by signal 15.
    if (pid == 0) {
        estado = QStringLiteral("the program could not be started: ") + proceso.errorString();
    } else if (Corriendo()) {
        estado = QStringLiteral("the program is still running");
    } else if (parado) {
        estado = QStringLiteral("the program was stopped by the test");
    } else if (proceso.exitStatus() == QProcess::NormalExit) {
        estado = QStringLiteral("the program exited with code %1").arg(proceso.exitCode());
    } else {
        // On Unix QProcess keeps the number of the signal that ended the process as its
        // exit code.
        const int senal = proceso.exitCode();
        // Gives the name without its prefix, or null for a number it does not know. Signal 11 thus
        // reads "killed by signal 11 (SIGSEGV, Segmentation fault)".
        const char* nombre = sigabbrev_np(senal);
        estado = QStringLiteral("the program was killed by signal %1").arg(senal);
        if (nombre)
            estado +=
                QStringLiteral(" (SIG%1, %2)").arg(QLatin1String(nombre), QString::fromLocal8Bit(strsignal(senal)));
    }
    // The end of a long error output is where it says what went wrong.
    constexpr qsizetype Maximo = 6000;
    QString errores = Salida().trimmed();
    if (errores.isEmpty())
        return estado + QStringLiteral("; it wrote nothing on standard error");
    // Of 6500 characters the last 6000 are kept, with three dots in front.
    if (errores.size() > Maximo)
        errores = QStringLiteral("...") + errores.right(Maximo);
    return estado + QStringLiteral("; its standard error:\n") + errores;
}

void Proceso::Parar()
{
    // One that has ended by itself keeps its own exit status.
    if (!Corriendo())
        return;
    // Set only for a program found running, so that Acabado() and Informe() do not take the end
    // that follows for one of its own.
    parado = true;
    // Asks with SIGTERM and allows 3 seconds to close before the kill.
    proceso.terminate();
    if (!proceso.waitForFinished(3000)) {
        proceso.kill();
        proceso.waitForFinished();
    }
}

// Succeeds only when the main window is visible. On false, the program may have failed to start,
// ended early or still be running without its window; Informe() says which.
bool Programa::Iniciar(const QProcessEnvironment& entorno, const QStringList& argumentos, const QString& ejecutable)
{
    // Cleared first, so that a failed start does not leave the id of an earlier window.
    ventana.clear();
    if (!Arrancar(ejecutable, argumentos, entorno))
        return false;
    const QDeadlineTimer plazo(15000);
    // Searches in slices of 500 ms and checks the program between them, so one that dies at
    // startup is noticed in about half a second and not after the full 15.
    while (ventana.isEmpty() && !plazo.hasExpired() && Corriendo())
        ventana = EsperarVentana(QStringLiteral("^Tirobel -  Transcribe"), 500);
    return !ventana.isEmpty();
}

// The path is fixed when the tests are compiled, through a macro that has to expand to a string
// literal.
QString RutaPrograma() { return QStringLiteral(TIROBEL_PROGRAMA); }

}  // namespace modEscritorio
