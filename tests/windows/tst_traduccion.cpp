// Every text the program shows is Spanish, Qt's own included: every window, message
// box, dialog and context menu is brought up as a user brings it up (the system's print
// dialog and its printer properties with a CUPS scheduler of the test's own, with two
// queues and none default; both save dialogs in list and in detail view, with a file and
// a folder in them) and every text on it read off the real widgets. A translator that Qt
// asks after every other one sees exactly the source texts no catalogue put into
// Spanish: none of them may be on the screen. The file views' types, sizes and dates
// must not be the English ones either. And a whole session leaves the home folder as it
// found it.
#include "platform/apariencia.h"
#include "platform/memoria.h"
#include "platform/plataforma.h"
#include "platform/traduccion.h"
#include "tests/common/cups.h"
#include "tests/common/imprimir.h"
#include "tests/common/instantanea.h"
#include "transcription/modSeparador.h"
#include "windows/exportar.h"
#include "windows/frmAcerca.h"
#include "windows/frmFonetica.h"
#include "windows/frmLista.h"
#include "windows/frmPractica.h"
#include "windows/frmPrincipal.h"
#include "windows/impresion.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QListView>
#include <QMenu>
#include <QMimeDatabase>
#include <QMutex>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>
#include <QXmlStreamReader>
#include <functional>

using namespace modVarios;

namespace {

// A widget's text as the user reads it: without the shortcut marks, and a menu command
// without the shortcut shown after it.
QString Leido(const QString& texto)
{
    QString t = texto.section(u'\t', 0, 0);
    t.replace(QLatin1String("&&"), QLatin1String("\x01"));
    t.remove(u'&');
    t.replace(u'\x01', u'&');
    return Qt::mightBeRichText(t) ? QTextDocumentFragment::fromHtml(t).toPlainText() : t;
}

QStringList Botones(const QList<QAbstractButton*>& botones)
{
    QStringList textos;
    for (const QAbstractButton* b : botones)
        if (b->isVisible())
            textos << Leido(b->text());
    return textos;
}

// Installed before every other translator, so that Qt asks it last: it translates
// nothing and remembers what it was asked, which is the English no catalogue had.
// Qt also asks from its own threads (the file dialog's types).
class Testigo : public QTranslator {
    Q_OBJECT
public:
    QString translate(const char* contexto, const char* fuente, const char* desambiguacion, int /*n*/) const override
    {
        if (fuente && *fuente) {
            QString donde = QString::fromUtf8(contexto);
            if (desambiguacion && *desambiguacion)
                donde += QStringLiteral(" (%1)").arg(QString::fromUtf8(desambiguacion));
            const QMutexLocker cerrojo(&mutex);
            pedidos.insert(QString::fromUtf8(fuente), donde);
        }
        return QString();
    }
    bool isEmpty() const override { return false; }

    // The context of the untranslated source text that `visible` shows, with its
    // arguments (%1, %n) filled in; empty when it shows none.
    QString Contexto(const QString& visible) const
    {
        const QMutexLocker cerrojo(&mutex);
        for (auto p = pedidos.cbegin(); p != pedidos.cend(); ++p) {
            const QString fuente = Leido(p.key());
            if (fuente == visible)
                return p.value();
            if (!fuente.contains(u'%'))
                continue;
            static const QRegularExpression argumento(QStringLiteral("%L?(\\d+|n)"));
            QString patron;
            qsizetype desde = 0;
            qsizetype letras = 0;
            for (auto m = argumento.globalMatch(fuente); m.hasNext();) {
                const auto a = m.next();
                const QString literal = fuente.mid(desde, a.capturedStart() - desde);
                letras += std::count_if(literal.begin(), literal.end(), [](QChar c) { return c.isLetter(); });
                patron += QRegularExpression::escape(literal) + QStringLiteral(".+");
                desde = a.capturedEnd();
            }
            const QString resto = fuente.mid(desde);
            letras += std::count_if(resto.begin(), resto.end(), [](QChar c) { return c.isLetter(); });
            patron += QRegularExpression::escape(resto);
            // A bare argument shows anything at all.
            if (letras >= 2
                && QRegularExpression(QRegularExpression::anchoredPattern(patron)).match(visible).hasMatch())
                return p.value();
        }
        return QString();
    }

private:
    mutable QMutex mutex;
    mutable QHash<QString, QString> pedidos;  // source text -> its context
};

// clazy:excludeall=non-pod-global-static (the test's own state, for the whole run)
Testigo* testigo = nullptr;

// What the view shows of the model under `padre`: its headers, and each item's text and
// tooltip, in the items the user can open too.
// NOLINTNEXTLINE(misc-no-recursion): a dialog's tree of folders is read a few levels deep.
void TextosDeVista(const QAbstractItemView* vista, const QModelIndex& padre, const QString& donde,
                   QList<QPair<QString, QString>>& textos)
{
    const QAbstractItemModel* m = vista->model();
    if (!m)
        return;
    const auto* arbol = qobject_cast<const QTreeView*>(vista);
    const auto* lista = qobject_cast<const QListView*>(vista);
    for (int r = 0; r < m->rowCount(padre); ++r)
        for (int c = 0; c < m->columnCount(padre); ++c) {
            if ((arbol && arbol->isColumnHidden(c)) || (lista && c != lista->modelColumn()) || (!arbol && !lista && c))
                continue;
            const QModelIndex i = m->index(r, c, padre);
            for (int rol : {int(Qt::DisplayRole), int(Qt::ToolTipRole)})
                textos.append({donde + QStringLiteral(" item"), i.data(rol).toString()});
            if (c == 0 && arbol && arbol->itemsExpandable() && arbol->isExpanded(i))
                TextosDeVista(vista, i, donde, textos);
        }
}

using Textos = QList<QPair<QString, QString>>;  // where on the window, and the text

// A control's own caption, box or value.
void TextosPropios(const QWidget* w, const QString& donde, Textos& textos)
{
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        textos.append({donde, b->text()});
    if (const auto* l = qobject_cast<const QLabel*>(w))
        textos.append({donde, l->text()});
    if (const auto* g = qobject_cast<const QGroupBox*>(w))
        textos.append({donde, g->title()});
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
        textos.append({donde, e->text()});
        textos.append({donde + QStringLiteral(" placeholder"), e->placeholderText()});
    }
    if (const auto* s = qobject_cast<const QAbstractSpinBox*>(w)) {
        textos.append({donde, s->text()});
        textos.append({donde + QStringLiteral(" special value"), s->specialValueText()});
    }
}

// The entries of a list, a tab bar, a header or a view.
void TextosDeListas(const QWidget* w, const QString& donde, Textos& textos)
{
    if (const auto* c = qobject_cast<const QComboBox*>(w))
        for (int i = 0; i < c->count(); ++i)
            textos.append({donde + QStringLiteral(" item"), c->itemText(i)});
    if (const auto* t = qobject_cast<const QTabBar*>(w))
        for (int i = 0; i < t->count(); ++i) {
            textos.append({donde + QStringLiteral(" tab"), t->tabText(i)});
            textos.append({donde + QStringLiteral(" tab tooltip"), t->tabToolTip(i)});
        }
    if (const auto* h = qobject_cast<const QHeaderView*>(w)) {
        for (int s = 0; h->model() && s < h->count(); ++s)
            if (!h->isSectionHidden(s))
                textos.append(
                    {donde + QStringLiteral(" header"), h->model()->headerData(s, h->orientation()).toString()});
    } else if (const auto* v = qobject_cast<const QAbstractItemView*>(w)) {
        TextosDeVista(v, v->rootIndex(), donde, textos);
    }
}

// A menu's commands, and those of its submenus.
// NOLINTNEXTLINE(misc-no-recursion): submenus nest a level or two.
void TextosDeMenu(const QMenu* m, const QString& donde, Textos& textos)
{
    for (QAction* a : m->actions()) {
        if (!a->isVisible() || a->isSeparator())
            continue;
        textos.append({donde + QStringLiteral(" command"), a->text()});
        if (a->menu())
            TextosDeMenu(a->menu(), donde, textos);
    }
}

// Every text a user can read on `ventana` as it is now: titles, captions, tooltips,
// boxes, the items of lists, tabs and headers, and a menu's commands.
Textos TextosDe(QWidget* ventana)
{
    Textos textos;
    QList<QWidget*> controles{ventana};
    controles += ventana->findChildren<QWidget*>();
    for (const QWidget* w : std::as_const(controles)) {
        if (!w->isVisible())
            continue;
        const QString donde = QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
        if (w->isWindow())
            textos.append({donde + QStringLiteral(" title"), w->windowTitle()});
        textos.append({donde + QStringLiteral(" tooltip"), w->toolTip()});
        textos.append({donde + QStringLiteral(" what's this"), w->whatsThis()});
        TextosPropios(w, donde, textos);
        TextosDeListas(w, donde, textos);
        if (const auto* m = qobject_cast<const QMenu*>(w))
            TextosDeMenu(m, donde, textos);
    }
    return textos;
}

// The texts on `ventana` that are Qt's English, "where: «text» (context)"; `donde` says
// which window of the session it is.
QStringList Ingleses(QWidget* ventana, const QString& donde)
{
    QStringList hallados;
    for (const auto& [sitio, texto] : TextosDe(ventana)) {
        const QString leido = Leido(texto).trimmed();
        if (leido.isEmpty())
            continue;
        const QString contexto = testigo->Contexto(leido);
        if (!contexto.isEmpty())
            hallados << QStringLiteral("%1 | %2 | «%3» | %4").arg(donde, sitio, leido, contexto);
    }
    return hallados;
}

// Closes a window the way its kind is closed.
void Cerrar(QWidget* w)
{
    if (auto* d = qobject_cast<QDialog*>(w))
        d->reject();
    else
        w->close();
}

// Runs `accion`; every window that comes up modal or as a popup meanwhile (not one that
// was up already) goes to `paso` once, and is closed after it if `paso` left it up. A
// window that `paso` opens on top of the one it got (a dialog's button that runs another
// dialog) is for a Mientras of its own; one that comes once the window it got has closed
// comes to `paso` again.
// Returns once no new popup is left: a popup menu does not block `accion`.
void Mientras(const std::function<void()>& accion, const std::function<void(QWidget*)>& paso)
{
    QWidget* modalAntes = QApplication::activeModalWidget();
    QWidget* popupAntes = QApplication::activePopupWidget();
    QList<QPointer<QWidget>> vistas;
    bool ocupado = false;  // the timer fires in the event loops `paso` runs too
    QTimer reloj;
    reloj.setInterval(10);
    QObject::connect(&reloj, &QTimer::timeout, &reloj, [&] {
        if (ocupado)
            return;
        // Of the popups, the menus: a name typed into a box may bring up its completions.
        QWidget* w = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!w || w == popupAntes)
            w = QApplication::activeModalWidget();
        if (!w || w == modalAntes || w == popupAntes || !w->isVisible() || vistas.contains(w))
            return;
        vistas << w;
        QPointer<QWidget> viva(w);
        ocupado = true;
        paso(w);
        ocupado = false;
        if (viva && viva->isVisible())
            Cerrar(viva);
    });
    reloj.start();
    accion();
    QVERIFY(QTest::qWaitFor(
        [&] {
            QWidget* p = QApplication::activePopupWidget();
            return !p || p == popupAntes;
        },
        5000));
}

// Each tab of each tab widget of `ventana` in turn, `ver` called on each; the first
// tabs are left current again.
void PorPestanas(QWidget* ventana, const std::function<void()>& ver)
{
    ver();
    for (QTabWidget* t : ventana->findChildren<QTabWidget*>()) {
        if (!t->isVisible())
            continue;
        const int antes = t->currentIndex();
        for (int i = 0; i < t->count(); ++i) {
            if (i == antes || !t->isTabEnabled(i))
                continue;
            t->setCurrentIndex(i);
            QCoreApplication::processEvents();
            ver();
        }
        t->setCurrentIndex(antes);
    }
}

// The context menu of every control of `ventana` that has one, as a right click on it
// brings it up: each goes to `ver`.
void MenusContextuales(QWidget* ventana, const std::function<void(QWidget* menu, QWidget* control)>& ver)
{
    QList<QPointer<QWidget>> controles{ventana};
    for (QWidget* w : ventana->findChildren<QWidget*>())
        controles << w;
    for (const QPointer<QWidget>& w : std::as_const(controles)) {
        if (!w || !w->isVisible() || (w->isWindow() && w != ventana) || w->contextMenuPolicy() == Qt::NoContextMenu
            || w->contextMenuPolicy() == Qt::PreventContextMenu)
            continue;
        const QPoint centro = w->rect().center();
        QWidget* control = w;
        Mientras(
            [&] {
                QContextMenuEvent clic(QContextMenuEvent::Mouse, centro, control->mapToGlobal(centro));
                QApplication::sendEvent(control, &clic);
            },
            [&](QWidget* menu) { ver(menu, control); });
    }
}

// A file dialog's list of files shown and read in.
bool Listado(QFileDialog* d, QAbstractItemView* vista, int filas)
{
    return QTest::qWaitFor(
               [&] {
                   const QAbstractItemModel* m = vista->model();
                   if (!m || m->rowCount(vista->rootIndex()) < filas)
                       return false;
                   for (int r = 0; r < m->rowCount(vista->rootIndex()); ++r)  // the types come last
                       if (m->index(r, 2, vista->rootIndex()).data().toString().isEmpty())
                           return false;
                   return true;
               },
               10000)
           && d->isVisible();
}

}  // namespace

class PruebaTraduccion : public QObject {
    Q_OBJECT

    Planificador cups;
    QString sinCups;                        // why the print dialog cannot be tried; empty: it can
    QTemporaryDir trabajo;                  // a folder for the file dialogs, outside the home
    QHash<QString, QString> tiposIngleses;  // file name -> its type's English name
    QStringList hallados;                   // what the current function found
    QList<const QWidget*> conMenu;          // the controls whose context menu came up

    QString Trabajo(const QString& nombre) const { return trabajo.filePath(nombre); }

    // The session's main window, with a sheet drawn.
    std::unique_ptr<frmPrincipal> Principal(const QString& nombre = QStringLiteral("Juan Carlos"))
    {
        auto f = std::make_unique<frmPrincipal>();
        f->show();
        if (!QTest::qWaitForWindowExposed(f.get()))
            return nullptr;
        TranscribirEn(f.get(), nombre);
        if (!QTest::qWaitFor([] { return !modVarios::bolTranscribiendo; }, 5000))
            return nullptr;
        return f;
    }

    // Reads `ventana` as it is, tab by tab, and the context menu of each of its controls.
    void Revisar(QWidget* ventana, const QString& donde)
    {
        PorPestanas(ventana, [&] { hallados += Ingleses(ventana, donde); });
        MenusContextuales(ventana, [&](QWidget* menu, QWidget* control) {
            conMenu << control;
            hallados += Ingleses(
                menu, QStringLiteral("%1, menu of %2 %3")
                          .arg(donde, QString::fromLatin1(control->metaObject()->className()), control->objectName()));
        });
    }

    // The file view in detail: each file's type, size and date not as Qt gives them in
    // English (QLocale::c(), the MIME type's English name).
    void RevisarDetalle(QAbstractItemView* vista, const QString& donde)
    {
        const QAbstractItemModel* m = vista->model();
        for (int r = 0; r < m->rowCount(vista->rootIndex()); ++r) {
            const QModelIndex nombre = m->index(r, 0, vista->rootIndex());
            const QFileInfo info(nombre.data(QFileSystemModel::FilePathRole).toString());
            const QString tamano = m->index(r, 1, vista->rootIndex()).data().toString();
            const QString tipo = m->index(r, 2, vista->rootIndex()).data().toString();
            const QString fecha = m->index(r, 3, vista->rootIndex()).data().toString();
            const auto ingles = [&](const QString& columna, const QString& visto, const QString& segun) {
                hallados << QStringLiteral("%1 | detail view, %2 of %3 | «%4» | %5")
                                .arg(donde, columna, info.fileName(), visto, segun);
            };
            if (info.isFile() && tamano == QLocale::c().formattedDataSize(info.size()))
                ingles(QStringLiteral("size"), tamano, QStringLiteral("QLocale::c()"));
            if (fecha == QLocale::c().toString(info.lastModified(), QLocale::ShortFormat))
                ingles(QStringLiteral("date"), fecha, QStringLiteral("QLocale::c()"));
            if (info.isFile() && tipo == tiposIngleses.value(info.fileName()))
                ingles(QStringLiteral("type"), tipo, QStringLiteral("the MIME type's English name"));
            if (fecha.isEmpty() || tipo.isEmpty() || (info.isFile() && tamano.isEmpty()))
                ingles(QStringLiteral("a column"), QString(), QStringLiteral("empty"));
        }
    }

    // A save dialog, in the folder with a file and a folder, in list view and in detail
    // view; `filas` entries are listed there. Left up, in list view.
    void RevisarDialogoArchivo(QFileDialog* d, const QString& donde, int filas)
    {
        QVERIFY(d->findChild<QDialogButtonBox*>());  // the toolkit's own, not the desktop's
        d->setDirectory(trabajo.path());
        auto* lista = d->findChild<QAbstractItemView*>(QStringLiteral("listView"));
        auto* detalle = d->findChild<QAbstractItemView*>(QStringLiteral("treeView"));
        auto* modoLista = d->findChild<QToolButton*>(QStringLiteral("listModeButton"));
        auto* modoDetalle = d->findChild<QToolButton*>(QStringLiteral("detailModeButton"));
        if (!lista || !detalle || !modoLista || !modoDetalle)
            QFAIL("the file dialog lacks its list view, its detail view or the buttons between them");
        QTest::mouseClick(modoLista, Qt::LeftButton);
        QVERIFY(lista->isVisible() && !detalle->isVisible());
        QVERIFY(Listado(d, lista, filas));
        Revisar(d, donde + QStringLiteral(", list view"));
        QTest::mouseClick(modoDetalle, Qt::LeftButton);
        QVERIFY(detalle->isVisible() && !lista->isVisible());
        QVERIFY(Listado(d, detalle, filas));
        Revisar(d, donde + QStringLiteral(", detail view"));
        RevisarDetalle(detalle, donde);
        QTest::mouseClick(modoLista, Qt::LeftButton);
        QVERIFY(lista->isVisible());
    }

    // Types a name in a save dialog and accepts it as Enter does; `paso` gets what that
    // brings up.
    static void Aceptar(QFileDialog* d, const QString& archivo, const std::function<void(QWidget*)>& paso)
    {
        auto* nombre = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        nombre->setText(archivo);
        if (QCompleter* c = nombre->completer())
            c->popup()->hide();
        Mientras([d] { QMetaObject::invokeMethod(d, "accept"); }, paso);
    }

    // Lists what was found, one a line, for the failure that follows.
    QByteArray Informe() const
    {
        QStringList lista = hallados;
        lista.removeDuplicates();
        for (const QString& h : std::as_const(lista))
            qInfo("English on the screen: %s", qPrintable(h));
        return QStringLiteral("%1 English texts on the screen (window | widget | text | context), listed above")
            .arg(lista.size())
            .toUtf8();
    }

private slots:
    void initTestCase()
    {
        modPlataforma::InstalarAspecto();
        QVERIFY2(modPlataforma::InstalarTraduccion(),
                 "Qt's Spanish translation is missing: install the Debian package qt6-translations-l10n");
        QVERIFY(trabajo.isValid());
        // A folder and three files (a byte, a kilobyte and a half, a list of names of two
        // and a half), whose sizes read differently in English and in Spanish.
        QVERIFY(QDir(trabajo.path()).mkdir(QStringLiteral("carpeta")));
        for (const auto& [nombre, bytes] :
             {std::pair{"uno.png", 1}, std::pair{"hoja.pdf", 1500}, std::pair{"lista.txt", 2500}}) {
            QFile f(Trabajo(QString::fromLatin1(nombre)));
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(QByteArray(bytes, 'x')) == bytes);
        }
        const QLocale antes;
        QLocale::setDefault(QLocale::c());
        for (const char* nombre : {"uno.png", "hoja.pdf", "lista.txt"})
            tiposIngleses.insert(QString::fromLatin1(nombre),
                                 QMimeDatabase().mimeTypeForFile(Trabajo(QString::fromLatin1(nombre))).comment());
        QLocale::setDefault(antes);

        // The system's print dialog: two queues and none default.
        sinCups = cups.Arrancar();
        if (sinCups.isEmpty()
            && !(cups.AnadirCola("primera", "file:///dev/null", QStringLiteral(PPD_PRUEBA))
                 && cups.AnadirCola("segunda", "file:///dev/null", QStringLiteral(PPD_PRUEBA))))
            sinCups = cups.Registro();
        cups.Usar();
    }

    void cleanupTestCase() { cups.Parar(); }

    void init()
    {
        hallados.clear();
        conMenu.clear();
        EstablecerImpresora({});
    }

    void cleanup() { EstablecerImpresora({}); }

    // The program's catalogue holds only what Qt's lacks, since it is asked first; and
    // every entry is in the program, stored with it.
    void soloLoQueFalta()
    {
        QFile ts(QStringLiteral(TS_TRADUCCION));
        QVERIFY(ts.open(QIODevice::ReadOnly));
        QTranslator deQt;
        QVERIFY(deQt.load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        QTranslator propia;
        QVERIFY(propia.load(QStringLiteral(":/traducciones/tirobel_qt_es.qm")));
        QXmlStreamReader xml(&ts);
        QByteArray contexto;
        QByteArray fuente;
        QByteArray comentario;
        int entradas = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("name"))
                contexto = xml.readElementText().toUtf8();
            else if (xml.isStartElement() && xml.name() == QLatin1String("source"))
                fuente = xml.readElementText().toUtf8();
            else if (xml.isStartElement() && xml.name() == QLatin1String("comment"))
                comentario = xml.readElementText().toUtf8();
            else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
                const QString traduccion = xml.readElementText();
                const QString donde =
                    QStringLiteral("%1 «%2»").arg(QString::fromUtf8(contexto), QString::fromUtf8(fuente));
                QVERIFY2(
                    deQt.translate(contexto, fuente, comentario.isEmpty() ? nullptr : comentario.constData()).isNull(),
                    qPrintable(donde + QStringLiteral(" is in Qt's catalogue")));
                QCOMPARE(propia.translate(contexto, fuente, comentario.isEmpty() ? nullptr : comentario.constData()),
                         traduccion);
                comentario.clear();
                ++entradas;
            }
        }
        QVERIFY(!xml.hasError());
        QVERIFY(entradas > 0);
    }

    // The four windows, each read with the context menus of its controls: the name box,
    // the sheet, the margin boxes.
    void ventanas()
    {
        auto f = Principal();
        QVERIFY(f);
        Revisar(f.get(), QStringLiteral("main window"));

        PulsarEn(f.get(), 1);
        frmFonética* notas = frmFonética::Instancia();
        QVERIFY(notas && notas->isVisible());
        Revisar(notas, QStringLiteral("notes"));
        notas->close();

        bool acerca = false;
        Mientras([&] { PulsarEn(f.get(), 4); },
                 [&](QWidget* w) {
                     acerca = w == frmAcerca::Instancia();
                     Revisar(w, QStringLiteral("about"));
                 });
        QVERIFY(acerca);

        QVERIFY(AbrirImprimir(f.get(), [&](frmImprimir* v) {
            Revisar(v, QStringLiteral("print window"));
            QVERIFY(conMenu.contains(v->txtLeft) && conMenu.contains(v->txtTop));
        }));
        QVERIFY(conMenu.contains(f->txtNombre) && conMenu.contains(f->picDondeDibujar));
        QVERIFY2(hallados.isEmpty(), Informe().constData());
    }

    // Every message box the program shows, brought up by what brings it up.
    void cajasDeMensaje()
    {
        QStringList titulos;
        // Reads a box; a question gets `si` Yes, or else No.
        const auto caja = [&](QWidget* w, bool si = false) {
            auto* c = qobject_cast<QMessageBox*>(w);
            QVERIFY2(c, w->metaObject()->className());
            titulos << c->windowTitle();
            hallados += Ingleses(c, QStringLiteral("message box «%1»").arg(c->windowTitle()));
            if (si && c->button(QMessageBox::Yes))
                c->button(QMessageBox::Yes)->click();
        };
        // Yes to the questions, and a file in a folder that does not exist.
        const auto aTodoSi = [&](const QString& archivo) {
            return [&, archivo](QWidget* w) {
                if (auto* d = qobject_cast<QFileDialog*>(w))
                    Aceptar(d, Trabajo(archivo), [&](QWidget* c) { caja(c); });
                else
                    caja(w, true);
            };
        };
        {
            auto f = Principal();
            QVERIFY(f);
            f->txtNombre->setText(QStringLiteral("Juan 1"));  // pasted: typing filters it
            Mientras([&] { f->Transcribir(); }, [&](QWidget* w) { caja(w); });
        }
        auto f = Principal(QStringLiteral("Takemura"));
        QVERIFY(f);
        QVERIFY(AbrirImprimir(f.get(), [&](frmImprimir* v) {
            // Margins past the page (No to the question), then past 32767 cm.
            v->txtLeft->setText(QStringLiteral("40"));
            Mientras([&] { PulsarEn(v, 6); }, [&](QWidget* w) { caja(w); });
            v->txtLeft->setText(QStringLiteral("99999"));
            Mientras([&] { PulsarEn(v, 6); }, [&](QWidget* w) { caja(w, true); });
            v->txtLeft->setText(QStringLiteral("2"));
            // A printer that fails.
            EstablecerImpresora([this] {
                auto p = std::make_unique<QPrinter>();
                p->setOutputFormat(QPrinter::PdfFormat);
                p->setOutputFileName(Trabajo(QStringLiteral("no-existe/hoja.pdf")));
                return p;
            });
            Mientras([&] { PulsarEn(v, 6); }, [&](QWidget* w) { caja(w); });
            // None at all: the offer of a PDF file, and the error when it cannot be written.
            EstablecerImpresora([] { return std::unique_ptr<QPrinter>(); });
            Mientras([&] { PulsarEn(v, 6); }, aTodoSi(QStringLiteral("no-existe/hoja.pdf")));
        }));
        // The sheet's picture that cannot be written.
        Mientras([&] { modExportar::GuardarImagen(f.get()); }, aTodoSi(QStringLiteral("no-existe/hoja.png")));
        QCOMPARE(titulos, (QStringList{"Error al transcribir", "Tirobel", "Tirobel", "Tirobel", "Error al imprimir",
                                       "Tirobel", "Error al imprimir", "Error al guardar"}));
        QVERIFY2(hallados.isEmpty(), Informe().constData());
    }

    // The buttons of both kinds of box, and the save dialog's own question.
    void botonesDeLasCajas()
    {
        QStringList pregunta;
        QStringList aviso;
        Mientras([] { modPlataforma::Pregunta(nullptr, QStringLiteral("Tirobel"), QStringLiteral("¿Seguir?")); },
                 [&](QWidget* w) { pregunta = Botones(qobject_cast<QMessageBox*>(w)->buttons()); });
        Mientras([] { modPlataforma::Aviso(nullptr, QStringLiteral("Error al transcribir"), QStringLiteral("Mal.")); },
                 [&](QWidget* w) { aviso = Botones(qobject_cast<QMessageBox*>(w)->buttons()); });
        pregunta.sort();
        QCOMPARE(pregunta, (QStringList{"No", "Sí"}));
        QCOMPARE(aviso, QStringList{"Aceptar"});
    }

    // Both save dialogs: the sheet's picture from its context menu, and the PDF file
    // offered when there is no printer, each with the question before a file is replaced.
    // NOLINTNEXTLINE(readability-function-cognitive-complexity): the dialogs answered in turn
    void dialogosDeGuardar()
    {
        auto f = Principal();
        QVERIFY(f);
        int dialogos = 0;
        QStringList botones;
        QString etiquetas;
        QString reemplazar;
        QStringList botonesReemplazar;
        const auto guardar = [&](QWidget* w, const QString& donde, int filas, const QString& existente) {
            auto* d = qobject_cast<QFileDialog*>(w);
            QVERIFY(d);
            ++dialogos;
            botones += Botones(d->findChild<QDialogButtonBox*>()->buttons());
            etiquetas.clear();
            for (const char* nombre : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
                etiquetas += Leido(d->findChild<QLabel*>(QString::fromLatin1(nombre))->text()) + u'|';
            RevisarDialogoArchivo(d, donde, filas);
            // An existing name: the question, answered No; the dialog stays.
            Aceptar(d, Trabajo(existente), [&](QWidget* c) {
                auto* caja = qobject_cast<QMessageBox*>(c);
                QVERIFY(caja);
                reemplazar = caja->text();
                botonesReemplazar = Botones(caja->buttons());
                hallados += Ingleses(caja, donde + QStringLiteral(", replace question"));
            });
            QVERIFY(d->isVisible());
        };

        // From the sheet's menu, which is read too.
        QStringList menu;
        QAction* guardarImagen = nullptr;
        Mientras(
            [&] {
                QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(20, 20),
                                       f->picDondeDibujar->mapToGlobal(QPoint(20, 20)));
                QApplication::sendEvent(f->picDondeDibujar, &clic);
            },
            [&](QWidget* w) {
                auto* m = qobject_cast<QMenu*>(w);
                QVERIFY(m);
                for (QAction* a : m->actions()) {
                    if (a->isSeparator())
                        continue;
                    menu << Leido(a->text());
                    if (menu.constLast() == QStringLiteral("Guardar imagen…"))
                        guardarImagen = a;
                }
                hallados += Ingleses(m, QStringLiteral("sheet's menu"));
            });
        QCOMPARE(menu, (QStringList{"Copiar como texto", "Copiar romaji", "Guardar imagen…", "Hoja de práctica…",
                                    "Hojas de práctica de una lista…"}));
        QVERIFY(guardarImagen);
        Mientras([&] { guardarImagen->trigger(); },
                 [&](QWidget* d) { guardar(d, QStringLiteral("Guardar imagen"), 2, "uno.png"); });
        QVERIFY2(reemplazar.contains(QStringLiteral("ya existe.\n¿Desea reemplazarlo?")), qPrintable(reemplazar));

        // With no printer: the offer, then the dialog.
        EstablecerImpresora([] { return std::unique_ptr<QPrinter>(); });
        Mientras([] { ImprimirImagen(1, 1); },
                 [&](QWidget* w) {
                     if (auto* oferta = qobject_cast<QMessageBox*>(w))
                         oferta->button(QMessageBox::Yes)->click();
                     else
                         guardar(w, QStringLiteral("Guardar la hoja como PDF"), 2, "hoja.pdf");
                 });
        QCOMPARE(dialogos, 2);
        QCOMPARE(etiquetas, QStringLiteral("Ver en:|Nombre de fichero:|Ficheros de tipo:|"));
        botones.sort();
        QCOMPARE(botones, (QStringList{"Cancelar", "Cancelar", "Guardar", "Guardar"}));
        botonesReemplazar.sort();
        QCOMPARE(botonesReemplazar, (QStringList{"No", "Sí"}));
        QCOMPARE(QFileInfo(Trabajo(QStringLiteral("hoja.pdf"))).size(), 1500);  // not replaced
        QVERIFY2(hallados.isEmpty(), Informe().constData());
    }

    // The system's print dialog with its options shown, its printer's properties, and
    // the dialog in which it is told which file to print to.
    // NOLINTNEXTLINE(readability-function-cognitive-complexity): the dialogs answered in turn
    void dialogoDeImpresion()
    {
        if (!sinCups.isEmpty())
            QSKIP(qPrintable(sinCups));
        auto f = Principal(QStringLiteral("Takemura"));
        QVERIFY(f);
        QStringList vistos;
        QVERIFY(AbrirImprimir(f.get(), [&](frmImprimir* v) {
            Mientras([&] { PulsarEn(v, 6); },
                     [&](QWidget* w) {
                         auto* d = qobject_cast<QPrintDialog*>(w);
                         QVERIFY(d);
                         vistos << d->windowTitle();
                         auto* colas = d->findChild<QComboBox*>(QStringLiteral("printers"));
                         QVERIFY(colas && colas->findText(QStringLiteral("primera")) >= 0
                                 && colas->findText(QStringLiteral("segunda")) >= 0);
                         // Its options, folded away at first.
                         for (QPushButton* b : d->findChildren<QPushButton*>())
                             if (b->isVisible() && Leido(b->text()).startsWith(QStringLiteral("Opciones")))
                                 b->click();
                         Revisar(d, QStringLiteral("print dialog"));
                         auto* propiedades = d->findChild<QPushButton*>(QStringLiteral("properties"));
                         QVERIFY(propiedades && propiedades->isEnabled());
                         Mientras([propiedades] { propiedades->click(); },
                                  [&](QWidget* p) {
                                      vistos << p->windowTitle();
                                      Revisar(p, QStringLiteral("printer properties"));
                                  });
                         // Printing to a file: the dialog that picks it.
                         colas->setCurrentIndex(colas->count() - 1);
                         auto* examinar = d->findChild<QToolButton*>(QStringLiteral("fileBrowser"));
                         QVERIFY(examinar && examinar->isVisible());
                         Mientras([examinar] { examinar->click(); },
                                  [&](QWidget* a) {
                                      auto* archivo = qobject_cast<QFileDialog*>(a);
                                      QVERIFY(archivo);
                                      vistos << archivo->windowTitle();
                                      RevisarDialogoArchivo(archivo, QStringLiteral("print to file"), 3);
                                  });
                     });
        }));
        QCOMPARE(vistos.size(), 3);
        QCOMPARE(vistos.first(), QStringLiteral("Imprimir"));
        QVERIFY2(hallados.isEmpty(), Informe().constData());
    }

    // The practice sheets' windows: the preview with its save dialog, the list window with
    // its open dialog and the message that lists the lines left out, each read as the
    // user sees it.
    void hojasDePractica()
    {
        auto f = Principal();
        QVERIFY(f);
        QStringList vistas;
        QList<QPointer<QWidget>> leidas;  // each window is read once: the timer comes back while it is
        // The file dialog that `boton` opens, read in both views and closed.
        const auto revisarDialogo = [&](QAbstractButton* boton) {
            Mientras([boton] { QTest::mouseClick(boton, Qt::LeftButton); },
                     [&](QWidget* d) {
                         auto* dialogo = qobject_cast<QFileDialog*>(d);
                         if (!dialogo || leidas.contains(dialogo))
                             return;
                         leidas << dialogo;
                         vistas << dialogo->windowTitle();
                         RevisarDialogoArchivo(dialogo, dialogo->windowTitle(), 2);
                         dialogo->reject();
                     });
        };
        const auto guardarPdf = [&](frmPractica* v) {
            if (leidas.contains(v))
                return;
            leidas << v;
            Revisar(v, QStringLiteral("practice sheet preview"));
            revisarDialogo(v->cmdGuardar);
            v->close();
        };
        // The sheet in view's, as its menu opens it.
        Mientras(
            [&] {
                frmPractica::Mostrar({{QStringLiteral("Juan Carlos"), modSeparador::strSilabas}}, f.get());
            },
            [&](QWidget* w) {
                if (auto* v = qobject_cast<frmPractica*>(w))
                    guardarPdf(v);
            });
        // A class list with good, bad and blank lines. A timer does not come back while its
        // step runs: what a step brings up is answered by a watch of its own.
        const auto despuesDeVer = [&](QWidget* w) {
            if (auto* caja = qobject_cast<QMessageBox*>(w)) {
                if (leidas.contains(caja))
                    return;
                leidas << caja;
                vistas << caja->windowTitle();
                hallados += Ingleses(caja, QStringLiteral("list's message box"));
                caja->button(QMessageBox::Ok)->click();
            } else if (auto* v = qobject_cast<frmPractica*>(w)) {
                guardarPdf(v);
            }
        };
        Mientras([&] { frmLista::Mostrar(f.get()); },
                 [&](QWidget* w) {
                     auto* l = qobject_cast<frmLista*>(w);
                     if (!l || leidas.contains(l))
                         return;
                     leidas << l;
                     vistas << l->windowTitle();
                     Revisar(l, QStringLiteral("list window"));
                     revisarDialogo(l->cmdAbrir);
                     l->txtNombres->setPlainText(QStringLiteral("Ana\n\nJean-Luc\nEva\n"));
                     Mientras([l] { QTest::mouseClick(l->cmdVer, Qt::LeftButton); }, despuesDeVer);
                     l->close();
                 });
        QCOMPARE(vistas,
                 (QStringList{"Guardar la hoja de práctica", "Hojas de práctica de una lista",
                              "Abrir una lista de nombres", frmLista::strTituloError, "Guardar la hoja de práctica"}));
        QVERIFY2(hallados.isEmpty(), Informe().constData());
    }

    // A whole session, every window and dialog above opened and closed in a process of
    // its own, leaves its home as it was, file by file: no settings, no lock file, no
    // folder, whether ~/.config is there or not, and a settings file of another program
    // there is not rewritten.
    void casaIntacta_data()
    {
        QTest::addColumn<QStringList>("carpetas");
        QTest::addColumn<QStringList>("archivos");
        QTest::newRow("no ~/.config") << QStringList() << QStringList();
        QTest::newRow("an empty ~/.config") << QStringList{".config"} << QStringList();
        QTest::newRow("~/.config with Qt's file dialog settings")
            << QStringList{".config"} << QStringList{".config/QtProject.conf", ".config/otro.conf"};
    }

    void casaIntacta()
    {
        QFETCH(QStringList, carpetas);
        QFETCH(QStringList, archivos);
        QTemporaryDir casa;
        QVERIFY(casa.isValid());
        for (const QString& c : carpetas)
            QVERIFY(QDir(casa.path()).mkpath(c));
        for (const QString& a : archivos) {
            QFile f(casa.filePath(a));
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("[FileDialog]\nviewMode=Detail\n") > 0);
        }
        const auto antes = Instantanea(casa.path());

        QProcess sesion;
        MorirConLaPrueba(sesion);
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("HOME"), casa.path());
        for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            entorno.remove(QString::fromLatin1(v));
        entorno.insert(QStringLiteral("TIROBEL_CASA_DE_LA_PRUEBA"), casa.path());
        sesion.setProcessEnvironment(entorno);
        sesion.setProcessChannelMode(QProcess::MergedChannels);
        sesion.start(QCoreApplication::applicationFilePath(),
                     {"ventanas", "cajasDeMensaje", "dialogosDeGuardar", "dialogoDeImpresion", "hojasDePractica"});
        QVERIFY(sesion.waitForFinished(100000));
        const QString dijo = QString::fromLocal8Bit(sesion.readAll());
        const QStringList cambios = Cambios(antes, Instantanea(casa.path()));
        QVERIFY2(cambios.isEmpty(), qPrintable(cambios.join(u'\n')));
        // And the session did go through every dialog.
        QVERIFY2(sesion.exitStatus() == QProcess::NormalExit && sesion.exitCode() == 0, qPrintable(dijo));
    }

    void menuDeLaCajaDelNombre()
    {
        auto f = Principal();
        QVERIFY(f);
        QStringList acciones;
        Mientras(
            [&] {
                // What the window system makes of a right click (QTest's clicks go straight to
                // the widget, past that step); the menu stays up after it.
                QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(20, 8),
                                       f->txtNombre->mapToGlobal(QPoint(20, 8)));
                QApplication::sendEvent(f->txtNombre, &clic);
            },
            [&](QWidget* w) {
                auto* menu = qobject_cast<QMenu*>(w);
                QVERIFY(menu);
                for (const QAction* a : menu->actions())
                    if (!a->isSeparator())
                        acciones << Leido(a->text());
            });
        QCOMPARE(acciones,
                 (QStringList{"Deshacer", "Rehacer", "Cortar", "Copiar", "Pegar", "Borrar", "Seleccionar todo"}));
    }
};

int main(int argc, char** argv)
{
    // A home of the test's own, unless it is the session that casaIntacta watches:
    // nothing of the user's is read or written.
    QTemporaryDir casa;
    if (!qEnvironmentVariableIsSet("TIROBEL_CASA_DE_LA_PRUEBA")) {
        qputenv("HOME", casa.path().toLocal8Bit());
        for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            qunsetenv(v);
    }
    // As the program starts, with the witness asked last.
    modPlataforma::PrepararEscritorio();
    QApplication app(argc, argv);
    Testigo registro;
    testigo = &registro;
    QCoreApplication::installTranslator(&registro);
    modPlataforma::SinAjustes();
    PruebaTraduccion prueba;
    return QTest::qExec(&prueba, argc, argv);
}

#include "tst_traduccion.moc"
