// Practice sheets for a list of names: each line transcribed as the name box does it,
// compared with the real main window; the list window with good, bad and blank lines,
// its messages and the preview it opens; a long list's progress, its cancelling and a
// window that never stops answering; and the files it reads, good and bad.
#include "platform/traduccion.h"
#include "sheet/modKatakana.h"
#include "tests/common/archivador.h"
#include "tests/common/contestador.h"
#include "tests/common/progreso.h"
#include "transcription/modSeparador.h"
#include "windows/exportar.h"
#include "windows/frmLista.h"
#include "windows/frmPractica.h"
#include "windows/frmPrincipal.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace modPractica;

namespace {

// clazy:excludeall=non-pod-global-static (constant texts, read from this file only)
const QString strTreintaYUna = QStringLiteral("A ").repeated(30) + QStringLiteral("A");

// The preview that the list window opens: the names it was given, and it closed.
class Vista : public QObject {
    Q_OBJECT
public:
    Vista()
    {
        reloj.setInterval(5);
        connect(&reloj, &QTimer::timeout, this, [this] {
            auto* v = qobject_cast<frmPractica*>(QApplication::activeModalWidget());
            if (!v || !v->isVisible())
                return;
            ++vistas;
            titulo = v->windowTitle();
            for (const Nombre& n : v->vista->Nombres())
                nombres << n.nombre;
            v->reject();
        });
        reloj.start();
    }
    int vistas = 0;
    QString titulo;
    QStringList nombres;

private:
    QTimer reloj;
};

}  // namespace

class PruebaLista : public QObject {
    Q_OBJECT

    QTemporaryDir carpeta;

    QString Archivo(const QString& nombre, const QByteArray& bytes) const
    {
        QString ruta = carpeta.filePath(nombre);
        QFile f(ruta);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        return ruta;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(carpeta.isValid());
        QVERIFY(modPlataforma::InstalarTraduccion());
    }

    void comoElCuadro_data()
    {
        QTest::addColumn<QString>("linea");
        QTest::addColumn<int>("rechazo");
        const auto ninguno = int(Rechazo::Ninguno);
        QTest::newRow("one word") << "Juan" << ninguno;
        QTest::newRow("several words, accents") << "José María de los Ángeles" << ninguno;
        QTest::newRow("blanks around") << "  Iñaki Muñoz  " << ninguno;
        QTest::newRow("a refused character: -") << "Jean-Luc" << int(Rechazo::Caracteres);
        QTest::newRow("a tab") << "Juan\tCarlos" << int(Rechazo::Caracteres);
        QTest::newRow("a NUL") << QStringLiteral("Ju") + QChar(u'\0') + QStringLiteral("an")
                               << int(Rechazo::Caracteres);
        QTest::newRow("a digit") << "Juan 2" << int(Rechazo::Caracteres);
        QTest::newRow("a syllable without glyph: Salguero") << "Salguero" << int(Rechazo::Dibujo);
        QTest::newRow("31 lines") << strTreintaYUna << int(Rechazo::Dibujo);
        QTest::newRow("no glyph at all: H") << "H" << int(Rechazo::SinKatakana);
        QTest::newRow("100 characters") << QStringLiteral("Ana ").repeated(25).left(99) + u'a' << ninguno;
        QTest::newRow("101 characters") << QStringLiteral("Ana ").repeated(25) + u'A' << int(Rechazo::Largo);
    }

    // A line is good exactly when putting it in the main window's name box and pressing
    // Enter draws a whole sheet, and gives the same syllables; the main window's last
    // transcription is left as it was.
    void comoElCuadro()
    {
        QFETCH(QString, linea);
        QFETCH(int, rechazo);
        modVarios::bolTranscribiendo = false;
        frmPrincipal f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.txtNombre->setText(QStringLiteral("Juan"));
        QTest::keyClick(f.txtNombre, Qt::Key_Return);
        const QString silabasJuan = modSeparador::strSilabas;

        const Transcripcion t = Transcribir(linea);
        QCOMPARE(int(t.rechazo), rechazo);
        QCOMPARE(modSeparador::strNombre, QStringLiteral("Juan"));
        QCOMPARE(modSeparador::strSilabas, silabasJuan);
        // The subtitles box redraws the main window's own name, not the list's.
        f.chkSubtítulos->click();
        QCOMPARE(modSeparador::strSilabas, silabasJuan);

        Contestador contestador;
        f.txtNombre->setText(linea);
        if (t.rechazo == Rechazo::Largo) {
            // The box takes no more: typed or pasted, the line would not be all there.
            QCOMPARE(f.txtNombre->text().size(), LargoMaximo);
            return;
        }
        QTest::keyClick(f.txtNombre, Qt::Key_Return);
        const modKatakana::HojaDibujada* hoja = modExportar::HojaActual();
        QCOMPARE(hoja != nullptr, t.rechazo == Rechazo::Ninguno);
        if (hoja)
            QCOMPARE(hoja->lamina.Silabas(), t.silabas);
    }

    // Good lines are kept in order, bad ones listed with their line numbers and left
    // out, blank ones skipped; the preview then shows the good ones.
    void lista()
    {
        frmLista v;
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        QCOMPARE(v.windowTitle(), QStringLiteral("Hojas de práctica de una lista"));
        v.txtNombres->setPlainText(QStringLiteral("Juan Carlos\n\nJean-Luc\n   \nMaría José\nSalguero\nH\n")
                                   + strTreintaYUna + QStringLiteral("\n") + QStringLiteral("Ana ").repeated(26)
                                   + QStringLiteral("\nÍñigo\n"));
        Contestador contestador;
        Vista vista;
        QTest::mouseClick(v.cmdVer, Qt::LeftButton);
        QCOMPARE(contestador.cajas.size(), 1);
        const CajaVista& c = contestador.cajas.first();
        QCOMPARE(c.titulo, QStringLiteral("Hojas de práctica"));
        QCOMPARE(c.icono, QMessageBox::Warning);
        const QString esperado = QStringLiteral(
            "Estas líneas no se pueden transcribir y se dejan fuera:\n"
            "\nlínea 3, «Jean-Luc»: tiene caracteres que no pueden formar parte de un nombre."
            "\nlínea 6, «Salguero»: no se puede escribir en katakana; revisa si está bien escrito."
            "\nlínea 7, «H»: no tiene ninguna sílaba que se escriba en katakana."
            "\nlínea 8, «A A A A A A A A A A A A A A A A A A A A…»: no se puede escribir en katakana; revisa si "
            "está bien escrito."
            "\nlínea 9, «Ana Ana Ana Ana Ana Ana Ana Ana Ana Ana…»: tiene más de 100 caracteres.");
        QCOMPARE(c.texto, esperado);
        QCOMPARE(vista.vistas, 1);
        QCOMPARE(vista.nombres, QStringList({"Juan Carlos", "María José", "Íñigo"}));
        QCOMPARE(vista.titulo, QStringLiteral("Hojas de práctica de 3 nombres"));
        QVERIFY(v.isVisible());
    }

    void sinHojas_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("empty") << "" << frmLista::strTextoVacia;
        QTest::newRow("blank lines only") << "\n  \n\n" << frmLista::strTextoVacia;
        QTest::newRow("every line refused") << "Jean-Luc\nH"
                                            << "Estas líneas no se pueden transcribir y se dejan fuera:\r"
                                               "\rlínea 1, «Jean-Luc»: tiene caracteres que no pueden formar parte "
                                               "de un nombre.\rlínea 2, «H»: no tiene ninguna sílaba que se escriba "
                                               "en katakana.\r\rNinguna línea se puede transcribir, así que no hay "
                                               "hojas que preparar.";
        QTest::newRow("501 names") << QStringLiteral("Ana\n").repeated(501) << frmLista::strTextoDemasiados;
    }

    // A list with nothing to show says so, and opens no preview.
    void sinHojas()
    {
        QFETCH(QString, texto);
        QFETCH(QString, aviso);
        frmLista v;
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        v.txtNombres->setPlainText(texto);
        Contestador contestador;
        Vista vista;
        QTest::mouseClick(v.cmdVer, Qt::LeftButton);
        QCOMPARE(contestador.cajas.size(), 1);
        QCOMPARE(contestador.cajas.first().texto, modPlataforma::Lineas(aviso));
        QCOMPARE(vista.vistas, 0);
    }

    // Many lines are transcribed behind a progress bar, the window answering all along;
    // cancelled, nothing is kept. (A box of a list's most text is done before the bar
    // would show here: the list is given straight to the transcription, eight times as
    // long.)
    void largaYCancelada()
    {
        frmLista v;
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        Latido latido;
        Cancelador cancelador;
        const std::optional<Lista> lista = v.Transcribir(QStringLiteral("Salguero\n").repeated(250000));
        QCOMPARE(cancelador.texto, QStringLiteral("Transcribiendo la lista…"));
        QVERIFY(!lista);
        QVERIFY2(latido.maximo < 1000, qPrintable(QString::number(latido.maximo)));
    }

    // The whole box: its lines all refused one by one, with the window answering.
    void cajaLlena()
    {
        frmLista v;
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        const QString linea = QStringLiteral("Pilar Ramona Garcia Lopez Marina Fernandez Juan Carlos Guillermo "
                                             "Constantino Llorente Salguero\n");
        v.txtNombres->setPlainText(linea.repeated(int(CaracteresMaximos / linea.size())));
        Contestador contestador;
        Vista vista;
        Latido latido;
        QTest::mouseClick(v.cmdVer, Qt::LeftButton);
        QCOMPARE(contestador.cajas.size(), 1);
        QVERIFY2(contestador.cajas.first().texto.endsWith(
                     QStringLiteral("… y %1 líneas más.\n\nNinguna línea se puede transcribir, así que no hay "
                                    "hojas que preparar.")
                         .arg(CaracteresMaximos / linea.size() - 12)),
                 qPrintable(contestador.cajas.first().texto.right(200)));
        QCOMPARE(vista.vistas, 0);
        QVERIFY2(latido.maximo < 1000, qPrintable(QString::number(latido.maximo)));
    }

    void archivos_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("texto");  // in the box after; null: the file is refused
        QTest::addColumn<QString>("aviso");  // why it is refused
        QTest::newRow("UTF-8 with a BOM and CRLF") << QByteArray("\xEF\xBB\xBFJuan\r\nMar\xC3\xAD"
                                                                 "a\r\n")
                                                   << "Juan\nMaría\n"
                                                   << QString();
        QTest::newRow("old Mac line ends") << QByteArray("Juan\rAna") << "Juan\nAna" << QString();
        QTest::newRow("Latin-1, not UTF-8") << QByteArray("Jos\xE9\n") << QString() << "UTF-8";
        QTest::newRow("UTF-16: NUL bytes") << QByteArray("\xFF\xFEJ\0u\0a\0n\0", 10) << QString() << "nulos";
        QTest::newRow("10 MB") << QByteArray(10 << 20, 'a') << QString() << "grande";
        QTest::newRow("one byte more than a list may hold")
            << QByteArray(CaracteresMaximos + 1, '\n') << QString() << "grande";
        QTest::newRow("one long line, then a name")
            << QByteArray(200000, 'a') + "\nAna" << QString(200000, u'a') + QStringLiteral("\nAna") << QString();
    }

    // A list file read into the box whole, or refused with a clear message and the box
    // as it was.
    void archivos()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, texto);
        QFETCH(QString, aviso);
        const QString ruta = Archivo(QStringLiteral("lista.txt"), bytes);
        frmLista v;
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        v.txtNombres->setPlainText(QStringLiteral("antes"));
        Contestador contestador;
        QCOMPARE(v.Cargar(ruta), !texto.isNull());
        QCOMPARE(v.txtNombres->toPlainText(), texto.isNull() ? QStringLiteral("antes") : texto);
        QCOMPARE(contestador.cajas.size(), aviso.isEmpty() ? 0 : 1);
        if (!aviso.isEmpty()) {
            const QString esperado = aviso == QLatin1String("UTF-8")   ? frmLista::TextoNoUtf8(ruta)
                                     : aviso == QLatin1String("nulos") ? frmLista::TextoNulos(ruta)
                                                                       : frmLista::TextoGrande(ruta);
            QCOMPARE(contestador.cajas.first().titulo, frmLista::strTituloError);
            QCOMPARE(contestador.cajas.first().texto, modPlataforma::Lineas(esperado));
        }
        if (!texto.isNull() && texto.size() > LargoMaximo) {
            // The long line is refused with the others, one by one.
            Vista vista;
            QTest::mouseClick(v.cmdVer, Qt::LeftButton);
            QCOMPARE(contestador.cajas.size(), 1);
            QVERIFY(contestador.cajas.first().texto.contains(QStringLiteral("línea 1, «aaaa")));
            QCOMPARE(vista.nombres, QStringList{QStringLiteral("Ana")});
        }
    }

    // A file of 100,000 lines: read into the box, and too many names for one list, told
    // at once with the window answering all along; 100,000 lines of a name refused one
    // by one, the same.
    void cienMilLineas_data()
    {
        QTest::addColumn<QByteArray>("linea");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("names") << QByteArray("a\n") << frmLista::strTextoDemasiados;
        QTest::newRow("refused names") << QByteArray("h\n") << QString();
    }

    void cienMilLineas()
    {
        QFETCH(QByteArray, linea);
        QFETCH(QString, aviso);
        const QString ruta = Archivo(QStringLiteral("cien-mil.txt"), linea.repeated(100000));
        frmLista v;
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        Latido latido;
        QVERIFY(v.Cargar(ruta));
        QCOMPARE(v.txtNombres->blockCount(), 100001);
        Contestador contestador;
        Vista vista;
        QTest::mouseClick(v.cmdVer, Qt::LeftButton);
        QCOMPARE(contestador.cajas.size(), 1);
        if (aviso.isEmpty())
            QVERIFY(contestador.cajas.first().texto.contains(QStringLiteral("… y 99988 líneas más.")));
        else
            QCOMPARE(contestador.cajas.first().texto, modPlataforma::Lineas(aviso));
        QCOMPARE(vista.vistas, 0);
        QVERIFY2(latido.maximo < 1000, qPrintable(QString::number(latido.maximo)));
    }

    void noSeLee_data()
    {
        QTest::addColumn<QString>("que");
        QTest::newRow("a file that does not exist") << "no-existe.txt";
        QTest::newRow("a folder") << "carpeta";
        QTest::newRow("a pipe, which would never end") << "tuberia";
    }

    void noSeLee()
    {
        QFETCH(QString, que);
        const QString ruta = carpeta.filePath(que);
        if (que == QLatin1String("carpeta"))
            QDir(carpeta.path()).mkpath(que);
        else if (que == QLatin1String("tuberia") && !QFile::exists(ruta))
            QCOMPARE(mkfifo(QFile::encodeName(ruta).constData(), 0600), 0);
        frmLista v;
        Contestador contestador;
        QVERIFY(!v.Cargar(ruta));
        QCOMPARE(contestador.cajas.size(), 1);
        QCOMPARE(contestador.cajas.first().texto, modPlataforma::Lineas(frmLista::TextoIlegible(ruta)));
    }

    // 'Abrir archivo…' asks in Spanish for a text file and puts it in the box.
    void abrir()
    {
        const QString ruta = Archivo(QStringLiteral("clase.txt"), "Juan Carlos\nÍñigo Muñoz\n");
        frmLista v;
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        ContestadorArchivo archivador(ruta);
        QTest::mouseClick(v.cmdAbrir, Qt::LeftButton);
        QCOMPARE(archivador.vistos.size(), 1);
        const DialogoVisto& d = archivador.vistos.first();
        QCOMPARE(d.titulo, QStringLiteral("Abrir una lista de nombres"));
        QCOMPARE(d.filtros, QStringList({QStringLiteral("Archivos de texto (*.txt *.csv *.lst)"),
                                         QStringLiteral("Todos los archivos (*)")}));
        QVERIFY(!d.guardar && !d.nativo);
        QCOMPARE(v.txtNombres->toPlainText(), QStringLiteral("Juan Carlos\nÍñigo Muñoz\n"));
    }

    // A paste that would make the list longer than a list may be is refused whole.
    void pegarDemasiado()
    {
        frmLista v;
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        v.txtNombres->setPlainText(QStringLiteral("Juan\n"));
        v.txtNombres->moveCursor(QTextCursor::End);
        Contestador contestador;
        QGuiApplication::clipboard()->setText(QString(int(CaracteresMaximos), u'a'));
        v.txtNombres->paste();
        QCOMPARE(contestador.cajas.size(), 1);
        QCOMPARE(contestador.cajas.first().texto, modPlataforma::Lineas(frmLista::strTextoLarga));
        QCOMPARE(v.txtNombres->toPlainText(), QStringLiteral("Juan\n"));
        QGuiApplication::clipboard()->setText(QStringLiteral("Ana"));
        v.txtNombres->paste();
        QCOMPARE(v.txtNombres->toPlainText(), QStringLiteral("Juan\nAna"));
    }

    // The box is named by its label and first in the order; Tab leaves it, Escape
    // closes the window.
    void teclado()
    {
        frmLista v;
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        QCOMPARE(v.lblNombres->buddy(), v.txtNombres);
        QCOMPARE(v.lblNombres->text(), QStringLiteral("&Nombres, uno en cada línea:"));
        QCOMPARE(QApplication::focusWidget(), v.txtNombres);
        for (QWidget* w : std::initializer_list<QWidget*>{v.cmdAbrir, v.cmdVer, v.cmdCerrar}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), w);
        }
        QCOMPARE(v.cmdAbrir->text(), QStringLiteral("&Abrir archivo…"));
        QCOMPARE(v.cmdVer->text(), QStringLiteral("&Ver las hojas…"));
        QCOMPARE(v.cmdCerrar->text(), QStringLiteral("&Cerrar"));
        v.txtNombres->setFocus();
        QTest::keyClick(v.txtNombres, Qt::Key_Return);  // a new line, nothing else
        QVERIFY(v.isVisible());
        QTest::keyClick(v.txtNombres, Qt::Key_Escape);
        QVERIFY(!v.isVisible());
    }
};

QTEST_MAIN(PruebaLista)
#include "tst_lista.moc"
