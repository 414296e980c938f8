#include "LiftEnds.h"

#include "Translate.h"

#include <cmath>

std::string_view LiftEndName(LiftEnd end)
{
    return end == LiftEnd::Destination ? "destination" : "origin";
}

std::string LiftEndTitle(LiftEnd end)
{
    return end == LiftEnd::Destination ? Tr("LiftEnds", "Destination") : Tr("LiftEnds", "Origin");
}

TLiftTask AtDestination(const TLiftTask& task, const LiftDestination& destination)
{
    TLiftTask end = task;
    end.H = destination.H;
    end.V = destination.V;
    end.A = destination.A;
    ComputeLimit(end);
    return end;
}

LiftEnd GoverningEnd(const TLiftTask& origin, const TLiftTask& destination, bool significantControl)
{
    // The load is shared, so the greater index is the lower limit; a tie stays at the origin,
    // and so does a limit that is not a number.
    if (significantControl && origin.Model1991 && destination.Limit < origin.Limit)
        return LiftEnd::Destination;
    return LiftEnd::Origin;
}

ComputedEnds ComputeEnds(const TLiftTask& task, const TaskEnds& ends)
{
    ComputedEnds computed;
    computed.Origin = task;
    ComputeLimit(computed.Origin);
    computed.SignificantControl = ends.SignificantControl;
    if (ends.Destination) {
        computed.Destination = AtDestination(task, *ends.Destination);
        computed.Governing
            = GoverningEnd(computed.Origin, *computed.Destination, ends.SignificantControl);
    }
    return computed;
}

double TravelBetweenEnds(double vOrigin, double vDestination)
{
    return std::fabs(vDestination - vOrigin);
}
