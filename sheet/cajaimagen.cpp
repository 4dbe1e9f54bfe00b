/*
 * Draws pictures and text into an off-screen image and repaints the widget from it. Drawing calls
 * create the image on demand, paint through one long-lived painter, mark in tintaHasta how far
 * each row is inked, and request an update; paintEvent then copies the exposed part. Clearing,
 * cropping and reallocating read those marks so that they touch only inked pixels. The painter has
 * to be ended before its image is replaced. The image can be larger than the box, so tamVisible
 * bounds the drawing. With autoRedraw off no image is kept.
 */
#include "sheet/cajaimagen.h"
#include "platform/apariencia.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

using namespace modPlataforma;

namespace {

// The device pixels from logical pixel `desde` up to (not including) `hasta`.
int DesdeFisico(int desde, qreal dpr) { return int(std::floor(desde * dpr)); }
// Both ends round outward, so neighbours can share a device pixel: at scale 1.5, logical pixel 0
// covers device pixels 0 and 1, and logical pixel 1 covers 1 and 2.
int HastaFisico(int hasta, qreal dpr) { return int(std::ceil(hasta * dpr)); }

}  // namespace

CajaImagen::CajaImagen(QWidget* padre) : EnTwips<QWidget>(padre) { ponerAtributos(); }

void CajaImagen::setBackColor(quint32 codigo)
{
    colorFondo = codigo;
    update();
}

void CajaImagen::setForeColor(quint32 codigo)
{
    colorTexto = codigo;
    // An active painter keeps the pen it was given; an inactive one gets the colour when Pintor()
    // begins it.
    if (pintor.isActive())
        pintor.setPen(Color(colorTexto));
}

int CajaImagen::AnchoBorde() const
{
    switch (borde) {
    case Borde::Simple:
        return 1;
    case Borde::Hundido:
        return 2;
    default:
        return 0;
    }
}

void CajaImagen::setBorde(Borde b)
{
    borde = b;
    const int m = AnchoBorde();
    // Margins go first, because contentsRect(), read below for the inner widget, depends on them.
    setContentsMargins(m, m, m, m);
    // Made once and kept when the border is removed, so its children keep their parent; it then
    // covers the whole box.
    if (m > 0 && !interior) {
        interior = new QWidget(this);
        interior->setAttribute(Qt::WA_NoSystemBackground);
    }
    if (interior)
        interior->setGeometry(contentsRect());
    // The four sides are made together, so the first one stands for all.
    if (borde == Borde::Simple && !lados[0]) {
        for (QWidget*& lado : lados) {
            lado = new QWidget(this);
            lado->setAttribute(Qt::WA_TransparentForMouseEvents);
            QPalette p = lado->palette();
            p.setColor(QPalette::Window, Color(ColorTextoVentana));
            lado->setPalette(p);
            lado->setAutoFillBackground(true);
            // Above its siblings, the inner widget with its children included.
            lado->raise();
        }
    }
    for (QWidget* lado : lados)
        if (lado)
            lado->setVisible(borde == Borde::Simple);
    colocarLados();
    ponerAtributos();
    update();
}

void CajaImagen::colocarLados()
{
    if (!lados[0])
        return;
    const int w = width();
    const int h = height();
    lados[0]->setGeometry(0, 0, w, 1);
    lados[1]->setGeometry(0, h - 1, w, 1);
    lados[2]->setGeometry(0, 0, 1, h);
    lados[3]->setGeometry(w - 1, 0, 1, h);
}

void CajaImagen::setAutoRedraw(bool activo)
{
    autoRedraw = activo;
    ponerAtributos();
    // Turning it off frees the image and marks; turning it on only sizes the marks, as the image
    // waits for the first drawing.
    ajustarImagen();
}

void CajaImagen::ponerAtributos()
{
    // A box paints every pixel of itself, so what lies under it is not painted again;
    // with a persistent picture and no border, what it shows stays where it is when it
    // grows, so only the part that comes into view is painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents, autoRedraw && borde == Borde::Ninguno);
}

// Brings image, marks and tamVisible into line with the contents size. At an unchanged scale a
// shrinking box keeps its memory and only loses the ink outside.
void CajaImagen::ajustarImagen()
{
    if (!autoRedraw) {
        soltarPintor();
        imagen = QImage();
        tamVisible = QSize();
        tintaHasta.clear();
        return;
    }
    const qreal dpr = devicePixelRatioF();
    const QSize tam = contentsRect().size();
    const QSize fisico = tam * dpr;
    if (imagen.isNull()) {
        // Made when something is first drawn: until then the box shows its background.
    } else if (imagen.devicePixelRatio() != dpr) {
        // Pixels made for another scale cannot be copied one to one, so nuevaImagen drops the
        // drawing and zeroes the marks.
        nuevaImagen(fisico, dpr);
    } else if (fisico.width() > imagen.width() || fisico.height() > imagen.height()) {
        // Grown past what was reserved: only the side that is short grows, doubled so
        // that a box that grows a step at a time is not copied at every step.
        QSize capacidad = imagen.size();
        // An image 100 wide that needs 110 becomes 200 wide, and is not copied again until the box
        // passes 200; one that needs 300 becomes 300.
        if (fisico.width() > capacidad.width())
            capacidad.setWidth(std::max(fisico.width(), 2 * capacidad.width()));
        if (fisico.height() > capacidad.height())
            capacidad.setHeight(std::max(fisico.height(), 2 * capacidad.height()));
        nuevaImagen(capacidad, dpr);
    }
    // Shrinking crops: what falls outside is gone, also when the box grows again.
    recortar(tam);
    // Only after recortar has wiped the rows below the new height: dropping their marks first
    // would leave ink that no later clearing finds. The height can be negative when the box is
    // thinner than its border.
    tintaHasta.resize(size_t(std::max(0, tam.height())), 0);
    tamVisible = tam;
}

// Replaces the image, keeping the ink if the scale is the same. If memory runs out, the old image
// stays when it had ink to keep; otherwise there is none, so callers test for null before drawing.
void CajaImagen::nuevaImagen(QSize fisico, qreal dpr)
{
    soltarPintor();
    const bool conservar = !imagen.isNull() && imagen.devicePixelRatio() == dpr
                           && std::any_of(tintaHasta.begin(), tintaHasta.end(), [](int x) { return x > 0; });
    if (!conservar) {
        // Nothing to keep: the old memory goes before the new is taken.
        imagen = QImage();
        std::fill(tintaHasta.begin(), tintaHasta.end(), 0);
    }
    // At least 1 x 1, since a QImage with no area is null and cannot be painted on.
    QImage nueva(fisico.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    if (nueva.isNull())
        return;
    nueva.setDevicePixelRatio(dpr);
    nueva.fill(Color(colorFondo));
    if (conservar) {
        // Beyond what was drawn both pictures are background: only that is copied.
        for (int y = 0; y < int(tintaHasta.size()); ++y) {
            // RGB32 takes 4 bytes a pixel. At scale 1.5, row 1 marked up to 10 copies device rows
            // 1 and 2, 15 pixels or 60 bytes each.
            const int y1 = std::min({HastaFisico(y + 1, dpr), nueva.height(), imagen.height()});
            const int x1 = std::min({HastaFisico(tintaHasta[y], dpr), nueva.width(), imagen.width()});
            for (int yf = DesdeFisico(y, dpr); x1 > 0 && yf < y1; ++yf)
                std::memcpy(nueva.scanLine(yf), imagen.constScanLine(yf), size_t(x1) * 4);
        }
    }
    imagen = std::move(nueva);
}

// Paints background over the ink outside `tam` and lowers the marks to match. Rows below its
// height are wiped from the left edge.
void CajaImagen::recortar(QSize tam)
{
    if (imagen.isNull())
        return;
    const qreal dpr = imagen.devicePixelRatio();
    const QRgb fondo = Color(colorFondo).rgb();
    const QSize respetar = tam * dpr;  // device pixels that stay as they are
    for (int y = 0; y < int(tintaHasta.size()); ++y) {
        const int desde = y < tam.height() ? tam.width() : 0;
        if (tintaHasta[y] <= desde)
            continue;
        const int y1 = std::min(HastaFisico(y + 1, dpr), imagen.height());
        const int x1 = std::min(HastaFisico(tintaHasta[y], dpr), imagen.width());
        for (int yf = DesdeFisico(y, dpr); yf < y1; ++yf) {
            // Rounding down alone could eat into a kept pixel: 5 logical pixels at 1.5 start the
            // wipe at 7, but the kept width rounds to 8, so pixel 7 is spared.
            const int x0 = std::max(DesdeFisico(desde, dpr), yf < respetar.height() ? respetar.width() : 0);
            if (x0 < x1)
                std::fill_n(reinterpret_cast<QRgb*>(imagen.scanLine(yf)) + x0, x1 - x0, fondo);
        }
        tintaHasta[y] = desde;
    }
}

void CajaImagen::marcar(const QRectF& zona)
{
    // A pixel more on every side covers what is drawn between pixels.
    const QRect r = zona.toAlignedRect().adjusted(-1, -1, 1, 1) & QRect(QPoint(0, 0), tamVisible);
    // Marks only grow here, and cover from the left edge: a zone from x 10 up to 20 marks its rows
    // to 21 with the extra pixel. The clip to tamVisible keeps y within the marks.
    for (int y = r.top(); y <= r.bottom(); ++y)
        tintaHasta[y] = std::max(tintaHasta[y], r.right() + 1);
}

QPainter& CajaImagen::Pintor()
{
    if (!pintor.isActive()) {
        pintor.begin(&imagen);
        pintor.setFont(font());
        pintor.setPen(Color(colorTexto));
        // A new painter has no clip; this invalid size makes a box with a real size set it below.
        recortePintor = QSize(-1, -1);
    }
    if (recortePintor != tamVisible) {
        pintor.setClipRect(QRect(QPoint(0, 0), tamVisible));  // nothing lands in the spare capacity
        recortePintor = tamVisible;
    }
    return pintor;
}

void CajaImagen::soltarPintor()
{
    if (pintor.isActive())
        pintor.end();
}

void CajaImagen::Reservar(float ancho, float alto)
{
    if (!autoRedraw)
        return;
    const int m = 2 * AnchoBorde();
    const QSize tam(std::max(0, APixeles(ancho) - m), std::max(0, APixeles(alto) - m));
    const qreal dpr = devicePixelRatioF();
    // Never less than the box shows now, even when a smaller size is asked for.
    const QSize fisico = tam.expandedTo(tamVisible) * dpr;
    if (!imagen.isNull() && imagen.devicePixelRatio() == dpr && imagen.width() >= fisico.width()
        && imagen.height() >= fisico.height())
        return;
    nuevaImagen(fisico, dpr);
}

void CajaImagen::Liberar()
{
    soltarPintor();
    if (imagen.isNull())
        return;
    const QSize fisico = (tamVisible * imagen.devicePixelRatio()).expandedTo(QSize(1, 1));
    // Counted in pixels: for a 500 x 500 box, an image of 1000 x 1000 is exactly four times and
    // stays, while 1100 x 1000 is reallocated. For a 100 x 100 box, 500 x 500 stays, being only
    // 240,000 pixels more.
    const qint64 tiene = qint64(imagen.width()) * imagen.height();
    const qint64 usa = qint64(fisico.width()) * fisico.height();
    // Much larger: four times the box, and a megabyte of memory more.
    if (tiene > 4 * usa && tiene - usa > 256LL * 1024)
        nuevaImagen(fisico, imagen.devicePixelRatio());
}

// With autoRedraw off the image stays null, and PaintPicture and Print then draw nothing.
void CajaImagen::crearImagen()
{
    if (autoRedraw && imagen.isNull())
        nuevaImagen(tamVisible * devicePixelRatioF(), devicePixelRatioF());
}

QImage CajaImagen::Image() const
{
    if (!autoRedraw || tamVisible.isEmpty())
        return QImage();
    // Nothing drawn yet: a plain background is returned without being stored.
    if (imagen.isNull()) {
        QImage fondo(tamVisible * devicePixelRatioF(), QImage::Format_RGB32);
        fondo.setDevicePixelRatio(devicePixelRatioF());
        fondo.fill(Color(colorFondo));
        return fondo;
    }
    QImage parte = imagen.copy(QRect(QPoint(0, 0), tamVisible * imagen.devicePixelRatio()));
    parte.setDevicePixelRatio(imagen.devicePixelRatio());
    return parte;
}

// With an empty size recortar wipes all the ink, while the image and its active painter stay for
// the next drawing.
void CajaImagen::Cls()
{
    // Beyond what was drawn the picture is background already.
    recortar(QSize(0, 0));
    CurrentX = CurrentY = 0;
    update();
}

void CajaImagen::PaintPicture(const QImage& dibujo, double x, double y)
{
    crearImagen();
    if (imagen.isNull() || dibujo.isNull())
        return;
    const QPointF punto(x / TwipsPorPixel, y / TwipsPorPixel);
    QPainter& p = Pintor();
    // The painter is shared, so each drawing call sets its own mode; this one replaces the pixels
    // beneath instead of blending.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(punto, dibujo);
    const QRectF zona(punto, dibujo.deviceIndependentSize());
    marcar(zona);
    // The image starts inside the border, the widget's coordinates at its outer edge.
    update(zona.translated(AnchoBorde(), AnchoBorde()).toAlignedRect());
}

void CajaImagen::Print(const QString& texto)
{
    const QFontMetricsF& fm = Metricas();
    const QPointF punto(CurrentX / TwipsPorPixel, CurrentY / TwipsPorPixel);
    crearImagen();
    if (!imagen.isNull()) {
        QPainter& p = Pintor();
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // CurrentY is the top of the line, but drawText wants the baseline.
        p.drawText(punto + QPointF(0, fm.ascent()), texto);
        const qreal ancho = texto == textoMedido ? anchoMedido : fm.horizontalAdvance(texto);
        // Glyphs can reach past their advance width, so the marked zone is widened.
        const QRectF zona = QRectF(punto, QSizeF(ancho, fm.height())).adjusted(-2, -2, 2, 2);
        marcar(zona);
        update(zona.translated(AnchoBorde(), AnchoBorde()).toAlignedRect());
    }
    // The position moves to the next line even when there is no image.
    CurrentX = 0;
    CurrentY += ATwips(fm.height());
}

const QFontMetricsF& CajaImagen::Metricas() const
{
    if (!metricas)
        metricas.emplace(font());
    return *metricas;
}

double CajaImagen::TextWidth(const QString& texto) const
{
    if (texto != textoMedido) {
        anchoMedido = Metricas().horizontalAdvance(texto);
        textoMedido = texto;
    }
    return ATwips(anchoMedido);
}

double CajaImagen::TextHeight(const QString& /*texto*/) const { return ATwips(Metricas().height()); }

void CajaImagen::setPicture(const QImage& dibujo)
{
    dibujoMostrado = dibujo;
    if (autoSize) {
        // The border counts on both sides: a picture 79 wide in a sunken box makes it 83 pixels
        // wide.
        const int m = 2 * AnchoBorde();
        setWidth(static_cast<float>(ATwips(dibujo.width() + m)));
        setHeight(static_cast<float>(ATwips(dibujo.height() + m)));
    }
    update();
}

void CajaImagen::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    const QRect interiorRect = contentsRect();
    QRegion fondo = e->region();
    if (!imagen.isNull()) {
        // Only the dirty part is copied from the persistent picture.
        const qreal dpr = imagen.devicePixelRatio();
        const QRect destino =
            e->rect() & interiorRect & QRect(interiorRect.topLeft(), imagen.deviceIndependentSize().toSize());
        // The source is in device pixels: at scale 1.5 with a border of 1, a dirty part at (11,
        // 11) of 20 x 10 reads from (15, 15), 30 x 15.
        const QRectF origen(QPointF(destino.topLeft() - interiorRect.topLeft()) * dpr, QSizeF(destino.size()) * dpr);
        p.drawImage(destino, imagen, origen);
        fondo -= destino;
    }
    // Qt does not clear an opaque widget first, so whatever the image leaves uncovered has to be
    // filled here.
    for (const QRect& r : fondo)
        p.fillRect(r, Color(colorFondo));
    if (!dibujoMostrado.isNull())
        p.drawImage(interiorRect.topLeft(), dibujoMostrado);
    switch (borde) {
    case Borde::Simple:  // drawn by its sides, above the children
        break;
    case Borde::Hundido:
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(0, 0, width() - 1, 0);
        p.drawLine(0, 0, 0, height() - 1);
        p.setPen(palette().color(QPalette::Shadow));
        p.drawLine(1, 1, width() - 2, 1);
        p.drawLine(1, 1, 1, height() - 2);
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
        p.drawLine(width() - 1, 0, width() - 1, height() - 1);
        break;
    case Borde::Ninguno:
        break;
    }
}

void CajaImagen::resizeEvent(QResizeEvent* /*event*/)
{
    if (interior)
        interior->setGeometry(contentsRect());
    colocarLados();
    ajustarImagen();
}

void CajaImagen::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::FontChange) {
        // Pintor() sets the font only when it begins a painter, so the old one must end.
        soltarPintor();
        metricas.reset();
        textoMedido = QString();
        anchoMedido = 0;
    }
    EnTwips<QWidget>::changeEvent(e);
}

// QWidget's own handlers ignore the event, which would hand it to the parent, so they are not
// called.
void CajaImagen::mousePressEvent(QMouseEvent* e) { e->accept(); }
void CajaImagen::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }
