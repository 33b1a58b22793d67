// uNFeIntegPedido.cpp
#include "nfe/uNFeIntegPedido.h"
#include "cadastros/Biblioteca.Classes.Tipo_Doc.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "cadastros/uFrmConsultaPedidos.h"
#include "core/bibliotecaArray.h"
#include "core/bibliotecaCodigoBarras.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "nfe/uOlhoNoImposto.h"
#include "nfe/uMovi01Calc.h"
#include "nfe/uNFeConversoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmMasterCadGerais.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uPedi01Cpl.h"
#include "shell/uSessao.h"
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>

namespace nfe {

using namespace shell;

namespace {

// Exact match, capitals included: the order kinds "n" and "K" are recognised only as written.
bool Em(const std::string& v, std::initializer_list<const char*> lista)
{
    for (const char* c : lista)
        if (v == c)
            return true;
    return false;
}

// Used on CFOPs, whose first digit tells the direction: 3 is an import and 7 an export. An empty
// text starts with nothing and gives false.
bool Comeca(const std::string& v, char c) { return !v.empty() && v[0] == c; }

// Returns of the layout (finNFe 4) by CFOP.
const std::initializer_list<const char*> cCfopsDevolucao = {
    "1202", "1203", "1204", "1208", "1209", "1410", "1411", "1553", "1903", "1918", "2202", "2203",
    "2204", "2208", "2209", "2410", "2411", "2553", "2903", "2918", "5202", "5203", "5204", "5208",
    "5209", "5410", "5411", "5413", "5553", "5556", "5903", "5918", "5919", "6201", "6202", "6203",
    "6204", "6208", "6209", "6410", "6411", "6553", "6556", "6903", "6918", "6919"};

// Untrimmed, unlike the reader of the issuing routines; callers add Trim where blanks matter and
// leave it out where the value serves again as a key.
std::string Campo(TDataSet& q, const char* nome) { return q.FieldByName(nome).AsString(); }

// The unit price cut to the four decimals the item's value is made of.
Currency Preco4(double pPreco) { return Currency::DeDouble(core::Trunca(pPreco, 4)); }

// Blank or non-numeric text gives 0, which callers take as "not there", as with the coupon number
// and the store's state code.
int Numero(const std::string& t) { return StrToIntDef(Trim(t), 0); }

// Zero-padded, so five past nine is "09:05".
std::string HoraMinuto(TDateTime d)
{
    const THoraPartes h = DecodeTime(d);
    return core::IntParaStrZeros(h.hora, 2) + ":" + core::IntParaStrZeros(h.minuto, 2);
}

// Year and month in four digits, as a referenced paper note wants them: March 2024 is "2403".
std::string AnoMes(TDateTime d)
{
    const TDataPartes p = DecodeDate(d);
    return core::IntParaStrZeros(p.ano % 100, 2) + core::IntParaStrZeros(p.mes, 2);
}

// The CFOP table of the general lists filtered for the operation, put back as it was on every way out.
class TFiltroCfop {
public:
    TFiltroCfop(bool pDentro, const std::string& pTipo, const std::string& pCfop)
    {
        if (!DmMasterCadGerais)
            return;
        core::Vt_Filtrar(DmMasterCadGerais->CdsCfop, std::string("Dentro=") + (pDentro ? "True" : "False") +
                                                         " and Tipo=" + core::Sql_Texto(pTipo) +
                                                         " and CodCfop=" + core::Sql_Texto(pCfop));
    }
    ~TFiltroCfop()
    {
        if (DmMasterCadGerais)
            core::Vt_Filtrar(DmMasterCadGerais->CdsCfop, "");
    }
    // A copy would clear the shared table's filter when it dies, while the first object still
    // counts on it.
    TFiltroCfop(const TFiltroCfop&) = delete;
    TFiltroCfop& operator=(const TFiltroCfop&) = delete;

    // No value when the lists are not loaded or the code is not found, which the caller passes on
    // as such; a name that is empty stays different from that.
    std::optional<std::string> Nome(TForm* pForm, const std::string& pCfop)
    {
        if (DmMasterCadGerais && DmMasterCadGerais->PreencheTableCfopDeFiltroLocaliza(pForm, false, pCfop))
            return DmMasterCadGerais->CdsCfop.FieldByName("NomeCfop").AsString();
        return std::nullopt;
    }
};

// Reads by row number, so the current row of the shared country table does not move. An unknown
// code gives an empty name.
std::string NomePais(int pCodigo)
{
    if (!DmMasterCadGerais || !DmMasterCadGerais->CdsPais.Active())
        return "";
    TVirtualTable& t = DmMasterCadGerais->CdsPais;
    for (int r = 0; r < t.RecordCount(); ++r)
        if (int(t.ValorNaLinha(r, t.FieldByName("CodPais").Index()).AsFloat()) == pCodigo)
            return t.ValorNaLinha(r, t.FieldByName("NomePais").Index()).AsString();
    return "";
}

// The table exists in the database; the standard message otherwise.
bool TabelaVerificar(TForm* pForm, TIBCConnection& pBanco, const std::string& pTabela, const std::string& pDescricao)
{
    TIBCQuery q(pBanco);
    // Looks the name up in Firebird's own catalogue, where it is compared exactly, so pTabela has
    // to be written as it is stored. A failed read gives false without the message about the
    // missing table.
    if (!core::Sql_Abrir(q, "select 1 from RDB$RELATIONS where RDB$RELATION_NAME = :T", {{"T", TValor(pTabela)}}))
        return false;
    const bool existe = !q.Eof();
    q.Close();
    if (!existe)
        NFeMensagens().Informacao(pForm, "A tabela \"" + pDescricao + "\" não existe,\r\ninformar equipe de suporte!",
                                  core::cCaixaPadrao);
    return existe;
}

void Mensagem(TForm* pForm, const std::string& pTexto) { NFeMensagens().Erro(pForm, pTexto, core::cCaixaPadrao); }

} // namespace

// ---------------------------------------------------------------- kinds and SQL

TPedi01TipoOpr NFeInteg_TipoOpr(const std::string& pTipo, const std::string& pCodAces)
{
    if (pTipo == "1")
        return TTipo1;
    if (pTipo == "2")
        return TTipo2;
    if (pTipo == "3")
        return TTipo3;
    if (pTipo == "5")
        return TTipo5;
    if (pTipo == "6")
        return TTipo6;
    if (pTipo == "n")
        return TTipon;
    // Kind "K" is two operations told apart by CODACES: "F" is the return. The two get opposite
    // directions and different CFOPs later on.
    if (pTipo == "K")
        return Trim(pCodAces) == "F" ? TTipoK_Dev : TTipoK;
    // Kinds "7" and "B" also end here although they can be issued; code that handles them tests
    // the kind's letter and not this value.
    return TTipoNenhum;
}

// The gate of the whole loading: a kind missing here gets no query and so no document.
bool NFeInteg_TipoProgramado(const std::string& pTipo)
{
    return Em(pTipo, {"2", "6", "n", "1", "5", "7", "3", "B", "K"});
}

// Composes one SELECT whose column names are the same for every kind, so the code that reads the
// row need not know which table the other party came from. When the kind is refused, pSql is left
// untouched.
bool NFeInteg_PedidoSql(const std::string& pTipo, bool pPrevia, std::string& pSql)
{
    if (!NFeInteg_TipoProgramado(pTipo))
        return false;
    const bool venda = pTipo == "1" || pTipo == "B";
    std::string s =
        "select p.CODCARG, p.CPF, p.QTPARCELA, p.OBSP1, p.VOLUMEQT, p.VOLUMEDESCR, p.PESOBRT, p.PESOLIQ, p.DESCPF,\r\n"
        "  p.TIPO, p.OBS, p.CODAREA, p.TPG, p.CONDICAO, p.PEDIDO, p.LOJA, p.NF, p.NUMNOTA, p.DATA, p.DTA_PROC,\r\n"
        "  p.DTA_FATU, p.BRUTO, p.ENCARGOS, p.VL_FATU, coalesce(p.FRETE, 0) as FRETE, p.FRETEPORCONTA,\r\n";
    // In these kinds the freight is also added to the discount. Freight of 5.00 and a discount of
    // 10.00 are read as 5.00 and 15.00; the freight put on the items is then cancelled, and the
    // net effect stays -10.00.
    s += Em(pTipo, {"1", "B", "7"}) ? "  coalesce(p.DESCONTO, 0) + coalesce(p.FRETE, 0) as DESCONTO,\r\n"
                                    : "  coalesce(p.DESCONTO, 0) as DESCONTO,\r\n";
    // Only sales look for exchanged goods and an NFC-e not yet cancelled. The other kinds get
    // typed constants under the same names, so reading these fields does not fail.
    if (venda)
        s += "  (select coalesce(sum(m.QTDADE * m.PRECO), 0) from MOVI01 m\r\n"
             "    where m.PEDIDO = p.PEDIDO and m.LOJA = p.LOJA and m.TIPO = '5') as DESCONTOTIPO5,\r\n"
             "  (select first 1 c.NUMERO from NOTA01 c where c.PEDIDO = p.PEDIDO and c.MODELO = '65'\r\n"
             "    and coalesce(c.MOTIVO, '') = '') as LKNOTA01NFCE_NUMERO,\r\n"
             "  (select first 1 c.CHAVE from NOTA01 c where c.PEDIDO = p.PEDIDO and c.MODELO = '65'\r\n"
             "    and coalesce(c.MOTIVO, '') = '') as NFCECHAVE,\r\n";
    else
        s += "  cast(0 as numeric(18,4)) as DESCONTOTIPO5, cast('' as varchar(9)) as LKNOTA01NFCE_NUMERO,\r\n"
             "  cast('' as varchar(44)) as NFCECHAVE,\r\n";
    s += "  l.CODLOJA, l.DESCLOJA, l.CNPJ as CNPJLOJA, l.INSCR as INSCRLOJA, l.IM as IMLOJA,\r\n"
         "  l.RAZAO_SOCIAL as RAZAO_SOCIALLOJA, l.CIDADE as CIDADELOJA, l.UF as UFLOJA, l.COD_CIDA as CODCIDALOJA,\r\n"
         "  l.COD_UF as CODUFLOJA, l.TELEFONE as TELEFONELOJA, l.ENDERECO as ENDERECOLOJA, l.BAIRRO as BAIRROLOJA,\r\n"
         "  l.NUMERO as NUMEROLOJA, l.CEP as CEPLOJA, l.EMAIL as EMAILLOJA,\r\n";
    // A preview has no NOTA01 row to read, so number, plate, CFOP and hour are supplied here. The
    // :HORA parameter exists only in this form, and the caller binds it only then.
    if (!pPrevia)
        s += "  n.NUMERO as LKNOTA01_NUMERO, n.PLACA, n.CFOP, n.HORA,\r\n";
    else
        s += std::string("  cast('000001' as varchar(9)) as LKNOTA01_NUMERO, cast('' as varchar(7)) as PLACA,\r\n  ") +
             (pTipo == "6" || pTipo == "n" ? "p.BANCO" : "cast('' as varchar(5))") +
             " as CFOP, cast(:HORA as varchar(10)) as HORA,\r\n";
    std::string juncao;
    // The other party sits under alias d in each branch: a supplier for these kinds, another store
    // (by CONDICAO) for "3", a customer for the rest. The state and city joins at the end rely on
    // that alias.
    if (Em(pTipo, {"2", "6", "n"})) {
        s += "  d.NOME as NOME_CLIE, d.CGC as CGC_CLIE, d.INSCR as INSCR_CLIE, cast('' as varchar(11)) as CPF_CLIE,\r\n"
             "  d.L04 as PAIS_CLIE, d.COD_UF as CODUF_CLIE, d.COD_CIDA as CODCIDA_CLIE, u.UF as UF_CLIE,\r\n"
             "  ci.NOME_MUNICIPIO as CIDA_CLIE, d.ENDE as ENDE_CLIE, d.BAIRRO as BAIRRO_CLIE, d.CEP as CEP_CLIE,\r\n"
             "  d.TELE as TELE_CLIE, d.EMAIL as EMAIL, d.L05 as REGIMETRIBUTARIO\r\n";
        juncao = "left join FORN01 d on d.CODFORN = p.CODFORN\r\n";
    } else if (pTipo == "3") {
        s += "  d.RAZAO_SOCIAL as NOME_CLIE, d.CNPJ as CGC_CLIE, d.INSCR as INSCR_CLIE,\r\n"
             "  cast('' as varchar(11)) as CPF_CLIE, cast(null as double precision) as PAIS_CLIE,\r\n"
             "  d.COD_UF as CODUF_CLIE, d.COD_CIDA as CODCIDA_CLIE, u.UF as UF_CLIE, ci.NOME_MUNICIPIO as CIDA_CLIE,\r\n"
             "  d.ENDERECO as ENDE_CLIE, d.BAIRRO as BAIRRO_CLIE, d.CEP as CEP_CLIE, d.TELEFONE as TELE_CLIE,\r\n"
             "  d.EMAIL as EMAIL, cast(null as varchar(10)) as REGIMETRIBUTARIO\r\n";
        juncao = "left join LOJA01 d on d.CODLOJA = p.CONDICAO\r\n";
    } else {
        s += "  d.NOME as NOME_CLIE, d.CGC as CGC_CLIE, d.INSCR as INSCR_CLIE, d.CPF as CPF_CLIE,\r\n"
             "  d.VALOR4 as PAIS_CLIE, d.COD_UF as CODUF_CLIE, d.COD_CIDA as CODCIDA_CLIE, u.UF as UF_CLIE,\r\n"
             "  ci.NOME_MUNICIPIO as CIDA_CLIE, d.ENDE as ENDE_CLIE, d.BAIRRO as BAIRRO_CLIE, d.CEP as CEP_CLIE,\r\n"
             "  d.TELE as TELE_CLIE, d.OBS8VUZEL as EMAIL, d.OBS7VUZEL as REGIMETRIBUTARIO\r\n";
        juncao = "left join CLIE01 d on d.CODCLIE = p.CODFORN\r\n";
    }
    s += "from PEDI01 p\r\n"
         "join LOJA01 l on l.CODLOJA = p.LOJA\r\n";
    // An inner join on purpose: outside a preview, an order without a numbered note in force gives
    // no row, and the loading stops with its message. A purchase must also match the number typed
    // on the order.
    if (!pPrevia)
        s += std::string("join NOTA01 n on n.PEDIDO = p.PEDIDO and coalesce(n.MOTIVO, '') = ''\r\n"
                         "  and coalesce(n.MODELO, '') <> '65' and ") +
             (pTipo == "2" ? "n.NUMERO = p.NF\r\n" : "coalesce(n.NUMERO, '') <> ''\r\n");
    s += juncao +
         "left join CAD_UF u on u.UF_COD_IBGE = d.COD_UF\r\n"
         "left join CAD_CIDADE ci on ci.MUNICIPIO_COD_IBGE = d.COD_CIDA and ci.UF_COD_IBGE = d.COD_UF\r\n"
         "where p.PEDIDO = :PEDIDO";
    pSql = s;
    return true;
}

// The column names match the fields of cdsPedi01Transp, which is filled from this result. The
// carrier is joined loosely, so a row with only a plate still comes through.
std::string NFeInteg_TranspSql()
{
    return "select t.PEDIDO, t.CODTRANSP, t.PLACA, f.NOME as LKTRANSP_NOME, f.CGC as LKTRANSP_CPFCNPJ,\r\n"
           "  f.INSCR as LKTRANSP_IE, f.CEP as LKTRANSP_CEP, f.ENDE as LKTRANSP_ENDE, f.BAIRRO as LKTRANSP_BAIRRO,\r\n"
           "  ci.NOME_MUNICIPIO as LKTRANSP_CIDADE, u.UF as LKTRANSP_UF\r\n"
           "from PEDI01TRANSP t\r\n"
           "left join FORN01 f on f.CODFORN = t.CODTRANSP\r\n"
           "left join CAD_UF u on u.UF_COD_IBGE = f.COD_UF\r\n"
           "left join CAD_CIDADE ci on ci.MUNICIPIO_COD_IBGE = f.COD_CIDA\r\n"
           "where t.PEDIDO = :PEDIDO";
}

// Always one of "1", "2" or "3". A store that is not found (index 0 or less) or a value out of
// range counts as "3", the normal regime.
std::string NFeInteg_LojaCrt(const std::string& pLoja)
{
    const int i = estado::Loja_Indice(pLoja);
    const int crt = i > 0 ? vLojaPar_RegimeTributario[size_t(i)] : 0;
    return crt >= 1 && crt <= 3 ? std::to_string(crt) : "3";
}

// ---------------------------------------------------------------- the building state

TNFeIntegPedido::TNFeIntegPedido()
{
    // Memory tables made once with the form state and refilled for each order. Their field names
    // are those of the queries that load them.
    Pedi01_PedidoOrigem.Name("Pedi01_PedidoOrigem");
    Pedi01_PedidoOrigem.CriarComCampos({{"Pedido", ftString, 10}, {"Tipo", ftString, 1}, {"Nf", ftString, 10},
                                        {"Nfe_Chave", ftString, 44}, {"Emissao", ftDate}, {"Numero", ftString, 10},
                                        {"Modelo", ftString, 10}, {"Serie", ftString, 10}});
    cdsPedi01Transp.Name("cdsPedi01Transp");
    cdsPedi01Transp.CriarComCampos({{"Pedido", ftString, 10}, {"CodTransp", ftString, 6}, {"Placa", ftString, 8},
                                    {"lkTransp_Nome", ftString, 80}, {"lkTransp_CpfCnpj", ftString, 18},
                                    {"lkTransp_Ie", ftString, 18}, {"lkTransp_Cep", ftString, 10},
                                    {"lkTransp_Ende", ftString, 70}, {"lkTransp_Bairro", ftString, 30},
                                    {"lkTransp_Cidade", ftString, 60}, {"lkTransp_Uf", ftString, 2}});
}

TNFeIntegPedido::~TNFeIntegPedido() = default;

// Gives the main connection to a query that has none, then lends the same one to the two helper
// queries. A connection set beforehand is kept, so a caller can choose its own.
TIBCConnection& TNFeIntegPedido::Conexao(TIBCQuery& pQuery)
{
    if (!pQuery.Connection()) {
        TIBCConnection* principal = core::Db_ConexaoPrincipal ? core::Db_ConexaoPrincipal() : nullptr;
        if (!principal)
            throw Exception("Não há conexão com o banco de dados para gerar a NF-e!");
        pQuery.Connection(principal);
    }
    for (TIBCQuery* q : {&QryConsultaDiversas, &QryConsultaItem1})
        if (!q->Connection())
            q->Connection(pQuery.Connection());
    return *pQuery.Connection();
}

void TNFeIntegPedido::NFeInteg_DeclImportacaoPedir(bool) {}

// Needs vTipoPedido and vPedidoOrigem to be set. Kinds "6" and "n" may have several origins in
// PEDI01ORIGEM; the others have one at most.
void TNFeIntegPedido::PedidoOrigemCarregar(const std::string& pPedido)
{
    std::string quais;
    core::TSqlParametros par;
    if (vTipoPedido == "6" || vTipoPedido == "n") {
        quais = "p.PEDIDO in (select o.PEDIDOORIGEM from PEDI01ORIGEM o where o.PEDIDO = :PEDIDO)";
        par.push_back({"PEDIDO", TValor(pPedido)});
    } else if (!vPedidoOrigem.empty()) {
        quais = "p.PEDIDO = :ORIGEM";
        par.push_back({"ORIGEM", TValor(vPedidoOrigem)});
    }
    // Opened even when there is nothing to load, because later steps ask for its record count
    // without testing whether it is open.
    core::Vt_Abrir(Pedi01_PedidoOrigem, true);
    if (quais.empty())
        return;
    // A sale is referenced by its NFC-e; other orders by any document in force.
    const std::string sql =
        "select p.PEDIDO, p.TIPO, p.NF, coalesce(nullif(trim(n.CHAVE), ''), p.NFE_CHAVE) as NFE_CHAVE,\r\n"
        "  coalesce(n.DATA, case when p.TIPO = '2' then cast(p.DTA_PROC as date) else p.DATA end) as EMISSAO,\r\n"
        "  coalesce(n.NUMERO, case when p.TIPO = '2' then p.NF else '' end) as NUMERO,\r\n"
        "  coalesce(n.MODELO, case when p.TIPO in ('B', '1', '2') then p.PEDIDOIMP else '' end) as MODELO,\r\n"
        "  case when p.TIPO = '2' then p.FONE else '' end as SERIE\r\n"
        "from PEDI01 p\r\n"
        "left join NOTA01 n on n.PEDIDO = p.PEDIDO and coalesce(n.MOTIVO, '') = ''\r\n"
        "  and (p.TIPO not in ('1', 'B') or n.MODELO = '65')\r\n"
        "where " + quais + "\r\n"
        "order by n.NUMERO, p.NF, n.PEDIDO";
    // The note's own data come first, and the order's columns stand in where there is no note. The
    // purchase's series is read from FONE, the column where the write-back of an issue puts it.
    if (!core::Sql_Abrir(QryConsultaDiversas, sql, par))
        return;
    core::Vt_Carregar(QryConsultaDiversas, Pedi01_PedidoOrigem, true);
    QryConsultaDiversas.Close();
    // Back to the first row: natureza, purpose and recipient are decided by the model of the first
    // document referenced.
    Pedi01_PedidoOrigem.First();
}

// A missing table or a failed read leaves the carrier list empty and does not stop the issue; the
// document then goes without a carrier.
void TNFeIntegPedido::NFeInteg_TranspCarregar(TForm* pForm, const std::string& pPedido)
{
    core::Vt_Abrir(cdsPedi01Transp, true);
    if (!QryConsultaDiversas.Connection() ||
        !TabelaVerificar(pForm, *QryConsultaDiversas.Connection(), "PEDI01TRANSP", "Transporte do pedido"))
        return;
    if (!core::Sql_Abrir(QryConsultaDiversas, NFeInteg_TranspSql(), {{"PEDIDO", TValor(pPedido)}}))
        return;
    core::Vt_Carregar(QryConsultaDiversas, cdsPedi01Transp, true);
    QryConsultaDiversas.Close();
}

void TNFeIntegPedido::NFeInteg_DescontoSimuladoLer(const std::string& pPedido, const std::string& pLoja,
                                                   const std::string& pTipo, Currency pBruto)
{
    // Cleared before the tests, so the early returns below leave no discount from the order issued
    // before.
    vDescontoSimulado = Currency();
    vDescontoSimuladoPerc = 0;
    vDescontoSimuladoPor = vPar_Venda_NFeComDescontoSimuladoPor ? 1 : 0;
    if (!Em(pTipo, {"1", "B", "3"}) || !vPar_Venda_NFeComDescontoSimulado)
        return;
    std::string valor;
    if (!Pedi01Cpl_ValorLer(pPedido, pcVenda_NFeComDescontoSimulado, "Desconto", valor))
        return;
    const Currency desconto = Pedi01Cpl_ValorDoTexto(valor);
    // vDescontoSimulado stays at zero here, and NFeInteg_DescontoSimuladoAplicar does nothing with
    // a zero amount.
    if (desconto < Currency()) {
        vDescontoSimuladoPerc = 1;
        return;
    }
    // The total is taken while vDescontoSimulado is still zero. NFeInteg_TotalProdutos applies the
    // discount itself, so setting the amount first would measure the share on an already reduced
    // base.
    const Currency base = pTipo == "3" ? NFeInteg_TotalProdutos(pPedido, pLoja, pTipo) : pBruto;
    vDescontoSimulado = desconto;
    // Kept as a share of the whole, to six decimals: 50.00 on 1000.00 gives 0.05.
    vDescontoSimuladoPerc = core::Arredonda(core::Divide(desconto.ToDouble(), base.ToDouble()), 6);
}

// Changes quantity or price, and the stored base with it. The same call serves the products total
// and each item, which keeps the two in step.
void TNFeIntegPedido::NFeInteg_DescontoSimuladoAplicar(double& pQtdade, double& pPreco, Currency& pVlBc) const
{
    if (vDescontoSimulado <= Currency())
        return;
    // In the price mode, 0.05 on a unit price of 10.00 takes off 0.50; with 4 units the base loses
    // 2.00 and the quantity stays.
    const double r = vDescontoSimuladoPerc;
    if (vDescontoSimuladoPor == 1) {
        // Off the unit price, in cents: the base loses it on each unit.
        const double d = core::Arredonda(pPreco * r, 2);
        pVlBc -= core::MultiplicaCurr(Currency::DeDouble(d), pQtdade, 4);
        pPreco -= d;
        return;
    }
    // Off the quantity, in whole units: the base loses their price.
    const double q = pQtdade;
    // With 20 units and a share of 0.05 one unit goes and 19 stay. A single unit is never taken,
    // and when rounding would remove the whole quantity the share is cut instead: 2 units at 0.8
    // give 1.6, rounded to 2, cut to 1, so one unit remains.
    const double arred = core::Arredonda(q * r, 0);
    const double d = q == 1 ? 0 : q == arred ? std::trunc(q * r) : arred;
    pVlBc -= core::MultiplicaCurr(Currency::DeDouble(pPreco), d, 4);
    pQtdade = q - d;
}

Currency TNFeIntegPedido::NFeInteg_TotalProdutos(const std::string& pPedido, const std::string& pLoja,
                                                 const std::string& pTipo)
{
    std::string tipos = "m.TIPO = :TIPO";
    core::TSqlParametros par{{"PEDIDO", TValor(pPedido)}, {"LOJA", TValor(pLoja)}, {"TIPO", TValor(pTipo)}};
    // Where sales are kept under both kinds, their rows are read together. TIPO has to be the last
    // parameter of the list, as pop_back drops it together with its place in the SQL.
    if ((pTipo == "B" || pTipo == "1") && cadastros::ConsultaPedidos_TipoB()) {
        tipos = "m.TIPO in ('B', '1')";
        par.pop_back();
    }
    if (!core::Sql_Abrir(QryConsultaDiversas,
                         "select m.QTDADE, m.PRECO, m.VL_BC from MOVI01 m\r\n"
                         "where m.PEDIDO = :PEDIDO and m.LOJA = :LOJA and " + tipos,
                         par))
        return Currency();
    Currency total;
    // Price cut to four decimals, then the value to cents, just as NFeInteg_ItemPreencher does. So
    // c_bruto equals the sum of the items' values, which the proportional shares depend on. A
    // failed read gives zero.
    for (; !QryConsultaDiversas.Eof(); QryConsultaDiversas.Next()) {
        double q = QryConsultaDiversas.FieldByName("QTDADE").AsFloat();
        double p = QryConsultaDiversas.FieldByName("PRECO").AsFloat();
        Currency bc = QryConsultaDiversas.FieldByName("VL_BC").AsCurrency();
        NFeInteg_DescontoSimuladoAplicar(q, p, bc);
        total += core::MultiplicaCurr(Preco4(p), q, 2);
    }
    QryConsultaDiversas.Close();
    return total;
}

// ---------------------------------------------------------------- loading

bool TNFeIntegPedido::NFeInteg_PedidoCarregar(TForm* pForm, TACBrNFe& pACBrNFe, TIBCQuery& pQuery,
                                              const std::string& pLoja, const std::string& pPedido, bool pPrevia)
{
    // The order row stays open for the items and the entry, except after an exception.
    try {
        return PedidoCarregar(pForm, pACBrNFe, pQuery, pLoja, pPedido, pPrevia);
    } catch (...) {
        // An exception leaves the caller no usable row, so the query is closed before it goes on.
        // After a plain false it is the caller who closes it.
        pQuery.Close();
        throw;
    }
}

// Fills the state step by step, and later steps read what earlier ones set: kind, origin
// documents, header row, simulated discount, total, then parties and nature, and last the
// document's header.
bool TNFeIntegPedido::PedidoCarregar(TForm* pForm, TACBrNFe& pACBrNFe, TIBCQuery& pQuery, const std::string& pLoja,
                                     const std::string& pPedido, bool pPrevia)
{
    // First of all, because the reads below go through a helper query that may have no connection
    // yet.
    Conexao(pQuery);
    vLoja = Trim(pLoja);
    vCFOP.clear();
    vPedidoOBS.clear();
    vNatOp.clear();
    c_bruto = Currency();
    // Set back together with the texts and the total, so a second order on the same state does not
    // inherit answers from the first.
    vPessoaJuridica = vDentroDoEstado = vDiferencialDeAliquota = false;

    // 1. The order's kind and origin.
    if (!core::Sql_Abrir(QryConsultaDiversas,
                         "select PEDIDO, TIPO, PEDIDOORIGEM, OBSP4, CODACES from PEDI01 where PEDIDO = :PEDIDO",
                         {{"PEDIDO", TValor(pPedido)}}))
        return false;
    if (QryConsultaDiversas.Eof()) {
        QryConsultaDiversas.Close();
        Mensagem(pForm, "Pedido \"" + pPedido + "\" não foi encontrado para emissão de NF-e!");
        return false;
    }
    vTipoPedido = Campo(QryConsultaDiversas, "TIPO");
    const std::string origem = Trim(Campo(QryConsultaDiversas, "PEDIDOORIGEM"));
    const std::string obsp4 = Trim(Campo(QryConsultaDiversas, "OBSP4"));
    const std::string codAces = Campo(QryConsultaDiversas, "CODACES");
    // The values are already copied; the query is closed because the next steps open it again with
    // other SQL.
    QryConsultaDiversas.Close();
    vPedidoOrigem.clear();
    vXPed.clear();
    vMsgNFe_MovDeOlhoNoImposto.clear();
    // The same column has two meanings. In a sale PEDIDOORIGEM is the customer's own order number,
    // printed on the items; in the other kinds it is the order being returned or sent on. A
    // purchase keeps its origin in OBSP4.
    if (vTipoPedido == "1" || vTipoPedido == "B")
        vXPed = origem;
    else if (vTipoPedido == "2")
        vPedidoOrigem = obsp4;
    else if (Em(vTipoPedido, {"3", "5", "6", "7", "n"}))
        vPedidoOrigem = origem;
    vTipoOpr = NFeInteg_TipoOpr(vTipoPedido, codAces);

    // 2, 3. Referenced documents and carrier.
    PedidoOrigemCarregar(pPedido);
    NFeInteg_TranspCarregar(pForm, pPedido);

    // 4, 6. The header row; kinds without an NF-e get no query.
    std::string sql;
    if (!NFeInteg_PedidoSql(vTipoPedido, pPrevia, sql)) {
        Mensagem(pForm, "Operação de tipo \"" + vTipoPedido + "\" não foi programada para emissão de NF-e!");
        return false;
    }
    core::TSqlParametros par{{"PEDIDO", TValor(pPedido)}};
    // Only the preview's SQL names :HORA.
    if (pPrevia)
        par.push_back({"HORA", TValor(HoraMinuto(Now()))});
    if (!core::Sql_Abrir(pQuery, sql, par))
        return false;
    if (pQuery.Eof()) {
        Mensagem(pForm, "Pedido \"" + pPedido + "\" não foi encontrado para emissão de NF-e!");
        return false;
    }
    // From here on the order's own store rules, whatever pLoja said; regime, state and item rows
    // are looked up by it.
    vLoja = Trim(Campo(pQuery, "LOJA"));
    // Consignments leave vCFOP empty, as their items get fixed CFOPs. The tests on its first digit
    // then take them neither for import nor for export.
    if (vTipoOpr != shell::TTipoK && vTipoOpr != shell::TTipoK_Dev)
        vCFOP = Trim(Campo(pQuery, "CFOP"));

    // 5. Import: the declaration page.
    NFeInteg_DeclImportacaoPedir(Comeca(vCFOP, '3'));

    // 7, 8. Simulated discount, products total and area code.
    const Currency bruto = pQuery.FieldByName("BRUTO").AsCurrency();
    // Before the totals below, since they are reduced by what this call reads.
    NFeInteg_DescontoSimuladoLer(pPedido, vLoja, vTipoPedido, bruto);
    TmpC_codarea.clear();
    const std::string codArea = Trim(Campo(pQuery, "CODAREA"));
    // Kind "7" has meaning only with these CFOPs, going out or coming back. Another one leaves
    // both flags false, and the direction step further down refuses the order.
    const bool remessa7 = vTipoPedido == "7" && Em(vCFOP, {"5904", "6904"});
    const bool retorno7 = vTipoPedido == "7" && Em(vCFOP, {"1904", "2904"});
    if (Em(vTipoPedido, {"2", "6", "n", "3"})) {
        c_bruto = NFeInteg_TotalProdutos(pPedido, vLoja, vTipoPedido);
    } else if (vTipoPedido == "1" || vTipoPedido == "B" || remessa7 || vTipoOpr == shell::TTipoK ||
               vTipoOpr == shell::TTipoK_Dev) {
        TmpC_codarea = codArea;
        c_bruto = NFeInteg_TotalProdutos(pPedido, vLoja, vTipoPedido);
    } else if (vTipoPedido == "5" || retorno7) {
        TmpC_codarea = codArea;
        c_bruto = bruto + pQuery.FieldByName("DESCONTOTIPO5").AsCurrency();
    }

    // 9. Sides of the state.
    vUF_Loja = NFeInteg_TextoLimpo(Campo(pQuery, "UFLOJA"));
    vUF_Dest = NFeInteg_TextoLimpo(Campo(pQuery, "UF_CLIE"));
    vDentroDoEstado = vUF_Loja == vUF_Dest;

    // Issuer before recipient: in one case the recipient is given the address just read for the
    // issuer.
    EmitenteLer(pQuery);
    DestinatarioLer(pQuery);

    // 10. Nature of operation.
    {
        // In a block of its own so that the filter on the shared CFOP table is lifted as soon as
        // the nature is known. It needs the recipient's CPF, read just above.
        TNFeIntegNatOpDados d;
        d.TipoOpr = vTipoOpr;
        d.c_bruto = c_bruto;
        d.ModeloPrimeiraRef = Pedi01_PedidoOrigem.RecordCount() ? Trim(Campo(Pedi01_PedidoOrigem, "Modelo")) : "";
        d.PedidoCpf = Campo(pQuery, "CPF");
        d.PedidoNf = Campo(pQuery, "NF");
        d.PedidoObsp1 = Campo(pQuery, "OBSP1");
        d.DestinatarioComCpf = !m_cpfDest.empty();
        TFiltroCfop filtro(vDentroDoEstado, vTipoPedido, vCFOP);
        d.NomeCfop = filtro.Nome(pForm, vCFOP);
        vNatOp = NFeInteg_NaturezaOperacao(vTipoPedido, vCFOP, TmpC_codarea, d);
    }

    // 11, 12. Series and number.
    vSerie = vTipoPedido == "2" ? 1 : StrToIntDef(Trim(vCfg_SerieNFe), 1);
    // Purchases carry the number typed on the order, sales that of their NOTA01 row, the rest
    // NUMNOTA. A preview of a sale gets the constant '000001', hence number 1. Text that is no
    // number gives 0.
    if (vTipoPedido == "2")
        vNumero = Numero(Campo(pQuery, "NF"));
    else if (vTipoPedido == "1" || vTipoPedido == "B")
        vNumero = Numero(Campo(pQuery, "LKNOTA01_NUMERO"));
    else
        vNumero = Numero(Campo(pQuery, "NUMNOTA"));

    // 13. Exit date: a sale's invoicing date when it is not before the business date.
    vDataSaida = vDataHoje;
    // Whole days are compared. With business date 10 March, an invoicing date of the 12th is used
    // and one of the 8th is ignored, so a sale's goods do not leave before today.
    if ((vTipoPedido == "1" || vTipoPedido == "B") && !pQuery.FieldByName("DTA_FATU").IsNull()) {
        const TDateTime fatura = pQuery.FieldByName("DTA_FATU").AsDateTime();
        if (std::floor(fatura) >= std::floor(vDataHoje))
            vDataSaida = std::floor(fatura);
    }

    // 14. Direction.
    if (Em(vTipoPedido, {"2", "5"}) || retorno7 || vTipoOpr == shell::TTipoK_Dev)
        vTpNF = dfe::tnEntrada;
    else if (Em(vTipoPedido, {"B", "1", "3", "6", "n"}) || remessa7 || vTipoOpr == shell::TTipoK)
        vTpNF = dfe::tnSaida;
    else {
        // A kind without a direction cannot be issued, so it stops here and not with a default.
        Mensagem(pForm, "Falta definir operação de tipo \"" + vTipoPedido + "\" como entrada ou como saída, verifique!");
        return false;
    }

    // 15. Purpose.
    const std::string refModelo =
        Pedi01_PedidoOrigem.RecordCount() ? Trim(Campo(Pedi01_PedidoOrigem, "Modelo")) : std::string();
    // Return needs either one of the listed CFOPs in the kinds that can be returns, the coming
    // back of kind "7", or a CF-e (model 59) returned under 1202 or 2202. Everything else stays
    // normal.
    vFinNFe = dfe::fnNormal;
    if ((Em(vTipoPedido, {"6", "n", "5", "3", "2"}) &&
         std::find(cCfopsDevolucao.begin(), cCfopsDevolucao.end(), vCFOP) != cCfopsDevolucao.end()) ||
        retorno7 || (refModelo == "59" && Em(vTipoPedido, {"5", "7"}) && Em(vCFOP, {"1202", "2202"})))
        vFinNFe = dfe::fnDevolucao;

    // 20, 21. Observation and the rate-difference sentence.
    vPedidoOBS = NFeInteg_TextoLimpo(Campo(pQuery, "OBS"));
    // Exact word in the cleaned registration; an empty registration is a different case and does
    // not count as ISENTO here.
    const bool isento = m_ieDest == "ISENTO";
    // First match wins. Off by store setting or inside the state; off for a sale that only
    // replaces an NFC-e; on for a sale to a person marked ISENTO under the three listed CFOPs;
    // otherwise on only for kind "1" to a company marked ISENTO.
    if (!vLojaPar_NFeDiferencialDeAliquota || vDentroDoEstado)
        vDiferencialDeAliquota = false;
    else if (vTipoPedido == "1" && Comeca(vCFOP, '5') && !Trim(Campo(pQuery, "NFCECHAVE")).empty())
        vDiferencialDeAliquota = false;
    else if (!vPessoaJuridica && isento && Em(vCFOP, {"6101", "6102", "6108"}) &&
             (vTipoPedido == "1" || vTipoPedido == "B"))
        vDiferencialDeAliquota = true;
    else
        vDiferencialDeAliquota = vTipoPedido == "1" && vPessoaJuridica && isento;

    // 22.
    return NFeInteg_CabecalhoPreencher(pForm, pACBrNFe, pQuery);
}

void TNFeIntegPedido::EmitenteLer(TIBCQuery& q)
{
    // Started afresh, so no field of the store issued before stays behind.
    m_emit = dfe::TEmit();
    const std::string uf = NFeInteg_TextoLimpo(Campo(q, "UFLOJA"));
    m_emit.CNPJ = core::LimpaCnpj(Campo(q, "CNPJLOJA"));
    m_emit.IE = NFeInteg_TextoLimpo(core::LimpaInscricaoEstadual(Campo(q, "INSCRLOJA"), uf));
    m_emit.xNome = NFeInteg_TextoLimpo(Campo(q, "RAZAO_SOCIALLOJA"));
    dfe::TEndereco& e = m_emit.enderEmit;
    e.fone = core::LimpaTelefone(Campo(q, "TELEFONELOJA"), false);
    // Passing through a number restores a lost leading zero: "1310100" becomes "01310100". Text
    // that is not a plain number gives an empty CEP.
    const int cep = Numero(Campo(q, "CEPLOJA"));
    e.CEP = cep > 0 ? core::IntParaStrZeros(cep, 8) : "";
    e.xLgr = NFeInteg_TextoLimpo(Campo(q, "ENDERECOLOJA"));
    e.nro = Campo(q, "NUMEROLOJA");
    e.xBairro = NFeInteg_TextoLimpo(Campo(q, "BAIRROLOJA"));
    e.cMun = Numero(Campo(q, "CODCIDALOJA"));
    e.xMun = NFeInteg_TextoLimpo(Campo(q, "CIDADELOJA"));
    e.UF = uf;
    e.cPais = 1058;
    e.xPais = "BRASIL";
    // The municipal registration is sent only in these two cases; elsewhere the field stays empty.
    if (vPar_TpNegAutoEscola || uf == "DF")
        m_emit.IM = Trim(Campo(q, "IMLOJA"));
    // NFeInteg_LojaCrt gives only "1", "2" or "3", so there is a regime to convert whatever the
    // store's setup holds.
    dfe::CRT_DeTexto(NFeInteg_LojaCrt(vLoja), m_emit.CRT);
}

void TNFeIntegPedido::DestinatarioLer(TIBCQuery& q)
{
    m_dest = dfe::TDest();
    const std::string cgc = core::LimpaCnpj(Campo(q, "CGC_CLIE"));
    // The CNPJ decides. When there is one, the customer is a company and the CPF is not used; only
    // without it is the CPF read.
    vPessoaJuridica = !cgc.empty();
    m_cnpjDest = vPessoaJuridica ? cgc : "";
    m_cpfDest = vPessoaJuridica ? "" : NFeInteg_TextoLimpo(core::LimpaCpf(Campo(q, "CPF_CLIE")));
    m_ieDest = NFeInteg_TextoLimpo(core::LimpaInscricaoEstadual(Campo(q, "INSCR_CLIE"), Trim(Campo(q, "UF_CLIE"))));
    // Kept apart from the address because a reference to a paper note names the issuer's state by
    // code.
    m_codUfDest = Numero(Campo(q, "CODUF_CLIE"));
    m_dest.xNome = NFeInteg_TextoLimpo(Campo(q, "NOME_CLIE"));
    dfe::TEndereco& e = m_dest.enderDest;
    e.xLgr = NFeInteg_TextoLimpo(Campo(q, "ENDE_CLIE"));
    // The queries bring no house number for the other party, so the field gets a zero.
    e.nro = "0";
    e.xBairro = NFeInteg_TextoLimpo(Campo(q, "BAIRRO_CLIE"));
    e.xMun = NFeInteg_TextoLimpo(Campo(q, "CIDA_CLIE"));
    e.CEP = Trim(Campo(q, "CEP_CLIE"));
    e.cMun = Numero(Campo(q, "CODCIDA_CLIE"));
    e.fone = core::LimpaTelefone(Campo(q, "TELE_CLIE"), false);
    // No country (or 0, which no country is) is Brazil.
    const int pais = int(q.FieldByName("PAIS_CLIE").AsFloat());
    e.cPais = pais > 0 ? pais : 1058;
    e.xPais = pais > 0 ? NomePais(pais) : "BRASIL";
    // Cut to 60 characters before anything is appended.
    m_dest.email = Trim(Campo(q, "EMAIL")).substr(0, 60);
    const std::string emailLoja = Trim(Campo(q, "EMAILLOJA"));
    if (!emailLoja.empty() && !vLojaMod_UtilizarNFe_Acbr)
        m_dest.email += ";" + emailLoja;

    // 19. A CF-e returned from another state takes the store's address.
    const bool cfe = Pedi01_PedidoOrigem.RecordCount() && Trim(Campo(Pedi01_PedidoOrigem, "Modelo")) == "59";
    // vUF_Dest is changed too, so the header below treats the operation as internal, and the
    // address written agrees with it.
    if (vTipoPedido == "5" && cfe && vUF_Dest != vUF_Loja) {
        e.CEP = m_emit.enderEmit.CEP;
        e.xLgr = m_emit.enderEmit.xLgr;
        e.nro = m_emit.enderEmit.nro;
        e.xBairro = m_emit.enderEmit.xBairro;
        e.cMun = m_emit.enderEmit.cMun;
        e.xMun = m_emit.enderEmit.xMun;
        e.cPais = 1058;
        e.xPais = "BRASIL";
        vUF_Dest = vUF_Loja;
    }
    // Written last, after the replacement above may have changed the state.
    e.UF = vUF_Dest;
}

// ---------------------------------------------------------------- the header

bool TNFeIntegPedido::NFeInteg_CabecalhoPreencher(TForm* pForm, TACBrNFe& pACBrNFe, TIBCQuery& pQuery)
{
    // The document being built is the only one of the list.
    pACBrNFe.NotasFiscais.Clear();
    dfe::TNFe& nfe = pACBrNFe.NotasFiscais.Add().NFe;
    dfe::TIde& ide = nfe.ide;
    const std::string pedido = Campo(pQuery, "PEDIDO");
    const std::string tipo = vTipoPedido;
    // Local copies of what the conditions below ask for again and again; they do not change while
    // the header is filled.
    const std::string cfopPedido = vCFOP;
    const std::string nfceChave = Trim(Campo(pQuery, "NFCECHAVE"));
    const bool venda = tipo == "1" || tipo == "B";

    // 1, 2, 3.
    ide.cNF = Numero(pedido.size() > 2 ? pedido.substr(2, 8) : "");
    ide.natOp = vNatOp;
    ide.modelo = dfe::moNFe;
    ide.serie = vSerie;
    ide.nNF = vNumero;
    // Taken once, so issue and exit carry the same time of day. The day comes from the business
    // date and not from the clock.
    const TDateTime hora = Time();
    ide.dhEmi = std::floor(vDataHoje) + hora;
    ide.dhSaiEnt = 0;
    // Zero means no exit date on the document. Returns to suppliers and area 999 ask the user; the
    // other orders get the date without a question.
    if (TmpC_codarea != "999" && tipo != "6" && tipo != "n")
        ide.dhSaiEnt = vDataSaida + hora;
    else if (NFeMensagens().Confirmacao(pForm, "Deseja colocar data/hora da saída na NFe?", core::TCaixa{330, 220}))
        ide.dhSaiEnt = vDataSaida + hora;

    // 4, 5.
    ide.tpNF = vTpNF;
    // A sale under a CFOP starting with 5 that takes over an NFC-e was handed over in the store,
    // so it counts as internal even for a customer of another state. After that the first digit
    // tells foreign from interstate.
    if (vUF_Loja == vUF_Dest || (tipo == "1" && Comeca(cfopPedido, '5') && !nfceChave.empty()))
        ide.idDest = dfe::doInterna;
    else if (Comeca(cfopPedido, '3') || Comeca(cfopPedido, '7'))
        ide.idDest = dfe::doExterior;
    else
        ide.idDest = dfe::doInterestadual;

    // 6. Contingency on security form: the order's own date.
    if (vCfg_NFeGeral_FormaEmis == 0)
        ide.tpEmis = dfe::teNormal;
    else if (vCfg_NFeGeral_FormaEmis == 1) {
        // The contingency replaces the issue date set above with the order's own, keeping the
        // time, and starts at that same moment.
        ide.tpEmis = dfe::teContingencia;
        ide.dhEmi = std::floor(pQuery.FieldByName("DATA").AsDateTime()) + hora;
        ide.dhCont = ide.dhEmi;
        ide.xJust = "Sem acesso a internet";
    }

    // 7, 8.
    ide.tpAmb = vCfg_NFeWebServ_TpAmb == 0 ? dfe::taProducao : dfe::taHomologacao;
    const int loja = estado::Loja_Indice(vLoja);
    ide.cUF = loja > 0 ? Numero(vLoja01_COD_UF[size_t(loja)]) : 0;
    // A store missing from the station's table, or without a code there, takes its state from the
    // order's row.
    if (ide.cUF == 0)
        ide.cUF = Numero(Campo(pQuery, "CODUFLOJA"));
    ide.cMunFG = Numero(Campo(pQuery, "CODCIDALOJA"));

    // 9. A sale that had an NFC-e or a fiscal coupon.
    ide.NFref.clear();
    const int coo = Numero(Campo(pQuery, "NF"));
    // A single reference: the NFC-e key when there is one, else the coupon by its number. An order
    // with neither gets no reference.
    if (venda && (!nfceChave.empty() || coo != 0)) {
        dfe::TNFref r;
        if (!nfceChave.empty())
            r.refNFe = nfceChave;
        else
            r.refECF = {"2D", 1, coo};
        ide.NFref.push_back(r);
    }

    // 10. Returns reference their documents.
    ide.finNFe = vFinNFe;
    // The first document decides for the list: when it is a CF-e (59) no reference is written
    // here, and its key goes into the text for the tax authority.
    if (vFinNFe == dfe::fnDevolucao && Pedi01_PedidoOrigem.RecordCount() > 0 &&
        Trim(Campo(Pedi01_PedidoOrigem, "Modelo")) != "59") {
        // Walks the table with its own cursor, which is why it is put back on the first row after
        // the loop: the additional texts read the model and key from there.
        for (Pedi01_PedidoOrigem.First(); !Pedi01_PedidoOrigem.Eof(); Pedi01_PedidoOrigem.Next()) {
            dfe::TNFref r;
            const std::string chave = Trim(Campo(Pedi01_PedidoOrigem, "Nfe_Chave"));
            const std::string modelo = Trim(Campo(Pedi01_PedidoOrigem, "Modelo"));
            // The key is the strongest reference. Without one, model "01" is described by its
            // data, since a paper note has no key, and any other model is taken as a coupon.
            if (!chave.empty())
                r.refNFe = chave;
            else if (modelo != "01")
                r.refECF = {"2D", 1, Numero(Campo(Pedi01_PedidoOrigem, "Nf"))};
            else {
                r.refNF.cUF = m_codUfDest;
                // For a note of 15 March 2024 this is "2403".
                r.refNF.AAMM = AnoMes(Pedi01_PedidoOrigem.FieldByName("Emissao").AsDateTime());
                r.refNF.CNPJ = !m_cnpjDest.empty() ? m_cnpjDest : m_cpfDest;
                r.refNF.mod = StrToIntDef(modelo, 1);
                r.refNF.serie = StrToIntDef(Trim(Campo(Pedi01_PedidoOrigem, "Serie")), 1);
                r.refNF.nNF = Numero(Campo(Pedi01_PedidoOrigem, "Numero"));
            }
            ide.NFref.push_back(r);
        }
        Pedi01_PedidoOrigem.First();
    }

    // 11, 12. Without a state registration the recipient is a final consumer who does not contribute.
    ide.tpImp = dfe::tiRetrato;
    ide.procEmi = dfe::peAplicativoContribuinte;
    ide.verProc = "201";
    const bool exterior = Comeca(cfopPedido, '3') || Comeca(cfopPedido, '7');
    // An empty registration in a foreign operation is normal and not a sign of a consumer, so
    // those are left out.
    const bool semIE = m_ieDest.empty() && !exterior;
    ide.indFinal = m_ieDest == "ISENTO" || semIE ? dfe::cfConsumidorFinal : dfe::cfNao;
    ide.indPres = vUF_Loja == vUF_Dest ? dfe::pcPresencial : dfe::pcOutros;

    // 13, 14.
    nfe.Emit = m_emit;
    nfe.dest = m_dest;
    // A foreign party has neither number on the document. Otherwise exactly one is filled, the
    // CNPJ before the CPF.
    if (!exterior) {
        nfe.dest.CNPJ = m_cnpjDest;
        nfe.dest.CPF = m_cnpjDest.empty() ? m_cpfDest : "";
    }
    // The same conditions as the final consumer above, with foreign operations added. Only a
    // contributor's registration number is written.
    if (exterior || m_ieDest == "ISENTO" || semIE)
        nfe.dest.indIEDest = dfe::inNaoContribuinte;
    else {
        nfe.dest.indIEDest = dfe::inContribuinte;
        nfe.dest.IE = m_ieDest;
    }
    nfe.dest.ISUF.clear();
    nfe.dest.enderDest.xCpl.clear();

    // 15. Bahia's tax authority receives the XML of every document of its stores.
    nfe.autXML.clear();
    if (vUF_Loja == "BA")
        nfe.autXML.push_back({"13937073000156", ""});
    return true;
}

} // namespace nfe

// ================================================================ items, taxes, totals

namespace nfe {

// Texts supplied from outside this module. One that is not set counts as empty, and the part of
// the document that uses it is left out.
TNFeIntegGanchos vNFeIntegGanchos;

namespace {

// Counts and weights of the order row.
double Real(TDataSet& q, const char* nome) { return q.FieldByName(nome).AsFloat(); }
Currency Dinheiro(TDataSet& q, const char* nome) { return q.FieldByName(nome).AsCurrency(); }

// To cents, ties to even.
Currency R2(Currency v) { return core::ArredondaCurr(v, 2); }
// pTaxa percent of pBase worked exactly, to cents: ties to even, or cut with pTruncar.
Currency DaTaxa(Currency pBase, double pTaxa, bool pTruncar = false)
{
    // 333.33 at 18 gives 59.9994: 60.00 when rounded, 59.99 when cut.
    return core::MultiplicaCurr(pBase, pTaxa / 100, 2, pTruncar);
}

// Calling an empty std::function throws, so it is tested first.
std::string Gancho(const std::function<std::string()>& f) { return f ? f() : std::string(); }

std::string Formata(Currency v) { return core::FormataCurrCasas(2, v, true); }

// Appends a part to infCpl, after "-" when there is text already.
void Juntar(std::string& pTexto, const std::string& pParte, const std::string& pSeparador = "-")
{
    // An empty part adds no separator either, so callers can pass texts without testing them.
    if (pParte.empty())
        return;
    pTexto += (pTexto.empty() ? "" : pSeparador) + pParte;
}

// The kind (TP_DOC) of the payment document of the description; -1 without one.
int TipoDocTp(const std::string& pDescricao)
{
    // The field is read right after the search, so it depends on the table standing on the row
    // that was found. Without a table, a description or a match the answer is -1, which is no
    // kind.
    if (pDescricao.empty() || !DMMaster || !DMMaster->cdsTipo_Doc.Active())
        return -1;
    if (!cadastros::TipoDoc_DescricaoExiste(DMMaster->cdsTipo_Doc, pDescricao))
        return -1;
    return DMMaster->cdsTipo_Doc.FieldByName("TP_DOC").AsInteger();
}

// The codes accepted without their origin digit: three digits for a Simples store, two for the
// others. A code outside its list is replaced when the item is built.
const std::initializer_list<const char*> cCsosns = {"101", "102", "103", "201", "202", "203", "300", "400", "500",
                                                    "900"};
const std::initializer_list<const char*> cCsts = {"00", "10", "20", "30", "40", "41", "50", "51", "60", "70", "90"};

} // namespace

// One row per item with product, rates of the NCM, lot and stored tax figures. The look-ups are
// left joins, so an item still comes through when its product, NCM or lot has no row.
std::string NFeInteg_ItensSql(bool pTiposB1, bool pPorDescricao)
{
    std::string s =
        "select m.PEDIDO, m.NROITEM, p.CODFORN, m.CODPROD || m.NUMERO as CPROD, m.CODPROD, m.NUMERO,\r\n"
        "  coalesce(q.CODBARRA, '') as CODBARRA, pr.DTECC, pr.NCM, pr.DESCR, pr.REFE as LKPROD01_REFE, pr.UN,\r\n"
        "  pr.PRODIPI, pr.CPRODANVISA, case when :DENTRO = 1 then pr.PRODICM else pr.ICMI end as ICMS,\r\n"
        "  nc.CEST as LKPROD01_NCMCEST,\r\n"
        "  case when :DENTRO = 1 then mv.MVA_LOCAL else mv.MVA_INTERIOR end as MVA,\r\n"
        "  tx.FCP as LKPROD01NCMTAXA_FCP, pr.ICM_RECUCAO, pr.SIT_TRIB, pr.PROMATAC, pr.PESOLIQ,\r\n"
        "  m.QTDADE, m.PRECO, m.DESCONTO, m.CFOP, m.CST, m.VL_BC, m.ALIQ_ICMS, m.VL_ICMS, m.ALIQ_IPI, m.VL_IPI,\r\n"
        "  m.VL_BC_ICMS_ST, m.ALIQ_ST, m.VL_ICMS_ST, m.VL_BC_PIS_COFINS, m.ALIQ_PIS, m.VL_PIS, m.ALIQ_COFINS,\r\n"
        "  m.VL_COFINS, m.ALIQ_OUTROS, l.NLOTE as VRASTRO_NLOTE, l.DFAB as VRASTRO_DFAB, l.DVAL as VRASTRO_DVAL\r\n"
        "from MOVI01 m\r\n"
        "join PEDI01 p on p.PEDIDO = m.PEDIDO\r\n"
        "left join PROD01 pr on pr.CODPROD = m.CODPROD\r\n"
        "left join QTDA01 q on q.CODPROD = m.CODPROD and q.NUMERO = m.NUMERO\r\n"
        "left join PROD01_NCM nc on nc.NCM = pr.NCM\r\n"
        "left join PROD01_NCMMVA mv on mv.NCM = pr.NCM and mv.COD_UF = :CODUF\r\n"
        "left join PROD01_NCMTAXA tx on tx.NCM = pr.NCM and tx.UF = :UF\r\n"
        "left join QTDA01LOTE l on l.ID = m.IDLOTE and l.CODPROD = m.CODPROD and l.NUMERO = m.NUMERO\r\n"
        "where m.PEDIDO = :PEDIDO and m.LOJA = :LOJA and ";
    // With both kinds written into the SQL there is no :TIPO, and the caller leaves that parameter
    // out in the same case.
    s += pTiposB1 ? "m.TIPO in ('B', '1')\r\n" : "m.TIPO = :TIPO\r\n";
    // The order matters for amounts too: the last row is the one that receives what is left of
    // freight, discount and charges.
    s += pPorDescricao ? "order by pr.DESCR, m.CODPROD, m.NUMERO"
                       : "order by m.PEDIDO, m.NROITEM, pr.DESCR, m.CODPROD, m.NUMERO";
    return s;
}

// Takes the first code of the list that passes: blank entries are skipped, then the code itself,
// its length (8, 12 or 13) and its GS1 prefix are tested. The list's order is therefore a
// preference. Empty means the item has no GTIN.
std::string NFeInteg_EanValido(const std::string& pListaCodBarra)
{
    core::TDynamicStringArray codigos;
    core::ArraySeparaTexto(codigos, ",", pListaCodBarra);
    for (const std::string& bruto : codigos) {
        const std::string c = Trim(bruto);
        if (c.empty() || !core::CodigoBarrasValido(c, false, true))
            continue;
        if ((c.size() == 8 || c.size() == 12 || c.size() == 13) && core::GtinPrefixoGS1Valido(c))
            return c;
    }
    return "";
}

// An inner join with the document kinds, so an installment of an unknown kind does not come back.
// Ordered by number, because the first installment may be given the ST.
std::string NFeInteg_ParcelasSql()
{
    return "select r.PEDIDO, r.PARCELA, r.DATA, r.TEFNOMEBANDEIRACARTAO, r.TEFTIPODATRANSACAO, r.RETORNO30,\r\n"
           "  r.DTA_VENCI, r.VL_DEVI,\r\n"
           "  t.DESCRICAO as LKTIPODOC_DESCRICAO, t.TP_DOC\r\n"
           "from RECE01 r\r\n"
           "join TIPO_DOC t on t.CODIGO = r.TIPODOC\r\n"
           "where r.PEDIDO = :PEDIDO\r\n"
           "order by r.PEDIDO, r.PARCELA";
}

bool TNFeIntegPedido::Simples() const { return NFeInteg_LojaCrt(vLoja) == "1"; }

// Rates are asked for by name for the business date, so a change of rate takes effect on its day
// without a change here.
double TNFeIntegPedido::Taxa(const std::string& pTributo, const std::string& pCaso, bool pCasoPadrao) const
{
    return Movi01Calc_AliquotaVigente(pTributo, pCaso, vDataHoje, pCasoPadrao);
}

// Asks the document and not the order's kind, as one kind can be a return or not depending on its
// CFOP.
bool TNFeIntegPedido::NFeInteg_EhDevolucao(const dfe::TNFe& pNFe) const
{
    return pNFe.ide.finNFe == dfe::fnDevolucao;
}

void TNFeIntegPedido::ItemLer(TDataSet& q, TNFeIntegItem& it) const
{
    // Filled from nothing for each row, so no figure of the item before is carried on.
    it = TNFeIntegItem();
    it.CodForn = Trim(Campo(q, "CODFORN"));
    it.cProd = Trim(Campo(q, "CPROD"));
    // Product and grade stay untrimmed: they are used as keys when the further bar codes are read.
    it.CodProd = Campo(q, "CODPROD");
    it.Numero = Campo(q, "NUMERO");
    it.Dtecc = Trim(Campo(q, "DTECC"));
    it.Ncm = Trim(Campo(q, "NCM"));
    it.Descr = Campo(q, "DESCR");
    it.Refe = Trim(Campo(q, "LKPROD01_REFE"));
    it.Un = Trim(Campo(q, "UN"));
    it.cProdANVISA = Trim(Campo(q, "CPRODANVISA"));
    it.Cest = Trim(Campo(q, "LKPROD01_NCMCEST"));
    it.Cfop = Trim(Campo(q, "CFOP"));
    it.Cst = Trim(Campo(q, "CST"));
    it.nLote = Trim(Campo(q, "VRASTRO_NLOTE"));
    it.Qtdade = Real(q, "QTDADE");
    it.Preco = Real(q, "PRECO");
    it.VlBc = Dinheiro(q, "VL_BC");
    // Right after quantity, price and base are read, so whatever is derived from them later starts
    // from the discounted values.
    NFeInteg_DescontoSimuladoAplicar(it.Qtdade, it.Preco, it.VlBc);
    it.Desconto = Dinheiro(q, "DESCONTO");
    it.AliqIcms = Real(q, "ALIQ_ICMS");
    it.VlIcms = Dinheiro(q, "VL_ICMS");
    it.AliqIpi = Real(q, "ALIQ_IPI");
    it.VlIpi = Dinheiro(q, "VL_IPI");
    it.VlBcIcmsSt = Dinheiro(q, "VL_BC_ICMS_ST");
    it.AliqSt = Real(q, "ALIQ_ST");
    it.VlIcmsSt = Dinheiro(q, "VL_ICMS_ST");
    it.VlBcPisCofins = Dinheiro(q, "VL_BC_PIS_COFINS");
    it.AliqPis = Real(q, "ALIQ_PIS");
    it.VlPis = Dinheiro(q, "VL_PIS");
    it.AliqCofins = Real(q, "ALIQ_COFINS");
    it.VlCofins = Dinheiro(q, "VL_COFINS");
    // The column holds an amount in kinds "6" and "n" and a percentage in the others, so it goes
    // into two different fields.
    if (Tipo6n())
        it.OutrasDoItem = Dinheiro(q, "ALIQ_OUTROS");
    else
        it.AliqOutros = Real(q, "ALIQ_OUTROS");
    it.ProdIpi = Real(q, "PRODIPI");
    it.Icms = Real(q, "ICMS");
    it.Mva = Real(q, "MVA");
    it.Fcp = Real(q, "LKPROD01NCMTAXA_FCP");
    it.IcmRecucao = Real(q, "ICM_RECUCAO");
    it.Promatac = Real(q, "PROMATAC");
    it.PesoLiq = Real(q, "PESOLIQ");
    if (!q.FieldByName("VRASTRO_DFAB").IsNull())
        it.dFab = q.FieldByName("VRASTRO_DFAB").AsDateTime();
    if (!q.FieldByName("VRASTRO_DVAL").IsNull())
        it.dVal = q.FieldByName("VRASTRO_DVAL").AsDateTime();
}

// ---------------------------------------------------------------- the item loop

bool TNFeIntegPedido::NFeInteg_ItensGerar(TForm* pForm, TACBrNFe& pACBrNFe, bool pPessoaJuridica,
                                          const std::string& pPedido, const std::string& pLoja,
                                          const std::string& pCFOP, const std::string& pPedidoOBS, Currency pBruto,
                                          bool pPrevia, const std::string& pTextoExtra)
{
    // The caller may hand back other values than those loaded; they replace the state's own before
    // the items are built.
    vPessoaJuridica = pPessoaJuridica;
    vLoja = Trim(pLoja);
    vCFOP = pCFOP;
    vPedidoOBS = pPedidoOBS;
    c_bruto = pBruto;
    // NFeInteg_PedidoCarregar has to have run for this same order and its query must still be
    // open. The totals, payments and texts read that row as well.
    if (!QryConsulta1.Active() || Trim(Campo(QryConsulta1, "PEDIDO")) != Trim(pPedido)) {
        Mensagem(pForm, "Pedido \"" + pPedido + "\" não foi encontrado para emissão de NF-e!");
        return false;
    }
    try {
        return ItensGerar(pForm, pACBrNFe, pPrevia, pTextoExtra);
    } catch (const EMovi01CalcAliquota& e) {
        // A missing rate can surface deep inside an item, with the items query open. It is closed
        // and the reason shown; other exceptions pass on to the caller.
        QryConsultaItem1.Close();
        Mensagem(pForm, e.Message());
        return false;
    }
}

bool TNFeIntegPedido::ItensGerar(TForm* pForm, TACBrNFe& pACBrNFe, bool pPrevia, const std::string& pTextoExtra)
{
    // The header step adds the document that the items go into.
    if (pACBrNFe.NotasFiscais.Count() == 0)
        return false;
    dfe::TNFe& nfe = pACBrNFe.NotasFiscais[0].NFe;
    TIBCQuery& ped = QryConsulta1;
    Conexao(ped);
    const std::string pedido = Trim(Campo(ped, "PEDIDO"));
    m_area = Trim(Campo(ped, "CODAREA"));
    m_nfceChave = Trim(Campo(ped, "NFCECHAVE"));
    m_regimeDest = Trim(Campo(ped, "REGIMETRIBUTARIO"));
    m_di = NFeInteg_DeclImportacaoLer();
    // The page is asked for, and its check box set, only for an import CFOP.
    if (!Comeca(vCFOP, '3'))
        m_di.Informar = false;
    // Emptied so that building the items again on the same document does not double them.
    nfe.det.clear();

    // Before the loop.
    const bool venda = Venda();
    if (venda && vOlhoNoImposto && !vOlhoNoImposto->OlhoImposto_Iniciar())
        return false;
    Currency encargos;
    // Only a purchase from abroad brings the order's charges into the document.
    if (vTipoPedido == "2" && Comeca(vCFOP, '3'))
        encargos = Dinheiro(ped, "ENCARGOS");
    const Currency descontoPedido = Dinheiro(ped, "DESCONTO");
    // A negative discount is a surcharge: -5.00 adds 5.00 to the charges to be shared.
    if (descontoPedido < Currency())
        encargos -= descontoPedido;
    // Kept twice: the total is the base of each proportion and does not change, while the other
    // loses each share and in the end holds the last item's part.
    vOutrasRatear = m_outrasTotal = encargos;
    vFreteRatear = Dinheiro(ped, "FRETE");
    // Kinds "6" and "n" have their discount on each item, so the order's one is not shared out
    // there and would otherwise count twice.
    vDescontoRatear =
        (!Tipo6n() && descontoPedido > Currency() ? descontoPedido : Currency()) + Dinheiro(ped, "DESCONTOTIPO5");
    // 300.00 of products, 5.00 of freight and 15.00 of discount give 290.00. The items' own
    // discounts come off after the loop.
    vValorVenda = c_bruto + vFreteRatear - vDescontoRatear;
    m_freteTotal = vFreteRatear;
    m_descontoTotal = vDescontoRatear;
    vTotais = TNFeIntegTotais();
    vDescontoItens = Currency();
    vItemContador = 0;
    vDiferencialDeAliquota_OperacaoAno.clear();

    // Has to be the same condition NFeInteg_TotalProdutos uses, or c_bruto would cover other rows
    // than the loop does.
    const bool ambos = venda && cadastros::ConsultaPedidos_TipoB();
    core::TSqlParametros par{{"PEDIDO", TValor(pedido)},
                             {"LOJA", TValor(vLoja)},
                             {"CODUF", TValor(Trim(Campo(ped, "CODUFLOJA")))},
                             {"UF", TValor(vUF_Loja)},
                             {"DENTRO", TValor(vDentroDoEstado ? 1 : 0)}};
    if (!ambos)
        par.push_back({"TIPO", TValor(vTipoPedido)});
    if (!core::Sql_Abrir(QryConsultaItem1, NFeInteg_ItensSql(ambos, Empresa_PerfilEntre({"QZV", "QW "})), par, true))
        return false;
    // Needed before the loop, as the last item is recognised by comparing its position with this
    // count.
    vItensTotal = QryConsultaItem1.RecordCount();
    for (int n = 0; !QryConsultaItem1.Eof(); QryConsultaItem1.Next(), ++n) {
        TNFeIntegItem it;
        ItemLer(QryConsultaItem1, it);
        // The variant's further codes.
        std::string lista = Trim(Campo(QryConsultaItem1, "CODBARRA"));
        // The main code stays in front of the further ones, so it is preferred when both are
        // valid. With none to add, the list ends in a comma, and the empty entry is skipped when
        // the codes are tested.
        if (core::Sql_Abrir(QryConsultaDiversas,
                            "select DEFEITO from DEVI01 where CODPROD = :P and CODCLIE = :N order by DEFEITO",
                            {{"P", TValor(it.CodProd)}, {"N", TValor(it.Numero)}})) {
            std::string outros;
            for (; !QryConsultaDiversas.Eof(); QryConsultaDiversas.Next())
                outros += (outros.empty() ? "" : ",") + Trim(Campo(QryConsultaDiversas, "DEFEITO"));
            QryConsultaDiversas.Close();
            lista += "," + outros;
        }
        it.ListaCodBarra = lista;
        // A refused item ends the whole document; nothing has been written to the database at this
        // point.
        if (!NFeInteg_ItemPreencher(pForm, nfe, it, n + 1 == vItensTotal)) {
            QryConsultaItem1.Close();
            return false;
        }
    }
    QryConsultaItem1.Close();

    // After the loop: the document's totals from its items.
    dfe::NFe_Totalizar(nfe);
    const dfe::TICMSTot& total = nfe.total.ICMSTot;
    // vDescontoItens was gathered in the loop, so it can only be taken off now.
    vValorVenda -= vDescontoItens;
    // The message was prepared item by item in the loop; here its text is fetched once, with the
    // order complete. Other kinds clear it.
    if (venda && vOlhoNoImposto) {
        std::string texto;
        if (vOlhoNoImposto->OlhoImposto_Texto(pedido, vUF_Loja, false, texto))
            vMsgNFe_MovDeOlhoNoImposto = texto;
    } else
        vMsgNFe_MovDeOlhoNoImposto.clear();

    // The order's tax totals go to its NOTA01 row before the document is complete.
    if (!pPrevia) {
        TIBCQuery* exec = DMMaster ? &DMMaster->executa : nullptr;
        TIBCTransaction* tr = DMMaster ? &DMMaster->IBCTransaction_Venda : nullptr;
        // Made only when the sale transaction exists. The retaining scope lets the step be
        // committed while work on the same transaction goes on.
        const auto t = tr ? std::make_unique<core::TTransacaoEscopo>(*tr, core::Retendo) : nullptr;
        if (exec && t && t->Iniciada()) {
            core::Sql_Executar(*exec,
                               "UPDATE NOTA01 SET BASEICMS = " + core::Sql_Numero(total.vBC) + ", ICMS = " +
                                   core::Sql_Numero(total.vICMS) + ", BASE_SUBTRIB = " +
                                   core::Sql_Numero(total.vBCST) + ", ICMS_SUBTRIB = " + core::Sql_Numero(total.vST) +
                                   ", VR_VENDA = " + core::Sql_Numero(vValorVenda) + " WHERE (PEDIDO = :PEDIDO)",
                               {{"PEDIDO", TValor(pedido)}}, false, true);
            t->Confirmar();
        }
    }

    // After the totals were made and before the texts: transport fills the service date, payments
    // need the document's value.
    NFeInteg_TotaisTransporte(pForm, nfe, ped);
    if (!PagamentosPreencher(nfe, ped))
        return false;

    // Technical responsible.
    nfe.ComInfRespTec = false;
    nfe.infRespTec = dfe::TInfRespTec();
    const std::string cnpjRespTec = core::LimpaCnpj(Gancho(vNFeIntegGanchos.SoftwareHouse_Cnpj));
    // The CNPJ works as the switch: without one the group is not sent and the other hooks are not
    // called.
    if (!cnpjRespTec.empty()) {
        nfe.ComInfRespTec = true;
        nfe.infRespTec.CNPJ = cnpjRespTec;
        nfe.infRespTec.xContato = NFeInteg_TextoLimpo(Gancho(vNFeIntegGanchos.SoftwareHouse_RespTecContato));
        nfe.infRespTec.email = Trim(Gancho(vNFeIntegGanchos.SoftwareHouse_Email));
        nfe.infRespTec.fone = core::LimpaTelefone(Gancho(vNFeIntegGanchos.SoftwareHouse_Telefone), false);
        // Only Paraná gets the identification code here; it is read from the station's
        // configuration at this moment.
        if (vUF_Loja == "PR") {
            nfe.infRespTec.idCSRT = 1;
            nfe.infRespTec.CSRT = Config_SegredoDaEstacao(kNFeInteg_CsrtValor);
        }
    }

    NFeInteg_ExportacaoLocal(nfe, ped);
    // Last of the building steps, because its sentences quote totals, credits and flags gathered
    // by all the others.
    NFeInteg_InfAdicionais(nfe, ped, pTextoExtra);

    // Write-back: the order is invoiced.
    if (!pPrevia && DMMaster) {
        TIBCQuery& exec = DMMaster->executa;
        // The changes to items and order form one step. If it cannot be started, the issue stops
        // and reports failure, so no document goes on without its write-back.
        core::TTransacaoEscopo t(DMMaster->IBCTransaction_Venda, core::Retendo);
        if (!t.Iniciada())
            return false;
        // The rows of a provisional sale become those of a final one.
        if (vTipoPedido == "B")
            core::Sql_Executar(exec, "update Movi01 m set Tipo   = '1' where (m.Pedido=:PEDIDO) and (m.Tipo='B')",
                               {{"PEDIDO", TValor(pedido)}}, false, true);
        std::string sql = " update Pedi01 set PedidoImp='55'";
        core::TSqlParametros p{{"PEDIDO", TValor(pedido)}};
        // FONE takes the series in three digits ("001"); PedidoOrigemCarregar reads it back as the
        // series of a purchase. Transfers keep their own content.
        if (vTipoPedido != "3") {
            sql += ", Fone=:FONE";
            p.push_back({"FONE", TValor(core::IntParaStrZeros(vSerie, 3))});
        }
        // Written only when there is IPI; otherwise the value already on the order stays.
        if (total.vIPI > Currency()) {
            sql += " , DESCPF = :DESCPF";
            p.push_back({"DESCPF", TValor(total.vIPI)});
        }
        if (vTipoPedido == "B" && Trim(Campo(ped, "CODCARG")).empty())
            sql += " , Tipo   = '1'";
        // Processing and invoicing dates follow the document, without their time. With no exit
        // date on it, the one worked out in the loading is used.
        if (Venda()) {
            sql += " , Dta_Proc = :DTA_PROC , Dta_Fatu = :DTA_FATU";
            p.push_back({"DTA_PROC", TValor::Data(core::Data_SoData(nfe.ide.dhEmi))});
            p.push_back({"DTA_FATU", TValor::Data(core::Data_SoData(nfe.ide.dhSaiEnt ? nfe.ide.dhSaiEnt : vDataSaida))});
        }
        sql += " WHERE (PEDIDO = :PEDIDO) ";
        core::Sql_Executar(exec, sql, p, false, true);
        t.Confirmar();
    }
    return true;
}

// ---------------------------------------------------------------- one item

Currency TNFeIntegPedido::NFeInteg_OutrasDespesas(const TNFeIntegItem& pItem, bool pUltimo)
{
    // Zero unless one of the cases below applies: shared charges for sales, for the goods sent out
    // in kind "7" and for imports, the item's own amount for kinds "6" and "n".
    Currency outras;
    // The item's part of the charges in proportion to its value, cut to cents; the last item takes the rest.
    const auto parteDosEncargos = [&]() {
        // Charges of 10.00 over three items of 100.00 give 3.33, 3.33 and 3.34: cut shares can
        // only fall short, and the last item makes up the difference.
        Currency parte;
        if (pUltimo && vOutrasRatear != Currency())
            parte = R2(vOutrasRatear);
        else
            parte = core::ProporcaoCurr(m_outrasTotal, pItem.vProd, c_bruto, 2, true);
        vOutrasRatear -= parte;
        return parte;
    };
    const bool remessa7 = vTipoPedido == "7" && Em(vCFOP, {"5904", "6904"});
    if (Venda() || remessa7) {
        outras = parteDosEncargos();
        // The item's percentage is added only when the sale has no NFC-e, and it is cut to cents.
        if (m_nfceChave.empty())
            outras += DaTaxa(pItem.vProd, pItem.AliqOutros, true);
    } else if (vTipoPedido == "2" && Comeca(pItem.CfopItem, '3'))
        outras = parteDosEncargos();
    else if (Tipo6n())
        outras = pItem.OutrasDoItem;
    return outras;
}

// Settles code, quantity, value, CFOP and shares first and the taxes last, since they read what is
// settled here. It also feeds the running totals of weights and remainders, so items must come
// once each and in order.
bool TNFeIntegPedido::NFeInteg_ItemPreencher(TForm* pForm, dfe::TNFe& pNFe, TNFeIntegItem& it, bool pUltimo)
{
    (void)pForm;
    const bool simples = Simples();
    const bool consignacao = vTipoOpr == shell::TTipoK || vTipoOpr == shell::TTipoK_Dev;
    dfe::TDetItem det;
    // Numbered from 1; the counter is set back before the loop.
    det.nItem = ++vItemContador;
    dfe::TProd& prod = det.prod;

    // 1. Product code.
    prod.cProd = it.cProd;
    // Returns to suppliers can show the supplier's reference in place of the own code, as this
    // setting asks; one profile does so in sales too. Without a reference the own code stays.
    if (vPar_Pedi01Tipo6EnviarRefComoCodProd && !it.Refe.empty() &&
        (Tipo6n() || (Empresa_Perfil("QKW") && Venda())))
        prod.cProd = it.Refe;
    // 2. GTIN.
    const std::string gtin = NFeInteg_EanValido(it.ListaCodBarra);
    // The layout wants this fixed text when there is no GTIN, for the commercial and the taxed
    // unit alike.
    prod.cEAN = prod.cEANTrib = gtin.empty() ? "SEM GTIN" : gtin;
    // 3.
    prod.xProd = NFeInteg_TextoLimpo(it.Descr);
    // 4. Service.
    it.Servico = NFeConv_ItemServico(it.Dtecc, vUF_Loja);
    // A service has no goods code, so the product's NCM is not used.
    prod.NCM = it.Servico ? "00" : it.Ncm;
    // 10. CST: origin digit and code.
    it.Origem = !it.Cst.empty() && std::isdigit(static_cast<unsigned char>(it.Cst[0])) ? it.Cst.substr(0, 1) : "0";
    // "060" is read as origin 0 and code 60, "0102" as origin 0 and code 102.
    it.Codigo = it.Cst.size() > 1 ? Trim(it.Cst.substr(1, 3)) : "";
    // A code of the other regime's table, or none, becomes the plain one of the store's own
    // regime, so the tax groups below find a code they know.
    if (simples && !Em(it.Codigo, cCsosns))
        it.Codigo = "101";
    else if (!simples && !Em(it.Codigo, cCsts))
        it.Codigo = "00";
    // Transfers and consignments: out of the state a reduced or already collected tax does not
    // hold, and without a CNPJ only the listed codes stay.
    if (vTipoPedido == "3" || vTipoPedido == "K") {
        if (!vDentroDoEstado && Em(it.Codigo, {"20", "60"}))
            it.Codigo = "00";
        if (!vPessoaJuridica && !Em(it.Codigo, {"101", "102", "202", "500"}))
            it.Codigo = "00";
    }
    // After the other corrections, because a consignment has its code whatever the product says.
    if (consignacao)
        it.Codigo = simples ? "400" : "41";
    // 5. CEST.
    prod.CEST = Movi01Calc_CstExigeCest(it.Origem + it.Codigo) ? it.Cest : "";
    // 6. Units.
    prod.uCom = "UN";
    // The search leaves the units table on its row, and the abbreviation is read from there.
    // Without a match or an abbreviation the unit stays "UN".
    if (cadastros::DmMasterProd01Qtda01 && !it.Un.empty() &&
        cadastros::DmMasterProd01Qtda01->LocalizaCdsPROD01_UnPorUN(it.Un)) {
        const std::string abrev = Trim(cadastros::DmMasterProd01Qtda01->CdsProd01_UNDESCR_ABREV().AsString());
        if (!abrev.empty())
            prod.uCom = abrev;
    }
    // Taxed unit and quantity are those of the sale; there is no conversion between the two.
    prod.uTrib = prod.uCom;
    prod.qCom = prod.qTrib = it.Qtdade;
    // 7. Price and value.
    const Currency preco = Preco4(it.Preco);
    prod.vUnCom = prod.vUnTrib = preco.ToDouble();
    // The value from which shares and most bases start: 3 units at 2.3333 are 6.9999, so 7.00.
    it.vProd = core::MultiplicaCurr(preco, it.Qtdade, 2);
    prod.vProd = it.vProd;
    // 8. Weights.
    vTotais.PesoBruto += it.Promatac * it.Qtdade;
    // Unit weights times quantity add up unrounded; they are rounded once, when the volumes are
    // written.
    vTotais.PesoLiquido += it.PesoLiq * it.Qtdade;
    // 9. Lot and medicine.
    if (!it.nLote.empty()) {
        // Medicine data are only looked at for an item with a lot.
        prod.rastro.push_back({it.nLote, it.Qtdade, it.dFab, it.dVal, ""});
        std::string anvisa = it.cProdANVISA;
        // Short registrations are filled with zeros on the left up to 13 digits; an empty one
        // stays empty and gives no medicine group.
        if (!anvisa.empty() && anvisa.size() < 13)
            anvisa = std::string(13 - anvisa.size(), '0') + anvisa;
        if (!anvisa.empty()) {
            prod.ComMed = true;
            prod.med.cProdANVISA = anvisa;
            prod.med.vPMC = Currency::DeDouble(core::Arredonda(it.Preco, 2));
        }
    }
    // 11. Effective rate of a reduced base.
    if (it.Codigo == "20" && !it.Servico)
        it.Efetiva = Empresa_Perfil("WZK") && vEmpresa.find("KQG") == std::string::npos ? 12.00 : it.IcmRecucao;
    // 12. Approximate tax of a sale.
    if (Venda() && !it.Servico && vOlhoNoImposto &&
        !vOlhoNoImposto->OlhoImposto_ItemAcumular(Trim(Campo(QryConsulta1, "PEDIDO")),
                                                                 it.Origem + it.Codigo, it.Ncm, it.vProd))
        return false;
    // 13. CFOP.
    const bool dentro = vDentroDoEstado;
    // The operation wins over the item: a consignment, then a service, have fixed CFOPs for inside
    // and outside the state. Otherwise the item's own counts, and the order's when it has none.
    if (vTipoOpr == shell::TTipoK)
        it.CfopItem = dentro ? "5912" : "6912";
    else if (vTipoOpr == shell::TTipoK_Dev)
        it.CfopItem = dentro ? "1913" : "2913";
    else if (it.Servico)
        it.CfopItem = dentro ? "5933" : "6933";
    else
        it.CfopItem = !it.Cfop.empty() ? it.Cfop : vCFOP;
    // 14, 15. Freight and discount shares of the order's amounts; the last item takes what is left.
    // The share is the item's part of the amount to four decimals, then to cents.
    const auto parte = [&](Currency pTotal, Currency& pResta) {
        // Freight of 10.00 over three equal items goes 3.33, 3.33, and 3.34 to the last, which
        // takes the rest and so absorbs the rounding.
        const Currency v = R2(pUltimo ? pResta : core::ProporcaoCurr(pTotal, it.vProd, c_bruto, 4));
        pResta -= v;
        return v > Currency() ? v : Currency();
    };
    // Each amount has its own remainder, which the helper lowers as it goes.
    it.Frete = parte(m_freteTotal, vFreteRatear);
    it.DescontoRateio = parte(m_descontoTotal, vDescontoRatear);
    prod.vDesc = it.DescontoRateio;
    // Here the item's own discount joins its share, and it is summed to be taken off the sale's
    // value after the loop.
    if (Tipo6n()) {
        prod.vDesc = R2(it.DescontoRateio + it.Desconto);
        vDescontoItens += it.Desconto;
    }
    // 16, 17. Other expenses; outside returns to suppliers the freight travels in vOutro.
    it.Outras = NFeInteg_OutrasDespesas(it, pUltimo);
    // Either way the freight enters the document once, in one of the two fields.
    if (!Tipo6n()) {
        prod.vOutro = R2(it.Outras + it.Frete);
        prod.vFrete = Currency();
    } else {
        prod.vOutro = R2(it.Outras);
        prod.vFrete = it.Frete;
    }
    prod.vSeg = Currency();
    // 18.
    prod.CFOP = it.CfopItem;
    prod.EXTIPI.clear();
    prod.xPed = vXPed;
    // 19. Tax benefit code.
    const int loja = estado::Loja_Indice(vLoja);
    // Exempt, suspended or reduced items name the store's benefit code. In Goiás code 90 has to
    // say that there is none.
    if (Em(it.Codigo, {"20", "30", "40", "41", "50"}) && loja > 0)
        prod.cBenef = Trim(vLojaPar_ReducaoDeBaseDeCalculo_cBenef[size_t(loja)]);
    else if (it.Codigo == "90" && vUF_Loja == "GO")
        prod.cBenef = "SEM CBENEF";
    // 20. Import declaration.
    if (m_di.Informar) {
        dfe::TDI di;
        di.nDI = NFeInteg_TextoLimpo(m_di.nDI);
        di.dDI = m_di.dDI;
        di.xLocDesemb = NFeInteg_TextoLimpo(m_di.xLocDesemb);
        di.UFDesemb = Trim(m_di.UFDesemb);
        di.dDesemb = m_di.dDesemb;
        di.cExportador = NFeInteg_TextoLimpo(m_di.cExportador);
        // One addition per item, numbered like the item itself.
        di.adi.push_back({det.nItem, det.nItem, it.CodForn, Currency()});
        prod.DI.push_back(di);
    }
    // 21. Additional information.
    if (!Empresa_PerfilEntre({"QZV", "QW ", "QZX"}) && !gtin.empty()) {
        det.infAdProd = "EAN: " + gtin;
        // The grade follows the first five characters of the code: "00012042" gives "042", shown
        // as 42. Grade "001" is the only one of its product and is not shown.
        const std::string variante = it.cProd.size() > 5 ? it.cProd.substr(5, 3) : "";
        if (!variante.empty() && variante != "001")
            det.infAdProd += ", Tam.: " + core::TiraZerosEsquerda(variante);
    }
    // Code, CFOP, discount share and freight have to be final by now.
    ItemImpostos(pNFe, it, det);
    pNFe.det.push_back(std::move(det));
    return true;
}

// ---------------------------------------------------------------- item taxes

bool TNFeIntegPedido::NFeInteg_BaseIcmsReduzida(TNFeIntegItem& it)
{
    // Answers whether the base was settled here. False sends the caller on to its other rules, so
    // codes other than 20 pass through without a change.
    if (it.Codigo != "20" || it.Efetiva <= 0)
        return false;
    // The rate is the divisor below, so a zero rate is settled first, with no base.
    if (it.pICMS == 0) {
        it.vBC = Currency();
        return true;
    }
    // The part of the value that, taxed at the full rate, gives the effective one: 12 over 18 is
    // 0.6667.
    it.Fracao = std::round(it.Efetiva / it.pICMS * 10000) / 10000;
    // Without a stored base, 100.00 at that fraction gives 66.67. A stored base is used as it is
    // and marked, so the discount is not taken off it once more.
    if (it.VlBc <= Currency())
        it.vBC = core::MultiplicaCurr(it.vProd, it.Fracao, 2);
    else {
        it.vBC = R2(it.VlBc);
        it.Recalcular = true;
    }
    return true;
}

void TNFeIntegPedido::NFeInteg_FcpCalcular(TNFeIntegItem& it)
{
    // Both start at zero, so a code in neither list, or a product without a rate, leaves no
    // amount.
    it.vFCP = it.vFCPST = Currency();
    const double r = it.Fcp;
    if (r <= 0)
        return;
    // Runs on the final bases, and the amounts are cut: 2 percent of 199.99 is 3.9998, so 3.99.
    // Code 90 is in both lists, as it can carry an own and a substituted tax.
    if (Em(it.Codigo, {"00", "20", "51", "90"}))
        it.vFCP = DaTaxa(it.vBC, r, true);
    if (Em(it.Codigo, {"10", "30", "70", "201", "202", "203", "900", "90"}))
        it.vFCPST = DaTaxa(it.vBCST, r, true);
}

// Reads the FCP amounts, so NFeInteg_FcpCalcular has to run before it.
bool TNFeIntegPedido::NFeInteg_DifalAplica(const dfe::TNFe& pNFe, const TNFeIntegItem& it) const
{
    return (Venda() || vPessoaJuridica) && pNFe.ide.idDest == dfe::doInterestadual &&
           pNFe.ide.indFinal == dfe::cfConsumidorFinal && pNFe.dest.indIEDest == dfe::inNaoContribuinte &&
           (it.vFCP > Currency() || it.vFCPST > Currency());
}

// The counterpart of the test above: an item's FCP goes either into its ICMS group or into the
// group of the destination state, not into both.
bool TNFeIntegPedido::NFeInteg_FcpAplica(const dfe::TNFe& pNFe, const TNFeIntegItem& it) const
{
    return (Venda() || vPessoaJuridica) && !NFeInteg_DifalAplica(pNFe, it);
}

void TNFeIntegPedido::NFeInteg_FcpGravar(const dfe::TNFe& pNFe, const TNFeIntegItem& it, dfe::TICMS& c)
{
    if (it.Fcp <= 0 || !NFeInteg_FcpAplica(pNFe, it))
        return;
    const double r = it.Fcp;
    if (Em(it.Codigo, {"00", "20", "51", "90"})) {
        // Code 00 gets rate and amount but no base of its own for the FCP.
        if (it.Codigo != "00")
            c.vBCFCP = R2(it.vBC);
        c.pFCP = r;
        c.vFCP = it.vFCP;
    }
    if (Em(it.Codigo, {"10", "30", "70", "201", "202", "203", "900", "90"})) {
        c.vBCFCPST = R2(it.vBCST);
        c.pFCPST = r;
        c.vFCPST = it.vFCPST;
    }
}

void TNFeIntegPedido::ItemImpostos(dfe::TNFe& pNFe, TNFeIntegItem& it, dfe::TDetItem& det)
{
    dfe::TImposto& imp = det.imposto;
    const bool simples = Simples();
    const bool consignacao = vTipoOpr == shell::TTipoK || vTipoOpr == shell::TTipoK_Dev;
    // Short name for the item's share of the order's discount, taken off the bases below.
    const Currency d = it.DescontoRateio;
    imp.vTotTrib = Currency();

    // Rates.
    it.pICMS = it.AliqIcms;
    it.pST = it.AliqSt;
    // This area sells without ICMS. Otherwise the stored rates count, and the product's rate steps
    // in when neither is filled; kinds "6" and "n" keep what the row says, even zero.
    if (m_area == "997")
        it.pICMS = it.pST = 0;
    else if (!Tipo6n() && it.AliqIcms <= 0 && it.AliqSt <= 0)
        it.pICMS = it.pST = it.Icms;
    // The rate on the item goes before the product's.
    it.pIPI = it.AliqIpi != 0 ? it.AliqIpi : it.ProdIpi;

    // A service is taxed by ISS alone: the routine ends here, and ICMS, IPI, PIS and COFINS are
    // not worked out.
    if (it.Servico) {
        Currency bc = it.vProd;
        // A discount as large as the value is not taken off, so the base does not become zero or
        // negative.
        if (bc > d)
            bc -= d;
        const double aliq = Taxa("NFE_ISS", "");
        imp.ComISSQN = true;
        imp.ISSQN.vBC = bc;
        imp.ISSQN.vAliq = aliq;
        imp.ISSQN.vISSQN = DaTaxa(bc, aliq);
        imp.ISSQN.cMunFG = pNFe.ide.cMunFG;
        char lista[16];
        // Two digits, a point and two decimals: 1.07 is written "01.07".
        std::snprintf(lista, sizeof lista, "%05.2f", Taxa("NFE_ISS_LISTA", ""));
        imp.ISSQN.cListServ = lista;
        imp.ISSQN.indISS = 1;
        imp.ISSQN.indIncentivo = 2;
        imp.ComPISCOFINS = false;
        return;
    }

    // ICMS bases and values.
    Currency credSN;
    double pCredSN = 0;
    // The credit a Simples store passes on: with 2 percent, 100.00 less 10.00 of discount gives
    // 1.80.
    if (Em(it.Codigo, {"101", "201"})) {
        pCredSN = vLojaPar_RegimeTributario1Aliquota.ToDouble();
        credSN = DaTaxa(it.vProd > d ? it.vProd - d : it.vProd, pCredSN);
    }
    const Currency zero;
    // Imports, and items whose ST base and amount are both stored, start from the stored figures.
    const bool armazenados = (vTipoPedido == "2" && Comeca(it.CfopItem, '3')) ||
                             (it.VlBcIcmsSt > zero && it.VlIcmsSt > zero);
    double k = 0;
    if (armazenados) {
        // Called for the fraction it leaves, which becomes the reduction percentage of the group;
        // the base it sets is replaced just below.
        if (it.Codigo.size() == 2)
            NFeInteg_BaseIcmsReduzida(it);
        it.vBC = it.VlBc;
        it.vICMS = R2(it.VlIcms);
        it.vBCST = it.VlBcIcmsSt;
        it.vICMSST = R2(it.VlIcmsSt);
        if (Tipo6n())
            it.Recalcular = true;
    } else if (Em(it.Codigo, {"40", "41", "50", "60", "101", "102", "103", "201", "300", "400", "500"})) {
        // These codes carry no tax of the operation itself, so the four figures are zero.
        it.vBC = it.vICMS = it.vBCST = it.vICMSST = zero;
    } else if (Em(it.Codigo, {"10", "30", "90", "202"})) {
        it.vBC = it.vICMS = zero;
        // 202 has ST but no own ICMS on the document, so its own base stays at zero.
        if (it.Codigo != "202") {
            it.vBC = it.VlBc > zero ? it.VlBc : it.vProd;
            if (Tipo6n() && it.Codigo == "90" && it.VlBc == zero) {
                it.vBC = zero;
                it.Recalcular = true;
            }
        }
        double m = it.Mva;
        // A product without a margin takes the general one for inside or outside the state. The
        // factor for a Simples recipient goes only with that general margin.
        if (it.Mva <= 0) {
            m = Taxa("NFE_MVA", vDentroDoEstado ? "DENTRO" : "FORA");
            if (vDentroDoEstado && m_regimeDest == "1")
                k = Taxa("NFE_FATOR_SN", "");
        }
        // A stored ST base wins. Otherwise it is the value raised by the margin: 100.00 with 40
        // percent gives 140.00, times the factor when there is one.
        if (it.VlBcIcmsSt > zero) {
            it.vBCST = it.VlBcIcmsSt;
            it.Recalcular = true;
        } else if (Tipo6n() && it.Codigo == "90") {
            it.vBCST = zero;
            it.Recalcular = true;
        } else
            it.vBCST = core::MultiplicaCurr(it.vProd, k == 0 ? m / 100 + 1 : (m / 100 + 1) * k, 2);
        it.vICMSST = zero;
    } else if (!NFeInteg_BaseIcmsReduzida(it)) {
        // What is left: codes taxed in full. The base is the item's value, and the discount comes
        // off further down; for kinds "6" and "n" discount and freight are settled at once.
        if (!Tipo6n())
            it.vBC = it.vProd;
        else if (it.Codigo == "900" && it.VlBc > zero) {
            it.vBC = it.VlBc;
            it.Recalcular = true;
        } else
            it.vBC = it.vProd - d + it.Frete;
    }
    // Bases marked this way are final, so the discount is not deducted from them.
    if (it.Recalcular) {
        // A return to a supplier repeats the ICMS of the note it answers, when the row has it.
        if (!(Tipo6n() && it.VlIcms > zero))
            it.vICMS = DaTaxa(it.vBC, it.pICMS);
        else
            it.vICMS = it.VlIcms;
        it.vICMSST = DaTaxa(it.vBCST, it.pST);
        // The own ICMS is already part of the ST figure and is taken out, so that it is not
        // charged twice.
        if (it.vICMSST > zero)
            it.vICMSST -= it.vICMS;
    } else {
        if (it.vBC > zero) {
            // Same guard as for services: the discount comes off only when something is left.
            if (it.vBC > d)
                it.vBC -= d;
            it.vICMS = DaTaxa(it.vBC, it.pICMS);
        }
        if (it.vBCST > zero) {
            if (it.vBCST > d)
                it.vBCST -= d;
            // 140.00 of ST base and 100.00 of value at 18 percent give 25.20 less 18.00, so 7.20.
            // Between Simples parties in one state the own part is scaled by the same factor as
            // the base.
            const double fatorProprio = it.Codigo == "202" && vDentroDoEstado && m_regimeDest == "1"
                                            ? it.pST / 100 * k
                                            : it.pST / 100;
            // The ST on its base less the own ICMS on the value, to four decimals. A base below the value (the
            // Simples factor) would give a negative ST, which no document carries.
            it.vICMSST = std::max(
                core::SomaDeProdutosCurr({{it.vBCST, it.pST / 100}, {-(it.vProd - d), fatorProprio}}, 4), zero);
        }
    }
    // Four decimals were kept until here; the document carries cents.
    it.vICMS = R2(it.vICMS);
    it.vICMSST = R2(it.vICMSST);

    // ICMS group.
    dfe::TICMS& c = imp.ICMS;
    const double pRedBC = Movi01Calc_IcmsReducaoPercentual(it.Fracao);
    if (simples) {
        c.CSOSN = consignacao ? dfe::csosn400 : NFeConv_StrToCSOSN(it.Codigo);
        dfe::OrigemMercadoria_DeTexto(it.Origem, c.orig);
        const std::string cs = consignacao ? "400" : it.Codigo;
        // The flags are gathered over all items and stay set. They choose the legal sentences and
        // decide how the payments take the ST.
        vTotais.Csosn101 |= cs == "101";
        vTotais.Csosn102 |= cs == "102";
        vTotais.Csosn202 |= cs == "202";
        vTotais.Csosn500 |= cs == "500";
        // Shared by the codes with ST and by 900, which carries both taxes.
        const auto st = [&] {
            c.modBCST = dfe::dbisListaNegativa;
            c.vBCST = R2(it.vBCST);
            // No rate is shown where there is no base.
            c.pICMSST = it.vBCST > zero ? it.pST : 0;
            c.vICMSST = it.vICMSST;
        };
        // Summed for the sentence that tells the buyer the credit of the whole document.
        if (cs == "101" || cs == "201") {
            c.pCredSN = pCredSN;
            c.vCredICMSSN = credSN;
            vTotais.vCredSN += credSN;
        }
        if (cs == "201" || cs == "202" || cs == "203")
            st();
        else if (cs == "500" && pNFe.ide.indFinal == dfe::cfConsumidorFinal) {
            // The tax was collected earlier, so a final consumer's document shows the effective
            // rate with zero amounts.
            c.pRedBCEfet = 0;
            c.vBCEfet = Currency();
            c.pICMSEfet = it.pICMS;
            c.vICMSEfet = Currency();
        } else if (cs == "900") {
            c.modBC = dfe::dbiValorOperacao;
            c.vBC = R2(it.vBC);
            c.pRedBC = pRedBC;
            c.pICMS = it.pICMS;
            c.vICMS = it.vICMS;
            st();
        }
    } else {
        c.CST = consignacao ? dfe::cst41 : NFeConv_StrToCSTIcms(it.Codigo);
        // 4 percent is the interstate rate of imported goods, so the origin is set to match it,
        // whatever digit the code has.
        if (it.pICMS == 4.00)
            c.orig = dfe::oeEstrangeiraImportacaoDireta;
        else
            dfe::OrigemMercadoria_DeTexto(it.Origem, c.orig);
        const std::string cs = consignacao ? "41" : it.Codigo;
        vTotais.Cst40 |= cs == "40";
        if (Em(cs, {"10", "30", "90"})) {
            c.modBC = dfe::dbiMargemValorAgregado;
            c.vBC = R2(it.vBC);
            c.pICMS = it.vBC > zero ? it.pICMS : 0;
            c.vICMS = it.vICMS;
            c.modBCST = dfe::dbisPrecoTabelado;
            c.vBCST = R2(it.vBCST);
            c.pICMSST = it.vBCST > zero ? it.pST : 0;
            c.vICMSST = it.vICMSST;
        } else if (Em(cs, {"40", "41", "50"})) {
        } else if (cs == "60") {
            // The rate is put into one field or the other by who buys: the effective one for a
            // final consumer, the withheld one otherwise.
            if (pNFe.ide.indFinal == dfe::cfConsumidorFinal)
                c.pICMSEfet = it.pICMS;
            else
                c.pST = it.pICMS;
        } else {
            // Reached by 00, 20, 51 and 70; the reduction percentage comes from the fraction found
            // for the base.
            c.modBC = dfe::dbiValorOperacao;
            c.pRedBC = pRedBC;
            c.vBC = R2(it.vBC);
            c.pICMS = it.pICMS;
            c.vICMS = it.vICMS;
        }
    }

    // FCP.
    NFeInteg_FcpCalcular(it);
    // Follows the calculation at once, since the amounts decide which group may carry them.
    NFeInteg_FcpGravar(pNFe, it, c);

    // Interstate difference.
    dfe::TICMSUFDest& u = imp.ICMSUFDest;
    u.vBCUFDest = u.vBCFCPUFDest = R2(it.vBC);
    // The counterpart of the FCP written into the ICMS group: non-zero only where that one was
    // held back.
    u.pFCPUFDest = NFeInteg_DifalAplica(pNFe, it) ? it.Fcp : 0;
    u.pICMSUFDest = Taxa("NFE_ICMS_DESTINO", vUF_Dest, true);
    u.pICMSInter = it.pICMS;
    u.pICMSInterPart = 0;
    u.vICMSUFDest = u.vICMSUFRemet = Currency();
    if (vDiferencialDeAliquota) {
        std::string ano;
        const std::string chave = pNFe.ide.NFref.empty() ? "" : pNFe.ide.NFref[0].refNFe;
        // The access key has the year in its third and fourth digits: "3517..." was issued in
        // 2017. A sale that follows an NFC-e thus keeps the rule of that year; without a usable
        // key the business date counts.
        if (chave.size() >= 4 && std::isdigit(static_cast<unsigned char>(chave[2])) &&
            std::isdigit(static_cast<unsigned char>(chave[3])))
            ano = "20" + chave.substr(2, 2);
        else
            ano = std::to_string(DecodeDate(vDataHoje).ano);
        vDiferencialDeAliquota_OperacaoAno = ano;
        const int a = std::stoi(ano);
        // The destination state's part grew by year, from 40 percent in 2016 to all of it from
        // 2019.
        u.pICMSInterPart = a < 2016 ? 0 : a == 2016 ? 40 : a == 2017 ? 60 : a == 2018 ? 80 : 100;
        // On 1000.00 with 18 at the destination and 12 between states the difference is 60.00. In
        // 2017 the destination gets 60 percent, 36.00, and the sender's state 24.00.
        const Currency dif = DaTaxa(it.vBC, u.pICMSUFDest) - DaTaxa(it.vBC, it.pICMS);
        const Currency destino = DaTaxa(dif, u.pICMSInterPart);
        u.vICMSUFDest = destino;
        // Taken as the rest, so that the two parts add up to the difference without a cent over.
        u.vICMSUFRemet = dif - destino;
    }
    u.vFCPUFDest = u.pFCPUFDest != 0 ? DaTaxa(it.vBC, u.pFCPUFDest) : zero;
    // The layout's group of the difference belongs to interstate sales to final consumers who do not contribute.
    imp.ComICMSUFDest = vDiferencialDeAliquota && pNFe.ide.idDest == dfe::doInterestadual;

    // IBS and CBS: a Simples store sends no code, so no group (nor its totals). Every item tells its share of the
    // document's total (vItem, which the model makes).
    dfe::TIBSCBS& t = imp.IBSCBS;
    imp.ComIBSCBS = true;
    if (!simples) {
        t.CST = "000";
        t.cClassTrib = "000001";
        // Uses the ICMS base as it stands after discounts, in cents.
        const Currency bc = R2(it.vBC);
        const double pUF = Taxa("NFE_IBS_UF", ""), pCBS = Taxa("NFE_CBS", "");
        t.vBC = bc;
        t.pIBSUF = pUF;
        t.vIBSUF = DaTaxa(bc, pUF);
        t.pIBSMun = 0;
        t.vIBSMun = zero;
        t.pCBS = pCBS;
        t.vCBS = DaTaxa(bc, pCBS);
        // The municipal part is zero, so the state's part is the whole.
        t.vIBS = t.vIBSUF;
    }
    det.ComVItem = true;

    // IPI and II.
    if (m_area == "999" || Em(vTipoPedido, {"2", "6", "n"}) || Comeca(it.CfopItem, '3')) {
        imp.ComIPI = true;
        imp.IPI = dfe::TIPI();
        imp.IPI.cEnq = "999";
        // Outside imports the tax is charged only with a rate and when it is not a return, whose
        // IPI has a group of its own further down.
        if (!Comeca(it.CfopItem, '3')) {
            if (it.pIPI == 0 || NFeInteg_EhDevolucao(pNFe))
                imp.IPI.CST = dfe::ipi53;
            else {
                imp.IPI.CST = dfe::ipi50;
                imp.IPI.vBC = it.vProd;
                imp.IPI.pIPI = it.pIPI;
                imp.IPI.vIPI = DaTaxa(it.vProd, it.pIPI);
            }
        } else {
            // The document's import-duty base in equal parts, the duty on each part worked exactly.
            const int64_t partes = vItensTotal > 0 ? vItensTotal : 1;
            imp.IPI.CST = dfe::ipi03;
            imp.ComII = true;
            // A base of 100.00 over three items shows 33.33 on each.
            imp.II.vBC = core::SomaDeProdutosCurr({{m_di.VlBcII, 1}}, 2, false, partes);
            imp.II.vDespAdu = zero;
            // Worked from the whole base and divided only at the end, so the rounding of the base
            // shown above does not enter the duty.
            imp.II.vII = core::SomaDeProdutosCurr({{m_di.VlBcII, Taxa("NFE_II", "") / 100}}, 2, false, partes);
            imp.II.vIOF = zero;
        }
    }

    // PIS and COFINS.
    std::string cst;
    // Code and figures have different sources: the code follows from store, NCM and CFOP, while
    // base, rate and amount are those stored with the item.
    imp.PIS.CST = NFeConv_StrToCSTPis(Movi01Calc_PisCst(vLoja, it.Ncm, it.CfopItem, cst));
    imp.PIS.vBC = R2(it.VlBcPisCofins);
    imp.PIS.pPIS = it.AliqPis;
    imp.PIS.vPIS = R2(it.VlPis);
    imp.COFINS.CST = NFeConv_StrToCSTCofins(Movi01Calc_CofinsCst(vLoja, it.Ncm, it.CfopItem, cst));
    imp.COFINS.vBC = R2(it.VlBcPisCofins);
    imp.COFINS.pCOFINS = it.AliqCofins;
    imp.COFINS.vCOFINS = R2(it.VlCofins);

    // Returned IPI.
    if (NFeInteg_EhDevolucao(pNFe) && it.VlIpi > zero) {
        // The whole quantity of the item goes back, hence 100 percent, with the amount stored on
        // the row.
        det.ComImpostoDevol = true;
        det.impostoDevol.pDevol = 100.00;
        det.impostoDevol.vIPIDevol = R2(it.VlIpi);
    }
}

// ---------------------------------------------------------------- totals, transport, payments, texts

bool TNFeIntegPedido::NFeInteg_TotaisTransporte(TForm* pForm, dfe::TNFe& pNFe, TIBCQuery& q)
{
    const TNFeIntegTotais& t = vTotais;
    // 1, 2. Weights and volumes.
    const double pesoItens = core::Arredonda(t.PesoBruto, 3), liquidoItens = core::Arredonda(t.PesoLiquido, 3);
    const bool transferencia = vTipoPedido == "3";
    // Transfers have columns of their own for volumes and packaging; the other kinds keep them in
    // QTPARCELA and OBSP1.
    const int volumes = int(Real(q, transferencia ? "VOLUMEQT" : "QTPARCELA"));
    const std::string especie = NFeInteg_TextoLimpo(Campo(q, transferencia ? "VOLUMEDESCR" : "OBSP1"));
    const bool remessa7 = vTipoPedido == "7" && Em(vCFOP, {"5904", "6904"});
    // Without at least one volume no volume group is written, and the weights go with it.
    const bool comVolume = (Em(vTipoPedido, {"B", "1", "2", "3", "6", "n"}) || remessa7) && volumes >= 1;
    // Weights typed on the order go before those added up from the items.
    const double pesoB = Real(q, "PESOBRT") > 0 ? Real(q, "PESOBRT") : pesoItens;
    const double pesoL = Real(q, "PESOLIQ") > 0 ? Real(q, "PESOLIQ") : liquidoItens;

    // 3. The plate of an internal operation: the carrier's when valid, else the NOTA01 row's.
    const bool comTransp = cdsPedi01Transp.Active() && cdsPedi01Transp.RecordCount() > 0;
    std::string placa;
    if (pNFe.ide.idDest == dfe::doInterna) {
        if (comTransp && !Trim(Campo(cdsPedi01Transp, "Placa")).empty())
            placa = core::LimpaPlaca(pForm, Campo(cdsPedi01Transp, "Placa"), false);
        else if (q.FindField("PLACA"))
            placa = core::SubstituiTexto(NFeInteg_TextoLimpo(Campo(q, "PLACA")), " ", "");
    }

    // 4 - 6. The totals are the items' (NFe_Totalizar); the services' date goes with ISSQNtot when there is one.
    pNFe.total.ISSQNtot.dCompet = pNFe.ide.dhSaiEnt ? pNFe.ide.dhSaiEnt : pNFe.ide.dhEmi;

    // 7. Freight by.
    dfe::TTransp& tr = pNFe.transp;
    tr = dfe::TTransp();
    const std::string porConta = Trim(Campo(q, "FRETEPORCONTA"));
    // The column may hold the layout's own code or the older letter: "E" is the issuer, anything
    // else the recipient.
    if (!dfe::ModalidadeFrete_DeTexto(porConta, tr.modFrete))
        tr.modFrete = porConta == "E" ? dfe::mfContaEmitente : dfe::mfContaDestinatario;

    // 8. Carrier.
    if (comTransp) {
        const std::string doc = core::LimpaCnpjCpf(Campo(cdsPedi01Transp, "lkTransp_CpfCnpj"));
        // 14 digits are a CNPJ; other lengths go into the CPF field, and such a carrier gets no
        // state registration.
        if (doc.size() == 14)
            tr.transporta.CNPJ = doc;
        else
            tr.transporta.CPF = doc;
        tr.transporta.xNome = NFeInteg_TextoLimpo(Campo(cdsPedi01Transp, "lkTransp_Nome"));
        if (doc.size() == 14)
            tr.transporta.IE = NFeInteg_TextoLimpo(core::LimpaInscricaoEstadual(
                Campo(cdsPedi01Transp, "lkTransp_Ie"), Trim(Campo(cdsPedi01Transp, "lkTransp_Uf"))));
        tr.transporta.xEnder = NFeInteg_TextoLimpo(Campo(cdsPedi01Transp, "lkTransp_Ende"));
        tr.transporta.xMun = NFeInteg_TextoLimpo(Campo(cdsPedi01Transp, "lkTransp_Cidade"));
        tr.transporta.UF = Trim(Campo(cdsPedi01Transp, "lkTransp_Uf"));
    }

    // 9. No intermediary.
    pNFe.ide.indIntermed = dfe::iiSemOperacao;
    // Only for normal outgoing documents whose presence code is one of those listed; there it has
    // to be said that no intermediary took part.
    if (pNFe.ide.tpNF == dfe::tnSaida && pNFe.ide.finNFe == dfe::fnNormal &&
        Em(dfe::PresencaComprador_Texto(pNFe.ide.indPres), {"2", "3", "4", "9"}))
        pNFe.ide.indIntermed = dfe::iiOperacaoSemIntermediador;

    // 10. Vehicle.
    if (!placa.empty()) {
        tr.veicTransp.placa = placa;
        // The plate's state is the carrier's when one is registered, otherwise the store's.
        tr.veicTransp.UF = comTransp ? Trim(Campo(cdsPedi01Transp, "lkTransp_Uf")) : vUF_Loja;
    }

    // 11. Volume.
    if (comVolume) {
        dfe::TVol v;
        v.qVol = volumes;
        v.esp = vTipoPedido == "7" || especie.empty() ? "Caixa" : especie;
        if (pesoB != 0) {
            // Without a net weight 97 percent of the gross one is used: 10.000 gives 9.700.
            v.pesoB = pesoB;
            v.pesoL = pesoL > 0 ? pesoL : core::Arredonda(pesoB * 0.97, 3);
        }
        tr.vol.push_back(v);
    }
    return true;
}

bool TNFeIntegPedido::NFeInteg_DuplicataAdicionar(dfe::TNFe& pNFe, int& pContador, const std::string& pDescricao,
                                                  Currency pValor, TDateTime pVencimento)
{
    // Only one document kind makes duplicates. The others answer true, since having none is no
    // failure and the payment is still to be added.
    if (TipoDocTp(pDescricao) != 6)
        return true;
    ++pContador;
    dfe::TFat& fat = pNFe.cobr.fat;
    // The invoice takes the count so far as its number and adds up the values, so after three
    // duplicates it is "3" with their sum.
    fat.nFat = std::to_string(pContador);
    fat.vOrig += pValor;
    fat.vLiq += pValor;
    dfe::TDup dup;
    dup.nDup = core::IntParaStrZeros(pContador, 3);
    // A due date already past becomes today, so the document does not show one before its own
    // date.
    dup.dVenc = std::floor(pVencimento) < std::floor(vDataHoje) ? std::floor(vDataHoje) : std::floor(pVencimento);
    dup.vDup = pValor;
    pNFe.cobr.dup.push_back(dup);
    return true;
}

// 1 is integrated, 2 is not, 0 means the kind is no card of these. The caller treats all but 1 as
// not integrated.
int TNFeIntegPedido::NFeInteg_TipoIntegracao(const std::string& pDescricao) const
{
    switch (TipoDocTp(pDescricao)) {
    case 3:
    case 101:
    case 103:
        return 2;
    case 4:
        // For this kind it depends on how the station's card terminal is set up.
        return Config_TipoTef() == 2 ? 2 : 1;
    default:
        return 0;
    }
}

bool TNFeIntegPedido::NFeInteg_PagamentoAdicionar(dfe::TNFe& pNFe, const std::string& pArea,
                                                  const std::string& pBandeira, const std::string& pDescricao,
                                                  Currency pValor, TDateTime pVencimento,
                                                  const std::string& pAutorizacao, const std::string& pTipoTransacao)
{
    dfe::TDetPag p;
    p.tPag = NFeConv_TipoDocParaFormaPagamento(false, pArea, pDescricao, pAutorizacao, pVencimento, pTipoTransacao);
    p.xPag = NFeConv_DescricaoOutros(p.tPag, pDescricao);
    // Cash is paid at once whatever its date says; other forms count as term when they fall due
    // later.
    p.indPag = p.tPag != dfe::fpDinheiro && NFeConv_AntesDe(true, pVencimento) ? dfe::ipPrazo : dfe::ipVista;
    // The layout's "no payment" goes with a zero value, even if the caller passed the document's
    // total.
    p.vPag = p.tPag == dfe::fpSemPagamento ? Currency() : pValor;
    // Card data are added for credit and debit only.
    if (p.tPag == dfe::fpCartaoCredito || p.tPag == dfe::fpCartaoDebito) {
        p.ComCard = true;
        const int integracao = NFeInteg_TipoIntegracao(pDescricao);
        p.tpIntegra = integracao == 1 ? dfe::tiPagIntegrado : dfe::tiPagNaoIntegrado;
        p.tBand = NFeConv_BandeiraCartao(pBandeira, pDescricao);
        p.ComBandeira = true;
        p.cAut = Trim(pAutorizacao);
        NFeConv_CartaoCredenciadora(p, "");
    }
    pNFe.pag.detPag.push_back(p);
    return true;
}

bool TNFeIntegPedido::PagamentosPreencher(dfe::TNFe& pNFe, TIBCQuery& q)
{
    // Started empty, since the additions below append to both groups. The document's value must
    // already be totalled.
    pNFe.pag = dfe::TPag();
    pNFe.cobr = dfe::TCobr();
    const Currency vNF = pNFe.total.ICMSTot.vNF;
    const std::string area = m_area;
    const bool consignacao = vTipoOpr == shell::TTipoK || vTipoOpr == shell::TTipoK_Dev;
    // These operations are not paid by installments, so a single entry is made without a
    // description.
    if (NFeInteg_EhDevolucao(pNFe) || Em(vTipoPedido, {"2", "3", "6", "n"}) || consignacao)
        return NFeInteg_PagamentoAdicionar(pNFe, area, "", "", vNF, vDataHoje, "");
    // The installments were saved for the full sale and do not fit a document reduced by the
    // simulated discount, so one entry pays its value.
    if (vDescontoSimulado > Currency())
        return NFeInteg_PagamentoAdicionar(pNFe, area, "", "Outros", vNF, vDataHoje, "");
    if (Venda() && vNF == Currency())
        return NFeInteg_PagamentoAdicionar(pNFe, area, "", "", Currency(), vDataHoje, "");

    // A query of its own: the order's row stays open and is read again for the texts.
    TIBCQuery parcelas(*q.Connection());
    if (!core::Sql_Abrir(parcelas, NFeInteg_ParcelasSql(), {{"PEDIDO", TValor(Trim(Campo(q, "PEDIDO")))}}))
        return false;
    struct TLinha {
        std::string Bandeira, Descricao, Autorizacao, TipoTransacao;
        Currency Valor;
        TDateTime Vencimento;
    };
    std::vector<TLinha> linhas;
    const Currency st = pNFe.total.ICMSTot.vST;
    bool primeira = true;
    for (; !parcelas.Eof(); parcelas.Next()) {
        Currency valor = parcelas.FieldByName("VL_DEVI").AsCurrency();
        // With code 202 among the items the ST is collected with the first installment: 100.00 and
        // an ST of 7.20 give 107.20.
        if (primeira && vTotais.Csosn202 && st > Currency())
            valor += st;
        primeira = false;
        // Zero or negative installments are left out; when none remains, the case below applies.
        if (valor > Currency())
            linhas.push_back({Trim(Campo(parcelas, "TEFNOMEBANDEIRACARTAO")),
                              Trim(Campo(parcelas, "LKTIPODOC_DESCRICAO")), Trim(Campo(parcelas, "RETORNO30")),
                              Trim(Campo(parcelas, "TEFTIPODATRANSACAO")), valor,
                              parcelas.FieldByName("DTA_VENCI").AsDateTime()});
    }
    parcelas.Close();
    // A sale without installments pays the document's value once, its ST with it; another order says no payment.
    if (linhas.empty())
        return NFeInteg_PagamentoAdicionar(pNFe, area, "", Venda() ? "Outros" : "", vNF, vDataHoje, "");
    // Without code 202 the ST gets an entry of its own in front, due today.
    if (st > Currency() && !vTotais.Csosn202)
        linhas.insert(linhas.begin(), {"", "Outros", "", "", st, vDataHoje});
    // The installments were saved from the sale's own rounding; the document pays its total, the difference in
    // the last one.
    std::vector<Currency> valores;
    for (const TLinha& l : linhas)
        valores.push_back(l.Valor);
    // Installments of 33.33, 33.33 and 33.33 on a document of 100.00 end as 33.33, 33.33 and
    // 33.34.
    valores = NFeConv_PagamentosAoTotal(valores, vNF);
    // Passed by reference, so duplicates are numbered among themselves, without gaps for
    // installments of other kinds.
    int contador = 0;
    for (size_t i = 0; i < linhas.size(); ++i) {
        const TLinha& l = linhas[i];
        if (!NFeInteg_DuplicataAdicionar(pNFe, contador, l.Descricao, valores[i], l.Vencimento) ||
            !NFeInteg_PagamentoAdicionar(pNFe, area, l.Bandeira, l.Descricao, valores[i], l.Vencimento, l.Autorizacao,
                                         l.TipoTransacao))
            return false;
    }
    return true;
}

void TNFeIntegPedido::NFeInteg_ExportacaoLocal(dfe::TNFe& pNFe, TIBCQuery& q)
{
    // Set in both directions, so a document that is no export does not keep the group.
    pNFe.ComExporta = Comeca(vCFOP, '7');
    pNFe.exporta = dfe::TExporta();
    if (!pNFe.ComExporta)
        return;
    // The goods leave from the store's own state and city.
    pNFe.exporta.UFSaidaPais = vUF_Loja;
    pNFe.exporta.xLocExporta = NFeInteg_TextoLimpo(Campo(q, "CIDADELOJA"));
}

void TNFeIntegPedido::NFeInteg_InfAdicionais(dfe::TNFe& pNFe, TIBCQuery& q, const std::string& pTextoExtra)
{
    const TNFeIntegTotais& t = vTotais;
    const dfe::TICMSTot& total = pNFe.total.ICMSTot;
    std::string cpl, fisco;
    // 1.
    const std::string md5 = Trim(Gancho(vNFeIntegGanchos.PafEcf_Md5));
    if (!md5.empty())
        Juntar(cpl, "MD5:" + md5 + " ");
    // 2.
    const Currency zero;
    // Own and substituted FCP are told as one amount.
    if (total.vFCP > zero || total.vFCPST > zero)
        Juntar(cpl, "FCP: " + Formata(total.vFCP + total.vFCPST) + " ");
    // 3.
    if (vDiferencialDeAliquota) {
        // Only the parts that are not zero are named; the sentence itself appears with the flag
        // alone.
        std::string partes;
        if (total.vFCPUFDest != zero)
            partes += " FCP Destinatário: " + Formata(total.vFCPUFDest);
        if (total.vICMSUFDest != zero)
            partes += " ICMS Destinatário: " + Formata(total.vICMSUFDest);
        if (total.vICMSUFRemet != zero)
            partes += " ICMS Remetente: " + Formata(total.vICMSUFRemet);
        Juntar(cpl, "Diferencial de aliquotas [" + Trim(partes) + "]");
    }
    // 4. A returned CF-e is told to the tax authority.
    const bool cfe = Pedi01_PedidoOrigem.RecordCount() && Trim(Campo(Pedi01_PedidoOrigem, "Modelo")) == "59";
    // This goes into the text for the authority and not into the one for the buyer, with the
    // order's observation and the key of the returned document.
    if (Em(vTipoPedido, {"5", "7"}) && cfe && Em(vCFOP, {"1202", "2202"}))
        fisco = (fisco.empty() ? "" : fisco + " ") + vPedidoOBS + " REFERENTE A CHAVE " +
                Trim(Campo(Pedi01_PedidoOrigem, "Nfe_Chave"));
    // 5.
    const int loja = estado::Loja_Indice(vLoja);
    const std::string email = Trim(Campo(q, "EMAILLOJA"));
    if (Empresa_Perfil("WZK") && !email.empty()) {
        // "a@x;b@y" gives the first address for problems with the document and the second for
        // financial matters. With a single address it serves for both.
        const size_t p = email.find(';');
        const std::string primeiro = p == std::string::npos ? email : email.substr(0, p);
        const std::string segundo = (p == std::string::npos ? email : email.substr(p + 1)).substr(0, 60);
        cpl = "Inf. Contribuinte: Encaminhar cópia XML/Problemas com NFE contate: " + primeiro +
              ". Assuntos financeiros: " + segundo + ".";
    }
    // 6, 7.
    Juntar(cpl, Trim(vMsgNFe_MovDeOlhoNoImposto));
    Juntar(cpl, vPedidoOBS);
    // 8.
    const int cupom = StrToIntDef(Trim(Campo(q, "NF")), 0);
    // The coupon is shown in six digits: 123 is "000123".
    if (Venda() && cupom != 0)
        Juntar(cpl, "Nota fiscal referente ao cupom fiscal numero " + core::IntParaStrZeros(cupom, 6) + ".");
    // 9 - 11. The fixed legal sentences.
    if (t.Cst40)
        Juntar(cpl, "Não incidência do ICMS nos termos do artigo 7.º, Inciso XIV do Decreto n.º 45.490/2000.");
    if (t.Csosn101) {
        // The credit's rate on the document's value, in percent.
        const double aliquota = core::Divide(t.vCredSN.ToDouble(), total.vNF.ToDouble()) * 100;
        // A credit of 12.50 on a document of 1000.00 is told as 1.25 percent. This is the credit
        // over the whole value, so it can differ from the rate on the items.
        Juntar(cpl, "Documento emitido por ME ou EPP optante pelo simples nacional, "
                    "gera direito a credito de ICMS. Aliquota " +
                        core::FormataFloatCasas(2, aliquota, true) + "% valor ICMS " + Formata(t.vCredSN) + ".");
    }
    // One sentence for both codes, so a document that has the two does not repeat it.
    if (t.Csosn102 || t.Csosn500)
        Juntar(cpl, std::string("Documento emitido por ME ou EPP optante pelo simples nacional, ") +
                        (Empresa_Perfil("ZKX") ? "nao gera direito a credito de ICMS. Nos termos do artigo "
                                               : "nao gera direito a credito de IPI e ISS. Nos termos do artigo ") +
                        "23 da lei 123/2006.");
    // 12.
    if (loja > 0)
        Juntar(cpl, Trim(vLoja01_ObsNfe[size_t(loja)]));
    // 13, 14.
    if (!pTextoExtra.empty())
        cpl += (cpl.empty() ? "" : " - ") + pTextoExtra;
    // Added with its own wording and not through Juntar, so no separator goes before it.
    if (!vXPed.empty())
        cpl += " Pedido do cliente: " + vXPed;
    // Written once, at the end, replacing whatever the two fields held.
    pNFe.infAdic.infCpl = cpl;
    pNFe.infAdic.infAdFisco = fisco;
}

} // namespace nfe
