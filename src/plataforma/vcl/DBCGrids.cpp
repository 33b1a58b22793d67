#include "plataforma/vcl/DBCGrids.h"
#include "plataforma/vcl/Ponte.h"

using namespace vcl_interno;

TDBCtrlGrid::TDBCtrlGrid(TComponent* AOwner) : TWinControl(AOwner, new Q<QWidget>())
{
    Color(clBtnFace);
    SetBounds(0, 0, 200, 216);
}
