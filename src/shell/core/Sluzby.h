#pragma once

#include <QString>

#include <functional>

class QWidget;

// The person picker as the dialogs of the other modules see it. They ask
// for a name and receive it in their callback; none of them names the
// module that keeps the household.
class VyberOsoby
{
public:
    using Vlozit = std::function<void(const QString& jmeno)>;
    virtual ~VyberOsoby() = default;
    // Shows the household's names over the calling dialog, which stays
    // disabled meanwhile. The chosen name goes to vlozit; "Zpět" and Esc
    // call nothing, so the caller's field keeps what it holds.
    virtual void vyber(QWidget* volajici, Vlozit vlozit) = 0;
};

// The services the composition root hands the windows that need them.
struct Sluzby
{
    VyberOsoby* osoby = nullptr;
};
