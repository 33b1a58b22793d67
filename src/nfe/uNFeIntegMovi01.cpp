// uNFeIntegMovi01.cpp
#include "nfe/uNFeIntegMovi01.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "nfe/uNFeServico.h"
#include "nfe/uMovi01Calc.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include <algorithm>
#include <vector>

namespace nfe {

using namespace shell;

namespace {

// One text for three cases: no order header, no items, and an update that found its row gone.
constexpr const char* cMsgSemItens = "Não foi possível encontrar iten para esse pedido!";

// Exact comparison, capitals and accents included, which is why the recipient's group is put in
// capitals without accents before it gets here.
bool EmMovi01(const std::string& v, std::initializer_list<const char*> lista)
{
    return std::any_of(lista.begin(), lista.end(), [&](const char* c) { return v == c; });
}

// The code after its origin digit.
std::string Situacao(const std::string& pCst) { return pCst.size() > 1 ? pCst.substr(1) : std::string(); }
// An empty code gives an empty origin, as substr at position 0 is valid on an empty string.
std::string Origem(const std::string& pCst) { return pCst.substr(0, 1); }

// The store's tax regime by its index. In this code 1 leads to the CSOSN paths and 3 is the regime
// whose sales get PIS and COFINS figures.
int RegimeMovi01(const std::string& pLoja) { return vLojaPar_RegimeTributario[size_t(Loja_Indice(pLoja))]; }

// The header of the order: its values and the recipient's.
const char* const cSqlCabecalho =
    "select p.BRUTO, p.DESCONTO, p.CODAREA, p.LOJA, p.NF,\r\n"
    "  (select coalesce(sum(t.QTDADE * t.PRECO), 0) from MOVI01 t\r\n"
    "    where t.PEDIDO = p.PEDIDO and t.TIPO = '5') as DESCONTO_TROCA,\r\n"
    "  (select first 1 n.NUMERO from NOTA01 n\r\n"
    "    where n.PEDIDO = p.PEDIDO and n.MODELO = '65' and n.MOTIVO is null) as NFCE_NUMERO,\r\n"
    "  c.CGC, c.INSCR, c.OBS7VUZEL, u.UF as UF_DEST, g.GCLI\r\n"
    "from PEDI01 p\r\n"
    "left join CLIE01 c on c.CODCLIE = p.CODFORN\r\n"
    "left join GCLI01 g on g.CODGCLI = c.CODGCLI\r\n"
    "left join CAD_UF u on u.UF_COD_IBGE = c.COD_UF\r\n"
    "where p.PEDIDO = :PEDIDO and p.TIPO = :TIPO";

// The sold items of the order with their product's tax data; the rate column by :INTERNA (1: PRODICM).
const char* const cSqlItensMovi01 =
    "select m.PEDIDO, m.LOJA, m.TIPO, m.NROITEM, m.CODPROD, m.NUMERO, m.CFOP, m.CST, m.PRECO, m.QTDADE,\r\n"
    "  pr.NCM, pr.ICM_RECUCAO, pr.SIT_TRIB,\r\n"
    "  iif(:INTERNA = 1, pr.PRODICM, pr.ICMI) as ICMS\r\n"
    "from MOVI01 m\r\n"
    "join PROD01 pr on pr.CODPROD = m.CODPROD\r\n"
    "where m.PEDIDO = :PEDIDO and m.TIPO = :TIPO\r\n"
    "order by m.PEDIDO, m.LOJA, m.CODPROD, m.NUMERO, m.NROITEM";

// One MOVI01 row copied out of the query, so the query can be closed before the updates begin. The
// key fields are kept untrimmed and NroItem as the raw value read, because they go back into the
// WHERE of the update.
struct TItem {
    std::string Pedido, Loja, Tipo, CodProd, Numero, Cfop, Ncm, SitTrib;
    TValor NroItem;
    double Preco = 0, Qtdade = 0, IcmRecucao = 0, Icms = 0;
};

std::string Texto(TDataSet& q, const char* c) { return q.FieldByName(c).AsString(); }
double RealMovi01(TDataSet& q, const char* c) { return q.FieldByName(c).AsFloat(); }

} // namespace

// A chain of rules where the first return wins, so their order is part of the result. The
// recipient abroad comes first, then the origin digit, the translation to the store's regime, the
// cases of area, group and registration, and last the corrections by place and document.
std::string NFeInteg_Movi01Cst(const TNFeIntegMovi01Cst& c)
{
    std::string cst = c.Cst;
    const bool simples = RegimeMovi01(c.Loja) == 1;
    if (c.UfDest == "EX")
        return simples ? "0300" : "041";
    // The origin digit follows the rate: 4 % is the rate of imported goods.
    if (cst == "000" && c.Aliquota == 4)
        cst = "100";
    else if (cst == "100" && c.Aliquota != 4)
        cst = "000";
    // The translation comes before the situation is tested, since the rules below look at the
    // store's own kind of code. An empty code is not translated, and without DmPedido the code
    // goes on as it is.
    if (!cst.empty()) {
        cst = simples && DmPedido ? DmPedido->CstToCsosn(cst, c.Isento, c.Loja, c.RegimeDest)
              : DmPedido          ? DmPedido->CsosnToCst(cst, c.Loja)
                                  : cst;
    }
    // Taken after the translation, so the codes composed below carry the origin digit as corrected
    // by the rate.
    const std::string o = Origem(cst);
    if (c.Area == "993")
        return "040";
    if (c.Grupo == "ORGAO PUBLICO")
        return o + "20";
    // A three-digit code is origin plus two digits: "010" for an ISENTO recipient becomes "060". A
    // CSOSN such as "0500" has three digits after its origin, so it does not match these two-digit
    // tests.
    if (c.Isento && Situacao(cst) == "10")
        return o + "60";
    // A recipient with a CNPJ and a registration of its own keeps "060" inside the state; outside
    // it the same code becomes "010".
    if (c.TemDocumento && !c.Isento && EmMovi01(Situacao(cst), {"60", "10"}))
        return c.Local ? cst : o + "10";
    // A store without base reduction cannot use situation 20: "020" turns into "000" and then goes
    // through the tests below as such.
    if (!vLojaPar_ReducaoDeBaseDeCalculo[size_t(Loja_Indice(c.Loja))] && Situacao(cst) == "20")
        cst = o + "00";
    // Length tells the two tables apart: four characters are origin plus CSOSN, three are origin
    // plus CST.
    if (cst.size() == 4) {
        if (c.Local && cst == "0202" &&
            (EmMovi01(c.Grupo, {"CONSTRUTORA", "PRODUTOR RURAL", "PESSOA FISICA"}) || !c.TemDocumento))
            cst = "0101";
    } else if (cst == "100") {
        if (c.Local)
            cst = "000";
    } else if (cst.size() == 3) {
        // Out of the state, a three-digit code that reaches this point becomes "000" unless its
        // situation is 40. Inside, only a reduced base without a CNPJ changes: "120" gives "100".
        if (cst != "000" && Situacao(cst) != "40" && !c.Local)
            cst = "000";
        else if (!c.TemDocumento && Situacao(cst) == "20")
            cst = o + "00";
    }
    // Placed last because it overrides whatever the rules above chose, for Simples stores of this
    // profile.
    if (Empresa_Perfil("ZKX") && simples && vEmpresa.find("ZOFRE") == std::string::npos)
        cst = c.Aliquota == 0.01 ? "0500" : "0102";
    return cst;
}

// Reads the header, then the items, then works out and writes one row after another. The figures
// depend on one another in this order: code, reduction factor, base, ICMS, ST, PIS and COFINS.
bool NFeInteg_Movi01ImpostosGravar(TForm* pForm, const std::string& pPedido, const std::string& pTipo)
{
    if (pTipo != "1") {
        NFeMensagens().Informacao(pForm, "Função não programada!", core::cCaixaPadrao);
        return false;
    }
    TFDConnection& conexao = core::SqlFD_ConexaoPrincipal();
    core::TSqlFDTransacaoLocal tr(conexao);
    core::TSqlFDQueryLocal q(conexao, &*tr);
    core::TSqlFDQueryLocal exec(conexao, &*tr);
    // A step of its own transaction: rolled back with retention on every way out but the commit.
    core::TTransacaoEscopo t(*tr, core::Retendo);
    // Called before each message as well, so the transaction is not left open while the user
    // reads.
    const auto desfazer = [&] { t.Desfazer(); };
    try {
        // 1. The header.
        if (!core::SqlFD_Abrir(*q, cSqlCabecalho, {{"PEDIDO", TValor(pPedido)}, {"TIPO", TValor(pTipo)}}, true) ||
            q->Eof()) {
            q->Close();
            desfazer();
            NFeMensagens().Informacao(pForm, cMsgSemItens, core::cCaixaPadrao);
            return false;
        }
        const Currency bruto = Currency::DeDouble(RealMovi01(*q, "BRUTO"));
        const Currency desconto = Currency::DeDouble(RealMovi01(*q, "DESCONTO"));
        // Goods taken in exchange (the order's rows of kind 5) count as discount: a discount of
        // 10.00 and an exchange of 25.00 give 35.00 to share among the items.
        const Currency descontoTotal = desconto + Currency::DeDouble(core::Arredonda(RealMovi01(*q, "DESCONTO_TROCA"), 4));
        const std::string area = Trim(Texto(*q, "CODAREA"));
        const std::string loja = Trim(Texto(*q, "LOJA"));
        // Only its presence matters: an order that already has a note or an NFC-e takes the
        // internal rate column in the items query, even for a recipient of another state.
        std::string documento = Trim(Texto(*q, "NF"));
        if (documento.empty())
            documento = Trim(Texto(*q, "NFCE_NUMERO"));
        const std::string cnpjDest = Trim(Texto(*q, "CGC"));
        const bool isento = Trim(Texto(*q, "INSCR")) == "ISENTO";
        const std::string ufDest = Trim(Texto(*q, "UF_DEST"));
        const std::string regimeDest = Trim(Texto(*q, "OBS7VUZEL"));
        const std::string grupo = UpperCase(Trim(core::RemoveAcentos(Texto(*q, "GCLI"))));
        q->Close();
        const size_t iLoja = size_t(Loja_Indice(loja));
        const std::string ufLoja = vLoja01_UF[iLoja];
        const bool local = ufLoja == ufDest;

        // 2. The items.
        std::vector<TItem> itens;
        if (core::SqlFD_Abrir(*q, cSqlItensMovi01,
                              {{"PEDIDO", TValor(pPedido)}, {"TIPO", TValor(pTipo)},
                               {"INTERNA", TValor(local || !documento.empty() ? 1 : 0)}},
                              true))
            for (; !q->Eof(); q->Next()) {
                TItem it;
                it.Pedido = Texto(*q, "PEDIDO");
                it.Loja = Texto(*q, "LOJA");
                it.Tipo = Texto(*q, "TIPO");
                it.NroItem = q->FieldByName("NROITEM").Value();
                it.CodProd = Texto(*q, "CODPROD");
                it.Numero = Texto(*q, "NUMERO");
                it.Cfop = Trim(Texto(*q, "CFOP"));
                it.Ncm = Trim(Texto(*q, "NCM"));
                it.SitTrib = Trim(Texto(*q, "SIT_TRIB"));
                it.Preco = RealMovi01(*q, "PRECO");
                it.Qtdade = RealMovi01(*q, "QTDADE");
                it.IcmRecucao = RealMovi01(*q, "ICM_RECUCAO");
                it.Icms = RealMovi01(*q, "ICMS");
                itens.push_back(std::move(it));
            }
        q->Close();
        // A failed read also ends here, as it leaves the list empty.
        if (itens.empty()) {
            desfazer();
            NFeMensagens().Informacao(pForm, cMsgSemItens, core::cCaixaPadrao);
            return false;
        }

        // 3. The discount shares: each the item's part of the gross total (exact, then to cents; none below 0), the
        // last one what the others left.
        // The item's value: quantity x price, rounded or cut to cents as the store multiplies.
        const auto preco4 = [](const TItem& it) { return Currency::DeDouble(core::Arredonda(it.Preco, 4)); };
        // Worked out for all items first, because the shares need each total. With 1 unit at 2.347
        // the total is 2.35 when the store rounds and 2.34 when it cuts.
        std::vector<Currency> totais;
        for (const TItem& it : itens)
            totais.push_back(core::MultiplicaCurr(preco4(it), it.Qtdade, 2, !core::vArredondarMultiplicacao));
        // With 10.00 over three items of 100.00 in a gross of 300.00, the first two get 3.33 and
        // the last 3.34, so the shares add up to the discount.
        const std::vector<Currency> descontos = core::Valor_Ratear(
            descontoTotal, std::vector<Currency>(itens.size()), true, [&](size_t i, Currency bruta) {
                const Currency v = i + 1 == itens.size() ? core::ArredondaCurr(bruta, 2)
                                                         : core::ProporcaoCurr(descontoTotal, totais[i], bruto, 2);
                return std::max(v, Currency());
            });

        for (size_t i = 0; i < itens.size(); ++i) {
            const TItem& it = itens[i];
            const Currency preco = preco4(it);
            const Currency total = totais[i];
            // ICMS rate.
            Currency aliquota;
            // This profile has fixed interstate rates: 7 for the listed states when the area is
            // 999, otherwise 12. Inside the state 17 is handed over as the starting rate for the
            // NCM.
            if (Empresa_Perfil("WZK")) {
                if (ufLoja != ufDest)
                    aliquota = Currency(EmMovi01(ufDest, {"MG", "PR", "RS", "RJ", "SP", "SC"}) && area == "999" ? 7 : 12);
                else
                    aliquota = DmPedido->IcmsNovo(loja, it.Ncm, Currency(17));
            } else
                aliquota = DmPedido->IcmsNovoDF(loja, ufDest, it.Ncm, Currency::DeDouble(it.Icms));
            TNFeIntegMovi01Cst caso;
            caso.Cst = it.SitTrib;
            caso.Aliquota = aliquota.ToDouble();
            caso.Isento = isento;
            caso.TemDocumento = !cnpjDest.empty();
            caso.Local = local;
            caso.UfDest = ufDest;
            caso.Area = area;
            caso.RegimeDest = regimeDest;
            caso.Loja = loja;
            caso.Grupo = grupo;
            const std::string cst = NFeInteg_Movi01Cst(caso);
            const Currency fator = Movi01Calc_IcmsFatorReducao(cst, Currency::DeDouble(it.IcmRecucao), aliquota);
            const Currency vlBc = Movi01Calc_IcmsBaseDeduzida(cst, preco, it.Qtdade, fator, descontos[i]);
            // Base times rate over 100, kept to four decimals: 200.00 at 18 gives 36.0000.
            const Currency vlIcms = core::ProporcaoCurr(vlBc, aliquota, Currency(100), 4);
            const Currency mva = Movi01Calc_MvaNcmUf(DMMaster->IBServer, local, it.Ncm, ufLoja);
            const Currency especial = Movi01Calc_MvaCsosn202(regimeDest, local, cst);
            const Currency bcSt = Movi01Calc_IcmsStBase(cst, preco, it.Qtdade, especial, mva, desconto, bruto);
            const double aliqSt = Movi01Calc_AliqIcmsInterna(ufDest);
            // The ST amount is what the ST rate gives over the ST base less the item's own ICMS.
            const Currency vlSt =
                std::max(core::SomaDeProdutosCurr({{bcSt, aliqSt / 100}, {vlIcms, -1}}, 4), Currency());
            // PIS and COFINS of a sale by the regime of the order's store, wherever the station is.
            Currency basePis, aliqPis, vlPis, aliqCofins, vlCofins;
            // Outside this case the five figures stay at zero and are written as zeros, which
            // replaces what an earlier run may have stored.
            if (vLojaPar_RegimeTributario[iLoja] == 3 && Movi01Calc_CfopTipo(it.Cfop) == cCfopVenda) {
                basePis = total;
                // With this store setting the item's ICMS leaves the PIS/COFINS base, so the ICMS
                // has to be known by now.
                if (vLojaPar_FrmVenda_ReducaoBC_PisCofins[iLoja])
                    basePis -= vlIcms;
                aliqPis = Movi01Calc_PisAliquota(loja, it.Ncm, it.Cfop);
                aliqCofins = Movi01Calc_CofinsAliquota(loja, it.Ncm, it.Cfop);
                vlPis = Movi01Calc_PisValor(it.Ncm, it.Cfop, aliqPis, basePis);
                vlCofins = Movi01Calc_CofinsValor(it.Ncm, it.Cfop, aliqCofins, basePis);
            }

            core::TSqlComando cmd;
            cmd.Campo("CST", TValor(cst))
                .Campo("CFOP", TValor(it.Cfop))
                .Campo("VL_BC", TValor(vlBc))
                .Campo("ALIQ_ICMS", TValor(aliquota))
                .Campo("VL_ICMS", TValor(vlIcms))
                .Campo("VL_BC_ICMS_ST", TValor(bcSt))
                .Campo("ALIQ_ST", TValor(Currency::DeDouble(aliqSt)))
                .Campo("VL_ICMS_ST", TValor(vlSt))
                .Campo("VL_BC_PIS_COFINS", TValor(basePis))
                .Campo("ALIQ_PIS", TValor(aliqPis))
                .Campo("VL_PIS", TValor(vlPis))
                .Campo("ALIQ_COFINS", TValor(aliqCofins))
                .Campo("VL_COFINS", TValor(vlCofins));
            // The writers' address of the row: two rows of one product, quantity and price stay apart.
            cmd.Condicao("PEDIDO", TValor(it.Pedido))
                .Condicao("LOJA", TValor(it.Loja))
                .Condicao("TIPO", TValor(it.Tipo))
                .Condicao("NROITEM", it.NroItem)
                .Condicao("CODPROD", TValor(it.CodProd))
                .Condicao("NUMERO", TValor(it.Numero));
            if (!cmd.Executar(*exec, core::TSqlOperacao::Update, "Movi01")) {
                desfazer();
                return false;
            }
            // An update that touches no row is not an SQL error, so it has to be asked for.
            // Leaving here undoes the rows already written.
            if (exec->RowsAffected() == 0) {
                // The row is gone (another station changed the order): nothing of the call stays.
                desfazer();
                NFeMensagens().Informacao(pForm, cMsgSemItens, core::cCaixaPadrao);
                return false;
            }
        }
        // Reached only when the loop ended without a failure, so the sale gets the figures of all
        // its items or keeps the old ones.
        t.Confirmar();
        return true;
    } catch (...) {
        desfazer();
        throw;
    }
}

} // namespace nfe
