// uFrmFecharEncomendasJux_Parcela.cpp
#include "encomendas/uFrmFecharEncomendasJux_Parcela.h"
#include "core/bibliotecaDB.h"
#include <cmath>

namespace encomendas {

TFrmFecharEncomendasJux_Parcela* FrmFecharEncomendasJux_Parcela = nullptr;

TFrmFecharEncomendasJux_Parcela::TFrmFecharEncomendasJux_Parcela(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmFecharEncomendasJux_Parcela");
    Caption("Parcelas");
    Position(poScreenCenter);
}

TFrmFecharEncomendasJux_Parcela::~TFrmFecharEncomendasJux_Parcela()
{
    if (FrmFecharEncomendasJux_Parcela == this)
        FrmFecharEncomendasJux_Parcela = nullptr;
}

bool TFrmFecharEncomendasJux_Parcela::GravaCdsRece01(TIBCQuery&)
{
    // The order's installments come with the installments editor.
    if (CdsRece01.Active())
        CdsRece01.EmptyDataSet();
    return true;
}

bool Parcelas_Gravar(TForm*, TIBCQuery& pSql, const TEncomendaParcelasEntrada& e, bool)
{
    std::vector<TEncomendaRece01> linhas;
    if (!core::Sql_Abrir(pSql,
                         " select r.Parcela, r.Loja, r.Banco, r.TipoDoc, r.TipoDoc_TpDoc, r.Documento, r.Data, "
                         "r.Dta_Venci, r.Vl_Devi from Rece01 r where r.Pedido=:PEDIDO order by r.Pedido, r.Parcela",
                         {{"PEDIDO", e.Pedido}}, true))
        return false;
    for (; !pSql.Eof(); pSql.Next()) {
        // Saved before: its installments stand, under the customer now chosen.
        TEncomendaRece01 r;
        r.Pedido = e.Pedido;
        r.Parcela = pSql.FieldByName("PARCELA").AsString();
        r.Loja = pSql.FieldByName("LOJA").AsString();
        r.Banco = pSql.FieldByName("BANCO").AsString();
        r.CodClie = e.CodClie;
        r.TipoDoc = pSql.FieldByName("TIPODOC").AsString();
        r.TpDoc = pSql.FieldByName("TIPODOC_TPDOC").AsInteger();
        r.Documento = pSql.FieldByName("DOCUMENTO").AsString();
        r.Usuario = e.Usuario;
        r.Data = pSql.FieldByName("DATA").AsDateTime();
        r.Vencimento = pSql.FieldByName("DTA_VENCI").AsDateTime();
        r.Valor = pSql.FieldByName("VL_DEVI").AsCurrency();
        linhas.push_back(r);
    }
    pSql.Close();
    if (linhas.empty()) {
        for (const TEncomendaParcela& p : Parcelas_DaCondicao(e.Bruto - e.Desconto, e.Condicao.Pagto, e.Condicao.Dias,
                                                             e.Hoje)) {
            TEncomendaRece01 r;
            r.Pedido = e.Pedido;
            r.Parcela = p.Parcela;
            r.Loja = e.Loja;
            r.Banco = e.Banco;
            r.CodClie = e.CodClie;
            r.TipoDoc = e.TipoDoc;
            r.TpDoc = e.TpDoc;
            r.Usuario = e.Usuario;
            r.Data = e.Hoje;
            r.Vencimento = p.Vencimento;
            r.Valor = p.Valor;
            linhas.push_back(r);
        }
    }
    if (!core::Sql_Executar(pSql, " delete from rece01 where pedido=:PEDIDO ", {{"PEDIDO", e.Pedido}}, true, false))
        return false;
    for (const TEncomendaRece01& r : linhas)
        if (!Rece01_Inserir(pSql, r))
            return false;
    return true;
}

} // namespace encomendas
