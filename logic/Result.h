// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a finished spin amounts to. Exactly one holds for any three reels,
// so the order they are tried in decides nothing; the odds sheets list them
// in this order.
enum class Result {
    TripleGrunos,
    TripleDovos,
    TriplePelas,
    TripleVorlas,
    TripleTuppets,
    TwoGrunos,
    TripleOgglesby,
    Loss,
};
