// uVendasGeralLocacao.cpp
#include "encomendas/uVendasGeralLocacao.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDmPedido.h"
#include <QString>
#include <memory>

namespace encomendas {

namespace {

// Prepares the screens that hand over and take back rentals: it lists the open orders, moves an
// order from reserved to handed over in one transaction, and counts the returned pieces of an
// order's items. The screen type picks the order filter and the title. TVendasGeralItens hooks the
// item dataset's events, so a Post made by loading, marking or counting passes through the same
// synchronisation and updates the shared Totais. A typed code goes through
// VendasGeral_ResolverCodigoProduto before LancarDevolucao can split it into product and grade.
// VendasGeral_FechamentoEntrada then turns the order row and the totals into the input of the
// closing.
bool VgEntregas(const std::string& t) { return t == shell::TipoTela_LocacaoLocacao; }
bool VgDevolucao(const std::string& t) { return t == shell::TipoTela_LocacaoDevolucao; }

// Quantities are stored as floats but compared and summed as Currency, so binary noise in the last
// digits does not make a full return look partial.
Currency VgQt(TDataSet& ds, const char* campo) { return Currency::DeDouble(ds.FieldByName(campo).AsFloat()); }
Currency VgValor(TDataSet& ds, const char* campo) { return ds.FieldByName(campo).AsCurrency(); }
// The value the field had before the current edit. A null old value counts as zero, so a row
// without earlier figures contributes nothing to what is subtracted.
Currency VgQtAntes(TDataSet& ds, const char* campo)
{
    const TValor v = ds.FieldByName(campo).OldValue();
    return v.IsNull() ? Currency() : Currency::DeDouble(v.AsFloat());
}
Currency VgValorAntes(TDataSet& ds, const char* campo)
{
    const TValor v = ds.FieldByName(campo).OldValue();
    return v.IsNull() ? Currency() : v.AsCurrency();
}

// A row's share of the six totals, each product rounded to the money type.
TVendasGeralTotais VgParte(Currency qt, Currency devolvida, Currency preco, Currency bruto)
{
    TVendasGeralTotais t;
    t.TotalDaQuantidade = qt;
    t.TotalDoCupom = qt * preco;
    t.TotalDoPreco_Bruto = qt * bruto;
    t.TotalDaQtdadeDevolvida = devolvida;
    t.TotalDoCupomDevolvida = devolvida * preco;
    t.TotalDoPreco_BrutoDevolvida = devolvida * bruto;
    return t;
}

// Adds b to a when sinal is positive and subtracts it otherwise. A total added to the struct needs
// a line here as well as in VgParte, or it stays at its initial value.
void VgSomar(TVendasGeralTotais& a, const TVendasGeralTotais& b, int sinal)
{
    const auto s = [sinal](Currency& x, Currency y) { x += sinal > 0 ? y : -y; };
    s(a.TotalDaQuantidade, b.TotalDaQuantidade);
    s(a.TotalDoCupom, b.TotalDoCupom);
    s(a.TotalDoPreco_Bruto, b.TotalDoPreco_Bruto);
    s(a.TotalDaQtdadeDevolvida, b.TotalDaQtdadeDevolvida);
    s(a.TotalDoCupomDevolvida, b.TotalDoCupomDevolvida);
    s(a.TotalDoPreco_BrutoDevolvida, b.TotalDoPreco_BrutoDevolvida);
}

// The aliases repeat the field names of VendasGeral_CdsPedi01AbertoCriar. The text ends in an
// always true condition so that VendasGeral_SqlPedidos can append further ones with AND. The inner
// joins drop an order whose customer or seller has no row. The coalesce keeps Liquido from
// becoming null when one of its two parts is.
const char* const kVgSqlPedidos =
    " SELECT p.pedido, p.data, p.codforn, Nome lkClie01Nome, p.vendedor, NomeVend as lkVend01NomeVend,"
    "         p.Condicao, p.loja, p.numnota, p.nf, p.pcomissao, p.vl_fatu, p.tipo, p.obsp1,"
    "         coalesce(p.bruto,    0) as Bruto, coalesce(p.desconto, 0) as Desconto,"
    "         (coalesce(p.bruto,    0) - coalesce(p.desconto, 0)) as Liquido,"
    " \r\n        p.Dta_Proc, p.Dta_Producao, Entr_Km, Entr_Taxa_Entrega, Entr_Endereco, Entr_Contato, Entr_Fone"
    " \r\n FROM pedi01 p      inner join clie01 c on p.codforn=c.codclie"
    "       inner join vend01 v on p.vendedor=v.vendedor  WHERE  (1=1)";

// Reads the rows of tipo '1' alone, which is the state VendasGeral_EntregarLocacao gives to the
// reserved items whose origin is not 'T5'; those it sets to '5' do not appear here.
const char* const kVgSqlItens =
    " select m.Pedido, m.Loja, m.Dta_Ped, \r\n        m.CodProd, m.Numero, m.Tipo, \r\n"
    "        m.Qtdade, m.QtdadeSol, \r\n        m.Preco, m.PCusto, m.Preco_Bruto, \r\n"
    "        m.Custo, m.Ambiente, \r\n"
    "        pr.descr as lkProd01Descr, pr.Venda as lkProd01Venda, pr.Promocao as lkProd01Promocao \r\n"
    " from movi01 m \r\n      inner join prod01 pr on pr.CodProd=m.CodProd \r\n"
    " where m.pedido= :PEDIDO\r\n AND (m.tipo='1')  Order by m.CodProd, m.Numero, pr.descr \r\n";

} // namespace

// Compares with the two rental screen types; another type gives an empty title.
std::string VendasGeral_Titulo(const std::string& pTipoTela)
{
    if (VgEntregas(pTipoTela))
        return "Entregas";
    if (VgDevolucao(pTipoTela))
        return "Devolução";
    return "";
}

// The order list kept in memory. Marcado holds "X" or nothing and has no source column, so it
// belongs to the screen and not to the database.
void VendasGeral_CdsPedi01AbertoCriar(TVirtualTable& pCds)
{
    pCds.CriarComCampos({{"Marcado", ftString, 1},          {"Pedido", ftString, 10},
                         {"Data", ftDate},                  {"Dta_Proc", ftDate},
                         {"Dta_Producao", ftDate},          {"lkClie01Nome", ftString, 80},
                         {"Bruto", ftCurrency},             {"Desconto", ftCurrency},
                         {"Liquido", ftCurrency},           {"lkVend01NomeVend", ftString, 80},
                         {"CodForn", ftString, 6},          {"Vendedor", ftString, 4},
                         {"Condicao", ftString, 2},         {"Obsp1", ftString, 80},
                         {"Entr_Km", ftCurrency},           {"Entr_Taxa_Entrega", ftCurrency},
                         {"Entr_Endereco", ftString, 80},   {"Entr_Contato", ftString, 80},
                         {"Entr_Fone", ftString, 11}});
    pCds.FieldByName("Dta_Proc").DisplayLabel("Evento Ini.");
    pCds.FieldByName("Dta_Producao").DisplayLabel("Evento Fin.");
    pCds.FieldByName("lkClie01Nome").DisplayLabel("Nome");
    pCds.FieldByName("Marcado").DisplayLabel("...");
}

// Fields named as in kVgSqlItens are filled by name in CarregarItensDoPedido. Marcado,
// QtdadeDevolvida, lkCodProdNumero, klPrecoTotal, lkPCustoTotal and lkPreco_BrutoTotal are
// computed here in memory, and the event methods look them up by these exact spellings.
// lkCodProdNumero has 8 characters: 5 of CodProd and 3 of Numero.
void VendasGeral_CdsMovi01Criar(TVirtualTable& pCds)
{
    pCds.CriarComCampos({{"Marcado", ftString, 1},         {"lkCodProdNumero", ftString, 8},
                         {"lkProd01Descr", ftString, 80},  {"Qtdade", ftFloat},
                         {"QtdadeDevolvida", ftFloat},     {"Preco", ftCurrency},
                         {"klPrecoTotal", ftCurrency},     {"Ambiente", ftString, 40},
                         {"Pedido", ftString, 10},         {"Loja", ftString, 2},
                         {"Dta_Ped", ftDate},              {"CodProd", ftString, 5},
                         {"Numero", ftString, 3},          {"Tipo", ftString, 1},
                         {"PCusto", ftCurrency},           {"Preco_Bruto", ftCurrency},
                         {"lkPCustoTotal", ftCurrency},    {"lkPreco_BrutoTotal", ftCurrency},
                         {"Custo", ftFloat},               {"lkProd01Venda", ftCurrency},
                         {"lkProd01Promocao", ftCurrency}});
}

// Builds the text and its single parameter together, so both must be used as a pair. A typed
// filter replaces the date limit: searching by number also finds orders whose event is still
// ahead, while an empty filter lists those due up to today.
std::string VendasGeral_SqlPedidos(const std::string& pTipoTela, const std::string& pFiltro, TDateTime pHoje,
                                   core::TSqlParametros& pParametros)
{
    pParametros.clear();
    std::string sql = kVgSqlPedidos;
    // Orders to hand over are still reserved, tipo 'B', with no load and no invoice number; the
    // other screens want those already handed over, tipo '1'.
    if (VgEntregas(pTipoTela))
        sql += " AND (p.Dta_Fatu is null)  AND (p.CodCarg IS NULL) AND (p.numnota IS NULL)  and (p.tipo='B') and "
               "(p.CodAces='L')\r\n";
    else
        sql += " AND (p.Dta_Fatu is null)  and (p.tipo='1') and (p.CodAces='L')\r\n";
    const std::string filtro = Trim(pFiltro);
    if (!filtro.empty()) {
        // The cast keeps a text longer than the column from failing the search instead of finding nothing.
        sql += " and (p.pedido like cast(:FILTRO as varchar(32))) ";
        // 31 characters plus the "%" make exactly the 32 of the cast above. The trailing "%" makes
        // it a prefix search: "0012" finds the orders starting with 0012.
        pParametros.push_back({"FILTRO", TValor(core::TextoCopia(filtro, 1, 31) + "%")});
    } else {
        sql += VgEntregas(pTipoTela) ? " and (p.Dta_Proc <= :HOJE)" : " and (p.Dta_Producao <= :HOJE)";
        // The time of day is cut off, so the limit is a plain date whatever the hour at which the
        // list is loaded.
        pParametros.push_back({"HOJE", TValor::Data(core::Data_SoData(pHoje))});
    }
    return sql + "ORDER BY p.data desc, c.nome ";
}

// False means that the query could not be opened; an empty result is a success with no rows.
bool VendasGeral_PedidosCarregar(TIBCQuery& pConsulta, const std::string& pTipoTela, const std::string& pFiltro,
                                 TDateTime pHoje, TVirtualTable& pCds)
{
    core::Vt_Abrir(pCds, true);
    core::TSqlParametros p;
    const std::string sql = VendasGeral_SqlPedidos(pTipoTela, pFiltro, pHoje, p);
    if (!core::Sql_Abrir(pConsulta, sql, p))
        return false;
    // Closes the query on leaving the function, also when an exception interrupts the copying. It
    // is declared after the opening succeeded, so a failed opening does not pass through it.
    struct Fechar {
        TIBCQuery& q;
        ~Fechar() { q.Close(); }
    } fechar{pConsulta};
    pCds.DisableControls();
    for (pConsulta.First(); !pConsulta.Eof(); pConsulta.Next())
        core::Ds_RegistroAcrescentar(pConsulta, pCds);
    pCds.EnableControls();
    pCds.First();
    return true;
}

// Moves the cursor to the order when it is found. A blank filter is answered with false before the
// dataset is touched.
bool VendasGeral_PedidoLocalizar(TVirtualTable& pCds, const std::string& pFiltro)
{
    const std::string filtro = Trim(pFiltro);
    return !filtro.empty() && pCds.Active() && pCds.Locate("Pedido", TValor(filtro));
}

// Toggles the current order's mark. On a closed or empty dataset it does nothing, since there is
// no row to edit.
void VendasGeral_MarcarPedido(TVirtualTable& pCds)
{
    if (!pCds.Active() || pCds.IsEmpty())
        return;
    const bool marcado = pCds.FieldByName("Marcado").AsString() == "X";
    pCds.Edit();
    pCds.FieldByName("Marcado").AsString(marcado ? "" : "X");
    pCds.Post();
}

// With mode "A" and version "1.2" the result is "Locacao=Versão A.Cfm1.2".
std::string VendasGeral_MarcaEntrega(const std::string& pModoPrograma, const std::string& pVersao)
{
    return "Locacao=Versão " + pModoPrograma + ".Cfm" + pVersao;
}

// An order counts as handed over when its header has tipo '1' and none of its items is still 'B',
// the two things that the transaction of VendasGeral_EntregarLocacao changes. False also covers a
// failed read and an order that does not exist, so it is no proof of the opposite.
bool VendasGeral_Entregue(TIBCConnection& pConexao, const std::string& pPedido)
{
    std::unique_ptr<TIBCQuery> q;
    if (!core::Sql_QueryCriar(pConexao, q) ||
        !core::Sql_Abrir(*q,
                         "select p.tipo, (select count(*) from movi01 m where m.pedido = p.pedido and m.tipo = 'B') "
                         "as reservados from pedi01 p where p.pedido = :PEDIDO",
                         {{"PEDIDO", TValor(pPedido)}}, true))
        return false;
    return !q->Eof() && Trim(q->FieldByName("tipo").AsString()) == "1" && q->FieldByName("reservados").AsInteger() == 0;
}

// Header and items change together or not at all. True means the hand-over is committed; with
// false, pMensagem holds the text to show, with the database's own message added when an exception
// brought one.
bool VendasGeral_EntregarLocacao(TIBCTransaction& pTransacaoVenda, const std::string& pPedido,
                                 const std::string& pMarca, std::string& pMensagem)
{
    pMensagem.clear();
    const std::string falhou = "A entrega da locação \"" + pPedido + "\" não foi gravada!";
    const core::TSqlParametros p{{"PEDIDO", TValor(pPedido)}};
    try {
        // The scope lives inside the try block, so it is already destroyed when the outer handler
        // builds its message.
        core::TTransacaoEscopo t(pTransacaoVenda, core::Retendo);
        if (!t.Iniciada()) {
            pMensagem = falhou;
            return false;
        }
        TIBCQuery& q = t.Query();
        // The guard tipo<>'1' keeps a second station's hand-over from rewriting the header. Each statement's
        // failure is reported by the execution routine; the order is then rolled back and the next one goes on.
        const bool executou =
            core::Sql_Executar(q, " update pedi01 set tipo = '1' , OBSP2 = :MARCA where (tipo<>'1') and (pedido = :PEDIDO)",
                               {{"MARCA", TValor(pMarca)}, {"PEDIDO", TValor(pPedido)}}, false, false) &&
            core::Sql_Executar(q,
                               " update movi01 set tipo = '1'  where (pedido=:PEDIDO) and tipo = 'B' and "
                               "(pedidoorigem is null or pedidoorigem <> 'T5')",
                               p, false, false) &&
            core::Sql_Executar(q,
                               " update movi01 set tipo = '5'  where (pedido=:PEDIDO) and tipo = 'B' and "
                               "(pedidoorigem is not null and pedidoorigem = 'T5') ",
                               p, false, false);
        if (!executou) {
            pMensagem = falhou;
            return false;
        }
        try {
            if (t.Confirmar())
                return true;
        } catch (const EDatabaseError& e) {
            // A definite failure goes on to the outer handler, which reports it. An uncertain one
            // is settled by reading the order again, because reporting a failure for a hand-over
            // that did land would mislead the user.
            if (!e.ResultadoIncerto())
                throw;
            // The answer was lost: the order itself says whether the hand-over landed.
            if (TIBCConnection* c = pTransacaoVenda.DefaultConnection(); c && VendasGeral_Entregue(*c, pPedido))
                return true;
        }
    } catch (const EDatabaseError& e) {
        pMensagem = falhou + "\r\n" + e.what();
        return false;
    }
    // Reached when the commit returned false, or when its outcome was uncertain and the order
    // could not be confirmed as handed over.
    pMensagem = falhou;
    return false;
}

// ---- the items of a rental

TVendasGeralItens::TVendasGeralItens(TVirtualTable& pCds) : m_cds(pCds)
{
    m_cds.BeforePost = [this](TDataSet& ds) {
        // The order matters: the synchronisation may change QtdadeDevolvida, and the totals must
        // be computed from the final quantity.
        SincronizarMarca(ds);
        AcumularTotais(ds);
    };
    m_cds.BeforeDelete = [this](TDataSet& ds) { RetirarTotais(ds); };
    m_cds.AfterPost = [this](TDataSet& ds) {
        if (AoMudar)
            AoMudar(ds);
    };
}

// Without this, a later Post or Delete on the dataset would call into a destroyed object.
TVendasGeralItens::~TVendasGeralItens()
{
    m_cds.BeforePost = nullptr;
    m_cds.BeforeDelete = nullptr;
    m_cds.AfterPost = nullptr;
}

// Keeps mark and returned quantity in agreement, whichever of the two was edited. A changed mark
// wins: "X" returns the whole Qtdade, clearing it returns nothing. With the mark unchanged, the
// quantity decides. For a Qtdade of 3, marking sets 3 returned; lowering that to 2 clears the
// mark, and raising it to 3 sets it again.
void TVendasGeralItens::SincronizarMarca(TDataSet& ds)
{
    TField& marcado = ds.FieldByName("Marcado");
    const TValor antes = marcado.OldValue();
    const std::string velho = antes.IsNull() ? std::string() : antes.AsString();
    const std::string novo = marcado.AsString();
    TField& devolvida = ds.FieldByName("QtdadeDevolvida");
    // A null quantity becomes 0 before the comparisons below, so an untouched row has a definite
    // returned count.
    if (devolvida.IsNull())
        devolvida.AsFloat(0);
    const Currency qt = VgQt(ds, "Qtdade");
    if (novo != velho) {
        if (novo == "X") {
            if (VgQt(ds, "QtdadeDevolvida") != qt)
                devolvida.AsFloat(qt.ToDouble());
        } else {
            devolvida.AsFloat(0);
        }
    } else {
        marcado.AsString(VgQt(ds, "QtdadeDevolvida") == qt ? "X" : "");
    }
}

// Updates the totals by difference instead of summing all rows again: the new share is added and,
// for an edited row, the old one subtracted. With 3 pieces at 10, a return going from 0 to 3 adds
// 30 and takes back 30 on TotalDoCupom, leaving it unchanged, while TotalDoCupomDevolvida grows by
// 30.
void TVendasGeralItens::AcumularTotais(TDataSet& ds)
{
    const Currency qt = VgQt(ds, "Qtdade"), preco = VgValor(ds, "Preco"), bruto = VgValor(ds, "Preco_Bruto");
    ds.FieldByName("lkCodProdNumero").AsString(ds.FieldByName("CodProd").AsString() + ds.FieldByName("Numero").AsString());
    ds.FieldByName("klPrecoTotal").AsCurrency(qt * preco);
    ds.FieldByName("lkPCustoTotal").AsCurrency(qt * VgValor(ds, "PCusto"));
    ds.FieldByName("lkPreco_BrutoTotal").AsCurrency(qt * bruto);
    VgSomar(Totais, VgParte(qt, VgQt(ds, "QtdadeDevolvida"), preco, bruto), 1);
    // An inserted row has no earlier share in the totals, so the subtraction is limited to edits.
    if (ds.State() == dsEdit)
        VgSomar(Totais,
              VgParte(VgQtAntes(ds, "Qtdade"), VgQtAntes(ds, "QtdadeDevolvida"), VgValorAntes(ds, "Preco"),
                    VgValorAntes(ds, "Preco_Bruto")),
              -1);
}

// Runs before the deletion, while the row's values can still be read. AoMudar therefore sees
// totals already without the row, though the row itself is still in the dataset.
void TVendasGeralItens::RetirarTotais(TDataSet& ds)
{
    VgSomar(Totais, VgParte(VgQt(ds, "Qtdade"), VgQt(ds, "QtdadeDevolvida"), VgValor(ds, "Preco"), VgValor(ds, "Preco_Bruto")),
          -1);
    if (AoMudar)
        AoMudar(ds);
}

// Each Post goes through the installed handlers, so the computed fields and the totals are built
// up as the rows arrive, with no separate pass at the end.
bool TVendasGeralItens::CarregarItensDoPedido(TIBCQuery& pConsulta, const std::string& pPedido)
{
    core::Vt_Abrir(m_cds, true);
    if (!core::Sql_Abrir(pConsulta, kVgSqlItens, {{"PEDIDO", TValor(pPedido)}}))
        return false;
    struct Fechar {
        TIBCQuery& q;
        ~Fechar() { q.Close(); }
    } fechar{pConsulta};
    for (pConsulta.First(); !pConsulta.Eof(); pConsulta.Next()) {
        m_cds.Append();
        for (int i = 0; i < m_cds.FieldCount(); ++i) {
            TField& f = m_cds.Fields(i);
            // Fields that the query does not return are skipped here; the event methods fill the
            // computed ones at the Post.
            if (TField* origem = pConsulta.FindField(f.FieldName()))
                f.Value(origem->Value());
        }
        m_cds.FieldByName("QtdadeDevolvida").AsFloat(0);
        m_cds.Post();
    }
    m_cds.First();
    return true;
}

// Returns the new state of the mark. False can thus mean that the item was unmarked or that there
// was no item at all. The returned quantity follows through SincronizarMarca.
bool TVendasGeralItens::MarcarItem()
{
    if (!m_cds.Active() || m_cds.IsEmpty())
        return false;
    const bool marcar = m_cds.FieldByName("Marcado").AsString() != "X";
    m_cds.Edit();
    m_cds.FieldByName("Marcado").AsString(marcar ? "X" : "");
    m_cds.Post();
    return marcar;
}

// Posts row by row so that quantities and totals follow each mark. AoMudar is also called once per
// row, even while the controls are disabled, so its handler should be cheap.
void TVendasGeralItens::MarcarTodos(bool pMarcar)
{
    if (!m_cds.Active() || m_cds.IsEmpty())
        return;
    // The loop ends past the last row; the bookmark brings the user back to the row where they
    // were.
    const int atual = m_cds.GetBookmark();
    m_cds.DisableControls();
    for (m_cds.First(); !m_cds.Eof(); m_cds.Next()) {
        m_cds.Edit();
        m_cds.FieldByName("Marcado").AsString(pMarcar ? "X" : "");
        m_cds.Post();
    }
    m_cds.GotoBookmark(atual);
    m_cds.EnableControls();
}

// Expects a full 8-character code: "00123001" is product "00123", grade "001". On success the
// cursor stays on the row found. pMensagem is written on a refusal and otherwise left as it was.
bool TVendasGeralItens::LancarDevolucao(const std::string& pCodigo, Currency pQuantidade, std::string& pMensagem)
{
    const std::string codProd = core::TextoCopia(pCodigo, 1, 5), numero = core::TextoCopia(pCodigo, 6, 3);
    if (!m_cds.Active() || !m_cds.Locate("CodProd;Numero", {TValor(codProd), TValor(numero)})) {
        pMensagem = "Não é possível lançar a devolução,\r\nnão existe o produto \"" + pCodigo + "\" nessa devolução!";
        return false;
    }
    // Counts accumulate over several calls and may reach Qtdade but not pass it. With 5 rented and
    // 3 returned, 2 more are accepted and the Post sets the mark; 3 more are refused and the row
    // stays as it was.
    const Currency devolvida = VgQt(m_cds, "QtdadeDevolvida") + pQuantidade;
    if (devolvida > VgQt(m_cds, "Qtdade")) {
        pMensagem = kVendasGeralMsgDevolvidaSuperior;
        return false;
    }
    m_cds.Edit();
    m_cds.FieldByName("QtdadeDevolvida").AsFloat(devolvida.ToDouble());
    m_cds.Post();
    return true;
}

// Pads on the left to 10 and 15 characters, so that lines whose titles have equal length align in
// a fixed-width font.
std::string VendasGeral_TotalTexto(const std::string& pTitulo, Currency pQuantidade, Currency pValor)
{
    return pTitulo + core::CompletaEspacosEsquerda(core::CurrParaTexto(pQuantidade), 10) + "  " +
           core::CompletaEspacosEsquerda(pValor.Formatar(2), 15) + "  ";
}

std::string VendasGeral_ProdutoLinha(const std::string& pDescricao, Currency pPreco)
{
    return core::TextoCopia(pDescricao, 1, 35) + "  " + core::FormataMoeda(pPreco);
}

// ---- counting returned pieces

bool VendasGeral_LerQuantidade(std::string& pTexto, Char pTecla, bool pFracionada, Currency& pQuantidade,
                               std::string& pMensagem)
{
    pMensagem.clear();
    if (pTexto.find('X') != std::string::npos) {
        // The prefix shown as "3X": the next key starts the code afresh.
        if (pTecla >= u' ')
            pTexto = QString(QChar(pTecla)).toUpper().toStdString();
        else if (pTecla == u'\b')
            pTexto.clear();
        return true;
    }
    if (pTecla != u'*')
        return false;
    Currency q;
    try {
        q = Currency::Ler(Trim(pTexto));
    } catch (const Exception&) {
        pMensagem = kVendasGeralMsgQuantidadeInvalida;
        return true;
    }
    // Quantities below 1, such as 0.5, pass only with pFracionada; zero and negative ones are
    // refused in both cases. A refused number puts the quantity back to 1 and leaves the text for
    // correction.
    if (q >= Currency(1) || (pFracionada && q > Currency())) {
        pQuantidade = q;
        pTexto += "X";
    } else {
        pMensagem = "A quantidade " + core::CurrParaTexto(q) + " não é válida!";
        pQuantidade = Currency(1);
    }
    return true;
}

// Turns what was typed or scanned into product code and grade, replacing pTexto only on success.
// False with an empty pMensagem means that a database call failed; otherwise the message says why
// the code was refused.
bool VendasGeral_ResolverCodigoProduto(TIBCConnection& pConexao, const TVendasGeralCodigoRegras& pRegras,
                                       std::string& pTexto, std::string& pMensagem)
{
    pMensagem.clear();
    std::string c = Trim(pTexto);
    const auto n = [&c] { return core::TextoTamanho(c); };
    // Short product codes of the store's own labels.
    if (pRegras.PerfilZKX && pRegras.Empresa.find("ZOFRE") != std::string::npos && n() <= 6) {
        // Six characters lose the first one, shorter codes are padded to 5, and both get grade
        // "001": "912345" becomes "12345001" and "45" becomes "00045001". The result has 8
        // characters, so the barcode search and the padding below leave it alone.
        c = (n() == 6 ? core::TextoCopia(c, 2, 5) : core::ZerosEsquerda(c, 5)) + "001";
    }
    const bool barra = n() >= 9 || (pRegras.PerfilXW && n() == 6) || (pRegras.PerfilQJX && n() < 8);
    if (barra) {
        // Long labels carry the stored barcode inside them: 16 characters keep positions 9 to 14,
        // while 15, or more than 16, keep the 12 from position 3.
        if (n() == 16)
            c = core::TextoCopia(c, 9, 6);
        else if (n() >= 15)
            c = core::TextoCopia(c, 3, 12);
        std::unique_ptr<TIBCQuery> q;
        if (!core::Sql_QueryCriar(pConexao, q))
            return false;
        const core::TSqlParametros p{{"CODBARRA", TValor(c)}};
        if (!core::Sql_Abrir(*q, "select codprod, numero  from qtda01 where codbarra=:CODBARRA ", p, true))
            return false;
        // The second table is asked when the first has no match. Its columns are aliased so that
        // the reading below finds codprod and numero in either result.
        if (q->Eof() &&
            !core::Sql_Abrir(*q,
                             " select codprod, CODCLIE as numero, DEFEITO as codbarra from devi01 where DEFEITO=:CODBARRA ",
                             p, true))
            return false;
        if (q->Eof()) {
            if (n() >= 9 || (pRegras.PerfilXW && n() == 6)) {
                pMensagem = kVendasGeralMsgCodBarraNaoEncontrado;
                return false;
            }
        } else if (q->RecordCount() > 1) {
            pMensagem = kVendasGeralMsgCodBarraVarios;
            return false;
        } else {
            c = q->FieldByName("codprod").AsString() + q->FieldByName("NUMERO").AsString();
        }
    }
    // With a single grade, up to 5 digits are a product alone: "123" becomes "00123001". Six or 7
    // digits are taken to include the grade and are padded on the left: "1234567" becomes
    // "01234567".
    if (pRegras.GradeUnica && n() < 8) {
        if (n() <= 5)
            c = core::ZerosEsquerda(c, 5) + "001";
        if (n() < 8)
            c = core::ZerosEsquerda(c, 8);
    } else if (pRegras.PerfilZIV && n() < 8) {
        // Short codes are looked up as barcodes padded to 6 characters; without a match the text
        // goes back unpadded.
        std::unique_ptr<TIBCQuery> q;
        if (core::Sql_QueryCriar(pConexao, q) &&
            core::Sql_Abrir(*q, "select CODBARRA, CODPROD, NUMERO \nfrom QTDA01\nwhere CODBARRA = :VCodbarra",
                            {{"VCodbarra", TValor(core::ZerosEsquerda(c, 6))}}, true) &&
            !q->Eof())
            c = q->FieldByName("CODPROD").AsString() + q->FieldByName("NUMERO").AsString();
    } else if (n() < 8) {
        c = core::ZerosEsquerda(c, 8);
    }
    pTexto = c;
    return true;
}

// Reads the current row of pPedi01, so the caller must have the wanted order selected and the
// totals must belong to that same order.
TFecharEncomendasJuxEntrada VendasGeral_FechamentoEntrada(TDataSet& pPedi01, const std::string& pTipoTela,
                                                          const TVendasGeralTotais& pTotais)
{
    TFecharEncomendasJuxEntrada e;
    const auto texto = [&](const char* c) { return pPedi01.FieldByName(c).AsString(); };
    const auto data = [&](const char* c) {
        const TField& f = pPedi01.FieldByName(c);
        // A null date is passed on as 0.
        return f.IsNull() ? TDateTime(0) : f.AsDateTime();
    };
    e.pForm_TipoTela = pTipoTela;
    e.vPedido = texto("Pedido");
    e.vVendedor = texto("Vendedor");
    e.vVend01Nome = texto("lkVend01NomeVend");
    e.vCodForn = texto("CodForn");
    e.vObsp1 = texto("Obsp1");
    e.vCondicao = texto("Condicao");
    e.vDta_Proc = data("Dta_Proc");
    e.vDta_Producao = data("Dta_Producao");
    e.vEntr_Km = pPedi01.FieldByName("Entr_Km").AsCurrency();
    e.vEntr_Taxa_Entrega = pPedi01.FieldByName("Entr_Taxa_Entrega").AsCurrency();
    e.vEntr_Endereco = texto("Entr_Endereco");
    e.vEntr_Contato = texto("Entr_Contato");
    e.vEntr_Fone = texto("Entr_Fone");
    // The deposit value of the pieces that did not come back is what the closing sells.
    e.vBruto = e.vBrutoBcDesc = pTotais.TotalDoPreco_Bruto - pTotais.TotalDoPreco_BrutoDevolvida;
    e.vDesconto = Currency();
    return e;
}

} // namespace encomendas
