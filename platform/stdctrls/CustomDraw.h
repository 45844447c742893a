#pragma once

#include "platform/rtl/Geometry.h"
#include "platform/ui/Messages.h"

#include <cstdint>

class TCanvas;

// The header every common-control notification starts with.
struct NMHDR {
    HWND hwndFrom { 0 };
    std::uintptr_t idFrom { 0 };
    Cardinal code { 0 };
};

// NM_CUSTOMDRAW: the control asks at each drawing stage whether its owner draws
// instead of it or as well; the answer is a set of CDRF_ flags.
constexpr Cardinal NM_CUSTOMDRAW = static_cast<Cardinal>(-12);

struct NMCUSTOMDRAW {
    NMHDR hdr;
    Cardinal dwDrawStage { 0 };
    TCanvas* hdc { nullptr };
    TRect rc;
    // Which part an item stage is about (TBCD_ for a track bar).
    std::uintptr_t dwItemSpec { 0 };
    Cardinal uItemState { 0 };
    LPARAM lItemlParam { 0 };
};

// Drawing stages.
constexpr Cardinal CDDS_PREPAINT = 0x00000001;
constexpr Cardinal CDDS_POSTPAINT = 0x00000002;
constexpr Cardinal CDDS_ITEM = 0x00010000;
constexpr Cardinal CDDS_ITEMPREPAINT = CDDS_ITEM | CDDS_PREPAINT;
constexpr Cardinal CDDS_ITEMPOSTPAINT = CDDS_ITEM | CDDS_POSTPAINT;

// Answers.
constexpr LRESULT CDRF_DODEFAULT = 0x00000000;
constexpr LRESULT CDRF_SKIPDEFAULT = 0x00000004;
constexpr LRESULT CDRF_NOTIFYPOSTPAINT = 0x00000010;
constexpr LRESULT CDRF_NOTIFYITEMDRAW = 0x00000020;

// Item states.
constexpr Cardinal CDIS_SELECTED = 0x0001;
constexpr Cardinal CDIS_DISABLED = 0x0004;
constexpr Cardinal CDIS_FOCUS = 0x0010;
