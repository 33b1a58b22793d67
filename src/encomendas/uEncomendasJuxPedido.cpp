// uEncomendasJuxPedido.cpp
#include "encomendas/uEncomendasJuxPedido.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaTransacao.h"
#include "shell/uDmPedido.h"
#include <memory>

namespace encomendas {

namespace {

// Re-opens, marks and cancels stored orders of type 'B', answering with outcome values that the
// message functions turn into text. Abrir clears a mark found on the order, reads the header with
// this query, has the caller's callbacks load the items and only then sets the mark. Cancelar sets
// the mark first and clears it on the way out. Both write it through Marcar, which commits by
// itself, so the mark does not wait for any other work. The left joins keep an order whose seller,
// customer or document type has no row.
const char* const kSqlQPlaca =
    "select p.Pedido, p.data, p.Dta_Proc, p.Dta_Producao, p.Dta_Fatu,\r\n"
    "       p.entr_endereco, p.entr_contato, p.entr_fone, p.Entr_QtDiaria, p.entr_km, p.entr_taxa_entrega,\r\n"
    "       p.vl_fatu, p.NF, p.NumNota, p.CODFORN, p.VENDEDOR, v.NOMEVEND, c.NOME, p.CODACES,\r\n"
    "       (coalesce(p.Desconto, 0) + coalesce(p.Frete, 0)) as Desconto,\r\n"
    "       coalesce(p.Frete, 0) as Frete,\r\n"
    "       p.condicao, p.tpg, t.DESCRICAO, p.obsp1, p.CliePromoId\r\n"
    "from PEDI01 p\r\n"
    "left join VEND01 v on (v.VENDEDOR = p.VENDEDOR)\r\n"
    "left join CLIE01 c on (c.CODCLIE = p.CODFORN)\r\n"
    "left join TIPO_DOC t on (t.codigo = p.tpg)\r\n"
    "where  (p.tipo = 'B')\r\n"
    "  and (p.PEDIDO = :pedido)";

} // namespace

// NaoExiste, NaoCarregada and NaoMarcada fall to the default and come out as empty as Aberta, so
// the text alone does not tell a success from them.
std::string EncomendaAbertura_Mensagem(TEncomendaAbertura pResultado)
{
    switch (pResultado) {
    case TEncomendaAbertura::NaoLiberada:
        return "Não foi possível liberar o pedido,\r\nele consta aberto em outro terminal!";
    case TEncomendaAbertura::NaoEncontrada:
        return "Pedido não encontrado!";
    default:
        return "";
    }
}

std::string EncomendaCancelamento_Mensagem(TEncomendaCancelamento pResultado)
{
    switch (pResultado) {
    case TEncomendaCancelamento::NaoEncontrada:
        return "Não foi encontrado essa encomenda!";
    case TEncomendaCancelamento::Falhou:
        return "Ocorreu um erro durante o cancelamento da venda!";
    default:
        return "";
    }
}

std::string EncomendaCancelamento_Pergunta(const std::string& pPedido)
{
    return "Confirma exclusão da encomenda \"" + pPedido + "\"?" + "\r\r" + "Apenas o gerente tem autorização!";
}

TEncomendasJuxPedido::TEncomendasJuxPedido(TIBCConnection& pBanco, shell::TDmPedido& pDmPedido)
    : m_banco(pBanco), m_dmPedido(pDmPedido)
{
}

// Confirmar runs only after Pedi01VendaAbrir succeeded; a failed write leaves the scope without a
// commit. True therefore means that the mark is written and committed.
bool TEncomendasJuxPedido::Marcar(const std::string& pPedido, bool pAbrir, bool pFecharNoErro)
{
    core::TTransacaoEscopo t(m_banco);
    if (!t.Iniciada())
        return false;
    return m_dmPedido.Pedi01VendaAbrir(t.Query(), t.Transacao(), pPedido, pAbrir, pFecharNoErro) && t.Confirmar();
}

bool TEncomendasJuxPedido::CabecalhoLer(const std::string& pPedido, TDateTime pDataHoje,
                                        TEncomendaCabecalho& pCabecalho)
{
    std::unique_ptr<TIBCQuery> q;
    core::Sql_QueryCriar(m_banco, q);
    // A failed read and an unknown number give the same false, and pCabecalho keeps what it held,
    // since it is only reset further down.
    if (!core::Sql_Abrir(*q, kSqlQPlaca, {{"pedido", pPedido}}, true) || q->Eof())
        return false;
    auto texto = [&](const char* c) { return q->FieldByName(c).AsString(); };
    auto valor = [&](const char* c) { return q->FieldByName(c).AsCurrency(); };
    // TDateTime counts days, so a null date read on working date 45000 becomes 45001.
    auto data = [&](const char* c) {
        const TField& f = q->FieldByName(c);
        return f.IsNull() ? pDataHoje + 1 : f.AsDateTime();
    };
    TEncomendaCabecalho& c = pCabecalho;
    // Resetting first means that a field added to the struct but not filled below starts at its
    // default, not at the previous order's value.
    c = TEncomendaCabecalho();
    c.Pedido = texto("Pedido");
    c.CodForn = texto("CODFORN");
    c.Clie01Nome = texto("NOME");
    c.Obsp1 = texto("obsp1");
    c.Vendedor = texto("VENDEDOR");
    c.NomeVend = texto("NOMEVEND");
    c.Condicao = texto("condicao");
    c.Tpg = texto("tpg");
    c.NumNota = texto("NumNota");
    c.CodAces = texto("CODACES");
    // The query has already added the freight: a stored discount of 10 with freight 5 arrives as
    // Desconto 15 and Frete 5. Adding Frete to it again would count it twice.
    c.Desconto = valor("Desconto");
    c.Frete = valor("Frete");
    c.Dta_Proc = data("Dta_Proc");
    c.Dta_Producao = data("Dta_Producao");
    c.EntrQtDiaria = valor("Entr_QtDiaria");
    c.EntrKm = valor("entr_km");
    c.EntrTaxaEntrega = valor("entr_taxa_entrega");
    c.EntrEndereco = texto("entr_endereco");
    c.EntrContato = texto("entr_contato");
    c.EntrFone = texto("entr_fone");
    const TField& campanha = q->FieldByName("CliePromoId");
    c.CliePromoId = campanha.IsNull() ? -1 : campanha.AsInteger();
    return true;
}

TEncomendaAbertura TEncomendasJuxPedido::Abrir(const std::string& pPedido, TDateTime pDataHoje,
                                               const std::function<void(const TEncomendaCabecalho&)>& pCabecalhoLido,
                                               const std::function<bool(const std::string&)>& pCarregar,
                                               TEncomendaCabecalho& pCabecalho)
{
    // Cleared before any early return, so the caller never finds an earlier order's header after
    // NaoLiberada or NaoExiste.
    pCabecalho = TEncomendaCabecalho();
    {
        std::unique_ptr<TIBCQuery> q;
        core::Sql_QueryCriar(m_banco, q);
        // The mark is advisory: another terminal's is taken over; only a failing write stops the opening.
        if (m_dmPedido.VerificaPedi01VendaAberta(*q, pPedido) && !Marcar(pPedido, false))
            return TEncomendaAbertura::NaoLiberada;
    }
    if (!CabecalhoLer(pPedido, pDataHoje, pCabecalho))
        return TEncomendaAbertura::NaoExiste;
    // Runs before the CODACES test, so the caller is handed the header even of an order that is
    // then refused.
    if (pCabecalhoLido)
        pCabecalhoLido(pCabecalho);
    if (pCabecalho.CodAces != "A" && pCabecalho.CodAces != "L")
        return TEncomendaAbertura::NaoEncontrada;
    // The mark follows the load, so an order whose items did not load stays free for any terminal.
    if (!pCarregar || !pCarregar(pCabecalho.Pedido))
        return TEncomendaAbertura::NaoCarregada;
    // Uses the number as the row holds it, not the argument. On failure the items stay loaded, as
    // nothing here undoes pCarregar.
    if (!Marcar(pCabecalho.Pedido, true))
        return TEncomendaAbertura::NaoMarcada;
    return TEncomendaAbertura::Aberta;
}

TEncomendaCancelamento TEncomendasJuxPedido::Cancelar(const std::string& pPedido)
{
    {
        std::unique_ptr<TIBCQuery> q;
        core::Sql_QueryCriar(m_banco, q);
        if (!m_dmPedido.ExitePedi01Tipo(*q, pPedido, "B"))
            return TEncomendaCancelamento::NaoEncontrada;
    }
    if (!Marcar(pPedido, true))
        return TEncomendaCancelamento::NaoMarcada;
    // Declared only after the mark was written, so its destructor clears it on each return below
    // and on an exception, but not when marking failed. It holds references, which is enough
    // because it dies before the call ends.
    struct Desmarcar {
        TEncomendasJuxPedido& p;
        const std::string& pedido;
        ~Desmarcar()
        {
            // An exception leaving a destructor would end the program, so it stops here; the
            // outcome being returned is already settled.
            try {
                p.Marcar(pedido, false);
            } catch (const std::exception&) {
                // A mark left behind is taken over by the next terminal that opens the order.
            }
        }
    } desmarcar{*this, pPedido};
    std::string usuario;
    // An unset callback counts as a refusal. The usuario filled in here is the one the
    // cancellation runs under.
    if (!Autorizar || !Autorizar(EncomendaCancelamento_Pergunta(pPedido), usuario))
        return TEncomendaCancelamento::Recusada;
    if (!CancelarVendaTotal || !CancelarVendaTotal(usuario, pPedido))
        return TEncomendaCancelamento::Falhou;
    return TEncomendaCancelamento::Cancelada;
}

} // namespace encomendas
