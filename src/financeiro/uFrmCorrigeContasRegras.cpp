// uFrmCorrigeContasRegras.cpp
#include "financeiro/uFrmCorrigeContasRegras.h"
#include "financeiro/uCorrigeContasGravar.h"
#include "cadastros/uDMMasterClie01.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaTransacao.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaErroTraduz.h"
#include "estado/EmpresaPerfil.h"
#include "pagamentos/bibliotecaTEF.h"
#include "plataforma/vcl/Classes.h"
#include "shell/uSessao.h"
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace financeiro {

// Carries out the correction of a sale behind the screen: looks it up, holds editable copies of
// its header, instalments and campaigns, applies the rules to edits and writes the result in one
// transaction. Preparar fills the lookup lists and comes first; CarregarVenda fills the copies,
// and Gravar checks and stores them. Edits of an instalment pass through
// csContasReceberBeforePost, which keeps TotalParcelas and vRece01_ChangeCount in step with the
// list. Those two decide whether a save is accepted and whether the instalments are written again.
// Refusals travel back in a TCorrigeRecusa with the message and the field concerned.
std::string Pedi01_TipoDescricao(const std::string& pTipo)
{
    static const std::pair<const char*, const char*> base[] = {
        {"1", "Venda"},
        {"7", "Orçamento"},
        {"B", "Pré-venda"},
        {"J", "Venda a confirmar"},
        {"2", "Compra"},
        {"3", "Transferência"},
        {"5", "Devolução de cliente"},
        {"6", "Devolução para fábrica"},
        {"9", "Pedido de compra"},
        {"+", "Suprimento"},
        {"-", "Sangria"},
        {"#", "Download de nota fiscal(para entrada de mercadorias)"},
        {"/", "Pre-transferência"},
        {"\\", "Pre-transferência cancelada"},
        {"A", "Balanço"},
        {"G", "Fundo de Caixa"},
        {"H", "Agrupamento de Vendas"},
        {"K", "Consignado"},
        {"L", "Pedido de compras p/ franquias"},
    };
    // Pairs a cancelled type with the type it had before, so its text is built from the first
    // table: "Z" leads to "1" and gives "Venda cancelada".
    static const std::pair<const char*, const char*> cancelados[] = {
        {"Z", "1"}, {"Y", "5"}, {"W", "B"}, {"O", "7"}, {"P", "2"}, {"Q", "6"}, {"R", "3"}, {"S", "4"}, {"I", "9"},
    };
    for (const auto& [codigo, nome] : base)
        if (pTipo == codigo)
            return nome;
    for (const auto& [codigo, origem] : cancelados)
        if (pTipo == codigo)
            return Pedi01_TipoDescricao(origem) + " cancelada";
    // An unknown code gives an empty text, which CarregarVenda takes as the sign to use its
    // general message.
    return "";
}

namespace {

// Ends in a condition that is always true, so CarregarVenda can append each filter with " and ".
// The left joins keep a sale whose customer, condition or document type is not found; those texts
// then come back empty. Document codes are compared as integers, so "01" and "1" are the same
// type.
const char* const kQryInicial_Pedi01 =
    "select P.PEDIDO, P.DATA, P.Tipo, P.TpVenda, P.Cpf, P.LOJA, P.BRUTO, P.DESCONTO, P.VENDEDOR, P.CodForn,"
    " P.NUMNOTA, P.CodArea, P.CONDICAO, P.TPG, P.BANCO, P.CliePromoId, P.OPERADOR, P.CODUSR_UPDATE,"
    " C.Nome as lkClie01_Nome, D.DESCR as CONDDESC, T.DESCRICAO as TIPODOC\r\n"
    "from Pedi01 P\r\n"
    "left join Clie01 C on (C.CodClie = P.CodForn)\r\n"
    "left join Cond01 D on (D.CONDICAO = P.CONDICAO) and (D.CodArea = P.CodArea)\r\n"
    "left join Tipo_Doc T on (CAST(P.TPG AS INTEGER) = CAST(T.CODIGO AS INTEGER))\r\n"
    "where (1=1)";

// Builds a refusal; without a field given, it points at none.
TCorrigeRecusa Corrige_Recusa(std::string pMensagem, int pLargura = 500, TCorrigeCampo pCampo = TCorrigeCampo::Nenhum)
{
    TCorrigeRecusa r;
    r.Mensagem = std::move(pMensagem);
    r.Largura = pLargura;
    r.Campo = pCampo;
    return r;
}

std::string Corrige_Texto(TIBCQuery& q, const char* campo) { return q.FieldByName(campo).AsString(); }

// "hh:mm:ss" of a time of day.
std::string Corrige_HoraTexto(TDateTime pHora)
{
    const THoraPartes h = DecodeTime(pHora);
    char b[16];
    std::snprintf(b, sizeof b, "%02d:%02d:%02d", h.hora, h.minuto, h.segundo);
    return b;
}

// Three digits with leading zeros, so that the text order used when sorting instalments agrees
// with the number order up to 999: "002" comes before "010".
std::string Corrige_Parcela3(int n)
{
    char b[16];
    std::snprintf(b, sizeof b, "%03d", n);
    return b;
}

// The text of a boleto number without what comes before its first digit 1 to 9.
std::string Corrige_SemZeros(const std::string& s)
{
    // "00120" gives "120"; a text without any digit from 1 to 9 gives an empty string.
    const auto p = s.find_first_of("123456789");
    return p == std::string::npos ? "" : s.substr(p);
}

// Characters of a UTF-8 text.
size_t Corrige_Caracteres(const std::string& s)
{
    // Bytes of the form 10xxxxxx continue a character and are not counted, so "ção" takes five
    // bytes but counts as three.
    return size_t(std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

// Fills the lists that do not depend on a sale: users, document types, card transaction types and
// sellers. A query that does not open leaves its list empty and the method goes on; only an empty
// seller list makes it return false. Limpar runs before that check, so no earlier sale stays
// loaded in either case.
bool TCorrigeContas::Preparar(TCorrigeRecusa& pRecusa)
{
    TIBCQuery q(m_conexao);
    CdsUsuario.clear();
    if (core::Sql_Abrir(q, "select CODIGO, NOME from usuario order by NOME", true)) {
        for (; !q.Eof(); q.Next())
            CdsUsuario.push_back({Corrige_Texto(q, "CODIGO"), Corrige_Texto(q, "NOME")});
        q.Close();
    }
    // The rank in the first column sets the order of the list: TP_DOC 1, 4, 3, 2, then the others
    // with 10, and 999 at the end. Within a rank the description decides, then the code.
    // DocumentoPorDescricao returns the first match, so this order also settles which type wins
    // when two share a description.
    CSTIPODOC.clear();
    if (core::Sql_Abrir(q,
                        "select case TP_DOC when 1 then 1 when 4 then 2 when 3 then 3 when 2 then 4"
                        " when 999 then 999 else 10 end as lkIdOrder,"
                        " CODIGO, DESCRICAO, TAXA, TP_DOC, Cartao, VER_VENDA, ATIVO from Tipo_Doc"
                        " order by 1, descricao, codigo",
                        true)) {
        for (; !q.Eof(); q.Next()) {
            TCorrigeDocumento d;
            d.lkIdOrder = q.FieldByName("lkIdOrder").AsInteger();
            d.CODIGO = Corrige_Texto(q, "CODIGO");
            d.DESCRICAO = Corrige_Texto(q, "DESCRICAO");
            d.TAXA = q.FieldByName("TAXA").AsCurrency();
            d.TP_DOC = q.FieldByName("TP_DOC").AsInteger();
            // Trimmed because csContasReceberBeforePost compares this mark with "1" and "2"
            // exactly.
            d.Cartao = Trim(Corrige_Texto(q, "Cartao"));
            d.VER_VENDA = Corrige_Texto(q, "VER_VENDA");
            d.ATIVO = Corrige_Texto(q, "ATIVO");
            CSTIPODOC.push_back(d);
        }
        q.Close();
    }
    TStrings tipos;
    pagamentos::Tef_CartaoTipoLista(false, tipos);
    // Two parallel lists: the code and its description share an index. csContasReceberBeforePost
    // finds the description in one and takes the code from the other, so they must be filled and
    // cleared together.
    vListTefTipoDaTransacao.clear();
    vListTefTipoDaTransacaoDescr.clear();
    for (int i = 0; i < tipos.Count(); ++i) {
        vListTefTipoDaTransacao.push_back(tipos[i]);
        vListTefTipoDaTransacaoDescr.push_back(pagamentos::Tef_CartaoTipoDescricao(tipos[i]));
    }
    cdsVendedor.clear();
    if (core::Sql_Abrir(q, "select LojaVend, Vendedor, NomeVend, TipoVend, Situacao from VEND01 order by NomeVend, Vendedor",
                        true)) {
        for (; !q.Eof(); q.Next())
            cdsVendedor.push_back({Corrige_Texto(q, "LojaVend"), Corrige_Texto(q, "Vendedor"), Corrige_Texto(q, "NomeVend"),
                                   Corrige_Texto(q, "TipoVend"), Corrige_Texto(q, "Situacao")});
        q.Close();
    }
    Limpar();
    if (cdsVendedor.empty()) {
        pRecusa = Corrige_Recusa("Vendedor(es) não encontrado(s)!");
        return false;
    }
    return true;
}

// Drops the loaded sale but keeps the lists filled by Preparar. Pedido, vTmpLoja, CodClie, Data
// and vCliePromoId are not touched here; CarregarVenda resets them itself.
void TCorrigeContas::Limpar()
{
    Carregado = false;
    vCond01Pagto = 0;
    TotalPedido = Currency();
    TotalParcelas = Currency();
    csContasReceber.clear();
    CSPEDI01 = {};
    csCOND01.clear();
    cdsPedi01Boletos.clear();
}

// Looks the sale up and ends in one of four ways: Recusada, Silencio when nothing is to be said,
// Varias with the matches in cdsPedi01Boletos, or Carregada with the copies filled. The earlier
// sale is dropped first, so after any result but Carregada there is none loaded. With pPorPedido
// the text is taken as an order number, whatever its length or the company profile.
TCorrigeCarga TCorrigeContas::CarregarVenda(const std::string& pTexto, const std::string& pLoja,
                                           TCorrigeRecusa& pRecusa, bool pPorPedido)
{
    Limpar();
    const std::string texto = Trim(pTexto);
    if (texto.empty()) {
        pRecusa = Corrige_Recusa("Digite o Pedido!", 500, TCorrigeCampo::Pedido);
        return TCorrigeCarga::Recusada;
    }
    // Ends without a message, though the earlier sale has already been cleared above.
    if (texto == "-1")
        return TCorrigeCarga::Silencio;
    Pedido.clear();
    vTmpLoja.clear();
    CodClie.clear();
    Data = 0;
    vCliePromoId = -1;

    std::string sql = kQryInicial_Pedi01;
    core::TSqlParametros par;
    // Without a store the search runs over all stores.
    if (!pLoja.empty()) {
        sql += " and (p.loja=:LOJA)";
        par.push_back({"LOJA", pLoja});
    }
    // Reads the text as a boleto number, looked for in NUMNOTA among sales from two months before
    // the session date up to now. The blank appended in the SQL protects trailing zeros: "00120"
    // becomes "00120 ", loses its leading zeros and then the blank, and leaves "120". Trimming
    // zeros without it would leave "12".
    if (!pPorPedido && estado::Empresa_Perfil("ZUV") && texto.size() < 10) {
        sql += " and (p.data between :DATAINI and 'now')"
               " and ((trim(trim('0' from p.numnota || ' ')) = :BOLETO)"
               " or (trim(trim('0' from p.numnota || ' ')) starting with :BOLETOPARC))";
        par.push_back({"DATAINI", TValor::Data(core::Data_SubtrairMeses(2, std::floor(shell::vDataHoje)))});
        // The typed number loses its leading zeros too, to match the column's form. Typing "00120"
        // finds "120" and, through the second parameter, numbers that go on after a slash such as
        // "120/1", but not "1205".
        const std::string numero = Corrige_SemZeros(texto);
        par.push_back({"BOLETO", numero});
        par.push_back({"BOLETOPARC", numero + "/"});
    } else {
        // Longer than the column: no order has that number.
        if (Corrige_Caracteres(texto) > 10) {
            pRecusa = Corrige_Recusa("Venda não encontrada, Verifique!", 500, TCorrigeCampo::Pedido);
            return TCorrigeCarga::Recusada;
        }
        sql += " and (p.pedido=:PEDIDO)";
        par.push_back({"PEDIDO", texto});
    }
    TIBCQuery q(m_conexao);
    if (!core::Sql_Abrir(q, sql, par, true))
        return TCorrigeCarga::Recusada;
    if (q.Eof()) {
        pRecusa = Corrige_Recusa("Venda não encontrada, Verifique!", 500, TCorrigeCampo::Pedido);
        return TCorrigeCarga::Recusada;
    }
    const std::string tipo = Corrige_Texto(q, "Tipo");
    const std::string tipoU = UpperCase(tipo);
    // Accepts types 1 and B, and type 5 only when its document type was found by the join. The
    // test uses the upper-case text, so a stored "b" passes as well. It looks at the first row
    // found, before the number of rows is considered.
    const bool passa = tipoU == "1" || tipoU == "B" || (tipoU == "5" && !Corrige_Texto(q, "TIPODOC").empty());
    if (!passa) {
        const std::string nome = Pedi01_TipoDescricao(tipo);
        pRecusa = Corrige_Recusa(nome.empty() ? "Esse pedido não é uma venda, verifique!"
                                      : "Esse pedido é uma operação de \"" + nome + "\",\r\nVetifique!",
                         500, TCorrigeCampo::Pedido);
        return TCorrigeCarga::Recusada;
    }
    // More than one match: only the short list is filled and the header copy stays empty.
    // Carregado remains false, so no instalment can be added until one sale has been loaded. The
    // net value is worked out per row, for instance 100.00 less 10.00 gives 90.00.
    if (q.RecordCount() > 1) {
        for (; !q.Eof(); q.Next()) {
            TCorrigeVendaEncontrada v;
            v.Pedido = Corrige_Texto(q, "PEDIDO");
            v.Loja = Corrige_Texto(q, "LOJA");
            v.Data = q.FieldByName("DATA").AsDateTime();
            v.lkClie01_Nome = Corrige_Texto(q, "lkClie01_Nome");
            v.Bruto = q.FieldByName("BRUTO").AsCurrency();
            v.Desconto = q.FieldByName("DESCONTO").AsCurrency();
            v.Liquito = v.Bruto - v.Desconto;
            cdsPedi01Boletos.push_back(v);
        }
        return TCorrigeCarga::Varias;
    }
    TCorrigeCabecalho& c = CSPEDI01;
    c.PEDIDO = Corrige_Texto(q, "PEDIDO");
    c.DATA = q.FieldByName("DATA").AsDateTime();
    c.Tipo = tipo;
    c.TpVenda = Corrige_Texto(q, "TpVenda");
    c.Cpf = Corrige_Texto(q, "Cpf");
    c.LOJA = Corrige_Texto(q, "LOJA");
    c.BRUTO = q.FieldByName("BRUTO").AsCurrency();
    c.DESCONTO = q.FieldByName("DESCONTO").AsCurrency();
    c.VENDEDOR = Corrige_Texto(q, "VENDEDOR");
    c.CodForn = Corrige_Texto(q, "CodForn");
    c.NUMNOTA = Corrige_Texto(q, "NUMNOTA");
    c.CODAREA = Corrige_Texto(q, "CodArea");
    c.CONDICAO = Corrige_Texto(q, "CONDICAO");
    c.TPG = Trim(Corrige_Texto(q, "TPG"));
    c.BANCO = Corrige_Texto(q, "BANCO");
    // Null becomes -1, the same Id as the "Nenhuma campanha" row; Pedi01Gravar turns -1 back into
    // null.
    c.CliePromoId = q.FieldByName("CliePromoId").IsNull() ? -1 : q.FieldByName("CliePromoId").AsInteger();
    c.OPERADOR = Corrige_Texto(q, "OPERADOR");
    c.CODUSR_UPDATE = q.FieldByName("CODUSR_UPDATE").AsInteger();
    c.lkClie01_Nome = Corrige_Texto(q, "lkClie01_Nome");
    c.CONDDESC = Corrige_Texto(q, "CONDDESC");
    c.TIPODOC = Corrige_Texto(q, "TIPODOC");
    // The Cpf column holds the time of the sale as text; Pedi01Gravar writes Hora back into it as
    // "hh:mm:ss".
    c.Hora = core::Hora_DoTexto(Trim(c.Cpf));
    // The New fields start equal to the stored customer. dbCodClieExit changes only them, and
    // Gravar saves CodFornNew, so an untouched customer is saved as it was.
    c.CodFornNew = c.CodForn;
    c.lkClie01_NomeNew = c.lkClie01_Nome;
    q.Close();
    TotalPedido = c.BRUTO - c.DESCONTO;
    // Needs the header copy, because the sale's own campaign is looked up and selected from
    // CliePromoId.
    CampanhaAbrir();

    // Also needs the header copy, from which a missing instalment is created. When it fails, the
    // half-loaded sale is cleared, while the refusal is kept for the caller.
    if (!Rece01Abrir(c.PEDIDO, 3, pRecusa)) {
        const TCorrigeRecusa r = pRecusa;
        Limpar();
        pRecusa = r;
        return TCorrigeCarga::Recusada;
    }
    // From here on these hold the sale as it was loaded, next to the editable header. Pedi01Gravar
    // compares CodClie with the customer to be saved, and vTmpLoja and Data are what the
    // instalments are written with.
    Pedido = c.PEDIDO;
    vTmpLoja = c.LOJA;
    CodClie = c.CodForn;
    Data = c.DATA;
    Desconto = c.DESCONTO;
    // Only the conditions of the sale's own area are offered.
    csCOND01.clear();
    if (core::Sql_Abrir(q, "select CODAREA, CONDICAO, DESCR, PAGTO from COND01 where CODAREA = :CODAREA order by CONDICAO",
                        {{"CODAREA", c.CODAREA}}, true)) {
        for (; !q.Eof(); q.Next())
            csCOND01.push_back({Corrige_Texto(q, "CODAREA"), Corrige_Texto(q, "CONDICAO"), Corrige_Texto(q, "DESCR"),
                                q.FieldByName("PAGTO").AsInteger()});
        q.Close();
    }
    // Must follow the filling of csCOND01: the maximum number of instalments is looked up there
    // and would stay zero with an empty list.
    CondicaoEscolher(c.CONDICAO);
    // Set last, so that Rece01Incluir refuses to work on a sale that did not load to the end.
    Carregado = true;
    return TCorrigeCarga::Carregada;
}

// Copies one row of a RECE01 query that also selects the description of the document type. The lk
// fields are left for the caller or csContasReceberBeforePost to fill.
TCorrigeParcela TCorrigeContas::ParcelaDaLinha(TIBCQuery& q) const
{
    TCorrigeParcela p;
    p.PEDIDO = Corrige_Texto(q, "PEDIDO");
    p.PARCELA = Corrige_Texto(q, "PARCELA");
    // Remembers the number the row has in the database. PARCELA may change through renumbering,
    // and GravarValidar compares the two for received instalments.
    p.ParcelaGravada = p.PARCELA;
    p.LOJA = Corrige_Texto(q, "LOJA");
    p.TIPODOC = Corrige_Texto(q, "TIPODOC");
    p.CODCLIE = Corrige_Texto(q, "CODCLIE");
    p.BANCO = Corrige_Texto(q, "BANCO");
    p.DOCUMENTO = Corrige_Texto(q, "DOCUMENTO");
    p.RETORNO30 = Corrige_Texto(q, "RETORNO30");
    p.DATA = q.FieldByName("DATA").AsDateTime();
    p.DTA_VENCI = q.FieldByName("DTA_VENCI").AsDateTime();
    p.DTA_PAGTO = q.FieldByName("DTA_PAGTO").AsDateTime();
    p.VL_DEVI = q.FieldByName("VL_DEVI").AsCurrency();
    p.VL_PAGO = q.FieldByName("VL_PAGO").AsCurrency();
    p.TefNomeAdquirente = Corrige_Texto(q, "TEFNOMEADQUIRENTE");
    p.TefNomeBandeiraCartao = Corrige_Texto(q, "TEFNOMEBANDEIRACARTAO");
    p.TefTipoDaTransacao = Corrige_Texto(q, "TEFTIPODATRANSACAO");
    p.DESCRICAO = Corrige_Texto(q, "DESCRICAO");
    return p;
}

// Reads the instalments of the order and, when none is found, inserts one for the whole net amount
// and reads again. With pTentativas 3 it reads at most three times and inserts at most twice. The
// limit is needed because the inner join leaves out a row whose document type is not in Tipo_Doc,
// so even an inserted row may not be found.
bool TCorrigeContas::Rece01Abrir(const std::string& pPedido, int pTentativas, TCorrigeRecusa& pRecusa)
{
    for (;;) {
        TIBCQuery q(m_conexao);
        if (!core::Sql_Abrir(q,
                             " select r.*, t.descricao from rece01 r"
                             " inner join tipo_doc t on (cast(t.codigo as integer)=cast(r.tipodoc as integer))"
                             " where (r.pedido=:PEDIDO) order by r.parcela",
                             {{"PEDIDO", pPedido}}, true))
            return false;
        if (!q.Eof()) {
            // Count and total start from zero: posting a row as loading adds its value to
            // TotalParcelas but does not raise the change count, so a freshly loaded sale has no
            // changes to write.
            vRece01_ChangeCount = 0;
            csContasReceber.clear();
            TotalParcelas = Currency();
            for (; !q.Eof(); q.Next()) {
                TCorrigeRecusa r;
                csContasReceberBeforePost(static_cast<int>(csContasReceber.size()), ParcelaDaLinha(q), true, r);
            }
            return true;
        }
        q.Close();
        if (--pTentativas <= 0) {
            pRecusa = Corrige_Recusa("Essa operação não possui Cta.Receber, Verifique!", 500, TCorrigeCampo::Pedido);
            return false;
        }
        // The created instalment is number 001, due on the day of the sale, with the header's
        // document type and customer. A sale of 100.00 with a discount of 10.00 gets one of 90.00.
        const TCorrigeCabecalho& c = CSPEDI01;
        const bool inseriu = core::Sql_Executar(
            q,
            "insert into Rece01 (Pedido, Parcela, Data, Loja, TipoDoc, Vl_Devi, Dta_Venci, CodClie)"
            " values (:PEDIDO, '001', :DATA, :LOJA, :TIPODOC, :VL_DEVI, :DTA_VENCI, :CODCLIE)",
            {{"PEDIDO", pPedido},
             {"DATA", TValor::Data(c.DATA)},
             {"LOJA", c.LOJA},
             {"TIPODOC", c.TPG},
             {"VL_DEVI", c.BRUTO - c.DESCONTO},
             {"DTA_VENCI", TValor::Data(c.DATA)},
             {"CODCLIE", c.CodForn}},
            false, true);
        if (!inseriu) {
            pRecusa = Corrige_Recusa("Essa operação não gerou Cta.Receber, Verifique!", 500, TCorrigeCampo::Pedido);
            return false;
        }
    }
}

// Fills the list of campaigns to choose from and selects the one the sale has. Returns false when
// the query does not open, with the "none" row still in place.
bool TCorrigeContas::CampanhaAbrir()
{
    vCliePromoId = CSPEDI01.CliePromoId;
    cdsClie01Promo_TipoM.clear();
    auto marcar = [](TCorrigeCampanha& c) {
        c.lkTipoDesc = cadastros::Clie01Promo_TipoToTipoDesc(c.Tipo);
        c.lkDesconto = c.lkTipoDesc == "%" ? c.Desconto.Formatar(2) + " %" : "R$ " + c.Desconto.Formatar(2);
    };
    // The first row stands for no campaign, so index 0 exists and is a valid choice even when
    // nothing else is found.
    TCorrigeCampanha nenhuma;
    nenhuma.Id = -1;
    nenhuma.Nome = "Nenhuma campanha";
    nenhuma.Tipo = "M%";
    marcar(nenhuma);
    cdsClie01Promo_TipoM.push_back(nenhuma);
    CampanhaAtual = 0;
    // Whole days only. A missing start date counts as yesterday and a missing end date as
    // tomorrow, so a campaign without dates is open today.
    const TDateTime hoje = std::floor(shell::vDataHoje);
    TIBCQuery q(m_conexao);
    if (!core::Sql_Abrir(q,
                         "select cp.Id, cp.Nome, cp.VlVendaMin, cp.Tipo, cp.Desconto from Clie01_Promo cp"
                         " where ((cp.Ativo='A') and (cp.Tipo in ('M', 'M%', 'M$'))"
                         " and (cast(:HOJE as date) between cast(coalesce(cp.DataIni, :ONTEM) as date)"
                         " and cast(coalesce(cp.DataFim, :AMANHA) as date)))"
                         " or (cp.Id = :ID)"
                         " order by cp.Nome, cp.Id",
                         {{"HOJE", TValor::Data(hoje)},
                          {"ONTEM", TValor::Data(hoje - 1)},
                          {"AMANHA", TValor::Data(hoje + 1)},
                          {"ID", vCliePromoId == -1 ? TValor::Null() : TValor(vCliePromoId)}},
                         true))
        return false;
    // Besides the active campaigns of today, the query brings the sale's own one even if it has
    // ended or is inactive, so correcting an old sale does not lose it. Without a campaign the ID
    // parameter is null, which matches no row.
    for (; !q.Eof(); q.Next()) {
        TCorrigeCampanha c;
        c.Id = q.FieldByName("Id").AsInteger();
        c.Nome = Corrige_Texto(q, "Nome");
        c.VlVendaMin = q.FieldByName("VlVendaMin").AsCurrency();
        c.Tipo = Corrige_Texto(q, "Tipo");
        c.Desconto = q.FieldByName("Desconto").AsCurrency();
        marcar(c);
        cdsClie01Promo_TipoM.push_back(c);
        // The row was just appended, so its index is the size less one.
        if (c.Id == vCliePromoId)
            CampanhaAtual = static_cast<int>(cdsClie01Promo_TipoM.size()) - 1;
    }
    return true;
}

// Offers sellers with an empty TipoVend whose Situacao is not "I", plus the seller already on the
// sale, who must stay selectable even if he no longer qualifies.
std::vector<TCorrigeVendedor> TCorrigeContas::VendedoresDaVenda() const
{
    std::vector<TCorrigeVendedor> v;
    for (const auto& s : cdsVendedor)
        if ((s.TipoVend.empty() && s.Situacao != "I") || s.Vendedor == CSPEDI01.VENDEDOR)
            v.push_back(s);
    return v;
}

std::string TCorrigeContas::Lbl_Cond01MaxPgto() const
{
    return "Qt. max. parcelas: " + std::to_string(vCond01Pagto);
}

// Looks up the typed customer and puts code and name in the New fields; the code as loaded stays
// in CodForn until a save succeeds. An empty code clears both fields and is accepted.
bool TCorrigeContas::dbCodClieExit(const std::string& pCodigo, TCorrigeRecusa& pRecusa)
{
    // Cleared before anything else, so a failed search does not leave the former customer's name
    // beside the new code.
    CSPEDI01.lkClie01_NomeNew.clear();
    const std::string codigo = Trim(pCodigo);
    if (codigo.empty()) {
        CSPEDI01.CodFornNew.clear();
        return true;
    }
    char b[16];
    // Codes are searched with six digits: "42" becomes "000042".
    std::snprintf(b, sizeof b, "%06d", StrToIntDef(codigo, 1));
    CSPEDI01.CodFornNew = b;
    TIBCQuery q(m_conexao);
    if (!core::Sql_Abrir(q,
                         " SELECT codclie, NOME, ENDE, BAIRRO, CIDA, UF, CEP, TELE, CPF, CGC FROM  clie01  WHERE "
                         " codclie=:CODCLIE",
                         {{"CODCLIE", CSPEDI01.CodFornNew}}))
        return false;
    if (q.Eof()) {
        pRecusa = Corrige_Recusa("Cliente não cadastrado!", 500, TCorrigeCampo::CodClie);
        return false;
    }
    CSPEDI01.lkClie01_NomeNew = Corrige_Texto(q, "NOME");
    return true;
}

// Only the order total follows the discount; the instalments are left as they are. With 100.00 and
// a discount raised from 10.00 to 15.00 the total is 85.00 while the instalments still add up to
// 90.00, and GravarValidar refuses until they agree.
void TCorrigeContas::dbDescontoExit()
{
    TotalPedido = CSPEDI01.BRUTO - CSPEDI01.DESCONTO;
}

// Sets the condition and its maximum number of instalments. A condition missing from csCOND01
// leaves the maximum at zero, and Rece01Incluir then refuses any new instalment.
void TCorrigeContas::CondicaoEscolher(const std::string& pCondicao)
{
    CSPEDI01.CONDICAO = pCondicao;
    vCond01Pagto = 0;
    for (const auto& c : csCOND01)
        if (c.CONDICAO == pCondicao)
            vCond01Pagto = c.PAGTO;
}

// Finds a type by code, ignoring blanks around it on both sides. The pointer leads into CSTIPODOC
// and is valid only until Preparar fills the list again; null when not found.
const TCorrigeDocumento* TCorrigeContas::Documento(const std::string& pCodigo) const
{
    for (const auto& d : CSTIPODOC)
        if (Trim(d.CODIGO) == Trim(pCodigo))
            return &d;
    return nullptr;
}

// Exact comparison, unlike the search by code. Instalments choose their type by description, and
// csContasReceberBeforePost uses this to get back to the code.
const TCorrigeDocumento* TCorrigeContas::DocumentoPorDescricao(const std::string& pDescricao) const
{
    for (const auto& d : CSTIPODOC)
        if (d.DESCRICAO == pDescricao)
            return &d;
    return nullptr;
}

// Decides whether the header's document may change from vPedi01_Tpg_OldValue to the given code. A
// type for which Travado holds can neither be chosen nor left. An empty or unchanged code passes
// without touching TPG; a refusal puts the old code back.
bool TCorrigeContas::DocumentoSair(const std::string& pCodigo, TCorrigeRecusa& pRecusa)
{
    const std::string novo = Trim(pCodigo);
    if (novo.empty() || novo == vPedi01_Tpg_OldValue)
        return true;
    const TCorrigeDocumento* dNovo = Documento(novo);
    const TCorrigeDocumento* dVelho = Documento(vPedi01_Tpg_OldValue);
    if (dNovo && dNovo->Travado())
        pRecusa = Corrige_Recusa("Não é possível mudar para o \"" + dNovo->DESCRICAO + "\"", 500, TCorrigeCampo::Documento);
    else if (dVelho && dVelho->Travado())
        pRecusa = Corrige_Recusa("Não é possível modificar o \"" + dVelho->DESCRICAO + "\", para outra forma de pagamento!",
                         500, TCorrigeCampo::Documento);
    else {
        CSPEDI01.TPG = novo;
        return true;
    }
    CSPEDI01.TPG = vPedi01_Tpg_OldValue;
    return false;
}

// Gives the header's document type to the instalments as well. Only the description is set here;
// csContasReceberBeforePost derives the code and the card marks from it. Each post counts as a
// change, so the next save writes the instalments again.
bool TCorrigeContas::DocumentoEscolher(const std::string& pCodigo, TCorrigeRecusa& pRecusa)
{
    if (!DocumentoSair(pCodigo, pRecusa))
        return false;
    const TCorrigeDocumento* d = Documento(CSPEDI01.TPG);
    if (!d)
        return true;
    for (int i = 0; i < static_cast<int>(csContasReceber.size()); ++i) {
        TCorrigeParcela p = csContasReceber[i];
        p.DESCRICAO = d->DESCRICAO;
        // The refusal can be dropped: posting refuses only a negative value, and the values do not
        // change here.
        TCorrigeRecusa r;
        csContasReceberBeforePost(i, p, false, r);
    }
    return true;
}

// Tells which fields of an instalment may be edited. A paid one opens none; acquirer, brand and
// operation type need a card, and the document number and NSU a card or a cheque. An index outside
// the list gets the default answer.
TCorrigeCamposParcela TCorrigeContas::Campos(int pIndice) const
{
    TCorrigeCamposParcela c;
    if (pIndice < 0 || pIndice >= static_cast<int>(csContasReceber.size()))
        return c;
    const TCorrigeParcela& p = csContasReceber[pIndice];
    const bool aberta = !p.Paga();
    c.Vencimento = c.Valor = c.Documento = c.Apagar = aberta;
    c.Adquirente = c.Bandeira = c.TipoOperacao = aberta && p.Cartao();
    c.NumDoc = c.Nsu = aberta && (p.Cartao() || p.Cheque());
    return c;
}

// Completes one instalment and puts it in the list: an index at or past the end appends, any other
// replaces. It works on its own copy, so a refusal leaves list, total and change count as they
// were. With pCarregando the stored codes are the source and the descriptions follow; otherwise
// the user's descriptions decide the codes.
bool TCorrigeContas::csContasReceberBeforePost(int pIndice, TCorrigeParcela p, bool pCarregando,
                                               TCorrigeRecusa& pRecusa)
{
    const bool nova = pIndice >= static_cast<int>(csContasReceber.size());
    if (pCarregando)
        p.lkTefTipoDaTransacao_Descr = pagamentos::Tef_CartaoTipoDescricao(p.TefTipoDaTransacao);
    else {
        // Emptied first, so a description that is blank or not in the list leaves no old code
        // behind.
        p.TefTipoDaTransacao.clear();
        for (size_t i = 0; i < vListTefTipoDaTransacaoDescr.size(); ++i)
            if (!p.lkTefTipoDaTransacao_Descr.empty() && vListTefTipoDaTransacaoDescr[i] == p.lkTefTipoDaTransacao_Descr)
                p.TefTipoDaTransacao = vListTefTipoDaTransacao[i];
    }
    // The description is the key here: code, TP_DOC and card mark come from the type it names. If
    // no type has that description, the row keeps the values it came with.
    if (const TCorrigeDocumento* d = DocumentoPorDescricao(p.DESCRICAO)) {
        p.TIPODOC = d->CODIGO;
        p.lkTipoDocTpDoc = d->TP_DOC;
        p.lkTipoCartao = d->Cartao;
    }
    // Comes after the type has been settled, so an instalment changed from card to another type
    // loses its acquirer and brand. Loading skips this and keeps what is stored.
    if (!pCarregando && !p.Cartao()) {
        p.TefNomeAdquirente.clear();
        p.TefNomeBandeiraCartao.clear();
    }
    // Due dates for TP_DOC 3 follow the sale date. For a sale on 10 March, card mark "1" sets 11
    // March whatever was there; mark "2" sets 9 April if the date was 11 March or earlier, and
    // leaves a later one such as 25 March alone. This also runs while loading.
    if (p.lkTipoDocTpDoc == 3) {
        const TDateTime venda = std::floor(CSPEDI01.DATA);
        if (p.lkTipoCartao == "1")
            p.DTA_VENCI = venda + 1;
        else if (p.lkTipoCartao == "2" && p.DTA_VENCI <= venda + 1)
            p.DTA_VENCI = venda + 30;
    }
    // Checked before the count, the total and the list are touched, so returning here needs no
    // undoing. Zero is allowed at this point; GravarValidar looks at it when saving.
    if (p.VL_DEVI < Currency()) {
        pRecusa = Corrige_Recusa("O valor da parcela não pode ser negativo!", 500, TCorrigeCampo::Valor);
        return false;
    }
    // At least one counted change makes Rece01Gravar write the instalments; rows that are only
    // being loaded must not count.
    if (!pCarregando)
        ++vRece01_ChangeCount;
    // The total is adjusted before the row is moved away or overwritten, because the old value is
    // needed. Replacing 30.00 by 50.00 in a total of 90.00 adds only the difference and gives
    // 110.00.
    if (nova) {
        TotalParcelas += p.VL_DEVI;
        csContasReceber.push_back(std::move(p));
    } else {
        TotalParcelas += p.VL_DEVI - csContasReceber[pIndice].VL_DEVI;
        csContasReceber[pIndice] = std::move(p);
    }
    return true;
}

// Remembers the type an instalment has when its field is entered; DocParcelaSair compares with it.
// Must be called for the same index before DocParcelaSair.
void TCorrigeContas::DocParcelaEntrar(int pIndice)
{
    if (pIndice >= 0 && pIndice < static_cast<int>(csContasReceber.size()))
        vRece01_TipoDoc_OldValue = Trim(csContasReceber[pIndice].TIPODOC);
}

// Applies the type chosen for one instalment. True also covers the cases with nothing to do: an
// index outside the list, an unknown description, or the type it already had. Beyond the lock on
// old and new type that DocumentoSair applies too, the new type must be usable in sales.
bool TCorrigeContas::DocParcelaSair(int pIndice, const std::string& pDescricao, TCorrigeRecusa& pRecusa)
{
    if (pIndice < 0 || pIndice >= static_cast<int>(csContasReceber.size()))
        return true;
    TCorrigeParcela p = csContasReceber[pIndice];
    const TCorrigeDocumento* dNovo = DocumentoPorDescricao(pDescricao);
    if (!dNovo || Trim(dNovo->CODIGO) == vRece01_TipoDoc_OldValue)
        return true;
    const TCorrigeDocumento* dVelho = Documento(vRece01_TipoDoc_OldValue);
    if (!dNovo->UsavelEmVendas())
        pRecusa = Corrige_Recusa("Não é possível mudar para o \"" + dNovo->DESCRICAO +
                             "\", não está ativo ou habilitado para essa operação!",
                         500, TCorrigeCampo::DocParcela);
    else if (dNovo->Travado())
        pRecusa = Corrige_Recusa("Não é possível mudar para o \"" + dNovo->DESCRICAO + "\"", 500, TCorrigeCampo::DocParcela);
    else if (dVelho && dVelho->Travado())
        pRecusa = Corrige_Recusa("Não é possível modificar o \"" + dVelho->DESCRICAO + "\", para outra forma de pagamento!",
                         500, TCorrigeCampo::DocParcela);
    else {
        // Only the description is set; the post derives the rest and may also move the due date.
        p.DESCRICAO = dNovo->DESCRICAO;
        return csContasReceberBeforePost(pIndice, p, false, pRecusa);
    }
    return false;
}

// Appends an instalment and returns its index in pNovo, -1 when none was added. It returns false
// without a message if no sale is loaded or the instalments already cover the total; the limit of
// the condition does give one.
bool TCorrigeContas::Rece01Incluir(int& pNovo, TCorrigeRecusa& pRecusa)
{
    pNovo = -1;
    if (!Carregado)
        return false;
    // Closes gaps in the numbers first, so the next free number is the one after the last row.
    Rece01Renumerar();
    if (TotalParcelas >= TotalPedido)
        return false;
    const int n = static_cast<int>(csContasReceber.size());
    // With a maximum of 3 and three rows present, 3 + 1 exceeds it and the addition is refused.
    if (n + 1 > vCond01Pagto) {
        pRecusa = Corrige_Recusa("O numero máximo de parcelas é " + Currency(vCond01Pagto).Formatar(0) + " para essa venda",
                         500, TCorrigeCampo::Parcelas);
        return false;
    }
    TCorrigeParcela p;
    p.PEDIDO = CSPEDI01.PEDIDO;
    p.BANCO = "001";
    p.CODCLIE = CodClie;
    p.DATA = Data;
    // Starts at the sale date, so the first instalment has a base as well. The new one falls due
    // 30 days after the latest due date: with the last on 9 April it is set to 9 May. The post may
    // still change that for TP_DOC 3.
    TDateTime ultimo = Data;
    int maior = 0;
    for (const auto& r : csContasReceber) {
        ultimo = std::max(ultimo, r.DTA_VENCI);
        maior = std::max(maior, StrToIntDef(Trim(r.PARCELA), 0));
    }
    p.DTA_VENCI = ultimo + 30;
    p.LOJA = vTmpLoja;
    p.PARCELA = Corrige_Parcela3(maior + 1);
    // The type comes from the header; if its code is unknown the description stays unset, and
    // GravarValidar asks for one.
    if (const TCorrigeDocumento* d = Documento(CSPEDI01.TPG)) {
        p.DESCRICAO = d->DESCRICAO;
        p.TIPODOC = d->CODIGO;
    }
    // No value is assigned to the new row here; the user has to enter it, since GravarValidar
    // refuses a zero instalment when the order total is above zero.
    if (!csContasReceberBeforePost(n, p, false, pRecusa))
        return false;
    pNovo = n;
    return true;
}

// Removes an unpaid instalment and closes the gap: without 002, the former 003 becomes 002.
// Returns false and changes nothing for an index outside the list or a paid row.
bool TCorrigeContas::Rece01Apagar(int pIndice)
{
    if (pIndice < 0 || pIndice >= static_cast<int>(csContasReceber.size()))
        return false;
    // A settled instalment stays: its settlement refers to it by number.
    if (csContasReceber[pIndice].Paga())
        return false;
    // Must be done before the erase, while the row can still be read.
    TotalParcelas -= csContasReceber[pIndice].VL_DEVI;
    csContasReceber.erase(csContasReceber.begin() + pIndice);
    // A deletion is a change of the instalments even where no number moves.
    ++vRece01_ChangeCount;
    Rece01Renumerar();
    return true;
}

// Numbers the rows 001, 002 and so on by their position. Only rows whose number differs are
// posted, so calling it on a list already in order does not raise the change count.
void TCorrigeContas::Rece01Renumerar()
{
    for (int i = 0; i < static_cast<int>(csContasReceber.size()); ++i) {
        const std::string numero = Corrige_Parcela3(i + 1);
        if (csContasReceber[i].PARCELA != numero) {
            TCorrigeParcela p = csContasReceber[i];
            p.PARCELA = numero;
            TCorrigeRecusa r;
            csContasReceberBeforePost(i, p, false, r);
        }
    }
}

// Swaps an instalment with the one above it and returns its new index. The first row and an index
// outside the list are returned unchanged.
int TCorrigeContas::Rece01SubirParcela(int pIndice)
{
    if (pIndice < 1 || pIndice >= static_cast<int>(csContasReceber.size()))
        return pIndice;
    // The numbers are the key of the query below, so they are brought into sequence before the two
    // are read.
    Rece01Renumerar();
    const std::string p = csContasReceber[pIndice].PARCELA, q = csContasReceber[pIndice - 1].PARCELA;
    std::vector<TCorrigeParcela> copia;
    TIBCQuery aux(m_conexao);
    if (core::Sql_Abrir(aux,
                        "select r.*, t.descricao, c.nome, c.codclie from rece01 r"
                        " left join tipo_doc t on (cast(t.codigo as integer)=cast(r.tipodoc as integer))"
                        " left join clie01 c on (c.codclie = r.codclie)"
                        " where (r.pedido=:PEDIDO) and (r.parcela in (:P, :Q)) order by r.parcela",
                        {{"PEDIDO", Pedido}, {"P", p}, {"Q", q}}, true)) {
        for (; !aux.Eof(); aux.Next()) {
            TCorrigeParcela c = ParcelaDaLinha(aux);
            c.PARCELA = c.PARCELA == p ? q : p;  // through "TMP": P becomes Q's, Q becomes P's
            // Needed because the copies are posted below as edits, where the code is derived from
            // the description; without it the stored transaction type would be cleared.
            // ParcelaGravada still holds the old number, so a received instalment that moved is
            // refused by GravarValidar.
            c.lkTefTipoDaTransacao_Descr = pagamentos::Tef_CartaoTipoDescricao(c.TefTipoDaTransacao);
            copia.push_back(std::move(c));
        }
        aux.Close();
    }
    // Out with both rows, in with the stored copies in the order of their numbers.
    TotalParcelas -= csContasReceber[pIndice].VL_DEVI + csContasReceber[pIndice - 1].VL_DEVI;
    // Erases the row above and the row itself, two in all; the end of the range is exclusive. For
    // index 2 these are the rows at 1 and 2.
    csContasReceber.erase(csContasReceber.begin() + pIndice - 1, csContasReceber.begin() + pIndice + 1);
    std::sort(copia.begin(), copia.end(),
              [](const TCorrigeParcela& a, const TCorrigeParcela& b) { return a.PARCELA < b.PARCELA; });
    // The rows below the pair are set aside, since a post can only append at the end or replace;
    // this way the copies land in the middle.
    std::vector<TCorrigeParcela> resto(csContasReceber.begin() + (pIndice - 1), csContasReceber.end());
    csContasReceber.erase(csContasReceber.begin() + (pIndice - 1), csContasReceber.end());
    for (auto& c : copia) {
        TCorrigeRecusa r;
        csContasReceberBeforePost(static_cast<int>(csContasReceber.size()), c, false, r);
    }
    // Put back directly rather than posted: their values never left TotalParcelas, and a post
    // would add them a second time.
    for (auto& c : resto)
        csContasReceber.push_back(std::move(c));
    return std::max(0, pIndice - 1);
}

// Checks the copies before anything is written and stops at the first refusal, with the field to
// correct. Nothing is changed, so it can be called again after each correction.
bool TCorrigeContas::GravarValidar(TCorrigeRecusa& pRecusa) const
{
    if (csContasReceber.empty()) {
        pRecusa = Corrige_Recusa("Não existe constas a ser alterada!", 350, TCorrigeCampo::Pedido);
        return false;
    }
    // An exact comparison of the two running totals; a difference of one cent is enough to refuse.
    if (TotalPedido != TotalParcelas) {
        pRecusa = Corrige_Recusa("Valor das parcelas diferente do total do pedido!");
        return false;
    }
    for (int i = 0; i < static_cast<int>(csContasReceber.size()); ++i) {
        const TCorrigeParcela& p = csContasReceber[i];
        // Each row must carry the number of its position, so the third row must be 3. Blanks and
        // leading zeros do not matter; text that is no number counts as 0 and fails.
        if (StrToIntDef(Trim(p.PARCELA), 0) != i + 1)
            pRecusa = Corrige_Recusa("As parcelas tem que seguir a sequencia! exp. 1, 2, 3...", 350);
        else if (Trim(p.DESCRICAO).empty())
            pRecusa = Corrige_Recusa("Escolha o Tipo de Documento!", 350, TCorrigeCampo::DocParcela);
        else if (p.DTA_VENCI == 0)
            pRecusa = Corrige_Recusa("Digite o Vencimento!", 250, TCorrigeCampo::Vencimento);
        else if (Trim(p.PARCELA).empty())
            pRecusa = Corrige_Recusa("Digite a Parcela!", 250);
        else if (TotalPedido > Currency() && p.VL_DEVI == Currency())
            pRecusa = Corrige_Recusa("Digite o Valor!", 250, TCorrigeCampo::Valor);
        else
            continue;
        return false;
    }
    // Instalments are written by number: a received one must keep the number it was stored under.
    for (const TCorrigeParcela& p : csContasReceber)
        if (p.Paga() && !p.ParcelaGravada.empty() && p.ParcelaGravada != p.PARCELA) {
            // Example: stored as 003 and received, it becomes 002 once the unpaid 002 is deleted.
            // Writing it would put the payment under another number. A row added on the screen has
            // no stored number and is not tested.
            pRecusa = Corrige_Recusa("A parcela " + p.ParcelaGravada + " já foi recebida e não pode mudar de número (agora " +
                             p.PARCELA + "), verifique!");
            return false;
        }
    return true;
}

// Writes customer, operator and user to the existing order. The customer goes in here in any case,
// while Pedi01Gravar names it only when it changed. Uses the query of the open transaction, so it
// is kept or lost with the rest of the save.
bool TCorrigeContas::Pedi01ClienteOperadorGravar(TIBCQuery& q, const std::string& pCodClie)
{
    return core::Sql_Executar(q,
                              "update PEDI01 set codforn=:CODFORN, OPERADOR=:OPERADOR, CODUSR_UPDATE=:USR"
                              " where pedido=:PEDIDO",
                              {{"CODFORN", pCodClie},
                               {"OPERADOR", CSPEDI01.OPERADOR},
                               {"USR", shell::vCodUsr},
                               {"PEDIDO", CSPEDI01.PEDIDO}},
                              false, true);
}

// Writes the whole header, matched by order number, and then enrols the customer in the chosen
// campaign.
bool TCorrigeContas::Pedi01Gravar(TIBCQuery& q, const std::string& pCodClie)
{
    // The selected row gives the campaign; the "none" row has Id -1, which is stored as null
    // below.
    vCliePromoId = cdsClie01Promo_TipoM.empty() ? -1 : cdsClie01Promo_TipoM[CampanhaAtual].Id;
    const TCorrigeCabecalho& c = CSPEDI01;
    // The customer column is part of the statement only when it differs from the loaded one. The
    // same flag governs the column, its placeholder and the parameter added further down; the
    // three must stay together.
    const bool comCliente = pCodClie != CodClie;
    const std::string sql = std::string("update or insert into Pedi01 (Pedido, Loja, Vendedor") +
                            (comCliente ? ", CodForn" : "") +
                            ", NumNota, CliePromoId, Condicao, Tpg, Operador, Data, Cpf, Bruto, Desconto,"
                            " CODUSR_UPDATE) values (:PEDIDO, :LOJA, :VENDEDOR" +
                            (comCliente ? ", :CODFORN" : "") +
                            ", :NUMNOTA, :CLIEPROMOID, :CONDICAO, :TPG, :OPERADOR, :DATA, :CPF, :BRUTO, :DESCONTO,"
                            " :USR) matching (Pedido)";
    core::TSqlParametros par = {
        {"PEDIDO", c.PEDIDO},
        {"LOJA", vTmpLoja},
        {"VENDEDOR", c.VENDEDOR},
        {"NUMNOTA", Trim(c.NUMNOTA).empty() ? TValor::Null() : TValor(c.NUMNOTA)},
        {"CLIEPROMOID", vCliePromoId == -1 ? TValor::Null() : TValor(vCliePromoId)},
        {"CONDICAO", c.CONDICAO},
        {"TPG", c.TPG},
        {"OPERADOR", c.OPERADOR},
        {"DATA", TValor::Data(std::floor(c.DATA))},
        {"CPF", Corrige_HoraTexto(c.Hora)},
        {"BRUTO", c.BRUTO},
        {"DESCONTO", c.DESCONTO},
        {"USR", shell::vCodUsr},
    };
    if (comCliente)
        par.push_back({"CODFORN", pCodClie});
    if (!core::Sql_Executar(q, sql, par, false, true))
        return false;
    return CampanhaParticipanteGravar(q, pCodClie, vCliePromoId);
}

// Makes the customer a participant of the campaign unless he already is. No campaign, a campaign
// that is not found and an existing participation all count as success; false means a statement
// failed. The query is closed between steps because the same one serves them all.
bool TCorrigeContas::CampanhaParticipanteGravar(TIBCQuery& q, const std::string& pCodClie, int pCampanha)
{
    if (pCampanha == -1)
        return true;
    if (!core::Sql_Abrir(q, "select cp.Id from Clie01_Promo cp where (cp.Id=:ID)", {{"ID", pCampanha}}))
        return false;
    const bool existe = !q.Eof();
    q.Close();
    if (!existe)
        return true;
    if (!core::Sql_Abrir(q, "select PromoId, CodClie from Clie01_PromoPartic where (PromoId=:ID) and (CodClie=:CODCLIE)",
                         {{"ID", pCampanha}, {"CODCLIE", pCodClie}}))
        return false;
    const bool participa = !q.Eof();
    q.Close();
    if (participa)
        return true;
    return core::Sql_Executar(q,
                              "insert into Clie01_PromoPartic (PromoId, CodClie, Data_Cad, Cod_Usr)"
                              " values (:ID, :CODCLIE, :DATA, :USR)",
                              {{"ID", pCampanha},
                               {"CODCLIE", pCodClie},
                               {"DATA", TValor::Data(std::floor(shell::vDataHoje))},
                               {"USR", shell::vCodUsr}},
                              false, true);
}

// Writes the instalments when at least one was changed, then brings the customer of the sale's
// rows into line. Without changes only that last update runs.
bool TCorrigeContas::Rece01Gravar(TIBCQuery& q, const std::string& pCodClie, TCorrigeRecusa& pRecusa)
{
    if (vRece01_ChangeCount >= 1) {
        // Comes before the first write; a refusal here ends the save through pRecusa.
        if (!CorrigeContas_RecebidasConferir(q, *this, pRecusa))
            return false;
        for (TCorrigeParcela& p : csContasReceber) {
            // Takes the code from the description once more, so what is stored matches what the
            // list shows.
            if (const TCorrigeDocumento* d = DocumentoPorDescricao(p.DESCRICAO))
                p.TIPODOC = d->CODIGO;
            // Type "1" may not fall due after today. Both sides are cut to whole days, so a due
            // time later today still passes.
            if (Trim(p.TIPODOC) == "1" && std::floor(p.DTA_VENCI) > std::floor(Date())) {
                pRecusa = Corrige_Recusa("A condição a vista deve ter no maximo a data de hoje", 500, TCorrigeCampo::Vencimento);
                return false;
            }
            // Month and two-digit year of the due date: 9 April 2026 gives "0426".
            const TDataPartes v = DecodeDate(p.DTA_VENCI);
            char amrefe[8];
            std::snprintf(amrefe, sizeof amrefe, "%02d%02d", v.mes, v.ano % 100);
            // Decides the payment columns: a paid row keeps its date and amount, any other is
            // written with a null date and zero.
            const bool paga = p.Paga();
            // Matched by order and number, so a row takes over whatever is stored under its
            // number. That is why received instalments must not change number.
            if (!core::Sql_Executar(
                    q,
                    "update or insert into Rece01 (Pedido, Parcela, Banco, CodClie, Loja, tipodoc, TefNomeAdquirente,"
                    " TefNomeBandeiraCartao, TefTipoDaTransacao, documento, RETORNO30, Data, Dta_Venci, vl_devi,"
                    " Dta_Pagto, Vl_Pago, amrefe, Usuario_Incl) values (:PEDIDO, :PARCELA, :BANCO, :CODCLIE, :LOJA,"
                    " :TIPODOC, :ADQ, :BANDEIRA, :TIPOTRANS, :DOCUMENTO, :RETORNO30, :DATA, :DTA_VENCI, :VL_DEVI,"
                    " :DTA_PAGTO, :VL_PAGO, :AMREFE, :USR) matching (Pedido, Parcela)",
                    {{"PEDIDO", CSPEDI01.PEDIDO},
                     {"PARCELA", p.PARCELA},
                     {"BANCO", CSPEDI01.BANCO},
                     {"CODCLIE", pCodClie},
                     {"LOJA", vTmpLoja},
                     {"TIPODOC", p.TIPODOC},
                     {"ADQ", p.TefNomeAdquirente},
                     {"BANDEIRA", p.TefNomeBandeiraCartao},
                     {"TIPOTRANS", p.TefTipoDaTransacao},
                     {"DOCUMENTO", UpperCase(p.DOCUMENTO)},
                     {"RETORNO30", UpperCase(p.RETORNO30)},
                     {"DATA", TValor::Data(std::floor(Data))},
                     {"DTA_VENCI", TValor::Data(std::floor(p.DTA_VENCI))},
                     {"VL_DEVI", p.VL_DEVI},
                     {"DTA_PAGTO", paga && p.DTA_PAGTO != 0 ? TValor::Data(p.DTA_PAGTO) : TValor::Null()},
                     {"VL_PAGO", paga ? p.VL_PAGO : Currency()},
                     {"AMREFE", std::string(amrefe)},
                     {"USR", shell::vCodUsr}},
                    false, true))
                return false;
        }
        // After three instalments became two, 001 and 002 have been overwritten but the old 003 is
        // still in the table; this takes it out.
        if (!Rece01RemoverSobras(q))
            return false;
    }
    // Runs even without changed instalments, because the customer alone may have been corrected.
    // Rows that already have the right code are not touched.
    return core::Sql_Executar(q,
                              "update rece01 r set r.codclie=:CODCLIE where (r.pedido=:PEDIDO) and (r.codclie<>:CODCLIE)",
                              {{"CODCLIE", pCodClie}, {"PEDIDO", CSPEDI01.PEDIDO}}, false, true);
}

// The unpaid instalments of the sale whose numbers are no longer on the screen: gone, their history marked.
bool TCorrigeContas::Rece01RemoverSobras(TIBCQuery& q)
{
    // A null VL_PAGO counts as zero, so never-paid rows are included and received ones are left
    // out.
    if (!core::Sql_Abrir(q, "select PARCELA from RECE01 where (PEDIDO=:PEDIDO) and (coalesce(VL_PAGO, 0) = 0)",
                         {{"PEDIDO", CSPEDI01.PEDIDO}}, true))
        return false;
    std::vector<std::string> sobras;
    for (; !q.Eof(); q.Next()) {
        const std::string n = Corrige_Texto(q, "PARCELA");
        if (std::none_of(csContasReceber.begin(), csContasReceber.end(),
                         [&](const TCorrigeParcela& p) { return p.PARCELA == n; }))
            sobras.push_back(n);
    }
    q.Close();
    // Taken once, so that all rows removed by one save carry the same date and time.
    const TDateTime agora = Now();
    for (const std::string& n : sobras) {
        // The delete takes only the key; the history update takes the same key plus the stamp. The
        // delete tests VL_PAGO again, so a row that has meanwhile received a payment is not
        // deleted. The update is limited to copies without a user, which leaves the stamps of
        // earlier deletions alone.
        const core::TSqlParametros chave = {{"PEDIDO", CSPEDI01.PEDIDO}, {"PARCELA", n}};
        core::TSqlParametros marca = chave;
        marca.push_back({"DATA", TValor::Data(std::floor(agora))});
        marca.push_back({"HORA", Corrige_HoraTexto(agora)});
        marca.push_back({"USR", std::to_string(shell::vCodUsr)});
        // The delete leaves its copy in the history (a rule of the database), stamped here.
        if (!core::Sql_Executar(q,
                                "delete from RECE01 where (PEDIDO=:PEDIDO) and (PARCELA=:PARCELA)"
                                " and (coalesce(VL_PAGO, 0) = 0)",
                                chave, false, true) ||
            !core::Sql_Executar(q,
                                "update HISTORICO_RECE01 set DATA_EXCLUSAO=:DATA, HORA_EXCLUSAO=:HORA,"
                                " USUARIO_EXCLUSAO=:USR where (PEDIDO=:PEDIDO) and (PARCELA=:PARCELA)"
                                " and (USUARIO_EXCLUSAO is null)",
                                marca, false, true))
            return false;
    }
    return true;
}

// After a lost commit answer: the header as this save wrote it, and the instalments as on the screen.
bool TCorrigeContas::GravacaoConferida(const std::string& pCodClie)
{
    TIBCQuery q(m_conexao);
    if (!core::Sql_Abrir(q, "select CODFORN, VENDEDOR, OPERADOR, CONDICAO, TPG, DESCONTO, CPF, CODUSR_UPDATE"
                            " from PEDI01 where PEDIDO=:PEDIDO",
                         {{"PEDIDO", CSPEDI01.PEDIDO}}))
        return false;
    if (q.Eof())
        return false;
    const TCorrigeCabecalho& c = CSPEDI01;
    // Compares what Pedi01Gravar has just written, including the time text and the user who saved.
    // One difference means the save is not taken as done.
    bool igual = Corrige_Texto(q, "CODFORN") == pCodClie && Corrige_Texto(q, "VENDEDOR") == c.VENDEDOR &&
                 Corrige_Texto(q, "OPERADOR") == c.OPERADOR && Corrige_Texto(q, "CONDICAO") == c.CONDICAO &&
                 Corrige_Texto(q, "TPG") == c.TPG && q.FieldByName("DESCONTO").AsCurrency() == c.DESCONTO &&
                 Corrige_Texto(q, "CPF") == Corrige_HoraTexto(c.Hora) && q.FieldByName("CODUSR_UPDATE").AsInteger() == shell::vCodUsr;
    q.Close();
    // If the header differs the answer is no; if no instalment was changed, the header alone is
    // enough proof.
    if (!igual || vRece01_ChangeCount < 1)
        return igual;
    if (!core::Sql_Abrir(q, "select PARCELA, VL_DEVI, DTA_VENCI from RECE01 where PEDIDO=:PEDIDO order by PARCELA",
                         {{"PEDIDO", CSPEDI01.PEDIDO}}, true))
        return false;
    // Walks the stored rows and the list side by side in number order. A surplus stored row fails
    // the size test inside the loop, a missing one shows in the final comparison: two stored
    // against three on the screen ends with i at 2.
    size_t i = 0;
    for (; !q.Eof() && igual; q.Next(), ++i)
        igual = i < csContasReceber.size() && Corrige_Texto(q, "PARCELA") == csContasReceber[i].PARCELA &&
                q.FieldByName("VL_DEVI").AsCurrency() == csContasReceber[i].VL_DEVI &&
                std::floor(q.FieldByName("DTA_VENCI").AsDateTime()) == std::floor(csContasReceber[i].DTA_VENCI);
    return igual && i == csContasReceber.size();
}

// Validates, writes header and instalments in one transaction and commits. The copies are marked
// as saved only after that, so after a failure the user can correct and try again with the changes
// still counted. False may come with an empty refusal, when a step failed without giving a
// message.
bool TCorrigeContas::Gravar(TIBCTransaction& pVenda, TCorrigeRecusa& pRecusa)
{
    pRecusa = {};
    if (!GravarValidar(pRecusa))
        return false;
    const std::string codClie = CSPEDI01.CodFornNew;
    // The instalments go out in number order, which is also the order GravacaoConferida reads them
    // back in.
    std::sort(csContasReceber.begin(), csContasReceber.end(),
              [](const TCorrigeParcela& a, const TCorrigeParcela& b) { return a.PARCELA < b.PARCELA; });
    {
        core::TTransacaoEscopo t(pVenda, core::Retendo);
        if (!t.Iniciada())
            return false;
        TIBCQuery& q = t.Query();
        // The short-circuit keeps the order and stops at the first failure, leaving the scope
        // without a commit.
        if (!Pedi01ClienteOperadorGravar(q, codClie) || !Pedi01Gravar(q, codClie) ||
            !Rece01Gravar(q, codClie, pRecusa))
            return false;
        try {
            if (!t.Confirmar())
                return false;
        } catch (const EDatabaseError& e) {
            // An uncertain result means the commit may have gone through although its answer was
            // lost. Then the database is read back, and if it holds this save the method goes on
            // as after a normal commit. Any other database error is translated and returned.
            if (!(e.ResultadoIncerto() && GravacaoConferida(codClie))) {
                pRecusa = TCorrigeRecusa{.Mensagem = core::Erro_Traduzir(e.what()), .Erro = true};
                return false;
            }
        }
    }
    // The stored numbers are now those on the screen. Without this, a further save of the same
    // sale would compare received instalments with numbers that are out of date.
    for (TCorrigeParcela& p : csContasReceber)
        p.ParcelaGravada = p.PARCELA;
    // The saved customer becomes the loaded one, so a second save treats it as unchanged; with the
    // count at zero that save leaves the instalments alone until the next edit.
    CodClie = codClie;
    CSPEDI01.CodForn = codClie;
    vRece01_ChangeCount = 0;
    return true;
}

} // namespace financeiro
