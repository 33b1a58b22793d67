// uFecharVendaPedido.cpp
#include "fechamento/uFecharVendaPedido.h"
#include "core/biblioteca.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaNumeros.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uParametros.h"
#include "shell/uPedi01Cpl.h"
#include "shell/uSessao.h"
#include "plataforma/sistema/SysUtils.h"
#include <cstdio>

namespace fechamento {

namespace {

// Writes the header row of a closed sale in PEDI01 and the records that hang from it. The values
// come from small functions over TFecharVendaCabecalho, which touch no database;
// FecharVenda_AlteraPedido tells whether GravaVenda draws a new order or AlteraPedido updates the
// existing one. Pedi01Complementos_Gravar comes after either, since it needs the order number. The
// writers share the query passed in and give up at the first statement that fails, so a false
// return can leave earlier statements already run in the caller's transaction.
const std::string kLocacaoLocacao = "LocacaoLocacao";
const std::string kVendaManual = "VendaManual";

bool PedidoExecutar(TIBCQuery& q, const std::string& sql, const core::TSqlParametros& p, bool fecharNoErro)
{
    return core::Sql_Executar(q, sql, p, true, fecharNoErro);
}

// A key violation or a lock conflict with another transaction.
bool PromoPartic_JaGravada(const EDatabaseError& e)
{
    constexpr int64_t kChaveUnica = 335544665, kChaveDuplicada = 335544349, kTravada = 335544345,
                      kImpasse = 335544336, kConflito = 335544451;
    // A lost connection is ruled out first, whatever code comes with it: the row can't be assumed
    // to exist when the server did not answer.
    const int64_t c = e.ErrorCode();
    return !e.ConexaoPerdida() &&
           (c == kChaveUnica || c == kChaveDuplicada || c == kTravada || c == kImpasse || c == kConflito);
}

TValor PedidoDia(TDateTime d)
{
    // Cuts the time of day, so 45000.75 is stored as 45000 and date columns compare equal for the
    // whole day.
    return TValor::Data(double(int64_t(d)));
}

std::string SoDigitosDoFone(const std::string& fone)
{
    // Drops only parentheses, hyphens and spaces: "(11) 98765-4321" becomes "11987654321", while a
    // "+" or a letter would stay.
    std::string r;
    for (char c : fone)
        if (c != '(' && c != ')' && c != '-' && c != ' ')
            r += c;
    return r;
}

bool TabelaDePreco(int idTab)
{
    // An idtab of 0 or less means no price table; both writers then store NULL instead of the
    // number.
    return idTab > 0;
}

std::string VersaoTexto()
{
    // Written to OBSP2 on insert and on update alike, so the order shows the version that saved it
    // last.
    return "Venda=Versão Fc" + shell::vVersao;
}

// The columns both header writers share after their own; appended to sql and p.
void ColunasDoLocacao(const TFecharVendaCabecalho& c, std::string& sql, core::TSqlParametros& p)
{
    // The text begins with a comma and holds no where clause, so it must be appended after at
    // least one assigned column and before " where pedido=". Each name added here needs its
    // parameter below.
    sql += ", Dta_Proc=:DTA_PROC, Dta_Producao=:DTA_PRODUCAO, entr_km=:ENTR_KM, entr_taxa_entrega=:ENTR_TAXA,"
           " Entr_Endereco=:ENTR_ENDERECO, Entr_Contato=:ENTR_CONTATO, Entr_Fone=:ENTR_FONE";
    // DTA_PROC keeps the time of the event's start; DTA_PRODUCAO, next, keeps only the day of its
    // end.
    p.push_back({"DTA_PROC", TValor::Data(c.EventoIni)});
    p.push_back({"DTA_PRODUCAO", PedidoDia(c.EventoFim)});
    p.push_back({"ENTR_KM", c.EntrKm});
    p.push_back({"ENTR_TAXA", c.EntrTaxaEntrega});
    p.push_back({"ENTR_ENDERECO", c.EntrEndereco});
    p.push_back({"ENTR_CONTATO", c.EntrContato});
    p.push_back({"ENTR_FONE", SoDigitosDoFone(c.EntrFone)});
}

} // namespace

// ---------------------------------------------------------------- values

bool FecharVenda_Agrupada(const TFecharVendaCabecalho& c)
{
    // A pre-sale list with a single order is not a group: that order is updated in place, while
    // two or more lead to a new order of type "H".
    return c.PreVenda && c.PedidosAgrupados.size() > 1;
}

std::string FecharVenda_Tipo(const TFecharVendaCabecalho& c)
{
    // With the sales screen open the answer equals FecharVenda_TipoFinal's; the two part ways only
    // without it. A quote with gross 0 gets "5" here and "1" as its final type, and a non-quote
    // with gross 0 gets "B" here and "5" at the end.
    if (c.TelaVendasAberta) {
        if (FecharVenda_Agrupada(c))
            return "H";
        return c.Consignado ? "K" : "1";
    }
    if (c.TipoTelaChamador != "Orcamento")
        return "B";
    return c.Bruto <= Currency() ? "5" : "1";
}

std::string FecharVenda_TipoFinal(const TFecharVendaCabecalho& c)
{
    if (c.TelaVendasAberta) {
        if (FecharVenda_Agrupada(c))
            return "H";
        return c.Consignado ? "K" : "1";
    }
    // This test comes before the gross is looked at, so a quote, a manual sale or a rental ends as
    // "1" even with a gross of 0.
    if (c.TipoTelaChamador == "Orcamento" || c.TipoTela == kVendaManual || c.TipoTela == kLocacaoLocacao)
        return "1";
    return c.Bruto <= Currency() ? "5" : "B";
}

std::string FecharVenda_CodAces(const TFecharVendaCabecalho& c)
{
    // The rental mark "L" is given only with the sales screen open; without it a rental gets "A"
    // like the rest.
    if (c.TelaVendasAberta)
        return c.TipoTela == kLocacaoLocacao ? "L" : "";
    return "A";
}

std::string FecharVenda_Hora(TDateTime pAgora)
{
    const THoraPartes h = DecodeTime(pAgora);
    char t[8];
    // The remainder by 100 holds each part to two digits, so the text is five characters plus the
    // terminator and fits the buffer: 9:05 gives "09:05".
    std::snprintf(t, sizeof t, "%02d:%02d", int(h.hora) % 100, int(h.minuto) % 100);
    return t;
}

Currency FecharVenda_Desconto(const TFecharVendaCabecalho& c)
{
    // The field shows a surcharge positive; the order keeps it as the NFC-e and the campaign's totals do, negative.
    const Currency campo = c.Acrescimo ? Currency() - c.Desconto : c.Desconto;
    // Freight is subtracted because it raises what the customer pays. A discount of 10.00 with
    // freight 15.00 gives -5.00; a surcharge of 10.00 with the same freight gives -25.00.
    return campo + c.Conv_SomaDesc + c.CreditoTrocaDesconto + c.DescontoMarketing - c.Frete;
}

Currency FecharVenda_Percentual(const TFecharVendaCabecalho& c)
{
    const Currency d = FecharVenda_Desconto(c);
    // A surcharge gives 0 even when the other discounts outweigh it, and so does a discount
    // swallowed by the freight. Otherwise 30.00 off a gross of 200.00 gives 15.00.
    if (c.Acrescimo || d <= Currency())
        return Currency();
    return core::ProporcaoCurr(Currency(100), d, c.Bruto, 2);
}

void ComissaoCalcular(int pTipoComissao, const TFecharVendaCabecalho& c, Currency& pPercentual, Currency& pValor)
{
    // Both outputs are set in every case; a type other than 0 or 2 gives 0 per cent and so a value
    // of 0. With a net of 250.00 and 3 per cent the value is 7.50.
    pPercentual = pTipoComissao == 0 ? c.Cond01PercComis : pTipoComissao == 2 ? c.Vend01ComissaoVe : Currency();
    pValor = core::ProporcaoCurr(c.Liquido, pPercentual, Currency(100), 2);
}

std::string Pedi01Banco(bool pForaDoEstado)
{
    return pForaDoEstado ? "6202" : "5202";
}

bool FecharVenda_AlteraPedido(const TFecharVendaCabecalho& c)
{
    // A manual sale is always a new order, and so is a sale whose existing order was not found or
    // has no number, since the update would have no row to aim at.
    if (c.TipoTela == kVendaManual || !c.PedidoExistenteEncontrado || c.PedidoExistente.empty())
        return false;
    // Grouped pre-sales fail this test because no single one of them can stand for the sale; a
    // rental updates its order whether or not the sales screen is open.
    const bool preVendaUnica = c.PreVenda && c.TelaVendasAberta && c.PedidosAgrupados.size() <= 1;
    return preVendaUnica || c.TipoTela == kLocacaoLocacao;
}

// ---------------------------------------------------------------- writers

bool GravaVenda(TIBCQuery& q, const TFecharVendaCabecalho& c, std::string& pPedido)
{
    Currency perc, valor;
    ComissaoCalcular(shell::vPar_Venda_TipoComissao, c, perc, valor);
    const std::string hora = FecharVenda_Hora(Now());
    const TDateTime hoje = shell::vDataHoje;
    // Both an empty seller and "-1" mean none and go to the procedure as NULL.
    const bool semVendedor = c.Vendedor.empty() || c.Vendedor == "-1";
    const core::TSqlParametros p{
        {"VTIPO", FecharVenda_Tipo(c)},
        {"VVENDEDOR", semVendedor ? TValor::Null() : TValor(c.Vendedor)},
        {"VBRUTO", c.Bruto},
        {"VDESCONTO", FecharVenda_Desconto(c)},
        {"VPERCENTUAL", FecharVenda_Percentual(c)},
        {"VDATA", PedidoDia(hoje)},
        {"VCONDICAO", c.Condicao},
        {"VLOJA", shell::vCfg_LOJA},
        {"VCODFORN", c.CodClie},
        {"VOPERADOR", IntToStr(c.Operador)},
        {"VPCOMISSAO", perc},
        {"VVCOMISSAO", valor},
        {"VCODAREA", "001"},
        {"VTPG", c.TipoDoc},
        {"VCODACES", FecharVenda_CodAces(c)},
        {"VCHAVE", core::Pedido_ChaveDoDia(shell::vCfg_LOJA, hoje)},
        {"VNF", c.TipoTela == kVendaManual ? c.NF : std::string()},
        {"VDTA_PROC", TValor::Data(hoje)},
        {"VDTA_PRODUCAO", PedidoDia(hoje)},
        {"VVL_FATU", c.Bruto},
        {"VCPF", hora},
    };
    // The procedure is read as a select because it hands the new number back as a row; no row
    // counts as failure. Its last parameter, VCPF, carries the hour of the sale, not a document.
    if (!core::Sql_Abrir(q,
                         "select NOVO_PEDIDO from INCLUIR_PEDIDO(:VTIPO, :VVENDEDOR, :VBRUTO, :VDESCONTO, :VPERCENTUAL,"
                         " :VDATA, :VCONDICAO, :VLOJA, :VCODFORN, :VOPERADOR, :VPCOMISSAO, :VVCOMISSAO, :VCODAREA,"
                         " :VTPG, :VCODACES, :VCHAVE, :VNF, :VDTA_PROC, :VDTA_PRODUCAO, :VVL_FATU, '', '', '', -1, 0,"
                         " :VCPF)",
                         p, false, true) ||
        q.Eof())
        return false;
    // The caller's pPedido is filled before the update below runs, so a number in it does not
    // prove that the save succeeded: the return value does.
    pPedido = q.FieldByName("NOVO_PEDIDO").AsString();
    q.Close();

    // From here the text and the parameter list grow together: an optional column must add its
    // placeholder and its parameter under the same condition, or the statement will not match its
    // values.
    std::string sql = " update pedi01 set desc2=:DESC2, Banco=:BANCO, Frete=:FRETE";
    core::TSqlParametros u{{"DESC2", IntToStr(shell::vCfg_Caixa_Num)},
                           {"BANCO", Pedi01Banco(c.ForaDoEstado)},
                           {"FRETE", c.Frete}};
    if (!c.FuncionalDocumento.empty()) {
        sql += ", Fone=:FONE";
        u.push_back({"FONE", c.FuncionalDocumento});
    }
    sql += ", OBSP2=:OBSP2, Dta_Fatu=:DTA_FATU, FidelidadeVlBonus=:BONUS";
    u.push_back({"OBSP2", VersaoTexto()});
    u.push_back({"DTA_FATU", PedidoDia(core::vDataComputador)});
    u.push_back({"BONUS", c.FidelidadeVlBonus});
    if (c.TipoTela == kVendaManual)
        sql += ", PedidoImp='02'";
    sql += ", PrimOpr=:PRIMOPR";
    u.push_back({"PRIMOPR", c.PrimeiraCompra ? 1 : 0});
    // Without a campaign the column is left out, as the row is new; AlteraPedido writes NULL
    // instead, to clear a campaign kept from an earlier save.
    if (c.CliePromoId != -1) {
        sql += ", CliePromoId=:PROMO";
        u.push_back({"PROMO", c.CliePromoId});
    }
    sql += ", idtab=:IDTAB";
    u.push_back({"IDTAB", TabelaDePreco(c.IdTab) ? TValor(c.IdTab) : TValor::Null()});
    if (c.TipoTela == kLocacaoLocacao)
        ColunasDoLocacao(c, sql, u);
    // The boleto's number wins over the note's when both are filled, and with neither the column
    // is not touched. Both branches use the same placeholder, so only one of them may run.
    if (!c.NumBoleto.empty()) {
        sql += ", NUMNOTA=:NUMNOTA";
        u.push_back({"NUMNOTA", c.NumBoleto});
    } else if (!c.NumNota.empty()) {
        sql += ", NumNota=:NUMNOTA";
        u.push_back({"NUMNOTA", c.NumNota});
    }
    sql += " where pedido=:PEDIDO";
    u.push_back({"PEDIDO", pPedido});
    return PedidoExecutar(q, sql, u, c.FecharNoErro);
}

bool AlteraPedido(TIBCQuery& q, const TFecharVendaCabecalho& c, const std::string& pPedido)
{
    Currency perc, valor;
    ComissaoCalcular(shell::vPar_Venda_TipoComissao, c, perc, valor);
    // The type is fixed at '1' here and does not go through FecharVenda_Tipo. Optional values such
    // as the campaign and the price table are always in the text, so that an emptied one
    // overwrites what the order held.
    std::string sql = " update pedi01 set  codforn=:CODFORN, operador=:OPERADOR, tipo='1', Condicao=:CONDICAO,"
                      " tpg=:TPG, bruto=:BRUTO, desconto=:DESCONTO, Frete=:FRETE, pComissao=:PCOMISSAO,"
                      " vComissao=:VCOMISSAO, banco=:BANCO, OBSP2=:OBSP2, Dta_Fatu=:DTA_FATU,"
                      " FidelidadeVlBonus=:BONUS, PrimOpr=:PRIMOPR, CliePromoId=:PROMO, idtab=:IDTAB,"
                      " data=:DATA, CPF=:CPF";
    // DATA stays the order's own date for a rental and becomes today's for the others. DTA_FATU
    // follows the computer's date, not the session's.
    core::TSqlParametros p{
        {"CODFORN", c.CodClie},
        {"OPERADOR", IntToStr(c.Operador)},
        {"CONDICAO", c.Condicao},
        {"TPG", c.TipoDoc},
        {"BRUTO", c.Bruto},
        {"DESCONTO", FecharVenda_Desconto(c)},
        {"FRETE", c.Frete},
        {"PCOMISSAO", perc},
        {"VCOMISSAO", valor},
        {"BANCO", Pedi01Banco(c.ForaDoEstado)},
        {"OBSP2", VersaoTexto()},
        {"DTA_FATU", PedidoDia(core::vDataComputador)},
        {"BONUS", c.FidelidadeVlBonus},
        {"PRIMOPR", c.PrimeiraCompra ? 1 : 0},
        {"PROMO", c.CliePromoId != -1 ? TValor(c.CliePromoId) : TValor::Null()},
        {"IDTAB", TabelaDePreco(c.IdTab) ? TValor(c.IdTab) : TValor::Null()},
        {"DATA", PedidoDia(c.TipoTela == kLocacaoLocacao ? c.Pedi01Data : TDateTime(shell::vDataHoje))},
        {"CPF", FecharVenda_Hora(Now())},
    };
    if (c.TipoTela == kLocacaoLocacao) {
        // As DATA keeps the rental's original day, the day of this save is recorded in this
        // column.
        sql += ", Data_Envio_Cont=:ENVIO";
        p.push_back({"ENVIO", PedidoDia(shell::vDataHoje)});
        ColunasDoLocacao(c, sql, p);
    }
    sql += " where pedido=:PEDIDO";
    p.push_back({"PEDIDO", pPedido});
    if (!PedidoExecutar(q, sql, p, c.FecharNoErro))
        return false;
    // The header goes first and its children after it, all by the same key. Items of type Z, Y or
    // W are spared by the delete.
    const core::TSqlParametros chave{{"PEDIDO", pPedido}};
    // In pre-sale mode with the sales screen the items writer replaces them.
    if (!(c.PreVenda && c.TelaVendasAberta) &&
        !PedidoExecutar(q, " delete from movi01 where pedido=:PEDIDO and not tipo in ('Z','Y','W') ", chave,
                  c.FecharNoErro))
        return false;
    // Runs in pre-sale mode too, where the deletion of items above is skipped.
    return PedidoExecutar(q, "delete from Rem_SngpcItem rsi where pedido=:PEDIDO", chave, c.FecharNoErro);
}

bool Clie01PromoPartic_TipoM_Add(TIBCQuery& q, const std::string& pCodClie, int pCliePromoId, int pOperador,
                                 bool pFecharNoErro)
{
    if (pCliePromoId == -1)
        return true;
    // Selecting from rdb$database always yields one row, so both counts arrive in a single trip
    // and no end-of-data test is needed.
    if (!core::Sql_Abrir(q,
                         "select (select count(*) from Clie01_Promo where Id=:ID) as EXISTE,"
                         " (select count(*) from Clie01_PromoPartic where PromoId=:ID and CodClie=:CODCLIE) as JA"
                         " from rdb$database",
                         {{"ID", pCliePromoId}, {"CODCLIE", pCodClie}}, false, true))
        return false;
    // An unknown campaign and a customer already in it both end as success with nothing written,
    // so the first registration's date and user are kept.
    const bool inserir = q.FieldByName("EXISTE").AsInteger() > 0 && q.FieldByName("JA").AsInteger() == 0;
    q.Close();
    if (!inserir)
        return true;
    const std::string sql = "update or insert into Clie01_PromoPartic (PromoId, CodClie, Data_Cad, Cod_Usr)"
                            " values (:ID, :CODCLIE, :DATA, :USR) matching (PromoId, CodClie)";
    const core::TSqlParametros p{
        {"ID", pCliePromoId}, {"CODCLIE", pCodClie}, {"DATA", TValor::Data(shell::vDataHoje)}, {"USR", pOperador}};
    // Another station saving the same pair right now: its row is as good as ours. The engine undoes only this
    // statement, the rest of the save goes on.
    try {
        // The statement is run directly, not through PedidoExecutar, so that a collision with
        // another station can be looked at before any error is reported.
        q.Close();
        q.SQL(sql);
        for (const auto& [nome, valor] : p)
            q.ParamByName(nome).Value(valor);
        q.ExecSQL();
        return true;
    } catch (const EDatabaseError& e) {
        // Other database errors fall out of the catch, as do the exceptions swallowed below, and
        // reach the last line, which runs the same statement again through the common path.
        if (PromoPartic_JaGravada(e))
            return true;
    } catch (const Exception&) {
    }
    // Anything else is reported and judged as every write of the save.
    return PedidoExecutar(q, sql, p, pFecharNoErro);
}

bool GravaTroco(TIBCQuery& q, const std::string& pPedido, Currency pTroco, bool pFecharNoErro)
{
    // The old record goes first, so an order saved again without change does not keep the earlier
    // amount.
    if (!core::Sql_Executar(q, shell::Pedi01Cpl_SqlExcluir(pPedido, shell::pcGeral, "Troco"), true, pFecharNoErro))
        return false;
    // Only an exact zero ends here; any other amount is recorded.
    if (pTroco == Currency())
        return true;
    return core::Sql_Executar(q,
                              shell::Pedi01Cpl_SqlGravar(true, true, pPedido, shell::pcGeral, "Troco",
                                                         shell::Pedi01Cpl_ValorTexto(pTroco)),
                              true, pFecharNoErro);
}

bool GravaTrocaCredito(TIBCQuery& q, const std::string& pPedido, Currency pCreditoDesconto,
                       Currency pCreditoDocumento, bool pFecharNoErro)
{
    // The credit used as discount is handled before the one used as a payment document, and an
    // amount of 0 or less is skipped without failing the save.
    for (Currency credito : {pCreditoDesconto, pCreditoDocumento})
        if (credito > Currency() &&
            !core::Sql_Executar(q,
                                shell::Pedi01Cpl_SqlGravar(true, true, pPedido, shell::pcTroca, "CreditoUtilizado",
                                                           shell::Pedi01Cpl_ValorTexto(credito)),
                                true, pFecharNoErro))
            return false;
    return true;
}

bool Pedi01Complementos_Gravar(TIBCQuery& q, const TFecharVendaCabecalho& c, const std::string& pPedido)
{
    // The chain stops at the first failure: participation, then change, then return credit.
    if (!Clie01PromoPartic_TipoM_Add(q, c.CodClie, c.CliePromoId, c.Operador, c.FecharNoErro) ||
        !GravaTroco(q, pPedido, c.Troco, c.FecharNoErro) ||
        !GravaTrocaCredito(q, pPedido, c.CreditoTrocaDesconto, c.CreditoTrocaDocumento, c.FecharNoErro))
        return false;
    // Deleting the same order and plate before inserting lets the sale be saved again without a
    // second row for the pair.
    if (shell::vCfg_CONF_PLACA_VENDA) {
        const core::TSqlParametros p{{"PEDIDO", pPedido}, {"PLACA", c.PlacaConf}};
        if (!PedidoExecutar(q, "delete from pedi01_conf where pedido=:PEDIDO and placa_conf=:PLACA", p, c.FecharNoErro) ||
            !PedidoExecutar(q, "insert into pedi01_conf (pedido, placa_conf) values (:PEDIDO, :PLACA)", p, c.FecharNoErro))
            return false;
    }
    if (!FecharVenda_Agrupada(c))
        return true;
    // The grouped orders and their installments take the sale's customer.
    for (const std::string& pedido : c.PedidosAgrupados) {
        // One parameter list serves both updates, as they use the same two names. A failure midway
        // leaves the earlier orders already changed in the transaction.
        const core::TSqlParametros p{{"CODFORN", c.CodClie}, {"PEDIDO", pedido}};
        if (!PedidoExecutar(q, "update pedi01 p1 set p1.codforn=:CODFORN where (p1.pedido=:PEDIDO)", p, c.FecharNoErro) ||
            !PedidoExecutar(q, "update rece01 r1 set r1.codclie=:CODFORN where (r1.pedido=:PEDIDO)", p, c.FecharNoErro))
            return false;
    }
    return true;
}

bool Pedido_ClienteAtualizar(TIBCQuery& q, const std::string& pPedido, const std::string& pCodClie,
                             bool pFecharNoErro)
{
    if (!core::Sql_Abrir(q, "select CODFORN from PEDI01 where PEDIDO=:PEDIDO", {{"PEDIDO", pPedido}}, false, true))
        return false;
    // A missing order and one with a blank customer are treated alike: neither had a customer.
    const bool tinha = !q.Eof() && !Trim(q.FieldByName("CODFORN").AsString()).empty();
    q.Close();
    std::string cliente = Trim(pCodClie);
    std::string origem;
    // The empty customer is tested before the order's own, so "000001" is written even over an
    // order that had one. With "000123" given, a blank order takes it with "SemClie", and an order
    // already filled is left alone.
    if (cliente.empty()) {
        cliente = "000001";
        origem = "ClieNull";
    } else if (!tinha) {
        origem = "SemClie";
    } else {
        return true;  // an order that has a customer keeps it
    }
    const core::TSqlParametros p{{"CODFORN", cliente}, {"ORIGEM", origem}, {"PEDIDO", pPedido}};
    // The installments follow the order only when its update succeeds; they take a list of their
    // own because their statement has no :ORIGEM.
    return PedidoExecutar(q, "update PEDI01 set CODFORN=:CODFORN, PEDIDOORIGEM=:ORIGEM where PEDIDO=:PEDIDO", p,
                    pFecharNoErro) &&
           PedidoExecutar(q, "update RECE01 set CODCLIE=:CODFORN where PEDIDO=:PEDIDO",
                          {{"CODFORN", cliente}, {"PEDIDO", pPedido}}, pFecharNoErro);
}

} // namespace fechamento
