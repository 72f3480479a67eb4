// Between a Bitmap's straight alpha and the premultiplied kind, in which pictures are scaled and blended.
#pragma once

namespace mirrowen {

class Bitmap;

void premultiplyAlpha(Bitmap& picture);
void straightenAlpha(Bitmap& picture);

// The next smaller mipmap of a premultiplied picture: half as wide and as high, rounded down but at least 1, each pixel
// the mean of those it covers.
Bitmap halvedPremultiplied(const Bitmap& picture);

} // namespace mirrowen
