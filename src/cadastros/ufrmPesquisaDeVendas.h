// ufrmPesquisaDeVendas.h - "Pesquisa de Pedidos": order headers of PEDI01 with customer, seller, amounts and
// fiscal-document number, of the kinds that the calling screen's screen kind (shell::vPesquisa_TipoTela)
// allows; on mrOk the caller reads the current row of cdsPedi01 (or, in multi-select mode, PedidosSelecionados).
#pragma once
#include "core/bibliotecaDB.h"
#include "core/bibliotecaPesquisa.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Mask.h"
#include <string>
#include <vector>

namespace cadastros {

// The search keys, in the order of the key combo.
enum TPesquisaDeVendasChave { pvPedido, pvCliente, pvCupomFiscal };

struct TPesquisaDeVendasFiltro {
    std::string TipoTela;       // the screen kind the calling screen published
    int Chave = pvCliente;
    std::string Texto;          // as typed (upper case)
    TDateTime DataIni = 0, DataFim = 0;
    std::string Loja;           // "Selecione uma loja": the store code; empty for every store
    std::string OcultarPedido;  // an order left out; empty for none
    bool OcultarPedImp = false; // orders another order already imported are left out
    bool Pedi01TipoH = false;   // grouped sales (type H) in place of the sales they group
    bool VendaExcluirUsar = false;
    bool VerLidas = false;      // the user has the module "frmVendasAbrirEncomendasAposLida"
};

// The error strip's text of a filter that cannot be searched, empty when it can.
std::string PesquisaDeVendas_Validar(const TPesquisaDeVendasFiltro& pFiltro);

// The statement of a search, every typed value a bound parameter.
std::string PesquisaDeVendas_Sql(const TPesquisaDeVendasFiltro& pFiltro, core::TSqlParametros& pParametros);

// The fields of cdsPedi01 and its BeforePost (LIGUIDO := BRUTO + Frete - DESCONTO).
void PesquisaDeVendas_CriarTabela(TClientDataSet& pTabela);

// Runs the search on pConsulta and copies its rows into pTabela (emptied first); false when the statement
// failed (the SQL routine has shown why). The query is closed afterwards.
bool PesquisaDeVendas_Executar(TIBCQuery& pConsulta, const TPesquisaDeVendasFiltro& pFiltro, TClientDataSet& pTabela);

class TfrmPesquisaDeVendas : public core::TPesquisa {
public:
    explicit TfrmPesquisaDeVendas(TComponent* AOwner);
    ~TfrmPesquisaDeVendas() override;

    void setChamadoPeloForm(TForm* v) { vChamadoPeloForm = v; }
    void setAtualisarPesquisa(bool v) { vAtualisarPesquisa = v; }
    void setOcultarPedido(const std::string& v) { vOcultarPedido = v; }
    void setOcultarPedImp(bool v) { vOcultarPedImp = v; }
    void setPedi01TipoH(bool v) { vPedi01TipoH = v; }
    void setPedi01TipoB(bool v) { vPedi01TipoB = v; }
    void setVendaExcluirUsar(bool v) { vVendaExcluirUsar = v; }
    void setMultiSelect(bool v) { vMultiSelect = v; }

    // Preselected store (defaults to the station's store).
    std::string vLojaDefault;
    // Accepted from callers; this search does not read it.
    bool vVerTodasLojas = false;

    // The orders of the grid's selected rows, in list order (multi-select mode).
    std::vector<std::string> PedidosSelecionados();

    // PEDIDO, DATA, HORA, Modelo, PEDIDOIMP, NF, VENDEDOR, lkVend01Nome, CODFORN, NOME, BRUTO, DESCONTO, Frete,
    // LIGUIDO, LOJA, OBSP1, OBSP3, NUMNOTA, PCOMISSAO, VL_FATU, TIPO, CONDICAO, TPG.
    TClientDataSet cdsPedi01;
    core::TListaPesquisa Lista{*this, cdsPedi01};

    TLabel*& lblProcura = lblPesquisa;
    TEdit*& Procura = edPesquisa;
    TLabel* lblPeriodo;
    TDateEdit* Data1;
    TLabel* lblAte;
    TDateEdit* Data2;
    TRadioGroup* RGLoja;
    TLabel* lblLoja;
    TComboBox* ComboLOJA;
    TBitBtn* btnCancelaSemPedido;
    TMemo* Memo1;  // hidden: the last statement run
    TBitBtn*& btnSair = btnCancelar;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormKeyPress(TObject* Sender, Char& Key);
    void RGLojaClick(TObject* Sender);
    void btnPesquisarClick(TObject* Sender);
    void btnExportarClick(TObject* Sender);
    void btnSairClick(TObject* Sender);
    void DBGrid1DblClick(TObject* Sender);

    // The filter of the controls and settings as a search would use it.
    TPesquisaDeVendasFiltro Filtro() const;

private:
    void LojaMostrar();

    int vHeightMax = 0, vWidthMax = 0;
    TForm* vChamadoPeloForm = nullptr;
    bool vAtualisarPesquisa = false;
    std::string vOcultarPedido;
    bool vOcultarPedImp = false;
    bool vPedi01TipoH = false;
    bool vPedi01TipoB = false;
    bool vVendaExcluirUsar = false;
    bool vMultiSelect = false;
    TDateTime vPesqDataIni = 0, vPesqDataFim = 0;
    TIBCQuery m_consulta;
};

extern TfrmPesquisaDeVendas* frmPesquisaDeVendas;

} // namespace cadastros
