// uFecharVendaSAT.cpp
#include "fechamento/uFecharVendaSAT.h"
#include "cadastros/Biblioteca.Classes.Tipo_Doc.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "core/bibliotecaCodigoBarras.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaErroTraduz.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "fechamento/uFecharVendaCupom.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uLojaParametros.h"
#include "shell/uPastasSistema.h"
#include "vendas/uFrmVendasProduto.h"
#include <algorithm>
#include <cmath>
#include <memory>

namespace fechamento {

namespace {

// Turns a saved till sale into a CF-e, sends it and exports its PDF. FecharVendaSAT_Gravar drives
// the road: it installs the CPF question, has SAT_Montar fill the holder, sends inside the sale
// transaction and exports only after acceptance. SAT_Montar takes the sale-level amounts from
// SAT_Figuras, spreads them over the written lines and asks SAT_ItemCst for each tax code. The
// holder is initialised before filling and again on leaving, so no sale's data stays in it.
Currency SatPositivo(Currency c) { return c > Currency() ? c : Currency(); }

// Quantity x price, exactly to the ten-thousandth.
Currency SatTotalDaLinha(const TNFCeItem& i) { return core::MultiplicaCurr(i.Preco, i.Qtdade, 4); }

bool SatNaLista(const std::string& pCodigo, std::initializer_list<const char*> pLista)
{
    return std::any_of(pLista.begin(), pLista.end(), [&](const char* c) { return pCodigo == c; });
}

// Drops the leading origin digit: "060" gives "60" and "0102" gives "102". An empty or
// one-character code comes back unchanged.
std::string SatSemOrigem(const std::string& c) { return c.size() > 1 ? c.substr(1) : c; }

} // namespace

bool SAT_DestinatarioCarregar(TIBCQuery& q, const TNFCeVenda& v, TSATDestinatario& d)
{
    // Cleared first, so a failed query never leaves an earlier customer in d.
    d = TSATDestinatario();
    if (!NFCe_ClienteAbrir(q, Trim(v.CodClie)))
        return false;
    // With no row found each field reads as empty text, so an unknown customer is no failure.
    auto c = [&](const char* n) { return q.Eof() ? std::string() : Trim(q.FieldByName(n).AsString()); };
    const std::string cnpj = core::LimpaCnpj(c("Cgc"));
    const std::string cpf = core::LimpaCpf(c("Cpf"));
    d.Nome = c("Nome");
    // The values are already copied out, so the query need not stay open while the CPF question
    // waits for its answer.
    q.Close();
    d.Empresa = !cnpj.empty();
    // A CNPJ goes in without asking. The CPF needs a yes from CpfIncluir; refused, or with no
    // callback set, Documento stays empty while the name is still sent.
    if (d.Empresa)
        d.Documento = cnpj;
    else if (v.CpfIncluir && v.CpfIncluir(cpf, v.TotalLiquido))
        d.Documento = cpf;
    return true;
}

namespace {

// The TP_DOC of a payment document's description in the documents list; 0 when not found.
int SatTpDoc(const std::string& pDescricao)
{
    if (!shell::DMMaster)
        return 0;
    TClientDataSet& t = shell::DMMaster->cdsTipo_Doc;
    if (!t.Active())
        shell::DMMaster->cdsTipo_DocAbrir();
    // TP_DOC is read from the current record, so this relies on the lookup leaving the list on the
    // row it found.
    return cadastros::TipoDoc_DescricaoExiste(t, Trim(pDescricao)) ? t.FieldByName("TP_DOC").AsInteger() : 0;
}

std::string SatInfCpl(const TNFCeVenda& v, const std::string& pObsEcf)
{
    // The order and seller open the text, and each optional block brings its own line break, so an
    // absent one leaves no blank line. The compact receipt goes last, after an empty line.
    std::string t = "PV" + v.Pedido + "\r\n" + "Vendedor: " + v.Vendedor;
    if (v.Troco > Currency())
        t += "\r\nValor Recebido " + core::FormataCurrCasas(2, v.VrPago) + std::string(8, ' ') + "Troco " +
             core::FormataCurrCasas(2, v.Troco);
    if (!v.TextoOlhoImposto.empty())
        t += "\r\n" + v.TextoOlhoImposto;
    if (!pObsEcf.empty())
        t += "\r\n" + pObsEcf;
    if (!v.ReciboCompactado.empty())
        t += "\r\n\r\n" + v.ReciboCompactado;
    return t;
}

// The holder re-initialised and released on every way out.
struct TSatHolder {
    std::unique_ptr<fiscal::TAcbr_Sat> sat;
    // Kept beside the holder because the destructor needs the store to initialise it again.
    std::string loja;
    explicit TSatHolder(const std::string& pLoja)
        : sat(std::make_unique<fiscal::TAcbr_Sat>(nullptr, pLoja)), loja(pLoja)
    {
    }
    ~TSatHolder()
    {
        // An exception leaving a destructor during unwinding would end the program, so a failed
        // re-initialisation is swallowed.
        try {
            sat->Inicializar(nullptr, fiscal::OpVenda, loja);
        } catch (...) {
        }
    }
};

// An error told with the input free, as an error box over the closing frees it.
void ErroDizer(core::TPerguntas& pPerguntas, const std::string& pTexto)
{
    core::Entrada_Bloquear(false);
    pPerguntas.Erro(pTexto, core::cCaixaPadrao);
}

// The CF-e store of the order, read back by its key after a lost commit answer.
bool SatNotaGravada(const std::string& pPedido, int pnCFe)
{
    // The number is compared as six-digit text, so 123 is looked up as "000123". A query that
    // fails answers false, the same as a row not found, and the caller then shows the commit
    // error.
    TIBCQuery& q = shell::DMMaster->Consulta;
    if (!core::Sql_Abrir(q, "select count(*) as N from NOTA01 where PEDIDO = :PEDIDO and NUMERO = :NUMERO",
                         {{"PEDIDO", TValor(pPedido)}, {"NUMERO", TValor(core::IntParaStrZeros(pnCFe, 6))}}))
        return false;
    const bool r = q.FieldByName("N").AsInteger() > 0;
    q.Close();
    return r;
}

} // namespace

std::vector<TNFCeParcela> SATParcelas_DaTabela(TDataSet& t)
{
    std::vector<TNFCeParcela> r;
    // The walk starts at the first row wherever the cursor was and leaves the table at its end.
    for (t.First(); !t.Eof(); t.Next()) {
        TNFCeParcela p;
        p.Valor = t.FieldByName("VALOR").AsCurrency();
        p.Vencimento = t.FieldByName("VENCIMENTO").AsDateTime();
        p.Descricao = Trim(t.FieldByName("NOMETIPODOC").AsString());
        r.push_back(p);
    }
    return r;
}

TSATFiguras SAT_Figuras(const TNFCeVenda& v, const std::vector<TNFCeItem>& pItens)
{
    TSATFiguras f;
    // Negative amounts count as zero here: a discount of 10.00 with an exchange credit of 5.00
    // gives 15.00, while a discount of -3.00 adds nothing and becomes 3.00 in Outros below.
    f.Desconto = SatPositivo(v.Desconto) + SatPositivo(v.CreditoTroca) + SatPositivo(v.MarketingDesconto);
    for (const TNFCeItem& i : pItens) {
        if (i.Tipo == "1")
            f.TotalItens += SatTotalDaLinha(i);
        else if (i.Tipo == "5" && shell::vCfg_TROCANODESCONTO) {
            // Returned lines may carry a negative quantity, so its absolute value is used: -2 at
            // 20.00 adds 40.00 to the discount. The second step turns a negative price's result
            // positive too.
            const Currency devolvido = core::MultiplicaCurr(i.Preco, std::abs(i.Qtdade), 2);
            f.Desconto += devolvido < Currency() ? Currency() - devolvido : devolvido;
        }
    }
    f.Outros = (v.Desconto < Currency() ? Currency() - v.Desconto : Currency()) + v.Frete;
    f.Troco = SatPositivo(v.Troco);
    return f;
}

std::string SAT_ItemCst(const std::string& pSitTrib, bool pIsento, const std::string& pLoja, bool pSimples,
                        bool pComCnpj)
{
    // The origin digit is removed here and a "0" put back before each conversion, so the
    // converters get a code with an origin whatever the product carried.
    const std::string codigo = SatSemOrigem(vendas::Vendas_RetornaCst(pSitTrib, pIsento));
    if (pSimples) {
        const std::string csosn =
            shell::DmPedido ? SatSemOrigem(shell::DmPedido->CstToCsosn("0" + codigo, pIsento, pLoja, "")) : codigo;
        return SatNaLista(csosn, {"102", "300", "500", "900"}) ? csosn : "102";
    }
    std::string cst = shell::DmPedido ? SatSemOrigem(shell::DmPedido->CsosnToCst("0" + codigo, pLoja)) : codigo;
    // Both replacements come before the list check. "10" is not in the list and would otherwise
    // end as "00"; "20" is in it and would otherwise pass for a customer without a CNPJ.
    if (cst == "10")
        cst = "60";
    if (cst == "20" && !pComCnpj)
        cst = "00";
    return SatNaLista(cst, {"00", "20", "40", "41", "50", "60", "90"}) ? cst : "00";
}

bool SAT_Montar(fiscal::TAcbr_Sat& s, const TNFCeVenda& v, const std::vector<TNFCeItem>& pItens,
                const std::vector<TNFCeParcela>& pParcelas, TIBCQuery* pConsulta)
{
    const std::string loja = v.Loja.empty() ? shell::vCfg_LOJA : v.Loja;
    // Must come before any field is set, since the CF-e filled below belongs to the initialised
    // holder.
    if (!s.Inicializar(nullptr, fiscal::OpVenda, loja))
        return false;
    s.SetPedido(v.Pedido);
    dfe::TCFe& c = s.fSat->CFe;
    c.ide.numeroCaixa = 1;
    if (!pConsulta && !shell::DMMaster)
        return false;
    TSATDestinatario dest;
    if (!SAT_DestinatarioCarregar(pConsulta ? *pConsulta : shell::DMMaster->Consulta, v, dest))
        return false;
    c.Dest.CNPJCPF = dest.Documento;
    c.Dest.xNome = dest.Nome;
    const bool comCnpj = dest.Empresa;

    // A negative index, for a store not found, is raised to 0, so the first store's state, regime
    // and note are used.
    const size_t lojaNum = size_t(std::max(shell::Loja_Indice(loja), 0));
    const std::string uf = shell::vLoja01_UF.at(lojaNum);
    // Two sources decide the tax code: the store's parameter picks the conversion, the holder's
    // configuration picks the field that receives it. They have to agree for a CSOSN to land in
    // the CSOSN field.
    const bool lojaSimples = shell::vLojaPar_RegimeTributario.at(lojaNum) == 1;
    const bool emitSimples = s.fSat->Config.emit_cRegTrib == dfe::RTSimplesNacional;
    const TSATFiguras f = SAT_Figuras(v, pItens);

    // linhas points into pItens and shares its index with pesos, descontos and outros, so the four
    // must keep the same order and length.
    std::vector<const TNFCeItem*> linhas;
    std::vector<Currency> pesos;
    for (const TNFCeItem& i : pItens)
        if (i.Tipo == "1" && i.Qtdade > 0) {
            linhas.push_back(&i);
            pesos.push_back(SatTotalDaLinha(i));
        }
    // The pool's shares over the written lines' totals, to cents, never negative nor past what is left; the last
    // written line takes what is left.
    const auto partes = [&](Currency pPool) {
        return core::Valor_Ratear(pPool, pesos, f.TotalItens, core::TRateioResto::NoUltimo,
                                  core::TRateioLimite::RestanteSemNegativo);
    };
    // With three lines of 10.00 and a discount of 1.00, the shares are 0.33, 0.33 and 0.34, so the
    // lines add up to the pool exactly.
    const std::vector<Currency> descontos = partes(f.Desconto);
    const std::vector<Currency> outros = partes(f.Outros);

    Currency lei12741;
    for (size_t k = 0; k < linhas.size(); ++k) {
        const TNFCeItem& i = *linhas[k];
        dfe::TCFeDet d;
        // Numbered over the written lines, so skipped items leave no gap in the sequence.
        d.nItem = int(k) + 1;
        dfe::TCFeProd& p = d.prod;
        p.cProd = i.CodProd + i.Numero;
        p.cEAN = core::GtinValidoOuVazio(i.CodBarra);
        p.xProd = i.Descr;
        p.NCM = i.Ncm;
        std::string un;
        // The lookup positions the units table, from which the abbreviation is then read. No
        // module, no unit, no match or a blank abbreviation all end in "UN".
        if (cadastros::DmMasterProd01Qtda01 && !i.Un.empty() &&
            cadastros::DmMasterProd01Qtda01->LocalizaCdsPROD01_UnPorUN(i.Un))
            un = Trim(cadastros::DmMasterProd01Qtda01->CdsProd01_UNDESCR_ABREV().AsString());
        p.uCom = un.empty() ? std::string("UN") : un;
        p.indRegra = "T";
        p.qCom = i.Qtdade;
        p.vUnCom = i.Preco;
        p.vDesc = descontos[k];
        p.vOutro = outros[k];

        const std::string codigo = SAT_ItemCst(i.SitTrib, v.ClienteIsento, loja, lojaSimples, comCnpj);
        // The store's state is given for both sides, so the CFOP does not depend on where the
        // customer lives.
        p.CFOP = Item_Cfop(v.Area, "", uf, uf, "0" + codigo);
        dfe::TCFeImposto& imp = d.imposto;
        imp.ICMS_Orig = 0;
        if (emitSimples)
            imp.ICMS_CSOSN = codigo;
        else {
            imp.ICMS_CST = codigo;
            // A nonzero vCfg_ALIQUOTA takes the rate from the sale line, zero takes the product's.
            imp.ICMS_pICMS = shell::vCfg_ALIQUOTA != 0 ? i.Icmi : i.ProdIcm;
        }
        imp.PIS_CST = imp.COFINS_CST = "49";
        imp.PIS_vBC = imp.COFINS_vBC = Currency();
        imp.PIS_pPIS = imp.COFINS_pCOFINS = 0;
        // The layout carries the approximate tax in cents: each line's figure rounded once, the total their sum.
        imp.vItem12741 = core::MultiplicaCurr(i.Preco, i.Qtdade * 0.12, 2);
        // For 2 units at 10.00 the line's figure is 10.00 x 0.24 = 2.40, and the rounded value is
        // what enters the total.
        lei12741 += imp.vItem12741;
        c.Det.push_back(d);
    }
    // The discount is already spread over the lines; a subtotal discount as well would count it
    // twice.
    c.Total.vDescSubtot = Currency();
    c.Total.vCFeLei12741 = lei12741;

    // The change is added back to what was paid in cash: a cash row of 42.50 with 7.50 of change
    // goes out as 50.00. It is then zeroed, so a second cash row keeps its own value.
    Currency troco = f.Troco;
    for (const TNFCeParcela& p : pParcelas) {
        const dfe::TpcnCodigoMP mp = s.TpDocToPagtocMP(SatTpDoc(p.Descricao), p.Vencimento);
        Currency valor = p.Valor;
        if (mp == dfe::mpDinheiro && troco > Currency()) {
            valor += troco;
            troco = Currency();
        }
        s.PagtoAdd(mp, valor);
    }
    // Counterpart of the returned lines in SAT_Figuras under the same setting: the exchange is
    // either a discount or a payment, never both.
    if (!shell::vCfg_TROCANODESCONTO && v.TrocaVlr > Currency())
        s.PagtoAdd(dfe::mpOutros, v.TrocaVlr);

    c.infCpl = SatInfCpl(v, shell::vLoja01_ObsEcf.at(lojaNum));
    return true;
}

bool FecharVendaSAT_Gravar(core::TPerguntas& pPerguntas, TSATEmissao& e, std::string& pRecibo,
                           shell::TFrmVenda_CpfNaNota& pCpfNaNota)
{
    // Emptied before the first exit, so a failed call never hands back an earlier PDF's path.
    e.ArqDFePdf.clear();
    if (!shell::DMMaster)
        return false;
    const std::string loja = e.Venda.Loja.empty() ? shell::vCfg_LOJA : e.Venda.Loja;
    TSatHolder holder(loja);
    fiscal::TAcbr_Sat& s = *holder.sat;
    // Set before SAT_Montar, which copies it into the additional text.
    e.Venda.ReciboCompactado = pRecibo;
    // The callback holds references to this call's arguments and must not be called after they are
    // gone.
    e.Venda.CpfIncluir = [&](const std::string& cpf, Currency total) {
        return CpfNaNota_Incluir(pPerguntas, cpf, total, pCpfNaNota, e.Perguntar);
    };
    // A CF-e that could not be filled would only be refused by the unit: nothing is sent.
    if (!SAT_Montar(s, e.Venda, e.Itens, e.Parcelas, e.Consulta))
        return false;

    TIBCTransaction& venda = shell::DMMaster->IBCTransaction_Venda;
    {
        core::TTransacaoEscopo t(venda, core::Retendo);
        if (!t.Iniciada())
            return false;
        s.VendaEnviar(nullptr, shell::DMMaster->executa, shell::vCfg_NFePrint_Drive == 0, false, true, true);
        // Accepted, the CF-e is issued whatever its store did; refused or raised, nothing was issued.
        if (s.fCodRetorno != 6000) {
            // The transaction is confirmed on a refusal too, before any box is shown, so it does
            // not stay open while the operator reads.
            t.Confirmar();
            // (an order without number was told by the holder already)
            if (s.Erro())
                ErroDizer(pPerguntas, s.MsgRetorno());
            s.RespSefaz(nullptr);
            return false;
        }
        // A failed commit does not change the answer: the code goes on to the PDF and returns
        // true, because a false would report an issued CF-e as not issued.
        try {
            t.Confirmar();
        } catch (const EDatabaseError& erro) {
            // The CF-e stays issued in the unit and its files; a lost answer is read back before anything is said.
            if (!erro.ResultadoIncerto() || !SatNotaGravada(s.Pedido(), s.fnCFe))
                ErroDizer(pPerguntas, core::Erro_TraduzirAparado(erro.what()));
        }
    }
    // Done after the transaction's scope has ended, so writing the PDF holds no database work
    // open.
    s.ExportarPdf(nullptr, s.fSat->GerarXML(true), shell::vPastaSatPdf, e.ArqDFePdf, false, true);
    s.RespSefaz(nullptr);
    return true;
}

} // namespace fechamento
