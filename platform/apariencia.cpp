#include "platform/apariencia.h"
#include "platform/plataforma.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComplex>
#include <QTimer>

namespace modPlataforma {

namespace {

// Fusion as it is, but a scroll bar that has the keyboard focus says so, as the
// viewport does: Fusion marks none, and the bars take the focus by Tab.
class Estilo : public QProxyStyle {
    Q_OBJECT
public:
    Estilo() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) { }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* opcion, QPainter* p,
                            const QWidget* widget) const override
    {
        QProxyStyle::drawComplexControl(control, opcion, p, widget);
        if (control == CC_ScrollBar && (opcion->state & State_HasFocus) && (opcion->state & State_Enabled)) {
            const QRect cursor = subControlRect(control, opcion, SC_ScrollBarSlider, widget);
            DibujarFoco(*p, cursor.adjusted(2, 2, -2, -2));
        }
    }

    // A desktop theme may ask for icons on the dialog buttons; the plain desktop has none.
    int styleHint(StyleHint hint, const QStyleOption* opcion, const QWidget* widget,
                  QStyleHintReturn* retorno) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, opcion, widget, retorno);
    }
};

}  // namespace

void DibujarFoco(QPainter& p, const QRect& caja)
{
    if (caja.width() < 2 || caja.height() < 2)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Color(ColorTextoVentana), 1, Qt::DotLine));
    p.drawRect(caja.adjusted(0, 0, -1, -1));
    p.restore();
}

QColor Color(quint32 codigo)
{
    if (codigo & 0x80000000u) {
        const QPalette& paleta = PaletaClara();
        switch (codigo & 0xFFu) {
        case 5:
            return paleta.color(QPalette::Active, QPalette::Base);
        case 8:
            return paleta.color(QPalette::Active, QPalette::Text);
        default:
            return paleta.color(QPalette::Active, QPalette::Window);
        }
    }
    return QColor(static_cast<int>(codigo & 0xFF), static_cast<int>((codigo >> 8) & 0xFF),
                  static_cast<int>((codigo >> 16) & 0xFF));
}

const QPalette& PaletaClara()
{
    static const QPalette paleta = [] {
        // Each role: its enabled colour (active and inactive windows alike) and its
        // disabled one, as the toolkit draws a light desktop.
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
            const QColor activo = QColor::fromRgba(r.activo);
            p.setColor(QPalette::Active, r.rol, activo);
            p.setColor(QPalette::Inactive, r.rol, activo);
            p.setColor(QPalette::Disabled, r.rol, QColor::fromRgba(r.desactivado));
        }
        return p;
    }();
    return paleta;
}

void ColoresDelSistema(QWidget* control) { control->setPalette(PaletaClara()); }

namespace {

// The free fonts that stand in for the classic ones, of about the same metrics, each
// family's in order of preference.
const QHash<QString, QStringList>& Sustitutas()
{
    // Measured on the layout's own captions, DejaVu Sans comes closest to MS Sans Serif
    // bold and to Verdana, Liberation Serif has Times New Roman's widths.
    static const QHash<QString, QStringList> tabla = {
        {QStringLiteral("MS Sans Serif"),
         {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")}},
        {QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans")}},
        {QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")}},
    };
    return tabla;
}

// The family's choice, looked up once per family.
QStringList Familias(const QString& familia)
{
    static QHash<QString, QStringList> elegidas;
    auto elegida = elegidas.find(familia);
    if (elegida == elegidas.end())
        elegida = elegidas.insert(familia, FamiliasElegidas(familia, QFontDatabase::families()));
    return *elegida;
}

}  // namespace

QStringList FamiliasElegidas(const QString& familia, const QStringList& instaladas)
{
    QStringList candidatas = QStringList{familia} + Sustitutas().value(familia);
    for (const QString& c : std::as_const(candidatas))
        if (instaladas.contains(c, Qt::CaseInsensitive))
            return {c};
    return candidatas;
}

QFont Fuente(const QString& familia, double puntos, bool negrita, bool subrayada)
{
    QFont f(familia);
    f.setFamilies(Familias(familia));
    f.setPixelSize(static_cast<int>(Redondear(puntos * PixelesPorPulgada / 72.0)));
    f.setBold(negrita);
    f.setUnderline(subrayada);
    return f;
}

void PonerColores(QWidget* control, quint32 fondo, quint32 texto, bool opaco)
{
    // A check box's ForeColor is its caption's and its BackColor what lies behind it; the
    // square and its mark stay the toolkit's, not the window's.
    const bool casilla = qobject_cast<QAbstractButton*>(control);
    QPalette p = casilla ? PaletaClara() : control->palette();
    // (A button fills its background with the Button role.)
    QList<QPalette::ColorRole> fondos = {QPalette::Window, QPalette::Button};
    QList<QPalette::ColorRole> textos = {QPalette::WindowText};
    if (!casilla) {
        fondos << QPalette::Base;
        textos << QPalette::Text << QPalette::ButtonText;
    }
    for (auto rol : fondos)
        p.setColor(rol, Color(fondo));
    for (auto rol : textos)
        for (auto grupo : {QPalette::Active, QPalette::Inactive})
            p.setColor(grupo, rol, Color(texto));
    control->setPalette(p);
    control->setAutoFillBackground(opaco);
}

void PrepararEscritorio() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

namespace {

QFont FuenteDelToolkit() { return QFont(QStringLiteral("Sans Serif"), 9); }

// Puts the program's look back whenever something else changes the application's
// palette, font, style or style sheet: a desktop theme does so after the start (qt6ct
// from the event loop, and again whenever its settings change).
class Guardian : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~Guardian() override { qDeleteAll(anteriores); }

    void Reponer()
    {
        pendiente = false;
        if (!qobject_cast<Estilo*>(QApplication::style()) && qApp->styleSheet().isEmpty()) {
            // The style the desktop chose stays alive: its theme may still call it.
            QStyle* anterior = QApplication::style();
            anterior->setParent(nullptr);
            anteriores.append(anterior);
            QApplication::setStyle(new Estilo);
        }
        if (!qApp->styleSheet().isEmpty())
            qApp->setStyleSheet(QString());
        if (QApplication::font() != FuenteDelToolkit())
            QApplication::setFont(FuenteDelToolkit());
        if (QApplication::palette() != PaletaClara()
            || QApplication::palette().resolveMask() != PaletaClara().resolveMask())
            QApplication::setPalette(PaletaClara());
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const auto tipo = e->type();
        if (o == qApp && !pendiente
            && (tipo == QEvent::ApplicationPaletteChange || tipo == QEvent::ApplicationFontChange
                || tipo == QEvent::StyleChange)) {
            // Once the change under way is complete: a theme sets several things in a row.
            pendiente = true;
            QTimer::singleShot(0, this, [this] { Reponer(); });
        }
        return false;
    }

private:
    bool pendiente = false;
    QList<QStyle*> anteriores;
};

}  // namespace

void InstalarAspecto()
{
    static Guardian* guardian = nullptr;
    if (!guardian) {
        guardian = new Guardian(qApp);
        qApp->installEventFilter(guardian);
    }
    guardian->Reponer();
    // A desktop theme applies its settings from the event loop, after this.
    QTimer::singleShot(0, guardian, [] { guardian->Reponer(); });
}

}  // namespace modPlataforma

#include "apariencia.moc"
