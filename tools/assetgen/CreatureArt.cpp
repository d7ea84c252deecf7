// SPDX-License-Identifier: GPL-3.0-or-later

#include "CreatureArt.h"

namespace CreatureArt {

void paint(QPainter &painter, SymbolCode creature)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    switch (creature) {
    case SymbolCode::Gruno: paintGruno(painter); break;
    case SymbolCode::Dovo: paintDovo(painter); break;
    case SymbolCode::Pela: paintPela(painter); break;
    case SymbolCode::Vorla: paintVorla(painter); break;
    case SymbolCode::Tuppet: paintTuppet(painter); break;
    case SymbolCode::Ogglesby: paintOgglesby(painter); break;
    case SymbolCode::None: break;
    }
    painter.restore();
}

} // namespace CreatureArt
