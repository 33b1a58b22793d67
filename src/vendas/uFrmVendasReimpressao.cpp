// uFrmVendasReimpressao.cpp
#include "vendas/uFrmVendasReimpressao.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "cadastros/ufrmPesquisaDeVendas.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "estado/ConfiguracaoEstacao.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/bibliotecaPafEcf.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "nfe/uNFContigencia.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Classes.h"
#include "plataforma/vcl/GridsSelecao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmPedido.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "vendas/uFrmVendas.h"
#include "vendas/uFrmVendas_F8Confim.h"
#include <memory>

namespace vendas {

using estado::estacao;

namespace {

constexpr const char* kSemDocumento = "Não foi possível imprimir esse documento fiscal, abra as funções "
                                       "administrativas para as devidas verificações!";
constexpr const char* kFaltaFechamentoRapido = "Falta programas a tela de fechamento rápida";

bool EcfReimpressao() { return estacao.vCfg_POSSUI_IF == "S"; }

// The printer's answer and status shown over the form, as every step of the coupon's closing does.
void Ecf_TextosMostrar(TForm* pForm)
{
    fiscal::Ecf_RetornoTexto(pForm, true);
    fiscal::Ecf_StatusTexto(true, false, false);
}

Currency Multiplicado(double pQtdade, Currency pPreco)
{
    return Currency::DeDouble(core::MultiplicaArredondando(2, pQtdade, pPreco.ToDouble()));
}

} // namespace

TVendasReemissao& VendasReemissao()
{
    static TVendasReemissao r;
    return r;
}

std::vector<TReimpressaoVenda> Reimpressao_VendasSelecionadas(cadastros::TfrmPesquisaDeVendas& pPesquisa)
{
    TClientDataSet& t = pPesquisa.cdsPedi01;
    std::vector<int> linhas = DBGrid_LinhasSelecionadas(pPesquisa.DBGrid1);
    if (linhas.empty() && !t.IsEmpty())
        linhas.push_back(t.RecNo() - 1);
    std::vector<TReimpressaoVenda> vendas;
    for (int linha : linhas) {
        if (linha < 0 || linha >= t.RecordCount())
            continue;
        const auto texto = [&](const char* campo) {
            return Trim(t.ValorNaLinha(linha, t.FieldByName(campo).Index()).AsString());
        };
        const auto valor = [&](const char* campo) {
            return t.ValorNaLinha(linha, t.FieldByName(campo).Index()).AsCurrency();
        };
        TReimpressaoVenda v;
        v.Pedido = texto("PEDIDO");
        v.NF = texto("NF");
        v.Modelo = texto("Modelo");
        if (v.Modelo.empty())
            v.Modelo = texto("PEDIDOIMP");
        if (v.Modelo.empty())
            v.Modelo = estacao.vCfg_NFCe ? "65" : estacao.vCfg_SAT ? "59" : "";
        v.Vendedor = texto("VENDEDOR");
        v.CodForn = texto("CODFORN");
        v.Condicao = texto("CONDICAO");
        v.Bruto = valor("BRUTO");
        v.Desconto = valor("DESCONTO");
        v.Frete = valor("Frete");
        v.Liquido = valor("LIGUIDO");
        vendas.push_back(v);
    }
    return vendas;
}

bool Reimpressao_DocumentoLer(TIBCQuery& pQuery, const std::string& pPedido, const std::string& pNumero,
                              const std::string& pModelo, TReimpressaoDocumento& pDocumento)
{
    pDocumento = {};
    std::string sql = "select Numero, Modelo, Xml, XmlDest\r\nfrom Nota01\r\nwhere (Pedido=:PEDIDO)\r\n";
    core::TSqlParametros p{{"PEDIDO", TValor(pPedido)}};
    if (!pNumero.empty()) {
        sql += "  and (Numero=:NUMERO)\r\n";
        p.push_back({"NUMERO", TValor(pNumero)});
    }
    if (!pModelo.empty()) {
        sql += "  and (Modelo=:MODELO)\r\n";
        p.push_back({"MODELO", TValor(pModelo)});
    }
    sql += "  and Motivo is null";
    if (!core::Sql_Abrir(pQuery, sql, p))
        return false;
    const bool achou = !pQuery.Eof();
    if (achou) {
        pDocumento.Numero = Trim(pQuery.FieldByName("Numero").AsString());
        pDocumento.Modelo = Trim(pQuery.FieldByName("Modelo").AsString());
        pDocumento.Xml = Trim(pQuery.FieldByName("Xml").AsBytes());
        pDocumento.XmlDest = Trim(pQuery.FieldByName("XmlDest").AsBytes());
    }
    pQuery.Close();
    return achou;
}

bool Reimpressao_TotaisConferir(TIBCQuery& pQuery, const std::string& pPedido, std::string& pMensagem)
{
    pMensagem.clear();
    if (!core::Sql_Abrir(pQuery,
                         "select p.Pedido, p.Bruto, p.Desconto,\r\n"
                         "       sum(Round(Case when m.tipo='1' then (m.qtdade*m.Preco)\r\n"
                         "                      else Case when m.tipo='5' then  (m.qtdade*m.Preco)*(-1) else 0 end\r\n"
                         "                 end,2) ) as PrecoTotal\r\n"
                         "from Pedi01 p\r\n"
                         "     inner join movi01 m on (m.Pedido=p.Pedido) and (m.Tipo in ('1', '5')) and "
                         "(m.Loja=p.Loja)\r\n"
                         "where (p.Pedido=:PEDIDO)\r\n"
                         "group by p.Pedido, p.Bruto, p.Desconto",
                         {{"PEDIDO", TValor(pPedido)}}))
        return false;
    if (pQuery.Eof()) {
        pQuery.Close();
        return false;
    }
    const Currency total = pQuery.FieldByName("PrecoTotal").AsCurrency();
    const Currency bruto = pQuery.FieldByName("Bruto").AsCurrency();
    pQuery.Close();
    if (total == bruto)
        return true;
    pMensagem = "Não é possível imprimir a Nota(NFC-e/NF-e),\r\nO total dos itens(" +
                core::FormataCurrCasas(2, total, true) + ") não confere com o total da venda(" +
                core::FormataCurrCasas(2, bruto, true) + ")!";
    return false;
}

bool ImprimeItensDoCupomFiscal(TForm* pForm, TDataSet& pItens, const std::string&)
{
    const bool rapido = shell::vLojaPar_FrenteDeCaixaFechamentoRapido;
    cadastros::TDmMasterProd01Qtda01* dm = cadastros::DmMasterProd01Qtda01;
    for (pItens.First(); !pItens.Eof();) {
        const std::string tipo = pItens.FieldByName("Tipo").AsString();
        if (tipo != "1" && tipo != "B") {
            pItens.Next();
            continue;
        }
        const std::string codigo = core::TextoCopia(pItens.FieldByName("CodProd").AsString(), 1, 13);
        const std::string descr = pItens.FieldByName("lkProd01_Descr").AsString();
        const std::string descricao = core::TextoCopia(dm ? dm->EcfProd01Descri(descr) : descr, 1, 29);
        std::string unidade = "UN";
        if (dm && dm->LocalizaCdsPROD01_UnPorUN(pItens.FieldByName("lkProd01_Un").AsString()))
            unidade = Trim(dm->CdsProd01_UNDESCR_ABREV().AsString());
        std::string aliquota;
        if (rapido)
            core::Msg_InformacaoForm(pForm, kFaltaFechamentoRapido, core::cCaixaPadrao);
        else if (VendasReemissao().BuscaAliquota)
            aliquota = core::TextoCopia(VendasReemissao().BuscaAliquota(pItens.FieldByName("CodProd").AsString()), 1, 2);
        fiscal::Ecf_VenderItem(codigo, descricao, aliquota, pItens.FieldByName("Qtdade").AsFloat(),
                               pItens.FieldByName("Preco").AsCurrency(), Currency(), unidade);
        const std::string textos =
            fiscal::Ecf_RetornoTexto(pForm, false) + fiscal::Ecf_StatusTexto(false, false, false);
        if (!textos.empty()) {
            if (rapido) {
                // Nobody can answer the quick closing's message: the item would be sent again for ever.
                core::Msg_InformacaoForm(pForm, kFaltaFechamentoRapido, core::cCaixaPadrao);
                return false;
            }
            if (!core::Msg_Confirmacao(pForm, textos + fiscal::vEcf_MsgNaoResponde, core::cCaixaMedia))
                return false;
        }
        fiscal::PafEcf_ArqRegistroAtualizar();
        if (textos.empty())
            pItens.Next();
    }
    return true;
}

std::string FechaCupomFiscal_Texto(const std::string& pPedido)
{
    std::string texto = "MD5:" + fiscal::ECF_ArqListaMD5_MD5 + " " + "\r\n" + "PV" + pPedido;
    if (!estacao.vCfg_MSG_IF.empty())
        texto += "\r\n" + estacao.vCfg_MSG_IF;
    return texto;
}

void FechaCupomFiscal(TForm* pForm, TDataSet& pItens, const std::string& pPedido, TDataSet& pParcelas)
{
    Currency troca;
    for (pItens.First(); !pItens.Eof(); pItens.Next())
        if (pItens.FieldByName("Tipo").AsString() == "5")
            troca += Multiplicado(pItens.FieldByName("Qtdade").AsFloat(), pItens.FieldByName("Preco").AsCurrency());

    // Freight goes with the discount, as the coupon has no freight of its own.
    Currency desconto;
    TIBCQuery q(shell::DMMaster->IBServer);
    if (core::Sql_Abrir(q, "select coalesce(Desconto, 0) + coalesce(Frete, 0) as Desconto from Pedi01 where "
                           "(Pedido=:PEDIDO)",
                        {{"PEDIDO", TValor(pPedido)}})) {
        if (!q.Eof())
            desconto = q.FieldByName("Desconto").AsCurrency();
        q.Close();
    }
    if (estacao.vCfg_TROCANODESCONTO)
        desconto += troca;
    fiscal::Ecf_SubtotalizarCupom("D", desconto);
    Ecf_TextosMostrar(pForm);

    for (pParcelas.First(); !pParcelas.Eof(); pParcelas.Next()) {
        std::string descricao = pParcelas.FieldByName("lkTipoDoc_Descricao").AsString();
        if (UpperCase(core::TextoCopia(descricao, 1, 4)) == "CART" && estacao.vCfg_TIPO_TEF == 2 && EcfReimpressao())
            descricao = "-" + descricao;
        const Currency valor =
            Currency::DeDouble(core::Arredonda(pParcelas.FieldByName("Vl_Devi").AsCurrency().ToDouble(), 2));
        fiscal::Ecf_EfetuarPagamento(descricao, valor);
        Ecf_TextosMostrar(pForm);
    }
    if (!estacao.vCfg_TROCANODESCONTO && troca > Currency()) {
        fiscal::Ecf_EfetuarPagamento("TROCA", troca);
        Ecf_TextosMostrar(pForm);
    }
    fiscal::Ecf_FecharCupom(FechaCupomFiscal_Texto(pPedido));
    Ecf_TextosMostrar(pForm);
    fiscal::PafEcf_ArqRegistroAtualizar();
}

namespace {

// The stored document printed again on an NFC-e station; false ends the reprint.
bool DocumentoReimprimir(TForm* pForm, TIBCQuery& pQuery, const std::string& pPedido, TReimpressaoDocumento d)
{
    if (d.Xml.empty() && d.XmlDest.empty()) {
        core::Msg_InformacaoForm(pForm, kSemDocumento, core::cCaixaPadrao);
        return false;
    }
    nfe::TTpDOCe tipo;
    if (d.Modelo == "65")
        tipo = nfe::docNFCe;
    else if (d.Modelo == "55")
        tipo = nfe::docNFe;
    else
        return true;
    nfe::TFBibliotecaACBrNFe* host = nfe::FBibliotecaACBrNFe;
    if (!host)
        return false;
    nfe::TAcbr_NFe h(nullptr);
    host->NF_Ini(pForm, h.fACBrNFe, h.fDANFe, h.fPrinter, h.fDanfeNFCe, h.fDanfeNFCeForte, estacao.vCfg_LOJA, tipo,
                 true, true);
    if (d.XmlDest.empty()) {
        const bool resolvido = host->NF_CancelaResolver(pForm, *h.fACBrNFe, pQuery, pPedido, d.Numero, "", d.Xml,
                                                        false, true);
        if (d.Modelo == "55") {
            if (!resolvido) {
                core::Msg_InformacaoForm(
                    pForm, "Abra as funções administrativas para resolver as pendências relativa a nota fiscal!",
                    core::cCaixaPadrao);
                return false;
            }
            const std::string modelo = d.Modelo;
            if (!Reimpressao_DocumentoLer(pQuery, pPedido, d.Numero, modelo, d)) {
                core::Msg_InformacaoForm(pForm, "Abra as funções administrativas para verificar a nota fiscal!",
                                         core::cCaixaPadrao);
                return false;
            }
        } else {
            // Still pending (issued off line, or its answer lost): the store's pending documents are resent first,
            // and the document is printed as it then stands, authorised or off line as the closing printed it.
            return host->NFeImprimirDanfe(pForm, pQuery, estacao.vCfg_LOJA, pPedido, d.Numero, "",
                                          estacao.vCfg_NFePrint_Drive != 0 ? nfe::NFePrintSimplificado
                                                                           : nfe::NFePrintA4);
        }
    }
    if (d.XmlDest.empty()) {
        core::Msg_InformacaoForm(pForm, kSemDocumento, core::cCaixaPadrao);
        return false;
    }
    try {
        if (!h.fACBrNFe->NotasFiscais.LoadFromString(d.XmlDest))
            return false;
    } catch (const std::exception& e) {
        core::Msg_ErroForm(pForm, e.what(), core::cCaixaPadrao);
        return false;
    }
    host->NF_Imprimir(pForm, *h.fACBrNFe, h.fDANFe, h.fPrinter, h.fDanfeNFCe, h.fDanfeNFCeForte, estacao.vCfg_LOJA,
                      false, false, estacao.vCfg_NFePrint_Drive != 0 ? nfe::NFePrintSimplificado : nfe::NFePrintA4,
                      3);
    return true;
}

// An NF-e order written again with its items before the document is issued (the closing reads them back).
bool PedidoNFeRegravar(TfrmVendas& v, const std::string& pPedido)
{
    const TVendasReemissao& r = VendasReemissao();
    const std::string ultima = v.lblUltimaVenda->Caption();
    struct Devolver {
        TfrmVendas& v;
        const std::string& ultima;
        const std::string& pedido;
        ~Devolver()
        {
            v.lblUltimaVenda->Caption(ultima);
            if (VendasReemissao().PedidoDefinir)
                VendasReemissao().PedidoDefinir(pedido);
        }
    } devolver{v, ultima, pPedido};
    if (!v.CarregarListView(pPedido, false))
        return false;
    if (shell::vLojaPar_FrenteDeCaixaFechamentoRapido)
        return true;
    if (!r.Pedi01Banco || !r.GravaItensUpdateBTo1)
        return false;
    TIBCTransaction& tr = shell::DMMaster->IBCTransaction_Venda;
    TIBCQuery& q = shell::DMMaster->executa;
    try {
        // A step of the sale transaction: rolled back with retention on every way out but the commit.
        core::TTransacaoEscopo t(tr, core::Retendo);
        if (!core::Sql_Executar(q, "update pedi01 set  Pedido=:PEDIDO, banco =:BANCO where (pedido=:PEDIDO)",
                                {{"PEDIDO", TValor(pPedido)}, {"BANCO", TValor(r.Pedi01Banco())}}, false, false) ||
            !r.GravaItensUpdateBTo1(q, tr))
            return false;
        t.Confirmar();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        core::Msg_ErroForm(&v, e.what(), core::cCaixaPadrao);
        return false;
    }
    return true;
}

// The document of a sale never stored, issued now by the station's kind; false ends the reprint.
bool DocumentoEmitir(TfrmVendas& v, const TReimpressaoVenda& s)
{
    const TVendasReemissao& r = VendasReemissao();
    if (!r.Preparar || !r.Preparar(&v, s))
        return false;
    if (!EcfReimpressao()) {
        if (s.Modelo == "55" && !PedidoNFeRegravar(v, s.Pedido))
            return false;
        if (r.ECF_CupomTroca)
            r.ECF_CupomTroca(&v, fiscal::vEcf_COO);
        if (estacao.vCfg_NFCe)
            return r.NFCe_Gravar && r.NFCe_Gravar(&v, v.cdsCupomMovi01, v.cdsCupomRece01);
        return r.SAT_Gravar && r.SAT_Gravar(&v, v.cdsCupomMovi01, v.cdsCupomRece01);
    }
    if (!r.AbrirCupom || !r.AbrirCupom(&v))
        return false;
    if (ImprimeItensDoCupomFiscal(&v, v.cdsCupomMovi01, s.Pedido))
        FechaCupomFiscal(&v, v.cdsCupomMovi01, s.Pedido, v.cdsCupomRece01);
    else
        fiscal::Ecf_CancelarCupom();
    return true;
}

// One sale; false ends the loop over the selected sales.
bool VendaReimprimir(TfrmVendas& v, const TReimpressaoVenda& s, bool pUmaSo)
{
    if (s.Pedido.empty())
        return false;
    if (s.Liquido <= Currency()) {
        core::Msg_InformacaoForm(&v, "Não é possível reimprimir venda com valor zerado ou negativo!",
                                 core::cCaixaPadrao);
        return false;
    }
    // Reissued at the prices it was sold for.
    struct Restaurar {
        TfrmVendas& v;
        bool parametro = shell::vPar_NaoPermitirDescontoEmPromocao;
        ~Restaurar()
        {
            v.Inicializar(&v, true, false);
            v.Operador_Preparar(true);
            core::Aguarde_Exibir(false);
            for (TVirtualTable* t : {&v.cdsCupomMovi01, &v.cdsCupomRece01, &v.cdsCupomRece01CplTEF})
                t->EmptyTable();
            shell::vPar_NaoPermitirDescontoEmPromocao = parametro;
        }
    } restaurar{v};
    shell::vPar_NaoPermitirDescontoEmPromocao = false;

    TIBCQuery q(shell::DMMaster->IBServer);
    std::string mensagem;
    if (!Reimpressao_TotaisConferir(q, s.Pedido, mensagem)) {
        if (!mensagem.empty())
            core::Msg_InformacaoForm(&v, mensagem, {450, 220});
        return false;
    }
    bool documento = true, tef = false;
    if (pUmaSo) {
        const bool comprovantes = v.cdsCupomRece01CplTEF_Abrir(&v, v.cdsCupomRece01CplTEF, s.Pedido);
        if (!Vendas_F8Confim_Perguntar(&v, s.Pedido, comprovantes, documento, tef))
            return true;
    }
    core::Aguarde_Mensagem("Reimpressão de Cupom, Pedido: " + s.Pedido);
    if (tef)
        for (v.cdsCupomRece01CplTEF.First(); !v.cdsCupomRece01CplTEF.Eof(); v.cdsCupomRece01CplTEF.Next()) {
            TStrings linhas;
            linhas.Text(v.cdsCupomRece01CplTEF.FieldByName("Valor").AsString());
            if (!fiscal::NFCePrint_Imprimir(&v, estacao.vCfg_LOJA, linhas.Linhas(), 3, true, 1))
                break;
        }
    if (!documento)
        return true;
    TReimpressaoDocumento d;
    if (Reimpressao_DocumentoLer(q, s.Pedido, s.NF, s.Modelo, d))
        return !estacao.vCfg_NFCe || DocumentoReimprimir(&v, q, s.Pedido, d);
    v.cdsCupomMovi01.EmptyTable();
    v.cdsCupomRece01.EmptyTable();
    if (!v.cdsCupomMovi01_Abrir(&v, v.cdsCupomMovi01, s.Pedido) ||
        !v.cdsCupomRece01_Abrir(&v, v.cdsCupomRece01, s.Pedido))
        return false;
    return DocumentoEmitir(v, s);
}

} // namespace

void ImprimeCupomFiscal_DaVenda(TfrmVendas& v)
{
    const bool ecf = EcfReimpressao(), nfce = estacao.vCfg_NFCe, sat = estacao.vCfg_SAT;
    if (v.pForm_TipoTela != shell::TipoTela_VendaFrenteCaixa || !(ecf || nfce || sat))
        return;
    TVendasReemissao& r = VendasReemissao();
    const bool extra = shell::vLojaPar_FrenteDeCaixaFechamentoRapido && r.FechamentoCriar &&
                       r.FechamentoCriar(shell::vCodUsr);
    struct Fim {
        TfrmVendas& v;
        bool extra, contingencia;
        ~Fim()
        {
            if (contingencia)
                nfe::NFContigencia_Reiniciar(&v);
            if (extra && VendasReemissao().FechamentoDestruir)
                VendasReemissao().FechamentoDestruir();
            // The wait panel and the printing took the window's keyboard: the next scan goes to the product box.
            Application->ProcessMessages();
            if (v.Showing() && v.Enabled()) {
                v.BringToFront();
                if (v.edProduto->CanFocus())
                    v.edProduto->SetFocus();
            }
        }
    } fim{v, extra, nfce || sat};
    const TPinturaSuspensa pintura(&v);
    nfe::NFContigencia_Parar(&v);

    shell::vPesquisa_TipoTela = shell::TipoTela_Venda;
    std::unique_ptr<cadastros::TfrmPesquisaDeVendas> pesquisa(NovoForm<cadastros::TfrmPesquisaDeVendas>(nullptr));
    pesquisa->Caption("Pesquisa de Vendas");
    pesquisa->setChamadoPeloForm(&v);
    pesquisa->setMultiSelect(true);
    if (core::MostraModal(&v, pesquisa.get(), true) != mrOk)
        return;
    const std::vector<TReimpressaoVenda> vendas = Reimpressao_VendasSelecionadas(*pesquisa);
    if (vendas.size() > 1 &&
        !core::Msg_Confirmacao(&v,
                               "Foram selecionadas diversas vendas,\r\ndeseja confirmar impressão de todas de uma vez?",
                               core::cCaixaMedia))
        return;
    for (const TReimpressaoVenda& s : vendas)
        if (!VendaReimprimir(v, s, vendas.size() == 1))
            break;
}

} // namespace vendas
