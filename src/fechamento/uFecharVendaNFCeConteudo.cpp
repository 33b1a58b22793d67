// uFecharVendaNFCeConteudo.cpp
#include "fechamento/uFecharVendaNFCeConteudo.h"
#include "cadastros/Biblioteca.Classes.Tipo_Doc.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "core/bibliotecaCodigoBarras.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "fechamento/uFecharVendaCupom.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "nfe/uOlhoNoImposto.h"
#include "nfe/uMovi01Calc.h"
#include "nfe/uNFeConversoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "vendas/uFrmVendasProduto.h"
#include <algorithm>

namespace fechamento {

namespace {

Currency NFCeConteudo_Abs(Currency c) { return c < Currency() ? Currency() - c : c; }

// Rounds the double to two decimals before it becomes Currency, so a base or tax worked out
// through a percentage is whole cents when it is summed or stored.
Currency NFCeConteudo_Cent(double v) { return Currency::DeDouble(core::Arredonda(v, 2)); }

} // namespace

// Answers false only when the query did not open. A code with no row in LOJA01 still answers true
// and leaves l as the caller passed it, so the caller has to hand in a fresh structure.
bool NFCe_LojaLer(TIBCQuery& q, const std::string& pLoja, TNFCeLoja& l)
{
    if (!core::Sql_Abrir(q, "select CNPJ, INSCR, RAZAO_SOCIAL, TELEFONE, CEP, ENDERECO, NUMERO, BAIRRO, COD_CIDA, "
                            "CIDADE, UF, OBSECF, COD_UF from LOJA01 where CODLOJA = :LOJA",
                         {{"LOJA", TValor(pLoja)}}))
        return false;
    if (!q.Eof()) {
        auto c = [&](const char* n) { return Trim(q.FieldByName(n).AsString()); };
        // Filled by position: the order here must follow the declaration of TNFCeLoja. The values
        // are all text, so two swapped columns would compile and put, say, the district where the
        // city belongs.
        l = {c("CNPJ"), c("INSCR"), c("RAZAO_SOCIAL"), c("TELEFONE"), c("CEP"), c("ENDERECO"), c("NUMERO"),
             c("BAIRRO"), c("COD_CIDA"), c("CIDADE"), c("UF"), c("OBSECF"), c("COD_UF")};
    }
    q.Close();
    return true;
}

// Only 1 and 2 are told apart; every other value, 0 included, counts as the normal regime. The PIS
// and COFINS step of NFCe_Montar is stricter and wants exactly 3.
dfe::TpcnCRT NFCe_Crt(int pRegime)
{
    if (pRegime == 1)
        return dfe::crtSimplesNacional;
    if (pRegime == 2)
        return dfe::crtSimplesExcessoReceita;
    return dfe::crtRegimeNormal;
}

// Gathers the buyer in two independent decisions: which document identifies him, and whose address
// stands for him. r is reset first, so nothing of an earlier buyer stays when the query fails.
bool NFCe_DestinatarioCarregar(TIBCQuery& q, const TNFCeVenda& v, const TNFCeLoja& loja, TNFCeDestinatario& r)
{
    r = TNFCeDestinatario();
    if (!NFCe_ClienteAbrir(q, v.CodClie))
        return false;
    // A customer code without a row reads as blanks instead of failing: no document, no name and
    // the store's municipality, which NFCe_DestPreencher then turns into an anonymous buyer.
    auto c = [&](const char* n) { return q.Eof() ? std::string() : Trim(q.FieldByName(n).AsString()); };
    r.Nome = c("Nome");
    r.Documento = core::LimpaCnpj(c("Cgc"));
    r.Empresa = !r.Documento.empty();
    if (!r.Empresa) {
        // A CNPJ, when there is one, goes on the document without asking. A CPF needs the consent
        // of CpfIncluir, which gets the net total because the answer may depend on the amount;
        // with no callback set the CPF stays off.
        const std::string cpf = core::LimpaCpf(c("Cpf"));
        if (!cpf.empty() && v.CpfIncluir && v.CpfIncluir(cpf, v.TotalLiquido))
            r.Documento = cpf;
    }
    const std::string uf = c("Uf"), cida = c("Cida"), bairro = c("Bairro"), ende = c("Ende");
    // The address is taken whole or not at all: same UF as the store, ignoring case, and city,
    // district and street all filled. A customer in GO buying from a store in DF, or one with no
    // street, gets the store's UF and city codes instead.
    r.EnderecoDoCliente = SameText(uf, loja.UF) && !uf.empty() && !cida.empty() && !bairro.empty() && !ende.empty();
    if (r.EnderecoDoCliente) {
        r.Cep = core::LimpaCep(c("Cep"));
        r.CodUf = c("Cod_Uf");
        r.CodCida = c("Cod_Cida");
        r.UF = uf;
        r.Cidade = cida;
        r.Bairro = bairro;
        r.Endereco = ende;
    } else {
        r.CodUf = loja.CodUf;
        r.CodCida = loja.CodCida;
        r.UF = loja.UF;
        r.Cidade = loja.Cidade;
    }
    r.Fone = core::LimpaTelefone(c("Tele"), false);
    q.Close();
    return true;
}

// Turns the loaded customer into the document's recipient. True with d untouched is a normal
// result and means an anonymous sale; false means only that the customer could not be read.
bool NFCe_DestPreencher(TIBCQuery& q, const TNFCeVenda& v, const TNFCeLoja& loja, dfe::TDest& d)
{
    TNFCeDestinatario r;
    if (!NFCe_DestinatarioCarregar(q, v, loja, r))
        return false;
    std::string documento = r.Documento;
    // An 11-character document that fails the CPF check is dropped and the sale goes on without a
    // recipient, so a badly typed CPF in the customer's record does not hold up the till.
    if (documento.size() == 11 && !core::CnpjCpfValido(nullptr, documento, false))
        documento.clear();
    if (documento.empty())
        return true;  // an anonymous buyer: no recipient
    if (documento.size() == 14)
        d.CNPJ = documento;
    else
        d.CPF = documento;
    d.xNome = r.Nome;
    d.indIEDest = dfe::inNaoContribuinte;
    dfe::TEndereco& e = d.enderDest;
    e.fone = r.Fone;
    // The store's municipality alone is no address: the layout asks a street of every address it carries.
    d.ComEndereco = r.EnderecoDoCliente;
    if (d.ComEndereco) {
        // A CEP that does not have eight characters after cleaning is left empty rather than sent
        // short.
        e.CEP = r.Cep.size() == 8 ? r.Cep : std::string();
        e.UF = r.UF;
        e.cMun = core::StrParaInteiroPadrao(r.CodCida, 0);
        e.xMun = r.Cidade;
        e.xBairro = r.Bairro;
        e.xLgr = r.Endereco;
        // The query of NFCe_ClienteAbrir reads no house number, so a recipient's address carries
        // "SN" in its place.
        e.nro = "SN";
    }
    return true;
}

// Builds one payment row per instalment, adds the exchange when it counts as a payment, and
// finally fits the rows to the document's total. NFe_Totalizar must have run before, because vNF
// is read at the end.
void NFCe_Pagamentos(const TNFCeVenda& v, const std::vector<TNFCeParcela>& pParcelas, Currency pTroco,
                     dfe::TNFe& pNFe, const TNFCePagamentoRegras& r)
{
    dfe::TPag& pag = pNFe.pag;
    // The document types are opened on first need: the card rows below look up TP_DOC in them to
    // decide whether a card group is written.
    if (shell::DMMaster && !shell::DMMaster->cdsTipo_Doc.Active())
        shell::DMMaster->cdsTipo_DocAbrir();
    Currency troco = pTroco;
    for (const TNFCeParcela& p : pParcelas) {
        dfe::TDetPag d;
        d.tPag = nfe::NFeConv_TipoDocParaFormaPagamento(true, v.Area, p.Descricao, p.Retorno30, p.Vencimento,
                                                         p.TefTipoDaTransacao);
        // A negative result means the conversion found no payment form for this description; the
        // row then goes out as "other" instead of carrying an invalid code.
        if (int(d.tPag) < 0)
            d.tPag = dfe::fpOutro;
        d.xPag = nfe::NFeConv_DescricaoOutros(d.tPag, p.Descricao);
        d.indPag = nfe::NFeConv_AntesDe(d.tPag != dfe::fpDinheiro, p.Vencimento) ? dfe::ipPrazo : dfe::ipVista;
        d.vPag = p.Valor;
        // The change rides on the first cash row only.
        if (d.tPag == dfe::fpDinheiro && troco > Currency()) {
            // The rows have to cover the total plus the change. With an instalment of 80.00 and
            // change of 20.00, the row becomes 100.00 and vTroco 20.00. With TrocoNoValor set the
            // instalment is taken as it is, and adding the change again would count it twice.
            if (!r.TrocoNoValor)
                d.vPag += troco;
            pag.vTroco = troco;
            // Cleared once used, so a second cash row neither grows nor writes the change again.
            troco = Currency();
        }
        if (d.tPag == dfe::fpCartaoCredito || d.tPag == dfe::fpCartaoDebito) {
            int tpDoc = -1;
            if (shell::DMMaster && cadastros::TipoDoc_DescricaoExiste(shell::DMMaster->cdsTipo_Doc, p.Descricao))
                tpDoc = shell::DMMaster->cdsTipo_Doc.FieldByName("TP_DOC").AsInteger();
            d.ComCard = true;
            // TP_DOC decides the card group: 3, 101 and 103 are not integrated, 4 depends on the
            // station's TEF type, and anything else, including the -1 of a description not found,
            // leaves the group out along with brand, authorisation and acquirer.
            if (tpDoc == 3 || tpDoc == 101 || tpDoc == 103)
                d.tpIntegra = dfe::tiPagNaoIntegrado;
            else if (tpDoc == 4)
                d.tpIntegra = shell::vCfg_TIPO_TEF == 2 ? dfe::tiPagNaoIntegrado : dfe::tiPagIntegrado;
            else
                d.ComCard = false;  // not informed
            d.tBand = nfe::NFeConv_BandeiraCartao(p.TefNomeBandeiraCartao, p.Descricao);
            d.ComBandeira = d.ComCard;
            d.cAut = d.ComCard ? Trim(p.Retorno30) : std::string();
            if (d.ComCard)
                nfe::NFeConv_CartaoCredenciadora(d, p.CredenciadoraCnpj);
        }
        pag.detPag.push_back(d);
    }
    // The exchange is a payment only while TROCANODESCONTO is off. When it is on, NFCe_Figuras
    // adds the returned items to the discount instead; the two tests must stay opposite, or the
    // same exchange would be taken off twice or not at all.
    if (!shell::vCfg_TROCANODESCONTO && v.TrocaVlr > Currency()) {
        dfe::TDetPag d;
        d.tPag = nfe::NFeConv_FormaPagamentoVigente(dfe::fpTransfBancario);
        d.xPag = nfe::NFeConv_DescricaoOutros(
            d.tPag, r.TrocaDescricaoDaUltima && !pParcelas.empty() ? pParcelas.back().Descricao : "TROCA");
        d.indPag = dfe::ipVista;
        d.vPag = core::TruncaCurr(v.TrocaVlr, 2);
        pag.detPag.push_back(d);
    }
    // Kept last so that the exchange row is already in the list when the payments are matched with
    // the total.
    nfe::NFeConv_PagamentosAoTotal(pag, pNFe.total.ICMSTot.vNF);
}

// Composes the additional text as lines parted by CR LF; NFCe_RespTecEInfCpl turns them into the
// layout's form. It reads the discount and FCP totals of n, so it has to run after the document is
// totalled.
std::string NFCe_InfCplTexto(const TNFCeVenda& v, const TNFCeLoja& loja, const dfe::TNFe& n)
{
    const int normal = fiscal::NFCePrint_Colunas(nullptr, 48);
    const int expandido = fiscal::NFCePrint_ColunasExpandido(nullptr, normal);
    const bool windows = !fiscal::NFCePrint_ImpressoraWindows().empty();
    // With a Windows printer configured the dashes and the centring use a fixed width of 80;
    // otherwise they follow the column counts of the text printer.
    const int nota = windows ? 80 : fiscal::NFCePrint_ColunasCondensado(nullptr, normal);
    std::string t = "PV" + v.Pedido + "\r\n";
    const bool colaborador = shell::Empresa_Perfil("ZKX") && UpperCase(shell::vEmpresa).find("ZOFRE") == std::string::npos;
    t += (colaborador ? "Colaborador: " : "Vendedor: ") + v.Vendedor;
    // A tax text already carried by the sale wins; only when it is empty is it worked out from the
    // order, and when that gives nothing the line is left out.
    std::string olho = v.TextoOlhoImposto;
    if (olho.empty() && nfe::vOlhoNoImposto)
        nfe::vOlhoNoImposto->OlhoImposto_PedidoTexto(v.Pedido, loja.UF, true, olho);
    if (!olho.empty())
        t += "\r\n" + olho;
    const dfe::TICMSTot& tot = n.total.ICMSTot;
    if (tot.vFCP > Currency() || tot.vFCPST > Currency())
        t += "\r\nFCP: " + core::FormataCurrCasas(2, tot.vFCP + tot.vFCPST, true);
    // The discount total is lowered by the exchange, so that returned goods are not announced as a
    // saving: a discount of 30.00 with an exchange of 10.00 inside it tells the customer 20.00.
    const Currency economia = tot.vDesc - v.TrocaVlr;
    if (economia != Currency()) {
        const std::string e = "Você economizou R$ " + core::FormataCurrCasas(2, economia, true);
        t += "\r\n" + (windows ? fiscal::ImpTexto_Centralizar(e, nota)
                               : fiscal::ImpTexto_Expandido(core::CentralizaTexto(e, expandido)));
    }
    if (!loja.ObsEcf.empty())
        t += "\r\n" + loja.ObsEcf;
    if (v.TrocaVlr != Currency())
        t += "\r\nTotal da troca R$ " + core::FormataCurrCasas(2, v.TrocaVlr, true);
    t += "\r\n" + fiscal::ImpTexto_Tracejado(nota);
    if (!v.ReciboCompactado.empty())
        t += "\r\n\r\n" + v.ReciboCompactado;
    return t;
}

// Starts the document over: n is replaced by an empty one before anything is set, so this must run
// before the recipient, the items or the payments are put in it.
void NFCe_Cabecalho(const TNFCeLoja& loja, int regime, const std::string& pNumero, dfe::TNFe& n)
{
    n = dfe::TNFe{};
    dfe::TIde& ide = n.ide;
    ide.natOp = "VENDA";
    ide.modelo = dfe::moNFCe;
    ide.serie = 1;
    // A number that is not numeric becomes 0 here without an error, so the caller has to pass a
    // number already drawn.
    ide.nNF = core::StrParaInteiroPadrao(pNumero, 0);
    ide.dhEmi = ide.dhSaiEnt = Now();
    ide.tpNF = dfe::tnSaida;
    // Form of issue 1 marks the document as offline contingency, which the layout accepts only
    // together with the entry date and a justification; every other value is a normal issue.
    if (shell::vCfg_NFeGeral_FormaEmis == 1) {
        ide.tpEmis = dfe::teOffLine;
        ide.dhCont = Date();
        ide.xJust = "Justificativa Contingencia";
    } else
        ide.tpEmis = dfe::teNormal;
    // Only 0 in the configuration means production. Any other value issues in the test
    // environment, where a document has no fiscal value.
    ide.tpAmb = shell::vCfg_NFeWebServ_TpAmb == 0 ? dfe::taProducao : dfe::taHomologacao;
    ide.cUF = dfe::UF_Codigo(loja.UF);
    ide.cMunFG = core::StrParaInteiroPadrao(loja.CodCida, 0);
    ide.finNFe = dfe::fnNormal;
    ide.tpImp = dfe::tiNFCe;
    ide.indFinal = dfe::cfConsumidorFinal;
    ide.indPres = dfe::pcPresencial;
    ide.verProc = "Mervan";
    ide.indIntermed = dfe::iiSemOperacao;  // in person: never written

    dfe::TEmit& e = n.Emit;
    e.CNPJ = core::LimpaCnpj(loja.Cnpj);
    e.IE = core::LimpaInscricaoEstadual(loja.IE, loja.UF);
    e.xNome = e.xFant = loja.Razao;
    e.enderEmit.fone = core::LimpaTelefone(loja.Fone, false);
    const std::string cep = core::LimpaCep(loja.Cep);
    e.enderEmit.CEP = cep.size() == 8 ? cep : std::string("00000000");
    e.enderEmit.xLgr = loja.Endereco;
    e.enderEmit.nro = loja.Numero.empty() ? "SN" : loja.Numero;
    e.enderEmit.xBairro = loja.Bairro;
    e.enderEmit.cMun = core::StrParaInteiroPadrao(loja.CodCida, 0);
    e.enderEmit.xMun = loja.Cidade;
    e.enderEmit.UF = loja.UF;
    e.CRT = NFCe_Crt(regime);
}

// Adds the technical contact, when a CNPJ is configured for it, and the additional text. Its place
// is after the totals, which the text quotes.
void NFCe_RespTecEInfCpl(const TNFCeVenda& v, const TNFCeLoja& loja, dfe::TNFe& n)
{
    const std::string cnpjResp = core::LimpaCnpj(fiscal::SoftwareHouse_Cnpj());
    if (!cnpjResp.empty()) {
        n.ComInfRespTec = true;
        n.infRespTec.xContato = fiscal::SoftwareHouse_RespTecContato();
        n.infRespTec.CNPJ = cnpjResp;
        n.infRespTec.email = fiscal::SoftwareHouse_Email();
        n.infRespTec.fone = core::LimpaTelefone(fiscal::SoftwareHouse_Telefone(), false);
    }
    // The layout takes no line break in infCpl: each goes as ";", which the receipts print as a new line.
    const std::string texto = NFCe_InfCplTexto(v, loja, n);
    std::string cpl;
    // Each line is trimmed, which also removes the CR, and empty ones vanish: "PV123", "Vendedor:
    // Ana", an empty line and "X" become "PV123;Vendedor: Ana;X". The min with the size covers a
    // last line without a break, and fim + 1 then passes the size and ends the loop.
    for (size_t i = 0; i <= texto.size();) {
        const size_t fim = std::min(texto.find('\n', i), texto.size());
        const std::string l = Trim(texto.substr(i, fim - i));
        if (!l.empty())
            cpl += (cpl.empty() ? "" : ";") + l;
        i = fim + 1;
    }
    n.infAdic.infCpl = cpl;
}

// Leaves q open on the customer for the caller to read and close. The joins are left joins, so a
// customer whose city or UF code matches no table still comes back, only with those names null.
bool NFCe_ClienteAbrir(TIBCQuery& q, const std::string& pCodClie)
{
    return core::Sql_Abrir(q, "select c.CodClie, c.Nome, c.Fantasia, c.Cgc, c.Cpf, c.Cod_Uf, cc.Uf, c.Cod_Cida, "
                              "cc2.nome_municipio as Cida, c.Cep, c.Bairro, c.Ende, c.Tele, c.Tele2, c.Tele3, "
                              "c.Obs7Vuzel as RegimeTributario from Clie01 c "
                              "left join Cad_Uf cc on cc.uf_cod_ibge = c.cod_uf "
                              "left join Cad_Cidade cc2 on cc2.municipio_cod_ibge = c.cod_cida "
                              "where c.CodClie = :CODCLIE",
                           {{"CODCLIE", TValor(pCodClie)}});
}

// Copies the rows in dataset order and leaves the cursor at the end. Sold and returned items come
// through alike, since NFCe_Figuras and NFCe_Montar choose by Tipo. PrecoGravado is not filled
// here, which makes NFCe_Montar fall back on Preco to find the saved row.
std::vector<TNFCeItem> NFCeItens_DaTabela(TDataSet& t)
{
    std::vector<TNFCeItem> r;
    auto s = [&](const char* n) { return Trim(t.FieldByName(n).AsString()); };
    for (t.First(); !t.Eof(); t.Next()) {
        TNFCeItem i;
        i.Tipo = s("Tipo");
        // FindField rather than FieldByName, because not every dataset handed in needs to have
        // this column; without it the item keeps its default number.
        if (TField* nro = t.FindField("NroItem"))
            i.NroItem = nro->AsInteger();
        i.CodProd = s("CodProd");
        i.Numero = s("Numero");
        i.CodBarra = s("lkQtda01_CodBarra");
        i.Descr = s("lkProd01_Descr");
        i.Un = s("lkProd01_Un");
        i.Ncm = s("lkProd01_Ncm");
        i.Cest = s("lkProd01_Ncm_Cest");
        i.SitTrib = s("lkProd01_Sit_Trib");
        i.Qtdade = t.FieldByName("Qtdade").AsFloat();
        i.Preco = t.FieldByName("Preco").AsCurrency();
        i.PrecoBruto = t.FieldByName("Preco_Bruto").AsCurrency();
        i.PrecoTotal = t.FieldByName("PrecoTotal").AsCurrency();
        i.Pro = t.FieldByName("Pro").AsBoolean();
        i.Icmi = t.FieldByName("lkProd01_Icmi").AsFloat();
        i.ProdIcm = t.FieldByName("lkProd01_ProdIcm").AsFloat();
        i.IcmReducao = t.FieldByName("lkProd01_Icm_Recucao").AsFloat();
        i.TaxaFcp = t.FieldByName("lkProd01NcmTaxa_Fcp").AsFloat();
        r.push_back(i);
    }
    return r;
}

// The instalments are filled by position, in the declaration order of TNFCeParcela. The acquirer's
// CNPJ is optional in the dataset and is empty when the column is absent.
std::vector<TNFCeParcela> NFCeParcelas_DaTabela(TDataSet& t)
{
    std::vector<TNFCeParcela> r;
    for (t.First(); !t.Eof(); t.Next())
        r.push_back({t.FieldByName("Vl_Devi").AsCurrency(), t.FieldByName("Dta_Venci").AsDateTime(),
                     Trim(t.FieldByName("lkTipoDoc_Descricao").AsString()),
                     Trim(t.FieldByName("TefTipoDaTransacao").AsString()),
                     Trim(t.FieldByName("TefNomeBandeiraCartao").AsString()), Trim(t.FieldByName("Retorno30").AsString()),
                     t.FindField("lkCredenciadoraCNPJ") ? Trim(t.FieldByName("lkCredenciadoraCNPJ").AsString()) : ""});
    return r;
}

void NFCe_ItemIdentificar(const TNFCeItem& i, dfe::TProd& p)
{
    // A valid bar code becomes the product code; otherwise code and Numero are joined, so "1234"
    // with "38" gives "123438". A code that is valid but fails the GS1 prefix test still serves as
    // cProd, while both EAN fields say "SEM GTIN".
    const std::string gtin = core::GtinValidoOuVazio(i.CodBarra);
    p.cProd = gtin.empty() ? i.CodProd + i.Numero : gtin;
    p.cEAN = p.cEANTrib = !gtin.empty() && core::GtinPrefixoGS1Valido(gtin) ? gtin : std::string("SEM GTIN");
    p.xProd = i.Descr;
    std::string un;
    // The search leaves the unit table on the row found, and the abbreviation is read from that
    // row. With no module, no unit or no match the item is sold in "UN".
    if (cadastros::DmMasterProd01Qtda01 && !i.Un.empty() &&
        cadastros::DmMasterProd01Qtda01->LocalizaCdsPROD01_UnPorUN(i.Un))
        un = Trim(cadastros::DmMasterProd01Qtda01->CdsProd01_UNDESCR_ABREV().AsString());
    p.uCom = p.uTrib = un.empty() ? std::string("UN") : un;
    p.NCM = i.Ncm;
}

// Sums the sale-level amounts that NFCe_Montar later shares over the lines. None of the amounts
// given back is negative, whatever the signs of the items and of the sale.
TNFCeFiguras NFCe_Figuras(const TNFCeVenda& v, const std::vector<TNFCeItem>& pItens)
{
    TNFCeFiguras f;
    for (const TNFCeItem& i : pItens) {
        // An item without a total is valued from its quantity and gross price: 2 at 15.00 count as
        // 30.00. Signs are dropped, because returned items may be stored as negative.
        const Currency total = i.PrecoTotal != Currency()
                                   ? NFCeConteudo_Abs(i.PrecoTotal)
                                   : Currency::DeDouble(std::abs(i.Qtdade) * i.PrecoBruto.ToDouble());
        if (i.Tipo == "1")
            f.TotalItens += total;
        else if (i.Tipo == "5" && shell::vCfg_TROCANODESCONTO)
            f.TotalTrocas += NFCeConteudo_Abs(i.PrecoTotal);
    }
    const auto positivo = [](Currency c) { return c > Currency() ? c : Currency(); };
    f.DescontoSemTrocas = positivo(v.Desconto) + positivo(v.CreditoTroca) + positivo(v.MarketingDesconto);
    f.Desconto = f.DescontoSemTrocas + f.TotalTrocas;
    // One signed field holds both cases: a Desconto of -5.00 gives no discount, since positivo
    // makes it zero, and a surcharge of 5.00.
    f.Acrescimo = v.Desconto < Currency() ? NFCeConteudo_Abs(v.Desconto) : Currency();
    f.Frete = positivo(v.Frete);
    f.Troco = positivo(v.Troco);
    return f;
}

// Gives the tax code without its leading origin digit: a CSOSN for regime 1, a CST for the others.
// Callers put the "0" back where a full code is wanted.
std::string NFCe_ItemCst(const std::string& pSitTrib, bool pIsento, const std::string& pLoja, int pRegime)
{
    std::string cst = vendas::Vendas_RetornaCst(pSitTrib, pIsento);
    std::string codigo = cst.size() > 1 ? cst.substr(1) : cst;
    // Code 10 is treated as a plain taxed sale: "010" loses its first digit, becomes "10" and then
    // "00", before the regime conversion sees it.
    if (codigo == "10")
        codigo = "00";
    if (!shell::DmPedido)
        return codigo;
    if (pRegime == 1) {
        const std::string c = shell::DmPedido->CstToCsosn("0" + codigo, pIsento, pLoja, "");
        const std::string csosn = c.size() > 1 ? c.substr(1) : c;
        // Only these CSOSN codes are let through; whatever else the conversion returns, an empty
        // text included, is issued as 102.
        for (const char* k : {"102", "103", "300", "400", "500"})
            if (csosn == k)
                return csosn;
        return "102";
    }
    const std::string c = shell::DmPedido->CsosnToCst("0" + codigo, pLoja);
    return c.size() > 1 ? c.substr(1) : c;
}

// Builds the whole document: store and buyer, header, shares of discount, freight and surcharge,
// the taxes of each line, then totals, payments and text. On the way it writes each line's figures
// back to MOVI01, so a return before the confirmation undoes those updates.
bool NFCe_Montar(TIBCTransaction& pTransacao, const TNFCeVenda& v, const std::vector<TNFCeItem>& pItens,
                 const std::vector<TNFCeParcela>& pParcelas, const std::string& pNumero, dfe::TNFe& n)
{
    // Inside the document's step the items' figures are committed with the stored document.
    core::TTransacaoEscopo t(pTransacao, core::Juntando);
    if (!t.Iniciada())
        return false;
    TIBCQuery& q = t.Query();
    const std::string lojaCod = v.Loja.empty() ? shell::vCfg_LOJA : v.Loja;
    // Index into the per-store parameter arrays. The clamp keeps it between 0 and 60, and a code
    // that is not a number uses entry 0, so at() is not asked for a negative or larger position.
    const size_t lojaNum = size_t(std::clamp(core::StrParaInteiroPadrao(lojaCod, 0), 0, 60));
    const int regime = shell::vLojaPar_RegimeTributario.at(lojaNum);
    const bool simples = regime == 1;
    TNFCeLoja loja;
    if (!NFCe_LojaLer(q, lojaCod, loja))
        return false;
    // Filled apart and copied in later, because NFCe_Cabecalho empties n. A failure up to here
    // also leaves the caller's document as it was.
    dfe::TDest dest;
    if (!NFCe_DestPreencher(q, v, loja, dest))
        return false;

    NFCe_Cabecalho(loja, regime, pNumero, n);
    // Derived from the order number rather than drawn, so building the same order again gives the
    // same code.
    n.ide.cNF = core::StrParaInteiroPadrao(core::TextoCopia(v.Pedido, 3, 8), 0);
    n.dest = dest;

    // Sale-level figures and the shares of each sold line.
    const TNFCeFiguras f = NFCe_Figuras(v, pItens);
    struct Linha {
        const TNFCeItem* i;
        Currency vProd, liquido, descItem, brinde;
    };
    std::vector<Linha> linhas;
    for (const TNFCeItem& i : pItens) {
        if (i.Tipo != "1")
            continue;
        // The higher of the two prices is the gross one, so a line sold above its list price shows
        // no false discount. Gross 12.00, net 10.00 and quantity 3 give vProd 36.00, liquido 30.00
        // and descItem 6.00.
        const double bruto = std::max(i.PrecoBruto.ToDouble(), i.Preco.ToDouble());
        Linha l{&i, {}, {}, {}, {}};
        l.vProd = Currency::DeDouble(core::MultiplicaArredondando(2, bruto, i.Qtdade));
        l.liquido = shell::Empresa_Perfil("ZQK") ? i.PrecoTotal
                                                  : Currency::DeDouble(core::MultiplicaArredondando(2, i.Preco.ToDouble(), i.Qtdade));
        if (l.liquido != Currency() && l.vProd > l.liquido)
            l.descItem = l.vProd - l.liquido;
        // A line priced at zero is a gift: its full value is kept here and later taken off as
        // discount. The test for a zero liquido above keeps the same value from also entering
        // descItem.
        if (core::ArredondaCurr(i.Preco, 4) == Currency())
            l.brinde = l.vProd;
        linhas.push_back(l);
    }
    // A pool's shares over the lines, each to cents and never past what is left; the last takes the rest.
    const auto Partes = [](Currency pPool, const std::vector<Currency>& pPesos, Currency pBase) {
        return core::Valor_Ratear(pPool, pPesos, pBase, core::TRateioResto::NoUltimo, core::TRateioLimite::Restante);
    };
    std::vector<Currency> desconto(linhas.size());
    {
        // precificadas are the lines sold at a price; normais are those among them outside a
        // promotion and with a positive quantity. Gifts are in neither, as their value is already
        // wholly discounted.
        std::vector<size_t> precificadas, normais;
        Currency totalCupom, totalNormais;
        for (size_t k = 0; k < linhas.size(); ++k)
            if (linhas[k].brinde == Currency() && core::ArredondaCurr(linhas[k].i->Preco, 4) != Currency()) {
                precificadas.push_back(k);
                totalCupom += linhas[k].liquido;
                if (!linhas[k].i->Pro && linhas[k].i->Qtdade > 0) {
                    normais.push_back(k);
                    totalNormais += linhas[k].liquido;
                }
            }
        auto pesos = [&](const std::vector<size_t>& ks) {
            std::vector<Currency> p;
            for (size_t k : ks)
                p.push_back(linhas[k].liquido);
            return p;
        };
        // Normally one pool holds discounts and exchanges: 10.00 over lines of 30.00 and 70.00
        // gives 3.00 and 7.00. When promotions admit no further discount the pool is split:
        // exchanges still reach every priced line, the other discounts only the normais.
        if (!shell::vPar_NaoPermitirDescontoEmPromocao) {
            const auto partes = Partes(f.Desconto, pesos(precificadas), f.TotalItens);
            for (size_t j = 0; j < precificadas.size(); ++j)
                desconto[precificadas[j]] = partes[j];
        } else {
            const auto trocas = Partes(f.TotalTrocas, pesos(precificadas), totalCupom + f.TotalTrocas);
            for (size_t j = 0; j < precificadas.size(); ++j)
                desconto[precificadas[j]] += trocas[j];
            const auto descontos = Partes(f.DescontoSemTrocas, pesos(normais), totalNormais + f.TotalTrocas);
            for (size_t j = 0; j < normais.size(); ++j)
                desconto[normais[j]] += descontos[j];
        }
    }
    std::vector<Currency> pesosTodos;
    for (const Linha& l : linhas)
        pesosTodos.push_back(l.liquido);
    const std::vector<Currency> frete = Partes(f.Frete, pesosTodos, f.TotalItens);
    const std::vector<Currency> acrescimo = Partes(f.Acrescimo, pesosTodos, f.TotalItens);

    nfe::TOlhoNoImposto* olho = nfe::vOlhoNoImposto;
    if (olho)
        olho->OlhoImposto_Iniciar();
    // This parameter is what switches FCP on here, whatever its name says; the GXQ profile leaves
    // it off regardless.
    const bool fcpLigado = shell::vPar_Venda_AguardarConfirmacaoPrecoMenorQueCadastro && !shell::Empresa_Perfil("GXQ");

    for (size_t k = 0; k < linhas.size(); ++k) {
        const Linha& l = linhas[k];
        const TNFCeItem& i = *l.i;
        dfe::TDetItem d;
        d.nItem = int(k) + 1;
        dfe::TProd& p = d.prod;
        NFCe_ItemIdentificar(i, p);
        const double aliquota = shell::vCfg_ALIQUOTA != 0 ? i.Icmi : i.ProdIcm;
        const double bruto = std::max(i.PrecoBruto.ToDouble(), i.Preco.ToDouble());
        p.qCom = p.qTrib = i.Qtdade;
        p.vUnCom = p.vUnTrib = bruto;
        p.vProd = l.vProd;
        p.vOutro = frete[k] + acrescimo[k];
        // Three separate reductions meet here. For the line of 36.00 with descItem 6.00 and a sale
        // share of 3.00, vDesc is 9.00 and 27.00 remain, the same as liquido less desconto, which
        // the tax bases start from.
        p.vDesc = desconto[k] + l.descItem + l.brinde;

        const std::string codigo = NFCe_ItemCst(i.SitTrib, v.ClienteIsento, lojaCod, regime);
        // The store's UF is given on both sides, so the CFOP is that of a sale within the state,
        // wherever the customer lives.
        p.CFOP = Item_Cfop(v.Area, "", loja.UF, loja.UF, "0" + codigo);
        if (nfe::Movi01Calc_CstExigeCest("0" + codigo))
            p.CEST = i.Cest;
        if (codigo == "20" && !shell::vLojaPar_ReducaoDeBaseDeCalculo_cBenef.at(lojaNum).empty())
            p.cBenef = shell::vLojaPar_ReducaoDeBaseDeCalculo_cBenef.at(lojaNum);

        // ICMS: the line's discount share is taken off the base once; its surcharge share is added.
        Currency base, valor;
        double pIcms = 0, fator = 0;
        const Currency liquidoMenosDesc = l.liquido - desconto[k];
        if (!simples && shell::DmPedido) {
            if (codigo == "00")
                base = liquidoMenosDesc;
            else if (codigo == "20") {
                // The reduced base follows from the ratio of the two rates. With a reduced rate of
                // 12 and a full one of 18 the factor is 0.6667, and 90.00 becomes a base of 60.00,
                // taxed at 18 for 10.80. A full rate of zero leaves the line without a base,
                // avoiding the division.
                const double cheia = shell::DmPedido->IcmsNovo(lojaCod, i.Ncm, Currency::DeDouble(aliquota)).ToDouble();
                if (cheia != 0) {
                    fator = core::Arredonda(i.IcmReducao / cheia, 4);
                    base = NFCeConteudo_Cent(liquidoMenosDesc.ToDouble() * fator);
                }
            }
            if (base > Currency()) {
                pIcms = shell::DmPedido->IcmsNovo(lojaCod, i.Ncm, Currency::DeDouble(aliquota)).ToDouble();
                base += acrescimo[k];
                valor = NFCeConteudo_Cent(pIcms / 100 * base.ToDouble());
            } else
                base = Currency();
        }
        // PIS and COFINS of the normal regime on sale CFOPs.
        Currency basePis, vPis, vCofins;
        Currency pPis, pCofins;
        if (regime == 3 && nfe::Movi01Calc_CfopTipo(p.CFOP) == nfe::cCfopVenda) {
            // Where the store's switch asks for it, the ICMS just computed leaves the base: 90.00
            // with 10.80 of ICMS gives 79.20. The ICMS step must therefore come first.
            basePis = liquidoMenosDesc - (shell::vLojaPar_FrmVenda_ReducaoBC_PisCofins.at(lojaNum) ? valor : Currency());
            pPis = nfe::Movi01Calc_PisAliquota(lojaCod, i.Ncm, p.CFOP);
            pCofins = nfe::Movi01Calc_CofinsAliquota(lojaCod, i.Ncm, p.CFOP);
            vPis = nfe::Movi01Calc_PisValor(i.Ncm, p.CFOP, pPis, basePis);
            vCofins = nfe::Movi01Calc_CofinsValor(i.Ncm, p.CFOP, pCofins, basePis);
        }
        if (olho && olho->OlhoImposto_ItemCalcular(loja.UF, "000", i.Ncm, l.liquido))
            d.imposto.vTotTrib = core::ArredondaCurr(olho->vVlNacionalFederal + olho->vVlEstadual, 2);

        dfe::TICMS& icms = d.imposto.ICMS;
        icms.orig = dfe::oeNacional;
        if (simples)
            icms.CSOSN = nfe::NFeConv_StrToCSOSN(codigo);
        else {
            icms.CST = nfe::NFeConv_StrToCSTIcms(codigo);
            icms.modBC = dfe::dbiValorOperacao;
            icms.vBC = base;
            icms.pICMS = pIcms;
            icms.vICMS = valor;
            icms.modBCST = dfe::dbisMargemValorAgregado;
            icms.pRedBC = nfe::Movi01Calc_IcmsReducaoPercentual(fator);
            d.imposto.ComIBSCBS = true;
            dfe::TIBSCBS& ib = d.imposto.IBSCBS;
            ib.CST = "000";
            ib.cClassTrib = "000001";
            ib.vBC = base;
            ib.pIBSUF = 0.1;
            // Both values are percentages of the ICMS base: on 60.00, IBS is 0.06 and CBS 0.54. No
            // municipal part is added, so vIBS equals the state's share.
            ib.vIBSUF = NFCeConteudo_Cent(0.1 / 100 * base.ToDouble());
            ib.vIBS = ib.vIBSUF;
            ib.pCBS = 0.9;
            ib.vCBS = NFCeConteudo_Cent(0.9 / 100 * base.ToDouble());
            d.ComVItem = true;  // the layer makes it by the layout's rule
            if (fcpLigado && i.TaxaFcp > 0) {
                // FCP is cut to cents, not rounded: 2% of 33.33 is 0.6666 and gives 0.66.
                const Currency vFcp = Currency::DeDouble(core::Trunca(i.TaxaFcp / 100 * base.ToDouble(), 2));
                if (codigo == "00" || codigo == "20" || codigo == "51" || codigo == "90") {
                    // The layout's group for CST 00 has no separate FCP base, so it is given only
                    // for the other codes.
                    if (codigo != "00")
                        icms.vBCFCP = base;
                    icms.pFCP = i.TaxaFcp;
                    icms.vFCP = vFcp;
                }
                if (codigo == "30" || codigo == "70" || codigo == "90")
                    icms.pFCPST = i.TaxaFcp;  // on an ST base of 0
            }
        }
        std::string cstPis, cstCofins;
        nfe::Movi01Calc_PisCst(lojaCod, i.Ncm, p.CFOP, cstPis);
        nfe::Movi01Calc_CofinsCst(lojaCod, i.Ncm, p.CFOP, cstCofins);
        d.imposto.PIS.CST = nfe::NFeConv_StrToCSTPis(cstPis);
        d.imposto.PIS.vBC = basePis;
        d.imposto.PIS.pPIS = pPis.ToDouble();
        d.imposto.PIS.vPIS = vPis;
        d.imposto.COFINS.CST = nfe::NFeConv_StrToCSTCofins(cstCofins);
        d.imposto.COFINS.vBC = basePis;
        d.imposto.COFINS.pCOFINS = pCofins.ToDouble();
        d.imposto.COFINS.vCOFINS = vCofins;

        // The line's figures on the row that the save wrote: found by the price and CST it was written with.
        const std::string cstGravado = vendas::Vendas_RetornaCst(i.SitTrib, v.ClienteIsento);
        // The price is part of the search below, so it must equal the stored one. The price kept
        // from the save is preferred; without it Preco is rounded to four decimals.
        const Currency precoGravado = i.PrecoGravado != Currency() ? i.PrecoGravado : core::ArredondaCurr(i.Preco, 4);
        core::TSqlParametros par{{"CFOP", TValor(p.CFOP)},
                                 {"VL_BC", TValor(base)},
                                 {"ALIQ_ICMS", TValor(pIcms)},
                                 {"VL_ICMS", TValor(valor)},
                                 {"VL_BC_ICMS_ST", TValor(Currency())},
                                 {"ALIQ_ST", TValor(0.0)},
                                 {"VL_ICMS_ST", TValor(Currency())},
                                 {"VL_BC_PIS_COFINS", TValor(basePis)},
                                 {"ALIQ_PIS", TValor(pPis)},
                                 {"VL_PIS", TValor(vPis)},
                                 {"ALIQ_COFINS", TValor(pCofins)},
                                 {"VL_COFINS", TValor(vCofins)},
                                 {"PEDIDO", TValor(v.Pedido)},
                                 {"LOJA", TValor(lojaCod)},
                                 {"CODPROD", TValor(i.CodProd)},
                                 {"NUMERO", TValor(i.Numero)},
                                 {"PRECO", TValor(precoGravado)},
                                 {"QTDADE", TValor(i.Qtdade)},
                                 {"CST", TValor(cstGravado)}};
        // With this module on, CST is one of the columns written; otherwise it is part of the
        // search. Either form of the statement uses the parameter once, so it is always supplied.
        const bool encomendas = shell::vLojaMod_frmEncomendas;
        const std::string sql =
            std::string("update MOVI01 set CFOP = :CFOP, VL_BC = :VL_BC, ALIQ_ICMS = :ALIQ_ICMS, VL_ICMS = :VL_ICMS, "
                        "VL_BC_ICMS_ST = :VL_BC_ICMS_ST, ALIQ_ST = :ALIQ_ST, VL_ICMS_ST = :VL_ICMS_ST, "
                        "VL_BC_PIS_COFINS = :VL_BC_PIS_COFINS, ALIQ_PIS = :ALIQ_PIS, VL_PIS = :VL_PIS, "
                        "ALIQ_COFINS = :ALIQ_COFINS, VL_COFINS = :VL_COFINS") +
            (encomendas ? ", CST = :CST" : "") +
            // The product kept out of the index choice: the row is found among the order's own.
            " where PEDIDO = :PEDIDO and LOJA = :LOJA and CODPROD || '' = :CODPROD and NUMERO || '' = :NUMERO "
            "and TIPO = '1' "
            "and PRECO = :PRECO and QTDADE = :QTDADE" +
            (encomendas ? "" : " and CST = :CST");
        if (!core::Sql_Executar(q, sql, par, true, false))
            return false;  // the step rolls back
        n.det.push_back(d);
    }
    // Confirmed only after every line has been updated; from here on no return answers false.
    t.Confirmar();

    // The order matters: the totals give vNF to the payments and the discount and FCP sums to the
    // additional text. Freight charged to the customer already sits in each line's vOutro, so the
    // transport group declares none.
    dfe::NFe_Totalizar(n);
    n.transp.modFrete = dfe::mfSemFrete;
    NFCe_Pagamentos(v, pParcelas, f.Troco, n);

    NFCe_RespTecEInfCpl(v, loja, n);
    return true;
}

} // namespace fechamento
