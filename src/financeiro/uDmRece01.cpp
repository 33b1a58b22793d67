// uDmRece01.cpp
#include "financeiro/uDmRece01.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "core/uFrmMensagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDmMasterFireDAC.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <cmath>

namespace financeiro {

TDmRece01* DmRece01 = nullptr;

std::string Rece01Cpl_ModuloParaStr(TRece01Cpl_Modulo pModulo)
{
    switch (pModulo) {
    case rcRenegociar: return "RENEGOCIAR";
    case rcConciliacaoOFX: return "CONCILIACAOOFX";
    case rcTef: return "TEF";
    case rcPix: return "PIX";
    case rcLinkPagto: return "LINKPGTO";
    }
    return {};
}

std::string Rece01Cpl_SqlConsulta(const std::string& pPedido, const std::string& pParcela, TRece01Cpl_Modulo pModulo,
                                  const std::string& pCampo)
{
    std::string sql = "select Pedido, Parcela, Valor\r\nfrom Rece01_Cpl\r\nwhere (Pedido=" + core::Sql_Texto(pPedido) + ")\r\n";
    if (!pParcela.empty())
        sql += "  and (Parcela=" + core::Sql_Texto(pParcela) + ")\r\n";
    sql += "  and (Modulo=" + core::Sql_Texto(Rece01Cpl_ModuloParaStr(pModulo)) + ")\r\n";
    sql += "  and (Campo=" + core::Sql_Texto(UpperCase(pCampo)) + ")\r\n";
    sql += "order by Data desc, Pedido desc, Parcela";
    return sql;
}

bool Rece01Cpl_SqlSalvar(bool pUpdateOrInsert, const std::string& pPedido, const std::string& pParcela,
                         TRece01Cpl_Sql& pSql, const std::string& pValor, const std::string& pCampo,
                         TRece01Cpl_Modulo pModulo)
{
    pSql = TRece01Cpl_Sql{};
    const std::string modulo = Rece01Cpl_ModuloParaStr(pModulo);
    if (modulo.empty())
        return false;
    core::TSqlComando c;
    c.Campo("Pedido", TValor(pPedido));
    c.Campo("Parcela", TValor(pParcela));
    c.Campo("Modulo", TValor(modulo));
    c.Campo("Campo", TValor(UpperCase(pCampo)));
    c.Campo("Valor", TValor(core::TextoCopia(pValor, 1, 999)));
    c.Campo("Cod_Usr", TValor(shell::vCodUsr));
    c.Montar(pUpdateOrInsert ? core::TSqlOperacao::UpdateOrInsert : core::TSqlOperacao::Insert, "Rece01_Cpl", pSql.Sql,
             "Pedido,Parcela,Modulo,Campo");
    pSql.Parametros = c.Parametros();
    return true;
}

bool Rece01Cpl_Executar(TIBCQuery& pQuery, const TRece01Cpl_Sql& pSql)
{
    return !pSql.Sql.empty() && core::Sql_Executar(pQuery, pSql.Sql, pSql.Parametros, false, false);
}

namespace {

// One cell of the overdue list: header cells "th", the others "td".
std::string VencidasCelula(const char* pTag, int pLargura, bool pDireita, const std::string& pValor)
{
    return std::string("    <") + pTag + " WIDTH=" + std::to_string(pLargura) + (pDireita ? " align=right>" : ">") +
           pValor + "</" + pTag + ">\r\n";
}

std::string VencidasLinha(const char* pTag, const std::string (&pValores)[6])
{
    static const int larguras[6] = {10, 80, 70, 70, 120, 80};
    static const bool direita[6] = {true, false, true, true, false, true};
    std::string l = "  <tr>\r\n";
    for (int i = 0; i < 6; ++i)
        l += VencidasCelula(pTag, larguras[i], direita[i], pValores[i]);
    return l + "  </tr>\r\n";
}

} // namespace

core::TDynamicStringArray ContasVencidas_TiposDoc(const std::string& pParametro)
{
    core::TDynamicStringArray pedacos, tipos;
    core::ArraySeparaTexto(pedacos, ";", pParametro);
    for (const std::string& p : pedacos)
        if (!Trim(p).empty())
            tipos.push_back(Trim(p));
    return tipos;
}

std::string ContasVencidas_Sql(const core::TDynamicStringArray& pTiposDoc, const std::string& pCodClie,
                               TDateTime pHoje, core::TSqlParametros& pParametros)
{
    pParametros.clear();
    std::string lista;
    for (size_t i = 0; i < pTiposDoc.size(); ++i) {
        const std::string nome = "TIPODOC_" + std::to_string(i + 1);
        lista += (i ? ", :" : ":") + nome;
        pParametros.emplace_back(nome, TValor(pTiposDoc[i]));
    }
    pParametros.emplace_back("HOJE", TValor::Data(std::floor(pHoje)));
    pParametros.emplace_back("CODCLIE", TValor(pCodClie));
    return "select r.Pedido, r.Data, r.Dta_Venci, r.CodClie,\r\n"
           "       r.TipoDoc, td.Descricao as lkTipoDoc_Nome,\r\n"
           "       r.Vl_Devi, r.Vl_Desc, r.Vl_Acresc, r.Vl_Devi_Lig\r\n"
           "from Rece01 r\r\n"
           "     Inner Join Tipo_Doc td on (r.TipoDoc=td.Codigo)\r\n"
           "where (r.Dta_Pagto is null)\r\n"
           "  and ( coalesce(r.Vl_Devi_Lig,0)>0)\r\n"
           "  and ( coalesce(r.Vl_Pago,0)=0)\r\n"
           "  and (r.Dta_Venci < :HOJE)\r\n"
           "  and (r.TipoDoc in (" + lista + ") )\r\n"
           "  and (r.CodClie=:CODCLIE)\r\n"
           "order by r.Dta_Venci, r.Data, r.Pedido, td.Descricao";
}

std::string ContasVencidas_Html(const std::vector<TContaVencida>& pContas)
{
    const std::string nbsp = "&nbsp;";
    std::string h = "    <font color=#4682B4>\r\nExistem contas a receber vencida(s),<br>Verifique!<br><br>\r\n"
                    "    </font>\r\n    </p>\r\n"
                    "<Table border=1 cellspacing=0 cellpadding=2 bordercolor=\"#4682B4\">\r\n"
                    "<thead BGCOLOR=#4682B4 style='color:white; font-size: 12px'>\r\n";
    h += VencidasLinha("th", {"...", "Pedido", "Data", "Venc.", "Documento", "Valor"});
    h += "</thead>\r\n\r\n<tbody  BGCOLOR=white style='color:#4682B4; font-size: 12px'>\r\n";
    Currency total;
    int n = 0;
    for (const TContaVencida& c : pContas) {
        total += c.Valor;
        h += VencidasLinha("td", {std::to_string(++n), c.Pedido, c.Data > 0 ? core::Data_Texto(c.Data) : "",
                                  core::Data_Texto(c.Vencimento), c.Documento,
                                  core::FormataCurrCasas(2, c.Valor, true)});
    }
    h += "</tbody>\r\n\r\n<tfoot BGCOLOR=#4682B4 style='color:white; font-size: 12px'>\r\n";
    h += VencidasLinha("td", {nbsp, "Total", nbsp, nbsp, nbsp, core::FormataCurrCasas(2, total, true)});
    return h + "</tfoot>\r\n</Table>\r\n";
}

core::TCaixa ContasVencidas_Caixa(int pLinhas)
{
    return {650, pLinhas < 20 ? 209 + 21 * pLinhas : 650};
}

bool ClienteComContasVencidas(TForm* pChamadoPeloForm, const std::string& pCodClie)
{
    const core::TDynamicStringArray tipos = ContasVencidas_TiposDoc(shell::vPar_VendaVencidaMostrar_TipoDoc);
    if (tipos.empty() || !shell::DmMasterFireDAC)
        return false;
    core::TSqlParametros parametros;
    const std::string sql = ContasVencidas_Sql(tipos, pCodClie, shell::vDataHoje, parametros);
    std::vector<TContaVencida> contas;
    {
        core::TSqlFDQueryLocal q(shell::DmMasterFireDAC->ConexaoPrincipal);
        // A failed read has been reported by the SQL routine and leaves the customer accepted.
        if (!core::SqlFD_Abrir(*q, sql, parametros, false, true))
            return false;
        for (; !q->Eof(); q->Next())
            contas.push_back({q->FieldByName("Pedido").AsString(), q->FieldByName("Data").AsDateTime(),
                              q->FieldByName("Dta_Venci").AsDateTime(), q->FieldByName("lkTipoDoc_Nome").AsString(),
                              q->FieldByName("Vl_Devi_Lig").AsCurrency()});
    }
    if (contas.empty())
        return false;
    core::Msg_InformacaoForm(pChamadoPeloForm, core::TfrmMensagens::TextoHtml(ContasVencidas_Html(contas)),
                             ContasVencidas_Caixa(static_cast<int>(contas.size())));
    return !shell::TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaAcesso(
        pChamadoPeloForm, "cbGerente",
        "Deseja continuar mesmo com\r\ncontas a receber vencida(s).\r\n\r\nApenas o gerente tem autorização!", true);
}

bool Rece01_Baixar(TForm*, TRece01BaixaTabela&, bool, const std::string&, const std::string&, TDateTime, Currency)
{
    return false;
}

bool Rece01_BaixarParcela(TForm*, bool, const std::string&, const std::string&, const std::string&,
                          const std::string&, TDateTime, TDateTime, Currency, Currency, Currency, Currency,
                          const std::string&, const std::string&, const std::string&, const std::string&,
                          const std::string&, TDateTime, Currency)
{
    return false;
}

bool Rece01_Estornar(TForm*, TRece01EstornoTabela&)
{
    return false;
}

bool Rece01_EstornarParcela(TForm*, const std::string&, const std::string&, const std::string&, const std::string&,
                            TDateTime, Currency, const std::string&)
{
    return false;
}

TDmRece01::TDmRece01(TComponent* AOwner) : TDataModule(AOwner)
{
    Name("DmRece01");
}

TDmRece01::~TDmRece01()
{
    if (DmRece01 == this)
        DmRece01 = nullptr;
}

} // namespace financeiro
