// Every reader of the sheet (COPIAR AL PORTAPAPELES, the menu's text and its enabled
// state, the screen reader, the print window's centred margins, the printed page and the
// files) follows the record of the sheet in view, also where the canvas says otherwise:
// a canvas cleared behind the record's back, a drawing under way, a drawing a reset took
// away, a sheet redrawn without subtitles.
#include "sheet/modKatakana.h"
#include "tests/common/contestador.h"
#include "tests/common/durante_dibujo.h"
#include "tests/common/imagenes.h"
#include "tests/common/imprimir.h"
#include "transcription/alfabeto.h"
#include "windows/accesibilidad.h"
#include "windows/exportar.h"
#include "windows/frmImprimir.h"
#include "windows/frmPrincipal.h"
#include "windows/impresion.h"

#include <QFileInfo>

#include <QAccessible>
#include <QClipboard>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What the readers say at one moment.
struct Lectura {
    QImage portapapeles;          // after COPIAR AL PORTAPAPELES
    QString texto;                // after "Copiar como texto" (the clipboard's text before: "antes")
    bool menu = false;            // the menu's commands enabled
    QString lector;               // the sheet's name for a screen reader
    bool ventana = false;         // the print window came up (IMPRIMIR is enabled)
    QString izquierdo, superior;  // its centred margins
    bool impresa = false;         // its IMPRIMIR put a page in the printer's file
    bool archivo = false;         // the menu has a sheet to save
};

}  // namespace

class PruebaEnVista : public QObject {
    Q_OBJECT

    frmPrincipal* f = nullptr;
    QTemporaryDir carpeta;

    QString Impresa() const { return carpeta.filePath(QStringLiteral("impresa.pdf")); }

    void Transcribir(const QString& nombre)
    {
        f->txtNombre->setText(nombre);
        QTest::keyClick(f->txtNombre, Qt::Key_Return);
    }

    Lectura Leer()
    {
        Lectura l;
        QClipboard* portapapeles = QGuiApplication::clipboard();
        f->CopiarAlPortapapeles();
        l.portapapeles = portapapeles->image();
        portapapeles->setText(QStringLiteral("antes"));
        modExportar::CopiarTexto();
        l.texto = portapapeles->text();
        auto* menu = f->findChild<QMenu*>(QStringLiteral("menuHoja"));
        emit menu->aboutToShow();
        l.menu = menu->actions().constFirst()->isEnabled();
        l.lector = QAccessible::queryAccessibleInterface(f->picDondeDibujar)->text(QAccessible::Name);
        QFile::remove(Impresa());
        l.ventana = AbrirImprimir(f, [&l](frmImprimir* v) {
            l.izquierdo = v->txtLeft->text();
            l.superior = v->txtTop->text();
            PulsarEn(v, 6);
        });
        l.impresa = QFileInfo(Impresa()).size() > 0;
        l.archivo = modExportar::HojaActual() != nullptr;
        return l;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(carpeta.isValid());
        modAccesibilidad::Instalar();  // before any window, as the program does
        const QString destino = Impresa();
        modVarios::EstablecerImpresora([destino] {
            auto impresora = std::make_unique<QPrinter>(QPrinter::HighResolution);
            impresora->setOutputFormat(QPrinter::PdfFormat);
            impresora->setOutputFileName(destino);
            return impresora;
        });
    }

    void cleanupTestCase() { modVarios::EstablecerImpresora({}); }

    void init()
    {
        modVarios::bolTranscribiendo = false;
        f = new frmPrincipal;
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
    }

    void cleanup() { delete f; }

    void lectores_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("katakana");  // what the record holds; empty: none
        QTest::addColumn<bool>("subtitulos");
        QTest::addColumn<QString>("margenes");  // left and top; empty: IMPRIMIR is disabled
        // Juan: 2280 x 1095 twips, 40 x 19 mm; an empty sheet 0 x 0.
        QTest::newRow("drawn") << "dibujada"
                               << "ヒュアン" << true << "9 14";
        QTest::newRow("canvas cleared behind the record") << "lienzo borrado"
                                                          << "ヒュアン" << true << "9 14";
        QTest::newRow("canvas shrunk behind the record") << "lienzo encogido"
                                                         << "ヒュアン" << true << "9 14";
        QTest::newRow("while a drawing is under way") << "durante"
                                                      << "" << true << "11 15";
        QTest::newRow("a drawing stopped by a reset") << "cancelado"
                                                      << "" << true << "";
        QTest::newRow("a refused name after a sheet") << "rechazado"
                                                      << "" << true << "";
        QTest::newRow("while redrawn without subtitles") << "redibujo"
                                                         << "" << true << "11 15";
        QTest::newRow("redrawn without subtitles") << "sin subtitulos"
                                                   << "ヒュアン" << false << "9 14";
    }

    void lectores()
    {
        QFETCH(QString, caso);
        QFETCH(QString, katakana);
        QFETCH(bool, subtitulos);
        QFETCH(QString, margenes);
        Contestador contestador;
        Transcribir(QStringLiteral("Juan"));
        QVERIFY(modKatakana::HojaEnVista());
        const QImage juan = modKatakana::HojaEnVista()->lamina.Imagen(1, modLamina::Glifos::Dibujos);

        Lectura l;
        if (caso == QLatin1String("dibujada")) {
            l = Leer();
        } else if (caso == QLatin1String("lienzo borrado")) {
            f->picDondeDibujar->Cls();
            l = Leer();
        } else if (caso == QLatin1String("lienzo encogido")) {
            f->picDondeDibujar->Move(0, 0, 660, 1095);
            l = Leer();
        } else if (caso == QLatin1String("durante")) {
            // The canvas already holds glyphs of the new name.
            DuranteElDibujo(f, [&] { l = Leer(); });
            Transcribir(QStringLiteral("Guillermo Llorente"));
        } else if (caso == QLatin1String("cancelado")) {
            DuranteElDibujo(f, [&] {
                f->txtNombre->setText(QStringLiteral("Jean-Luc"));
                QTest::keyClick(f->txtNombre, Qt::Key_Return);
                l = Leer();
            });
            Transcribir(QStringLiteral("Guillermo Llorente"));
        } else if (caso == QLatin1String("rechazado")) {
            Transcribir(QStringLiteral("Jean-Luc"));
            l = Leer();
        } else if (caso == QLatin1String("redibujo")) {
            DuranteElDibujo(f, [&] { l = Leer(); });
            f->chkSubtítulos->click();
        } else {
            f->chkSubtítulos->click();
            l = Leer();
        }

        const bool hay = !katakana.isEmpty();
        QCOMPARE(l.menu, hay);
        QCOMPARE(l.archivo, hay);
        QCOMPARE(l.texto, hay ? katakana : QStringLiteral("antes"));
        QCOMPARE(l.lector, katakana);
        QCOMPARE(l.ventana, !margenes.isEmpty());
        if (l.ventana)
            QCOMPARE(l.izquierdo + u' ' + l.superior, margenes);
        QCOMPARE(l.impresa, hay);
        QCOMPARE(l.portapapeles.isNull(), !hay);
        if (hay) {
            // The sheet of the record, whatever the canvas holds.
            const QImage copiada = l.portapapeles.convertToFormat(QImage::Format_RGB32);
            QCOMPARE(copiada.size(), juan.size());
            QCOMPARE(PixelesDeSubtitulo(copiada) > 0, subtitulos);
            if (subtitulos)
                QCOMPARE(copiada, juan);
        }
        // Printing with no sheet in view prints nothing, with a beep and no message.
        QCOMPARE(contestador.cajas.size(), caso == QLatin1String("cancelado") || caso == QLatin1String("rechazado"));
    }

    // The clipboard's picture is the canvas as the screen shows it, at any scale: made
    // from the record, it is the canvas's own pixels.
    void portapapelesComoElLienzo_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<bool>("subtitulos");
        QTest::newRow("Juan Carlos") << "Juan Carlos" << true;
        QTest::newRow("Juan Carlos, no subtitles") << "Juan Carlos" << false;
        QTest::newRow("four lines, wider than the view") << "Guillermo Constantino Llorente Martorell" << true;
    }

    void portapapelesComoElLienzo()
    {
        QFETCH(QString, nombre);
        QFETCH(bool, subtitulos);
        f->chkSubtítulos->setChecked(subtitulos);
        Transcribir(nombre);
        QVERIFY(modKatakana::HojaEnVista());
        f->CopiarAlPortapapeles();
        const QImage copiada = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        QImage lienzo = f->picDondeDibujar->Image().convertToFormat(QImage::Format_RGB32);
        lienzo.setDevicePixelRatio(1);
        QCOMPARE(copiada.size(), lienzo.size());
        QCOMPARE(copiada, lienzo);
    }
};

QTEST_MAIN(PruebaEnVista)
#include "tst_en_vista.moc"
