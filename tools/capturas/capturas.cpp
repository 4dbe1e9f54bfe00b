// Renders the program's windows offscreen into the README's pictures:
//   Tirobel <project>/docs
// principal.png (Juan Carlos with subtitles), principal-sin-subtitulos.png, aviso.png (a
// refused name), fonetica.png, imprimir.png, acerca.png, publicidad.png (the banner's
// five frames), menu.png (the sheet's context menu), calidad.png (the printed page as it
// was and as it is now, rendered by poppler's pdftoppm at 600 dpi), practica.png (the
// preview of Juan Carlos's practice sheet), practica-pagina.png (its first page, by
// pdftoppm at 150 dpi) and practica-e-imprimir.png (that page beside the page IMPRIMIR
// prints). Each window gets a plain title bar with its caption, as a
// desktop shows it.
#include "platform/apariencia.h"
#include "platform/memoria.h"
#include "platform/traduccion.h"
#include "resources/recursos.h"
#include "sheet/modKatakana.h"
#include "transcription/modSeparador.h"
#include "windows/botones.h"
#include "windows/frmAcerca.h"
#include "windows/frmFonetica.h"
#include "windows/frmImprimir.h"
#include "windows/frmPractica.h"
#include "windows/frmPrincipal.h"
#include "windows/margenes.h"
#include "windows/pagina.h"
#include "windows/reglas.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {

// clazy:excludeall=non-pod-global-static (the generator's settings, for the whole run)
QDir dirSalida;
bool bolFallo = false;

constexpr int AltoTitulo = 24;

// The widget as it is drawn, under a title bar with its caption and the program's icon.
QImage ConTitulo(QWidget* ventana)
{
    const QImage dentro = ventana->grab().toImage();
    QImage imagen(dentro.width() + 2, dentro.height() + AltoTitulo + 1, QImage::Format_RGB32);
    imagen.fill(QColor(0x3C, 0x3F, 0x4A));
    QPainter p(&imagen);
    p.drawImage(1, AltoTitulo, dentro);
    const QPixmap icono = QApplication::windowIcon().pixmap(16, 16);
    p.drawPixmap(5, (AltoTitulo - 16) / 2, icono);
    QFont fuente(QStringLiteral("DejaVu Sans"));
    fuente.setPixelSize(12);
    fuente.setBold(true);
    p.setFont(fuente);
    p.setPen(Qt::white);
    p.drawText(QRect(26, 0, imagen.width() - 30, AltoTitulo), Qt::AlignVCenter | Qt::AlignLeft, ventana->windowTitle());
    return imagen;
}

void Guardar(const QImage& imagen, const char* nombre)
{
    const QString ruta = dirSalida.filePath(QString::fromLatin1(nombre));
    if (imagen.isNull() || !imagen.save(ruta)) {
        std::fprintf(stderr, "Tirobel: cannot write %s\n", qPrintable(ruta));
        bolFallo = true;
        return;
    }
    std::printf("%s (%d x %d)\n", qPrintable(ruta), imagen.width(), imagen.height());
}

void Esperar(int ms)
{
    QEventLoop bucle;
    QTimer::singleShot(ms, &bucle, &QEventLoop::quit);
    bucle.exec();
}

// Transcribes a name as the TRANSCRIBIR button does.
void Transcribir(frmPrincipal& principal, const QString& nombre)
{
    principal.txtNombre->setText(nombre);
    principal.Transcribir();
    Esperar(50);
}

// Of a few names, the one whose romaji needs the most pronunciation rules.
QString NombreConMasReglas()
{
    const QStringList candidatos = {QStringLiteral("Jorge Rodríguez"), QStringLiteral("Miguel Ángel Muñoz"),
                                    QStringLiteral("Begoña Higuera Jiménez"), QStringLiteral("Ginés Iñíguez Rojo"),
                                    QStringLiteral("Yolanda Hernández Peña")};
    QString mejor;
    int masReglas = -1;
    for (const QString& candidato : candidatos) {
        QString nombre = candidato;
        modSeparador::SepararSilabas(nombre);
        QString romaji = modSeparador::strSilabas;
        romaji.remove(modSeparador::Separador);
        const modVarios::Reglas reglas = modVarios::ElegirReglas(romaji);
        const int n = int(std::count(reglas.begin(), reglas.end(), true));
        if (n > masReglas) {
            masReglas = n;
            mejor = candidato;
        }
    }
    return mejor;
}

// The main window under its title bar with the sheet's context menu open over the sheet.
QImage ConMenu(frmPrincipal& principal)
{
    auto* menu = principal.findChild<QMenu*>(QStringLiteral("menuHoja"));
    if (!menu)
        return QImage();
    const QPoint sobreLaHoja(60, 30);
    menu->popup(principal.picDondeDibujar->mapToGlobal(sobreLaHoja));
    Esperar(50);
    QImage imagen = ConTitulo(&principal);
    {
        QPainter p(&imagen);
        p.drawImage(principal.mapFromGlobal(menu->pos()) + QPoint(1, AltoTitulo), menu->grab().toImage());
    }
    menu->close();
    return imagen;
}

// A part of a PDF page as poppler renders it at `ppp` dots per inch: the rectangle
// (x, y, w, h), in millimetres from the paper's edge.
QImage Recorte(const QByteArray& pdf, int ppp, const QRectF& mm)
{
    QTemporaryDir dir;
    QFile archivo(dir.filePath(QStringLiteral("pagina.pdf")));
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write(pdf) != pdf.size())
        return QImage();
    archivo.close();
    const auto enPuntos = [ppp](double v) { return QString::number(qRound(v / 25.4 * ppp)); };
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QString::number(ppp), QStringLiteral("-x"), enPuntos(mm.x()),
                    QStringLiteral("-y"), enPuntos(mm.y()), QStringLiteral("-W"), enPuntos(mm.width()),
                    QStringLiteral("-H"), enPuntos(mm.height()), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                    archivo.fileName(), dir.filePath(QStringLiteral("recorte"))});
    if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitCode() != 0)
        return QImage();
    return QImage(dir.filePath(QStringLiteral("recorte.png")));
}

// The page as printing made it before it drew the sheet again: the canvas's 96-dpi
// picture placed at its natural size.
QByteArray PaginaDeLaImagen(const QImage& imagen, qint16 izquierdo, qint16 superior)
{
    QBuffer memoria;
    memoria.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&memoria);
        modVarios::PrepararPagina(pdf);
        QPainter p(&pdf);
        p.setRenderHint(QPainter::LosslessImageRendering);
        const double porCm = pdf.logicalDpiX() / 2.54;
        const double porPixel = pdf.logicalDpiX() / 96.0;
        p.drawImage(QRectF(izquierdo * porCm, superior * porCm, imagen.width() * porPixel, imagen.height() * porPixel),
                    imagen);
    }
    return memoria.data();
}

// A picture of the README's and the caption above it.
struct Rotulada {
    QImage imagen;
    QString rotulo;
};
// The caption band's height, the gap between the two pictures, the captions' size in
// pixels and the ground.
struct Composicion {
    int rotulo;
    int separacion;
    int letra;
    QColor fondo;
};

// Two pictures side by side, each under its caption.
QImage LadoALado(const Rotulada& izquierda, const Rotulada& derecha, const Composicion& c)
{
    const int ancho = izquierda.imagen.width();
    QImage imagen(ancho + c.separacion + derecha.imagen.width(),
                  c.rotulo + std::max(izquierda.imagen.height(), derecha.imagen.height()), QImage::Format_RGB32);
    imagen.fill(c.fondo);
    QPainter p(&imagen);
    QFont fuente(QStringLiteral("DejaVu Sans"));
    fuente.setPixelSize(c.letra);
    p.setFont(fuente);
    p.setPen(QColor(0x3C, 0x3F, 0x4A));
    p.drawText(QRect(0, 0, ancho, c.rotulo), Qt::AlignCenter, izquierda.rotulo);
    p.drawText(QRect(ancho + c.separacion, 0, derecha.imagen.width(), c.rotulo), Qt::AlignCenter, derecha.rotulo);
    p.drawImage(0, c.rotulo, izquierda.imagen);
    p.drawImage(ancho + c.separacion, c.rotulo, derecha.imagen);
    return imagen;
}

// The first page of a practice sheet beside the A4 page IMPRIMIR prints of the sheet in
// view (its margins centred), both at 150 dpi, each under its caption.
QImage JuntoALaHoja(const QImage& practica)
{
    const modKatakana::HojaDibujada* hoja = modKatakana::HojaEnVista();
    if (!hoja || practica.isNull())
        return QImage();
    const modVarios::Margenes centrados = modVarios::MargenesCentrados(&hoja->lamina);
    const QImage impresa = Recorte(modVarios::PaginaPdf(hoja->lamina, centrados.izquierdo, centrados.superior), 150,
                                   QRectF(0, 0, 210, 297));
    if (impresa.isNull())
        return QImage();
    return LadoALado({practica, QStringLiteral("Hoja de práctica, página 1")},
                     {impresa, QStringLiteral("La página que imprime IMPRIMIR")},
                     {40, 24, 22, QColor(0xC0, 0xC0, 0xC0)});
}

// The first glyphs of the printed page of the sheet in view, at 600 dpi: on the left as
// printing painted the 96-dpi picture of the canvas, on the right as it paints the sheet
// now, at the paper's resolution.
QImage Calidad(frmPrincipal& principal)
{
    const modKatakana::HojaDibujada* hoja = modKatakana::HojaEnVista();
    if (!hoja)
        return QImage();
    const modVarios::Margenes centrados = modVarios::MargenesCentrados(&hoja->lamina);
    const qint16 izquierdo = centrados.izquierdo;
    const qint16 superior = centrados.superior;
    // ヒュア and their subtitles: 1620 by 1095 twips from the sheet's corner.
    const QRectF zona(izquierdo * 10.0, superior * 10.0, 1620 * 25.4 / 1440, 1095 * 25.4 / 1440);
    const QImage antes = Recorte(PaginaDeLaImagen(principal.picDondeDibujar->Image(), izquierdo, superior), 600, zona);
    const QImage ahora = Recorte(modVarios::PaginaPdf(hoja->lamina, izquierdo, superior), 600, zona);
    if (antes.isNull() || ahora.isNull())
        return QImage();
    const Composicion composicion{28, 16, 16, Qt::white};
    QImage imagen = LadoALado({antes, QStringLiteral("Antes: la imagen de 96 ppp")},
                              {ahora, QStringLiteral("Ahora: contornos y texto")}, composicion);
    QPainter(&imagen).fillRect(
        QRect(antes.width() + composicion.separacion / 2 - 1, composicion.rotulo, 2, antes.height()),
        QColor(0xC0, 0xC0, 0xC0));
    return imagen;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: Tirobel <docs folder>\n");
        return 2;
    }
    dirSalida.setPath(QString::fromLocal8Bit(argv[1]));
    if (!dirSalida.exists() && !dirSalida.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "Tirobel: cannot create %s\n", argv[1]);
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Started as the program starts: its look, and Qt's own texts in Spanish.
    modPlataforma::PrepararEscritorio();
    int argcQt = 1;
    QApplication app(argcQt, argv);
    modPlataforma::InstalarAspecto();
    QApplication::setWindowIcon(modRecursos::IconoPrograma());
    modPlataforma::InstalarTraduccion();
    modPlataforma::SinAjustes();

    frmPrincipal principal;
    principal.show();
    Esperar(50);

    Transcribir(principal, QStringLiteral("Juan Carlos"));
    Guardar(ConTitulo(&principal), "principal.png");

    principal.chkSubtítulos->setChecked(false);
    Esperar(50);
    Guardar(ConTitulo(&principal), "principal-sin-subtitulos.png");
    principal.chkSubtítulos->setChecked(true);

    // A name with a hyphen, pasted since typing refuses it: the warning box.
    QImage aviso;
    QTimer::singleShot(200, qApp, [&aviso] {
        if (auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            aviso = ConTitulo(caja);
            caja->accept();
        }
    });
    Transcribir(principal, QStringLiteral("Jean-Luc"));
    Guardar(aviso, "aviso.png");

    const QString nombre = NombreConMasReglas();
    std::printf("pronunciation notes for %s\n", qPrintable(nombre));
    Transcribir(principal, nombre);
    frmFonética::Mostrar();
    Esperar(50);
    Guardar(ConTitulo(frmFonética::Instancia()), "fonetica.png");
    frmFonética::Instancia()->close();

    Transcribir(principal, QStringLiteral("Juan Carlos"));
    Guardar(ConMenu(principal), "menu.png");
    Guardar(Calidad(principal), "calidad.png");

    // The practice sheet of the name on the sheet, in its preview and as its first page prints.
    const QList<modPractica::Nombre> practica{{QStringLiteral("Juan Carlos"), modSeparador::strSilabas}};
    auto* vista = new frmPractica(practica, &principal);
    vista->resize(640, 820);
    vista->show();
    Esperar(50);
    vista->vista->PaginaEntera();
    Esperar(50);
    Guardar(ConTitulo(vista), "practica.png");
    vista->close();
    delete vista;
    const QImage paginaPractica = Recorte(modPractica::Pdf(practica, modPractica::Titulo(practica)), 150,
                                          QRectF(0, 0, modPractica::AnchoPagina, modPractica::AltoPagina));
    Guardar(paginaPractica, "practica-pagina.png");
    Guardar(JuntoALaHoja(paginaPractica), "practica-e-imprimir.png");

    auto* imprimir = new frmImprimir(&principal);
    imprimir->show();
    Esperar(50);
    Guardar(ConTitulo(imprimir), "imprimir.png");
    imprimir->close();

    // The about window names the running program: this tool is built as Tirobel.
    auto* acerca = new frmAcerca(&principal);
    acerca->show();
    Esperar(50);
    Guardar(ConTitulo(acerca), "acerca.png");
    acerca->close();
    Esperar(50);

    // The banner's five frames as its caption bar and picture show them, side by side.
    const QRect banner = principal.lblPublicidad->geometry().united(principal.imgPublicidad->geometry());
    QImage marcos(5 * banner.width() + 4 * 8, banner.height(), QImage::Format_RGB32);
    marcos.fill(Qt::white);
    {
        QPainter p(&marcos);
        for (int n = 0; n < 5; ++n) {
            principal.bytPublicidad = quint8(n);
            principal.tmrPublicidad_Timer();
            p.drawImage(n * (banner.width() + 8), 0, principal.grab(banner).toImage());
        }
    }
    Guardar(marcos, "publicidad.png");

    return bolFallo ? 1 : 0;
}
