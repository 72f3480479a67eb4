// Between a Bitmap's straight alpha and the premultiplied kind, in which pictures are scaled and blended.
#pragma once

namespace mirrowen {

class Bitmap;

void premultiplyAlpha(Bitmap& picture);
void straightenAlpha(Bitmap& picture);

} // namespace mirrowen
