#include "exchange/cabrillo_viewer.h"

namespace {

CabrilloFileViewer& Viewer()
{
    static CabrilloFileViewer viewer;
    return viewer;
}

}  // namespace

void SetCabrilloFileViewer(CabrilloFileViewer viewer) { Viewer() = std::move(viewer); }
const CabrilloFileViewer& GetCabrilloFileViewer() { return Viewer(); }
