// uFrmFundoDeCaixa.h - the cash-float screen "Fundo de Caixa" and the plain class behind it: the day's "G" row of
// PEDI01 per date, store and operator, its supply registered on the fiscal printer or a receipt.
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
#include <vector>

namespace financeiro {

class TfrmPesquisaDeFundoDeCaixa;

// The float row as the screen writes it.
struct TFundoDeCaixa {
    std::string Pedido;  // empty until the new row is saved
    std::string Tipo = "G";
    TDateTime Data = 0;
    TDateTime DtaFatu = 0;
    std::string Cpf;  // the time the row was started, "hh:mm:ss"
    std::string Loja;
    std::string Operador;
    std::string LkOperador;  // USUARIO.NOME of the operator
    Currency VlFatu, Bruto, Retiradas;
    std::optional<std::string> PedidoOrigem;  // set when the day is closed
};

// A box the form shows: its text and size.
struct TFundoDeCaixaAviso {
    std::string Texto;
    core::TCaixa Caixa;
};

// What the preparation of a new float found.
struct TFundoDeCaixaPreparo {
    bool Permitido = false;
    std::string Operador;
    Currency Transportado;
    std::string Existente;  // the order number of a float already there
    std::vector<TFundoDeCaixaAviso> Avisos;
};

enum class TFundoDeCaixaGravacao {
    Gravado,       // the row written and the money registered
    FalhaFiscal,   // the row written, the X reading or the supply failed (its box already shown, or Mensagem)
    JaCadastrado,  // another station saved the float of the same date, store and operator first
    NaoGravado     // nothing written; Mensagem says why when the database refused
};

// The search of earlier floats: by order number (0) or operator name (1).
struct TFundoDeCaixaFiltro {
    int Chave = 1;
    std::string Texto;
    TDateTime Inicio = 0;
    std::optional<std::string> Loja;  // only the store's floats
};

struct TFundoDeCaixaLinha {
    std::string Pedido, Tipo, Loja, Operador, Nome;
    TDateTime Data = 0;
    Currency VlFatu, Retiradas;
};

inline constexpr const char* kFundoDeCaixaJaCadastrado = "Fundo de caixa já cadastrado,\r\nnão é possível alterar!";
// A float is money in the drawer: a negative one is a typing error, refused before anything is written.
inline constexpr const char* kFundoDeCaixaNegativo = "O valor do fundo de caixa não pode ser negativo!";
inline constexpr core::TCaixa cFundoDeCaixaJaCadastrado{180, 220};

class TFundoDeCaixaRegras {
public:
    explicit TFundoDeCaixaRegras(TIBCConnection& pBanco) : m_banco(pBanco) {}

    // Profile KZQ or the parameter ReservarFundoDeCaixaParaDiaSeguinte.
    static bool RegraDeReserva();
    // The "G" row of the order number; false without one.
    bool Carregar(const std::string& pPedido, TFundoDeCaixa& pFundo);
    // The order number of the float of the date, store and operator; empty without one.
    std::string FundoDeCaixa_Localizar(TDateTime pData, const std::string& pLoja, const std::string& pOperador);
    // Under the reserve rule, the message of a float of that date, store and operator already closed.
    std::optional<TFundoDeCaixaAviso> FundoDeCaixa_DiaFechado(TDateTime pData, const std::string& pLoja,
                                                              const std::string& pOperador);
    // Under the reserve rule, what the store's latest earlier day kept for today; pAviso when none was closed.
    Currency FundoDeCaixa_ValorTransportado(TDateTime pData, const std::string& pLoja, const std::string& pOperador,
                                            std::optional<TFundoDeCaixaAviso>& pAviso);
    // The operator of any float of the store on that day; empty without one.
    std::string OperadorDaLoja(TDateTime pData, const std::string& pLoja);
    // The checks before a new float of the business date at the station's store; the receipt printer's drawer
    // opens in every outcome.
    TFundoDeCaixaPreparo FundoDeCaixa_PrepararNovo(TForm* pForm);
    // The new row the preparation allows, started now.
    static TFundoDeCaixa Novo(const TFundoDeCaixaPreparo& pPreparo);
    // Writes the row (a new one draws its number; a second save updates it) and registers the money: X reading
    // on the simplified screen, supply on the printer or a receipt, the PAF-ECF record. pFundo.Pedido is kept
    // once written.
    TFundoDeCaixaGravacao Gravar(TForm* pForm, TFundoDeCaixa& pFundo, std::string& pMensagem);
    // The supply receipt or operation of a loaded float again; true without an amount to register.
    static bool Reimprimir(TForm* pForm, const TFundoDeCaixa& pFundo);
    // The floats of the filter, the latest date first.
    bool Pesquisar(const TFundoDeCaixaFiltro& pFiltro, std::vector<TFundoDeCaixaLinha>& pLinhas);

private:
    bool Escrever(TFundoDeCaixa& pFundo, std::string& pMensagem, bool& pJaCadastrado);
    TIBCConnection& m_banco;
};

// The drawer through the fiscal printer, on a station that has one with a drawer.
void FundoDeCaixa_AbrirGavetaEcf(TForm* pForm);

class TfrmFundoDeCaixa : public TForm {
public:
    explicit TfrmFundoDeCaixa(TComponent* AOwner);
    ~TfrmFundoDeCaixa() override;

    TPanel* pnlMenu;
    TSpeedButton* TbNovo;
    TSpeedButton* TbPesquisar;
    TSpeedButton* TbImprimir;
    TSpeedButton* TbGravar;
    TSpeedButton* TbCancelar;
    TSpeedButton* SbSair;
    TPanel* pnlDados;
    TLabel* lblPedido;
    TEdit* edtPedido;
    TLabel* lblData;
    TEdit* edtData;
    TLabel* lblLoja;
    TEdit* edtLoja;
    TLabel* lblOperador;
    TEdit* edtOperador;
    TEdit* edtLkOperador;
    TLabel* lblVlFatu;
    TCurrencyEdit* edtVlFatu;

    TfrmPesquisaDeFundoDeCaixa* frmPesquisaDeFundoDeCaixa = nullptr;

    // The row shown (QryFundoCaixa) and whether it is being entered.
    TFundoDeCaixa vFundo;
    bool vCarregado = false;
    bool vInserindo = false;

    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void FormKeyPress(TObject* Sender, Char& Key);
    void TbNovoClick(TObject* Sender);
    void TbPesquisarClick(TObject* Sender);
    void TbImprimirClick(TObject* Sender);
    void TbGravarClick(TObject* Sender);
    void TbCancelarClick(TObject* Sender);
    void SbSairClick(TObject* Sender);

    // Shows the float of the order number ("-1": none).
    void FundoDeCaixa_Carregar(const std::string& pPedido);
    // Buttons and fields for browsing or entry.
    void Botoes();

private:
    void Mostrar();
    void Avisar(const std::vector<TFundoDeCaixaAviso>& pAvisos);
};

extern TfrmFundoDeCaixa* frmFundoDeCaixa;

} // namespace financeiro
