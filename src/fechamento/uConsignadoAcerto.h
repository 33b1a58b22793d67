// uConsignadoAcerto.h - the settlement of a consignment with the sale that sells what the customer kept: the marked
// quantities brought in line with the sale, the settlement written in the caller's transaction, the return's receipt
// lines or its NF-e, and the settled consignment dropped from the list. Works on the return form's tables; no widget
// and no box of its own (the SQL routines report a database error as they always do).
//
//     TConsignadoAcerto acerto{{f.vPedido, f.vPedidoVenda, f.cdsPedi01, f.cdsMovi01, f.cdsMovi01Vender}};
//     acerto.VendaConfirmar(ConsignadoAcerto_ItensDoCupom(vendas->Cupom), true, shell::vDataHoje);
//     core::TTransacaoEscopo t(DMMaster->IBCTransaction_Venda);      // the sale's, joined when active
//     if (acerto.Salvar(t.Query(), pedidoDaVenda, shell::vDataHoje, shell::vCodUsr) != TConsignadoSalvar::Salvo) ...
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <string>
#include <vector>

class TForm;

namespace vendas {
class TCupomFiscal;
}

namespace fechamento {

// The return form's state the settlement reads and writes.
struct TConsignadoAcertoEstado {
    std::string& vPedido;            // the pending consignment; empty: nothing pending
    std::string& vPedidoVenda;       // the sale order that settles it
    TVirtualTable& cdsPedi01;        // current row: the consignment's header (Pedido, Loja, Tipo, CodForn ...)
    TVirtualTable& cdsMovi01;        // its items (NroItem, Qtdade, QtdadeDevolvido, QtdadeSol, Preco ...)
    TVirtualTable& cdsMovi01Vender;  // what the sale really sells of it, by code
};

// One line of the sale: its code (product and grade in the first 8 characters), quantity (negative for an item the
// customer brought back) and unit price.
struct TConsignadoItemDaVenda {
    std::string Codigo;
    Currency Qtdade, Preco;
};
// The sales screen's lines in list order.
std::vector<TConsignadoItemDaVenda> ConsignadoAcerto_ItensDoCupom(const vendas::TCupomFiscal& pCupom);

enum class TConsignadoSalvar {
    Salvo,         // written (or nothing pending)
    SemCabecalho,  // the current header row is not the pending consignment: "Cabecalho não foi encontrado"
    Falhou,        // an update failed; the SQL routine has reported it
};

// One returned item of the receipt.
struct TConsignadoReciboItem {
    std::string Codigo, Descricao;
    Currency Preco;
    double Qtdade = 0;
    Currency Total;
};
// What the return receipt shows.
struct TConsignadoRecibo {
    std::string Pedido, ClienteNome, ClienteCnpjCpf, Loja;
    TDateTime Data = 0, Hora = 0;
    std::vector<TConsignadoReciboItem> Itens;
};

// The receipt's line width: the receipt printer's (48 by default) on an NFC-e or SAT station or for the profile
// ZQK, else 40.
int ConsignadoAcerto_ReciboLargura();
// The receipt as lines of the receipt markup at pLargura columns; a header or footer block of the text-printing
// routines is one entry with "\r\n" between its lines.
std::vector<std::string> ConsignadoAcerto_ReciboLinhas(const TConsignadoRecibo& pRecibo, int pLargura);
// The consignment order's NF-e on the NF-e road (model 55 only while it runs): the recipient pCodForn checked, the
// number and NOTA01 row given, the document built, sent and recorded. True only when the document was issued.
bool ConsignadoAcerto_NFeEmitir(TForm* pForm, const std::string& pPedido, const std::string& pCodForn);

class TConsignadoAcerto {
public:
    explicit TConsignadoAcerto(TConsignadoAcertoEstado pEstado) : e(pEstado) {}

    bool Pendente() const { return !e.vPedido.empty(); }

    // cdsMovi01Vender rebuilt from the sale's lines that belong to the consignment, then, with pAcertar, each
    // consigned row corrected to what the sale holds of its code (shared over the rows of one code in their order,
    // the last row of a code taking what is left). Rows are posted, so the form's row rules apply.
    void VendaConfirmar(const std::vector<TConsignadoItemDaVenda>& pItens, bool pAcertar, TDateTime pDataHoje);

    // The header settled ("F", the sale order, the day, the user in BANCO) and each consigned row's kept quantity,
    // each row by its own item number; on pQuery in the caller's transaction, never committed here.
    TConsignadoSalvar Salvar(TIBCQuery& pQuery, const std::string& pPedidoVenda, TDateTime pDataHoje, int pCodUsr);

    // The returned quantity of the consignment's rows.
    double QtdadeDevolvida();
    // The receipt's content at this moment.
    TConsignadoRecibo Recibo(TDateTime pData, TDateTime pHora);

    // The settled consignment's header row leaves the list.
    void Fim();

private:
    // Calls f for each row of the pending consignment in cdsMovi01, the current row kept.
    template <class F>
    void CadaLinha(F f);

    TConsignadoAcertoEstado e;
};

} // namespace fechamento
