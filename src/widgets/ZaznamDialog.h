#pragma once

#include "KvDialog.h"
#include "Puvod.h"

class Dataset;

// A dialog that works on the current record of a dataset: adding, editing,
// deleting, details. The page opens it on its grid dataset, the home page on
// one of its tables; the origin decides where the dataset is left.
class ZaznamDialog : public KvDialog
{
    Q_OBJECT
public:
    using KvDialog::KvDialog;
    // Binds the dialog to the dataset and shows it; a table error is shown
    // and nothing opens.
    virtual void otevri(Dataset* dataset, Puvod puvod) = 0;

Q_SIGNALS:
    // The dataset's records or position changed; whoever shows it redraws.
    void zmeneno();
};

// The filter dialog of a page: fills its lists from the scan dataset and
// hands the page the chosen filter with its description lines. "Zpět" and
// Esc leave the page's filter as it was.
class VyberDialog : public KvDialog
{
    Q_OBJECT
public:
    using KvDialog::KvDialog;
    virtual void otevri(Dataset* mrizka, Dataset* prohledavaci) = 0;

Q_SIGNALS:
    void vybrano(const Vyber& vyber);
};
