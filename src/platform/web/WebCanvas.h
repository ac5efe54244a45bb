// WebCanvas: the drawing functions the page's script (web/library.js) gives the module, over a 2D
// canvas. Coordinates are canvas pixels, colours 0–1 floats, angles degrees clockwise on screen;
// pictures are named by ids that paw_sprite_id hands out.
#pragma once

extern "C" {

/// Writes the canvas's width and height in device pixels.
void paw_canvas_size(float* out2);
/// Clears the canvas to the colour and drops every clip and transform.
void paw_begin(float r, float g, float b, float a);

/// The id of a picture: a sprite name (sprites/<name>.png) or a content path ending in ".png";
/// −1 when there is none. The same name answers the same id.
int paw_sprite_id(const char* name);
/// 1 with the picture's size in its own pixels written to out2, or 0 for an unknown id.
int paw_sprite_size(int id, float* out2);
/// Draws a picture into the box of w × h whose point (pivotX, pivotY) (fractions of the box) lands
/// on (x, y), turned about it; flips mirror it inside its box. The colour multiplies its pixels
/// (white draws it as it is). The source rectangle is in fractions of the picture, before flipping.
void paw_draw_sprite(int id, float x, float y, float w, float h, float pivotX, float pivotY, float angle, int flipX,
                     int flipY, float r, float g, float b, float a, float srcX, float srcY, float srcW, float srcH);
/// A filled rectangle (0), ellipse (1) or rounded rectangle (2, corners of `radius` pixels) placed
/// as a sprite is.
void paw_draw_shape(int kind, float x, float y, float w, float h, float pivotX, float pivotY, float angle, float radius,
                    float r, float g, float b, float a);
/// Text (lines split at '\n') vertically centred on y; align 0 left of x, 1 centred on it, 2 right of it.
void paw_draw_text(const char* utf8, float x, float y, float pixelSize, int align, int bold, float r, float g, float b,
                   float a);
/// Writes the width and height the text would take.
void paw_measure_text(const char* utf8, float pixelSize, int bold, float* out2);
/// Triangles (each three indices, or each three vertices when there are none); 8 floats per vertex:
/// x, y, u, v, r, g, b, a. Id −1 fills them with the vertices' colour.
void paw_draw_geometry(int id, const float* vertices, int count, const int* indices, int indexCount);
/// Limits drawing to the rectangle, intersected with the clips pushed before, until paw_pop_clip.
void paw_push_clip(float x, float y, float w, float h);
void paw_pop_clip();

}  // extern "C"
