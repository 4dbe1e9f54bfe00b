#include "windows/frmAcerca.h"
#include "platform/apariencia.h"
#include "resources/ajustes.h"
#include "resources/recursos.h"
#include "windows/botones.h"
#include "windows/frmPrincipal.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>

using namespace modPlataforma;

namespace {

// clazy:excludeall=non-pod-global-static (the one window of its kind, for the whole run)
QPointer<frmAcerca> instancia;

constexpr quint32 ColorEnlace = 0x00FF0000;

Etiqueta* Rotulo(QWidget* padre, float l, float t, float w, float h, double puntos, bool negrita, bool subrayada,
                 quint32 color, const QString& texto, const QString& ayuda = QString())
{
    auto* lbl = new Etiqueta(padre);
    lbl->Move(l, t, w, h);
    lbl->setTextFormat(Qt::PlainText);
    lbl->setFont(Fuente(QStringLiteral("Verdana"), puntos, negrita, subrayada));
    lbl->setForeColor(color);
    lbl->setCaption(texto);
    lbl->setToolTip(ayuda);
    return lbl;
}

Etiqueta* Centrado(QWidget* padre, float l, float t, float w, float h, double puntos, bool negrita, bool subrayada,
                   quint32 color, const QString& texto, const QString& ayuda = QString())
{
    Etiqueta* lbl = Rotulo(padre, l, t, w, h, puntos, negrita, subrayada, color, texto, ayuda);
    lbl->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return lbl;
}

// Where the font at hand is wider than the one the layout was drawn with, a wrapping
// label would lose its last line: narrow its letters just enough to show it whole.
void Encajar(Etiqueta* lbl)
{
    QFont fuente = lbl->font();
    for (int ancho = 95; ancho >= 75 && lbl->heightForWidth(lbl->width()) > lbl->height(); ancho -= 5) {
        fuente.setStretch(ancho);
        lbl->setFont(fuente);
    }
}

// The running program's file name, without folder and extension.
QString NombreEjecutable() { return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(); }

QString Codificado(const QString& campo, const QByteArray& libres = QByteArray())
{
    return QString::fromLatin1(QUrl::toPercentEncoding(campo, libres));
}

}  // namespace

frmAcerca* frmAcerca::Instancia() { return instancia; }

frmAcerca::frmAcerca(QWidget* padre)
    : QDialog(padre, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    instancia = this;
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Acerca de"));
    setFixedSize(APixeles(4440), APixeles(5940));
    PonerColores(this, ColorFondoVentana, 0x00000000, true);

    lblNombre = Centrado(this, 0, 120, 4440, 375, 15.75, true, true, 0x000000E0, QStringLiteral("Tirobel"));
    lblDescripción = Centrado(this, 0, 480, 4440, 375, 11.25, false, false, 0x000000B0,
                              QStringLiteral("Transcriptor de nombres al japonés"), QStringLiteral("Descripción"));
    lblAdvertencia = Centrado(this, 0, 720, 4440, 375, 9.75, false, false, 0x000000B0,
                              QStringLiteral("**NO ES UN TRADUCTOR DE PALABRAS**"),
                              QStringLiteral("IMPORTANTE: TIROBEL NO TRADUCE PALABRAS"));
    lblVersión = Centrado(this, 0, 1080, 4440, 300, 12.75, true, false, 0x00009900, QStringLiteral("Versión 1.00"),
                          QStringLiteral("Versión actual"));
    lblFecha = Centrado(this, 0, 1440, 4440, 300, 9.75, true, false, 0x00000000, QStringLiteral("Septiembre de 2004"),
                        QStringLiteral("Fecha de desarrollo"));

    imgIcono = new Etiqueta(this);
    imgIcono->Move(1620, 1800, 1215, 1290);
    imgIcono->setBordeSimple(true);
    imgIcono->setPixmap(QPixmap::fromImage(modRecursos::ImagenIcono()));
    imgIcono->setToolTip(QStringLiteral("Icono del programa - ") + modAjustes::strNombreIcono);

    lblAutor = Centrado(this, 1387, 3180, 1665, 480, 9.75, true, false, 0x00C00000, modAjustes::strNombreAutor,
                        QStringLiteral("Autor del programa"));
    lblAutor->setBackColor(0x00C0FFFF, true);
    Encajar(lblAutor);

    lblCorreo = Rotulo(this, 1035, 3720, 2370, 240, 9.75, true, true, ColorEnlace, modAjustes::strCorreoContacto,
                       QStringLiteral("Email de contacto"));
    lblCorreo->setAutoSize(true);
    lblCorreo->setCursor(modRecursos::CursorMano());

    lblGracias = Rotulo(this, 120, 4140, 4215, 735, 9.75, true, false, 0x00000000,
                        QStringLiteral("Muchas gracias por usar el programa. Si te ha gustado, mándaselo a tus amigos; "
                                       "y si no... deja que lo prueben."),
                        QStringLiteral("¡¡Ayúdame y difunde el programa entre tus amigos!!"));
    Encajar(lblGracias);

    lblRecomendar = Centrado(this, 1515, 4920, 1380, 240, 9.75, true, true, ColorEnlace, QStringLiteral("Recomendar"),
                             QStringLiteral("Recomienda el programa a un amig@"));
    lblRecomendar->setAutoSize(true);
    // Sized to its text around the middle of its place in the layout.
    lblRecomendar->setLeft(1515 + (1380 - lblRecomendar->Width()) / 2);
    lblRecomendar->setCursor(modRecursos::CursorMano());

    CrearBotones(this, modVarios::Ventana::Acerca);

    connect(lblCorreo, &Etiqueta::clic, this, &frmAcerca::lblCorreo_Click);
    connect(lblRecomendar, &Etiqueta::clic, this, &frmAcerca::lblRecomendar_Click);

    Form_Load();
}

frmAcerca::~frmAcerca()
{
    if (instancia == this)
        instancia = nullptr;
}

void frmAcerca::MostrarModal()
{
    if (instancia) {
        // Already up: its modal wait belongs to the command that opened it.
        instancia->activateWindow();
        return;
    }
    auto* v = new frmAcerca(frmPrincipal::Instancia());
    // exec() deletes the window once it has closed (WA_DeleteOnClose).
    v->exec();
}

QString frmAcerca::TextoVersion(int mayor, int menor)
{
    return QString::number(mayor) + u'.' + QStringLiteral("%1").arg(menor, 2, 10, QLatin1Char('0'));
}

void frmAcerca::Form_Load()
{
    const QString ejecutable = NombreEjecutable();
    setWindowTitle(QStringLiteral("Acerca de ") + ejecutable);
    lblNombre->setCaption(ejecutable);
    lblVersión->setCaption(TextoVersion(TIROBEL_VERSION_MAJOR, TIROBEL_VERSION_MINOR));
}

QString frmAcerca::TextoCorreo(const QString& destinatario, const QString& asunto, const QString& cuerpo)
{
    return QStringLiteral("mailto:") + destinatario + QStringLiteral("?Subject=") + asunto + QStringLiteral("&cc=")
           + QStringLiteral("&bcc=") + QStringLiteral("&Body=") + cuerpo;
}

QUrl frmAcerca::UrlCorreo(const QString& destinatario, const QString& asunto, const QString& cuerpo)
{
    // Each field is encoded on its own, so that a blank, an accent, or a & or ? of the
    // download address reaches the mail program inside its field.
    return QUrl(TextoCorreo(Codificado(destinatario, "@"), Codificado(asunto), Codificado(cuerpo)), QUrl::StrictMode);
}

void frmAcerca::EnviarCorreo(const QString& destinatario, const QString& asunto, const QString& cuerpo)
{
    // Nothing that goes wrong here is reported: the click just has no effect.
    try {
        const QUrl enlace = UrlCorreo(destinatario, asunto, cuerpo);
        if (enlace.isValid())
            QDesktopServices::openUrl(enlace);
    } catch (...) { }
}

void frmAcerca::lblCorreo_Click()
{
    EnviarCorreo(modAjustes::strCorreoContacto, QStringLiteral("Acerca de Tirobel"),
                 QStringLiteral("Dudas, comentarios, críticas (las indispensables, por favor ;-)), alabanzas (se "
                                "aceptan de todo tipo, jejeje)..."));
}

void frmAcerca::lblRecomendar_Click()
{
    EnviarCorreo(QString(), QStringLiteral("He encontrado un programa curioso"),
                 QStringLiteral("Hola. El programa en cuestión te enseña cómo se escribe tu nombre en japonés. Es muy "
                                "pequeño (apenas 60 kb) y llama mucho la atención. Se llama Tirobel y lo puedes "
                                "descargar desde ")
                     + modAjustes::strDireccionDescarga + QStringLiteral(". ¡Nos vemos!"));
}

void frmAcerca::closeEvent(QCloseEvent* e)
{
    QDialog::closeEvent(e);
    // Unloaded from here on, even before the window is deleted.
    if (e->isAccepted() && instancia == this)
        instancia = nullptr;
}

void frmAcerca::keyPressEvent(QKeyEvent* e)
{
    // Escape is VOLVER's key (the window's shortcut takes it first); a dialog would
    // reject itself instead.
    if (e->matches(QKeySequence::Cancel)) {
        modVarios::PulsarVolver(this);
        return;
    }
    QDialog::keyPressEvent(e);
}
