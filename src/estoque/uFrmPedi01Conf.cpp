// uFrmPedi01Conf.cpp
#include "estoque/uFrmPedi01Conf.h"
#include "core/bibliotecaMensagens.h"

namespace estoque {

std::vector<std::string> vPedi01Conf_PedidosGravados;

bool Pedi01Conf_AbrirPedido(TForm*, const std::string&, TFrmPedi01Conf_Tipo)
{
    vPedi01Conf_PedidosGravados.clear();
    core::Msg_EmConstrucao();
    return false;
}

} // namespace estoque
