// Turns the particles, sprites and lamp flares that a view can see into quads.
#pragma once

#include "platform/render/gl/quad_batch.h"
#include "platform/render/gl/stock_pictures.h"

namespace platform {

void AddBillboards(const View& view, const StockPictures& pictures, QuadBatch& batch);

}  // namespace platform
