// uEncomendasJuxSalvar.cpp
#include "encomendas/uEncomendasJuxSalvar.h"
#include "core/biblioteca.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTransacao.h"
#include "encomendas/uFrmFecharEncomendasJux_Parcela.h"
#include "fidelidade/WebServMobileAvaliador.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/Forms.h"
#include "shell/uDmPedido.h"
#include "plataforma/sistema/SysUtils.h"
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace encomendas {

namespace {

// Saves an order, a rental reservation or a rental return: header, installments, items and closing
// updates all go into one transaction, so a failed step leaves nothing half written. PedidoSalvar
// repeats Tentar, which runs PedidoGravarPartes and then PedidoFinalizar before it commits. The
// steps share the entry m_e, whose Pedido is filled while the header is written and is used by the
// later steps, and the computed header m_cab. When a commit is not confirmed, PedidoConferir looks
// for the order in the database before anything is written again. PedidoSalvar_Complementar reads
// the bank, state, condition and document type that these steps take from the entry.
const char* const kDevolucao = "LocacaoDevolucao";
const char* const kReserva = "LocacaoReserva";

// The whole part of a TDateTime is the day and the fraction the time, so 45000.75 is stored as
// 45000, the same day at midnight.
TValor SalvarDia(TDateTime d) { return TValor::Data(std::floor(d)); }

// The header's exception: its text is shown and the screen closes.
struct ECabecalho : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An empty customer state counts as different here. ItensGravarDaLista adds its own test for the
// empty state, so there a customer without one does not get the out-of-state rate.
bool UfDiferente(const std::string& loja, const std::string& cliente)
{
    return cliente.empty() || cliente != loja;
}

// NaN and infinity become 0 instead of reaching the currency conversion.
Currency DeDouble(double v) { return std::isfinite(v) ? Currency::DeDouble(v) : Currency(); }

// Drops only parentheses, hyphens and spaces: "(11) 5555-0100" becomes "1155550100", while a plus
// sign or a dot would stay.
std::string SoDigitosDoFone(const std::string& fone)
{
    std::string r;
    for (char ch : fone)
        if (ch != '(' && ch != ')' && ch != '-' && ch != ' ')
            r += ch;
    return r;
}

} // namespace

// The tests run by priority: operation code, then CST, then brand, then the default pair. The item
// writers in this file pass operation "001" and no brand, so for them only the CST decides: "0500"
// gives 5405 inside the state and 6404 outside, and other values give 5102 or 6102.
std::string CfopDefinir(const std::string& pOperacao, const std::string& pMarca, const std::string& pCst,
                        const std::string& pUfLoja, const std::string& pUfCliente)
{
    // A customer without a state is treated as outside, so the code starting with 6 is chosen.
    const bool dentro = !pUfCliente.empty() && pUfLoja == pUfCliente;
    auto par = [&](const char* interna, const char* externa) { return std::string(dentro ? interna : externa); };
    if (pOperacao == "999")
        return par("5202", "6202");
    if (pOperacao == "998")
        return par("5910", "6910");
    if (pOperacao == "997")
        return par("5915", "6915");
    if (pOperacao == "996")
        return par("5917", "6917");
    if (pCst == "0500")
        return par("5405", "6404");
    if (pCst == "0101" || pCst == "0102")
        return par("5102", "6102");
    if (!pMarca.empty())
        return par("5929", "6929");
    return par("5102", "6102");
}

// Divides the total into equal installments rounded to cents, with the rounding difference on the
// last one so that the sum stays exact: 100.00 in 3 gives 33.33, 33.33 and 33.34. The limit of 16
// also keeps the index inside pDias.
std::vector<TEncomendaParcela> Parcelas_DaCondicao(Currency pTotal, int pPagto, const std::array<int, 16>& pDias,
                                                   TDateTime pHoje)
{
    // The condition holds day offsets for 16 installments; 99 (several payment forms) and 0 propose one.
    const int n = (pPagto < 1 || pPagto > 16) ? 1 : pPagto;
    // Equal weights of 1 with a weight sum of n make each raw share the total divided by n.
    const std::vector<Currency> pesos(size_t(n), Currency(1));
    const std::vector<Currency> valores =
        core::Valor_Ratear(pTotal, pesos, Currency(n), core::TRateioResto::NoUltimo,
                           [](size_t, Currency bruta) { return core::ArredondaCurr(bruta, 2); });
    std::vector<TEncomendaParcela> r;
    for (int i = 0; i < n; ++i) {
        TEncomendaParcela p;
        char num[16];
        std::snprintf(num, sizeof num, "%03d", i + 1);
        p.Parcela = num;
        // The time of day is cut before the offset is added, so the due date is a whole day. An
        // offset of 0 falls on today and marks the installment as paid in the next lines.
        p.Vencimento = std::floor(pHoje) + pDias[size_t(i)];
        p.Valor = valores[size_t(i)];
        p.Paga = std::floor(p.Vencimento) == std::floor(pHoje);
        r.push_back(p);
    }
    return r;
}

// A plain insert that does not look for an existing row: the caller has to delete the order's old
// installments first, as Rece01GravarPelaCondicao does, or a second save would add to them.
bool Rece01_Inserir(TIBCQuery& pSql, const TEncomendaRece01& pRow)
{
    core::TSqlComando c;
    c.Campo("PEDIDO", pRow.Pedido)
        .Campo("PARCELA", pRow.Parcela)
        .Campo("LOJA", pRow.Loja)
        .Campo("BANCO", pRow.Banco)
        .Campo("CODCLIE", pRow.CodClie)
        .Campo("TIPODOC", pRow.TipoDoc)
        .Campo("TIPODOC_TPDOC", pRow.TpDoc)
        .Campo("DOCUMENTO", pRow.Documento)
        .Campo("DATA", SalvarDia(pRow.Data))
        .Campo("DTA_VENCI", SalvarDia(pRow.Vencimento));
    // An installment due on the day it is made counts as paid that day.
    if (std::floor(pRow.Vencimento) == std::floor(pRow.Data))
        c.Campo("DTA_PAGTO", SalvarDia(pRow.Data)).Campo("VL_PAGO", pRow.Valor);
    c.Campo("VL_DEVI", pRow.Valor).Campo("USUARIO_INCL", pRow.Usuario);
    return c.Executar(pSql, core::TSqlOperacao::Insert, "RECE01", "", false);
}

// Stops at the first query that fails and returns false, with the fields read so far already
// changed. A missing PARAM01 or COND01 row keeps what the entry held, while a missing shop empties
// UfLoja and a missing document type sets TpDoc to 0. The area must be read before the condition,
// because the condition query sorts by it.
bool PedidoSalvar_Complementar(TIBCQuery& q, TEncomendaSalvarEntrada& e)
{
    if (!core::Sql_Abrir(q, "select first 1 CONTA, CODAREA from PARAM01"))
        return false;
    if (!q.Eof()) {
        e.Banco = Trim(q.FieldByName("CONTA").AsString());
        e.CodArea = Trim(q.FieldByName("CODAREA").AsString());
    }
    q.Close();
    if (!core::Sql_Abrir(q, "select UF from LOJA01 where CODLOJA = :LOJA", {{"LOJA", e.Loja}}))
        return false;
    e.UfLoja = q.Eof() ? std::string() : Trim(q.FieldByName("UF").AsString());
    q.Close();
    std::string campos = "PAGTO, PERC_COMIS";
    for (int i = 1; i <= 16; ++i)
        campos += ", INT" + std::to_string(i);
    // The same condition may exist in several areas. The sort puts the row of the shop's own area
    // first and only the first row is read, so another area's row serves when the own area has
    // none.
    if (!core::Sql_Abrir(q,
                         "select " + campos +
                             " from COND01 where CONDICAO = :CONDICAO order by case when CODAREA = :AREA then 0 "
                             "else 1 end",
                         {{"CONDICAO", e.Condicao.Condicao}, {"AREA", e.CodArea}}))
        return false;
    if (!q.Eof()) {
        e.Condicao.Pagto = q.FieldByName("PAGTO").AsInteger();
        e.Condicao.PercComis = DeDouble(q.FieldByName("PERC_COMIS").AsFloat());
        // The columns count from 1 and the array from 0: INT1 goes to Dias[0], INT16 to Dias[15].
        for (int i = 1; i <= 16; ++i)
            e.Condicao.Dias[size_t(i - 1)] = q.FieldByName("INT" + std::to_string(i)).AsInteger();
    }
    q.Close();
    if (!core::Sql_Abrir(q, "select TP_DOC from TIPO_DOC where CODIGO = :CODIGO", {{"CODIGO", e.TipoDoc}}))
        return false;
    e.TpDoc = q.Eof() ? 0 : q.FieldByName("TP_DOC").AsInteger();
    q.Close();
    return true;
}

void EncomendaAvaliacao_Pedir(core::TPerguntas& pPerguntas, const std::string& pPedido,
                              const std::string& pClienteNome, Currency pValorLiquido,
                              const std::string& pVendedorNome)
{
    if (!fidelidade::MobileAvaliador_Ativado() || fidelidade::MobileAvaliador_ModoLocal() == 0)
        return;
    fidelidade::MobileAvaliador_EnviarVenda(pPerguntas, pPedido, pClienteNome, pValorLiquido, pVendedorNome);
}

TEncomendaSalvar::TEncomendaSalvar(TIBCConnection& pBanco, TEncomendaSalvarEntrada& pEntrada,
                                   core::TPerguntas& pPerguntas)
    : Aguarde([](const std::string& texto) {
          // An empty text means "hide the waiting window". Tentar and PedidoSalvar use this before
          // they show a dialog and at the end, so a replacement callback has to honour it too.
          if (texto.empty())
              core::Aguarde_Exibir(false);
          else
              core::Aguarde_Mensagem(texto);
      }),
      m_banco(pBanco), m_e(pEntrada), m_perguntas(pPerguntas)
{
}

// Computes the header values without writing anything. Only commission type 2 touches the
// database, to read the seller's own rate, and a failed read is the only way to return false; a
// seller who is not found gives a rate of 0.
bool TEncomendaSalvar::CabecalhoPreparar(TIBCQuery& pQuery, TEncomendaCabecalhoPreparado& c)
{
    c.Tipo = m_e.PedirAutorizacao ? "J" : "B";
    c.CodAces = m_e.TipoTela == kReserva ? "L" : "A";
    const THoraPartes h = DecodeTime(m_e.Agora);
    char hora[16];
    std::snprintf(hora, sizeof hora, "%02d:%02d", h.hora, h.minuto);
    c.Hora = hora;
    // The percentage uses the full discount, while the DESCONTO column gets it less the freight.
    // With a discount of 10, marketing discount of 5, freight of 20 and gross of 200, Percentual
    // is 7.50 and DescontoLiquido is -5, so a negative value is possible.
    c.Desconto = m_e.Desconto + m_e.DescontoMarketing;
    c.Frete = m_e.Frete;
    c.DescontoLiquido = c.Desconto - c.Frete;
    // A gross of 0 (a return with every piece back) has no percentage to give.
    c.Percentual = c.Desconto > Currency() && m_e.Bruto != Currency()
                       ? core::ProporcaoCurr(c.Desconto, Currency(100), m_e.Bruto, 2)
                       : Currency();
    // Type 0 takes the condition's rate and type 2 the seller's. Type 1 stays at 0 in the header
    // because its rate is written on each item, by Movi01ComissaoGravar or Movi01ImpostosGravar.
    c.PComissao = Currency();
    if (m_e.TipoComissao == 0) {
        c.PComissao = m_e.Condicao.PercComis;
    } else if (m_e.TipoComissao == 2) {
        if (!core::Sql_Abrir(pQuery,
                             "select Vendedor, NomeVend, ComissaoVe from Vend01\r\nwhere (Situacao='A') and "
                             "(TipoVend is null) and (Vendedor=:VENDEDOR)\r\norder by NomeVend ",
                             {{"VENDEDOR", m_e.Vendedor}}))
            return false;
        if (!pQuery.Eof())
            c.PComissao = DeDouble(pQuery.FieldByName("ComissaoVe").AsFloat());
        pQuery.Close();
    }
    // Rate times gross divided by 100, kept to four decimals: 2.5% of 199.90 is 4.9975.
    c.VComissao = (m_e.TipoComissao == 0 || m_e.TipoComissao == 2)
                      ? core::ProporcaoCurr(c.PComissao, m_e.Bruto, Currency(100), 4)
                      : Currency();
    // Has to be decided before CabecalhoGravar draws a number into Pedido. After that the entry no
    // longer tells a new order from an old one, and the fields meant for new orders depend on this
    // flag.
    c.Novo = m_e.Pedido.empty();
    return true;
}

// Exceptions raised while writing the header become ECabecalho, which Tentar answers by cancelling
// without a retry. The preparation stays outside the try, so its exceptions count as ordinary
// failures and can be retried. EAbort passes unwrapped, so that an abort shows no error message.
bool TEncomendaSalvar::CabecalhoGravar(TIBCTransaction& pTr, TIBCQuery& pSql)
{
    if (!CabecalhoPreparar(pSql, m_cab))
        return false;
    try {
        if (m_cab.Novo) {
            std::string numero;
            if (!core::Pedido_GerarNumero(numero, &pTr))
                return false;
            m_e.Pedido = numero;
        }
        const bool reserva = m_e.TipoTela == kReserva;
        const std::string versao = "Encomenda=Versão " + m_e.ModoPrograma + m_e.Versao;
        core::TSqlComando c;
        c.Campo("PEDIDO", m_e.Pedido).Campo("PEDIDOORIGEM", m_e.Versao);
        // Other screens set all three dates to today on every save. A reservation writes DATA only
        // when new, so saving it again keeps the day it was made, and its other two dates come
        // from the entry.
        if (!reserva) {
            c.Campo("DATA", SalvarDia(m_e.Hoje)).Campo("DTA_PROC", SalvarDia(m_e.Hoje)).Campo("DTA_PRODUCAO", SalvarDia(m_e.Hoje));
        } else {
            if (m_cab.Novo)
                c.Campo("DATA", SalvarDia(m_e.Hoje));
            c.Campo("DTA_PROC", SalvarDia(m_e.Dta_Proc))
                .Campo("DTA_PRODUCAO", SalvarDia(m_e.Dta_Producao))
                .Campo("ENTR_QTDIARIA", m_e.Entr_QtDiaria)
                .Campo("ENTR_KM", m_e.Entr_Km)
                .Campo("ENTR_TAXA_ENTREGA", m_e.Entr_Taxa_Entrega)
                .Campo("ENTR_ENDERECO", m_e.Entr_Endereco)
                .Campo("ENTR_CONTATO", m_e.Entr_Contato)
                .Campo("ENTR_FONE", SoDigitosDoFone(m_e.Entr_Fone));
        }
        // PedidoConferir recognises a finished save by CPF (which holds the closing time), BRUTO,
        // OPERADOR and TIPO. If one of these is written differently here and not there, a commit
        // that succeeded looks lost and the order could be saved twice.
        c.Campo("VENDEDOR", m_e.Vendedor)
            .Campo("PERCENTUAL", m_cab.Percentual)
            .Campo("CONDICAO", m_e.Condicao.Condicao)
            .Campo("LOJA", m_e.Loja)
            .Campo("PCOMISSAO", m_cab.PComissao)
            .Campo("VCOMISSAO", m_cab.VComissao)
            .Campo("CODAREA", m_e.CodArea.empty() ? std::string("001") : m_e.CodArea)
            .Campo("CODACES", m_cab.CodAces)
            .Campo("CODFORN", m_e.CodForn)
            .Campo("TPG", m_e.TipoDoc)
            .Campo("BRUTO", m_e.BrutoComDiariaMaisTaxas)
            .Campo("VL_FATU", m_e.BrutoComDiariaMaisTaxas)
            .Campo("DESCONTO", m_cab.DescontoLiquido)
            .Campo("FRETE", m_cab.Frete)
            .Campo("CPF", m_cab.Hora);
        // The discount user and the technical responsible are left out when empty, so on an
        // existing order the stored values remain instead of being blanked.
        if (!m_e.CodUsuarioDesconto.empty())
            c.Campo("DESCPF", m_e.CodUsuarioDesconto);
        if (!m_e.RespTecnico.empty())
            c.Campo("TRANSP", m_e.RespTecnico);
        // No table tab is no number at all: the hand-over lists only the reservations whose NUMNOTA is null.
        if (m_cab.Novo)
            c.Campo("NUMNOTA", m_e.NumNota.empty() ? TValor::Null() : TValor(m_e.NumNota))
                .Campo("NF", std::string())
                .Campo("OBS", m_e.ObsOrcamento);
        c.Campo("OBSP1", m_e.Obsp1).Campo("OBSP2", versao).Campo("OBSP3", versao).Campo("TIPO", m_cab.Tipo);
        c.Campo("CLIEPROMOID", m_e.CliePromoId == -1 ? TValor::Null() : TValor(m_e.CliePromoId));
        if (m_cab.Novo)
            c.Campo("PAGTOS", -1).Campo("PONTUAL", 0);
        c.Campo("OPERADOR", m_e.Operador);
        // Matched on PEDIDO, so one command serves new and existing orders; a column not given
        // above keeps its stored value on an update.
        return c.Executar(pSql, core::TSqlOperacao::UpdateOrInsert, "PEDI01", "PEDIDO", false);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw ECabecalho(e.what());
    }
}

// The order of the tests matters. A reservation goes to the editor even on the simplified screen,
// and a return does so only when there is an amount to receive. After that the simplified screen
// writes no installments, and the rest use the editor or the payment condition.
bool TEncomendaSalvar::ParcelasGravar(TIBCQuery& pSql)
{
    const bool devolucao = m_e.TipoTela == kDevolucao;
    auto editor = [&] {
        TEncomendaParcelasEntrada p;
        p.Pedido = m_e.Pedido;
        p.CodClie = m_e.CodForn;
        p.Loja = m_e.Loja;
        p.Banco = m_e.Banco;
        p.Usuario = m_e.Operador;
        p.TipoDoc = m_e.TipoDoc;
        p.TpDoc = m_e.TpDoc;
        p.Bruto = m_e.BrutoComDiariaMaisTaxas;
        p.Desconto = m_e.EdDesconto;
        p.Condicao = m_e.Condicao;
        p.Hoje = m_e.Hoje;
        // An editor supplied in the entry replaces Parcelas_Gravar. Either one gets the gross and
        // the typed discount separately, whereas Rece01GravarPelaCondicao starts from the net
        // total.
        return m_e.ParcelasEditor ? m_e.ParcelasEditor(pSql, p) : Parcelas_Gravar(nullptr, pSql, p, false);
    };
    if (m_e.TipoTela == kReserva || (devolucao && m_e.BrutoComDiariaMaisTaxas > Currency()))
        return editor();
    if (devolucao)
        return true;  // every piece back: nothing to receive
    if (m_e.TelaSimplificada)
        return true;
    if (m_e.ParcelasNoEditor)
        return editor();
    return Rece01GravarPelaCondicao(pSql);
}

// Replaces the whole set: old installments are deleted, then one row per part of the condition is
// inserted. Both happen in the caller's transaction, so a failed insert also brings the old rows
// back.
bool TEncomendaSalvar::Rece01GravarPelaCondicao(TIBCQuery& pSql)
{
    if (!core::Sql_Executar(pSql, " delete from rece01 where pedido=:PEDIDO ", {{"PEDIDO", m_e.Pedido}}, true, false))
        return false;
    for (const TEncomendaParcela& p :
         Parcelas_DaCondicao(m_e.TotalLiquido, m_e.Condicao.Pagto, m_e.Condicao.Dias, m_e.Hoje)) {
        TEncomendaRece01 r;
        r.Pedido = m_e.Pedido;
        r.Parcela = p.Parcela;
        r.Loja = m_e.Loja;
        r.Banco = m_e.Banco;
        r.CodClie = m_e.CodForn;
        r.TipoDoc = m_e.TipoDoc;
        r.TpDoc = m_e.TpDoc;
        r.Usuario = m_e.Operador;
        r.Data = m_e.Hoje;
        r.Vencimento = p.Vencimento;
        r.Valor = p.Valor;
        if (!Rece01_Inserir(pSql, r))
            return false;
    }
    return true;
}

bool TEncomendaSalvar::ItensGravar(TIBCQuery& pSql)
{
    return m_e.ItensDaLista ? ItensGravarDaLista(pSql) : ItensGravarDaTabela(pSql);
}

// Rewrites the order's items from the list, so a row removed on the screen disappears from MOVI01
// as well. The first failure ends the loop and lets the caller roll back the deletes too.
bool TEncomendaSalvar::ItensGravarDaLista(TIBCQuery& pSql)
{
    const core::TSqlParametros p{{"PEDIDO", m_e.Pedido}};
    if (!core::Sql_Executar(pSql, "delete from movi01 where pedido=:PEDIDO ", p, true, false) ||
        !core::Sql_Executar(pSql, "delete from Rem_SngpcItem rsi where pedido=:PEDIDO ", p, true, false))
        return false;
    const bool foraDoEstado = UfDiferente(m_e.UfLoja, m_e.UfCliente) && !m_e.UfCliente.empty();
    int posicao = 0;
    for (const TEncomendaSalvarItem& item : m_e.Itens) {
        // Quantities 2, 0 and 1 are stored as items 1 and 3.
        ++posicao;  // a skipped row still counts for the numbers
        const vendas::TCupomLinha& l = item.Linha;
        if (l.Qtdade == Currency())
            continue;
        shell::TMovi01Item m;
        m.Pedido = m_e.Pedido;
        // The sign is kept in PedidoOrigem, not in the quantity: -2 is stored as quantity 2 with
        // "T5", and +2 as quantity 2 with an empty origin.
        m.PedidoOrigem = l.Qtdade > Currency() ? "" : "T5";
        m.Ambiente = l.Ambiente;
        m.CST = l.Cst;
        m.Cfop = CfopDefinir("001", "", l.Cst, m_e.UfLoja, m_e.UfCliente);
        m.Loja = m_e.Loja;
        m.Tipo = "B";
        m.NroItem = posicao;
        m.CodProd = l.CodProd();
        m.Numero = l.Numero();
        m.Dta_Ped = m_e.Hoje;
        m.Qtdade = m.QtdadeSol = l.Qtdade < Currency() ? -l.Qtdade : l.Qtdade;
        m.Preco = core::ArredondaCurr(l.Preco, 2);
        m.PCusto = l.Custo;
        m.Preco_Bruto = l.Venda;
        m.Custo = item.Estoque;
        m.Aliq_Icms = DeDouble(foraDoEstado ? l.Icmi : l.ProdIcm);
        m.IdLote = l.IdLote;
        m.IdPrescritor = l.Prescritor;
        m.Cid = l.Cid;
        m.NNotifMed = l.NNotifMed;
        m.DPrescrMed = l.DPrescrMed;
        m.UsoProlongado = l.UsoProlongado;
        m.PedidoTroca = l.PedidoTroca;
        m.ProdPai = l.ProdPai;
        m.DescontoTipo = item.DescontoTipo;
        m.PromoIni = item.PromoIni;
        m.PromoFim = item.PromoFim;
        m.CodUsr_EstAut = item.CodUsr_EstAut;
        if (!shell::Movi01_Incluir(pSql, m, false))
            return false;
        // Must follow the insert, because it updates the row just written.
        if (m_e.TipoComissao == 1 && !Movi01ComissaoGravar(pSql, "B", m.CodProd, m.Numero))
            return false;
    }
    return true;
}

// For a sale or reservation each table row becomes one type "B" item, completed by
// Movi01ImpostosGravar, which needs the row to exist. A return writes to two orders: the rental
// under PedidoOrigem and the new order under Pedido.
bool TEncomendaSalvar::ItensGravarDaTabela(TIBCQuery& pSql)
{
    if (!m_e.Pedido.empty() &&
        !core::Sql_Executar(pSql, " delete from movi01 where pedido=:PEDIDO ", {{"PEDIDO", m_e.Pedido}}, true, false))
        return false;
    const bool devolucao = m_e.TipoTela == kDevolucao;
    for (const TEncomendaSalvarLocacaoItem& i : m_e.ItensLocacao) {
        const Currency preco = core::ArredondaCurr(i.Preco, 2);
        const Currency q = i.Qtdade < Currency() ? -i.Qtdade : i.Qtdade;
        if (!devolucao) {
            if (!shell::Movi01_InserirBasico(pSql, m_e.Pedido, i.Qtdade > Currency() ? "" : "T5", i.Ambiente,
                                             i.CodProd, i.Numero, m_e.Loja, "B", m_e.Hoje, q, q, preco, i.PCusto,
                                             i.Preco_Bruto, Currency(), Currency(), "", false) ||
                !Movi01ImpostosGravar(pSql, "B", i.CodProd, i.Numero))
                return false;
            continue;
        }
        // The rental's row of what went out, and the pieces that did not come back sold under the new order.
        if (!shell::Movi01_InserirBasico(pSql, m_e.PedidoOrigem, "T5", i.Ambiente, i.CodProd, i.Numero, m_e.Loja, "5",
                                         m_e.Hoje, q, q, preco, i.PCusto, i.Preco_Bruto, Currency(), Currency(), "",
                                         false))
            return false;
        // With 10 pieces out and 7 back, 3 are sold under the new order at the gross price. With
        // all 10 back the difference is 0 and no sale row is written.
        const Currency falta = i.Qtdade - i.QtdadeDevolvida;
        if (falta > Currency() &&
            !shell::Movi01_InserirBasico(pSql, m_e.Pedido, "", i.Ambiente, i.CodProd, i.Numero, m_e.Loja, "1",
                                         m_e.Hoje, falta, falta, i.Preco_Bruto, i.PCusto, i.Preco_Bruto, Currency(),
                                         Currency(), "", false))
            return false;
    }
    return true;
}

// The product's commission rate is stored in the item's ipi column; a product that is not found
// writes 0. The row is matched by order, type, product and number, so rows alike in all four get
// the same value.
bool TEncomendaSalvar::Movi01ComissaoGravar(TIBCQuery& pSql, const std::string& pTipo, const std::string& pCodProd,
                                            const std::string& pNumero)
{
    if (!core::Sql_Abrir(pSql, " select p.COMISSAO  from prod01 p where p.codprod=:CODPROD", {{"CODPROD", pCodProd}}))
        return false;
    const Currency comissao = pSql.Eof() ? Currency() : DeDouble(pSql.FieldByName("COMISSAO").AsFloat());
    pSql.Close();
    return core::Sql_Executar(pSql,
                              " update movi01 m set  m.ipi=:IPI where m.pedido = :PEDIDO and m.tipo = :TIPO \r\n"
                              "   and m.codprod = :CODPROD and m.numero = :NUMERO \r\n",
                              {{"IPI", comissao},
                               {"PEDIDO", m_e.Pedido},
                               {"TIPO", pTipo},
                               {"CODPROD", pCodProd},
                               {"NUMERO", pNumero}},
                              true, false);
}

// Fills CST, ICMS rate and CFOP of an item already inserted, using the customer's state read from
// CLIE01 rather than the one in the entry. Unlike Movi01ComissaoGravar, a product that is not
// found makes the save fail.
bool TEncomendaSalvar::Movi01ImpostosGravar(TIBCQuery& pSql, const std::string& pTipo, const std::string& pCodProd,
                                            const std::string& pNumero)
{
    if (!core::Sql_Abrir(pSql, "select c.codclie, c.cod_uf, c.uf from clie01 c where c.codclie=:CODCLIE",
                         {{"CODCLIE", m_e.CodForn}}))
        return false;
    const std::string ufCliente = pSql.Eof() ? std::string() : Trim(pSql.FieldByName("UF").AsString());
    // One query object serves every statement here, so the values are copied out and the query
    // closed before the next command.
    pSql.Close();
    // The rate column comes from this fixed pair, never from input.
    const char* const coluna = !ufCliente.empty() && ufCliente != m_e.UfLoja ? "icmi" : "prodicm";
    if (!core::Sql_Abrir(pSql,
                         std::string(" select p.codprod, p.") + coluna +
                             " as ICMS, p.sit_trib, p.COMISSAO  from prod01 p where p.codprod=:CODPROD",
                         {{"CODPROD", pCodProd}}))
        return false;
    if (pSql.Eof()) {
        pSql.Close();
        return false;
    }
    const std::string cst = pSql.FieldByName("SIT_TRIB").AsString();
    const Currency icms = DeDouble(pSql.FieldByName("ICMS").AsFloat());
    const Currency comissao = DeDouble(pSql.FieldByName("COMISSAO").AsFloat());
    pSql.Close();
    core::TSqlParametros p{{"CST", cst},
                           {"ALIQ_ICMS", icms},
                           {"CFOP", CfopDefinir("001", "", cst, m_e.UfLoja, ufCliente)}};
    std::string sql = " update movi01 m set CST=:CST, ALIQ_ICMS=:ALIQ_ICMS, CFOP=:CFOP";
    if (m_e.TipoComissao == 1) {
        sql += ", m.ipi=:IPI";
        p.push_back({"IPI", comissao});
    }
    sql += " where m.pedido = :PEDIDO and m.tipo = :TIPO \r\n   and m.codprod = :CODPROD and m.numero = :NUMERO \r\n";
    p.insert(p.end(), {{"PEDIDO", m_e.Pedido}, {"TIPO", pTipo}, {"CODPROD", pCodProd}, {"NUMERO", pNumero}});
    return core::Sql_Executar(pSql, sql, p, true, false);
}

// The header goes first because it draws the order number that installments and items are stored
// under. With quick closing the installments step is skipped altogether, so existing RECE01 rows
// are not touched.
bool TEncomendaSalvar::PedidoGravarPartes(TIBCTransaction& pTr, TIBCQuery& pSql)
{
    if (!CabecalhoGravar(pTr, pSql))
        return false;
    if (!m_e.FechamentoRapido && !ParcelasGravar(pSql))
        return false;
    return ItensGravar(pSql);
}

// Runs after the parts because it overwrites header columns: on a return TIPO becomes '1' and
// PEDIDOORIGEM changes from the program version to the rental's number. Clearing DESC2 matters as
// well, since PedidoConferir accepts only an order where it is null.
bool TEncomendaSalvar::PedidoFinalizar(TIBCQuery& pSql)
{
    const bool devolucao = m_e.TipoTela == kDevolucao;
    if (!m_e.Pedido.empty()) {
        std::string sql = " update pedi01 set desc2=null ";
        core::TSqlParametros p{{"PEDIDO", m_e.Pedido}};
        if (devolucao) {
            sql += ", TIPO='1', PedidoOrigem=:ORIGEM ";
            p.push_back({"ORIGEM", m_e.PedidoOrigem});
        } else {
            sql += ", TIPO=:TIPO";
            p.push_back({"TIPO", std::string(m_e.PedirAutorizacao ? "J" : "B")});
        }
        sql += " where pedido = :PEDIDO";
        if (!core::Sql_Executar(pSql, sql, p, true, false))
            return false;
    }
    if (devolucao) {
        // The rental leaves the return list; its pieces that went out are settled.
        const core::TSqlParametros p{{"ORIGEM", m_e.PedidoOrigem}};
        if (!core::Sql_Executar(pSql, " update pedi01 set Dta_Fatu=:HOJE where pedido = :ORIGEM",
                                {{"HOJE", SalvarDia(m_e.Hoje)}, {"ORIGEM", m_e.PedidoOrigem}}, true, false) ||
            !core::Sql_Executar(pSql,
                                " update Movi01 set Tipo='5' where pedido=:ORIGEM   and (tipo='B') and "
                                "(PedidoOrigem='T5')",
                                p, true, false))
            return false;
    }
    // The order merged into this one loses its items and installments but keeps its header, marked
    // 'W' with a note naming the new order. Being in the same transaction, it is emptied only if
    // the new order is committed.
    if (!m_e.UnificarPedido.empty()) {
        const core::TSqlParametros p{{"UNIFICADO", m_e.UnificarPedido}};
        if (!core::Sql_Executar(pSql, "delete from Movi01 where (pedido = :UNIFICADO)", p, true, false) ||
            !core::Sql_Executar(pSql, "delete from Rece01 where (pedido = :UNIFICADO)", p, true, false) ||
            !core::Sql_Executar(pSql, "Update Pedi01 set Tipo='W', Obs=:OBS where (pedido = :UNIFICADO)",
                                {{"OBS", "Foi passado para o pedido " + m_e.Pedido}, {"UNIFICADO", m_e.UnificarPedido}},
                                true, false))
            return false;
    }
    return true;
}

// The two results are read together. pSabido false means the database could not be asked; pSabido
// true with a false return means the order is certainly not there. Tentar may draw a new number
// only in the second case.
bool TEncomendaSalvar::PedidoConferir(bool& pSabido)
{
    pSabido = false;
    if (m_e.Pedido.empty())
        return false;
    try {
        // A commit often fails because the link dropped, so the connection is opened again before
        // asking.
        if (!m_banco.Connected())
            m_banco.Connect();
        core::TTransacaoEscopo leitura(m_banco);
        if (!leitura.Iniciada())
            return false;
        TIBCQuery& q = leitura.Query();
        // The values this attempt wrote: an order saved before under the number does not pass for this save.
        const std::string tipo = m_e.TipoTela == kDevolucao ? "1" : m_cab.Tipo;
        if (!core::Sql_Abrir(q,
                             "select count(*) as N from PEDI01 where PEDIDO=:PEDIDO and TIPO=:TIPO and CPF=:HORA "
                             "and DESC2 is null and BRUTO=:BRUTO and OPERADOR=:OPERADOR",
                             {{"PEDIDO", m_e.Pedido},
                              {"TIPO", tipo},
                              {"HORA", m_cab.Hora},
                              {"BRUTO", m_e.BrutoComDiariaMaisTaxas},
                              {"OPERADOR", m_e.Operador}},
                             false, true))
            return false;
        const bool existe = q.FieldByName("N").AsInteger() > 0;
        q.Close();
        pSabido = true;
        return existe;
    } catch (const EAbort&) {
        return false;
    } catch (const std::exception&) {
        return false;  // still no link
    }
}

TEncomendaSalvar::TTentativa TEncomendaSalvar::Tentar()
{
    Aguarde("Salvando [Iniciando]");
    if (m_numeroIncerto) {
        // The last commit's answer was lost and nobody could be asked: ask first, never save twice.
        bool sabido = false;
        if (PedidoConferir(sabido))
            return TTentativa::Gravado;
        if (!sabido)
            return TTentativa::Falhou;
        m_numeroIncerto = false;
        m_e.Pedido.clear();
    }
    // Taken before the header is written. The failure paths below clear Pedido only when this
    // attempt drew it, so an existing order keeps its number for the next try.
    const bool novo = m_e.Pedido.empty();
    bool confirmou = false;
    try {
        // The scope ends with the try block, so the transaction is over before PedidoConferir
        // opens its own on the same connection and before any question is put to the user.
        core::TTransacaoEscopo t(m_banco);
        if (!t.Iniciada())
            return TTentativa::Falhou;
        Aguarde("Salvando [Gravando]");
        bool ok = PedidoGravarPartes(t.Transacao(), t.Query());
        if (ok) {
            Aguarde("Salvando [Finalizando]");
            ok = PedidoFinalizar(t.Query());
        }
        if (ok)
            confirmou = t.Confirmar();
        if (!ok && novo)
            m_e.Pedido.clear();  // rolled back with the number it drew: the next attempt draws again
        if (!ok)
            return TTentativa::Falhou;
    } catch (const ECabecalho& e) {
        if (novo)
            m_e.Pedido.clear();
        Aguarde("");
        m_perguntas.Erro(std::string("Não foi possivel finalizar a venda, erro:\r\n\r\n") + e.what(), {500, 220});
        return TTentativa::Cancelar;
    } catch (const EAbort&) {
        if (novo)
            m_e.Pedido.clear();
        return TTentativa::Abortada;
    } catch (const std::exception& e) {
        // An error text already recorded by the SQL layer is kept; the exception's text only fills
        // in when there is none.
        if (core::Sql_UltimoErro.empty())
            core::Sql_UltimoErro = e.what();
        if (novo)
            m_e.Pedido.clear();
        return TTentativa::Falhou;
    }
    if (confirmou)
        return TTentativa::Gravado;
    // The commit failed: asked, not guessed.
    const std::string erro = core::Sql_UltimoErro;
    bool sabido = false;
    if (PedidoConferir(sabido))
        return TTentativa::Gravado;
    core::Sql_UltimoErro = erro;
    // A new order known to be absent gives up its number. If nobody could answer, the number is
    // kept and flagged, so the next attempt asks before saving. An existing order needs neither,
    // because saving it again replaces its rows under the same number.
    if (novo) {
        if (sabido)
            m_e.Pedido.clear();
        else
            m_numeroIncerto = true;
    }
    return TTentativa::Falhou;
}

TEncomendaSalvarResultado TEncomendaSalvar::PedidoSalvar(int pTentativas)
{
    // Its destructor runs on every way out of PedidoSalvar, exceptions included, and restores the
    // normal error mode and hides the waiting window.
    struct TFim {
        std::function<void(const std::string&)>& aguarde;
        ~TFim()
        {
            core::Sql_ErroModoPadrao(false);
            aguarde("");
        }
    } fim{Aguarde};
    TEncomendaSalvarResultado r;
    for (;;) {
        // Set again on each round, because asking the user below returns to the normal mode.
        core::Sql_ErroModoSilencioso();
        const TTentativa t = Tentar();
        if (t == TTentativa::Gravado) {
            r.Gravado = true;
            r.Pedido = m_e.Pedido;
            return r;
        }
        if (t == TTentativa::Cancelar) {
            r.Cancelar = true;
            return r;
        }
        if (t == TTentativa::Abortada)
            return r;
        const std::string erro = core::Sql_UltimoErro;
        // Counts down before testing: with 3, two failures lead to a retry and the third asks the
        // user. A value of 0 or less still makes one attempt.
        if (--pTentativas >= 1) {
            Aguarde(erro.empty() ? std::string("Salvando ") : erro);
            Sleep(500);
            // Nine steps of half a second after the first one make a pause of 5 seconds. Dots and
            // spaces add up to 10, such as 3 dots and 7 spaces, so the text keeps its length.
            for (int i = 1; i <= 9; ++i) {
                Aguarde("Salvando \r\n[Tentando novamente " + std::string(size_t(i), '.') +
                        std::string(size_t(10 - i), ' ') + "]");
                Sleep(500);
            }
            continue;
        }
        Aguarde("");
        // Answering yes grants five more attempts before the next question. Answering no returns
        // with neither Gravado nor Cancelar set, the same result as an abort.
        pTentativas = 5;
        core::Sql_ErroModoPadrao(false);
        if (!m_perguntas.Confirmacao(erro + "\r\n" + "\r\n" + "Deseja tentar novamente?", {400, 220}))
            return r;
    }
}

} // namespace encomendas
