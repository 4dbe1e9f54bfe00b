#include "windows/impresion.h"
#include "platform/guardado.h"
#include "platform/impresoras.h"
#include "platform/memoria.h"
#include "platform/plataforma.h"
#include "sheet/modKatakana.h"
#include "transcription/alfabeto.h"
#include "windows/exportar.h"
#include "windows/frmImprimir.h"
#include "windows/frmPrincipal.h"
#include "windows/pagina.h"

#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QPrintDialog>
#include <QSocketNotifier>
#include <QTimer>
#include <memory>
#include <optional>

using namespace modPlataforma;

namespace modVarios {

const QString strTituloErrorImpresion = QStringLiteral("Error al imprimir");
const QString strTextoSinImpresora =
    QStringLiteral("No hay ninguna impresora instalada, así que la hoja no se puede imprimir.\r"
                   "¿Quieres guardarla como documento PDF para imprimirla más tarde?");
const QString strTextoErrorImpresora =
    QStringLiteral("La impresora ha informado de un error y la hoja no se ha impreso.\r"
                   "Comprueba que está encendida, conectada y con papel, y vuelve a intentarlo.");

const QString strTextoSinRespuesta =
    QStringLiteral("La impresora no responde, así que la hoja no se ha impreso.\r"
                   "Comprueba que está encendida y conectada, y vuelve a intentarlo dentro de unos momentos.");

const QString strTextoMargenFueraDeRango =
    QStringLiteral("Los márgenes son demasiado grandes para imprimir: no pueden pasar de 32767 cm.\r"
                   "No se ha impreso nada; escribe unos márgenes más pequeños.");

QString TextoErrorPdf(const QString& archivo)
{
    return QStringLiteral(
               "No se ha podido guardar el documento PDF \"%1\".\r"
               "Comprueba que la carpeta existe, que puedes escribir en ella y que queda sitio libre en el disco.")
        .arg(QDir::toNativeSeparators(archivo));
}

namespace {

using modPlataforma::Respuesta;

// How long the print system may take to answer one question.
constexpr auto TiempoDeEspera = std::chrono::seconds(5);

// clazy:excludeall=non-pod-global-static (the module's own state, for the whole run)
ProveedorImpresora proveedor;

// One page with the sheet on a printer of the caller's; false when it refused it.
bool ImprimirEn(QPrinter& impresora, const modLamina::Lamina& hoja, qint16 left, qint16 top)
{
    impresora.setFullPage(true);  // margins count from the paper's edge, not the printable area
    PrepararPagina(impresora);
    QPainter p;
    if (!p.begin(&impresora))
        return false;
    PintarPagina(p, hoja, left, top);
    const bool terminado = p.end();
    return terminado && impresora.printerState() != QPrinter::Error;
}

// Ends a wait when its window is hidden, closed or deleted.
class FinDeEspera : public QObject {
    Q_OBJECT
public:
    FinDeEspera(QWidget* ventana, QEventLoop& bucle) : bucle(bucle)
    {
        if (!ventana)
            return;
        ventana->installEventFilter(this);
        connect(ventana, &QObject::destroyed, &bucle, &QEventLoop::quit);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* e) override
    {
        if (e->type() == QEvent::Hide || e->type() == QEvent::Close)
            bucle.quit();
        return false;
    }

private:
    QEventLoop& bucle;
};

// Runs `tarea` on a thread of its own while the window goes on handling its events,
// until it answers or the time limit is past. Nothing when the window closed meanwhile
// or the program is ending: then the task is given up and its answer dropped. `tarea`
// runs on that thread, so it holds nothing of Qt's (see platform/impresoras.h).
template <class R>
std::optional<R> SinBloquear(const QPointer<QWidget>& ventana, std::function<R(const modPlataforma::Plazo&)> tarea)
{
    R sinRespuesta;
    sinRespuesta.respuesta = Respuesta::SinRespuesta;
    auto abierta = [&ventana] { return ventana && ventana->isVisible(); };
    if (!abierta())
        return std::nullopt;

    // Shared with the thread, which may outlive this call and even the program's windows.
    const auto consulta = modPlataforma::Preguntar<R>(std::move(tarea), TiempoDeEspera);
    if (!consulta)
        return sinRespuesta;  // no thread to be had: as good as no answer
    QEventLoop bucle;
    // The thread's answer wakes the loop: it writes to a pipe this waits on.
    QSocketNotifier contestada(consulta->Aviso(), QSocketNotifier::Read);
    QObject::connect(&contestada, &QSocketNotifier::activated, &bucle, &QEventLoop::quit);
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, &bucle, &QEventLoop::quit);
    limite.start(TiempoDeEspera);
    const FinDeEspera fin(ventana, bucle);
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    bucle.exec();
    QGuiApplication::restoreOverrideCursor();

    if (consulta->Contestada())
        return consulta->Resultado();
    consulta->Abandonar();
    if (!abierta() || !consulta->Vencida())
        return std::nullopt;
    return sinRespuesta;
}

// Saves the page as a PDF file; the error message when it could not be saved whole, or
// not under the very name chosen.
void GuardarPdfEn(QWidget* padre, const QString& archivo, const modKatakana::HojaDibujada& hoja, qint16 left,
                  qint16 top)
{
    if (!modPlataforma::NombreEscribible(archivo)) {
        Aviso(padre, strTituloErrorImpresion, modExportar::TextoNombreNoEscribible(archivo));
        return;
    }
    const QByteArray pdf = PaginaPdf(hoja.lamina, left, top, DatosDeLaHoja(hoja.nombre, hoja.lamina));
    if (pdf.isEmpty() || !modPlataforma::GuardarArchivo(archivo, pdf))
        Aviso(padre, strTituloErrorImpresion, TextoErrorPdf(archivo));
}

// With no printer installed the user can still keep the page, as a PDF file.
void GuardarComoPdf(QWidget* ventana, const modKatakana::HojaDibujada& hoja, qint16 left, qint16 top)
{
    QPointer<QWidget> padre(ventana);
    if (!Pregunta(padre, QStringLiteral("Tirobel"), strTextoSinImpresora))
        return;
    const QString archivo = QFileDialog::getSaveFileName(
        padre, QStringLiteral("Guardar la hoja como PDF"),
        QDir(modPlataforma::CarpetaDeGuardado(QDir::homePath())).filePath(QStringLiteral("Tirobel.pdf")),
        QStringLiteral("Documentos PDF (*.pdf)"));
    if (archivo.isEmpty())
        return;
    modPlataforma::RecordarGuardado(archivo);
    GuardarPdfEn(padre, archivo, hoja, left, top);
}

// What the user picked in the system's print dialog: a queue, or a PDF file.
struct Eleccion {
    std::string cola;
    int copias = 1;
    QString archivo;
};

std::optional<Eleccion> ElegirImpresora(QWidget* padre)
{
    // The print system has just answered, so Qt's own look-ups here do not wait long.
    QPrinter impresora(QPrinter::HighResolution);
    QPrintDialog dialogo(&impresora, padre);
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    Eleccion e;
    if (impresora.outputFormat() == QPrinter::PdfFormat) {
        e.archivo = impresora.outputFileName();
    } else {
        e.cola = impresora.printerName().toStdString();
        e.copias = impresora.copyCount();
    }
    return e;
}

void AvisarFallo(QWidget* padre, Respuesta respuesta)
{
    Aviso(padre, strTituloErrorImpresion,
          respuesta == Respuesta::SinRespuesta ? strTextoSinRespuesta : strTextoErrorImpresora);
}

// The page on the system's printer: its default one, or the one the user picks.
void ImprimirEnElSistema(QWidget* ventana, const modKatakana::HojaDibujada& hoja, qint16 left, qint16 top)
{
    const QPointer<QWidget> padre(ventana);
    ImprimirDocumento(
        ventana, QStringLiteral("Tirobel"),
        [&](const std::string& predeterminada) -> std::optional<Cola> {
            // The default printer takes it at once; without one the user picks a queue,
            // or a file.
            if (!predeterminada.empty())
                return Cola{predeterminada, 1};
            const std::optional<Eleccion> elegida = ElegirImpresora(padre);
            if (!elegida || !padre || !padre->isVisible())
                return std::nullopt;
            if (!elegida->archivo.isEmpty()) {
                GuardarPdfEn(padre, elegida->archivo, hoja, left, top);
                return std::nullopt;
            }
            return Cola{elegida->cola, elegida->copias};
        },
        [&]() -> std::optional<QByteArray> { return PaginaPdf(hoja.lamina, left, top); },
        [&] { GuardarComoPdf(padre, hoja, left, top); });
}

}  // namespace

void ImprimirImagen(qint16 left, qint16 top)
{
    frmPrincipal* principal = frmPrincipal::Instancia();
    const modKatakana::HojaDibujada* enVista = modKatakana::HojaEnVista();
    if (!principal || !enVista) {
        Pitido();
        return;
    }
    // A copy: the print system's questions let events through, and a new drawing may
    // take the record away meanwhile.
    const modKatakana::HojaDibujada hoja = *enVista;
    QWidget* ventana = frmImprimir::Instancia() ? static_cast<QWidget*>(frmImprimir::Instancia()) : principal;
    if (!proveedor) {
        ImprimirEnElSistema(ventana, hoja, left, top);
        return;
    }
    std::unique_ptr<QPrinter> impresora = proveedor();
    if (!impresora) {
        GuardarComoPdf(ventana, hoja, left, top);
        return;
    }
    if (!ImprimirEn(*impresora, hoja.lamina, left, top))
        Aviso(ventana, strTituloErrorImpresion, strTextoErrorImpresora);
}

void ImprimirDocumento(QWidget* ventana, const QString& titulo,
                       const std::function<std::optional<Cola>(const std::string& predeterminada)>& elegir,
                       const std::function<std::optional<QByteArray>()>& documento,
                       const std::function<void()>& sinImpresora)
{
    const QPointer<QWidget> padre(ventana);
    const auto impresoras = SinBloquear<modPlataforma::Impresoras>(padre, &modPlataforma::ConsultarImpresoras);
    if (!impresoras)
        return;
    if (impresoras->respuesta == Respuesta::SinServidor
        || (impresoras->respuesta == Respuesta::Hecho && impresoras->colas.empty())) {
        sinImpresora();
        return;
    }
    if (impresoras->respuesta != Respuesta::Hecho) {
        AvisarFallo(padre, impresoras->respuesta);
        return;
    }
    const std::optional<Cola> cola = elegir(impresoras->predeterminada);
    const std::optional<QByteArray> pdf = cola && padre && padre->isVisible() ? documento() : std::nullopt;
    if (!pdf)
        return;
    // Plain copies for the thread: it may outlive this call.
    const std::string trabajo = titulo.toStdString();
    const std::string bytes = pdf->toStdString();
    const auto entrega =
        SinBloquear<modPlataforma::Entrega>(padre, [cola, bytes, trabajo](const modPlataforma::Plazo& p) {
            return modPlataforma::EntregarTrabajo(cola->nombre, bytes, trabajo, cola->copias, p);
        });
    if (entrega && entrega->respuesta != Respuesta::Hecho)
        AvisarFallo(padre, entrega->respuesta);
}

void EstablecerImpresora(ProveedorImpresora nuevo) { proveedor = std::move(nuevo); }

}  // namespace modVarios

#include "impresion.moc"
