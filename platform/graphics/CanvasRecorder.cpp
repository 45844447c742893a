#include "platform/graphics/CanvasRecorder.h"

#include "platform/graphics/Canvas.h"

TCanvasRecorder::TCanvasRecorder(TCanvas& canvas) : FCanvas(&canvas)
{
    if (canvas.FRecorder) canvas.FRecorder->Detach();
    canvas.FRecorder = this;
}

TCanvasRecorder::~TCanvasRecorder()
{
    if (FCanvas && FCanvas->FRecorder == this) FCanvas->FRecorder = nullptr;
}

std::vector<TCanvasRecord> TCanvasRecorder::Of(TCanvasOperation operation) const
{
    std::vector<TCanvasRecord> result;
    for (const TCanvasRecord& record : FRecords)
        if (record.Operation == operation) result.push_back(record);
    return result;
}

String TCanvasRecorder::DrawnText() const
{
    String text;
    for (const TCanvasRecord& record : FRecords)
        if (record.Operation == TCanvasOperation::TextOut || record.Operation == TCanvasOperation::TextRect)
            text += record.Text;
    return text;
}
