#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

class QIODevice;

// An assistant character read from its file ("*.aal" in the Pomocnik folder).
//
// The file is UTF-8 XML of our own:
//
//   <kvpomocnik verze="1" sirka="120" vyska="140">
//     <jmeno>Kvído</jmeno>
//     <autor>Orvanta</autor>
//     <dil id="telo"><![CDATA[ <circle cx="60" cy="80" r="40"/> ]]></dil>
//     <snimek id="klid" dily="telo oci ruce"/>
//     <snimek id="foto" soubor="kvido-foto.png"/>
//     <snimek id="znak" typ="svg"><![CDATA[ <svg ...>...</svg> ]]></snimek>
//     <snimek id="ikona" typ="png"> iVBORw0KGgo... </snimek>
//     <animace jmeno="Provedu" kroky="mava:150 klid:150 mava:150 klid"/>
//     <skupina cislo="6" animace="Radost Skok"/>
//   </kvpomocnik>
//
// - sirka, vyska: the picture size in pixels (16 to 400); every frame is
//   drawn at this size.
// - dil: a piece of SVG (elements without the <svg> wrapper) in a
//   viewBox of 0 0 sirka vyska. Letters are best drawn as paths: text
//   takes whatever fonts the computer has. A frame with dily= is an SVG made of the
//   named pieces, painted in the order given; the pieces keep a character's
//   file short, as most frames differ only in an arm or the eyes.
// - snimek: one frame, given by pieces (dily=), by a whole SVG or a base64
//   PNG inside the element (typ="svg" / typ="png"), or by a PNG or SVG file
//   beside the character file (soubor=, a plain name: a name that leads out
//   of the folder is refused). The frame "klid" must exist: the character
//   stands in it when it plays nothing.
// - animace: a name and its steps, "frame:milliseconds" separated by blanks;
//   a step without a time is the last picture, held until the next
//   animation. Names the program plays: "Ukazat" (when shown), "Provedu",
//   "Výstraha", "Informace", "Dotaz", "Chyba", "Write", "WriteContinued",
//   "WriteReturn", "GetAttention", "GetAttentionContinued",
//   "GetAttentionReturn". A missing one is simply not played.
// - skupina: a numbered group of animations; playing the group plays one of
//   them at random. Groups the program plays: 5 (keyword not found),
//   6 (found), 7 (empty request), 11 to 14 (pointing down, right, left, up at
//   a message), 17 to 20 (the same at a new tip), 53 (tips shown).
//
// Anything else inside the root element is ignored, so later versions can add
// to it; a different root element or version is not a character of ours.
class Postava
{
public:
    struct Chyba
    {
        enum Kod
        {
            Nenalezen, // no such file, or a frame's file is missing
            Cizi,      // not a character file of ours
            Poskozeny  // ours, but broken or over the limits
        };
        Kod kod = Poskozeny;
        QString zprava; // Czech, names the file
    };

    struct Krok
    {
        int snimek = 0; // index into the frames
        int ms = 0;     // how long it stands; 0: the last picture, held
    };

    // The animations and groups the program asks for; a character may lack any of them.
    static QStringList animaceProgramu();
    static QList<int> skupinyProgramu();

    static constexpr qint64 kNejvetsiSoubor = 4 * 1024 * 1024; // bytes, the character file and each frame file
    static constexpr int kNejvetsiStrana = 400;                // pixels
    static constexpr int kNejviceSnimku = 256;
    static constexpr int kNejviceKroku = 500;   // per animation
    static constexpr int kNejdelsiKrok = 10000; // ms

    // Reads the file at path. Returns nothing and fills error when the file is
    // missing, not a character file or damaged.
    static std::optional<Postava> nacti(const QString& path, Chyba* error);
    // The same from a device; nazev names the file in messages, slozka is
    // where frame files (soubor=) are looked for.
    static std::optional<Postava> nacti(QIODevice* device, const QString& nazev, const QString& slozka, Chyba* error);

    QString jmeno() const { return m_jmeno; }
    QString autor() const { return m_autor; }
    QSize velikost() const { return m_velikost; }
    int pocetSnimku() const { return int(m_snimky.size()); }
    int snimekKlidu() const { return m_klid; }
    int snimek(const QString& id) const { return m_idSnimku.value(id, -1); }

    // The frame drawn at velikost() on a transparent background.
    QImage obraz(int snimek) const;

    bool maAnimaci(const QString& nazev) const { return m_animace.contains(nazev); }
    QList<Krok> animace(const QString& nazev) const { return m_animace.value(nazev); }
    QStringList nazvyAnimaci() const { return m_animace.keys(); }
    QStringList skupina(int cislo) const { return m_skupiny.value(cislo); }

private:
    struct Snimek
    {
        bool svg = true;
        QByteArray data;
    };
    friend class CteniPostavy;

    QString m_jmeno;
    QString m_autor;
    QSize m_velikost;
    QList<Snimek> m_snimky;
    QHash<QString, int> m_idSnimku;
    int m_klid = 0;
    QHash<QString, QList<Krok>> m_animace;
    QHash<int, QStringList> m_skupiny;
};
