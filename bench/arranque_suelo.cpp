// Floor of the start-up: the main window as a plain Qt program would show it, with none
// of the program's code: the same controls where the first frame shows them, with their
// geometry, colours, texts, style and fonts (bench/fuentes_suelo.h), the button shapes,
// their relief lines and the frame painted by the window itself. Its first frame is the
// program's, pixel for pixel (bench_procesos checks that before it measures). What the
// first frame does not show is left out: the hidden banner, tooltips, the sheet's menu,
// the accessibility and translation set-up, and the window icon, which no screen here
// shows and which a plain QIcon would decode whole before the window comes up.
#include "bench/fuentes_suelo.h"
#include "bench/primer_cuadro.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <cmath>

namespace {

// The layout is given in twips, 15 to a pixel; halves round to even.
int Px(double twips) { return static_cast<int>(std::nearbyint(twips / 15)); }
QRect Caja(double l, double t, double w, double h) { return QRect(Px(l), Px(t), Px(w), Px(h)); }

const QColor Lavanda(0xF0, 0xF0, 0xFF);
const QColor Gris(0x80, 0x80, 0x80);

// The classic light palette, every role of every group.
QPalette Paleta()
{
    struct Rol {
        QPalette::ColorRole rol;
        QRgb activo, desactivado;
    };
    static const Rol roles[] = {
        {QPalette::WindowText, 0xFF000000, 0xFFBEBEBE},
        {QPalette::Button, 0xFFEFEFEF, 0xFFEFEFEF},
        {QPalette::Light, 0xFFFFFFFF, 0xFFFFFFFF},
        {QPalette::Midlight, 0xFFCACACA, 0xFFCACACA},
        {QPalette::Dark, 0xFF9F9F9F, 0xFFBEBEBE},
        {QPalette::Mid, 0xFFB8B8B8, 0xFFB8B8B8},
        {QPalette::Text, 0xFF000000, 0xFFBEBEBE},
        {QPalette::BrightText, 0xFFFFFFFF, 0xFFFFFFFF},
        {QPalette::ButtonText, 0xFF000000, 0xFFBEBEBE},
        {QPalette::Base, 0xFFFFFFFF, 0xFFEFEFEF},
        {QPalette::Window, 0xFFEFEFEF, 0xFFEFEFEF},
        {QPalette::Shadow, 0xFF767676, 0xFFB1B1B1},
        {QPalette::Highlight, 0xFF308CC6, 0xFF919191},
        {QPalette::HighlightedText, 0xFFFFFFFF, 0xFFFFFFFF},
        {QPalette::Link, 0xFF0000FF, 0xFF0000FF},
        {QPalette::LinkVisited, 0xFFFF00FF, 0xFFFF00FF},
        {QPalette::AlternateBase, 0xFFF7F7F7, 0xFFF7F7F7},
        {QPalette::NoRole, 0xFF000000, 0xFF000000},
        {QPalette::ToolTipBase, 0xFFFFFFDC, 0xFFFFFFDC},
        {QPalette::ToolTipText, 0xFF000000, 0xFF000000},
        {QPalette::PlaceholderText, 0x80000000, 0x80000000},
    };
    QPalette p;
    for (const Rol& r : roles) {
        p.setColor(QPalette::Active, r.rol, QColor::fromRgba(r.activo));
        p.setColor(QPalette::Inactive, r.rol, QColor::fromRgba(r.activo));
        p.setColor(QPalette::Disabled, r.rol, QColor::fromRgba(r.desactivado));
    }
    return p;
}

// A widget's background and its enabled text colour.
void Colores(QWidget* w, const QColor& fondo, const QColor& texto, const QList<QPalette::ColorRole>& fondos,
             const QList<QPalette::ColorRole>& textos, QPalette p)
{
    for (auto rol : fondos)
        p.setColor(rol, fondo);
    for (auto rol : textos)
        for (auto grupo : {QPalette::Active, QPalette::Inactive})
            p.setColor(grupo, rol, texto);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QLabel* Rotulo(QWidget* padre, const QRect& caja, const QString& texto, const QFont& fuente, const QColor& color,
               Qt::Alignment alineacion, bool partir)
{
    auto* l = new QLabel(padre);
    l->setAlignment(alineacion);
    l->setWordWrap(partir);
    l->setIndent(0);
    l->setGeometry(caja);
    l->setFont(fuente);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
    l->setText(texto);
    return l;
}

struct Boton {
    QRect forma, etiqueta;
    QLineF lineas[3];  // top, left and corner relief lines, in pixels
    int pixeles;
    int ancho;  // the caption's stretch, in per cent; 0: not narrowed
    QColor color;
    const char16_t* texto;
};

struct Linea {
    QLineF puntos;
    int ancho;
    QColor color;
};

class Ventana : public QWidget {
    Q_OBJECT
public:
    Ventana()
        : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                               | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    {
        setWindowTitle(QStringLiteral("Tirobel -  Transcribe tu nombre a japonés"));
        setFixedSize(480, 422);
        Colores(this, Lavanda, Qt::black, {QPalette::Window, QPalette::Button, QPalette::Base},
                {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, palette());

        const QColor azul(0x00, 0x00, 0xE1);
        const Qt::Alignment izquierda = Qt::AlignLeft | Qt::AlignTop;
        Rotulo(this, Caja(240, 240, 3825, 240), QStringLiteral("Introduce tu nombre y/o apellidos:"),
               FuenteSuelo(13, true), azul, izquierda, false);
        nombre = new QLineEdit(this);
        nombre->setGeometry(Caja(240, 480, 4620, 300));
        nombre->setMaxLength(100);
        nombre->setFont(FuenteSuelo(13, false));
        Colores(nombre, QColor(0xFF, 0xF0, 0xF0), Qt::black, {QPalette::Window, QPalette::Button, QPalette::Base},
                {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, nombre->palette());
        Rotulo(this, Caja(240, 1080, 2280, 240), QStringLiteral("Pulsa sobre el botón:"), FuenteSuelo(13, true, 97),
               azul, izquierda, false);

        for (const Boton& b : botones) {
            // The caption lies over its shape and lines, which the window paints.
            Rotulo(this, b.etiqueta, QString::fromUtf16(b.texto), FuenteSuelo(b.pixeles, true, b.ancho), b.color,
                   Qt::AlignHCenter | Qt::AlignTop, false);
        }
        Rotulo(this, Caja(240, 1800, 4140, 360), QStringLiteral("Así se escribe tu nombre en japonés:"),
               FuenteSuelo(13, true), azul, izquierda, true);

        // The sheet's box: white, with a one-pixel black border.
        auto* hoja = new QFrame(this);
        hoja->setFrameStyle(QFrame::Box | QFrame::Plain);
        hoja->setLineWidth(1);
        hoja->setGeometry(Caja(240, 2280, 4620, 3285));
        Colores(hoja, Qt::white, Qt::black, {QPalette::Window}, {QPalette::WindowText}, hoja->palette());

        const QPalette clara = QApplication::palette();
        for (auto [orientacion, caja, paso] : {std::tuple(Qt::Vertical, Caja(4860, 2280, 255, 3285), 4),
                                               std::tuple(Qt::Horizontal, Caja(240, 5565, 4620, 255), 2)}) {
            auto* barra = new QScrollBar(orientacion, this);
            barra->setRange(0, 32767);
            barra->setPageStep(paso);
            barra->setEnabled(false);
            barra->setPalette(clara);
            barra->setGeometry(caja);
        }

        auto* casilla = new QCheckBox(QStringLiteral("Mostrar subtítulos bajo las sílabas"), this);
        casilla->setGeometry(Caja(240, 5880, 4455, 255));
        casilla->setFont(FuenteSuelo(13, true));
        Colores(casilla, Lavanda, QColor(0x00, 0x99, 0x00), {QPalette::Window, QPalette::Button},
                {QPalette::WindowText}, clara);
        casilla->setChecked(true);
        casilla->setEnabled(false);

        nombre->setFocus();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter p(this);
        // The halo behind TRANSCRIBIR, then each button's shape and its relief lines.
        Forma(p, Caja(2580, 975, 1800, 480), QColor(0xC0, 0xFF, 0xC0), Qt::black, 1);
        for (const Boton& b : botones) {
            Forma(p, b.forma, b.color == Gris ? QColor(0xE0, 0xE0, 0xE0) : QColor(0xFF, 0xAA, 0xFF), Gris, 2);
            for (const QLineF& l : b.lineas)
                Trazo(p, {l, 2, QColor(0xC0, 0xC0, 0xC0)});
        }
        const QColor marco(0xFF, 0x80, 0x80);
        for (const QLineF& l :
             {QLineF(Px(120), Px(2160), Px(7080), Px(2160)), QLineF(Px(120), Px(6240), Px(7080), Px(6240)),
              QLineF(Px(120), Px(2160), Px(120), Px(6240)), QLineF(Px(7080), Px(2160), Px(7080), Px(6240))})
            Trazo(p, {l, 2, marco});
    }

private:
    // A rounded rectangle with its border inside its box.
    static void Forma(QPainter& p, const QRect& caja, const QColor& fondo, const QColor& borde, int ancho)
    {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        const qreal mitad = ancho / 2.0;
        const QRectF dentro = QRectF(caja).adjusted(mitad, mitad, -mitad, -mitad);
        p.setPen(QPen(borde, ancho));
        p.setBrush(fondo);
        const qreal radio = std::min(dentro.width(), dentro.height()) / 6;
        p.drawRoundedRect(dentro, radio, radio);
        p.restore();
    }

    // A line with square ends, clipped to the box its points and width make.
    static void Trazo(QPainter& p, const Linea& l)
    {
        const QPointF a = l.puntos.p1();
        const QPointF b = l.puntos.p2();
        const QRectF caja(QPointF(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                          QPointF(std::max(a.x(), b.x()) + l.ancho, std::max(a.y(), b.y()) + l.ancho));
        p.save();
        p.setClipRect(caja);
        const qreal mitad = l.ancho / 2.0;
        p.setPen(QPen(l.color, l.ancho, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(l.puntos.translated(mitad, mitad));
        p.restore();
    }

    static QLineF L(double x1, double y1, double x2, double y2) { return QLineF(Px(x1), Px(y1), Px(x2), Px(y2)); }

    // clang-format off
    const Boton botones[5] = {
        {Caja(2640, 1035, 1695, 375), Caja(2640, 1095, 1695, 255),
         {L(2685, 1035, 4275, 1035), L(2640, 1080, 2640, 1360), L(2640, 1075, 2680, 1035)}, 13, 0, Gris, u"TRANSCRIBIR"},
        {Caja(5280, 2400, 1695, 375), Caja(5280, 2490, 1695, 255),
         {L(5325, 2400, 6915, 2400), L(5280, 2445, 5280, 2725), L(5280, 2440, 5320, 2400)}, 11, 0, Gris, u"PRONUNCIACIÓN"},
        {Caja(5280, 3120, 1695, 375), Caja(5280, 3190, 1695, 255),
         {L(5325, 3120, 6915, 3120), L(5280, 3165, 5280, 3445), L(5280, 3160, 5320, 3120)}, 13, 0, Gris, u"IMPRIMIR"},
        {Caja(5280, 3840, 1695, 765), Caja(5280, 3930, 1695, 615),
         {L(5325, 3840, 6915, 3840), L(5280, 3885, 5280, 4550), L(5280, 3880, 5320, 3840)}, 11, 90, Gris,
         u"COPIAR\nAL PORTAPAPELES"},
        {Caja(5280, 5520, 1695, 375), Caja(5280, 5590, 1695, 255),
         {L(5325, 5520, 6915, 5520), L(5280, 5565, 5280, 5845), L(5280, 5560, 5320, 5520)}, 13, 0,
         QColor(0xFD, 0xFF, 0x14), u"ACERCA DE"},
    };
    // clang-format on
    QLineEdit* nombre = nullptr;
};

}  // namespace

int main(int /*argc*/, char* argv[])
{
    int argcQt = 1;
    QApplication app(argcQt, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9));
    QApplication::setPalette(Paleta());
    Ventana ventana;
    const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
    ventana.move((pantalla.width() - ventana.width()) / 2, (pantalla.height() - ventana.height()) / 4);
    AlPrimerCuadro();
    ventana.show();
    return QApplication::exec();
}

#include "arranque_suelo.moc"
