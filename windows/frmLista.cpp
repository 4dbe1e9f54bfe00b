/*
 * Turns a list of names, one to a line, into practice sheets. The text box holds the list between
 * steps: it is typed or pasted there, or Cargar replaces its content with a file's. Ver takes the
 * text from the box, has Transcribir work through it, reports the lines left out and passes the
 * accepted names to frmPractica. The same size limit is applied to pasted text, to files and once
 * more in Ver, because typing passes neither of the first two checks.
 */
#include "windows/frmLista.h"
#include "platform/plataforma.h"
#include "transcription/alfabeto.h"
#include "windows/frmPractica.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMimeData>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QVBoxLayout>

using namespace modPlataforma;

namespace {

constexpr qsizetype LineasSinProgreso = 2000;  // about a tenth of a second's work
// Between steps the progress is updated and Cancel is looked at: a list of 5000 lines takes 20
// steps.
constexpr qsizetype LineasPorPaso = 250;
constexpr int RechazadasContadas = 12;  // lines named in the message, the rest counted
constexpr int LargoCitado = 40;

// A line as the message quotes it: short, and every character visible.
QString Cita(const QString& linea)
{
    QString cita = modPractica::NombreVisible(linea);
    // This goes by UTF-16 unit, so a character stored as a surrogate pair becomes two replacement
    // characters. No pair is left for the cut below to split.
    for (QChar& c : cita)
        if (!c.isPrint())
            c = QChar(QChar::ReplacementCharacter);
    // The ellipsis counts towards the limit: 40 characters stay whole, while 41 become the first
    // 39 and "…".
    if (cita.size() > LargoCitado)
        cita = cita.left(LargoCitado - 1) + QStringLiteral("…");
    return cita;
}

}  // namespace

CajaLista::CajaLista(QWidget* padre) : QPlainTextEdit(padre)
{
    // A line that is long but not broken is laid out at once; broken to the box's width
    // it would take minutes.
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab leaves the box for the buttons instead of inserting a tab into a name.
    setTabChangesFocus(true);
}

// Pasted and dropped text arrives here. Text that would pass the limit is refused whole, leaving
// the box as it was, and is not cut to fit.
void CajaLista::insertFromMimeData(const QMimeData* origen)
{
    // The selection is replaced by the insertion, so it is taken off the sum. characterCount also
    // counts the closing paragraph mark: 100 characters with 30 selected and 50 pasted give 101 -
    // 30 + 50 = 121.
    const qsizetype elegido = textCursor().selectionEnd() - textCursor().selectionStart();
    if (origen && origen->hasText()
        && document()->characterCount() - elegido + origen->text().size() > modPractica::CaracteresMaximos) {
        modVarios::Pitido();
        Aviso(this, frmLista::strTituloError, frmLista::strTextoLarga);
        return;
    }
    QPlainTextEdit::insertFromMimeData(origen);
}

const QString frmLista::strTitulo = QStringLiteral("Hojas de práctica de una lista");
const QString frmLista::strTituloAbrir = QStringLiteral("Abrir una lista de nombres");
const QString frmLista::strTituloError = QStringLiteral("Hojas de práctica");
const QString frmLista::strTextoVacia = QStringLiteral(
    "La lista no tiene ningún nombre.\rEscribe un nombre en cada línea, o abre un archivo con la lista.");
const QString frmLista::strTextoDemasiados =
    QStringLiteral(
        "La lista tiene más de %1 nombres, así que no se han preparado las hojas.\rPrepáralas en listas más cortas.")
        .arg(modPractica::NombresMaximos);
const QString frmLista::strTextoLarga =
    QStringLiteral("La lista es demasiado larga: puede tener como mucho %1 KB de texto.")
        .arg(modPractica::CaracteresMaximos / 1024);

QString frmLista::TextoGrande(const QString& archivo)
{
    return QStringLiteral("El archivo «%1» es demasiado grande para ser una lista de nombres: ocupa más de %2 KB.")
        .arg(QDir::toNativeSeparators(archivo))
        .arg(modPractica::CaracteresMaximos / 1024);
}

QString frmLista::TextoIlegible(const QString& archivo)
{
    return QStringLiteral("No se ha podido leer el archivo «%1».\rComprueba que existe y que puedes leerlo.")
        .arg(QDir::toNativeSeparators(archivo));
}

QString frmLista::TextoNoUtf8(const QString& archivo)
{
    return QStringLiteral("El archivo «%1» no está escrito en UTF-8.\rGuárdalo como texto UTF-8 y vuelve a abrirlo.")
        .arg(QDir::toNativeSeparators(archivo));
}

QString frmLista::TextoNulos(const QString& archivo)
{
    return QStringLiteral("El archivo «%1» no es de texto en UTF-8: tiene caracteres nulos (quizá está en "
                          "UTF-16).\rGuárdalo como texto UTF-8 y vuelve a abrirlo.")
        .arg(QDir::toNativeSeparators(archivo));
}

// Each text is the end of a sentence that TextoRechazadas begins and closes, hence no capital and
// no full stop.
QString frmLista::TextoMotivo(modPractica::Rechazo motivo)
{
    switch (motivo) {
    case modPractica::Rechazo::Largo:
        return QStringLiteral("tiene más de %1 caracteres").arg(modPractica::LargoMaximo);
    case modPractica::Rechazo::Caracteres:
        return QStringLiteral("tiene caracteres que no pueden formar parte de un nombre");
    case modPractica::Rechazo::Dibujo:
        return QStringLiteral("no se puede escribir en katakana; revisa si está bien escrito");
    case modPractica::Rechazo::SinKatakana:
        return QStringLiteral("no tiene ninguna sílaba que se escriba en katakana");
    case modPractica::Rechazo::Ninguno:
        break;
    }
    return QString();
}

QString frmLista::TextoRechazadas(const modPractica::Lista& lista)
{
    const QList<modPractica::LineaRechazada>& rechazadas = lista.Rechazadas();
    QString texto = rechazadas.size() == 1
                        ? QStringLiteral("Esta línea no se puede transcribir y se deja fuera:\r")
                        : QStringLiteral("Estas líneas no se pueden transcribir y se dejan fuera:\r");
    // The quoted line and its reason go in with one arg() call, which does not search inserted
    // text again: a line containing "%3" is quoted as typed.
    for (qsizetype k = 0; k < rechazadas.size() && k < RechazadasContadas; ++k)
        texto += QStringLiteral("\rlínea %1, «%2»: %3.")
                     .arg(rechazadas[k].numero)
                     .arg(Cita(rechazadas[k].texto), TextoMotivo(rechazadas[k].motivo));
    // With 15 rejected lines, 12 are named and the last sentence counts the other 3.
    if (rechazadas.size() > RechazadasContadas)
        texto += QStringLiteral("\r… y %1 líneas más.").arg(rechazadas.size() - RechazadasContadas);
    if (lista.Nombres().isEmpty())
        texto += QStringLiteral("\r\rNinguna línea se puede transcribir, así que no hay hojas que preparar.");
    return texto;
}

frmLista::frmLista(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("frmLista"));
    setWindowTitle(strTitulo);
    lblNombres = new QLabel(QStringLiteral("&Nombres, uno en cada línea:"), this);
    txtNombres = new CajaLista(this);
    txtNombres->setAccessibleName(QStringLiteral("Nombres, uno en cada línea"));
    // The label's shortcut letter moves the focus to the box.
    lblNombres->setBuddy(txtNombres);
    cmdAbrir = new QPushButton(QStringLiteral("&Abrir archivo…"), this);
    cmdVer = new QPushButton(QStringLiteral("&Ver las hojas…"), this);
    cmdCerrar = new QPushButton(QStringLiteral("&Cerrar"), this);
    // Enter in the box is a new line.
    for (QPushButton* b : {cmdAbrir, cmdVer, cmdCerrar})
        b->setAutoDefault(false);
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdAbrir);
    botones->addStretch();
    botones->addWidget(cmdVer);
    botones->addWidget(cmdCerrar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(lblNombres);
    todo->addWidget(txtNombres, 1);
    todo->addLayout(botones);
    connect(cmdAbrir, &QPushButton::clicked, this, &frmLista::Abrir);
    connect(cmdVer, &QPushButton::clicked, this, &frmLista::Ver);
    connect(cmdCerrar, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(txtNombres, cmdAbrir);
    setTabOrder(cmdAbrir, cmdVer);
    setTabOrder(cmdVer, cmdCerrar);
    txtNombres->setFocus();
    resize(420, 460);
}

// The window lives on the stack and exec() blocks until it closes, so its text is not kept for the
// next time.
void frmLista::Mostrar(QWidget* padre)
{
    frmLista v(padre);
    Centrar(&v);
    v.exec();
}

void frmLista::Abrir()
{
    QFileDialog dialogo(this, strTituloAbrir);
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setNameFilters(
        {QStringLiteral("Archivos de texto (*.txt *.csv *.lst)"), QStringLiteral("Todos los archivos (*)")});
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents folder may be unknown or not exist; the dialog then starts in the home folder.
    dialogo.setDirectory(QFileInfo(documentos).isDir() ? documentos : QDir::homePath());
    if (dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty())
        Cargar(dialogo.selectedFiles().constFirst());
}

// On failure the reason is shown, false is returned and the box keeps its text.
bool frmLista::Cargar(const QString& archivo)
{
    // Only a regular file, and never more of it than a list may hold: a device or a
    // pipe could be read for ever.
    QFile f(archivo);
    QByteArray bytes;
    // One byte more than the limit is requested, so a longer file shows itself without being read
    // to its end. The limit counts bytes here and UTF-16 units in Ver; UTF-8 never needs fewer
    // bytes than units, so a file accepted here is within that limit too. The comma makes the read
    // happen before its error is examined.
    const bool leido = QFileInfo(archivo).isFile() && f.open(QIODevice::ReadOnly)
                       && (bytes = f.read(modPractica::CaracteresMaximos + 1), f.error() == QFileDevice::NoError);
    QString motivo;
    // The first reason found is the one shown. Null bytes are looked for before decoding because
    // they are valid UTF-8: plain Latin letters in UTF-16 without a byte order mark would decode
    // with no error.
    if (!leido)
        motivo = TextoIlegible(archivo);
    else if (bytes.size() > modPractica::CaracteresMaximos)
        motivo = TextoGrande(archivo);
    else if (bytes.contains('\0'))
        motivo = TextoNulos(archivo);
    QString texto;
    if (motivo.isEmpty()) {
        QStringDecoder utf8(QStringConverter::Utf8);
        texto = utf8(bytes);
        // The decoder works only when its result is converted to the QString above, so its error
        // state means something only after that assignment.
        if (utf8.hasError())
            motivo = TextoNoUtf8(archivo);
    }
    if (!motivo.isEmpty()) {
        Aviso(this, strTituloError, motivo);
        return false;
    }
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(u'\r', u'\n');
    txtNombres->setPlainText(texto);
    txtNombres->moveCursor(QTextCursor::Start);
    return true;
}

// An empty optional means the user cancelled. A list with too many names comes back possibly
// unfinished, which Ver must check before using it.
std::optional<modPractica::Lista> frmLista::Transcribir(const QString& texto)
{
    modPractica::Lista lista(texto);
    if (lista.Lineas() <= LineasSinProgreso) {
        lista.Avanzar(lista.Lineas());
        return lista;
    }
    QProgressDialog progreso(QStringLiteral("Transcribiendo la lista…"), QStringLiteral("Cancelar"), 0,
                             int(lista.Lineas()), this);
    progreso.setWindowTitle(strTitulo);
    progreso.setWindowModality(Qt::WindowModal);
    // The dialog stays hidden if the work is expected to take less than 300 milliseconds.
    progreso.setMinimumDuration(300);
    progreso.setValue(0);
    // Past the most names a list may have, the rest is not looked at.
    while (lista.Avanzar(LineasPorPaso) && lista.Nombres().size() <= modPractica::NombresMaximos) {
        // For a modal progress dialog setValue also processes events; without it a press on Cancel
        // would not be noticed during the loop.
        progreso.setValue(int(lista.Hechas()));
        if (progreso.wasCanceled())
            return std::nullopt;
    }
    return lista;
}

void frmLista::Ver()
{
    const QString texto = txtNombres->toPlainText();
    if (texto.size() > modPractica::CaracteresMaximos) {
        Aviso(this, strTituloError, strTextoLarga);
        return;
    }
    const std::optional<modPractica::Lista> lista = Transcribir(texto);
    // Cancelling needs no message: the window stays open with the list as it was.
    if (!lista)
        return;
    // Tested before the rejected lines are reported, since Transcribir may have stopped early and
    // their list would then be incomplete.
    if (lista->Nombres().size() > modPractica::NombresMaximos) {
        Aviso(this, strTituloError, strTextoDemasiados);
        return;
    }
    // At most one of the two messages appears. TextoRechazadas already says so when no name is
    // left, so the text for an empty list serves only when nothing was rejected.
    if (!lista->Rechazadas().isEmpty())
        Aviso(this, strTituloError, TextoRechazadas(*lista));
    else if (lista->Nombres().isEmpty())
        Aviso(this, strTituloError, strTextoVacia);
    frmPractica::Mostrar(lista->Nombres(), this);
}
