// SPDX-License-Identifier: GPL-2.0-or-later
// The fair floor: the main window's controls as stock Qt widgets, for comparing resizes and repaints.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include <array>
#include <cstddef>

#include "font_realiser.h"
#include "main_form_layout.h"
#include "qt_colour.h"
#include "scaling.h"

namespace tarvelo::bench {

// A plain widget that fills its rectangle or its ellipse, and dots its
// outline where a band is absent.
class FormaPiena : public QWidget {
public:
    FormaPiena(bool ellisse, const BandLook& aspetto, QWidget* parent)
        : QWidget(parent), ellisse_(ellisse), aspetto_(aspetto) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(Qt::NoPen);
        if (aspetto_.solid) {
            p.setBrush(Colore(aspetto_.fill));
            if (ellisse_) {
                p.setRenderHint(QPainter::Antialiasing);
                p.drawEllipse(QRectF(rect()));
            } else {
                p.fillRect(rect(), Colore(aspetto_.fill));
            }
        }
        if (aspetto_.dotted) {
            p.setPen(QPen(Qt::black, 0, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }

private:
    bool ellisse_;
    BandLook aspetto_;
};

// Two stock arrow buttons, one above the other.
class FrecceSemplici : public QWidget {
public:
    explicit FrecceSemplici(QWidget* parent)
        : QWidget(parent), su_(new QToolButton(this)), giu_(new QToolButton(this)) {
        su_->setArrowType(Qt::UpArrow);
        giu_->setArrowType(Qt::DownArrow);
    }

protected:
    void resizeEvent(QResizeEvent*) override {
        const int meta = height() / 2;
        su_->setGeometry(0, 0, width(), meta);
        giu_->setGeometry(0, meta, width(), height() - meta);
    }

private:
    QToolButton* su_;
    QToolButton* giu_;
};

// The client area: the same 25 rectangles, texts and scaled fonts as the
// main window's, through the same scaling and font realiser, and nothing of
// the window's own behaviour.
class ClientEquo : public QWidget {
public:
    explicit ClientEquo(QWidget* parent) : QWidget(parent) {
        static constexpr std::array<const char*, 3> TestiCampi{"1.0 \u03A9", "20%", ""};
        for (std::size_t i = 0; i < TabellaControlli.size(); ++i) {
            const DescrizioneControllo& d = TabellaControlli[i];
            const auto k = static_cast<std::size_t>(d.indice);
            QWidget* w = nullptr;
            switch (d.tipo) {
                case TipoControllo::Rettangolo:
                case TipoControllo::Ellisse:
                    w = new FormaPiena(d.tipo == TipoControllo::Ellisse, BandLook::Present(d.colore), this);
                    break;
                case TipoControllo::Banda: w = new FormaPiena(false, AspettiIniziali[k], this); break;
                case TipoControllo::Etichetta: {
                    auto* l = new QLabel(QString::fromUtf8(d.testo), this);
                    l->setAlignment(Qt::AlignCenter);
                    w = etichette_[k] = l;
                    break;
                }
                case TipoControllo::Pulsante: w = new QPushButton(QString::fromUtf8(d.testo), this); break;
                case TipoControllo::Campo: w = campi_[k] = new QLineEdit(QString::fromUtf8(TestiCampi[k]), this); break;
                case TipoControllo::Frecce: w = spin_[k] = new FrecceSemplici(this); break;
            }
            controlli_[i] = w;
        }
        controlli_.front()->hide();  // as the main window's first shape
    }

protected:
    // The main window's own arithmetic: fonts, rectangles, and the edits'
    // room for text left of the arrows.
    void resizeEvent(QResizeEvent*) override {
        const auto specifiche = FontPerClient(size());
        const auto font = [&](FontScalato f) { return font_.Realizza(specifiche[static_cast<std::size_t>(f)]); };
        campi_[0]->setFont(font(FontScalato::Value));
        setFont(font(FontScalato::Finestra));
        campi_[1]->setFont(font(FontScalato::Toll));
        campi_[2]->setFont(font(FontScalato::CoeffT));
        etichette_[2]->setFont(font(FontScalato::Label1));
        etichette_[0]->setFont(font(FontScalato::Label2));
        etichette_[1]->setFont(font(FontScalato::Label3));
        for (std::size_t i = 0; i < controlli_.size(); ++i) {
            controlli_[i]->setGeometry(Scala(RettangoliProgetto[i], size()));
        }
        for (std::size_t e = 0; e < campi_.size(); ++e) {
            const QRect campo = campi_[e]->geometry();
            const QRect frecce = spin_[static_cast<std::size_t>(SpinDelCampo[e])]->geometry();
            campi_[e]->setTextMargins(0, 0, campo.intersects(frecce) ? campo.right() - frecce.left() + 1 : 0, 0);
        }
    }

private:
    std::array<QWidget*, NumeroControlli> controlli_{};
    std::array<QLabel*, 3> etichette_{};
    std::array<QLineEdit*, 3> campi_{};
    std::array<QWidget*, 3> spin_{};
    FontRealiser font_;
};

// The fair floor's window, with the main window's menu titles.
struct FinestraEqua {
    QMainWindow w;
    ClientEquo* client = new ClientEquo(&w);

    FinestraEqua() {
        w.setCentralWidget(client);
        for (const char* titolo : {"&File", "&Standard", "&Opzioni", "&Aiuto"}) {
            w.menuBar()->addMenu(QString::fromLatin1(titolo))->addAction(QStringLiteral("Voce"));
        }
        client->resize(ClientProgetto);
    }
};

}  // namespace tarvelo::bench
