// uFrmFuncoesTEF.cpp
#include "pagamentos/uFrmFuncoesTEF.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaSenha.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "pagamentos/bibliotecaTEF.h"
#include "pagamentos/uFrmFuncoesTEF_Msg.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/vcl/Teclas.h"
#include "plataforma/windows/Registro.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include <algorithm>

namespace pagamentos {

// Connects the program to the Cappta card client: start-up authentication, payments, reprints,
// cancellations and a daily summary by card brand. One client lives in these globals; when it is
// null, FuncoesTEF_Executar refuses every operation. That function creates the response, shows the
// form over it and returns it once the form is released. On the form a button starts an operation
// in the client, then ExecutarIteracoes pulls its steps one by one, answers its questions and
// fills the response on approval. The multi-card flag outlives each form, because several payments
// may belong to one sequence until they are confirmed or undone.
std::unique_ptr<IClienteCappta> vCapptaCliente;
std::string vCapptaChave;
std::string vCapptaCnpj;
int vCapptaPdv = 0;
bool vCapptaMultiCartoesIniciado = false;
int vCapptaQtMaxCartoes = 0;

TFrmFuncoesTEF* FrmFuncoesTEF = nullptr;

namespace {

const char* const cPagAdm = "ADM";
const char* const cPagCrt = "CRT";
const char* const cPagMenuAdm = "MenuADM";
const char* const cPagReimpressao = "Reimpressao";
const char* const cPagCancelamento = "Cancelamento";
const char* const cPagResumo = "Db Resumo";
const char* const cPagMenuCartao = "MenuCartao";
const char* const cPagCredito = "CartaoCrédito";

const TColor cCorTituloClaro = RGB(232, 249, 255);

// The per-store parameter arrays are indexed with vCfg_LojaNum, so this check must come before
// each such read.
bool LojaValida() { return shell::vCfg_LojaNum >= 1 && shell::vCfg_LojaNum <= estado::LOJAS_MAX; }

// Any non-zero mode counts as 1: the program shows the client's messages.
int Modo()
{
    // An invalid store gives mode 0, which leaves the client's own interface switched on.
    return LojaValida() && shell::vLojaPar_FrenteDeCaixa_TefApiCapptaModo[shell::vCfg_LojaNum] != 0 ? 1 : 0;
}

int MaxParcelas()
{
    const int n = LojaValida() ? shell::vLojaPar_FrenteDeCaixa_TefApiCapptaQtMaxParcelas[shell::vCfg_LojaNum] : 0;
    // A missing, zero or negative setting still allows a single payment instead of blocking
    // credit.
    return n > 0 ? n : 1;
}

std::string Aspas(int n) { return "'" + std::to_string(n) + "'"; }

std::string ConfigTexto(const char* pNome)
{
    TRegistry reg;
    // A missing key and a missing value look the same to the caller. In the test environment an
    // empty CNPJ is then stopped by the length check in Cappta_Autenticar.
    if (!reg.OpenKeyReadOnly(shell::kChaveEstacao) || !reg.ValueExists(pNome))
        return "";
    return Trim(reg.ReadString(pNome));
}

void Focar(TWinControl* c)
{
    if (c && c->CanFocus())
        c->SetFocus();
}

bool Contem(const std::string& t, const char* parte) { return t.find(parte) != std::string::npos; }

} // namespace

// ---------------------------------------------------------------- start-up

std::string Cappta_AutenticacaoMensagem(int pCodigo)
{
    switch (pCodigo) {
    case 1: return "Não autorizado. Por favor, realize a autenticação para utilizar o CapptaGpPlus.";
    case 2: return "O CapptaGpPlus esta sendo inicializado, tente novamente em alguns instantes.";
    case 3: return "O formato da requisição recebida pelo CapptaGpPlus é inválido.";
    case 4: return "Operação cancelada pelo operador.";
    case 7: return "Ocorreu um erro interno no CapptaGpPlus.";
    case 8: return "Ocorreu um erro na comunicação entre a CappAPI e o CapptaGpPlus.";
    default: return "";
    }
}

// Chooses the test or the production credentials, validates them, stores them in the globals and
// logs the register in. vCapptaCliente must already exist. False means refused, after a message
// when the reason has a text.
bool Cappta_Autenticar()
{
    const bool teste = shell::vCfg_NFeWebServ_TpAmb != 0;
    std::string chave = shell::Config_SegredoDaEstacao(teste ? kCfg_CapptaChaveTeste : kCfg_CapptaChave);
    const std::string cnpj =
        teste ? ConfigTexto(kCfg_CapptaCnpjTeste) : (LojaValida() ? shell::vLoja01_CNPJ[shell::vCfg_LojaNum] : "");
    int64_t numero = 0;
    // Length is tested before digits: a CNPJ with punctuation has 18 characters and stops here,
    // while 14 characters containing a letter reach the next test.
    if (core::TextoTamanho(cnpj) != 14) {
        ShowMessage("O valor passado na tag <cnpj> não tem 14 digitos (use um CNPJ sem pontuação).");
        return false;
    }
    // The parsed number is discarded; the text itself is sent, which keeps its leading zeros.
    if (!TryStrToInt64(cnpj, numero)) {
        ShowMessage("O valor passado na tag <cnpj> não é númerico.");
        return false;
    }
    if (shell::vCfg_Caixa_Num == -1) {
        ShowMessage("O valor passado na tag <pdv> não é numérico.");
        return false;
    }
    // The old key is erased before being replaced, because a plain assignment may leave its
    // characters behind in memory.
    core::Senha_Apagar(vCapptaChave);
    vCapptaChave = chave;
    core::Senha_Apagar(chave);
    vCapptaCnpj = cnpj;
    vCapptaPdv = shell::vCfg_Caixa_Num;
    const int r = vCapptaCliente->AutenticarPdv(vCapptaCnpj, vCapptaPdv, vCapptaChave);
    if (r == 0)
        return true;
    // Codes the client does not name fail without a word; start-up then says TEF is out.
    const std::string m = Cappta_AutenticacaoMensagem(r);
    if (!m.empty())
        ShowMessage(m);
    return false;
}

// True means start-up may go on, not that a client exists: a store that does not use this API also
// returns true, with vCapptaCliente still null.
bool Cappta_Iniciar()
{
    if (!shell::Loja_TefApiCappta())
        return true;
    try {
        vCapptaCliente = CoClienteCappta::Create();
    } catch (const Exception&) {
        // Without a client object there is nothing to authenticate or tear down, so this exit
        // skips Cappta_Finalizar.
        vCapptaCliente.reset();
        return false;
    }
    bool autenticado = false;
    try {
        autenticado = Cappta_Autenticar();
    } catch (const Exception& e) {
        // The program goes on without TEF, as after a refused authentication.
        ShowMessage("Não foi possível carregar o arquivo \"autenticacao.xml\".\r\n\r\nErro: " + e.Message());
    }
    try {
        if (autenticado) {
            std::unique_ptr<IConfiguracoes> c = CoConfiguracoes::Create();
            // The two displays exclude each other: in mode 1 this program shows the messages and
            // the client's interface is off; in mode 0 it is on.
            c->ExibirInterface = Modo() != 1;
            vCapptaCliente->Configurar(*c);
            return true;
        }
    } catch (const Exception&) {
    }
    // Reached after a refused login and after a failed configuration. Dropping the client here is
    // what makes later operations end with an error instead of using a half-prepared one.
    Cappta_Finalizar();
    return false;
}

// Can be called when nothing was started: resetting an empty pointer does nothing. After it, a new
// Cappta_Iniciar is needed before any payment.
void Cappta_Finalizar()
{
    vCapptaCliente.reset();
    core::Senha_Apagar(vCapptaChave);
    vCapptaMultiCartoesIniciado = false;
}

// ---------------------------------------------------------------- operations

std::unique_ptr<TTefResp> FuncoesTEF_Executar(TForm* pForm, TFrmFuncoesTEF_Tela pOperacao, int pIContCartao,
                                              Currency pValor, const std::string& pTipoDocDescricao,
                                              const std::string& pCondPagto, const std::string& pParcela,
                                              const std::string& pPedido)
{
    // The caller gets a response object on each path, never null. Failures are told by
    // setErro(true), so test that before reading the receipt.
    auto r = std::make_unique<TTefResp>();
    r->setOperacao(pOperacao);
    r->setIContCartao(pIContCartao);
    r->setPedido(pPedido);
    r->setParcela(pParcela);
    r->setTipoDocDescricao(pTipoDocDescricao);
    r->setValor(pValor);
    if (pOperacao == tTefNda) {
        r->setErro(true);
        core::Msg_Informacao("Parâmetro da tela não foi selecionado corretamente,\r\ninforme a equipe técnica!",
                             core::cCaixaPadrao);
        return r;
    }
    // Only card and cheque operations need an amount; the administrative one passes with zero.
    // Negative and zero amounts are split just to give different messages.
    if ((pOperacao == tTefCrt || pOperacao == tTefChq) && pValor < Currency()) {
        r->setErro(true);
        core::Msg_Informacao("Não é possível realizar essa operação, informe um valor positivo!", core::cCaixaPadrao);
        return r;
    }
    if ((pOperacao == tTefCrt || pOperacao == tTefChq) && pValor == Currency()) {
        r->setErro(true);
        core::Msg_Informacao("Não é possível realizar essa operação, informe um valor!", core::cCaixaPadrao);
        return r;
    }
    // Without a client (not created or not authenticated: start-up told so) nothing can be paid here.
    if (!vCapptaCliente) {
        r->setErro(true);
        return r;
    }
    const int resultado = core::Form_MostrarModalELiberar<TFrmFuncoesTEF>(
        FrmFuncoesTEF, pForm, pForm ? core::TModalComo::SobreChamador : core::TModalComo::Proprio,
        [&](TFrmFuncoesTEF& f) {
            // The form borrows the response and r keeps ownership. This works because the modal
            // call returns, with the form released, before r is handed to the caller.
            f.vTefResp = r.get();
            // Trimmed so that a condition made of blanks becomes empty and FormShow skips its
            // lookup.
            f.vCond01Condicao = Trim(pCondPagto);
            return true;
        });
    // Whatever closes the form other than mrOk counts as an error, including Esc and a payment
    // condition with too many instalments.
    if (resultado != mrOk)
        r->setErro(true);
    Application->ProcessMessages();
    if (pForm)
        pForm->BringToFront();
    return r;
}

namespace {

// Confirming or undoing ends the multi-card sequence; false without a client or when it failed.
bool Cappta_EncerrarPagamentos(void (IClienteCappta::*pAcao)())
{
    // Shared by confirm and undo, which differ only in the client method passed in.
    if (!vCapptaCliente)
        return false;
    try {
        (vCapptaCliente.get()->*pAcao)();
    } catch (const Exception&) {
        return false;
    }
    // Cleared only after the client accepted. If the call throws, the sequence still counts as
    // open and the next payment joins it instead of starting another.
    vCapptaMultiCartoesIniciado = false;
    return true;
}

} // namespace

// Acts on the whole open sequence, not on one payment: the client method takes no argument, and
// the form and response received here are not used.
bool Cappta_Confirmar(TForm*, TTefResp&)
{
    return Cappta_EncerrarPagamentos(&IClienteCappta::ConfirmarPagamentos);
}

bool Cappta_Desfazer(TForm*, TTefResp&)
{
    return Cappta_EncerrarPagamentos(&IClienteCappta::DesfazerPagamentos);
}

// ---------------------------------------------------------------- rules

std::string Cappta_NumeroControle(const std::string& pTexto)
{
    int64_t n = 0;
    // Rejects empty and non-numeric text with EConvertError, so callers get either a valid number
    // or an exception.
    if (!TryStrToInt64(pTexto, n))
        throw EConvertError("'" + pTexto + "' não é um Número de Controle válido.");
    // Parsing first drops zeros already typed, then the number is padded to 11 digits: "123" and
    // "00123" both become "00000000123".
    return core::ZerosEsquerda(std::to_string(n), 11);
}

std::string Cappta_RecusaTexto(int pCodigo, const std::string& pMotivo)
{
    std::string t = "Código: " + std::to_string(pCodigo) + "\r\n" + pMotivo;
    if (pCodigo == 48)
        t += "\r\nReinicie o gerenciador do Cappta";
    return t;
}

std::string Cappta_PerguntaTexto(const std::string& pTexto)
{
    // Only this exact heading with its line break is removed; a text without it comes back
    // unchanged.
    return core::SubstituiTexto(pTexto, "CAPPTA CARTOES \r\n", "");
}

std::string Cappta_ListaTexto(const IRequisicaoParametroListaTransacoes& pLista)
{
    std::string t = pLista.Mensagem();
    for (const TTransacaoCappta& x : pLista.Transacoes())
        t += "\r\n\r\nNúmero de Controle: " + x.NumeroControle + "\r\nBandeira: " + x.NomeBandeiraCartao +
             "\r\nAdquirente: " + x.NomeAdquirente + "\r\nValor: " + x.Valor + "\r\nData: " + x.DataHoraAutorizacao;
    return t;
}

// Copies an approved answer into the response, the only place where the card data and the receipt
// of an operation are filled in.
void Cappta_PreencherAprovacao(TTefResp& pResp, const IRespostaOperacaoAprovada& a)
{
    pResp.setMensagemTEF("Operacao aprovada");
    const std::string cartao = a.NumeroCartao();
    const int n = core::TextoTamanho(cartao);
    // Keeps just the end of the card number: with 16 characters, four are copied from position 13.
    // A text of four or fewer is kept whole.
    pResp.setNDoc(n > 4 ? core::TextoCopia(cartao, n - 3, 4) : cartao);
    pResp.setNomeAdquirente(a.NomeAdquirente());
    pResp.setNomeBandeiraCartao(a.NomeBandeiraCartao());
    pResp.setNumeroControle(a.NumeroControle());
    int64_t nsu = 0;
    // The TEF number wins when it is numeric and not zero, and is stored as received. Text such as
    // "000" or an empty one falls back to the acquirer's number.
    pResp.setNsu(TryStrToInt64(a.NsuTef(), nsu) && nsu != 0 ? a.NsuTef() : std::to_string(a.NsuAdquirente()));
    pResp.setQuantidadeDeParcelas(a.QuantidadeParcelas());
    std::string cupom;
    bool primeiro = true;
    // The order fixes the layout: customer copy, store copy, reduced copy. Copies the client did
    // not send are skipped.
    for (const std::optional<std::string>& c : {a.CupomCliente(), a.CupomLojista(), a.CupomReduzido()}) {
        if (!c)
            continue;
        // Quotation marks are removed. The first copy present is followed by a blank line and
        // later ones by a single break, so if the customer copy is missing the store copy gets the
        // blank line.
        cupom += core::SubstituiTexto(*c, "\"", "") + (primeiro ? "\r\n\r\n" : "\r\n");
        primeiro = false;
    }
    pResp.setCupom(cupom);
}

int Cappta_Cond01Parcelas(const std::string& pCondicao)
{
    // 99 stands for "unknown" here and in the two failure cases below. FormShow then presets no
    // instalments and leaves the choice to the operator.
    if (!shell::DMMaster)
        return 99;
    TIBCQuery q(shell::DMMaster->IBServer);
    if (!core::Sql_Abrir(q, "select first 1 PAGTO from COND01 where (CONDICAO = :CONDICAO)",
                         {{"CONDICAO", TValor(pCondicao)}}) ||
        q.IsEmpty())
        return 99;
    return q.FieldByName("PAGTO").AsInteger();
}

std::vector<TCapptaResumoLinha> Cappta_ResumoLer(TIBCConnection& pConexao, const std::string& pLoja,
                                                 TDateTime pData)
{
    // A failed query and a day without sales both give an empty list, and the screen answers both
    // with the same message.
    std::vector<TCapptaResumoLinha> linhas;
    TIBCQuery q(pConexao);
    if (!core::Sql_Abrir(q,
                         "select coalesce(r.TEFNOMEBANDEIRACARTAO, '') as BANDEIRA, count(*) as QTD,\r\n"
                         "       sum(r.VL_DEVI) as TOTAL\r\n"
                         "from RECE01 r\r\n"
                         "     inner join TIPO_DOC t on (t.CODIGO = r.TIPODOC)\r\n"
                         "where (r.LOJA = :LOJA) and (r.DATA = :DATA) and (t.TP_DOC = 4)\r\n"
                         "group by 1\r\n"
                         "order by 1",
                         {{"LOJA", TValor(pLoja)}, {"DATA", TValor::Data(pData)}}, true))
        return linhas;
    for (; !q.Eof(); q.Next())
        linhas.push_back({Trim(q.FieldByName("BANDEIRA").AsString()), q.FieldByName("QTD").AsInteger(),
                          q.FieldByName("TOTAL").AsCurrency()});
    return linhas;
}

std::string Cappta_ResumoTexto(TForm* pForm, const std::vector<TCapptaResumoLinha>& pLinhas, TDateTime pData,
                               int pLargura, bool pImpressoraFiscal)
{
    const TTefGanchos& g = TefGanchos();
    const std::string sep = core::RepeteTexto("-", pLargura) + "\r\n";
    // Each print hook is optional: without the bold one the text passes unchanged, and without the
    // centring one the core routine is used.
    const auto negrito = [&](const std::string& s) { return g.ImpTexto_Negrito ? g.ImpTexto_Negrito(s) : s; };
    const auto centro = [&](const std::string& s) {
        return g.ImpTexto_Centralizar ? g.ImpTexto_Centralizar(s, pLargura) : core::CentralizaTexto(s, pLargura);
    };
    // The brand column takes what the width leaves: 48 columns give 34, 40 give 26, and 29 or
    // fewer stop at the minimum of 15. A fiscal printer gets 34 whatever the width.
    const int lb = pImpressoraFiscal ? 34 : std::clamp(pLargura - 14, 15, 34);
    const auto linha = [&](const std::string& b, const std::string& q, const std::string& t) {
        return core::CompletaEspacosDireita(b, lb) + " " + core::CompletaEspacosEsquerda(q, 5) + " " +
               core::CompletaEspacosEsquerda(t, 9);
    };
    const std::string data = "DATA: " + core::Data_Texto(pData);
    std::string s;
    if (pImpressoraFiscal) {
        s = centro("RESUMO POR BANDEIRA") + "\r\n" + centro(data) + "\r\n" + sep;
    } else if (g.ImpTexto_Cabecalho) {
        g.ImpTexto_Cabecalho(pForm, shell::vCfg_LOJA, "RESUMO POR BANDEIRA", s, false, false, pLargura, data);
        // The header hook may leave its last line open; without this break the column titles would
        // be joined to it.
        if (!s.empty() && !s.ends_with("\n"))
            s += "\r\n";
    } else {
        s = "RESUMO POR BANDEIRA\r\n" + data + "\r\n";
    }
    s += negrito(linha("Bandeira", "Qtd", "Total")) + "\r\n" + sep;
    int quantidade = 0;
    // Totals are added up from the rows being printed, so the last line agrees with the lines
    // above it.
    Currency total;
    for (const TCapptaResumoLinha& l : pLinhas) {
        s += linha(l.Bandeira.empty() ? "<SEM BANDEIRA>" : l.Bandeira, std::to_string(l.Quantidade),
                   core::FormataCurrCasas(2, l.Total)) +
             "\r\n";
        quantidade += l.Quantidade;
        total = total + l.Total;
    }
    s += sep + negrito(linha("Total", std::to_string(quantidade), core::FormataCurrCasas(2, total))) + "\r\n";
    if (g.ImpTexto_Rodape)
        s += g.ImpTexto_Rodape(pLargura, true);
    return s;
}

// ---------------------------------------------------------------- the screen

namespace {

TBitBtn* Botao(TWinControl* pai, const char* nome, const std::string& texto, int l, int t, int w, int h)
{
    auto* b = new TBitBtn(pai);
    b->Name(nome);
    b->Caption(texto);
    b->SetBounds(l, t, w, h);
    return b;
}

TLabel* Rotulo(TWinControl* pai, const char* nome, const std::string& texto, int l, int t)
{
    auto* r = new TLabel(pai);
    r->Name(nome);
    r->Caption(texto);
    r->Left(l);
    r->Top(t);
    return r;
}

TPanel* Painel(TWinControl* pai, const char* nome, TAlign a, int altura)
{
    auto* p = new TPanel(pai);
    p->Name(nome);
    p->Caption("");
    p->Align(a);
    p->Height(altura);
    p->BevelOuter(bvNone);
    return p;
}

} // namespace

TFrmFuncoesTEF::TFrmFuncoesTEF(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmFuncoesTEF");
    BorderStyle(bsNone);
    Position(poScreenCenter);
    // The form must see keys before the focused control does, or the digit shortcuts and Esc in
    // FormKeyDown would not work from every field.
    KeyPreview(true);
    SetBounds(0, 0, 465, 330);

    // The white title band is the frame's caption bar; the window is not dragged by it.
    Moldura.Montar(this, {.AlturaTitulo = 56, .BarraDeBotoes = false, .PainelDoForm = false,
                          .LegendaCentralizada = false, .Arrasta = false, .NomeTitulo = "pnlTitulo",
                          .NomeLegenda = "lblTitulo"});
    std::tie(std::ignore, pnlTitulo, lblTitulo, std::ignore) = Moldura.Partes();
    pnlTitulo->Color(clWhite);
    pnlTitulo->BevelOuter(bvNone);
    lblTitulo->Caption("Quintorra");
    lblTitulo->Left(12);
    lblTitulo->Top(6);
    lblTitulo->Font().Size(14);
    lblTitulo->Font().Style(fsBold);
    lblSubTitulo = Rotulo(pnlTitulo, "lblSubTitulo", "", 12, 32);
    pnlTituloMsg = Painel(this, "pnlTituloMsg", alTop, 30);
    pnlTituloMsg->Color(cCorTituloClaro);
    pnlMsgDoMervan = Painel(pnlTituloMsg, "pnlMsgDoMervan", alClient, 30);
    pnlMsgDoMervan->ParentColor(true);
    pnlTituloRod = Painel(this, "pnlTituloRod", alBottom, 48);
    pnlTituloRod->Color(cCorTituloClaro);
    pnlMsgDoCappta = Painel(pnlTituloRod, "pnlMsgDoCappta", alClient, 48);
    pnlMsgDoCappta->ParentColor(true);

    // Two levels of pages: the outer notebook separates administration from card payment, and each
    // of its pages holds an inner notebook. Pagina() must set both levels together.
    Notebook1 = new TNotebook(this);
    Notebook1->Name("Notebook1");
    Notebook1->Align(alClient);
    Notebook1->Pages().Clear();
    Notebook1->Pages().Add(cPagAdm);
    Notebook1->Pages().Add(cPagCrt);

    Notebook2 = new TNotebook(Notebook1->Page(0));
    Notebook2->Name("Notebook2");
    Notebook2->Align(alClient);
    Notebook2->Pages().Clear();
    // Page(0) to Page(3) below rely on this order; a new page inserted in the middle would shift
    // the controls to the wrong page.
    for (const char* p : {cPagMenuAdm, cPagReimpressao, cPagCancelamento, cPagResumo})
        Notebook2->Pages().Add(p);
    Notebook3 = new TNotebook(Notebook1->Page(1));
    Notebook3->Name("Notebook3");
    Notebook3->Align(alClient);
    Notebook3->Pages().Clear();
    for (const char* p : {cPagMenuCartao, cPagCredito})
        Notebook3->Pages().Add(p);

    // Administrative menu.
    TPage* pg = Notebook2->Page(0);
    btnAdmReimpressao = Botao(pg, "btnAdmReimpressao", "[  1  ] Reimpressão   ", 120, 16, 220, 34);
    btnAdmCancelamento = Botao(pg, "btnAdmCancelamento", "[  2  ] Cancelamento", 120, 56, 220, 34);
    btnAdmResumo = Botao(pg, "btnAdmResumo", "[  9  ] Resumo", 120, 96, 220, 34);
    btnAdmSair = Botao(pg, "btnAdmSair", "[ Esc] Sair               ", 120, 146, 220, 34);

    // Reprint.
    pg = Notebook2->Page(1);
    lblReimpUltimo = Rotulo(pg, "lblReimpUltimo", "Reimprimir último cupom?", 20, 12);
    rbReimpUltimoSim = new TRadioButton(pg);
    rbReimpUltimoSim->Name("rbReimpUltimoSim");
    rbReimpUltimoSim->Caption("Sim");
    rbReimpUltimoSim->SetBounds(200, 10, 60, 20);
    rbReimpUltimoSim->Checked(true);
    rbReimpUltimoNao = new TRadioButton(pg);
    rbReimpUltimoNao->Name("rbReimpUltimoNao");
    rbReimpUltimoNao->Caption("Não");
    rbReimpUltimoNao->SetBounds(270, 10, 60, 20);
    lblReimpNumeroControle = Rotulo(pg, "lblReimpNumeroControle", "Número de Controle:", 20, 44);
    edtReimpNumeroControle = new TEdit(pg);
    edtReimpNumeroControle->Name("edtReimpNumeroControle");
    edtReimpNumeroControle->SetBounds(200, 40, 150, 24);
    rgReimpVia = new TRadioGroup(pg);
    rgReimpVia->Name("rgReimpVia");
    rgReimpVia->Caption("Qual via?");
    rgReimpVia->SetBounds(20, 74, 330, 50);
    rgReimpVia->Columns(3);
    // The position matters: btnReimpressaoClick sends the index plus one, so Todas is 1, Cliente 2
    // and Loja 3.
    for (const char* v : {"Todas", "Cliente", "Loja"})
        rgReimpVia->Items().Add(v);
    rgReimpVia->ItemIndex(0);
    btnReimpressao = Botao(pg, "btnReimpressao", "Reimpressão", 150, 140, 110, 30);
    btnReimpSair = Botao(pg, "btnReimpSair", "&Sair", 270, 140, 80, 30);

    // Cancellation.
    pg = Notebook2->Page(2);
    lblCancSenha = Rotulo(pg, "lblCancSenha", "Senha", 20, 16);
    edtCancSenha = new TEdit(pg);
    edtCancSenha->Name("edtCancSenha");
    edtCancSenha->PasswordChar(u'*');
    edtCancSenha->SetBounds(200, 12, 150, 24);
    lblCancNumeroControle = Rotulo(pg, "lblCancNumeroControle", "Número de Controle:", 20, 52);
    edtCancNumeroControle = new TEdit(pg);
    edtCancNumeroControle->Name("edtCancNumeroControle");
    edtCancNumeroControle->SetBounds(200, 48, 150, 24);
    btnCancConfirmar = Botao(pg, "btnCancConfirmar", "Confirmar", 150, 140, 110, 30);
    btnCancSair = Botao(pg, "btnCancSair", "&Sair", 270, 140, 80, 30);

    // Summary by card brand.
    pg = Notebook2->Page(3);
    lblResumoData = Rotulo(pg, "lblResumoData", "Data", 20, 16);
    edtResumoData = new TDateEdit(pg);
    edtResumoData->Name("edtResumoData");
    edtResumoData->SetBounds(200, 12, 120, 24);
    btnResumoConfirmar = Botao(pg, "btnResumoConfirmar", "Confirmar", 150, 140, 110, 30);
    btnResumoSair = Botao(pg, "btnResumoSair", "&Sair", 270, 140, 80, 30);

    // Card menu.
    pg = Notebook3->Page(0);
    btnDebito = Botao(pg, "btnDebito", "[  1  ] Pagamento Débito  ", 120, 16, 220, 34);
    btnCredito = Botao(pg, "btnCredito", "[  2  ] Pagamento Crédito", 120, 56, 220, 34);
    btnCartaoSair = Botao(pg, "btnCartaoSair", "[ Esc] Sair                    ", 120, 106, 220, 34);

    // Credit.
    pg = Notebook3->Page(1);
    lblTipoParcelamento = Rotulo(pg, "lblTipoParcelamento", "Tipo de Parcelamento:", 20, 16);
    cbTipoParcelamento = new TComboBox(pg);
    cbTipoParcelamento->Name("cbTipoParcelamento");
    cbTipoParcelamento->Style(csDropDownList);
    cbTipoParcelamento->SetBounds(200, 12, 150, 24);
    cbTipoParcelamento->Items().Add("Administração");
    cbTipoParcelamento->Items().Add("Loja");
    // Store instalments are the default; btnCreditoConfirmarClick translates the index, 0 to 1 and
    // 1 to 2.
    cbTipoParcelamento->ItemIndex(1);
    lblParcelas = Rotulo(pg, "lblParcelas", "Quantidade de parcelas:", 20, 52);
    edtParcelas = new TSpinEdit(pg);
    edtParcelas->Name("edtParcelas");
    edtParcelas->SetBounds(200, 48, 80, 24);
    edtParcelas->MinValue(1);
    // A provisional limit: FormShow replaces it with the store's own maximum.
    edtParcelas->MaxValue(24);
    edtParcelas->Value(1);
    btnCreditoConfirmar = Botao(pg, "btnCreditoConfirmar", "Confirmar", 150, 140, 110, 30);
    btnCreditoSair = Botao(pg, "btnCreditoSair", "&Sair", 270, 140, 80, 30);

    Notebook1->ActivePage(cPagAdm);
    Notebook2->ActivePage(cPagMenuAdm);
    Notebook3->ActivePage(cPagMenuCartao);

    OnShow = [this](TObject* s) { FormShow(s); };
    OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    btnAdmReimpressao->OnClick = [this](TObject*) { Pagina(cPagReimpressao); };
    btnAdmCancelamento->OnClick = [this](TObject*) { Pagina(cPagCancelamento); };
    btnAdmResumo->OnClick = [this](TObject*) { Pagina(cPagResumo); };
    btnAdmSair->OnClick = [this](TObject*) { ModalResult(mrCancel); };
    // On the administrative subpages Sair goes back to the menu; only the menu's own button closes
    // the form.
    for (TBitBtn* b : {btnReimpSair, btnCancSair, btnResumoSair})
        b->OnClick = [this](TObject*) { Pagina(cPagMenuAdm); };
    rbReimpUltimoSim->OnClick = [this](TObject*) {
        edtReimpNumeroControle->Visible(false);
        lblReimpNumeroControle->Visible(false);
    };
    rbReimpUltimoNao->OnClick = [this](TObject*) {
        edtReimpNumeroControle->Visible(true);
        lblReimpNumeroControle->Visible(true);
    };
    // Matches the initial state, where "Sim" is checked and the last receipt needs no control
    // number.
    edtReimpNumeroControle->Visible(false);
    lblReimpNumeroControle->Visible(false);
    const auto soDigitos = [](TObject*, Char& k) {
        // Lets digits, Backspace and Enter through and cancels the rest. It cannot prevent an
        // empty field, which Cappta_NumeroControle rejects.
        if (k != core::TECLA_BACKSPACE && k != core::TECLA_ENTER && !(k >= u'0' && k <= u'9'))
            k = core::TECLA_NULA;
    };
    edtReimpNumeroControle->OnKeyPress = soDigitos;
    edtCancNumeroControle->OnKeyPress = soDigitos;
    btnReimpressao->OnClick = [this](TObject* s) { btnReimpressaoClick(s); };
    btnCancConfirmar->OnClick = [this](TObject* s) { btnCancConfirmarClick(s); };
    btnResumoConfirmar->OnClick = [this](TObject* s) { btnResumoConfirmarClick(s); };
    btnDebito->OnClick = [this](TObject* s) { btnDebitoClick(s); };
    btnCredito->OnClick = [this](TObject*) { Pagina(cPagCredito); };
    btnCartaoSair->OnClick = [this](TObject*) { ModalResult(mrCancel); };
    btnCreditoConfirmar->OnClick = [this](TObject* s) { btnCreditoConfirmarClick(s); };
    btnCreditoSair->OnClick = [this](TObject* s) { btnCreditoSairClick(s); };
}

TFrmFuncoesTEF::~TFrmFuncoesTEF()
{
    // The administrative password is not left in the edit when the form goes away.
    edtCancSenha->Clear();
    // Checked so that destroying another instance does not clear a pointer to the current form.
    if (FrmFuncoesTEF == this)
        FrmFuncoesTEF = nullptr;
}

void TFrmFuncoesTEF::FormShow(TObject*)
{
    // A missing response is treated as administration, which also protects the reads of vTefResp
    // below.
    const bool cartao = vTefResp && vTefResp->getOperacao() != tTefAdm;
    btnDebito->Enabled(true);
    // Read at each show, so a changed store setting applies to the next operation. With a maximum
    // of 1 the field is locked.
    m_maxParcelas = MaxParcelas();
    edtParcelas->MaxValue(m_maxParcelas);
    edtParcelas->Enabled(m_maxParcelas > 1);
    pnlMsgDoMervan->Caption(cartao ? "R$ " + core::FormataCurrCasas(2, vTefResp->getValor(), true) + " (" +
                                         vTefResp->getTipoDocDescricao() + ")"
                                   : std::string());
    pnlMsgDoCappta->Caption("");
    if (cartao && !vCond01Condicao.empty()) {
        int parcelas = Cappta_Cond01Parcelas(vCond01Condicao);
        // A condition stored with zero instalments is a single payment.
        if (parcelas == 0)
            parcelas = 1;
        if (parcelas != 99) {
            // With a limit of 3, a condition of 6 instalments is refused here instead of being cut
            // down to 3.
            if (parcelas > m_maxParcelas) {
                core::Msg_Informacao("Não é possível fechar com pagamento com \r\numa condição de pagamentocom " +
                                         Aspas(parcelas) + " parcelas,\r\no sistema está configurado para apenas " +
                                         Aspas(m_maxParcelas) + " parcelas!",
                                     core::cCaixaPadrao);
                ModalResult(mrCancel);
                // Returns before Pagina(), so the menu page activated by the constructor is still
                // current and FormCloseQuery lets the form close.
                return;
            }
            // Debit is possible only in one payment. A condition of 3 instalments disables it,
            // puts 3 in the field and makes the form open on the credit page.
            btnDebito->Enabled(parcelas == 1);
            edtParcelas->Value(parcelas);
        }
    }
    if (!cartao)
        Pagina(cPagMenuAdm);
    else
        Pagina(btnDebito->Enabled() ? cPagMenuCartao : cPagCredito);
}

// The inner notebook of the hidden side keeps its own active page, so the outer one must be
// consulted first.
std::string TFrmFuncoesTEF::PaginaAtual() const
{
    return Notebook1->ActivePage() == cPagAdm ? Notebook2->ActivePage() : Notebook3->ActivePage();
}

// The single way to change page: it moves both notebooks, resets the fields of the page entered,
// places the focus and updates both captions. Page names outside the administrative four are shown
// on the card side.
void TFrmFuncoesTEF::Pagina(const std::string& p)
{
    const bool adm = p == cPagMenuAdm || p == cPagReimpressao || p == cPagCancelamento || p == cPagResumo;
    Notebook1->ActivePage(adm ? cPagAdm : cPagCrt);
    (adm ? Notebook2 : Notebook3)->ActivePage(p);
    std::string sub;
    // Entering an administrative page marks the response "00", so a payment type set earlier does
    // not remain in it.
    if (adm && vTefResp)
        vTefResp->setTipoDaTransacao("00");
    if (p == cPagMenuAdm) {
        sub = "Funções Administrativas";
        Focar(btnAdmReimpressao);
    } else if (p == cPagReimpressao) {
        sub = "Funções Administrativas[Reimpressão]";
        edtReimpNumeroControle->Clear();
        Focar(rbReimpUltimoSim);
    } else if (p == cPagCancelamento) {
        sub = "Funções Administrativas [Cancelamento]";
        // The password is wiped at every entry, so going to the menu and back does not bring it up
        // again.
        edtCancSenha->Clear();
        edtCancNumeroControle->Clear();
        Focar(edtCancSenha);
    } else if (p == cPagResumo) {
        sub = "Funções Administrativas [Resumo]";
        edtResumoData->Date(shell::vDataHoje);
        Focar(edtResumoData);
    } else if (p == cPagMenuCartao) {
        sub = "Modalidade de cartão";
        // A disabled button cannot take the focus, hence the credit button when instalments rule
        // out debit.
        Focar(btnDebito->Enabled() ? btnDebito : btnCredito);
    } else {
        sub = "Modalidade de cartão de crédito";
        if (edtParcelas->Enabled())
            Focar(edtParcelas);
        else
            Focar(btnCreditoConfirmar);
    }
    lblSubTitulo->Caption(sub);
    Caption(sub);
}

void TFrmFuncoesTEF::FormCloseQuery(TObject*, bool& CanClose)
{
    const std::string p = PaginaAtual();
    // Closing from a subpage only leads back to its menu. Handlers that end with mrOk must
    // therefore call Pagina() with a menu page first, or this check would veto the close.
    if (p != cPagMenuAdm && p != cPagMenuCartao) {
        CanClose = false;
        Pagina(Notebook1->ActivePage() == cPagAdm ? cPagMenuAdm : cPagMenuCartao);
        return;
    }
    // A later show of the same form must not apply the condition of this sale.
    vCond01Condicao.clear();
    // Any close without mrOk replaces the message in the response, also one set earlier by the
    // operation.
    if (ModalResult() != mrOk && vTefResp)
        vTefResp->setMensagemTEF("Operação foi abortada");
}

void TFrmFuncoesTEF::FormKeyDown(TObject*, Word& Key, TShiftState)
{
    const std::string p = PaginaAtual();
    // Accepts the top row and the numeric keypad, which have different key codes.
    const auto digito = [&](int d) { return Key == '0' + d || Key == VK_NUMPAD0 + d; };
    TWinControl* foco = ActiveControl();
    // When a button has the focus, Enter is left alone so that the button handles it; handling it
    // here too could run the action twice.
    const bool emBotao = dynamic_cast<TButton*>(foco) != nullptr;
    if (Key == VK_ESCAPE) {
        Key = 0;
        if (p == cPagMenuAdm || p == cPagMenuCartao)
            ModalResult(mrCancel);
        else if (p == cPagCredito)
            btnCreditoSairClick(this);
        else
            Pagina(cPagMenuAdm);
        return;
    }
    if (p == cPagMenuAdm) {
        if (digito(1))
            Pagina(cPagReimpressao);
        else if (digito(2))
            Pagina(cPagCancelamento);
        else if (digito(9))
            Pagina(cPagResumo);
        else
            return;
        Key = 0;
    } else if (p == cPagMenuCartao) {
        // With debit disabled the digit 1 is ignored, as a click on the button would be.
        if (digito(1) && btnDebito->Enabled()) {
            Key = 0;
            btnDebitoClick(this);
        } else if (digito(2)) {
            Key = 0;
            Pagina(cPagCredito);
        }
    } else if (Key == VK_RETURN && !emBotao) {
        Key = 0;
        if (p == cPagReimpressao) {
            if (foco == rbReimpUltimoSim || foco == rbReimpUltimoNao)
                Focar(rbReimpUltimoNao->Checked() ? static_cast<TWinControl*>(edtReimpNumeroControle) : rgReimpVia);
            else if (foco == edtReimpNumeroControle)
                Focar(rgReimpVia);
            else
                btnReimpressaoClick(this);
        } else if (p == cPagCancelamento) {
            if (foco == edtCancSenha)
                Focar(edtCancNumeroControle);
            else
                btnCancConfirmarClick(this);
        } else if (p == cPagResumo) {
            btnResumoConfirmarClick(this);
        } else if (p == cPagCredito) {
            // A locked instalment field cannot take the focus, so in that case Enter confirms
            // straight from the combo.
            if (foco == cbTipoParcelamento && edtParcelas->Enabled())
                Focar(edtParcelas);
            else
                btnCreditoConfirmarClick(this);
        }
    }
}

void TFrmFuncoesTEF::MultiCartoesIniciar()
{
    // A limit of 0 or 1 leaves each payment on its own. Otherwise only the first payment opens the
    // sequence; the flag is global, so the form shown for the second card does not open it again.
    if (!vCapptaMultiCartoesIniciado && vCapptaQtMaxCartoes >= 2) {
        vCapptaMultiCartoesIniciado = true;
        vCapptaCliente->IniciarMultiCartoes(vCapptaQtMaxCartoes);
    }
}

void TFrmFuncoesTEF::btnDebitoClick(TObject*)
{
    if (!btnDebito->Enabled())
        return;
    try {
        MultiCartoesIniciar();
        // Only starts the payment. The result comes from ExecutarIteracoes, and an exception here
        // is shown in the panel and leaves the form open for another try.
        vCapptaCliente->PagamentoDebito(vTefResp->getValor().ToDouble());
    } catch (const Exception& e) {
        MensagemCappta(e.Message());
        return;
    }
    vTefResp->setTipoDaTransacao("20");
    if (ExecutarIteracoes())
        ModalResult(mrOk);
}

void TFrmFuncoesTEF::btnCreditoConfirmarClick(TObject*)
{
    struct Reabilitar {
        TFrmFuncoesTEF& f;
        // The destructor enables both buttons again on each way out: too many instalments, a
        // client error, a refusal or an exception.
        ~Reabilitar()
        {
            f.btnCreditoConfirmar->Enabled(true);
            f.btnCreditoSair->Enabled(true);
        }
    } reabilitar{*this};
    btnCreditoConfirmar->Enabled(false);
    btnCreditoSair->Enabled(false);
    // Zero or a negative value in the field counts as one payment.
    const int parcelas = std::max(1, edtParcelas->Value());
    if (parcelas > m_maxParcelas) {
        // The field is set to the maximum and selected, but nothing is sent: the operator has to
        // confirm the corrected number.
        edtParcelas->Value(m_maxParcelas);
        core::Msg_Informacao("Foi digitado " + Aspas(parcelas) + " ultrapassa o numero máximo de parcela " +
                                 Aspas(m_maxParcelas) + ".",
                             core::cCaixaPadrao);
        Focar(edtParcelas);
        edtParcelas->SelectAll();
        return;
    }
    std::unique_ptr<IDetalhesCredito> d = CoDetalhesCredito::Create();
    d->QuantidadeParcelas = parcelas;
    // One payment gives false here and type "10" below; three give true and type "11".
    d->TransacaoParcelada = parcelas >= 2;
    d->TipoParcelamento = cbTipoParcelamento->ItemIndex() == 0 ? 1 : 2;
    try {
        MultiCartoesIniciar();
        vCapptaCliente->PagamentoCredito(vTefResp->getValor().ToDouble(), *d);
    } catch (const Exception& e) {
        MensagemCappta(e.Message());
        return;
    }
    vTefResp->setTipoDaTransacao(parcelas == 1 ? "10" : "11");
    if (ExecutarIteracoes()) {
        // The menu page must be current before mrOk, because FormCloseQuery refuses to close from
        // the credit page.
        Pagina(cPagMenuCartao);
        ModalResult(mrOk);
    }
}

void TFrmFuncoesTEF::btnCreditoSairClick(TObject*)
{
    Pagina(cPagMenuCartao);
    // When debit is disabled the menu would offer only the credit page just left, so leaving it
    // cancels the whole form.
    if (!btnDebito->Enabled())
        ModalResult(mrCancel);
}

void TFrmFuncoesTEF::btnReimpressaoClick(TObject*)
{
    // A reprint does not belong to a card sequence; the next payment will open a new one if
    // several cards are allowed.
    vCapptaMultiCartoesIniciado = false;
    // The client counts the copies from 1. With nothing selected the index is -1, which the clamp
    // turns into 0, so all copies are asked for.
    const int via = std::clamp(rgReimpVia->ItemIndex(), 0, 2) + 1;
    try {
        if (rbReimpUltimoSim->Checked())
            vCapptaCliente->ReimprimirUltimoCupom(via);
        else
            vCapptaCliente->ReimprimirCupom(Cappta_NumeroControle(edtReimpNumeroControle->Text()), via);
    } catch (const EClienteCappta& e) {
        MensagemCappta(e.Message());
        return;
    }
    if (ExecutarIteracoes()) {
        Pagina(cPagMenuAdm);
        ModalResult(mrOk);
    }
}

void TFrmFuncoesTEF::btnCancConfirmarClick(TObject*)
{
    vCapptaMultiCartoesIniciado = false;
    // Converted before the password is looked at, so an invalid number raises its exception before
    // the message about an empty password.
    const std::string numero = Cappta_NumeroControle(edtCancNumeroControle->Text());
    std::string senha = edtCancSenha->Text();
    if (senha.empty()) {
        MessageBox("A senha administrativa não pode ser vazia.", "Erro", MB_OK | MB_ICONERROR);
        return;
    }
    try {
        vCapptaCliente->CancelarPagamento(senha, numero);
    } catch (const Exception& e) {
        // The local copy of the password is erased on this path and on the normal one below,
        // before any further step.
        core::Senha_Apagar(senha);
        MensagemCappta(e.Message());
        return;
    }
    core::Senha_Apagar(senha);
    edtCancSenha->Clear();
    if (ExecutarIteracoes()) {
        Pagina(cPagMenuAdm);
        ModalResult(mrOk);
    }
}

void TFrmFuncoesTEF::btnResumoConfirmarClick(TObject*)
{
    // The business date is the latest day the summary offers.
    TDateTime dia = edtResumoData->Date();
    if (dia > shell::vDataHoje) {
        dia = shell::vDataHoje;
        edtResumoData->Date(dia);
    }
    std::vector<TCapptaResumoLinha> linhas;
    // Without the data module the list stays empty and the operator sees the same message as for a
    // day without sales.
    if (shell::DMMaster)
        linhas = Cappta_ResumoLer(shell::DMMaster->IBServer, shell::vCfg_LOJA, dia);
    if (linhas.empty()) {
        core::Msg_Informacao("Não existem informações para gerar esse relatório!", core::cCaixaPadrao);
        return;
    }
    const TTefGanchos& g = TefGanchos();
    // 48 columns are both the value suggested to the hook and the width used without it.
    const int largura = g.NFCePrint_Colunas ? g.NFCePrint_Colunas(this, 48) : 48;
    vTefResp->setTipoDaTransacao("00");
    // The summary does not go through the Cappta client: it returns in the same receipt field as a
    // card operation, so the caller receives both alike.
    vTefResp->setCupom(Cappta_ResumoTexto(this, linhas, dia, largura, shell::vCfg_POSSUI_IF == "S"));
    Pagina(cPagMenuAdm);
    ModalResult(mrOk);
}

// Covers the administrative pages. The two credit buttons are handled by the guard in
// btnCreditoConfirmarClick.
void TFrmFuncoesTEF::BotoesAdm(bool pHabilitar)
{
    for (TBitBtn* b : {btnAdmReimpressao, btnAdmCancelamento, btnAdmResumo, btnAdmSair, btnReimpressao, btnReimpSair,
                       btnCancConfirmar, btnCancSair, btnResumoConfirmar, btnResumoSair})
        b->Enabled(pHabilitar);
}

void TFrmFuncoesTEF::MensagemCappta(const std::string& pTexto)
{
    const std::string t = Trim(pTexto);
    pnlMsgDoCappta->Caption(t);
    // An empty text only clears the panel, without the half-second pause that gives a real message
    // time to be read.
    if (t.empty())
        return;
    pnlMsgDoCappta->Repaint();
    // Pumping messages lets clicks arrive in the middle of an operation, which is why
    // ExecutarIteracoes disables the buttons first.
    Application->ProcessMessages();
    Relogio::Atual().Dormir(500);
}

// Drives an operation already started in the client: each turn fetches one step and shows it,
// answers it or records it, until an approval, a refusal or no further step. True only when an
// approval was received and nothing threw afterwards.
bool TFrmFuncoesTEF::ExecutarIteracoes()
{
    BotoesAdm(false);
    MensagemCappta("");
    m_recusada = false;
    bool aprovada = false;
    try {
        for (;;) {
            std::unique_ptr<IIteracaoTef> it = vCapptaCliente->IterarOperacaoTef();
            // No step left ends the loop; unless an approval came before, the result is false.
            if (!it)
                break;
            m_recusada = false;
            if (auto* m = ClienteCappta_Suporta<IMensagem>(it.get())) {
                MensagemCappta(m->Descricao());
            } else if (auto* l = ClienteCappta_Suporta<IRequisicaoParametroListaTransacoes>(it.get())) {
                ResponderLista(*l);
            } else if (auto* p = ClienteCappta_Suporta<IRequisicaoParametro>(it.get())) {
                ResponderParametro(p->Mensagem());
            } else if (auto* r = ClienteCappta_Suporta<IRespostaOperacaoRecusada>(it.get())) {
                m_recusada = true;
                // In the other mode the client's own interface is on, so the refusal is not
                // repeated here.
                if (Modo() == 1)
                    MensagemCappta(Cappta_RecusaTexto(r->CodigoMotivo(), r->Motivo()));
            } else if (auto* a = ClienteCappta_Suporta<IRespostaOperacaoAprovada>(it.get())) {
                Cappta_PreencherAprovacao(*vTefResp, *a);
                aprovada = true;
            }
            // The loop ends by the step's type, not by the interface found above. Messages and
            // questions go round again.
            const int tipo = it->TipoIteracao();
            if (tipo == cIteracaoCapptaAprovada || tipo == cIteracaoCapptaRecusada)
                break;
        }
    } catch (const Exception& e) {
        // An error withdraws an approval already noted, so the form does not close with mrOk.
        aprovada = false;
        m_recusada = true;
        pnlMsgDoCappta->Caption(Trim(e.Message()));
    }
    // After a refusal or an error the panel keeps its text, so the operator can still read the
    // reason.
    if (!m_recusada)
        MensagemCappta("");
    BotoesAdm(true);
    return aprovada;
}

void TFrmFuncoesTEF::Enviar(const std::string& pResposta)
{
    // An empty answer means cancel: the client gets a single blank with the cancel action. Any
    // other text is sent as it is.
    if (pResposta.empty())
        vCapptaCliente->EnviarParametro(" ", cCapptaAcaoCancelar);
    else
        vCapptaCliente->EnviarParametro(pResposta, cCapptaAcaoEnviar);
}

// Recognises the client's question by fragments of its text, chooses the matching dialog and sends
// the reply. The fragments must match the client's wording exactly, accents included; an unknown
// question falls to the plain input box.
void TFrmFuncoesTEF::ResponderParametro(const std::string& pTexto)
{
    std::string t = Cappta_PerguntaTexto(pTexto);
    std::string resposta;
    const std::string p = PaginaAtual();
    if (Contem(t, "Deseja tentar novamente?")) {
        // The box has its own yes and no buttons, so the typing hint is cut from the text and the
        // choice is turned back into "1" or "0".
        t = core::SubstituiTexto(t, " (1-Sim 0-Não)", "");
        const bool sim = core::Msg_ConfirmacaoBase(this, t, true, true, core::cCaixaPadrao);
        resposta = sim ? "1" : "0";
        const bool semPinpad = Contem(t, "Pinpad não encontrado.");
        if (p == cPagReimpressao || p == cPagCancelamento) {
            if (sim) {
                Focar(p == cPagReimpressao ? static_cast<TWinControl*>(rbReimpUltimoSim) : edtCancSenha);
            } else {
                // This only marks the form to close. The "0" is still sent below and the iteration
                // goes on until the client ends the operation.
                ModalResult(mrCancel);
                if (semPinpad)
                    Notebook3->ActivePage(cPagMenuCartao);
            }
        } else if (p == cPagCredito) {
            if (sim) {
                Focar(edtParcelas);
            } else if (semPinpad) {
                // The menu page comes first, since FormCloseQuery would turn a close from the
                // credit page into a mere page change.
                Pagina(cPagMenuCartao);
                ModalResult(mrCancel);
            } else {
                btnCreditoSairClick(this);
            }
        } else if (p == cPagMenuCartao && !sim && semPinpad) {
            Pagina(cPagMenuCartao);
            ModalResult(mrCancel);
        }
    } else if (Contem(t, "Tem certeza de que deseja cancelar a operação?")) {
        t = core::SubstituiTexto(t, " (1-Sim 0-Não)", "");
        const bool sim = core::Msg_ConfirmacaoBase(this, t, true, true, core::cCaixaPadrao);
        resposta = sim ? "1" : "0";
        if (p == cPagCredito) {
            if (!sim && edtParcelas->Enabled())
                Focar(edtParcelas);
            else if (sim)
                ModalResult(mrCancel);
        } else if (p == cPagMenuCartao && !sim) {
            ModalResult(mrCancel);
        }
    } else if (Contem(t, "Codigo de Seguranca?") || Contem(t, "Codigo de Seguranca ?")) {
        if (!CodigoSeguranca_Pedir(t, resposta)) {
            // Whatever was typed before giving up is dropped, so that Enviar sees an empty text
            // and cancels.
            resposta.clear();
            if (p == cPagCredito)
                Focar(edtParcelas);
        }
    } else {
        // Cancelling the box leaves the answer empty, which Enviar sends as a cancellation.
        InputQuery("Cappta API COM", t, resposta);
    }
    try {
        Enviar(resposta);
    } catch (...) {
        // The answer may hold a card's security code, so it is erased on failure as well. The
        // exception then goes on to ExecutarIteracoes, which ends the operation.
        core::Senha_Apagar(resposta);
        throw;
    }
    core::Senha_Apagar(resposta);
}

void TFrmFuncoesTEF::ResponderLista(const IRequisicaoParametroListaTransacoes& pLista)
{
    std::string resposta;
    // The transactions are shown inside the prompt, and the typed reply goes to the client
    // unchecked; leaving it empty cancels the operation.
    InputQuery("Sample API COM", Cappta_ListaTexto(pLista), resposta);
    Enviar(resposta);
}

} // namespace pagamentos
