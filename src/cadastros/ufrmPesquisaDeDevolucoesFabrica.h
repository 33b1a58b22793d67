// ufrmPesquisaDeDevolucoesFabrica.h - the returns of goods to suppliers (PEDI01 type "6") or, in the second mode,
// the adjustment notes issued without stock movement (type "n"), with supplier, invoice, CFOP, values and operator;
// the caller reads Pedido of the current row of cdsPedi01.
#pragma once
#include "cadastros/FiltroLojaCfop.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaPesquisa.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/Mask.h"
#include <string>
#include <vector>

namespace cadastros {

enum TFrmDevolucaoParaFabrica_Modulo { ModDevolucaoParaFabrica, ModNotaSemBaixaEstoque };
// The search keys, in the combo's order.
enum TDevolucoesFabricaOpcao { dfPedido, dfFornecedor, dfNota };
enum TDevolucoesFabricaIntervalo { dfEntre, dfIgualA, dfAPartirDe };

// The documents' type of a module ("6" or "n").
std::string DevolucoesFabrica_Tipo(TFrmDevolucaoParaFabrica_Modulo pModulo);

struct TDevolucoesFabricaFiltro {
    std::string Tipo = "6";
    bool MostrarSoNFe = false;
    std::string Loja, CodForn;  // the caller's fixed filters
    TDevolucoesFabricaOpcao Opcao = dfPedido;
    std::string Texto;
    bool FiltroData = true;
    TDevolucoesFabricaIntervalo Intervalo = dfEntre;
    TDateTime Data1 = 0, Data2 = 0;
    bool NfCom = true, NfSem = true;
    std::string NotaIni, NotaFim;
    std::vector<std::string> Cfops, Lojas;
};

// The refusal of a filter in the system's words; empty when it may run.
std::string DevolucoesFabrica_Validar(const TDevolucoesFabricaFiltro& pFiltro);
// The search statement; every typed and chosen value bound. Neither "com" nor "sem" counts as "sem".
std::string DevolucoesFabrica_Sql(const TDevolucoesFabricaFiltro& pFiltro, core::TSqlParametros& pParametros);
// A CNPJ of 14 digits or a CPF of 11 with its mask; any other text as it is.
std::string DevolucoesFabrica_Documento(const std::string& pTexto);
void DevolucoesFabrica_CriarTabela(TClientDataSet& pTabela);

class TfrmPesquisaDeDevolucoesFabrica : public core::TPesquisa {
public:
    explicit TfrmPesquisaDeDevolucoesFabrica(TComponent* AOwner);
    ~TfrmPesquisaDeDevolucoesFabrica() override;

    void setModulo(TFrmDevolucaoParaFabrica_Modulo v) { vModulo = v; }
    void SetMostrarSoNFe(bool v) { vMostrarSoNFe = v; }
    void SetLoja(const std::string& v) { vLoja = v; }
    void SetCodForn(const std::string& v) { vCodForn = v; }

    TIBCQuery QConsulta;
    TClientDataSet cdsPedi01;

    core::TListaPesquisa Lista{*this, cdsPedi01};

    TBitBtn*& btnSair = btnCancelar;
    TPanel*& pnlCabecalho = pnlPesquisa;
    TEdit*& Procura = edPesquisa;
    TLabel* LblLoja;
    TLabel* lbllojas;
    TLabel* lblestoque;
    TSpeedButton* btnFiltroLoja;
    TSpeedButton* btnFiltroLojaApagar;
    TPanel* PnlFiltro;
    TCheckBox* cbFiltroData;
    TCheckBox* cbFiltroNfCom;
    TCheckBox* cbFiltroNfSem;
    TCheckBox* cbFiltroCFOP;
    TPanel* pnlAdicional;
    TPanel* pnlPeriodo;
    TComboBox* cbFiltroDataIntevaloTipo;
    TDateEdit* Data1;
    TLabel* lblAte;
    TDateEdit* Data2;
    TPanel* pnlNotas;
    TEdit* EdtNotaIni;
    TEdit* EdtNotaFim;
    TPanel* pnlCfop;
    TLabel* lblFiltroCfop;
    TLabel* lblGradeDetalhe;
    TLabel* LblFiltroCfops;
    TSpeedButton* BtnGrades;
    TSpeedButton* BtnApagarGrades;
    TEdit* edtSumVlFatu;
    TLabel* LblRegistros;

    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void LayoutFiltros();
    void Data1Exit(TObject* Sender);
    void btnFiltroLojaClick(TObject* Sender);
    void btnFiltroLojaApagarClick(TObject* Sender);
    void BtnGradesClick(TObject* Sender);
    void BtnApagarGradesClick(TObject* Sender);
    void DBGrid1DblClick(TObject* Sender);

    // The search (Enter in Procura); false when refused.
    bool Pesquisar();
    TDevolucoesFabricaFiltro Filtro() const;
    // The sum of Vl_Fatu of the listed rows.
    double Total() const { return vTotal; }

private:
    bool Executar(const std::string& pSql, const core::TSqlParametros& pParametros);
    void cdsPedi01BeforePost(TDataSet& DataSet);

    TFrmDevolucaoParaFabrica_Modulo vModulo = ModDevolucaoParaFabrica;
    std::string vModulo_Tipo = "6", vModulo_TipoDel = "Q";
    bool vMostrarSoNFe = false;
    std::string vLoja, vCodForn;
    std::string vQryPedi01Ultima;
    core::TSqlParametros vParPedi01Ultima;
    TFiltroLojaCfop vFiltros;
    double vTotal = 0;
    bool m_chavePosta = false;  // the key was set at the first show
};

extern TfrmPesquisaDeDevolucoesFabrica* frmPesquisaDeDevolucoesFabrica;

} // namespace cadastros
