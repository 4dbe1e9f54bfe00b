#include "sheet/catalogo.h"

namespace modKatakana {

GlifoInexistente::GlifoInexistente(const QString& nombre)
    : std::runtime_error(QStringLiteral("No hay glifo para la sílaba \"%1\"").arg(nombre).toStdString())
{ }

namespace {

// Glyph names are capital letters only. Anything else could reach another
// picture: the resource system tidies "X/../KA" into "KA" before looking.
bool EsNombreDeGlifo(const QString& nombre)
{
    if (nombre.isEmpty())
        return false;
    for (const QChar letra : nombre) {
        if (letra < QLatin1Char('A') || letra > QLatin1Char('Z'))
            return false;
    }
    return true;
}

// What each glyph shows, as Unicode text.
// clang-format off
const std::pair<const char16_t*, const char16_t*> katakana[] = {
    {u"A", u"ア"}, {u"BA", u"バ"}, {u"BE", u"ベ"}, {u"BI", u"ビ"}, {u"BO", u"ボ"}, {u"BU", u"ブ"},
    {u"CHA", u"チャ"}, {u"CHE", u"チェ"}, {u"CHI", u"チ"}, {u"CHO", u"チョ"}, {u"CHU", u"チュ"}, {u"DA", u"ダ"},
    {u"DE", u"デ"}, {u"DI", u"ヂ"}, {u"DO", u"ド"}, {u"DU", u"デュ"}, {u"E", u"エ"}, {u"FA", u"ファ"},
    {u"FE", u"フェ"}, {u"FI", u"フィ"}, {u"FO", u"フォ"}, {u"FU", u"フ"}, {u"GA", u"ガ"}, {u"GE", u"ゲ"},
    {u"GI", u"ギ"}, {u"GO", u"ゴ"}, {u"GU", u"グ"}, {u"HA", u"ハ"}, {u"HE", u"ヘ"}, {u"HI", u"ヒ"},
    {u"HO", u"ホ"}, {u"HU", u"ヒュ"}, {u"I", u"イ"}, {u"JA", u"ジャ"}, {u"JE", u"ジェ"}, {u"JI", u"ジ"},
    {u"JO", u"ジョ"}, {u"JU", u"ジュ"}, {u"KA", u"カ"}, {u"KE", u"ケ"}, {u"KI", u"キ"}, {u"KO", u"コ"},
    {u"KU", u"ク"}, {u"MA", u"マ"}, {u"ME", u"メ"}, {u"MI", u"ミ"}, {u"MO", u"モ"}, {u"MU", u"ム"},
    {u"N", u"ン"}, {u"NA", u"ナ"}, {u"NE", u"ネ"}, {u"NI", u"ニ"}, {u"NO", u"ノ"}, {u"NU", u"ヌ"},
    {u"NYA", u"ニャ"}, {u"NYE", u"ニェ"}, {u"NYI", u"ニィ"}, {u"NYO", u"ニョ"}, {u"NYU", u"ニュ"}, {u"O", u"オ"},
    {u"PA", u"パ"}, {u"PE", u"ペ"}, {u"PI", u"ピ"}, {u"PO", u"ポ"}, {u"PU", u"プ"}, {u"RA", u"ラ"},
    {u"RE", u"レ"}, {u"RI", u"リ"}, {u"RO", u"ロ"}, {u"RU", u"ル"}, {u"SA", u"サ"}, {u"SE", u"セ"},
    {u"SHI", u"シ"}, {u"SO", u"ソ"}, {u"SU", u"ス"}, {u"TA", u"タ"}, {u"TE", u"テ"}, {u"TI", u"ティ"},
    {u"TO", u"ト"}, {u"TU", u"テュ"}, {u"U", u"ウ"},
};
// clang-format on

const QChar Separador(u'\0');
const QChar PuntoMedio(u'\u30FB');  // katakana middle dot, between words

// Walks the syllables of a syllable string and joins what `texto` gives for each,
// putting `entre` once between words for any run of line breaks, none at the ends.
template <class F>
QString Unir(const QString& silabas, QChar entre, F texto)
{
    QString resultado;
    bool palabraNueva = false;
    for (const QStringView silaba : QStringView(silabas).split(Separador)) {
        if (silaba == u" ") {
            palabraNueva = !resultado.isEmpty();
            continue;
        }
        const QString parte = texto(silaba);
        if (parte.isEmpty())
            continue;
        if (palabraNueva)
            resultado += entre;
        palabraNueva = false;
        resultado += parte;
    }
    return resultado;
}

}  // namespace

QString KatakanaDe(QStringView silaba)
{
    for (const auto& [nombre, kana] : katakana)
        if (silaba == QStringView(nombre))
            return QString::fromUtf16(kana);
    return QString();
}

QString TextoKatakana(const QString& silabas) { return Unir(silabas, PuntoMedio, KatakanaDe); }

QString TextoRomaji(const QString& silabas)
{
    return Unir(silabas, QChar(u' '), [](QStringView silaba) { return silaba.toString(); });
}

QImage CargarGlifo(const QString& nombre)
{
    if (!EsNombreDeGlifo(nombre))
        throw GlifoInexistente(nombre);
    const QImage glifo(QStringLiteral(":/glifos/%1.bmp").arg(nombre), "BMP");
    if (glifo.isNull())
        throw GlifoInexistente(nombre);
    return glifo;
}

}  // namespace modKatakana
