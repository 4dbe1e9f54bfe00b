// The design's colours whatever the desktop: every window, the sheet, the copied picture
// and the saved page come out pixel for pixel the same under a dark palette, another
// style and a real dark desktop theme (qt6ct) as under a plain light desktop; and the
// controls the design gives no colours have the toolkit's own, disabled look included.
//
// Each desktop is a run of this program of its own, as the program's start makes it:
// the environment is read when the application is made.
#include "platform/apariencia.h"
#include "platform/plataforma.h"
#include "platform/traduccion.h"
#include "windows/frmAcerca.h"
#include "windows/frmFonetica.h"
#include "windows/frmImprimir.h"
#include "windows/frmPrincipal.h"
#include "windows/impresion.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

const char* const VariableSalida = "TIROBEL_TEMAS_SALIDA";
const char* const VariableOscura = "TIROBEL_TEMAS_PALETA_OSCURA";

// clazy:excludeall=non-pod-global-static (constant texts from QStringLiteral: nothing is built at start-up)
// Four lines, wider and taller than the viewport: both scroll bars come up.
const QString strNombreLargo = QStringLiteral("Guillermo Constantino Llorente Martorell");

QPalette PaletaOscura()
{
    QPalette p;
    const QColor fondo(0x35, 0x35, 0x35);
    const QColor base(0x2A, 0x2A, 0x2A);
    const QColor texto(0xEE, 0xEE, 0xEE);
    for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (auto rol : {QPalette::Window, QPalette::Button, QPalette::Mid, QPalette::Midlight})
            p.setColor(grupo, rol, fondo);
        for (auto rol : {QPalette::Base, QPalette::AlternateBase, QPalette::ToolTipBase, QPalette::Dark})
            p.setColor(grupo, rol, base);
        for (auto rol : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText,
                         QPalette::BrightText, QPalette::HighlightedText})
            p.setColor(grupo, rol, grupo == QPalette::Disabled ? QColor(0x77, 0x77, 0x77) : texto);
        p.setColor(grupo, QPalette::Light, QColor(0x50, 0x50, 0x50));
        p.setColor(grupo, QPalette::Shadow, Qt::black);
        p.setColor(grupo, QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    }
    return p;
}

void Esperar(int ms)
{
    QEventLoop bucle;
    QTimer::singleShot(ms, &bucle, &QEventLoop::quit);
    bucle.exec();
}

bool bolFallo = false;

void Guardar(const QDir& dir, const QString& nombre, const QImage& imagen)
{
    if (imagen.isNull() || !imagen.convertToFormat(QImage::Format_RGB32).save(dir.filePath(nombre + ".png"))) {
        std::fprintf(stderr, "cannot draw %s\n", qPrintable(nombre));
        bolFallo = true;
    }
}

QImage Ver(QWidget* w) { return w ? w->grab().toImage() : QImage(); }

// The message box shown by `mostrar`, drawn while it is up and then closed.
QImage Caja(const std::function<void()>& mostrar)
{
    QImage vista;
    QTimer reloj;
    reloj.setInterval(20);
    QObject::connect(&reloj, &QTimer::timeout, &reloj, [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caja || !caja->isVisible() || !vista.isNull())
            return;
        vista = Ver(caja);
        caja->done(0);
    });
    reloj.start();
    mostrar();
    return vista;
}

// Everything the program shows, each as a picture in `carpeta`; the page as a PDF file.
int Dibujar(const QString& carpeta)
{
    const QDir dir(carpeta);
    // A caret that blinks would make two runs differ.
    QApplication::setCursorFlashTime(0);
    auto* principal = new frmPrincipal;
    principal->show();
    if (!QTest::qWaitForWindowExposed(principal))
        return 1;
    Esperar(50);  // a desktop theme applies its settings from the event loop
    Guardar(dir, "principal-inicio", Ver(principal));

    principal->txtNombre->setText(strNombreLargo);
    principal->Transcribir();
    principal->tmrPublicidad->stop();  // the banner's frames change with time
    Esperar(50);
    Guardar(dir, "principal", Ver(principal));
    principal->bdhPicContenedor->setFocus(Qt::TabFocusReason);
    Esperar(20);
    Guardar(dir, "principal-foco-barra", Ver(principal));
    principal->picContenedor->setFocus(Qt::TabFocusReason);
    Esperar(20);
    Guardar(dir, "principal-foco-vista", Ver(principal));
    principal->txtNombre->setFocus(Qt::TabFocusReason);

    Guardar(dir, "hoja", principal->picDondeDibujar->Image());
    principal->CopiarAlPortapapeles();
    Guardar(dir, "portapapeles", QGuiApplication::clipboard()->image());
    const QString pdf = dir.filePath(QStringLiteral("pagina.pdf"));
    modVarios::EstablecerImpresora([pdf] {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(pdf);
        return p;
    });
    modVarios::ImprimirImagen(1, 2);

    frmFonética::Mostrar();
    Esperar(20);
    Guardar(dir, "fonetica", Ver(frmFonética::Instancia()));
    frmFonética::Instancia()->close();

    auto* imprimir = new frmImprimir(principal);
    imprimir->show();
    Esperar(20);
    Guardar(dir, "imprimir", Ver(imprimir));
    imprimir->close();

    auto* acerca = new frmAcerca(principal);
    acerca->show();
    Esperar(20);
    Guardar(dir, "acerca", Ver(acerca));
    acerca->close();

    Guardar(dir, "aviso", Caja([principal] {
                modPlataforma::Aviso(principal, QStringLiteral("Error al transcribir"), QStringLiteral("Un aviso."));
            }));
    Guardar(dir, "pregunta", Caja([principal] {
                modPlataforma::Pregunta(principal, QStringLiteral("Tirobel"), QStringLiteral("¿Una pregunta?"));
            }));
    delete principal;
    return bolFallo ? 1 : 0;
}

// Pixels that differ; pictures of different sizes differ everywhere.
qint64 Distintos(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return qMax<qint64>(1, qint64(a.width()) * a.height() + qint64(b.width()) * b.height());
    const QImage pa = a.convertToFormat(QImage::Format_RGB32);
    const QImage pb = b.convertToFormat(QImage::Format_RGB32);
    qint64 n = 0;
    for (int y = 0; y < pa.height(); ++y)
        for (int x = 0; x < pa.width(); ++x)
            n += pa.pixel(x, y) != pb.pixel(x, y);
    return n;
}

QString RutaQt6ct()
{
    return QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platformthemes/libqt6ct.so");
}

}  // namespace

class PruebaTemas : public QObject {
    Q_OBJECT

    QTemporaryDir carpeta;
    QString claro;

    // Runs the drawing with `variables` (NAME=value) in a folder of its own; what the
    // desktop had given before the program's set-up, in `antes`.
    QString Ejecutar(const QString& nombre, const QStringList& variables)
    {
        QString destino = carpeta.filePath(nombre);
        QDir().mkpath(destino);
        QProcess p;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", VariableOscura})
            entorno.remove(QString::fromLatin1(v));
        entorno.insert(QString::fromLatin1(VariableSalida), destino);
        entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (const QString& v : variables)
            entorno.insert(v.section(u'=', 0, 0), v.section(u'=', 1));
        p.setProcessEnvironment(entorno);
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(QCoreApplication::applicationFilePath(), {});
        if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return QString();
        return destino;
    }

    static QString Antes(const QString& dir)
    {
        QFile f(QDir(dir).filePath(QStringLiteral("antes.txt")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    static QImage Pagina(const QString& dir)
    {
        // Beside the folder, not among the pictures it is compared by.
        const QString prefijo = dir + QStringLiteral("-pagina");
        QProcess p;
        p.start(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                 QDir(dir).filePath(QStringLiteral("pagina.pdf")), prefijo});
        p.waitForFinished(60000);
        return QImage(prefijo + QStringLiteral(".png"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(carpeta.isValid());
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty(),
                 "pdftoppm is missing: install the Debian package poppler-utils");
        claro = Ejecutar(QStringLiteral("claro"), {});
        QVERIFY2(!claro.isEmpty(), "the drawing under the plain desktop failed");
    }

    void igualQueEnClaro_data()
    {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QString>("antes");  // what the desktop had set, seen before the set-up

        QTest::newRow("dark palette and the Windows style before set-up")
            << QStringList{QString::fromLatin1(VariableOscura) + "=1"} << "estilo=windows ventana=#353535";
        QTest::newRow("QT_STYLE_OVERRIDE=Windows") << QStringList{"QT_STYLE_OVERRIDE=Windows"} << "estilo=windows";
        // A real desktop theme: qt6ct with its dark colour scheme, the Windows style, a style
        // sheet for the scroll bars and a font of its own.
        QTest::newRow("qt6ct dark") << QStringList{"QT_QPA_PLATFORMTHEME=qt6ct", "XDG_CONFIG_HOME=qt6ct"}
                                    << "estilo=qt6ct-style";
    }

    void igualQueEnClaro()
    {
        QFETCH(QStringList, variables);
        QFETCH(QString, antes);
        for (QString& v : variables) {
            if (v != QLatin1String("XDG_CONFIG_HOME=qt6ct"))
                continue;
            if (!QFile::exists(RutaQt6ct()))
                QSKIP("qt6ct's platform theme is not installed (Debian package qt6ct)");
            const QString config = carpeta.filePath(QStringLiteral("config"));
            QDir().mkpath(config + QStringLiteral("/qt6ct"));
            QFile f(config + QStringLiteral("/qt6ct/qt6ct.conf"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[Appearance]\n"
                    "color_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
                    "custom_palette=true\n"
                    "style=Windows\n"
                    "[Fonts]\n"
                    "general=\"DejaVu Serif,13,-1,5,50,0,0,0,0,0\"\n"
                    "[Interface]\n"
                    "stylesheets=/usr/share/qt6ct/qss/scrollbar-simple.qss\n");
            f.close();
            v = QStringLiteral("XDG_CONFIG_HOME=") + config;
        }
        const QString dir = Ejecutar(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'), variables);
        QVERIFY2(!dir.isEmpty(), "the drawing failed");
        // The desktop did reach the program: what is compared is not two light runs.
        for (const QString& visto : antes.split(u' '))
            QVERIFY2(Antes(dir).split(u' ').contains(visto), qPrintable(Antes(dir)));

        const QStringList pngs = QDir(claro).entryList({QStringLiteral("*.png")}, QDir::Files);
        QCOMPARE(pngs.size(), 11);
        for (const QString& png : pngs) {
            const QImage a(QDir(claro).filePath(png));
            const QImage b(QDir(dir).filePath(png));
            const qint64 n = Distintos(a, b);
            QVERIFY2(n == 0, qPrintable(QStringLiteral("%1: %2 pixels differ").arg(png).arg(n)));
        }
        const QImage paginaClara = Pagina(claro);
        const QImage pagina = Pagina(dir);
        QVERIFY(!paginaClara.isNull());
        QCOMPARE(Distintos(paginaClara, pagina), 0);
    }

    void coloresDelDisenoEnClaro()
    {
        // The light run shows the design's colours: the blank sheet and the clipboard
        // picture are white, the window lavender, the glyphs black.
        const QImage hoja = QImage(QDir(claro).filePath("hoja.png")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(QColor(hoja.pixel(hoja.width() - 1, hoja.height() - 1)), QColor(Qt::white));
        int negros = 0;
        for (int y = 0; y < hoja.height(); ++y)
            for (int x = 0; x < hoja.width(); ++x)
                negros += hoja.pixel(x, y) == qRgb(0, 0, 0);
        QVERIFY(negros > 1000);
        const QImage principal = QImage(QDir(claro).filePath("principal.png"));
        QCOMPARE(QColor(principal.pixel(2, principal.height() - 2)), QColor(0xF0, 0xF0, 0xFF));
    }
};

int main(int argc, char** argv)
{
    const QByteArray salida = qgetenv(VariableSalida);
    if (!salida.isEmpty()) {
        // The program's own start, with what a desktop may have done before it.
        modPlataforma::PrepararEscritorio();
        QApplication app(argc, argv);
        if (qEnvironmentVariableIsSet(VariableOscura)) {
            QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
            QApplication::setPalette(PaletaOscura());
        }
        QFile antes(QDir(QString::fromLocal8Bit(salida)).filePath(QStringLiteral("antes.txt")));
        if (antes.open(QIODevice::WriteOnly))
            antes.write(QStringLiteral("estilo=%1 ventana=%2")
                            .arg(QApplication::style()->name(), QApplication::palette().color(QPalette::Window).name())
                            .toUtf8());
        antes.close();
        modPlataforma::InstalarAspecto();
        modPlataforma::InstalarTraduccion();
        return Dibujar(QString::fromLocal8Bit(salida));
    }
    QCoreApplication app(argc, argv);
    PruebaTemas prueba;
    return QTest::qExec(&prueba, argc, argv);
}

#include "tst_temas.moc"
