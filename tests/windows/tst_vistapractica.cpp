// The preview of practice sheets as a user meets it: its title, its controls in Spanish
// and their order, zoom and page navigation, Escape; the pages it shows against the
// pages of the PDF document it saves; saving through its dialog, whole or not at all on
// a full disk; a long list's progress and its cancelling; and printing with no print
// system, which offers the same save.
#include "platform/traduccion.h"
#include "sheet/catalogo.h"
#include "tests/common/archivador.h"
#include "tests/common/contestador.h"
#include "tests/common/disco.h"
#include "tests/common/imagenes.h"
#include "tests/common/pdf.h"
#include "tests/common/progreso.h"
#include "windows/exportar.h"
#include "windows/frmPractica.h"
#include "windows/impresion.h"

#include <QDirIterator>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace modPractica;

namespace {

QList<Nombre> Nombres(const QStringList& nombres)
{
    QList<Nombre> lista;
    for (const QString& n : nombres)
        lista.append({n, Transcribir(n).silabas});
    return lista;
}

// Every file and folder under `carpeta`, hidden ones too.
QStringList Listado(const QString& carpeta)
{
    QStringList todo;
    QDirIterator it(carpeta, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        todo << QDir(carpeta).relativeFilePath(it.next());
    todo.sort();
    return todo;
}

}  // namespace

class PruebaVistaPractica : public QObject {
    Q_OBJECT

    QTemporaryDir carpeta;

private slots:
    void initTestCase()
    {
        QVERIFY(carpeta.isValid());
        QVERIFY(modPlataforma::InstalarTraduccion());
        // No print system to ask: the one at this path never answers the connection.
        qputenv("CUPS_SERVER", carpeta.filePath(QStringLiteral("no-existe.sock")).toLocal8Bit());
    }

    // Titled with the name, every control in Spanish, reached in order with Tab, the
    // page box named by its label.
    void ventana()
    {
        frmPractica v(Nombres({QStringLiteral("Juan Carlos")}));
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        QCOMPARE(v.windowTitle(), QStringLiteral("Juan Carlos"));
        QCOMPARE(v.cmdImprimir->text(), QStringLiteral("&Imprimir…"));
        QCOMPARE(v.cmdGuardar->text(), QStringLiteral("&Guardar PDF…"));
        QCOMPARE(v.cmdCerrar->text(), QStringLiteral("&Cerrar"));
        QCOMPARE(v.lblPagina->buddy(), v.spnPagina);
        QCOMPARE(v.lblDe->text(), QStringLiteral("de 2"));
        QCOMPARE(v.spnPagina->value(), 1);
        QCOMPARE(v.spnPagina->maximum(), 2);
        QCOMPARE(v.vista->Paginas(), 2);
        QVERIFY(!v.cmdPrimera->isEnabled() && !v.cmdAnterior->isEnabled());
        QVERIFY(v.cmdSiguiente->isEnabled() && v.cmdUltima->isEnabled());
        for (QToolButton* b : {v.cmdAlejar, v.cmdAcercar, v.cmdPaginaEntera, v.cmdAnchoPagina, v.cmdPrimera,
                               v.cmdAnterior, v.cmdSiguiente, v.cmdUltima})
            QVERIFY2(!b->accessibleName().isEmpty() && b->toolTip() == b->accessibleName(), qPrintable(b->text()));
        QCOMPARE(QApplication::focusWidget(), v.vista);
        const QList<QWidget*> orden = {v.cmdAlejar,  v.cmdAcercar,  v.cmdPaginaEntera, v.cmdAnchoPagina,
                                       v.cmdPrimera, v.cmdAnterior, v.spnPagina,       v.cmdSiguiente,
                                       v.cmdUltima,  v.cmdImprimir, v.cmdGuardar,      v.cmdCerrar};
        QWidget* antes = v.vista;
        for (QWidget* w : orden) {
            if (!w->isEnabled())
                continue;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(QApplication::focusWidget() == w || QApplication::focusWidget()->parentWidget() == w,
                     qPrintable(QStringLiteral("after %1").arg(antes->objectName() + antes->accessibleName())));
            antes = w;
        }
    }

    void cerrar_data()
    {
        QTest::addColumn<QString>("como");
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("Cerrar") << "Cerrar";
    }

    void cerrar()
    {
        QFETCH(QString, como);
        frmPractica v(Nombres({QStringLiteral("Juan")}));
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        if (como == QLatin1String("Escape"))
            QTest::keyClick(v.vista, Qt::Key_Escape);
        else
            QTest::mouseClick(v.cmdCerrar, Qt::LeftButton);
        QVERIFY(!v.isVisible());
        QCOMPARE(v.result(), int(QDialog::Rejected));
    }

    // The page buttons and the page box take the view to each page and follow it when it
    // scrolls; zoom goes by steps, and back to the whole page.
    void navegacion()
    {
        frmPractica v(Nombres({QStringLiteral("Chucho Chencha Fonfi Fefa Fofi")}));
        v.resize(700, 800);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        QCOMPARE(v.vista->Paginas(), 4);
        QTest::mouseClick(v.cmdUltima, Qt::LeftButton);
        QCOMPARE(v.vista->Actual(), 3);
        QCOMPARE(v.spnPagina->value(), 4);
        QVERIFY(!v.cmdSiguiente->isEnabled() && v.cmdAnterior->isEnabled());
        QTest::mouseClick(v.cmdAnterior, Qt::LeftButton);
        QCOMPARE(v.spnPagina->value(), 3);
        QTest::mouseClick(v.cmdPrimera, Qt::LeftButton);
        QCOMPARE(v.vista->Actual(), 0);
        v.spnPagina->setFocus();
        v.spnPagina->selectAll();
        QTest::keyClicks(v.spnPagina, QStringLiteral("2"));
        QCOMPARE(v.vista->Actual(), 1);
        // Scrolled by hand, the box follows.
        v.vista->verticalScrollBar()->setValue(v.vista->verticalScrollBar()->maximum());
        QCOMPARE(v.spnPagina->value(), 4);

        const int entera = v.vista->Porcentaje();
        QCOMPARE(v.lblZoom->text(), QStringLiteral("%1 %").arg(entera));
        QVERIFY(v.vista->Rectangulo(v.vista->Actual()).height() <= v.vista->viewport()->height());
        QTest::mouseClick(v.cmdAcercar, Qt::LeftButton);
        QVERIFY(v.vista->Porcentaje() > entera);
        int acercado = v.vista->Porcentaje();
        QTest::keyClick(&v, Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(v.vista->Porcentaje() > acercado);
        acercado = v.vista->Porcentaje();
        QTest::keyClick(&v, Qt::Key_Minus, Qt::ControlModifier);
        QVERIFY(v.vista->Porcentaje() < acercado);
        QTest::mouseClick(v.cmdAnchoPagina, Qt::LeftButton);
        const QRect ancho = v.vista->Rectangulo(v.vista->Actual());
        QVERIFY(ancho.width() <= v.vista->viewport()->width() && ancho.width() > v.vista->viewport()->width() * 9 / 10);
        QCOMPARE(v.vista->Actual(), 3);  // zoom keeps the page in view
        QTest::mouseClick(v.cmdPaginaEntera, Qt::LeftButton);
        QCOMPARE(v.vista->Porcentaje(), entera);
        QCOMPARE(v.lblZoom->text(), QStringLiteral("%1 %").arg(entera));
    }

    // What the view shows at 300 % is the page of the saved document at 288 dpi: the
    // same lines, glyphs and texts in the same pixels, but for the shades each renderer
    // draws at their edges.
    void comoSeImprime()
    {
        if (!HayPoppler())
            QSKIP("the poppler tools (Debian's poppler-utils) are needed to read the pages back");
        const QList<Nombre> nombres = Nombres({QStringLiteral("Juan Carlos")});
        frmPractica v(nombres);
        v.resize(1000, 1000);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        while (v.vista->Porcentaje() < 300)
            v.vista->Acercar();
        QCOMPARE(v.vista->Porcentaje(), 300);
        v.vista->IrA(1);
        const QImage vista = v.vista->viewport()->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
        const QRect pagina = v.vista->Rectangulo(1);
        const QRect sitio = pagina & vista.rect();
        QVERIFY(sitio.height() > 500 && sitio.width() > 500);

        const QString ruta = carpeta.filePath(QStringLiteral("vista.pdf"));
        QFile archivo(ruta);
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        QVERIFY(EscribirPdf(archivo, nombres, Titulo(nombres)));
        archivo.close();
        QTemporaryDir imagenes;
        const QString prefijo = QDir(imagenes.path()).filePath(QStringLiteral("p"));
        Ejecutar(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("288"), QStringLiteral("-gray"),
                                              QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                                              QStringLiteral("2"), QStringLiteral("-singlefile"), ruta, prefijo});
        const QImage impresa = QImage(prefijo + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
        QVERIFY(!impresa.isNull());
        const QImage enVista = vista.copy(sitio);
        auto distintos = [&](QPoint desplazamiento) {
            return Distintos(
                enVista, impresa.copy(QRect(sitio.topLeft() - pagina.topLeft() + desplazamiento, sitio.size())), 128);
        };
        const qint64 enSuSitio = distintos(QPoint(0, 0));
        QVERIFY2(enSuSitio < sitio.width() * sitio.height() / 300, qPrintable(QString::number(enSuSitio)));
        QVERIFY(distintos(QPoint(3, 3)) > 3 * enSuSitio);
    }

    // 'Guardar PDF…' asks where in Spanish, proposing the name, and writes the document.
    void guardar()
    {
        if (!HayPoppler() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("the poppler tools (Debian's poppler-utils) are needed to read the document back");
        frmPractica v(Nombres({QStringLiteral("  Íñigo Muñoz")}));
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        const QString ruta = carpeta.filePath(QStringLiteral("guardada"));
        QFile::remove(ruta + QStringLiteral(".pdf"));
        ContestadorArchivo archivador(ruta);
        Contestador contestador;
        QTest::mouseClick(v.cmdGuardar, Qt::LeftButton);
        QCOMPARE(archivador.vistos.size(), 1);
        const DialogoVisto& d = archivador.vistos.first();
        QCOMPARE(d.titulo, QStringLiteral("Guardar la hoja de práctica"));
        QCOMPARE(d.filtros, QStringList{QStringLiteral("Documento PDF (*.pdf)")});
        QCOMPARE(d.nombre, QStringLiteral("Íñigo Muñoz.pdf"));
        QVERIFY(d.guardar && !d.nativo);
        QVERIFY(contestador.cajas.isEmpty());
        const QString guardada = ruta + QStringLiteral(".pdf");  // the suffix added
        const QString info = Ejecutar(QStringLiteral("pdfinfo"), {guardada});
        QCOMPARE(PaginasPdf(guardada), 2);
        QVERIFY2(info.contains(QStringLiteral("Title:           Íñigo Muñoz\n")), qPrintable(info));
        const QString texto = Ejecutar(QStringLiteral("pdftotext"), {guardada, QStringLiteral("-")});
        QVERIFY2(texto.contains(QStringLiteral("イニィゴ・ムニョス")), qPrintable(texto));
        QVERIFY(v.isVisible());
    }

    void noSePuedeGuardar_data()
    {
        QTest::addColumn<QString>("archivo");  // in a scratch folder
        QTest::addColumn<bool>("lleno");       // the disk fills up while writing
        QTest::newRow("folder that does not exist") << "no-existe/hoja.pdf" << false;
        QTest::newRow("disk full, over an older file") << "lleno/hoja.pdf" << true;
    }

    // A clear message, and the folder as it was: no part of the file, no temporary
    // file, an older file of that name untouched.
    void noSePuedeGuardar()
    {
        QFETCH(QString, archivo);
        QFETCH(bool, lleno);
        QTemporaryDir aqui(carpeta.filePath(QStringLiteral("fallo-XXXXXX")));
        QDir(aqui.path()).mkdir(QStringLiteral("lleno"));
        const QString ruta = QDir(aqui.path()).filePath(archivo);
        const QByteArray anterior = "una hoja anterior";
        if (lleno) {
            QFile viejo(ruta);
            QVERIFY(viejo.open(QIODevice::WriteOnly));
            viejo.write(anterior);
        }
        const QStringList antes = Listado(aqui.path());
        frmPractica v(Nombres({QStringLiteral("Guillermo Constantino Llorente Martorell")}));
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        std::optional<DiscoLleno> disco;
        // Yes to replacing the older file; OK to the message, once the disk has room again.
        Contestador contestador(QMessageBox::Yes, [&](QMessageBox* caja) {
            if (caja->icon() == QMessageBox::Warning && caja->button(QMessageBox::Ok))
                disco.reset();
            if (QAbstractButton* ok = caja->button(QMessageBox::Ok))
                ok->click();
        });
        ContestadorArchivo archivador(ruta, QString(), [&](QFileDialog*) {
            if (lleno)
                disco.emplace(1024);  // far smaller than the document
        });
        QTest::mouseClick(v.cmdGuardar, Qt::LeftButton);
        disco.reset();
        QCOMPARE(archivador.vistos.size(), 1);
        const CajaVista& aviso = contestador.cajas.last();
        QCOMPARE(aviso.titulo, QStringLiteral("Error al guardar"));
        QCOMPARE(aviso.icono, QMessageBox::Warning);
        QCOMPARE(aviso.texto, modPlataforma::Lineas(modVarios::TextoErrorPdf(ruta)));
        QCOMPARE(Listado(aqui.path()), antes);
        if (lleno) {
            QFile viejo(ruta);
            QVERIFY(viejo.open(QIODevice::ReadOnly));
            QCOMPARE(viejo.readAll(), anterior);
        }
        QVERIFY(v.isVisible());
    }

    // A long list shows its progress while it is written, and cancelled leaves no file
    // and no message; let run, it writes every sheet.
    void listaLarga()
    {
        QStringList nombres;
        for (int i = 0; i < 200; ++i)
            nombres << QStringLiteral("Juan Carlos") << QStringLiteral("María José");
        frmPractica v(Nombres(nombres));
        QCOMPARE(v.windowTitle(), QStringLiteral("Hojas de práctica de 400 nombres"));
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        const QString ruta = carpeta.filePath(QStringLiteral("lista.pdf"));
        QFile::remove(ruta);
        {
            Cancelador cancelador;
            Contestador contestador;
            ContestadorArchivo archivador(ruta);
            QTest::mouseClick(v.cmdGuardar, Qt::LeftButton);
            QVERIFY(cancelador.visto);
            QCOMPARE(cancelador.texto, frmPractica::strProgreso);
            QCOMPARE(cancelador.boton, QStringLiteral("Cancelar"));
            QVERIFY(contestador.cajas.isEmpty());
            QVERIFY(!QFile::exists(ruta));
            QCOMPARE(QDir(carpeta.path()).entryList({QStringLiteral("lista*")}, QDir::Files | QDir::Hidden),
                     QStringList());
        }
        ContestadorArchivo archivador(ruta);
        QTest::mouseClick(v.cmdGuardar, Qt::LeftButton);
        QVERIFY(QFile::exists(ruta));
        if (HayPoppler())
            QCOMPARE(PaginasPdf(ruta), 600);
    }

    void sinImpresora_data()
    {
        QTest::addColumn<int>("respuesta");
        QTest::newRow("no printer, No") << int(QMessageBox::No);
        QTest::newRow("no printer, Yes and saved") << int(QMessageBox::Yes);
    }

    // 'Imprimir…' with no print system offers the save of the other exports, and that
    // is the window's own 'Guardar PDF…'.
    void sinImpresora()
    {
        QFETCH(int, respuesta);
        frmPractica v(Nombres({QStringLiteral("Juan")}));
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        const QString ruta = carpeta.filePath(QStringLiteral("sin-impresora.pdf"));
        QFile::remove(ruta);
        Contestador contestador{QMessageBox::StandardButton(respuesta)};
        ContestadorArchivo archivador(ruta);
        QTest::mouseClick(v.cmdImprimir, Qt::LeftButton);
        QCOMPARE(contestador.cajas.size(), 1);
        QCOMPARE(contestador.cajas.first().titulo, QStringLiteral("Tirobel"));
        QCOMPARE(contestador.cajas.first().texto, modPlataforma::Lineas(modVarios::strTextoSinImpresora));
        QCOMPARE(contestador.cajas.first().botones, QMessageBox::Yes | QMessageBox::No);
        const bool si = respuesta == QMessageBox::Yes;
        QCOMPARE(archivador.vistos.size(), si ? 1 : 0);
        if (si)
            QCOMPARE(archivador.vistos.first().titulo, frmPractica::strTituloGuardar);
        QCOMPARE(QFile::exists(ruta), si);
        QVERIFY(v.isVisible());
    }
};

QTEST_MAIN(PruebaVistaPractica)
#include "tst_vistapractica.moc"
