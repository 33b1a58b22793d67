// uFrmDespesasLoja.h - the store-expenses screen "Despesas da loja" and the plain class behind it: a small expense
// paid out of the till booked as a paid payable of PAGA01 ("L", "D"), its receipt, its deletion on the same day.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <optional>
#include <string>

namespace financeiro {

struct TDespesaLoja {
    std::string Pedido;  // empty until saved
    std::string Parcela = "001";
    std::string Loja;
    std::string CodForn;
    std::optional<int> PlanoConta;
    Currency VlDevi, VlPago;
    std::string Obs;
    std::string AmRefe = "L";
    std::string Tipo = "D";
    TDateTime Data = 0;
    int UsuarioIncl = 0;
    std::string lkForn01_Nome, lkUsuario_Nome, lkPlanoConta_Descricao;
};

// What refuses a step: the message and the field that takes the focus back.
enum class TDespesaCampo { Nenhum, Fornecedor, Valor };
struct TDespesaRecusa {
    std::string Mensagem;
    TDespesaCampo Campo = TDespesaCampo::Nenhum;
};

struct TFornecedorDespesa {
    std::string CodForn, Nome;
    std::optional<int> PlanoConta;
};

class TDespesaLojaRegras {
public:
    explicit TDespesaLojaRegras(TIBCConnection& pBanco) : m_banco(pBanco) {}

    // The expense supplier of the typed code (padded to 6 digits): SIGLA "D" and L03 null or zero.
    static std::optional<TDespesaRecusa> Fornecedor(const std::string& pCodigo, TFornecedorDespesa& pFornecedor);
    // A value typed (an empty field is none) and a supplier.
    static std::optional<TDespesaRecusa> Conferir(bool pValorPreenchido, const TDespesaLoja& pDespesa);
    // Inserts the new row as a paid expense of the business date; pDespesa gets its number.
    bool Gravar(TDespesaLoja& pDespesa, int pUsuario);
    // The row with its supplier's, user's and chart entry's names; false without one.
    bool Abrir(const std::string& pPedido, const std::string& pParcela, TDespesaLoja& pDespesa);
    // Only a store expense of the business date may be deleted, paid or not.
    static std::optional<TDespesaRecusa> ConferirExclusao(const TDespesaLoja* pDespesa, TDateTime pDataHoje);
    // The row deleted and its history stamped with the user, the business date and the time, together.
    bool Excluir(const TDespesaLoja& pDespesa, int pUsuario, TDateTime pDataHoje);

private:
    TIBCConnection& m_banco;
};

// The receipt's text in the receipt markup, pLargura characters wide.
std::string DespesaLoja_Comprovante(TForm* pForm, const TDespesaLoja& pDespesa, const std::string& pUsuarioNome,
                                    int pLargura);
// Printed on an NFC-e or SAT station (never with a fiscal printer) for a value above zero, again until the
// cashier says it came out; false when printing failed.
bool DespesaLoja_Imprimir(TForm* pForm, const TDespesaLoja& pDespesa, const std::string& pUsuarioNome,
                          bool pImprimir);

class TFrmDespesasLoja : public TForm {
public:
    explicit TFrmDespesasLoja(TComponent* AOwner);
    ~TFrmDespesasLoja() override;

    // Opens the screen modally over the calling form when the user has the right "Paga01DespesasDaLoja" or a
    // supervisor authorises it.
    static void Abrir(TForm* pChamadoPeloForm);

    TPanel* pnlMenu;
    TSpeedButton* btnNovo;
    TSpeedButton* btnPesquisar;
    TSpeedButton* btnExcluir;
    TSpeedButton* btnImprimir;
    TSpeedButton* btnGravar;
    TSpeedButton* btnCancelar;
    TSpeedButton* btnSair;
    TPanel* pnlDados;
    TLabel* lblOperador;
    TLabel* lblLoja;
    TComboBox* cbLoja;
    TEdit* edtPedido;
    TEdit* edtParcela;
    TEdit* edtData;
    TEdit* edtCodForn;
    TSpeedButton* btnFornecedor;
    TEdit* edtFornNome;
    TEdit* edtPlanoConta;
    TSpeedButton* btnPlanoConta;
    TEdit* edtPlanoDescricao;
    TEdit* edtValor;  // blank until a value is typed
    TEdit* edtObs;

    int pCodUsuario = 0;
    std::string pUsuario_Nome;
    bool vDespesaLoja_Imprimir = true;
    TForm* pChamadoPeloForm = nullptr;

    TDespesaLoja vDespesa;
    bool vMostrando = false, vEditando = false;

    void setCodUsuario(int pCodigo);
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void FormKeyPress(TObject* Sender, Char& Key);
    void btnNovoClick(TObject* Sender);
    void btnGravarClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);
    void btnPesquisarClick(TObject* Sender);
    void btnExcluirClick(TObject* Sender);
    void btnImprimirClick(TObject* Sender);
    void btnFornecedorClick(TObject* Sender);
    void btnPlanoContaClick(TObject* Sender);
    // Leaving the supplier field: false when refused (the focus back on it).
    bool ValidaFornecedor();
    bool ValidaPlanoConta();
    void AbrirDespesa(const std::string& pPedido, const std::string& pParcela);
    void AtualizaBotoes();
    void ImprimirDespesa();

private:
    void Mostrar();
    bool m_validando = false;
};

extern TFrmDespesasLoja* FrmDespesasLoja;

} // namespace financeiro
