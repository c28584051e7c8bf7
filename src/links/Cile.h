#pragma once

#include "DataError.h"
#include "DbfTable.h"
#include "Katalog.h"
#include "RegistrTabulek.h"

#include <QList>
#include <QString>

#include <optional>

// The tables the money links write into, as the frame knows them: the
// account and car registers with each entry's own table made from a
// template, and the wallet's table, which the wallet module registers.
// The accounts and cars modules declare these tables as theirs; the frame
// defines them because it checks and writes them before either module is
// asked.
namespace Cile {

inline const QString kUcty = QStringLiteral("ucty.dbf");
inline const QString kAuta = QStringLiteral("auta.dbf");
inline const QString kSablonaUctu = QStringLiteral("ucet.dbf"); // in Data/Zaloha
inline const QString kSablonaAuta = QStringLiteral("auto.dbf"); // in Data/Zaloha

// Field layouts, fields in their stored order. Amounts keep two decimals
// and up to a thousand billion; odometer readings are whole or have two
// decimals as typed.
const QList<DbfFieldDef>& poleUcty();
const QList<DbfFieldDef>& poleUctu(); // one account's movements
const QList<DbfFieldDef>& poleAut();
const QList<DbfFieldDef>& poleKnihyJizd(); // one car's logbook

// File name of an account's movement table: the number without its first "/".
// Refused (nullopt, *error set) when the name would leave the data folder.
std::optional<QString> tabulkaUctu(const QString& cislo, DataError* error = nullptr);
// File name of a car's logbook: the plate as stored, with ".dbf".
std::optional<QString> tabulkaAuta(const QString& spz, DataError* error = nullptr);

// The two registers of tables made from templates.
RegistrTabulek::Popis registrUctu();
RegistrTabulek::Popis registrAut();

// The wallet's table, where account and logbook entries are mirrored; set
// by the composition root from the wallet module. Empty until set.
void nastavPenezenku(const Katalog::Tabulka& tabulka);
Katalog::Tabulka penezenka();

} // namespace Cile
