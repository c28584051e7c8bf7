/*
 * Turns a character file, XML with the root "kvpomocnik", into a validated Postava, and paints its
 * frames on request. Both static nacti() overloads end in a one-shot CteniPostavy, which walks the
 * document once, fills the Postava directly and stops at the first fault, kept with its file name
 * and usually its line. What refers to other parts by name, such as frames made of pieces,
 * animation steps and groups, is stored while reading and resolved afterwards, so elements may
 * come in any order. A character is returned whole or not at all, so obraz() can decode the stored
 * frame data without reporting failures.
 */
#include "Postava.h"

#include "Soubory.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace {

const QString kKoren = QStringLiteral("kvpomocnik");
// Compared as exact text, so "1.0" is refused just like "2".
const QString kVerze = QStringLiteral("1");
const QString kKlid = QStringLiteral("klid");

QString uvozeny(const QString& nazev)
{
    return QStringLiteral("„%1“").arg(nazev);
}

// A frame file must lie beside the character file: no folders, no drive.
bool jeHoleJmeno(const QString& jmeno)
{
    // Both slashes and the colon are refused on every platform, so a character file is accepted or
    // rejected the same way everywhere.
    return !jmeno.isEmpty() && !jmeno.contains(QLatin1Char('/')) && !jmeno.contains(QLatin1Char('\\')) &&
           !jmeno.contains(QLatin1Char(':')) && jmeno != QLatin1String(".") && jmeno != QLatin1String("..");
}

// Parses the whole SVG just to learn whether it loads; the renderer is thrown away and obraz()
// builds its own from the same bytes.
bool jeSvgPlatne(const QByteArray& data)
{
    QSvgRenderer r;
    return r.load(data) && r.isValid();
}

bool jePngPlatne(const QByteArray& data)
{
    // The format is given, so the bytes have to decode as PNG; empty or broken data yields a null
    // image.
    return !QImage::fromData(data, "PNG").isNull();
}

} // namespace

// Reads one character file and is then spent: the XML reader has been consumed and cti() moves the
// finished Postava out. Use a new object for each file.
class CteniPostavy
{
public:
    CteniPostavy(const QString& nazev, const QString& slozka) : m_nazev(nazev), m_slozka(slozka) {}

    std::optional<Postava> cti(const QByteArray& data, Postava::Chyba* error);

private:
    // Stores the fault and always returns false, so a reading step can report and leave in one
    // statement. Each caller passes the false on at once, which is why the first fault is the one
    // the user sees.
    bool chyba(Postava::Chyba::Kod kod, const QString& duvod)
    {
        m_chyba = {kod, uvozeny(m_nazev) + QStringLiteral(": ") + duvod};
        return false;
    }
    bool poskozeny(const QString& duvod) { return poskozenyNaRadku(int(m_xml.lineNumber()), duvod); }
    // For checks made after reading, when the XML reader stands at the end of the document and its
    // own line number would mislead. The caller passes the line remembered for the element
    // instead.
    bool poskozenyNaRadku(int radek, const QString& duvod)
    {
        return chyba(Postava::Chyba::Poskozeny,
                     QStringLiteral("soubor pomocníka je poškozený (řádek %1: %2).").arg(radek).arg(duvod));
    }
    // The XML reader's own texts are English; the user gets the kind of fault in Czech.
    bool vadneXml()
    {
        switch (m_xml.error()) {
        case QXmlStreamReader::PrematureEndOfDocumentError:
            return poskozeny(QStringLiteral("soubor končí předčasně"));
        case QXmlStreamReader::UnexpectedElementError:
            return poskozeny(QStringLiteral("nečekaný prvek"));
        default:
            return poskozeny(QStringLiteral("není to správně utvořené XML, nebo rozvíjí příliš mnoho entit"));
        }
    }
    bool ctiKoren();
    bool ctiObsah();
    bool ctiDil();
    bool ctiSnimek();
    bool ctiAnimaci();
    bool ctiSkupinu();
    bool doplnSnimky();
    bool overAnimace();
    static std::optional<int> strana(const QString& text);

    QString m_nazev;
    QString m_slozka;
    QXmlStreamReader m_xml;
    Postava m_postava;
    Postava::Chyba m_chyba;
    // Piece id to its SVG markup, without the surrounding svg element that doplnSnimky() adds.
    QHash<QString, QString> m_dily;
    // What is needed to finish or blame a frame later: its id, its pieces in drawing order and the
    // line where it was declared.
    struct Zdroj
    {
        QString id;
        QStringList dily; // frames made of pieces get their SVG once all pieces are read
        int radek = 0;
    };
    QList<Zdroj> m_zdroje; // in the order of m_postava.m_snimky
    struct TextAnimace
    {
        QString kroky;
        int radek = 0;
    };
    // Steps stay as text until all frames are known, because an animation may stand before the
    // frames it names.
    QHash<QString, TextAnimace> m_textyAnimaci;
    // The groups themselves are kept in a hash without lines; this list adds the line for error
    // messages and keeps the order of the file.
    QList<QPair<int, int>> m_radkySkupin; // group number, line
};

// One side of the picture in pixels, from 16 to kNejvetsiStrana inclusive. A missing attribute
// arrives as empty text, fails the conversion and is refused like "15".
std::optional<int> CteniPostavy::strana(const QString& text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < 16 || n > Postava::kNejvetsiStrana)
        return std::nullopt;
    return n;
}

std::optional<Postava> CteniPostavy::cti(const QByteArray& data, Postava::Chyba* error)
{
    // The whole document is handed over at once, so running out of data means the file really ends
    // early.
    m_xml.addData(data);
    // The order matters: the root gives the size used in the built SVG headers, ctiObsah()
    // collects frames and pieces, and only then can names be resolved. The chain stops at the
    // first step that fails.
    const bool ok = ctiKoren() && ctiObsah() && doplnSnimky() && overAnimace();
    if (!ok) {
        if (error)
            *error = m_chyba;
        return std::nullopt;
    }
    return std::move(m_postava);
}

bool CteniPostavy::ctiKoren()
{
    // Whatever does not open as our root element is somebody else's file.
    const QString cizi = QStringLiteral("soubor není pomocník programu Kvelbor 2004.");
    // Skips the XML declaration, comments and whatever else precedes the first element.
    while (!m_xml.atEnd()) {
        m_xml.readNext();
        if (m_xml.isStartElement())
            break;
    }
    // Broken XML before the root also counts as a foreign file, not a damaged one; empty input
    // ends here too.
    if (m_xml.hasError() || !m_xml.isStartElement() || m_xml.name() != kKoren)
        return chyba(Postava::Chyba::Cizi, cizi);
    const QXmlStreamAttributes a = m_xml.attributes();
    if (a.value(QLatin1String("verze")) != kVerze)
        return chyba(Postava::Chyba::Cizi,
                     QStringLiteral("soubor je pomocník jiné verze (%1).").arg(a.value(QLatin1String("verze"))));
    const std::optional<int> sirka = strana(a.value(QLatin1String("sirka")).toString());
    const std::optional<int> vyska = strana(a.value(QLatin1String("vyska")).toString());
    if (!sirka || !vyska)
        return poskozeny(QStringLiteral("rozměry musí být %1 až %2 bodů").arg(16).arg(Postava::kNejvetsiStrana));
    m_postava.m_velikost = QSize(*sirka, *vyska);
    return true;
}

bool CteniPostavy::ctiObsah()
{
    // Each branch must leave the reader at the end of its own element, otherwise the loop would
    // take nested elements for children of the root. Unknown elements are skipped with all their
    // content.
    while (m_xml.readNextStartElement()) {
        const QStringView jmeno = m_xml.name();
        bool ok = true;
        if (jmeno == QLatin1String("jmeno"))
            m_postava.m_jmeno = m_xml.readElementText().trimmed();
        else if (jmeno == QLatin1String("autor"))
            m_postava.m_autor = m_xml.readElementText().trimmed();
        else if (jmeno == QLatin1String("dil"))
            ok = ctiDil();
        else if (jmeno == QLatin1String("snimek"))
            ok = ctiSnimek();
        else if (jmeno == QLatin1String("animace"))
            ok = ctiAnimaci();
        else if (jmeno == QLatin1String("skupina"))
            ok = ctiSkupinu();
        else
            m_xml.skipCurrentElement();
        // The step has already stored its fault, so nothing is added here.
        if (!ok)
            return false;
    }
    // The loop ends both at the closing root tag and on an XML error. This check tells them apart
    // and also catches errors from branches that did not look for them, such as the name, the
    // author or a skipped element.
    if (m_xml.hasError())
        return vadneXml();
    // Nothing but comments and blanks may follow the root element.
    while (!m_xml.atEnd())
        m_xml.readNext();
    if (m_xml.hasError())
        return vadneXml();
    if (m_postava.m_jmeno.isEmpty())
        return poskozeny(QStringLiteral("chybí jméno pomocníka"));
    // The frame "klid" is mandatory; its index goes to m_klid.
    if (!m_postava.m_idSnimku.contains(kKlid))
        return poskozeny(QStringLiteral("chybí snímek „klid“"));
    m_postava.m_klid = m_postava.m_idSnimku.value(kKlid);
    return true;
}

bool CteniPostavy::ctiDil()
{
    const QString id = m_xml.attributes().value(QLatin1String("id")).toString();
    if (id.isEmpty() || m_dily.contains(id))
        return poskozeny(QStringLiteral("díl bez jména nebo podruhé „%1“").arg(id));
    // readElementText() raises an error on child elements, so the markup of a piece has to be
    // escaped or in CDATA.
    m_dily.insert(id, m_xml.readElementText());
    // vadneXml() returns false, so this yields true without an error and otherwise stores the
    // fault and fails.
    return !m_xml.hasError() || vadneXml();
}

bool CteniPostavy::ctiSnimek()
{
    // Attributes and line are taken before the text is read, because reading on moves the reader
    // past this start tag.
    const QXmlStreamAttributes a = m_xml.attributes();
    const QString id = a.value(QLatin1String("id")).toString();
    const int radek = int(m_xml.lineNumber());
    if (id.isEmpty() || m_postava.m_idSnimku.contains(id))
        return poskozeny(QStringLiteral("snímek bez jména nebo podruhé „%1“").arg(id));
    if (m_postava.m_snimky.size() >= Postava::kNejviceSnimku)
        return poskozeny(QStringLiteral("víc než %1 snímků").arg(Postava::kNejviceSnimku));

    Postava::Snimek s;
    Zdroj zdroj{id, {}, radek};
    const QString typ = a.value(QLatin1String("typ")).toString();
    const QString soubor = a.value(QLatin1String("soubor")).toString();
    const QString dily = a.value(QLatin1String("dily")).toString();
    const QString obsah = m_xml.readElementText();
    if (m_xml.hasError())
        return vadneXml();

    // The source is chosen in a fixed order: pieces, then a file beside the character, then
    // embedded content by type. A frame with both "dily" and "soubor" therefore never opens the
    // file.
    if (!dily.isEmpty()) {
        zdroj.dily = dily.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    } else if (!soubor.isEmpty()) {
        if (!jeHoleJmeno(soubor))
            return poskozeny(QStringLiteral("snímek „%1“ smí ležet jen vedle souboru pomocníka").arg(id));
        // A frame is data: a FIFO, a device or a link out of the folder is refused, never waited on.
        QString duvod;
        const std::optional<QByteArray> data =
            ctiMalySoubor(QDir(m_slozka).filePath(soubor), m_slozka, Postava::kNejvetsiSoubor, &duvod);
        // A missing file and an unreadable one share the same error code; only the message
        // differs, the second giving the reason from the read.
        if (!data && !QFileInfo::exists(QDir(m_slozka).filePath(soubor)))
            return chyba(Postava::Chyba::Nenalezen,
                         QStringLiteral("soubor snímku %1 nebyl nalezen.").arg(uvozeny(soubor)));
        if (!data)
            return chyba(Postava::Chyba::Nenalezen,
                         QStringLiteral("soubor snímku %1 nelze načíst (%2).").arg(uvozeny(soubor), duvod));
        s.data = *data;
        // Letter case is ignored, so "KLID.PNG" is taken as PNG.
        const QString pripona = QFileInfo(soubor).suffix().toLower();
        if (pripona == QLatin1String("png"))
            s.svg = false;
        else if (pripona != QLatin1String("svg"))
            return poskozeny(QStringLiteral("snímek „%1“ není PNG ani SVG").arg(soubor));
    } else if (typ == QLatin1String("svg")) {
        // Trimmed because an XML declaration is valid only at the very start of the data; a line
        // break before it would make the SVG unreadable.
        s.data = obsah.trimmed().toUtf8();
    } else if (typ == QLatin1String("png")) {
        // Line breaks and indentation around the base64 text are allowed.
        QByteArray text = obsah.toLatin1();
        text.replace(' ', QByteArray())
            .replace('\n', QByteArray())
            .replace('\r', QByteArray())
            .replace('\t', QByteArray());
        // Strict decoding refuses any foreign character instead of skipping it, which is why the
        // blanks had to be removed first.
        const auto png = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
        if (!png)
            return poskozeny(QStringLiteral("snímek „%1“ není platný base64").arg(id));
        s.data = *png;
        s.svg = false;
    } else {
        return poskozeny(QStringLiteral("snímek „%1“ nemá obsah").arg(id));
    }
    // Frames made of pieces have no data yet and are checked in doplnSnimky(). A "dily" of blanks
    // alone gives an empty list, so it is checked here with empty data and refused.
    if (zdroj.dily.isEmpty()) {
        const bool platny = s.svg ? jeSvgPlatne(s.data) : jePngPlatne(s.data);
        if (!platny)
            return poskozeny(QStringLiteral("snímek „%1“ nelze vykreslit").arg(id));
    }
    // The index is the size before the append: the third frame gets 2. The frame and its source
    // are appended together, since doplnSnimky() pairs them by index.
    m_postava.m_idSnimku.insert(id, int(m_postava.m_snimky.size()));
    m_postava.m_snimky.append(s);
    m_zdroje.append(zdroj);
    return true;
}

bool CteniPostavy::ctiAnimaci()
{
    const QXmlStreamAttributes a = m_xml.attributes();
    const QString jmeno = a.value(QLatin1String("jmeno")).toString();
    const int radek = int(m_xml.lineNumber());
    if (jmeno.isEmpty() || m_textyAnimaci.contains(jmeno))
        return poskozeny(QStringLiteral("animace bez jména nebo podruhé „%1“").arg(jmeno));
    m_textyAnimaci.insert(jmeno, {a.value(QLatin1String("kroky")).toString(), radek});
    m_xml.skipCurrentElement();
    return true;
}

bool CteniPostavy::ctiSkupinu()
{
    const QXmlStreamAttributes a = m_xml.attributes();
    bool ok = false;
    const int cislo = a.value(QLatin1String("cislo")).toInt(&ok);
    // Zero is a valid group number; negative numbers and repeats are not.
    if (!ok || cislo < 0 || m_postava.m_skupiny.contains(cislo))
        return poskozeny(QStringLiteral("skupina bez čísla nebo podruhé"));
    const QStringList animace =
        a.value(QLatin1String("animace")).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (animace.isEmpty())
        return poskozeny(QStringLiteral("skupina %1 nemá animace").arg(cislo));
    m_postava.m_skupiny.insert(cislo, animace);
    m_radkySkupin.append({cislo, int(m_xml.lineNumber())});
    m_xml.skipCurrentElement();
    return true;
}

bool CteniPostavy::doplnSnimky()
{
    const QSize v = m_postava.m_velikost;
    // The first arg() replaces each %1, so a 128 by 96 character gets width 128, height 96 and the
    // viewBox "0 0 128 96".
    const QString hlava = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                         "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                                         "width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">\n")
                              .arg(v.width())
                              .arg(v.height());
    for (int i = 0; i < m_zdroje.size(); ++i) {
        const Zdroj& z = m_zdroje[i];
        if (z.dily.isEmpty())
            continue;
        QString svg = hlava;
        // Pieces are joined in the listed order, so later ones are painted over earlier ones. The
        // same piece may serve many frames.
        for (const QString& d : z.dily) {
            if (!m_dily.contains(d))
                return poskozenyNaRadku(z.radek, QStringLiteral("snímek „%1“ používá neznámý díl „%2“").arg(z.id, d));
            svg += m_dily.value(d) + QLatin1Char('\n');
        }
        svg += QStringLiteral("</svg>\n");
        Postava::Snimek& s = m_postava.m_snimky[i];
        s.data = svg.toUtf8();
        if (!jeSvgPlatne(s.data))
            return poskozenyNaRadku(z.radek, QStringLiteral("snímek „%1“ nelze vykreslit").arg(z.id));
    }
    return true;
}

bool CteniPostavy::overAnimace()
{
    auto vadna = [this](int radek, const QString& duvod) { return poskozenyNaRadku(radek, duvod); };
    // With "klid" at index 0 and "mrk" at 3, the text "klid:100 mrk:50 klid" becomes the steps (0,
    // 100), (3, 50), (0, 0).
    for (auto it = m_textyAnimaci.cbegin(); it != m_textyAnimaci.cend(); ++it) {
        const QStringList kroky = it.value().kroky.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (kroky.isEmpty() || kroky.size() > Postava::kNejviceKroku)
            return vadna(it.value().radek, QStringLiteral("animace „%1“ nemá kroky nebo jich má příliš").arg(it.key()));
        QList<Postava::Krok> seznam;
        for (int i = 0; i < kroky.size(); ++i) {
            const QString id = kroky[i].section(QLatin1Char(':'), 0, 0);
            // Takes everything after the first colon, so "klid:10:20" gives "10:20", which is no
            // number and is refused.
            const QString cas = kroky[i].section(QLatin1Char(':'), 1);
            const int snimek = m_postava.m_idSnimku.value(id, -1);
            if (snimek < 0)
                return vadna(it.value().radek,
                             QStringLiteral("animace „%1“ používá neznámý snímek „%2“").arg(it.key(), id));
            // Zero marks a step without a time, which holds its picture. A written time must be at
            // least 1, so the two cannot be confused.
            int ms = 0;
            if (kroky[i].contains(QLatin1Char(':'))) {
                bool ok = false;
                ms = cas.toInt(&ok);
                if (!ok || ms < 1 || ms > Postava::kNejdelsiKrok)
                    return vadna(it.value().radek, QStringLiteral("animace „%1“ má krok mimo 1 až %2 ms")
                                                       .arg(it.key())
                                                       .arg(Postava::kNejdelsiKrok));
            } else if (i + 1 < kroky.size()) {
                // A held picture would keep the later steps from ever playing.
                return vadna(it.value().radek,
                             QStringLiteral("animace „%1“ drží snímek „%2“ před koncem").arg(it.key(), id));
            }
            seznam.append({snimek, ms});
        }
        m_postava.m_animace.insert(it.key(), seznam);
    }
    // Runs after the loop above, which fills m_animace; before it every group would seem to name
    // unknown animations.
    for (const auto& [cislo, radek] : m_radkySkupin) {
        for (const QString& a : m_postava.m_skupiny.value(cislo)) {
            if (!m_postava.m_animace.contains(a))
                return vadna(radek, QStringLiteral("skupina %1 používá neznámou animaci „%2“").arg(cislo).arg(a));
        }
    }
    return true;
}

// Reading does not compare a character with this list, so a file lacking some of these animations
// still loads.
QStringList Postava::animaceProgramu()
{
    return {QStringLiteral("Ukazat"),
            QStringLiteral("Provedu"),
            QStringLiteral("Výstraha"),
            QStringLiteral("Informace"),
            QStringLiteral("Dotaz"),
            QStringLiteral("Chyba"),
            QStringLiteral("Write"),
            QStringLiteral("WriteContinued"),
            QStringLiteral("WriteReturn"),
            QStringLiteral("GetAttention"),
            QStringLiteral("GetAttentionContinued"),
            QStringLiteral("GetAttentionReturn")};
}

QList<int> Postava::skupinyProgramu()
{
    return {5, 6, 7, 11, 12, 13, 14, 17, 18, 19, 20, 53};
}

std::optional<Postava> Postava::nacti(const QString& path, Chyba* error)
{
    const QFileInfo info(path);
    QString duvod;
    // The file's own folder is both the bound for this read and, below, the place where its frame
    // files are looked for.
    std::optional<QByteArray> data = ctiMalySoubor(path, info.absolutePath(), kNejvetsiSoubor + 1, &duvod);
    if (!data) {
        if (error)
            *error = {Chyba::Nenalezen,
                      uvozeny(info.fileName()) +
                          (QFileInfo::exists(path) ? QStringLiteral(": soubor pomocníka nelze načíst (%1).").arg(duvod)
                                                   : QStringLiteral(": soubor pomocníka nebyl nalezen."))};
        return std::nullopt;
    }
    // The buffer works on data without copying it, so data must outlive it.
    QBuffer f(&*data);
    f.open(QIODevice::ReadOnly);
    return nacti(&f, info.fileName(), info.absolutePath(), error);
}

// The device must already be open for reading. The name serves only for messages, and error may be
// null when the caller needs no reason.
std::optional<Postava> Postava::nacti(QIODevice* device, const QString& nazev, const QString& slozka, Chyba* error)
{
    // One byte over the limit is enough to know it is too big.
    const QByteArray data = device->read(kNejvetsiSoubor + 1);
    if (data.size() > kNejvetsiSoubor) {
        if (error)
            *error = {Chyba::Poskozeny, uvozeny(nazev) + QStringLiteral(": soubor pomocníka je příliš velký.")};
        return std::nullopt;
    }
    CteniPostavy cteni(nazev, slozka);
    return cteni.cti(data, error);
}

QImage Postava::obraz(int snimek) const
{
    QImage obraz(m_velikost, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it is cleared before anything is painted. An index out
    // of range returns this empty picture, still in the character's size.
    obraz.fill(Qt::transparent);
    if (snimek < 0 || snimek >= m_snimky.size())
        return obraz;
    const Snimek& s = m_snimky[snimek];
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (s.svg) {
        QSvgRenderer r(s.data);
        // The SVG is stretched to the full size of the character, whatever its own proportions.
        r.render(&p, QRectF(QPointF(0, 0), QSizeF(m_velikost)));
    } else {
        const QImage png = QImage::fromData(s.data, "PNG");
        // A PNG of another size is scaled up or down with its proportions kept, then centred: 200
        // by 100 in a 100 by 100 character becomes 100 by 50, drawn at (0, 25).
        const QImage mensi =
            png.size() == m_velikost ? png : png.scaled(m_velikost, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p.drawImage(QPointF((m_velikost.width() - mensi.width()) / 2.0, (m_velikost.height() - mensi.height()) / 2.0),
                    mensi);
    }
    return obraz;
}
