// uEncomendasJuxParcelas.cpp
#include "encomendas/uEncomendasJuxParcelas.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace encomendas {

namespace {

// The fixed width matters because Carregar orders the stored rows by this text: "002" sorts before
// "010", while "2" would sort after "10".
std::string Numero3(int n) { return core::IntParaStrZeros(n, 3); }

// The grouping key for the per-month sums: a due date of 15 March 2024 gives "03/2024", so the day
// plays no part.
std::string MesAno(TDateTime d)
{
    const TDataPartes p = DecodeDate(d);
    char t[16];
    std::snprintf(t, sizeof t, "%02d/%04d", p.mes, p.ano);
    return t;
}

// An installment due on the day it is made counts as paid that day.
void PagaSeHoje(TEncomendaParcelaLinha& l)
{
    // The whole part of a TDateTime is the day, so flooring both sides compares days and ignores
    // any time of day.
    if (std::floor(l.Dta_Venci) == std::floor(l.Data)) {
        l.Dta_Pagto = std::floor(l.Data);
        l.Vl_Pago = l.Vl_Devi;
    } else {
        // The payment is rebuilt from the two dates on each call, so moving the due date off the
        // row's own date clears an earlier mark.
        l.Dta_Pagto = 0;
        l.Vl_Pago = Currency();
    }
}

} // namespace

// Call it before Carregar or Gerar, which work from these values. It leaves Linhas alone, and also
// the type's description and credit-limit flag, which Carregar looks up.
void TEncomendaParcelas::Definir(const TEncomendaParcelasEntrada& e)
{
    vPedi01Pedido = e.Pedido;
    vPedi01CodClie = e.CodClie;
    Loja = e.Loja;
    Banco = e.Banco;
    vPedi01Bruto = e.Bruto;
    vPedi01Desconto = e.Desconto;
    vPedi01Liquido = e.Bruto - e.Desconto;
    vPedi01_lkCond01Pagto = e.Condicao.Pagto;
    Dias = e.Condicao.Dias;
    TipoDoc.Codigo = e.TipoDoc;
    TipoDoc.TpDoc = e.TpDoc;
    Hoje = e.Hoje;
}

// Rows get their document type from TipoDoc as it stands now, so its description and limit flag
// must have been looked up first. Documento stays empty.
TEncomendaParcelaLinha TEncomendaParcelas::NovaLinha(const std::string& pParcela, TDateTime pVencimento,
                                                     Currency pValor) const
{
    TEncomendaParcelaLinha l;
    l.Pedido = vPedi01Pedido;
    l.Parcela = pParcela;
    l.Loja = Loja;
    l.Banco = Banco;
    l.CodClie = vPedi01CodClie;
    l.TipoDoc = TipoDoc.Codigo;
    l.lkTipo_Doc_Descricao = TipoDoc.Descricao;
    l.lkTipo_Doc_Tp_Doc = TipoDoc.TpDoc;
    l.lkTipo_Doc_Limite_Credito = TipoDoc.LimiteCredito;
    l.Data = std::floor(Hoje);
    l.Dta_Venci = std::floor(pVencimento);
    l.Vl_Devi = pValor;
    PagaSeHoje(l);
    return l;
}

bool TEncomendaParcelas::Carregar(TIBCQuery& q)
{
    Linhas.clear();
    if (!TipoDoc.Codigo.empty()) {
        if (!core::Sql_Abrir(q, "select DESCRICAO, TP_DOC, LIMITE_CREDITO from TIPO_DOC where CODIGO = :CODIGO",
                             {{"CODIGO", TipoDoc.Codigo}}))
            return false;
        // When the code has no TIPO_DOC row, the type number given to Definir is kept.
        if (!q.Eof()) {
            TipoDoc.Descricao = q.FieldByName("DESCRICAO").AsString();
            TipoDoc.TpDoc = q.FieldByName("TP_DOC").AsInteger();
            // Trimmed because RecalcularParcelas compares the flag with exactly "S", which a
            // padded column value would not equal.
            TipoDoc.LimiteCredito = Trim(q.FieldByName("LIMITE_CREDITO").AsString());
        }
        q.Close();
    }
    if (!core::Sql_Abrir(q,
                         " select r.Pedido, r.Parcela, r.Loja, r.Banco, r.TipoDoc, t.descricao as lkTipo_Doc_Descricao, "
                         "t.tp_doc as lkTipo_Doc_Tp_Doc, r.Documento, r.Data, r.Dta_Venci, r.Dta_Pagto, r.Vl_Devi, "
                         "r.Vl_Pago from Rece01 r inner join TIPO_DOC t on r.tipodoc = t.codigo "
                         "where r.Pedido = :PEDIDO order by r.Pedido, r.Parcela",
                         {{"PEDIDO", vPedi01Pedido}}, true))
        return false;
    for (; !q.Eof(); q.Next()) {
        // Saved before: its installments stand, under the customer now chosen.
        TEncomendaParcelaLinha l;
        l.Pedido = q.FieldByName("PEDIDO").AsString();
        l.Parcela = q.FieldByName("PARCELA").AsString();
        l.Loja = q.FieldByName("LOJA").AsString();
        l.Banco = q.FieldByName("BANCO").AsString();
        l.CodClie = vPedi01CodClie;
        l.TipoDoc = q.FieldByName("TIPODOC").AsString();
        l.lkTipo_Doc_Descricao = q.FieldByName("LKTIPO_DOC_DESCRICAO").AsString();
        l.lkTipo_Doc_Tp_Doc = q.FieldByName("LKTIPO_DOC_TP_DOC").AsInteger();
        l.Documento = q.FieldByName("DOCUMENTO").AsString();
        l.Data = q.FieldByName("DATA").AsDateTime();
        l.Dta_Venci = q.FieldByName("DTA_VENCI").AsDateTime();
        // A date of 0 means unpaid, as in PagaSeHoje. Stored rows keep the payment they were saved
        // with and don't pass through that rule here.
        l.Dta_Pagto = q.FieldByName("DTA_PAGTO").IsNull() ? 0 : q.FieldByName("DTA_PAGTO").AsDateTime();
        l.Vl_Devi = q.FieldByName("VL_DEVI").AsCurrency();
        l.Vl_Pago = q.FieldByName("VL_PAGO").AsCurrency();
        Linhas.push_back(l);
    }
    q.Close();
    // The proposal is made only when the query returned no rows, so stored installments are not
    // overwritten by the condition.
    if (Linhas.empty())
        Gerar();
    RecalcularParcelas();
    return true;
}

// Discards the rows being edited, in memory only: the database is untouched until GravaRece01.
void TEncomendaParcelas::Gerar()
{
    Linhas.clear();
    for (const TEncomendaParcela& p : Parcelas_DaCondicao(vPedi01Liquido, vPedi01_lkCond01Pagto, Dias, Hoje))
        Linhas.push_back(NovaLinha(p.Parcela, p.Vencimento, p.Valor));
    RecalcularParcelas();
}

void TEncomendaParcelas::RecalcularParcelas()
{
    // Everything restarts from zero, so calling this repeatedly gives the same sums. It must
    // follow each change to Linhas, since the fields are not updated otherwise.
    vRece01CountParcela = 0;
    vRece01SomaVl_Devi = vRece01SomaVl_DeviComLimite = Currency();
    vCodTipoComLimiteUltimo.clear();
    CdsParcLimite.clear();
    for (const TEncomendaParcelaLinha& l : Linhas) {
        ++vRece01CountParcela;
        vRece01SomaVl_Devi += l.Vl_Devi;
        // The count and the total above cover every row; what follows covers only rows whose type
        // counts against the credit limit.
        if (l.lkTipo_Doc_Limite_Credito != "S")
            continue;
        vCodTipoComLimiteUltimo = l.TipoDoc;
        vRece01SomaVl_DeviComLimite += l.Vl_Devi;
        const std::string mes = MesAno(l.Dta_Venci);
        // Months are listed in the order they are first met. Two counted rows of 50.00 due on 10
        // and 25 March 2024 share one "03/2024" entry with Valor 100.00 and QtParcelas 2.
        auto it = std::find_if(CdsParcLimite.begin(), CdsParcLimite.end(),
                               [&](const TEncomendaParcelaMes& m) { return m.MesAno == mes; });
        if (it == CdsParcLimite.end())
            it = CdsParcLimite.insert(CdsParcLimite.end(), TEncomendaParcelaMes{mes, Currency(), 0});
        it->Valor += l.Vl_Devi;
        ++it->QtParcelas;
    }
}

void TEncomendaParcelas::RenumerarParcelas()
{
    for (size_t i = 0; i < Linhas.size(); ++i)
        Linhas[i].Parcela = Numero3(int(i) + 1);
}

// The refusals are tested in order: count, exact total, excess. With a net of 100.00 and one row
// of 60.00 under a condition of two, the new row is 40.00; a second call is refused by count.
TEncomendaParcelaInclusao TEncomendaParcelas::IncluirParcela()
{
    RenumerarParcelas();
    RecalcularParcelas();
    if (vRece01CountParcela >= Maximo())
        return TEncomendaParcelaInclusao::QuantidadeMaxima;
    if (vRece01SomaVl_Devi == vPedi01Liquido)
        return TEncomendaParcelaInclusao::ValorMaximo;
    if (vRece01SomaVl_Devi > vPedi01Liquido)
        return TEncomendaParcelaInclusao::SemFalta;
    int maior = 0;
    // With every row deleted there is no earlier due date: the business date stands in for it.
    TDateTime ultimo = std::floor(Hoje);
    for (const TEncomendaParcelaLinha& l : Linhas) {
        maior = std::max(maior, std::atoi(l.Parcela.c_str()));
        // The first row replaces the business date even when it is earlier. With today 10 March
        // and a single row due 1 March, the new one falls due on 31 March.
        if (&l == &Linhas.front() || l.Dta_Venci > ultimo)
            ultimo = l.Dta_Venci;
    }
    Linhas.push_back(NovaLinha(Numero3(maior + 1), ultimo + 30, vPedi01Liquido - vRece01SomaVl_Devi));
    RecalcularParcelas();
    return TEncomendaParcelaInclusao::Incluida;
}

std::string TEncomendaParcelas::InclusaoMensagem(TEncomendaParcelaInclusao pInclusao) const
{
    switch (pInclusao) {
    case TEncomendaParcelaInclusao::QuantidadeMaxima:
        return "Quantidade de parcelas máxima é '" + IntToStr(Maximo()) + "',\r\nNão pode incluir novas parcelas!";
    case TEncomendaParcelaInclusao::ValorMaximo:
        return "Valor máximo das parcelas é '" + core::FormataCurrCasas(2, vPedi01Liquido, true) +
               "',\r\nNão pode incluir novas parcelas!";
    // An addition refused because the rows already exceed the net total is silent, as is a
    // successful one.
    default:
        return std::string();
    }
}

// An index past the end is ignored. The removed amount is not spread over the other rows, so
// Conferir answers TotalDiferente until it is made up.
void TEncomendaParcelas::ApagarParcela(size_t pLinha)
{
    if (pLinha >= Linhas.size())
        return;
    Linhas.erase(Linhas.begin() + std::ptrdiff_t(pLinha));
    RenumerarParcelas();
    RecalcularParcelas();
}

bool TEncomendaParcelas::LinhaAjustar(TEncomendaParcelaLinha& l)
{
    if (l.Vl_Devi < Currency())
        l.Vl_Devi = -l.Vl_Devi;
    // Runs after the sign is corrected, so that a row due today copies the positive amount into
    // Vl_Pago. The sums are not refreshed here, as the method sees only the one row.
    PagaSeHoje(l);
    return l.Vl_Devi > Currency();
}

TEncomendaParcelasConferencia TEncomendaParcelas::Conferir()
{
    RecalcularParcelas();
    if (vRece01CountParcela > Maximo())
        return TEncomendaParcelasConferencia::QuantidadeMaxima;
    // There is no rounding tolerance: three rows of 33.33 make 99.99 and are refused against
    // 100.00.
    if (vRece01SomaVl_Devi != vPedi01Liquido)
        return TEncomendaParcelasConferencia::TotalDiferente;
    return TEncomendaParcelasConferencia::Aceita;
}

// A false return can come after the delete or after some inserts, so the caller must roll back to
// keep the earlier rows.
bool TEncomendaParcelas::GravaRece01(TIBCQuery& pSql, const std::string& pUsuario) const
{
    // By the order's own number: removing every row never leaves the old ones behind.
    if (!core::Sql_Executar(pSql, " delete from rece01 where pedido=:PEDIDO ", {{"PEDIDO", vPedi01Pedido}}, true,
                            false))
        return false;
    for (const TEncomendaParcelaLinha& l : Linhas) {
        TEncomendaRece01 r;
        // Taken from the order rather than from the row, so the inserts carry the same number the
        // delete used.
        r.Pedido = vPedi01Pedido;
        r.Parcela = l.Parcela;
        r.Loja = l.Loja;
        r.Banco = l.Banco;
        r.CodClie = l.CodClie;
        r.TipoDoc = l.TipoDoc;
        r.TpDoc = l.lkTipo_Doc_Tp_Doc;
        r.Documento = l.Documento;
        r.Usuario = pUsuario;
        r.Data = l.Data;
        r.Vencimento = l.Dta_Venci;
        r.Valor = l.Vl_Devi;
        if (!Rece01_Inserir(pSql, r))
            return false;
    }
    return true;
}

} // namespace encomendas
