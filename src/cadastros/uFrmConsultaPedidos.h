// uFrmConsultaPedidos.h - "Consulta pedido de  venda": the header and items of a sales order typed in or found
// through the sales-order search, and a gift receipt for it.
#pragma once
#include "core/bibliotecaPesquisa.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/DBCtrls.h"
#include <functional>
#include <string>
#include <vector>

namespace cadastros {

// Pre-sale orders ("B") are consulted too: the confirmation-by-price parameter is on, outside the profile GXQ.
bool ConsultaPedidos_TipoB();

// PEDI01.PEDIDO
inline constexpr int cPedidoTamanho = 10;

enum class TConsultaPedidosLeitura { Encontrado, NaoEncontrado, Falhou };

// The header of the sale (kind "1", and "B" with pTipoB) into pCdsPedi01 and its items (kinds "1" and "5", and
// "B") into pCdsMovi01, both emptied first; the number is bound as typed. Falhou when the header's statement
// failed (reported), the tables then stay empty.
TConsultaPedidosLeitura ConsultaPedidos_Ler(TIBCConnection& pBanco, const std::string& pPedido, bool pTipoB,
                                            TClientDataSet& pCdsPedi01, TClientDataSet& pCdsMovi01);

// What a gift receipt is printed from.
struct TConsultaPedidosPresente {
    struct TItem {
        std::string Codigo;  // product code and grade
        std::string Descricao, Referencia;
        double Qtdade = 0;
    };
    std::string Pedido, ClienteCodigo, ClienteNome, Vend01Codigo, Vend01Nome;
    std::vector<TItem> Itens;
};

// The gift receipt belongs to the sales screen, above this subsystem: it sets this at start-up. Unset, the button
// does nothing.
extern std::function<void(TForm* pDono, const TConsultaPedidosPresente& pPresente)> ConsultaPedidos_CupomPresente;

class TfrmConsultaPedidos : public core::TPesquisa {
public:
    explicit TfrmConsultaPedidos(TComponent* AOwner);
    ~TfrmConsultaPedidos() override;

    TClientDataSet cdsPedi01, cdsMovi01;
    TIBCQuery QConsulta;
    core::TListaPesquisa Lista{*this, cdsMovi01};

    TPanel *&pnlPedido = pnlPesquisa, *pnlCabecalho, *&pnlGrade = pnlGrid;
    TLabel *lblPedido, *lblItens;
    TImage *imgBarraPedido, *imgBarraBotoes;
    TEdit*& edPedido = edPesquisa;
    TBitBtn *TbPesquisar, *btnImprimirCupomPresente, *&SbSair = btnCancelar;
    std::vector<TDBEdit*> vCampos;  // the read-only edits of the header

    // Loads header and items of the number; "-1" only empties.
    void ConsultarPedido(const std::string& pPedido);
    // Data-bound edits read-only with the flag off, lookup combos enabled with it.
    void HabilitarControles(bool pHabilitar);

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void TbPesquisarClick(TObject* Sender);
    void edPedidoKeyPress(TObject* Sender, Char& Key);
    void btnImprimirCupomPresenteClick(TObject* Sender);
    void SbSairClick(TObject* Sender);
    void DBGrid1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);

private:
    void MostrarCabecalho();
};

extern TfrmConsultaPedidos* frmConsultaPedidos;

} // namespace cadastros
