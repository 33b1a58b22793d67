// bibliotecaEcf.cpp
#include "fiscal/bibliotecaEcf.h"
#include "core/biblioteca.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDisco.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "estado/EmpresaPerfil.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/GanchosFiscal.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "fiscal/bibliotecaPafEcf.h"
#include "fiscal/uCat52Importar.h"
#include "fiscal/uCat52VivaNota.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dispositivos/ImpressoraFiscal.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/FileCtrl.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uSessao.h"
#include <cmath>
#include <functional>

namespace fiscal {

// The single holder of the in-memory tables used below. BibliotecaEcf() creates it on first use
// and the destructor clears it, so code outside the form should go through that function, not read
// the pointer, which is null until then.
TFBibliotecaEcf* FBibliotecaEcf = nullptr;
// Turns true only after the printer's Ativar has returned; Ecf_Ativar sets it back to false on
// entry, whether it is asked to switch on or off.
bool vEcf_Ativo = false;
int vEcf_MsgPoucoPapel = 10;

namespace {

// Shared by the width of field "Linha" and the cut in Ecf_RG_AddLinha, so a longer text is
// shortened before it reaches the field.
constexpr int cEcfLinhaTamanho = 500;

// A fiscal-printer station whose model still has a printer behind it.
bool EcfUtilizavel()
{
    // Where this answers false, the activation and both table loads return true without touching
    // the printer: a station without a usable one is not treated as an error.
    return shell::vCfg_POSSUI_IF == "S" && !Ecf_ModeloDeBibliotecaRemovida();
}

// The check that follows a printer step; the question of its error, "Tenta novamente?".
bool EcfConferir(TForm* pForm)
{
    // Shows no message itself and leaves low paper and an open coupon out of the result. The text
    // found stays in vEcf_UltimoErro, from which Ecf_TentarNovamente builds its question.
    return Ecf_RetornoConferir(pForm, false, false, false);
}

// "ddmmyyyy".
std::string EcfDataNome(TDateTime pData)
{
    return core::SubstituiTexto(core::Data_Texto(pData), "/", "");
}
// "yyyy-mm".
std::string EcfMesNome(TDateTime pData)
{
    // Year first, so that folder names sort by date: March 2024 gives "2024-03".
    const TDataPartes d = DecodeDate(pData);
    return core::IntParaStrZeros(d.ano, 4) + "-" + core::IntParaStrZeros(d.mes, 2);
}

// The load command of a table: the state cleared, the printer's refusal mapped; a refusal fails the load unless
// the result stays 1.
template <class F>
bool EcfCarregar(F&& f)
{
    // The clearing has to come before the command: vEcf_Retorno is shared by all printer steps,
    // and the test after the command would otherwise judge a code left by an earlier one.
    Ecf_RetornoLimpar();
    return Ecf_Guardado(std::forward<F>(f)) || vEcf_Retorno == 1;
}

// The text of a result code; empty for success and the codes without one.
std::string RetornoTextoDoCodigo(int pCodigo)
{
    // An empty result means "nothing to report" to Ecf_RetornoConferir. A new negative code
    // therefore needs its own case here, otherwise it falls to the default and passes as a
    // success.
    std::string pTexto;
    switch (pCodigo) {
    case 0: pTexto = "Erro de Comunicação !"; break;
    case -1: pTexto = "Erro de Execução na Função. Verifique!"; break;
    case -2: pTexto = "Parâmetro Inválido !"; break;
    case -3: pTexto = "Alíquota não programada !"; break;
    case -4: pTexto = "Arquivo BemaFI32.INI não encontrado. Verifique!"; break;
    case -5: pTexto = "Erro ao Abrir a Porta de Comunicação"; break;
    case -6: pTexto = "Impressora Desligada ou Desconectada"; break;
    case -7: pTexto = "Banco Não Cadastrado no Arquivo .ini da Impressora Fiscal "; break;
    case -8: pTexto = "Erro ao Criar ou Gravar no Arquivo Retorno.txt ou Status.txt"; break;
    case -18: pTexto = "Não foi possível abrir arquivo INTPOS.001 !"; break;
    case -19: pTexto = "Parâmetro diferentes !"; break;
    case -20: pTexto = "Transação cancelada pelo Operador !"; break;
    case -21: pTexto = "A Transação não foi aprovada !"; break;
    case -22: pTexto = "Não foi possível terminar a Impressão !"; break;
    case -23: pTexto = "Não foi possível terminar a Operação !"; break;
    case -24: pTexto = "Forma de pagamento não programada."; break;
    case -25: pTexto = "Totalizador não fiscal não programado."; break;
    case -26: pTexto = "Transação já Efetuada !"; break;
    case -27: pTexto = "Status da impressora diferente de 6,0,0,0 (Ack, St1, St2 e St3)"; break;
    case -28: pTexto = "Não há Informações para serem Impressas !"; break;
    default: pTexto.clear();
    }
    return pTexto;
}

// One line of the status table in Ecf_StatusTexto. It points to the status variable instead of
// holding its value, so one loop can test bits of both vEcf_ST1 and vEcf_ST2 and clear them in
// place.
struct TBitStatus {
    int* byte;
    int valor;
    const char* texto;
};

} // namespace

TFBibliotecaEcf::TFBibliotecaEcf(TComponent* AOwner) : TForm(AOwner)
{
    Name("FBibliotecaEcf");
    // The three tables exist only in memory: this one holds the lines of the report being built,
    // the other two what the printer answered at activation.
    CdsRelatorioGerencial.CriarComCampos({{"Linha", ftString, cEcfLinhaTamanho}});
    cdsAcbrFormaPgto.CriarComCampos(
        {{"Indice", ftString, 10}, {"Descricao", ftString, 30}, {"PermiteVinculado", ftBoolean, 0}});
    cdsAcbrComprovantesNaoFiscais.CriarComCampos({{"Indice", ftString, 10},
                                                  {"Descricao", ftString, 30},
                                                  {"DescricaoAlterada", ftString, 30},
                                                  {"PermiteVinculado", ftBoolean, 0},
                                                  {"TipoOperacao", ftString, 1}});
}

TFBibliotecaEcf::~TFBibliotecaEcf()
{
    // Only the registered instance clears the pointer; destroying another one must not detach the
    // holder in use. After this, BibliotecaEcf() creates a new one.
    if (FBibliotecaEcf == this)
        FBibliotecaEcf = nullptr;
}

TFBibliotecaEcf* BibliotecaEcf()
{
    if (!FBibliotecaEcf)
        Application->CreateForm(FBibliotecaEcf);
    return FBibliotecaEcf;
}

bool Ecf_ModeloDeBibliotecaRemovida()
{
    // Models 0 and 2 only. The other models are driven through ImpressoraFiscal_Atual().
    return shell::vCfg_IF == 0 || shell::vCfg_IF == 2;
}

bool Ecf_ModeloRemovido(bool pTambemIf2, bool pFalhar)
{
    // Model 2 gets its text only when pTambemIf2 is set; without it this function stays silent for
    // that model and answers false, as for a model still supported.
    const char* texto = shell::vCfg_IF == 0 ? kEcf_RemovidaIf0 : shell::vCfg_IF == 2 && pTambemIf2 ? kEcf_RemovidaIf2
                                                                                              : nullptr;
    if (!texto)
        return false;
    core::Msg_Informacao(texto, core::cCaixaPadrao);
    // Code -1 has a text in RetornoTextoDoCodigo, so a later Ecf_RetornoConferir reports the step
    // as failed. This does not work for model 2, whose result text is always empty.
    if (pFalhar)
        vEcf_Retorno = -1;
    return true;
}

// ---------------------------------------------------------------- management-report lines

bool TFBibliotecaEcf::Ecf_RG_Ini()
{
    // Starts a new report. The lines stay in the table after printing, so without this call the
    // next report would be printed after the previous one.
    if (!CdsRelatorioGerencial.Active())
        CdsRelatorioGerencial.CreateDataSet();
    CdsRelatorioGerencial.EmptyTable();
    return true;
}

bool TFBibliotecaEcf::Ecf_RG_AddLinha(const std::string& pLinha)
{
    // Opens the table when needed, so a line can be added without Ecf_RG_Ini, but then it joins
    // whatever lines are already there.
    if (!CdsRelatorioGerencial.Active())
        CdsRelatorioGerencial.CreateDataSet();
    CdsRelatorioGerencial.Append();
    CdsRelatorioGerencial.FieldByName("Linha").AsString(core::TextoCopia(pLinha, 1, cEcfLinhaTamanho));
    CdsRelatorioGerencial.Post();
    return true;
}

std::vector<std::string> TFBibliotecaEcf::Ecf_RG_Linhas()
{
    // Returns a copy in the order of insertion; a table never opened gives an empty list. The walk
    // moves the table's cursor and leaves it at the end.
    std::vector<std::string> linhas;
    if (!CdsRelatorioGerencial.Active())
        return linhas;
    for (CdsRelatorioGerencial.First(); !CdsRelatorioGerencial.Eof(); CdsRelatorioGerencial.Next())
        linhas.push_back(CdsRelatorioGerencial.FieldByName("Linha").AsString());
    return linhas;
}

bool TFBibliotecaEcf::ECF_RG_Imprimir(TForm* pChamadoPeloForm, const std::string& pLoja, int pQtCopias)
{
    // Zero or negative copies are refused with a message before anything reaches a printer.
    if (pQtCopias <= 0) {
        core::Msg_Erro("Não é possível imprimir 0(zero) relatório gerencial, verifique!", core::cCaixaPadrao);
        return false;
    }
    // Copied once before the loop, so each new attempt prints the same lines.
    const std::vector<std::string> linhas = Ecf_RG_Linhas();
    if (shell::vCfg_NFCe || shell::vCfg_SAT) {
        // On NFC-e and SAT stations the user decides whether the paper came out. "No" prints all
        // pQtCopias again, while a print that fails ends the loop with false.
        for (;;) {
            if (!NFCePrint_Imprimir(pChamadoPeloForm, pLoja, linhas, 3, false, pQtCopias))
                return false;
            if (core::Msg_ConfirmacaoImpresso(pChamadoPeloForm, "Foi impresso comprovante?", core::cCaixaMedia))
                return true;
        }
    }
    return Ecf_RelatorioGerencialImprimir(pChamadoPeloForm, linhas, pQtCopias);
}

// ---------------------------------------------------------------- gift voucher and store-card credit

namespace {

// One row of the slip, copied from the query so that the query can be closed before printing
// starts.
struct TValeItem {
    std::string codigo, descricao;
    double quantidade = 0;
    Currency preco;
};

// The five columns of the slip: code 5, description D (a blank first), unit price 7, quantity 4, total 8.
std::string ValeColunas(const std::string& pCodigo, const std::string& pDescricao, const std::string& pPreco,
                        const std::string& pQtde, const std::string& pTotal, int pD)
{
    return core::CompletaEspacosDireita(pCodigo, 5) + core::CompletaEspacosDireita(" " + pDescricao, pD) +
           core::CompletaEspacosEsquerda(pPreco, 7) + core::CompletaEspacosEsquerda(pQtde, 4) +
           core::CompletaEspacosEsquerda(pTotal, 8);
}

std::string ValeQuantidade(double q)
{
    // A whole quantity is shown without decimals and a broken one with a single decimal: 2 has
    // none, 1.5 has one. Further decimals do not appear on the slip, though the total is
    // calculated with them.
    return core::FormataFloatCasas(q != std::floor(q) ? 1 : 0, q, true);
}

} // namespace

bool TFBibliotecaEcf::Ecf_CartaoValePresente(TForm* pChamadoPeloForm, TIBCQuery& pIBCQuery,
                                             const std::string& pPedido)
{
    // The caller's query is closed before its SQL is replaced, and closed again on both ways out,
    // so its former statement and result are lost.
    pIBCQuery.Close();
    pIBCQuery.SQL("select p.Data, p.Cpf as Hora, m.codprod, m.numero, pr.descr, pr.dtecc, m.qtdade, m.preco "
                  "from PEDI01 p join MOVI01 m on m.pedido = p.pedido "
                  "join PROD01 pr on pr.codprod = m.codprod "
                  "where m.tipo = '1' and pr.dtecc = '98' and m.pedido = :PEDIDO "
                  "order by pr.descr, m.codprod, m.numero");
    pIBCQuery.ParamByName("PEDIDO").AsString(pPedido);
    pIBCQuery.Open();
    // An order without such items has nothing to print, which counts as success; false is left for
    // a print that failed.
    if (pIBCQuery.Eof()) {
        pIBCQuery.Close();
        return true;
    }
    const TDateTime data = pIBCQuery.FieldByName("Data").AsDateTime();
    const std::string hora = Trim(pIBCQuery.FieldByName("Hora").AsString());
    // The item code joins codprod and numero; the slip later shows only its first five characters,
    // the width of that column.
    std::vector<TValeItem> itens;
    for (; !pIBCQuery.Eof(); pIBCQuery.Next())
        itens.push_back({pIBCQuery.FieldByName("codprod").AsString() + pIBCQuery.FieldByName("numero").AsString(),
                         pIBCQuery.FieldByName("descr").AsString(), pIBCQuery.FieldByName("qtdade").AsFloat(),
                         pIBCQuery.FieldByName("preco").AsCurrency()});
    pIBCQuery.Close();

    const int w = NFCePrint_Colunas(pChamadoPeloForm, 48);
    // The description takes what the fixed columns leave: 5 + 7 + 4 + 8 = 24. On 48 columns d
    // stays 24; on 40 it drops to 16, as 24 + 16 = 40. It never goes under 15, so on paper
    // narrower than 39 columns the rows are wider than the line.
    int d = 24;
    while (5 + d + 7 + 4 + 8 > w && d > 15)
        --d;

    Ecf_RG_Ini();
    // Without a fiscal printer the slip needs the store's header, added here as one row and so
    // subject to the 500-character cut. With one, only a title and the company name are added.
    if (shell::vCfg_POSSUI_IF == "N") {
        std::string cabecalho;
        ImpTexto_Cabecalho(pChamadoPeloForm, shell::vCfg_LOJA, "VALE PRESENTE", cabecalho, false, false, w, "");
        Ecf_RG_AddLinha(cabecalho);
    } else {
        const std::string empresa = estado::Empresa_Perfil("ZUV") ? "BOLINTO & CIA" : estado::empresa.vEmpresa;
        Ecf_RG_AddLinha("");
        Ecf_RG_AddLinha(core::CentralizaTexto("VALE PRESENTE", w));
        Ecf_RG_AddLinha(core::CentralizaTexto(empresa, w));
    }
    Ecf_RG_AddLinha(core::CompletaEspacosEsquerda("Data: " + core::Data_Texto(data) + " Hora: " + hora, w));
    Ecf_RG_AddLinha(core::CompletaEspacosEsquerda("VALIDO POR 30 DIAS", w));
    Ecf_RG_AddLinha(std::string(size_t(w), '-'));
    Ecf_RG_AddLinha(ValeColunas("Cód.", "Produto", "Vl.Un", "Qt.", "Total", d));
    Currency soma;
    for (const TValeItem& i : itens) {
        // The quantity becomes Currency before the product, so the sum is made in fixed point and
        // not in binary fractions: 2.5 at 10.00 gives 25.00.
        const Currency total = i.preco * Currency::DeDouble(i.quantidade);
        soma += total;
        Ecf_RG_AddLinha(ValeColunas(core::TextoCopia(i.codigo, 1, 5), i.descricao,
                                    core::FormataCurrCasas(2, i.preco, true), ValeQuantidade(i.quantidade),
                                    core::FormataCurrCasas(2, total, true), d));
    }
    Ecf_RG_AddLinha(" ");
    // Uses the same columns as the items, with the label in the description, so that the sum lines
    // up under the "Total" column.
    Ecf_RG_AddLinha(ValeColunas("", "Total:", "", "", core::FormataCurrCasas(2, soma, true), d));
    Ecf_RG_AddLinha("");
    Ecf_RG_AddLinha("__________________  ____________________");
    Ecf_RG_AddLinha("ASSINATURA GERENTE   ASSINATURA CLIENTE ");
    Ecf_RG_AddLinha("");
    Ecf_RG_AddLinha(ImpTexto_Rodape(w, true));
    return ECF_RG_Imprimir(pChamadoPeloForm, shell::vCfg_LOJA, 1);
}

bool TFBibliotecaEcf::Ecf_CartaoLoja_AddCredito(TForm* pChamadoPeloForm, const std::string&, const std::string&,
                                                const std::string&, Currency pVlNovoCredito,
                                                const std::string& pFormaPagamento, Currency pValorFormaPagamento,
                                                const std::string& pMensagem)
{
    // Each step is checked and, on failure, asked again until the user gives up; an invalid parameter cannot pass.
    const auto passo = [&](const std::function<int()>& comando) {
        // Each new attempt runs the command again, not just the check. Result -2 (invalid
        // parameter) leaves at once without a question, since repeating the same arguments cannot
        // succeed.
        for (;;) {
            if (comando() == -2)
                return false;
            if (EcfConferir(pChamadoPeloForm))
                return true;
            if (!Ecf_TentarNovamente(pChamadoPeloForm))
                return false;
        }
    };
    // Kept apart from the steps below: when the receipt was never opened there is nothing to undo,
    // so the method returns without Ecf_CorrigirEstado.
    if (!passo([] { return Ecf_CNFAbrir(); }))
        return false;
    // The && chain fixes the order of the receipt: register the credit, subtotal, pay, close. The
    // first step given up stops the rest and leads to the correction below.
    if (passo([&] { return Ecf_CNFRegistrar("10", pVlNovoCredito); }) &&
        passo([] { return Ecf_CNFSubtotalizar(Currency(), Currency()); }) &&
        passo([&] { return Ecf_CNFPagamento(pFormaPagamento, "01", pValorFormaPagamento); }) &&
        passo([&] { return Ecf_CNFFechar(pMensagem); }))
        return true;
    // A receipt given up half-way would keep the printer from its next document.
    Ecf_CorrigirEstado(pChamadoPeloForm, false);
    return false;
}

// ---------------------------------------------------------------- activation and tables

bool Ecf_Ativar(bool pLigar)
{
    // Cleared first so that every early return, including a failed activation, leaves the printer
    // marked as inactive.
    vEcf_Ativo = false;
    if (!EcfUtilizavel())
        return true;
    TImpressoraFiscal& ecf = ImpressoraFiscal_Atual();
    if (!pLigar) {
        ecf.Desativar();
        return true;
    }
    // The log path below is built from this variable, so the folder must be known before
    // cfg.ArqLog is filled.
    if (core::vPastaOffline_Mes.empty())
        core::Pasta_LogOffline();
    TImpressoraFiscalConfig cfg;
    cfg.Modelo = shell::vCfg_IF;
    cfg.Porta = shell::vCfg_COM;
    cfg.Baud = 115200;
    cfg.TimeOutSegundos = 10;
    cfg.PausaMs = 100;
    cfg.ArqLog = core::vPastaOffline_Mes + "\\AcbrLog.Txt";
    cfg.PastaBibliotecas = "C:\\Mervan";
    cfg.MsgPoucoPapel = 10;
    // Publishes the limit given to the printer, so that code outside this function sees the same
    // value.
    vEcf_MsgPoucoPapel = cfg.MsgPoucoPapel;
    // The flag is set inside the guarded command: if Ativar raises an error, the line after it is
    // not reached and vEcf_Ativo stays false.
    if (!EcfCarregar([&] {
            ecf.Ativar(cfg);
            vEcf_Ativo = true;
        }))
        return false;
    // Both tables are read from the printer itself, so they can be loaded only after it is active.
    // Either one failing makes the activation fail with its own message.
    if (!Ecf_ComprovantesNaoFiscaisCarregar()) {
        core::Msg_Erro("Ocorreu um erro ao recuperar os \"Comprovantes Nao Fiscais\" do Ecf!", core::cCaixaPadrao);
        return false;
    }
    if (!Ecf_FormasPgtoCarregar()) {
        core::Msg_Erro("Ocorreu um erro ao recuperar as \"formas de pagamento\" do Ecf!", core::cCaixaPadrao);
        return false;
    }
    return true;
}

bool Ecf_ComprovantesNaoFiscaisCarregar()
{
    if (!EcfUtilizavel())
        return true;
    TClientDataSet& t = BibliotecaEcf()->cdsAcbrComprovantesNaoFiscais;
    // Emptied before the printer is asked: after a failed reading the table is empty and does not
    // keep entries of an earlier activation.
    t.EmptyTable();
    std::vector<TComprovanteNaoFiscal> lidos;
    if (!EcfCarregar([&] { lidos = ImpressoraFiscal_Atual().CarregaComprovantesNaoFiscais(); }))
        return false;
    for (const TComprovanteNaoFiscal& c : lidos) {
        // Removes every "+" and "-", not only the leading sign: "-SANGRIA CX-1" becomes "SANGRIA
        // CX1". A search must use the name in this form.
        const std::string descricao =
            Trim(core::SubstituiTexto(core::SubstituiTexto(Trim(c.Descricao), "+", ""), "-", ""));
        // The sign is read from the raw text, before any trimming: "+SUPRIMENTO" gives "+", while
        // a name that starts with a blank or a letter gives an empty type.
        const std::string tipo = !c.Descricao.empty() && (c.Descricao[0] == '+' || c.Descricao[0] == '-')
                                     ? c.Descricao.substr(0, 1)
                                     : "";
        t.Append();
        t.FieldByName("Indice").AsString(c.Indice);
        t.FieldByName("Descricao").AsString(descricao);
        // The search key of Ecf_ComprovanteNaoFiscalIndice; "Descricao" keeps the accents and the
        // case for the printer.
        t.FieldByName("DescricaoAlterada").AsString(UpperCase(core::RemoveAcentos(descricao)));
        t.FieldByName("PermiteVinculado").AsBoolean(c.PermiteVinculado);
        t.FieldByName("TipoOperacao").AsString(tipo);
        t.Post();
    }
    return true;
}

bool Ecf_FormasPgtoCarregar()
{
    if (!EcfUtilizavel())
        return true;
    TClientDataSet& t = BibliotecaEcf()->cdsAcbrFormaPgto;
    // As with the receipts, the old entries go first, so a failed reading leaves no payment forms
    // at all.
    t.EmptyTable();
    std::vector<TFormaPagamentoFiscal> lidas;
    if (!EcfCarregar([&] { lidas = ImpressoraFiscal_Atual().CarregaFormasPagamento(); }))
        return false;
    for (const TFormaPagamentoFiscal& f : lidas) {
        t.Append();
        t.FieldByName("Indice").AsString(f.Indice);
        // Only trimmed: signs and accents stay, and Ecf_FormaPgtoIndice searches this very text.
        t.FieldByName("Descricao").AsString(Trim(f.Descricao));
        t.FieldByName("PermiteVinculado").AsBoolean(f.PermiteVinculado);
        t.Post();
    }
    return true;
}

bool Ecf_ComprovanteNaoFiscalIndice(std::string& pDescricao, std::string& pIndice, bool& pPermiteVinculado,
                                    int& pRetorno)
{
    TClientDataSet& t = BibliotecaEcf()->cdsAcbrComprovantesNaoFiscais;
    // The argument is trimmed but its accents are not removed, while the key has none; the caller
    // should pass the name unaccented. When found, pDescricao is replaced by the name as
    // registered in the printer.
    if (t.Locate("DescricaoAlterada", TValor(Trim(pDescricao)), loCaseInsensitive)) {
        pIndice = t.FieldByName("Indice").AsString();
        pDescricao = t.FieldByName("Descricao").AsString();
        pPermiteVinculado = t.FieldByName("PermiteVinculado").AsBoolean();
        pRetorno = 1;
        return true;
    }
    // A miss still fills the outputs: index "01", no linked receipt, and -25, which has its own
    // text in RetornoTextoDoCodigo. The caller must test the result before using the index.
    pIndice = "01";
    pPermiteVinculado = false;
    pRetorno = -25;
    return false;
}

bool Ecf_FormaPgtoIndice(const std::string& pDescricao, std::string& pIndice, bool& pPermiteVinculado,
                         int& pRetorno)
{
    TClientDataSet& t = BibliotecaEcf()->cdsAcbrFormaPgto;
    // When found, pRetorno is left as it was, unlike in Ecf_ComprovanteNaoFiscalIndice, so the
    // caller has to give it a starting value; Ecf_FormaPgtoCadastrada passes 1.
    if (t.Locate("Descricao", TValor(Trim(pDescricao)), loCaseInsensitive)) {
        pIndice = t.FieldByName("Indice").AsString();
        pPermiteVinculado = t.FieldByName("PermiteVinculado").AsBoolean();
        return true;
    }
    pIndice = "01";
    pPermiteVinculado = false;
    pRetorno = -24;
    return false;
}

bool Ecf_FormaPgtoCadastrada(const std::string& pDescricao, bool pMostrarMsg)
{
    if (!EcfUtilizavel())
        return true;
    std::string indice;
    bool vinculado = false;
    int retorno = 1;
    if (Ecf_FormaPgtoIndice(pDescricao, indice, vinculado, retorno))
        return true;
    if (pMostrarMsg)
        core::Msg_Informacao("Forma de pagamento \"" + pDescricao + "\" não cadastrado!", core::cCaixaPadrao);
    return false;
}

// ---------------------------------------------------------------- result and status texts

std::string Ecf_RetornoTexto(TForm* pForm, bool pMostrar)
{
    // For model 2 the notice is shown even when pMostrar is false, and the empty result reads as
    // "no error" to the callers.
    if (shell::vCfg_IF == 2) {
        core::Msg_Informacao(kEcf_RemovidaIf2, core::cCaixaPadrao);
        return "";
    }
    const std::string texto = RetornoTextoDoCodigo(vEcf_Retorno);
    if (pMostrar && !texto.empty())
        core::Msg_ErroForm(pForm, texto, core::cCaixaPadrao);
    return texto;
}

std::string Ecf_StatusTexto(bool pMostrar, bool pTestarPoucoPapel, bool pInformarCupomAberto)
{
    // These flags describe only the latest call. The low-paper and open-coupon flags also stay
    // false when the caller did not ask for them, even if the printer sent the bit.
    vEcf_FimDePapel = vEcf_PoucoPapel = vEcf_CupomAberto = false;
    if (shell::vCfg_IF == 2) {
        core::Msg_Informacao(kEcf_RemovidaIf2, core::cCaixaPadrao);
        return "";
    }
    if (shell::vCfg_IF == 0) {
        vEcf_Retorno = Ecf_Status();
    } else if (pTestarPoucoPapel) {
        bool pouco = false;
        Ecf_Guardado([&] { pouco = ImpressoraFiscal_Atual().PoucoPapel(); });
        if (pouco) {
            // The low-paper answer is turned into the status bit the table below knows. ACK must
            // be 6 as well, otherwise the table is skipped; |= keeps the other bits already set.
            vEcf_ST1 |= 64;
            vEcf_ACK = 6;
        }
    }
    std::string texto;
    if (vEcf_ACK == 6) {
        // The order matters: end of paper (128) comes before low paper (64), because the second is
        // left out once the first has been found.
        const TBitStatus bits[] = {
            {&vEcf_ST1, 128, "Fim de Papel."},
            {&vEcf_ST1, 64, "Pouco Papel."},
            {&vEcf_ST1, 32, "Erro no relógio."},
            {&vEcf_ST1, 16, "Impressora em Erro."},
            {&vEcf_ST1, 8, "Primeiro Dado do Comando não foi ESC."},
            {&vEcf_ST1, 4, "Comando Inexistente."},
            {&vEcf_ST1, 2, "Cupom Aberto."},
            {&vEcf_ST1, 1, "Número de Parâmetro de Comando Inválido."},
            {&vEcf_ST2, 128, "Tipo de Parâmetro de Comando Inválido."},
            {&vEcf_ST2, 64, "Memória Fiscal Lotada."},
            {&vEcf_ST2, 32, "Erro na Memória RAM - CMOS não Volátil."},
            {&vEcf_ST2, 16, "Alíquota não Programada."},
            {&vEcf_ST2, 8, "Capacidade de Alíquotas Lotada."},
            {&vEcf_ST2, 4, "Cancelamento não Permitido."},
            {&vEcf_ST2, 2, "CNPJ/IE do Proprietário não Programados."},
            {&vEcf_ST2, 1, "Comando não Executado."},
        };
        // With vEcf_ST1 = 66 (64 + 2), low paper asked for and the open coupon not, the text is
        // "Pouco Papel." alone. Both bits are cleared, the unreported one too, so the next call
        // does not find them again.
        for (const TBitStatus& b : bits) {
            if (!(*b.byte & b.valor))
                continue;
            *b.byte &= ~b.valor;
            bool informar = true;
            if (b.valor == 128 && b.byte == &vEcf_ST1)
                vEcf_FimDePapel = true;
            else if (b.valor == 64 && b.byte == &vEcf_ST1)
                informar = vEcf_PoucoPapel = pTestarPoucoPapel && !vEcf_FimDePapel;
            else if (b.valor == 2 && b.byte == &vEcf_ST1)
                informar = vEcf_CupomAberto = pInformarCupomAberto;
            if (informar)
                texto += std::string(b.texto) + "\r";
        }
    }
    if (vEcf_ACK == 21) {
        // Kept as the system has it: the printer answering NAK ends the program.
        core::Msg_Informacao("A Impressora retornou NAK. \r\nA Aplicação será encerrada.", core::cCaixaPadrao);
        Application->Terminate();
    } else if (pMostrar && !texto.empty()) {
        core::Msg_Informacao(texto, core::cCaixaPadrao);
    }
    return texto;
}

bool Ecf_RetornoConferir(TForm* pForm, bool pMostrar, bool pTestarPoucoPapel, bool pInformarCupomAberto)
{
    vEcf_UltimoErro.clear();
    // Both texts are fetched with pMostrar false, so that they can be joined and shown in one
    // message.
    const std::string retorno = Ecf_RetornoTexto(pForm, false);
    const std::string status = Ecf_StatusTexto(false, pTestarPoucoPapel, pInformarCupomAberto);
    const std::string texto = retorno.empty() ? status : status.empty() ? retorno : retorno + "\r\n" + status;
    if (texto.empty())
        return true;
    // The wait panel is taken down only when there is something to report, before the message here
    // or the caller's question about trying again.
    core::Aguarde_Exibir(false);
    if (pMostrar)
        core::Msg_InformacaoForm(pForm, texto, core::cCaixaPadrao);
    vEcf_UltimoErro = texto;
    return false;
}

bool Ecf_TentarNovamente(TForm* pForm)
{
    // Relies on vEcf_UltimoErro, which Ecf_RetornoConferir clears and fills on each call, so it
    // must follow a failed check directly.
    return core::Msg_Confirmacao(pForm, vEcf_UltimoErro + "\r\n" + "Tenta novamente?", core::cCaixaMedia);
}

bool Ecf_RetornoConferirTentar(TForm* pForm)
{
    if (shell::vCfg_IF == 2)
        return true;
    Ecf_ModeloRemovido(false);
    // Only the check is repeated here, not the printer command that came before it; a caller that
    // needs the command sent again has to do so itself.
    for (;;) {
        if (EcfConferir(pForm))
            return true;
        if (!Ecf_TentarNovamente(pForm))
            return false;
    }
}

// ---------------------------------------------------------------- texts for the printer

std::string Ecf_FormaPgtoDescricao(const std::string& pDescricao)
{
    if (!estado::Empresa_Perfil("XIQ"))
        return pDescricao;
    // Compares only the beginning, in capitals, and stops before the accented letter: "Cartão
    // Visa" and "CARTAO" both give "CARTAO", and "Pos Visa" gives "POS". Other names, and other
    // company profiles, keep the text as received.
    const std::string maiusculas = UpperCase(pDescricao);
    if (maiusculas.rfind("CART", 0) == 0)
        return "CARTAO";
    if (maiusculas.rfind("POS", 0) == 0)
        return "POS";
    return pDescricao;
}

std::string Ecf_QuebraDeLinha()
{
    return "\r\n";
}

std::string Ecf_CodigoNacional()
{
    // Three pairs of digits, of which only the middle one depends on MODELO_ECF: "030801" or
    // "032101" for model 0, "080301" or "080101" for the others.
    if (shell::vCfg_IF == 0)
        return std::string("03") + (MODELO_ECF == "MP-2000 TH FI" ? "08" : "21") + "01";
    return std::string("08") + (MODELO_ECF == "FS-318" ? "03" : "01") + "01";
}

// ---------------------------------------------------------------- fiscal files

std::string Ecf_PastaFiscal(int pTipo)
{
    // A type without a case, such as 1, gives the root folder itself. Type 4 lies inside the
    // folder of type 3, and the folder is created on request, so callers can write to it at once.
    std::string pasta = "C:\\Mervan\\ArquivosFiscais";
    switch (pTipo) {
    case 0: pasta += "\\LMF"; break;
    case 2: pasta += "\\ArqMf"; break;
    case 3: pasta += "\\Cat52"; break;
    case 4: pasta += "\\Cat52\\ParaImportar"; break;
    case 5: pasta += "\\VivaNota"; break;
    default: break;
    }
    core::Pasta_Criar(pasta, true, false, 5);
    return pasta;
}

std::string Ecf_PastaFiscalMes(int pTipo, TDateTime pData)
{
    // Type 3 with a date in March 2024 gives "C:\Mervan\ArquivosFiscais\Cat52\2024-03".
    const std::string pasta = Ecf_PastaFiscal(pTipo) + "\\" + EcfMesNome(pData);
    core::Pasta_Criar(pasta, true, false, 5);
    return pasta;
}

std::string Ecf_PastaFiscalMesAtual(int pTipo)
{
    // The month is that of the session's working date, not of the computer's clock.
    return Ecf_PastaFiscalMes(pTipo, shell::vDataHoje);
}

namespace {

// The wait panel's text, when it is shown.
void Cat52Etapa(bool pMostrar, const std::string& pTexto)
{
    if (pMostrar)
        core::Aguarde_Mensagem(pTexto);
}

// The final date comes before the initial one here and in the public functions below, while the
// printer commands take the initial date first. Both have the same type, so the compiler does not
// notice an exchange.
bool Cat52Gerar(TForm* pForm, bool pEmail, bool pMostrar, TDateTime pDataFinal, TDateTime pDataInicial)
{
    // The folder follows the final date alone: a period from 28 February to 3 March is written
    // entirely to the March folder.
    const std::string mes = Ecf_PastaFiscalMes(3, pDataFinal);
    // Placed beside the month folder, not in it, so that compressing "mes\*.*" does not take in
    // the archive itself.
    const std::string arquivo = Ecf_PastaFiscal(3) + "\\" + NUMSERIE_ECF + "_Cat52_" + EcfMesNome(pDataFinal) + ".Rar";
    if (shell::vCfg_IF == 0) {
        Cat52Etapa(pMostrar, "Gerando Cat52[Download MFD]");
        std::string mfd;
        if (!Ecf_DownloadMFD(pForm, mfd, pDataInicial, pDataFinal) || mfd.empty())
            return false;
        Cat52Etapa(pMostrar, "Gerando Cat52[Gravando arquivos]");
        Ecf_MfdDiaLer(pForm, mfd, pDataInicial, pDataFinal);
        return false;
    }
    if (shell::vCfg_IF == 2) {
        Ecf_ModeloRemovido(true);
        Ecf_RetornoConferir(pForm, true, false, true);
        return false;
    }
    // Clears the result of earlier commands, so that the check below judges this generation alone.
    Ecf_RetornoLimpar();
    Ecf_Guardado([&] { ImpressoraFiscal_Atual().PafMF_GerarCAT52(pDataInicial, pDataFinal, mes); });
    if (!Ecf_RetornoConferir(pForm, true, false, true))
        return false;
    // A generation that wrote nothing leaves nothing to copy: said, and no success.
    try {
        if (!core::Arquivo_CopiarPasta(pForm, mes, Ecf_PastaFiscal(4), "*.*"))
            return false;
    } catch (const Exception& e) {
        core::Msg_Erro(e.Message(), core::cCaixaPadrao);
        return false;
    }
    if (pEmail) {
        Cat52Etapa(pMostrar, "Compactando arquivos");
        // An archive left by an earlier run is removed first, so that the e-mail carries only the
        // present contents of the month folder.
        core::Arquivo_Apagar(arquivo, true);
        if (!core::Arquivo_CompactarRar(arquivo, mes + "\\*.*"))
            return false;
        Cat52Etapa(pMostrar, "Enviando Email");
        TIBCQuery consulta;
        ArquivoFiscal_EnviarEmailContador(pForm, consulta,
                                          "Cat52 - Data \"" + core::Data_Texto(pDataInicial) + "\" ate \"" +
                                              core::Data_Texto(pDataFinal) + "\"",
                                          arquivo, true, "");
    }
    return true;
}

} // namespace

bool Ecf_Cat52Gerar(TForm* pForm, bool pEmail, bool pMostrarAguarde, TDateTime pDataFinal, TDateTime pDataInicial)
{
    Cat52Etapa(pMostrarAguarde, "Gerando Cat52");
    const bool gerado = Cat52Gerar(pForm, pEmail, pMostrarAguarde, pDataFinal, pDataInicial);
    if (gerado) {
        // The import runs in the background; the generation returns once it has finished.
        Thread_Cat52ImportarTodos();
        Cat52_ImportacaoAguardar(pForm);
    }
    if (pMostrarAguarde)
        core::Aguarde_Exibir(false);
    return gerado;
}

bool Ecf_VivaNotaCat52Converter(TForm* pForm, TDateTime pDataFinal, TDateTime pDataInicial)
{
    // The result is not consulted: what counts is whether the month folder holds files, since the
    // model 0 path of Cat52Gerar answers false whatever it did. Files from an earlier generation
    // are therefore converted too.
    Ecf_Cat52Gerar(pForm, false, true, pDataFinal, pDataInicial);
    // The output goes to the month of the working date, while the files read come from the month
    // of pDataFinal; the two can differ.
    const std::string pasta = Ecf_PastaFiscalMesAtual(5);
    const std::string arquivo = pasta + ".rar";
    const std::string cat52 = Ecf_PastaFiscalMes(3, pDataFinal);
    const std::vector<std::string> arquivos = ArquivosDaPasta(cat52, "*.*");
    if (arquivos.empty()) {
        core::Msg_Informacao("não foi encontrado arquivos para converter", core::cCaixaPadrao);
        return false;
    }
    core::Aguarde_Mensagem("Preparando para converter");
    for (const std::string& nome : arquivos) {
        const std::string origem = cat52 + "\\" + nome;
        core::Aguarde_Mensagem("Lendo arquivo Cat52 \"" + origem + "\"");
        // The first file that fails stops the conversion with its message, and no archive is made;
        // the output of the files before it stays in the folder.
        if (!Cat52_ParaVivaNota(origem, pasta, false)) {
            core::Aguarde_Exibir(false);
            core::Msg_Informacao(vCat52_ConversaoMsg, core::cCaixaPadrao);
            return false;
        }
        core::Aguarde_Mensagem(vCat52_ConversaoMsg);
    }
    return core::Arquivo_CompactarRar(arquivo, pasta + "\\*.*");
}

bool Ecf_VivaNotaGerar(TForm* pForm, bool pEmail, TDateTime pDataFinal, TDateTime pDataInicial)
{
    const std::string arquivo = Ecf_PastaFiscal(5) + "\\VivaNota_" + NUMSERIE_ECF + "_" + EcfDataNome(pDataInicial) +
                                "_" + EcfDataNome(pDataFinal) + ".txt";
    // An old file of the same period must be gone before a new one is made, or it could be mailed
    // in its place; if it cannot be deleted, nothing is generated.
    if (!core::Arquivo_Apagar(arquivo, true))
        return false;
    core::Aguarde_Mensagem("Gerando Viva Nota");
    if (shell::vCfg_IF == 0)
        Ecf_VivaNotaCat52Converter(pForm, pDataFinal, pDataInicial);
    else if (shell::vCfg_IF == 2 && Ecf_ModeloRemovido(true))
        return false;  // its texts read empty, so the check below would pass a file never made
    if (!Ecf_RetornoConferir(pForm, true, true, true))
        return false;
    if (pEmail) {
        core::Aguarde_Mensagem("Enviando Email");
        TIBCQuery consulta;
        ArquivoFiscal_EnviarEmailContador(pForm, consulta,
                                          "Viva Nota - Data \"" + core::Data_Texto(pDataInicial) + "\" até \"" +
                                              core::Data_Texto(pDataFinal) + "\"",
                                          arquivo, false, "");
    }
    // Reached with or without the e-mail; it takes down the panel that the steps above left on
    // screen.
    core::Aguarde_Exibir(false);
    return true;
}

} // namespace fiscal
