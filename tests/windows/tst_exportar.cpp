// The sheet's context menu as a user meets it on the main window: how it opens, when its
// commands are enabled, the name copied as text, and every file it saves, read back and
// measured; what is left when a file cannot be written.
#include "platform/memoria.h"
#include "platform/traduccion.h"
#include "sheet/catalogo.h"
#include "sheet/modKatakana.h"
#include "tests/common/archivador.h"
#include "tests/common/contestador.h"
#include "tests/common/disco.h"
#include "tests/common/durante_dibujo.h"
#include "tests/common/imagenes.h"
#include "tests/common/imprimir.h"
#include "tests/common/nombres.h"
#include "tests/common/pdf.h"
#include "windows/botones.h"
#include "windows/exportar.h"
#include "windows/frmImprimir.h"
#include "windows/frmLista.h"
#include "windows/frmPractica.h"
#include "windows/frmPrincipal.h"
#include "windows/impresion.h"
#include "windows/margenes.h"

#include <QClipboard>
#include <QDirIterator>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <QXmlStreamReader>
#include <algorithm>

using namespace modVarios;

namespace {

// clazy:excludeall=non-pod-global-static (constant texts from QStringLiteral: nothing is built at start-up)
const QStringList strMenu = {QStringLiteral("Copiar como texto"),
                             QStringLiteral("Copiar romaji"),
                             QStringLiteral("Guardar imagen…"),
                             QString(),  // a separator
                             QStringLiteral("Hoja de práctica…"),
                             QStringLiteral("Hojas de práctica de una lista…")};

// Guillermo Constantino Llorente Martorell: four lines, wider and taller than the view.
const QString strNombreLargo = QStringLiteral("Guillermo Constantino Llorente Martorell");

QImage Blanca(QSize tamano)
{
    QImage blanca(tamano, QImage::Format_RGB32);
    blanca.fill(Qt::white);
    return blanca;
}

// The elements of an SVG document by name, and the texts of its <text> elements: those
// it shows, and those it holds unseen (fill-opacity 0) for a viewer's search.
struct Svg {
    QMap<QString, int> elementos;
    QStringList textos;
    QStringList ocultos;
};

Svg LeerSvg(const QByteArray& bytes)
{
    Svg svg;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        ++svg.elementos[xml.name().toString()];
        if (xml.name() == QLatin1String("text")) {
            const bool oculto = xml.attributes().value(QLatin1String("fill-opacity")) == QLatin1String("0");
            (oculto ? svg.ocultos : svg.textos)
                << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        }
    }
    if (xml.hasError())
        svg.elementos[QStringLiteral("error: ") + xml.errorString()] = 1;
    return svg;
}

}  // namespace

class PruebaExportar : public QObject {
    Q_OBJECT

    frmPrincipal* f = nullptr;
    QMenu* menu = nullptr;
    QTemporaryDir carpeta;

    // Names with accents cannot be typed by the test's keyboard: they are put in the box.
    void Transcribir(const QString& nombre)
    {
        f->txtNombre->setText(nombre);
        QTest::keyClick(f->txtNombre, Qt::Key_Return);
    }

    // A right click as the window system gives it, so that the toolkit makes a context
    // menu event of its press; at `punto` of `control`.
    void ClicDerecho(QWidget* control, QPoint punto)
    {
        const QPoint enVentana = control->mapTo(f, punto);
        QTest::mousePress(f->windowHandle(), Qt::RightButton, {}, enVentana);
        QTest::mouseRelease(f->windowHandle(), Qt::RightButton, {}, enVentana);
    }

    bool MenuAbierto() const { return QApplication::activePopupWidget() == menu && menu->isVisible(); }

    QStringList Textos() const
    {
        QStringList t;
        for (QAction* a : menu->actions())
            t << a->text();
        return t;
    }

    QList<bool> Activas() const
    {
        QList<bool> activas;
        for (QAction* a : menu->actions())
            activas << a->isEnabled();
        return activas;
    }

    void AbrirConTeclado() { QTest::keyClick(f->picContenedor, Qt::Key_F10, Qt::ShiftModifier); }

    // Clicks the menu's command `i` as a user does.
    void Elegir(int i)
    {
        QAction* a = menu->actions().at(i);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
    }

    // Saves the sheet through the menu and the dialog, as type `filtro`, in `archivo`
    // (a new file: the dialog would ask before replacing one).
    void Guardar(const QString& archivo, int filtro)
    {
        QFile::remove(archivo);
        AbrirConTeclado();
        QVERIFY(MenuAbierto());
        ContestadorArchivo archivador(archivo, modExportar::FiltrosGuardar().at(filtro));
        Elegir(2);
        QCOMPARE(archivador.vistos.size(), 1);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(carpeta.isValid());
        // As the program runs: the save dialog with the toolkit in Spanish and its sizes
        // and dates in es_ES, keeping no settings.
        modPlataforma::InstalarTraduccion();
        modPlataforma::SinAjustes();
    }

    void init()
    {
        bytBotonPulsado = 0;
        bolTranscribiendo = false;
        f = new frmPrincipal;
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        menu = f->findChild<QMenu*>(QStringLiteral("menuHoja"));
        QVERIFY(menu);
    }

    void cleanup()
    {
        if (QWidget* abierto = QApplication::activePopupWidget())
            abierto->close();
        delete f;
    }

    void abrir_data()
    {
        QTest::addColumn<QString>("como");
        QTest::addColumn<bool>("abre");
        QTest::newRow("right click on the sheet") << "clic hoja" << true;
        QTest::newRow("right click on the view, beside the sheet") << "clic vista" << true;
        QTest::newRow("Menu key, the view focused") << "Menu vista" << true;
        QTest::newRow("Menu key, the sheet focused") << "Menu hoja" << true;
        QTest::newRow("Shift+F10, the view focused") << "Mayus+F10 vista" << true;
        QTest::newRow("Shift+F10, the sheet focused") << "Mayus+F10 hoja" << true;
        QTest::newRow("F10 alone") << "F10 vista" << false;
        QTest::newRow("Ctrl+Menu") << "Ctrl+Menu vista" << false;
        QTest::newRow("Menu key in the name box") << "Menu nombre" << false;
        QTest::newRow("right click on the window") << "clic ventana" << false;
    }

    // The menu comes up once, in Spanish, with its commands enabled on a drawn sheet, and
    // leaves the drawn buttons as they were.
    void abrir()
    {
        QFETCH(QString, como);
        QFETCH(bool, abre);
        Transcribir(QStringLiteral("Juan"));  // 152 x 73 pixels, in a view of 306 x 217
        QSignalSpy mostrado(menu, &QMenu::aboutToShow);

        QPoint esperado;
        if (como == QLatin1String("clic hoja")) {
            ClicDerecho(f->picDondeDibujar, QPoint(30, 20));
            esperado = f->picDondeDibujar->mapToGlobal(QPoint(30, 20));
        } else if (como == QLatin1String("clic vista")) {
            ClicDerecho(f->picContenedor, QPoint(280, 200));
            esperado = f->picContenedor->mapToGlobal(QPoint(280, 200));
        } else if (como == QLatin1String("clic ventana")) {
            ClicDerecho(f, QPoint(5, 5));
        } else {
            QWidget* foco = como.endsWith(QLatin1String("hoja"))    ? static_cast<QWidget*>(f->picDondeDibujar)
                            : como.endsWith(QLatin1String("vista")) ? static_cast<QWidget*>(f->picContenedor)
                                                                    : static_cast<QWidget*>(f->txtNombre);
            foco->setFocus();
            const Qt::Key tecla = como.contains(QLatin1String("F10")) ? Qt::Key_F10 : Qt::Key_Menu;
            const Qt::KeyboardModifiers mods = como.startsWith(QLatin1String("Mayus"))  ? Qt::ShiftModifier
                                               : como.startsWith(QLatin1String("Ctrl")) ? Qt::ControlModifier
                                                                                        : Qt::NoModifier;
            QTest::keyClick(foco, tecla, mods);
            // Asked again while it is up (as X11 does for the Menu key): still the one menu.
            QTest::keyClick(foco, tecla, mods);
            esperado = f->picContenedor->mapToGlobal(QPoint(8, 8));
        }
        QCOMPARE(MenuAbierto(), abre);
        QCOMPARE(mostrado.count(), abre ? 1 : 0);
        if (abre) {
            QCOMPARE(Textos(), strMenu);
            QCOMPARE(Activas(), QList<bool>({true, true, true, true, true, true}));
            QCOMPARE(menu->pos(), esperado);
            QTest::keyClick(menu, Qt::Key_Escape);
            QVERIFY(!MenuAbierto());
        }
        QCOMPARE(int(bytBotonPulsado), 0);
        for (int i = 0; i <= 4; ++i)
            QVERIFY2(!EstaHundido(f, i), qPrintable(QString::number(i)));
        QCOMPARE(f->picDondeDibujar->Width(), 2280.f);
    }

    // A right press on the window's surface still works the drawn buttons, as designed.
    void clicDerechoEnUnBoton()
    {
        f->txtNombre->setText(QStringLiteral("Juan"));
        ClicDerecho(f->lblBotón[0], QPoint(10, 5));
        QCOMPARE(f->picDondeDibujar->Width(), 2280.f);
        QVERIFY(!MenuAbierto());
        QCOMPARE(int(bytBotonPulsado), 0);
    }

    void soloConHoja_data()
    {
        QTest::addColumn<QString>("antes");
        QTest::addColumn<bool>("activo");
        QTest::newRow("at start") << "" << false;
        QTest::newRow("sheet drawn") << "Juan" << true;
        QTest::newRow("redrawn without subtitles") << "Juan, sin subtítulos" << true;
        QTest::newRow("name refused") << "Juan, rechazado" << false;
        QTest::newRow("drawing failed: Salguero") << "Salguero" << false;
        QTest::newRow("a sheet without glyphs: H") << "H" << false;
        QTest::newRow("while drawing") << "durante" << false;
    }

    // Its commands but the list's are enabled only with a whole sheet in view, and a
    // disabled one does nothing.
    void soloConHoja()
    {
        QFETCH(QString, antes);
        QFETCH(bool, activo);
        Contestador contestador;
        QList<bool> activas;
        if (antes == QLatin1String("durante")) {
            DuranteElDibujo(f, [&] {
                AbrirConTeclado();
                activas = Activas();
                menu->close();
            });
            Transcribir(strNombreLargo);
        } else if (!antes.isEmpty()) {
            Transcribir(antes.section(u',', 0, 0));
            if (antes.endsWith(u"sin subtítulos"))
                f->chkSubtítulos->click();
            if (antes.endsWith(QLatin1String("rechazado"))) {
                f->txtNombre->setText(QStringLiteral("Jean-Luc"));
                QTest::keyClick(f->txtNombre, Qt::Key_Return);
            }
        }
        if (activas.isEmpty()) {
            AbrirConTeclado();
            QVERIFY(MenuAbierto());
            QCOMPARE(Textos(), strMenu);
            activas = Activas();
        }
        // The list's command needs no sheet.
        QCOMPARE(activas, QList<bool>({activo, activo, activo, true, activo, true}));
        if (!activo && MenuAbierto()) {
            QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
            Elegir(0);
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("antes"));
        }
    }

    void copiar_data() { modNombres::AnadirFilas(modNombres::Filas::ConHoja); }

    // The clipboard then holds the text alone; COPIAR AL PORTAPAPELES still puts the picture alone.
    void copiar()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, katakana);
        QFETCH(QString, romaji);
        Transcribir(nombre);
        QVERIFY(f->chkSubtítulos->isEnabled());
        QClipboard* portapapeles = QGuiApplication::clipboard();
        const QStringList textos = {katakana, romaji};
        for (int i = 0; i < 2; ++i) {
            portapapeles->clear();
            ClicDerecho(f->picDondeDibujar, QPoint(10, 10));
            QVERIFY(MenuAbierto());
            Elegir(i);
            QVERIFY(!MenuAbierto());
            QCOMPARE(portapapeles->text(), textos[i]);
            QVERIFY(portapapeles->mimeData()->hasText());
            QVERIFY(!portapapeles->mimeData()->hasImage());
        }
        QTest::mouseClick(f->lblBotón[3], Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(portapapeles->mimeData()->hasImage());
        QVERIFY(!portapapeles->mimeData()->hasText());
        QCOMPARE(portapapeles->image().convertToFormat(QImage::Format_RGB32),
                 f->picDondeDibujar->Image().convertToFormat(QImage::Format_RGB32));
    }

    void practica_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("paginas");
        QTest::newRow("Juan Carlos") << "Juan Carlos" << 2;
        QTest::newRow("blanks around, accents: '  José María '") << "  José María " << 1;
    }

    // 'Hoja de práctica…' opens the preview of the sheet in view, titled with the name
    // as typed; closed, the main window is as it was.
    void practica()
    {
        QFETCH(QString, nombre);
        QFETCH(int, paginas);
        Transcribir(nombre);
        const QImage lienzo = f->picDondeDibujar->Image();
        QStringList vistos;
        QList<modPractica::Nombre> nombres;
        int paginasVistas = 0;
        QTimer espera;
        espera.setInterval(5);
        connect(&espera, &QTimer::timeout, this, [&] {
            auto* v = qobject_cast<frmPractica*>(QApplication::activeModalWidget());
            if (!v || !v->isVisible())
                return;
            espera.stop();
            vistos << v->windowTitle();
            nombres = v->vista->Nombres();
            paginasVistas = int(v->vista->Paginas());
            QTest::keyClick(v->vista, Qt::Key_Escape);
        });
        espera.start();
        AbrirConTeclado();
        Elegir(4);
        QCOMPARE(vistos, QStringList{nombre.trimmed()});
        QCOMPARE(nombres.size(), 1);
        QCOMPARE(nombres.first().nombre, nombre);
        QCOMPARE(nombres.first().silabas, modExportar::HojaActual()->lamina.Silabas());
        QCOMPARE(paginasVistas, paginas);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(f->picDondeDibujar->Image() == lienzo);
    }

    // 'Hojas de práctica de una lista…' opens the list's window, with or without a sheet.
    void lista()
    {
        bool visto = false;
        QTimer espera;
        espera.setInterval(5);
        connect(&espera, &QTimer::timeout, this, [&] {
            auto* v = qobject_cast<frmLista*>(QApplication::activeModalWidget());
            if (!v || !v->isVisible())
                return;
            espera.stop();
            visto = v->windowTitle() == QStringLiteral("Hojas de práctica de una lista");
            v->reject();
        });
        espera.start();
        AbrirConTeclado();
        QVERIFY(MenuAbierto());
        Elegir(5);
        QVERIFY(visto);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void dialogo()
    {
        Transcribir(QStringLiteral("Juan Carlos"));
        AbrirConTeclado();
        ContestadorArchivo archivador{QString()};  // cancels
        Elegir(2);
        QCOMPARE(archivador.vistos.size(), 1);
        const DialogoVisto& d = archivador.vistos.first();
        QCOMPARE(d.titulo, QStringLiteral("Guardar imagen"));
        QCOMPARE(d.filtros, QStringList({QStringLiteral("Imagen PNG, como en la pantalla (*.png)"),
                                         QStringLiteral("Imagen PNG para imprimir, con cuatro veces más "
                                                        "resolución (*.png)"),
                                         QStringLiteral("Dibujo vectorial SVG (*.svg)"),
                                         QStringLiteral("Documento PDF, la página A4 que se imprime (*.pdf)")}));
        QCOMPARE(d.nombre, QStringLiteral("HUAN KARUROSU.png"));
        QVERIFY(d.guardar);
        QVERIFY(!d.nativo);
        QVERIFY(QDir(d.carpeta).exists());
    }

    // The save dialogs of a run, the sheet's and the PDF file's offered when there is no
    // printer, each open in the folder of the last file saved through either; a folder
    // removed since is not offered.
    void carpetaDelUltimoGuardado_data()
    {
        QTest::addColumn<QString>("primero");  // the dialog that saves: "hoja", "pdf" or "practica"
        QTest::addColumn<QString>("segundo");  // the dialog that comes up after it
        QTest::addColumn<bool>("borrada");     // the folder removed in between
        QTest::newRow("the sheet's, then the PDF offer's") << "hoja"
                                                           << "pdf" << false;
        QTest::newRow("the PDF offer's, then the sheet's") << "pdf"
                                                           << "hoja" << false;
        QTest::newRow("the sheet's twice") << "hoja"
                                           << "hoja" << false;
        QTest::newRow("the PDF offer's twice") << "pdf"
                                               << "pdf" << false;
        QTest::newRow("the sheet's, then the practice sheet's") << "hoja"
                                                                << "practica" << false;
        QTest::newRow("the practice sheet's, then the PDF offer's") << "practica"
                                                                    << "pdf" << false;
        QTest::newRow("the folder removed since: the home folder") << "hoja"
                                                                   << "pdf" << true;
    }

    void carpetaDelUltimoGuardado()
    {
        QFETCH(QString, primero);
        QFETCH(QString, segundo);
        QFETCH(bool, borrada);
        Transcribir(QStringLiteral("Juan"));
        EstablecerImpresora([] { return std::unique_ptr<QPrinter>(); });
        Contestador si(QMessageBox::Yes);  // to the offer of a PDF file
        // Opens one save dialog; `archivador` answers it.
        const auto abrir = [&](const QString& cual) {
            if (cual == QLatin1String("hoja")) {
                AbrirConTeclado();
                QVERIFY(MenuAbierto());
                Elegir(2);
            } else if (cual == QLatin1String("practica")) {
                frmPractica v({{QStringLiteral("Juan"), modKatakana::HojaEnVista()->lamina.Silabas()}}, f);
                v.show();
                QTest::mouseClick(v.cmdGuardar, Qt::LeftButton);
            } else {
                ImprimirImagen(1, 1);
            }
        };
        auto aqui = std::make_unique<QTemporaryDir>(carpeta.filePath(QStringLiteral("ultima-XXXXXX")));
        const QString guardado =
            QDir(aqui->path()).filePath(primero == QLatin1String("hoja") ? "hoja.png" : "hoja.pdf");
        {
            ContestadorArchivo archivador(guardado);
            abrir(primero);
            QCOMPARE(archivador.vistos.size(), 1);
        }
        QVERIFY(QFile::exists(guardado));
        const QString donde = aqui->path();
        if (borrada)
            aqui.reset();
        ContestadorArchivo archivador{QString()};  // cancels
        abrir(segundo);
        EstablecerImpresora({});
        QCOMPARE(archivador.vistos.size(), 1);
        // Without it the PDF offer's opens in the home folder, as at the start of a run.
        QCOMPARE(archivador.vistos.first().carpeta, borrada ? QDir::homePath() : donde);
    }

    // Picking another type in the list, with the keys or the wheel, changes the suffix of
    // the name in the box.
    void sufijoSigueAlTipo()
    {
        Transcribir(QStringLiteral("Juan"));
        AbrirConTeclado();
        QStringList vistos;
        QTimer reloj;
        reloj.setInterval(5);
        connect(&reloj, &QTimer::timeout, this, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible())
                return;
            reloj.stop();
            auto* nombre = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            auto* tipos = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            if (nombre && tipos) {
                vistos << nombre->text();
                QTest::keyClick(tipos, Qt::Key_Down);
                QTest::keyClick(tipos, Qt::Key_Down);
                vistos << nombre->text();
                QWheelEvent rueda(QPointF(5, 5), tipos->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(tipos, &rueda);
                vistos << nombre->text();
                QTest::keyClick(tipos, Qt::Key_Home);
                vistos << nombre->text();
            }
            d->reject();
        });
        reloj.start();
        Elegir(2);
        QCOMPARE(vistos, QStringList({"HUAN.png", "HUAN.svg", "HUAN.pdf", "HUAN.png"}));
    }

    void tipoDeArchivo_data()
    {
        QTest::addColumn<int>("filtro");
        QTest::addColumn<QString>("escrito");
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<QByteArray>("firma");
        QTest::newRow("PNG, typed without suffix") << 0 << "hoja"
                                                   << "hoja.png" << QByteArray("\x89PNG");
        QTest::newRow("SVG, typed without suffix") << 2 << "hoja"
                                                   << "hoja.svg" << QByteArray("<?xml");
        QTest::newRow("PDF, typed without suffix") << 3 << "hoja"
                                                   << "hoja.pdf" << QByteArray("%PDF-");
        QTest::newRow("the suffix decides: .pdf with PNG chosen") << 0 << "hoja.pdf"
                                                                  << "hoja.pdf" << QByteArray("%PDF-");
        QTest::newRow("the suffix decides: .svg with PDF chosen") << 3 << "hoja.svg"
                                                                  << "hoja.svg" << QByteArray("<?xml");
        QTest::newRow("another suffix: the chosen type") << 2 << "hoja.dibujo"
                                                         << "hoja.dibujo" << QByteArray("<?xml");
    }

    void tipoDeArchivo()
    {
        QFETCH(int, filtro);
        QFETCH(QString, escrito);
        QFETCH(QString, guardado);
        QFETCH(QByteArray, firma);
        QTemporaryDir aqui(carpeta.filePath(QStringLiteral("tipo-XXXXXX")));
        Transcribir(QStringLiteral("Juan"));
        Guardar(QDir(aqui.path()).filePath(escrito), filtro);
        QCOMPARE(QDir(aqui.path()).entryList(QDir::Files | QDir::Hidden), QStringList{guardado});
        QFile archivo(QDir(aqui.path()).filePath(guardado));
        QVERIFY(archivo.open(QIODevice::ReadOnly));
        QCOMPARE(archivo.read(firma.size()), firma);
    }

    void png_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<bool>("subtitulos");
        QTest::newRow("Juan Carlos") << "Juan Carlos" << true;
        QTest::newRow("Juan Carlos, no subtitles") << "Juan Carlos" << false;
        QTest::newRow("larger than the view, scrolled") << strNombreLargo << true;
    }

    // As on screen: the canvas's picture pixel for pixel, at 96 dpi. For print: four times
    // the pixels and the resolution, the same picture when scaled down.
    void png()
    {
        QFETCH(QString, nombre);
        QFETCH(bool, subtitulos);
        Transcribir(nombre);
        if (!subtitulos)
            f->chkSubtítulos->click();
        f->bdhPicContenedor->setValue(f->bdhPicContenedor->maximum());
        const QImage lienzo = f->picDondeDibujar->Image().convertToFormat(QImage::Format_RGB32);

        const QString pantalla = carpeta.filePath(QStringLiteral("pantalla.png"));
        Guardar(pantalla, 0);
        QImage guardada(pantalla, "PNG");
        QCOMPARE(guardada.convertToFormat(QImage::Format_RGB32), lienzo);
        QCOMPARE(guardada.dotsPerMeterX(), 3780);

        const QString impresion = carpeta.filePath(QStringLiteral("impresion.png"));
        Guardar(impresion, 1);
        const QImage grande(impresion, "PNG");
        QCOMPARE(grande.size(), lienzo.size() * 4);
        QCOMPARE(grande.dotsPerMeterX(), 15118);  // 384 dpi: the same size on paper
        QCOMPARE(grande.dotsPerMeterY(), 15118);
        const qint64 distintos = Distintos(Reducir(grande, 4), lienzo, 64);
        QVERIFY2(distintos <= lienzo.width() * lienzo.height() / 100, qPrintable(QString::number(distintos)));
    }

    void svg_data() { png_data(); }

    // The glyphs as paths with their kana as unseen text, the subtitles as text, no
    // picture inside; drawn at its own size it is the canvas but for the shades of
    // anti-aliasing.
    void svg()
    {
        QFETCH(QString, nombre);
        QFETCH(bool, subtitulos);
        Transcribir(nombre);
        if (!subtitulos)
            f->chkSubtítulos->click();
        const QImage lienzo = f->picDondeDibujar->Image().convertToFormat(QImage::Format_RGB32);
        const modKatakana::HojaDibujada* hoja = modExportar::HojaActual();
        QVERIFY(hoja);
        const qsizetype glifos = hoja->lamina.Glifos().size();

        const QString ruta = carpeta.filePath(QStringLiteral("hoja.svg"));
        Guardar(ruta, 2);
        QFile archivo(ruta);
        QVERIFY(archivo.open(QIODevice::ReadOnly));
        const QByteArray bytes = archivo.readAll();
        const Svg svg = LeerSvg(bytes);
        QVERIFY2(svg.elementos.value(QStringLiteral("path")) >= glifos, qPrintable(QString::number(glifos)));
        QCOMPARE(svg.elementos.value(QStringLiteral("image")), 0);
        QVERIFY(!bytes.contains("data:image"));
        QStringList silabas;
        QStringList kana;
        for (const modLamina::GlifoColocado& g : hoja->lamina.Glifos()) {
            if (subtitulos)
                silabas << g.silaba;
            kana << modKatakana::KatakanaDe(g.silaba);
        }
        QCOMPARE(svg.textos, silabas);
        QCOMPARE(svg.ocultos, kana);

        QSvgRenderer lector(bytes);
        QVERIFY(lector.isValid());
        QCOMPARE(lector.viewBox().size(), lienzo.size());
        QImage dibujada(lienzo.size(), QImage::Format_RGB32);
        dibujada.fill(Qt::white);
        QPainter p(&dibujada);
        lector.render(&p, QRectF(QPointF(0, 0), lienzo.size()));
        p.end();
        const qint64 distintos = Distintos(dibujada, lienzo, 64);
        QVERIFY2(distintos <= lienzo.width() * lienzo.height() / 100, qPrintable(QString::number(distintos)));
    }

    void pdf_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<bool>("subtitulos");
        QTest::newRow("Juan Carlos") << "Juan Carlos" << true;
        QTest::newRow("four lines, no subtitles") << strNombreLargo << false;
    }

    // The page that printing gives with both margins centred, the same to the dot: A4, the
    // sheet at its natural size where the margins put it (within half a millimetre), its
    // glyphs as outlines with no picture in it over their kana as unseen text, its
    // subtitles as text; the name, its katakana and romaji in its title and subject.
    void pdf()
    {
        QFETCH(QString, nombre);
        QFETCH(bool, subtitulos);
        if (!HayPoppler() || QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("the poppler tools (Debian's poppler-utils) are needed to read the page back");
        Transcribir(nombre);
        if (!subtitulos)
            f->chkSubtítulos->click();
        const QImage lienzo = f->picDondeDibujar->Image();
        const QString ruta = carpeta.filePath(QStringLiteral("hoja.pdf"));
        Guardar(ruta, 3);

        const QString info = Ejecutar("pdfinfo", {ruta});
        static const QRegularExpression unaPagina(QStringLiteral("Pages:\\s+1\\n"));
        static const QRegularExpression a4(QStringLiteral("Page size:.*\\(A4\\)"));
        QVERIFY2(info.contains(unaPagina), qPrintable(info));
        QVERIFY2(info.contains(a4), qPrintable(info));
        QTemporaryDir imagenes;
        QCOMPARE(ImagenesPdf(ruta, imagenes.path()).size(), 0);
        const modKatakana::HojaDibujada* hoja = modExportar::HojaActual();
        QVERIFY(hoja);
        // A reader finds each line's katakana, then its subtitles.
        QString texto;
        for (int linea = 0; linea < hoja->lamina.Lineas(); ++linea) {
            QString kana;
            QString silabas;
            for (const modLamina::GlifoColocado& g : hoja->lamina.Glifos()) {
                if (g.linea != linea)
                    continue;
                kana += modKatakana::KatakanaDe(g.silaba);
                silabas += u' ' + g.silaba;
            }
            texto += u' ' + kana + (subtitulos ? silabas : QString());
        }
        QCOMPARE(Ejecutar("pdftotext", {ruta, "-"}).simplified(), texto.simplified());
        // The kana's text is in the font stored with the program, embedded: the system
        // needs no Japanese font for it.
        const QString fuentes = Ejecutar("pdffonts", {ruta});
        static const QRegularExpression kanaGuardada(QStringLiteral("KanjiStrokeOrders\\S*Kana.*yes"));
        QVERIFY2(fuentes.contains(kanaGuardada), qPrintable(fuentes));
        const QString katakana = modKatakana::TextoKatakana(hoja->lamina.Silabas());
        const QString romaji = modKatakana::TextoRomaji(hoja->lamina.Silabas());
        for (const QString& campo : {QStringLiteral("Title"), QStringLiteral("Subject")}) {
            const QString linea = (u'\n' + info).section(u'\n' + campo + u':', 1).section(u'\n', 0, 0);
            for (const QString& parte : {nombre, katakana, romaji})
                QVERIFY2(linea.contains(parte), qPrintable(campo + u':' + linea));
        }

        constexpr int ppp = 300;
        const QImage pagina = PaginaPdfEnGris(ruta, ppp, imagenes.path());
        QVERIFY(!pagina.isNull());
        const double izquierdo = 10 * CalcularMargen(MilimetrosEnteros(f->picDondeDibujar->Width()), AnchoPapel);
        const double superior = 10 * CalcularMargen(MilimetrosEnteros(f->picDondeDibujar->Height()), AltoPapel);
        const SitioEnPagina sitio = Sitio(pagina, ppp, lienzo, izquierdo, superior);
        QVERIFY2(sitio.tinta && sitio.Peor() <= 0.5, qPrintable(sitio.Texto()));
        const double enSuSitio = Diferencia(pagina, ppp, lienzo, izquierdo, superior);
        QVERIFY2(enSuSitio < 5 && 3 * enSuSitio < Diferencia(pagina, ppp, lienzo, izquierdo, superior, 1, 1),
                 qPrintable(QString::number(enSuSitio)));

        // IMPRIMIR in the print window as it opens, on a printer that writes a PDF file.
        const QString impresa = carpeta.filePath(QStringLiteral("impresa.pdf"));
        QFile::remove(impresa);
        EstablecerImpresora([impresa] {
            auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(impresa);
            return p;
        });
        QVERIFY(AbrirImprimir(f, [](frmImprimir* v) { PulsarEn(v, 6); }));
        EstablecerImpresora({});
        QTemporaryDir otra;
        const QImage paginaImpresa = PaginaPdfEnGris(impresa, ppp, otra.path());
        QVERIFY(!paginaImpresa.isNull());
        QVERIFY(paginaImpresa == pagina);
    }

    void pdfQueNoCabe_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("respuesta");
        QTest::newRow("answered yes: saved") << QMessageBox::Yes;
        QTest::newRow("answered no: nothing saved") << QMessageBox::No;
    }

    // A sheet taller than the page (30 lines, 58 cm) is saved as a PDF only once the user
    // has answered the question IMPRIMIR asks of it.
    void pdfQueNoCabe()
    {
        QFETCH(QMessageBox::StandardButton, respuesta);
        Transcribir(QStringLiteral("Ana") + QString(29, u' ') + QStringLiteral("Eva"));
        QVERIFY(modExportar::HojaActual());
        QCOMPARE(modExportar::HojaActual()->lamina.Lineas(), 30);
        const QString ruta = carpeta.filePath(QStringLiteral("alta.pdf"));
        Contestador contestador(respuesta);
        Guardar(ruta, 3);
        QCOMPARE(contestador.cajas.size(), 1);
        QCOMPARE(contestador.cajas.first().texto, modVarios::strTextoNoCabe);
        QCOMPARE(contestador.cajas.first().botones, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(QFileInfo(ruta).size() > 0, respuesta == QMessageBox::Yes);
        // Whatever fits is asked nothing.
        Transcribir(QStringLiteral("Ana"));
        Guardar(ruta, 3);
        QCOMPARE(contestador.cajas.size(), 1);
        QVERIFY(QFileInfo(ruta).size() > 0);
    }

    // On the screen the glyphs are drawn at its resolution: at one device pixel a pixel the
    // stored pictures themselves; on a denser one (run with QT_SCALE_FACTOR) the large
    // pictures brought to it, in the same boxes, and not the small ones enlarged. The PNG
    // as on screen is what the screen shows, tagged to keep the sheet's size on paper.
    void pantallaDensa()
    {
        Transcribir(QStringLiteral("Juan Carlos"));
        const QImage lienzo = f->picDondeDibujar->Image().convertToFormat(QImage::Format_RGB32);
        const qreal escala = lienzo.devicePixelRatio();
        // Run with a scale factor, the screen must be that dense: else nothing below tells
        // the fine glyphs from the stored ones.
        QCOMPARE(escala, qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble());
        QCOMPARE(escala, f->picDondeDibujar->devicePixelRatioF());
        const modKatakana::HojaDibujada* hoja = modExportar::HojaActual();
        QVERIFY(hoja);
        QCOMPARE(lienzo.size(), (QSizeF(hoja->lamina.Pixeles()) * escala).toSize());
        for (const modLamina::GlifoColocado& g : hoja->lamina.Glifos()) {
            QImage esperado = modKatakana::CargarGlifoNitido(g.silaba, escala).convertToFormat(QImage::Format_RGB32);
            esperado.setDevicePixelRatio(1);
            const QPoint pixel(g.x / 15, g.y / 15);  // where the glyph sits at scale 1
            const QRect caja(QPoint(qRound(pixel.x() * escala), qRound(pixel.y() * escala)), esperado.size());
            QImage enPantalla = lienzo.copy(caja);
            enPantalla.setDevicePixelRatio(1);
            QVERIFY2(enPantalla == esperado, qPrintable(g.silaba));
            if (escala > 1) {
                const QImage pixelado = modKatakana::CargarGlifo(g.silaba).scaled(
                    esperado.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
                // Of the enlarged picture's inked pixels, those the finer glyph draws otherwise.
                const qint64 distintos = Distintos(enPantalla, pixelado, 24);
                const qint64 tinta = Distintos(pixelado, Blanca(pixelado.size()), 24);
                QVERIFY2(distintos * 5 > tinta,
                         qPrintable(QStringLiteral("%1: only %2 of %3 inked pixels finer than the enlarged picture")
                                        .arg(g.silaba)
                                        .arg(distintos)
                                        .arg(tinta)));
            }
        }

        // The PNG as on screen is the clipboard's picture, at the screen's pixels, and says
        // how many of them make an inch: on paper it has the sheet's own size.
        const QString pantalla = carpeta.filePath(QStringLiteral("pantalla.png"));
        Guardar(pantalla, 0);
        const QImage guardada(pantalla, "PNG");
        f->CopiarAlPortapapeles();
        QCOMPARE(guardada.convertToFormat(QImage::Format_RGB32),
                 QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32));
        QCOMPARE(guardada.dotsPerMeterX(), qRound(96 * escala / 0.0254));
        QCOMPARE(guardada.dotsPerMeterY(), qRound(96 * escala / 0.0254));
        QCOMPARE(guardada.size(), (QSizeF(hoja->lamina.Pixeles()) * escala).toSize());

        // At the sheet's own pixels it is the golden sheet.
        const QImage png = QImage::fromData(modExportar::Generar(*hoja, modExportar::Formato::Png), "PNG")
                               .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(png.size(), hoja->lamina.Pixeles());
        const QImage oro = QImage(QStringLiteral(ORO_DIR "/juan_carlos.png")).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!oro.isNull());
        QCOMPARE(png.size(), oro.size());
        // The glyphs' rows are the stored pictures to the pixel; the subtitles, written at
        // another scale by the font engine, may differ by a shade at their edges.
        qint64 glifos = 0;
        qint64 subtitulos = 0;
        for (int y = 0; y < oro.height(); ++y) {
            const bool deGlifos = y % 73 < 40;
            (deGlifos ? glifos : subtitulos) +=
                Distintos(png.copy(0, y, png.width(), 1), oro.copy(0, y, oro.width(), 1), deGlifos ? 0 : 48);
        }
        QCOMPARE(glifos, 0);
        QVERIFY2(subtitulos <= oro.width() * oro.height() / 50, qPrintable(QString::number(subtitulos)));
    }

    void noSePuedeEscribir_data()
    {
        QTest::addColumn<QString>("archivo");  // in the scratch folder
        QTest::addColumn<int>("filtro");
        QTest::addColumn<bool>("lleno");  // the disk fills up while writing
        QTest::newRow("folder that does not exist") << "no-existe/hoja.png" << 0 << false;
        QTest::newRow("inside a file") << "fichero.txt/hoja.svg" << 2 << false;
        QTest::newRow("disk full, PNG for print") << "lleno/hoja.png" << 1 << true;
        QTest::newRow("disk full, PDF over an older file") << "lleno/hoja.pdf" << 3 << true;
    }

    // A clear message, and the folder as it was: no part of the file, no temporary file,
    // an older file of that name untouched.
    void noSePuedeEscribir()
    {
        QFETCH(QString, archivo);
        QFETCH(int, filtro);
        QFETCH(bool, lleno);
        QTemporaryDir aqui(carpeta.filePath(QStringLiteral("fallo-XXXXXX")));
        const QDir dir(aqui.path());
        QFile(dir.filePath(QStringLiteral("fichero.txt"))).open(QIODevice::WriteOnly);
        dir.mkdir(QStringLiteral("lleno"));
        const QString ruta = dir.filePath(archivo);
        const QByteArray anterior = "una hoja anterior";
        if (archivo.endsWith(QLatin1String(".pdf"))) {
            QFile viejo(ruta);
            QVERIFY(viejo.open(QIODevice::WriteOnly));
            viejo.write(anterior);
        }
        auto Listado = [&] {
            QStringList todo;
            QDirIterator it(aqui.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                todo << dir.relativeFilePath(it.next());
            todo.sort();
            return todo;
        };
        const QStringList antes = Listado();

        Transcribir(strNombreLargo);
        std::optional<DiscoLleno> disco;
        // Yes to replacing the older file; OK to the message, once the disk has room again.
        Contestador contestador(QMessageBox::Yes, [&](QMessageBox* caja) {
            if (disco && caja->icon() == QMessageBox::Warning && caja->button(QMessageBox::Ok))
                disco->Levantar();
            if (QAbstractButton* ok = caja->button(QMessageBox::Ok))
                ok->click();
        });
        AbrirConTeclado();
        ContestadorArchivo archivador(ruta, modExportar::FiltrosGuardar().at(filtro), [&](QFileDialog*) {
            if (lleno)
                disco.emplace(1024);  // smaller than any of the files
        });
        Elegir(2);
        disco.reset();
        QCOMPARE(archivador.vistos.size(), 1);

        const auto avisos = std::count_if(contestador.cajas.cbegin(), contestador.cajas.cend(), [](const CajaVista& c) {
            return c.titulo == modExportar::strTituloErrorGuardar;
        });
        QCOMPARE(avisos, 1);
        const CajaVista& aviso = contestador.cajas.last();
        QCOMPARE(aviso.titulo, QStringLiteral("Error al guardar"));
        QCOMPARE(aviso.icono, QMessageBox::Warning);
        QCOMPARE(aviso.botones, QMessageBox::Ok);
        QCOMPARE(aviso.texto, modPlataforma::Lineas(modExportar::TextoErrorGuardar(ruta)));
        QCOMPARE(Listado(), antes);
        if (archivo.endsWith(QLatin1String(".pdf"))) {
            QFile viejo(ruta);
            QVERIFY(viejo.open(QIODevice::ReadOnly));
            QCOMPARE(viejo.readAll(), anterior);
        }
        QVERIFY(f->isVisible());
    }
};

QTEST_MAIN(PruebaExportar)
#include "tst_exportar.moc"
