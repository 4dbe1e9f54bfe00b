// The first frame the real program paints, as the screen shows it, pixel for pixel the
// one stored: what its start does sooner or later must leave that frame alone. The
// program runs in its own process, offscreen and on an X server of its own (Xvfb), with
// the capture module loaded into it (captura.cpp).
#include "tests/common/imagenes.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class PruebaPrimerCuadro : public QObject {
    Q_OBJECT

private slots:
    void primerCuadro_data()
    {
        QTest::addColumn<QString>("plataforma");
        QTest::newRow("offscreen") << "offscreen";
        QTest::newRow("xcb on Xvfb") << "xcb";
    }

    void primerCuadro()
    {
        QFETCH(QString, plataforma);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString cuadro = dir.filePath(QStringLiteral("cuadro.png"));

        // Nothing of the session that runs the tests: no desktop theme, a scratch home.
        QProcessEnvironment entorno;
        entorno.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        entorno.insert(QStringLiteral("HOME"), dir.path());
        entorno.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
        entorno.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        entorno.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
        entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), plataforma);
        entorno.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(TIROBEL_CAPTURA));
        entorno.insert(QStringLiteral("TIROBEL_PRIMER_CUADRO"), cuadro);

        QString orden = QStringLiteral(TIROBEL_PROGRAMA);
        QStringList argumentos;
        if (plataforma == QLatin1String("xcb")) {
            orden = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
            if (orden.isEmpty())
                QSKIP("xvfb-run is not installed (Debian package xvfb)");
            argumentos = {QStringLiteral("-a"), QStringLiteral("-s"),
                          QStringLiteral("-screen 0 1280x1024x24 -dpi 96 -nolisten tcp"),
                          QStringLiteral(TIROBEL_PROGRAMA)};
        }
        QProcess programa;
        programa.setProcessEnvironment(entorno);
        programa.setWorkingDirectory(dir.path());
        programa.start(orden, argumentos);
        QVERIFY2(programa.waitForFinished(60000), "the program did not paint its first frame");
        QVERIFY2(programa.exitStatus() == QProcess::NormalExit && programa.exitCode() == 0,
                 programa.readAllStandardError().constData());

        const QImage visto(cuadro);
        const QImage oro(QStringLiteral(ORO_DIR "/%1.png").arg(plataforma));
        QVERIFY(!oro.isNull());
        const qint64 distintos = Distintos(visto, oro, 0);
        if (distintos != 0) {
            const QString guardado = QDir::current().filePath(QStringLiteral("primer_cuadro_%1.png").arg(plataforma));
            visto.save(guardado);
            QFAIL(qPrintable(QStringLiteral("%1 pixels differ from the stored frame (this one kept in %2)")
                                 .arg(distintos)
                                 .arg(guardado)));
        }
    }
};

QTEST_GUILESS_MAIN(PruebaPrimerCuadro)
#include "tst_primer_cuadro.moc"
