/*
 * Lays out a caption and an editable list in one row and passes each change of the edit text on as
 * zmeneno, whether typed, chosen or set by code.
 */
#include "TextSkupina.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "VyberovySeznam.h"

TextSkupina::TextSkupina(QWidget* parent) : QGroupBox(parent)
{
    m_seznam = VyberovySeznam::novy(this);
    m_seznam->lineEdit()->setMaxLength(50); // the width of the text fields it looks for
    auto* radek = new QHBoxLayout(this);
    radek->addWidget(new QLabel(QStringLiteral("Text"), this));
    radek->addWidget(m_seznam, 1);
    connect(m_seznam, &QComboBox::editTextChanged, this, &TextSkupina::zmeneno);
}

QString TextSkupina::text() const
{
    return m_seznam->currentText();
}
