#include "windows/controles.h"
#include "platform/apariencia.h"
#include "transcription/alfabeto.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

using namespace modPlataforma;

namespace {

constexpr int AnchoMinimo = 75;  // narrowest stretch, in per cent, that still reads well

}  // namespace

bool EsAtajoDeEdicion(const QKeyEvent* tecla)
{
    for (const QKeySequence::StandardKey atajo : {QKeySequence::Paste, QKeySequence::Copy, QKeySequence::Cut,
                                                  QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Redo})
        if (tecla->matches(atajo))
            return true;
    return false;
}

bool FiltrarTecleo(QEvent* e, const std::function<void(qint16&)>& alPulsar)
{
    QString texto;
    if (e->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(e);
        // Only character keys are typed; Tab moves the focus, Delete edits and the
        // shortcuts do what they do in any text box: a paste goes in as a paste.
        if (tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab || tecla->key() == Qt::Key_Delete
            || EsAtajoDeEdicion(tecla))
            return false;
        texto =
            (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) ? QStringLiteral("\r") : tecla->text();
    } else if (e->type() == QEvent::InputMethod) {
        texto = static_cast<QInputMethodEvent*>(e)->commitString();
    }
    bool rechazada = false;
    for (QChar c : std::as_const(texto)) {
        qint16 codigo = modVarios::CodigoWindows1252(c);
        alPulsar(codigo);
        rechazada = rechazada || codigo == 0;
    }
    return rechazada;
}

Etiqueta::Etiqueta(QWidget* padre) : EnTwips<QLabel>(padre)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    // The caption starts right inside the border, where the layout's fonts sat: Qt would
    // move a framed label's text half an x away from its aligned edges, down into what
    // lies below the box.
    setIndent(0);
}

void Etiqueta::setForeColor(quint32 codigo)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Color(codigo));
    setPalette(p);
}

void Etiqueta::setBackColor(quint32 codigo, bool opaca)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, Color(codigo));
    setPalette(p);
    setAutoFillBackground(opaca);
}

void Etiqueta::setBordeSimple(bool activo)
{
    setFrameStyle(activo ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    setLineWidth(1);
    ajustarTamano();
}

void Etiqueta::setAutoSize(bool activo)
{
    autoSize = activo;
    setWordWrap(!activo);
    ajustarTamano();
}

void Etiqueta::setEncajar(bool activo, int holgura)
{
    bolEncajar = activo;
    intHolgura = holgura;
    setWordWrap(!activo);
    fuentePedida = font();
    encajar();
}

void Etiqueta::setCaption(const QString& texto, const QString& mostrado)
{
    caption = texto;
    setText(mostrado.isNull() ? texto : mostrado);
    ajustarTamano();
    encajar();
}

qreal Etiqueta::exceso(const QFont& fuente) const
{
    const QFontMetricsF fm(fuente);
    qreal linea = 0;
    for (const QString& texto : text().split(u'\n'))
        linea = std::max(linea, fm.horizontalAdvance(texto));
    return linea / (contentsRect().width() - 2 * (margin() + intHolgura));
}

void Etiqueta::encajar()
{
    if (!bolEncajar || encajando)
        return;
    // A label kept hidden (the banner's, until it starts) is fitted when it is shown: each
    // narrowed font is a font engine of its own, a good part of the program's start.
    if (isHidden()) {
        encajePendiente = true;
        return;
    }
    encajePendiente = false;
    // The same caption asked in the same font and width, and still shown in the font
    // its fit gave, fits as it did: a label gets its pending resize when it is shown.
    const int ancho = contentsRect().width() - 2 * margin();
    if (ancho == anchoEncajado && text() == textoEncajado && fuentePedida == fuenteEncajada && font() == fuenteAplicada)
        return;
    QFont fuente = fuentePedida;
    const qreal porUno = exceso(fuente);
    if (porUno > 1) {
        // The letters narrow about in proportion to the stretch, so the search starts
        // where that says the text just fits: each stretch tried is a font engine of its
        // own, and a handful of them would be a good part of the program's start.
        int ancho = std::clamp(static_cast<int>(100 / porUno), AnchoMinimo, 99);
        fuente.setStretch(ancho);
        // Not every step is narrower: a condensed face of the family may take over.
        while (exceso(fuente) > 1 && ancho > AnchoMinimo)
            fuente.setStretch(--ancho);
    }
    encajando = true;
    setFont(fuente);
    // A text still too long at the narrowest letters (a long name's romaji) breaks at its
    // blanks as a plain label does, so that its first line at least shows whole.
    setWordWrap(exceso(fuente) > 1);
    encajando = false;
    anchoEncajado = ancho;
    textoEncajado = text();
    fuenteEncajada = fuentePedida;
    fuenteAplicada = font();
}

void Etiqueta::showEvent(QShowEvent* e)
{
    if (encajePendiente)
        encajar();
    EnTwips<QLabel>::showEvent(e);
}

void Etiqueta::resizeEvent(QResizeEvent* e)
{
    EnTwips<QLabel>::resizeEvent(e);
    encajar();
}

void Etiqueta::changeEvent(QEvent* e)
{
    EnTwips<QLabel>::changeEvent(e);
    if (e->type() == QEvent::FontChange && bolEncajar && !encajando) {
        fuentePedida = font();
        encajar();
    }
}

void Etiqueta::ajustarTamano()
{
    if (!autoSize)
        return;
    const QFontMetricsF fm(font());
    const int marco = 2 * frameWidth();
    setWidth(static_cast<float>(ATwips(std::ceil(fm.horizontalAdvance(text())) + marco)));
    setHeight(static_cast<float>(ATwips(std::ceil(fm.height()) + marco)));
}

void Etiqueta::mousePressEvent(QMouseEvent* e)
{
    pulsada = e->button() == Qt::LeftButton;
    e->accept();
}

void Etiqueta::mouseReleaseEvent(QMouseEvent* e)
{
    const bool clicDentro = pulsada && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pulsada = false;
    e->accept();
    if (clicDentro)
        emit clic();
}

Forma::Forma(QWidget* padre, Tipo t) : EnTwips<QWidget>(padre), tipo(t)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Forma::setBackColor(quint32 codigo)
{
    if (codigo == colorFondo)
        return;  // commands set the look of buttons that have it already
    colorFondo = codigo;
    update();
}

void Forma::setBorderColor(quint32 codigo)
{
    if (codigo == colorBorde)
        return;
    colorBorde = codigo;
    update();
}

void Forma::setBorderWidth(int pixeles)
{
    anchoBorde = pixeles;
    update();
}

void Forma::paintEvent(QPaintEvent* /*event*/)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, tipo == Tipo::Redondeado);
    // The border lies inside the shape's box.
    const qreal mitad = anchoBorde / 2.0;
    const QRectF caja = QRectF(rect()).adjusted(mitad, mitad, -mitad, -mitad);
    p.setPen(QPen(Color(colorBorde), anchoBorde));
    p.setBrush(Color(colorFondo));
    if (tipo == Tipo::Redondeado) {
        const qreal radio = std::min(caja.width(), caja.height()) / 6;
        p.drawRoundedRect(caja, radio, radio);
    } else {
        p.drawRect(caja);
    }
}

Linea::Linea(QWidget* padre) : QWidget(padre) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Linea::setPuntos(float nx1, float ny1, float nx2, float ny2)
{
    x1 = nx1;
    y1 = ny1;
    x2 = nx2;
    y2 = ny2;
    aplicar();
}

void Linea::setBorderColor(quint32 codigo)
{
    colorBorde = codigo;
    update();
}

void Linea::setBorderWidth(int pixeles)
{
    anchoBorde = pixeles;
    aplicar();
}

void Linea::aplicar()
{
    const int izq = APixeles(std::min(x1, x2));
    const int arr = APixeles(std::min(y1, y2));
    const int der = APixeles(std::max(x1, x2));
    const int aba = APixeles(std::max(y1, y2));
    setGeometry(izq, arr, der - izq + anchoBorde, aba - arr + anchoBorde);
    update();
}

void Linea::paintEvent(QPaintEvent* /*event*/)
{
    QPainter p(this);
    const QPointF origen = geometry().topLeft();
    const qreal mitad = anchoBorde / 2.0;
    const QPointF a = QPointF(APixeles(x1), APixeles(y1)) - origen + QPointF(mitad, mitad);
    const QPointF b = QPointF(APixeles(x2), APixeles(y2)) - origen + QPointF(mitad, mitad);
    p.setPen(QPen(Color(colorBorde), anchoBorde, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(a, b);
}
