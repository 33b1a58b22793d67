// uFrmVendas_ConfZuv.h - the goods check "Conferência de Mercadorias" of the day's finished sales and the plain
// class behind it: the sales still unchecked, the items handed to the goods-check dialog, and the mark.
#pragma once
#include "core/bibliotecaFormsDialogs.h"
#include "plataforma/dados/grade.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace financeiro {

// One sale offered to the check (a row of CdsConferencia).
struct TConferenciaVenda {
    std::string Pedido, Tipo, Nome, Obs;
    TDateTime Data = 0;
    Currency Bruto, Desconto;
    Currency Liguido() const { return Bruto - Desconto; }
};

// One item handed to the goods check.
struct TConferenciaItem {
    std::string PedidoOrigem, CodProd, Numero, Descr, Tipo;
    double Qtdade = 0;  // sum of QTDADE
    Currency Preco;     // sum of PRECO x QTDADE over the sum of QTDADE
    // The product code followed by its grade.
    std::string Codigo() const { return CodProd + Numero; }
    // The whole quantity, negative for returned goods ("5", or "B" from a "T5" origin).
    double QtdadeConferir() const;
};

inline constexpr const char* kConfZuvDataFutura = "Não é possível selecionar data superior a hoje.";
inline constexpr const char* kConfZuvSemVendas = "Não existe vendas para ser conferida!";
inline constexpr const char* kConfZuvSemPedido = "É nescessário selecionar um pedido!";
inline constexpr const char* kConfZuvQuantidadeZero =
    "Esse pedido está com a quantidade total zero,\r\nDeseja confirmar esse pedido?";

class TConferenciaVendas {
public:
    explicit TConferenciaVendas(TIBCConnection& pBanco) : m_banco(pBanco) {}

    // The sales of the date and store not checked yet, those grouped in an "H" sale left out; with a customer
    // text only customers whose name holds it. False when the statement failed (already shown).
    bool Pesquisar(TDateTime pData, const std::string& pLoja, const std::string& pCliente,
                   std::vector<TConferenciaVenda>& pVendas);
    // The items of the sale (of every order of a grouped sale), by product and grade.
    bool Itens(const TConferenciaVenda& pVenda, std::vector<TConferenciaItem>& pItens);
    // DESC1 = 1 on the sale's row. A failing update ends the program, as the SQL routines do.
    bool Marcar(const std::string& pPedido);

private:
    TIBCConnection& m_banco;
};

// The goods-check dialog of the sales screen, as this screen fills and shows it.
class IConferenciaDeMercadorias {
public:
    virtual ~IConferenciaDeMercadorias() = default;
    virtual TForm* Form() = 0;
    virtual void setChamadoPeloForm(TForm* pForm) = 0;
    virtual void setPrecoShow(bool pMostrar) = 0;
    virtual bool AdicionaItemConferencia(const std::string& pCODPROD_NUM, const std::string& pDESCR, Currency pPreco,
                                         double pQTDADE) = 0;
};

// Makes the dialog; set by the sales subsystem's registration.
extern std::function<std::unique_ptr<IConferenciaDeMercadorias>(TComponent* pDono)> ConfZuv_NovoDialogo;

class TfrmVendas_ConfZuv : public TForm {
public:
    explicit TfrmVendas_ConfZuv(TComponent* AOwner);
    ~TfrmVendas_ConfZuv() override;

    // The form that opened it, set by the caller.
    TForm* vChamadoPeloForm = nullptr;

    TPanel* pnlFiltro;
    TLabel* lblData;
    TDateEdit* Data1;
    TLabel* lblCliente;
    TEdit* edtClie01Nome;
    TSpeedButton* TbPesquisar;
    TPanel* pnlGrid;
    TDBGrid* DBGrid1;
    TPanel* pnlBotoes;
    TBitBtn* BtnConfirmar;
    TSpeedButton* SbSair;
    TTimer* Timer1;
    core::TMsgScreenDialogs* vMsgScreenDialogs = nullptr;

    TClientDataSet CdsConferencia;

    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void FormKeyPress(TObject* Sender, Char& Key);
    void TbPesquisarClick(TObject* Sender);
    void BtnConfirmarClick(TObject* Sender);
    void SbSairClick(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void edtClie01NomeChange(TObject* Sender);

    // Fills the list for the date and customer text; false when the date was refused.
    bool Pesquisar();
    // The current row's sale checked and marked.
    void Confirmar();

private:
    std::unique_ptr<TDataSetModel> m_modelo;
    TConferenciaVenda VendaAtual() const;
};

extern TfrmVendas_ConfZuv* frmVendas_ConfZuv;

} // namespace financeiro
