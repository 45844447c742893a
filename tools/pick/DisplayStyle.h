#pragma once

// What an item or a value shows: its caption, id string or id, each with or
// without its glyph or picture.
enum TDisplayStyle {
    dsCaption,
    dsGlyph,
    dsCaptionGlyph,
    dsIdStr,
    dsIdStrGlyph,
    dsId,
    dsIdGlyph,
    dsPicture,
    dsCaptionPicture,
    dsIdStrPicture,
    dsIdPicture,
};

// Which text of a lookup item a pick returns.
enum TReturnStr { rsCaption, rsHint, rsId, rsIdStr, rsNo };
