// bibliotecaExcel.cpp
#include "core/bibliotecaExcel.h"
#include "core/bibliotecaMensagens.h"

namespace core {

// No workbook writer yet: every export ends at the opening with its message.
bool Excel_Abre()
{
    Msg_Erro("Versão do Ms-Excel\r\nIncompatível", 500, 220);
    return false;
}

bool Excel_ExportaVirtualTable(int, int, TVirtualTable&, bool, bool)
{
    return false;
}

bool Excel_Mostra(bool)
{
    return false;
}

} // namespace core
