/*
 * Lays out practice sheets for a list of names, shows their pages in a scrolling view with zoom,
 * and writes them as a PDF to a file or a print queue. The view flattens the names' layouts into
 * one list of pages, and scroll ranges, hit positions and painting derive from one page size,
 * itself derived from the zoom. A page is drawn only when a paint event reaches it, and a few
 * pictures are kept until the zoom changes. The view reports moves through one signal, from which
 * the dialog refreshes its page number, percentage and buttons. Saving and printing share one
 * writing routine, which can be cancelled on long lists.
 */
#include "windows/frmPractica.h"
#include "platform/guardado.h"
#include "platform/memoria.h"
#include "platform/plataforma.h"
#include "windows/exportar.h"
#include "windows/impresion.h"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

using namespace modPlataforma;

namespace {

constexpr double PorMmNatural = PixelesPorPulgada / 25.4;  // the paper's size on a 96-dpi screen
constexpr int Hueco = 12;                                  // pixels around and between pages
// Must stay in ascending order: Acercar takes the first step above the current percentage and
// Alejar, walking from the end, the first below it.
const int Porcentajes[] = {25, 33, 50, 67, 75, 100, 125, 150, 200, 300, 400};
constexpr int PaginasGuardadas = 12;  // pictures kept for scrolling back

// Sheets from which writing the document shows its progress.
constexpr qsizetype HojasConProgreso = 10;

}  // namespace

// Starts at the paper's natural size, but `ajuste` begins as Pagina, so the first resize event
// replaces this zoom with one that fits a whole page.
VistaPaginas::VistaPaginas(const QList<modPractica::Nombre>& nombres, QWidget* padre)
    : QAbstractScrollArea(padre), nombres(nombres), zoom(PorMmNatural)
{
    setObjectName(QStringLiteral("vistaPaginas"));
    setAccessibleName(QStringLiteral("Páginas de la hoja de práctica"));
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(true);
    QPalette fondo = viewport()->palette();
    fondo.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    viewport()->setPalette(fondo);
    viewport()->setBackgroundRole(QPalette::Window);
    for (qsizetype n = 0; n < this->nombres.size(); ++n) {
        std::optional<modPractica::Disposicion> d = modPractica::Disponer(this->nombres[n]);
        // A name that cannot be laid out still gets an entry, because Hoja::nombre indexes
        // `nombres` and `disposiciones` alike and both must keep the same positions.
        disposiciones.append(d ? *d : modPractica::Disposicion());
        // Flattens the layouts into view order: names with two pages and one page give {0,0},
        // {0,1}, {1,0}, so view page 2 is the first page of the second name.
        for (qsizetype k = 0; k < disposiciones.last().paginas.size(); ++k)
            paginas.append({n, k});
    }
    Medir();
}

QSize VistaPaginas::TamanoPagina() const
{
    return {qRound(modPractica::AnchoPagina * zoom), qRound(modPractica::AltoPagina * zoom)};
}

// A page narrower than the viewport is centred; a wider one keeps a margin of Hueco and follows
// the horizontal bar. With a 600-pixel page, a viewport of 800 gives x = 100, and one of 500 gives
// x = 12 less the scroll value. Pages repeat every height + Hueco pixels, the same step that
// Medir, Actual, IrA and paintEvent count with, so the spacing must change in all of them
// together.
QRect VistaPaginas::Rectangulo(qsizetype pagina) const
{
    const QSize t = TamanoPagina();
    const int ancho = std::max(viewport()->width(), t.width() + 2 * Hueco);
    const int x = (ancho - t.width()) / 2 - horizontalScrollBar()->value();
    const int y = Hueco + int(pagina) * (t.height() + Hueco) - verticalScrollBar()->value();
    return {QPoint(x, y), t};
}

// Sets how far the bars can travel, and has to run after any change of zoom or viewport size.
// Three pages 800 pixels high make 3 × 812 + 12 = 2448; in a viewport of 600 the vertical bar runs
// from 0 to 1848. Narrowing a range can itself move a bar, and so scroll the view.
void VistaPaginas::Medir()
{
    const QSize t = TamanoPagina();
    const int alto = int(paginas.size()) * (t.height() + Hueco) + Hueco;
    const int ancho = t.width() + 2 * Hueco;
    verticalScrollBar()->setRange(0, std::max(0, alto - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(std::max(1, t.height() / 20));
    horizontalScrollBar()->setRange(0, std::max(0, ancho - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(std::max(1, t.width() / 20));
}

// Turns the scroll position into a page number by dividing by the page step. With pages of 800 and
// a viewport of 600, page 1 takes over at scroll 618, since 618 + 200 - 6 = 812, one full step.
// The result is clamped to a real page; with no pages it is 0.
qsizetype VistaPaginas::Actual() const
{
    if (paginas.isEmpty())
        return 0;
    const int paso = TamanoPagina().height() + Hueco;
    // The page that holds the view's upper third.
    const int y = verticalScrollBar()->value() + viewport()->height() / 3 - Hueco / 2;
    return std::clamp<qsizetype>(y / std::max(1, paso), 0, paginas.size() - 1);
}

// Clamps its argument, so the buttons may ask for the page before the first or after the last.
void VistaPaginas::IrA(qsizetype pagina)
{
    pagina = std::clamp<qsizetype>(pagina, 0, std::max<qsizetype>(0, paginas.size() - 1));
    verticalScrollBar()->setValue(int(pagina) * (TamanoPagina().height() + Hueco));
    // Emitted even when the bar did not move, since a bar set to its own value says nothing; after
    // a change of zoom the dialog still has to refresh the percentage.
    emit Cambio();
}

// Rounded, not truncated: a step turned into pixels per millimetre and back may fall just short of
// itself, and Acercar would then choose the same step again.
int VistaPaginas::Porcentaje() const { return int(std::lround(zoom / PorMmNatural * 100)); }

// Goes to the next fixed step from any zoom, including a fitted one: 58 % becomes 67 %. Leaves the
// fit mode, so later resizes keep the chosen size. At the top step or beyond nothing happens.
void VistaPaginas::Acercar()
{
    for (const int p : Porcentajes)
        if (p > Porcentaje()) {
            PonerZoom(p / 100.0 * PorMmNatural, Ajuste::Ninguno);
            return;
        }
}

void VistaPaginas::Alejar()
{
    // Reverse order finds the largest step below the current zoom: 58 % becomes 50 %.
    for (auto p = std::rbegin(Porcentajes); p != std::rend(Porcentajes); ++p)
        if (*p < Porcentaje()) {
            PonerZoom(*p / 100.0 * PorMmNatural, Ajuste::Ninguno);
            return;
        }
}

// Takes the smaller of the two scales at which the page fits across and down, margins included.
// The floor of 0.5 pixels a millimetre keeps the page's size positive while the viewport is
// smaller than its margins.
void VistaPaginas::PaginaEntera()
{
    const double ancho = (viewport()->width() - 2.0 * Hueco) / modPractica::AnchoPagina;
    const double alto = (viewport()->height() - 2.0 * Hueco) / modPractica::AltoPagina;
    PonerZoom(std::max(0.5, std::min(ancho, alto)), Ajuste::Pagina);
}

void VistaPaginas::AnchoDePagina()
{
    // The vertical bar's width is taken off whether or not the bar shows, so that a page fitted
    // without it still fits once it appears.
    const int barra = verticalScrollBar()->sizeHint().width();
    PonerZoom(std::max(0.5, (viewport()->width() - 2.0 * Hueco - barra) / modPractica::AnchoPagina), Ajuste::Ancho);
}

// The common end of each zoom command. The order matters: the current page is read while the old
// zoom still gives the page size, the ranges are then measured with the new one, and only then can
// IrA scroll there without being cut off by the old range. The view lands at the top of that page,
// not at the former offset within it.
void VistaPaginas::PonerZoom(double nuevo, Ajuste modo)
{
    const qsizetype pagina = Actual();
    ajuste = modo;
    // Pictures are valid for one zoom only, so a real change drops them; a resize that leaves the
    // fit as it was keeps them.
    if (std::abs(nuevo - zoom) > 1e-9) {
        zoom = nuevo;
        dibujadas.clear();
    }
    Medir();
    IrA(pagina);
    viewport()->update();
}

// A fit mode is worked out again for the new size, which also measures the bars through PonerZoom;
// a fixed zoom needs only the new ranges.
void VistaPaginas::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    if (ajuste == Ajuste::Pagina)
        PaginaEntera();
    else if (ajuste == Ajuste::Ancho)
        AnchoDePagina();
    else
        Medir();
}

// Runs whenever a bar's value moves, by wheel, key or drag, so the dialog's page number follows
// scrolling that did not come from IrA.
void VistaPaginas::scrollContentsBy(int dx, int dy)
{
    QAbstractScrollArea::scrollContentsBy(dx, dy);
    emit Cambio();
}

// Gives the page's picture, drawing it on first need. When the store is full, the page farthest
// from the requested one is dropped: with pages 0 to 11 held, asking for 12 removes 0, so
// neighbours stay ready for scrolling.
QImage VistaPaginas::Imagen(qsizetype pagina)
{
    auto guardada = dibujadas.constFind(pagina);
    if (guardada != dibujadas.cend())
        return *guardada;
    if (dibujadas.size() >= PaginasGuardadas) {
        // The farthest from this one goes.
        qsizetype lejos = dibujadas.begin().key();
        for (auto it = dibujadas.cbegin(); it != dibujadas.cend(); ++it)
            if (std::abs(it.key() - pagina) > std::abs(lejos - pagina))
                lejos = it.key();
        dibujadas.remove(lejos);
    }
    const Hoja& h = paginas[pagina];
    // Drawn for the current zoom and the screen's pixel density, because paintEvent places the
    // picture without scaling it to the page's rectangle.
    QImage imagen = modPractica::ImagenPagina(nombres[h.nombre], disposiciones[h.nombre], h.pagina, zoom,
                                              viewport()->devicePixelRatioF());
    dibujadas.insert(pagina, imagen);
    return imagen;
}

void VistaPaginas::paintEvent(QPaintEvent* e)
{
    QPainter p(viewport());
    const QSize t = TamanoPagina();
    if (paginas.isEmpty() || t.isEmpty())
        return;
    const int paso = t.height() + Hueco;
    // Skips straight to the first page that can touch the damaged area, without walking a long
    // list: with a step of 812, scroll 1000 and the area's top at 0, 988 / 812 starts at page 1.
    const qsizetype primera = std::max(0, (e->rect().top() + verticalScrollBar()->value() - Hueco) / paso);
    for (qsizetype k = primera; k < paginas.size(); ++k) {
        const QRect sitio = Rectangulo(k);
        // Pages run downwards, so once one starts below the area the rest do too.
        if (sitio.top() > e->rect().bottom())
            break;
        if (!sitio.intersects(e->rect()))
            continue;
        // The shadow goes first; the page then covers it except for a two-pixel edge at the right
        // and bottom.
        p.fillRect(sitio.translated(2, 2), QColor(0x50, 0x50, 0x50));
        const QImage imagen = Imagen(k);
        // A page without a picture still shows as a blank sheet.
        if (imagen.isNull())
            p.fillRect(sitio, Qt::white);
        else
            p.drawImage(sitio.topLeft(), imagen);
    }
}

// The window.

const QString frmPractica::strTituloGuardar = QStringLiteral("Guardar la hoja de práctica");
const QString frmPractica::strFiltroPdf = QStringLiteral("Documento PDF (*.pdf)");
const QString frmPractica::strProgreso = QStringLiteral("Preparando las hojas de práctica…");

namespace {

// Focus comes by Tab only, so a click on a button leaves the keyboard with the pages. The help
// text doubles as the accessible name because signs such as « say little when read aloud.
QToolButton* Boton(QWidget* padre, const QString& texto, const QString& ayuda)
{
    auto* b = new QToolButton(padre);
    b->setText(texto);
    b->setToolTip(ayuda);
    b->setAccessibleName(ayuda);
    b->setFocusPolicy(Qt::TabFocus);
    b->setAutoRaise(false);
    return b;
}

}  // namespace

frmPractica::frmPractica(const QList<modPractica::Nombre>& nombres, QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("frmPractica"));
    // Created before the title is set, since Titulo() reads the names from the view.
    vista = new VistaPaginas(nombres, this);
    setWindowTitle(Titulo());

    cmdAlejar = Boton(this, QStringLiteral("−"), QStringLiteral("Alejar"));
    cmdAcercar = Boton(this, QStringLiteral("+"), QStringLiteral("Acercar"));
    lblZoom = new QLabel(this);
    // Room for the text of the highest step, so the buttons beside it do not shift as the
    // percentage changes.
    lblZoom->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("400 %")) + 8);
    lblZoom->setAlignment(Qt::AlignCenter);
    cmdPaginaEntera = Boton(this, QStringLiteral("Página entera"), QStringLiteral("Ver la página entera"));
    cmdAnchoPagina = Boton(this, QStringLiteral("Ancho de página"), QStringLiteral("Ver la página a lo ancho"));
    cmdPrimera = Boton(this, QStringLiteral("«"), QStringLiteral("Primera página"));
    cmdAnterior = Boton(this, QStringLiteral("‹"), QStringLiteral("Página anterior"));
    lblPagina = new QLabel(QStringLiteral("&Página:"), this);
    spnPagina = new QSpinBox(this);
    // The box counts from 1 while the view counts from 0; the range holds at least 1 even without
    // pages.
    spnPagina->setRange(1, int(std::max<qsizetype>(1, vista->Paginas())));
    spnPagina->setAccessibleName(QStringLiteral("Página"));
    lblPagina->setBuddy(spnPagina);
    lblDe = new QLabel(QStringLiteral("de %1").arg(vista->Paginas()), this);
    cmdSiguiente = Boton(this, QStringLiteral("›"), QStringLiteral("Página siguiente"));
    cmdUltima = Boton(this, QStringLiteral("»"), QStringLiteral("Última página"));

    auto* barra = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{cmdAlejar, lblZoom, cmdAcercar, cmdPaginaEntera, cmdAnchoPagina})
        barra->addWidget(w);
    barra->addStretch();
    for (QWidget* w :
         std::initializer_list<QWidget*>{cmdPrimera, cmdAnterior, lblPagina, spnPagina, lblDe, cmdSiguiente, cmdUltima})
        barra->addWidget(w);

    auto* botones = new QDialogButtonBox(this);
    cmdImprimir = botones->addButton(QStringLiteral("&Imprimir…"), QDialogButtonBox::ActionRole);
    cmdGuardar = botones->addButton(QStringLiteral("&Guardar PDF…"), QDialogButtonBox::ActionRole);
    cmdCerrar = botones->addButton(QStringLiteral("&Cerrar"), QDialogButtonBox::RejectRole);
    // Enter in the page box only goes to that page.
    for (QPushButton* b : {cmdImprimir, cmdGuardar, cmdCerrar}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(barra);
    todo->addWidget(vista, 1);
    todo->addWidget(botones);

    connect(cmdAlejar, &QToolButton::clicked, vista, &VistaPaginas::Alejar);
    connect(cmdAcercar, &QToolButton::clicked, vista, &VistaPaginas::Acercar);
    connect(cmdPaginaEntera, &QToolButton::clicked, vista, &VistaPaginas::PaginaEntera);
    connect(cmdAnchoPagina, &QToolButton::clicked, vista, &VistaPaginas::AnchoDePagina);
    connect(cmdPrimera, &QToolButton::clicked, this, [this] { vista->IrA(0); });
    connect(cmdAnterior, &QToolButton::clicked, this, [this] { vista->IrA(vista->Actual() - 1); });
    connect(cmdSiguiente, &QToolButton::clicked, this, [this] { vista->IrA(vista->Actual() + 1); });
    connect(cmdUltima, &QToolButton::clicked, this, [this] { vista->IrA(vista->Paginas() - 1); });
    // Jumps only to a different page, so the number of the page already current does not pull the
    // view back to its top.
    connect(spnPagina, &QSpinBox::valueChanged, this, [this](int n) {
        if (n - 1 != vista->Actual())
            vista->IrA(n - 1);
    });
    connect(vista, &VistaPaginas::Cambio, this, &frmPractica::Actualizar);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmPractica::Imprimir);
    connect(cmdGuardar, &QPushButton::clicked, this, &frmPractica::GuardarPdf);
    connect(cmdCerrar, &QPushButton::clicked, this, &QDialog::reject);
    auto atajo = [this](const QKeySequence& teclas, auto accion) {
        connect(new QShortcut(teclas, this), &QShortcut::activated, this, accion);
    };
    atajo(QKeySequence::Print, [this] { Imprimir(); });
    atajo(QKeySequence::Save, [this] { GuardarPdf(); });
    atajo(QKeySequence::ZoomIn, [this] { vista->Acercar(); });
    atajo(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { vista->Acercar(); });  // + without Shift
    atajo(QKeySequence::ZoomOut, [this] { vista->Alejar(); });

    setTabOrder(vista, cmdAlejar);
    setTabOrder(cmdAlejar, cmdAcercar);
    setTabOrder(cmdAcercar, cmdPaginaEntera);
    setTabOrder(cmdPaginaEntera, cmdAnchoPagina);
    setTabOrder(cmdAnchoPagina, cmdPrimera);
    setTabOrder(cmdPrimera, cmdAnterior);
    setTabOrder(cmdAnterior, spnPagina);
    setTabOrder(spnPagina, cmdSiguiente);
    setTabOrder(cmdSiguiente, cmdUltima);
    setTabOrder(cmdUltima, cmdImprimir);
    setTabOrder(cmdImprimir, cmdGuardar);
    setTabOrder(cmdGuardar, cmdCerrar);
    vista->setFocus();

    // A page and a half high, at most the screen's free height.
    const QRect libre = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    // Nine tenths of the free height up to 1000 pixels, and a width of four fifths of that: a free
    // area of 1920 × 1040 gives 748 × 936.
    const int alto = std::min(libre.height() * 9 / 10, 1000);
    resize(std::min(libre.width() * 9 / 10, alto * 4 / 5), alto);
    // Gives the number, percentage and buttons their first state without waiting for the view to
    // signal a change.
    Actualizar();
}

QString frmPractica::Titulo() const { return modPractica::Titulo(vista->Nombres()); }

// Copies the view's state into the controls. The page box is silenced meanwhile, so that following
// a scroll does not count as a request to go to a page. With no pages the four navigation buttons
// are disabled.
void frmPractica::Actualizar()
{
    const qsizetype actual = vista->Actual();
    const QSignalBlocker bloqueo(spnPagina);
    spnPagina->setValue(int(actual + 1));
    lblZoom->setText(QStringLiteral("%1 %").arg(vista->Porcentaje()));
    cmdPrimera->setEnabled(actual > 0);
    cmdAnterior->setEnabled(actual > 0);
    cmdSiguiente->setEnabled(actual + 1 < vista->Paginas());
    cmdUltima->setEnabled(actual + 1 < vista->Paginas());
}

void frmPractica::Mostrar(const QList<modPractica::Nombre>& nombres, QWidget* padre)
{
    if (nombres.isEmpty())
        return;
    // The window lives only for this call; whatever may run after it closes has to check that it
    // still exists, as the callbacks in Imprimir do.
    frmPractica v(nombres, padre);
    Centrar(&v);
    v.exec();
}

// Returns false both for a failure and for a stop by the user; `detenido` tells them apart, so
// that callers can keep quiet about a stop.
bool frmPractica::Escribir(QIODevice& destino, bool& detenido)
{
    detenido = false;
    const QList<modPractica::Nombre>& nombres = vista->Nombres();
    // Counts names, not pages: nine names are written directly with no way to stop, ten bring up
    // the progress dialog.
    if (nombres.size() < HojasConProgreso)
        return modPractica::EscribirPdf(destino, nombres, Titulo());
    QProgressDialog progreso(strProgreso, QStringLiteral("Cancelar"), 0, int(nombres.size()), this);
    progreso.setWindowTitle(Titulo());
    progreso.setWindowModality(Qt::WindowModal);
    progreso.setMinimumDuration(300);
    progreso.setValue(0);
    // The callback's answer decides whether writing goes on. Setting the value of a window-modal
    // progress dialog also processes events, which is how a click on Cancelar gets noticed during
    // the work.
    const bool hecho = modPractica::EscribirPdf(destino, nombres, Titulo(), [&progreso](qsizetype hechas) {
        progreso.setValue(int(hechas));
        return !progreso.wasCanceled();
    });
    detenido = progreso.wasCanceled();
    // A stop counts even if the writer reported success, so a cancelled document is not taken as
    // finished.
    return hecho && !detenido;
}

// Builds the document in memory for printing. A failed write gives nothing, just as a stopped one
// does, and the partial bytes are dropped.
std::optional<QByteArray> frmPractica::Documento()
{
    QByteArray bytes;
    QBuffer memoria(&bytes);
    memoria.open(QIODevice::WriteOnly);
    bool detenido = false;
    if (!Escribir(memoria, detenido))
        return std::nullopt;
    return bytes;
}

void frmPractica::GuardarPdf()
{
    QFileDialog dialogo(this, strTituloGuardar);
    // Set before the other properties, as Qt asks for this option.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setNameFilter(strFiltroPdf);
    dialogo.setDefaultSuffix(QStringLiteral("pdf"));
    // The documents location may name a folder that does not exist; the home folder then takes its
    // place.
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    dialogo.setDirectory(
        modPlataforma::CarpetaDeGuardado(QFileInfo(documentos).isDir() ? documentos : QDir::homePath()));
    dialogo.selectFile(Titulo() + QStringLiteral(".pdf"));
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return;
    const QString archivo = dialogo.selectedFiles().constFirst();
    // Comes before the name is checked, so it also receives a choice that is refused below.
    modPlataforma::RecordarGuardado(archivo);
    if (!modPlataforma::NombreEscribible(archivo)) {
        Aviso(this, modExportar::strTituloErrorGuardar, modExportar::TextoNombreNoEscribible(archivo));
        return;
    }
    // Set by Escribir through the lambda and read once GuardarArchivo has returned, to separate a
    // stop from an error.
    bool detenido = false;
    const bool guardado =
        GuardarArchivo(archivo, [this, &detenido](QIODevice& destino) { return Escribir(destino, detenido); });
    // Stopped by the user, nothing was written and there is nothing to say.
    if (!guardado && !detenido)
        Aviso(this, modExportar::strTituloErrorGuardar, modVarios::TextoErrorPdf(archivo));
}

void frmPractica::Imprimir()
{
    // The callbacks hold a guarded pointer instead of `this`, as the window may be gone when one
    // of them runs; each tests it before use.
    const QPointer<frmPractica> yo(this);
    modVarios::ImprimirDocumento(
        this, Titulo(),
        [yo](const std::string& predeterminada) -> std::optional<modVarios::Cola> {
            if (!yo)
                return std::nullopt;
            // The print system has just answered, so Qt's own look-ups here do not wait long.
            QPrinter impresora(QPrinter::HighResolution);
            // Without a default from the print system, the printer Qt selected stays.
            if (!predeterminada.empty())
                impresora.setPrinterName(QString::fromStdString(predeterminada));
            QPrintDialog dialogo(&impresora, yo);
            dialogo.setOptions(QAbstractPrintDialog::PrintDialogOptions());  // the whole document, to a queue
            // An accepted dialog with no printer name counts as cancelled, since there is no queue
            // to send to.
            if (dialogo.exec() != QDialog::Accepted || impresora.printerName().isEmpty())
                return std::nullopt;
            return modVarios::Cola{impresora.printerName().toStdString(), impresora.copyCount()};
        },
        [yo]() -> std::optional<QByteArray> { return yo ? yo->Documento() : std::nullopt; },
        [yo] {
            if (yo && Pregunta(yo, QStringLiteral("Tirobel"), modVarios::strTextoSinImpresora))
                yo->GuardarPdf();
        });
}
