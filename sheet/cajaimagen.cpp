#include "sheet/cajaimagen.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

using namespace modPlataforma;

CajaImagen::CajaImagen(QWidget* padre) : EnTwips<QWidget>(padre) { }

void CajaImagen::setBackColor(quint32 codigo)
{
    colorFondo = codigo;
    update();
}

void CajaImagen::setForeColor(quint32 codigo) { colorTexto = codigo; }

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
    setContentsMargins(m, m, m, m);
    if (m > 0 && !interior) {
        interior = new QWidget(this);
        interior->setAttribute(Qt::WA_NoSystemBackground);
    }
    if (interior)
        interior->setGeometry(contentsRect());
    if (borde == Borde::Simple && !lados[0]) {
        for (QWidget*& lado : lados) {
            lado = new QWidget(this);
            lado->setAttribute(Qt::WA_TransparentForMouseEvents);
            QPalette p = lado->palette();
            p.setColor(QPalette::Window, Color(ColorTextoVentana));
            lado->setPalette(p);
            lado->setAutoFillBackground(true);
            lado->raise();
        }
    }
    for (QWidget* lado : lados)
        if (lado)
            lado->setVisible(borde == Borde::Simple);
    colocarLados();
    update();
}

void CajaImagen::colocarLados()
{
    if (!lados[0])
        return;
    const int w = width(), h = height();
    lados[0]->setGeometry(0, 0, w, 1);
    lados[1]->setGeometry(0, h - 1, w, 1);
    lados[2]->setGeometry(0, 0, 1, h);
    lados[3]->setGeometry(w - 1, 0, 1, h);
}

void CajaImagen::setAutoRedraw(bool activo)
{
    autoRedraw = activo;
    ajustarImagen();
}

void CajaImagen::ajustarImagen()
{
    if (!autoRedraw) {
        imagen = QImage();
        tamVisible = QSize();
        return;
    }
    const qreal dpr = devicePixelRatioF();
    const QSize tam = contentsRect().size();
    const QSize fisico = tam * dpr;
    const QColor fondo = Color(colorFondo);
    // A small sheet after a large one gives the spare memory back.
    const qint64 area = qint64(fisico.width() + 64) * (fisico.height() + 64);
    const bool sobra = !imagen.isNull() && qint64(imagen.width()) * imagen.height() > 4 * area;
    if (imagen.isNull() || imagen.devicePixelRatio() != dpr || fisico.width() > imagen.width()
        || fisico.height() > imagen.height() || sobra) {
        // A sheet grows one glyph at a time: doubling keeps that from copying it every time.
        const QSize antes = imagen.isNull() || sobra ? QSize(0, 0) : imagen.size();
        const QSize capacidad =
            fisico.expandedTo(QSize(fisico.width() > antes.width() ? antes.width() * 2 : antes.width(),
                                    fisico.height() > antes.height() ? antes.height() * 2 : antes.height()));
        QImage nueva(capacidad.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        nueva.setDevicePixelRatio(dpr);
        nueva.fill(fondo);
        if (!imagen.isNull() && imagen.devicePixelRatio() == dpr) {
            QPainter p(&nueva);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(QPointF(0, 0), imagen, QRectF(QPointF(0, 0), QSizeF(tamVisible.boundedTo(tam)) * dpr));
        }
        imagen = nueva;
    } else if (!tamVisible.isEmpty() && (tam.width() < tamVisible.width() || tam.height() < tamVisible.height())) {
        // Shrinking crops: what falls outside is gone, also when the box grows again.
        QPainter p(&imagen);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        const QSizeF total = QSizeF(imagen.size()) / dpr;
        p.fillRect(QRectF(tam.width(), 0, total.width() - tam.width(), total.height()), fondo);
        p.fillRect(QRectF(0, tam.height(), total.width(), total.height() - tam.height()), fondo);
    }
    tamVisible = tam;
}

QImage CajaImagen::Image() const
{
    if (imagen.isNull() || tamVisible.isEmpty())
        return QImage();
    QImage parte = imagen.copy(QRect(QPoint(0, 0), tamVisible * imagen.devicePixelRatio()));
    parte.setDevicePixelRatio(imagen.devicePixelRatio());
    return parte;
}

void CajaImagen::Cls()
{
    // Beyond the box the picture is always background: only the box needs clearing.
    if (!imagen.isNull() && !tamVisible.isEmpty()) {
        QPainter p(&imagen);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(QRect(QPoint(0, 0), tamVisible), Color(colorFondo));
    }
    CurrentX = CurrentY = 0;
    update();
}

void CajaImagen::PaintPicture(const QImage& dibujo, double x, double y)
{
    if (imagen.isNull() || dibujo.isNull())
        return;
    const QPointF punto(x / TwipsPorPixel, y / TwipsPorPixel);
    {
        QPainter p(&imagen);
        p.setClipRect(QRect(QPoint(0, 0), tamVisible));  // nothing lands in the spare capacity
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(punto, dibujo);
    }
    update(QRectF(punto + QPointF(AnchoBorde(), AnchoBorde()), dibujo.size()).toAlignedRect());
}

void CajaImagen::Print(const QString& texto)
{
    const QFontMetricsF fm(font());
    const QPointF punto(CurrentX / TwipsPorPixel, CurrentY / TwipsPorPixel);
    if (!imagen.isNull()) {
        QPainter p(&imagen);
        p.setClipRect(QRect(QPoint(0, 0), tamVisible));
        p.setFont(font());
        p.setPen(Color(colorTexto));
        p.drawText(punto + QPointF(0, fm.ascent()), texto);
        update(QRectF(punto + QPointF(AnchoBorde(), AnchoBorde()), QSizeF(fm.horizontalAdvance(texto), fm.height()))
                   .toAlignedRect()
                   .adjusted(-2, -2, 2, 2));
    }
    CurrentX = 0;
    CurrentY += TextHeight(texto);
}

double CajaImagen::TextWidth(const QString& texto) const
{
    return ATwips(QFontMetricsF(font()).horizontalAdvance(texto));
}

double CajaImagen::TextHeight(const QString&) const { return ATwips(QFontMetricsF(font()).height()); }

void CajaImagen::setPicture(const QImage& dibujo)
{
    dibujoMostrado = dibujo;
    if (autoSize) {
        const int m = 2 * AnchoBorde();
        setWidth(ATwips(dibujo.width() + m));
        setHeight(ATwips(dibujo.height() + m));
    }
    update();
}

void CajaImagen::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    const QRect interiorRect = contentsRect();
    p.fillRect(e->rect(), Color(colorFondo));
    if (!imagen.isNull()) {
        // Only the dirty part is copied from the persistent picture.
        const QRect destino = e->rect() & interiorRect;
        const qreal dpr = imagen.devicePixelRatio();
        const QRectF origen(QPointF(destino.topLeft() - interiorRect.topLeft()) * dpr, QSizeF(destino.size()) * dpr);
        p.drawImage(destino, imagen, origen);
    }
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

void CajaImagen::resizeEvent(QResizeEvent*)
{
    if (interior)
        interior->setGeometry(contentsRect());
    colocarLados();
    ajustarImagen();
}

void CajaImagen::mousePressEvent(QMouseEvent* e) { e->accept(); }
void CajaImagen::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }
