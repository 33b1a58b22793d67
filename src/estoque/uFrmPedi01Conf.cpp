// uFrmPedi01Conf.cpp
#include "estoque/uFrmPedi01Conf.h"
#include "core/bibliotecaMensagens.h"

namespace estoque {

TFrmPedi01Conf* FrmPedi01Conf = nullptr;
std::vector<std::string> vPedi01Conf_PedidosGravados;

TFrmPedi01Conf::TFrmPedi01Conf(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmPedi01Conf");
    Caption("Conferência de Mercadorias");
}

TFrmPedi01Conf::~TFrmPedi01Conf()
{
    if (FrmPedi01Conf == this)
        FrmPedi01Conf = nullptr;
}

void TFrmPedi01Conf::FormShow(TObject*) {}
void TFrmPedi01Conf::FormCloseQuery(TObject*, bool&) {}
void TFrmPedi01Conf::CarregarConferencia() {}
void TFrmPedi01Conf::edProdutoKeyPress(TObject*, Char&) {}
void TFrmPedi01Conf::edProdutoKeyDown(TObject*, Word&, TShiftState) {}
void TFrmPedi01Conf::edtLocateRefeKeyUp(TObject*, Word&, TShiftState) {}
void TFrmPedi01Conf::BtnOkClick(TObject*) {}
void TFrmPedi01Conf::BtnCancelarClick(TObject*) {}
void TFrmPedi01Conf::BtnLimparClick(TObject*) {}
void TFrmPedi01Conf::DBGrid1KeyDown(TObject*, Word&, TShiftState) {}
void TFrmPedi01Conf::DBGrid1CellClick(TColumn*) {}
void TFrmPedi01Conf::DBGrid1DrawColumnCell(TObject*, int, TColumn*, TGridDrawState, TColor&, TColor&) {}
bool TFrmPedi01Conf::ConferenciaIncompleta(bool) { return false; }
bool TFrmPedi01Conf::VerificarDiferencas(bool) { return false; }
void TFrmPedi01Conf::TotaisMostrar() {}
void TFrmPedi01Conf::ProdutoCores() {}
void TFrmPedi01Conf::ContarTexto() {}

bool Pedi01Conf_Abrir(TForm*, const std::vector<std::string>&, TFrmPedi01Conf_Tipo)
{
    vPedi01Conf_PedidosGravados.clear();
    core::Msg_EmConstrucao();
    return false;
}

bool Pedi01Conf_AbrirPedido(TForm* pChamadoPeloForm, const std::string& pPedido, TFrmPedi01Conf_Tipo pTipo)
{
    return Pedi01Conf_Abrir(pChamadoPeloForm, {pPedido}, pTipo);
}

} // namespace estoque
