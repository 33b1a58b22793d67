// uDmRece01.cpp
#include "financeiro/uDmRece01.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "core/uFrmMensagens.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "plataforma/sistema/DataHora.h"
#include "shell/uConfiguracaoEstacao.h"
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
        // Stored texts are data, never markup of the page.
        h += VencidasLinha("td", {std::to_string(++n), core::TfrmMensagens::TextoParaHtml(c.Pedido),
                                  c.Data > 0 ? core::Data_Texto(c.Data) : "", core::Data_Texto(c.Vencimento),
                                  core::TfrmMensagens::TextoParaHtml(c.Documento),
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

// ---- Payment receipt and settlement confirmation

namespace {

// A label cut or padded to 9 letters and ": ", bold; no label is 11 blanks.
std::string ComprovanteRotulo(const std::string& pRotulo)
{
    if (pRotulo.empty())
        return core::Espacos(11);
    return fiscal::ImpTexto_Negrito(core::CompletaEspacosDireita(pRotulo, 9) + ": ");
}

// Label 1 + value 1 (10 wide) + two blanks + label 2 + value 2 (8 wide); values already aligned by their kind.
std::string ComprovanteLinha(const std::string& pRotulo1, const std::string& pValor1, const std::string& pRotulo2,
                             const std::string& pValor2)
{
    return ComprovanteRotulo(pRotulo1) + pValor1 + "  " + ComprovanteRotulo(pRotulo2) + pValor2;
}

// Texts and dates left-aligned and cut; amounts right-aligned, a longer one whole.
std::string ComprovanteTexto(const std::string& pTexto, int pLargura)
{
    return core::CompletaEspacosDireita(pTexto, pLargura);
}

std::string ComprovanteValor(Currency pValor, int pLargura)
{
    return core::CompletaEspacosEsquerda(core::FormataCurrCasas(2, pValor, true), pLargura);
}

std::string ComprovanteAAMMDD(TDateTime pData)
{
    const TDataPartes d = DecodeDate(pData);
    return core::IntParaStrZeros(d.ano % 100, 2) + core::IntParaStrZeros(d.mes, 2) + core::IntParaStrZeros(d.dia, 2);
}

} // namespace

std::string Rece01_ComprovanteAutenticacao(const TRece01Comprovante& c)
{
    const int64_t centavos = core::ArredondaCurr(c.Pago, 2).Bruto() / 100;
    return "autenticação " + ComprovanteAAMMDD(c.Vencimento) + ComprovanteAAMMDD(c.Pagamento) +
           core::IntParaStrZeros(centavos, 6) + c.Pedido + c.Parcela;
}

std::vector<std::string> Rece01_ComprovanteLinhas(TForm* pForm, const TRece01Comprovante& c, int pLargura)
{
    std::vector<std::string> l;
    fiscal::ImpTexto_CabecalhoRecibo(pForm, "Comprovante de pagamento", "", pLargura, l);
    l.push_back(ComprovanteLinha("Contrato", ComprovanteTexto(c.Pedido, 10), "Parcela", ComprovanteTexto(c.Parcela, 8)));
    l.push_back(ComprovanteLinha("Vencimento", ComprovanteTexto(core::Data_Texto(c.Vencimento), 10), "Vlr.devido",
                                 ComprovanteValor(c.Devido, 8)));
    if (c.Desconto != Currency())
        l.push_back(ComprovanteLinha("", core::Espacos(10), "Desconto", ComprovanteValor(c.Desconto, 8)));
    if (c.Acrescimo != Currency())
        l.push_back(ComprovanteLinha("", core::Espacos(10), "Acréscimo", ComprovanteValor(c.Acrescimo, 8)));
    l.push_back(ComprovanteLinha("Data pagto", ComprovanteTexto(core::Data_Texto(c.Pagamento), 10), "Vlr.pago",
                                 ComprovanteValor(c.Pago, 8)));
    l.push_back("");
    l.push_back(fiscal::ImpTexto_Centralizar("Nome Atendente", pLargura));
    l.push_back(fiscal::ImpTexto_Centralizar("________________________", pLargura));
    l.push_back("");
    l.push_back(fiscal::ImpTexto_Centralizar(" Nome Gerente\t      Visto Gerente", pLargura));
    l.push_back(fiscal::ImpTexto_Centralizar("______________      _____________", pLargura));
    l.push_back("");
    l.push_back(Rece01_ComprovanteAutenticacao(c));
    l.push_back(fiscal::ImpTexto_Rodape(pLargura, false));
    return l;
}

bool Rece01_ImprimirComprovante(TForm* pChamadoPeloForm, const std::string& pPedido, const std::string& pParcela,
                                const std::string&, const std::string&, TDateTime pDta_Venci, TDateTime pDta_Pagto,
                                Currency pVl_Devi, Currency pVl_Desc, Currency pVl_Acresc, Currency pVl_Pago,
                                const std::string&)
{
    const int largura = fiscal::NFCePrint_Colunas(pChamadoPeloForm, 48);
    const std::vector<std::string> linhas = Rece01_ComprovanteLinhas(
        pChamadoPeloForm, {pPedido, pParcela, pDta_Venci, pDta_Pagto, pVl_Devi, pVl_Desc, pVl_Acresc, pVl_Pago},
        largura);
    // A receipt the printer did not take is told to the caller, whichever printer it was.
    if (shell::vCfg_NFePrint_Drive != 0)
        return fiscal::NFCePrint_ImprimirLista(pChamadoPeloForm, shell::vCfg_LOJA, linhas, 1);
    if (shell::vCfg_POSSUI_IF == "S")
        return fiscal::Ecf_RelatorioGerencialImprimir(pChamadoPeloForm, linhas, 1);
    return true;
}

} // namespace financeiro
