// ufrmConsultaVendas.h - "Consulta - Vendas": a sale found through the sales search, its header and items, and
// the change of its customer, after which the sale's receivables are created again for that customer.
#pragma once
#include "core/bibliotecaDB.h"
#include "core/bibliotecaPesquisa.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/vcl/DBCtrls.h"
#include <array>
#include <string>
#include <vector>

namespace cadastros {

// A refused customer change; the text is the message for the user. Nothing was written.
class EConsultaVendas : public Exception {
public:
    using Exception::Exception;
};

// What the receivables of a sale are made from.
struct TConsultaVendasVenda {
    std::string Pedido, Loja, Tpg;
    TDateTime Data = 0;
    Currency Bruto, Desconto;
    int Pagto = 0;                 // installments of the condition
    std::array<int, 9> Dias = {};  // INT1 .. INT9: days after the sale of each installment
    Currency Liquido() const { return Bruto - Desconto; }
};

struct TConsultaVendasParcela {
    std::string Parcela;  // "001" ...
    TDateTime Vencimento = 0;
    Currency Valor;
    bool Paga = false;    // due on the sale's day: received with the sale
};

// The net value of the sale over its condition, to the cent, the last installment taking what the others left;
// the due dates count from the sale's date. Throws EConsultaVendas when the condition has no installments or more
// than the nine it has days for.
std::vector<TConsultaVendasParcela> ConsultaVendas_Parcelas(const TConsultaVendasVenda& pVenda);

// The statements of the screen, each with its values bound.
class TConsultaVendasRegras {
public:
    explicit TConsultaVendasRegras(TIBCConnection& pBanco) : m_banco(pBanco) {}

    // The sale with seller, customer and condition, into QVendas; false when the statement failed (reported).
    bool AbrirVenda(TIBCQuery& QVendas, const std::string& pPedido);
    // The items of the order, into ITENS_DA_VENDA.
    bool AbrirItens(TIBCQuery& ITENS_DA_VENDA, const std::string& pPedido);

    // Gives the sale the customer and creates its receivables again, all in one transaction. Throws
    // EConsultaVendas, before anything is written, when the sale is gone, its condition cannot be spread or an
    // installment due after the sale's day was already received (its payment would be lost); false when a
    // statement failed (reported, nothing kept).
    bool AlterarCliente(const std::string& pPedido, const std::string& pCodClie);

    // Inside the caller's transaction: the order's installments deleted by the database's procedure and those of
    // the sale written for the customer.
    bool CalculaContasAreceber(TIBCTransaction& pTransacao, const TConsultaVendasVenda& pVenda,
                               const std::string& pCodClie);

private:
    TIBCConnection& m_banco;
};

// LIQUIDO of the current row of QVendas.
Currency ConsultaVendas_Liquido(TDataSet& QVendas);

class TfrmConsultaVendas : public core::TPesquisa {
public:
    explicit TfrmConsultaVendas(TComponent* AOwner);
    ~TfrmConsultaVendas() override;

    TIBCQuery QVendas;
    TIBCQuery ITENS_DA_VENDA;
    core::TListaPesquisa Lista{*this, ITENS_DA_VENDA};

    TPanel* pnlCampos;
    TPanel*& pnlGrade = pnlGrid;
    std::array<TPanel*, 8> pnlCampo = {};
    TDBEdit *edPedido, *DBEdit2, *dbCondicao, *dbOperador, *dbVendedor, *dbNomeVend, *dbBruto, *dbCodClie,
        *dbCliente, *dbDesconto, *dbLiquido;
    TButton* btnPesquisar;  // the "..." beside the number: the sales search
    TBitBtn*& btnSair = btnCancelar;
    TLabel* lblItens;

    void FormShow(TObject* Sender);
    void btnPesquisarClick(TObject* Sender);
    void edPedidoKeyPress(TObject* Sender, Char& Key);
    void DBEdit2KeyPress(TObject* Sender, Char& Key);
    // LIQUIDO of the sale shown.
    Currency QVendasCalcFields();
    void dbCodClieExit(TObject* Sender);
    void btnSairClick(TObject* Sender);
    // Opens the sale and its items for the number.
    void AbrirVenda(const std::string& pPedido);

private:
    void MostrarVenda();
    std::vector<TDBEdit*> Campos() const;
    TConsultaVendasRegras Regras();
    bool m_trocandoCliente = false;
};

extern TfrmConsultaVendas* frmConsultaVendas;

} // namespace cadastros
