// uEncomendasJuxParcelas.h - the installments of an order as the closing's editor shows them: the ones the order
// already has, or the condition's proposal; added, removed and renumbered; checked against the net total before
// they are confirmed; and written in the caller's transaction in place of the order's RECE01 rows. No widget: the
// editor's dialog reads its controls into the rows and shows the answers.
#pragma once
#include "encomendas/uEncomendasJuxSalvar.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <string>
#include <vector>

namespace encomendas {

// One installment of the editor (a CdsRece01 row).
struct TEncomendaParcelaLinha {
    std::string lkTipo_Doc_Descricao, lkTipo_Doc_Limite_Credito;
    int lkTipo_Doc_Tp_Doc = 0;
    std::string Pedido, Parcela, Loja, Banco, CodClie, TipoDoc, Documento;
    TDateTime Data = 0, Dta_Venci = 0, Dta_Pagto = 0;
    Currency Vl_Devi, Vl_Pago;
};

// The document type new installments take (a TIPO_DOC row).
struct TEncomendaTipoDoc {
    std::string Codigo, Descricao, LimiteCredito;
    int TpDoc = 0;
};

// The limit-counted installments of one month ("mm/yyyy" of the due date).
struct TEncomendaParcelaMes {
    std::string MesAno;
    Currency Valor;
    int QtParcelas = 0;
};

// What adding an installment came to.
enum class TEncomendaParcelaInclusao { Incluida, QuantidadeMaxima, ValorMaximo, SemFalta };
// What the confirmation's own checks found (the customer's limits are the data module's, after these).
enum class TEncomendaParcelasConferencia { Aceita, QuantidadeMaxima, TotalDiferente };

inline constexpr const char* kEncomendaParcelasQuantidade = "Verifique a quantidade máxima de parcelas!";
inline constexpr const char* kEncomendaParcelasTotal = "Verifique o total do pedido com o total das parcelas!";
inline constexpr const char* kEncomendaParcelasAbortada =
    "Operação foi abortada,\r\no contas a receber pode não está salvo,\r\nverifique!!!";
inline constexpr const char* kEncomendaParcelaApagar = "Deseja apagar a \"Conta a receber\" Selecionada?";

class TEncomendaParcelas {
public:
    // The order, its customer and the net total the installments must add up to.
    std::string vPedi01Pedido, vPedi01CodClie, Loja, Banco;
    Currency vPedi01Bruto, vPedi01Desconto, vPedi01Liquido;
    // The condition's installments (99: several payment forms) and day offsets.
    int vPedi01_lkCond01Pagto = 1;
    std::array<int, 16> Dias{};
    TEncomendaTipoDoc TipoDoc;
    TDateTime Hoje = 0;

    std::vector<TEncomendaParcelaLinha> Linhas;
    // The running sums of RecalcularParcelas.
    int vRece01CountParcela = 0;
    Currency vRece01SomaVl_Devi, vRece01SomaVl_DeviComLimite;
    std::string vCodTipoComLimiteUltimo;
    std::vector<TEncomendaParcelaMes> CdsParcLimite;

    // Takes the save's inputs: order, customer, gross, discount (net = gross - discount), condition, document.
    void Definir(const TEncomendaParcelasEntrada& pEntrada);
    // The order's RECE01 rows under its current customer, or when it has none the condition's proposal; false when
    // the read failed (the SQL routine said why).
    bool Carregar(TIBCQuery& pQuery);
    // The condition's proposal of the net total, replacing the rows.
    void Gerar();
    // The most installments the order may have: the condition's, at least one.
    int Maximo() const { return vPedi01_lkCond01Pagto < 1 ? 1 : vPedi01_lkCond01Pagto; }

    // Counts and sums again, with the per-month sums of the limit-counted rows.
    void RecalcularParcelas();
    // 001, 002 ... in row order.
    void RenumerarParcelas();
    // A new installment of what is missing, due 30 days after the latest one (after the business date when no row is
    // left); what it came to. The sums are recounted first.
    TEncomendaParcelaInclusao IncluirParcela();
    // The message of a refused addition pressed by the user, empty when nothing is said.
    std::string InclusaoMensagem(TEncomendaParcelaInclusao pInclusao) const;
    void ApagarParcela(size_t pLinha);
    // A row leaving its edit: the amount as its absolute value; false when it is then 0 and the row is to be
    // dropped.
    static bool LinhaAjustar(TEncomendaParcelaLinha& pLinha);
    // The count and the total against the condition and the net total (exact to the cent).
    TEncomendaParcelasConferencia Conferir();

    // The order's RECE01 rows replaced by these, in the caller's transaction (never committed here): the delete goes
    // by the order's number. False when a statement failed.
    bool GravaRece01(TIBCQuery& pSql, const std::string& pUsuario) const;

private:
    TEncomendaParcelaLinha NovaLinha(const std::string& pParcela, TDateTime pVencimento, Currency pValor) const;
};

} // namespace encomendas
