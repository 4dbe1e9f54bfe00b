#include "platform/traduccion.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace modPlataforma {

namespace {

QLocale Espanol() { return QLocale(QLocale::Spanish, QLocale::Spain); }

// A file dialog's sizes and dates in the default locale: Qt's file model writes them in
// the system's (QLocale::system()), which QLocale::setDefault leaves as it is.
class FechasYTamanos : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& indice, int rol) const override
    {
        const auto* archivos = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (rol == Qt::DisplayRole && archivos) {
            const QModelIndex fuente = mapToSource(indice);
            if (indice.column() == ColumnaTamano && !archivos->isDir(fuente))
                return Tamano(archivos->size(fuente));
            if (indice.column() == ColumnaFecha)
                return QLocale().toString(archivos->lastModified(fuente), QLocale::ShortFormat);
        }
        return QIdentityProxyModel::data(indice, rol);
    }

private:
    static constexpr int ColumnaTamano = 1;  // the file model's columns
    static constexpr int ColumnaFecha = 3;

    // Qt's locale data has one word for any number of bytes.
    static QString Tamano(qint64 bytes)
    {
        return bytes == 1 ? QStringLiteral("1 byte") : QLocale().formattedDataSize(bytes);
    }
};

// Gives every file dialog the model above as it comes up; the dialogs are made by Qt
// too (the print dialog's), not only by the program.
class Vigia : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            if (auto* d = qobject_cast<QFileDialog*>(objeto); d && !d->proxyModel())
                d->setProxyModel(new FechasYTamanos(d));
        return false;
    }
};

}  // namespace

bool InstalarTraduccion()
{
    static bool instalada = false;
    static bool deQt = false;
    if (instalada)
        return deQt;
    instalada = true;
    auto* qt = new QTranslator(qApp);
    deQt = qt->load(Espanol(), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (deQt)
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    // Installed last, so asked first: it holds only what Qt's catalogue lacks.
    auto* propia = new QTranslator(qApp);
    if (propia->load(QStringLiteral(":/traducciones/tirobel_qt_es.qm")))
        QCoreApplication::installTranslator(propia);
    else
        delete propia;
    QLocale::setDefault(Espanol());
    qApp->installEventFilter(new Vigia(qApp));
    return deQt;
}

}  // namespace modPlataforma

#include "traduccion.moc"
