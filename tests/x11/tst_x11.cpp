// The program on a real X server, as a person uses it: a name typed with the keyboard,
// the sheet on the screen, the picture another program pastes from the clipboard, the
// name box's shortcuts with the clipboard of other programs, Escape on the secondary
// windows, and the addresses the desktop is asked to open by the mail links and the banner.
#include "resources/ajustes.h"
#include "tests/x11/banco_x11.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QStandardPaths>
#include <QStyleHints>
#include <QTest>
#include <QThread>
#include <QUrl>

using namespace modEscritorio;
using Principal::Interior;
using Principal::Nombre;
using Principal::Publicidad;
using Principal::Vista;

namespace {

// Main window, in pixels.
const QPoint Copiar = Centro(5280, 3840, 1695, 765);
const QPoint AcercaDe = Centro(5280, 5520, 1695, 375);
const QPoint Pronunciacion = Centro(5280, 2400, 1695, 375);
const QPoint Imprimir = Centro(5280, 3120, 1695, 375);
const QPoint CajaNombre = Centro(240, 480, 4620, 300);
const QPoint Imagen = Centro(5520, 480, 1485, 1485);
const QPoint FlechaDerecha = EnPixeles(240, 5565, 4620, 255).bottomRight() - QPoint(7, 8);
const QPoint FlechaAbajo = EnPixeles(4860, 2280, 255, 3285).bottomRight() - QPoint(8, 7);
// About window, in pixels.
const QPoint Correo = EnPixeles(1035, 3720, 0, 240).topLeft() + QPoint(12, 8);
const QPoint Recomendar = Centro(1515, 4920, 1380, 240);

// A mailto: address as its fields: the recipient, then each query field as name=value,
// everything percent-decoded as UTF-8.
QStringList Campos(const QString& direccion)
{
    if (!direccion.startsWith(QStringLiteral("mailto:")))
        return {QStringLiteral("not a mailto: address: ") + direccion};
    const QString resto = direccion.mid(7);
    const qsizetype pregunta = resto.indexOf(u'?');
    QStringList campos = {QStringLiteral("to=") + QUrl::fromPercentEncoding(resto.left(pregunta).toUtf8())};
    if (pregunta < 0)
        return campos;
    for (const QString& campo : resto.mid(pregunta + 1).split(u'&')) {
        const qsizetype igual = campo.indexOf(u'=');
        campos << QUrl::fromPercentEncoding(campo.left(igual).toUtf8()) + u'='
                      + (igual < 0 ? QString() : QUrl::fromPercentEncoding(campo.mid(igual + 1).toUtf8()));
    }
    return campos;
}

// Where `parte` (a screenshot of the viewport) lies in `hoja`, pixel for pixel over the
// part they share, which must be at least half the view or the whole sheet; (-1, -1) if
// nowhere.
QPoint Buscar(const QImage& hoja, const QImage& parte)
{
    for (int dy = 0; dy < hoja.height(); ++dy)
        for (int dx = 0; dx < hoja.width(); ++dx) {
            const int w = qMin(parte.width(), hoja.width() - dx);
            const int h = qMin(parte.height(), hoja.height() - dy);
            if (w < qMin(parte.width() / 2, hoja.width()) || h < qMin(parte.height() / 2, hoja.height()))
                continue;
            bool igual = true;
            for (int y = 0; y < h && igual; ++y)
                for (int x = 0; x < w && igual; ++x)
                    igual = hoja.pixel(dx + x, dy + y) == parte.pixel(x, y);
            if (igual)
                return QPoint(dx, dy);
        }
    return QPoint(-1, -1);
}

// How far the view is scrolled, in the bars' units (horizontal, vertical): the offset at
// which the inside of the viewport in `vista` shows the sheet as `principio` showed it
// unscrolled, over the part both hold and leaving out the focus frame along the edges;
// (-1, -1) if none fits.
QPoint Desplazamiento(const QImage& principio, const QImage& vista)
{
    const QImage a = principio.copy(Interior);
    const QImage b = vista.copy(Interior);
    for (int v = 0; v <= 8; ++v)
        for (int h = 0; h <= 8; ++h) {
            // One unit is 330 twips across and 273.75 down, placed at whole pixels.
            const int dx = qRound(h * 22.0);
            const int dy = int(std::nearbyint(v * 273.75 / 15));
            bool igual = true;
            for (int y = 1; y < b.height() - 1 - dy && igual; ++y)
                for (int x = 1; x < b.width() - 1 - dx && igual; ++x)
                    igual = b.pixel(x, y) == a.pixel(x + dx, y + dy);
            if (igual)
                return QPoint(h, v);
        }
    return QPoint(-1, -1);
}

}  // namespace

class PruebaX11 : public BancoX11 {
    Q_OBJECT

public:
    PruebaX11() : BancoX11({QStringLiteral("xclip")}) { }

private slots:
    void hojaEnLaVentana()
    {
        // The viewport as it should look: blank, with the golden sheet at its top left.
        const QImage antes = CapturaQuieta(ventana, {Nombre});
        QVERIFY(!antes.isNull());
        QImage esperada = antes.copy(Interior);
        const QImage oro(QStringLiteral(ORO_DIR "/juan_carlos.png"));
        QVERIFY(!oro.isNull());
        QPainter(&esperada).drawImage(0, 0, oro);

        Transcribir(QStringLiteral("Juan Carlos"));

        // Anti-aliased text may move by a shade between font engines; shapes may not.
        const qint64 tolerados = qint64(oro.width()) * oro.height() / 200;
        const QDeadlineTimer plazo(10000);
        QImage captura;
        qint64 distintos = 0;
        do {
            QThread::msleep(100);
            captura = Captura(ventana);
            distintos = PixelesDistintos(captura.copy(Interior), esperada, 48);
        } while (distintos > tolerados && !plazo.hasExpired());
        if (distintos > tolerados)
            Guardar(captura, QStringLiteral("x11-hoja"));
        QVERIFY2(distintos <= tolerados, qPrintable(QStringLiteral("%1 pixels differ").arg(distintos)));
    }

    void portapapeles_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<bool>("mayor");  // the sheet is larger than the viewport both ways

        QTest::newRow("Juan Carlos, all in view") << "Juan Carlos" << false;
        QTest::newRow("four lines, larger than the view") << "Guillermo Constantino Llorente Martorell" << true;
    }

    void portapapeles()
    {
        QFETCH(QString, nombre);
        QFETCH(bool, mayor);
        const QImage principio = TranscribirYEsperar(nombre);
        QVERIFY2(!principio.isNull(), qPrintable(Informe("the sheet was not drawn")));

        Clic(ventana, Copiar);
        ApartarPuntero();
        const QDeadlineTimer plazo(5000);
        QByteArray png;
        while ((png = Portapapeles(QStringLiteral("image/png"))).isEmpty() && !plazo.hasExpired())
            QThread::msleep(100);
        QImage hoja;
        QVERIFY2(hoja.loadFromData(png, "PNG"), "the clipboard holds no PNG picture");
        hoja = hoja.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(hoja.width() > Interior.width() && hoja.height() > Interior.height(), mayor);

        // The part in view at the start is the picture's top left corner.
        QCOMPARE(Buscar(hoja, principio.copy(Interior)), QPoint(0, 0));
        if (!mayor) {
            // All of it is in view: the picture is the golden sheet, no more, no less.
            const QImage oro = QImage(QStringLiteral(ORO_DIR "/juan_carlos.png")).convertToFormat(QImage::Format_RGB32);
            QCOMPARE(hoja.size(), oro.size());
            QVERIFY(PixelesDistintos(hoja, oro, 48) <= qint64(oro.width()) * oro.height() / 200);
            return;
        }

        // Scrolled to the end, the view shows the rest: the picture's far corner.
        Clic(ventana, FlechaDerecha, 10);
        Clic(ventana, FlechaAbajo, 10);
        ApartarPuntero();
        QVERIFY(!EsperarCambio(ventana, Interior, principio).isNull());
        const QImage fin = CapturaQuieta(ventana, {Nombre, Publicidad});
        QVERIFY(!fin.isNull());
        const QPoint donde = Buscar(hoja, fin.copy(Interior));
        if (donde.x() <= 0 || donde.y() <= 0) {
            Guardar(fin, QStringLiteral("x11-portapapeles"));
            Guardar(hoja, QStringLiteral("x11-portapapeles-hoja"));
        }
        QVERIFY2(
            donde.x() > 0 && donde.y() > 0,
            qPrintable(QStringLiteral("the scrolled view is at %1, %2 of the picture").arg(donde.x()).arg(donde.y())));
        // At the end of both bars the sheet's far edges lie on the viewport's outer edges
        // or less than one scroll unit (330 and 273.75 twips) inside them.
        const int dentroX = donde.x() + Vista.width() - hoja.width();
        const int dentroY = donde.y() + Vista.height() - hoja.height();
        QVERIFY2(dentroX >= 0 && dentroX < 22, qPrintable(QString::number(dentroX)));
        QVERIFY2(dentroY >= 0 && dentroY < 19, qPrintable(QString::number(dentroY)));
    }

    void teclado()
    {
        // Nine narrow glyphs across, four lines down: both bars, Max 4 each.
        const QImage principio = TranscribirYEsperar(QStringLiteral("Takemuratakemurata Ana Eva Isa"));
        QVERIFY2(!principio.isNull(), qPrintable(Informe("the sheet was not drawn")));
        QCOMPARE(Desplazamiento(principio, principio), QPoint(0, 0));
        ApartarPuntero();
        const auto vista = [this](const QImage& antes) {
            const QImage cambio = EsperarCambio(ventana, Interior, antes, 5000);
            return cambio.isNull() ? cambio : CapturaQuieta(ventana, {Nombre, Publicidad});
        };

        // Tab takes the focus to the viewport, which shows its frame along its inside
        // and nowhere else.
        Tecla(ventana, QStringLiteral("Tab"));
        const QImage conFoco = vista(principio);
        QVERIFY2(!conFoco.isNull(), "no focus frame");
        QRect marco;
        for (int y = 0; y < conFoco.height(); ++y)
            for (int x = 0; x < conFoco.width(); ++x)
                if (conFoco.pixel(x, y) != principio.pixel(x, y) && !Nombre.contains(x, y)
                    && !Publicidad.contains(x, y))
                    marco |= QRect(x, y, 1, 1);
        QCOMPARE(marco, Interior);

        // The arrows scroll the sheet from the viewport, a unit a key.
        Tecla(ventana, QStringLiteral("Right"));
        Tecla(ventana, QStringLiteral("Down"));
        QImage ahora = vista(conFoco);
        QVERIFY(!ahora.isNull());
        QCOMPARE(Desplazamiento(principio, ahora), QPoint(1, 1));

        // On the focused horizontal bar Left goes left and Right right (a focused Qt bar
        // has them the other way round).
        Tecla(ventana, QStringLiteral("Tab"));
        Tecla(ventana, QStringLiteral("Tab"));
        Tecla(ventana, QStringLiteral("Left"));
        ahora = vista(ahora);
        QVERIFY(!ahora.isNull());
        QCOMPARE(Desplazamiento(principio, ahora), QPoint(0, 1));
        for (int i = 0; i < 3; ++i)
            Tecla(ventana, QStringLiteral("Right"));
        ahora = vista(ahora);
        QVERIFY(!ahora.isNull());
        QCOMPARE(Desplazamiento(principio, ahora), QPoint(3, 1));
        Tecla(ventana, QStringLiteral("Home"));
        ahora = vista(ahora);
        QCOMPARE(Desplazamiento(principio, ahora), QPoint(0, 1));

        // The wheel over the sheet: three units a notch down, and across with Shift (at
        // most a page, two units).
        const QPoint hoja = Interior.topLeft() + QPoint(40, 40);
        Ejecutar(QStringLiteral("xdotool"),
                 {QStringLiteral("mousemove"), QStringLiteral("--window"), ventana, QString::number(hoja.x()),
                  QString::number(hoja.y()), QStringLiteral("click"), QStringLiteral("5")});
        ApartarPuntero();
        ahora = vista(ahora);
        QVERIFY(!ahora.isNull());
        QCOMPARE(Desplazamiento(principio, ahora), QPoint(0, 4));
        Ejecutar(QStringLiteral("xdotool"),
                 {QStringLiteral("mousemove"), QStringLiteral("--window"), ventana, QString::number(hoja.x()),
                  QString::number(hoja.y()), QStringLiteral("keydown"), QStringLiteral("shift"),
                  QStringLiteral("click"), QStringLiteral("5"), QStringLiteral("keyup"), QStringLiteral("shift")});
        ApartarPuntero();
        ahora = vista(ahora);
        QVERIFY(!ahora.isNull());
        QCOMPARE(Desplazamiento(principio, ahora), QPoint(2, 4));
        QVERIFY2(programa->Corriendo(), qPrintable(Informe()));
    }

private:
    // The clipboard as another program reads it, once it holds `esperado` (what it holds
    // after `ms` otherwise).
    static QString EsperarPortapapeles(const QString& esperado, int ms = 5000)
    {
        const QDeadlineTimer plazo(ms);
        QString ahora;
        while ((ahora = QString::fromUtf8(Portapapeles(QStringLiteral("UTF8_STRING")))) != esperado
               && !plazo.hasExpired())
            QThread::msleep(50);
        return ahora;
    }

    // The name box's text as another program gets it: all of it selected and copied.
    QString TextoDeLaCaja(const QString& esperado)
    {
        Tecla(ventana, QStringLiteral("ctrl+a"));
        Tecla(ventana, QStringLiteral("ctrl+c"));
        return EsperarPortapapeles(esperado);
    }

    void VaciarLaCaja()
    {
        Tecla(ventana, QStringLiteral("ctrl+a"));
        Tecla(ventana, QStringLiteral("BackSpace"));
    }

private slots:
    // The name box's shortcuts with the clipboard of other programs: Ctrl+V pastes what
    // another program holds, as a middle click pastes its selection, and Ctrl+A, Ctrl+C,
    // Ctrl+X hand the box's text to them.
    void atajos()
    {
        Escribir(ventana, QStringLiteral("Ana "));
        {
            TextoAjeno ajeno(QStringLiteral("clipboard"), QStringLiteral("María José"));
            QVERIFY(ajeno.Valido());
            Tecla(ventana, QStringLiteral("ctrl+v"));
            // Copying takes the clipboard from xclip, which then ends.
            QCOMPARE(TextoDeLaCaja(QStringLiteral("Ana María José")), QStringLiteral("Ana María José"));
        }

        // Cut leaves the box empty: two pastes give the text twice.
        Tecla(ventana, QStringLiteral("ctrl+a"));
        Tecla(ventana, QStringLiteral("ctrl+x"));
        QCOMPARE(EsperarPortapapeles(QStringLiteral("Ana María José")), QStringLiteral("Ana María José"));
        Tecla(ventana, QStringLiteral("ctrl+v"));
        Tecla(ventana, QStringLiteral("ctrl+v"));
        const QString dos = QStringLiteral("Ana María JoséAna María José");
        QCOMPARE(TextoDeLaCaja(dos), dos);

        // A text that typing could not enter lands whole, by the keyboard as by the mouse;
        // command 1 then refuses it.
        const QString ajeno = QStringLiteral("Jean-Luc 2");
        VaciarLaCaja();
        {
            TextoAjeno primaria(QStringLiteral("primary"), ajeno);
            QVERIFY(primaria.Valido());
            Ejecutar(QStringLiteral("xdotool"),
                     {QStringLiteral("mousemove"), QStringLiteral("--window"), ventana, QString::number(CajaNombre.x()),
                      QString::number(CajaNombre.y()), QStringLiteral("click"), QStringLiteral("2")});
            ApartarPuntero();
        }
        QCOMPARE(TextoDeLaCaja(ajeno), ajeno);
        VaciarLaCaja();
        {
            TextoAjeno portapapeles(QStringLiteral("clipboard"), ajeno);
            QVERIFY(portapapeles.Valido());
            Tecla(ventana, QStringLiteral("ctrl+v"));
        }
        Tecla(ventana, QStringLiteral("Return"));
        const QString aviso = EsperarVentana(QStringLiteral("^Error al transcribir"));
        QVERIFY2(!aviso.isEmpty(), qPrintable(Informe("command 1 took the pasted text")));
        Tecla(aviso, QStringLiteral("Return"));
        const QDeadlineTimer plazo(5000);
        while (Visible(aviso) && !plazo.hasExpired())
            QThread::msleep(50);
        // The box keeps the pasted text; a letter typed after it is its own (the copy
        // cannot be the text xclip held).
        Tecla(ventana, QStringLiteral("End"));
        Escribir(ventana, QStringLiteral("x"));
        QCOMPARE(TextoDeLaCaja(ajeno + u'x'), ajeno + u'x');
        QVERIFY2(programa->Corriendo(), qPrintable(Informe()));
    }

    void escape_data()
    {
        QTest::addColumn<QString>("titulo");  // of the window the button opens
        QTest::addColumn<QPoint>("boton");
        QTest::newRow("pronunciation notes") << "^Consideraciones de la fon" << Pronunciacion;
        QTest::newRow("print window, the focus in a margin") << "^Imprimir$" << Imprimir;
        QTest::newRow("about window") << "^Acerca de " << AcercaDe;
    }

    // Escape closes each window that has VOLVER, as VOLVER does; the next command opens
    // it again.
    void escape()
    {
        QFETCH(QString, titulo);
        QFETCH(QPoint, boton);
        QVERIFY2(!TranscribirYEsperar(QStringLiteral("Juan")).isNull(), qPrintable(Informe("the sheet was not drawn")));
        for (int vez = 0; vez < 2; ++vez) {
            Clic(ventana, boton);
            const QString abierta = EsperarVentana(titulo);
            QVERIFY2(!abierta.isEmpty(), qPrintable(Informe("the window did not come up")));
            Tecla(abierta, QStringLiteral("Escape"));
            const QDeadlineTimer plazo(5000);
            while (Visible(abierta) && !plazo.hasExpired())
                QThread::msleep(50);
            QVERIFY2(!Visible(abierta), "Escape left the window open");
            QVERIFY2(programa->Corriendo(), qPrintable(Informe()));
        }
        // The main window has no VOLVER: there Escape is a key the name box refuses.
        Tecla(ventana, QStringLiteral("Escape"));
        QThread::msleep(200);
        QVERIFY(Visible(ventana));
        QVERIFY2(programa->Corriendo(), qPrintable(Informe()));
    }

    // A quick second click where a closing window was: VOLVER closes the pronunciation
    // notes on the first click, and the second press, which the X server gives to the
    // main window's ACERCA DE beneath and Qt makes a double click, opens the about window.
    void dobleClicTrasVolver()
    {
        QVERIFY2(!TranscribirYEsperar(QStringLiteral("Juan")).isNull(), qPrintable(Informe("the sheet was not drawn")));
        Clic(ventana, Pronunciacion);
        const QString notas = EsperarVentana(QStringLiteral("^Consideraciones de la fon"));
        QVERIFY2(!notas.isEmpty(), qPrintable(Informe("the pronunciation window did not come up")));
        // VOLVER's middle: its shape lies 2160 - 1665 twips above the bottom of the client
        // area, whatever the height the rules give the window.
        const QRect antes = Geometria(notas);
        const QPoint volver(qRound((2760 + 1695 / 2.0) / 15), antes.height() - qRound((2160 - 1665 - 375 / 2.0) / 15));
        const QPoint destino = Geometria(ventana).topLeft() + AcercaDe;
        Mover(notas, destino - volver);
        QDeadlineTimer plazo(5000);
        while (Geometria(notas).topLeft() != destino - volver && !plazo.hasExpired())
            QThread::msleep(50);
        QCOMPARE(Geometria(notas).topLeft(), destino - volver);
        QVERIFY(EsperarVentana(QStringLiteral("^Acerca de "), 0).isEmpty());

        DobleClicEnPantalla(destino);
        QVERIFY2(!EsperarVentana(QStringLiteral("^Acerca de "), 5000).isEmpty(),
                 qPrintable(Informe("the second press was lost")));
        QVERIFY(EsperarVentana(QStringLiteral("^Consideraciones de la fon"), 0).isEmpty());
        QVERIFY2(programa->Corriendo(), qPrintable(Informe()));
    }

    void enlaces_data()
    {
        QTest::addColumn<QString>("enlace");
        QTest::addColumn<QStringList>("campos");  // a mailto: address's fields; else the address

        const QString descarga = modAjustes::strDireccionDescarga;
        QTest::newRow("contact link") << "lblCorreo"
                                      << QStringList{
                                             "to=" + modAjustes::strCorreoContacto, "Subject=Acerca de Tirobel",
                                             "cc=", "bcc=",
                                             ("Body=Dudas, comentarios, críticas (las indispensables, por favor ;-)), "
                                              "alabanzas (se aceptan de todo tipo, jejeje)...")};
        QTest::newRow("recommend link")
            << "lblRecomendar"
            << QStringList{
                   "to=", "Subject=He encontrado un programa curioso", "cc=", "bcc=",
                   "Body=Hola. El programa en cuestión te enseña cómo se escribe tu nombre en japonés. Es muy "
                   "pequeño (apenas 60 kb) y llama mucho la atención. Se llama Tirobel y lo puedes descargar desde "
                       + descarga + ". ¡Nos vemos!"};
        QTest::newRow("banner") << "imgPublicidad" << QStringList{modAjustes::strDireccionPublicidad};
    }

    void enlaces()
    {
        QFETCH(QString, enlace);
        QFETCH(QStringList, campos);
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty(),
                 "xdg-open is missing: install the Debian package xdg-utils");

        // The banner shows after the first accepted name.
        QVERIFY2(!TranscribirYEsperar(QStringLiteral("Juan")).isNull(), qPrintable(Informe("the sheet was not drawn")));
        QString donde = ventana;
        QPoint punto = Imagen;
        if (enlace != QLatin1String("imgPublicidad")) {
            Clic(ventana, AcercaDe);
            donde = EsperarVentana(QStringLiteral("^Acerca de "));
            QVERIFY2(!donde.isEmpty(), qPrintable(Informe("the about window did not come up")));
            punto = enlace == QLatin1String("lblCorreo") ? Correo : Recomendar;
        }

        // A link opens the same message every time it is clicked.
        Clic(donde, punto);
        QCOMPARE(escritorio->EsperarRegistradas(1).size(), 1);
        QThread::msleep(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
        Clic(donde, punto);
        const QStringList registradas = escritorio->EsperarRegistradas(2);
        QCOMPARE(registradas.size(), 2);
        QCOMPARE(registradas.at(1), registradas.at(0));

        const QString& direccion = registradas.at(0);
        // What the desktop gets is a well-formed address: nothing in it needs quoting.
        QVERIFY2(QUrl(direccion, QUrl::StrictMode).isValid() && !direccion.contains(u' '), qPrintable(direccion));
        if (campos.size() == 1)
            QCOMPARE(QUrl(direccion, QUrl::StrictMode), QUrl(campos.first(), QUrl::StrictMode));
        else
            QCOMPARE(Campos(direccion), campos);
        QVERIFY2(programa->Corriendo(), qPrintable(Informe()));
        QCOMPARE(
            EsperarVentana(donde == ventana ? QStringLiteral("^Tirobel -  Transcribe") : QStringLiteral("^Acerca de ")),
            donde);
    }
};

TIROBEL_PRUEBA_X11(PruebaX11)
#include "tst_x11.moc"
