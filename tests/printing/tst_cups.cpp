// Printing the page on the print system as the system has it: a real CUPS scheduler
// started by the test with a configuration, socket, spool and logs of its own, with a
// queue that writes the PDF it gets into the test's folder, one that rejects jobs, one
// stopped, one that refuses the document, and none marked default; and a print
// server that accepts and never answers, while the window must keep answering.
#include "platform/plataforma.h"
#include "platform/traduccion.h"
#include "tests/common/contestador.h"
#include "tests/common/cups.h"
#include "tests/common/imprimir.h"
#include "tests/common/pdf.h"
#include "tests/common/progreso.h"
#include "transcription/alfabeto.h"
#include "windows/frmPractica.h"
#include "windows/impresion.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace modVarios;

namespace {

// clazy:excludeall=non-pod-global-static (constant texts from QStringLiteral: nothing is built at start-up)
const QString strNombre = QStringLiteral("Takemura");  // 2640 × 1095 twips: margins 9 and 14 cm

// Where the queue that accepts writes what it gets.
QString Salida(const Planificador& cups) { return cups.Ruta(QStringLiteral("salida/acepta.pdf")); }

// The queues of these tests: one that writes the PDF it gets into the test's folder, one
// that rejects jobs, one stopped, one that refuses the document. Empty when they are
// there; otherwise why not.
QString PrepararColas(const Planificador& cups)
{
    const QString ppd = QStringLiteral(PPD_PRUEBA);
    // A queue that takes no PDF: its one filter reads X bitmaps, which nothing makes
    // out of a PDF, so the scheduler refuses the document.
    QFile original(ppd);
    if (!original.open(QIODevice::ReadOnly))
        return QStringLiteral("no %1").arg(ppd);
    const QString sinPdf = cups.Ruta(QStringLiteral("sin-pdf.ppd"));
    cups.Escribir(QStringLiteral("sin-pdf.ppd"), QString::fromLatin1(original.readAll())
                                                     .replace(QStringLiteral("\"application/pdf 0 gziptoany\""),
                                                              QStringLiteral("\"image/x-bitmap 0 gziptoany\"")));
    QDir().mkpath(cups.Ruta(QStringLiteral("salida")));
    const QString nulo = QStringLiteral("file:///dev/null");
    const bool listo = cups.AnadirCola("acepta", "file://" + Salida(cups), ppd) && cups.AnadirCola("rechaza", nulo, ppd)
                       && cups.AnadirCola("parada", nulo, ppd) && cups.AnadirCola("niega", nulo, sinPdf)
                       && cups.Orden("cupsreject", {"rechaza"}) == 0 && cups.Orden("cupsdisable", {"parada"}) == 0;
    return listo ? QString() : QStringLiteral("the queues could not be made: %1").arg(cups.Registro());
}

// Accepts connections and never answers, as a print server that hangs.
class ServidorMudo : public QLocalServer {
    Q_OBJECT
public:
    explicit ServidorMudo(const QString& ruta)
    {
        QLocalServer::removeServer(ruta);
        listen(ruta);
        connect(this, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* s = nextPendingConnection())
                s->setParent(this);
        });
    }
};

// Answers the system's print dialog: picks `cola`, or cancels when it is empty.
class Elector : public QObject {
    Q_OBJECT
public:
    explicit Elector(const QString& cola) : cola(cola)
    {
        reloj.setInterval(5);
        connect(&reloj, &QTimer::timeout, this, [this] { mirar(); });
        reloj.start();
    }
    int vistos = 0;
    QString titulo;
    QStringList botones, colas;

private:
    void mirar()
    {
        auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible() || d->property("contestado").toBool())
            return;
        d->setProperty("contestado", true);
        ++vistos;
        titulo = d->windowTitle();
        auto* caja = d->findChild<QDialogButtonBox*>();
        for (QAbstractButton* b : caja ? caja->buttons() : QList<QAbstractButton*>())
            botones << b->text();
        auto* lista = d->findChild<QComboBox*>(QStringLiteral("printers"));
        for (int k = 0; lista && k < lista->count(); ++k)
            colas << lista->itemText(k);
        if (cola.isEmpty() || !lista || !caja) {
            d->reject();
            return;
        }
        lista->setCurrentIndex(lista->findText(cola));
        caja->button(QDialogButtonBox::Ok)->click();
    }
    QString cola;
    QTimer reloj;
};

// Waits for the queue's device to hold a whole PDF document.
bool EsperarPdf(const QString& archivo)
{
    QElapsedTimer reloj;
    reloj.start();
    while (reloj.elapsed() < 20000) {
        QFile f(archivo);
        if (f.open(QIODevice::ReadOnly) && f.readAll().trimmed().endsWith("%%EOF"))
            return true;
        QTest::qWait(50);
    }
    return false;
}

}  // namespace

class PruebaCups : public QObject {
    Q_OBJECT

    Planificador cups;
    QString porQueNo;
    frmPrincipal* f = nullptr;

    QString Mudo() const { return QDir(cups.raiz()).filePath(QStringLiteral("../mudo.sock")); }

private slots:
    void initTestCase()
    {
        porQueNo = cups.Arrancar();
        if (porQueNo.isEmpty())
            porQueNo = PrepararColas(cups);
        // Before Qt's printing asks anything.
        cups.Usar();
        QVERIFY(modPlataforma::InstalarTraduccion());
    }

    void cleanupTestCase() { cups.Parar(); }

    void init()
    {
        EstablecerImpresora({});
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
        qputenv("CUPS_SERVER", cups.socket().toLocal8Bit());
        f = new frmPrincipal;
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
    }

    void cleanup()
    {
        delete f;
        f = nullptr;
    }

    void imprimir_data()
    {
        QTest::addColumn<QString>("entorno");  // NAME=value set for the program; empty: none
        QTest::addColumn<bool>("dialogo");     // the print dialog comes up
        QTest::addColumn<QString>("elegida");  // picked in it; empty: cancelled
        QTest::addColumn<QString>("cola");     // where the job goes; empty: nowhere
        QTest::addColumn<QString>("aviso");    // the message shown; empty: none
        const QString error = strTextoErrorImpresora;
        QTest::newRow("LPDEST names the accepting queue: no dialog") << "LPDEST=acepta" << false << ""
                                                                     << "acepta"
                                                                     << "";
        QTest::newRow("no default: dialog, the accepting queue") << "" << true << "acepta"
                                                                 << "acepta"
                                                                 << "";
        QTest::newRow("PRINTER names a missing queue: dialog") << "PRINTER=fantasma" << true << "acepta"
                                                               << "acepta"
                                                               << "";
        QTest::newRow("LPDEST names a missing queue: dialog") << "LPDEST=fantasma" << true << "acepta"
                                                              << "acepta"
                                                              << "";
        QTest::newRow("dialog cancelled") << "" << true << ""
                                          << ""
                                          << "";
        QTest::newRow("the queue rejects jobs (cupsreject)") << "LPDEST=rechaza" << false << ""
                                                             << "" << error;
        QTest::newRow("the queue is stopped (cupsdisable)") << "LPDEST=parada" << false << ""
                                                            << "" << error;
        QTest::newRow("the system refuses the job") << "LPDEST=niega" << false << ""
                                                    << "" << error;
        QTest::newRow("chosen in the dialog, it rejects jobs") << "" << true << "rechaza"
                                                               << "" << error;
        QTest::newRow("no server: the PDF offer") << "CUPS_SERVER=no-existe" << false << ""
                                                  << "" << strTextoSinImpresora;
    }

    void imprimir()
    {
        QFETCH(QString, entorno);
        QFETCH(bool, dialogo);
        QFETCH(QString, elegida);
        QFETCH(QString, cola);
        QFETCH(QString, aviso);
        if (!porQueNo.isEmpty())
            QSKIP(qPrintable(porQueNo));
        if (!cola.isEmpty() && !HayPoppler())
            QSKIP("pdfimages, pdftoppm and pdfinfo (Debian's poppler-utils) are needed to read the page back");
        if (!entorno.isEmpty()) {
            const QString nombre = entorno.section(QLatin1Char('='), 0, 0);
            QString valor = entorno.section(QLatin1Char('='), 1);
            if (valor == QLatin1String("no-existe"))
                valor = QDir(cups.raiz()).filePath(QStringLiteral("../no-existe.sock"));
            qputenv(qPrintable(nombre), valor.toLocal8Bit());
        }
        QFile::remove(Salida(cups));
        const QStringList colas{"acepta", "niega", "parada", "rechaza"};
        QHash<QString, int> antes;
        for (const QString& c : colas)
            antes[c] = cups.Trabajos(c);

        TranscribirEn(f, strNombre);
        const QImage lienzo = f->picDondeDibujar->Image();

        QVERIFY(AbrirImprimir(f, [&](frmImprimir* v) {
            Contestador contestador(QMessageBox::No, CerrarAvisos);
            Elector elector(elegida);
            PulsarEn(v, 6);
            QCOMPARE(elector.vistos, int(dialogo));
            if (dialogo) {
                QCOMPARE(elector.titulo, QStringLiteral("Imprimir"));
                QVERIFY2(elector.botones.contains(QStringLiteral("Cancelar")), qPrintable(elector.botones.join(',')));
                for (const QString& c : colas)
                    QVERIFY2(elector.colas.contains(c), qPrintable(elector.colas.join(',')));
            }
            QCOMPARE(contestador.cajas.size(), int(!aviso.isEmpty()));
            if (!aviso.isEmpty())
                QCOMPARE(contestador.cajas.first().texto, modPlataforma::Lineas(aviso));
            QCOMPARE(QApplication::activeModalWidget(), v);
        }));

        for (const QString& c : colas)
            QCOMPARE(cups.Trabajos(c) - antes[c], int(c == cola));
        if (cola.isEmpty()) {
            QVERIFY(!QFile::exists(Salida(cups)));
            return;
        }
        QVERIFY2(EsperarPdf(Salida(cups)), qPrintable(cups.Registro()));

        // Losslessly: the printed document holds no picture, the glyphs are shapes and the
        // subtitles text, drawn again at the page's resolution.
        QTemporaryDir imagenes;
        QCOMPARE(ImagenesPdf(Salida(cups), imagenes.path()).size(), 0);

        // At 9 cm and 14 cm from the paper's edge, at its natural size, within half a
        // millimetre; and it is the canvas there, not a pixel off.
        constexpr int ppp = 400;
        const QImage pagina = PaginaPdfEnGris(Salida(cups), ppp, imagenes.path());
        QVERIFY(!pagina.isNull());
        QVERIFY(std::abs(pagina.width() - 595 / 72.0 * ppp) <= 1 && std::abs(pagina.height() - 842 / 72.0 * ppp) <= 1);
        const SitioEnPagina sitio = Sitio(pagina, ppp, lienzo, 90, 140);
        QVERIFY2(sitio.tinta && sitio.Peor() <= 0.5, qPrintable(sitio.Texto()));
        const double enSuSitio = Diferencia(pagina, ppp, lienzo, 90, 140);
        QVERIFY2(enSuSitio < 5 && 3 * enSuSitio < Diferencia(pagina, ppp, lienzo, 90, 140, 1, 1),
                 qPrintable(QString::number(enSuSitio)));
    }

    void practica_data()
    {
        QTest::addColumn<QString>("elegida");  // in the print dialog; empty: cancelled
        QTest::addColumn<QString>("aviso");    // the message shown; empty: none
        QTest::newRow("acepta") << "acepta"
                                << "";
        QTest::newRow("no acepta trabajos") << "rechaza" << strTextoErrorImpresora;
        QTest::newRow("diálogo cancelado") << ""
                                           << "";
    }

    // The practice sheets' 'Imprimir…': the system's print dialog, in Spanish, even with
    // a default queue, then the whole document to the queue chosen there.
    void practica()
    {
        QFETCH(QString, elegida);
        QFETCH(QString, aviso);
        if (!porQueNo.isEmpty())
            QSKIP(qPrintable(porQueNo));
        qputenv("LPDEST", "parada");  // the default, offered first in the dialog
        QFile::remove(Salida(cups));
        const int antes = cups.Trabajos(QStringLiteral("acepta"));
        const QString nombre = QStringLiteral("Juan Carlos");
        frmPractica v({{nombre, modPractica::Transcribir(nombre).silabas}}, f);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        Contestador contestador(QMessageBox::Ok, CerrarAvisos);
        Elector elector(elegida);
        QTest::mouseClick(v.cmdImprimir, Qt::LeftButton);
        QCOMPARE(elector.vistos, 1);
        QCOMPARE(elector.titulo, QStringLiteral("Imprimir"));
        QVERIFY2(elector.botones.contains(QStringLiteral("Cancelar")), qPrintable(elector.botones.join(',')));
        QCOMPARE(contestador.cajas.size(), int(!aviso.isEmpty()));
        if (!aviso.isEmpty())
            QCOMPARE(contestador.cajas.first().texto, modPlataforma::Lineas(aviso));
        QCOMPARE(cups.Trabajos(QStringLiteral("acepta")) - antes, int(elegida == QLatin1String("acepta")));
        QVERIFY(v.isVisible());
        if (elegida != QLatin1String("acepta"))
            return;
        QVERIFY2(EsperarPdf(Salida(cups)), qPrintable(cups.Registro()));
        QCOMPARE(PaginasPdf(Salida(cups)), 2);
        QVERIFY2(Ejecutar(QStringLiteral("pdftotext"), {Salida(cups), QStringLiteral("-")})
                     .contains(QStringLiteral("ヒュアン・カルロス")),
                 qPrintable(cups.Registro()));
    }

    // A print server that takes the connection and never answers: the window goes on
    // answering all along, and gives up after a few seconds.
    void sinRespuesta_data()
    {
        QTest::addColumn<QString>("mientras");  // what the user does while it waits
        QTest::newRow("waits for the message") << "";
        QTest::newRow("a second IMPRIMIR beeps") << "IMPRIMIR";
        QTest::newRow("VOLVER stops waiting") << "VOLVER";
        QTest::newRow("Escape in the margin stops waiting, as VOLVER does") << "Escape";
    }

    void sinRespuesta()
    {
        QFETCH(QString, mientras);
        ServidorMudo mudo(Mudo());
        QVERIFY(mudo.isListening());
        qputenv("CUPS_SERVER", Mudo().toLocal8Bit());
        TranscribirEn(f, strNombre);
        QVERIFY(AbrirImprimir(f, [&](frmImprimir* v) {
            Contestador contestador(QMessageBox::Ok, CerrarAvisos);
            Latido latido;
            lngPitidos = 0;
            bool respondio = false;
            QTimer::singleShot(1000, v, [&] {
                // Events still reach the window: typing in a margin box works.
                QTest::keyClick(v->txtLeft, Qt::Key_End);
                QTest::keyClick(v->txtLeft, Qt::Key_Backspace);
                respondio = v->txtLeft->text().isEmpty();
                QTest::keyClicks(v->txtLeft, QStringLiteral("9"));
                if (mientras == QLatin1String("IMPRIMIR"))
                    PulsarEn(v, 6);
                else if (mientras == QLatin1String("VOLVER"))
                    PulsarEn(v, 5);
                else if (mientras == QLatin1String("Escape"))
                    QTest::keyClick(v->windowHandle(), Qt::Key_Escape);
            });
            QElapsedTimer reloj;
            reloj.start();
            PulsarEn(v, 6);
            const qint64 tardo = reloj.elapsed();
            QVERIFY(respondio);
            QVERIFY2(latido.maximo < 1000, qPrintable(QString::number(latido.maximo)));
            if (mientras == QLatin1String("VOLVER") || mientras == QLatin1String("Escape")) {
                QVERIFY2(tardo < 2500, qPrintable(QString::number(tardo)));
                QVERIFY(contestador.cajas.isEmpty());
                QVERIFY(!v->isVisible());
                QCOMPARE(lngPitidos, 0L);
                return;
            }
            QVERIFY2(tardo >= 4000 && tardo < 9000, qPrintable(QString::number(tardo)));
            QCOMPARE(lngPitidos, mientras.isEmpty() ? 0L : 1L);
            QCOMPARE(contestador.cajas.size(), 1);
            QCOMPARE(contestador.cajas.first().titulo, strTituloErrorImpresion);
            QCOMPARE(contestador.cajas.first().texto, modPlataforma::Lineas(strTextoSinRespuesta));
            QCOMPARE(contestador.cajas.first().icono, QMessageBox::Warning);
            // The window is as it was and still works.
            QCOMPARE(QApplication::activeModalWidget(), v);
            QCOMPARE(v->txtLeft->text(), QStringLiteral("9"));
            QVERIFY(v->chkCentrarLeft->isChecked());
        }));
        QVERIFY(!frmImprimir::Instancia());
    }

    // The program closed while a look-up is still stuck on that server: it ends at once
    // and cleanly, its sanitizers (in that build) finding nothing.
    void salirMientrasEspera()
    {
        ServidorMudo mudo(Mudo());
        QVERIFY(mudo.isListening());
        QProcess hijo;
        MorirConLaPrueba(hijo);
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("CUPS_SERVER"), Mudo());
        e.insert(QStringLiteral("TIROBEL_SALIR_MIENTRAS_ESPERA"), QStringLiteral("1"));
        hijo.setProcessEnvironment(e);
        // From the moment it closes its main window, while the look-up is stuck.
        QElapsedTimer reloj;
        QString dijo;
        connect(&hijo, &QProcess::readyReadStandardError, this, [&] {
            dijo += QString::fromLocal8Bit(hijo.readAllStandardError());
            if (!reloj.isValid() && dijo.contains(QLatin1String("esperando")))
                reloj.start();
        });
        hijo.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(hijo.waitForStarted());
        // The test's own loop runs meanwhile, so that the server takes the connection.
        QTRY_VERIFY_WITH_TIMEOUT(hijo.state() == QProcess::NotRunning, 30000);
        const qint64 tardo = reloj.isValid() ? reloj.elapsed() : -1;
        dijo += QString::fromLocal8Bit(hijo.readAllStandardError());
        QCOMPARE(hijo.exitStatus(), QProcess::NormalExit);
        QVERIFY2(hijo.exitCode() == 0, qPrintable(dijo));
        QVERIFY2(!dijo.contains(QLatin1String("Sanitizer")) && !dijo.contains(QLatin1String("runtime error")),
                 qPrintable(dijo));
        QVERIFY2(tardo >= 0, qPrintable(dijo));
        // It ended at once: it did not wait for the look-up's five seconds to run out.
        QVERIFY2(tardo < 3000, qPrintable(QString::number(tardo)));
    }
};

// The program as it runs, until its main window is closed one second after IMPRIMIR,
// while the print system is still being asked.
int SalirMientrasEspera(int argc, char** argv)
{
    QApplication app(argc, argv);
    modPlataforma::InstalarTraduccion();
    frmPrincipal ventana;
    ventana.show();
    QTimer imprimir;
    imprimir.setInterval(5);
    QObject::connect(&imprimir, &QTimer::timeout, &imprimir, [&] {
        frmImprimir* v = frmImprimir::Instancia();
        if (!v || QApplication::activeModalWidget() != v)
            return;
        imprimir.stop();
        QTimer::singleShot(1000, &ventana, [&] {
            qInfo("esperando a la impresora; se cierra la ventana principal");
            ventana.close();
        });
        PulsarEn(v, 6);
    });
    QTimer::singleShot(0, &ventana, [&] {
        TranscribirEn(&ventana, strNombre);
        imprimir.start();
        PulsarEn(&ventana, 2);
    });
    return QApplication::exec();
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("TIROBEL_SALIR_MIENTRAS_ESPERA"))
        return SalirMientrasEspera(argc, argv);
    QApplication app(argc, argv);
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    PruebaCups prueba;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&prueba, argc, argv);
}

#include "tst_cups.moc"
