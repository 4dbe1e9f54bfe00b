#include "platform/plataforma.h"
#include "transcription/alfabeto.h"

#include <QApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <utility>

namespace modPlataforma {

namespace {

int intBombeos = 0;                    // pumps and modal boxes now running
QList<QPointer<QWidget>> descargadas;  // unloaded windows waiting to be deleted

void Purgar()
{
    if (intBombeos > 0)
        return;  // the last pump to end schedules it again
    const auto ventanas = std::exchange(descargadas, {});
    for (const QPointer<QWidget>& v : ventanas)
        delete v.data();
}

// Counts a pump or a modal box for as long as it runs.
struct Bombeo {
    Bombeo() { ++intBombeos; }
    ~Bombeo()
    {
        if (--intBombeos == 0 && !descargadas.isEmpty())
            QTimer::singleShot(0, &Purgar);
    }
};

}  // namespace

QColor Color(quint32 codigo)
{
    if (codigo & 0x80000000u) {
        const QPalette paleta = QApplication::palette();
        switch (codigo & 0xFFu) {
        case 5:
            return paleta.color(QPalette::Base);
        case 8:
            return paleta.color(QPalette::Text);
        default:
            return paleta.color(QPalette::Window);
        }
    }
    return QColor(codigo & 0xFF, (codigo >> 8) & 0xFF, (codigo >> 16) & 0xFF);
}

QFont Fuente(const QString& familia, double puntos, bool negrita, bool subrayada)
{
    // Where the classic fonts are missing, free ones of about the same metrics stand in.
    static const QHash<QString, QStringList> sustitutas = {
        {QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")}},
        {QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans")}},
        {QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")}},
    };
    QFont f(familia);
    f.setFamilies(QStringList{familia} + sustitutas.value(familia));
    f.setPixelSize(static_cast<int>(Redondear(puntos * 96.0 / 72.0)));
    f.setBold(negrita);
    f.setUnderline(subrayada);
    return f;
}

void Colocar(QWidget* control, double left, double top, double width, double height)
{
    control->setGeometry(APixeles(left), APixeles(top), APixeles(width), APixeles(height));
}

void PonerColores(QWidget* control, quint32 fondo, quint32 texto, bool opaco)
{
    QPalette p = control->palette();
    for (auto rol : {QPalette::Window, QPalette::Base, QPalette::Button})
        p.setColor(rol, Color(fondo));
    for (auto rol : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(rol, Color(texto));
    control->setPalette(p);
    control->setAutoFillBackground(opaco);
}

QString Lineas(const QString& texto)
{
    QString t = texto;
    return t.replace(QChar(u'\r'), QChar(u'\n'));
}

void Aviso(QWidget* padre, const QString& titulo, const QString& texto)
{
    QMessageBox caja(QMessageBox::Warning, titulo, Lineas(texto), QMessageBox::Ok, padre);
    Bombeo bombeo;
    caja.exec();
}

bool Pregunta(QWidget* padre, const QString& titulo, const QString& texto)
{
    QMessageBox caja(QMessageBox::NoIcon, titulo, Lineas(texto), QMessageBox::Yes | QMessageBox::No, padre);
    Bombeo bombeo;
    return caja.exec() == QMessageBox::Yes;
}

void Centrar(QWidget* ventana)
{
    const QScreen* pantalla = ventana->screen() ? ventana->screen() : QGuiApplication::primaryScreen();
    const QRect area = pantalla->geometry();
    const QRect marco = ventana->frameGeometry();
    const double left = (ATwips(area.width()) - ATwips(marco.width())) / 2;
    const double top = (ATwips(area.height()) - ATwips(marco.height())) / 4;
    ventana->move(area.x() + APixeles(left), area.y() + APixeles(top));
}

void ProcesarEventos()
{
    Bombeo bombeo;
    QCoreApplication::processEvents();
}

void Descargar(QWidget* ventana)
{
    ventana->hide();
    descargadas.append(ventana);
    if (intBombeos == 0)
        QTimer::singleShot(0, &Purgar);
}

void InstalarPitido()
{
    modVarios::EstablecerPitido([] { QApplication::beep(); });
}

bool InstalarTraduccion()
{
    static QTranslator* traduccion = nullptr;
    if (traduccion)
        return true;
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    traduccion = t;
    return true;
}

}  // namespace modPlataforma
