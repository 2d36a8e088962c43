// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing: a context that fills and frames rectangles, draws lines, text and icons, over an
// off-screen Surface or over a window while it paints. Coordinates are logical pixels; on a
// 2x screen the platform draws at the finer resolution underneath.
//
// The board is drawn whole into a Surface and then shown in one block:
//     ui::Surface surface(394, 406);
//     ui::DrawContext& dc = surface.Context();
//     dc.FillRect({0, 0, 394, 406}, ui::Brush{0xBFBFBF});
//     ...
//     surface.CopyTo(mainDialog, 0, 0);

#include <memory>
#include <string>

#include "platform/Geometry.h"

namespace ui {

class Dialog;

struct Brush {
    Colour colour;  // solid brush
};

struct Pen {
    Colour colour;
    int width = 1;  // solid pen
};

// A font made from a description: face, cell height and average character width in pixels
// (0 for the face's natural width), weight 100..900 (400 normal, 700 bold).
struct Font {
    std::string face;
    int height = 13;
    int width = 0;
    int weight = 400;
    bool italic = false;
};

class DrawContext {
public:
    DrawContext(const DrawContext&) = delete;
    DrawContext& operator=(const DrawContext&) = delete;
    ~DrawContext();

    // Fills the rectangle (right and bottom exclusive).
    void FillRect(const Rect& r, const Brush& brush);
    // A one-pixel frame on the outermost pixels of the rectangle (on a finer screen as many
    // device pixels as one logical pixel spans, rounded, on each side alike).
    void FrameRect(const Rect& r, const Brush& brush);
    // A dotted focus frame on the outermost pixels of the rectangle.
    void DrawFocusRect(const Rect& r);

    // Lines: the current position moves to the end point; the end point itself is not drawn.
    void SelectPen(const Pen& pen);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // A straight line of the selected pen's colour to x, y (the end point left out), one device
    // pixel wide and `across` device pixels below it (horizontal) or right of it (vertical):
    // lines drawn side by side this way stay side by side and fine on any screen. At 100 % it
    // is the one-pixel line at y + across (x + across).
    void HairlineTo(int x, int y, int across = 0);

    // Text is anchored at the top-left corner of its cell. With an opaque background (the
    // default) the cell is filled with the background colour first.
    void SelectFont(const Font& font);
    void SetTextColour(Colour c);           // default black
    void SetBackgroundColour(Colour c);     // default white
    void SetBackgroundOpaque(bool opaque);  // default true
    void TextOut(int x, int y, const std::string& utf8);
    // Width and height of the text's cell in the selected font.
    Size TextExtent(const std::string& utf8);

    // The 32 x 32 icon `iconId` with its top-left corner at x, y; transparent parts stay.
    void DrawIcon(int x, int y, int iconId);

    struct Impl;
    explicit DrawContext(std::unique_ptr<Impl> impl);
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

// An off-screen image of a fixed logical size with its drawing context.
class Surface {
public:
    Surface(int width, int height);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    DrawContext& Context();

    // Shows the whole image in the dialog's client area with its top-left corner at x, y, at
    // once and in one block. The dialog keeps showing it until the next copy.
    void CopyTo(Dialog& dialog, int x, int y);

    // The colour of one logical pixel (for tests).
    Colour PixelAt(int x, int y) const;

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace ui
