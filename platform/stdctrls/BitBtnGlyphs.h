#pragma once

class TBitmap;

// The pictures the bitmap button's kinds show, drawn pixel by pixel: a green
// check, a red cross, a blue question mark and a door. Each is 16 x 16 with a
// transparent fuchsia background.
enum class TBitBtnGlyph { None, Check, Cross, Question, Door };

// The shared picture, made at first use; nullptr for None.
const TBitmap* BitBtnGlyph(TBitBtnGlyph glyph);
