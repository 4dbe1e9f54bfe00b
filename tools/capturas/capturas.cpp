// Renders the program's windows offscreen into the README's pictures:
//   Tirobel <project>/docs
// principal.png (Juan Carlos with subtitles), principal-sin-subtitulos.png, aviso.png (a
// refused name), fonetica.png, imprimir.png, acerca.png and publicidad.png (the banner's
// five frames). Each window gets a plain title bar with its caption, as a desktop shows it.
#include "resources/recursos.h"
#include "transcription/modSeparador.h"
#include "windows/botones.h"
#include "windows/frmAcerca.h"
#include "windows/frmFonetica.h"
#include "windows/frmImprimir.h"
#include "windows/frmPrincipal.h"
#include "windows/reglas.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {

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
    int argcQt = 1;
    QApplication app(argcQt, argv);
    QApplication::setWindowIcon(modRecursos::IconoPrograma());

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
    QTimer::singleShot(200, [&aviso] {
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
