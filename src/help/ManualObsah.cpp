#include "ManualObsah.h"

namespace ManualObsah {

namespace {

struct Modul
{
    StrankaId id;
    const char* start;
    QList<QPair<const char*, const char*>> temata;
};

// clang-format off
const QList<Modul>& tabulka()
{
    // The car and account lists start with their register topics, which carry the highest page numbers.
    static const QList<Modul> t{
        {QStringLiteral("Energie"), "index_e.htm",
         {{"Pohyb v databázi", "e1"}, {"Nový záznam", "e2"}, {"Editace záznamu", "e3"}, {"Odstranit záznam", "e4"},
          {"Řazení databáze", "e5"}, {"Výběr záznamů", "e6"}, {"Zrušení výběru", "e7"}, {"Měsíční spotřeba", "e8"},
          {"Roční spotřeba", "e9"}, {"Přechod", "e10"}}},
        {QStringLiteral("Zaruky"), "index_z.htm",
         {{"Pohyb v databázi", "z1"}, {"Nový záznam", "z2"}, {"Editace záznamu", "z3"}, {"Odstranit záznam", "z4"},
          {"Řazení databáze", "z5"}, {"Výběr záznamů", "z6"}, {"Zrušení výběru", "z7"},
          {"Tisk a náhled sestav", "z8"}, {"Přechod", "z9"}}},
        {QStringLiteral("Rodina"), "index_r.htm",
         {{"Pohyb v databázi", "r1"}, {"Nový záznam", "r2"}, {"Editace záznamu", "r3"}, {"Odstranit záznam", "r4"},
          {"Řazení databáze", "r5"}, {"Výběr záznamů", "r6"}, {"Zrušení výběru", "r7"}, {"Přechod", "r8"}}},
        {QStringLiteral("Auta"), "index_a.htm",
         {{"Přidání / odebrání auta", "a14"}, {"Informace o autě", "a15"}, {"Výběr auta", "a13"},
          {"Pohyb v databázi", "a1"}, {"Nový záznam", "a2"}, {"Editace záznamu", "a3"}, {"Odstranit záznam", "a4"},
          {"Řazení databáze", "a5"}, {"Výběr záznamů", "a6"}, {"Zrušení výběru", "a7"},
          {"Měsíční tankování", "a8"}, {"Roční tankování", "a9"}, {"Průměrná spotřeba", "a10"},
          {"Tisk a náhled sestav", "a11"}, {"Přechod", "a12"}}},
        {QStringLiteral("Penezenka"), "index_p.htm",
         {{"Pohyb v databázi", "p1"}, {"Nový záznam", "p2"}, {"Editace záznamu", "p3"}, {"Odstranit záznam", "p4"},
          {"Řazení databáze", "p5"}, {"Výběr záznamů", "p6"}, {"Zrušení výběru", "p7"}, {"Měsíční pohyby", "p8"},
          {"Roční pohyby", "p9"}, {"Tisk a náhled sestav", "p10"}, {"Přechod", "p11"}}},
        {QStringLiteral("Ucty"), "index_u.htm",
         {{"Přidání / odebrání účtu", "u13"}, {"Informace o účtu", "u14"}, {"Výběr účtu", "u12"},
          {"Pohyb v databázi", "u1"}, {"Nový záznam", "u2"}, {"Editace záznamu", "u3"}, {"Odstranit záznam", "u4"},
          {"Řazení databáze", "u5"}, {"Výběr záznamů", "u6"}, {"Zrušení výběru", "u7"}, {"Měsíční pohyby", "u8"},
          {"Roční pohyby", "u9"}, {"Tisk a náhled sestav", "u10"}, {"Přechod", "u11"}}},
    };
    return t;
}
// clang-format on

const Modul* najdi(StrankaId id)
{
    for (const Modul& m : tabulka()) {
        if (m.id == id)
            return &m;
    }
    Q_ASSERT(false); // every module page has its manual
    return nullptr;
}

} // namespace

QString startovniStranka(StrankaId modul)
{
    const Modul* m = najdi(modul);
    return m ? QString::fromUtf8(m->start) : QString();
}

QList<Tema> temata(StrankaId modul)
{
    QList<Tema> seznam;
    if (const Modul* m = najdi(modul)) {
        for (const auto& [nazev, stranka] : m->temata)
            seznam.append({QString::fromUtf8(nazev), QString::fromUtf8(stranka) + QStringLiteral(".htm")});
    }
    return seznam;
}

QList<StrankaId> moduly()
{
    QList<StrankaId> seznam;
    for (const Modul& m : tabulka())
        seznam.append(m.id);
    return seznam;
}

} // namespace ManualObsah
