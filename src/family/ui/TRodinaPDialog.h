#pragma once

#include "KvDialog.h"
#include "RodinaLogika.h"

class ClenFormular;
class Dataset;

// Read-only details of the current household member; Esc or the window's
// close button closes it.
class TRodinaPDialog : public KvDialog
{
    Q_OBJECT
public:
    explicit TRodinaPDialog(QWidget* parent = nullptr);

    // Shows the member at rodina's current record (normally the home page's Table4).
    void otevri(const Dataset* rodina, Rodina::Puvod puvod = Rodina::Puvod::Domov);
    ClenFormular* formular() const { return m_formular; }

private:
    ClenFormular* m_formular;
};
