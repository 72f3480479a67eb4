// Power, energy and speed, each with an arrow and an amount when it is about to change. It takes no touches.
// The row has its own strip of 380 x 42 with the three icons. The column is bare: three lines, 26 apart.
#pragma once

#include "game/gameManager/tables/Stats.h"
#include "game/objects/Mark.h"
#include "game/objects/NumObj.h"

namespace mirrowen {

class StatusObj : public Node {
public:
    enum Type { TYPE_ROW, TYPE_COL };

    explicit StatusObj(Type type = TYPE_ROW);

    void init(const Stats& values); // and hides the differences
    void initSub(const Stats& differences);

private:
    struct Line {
        void showValue(int number) const;
        void showDifference(int difference) const;

        Ref<NumObj> value;
        Ref<Mark> arrow;
        Ref<NumObj> increase;
        Ref<NumObj> decrease;
    };

    Line addLine(Point value, Point arrow, Point amount);

    Line power_;
    Line energy_;
    Line speed_;
};

} // namespace mirrowen
