#pragma once
#include "platform/core/color.h"

// The interface's colours, named once. Layouts take every colour from here; a sprite's fallback
// colour (drawn only while its picture is missing) is the colour the picture mostly is.
struct Palette {
    // Text
    static constexpr eng::Color INK = eng::Color::Hex(0x2b2233);        // text on paper and on light skies
    static constexpr eng::Color ON_COLOUR = eng::Color::white();        // text on buttons, ribbons and dark plates
    static constexpr eng::Color HEADING_GOLD = eng::Color::Hex(0xffd54a);  // a heading over the dimmed game
    static constexpr eng::Color VIOLET = eng::Color::Hex(0x6f42d8);     // headings on paper: "locked", the loading title
    static constexpr eng::Color CLAIM_GREEN = eng::Color::Hex(0x2e7d44);  // "CLAIM" over a row's badge
    static constexpr eng::Color SAND = eng::Color::Hex(0xffe3b8);       // light text on the tutorial's shade

    // Surfaces
    static constexpr eng::Color PAPER = eng::Color::Hex(0xfff4e0);      // a popup's card
    static constexpr eng::Color SHEET = eng::Color::Hex(0xfff8ee);      // the collection's sheet, the loading card
    static constexpr eng::Color ROW = eng::Color::white();              // a list row, an item frame
    static constexpr eng::Color PLATE = eng::Color::Hex(0xfff8ee, 0.9f);  // behind a caption over the street
    static constexpr eng::Color DARK_PLATE = eng::Color::Hex(0x2b2233, 0.88f);  // a banner or message over the game
    static constexpr eng::Color BAR_DARK{0.16f, 0.14f, 0.22f, 0.85f};  // the top bar's plates
    static constexpr eng::Color DIM{0, 0, 0, 0.65f};               // the backdrop behind a popup
    static constexpr eng::Color DIM_PAUSE{0, 0, 0, 0.55f};
    static constexpr eng::Color DIM_DEEP{0.05f, 0.03f, 0.1f, 0.85f};  // the gift opening
    static constexpr eng::Color SHADE{0.13f, 0.11f, 0.16f, 0.45f};  // the tutorial's shade
    static constexpr eng::Color CLEAR{0, 0, 0, 0};                 // a hit area without a look

    // Buttons and marks
    static constexpr eng::Color GREEN = eng::Color::Hex(0x3fcf6a);      // the main action, bars' fill, "on"
    static constexpr eng::Color YELLOW = eng::Color::Hex(0xffc93f);     // the plain claim, buy, advertisement badge
    static constexpr eng::Color BLUE = eng::Color::Hex(0x4fa8ff);       // second actions, level badges
    static constexpr eng::Color RED = eng::Color::Hex(0xff5a5a);        // close
    static constexpr eng::Color MARK_RED = eng::Color::Hex(0xee3833);   // "something new here"
    static constexpr eng::Color GREY = eng::Color::Hex(0x9aa7b8);       // "off"
    static constexpr eng::Color COIN = eng::Color::Hex(0xffcf2f);
    static constexpr eng::Color STAR = eng::Color::Hex(0xffd23f);

    // Titles, bars, placeholders
    static constexpr eng::Color RIBBON = eng::Color::Hex(0xbf962f);     // a win or gift title
    static constexpr eng::Color RIBBON_LOSE = eng::Color::Hex(0x6a7384);
    static constexpr eng::Color HEADER_PINK = eng::Color::Hex(0xff7a94);  // a small popup's header, the music icon
    static constexpr eng::Color BAR_TRACK = eng::Color::Hex(0x5b4e72);
    static constexpr eng::Color RING_TRACK{0.4f, 0.35f, 0.45f, 0.35f};
    static constexpr eng::Color RING_FILL = eng::Color::Hex(0x43b581);
    static constexpr eng::Color GIFT = eng::Color::Hex(0xd9c7ff);       // an item's icon until it is known
    static constexpr eng::Color ICON_FRAME = eng::Color::Hex(0xf1e4ff);
    static constexpr eng::Color TAB = eng::Color::Hex(0xc9b8ea);
    static constexpr eng::Color TAB_ICON = eng::Color::Hex(0xffe9c7);
    static constexpr eng::Color GLOW{1, 0.9f, 0.55f, 0.55f};        // rays behind an item
    static constexpr eng::Color GLOW_BRIGHT{1, 0.92f, 0.5f, 0.95f};
    static constexpr eng::Color COUNTER = eng::Color::Hex(0xc98a4b);    // the store's counter
    static constexpr eng::Color LOADING_CAT = eng::Color::Hex(0xff9e4f);
    static constexpr eng::Color PAWS{1, 1, 1, 0.06f};              // the paws drifting on a backdrop
};
