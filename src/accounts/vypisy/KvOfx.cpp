// The OFX plug-in: libofx reads the file, the program gets plain data.
#include "OfxCteni.h"

#include <libofx/libofx.h>

namespace {

using Vypis::OfxCteni::Pohyb;
using Vypis::OfxCteni::Vysledek;

// sber is the Vysledek whose address kvOfx registers with this callback. A text is copied when
// libofx marks its field valid, and the flag goes along, so a missing field can be told from an
// empty one. Appending in call order matters: ctiOfx pairs pohyby with the file's STMTTRN blocks
// by index.
int naTransakci(const struct OfxTransactionData data, void* sber)
{
    Pohyb p;
    p.castkaPlatna = data.amount_valid;
    if ((p.idPlatne = data.fi_id_valid))
        p.id = QString::fromUtf8(data.fi_id);
    if ((p.jmenoPlatne = data.name_valid))
        p.jmeno = QString::fromUtf8(data.name);
    if ((p.memoPlatne = data.memo_valid))
        p.memo = QString::fromUtf8(data.memo);
    if ((p.cisloPlatne = data.check_number_valid))
        p.cislo = QString::fromUtf8(data.check_number);
    static_cast<Vysledek*>(sber)->pohyby << p;
    return 0;
}

int naUcet(const struct OfxAccountData data, void* sber)
{
    if (data.account_number_valid) {
        QString ucet = QString::fromUtf8(data.account_number);
        if (data.bank_id_valid)
            ucet += QLatin1Char('/') + QString::fromUtf8(data.bank_id);
        // When libofx reports several accounts, the last one with a number stays.
        static_cast<Vysledek*>(sber)->ucet = ucet;
    }
    return 0;
}

} // namespace

extern "C" Q_DECL_EXPORT Vysledek kvOfx(const char* cesta)
{
    // libofx writes its messages to the terminal unless told not to.
    ofx_PARSER_msg = ofx_DEBUG_msg = ofx_DEBUG1_msg = ofx_DEBUG2_msg = ofx_DEBUG3_msg = ofx_DEBUG4_msg =
        ofx_DEBUG5_msg = ofx_STATUS_msg = ofx_INFO_msg = ofx_WARNING_msg = ofx_ERROR_msg = 0;
    Vysledek v;
    LibofxContextPtr ctx = libofx_get_new_context();
    ofx_set_transaction_cb(ctx, naTransakci, &v);
    ofx_set_account_cb(ctx, naUcet, &v);
    // Both callbacks run inside this call, so they are registered before it and v is filled once
    // it returns.
    v.kod = libofx_proc_file(ctx, cesta, OFX);
    libofx_free_context(ctx);
    return v;
}
