// ufrmPesquisaDeDevolucao.h - "Devoluções": the recorded customer returns, found by order number or by the
// customer's name within a period, one of them opened by the returns screen. The dialog lives with the screen and
// keeps its last results and filters between showings; the statement is PesquisaDeDevolucao_Sql.
#pragma once
#include "core/bibliotecaPesquisa.h"
#include "estoque/uPesquisaDeDevolucao.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>

namespace estoque {

class TfrmPesquisaDeDevolucao : public core::TPesquisa {
public:
    explicit TfrmPesquisaDeDevolucao(TComponent* AOwner);
    ~TfrmPesquisaDeDevolucao() override;

    TVirtualTable cdsPedi01;
    core::TListaPesquisa Lista{*this, cdsPedi01};  // after the list: the grid lets go of it first

    TEdit*& Procura = edPesquisa;
    TBitBtn*& btnBuscar = btnPesquisar;
    TBitBtn*& btnSair = btnCancelar;
    TRadioGroup* rgOpcoes;
    TPanel* PnlFiltroPeriodo;
    TDateEdit* Data1;
    TDateEdit* Data2;

    bool vLojaLogada = false;  // only the station's store; set by the caller before each showing
    TForm* vChamadoPeloForm = nullptr;
    int vHeightMax = 0;
    int vWidthMax = 0;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void rgOpcoesClick(TObject* Sender);
    void btnBuscarClick(TObject* Sender);
    void Data1KeyPress(TObject* Sender, Char& Key);
    void Data2KeyPress(TObject* Sender, Char& Key);
    void DBGrid1DblClick(TObject* Sender);
    void DBGrid1KeyPress(TObject* Sender, Char& Key);

    // A return deleted by the screen leaves the earlier results too.
    void RetirarDaLista(const std::string& pPedido);

private:
    TPesquisaDevolucaoFiltro Filtro() const;
};

} // namespace estoque
