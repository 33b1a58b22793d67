// bibliotecaTEF.cpp
#include "pagamentos/bibliotecaTEF.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaDisco.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/biblioteca.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "pagamentos/uFrmFuncoesTEF.h"
#include "pagamentos/ufrmMensagemTEF.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace pagamentos {


TTefGanchos& TefGanchos()
{
    static TTefGanchos g;
    return g;
}

namespace {

constexpr const char* kResposta = "\\IntPos.001";

std::string SemAspas(const std::string& pTexto)
{
    std::string r = pTexto;
    r.erase(std::remove(r.begin(), r.end(), '"'), r.end());
    return r;
}

std::string Juntar(const std::vector<std::string>& pLinhas)
{
    std::string r;
    for (size_t i = 0; i < pLinhas.size(); ++i)
        r += (i ? "\r\n" : "") + pLinhas[i];
    return r;
}

std::string Cartao(int pCartao)
{
    return pCartao > 0 ? std::to_string(pCartao) : std::string();
}

bool Chamar(const std::function<bool()>& f)
{
    return f && f();
}

void Repintar(TForm* pForm)
{
    if (pForm)
        pForm->Repaint();
}

// After a provider's own waits: the calling form painted again and the program in front.
void Retomar(TForm* pForm)
{
    Repintar(pForm);
    Application->ProcessMessages();
    Application->BringToFront();
}

std::unique_ptr<TTefResp> NovaResposta(const TTefOperacaoDados& d)
{
    auto r = std::make_unique<TTefResp>();
    r->setOperacao(d.Operacao);
    r->setIContCartao(d.IContCartao);
    r->setPedido(d.Pedido);
    r->setParcela(d.Parcela);
    r->setTipoDocDescricao(d.TipoDocDescricao);
    r->setValor(d.Valor);
    r->setTroco(Currency());
    r->setDesconto(Currency());
    r->setMensagemTEF("");
    r->setTransacaoCancelada(false);
    return r;
}

std::string Texto(const TStrings& pLinhas)
{
    std::string t = pLinhas.Text();
    if (t.size() >= 2 && t.compare(t.size() - 2, 2, "\r\n") == 0)
        t.resize(t.size() - 2);
    return t;
}

// What a provider answered, as the response keeps it.
struct TTefValores {
    Currency Troco, Desconto;
    std::string NDoc, Tipo, Adquirente, Bandeira, Nsu, Mensagem;
    int Parcelas = 0;
};

void ValoresGravar(TTefResp& r, const TTefValores& v)
{
    r.setTroco(v.Troco);
    r.setDesconto(v.Desconto);
    r.setNDoc(v.NDoc);
    r.setTipoDaTransacao(v.Tipo);
    r.setNomeAdquirente(v.Adquirente);
    r.setNomeBandeiraCartao(v.Bandeira);
    r.setNsu(v.Nsu);
    r.setQuantidadeDeParcelas(v.Parcelas);
    r.setMensagemTEF(v.Mensagem);
}

} // namespace

// ---- Folders.

std::string Tef_PastaTef()
{
    return TTefDedicado::PastaTefDaEstacao();
}

std::string Tef_PastaTefResp()
{
    const std::string pasta = Tef_PastaTef();
    return pasta.empty() ? pasta : pasta + "\\RESP";
}

std::string Tef_PastaCopiasResposta()
{
    TTefDedicado tef(nullptr);
    return tef.PastaTefRespMervan();
}

std::string Tef_ArquivoResposta(const std::string& pCartao)
{
    TTefDedicado tef(nullptr);
    return tef.ArquivoResposta(pCartao);
}

std::string Tef_LeCampo(const std::string& pCampo, const std::string& pCartao)
{
    TTefDedicado tef(nullptr);
    return tef.LeCampo(pCampo, pCartao);
}

// ---- Rules.

int Tef_TipoTransacaoParaCartao(const std::string& pTipoTransacao, int pParcelas)
{
    static const char* const kCredito[] = {"10", "11", "12", "13", "30", "48", "56"};
    for (const char* c : kCredito)
        if (pTipoTransacao == c)
            return pParcelas <= 1 ? 1 : 2;
    return 0;
}

std::string Tef_NumeroCartaoDasLinhas(const std::vector<std::string>& pLinhas, bool pInteiro, bool pArquivos)
{
    for (const std::string& original : pLinhas) {
        if (!shell::vCfg_TefMarcadorAuttar.empty() && original == shell::vCfg_TefMarcadorAuttar) {
            // Auttar receipts give the last digits on a line of their own: "NNNNNN-DDDD".
            if (pArquivos)
                for (const std::string& l : pLinhas)
                    if (l.size() == 11 && l[6] == '-')
                        return l.substr(7, 4);
            return {};
        }
        std::string linha = original;
        // "BBBBBB-DDDD-MM/AA": the card's first six and last four digits and its expiry.
        if (linha.size() == 17 && linha[6] == '-' && linha[11] == '-' && linha[14] == '/')
            linha = linha.substr(0, 6) + "******" + linha.substr(7, 4);
        else
            std::replace(linha.begin(), linha.end(), '-', ' ');
        std::string resto = linha;
        while (!resto.empty()) {
            if (resto.size() == 19)
                for (const char* grupo : {"**** **** **** ", "***************"})
                    if (const size_t p = resto.find(grupo); p != std::string::npos) {
                        resto.replace(p, 15, "************");
                        break;
                    }
            const size_t branco = resto.find(' ');
            const std::string palavra = resto.substr(0, branco);
            if (palavra.size() == 16 && palavra.compare(6, 6, "******") == 0)
                return pInteiro ? palavra : palavra.substr(12);
            resto = branco == std::string::npos ? std::string() : Trim(resto.substr(branco + 1));
        }
    }
    return {};
}

TTefCupomPartes Tef_CupomSeparar(const std::vector<std::string>& pLinhas)
{
    TTefCupomPartes p;
    const size_t n = pLinhas.size();
    for (size_t i = 0; i + 3 < n; ++i) {
        const std::string l = UpperCase(Trim(pLinhas[i]));
        if (l.find("CAPPTA CARTOES") != std::string::npos || l.find("(SITEF)") != std::string::npos) {
            p.Separado = true;
            p.A.assign(pLinhas.begin(), pLinhas.begin() + std::ptrdiff_t(i + 1));
            p.B.assign(pLinhas.begin() + std::ptrdiff_t(i + 1), pLinhas.end());
            return p;
        }
    }
    p.B = pLinhas;
    return p;
}

std::vector<std::string> Tef_CupomCompactadoMontar(const std::vector<std::string>& pLinhas711,
                                                   const std::string& pTipoTransacao, int pParcelas,
                                                   const TTefCupomPartes& pPartes)
{
    static const char* const kVendas[] = {"VENDA DEBITO A VISTA", "VENDA CREDITO A VISTA",
                                          "VENDA CREDITO PARC.LOJA EM", "VENDA CREDITO PARC.ADM. EM"};
    std::vector<std::string> c;
    for (const std::string& l : pLinhas711)
        c.push_back(SemAspas(l));
    const bool nomeiaVenda = std::any_of(c.begin(), c.end(), [](const std::string& l) {
        return std::any_of(std::begin(kVendas), std::end(kVendas), [&](const char* v) { return SameText(l, v); });
    });
    if (!c.empty() && !nomeiaVenda) {
        switch (Tef_TipoTransacaoParaCartao(pTipoTransacao, pParcelas)) {
        case 1: c.push_back("VENDA CREDITO A VISTA"); break;
        case 2: c.push_back("VENDA CREDITO EM " + std::to_string(pParcelas)); break;
        default: c.push_back("VENDA DEBITO A VISTA"); break;
        }
    }
    if (c.empty() && pPartes.Separado)
        return pPartes.A;
    if (c.size() <= 3)
        return pPartes.B;
    return c;
}

std::vector<std::string> Tef_CupomCompactado(const std::string& pTipoTransacao, int pParcelas,
                                             const TTefCupomPartes& pPartes)
{
    TTefDedicado tef(nullptr);
    const int n = StrToIntDef(Trim(tef.LeCampo("710-000")), 0);
    return Tef_CupomCompactadoMontar(tef.LinhasNumeradas("711", n), pTipoTransacao, pParcelas, pPartes);
}

std::string Tef_ValorTexto(Currency pValor, int pTipoPasta)
{
    switch (pTipoPasta) {
    case 0: return core::SubstituiTexto(core::FormataCurrCasas(2, pValor), ",", "");
    case 1: return core::FormataCurrCasas(2, pValor);
    default: return {};
    }
}

std::string Tef_CupomPix(TForm* pForm, Currency pValor, const std::string& pCupomHost)
{
    const TTefGanchos& g = TefGanchos();
    const int w = g.NFCePrint_Colunas ? g.NFCePrint_Colunas(pForm, 48) : 48;
    std::string cabecalho;
    if (g.ImpTexto_Cabecalho)
        g.ImpTexto_Cabecalho(pForm, shell::vCfg_LOJA, "COMPROVANTE POR PIX", cabecalho, false, true, w, "");
    const std::string valor = "R$ " + core::FormataCurrCasas(2, pValor, true);
    return Juntar({cabecalho, "Valor:" + (g.ImpTexto_Negrito ? g.ImpTexto_Negrito(valor) : valor), "",
                   g.ImpTexto_Centralizar ? g.ImpTexto_Centralizar("Autenticação", w)
                                          : core::CentralizaTexto("Autenticação", w),
                   pCupomHost, "", g.ImpTexto_Rodape ? g.ImpTexto_Rodape(w, true) : std::string()});
}

// ---- Messages and log copies.

void Tef_MensagemMostrar(TForm* pForm, const std::string& pTexto)
{
    const TTefGanchos& g = TefGanchos();
    if (Chamar(g.FecharVendaAberto)) {
        if (g.FecharVendaMensagem)
            g.FecharVendaMensagem(pTexto);
    } else if (Chamar(g.FecharVendaRapidoAberto)) {
        if (g.FecharVendaRapidoMensagem)
            g.FecharVendaRapidoMensagem(pTexto);
    } else if (g.MensagemTEF_Exibir) {
        g.MensagemTEF_Exibir(pForm, pTexto);
    }
}

void Tef_CopiarRespostaParaLog(const std::string& pArquivo, const std::string& pPedido, const std::string& pParcela)
{
    const TDataPartes dia = DecodeDate(shell::vDataHoje);
    const std::string mes = "C:\\Mervan\\Log\\" + core::IntParaStrZeros(dia.ano, 4) + "-" +
                            core::IntParaStrZeros(dia.mes, 2);
    const std::string pasta = mes + "\\" + core::IntParaStrZeros(dia.dia, 2);
    core::Pasta_CriarNivel("C:\\Mervan");
    core::Pasta_CriarNivel("C:\\Mervan\\Log");
    // Response copies and logs hold card data: for the station's user alone.
    core::Pasta_CriarSoDoDono(mes);
    core::Pasta_CriarSoDoDono(pasta);
    const THoraPartes hora = DecodeTime(Now());
    std::string nome = Trim(pPedido + pParcela);
    if (!nome.empty())
        nome += "_";
    std::string proprio;
    core::Arquivo_Nome(pArquivo, proprio);
    nome += core::IntParaStrZeros(hora.hora, 2) + core::IntParaStrZeros(hora.minuto, 2) +
            core::IntParaStrZeros(hora.segundo, 2) + "_" + proprio;
    const std::string destino = pasta + "\\" + nome;
    // A log keeps no whole card number, whatever the manager wrote.
    for (int tentativa = 0; !FileExists(destino) && FileExists(pArquivo) && tentativa < core::ARQUIVO_TENTATIVAS_MAX;
         ++tentativa) {
        try {
            std::ifstream f(CaminhoReal(pArquivo), std::ios::binary);
            std::ostringstream bytes;
            bytes << f.rdbuf();
            if (f)
                core::Arquivo_GravarInteiro(destino, Tef_MascararCartoes(bytes.str()));
        } catch (const std::exception&) {
        }
        if (FileExists(destino))
            core::Arquivo_SoDoDono(destino);
        else
            Relogio::Atual().Dormir(100);
    }
}

// ---- Providers.

std::unique_ptr<TTefResp> TTefProvedorCappta::Executar(const TTefOperacaoDados& d)
{
    return FuncoesTEF_Executar(d.Form, d.Operacao, d.IContCartao, d.Valor, d.TipoDocDescricao, d.CondPagto,
                               d.Parcela, d.Pedido);
}

bool TTefProvedorACBr::ADM()
{
    return FBibliotecaACBrTEFD && FBibliotecaACBrTEFD->ADM();
}

bool TTefProvedorACBr::AdicionarPagamento(TFrmFuncoesTEF_Tela pTefOperacao, int pTipoDoc_TpDoc,
                                          const std::string& pTipoDoc_Cartao, Currency pValor, int pCrtQtParcelas)
{
    return FBibliotecaACBrTEFD &&
           FBibliotecaACBrTEFD->AdicionarPagamento(pTefOperacao, pTipoDoc_TpDoc, pTipoDoc_Cartao, pValor,
                                                   pCrtQtParcelas);
}

bool TTefProvedorACBr::getResp_TemTEF()
{
    return FBibliotecaACBrTEFD && FBibliotecaACBrTEFD->getResp_TemTEF();
}

const TACBrTEFDResp* TTefProvedorACBr::getResp()
{
    return FBibliotecaACBrTEFD ? &FBibliotecaACBrTEFD->getResp() : nullptr;
}

std::string TTefProvedorACBr::NumeroCartao(int, bool pInteiro)
{
    const TACBrTEFDResp* h = getResp();
    return h ? Tef_NumeroCartaoDasLinhas(h->ImagemComprovante1aVia.Linhas(), pInteiro, false) : std::string();
}

std::unique_ptr<TTefResp> TTefProvedorACBr::Executar(const TTefOperacaoDados& d)
{
    auto r = NovaResposta(d);
    // No operation named: nothing to ask the host, and its last response belongs to another one.
    if (d.Operacao == tTefNda) {
        r->setErro(true);
        return r;
    }
    bool aceito = false;
    if (d.Operacao == tTefAdm)
        aceito = ADM();
    else if (d.Operacao == tTefCrt)
        aceito = AdicionarPagamento(tTefCrt, d.TipoDocTpDoc, d.TipoDocCartao, d.Valor, -1);
    else
        aceito = AdicionarPagamento(tTefChq, d.TipoDocTpDoc, "", d.Valor, -1);
    if (!aceito)
        r->setErro(true);
    Retomar(d.Form);

    TTefValores v;
    const bool temTef = getResp_TemTEF();
    if (const TACBrTEFDResp* h = getResp()) {
        if (d.Operacao != tTefAdm) {
            v.Troco = h->ValorTotal - h->ValorOriginal;
            v.Desconto = h->Desconto;
            v.NDoc = NumeroCartao(d.IContCartao, false);
        }
        v.Tipo = std::to_string(h->TipoTransacao);
        // The network is the acquirer and the administrator names the brand, as the file exchange reads them.
        v.Adquirente = h->Rede;
        v.Bandeira = h->NomeAdministradora;
        v.Nsu = h->NSU;
        v.Parcelas = h->QtdParcelas;
        v.Mensagem = h->TextoEspecialOperador;
        if (temTef) {
            std::string cupom = h->ImagemComprovante2aVia.Count() > 0 ? Texto(h->ImagemComprovante2aVia)
                                                                       : Texto(h->ImagemComprovante1aVia);
            if (d.TipoDocTpDoc == 112)
                cupom = Tef_CupomPix(d.Form, d.Valor, cupom);
            r->setCupom(Tef_MascararCartoes(cupom));
            r->setCupomCompactado(Tef_MascararCartoes(Texto(h->ImagemComprovante1aVia)));
        }
    }
    if (v.Tipo == "10" && v.Parcelas == 0)
        v.Parcelas = 1;
    if (v.Mensagem.empty() && !shell::vLojaPar_FrenteDeCaixaFechamentoRapido && temTef)
        v.Mensagem = "Operação concluída";
    ValoresGravar(*r, v);
    const std::string& mensagem = v.Mensagem;
    if (!mensagem.empty())
        Tef_MensagemMostrar(d.Form, mensagem);
    Repintar(d.Form);
    return r;
}

std::string TTefProvedorArquivos::NumeroCartao(int pCartao, bool pInteiro)
{
    const std::string c = Cartao(pCartao);
    const std::string numero = Trim(Tef_LeCampo("740-000", c));
    if (!numero.empty())
        return pInteiro ? Tef_MascararCartoes(numero) : numero.substr(numero.size() > 4 ? numero.size() - 4 : 0);
    TTefDedicado tef(nullptr);
    std::vector<std::string> linhas = tef.CupomTEF(c);
    for (std::string& l : linhas)
        l = Trim(l);
    return Tef_NumeroCartaoDasLinhas(linhas, pInteiro, true);
}

namespace {

// Until the manager's response is there; the manager owns the transaction, so there is no limit.
void AguardarResposta(TForm* pForm)
{
    const TTefGanchos& g = TefGanchos();
    const std::string resposta = Tef_PastaTefResp() + kResposta;
    for (;;) {
        Repintar(pForm);
        if (Chamar(g.FecharVendaVisivel) && g.FecharVendaMensagem)
            g.FecharVendaMensagem("Aguardando Resposta do TEF");
        if (FileExists(resposta))
            break;
        Relogio::Atual().Dormir(100);
    }
    if (Chamar(g.FecharVendaAberto) && g.FecharVendaMensagem)
        g.FecharVendaMensagem("");
}

// The response of card n of a sale: its copy, the backup for a restart, and the dated log copy.
void CopiarResposta(const TTefOperacaoDados& d)
{
    const TTefGanchos& g = TefGanchos();
    TTefPastasResposta p;
    if (!(g.FecharVendaPastas && g.FecharVendaPastas(p))) {
        p.Resp = d.Tef->PastaTefResp();
        p.RespBackup = d.Tef->PastaTefRespBackup();
        p.RespMervan = d.Tef->PastaTefRespMervan();
    }
    const std::string origem = p.Resp + kResposta;
    const std::string backup = p.RespBackup + kResposta;
    const std::string copia = p.RespMervan + "\\IntPos" + std::to_string(d.IContCartao) + ".001";
    core::Arquivo_Apagar(backup, true);
    core::Arquivo_Apagar(copia, true);
    core::Arquivo_CopiarTentar(origem, copia, true);
    core::Arquivo_SoDoDono(copia);
    core::Arquivo_CopiarTentar(origem, backup, true);
    core::Arquivo_SoDoDono(backup);
    Tef_CopiarRespostaParaLog(origem, d.Pedido, d.Parcela);
}

} // namespace

std::unique_ptr<TTefResp> TTefProvedorArquivos::Executar(const TTefOperacaoDados& d)
{
    auto r = NovaResposta(d);
    // Without a client or an operation no request is written, and its answer would be waited for forever.
    if (!d.Tef || d.Operacao == tTefNda) {
        r->setErro(true);
        return r;
    }
    TTefDedicado& tef = *d.Tef;
    const std::string valor = d.Operacao == tTefAdm ? std::string() : Tef_ValorTexto(d.Valor, int(tef.Tag()));
    const std::string id = tef.NovoID();
    r->setId(id);
    const bool enviado = d.Operacao == tTefAdm   ? tef.ADM(id)
                         : d.Operacao == tTefCrt ? tef.CRT(id, valor)
                                                 : tef.CHQ(id, valor);
    if (!enviado) {
        r->setErro(true);
        core::Msg_InformacaoForm(d.Form, kTef_ErroComunicacao, core::cCaixaPadrao);
        return r;
    }

    // A response to another (older) request is thrown away and the wait goes on.
    for (;;) {
        AguardarResposta(d.Form);
        if (d.IContCartao > 0)
            CopiarResposta(d);
        Retomar(d.Form);
        if (tef.IDdaTransacao() == id)
            break;
        core::Arquivo_Apagar(Tef_PastaTefResp() + kResposta, true);
    }

    const std::string c = Cartao(d.IContCartao);
    TTefValores v;
    v.Troco = tef.Troco(c);
    v.Desconto = tef.Desconto(c);
    v.NDoc = NumeroCartao(d.IContCartao, false);
    v.Tipo = tef.LeCampo("011-000", c);
    v.Adquirente = tef.LeCampo("010-000", c);
    v.Bandeira = tef.LeCampo("040-000", c);
    v.Nsu = tef.LeCampo("012-000", c);
    v.Mensagem = tef.LeCampo("030-000", c);
    if (!TryStrToInt(tef.LeCampo("018-000", c), v.Parcelas))
        v.Parcelas = 1;
    const std::string& tipo = v.Tipo;
    const std::string& mensagem = v.Mensagem;
    const int parcelas = v.Parcelas;

    const TTefCupomPartes partes = Tef_CupomSeparar(tef.CupomTEF());
    // Printed receipts keep no whole card number, whatever the manager wrote.
    r->setCupom(Tef_MascararCartoes(Juntar(partes.B)));
    r->setCupomCompactado(Tef_MascararCartoes(Juntar(Tef_CupomCompactado(tipo, parcelas, partes))));

    tef.IniciaTransacaoTEF(d.Pedido.empty() ? "-1" : d.Pedido, tef.NumeroDeLinhasDoCupomTEF());

    Repintar(d.Form);
    tef.VerificaConsultaCDC();
    ValoresGravar(*r, v);

    const bool semCupom = r->getNumeroDeLinhasDoCupomTEF() == 0;
    if (!mensagem.empty()) {
        if (semCupom) {
            // Refused: nothing to confirm or undo.
            r->setTransacaoCancelada(true);
            r->setErro(true);
            core::Msg_AdvertenciaForm(d.Form, mensagem, core::cCaixaEstreita);
            tef.TerminaTransacaoTEF();
            tef.ApagaResposta();
            Application->ProcessMessages();
            return r;
        }
        if (TefGanchos().MensagemTEF_Exibir)
            TefGanchos().MensagemTEF_Exibir(d.Form, mensagem);
        Repintar(d.Form);
    }
    // A response with receipt lines stays pending until it is confirmed or undone.
    if (semCupom) {
        tef.TerminaTransacaoTEF();
        tef.ApagaResposta();
    }
    return r;
}

TTefProvedorTipo Tef_ProvedorTipo(bool pComCappta)
{
    if (pComCappta && shell::Loja_TefApiCappta())
        return tefCappta;
    if (shell::vCfg_ACBrTipoTEF)
        return tefACBr;
    return tefArquivos;
}

std::unique_ptr<TTefProvedor> Tef_Provedor(TTefProvedorTipo pTipo)
{
    switch (pTipo) {
    case tefCappta: return std::make_unique<TTefProvedorCappta>();
    case tefACBr: return std::make_unique<TTefProvedorACBr>();
    default: return std::make_unique<TTefProvedorArquivos>();
    }
}

// ---- The router.

namespace {

TTefOperacaoDados Dados(TForm* pForm, TTefDedicado* pTef, TFrmFuncoesTEF_Tela pOperacao, Currency pValor,
                        const std::string& pTipoDocCartao, int pTipoDocTpDoc, const std::string& pTipoDocDescricao,
                        const std::string& pCondPagto, const std::string& pParcela, const std::string& pPedido,
                        int pIContCartao)
{
    TTefOperacaoDados d;
    d.Form = pForm;
    d.Tef = pTef;
    d.Operacao = pOperacao;
    d.Valor = pValor;
    d.TipoDocCartao = pTipoDocCartao;
    d.TipoDocTpDoc = pTipoDocTpDoc;
    d.TipoDocDescricao = pTipoDocDescricao;
    d.CondPagto = pCondPagto;
    d.Parcela = pParcela;
    d.Pedido = pPedido;
    d.IContCartao = pIContCartao;
    return d;
}

} // namespace

std::unique_ptr<TTefResp> Tef_Operacao(TForm* pForm, TTefDedicado* pTef, TFrmFuncoesTEF_Tela pOperacao,
                                       Currency pValor, const std::string& pTipoDocCartao, int pTipoDocTpDoc,
                                       const std::string& pTipoDocDescricao, const std::string& pCondPagto,
                                       const std::string& pParcela, const std::string& pPedido, int pIContCartao)
{
    return Tef_Provedor(Tef_ProvedorTipo(true))
        ->Executar(Dados(pForm, pTef, pOperacao, pValor, pTipoDocCartao, pTipoDocTpDoc, pTipoDocDescricao,
                         pCondPagto, pParcela, pPedido, pIContCartao));
}

std::unique_ptr<TTefResp> ExecutarOperacaoTef(TForm* pForm, TTefDedicado* pTef, TFrmFuncoesTEF_Tela pOperacao,
                                              Currency pValor, const std::string& pTipoDocCartao, int pTipoDocTpDoc,
                                              const std::string& pTipoDocDescricao, const std::string& pParcela,
                                              const std::string& pPedido, int pIContCartao)
{
    return Tef_Provedor(Tef_ProvedorTipo(false))
        ->Executar(Dados(pForm, pTef, pOperacao, pValor, pTipoDocCartao, pTipoDocTpDoc, pTipoDocDescricao, "",
                         pParcela, pPedido, pIContCartao));
}

std::string Tef_NumeroCartao(int pCartao, bool pInteiro)
{
    return Tef_Provedor(Tef_ProvedorTipo(false))->NumeroCartao(pCartao, pInteiro);
}

// ---- Settling a transaction.

namespace {

constexpr int kReenviosAutomaticos = 3;
constexpr int kPausaReenvioMs = 500;

// The wait panel of a confirmation or undo, closed however the work ends.
class TAguardeTef {
public:
    explicit TAguardeTef(const std::string& pTexto) : fTexto(pTexto) { core::Aguarde_Mensagem(fTexto); }
    ~TAguardeTef()
    {
        try {
            core::Aguarde_Exibir(false);
        } catch (...) {
        }
    }
    TAguardeTef(const TAguardeTef&) = delete;
    TAguardeTef& operator=(const TAguardeTef&) = delete;
    void Reenvio(int n) { core::Aguarde_Mensagem(fTexto + " [reenviar " + std::to_string(n) + "]"); }

private:
    std::string fTexto;
};

struct TTefReenvio {
    const char* Espera;
    const char* Pergunta;
    const char* Desistencia;
};

const TTefReenvio kConfirmacao = {
    "Confirmando a transação",
    "A operadora não confirmou a transação como efetuada,\n\rDeseja reenviar o pedido de confirmação?",
    "Não foi reenviado a confirmação, deverá fazer manualmente junto a operadora!"};
const TTefReenvio kCancelamento = {
    "Cancelando a transação", "A operadora não cancelou a transação,\n\rDeseja reenviar o pedido de Cancelamento?",
    "Não foi reenviado o cancelamento,\r\ndeverá fazer manualmente junto a operadora!"};

// Sends the request until the manager acknowledges it: three resends 500 ms apart, then as often as the
// operator asks. pEnviar sends once and answers whether it was acknowledged. False when the operator gave up:
// the request stays for the next operation to resend first.
bool EnviarAteConfirmar(TForm* pForm, TTefDedicado& pTef, const TTefReenvio& pTextos,
                        const std::function<bool()>& pEnviar)
{
    TAguardeTef aguarde(pTextos.Espera);
    for (int reenvios = 0;;) {
        // An acknowledgement left by an earlier request would pass for this one's; a request the manager never
        // took is replaced by the resend.
        pTef.ApagaRespostaSTS();
        if (pEnviar())
            return true;
        if (reenvios < kReenviosAutomaticos) {
            aguarde.Reenvio(++reenvios);
            Relogio::Atual().Dormir(kPausaReenvioMs);
        } else if (!core::Msg_Confirmacao(pForm, pTextos.Pergunta, core::cCaixaMedia)) {
            core::Msg_InformacaoForm(pForm, pTextos.Desistencia, core::cCaixaPadrao);
            pTef.SalvaIntPos001();
            return false;
        }
        pTef.ApagaRequisicao();
    }
}

std::string Ordinal(const TTefResp& pResp)
{
    return std::to_string(pResp.getIContCartao());
}

} // namespace

Currency Tef_ValorDaResposta(TTefDedicado& pTef, const std::string& pCartao)
{
    Currency valor;
    try {
        valor = pTef.Valor(pCartao);
    } catch (const Exception&) {
    }
    return pTef.Tag() == 1 ? valor : valor / Currency(100);
}

bool Tef_Confirmar(TForm* pForm, TTefResp& pResp, TTefDedicado* pTef)
{
    if (shell::Loja_TefApiCappta())
        return Cappta_Confirmar(pForm, pResp);
    if (shell::vCfg_ACBrTipoTEF) {
        TAguardeTef aguarde(kConfirmacao.Espera);
        return FBibliotecaACBrTEFD && FBibliotecaACBrTEFD->TefConfirm(pForm);
    }
    TTefDedicado& tef = pTef ? *pTef : Tef_DedicadoDoPrincipal();
    const std::string id = Ordinal(pResp);
    return EnviarAteConfirmar(pForm, tef, kConfirmacao, [&] { return tef.CNF(id) && tef.RecebeuIntPosSTS(); });
}

bool Tef_Cancelar(TForm* pForm, TTefResp& pResp, TTefDedicado* pTef)
{
    if (shell::Loja_TefApiCappta())
        return Cappta_Desfazer(pForm, pResp);
    if (shell::vCfg_ACBrTipoTEF) {
        TAguardeTef aguarde(kCancelamento.Espera);
        return FBibliotecaACBrTEFD && FBibliotecaACBrTEFD->TefCancel(pForm);
    }
    TTefDedicado& tef = pTef ? *pTef : Tef_DedicadoDoPrincipal();
    const std::string id = Ordinal(pResp);
    std::string relatorio;
    const bool desfeita = EnviarAteConfirmar(pForm, tef, kCancelamento, [&] {
        const std::string rede = tef.Rede(id), nsu = tef.NSU(id);
        const Currency valor = Tef_ValorDaResposta(tef, id);
        if (!tef.NCN(id))
            return false;
        if (tef.RecebeuIntPosSTS()) {
            relatorio = Tef_CancelamentoTexto("Cancelada a Transação:", rede, nsu, valor);
            return true;
        }
        // Acknowledged late: undone, without the report.
        return tef.RecebeuIntPosSTS();
    });
    if (!relatorio.empty())
        core::Msg_InformacaoForm(pForm, relatorio, core::cCaixaPadrao);
    return desfeita;
}

// ---- The manager check.

bool Tef_GerenciadorAtivo(TForm* pForm, TTefDedicado* pTef, bool pMostrar)
{
    Tef_NsuArquivoConferir();
    if (shell::Loja_TefApiCappta() || shell::vCfg_ACBrTipoTEF)
        return true;
    TTefDedicado& tef = pTef ? *pTef : Tef_DedicadoDoPrincipal();
    return VerificarGerenciadorTefAtivo(pForm, pMostrar, tef.NovoID());
}

bool Tef_VerificarGerenciador(TForm* pForm, TTefDedicado* pTef, bool pMostrar)
{
    if (shell::vCfg_ACBrTipoTEF)
        return FBibliotecaACBrTEFD && FBibliotecaACBrTEFD->TefAtivo(pForm);
    TTefDedicado& tef = pTef ? *pTef : Tef_DedicadoDoPrincipal();
    return VerificarGerenciadorTefAtivo(pForm, pMostrar, tef.NovoID());
}

// ---- The administrative function.

bool Tef_AdmFinalizarTransacao(TForm* pForm, TTefDedicado& pTef, TTefResp& pResp)
{
    if (pResp.getOperacao() != tTefAdm)
        return false;
    Repintar(pForm);
    const std::string finalizacao = pTef.Finalizacao(), nsu = pTef.NSU();
    bool enviado = false;
    if (!finalizacao.empty() || !nsu.empty()) {
        // The manager must take the settlement: the check is repeated until it answers.
        while (!VerificarGerenciadorTefAtivo(pForm, true, pTef.NovoID())) {
        }
        if (pResp.getTransacaoCancelada()) {
            const std::string relatorio =
                Tef_CancelamentoTexto("Cancelada a Transação:", pTef.Rede(), nsu, Tef_ValorDaResposta(pTef, ""));
            enviado = pTef.NCN(pTef.NovoID());
            core::Msg_InformacaoForm(pForm, relatorio, core::cCaixaPadrao);
        } else {
            enviado = pTef.CNF(pTef.NovoID());
        }
    }
    pTef.TerminaTransacaoTEF();
    Application->ProcessMessages();
    // Nothing sent: no acknowledgement to wait for.
    if (enviado && !pTef.RecebeuIntPosSTS())
        pTef.SalvaIntPos001();
    return true;
}

namespace {

// Prints the administrative receipt; false when the printing failed and the function must end.
bool ComprovanteAdmImprimir(TForm* pForm, TTefResp& pResp, bool pCappta, TTefDedicado& pTef)
{
    const TTefGanchos& g = TefGanchos();
    const std::vector<std::string> linhas = pResp.getCupom().Linhas();
    if (shell::vCfg_NFCe || shell::vCfg_SAT) {
        // Printed again until the cashier says the receipt came out.
        do {
            if (!(g.NFCePrint_Imprimir &&
                  g.NFCePrint_Imprimir(pForm, shell::vCfg_LOJA, linhas, 3, true, shell::vCfg_COPIAS_TEF))) {
                if (!pCappta)
                    pTef.ApagaResposta();
                return false;
            }
        } while (!core::Msg_ConfirmacaoImpresso(pForm, "Foi impresso comprovante?", core::cCaixaMedia));
    } else if (shell::vCfg_POSSUI_IF == "S") {
        if (!(g.Ecf_RelatorioGerencialImprimir &&
              g.Ecf_RelatorioGerencialImprimir(pForm, linhas, shell::vCfg_COPIAS_TEF)))
            pResp.setTransacaoCancelada(true);
    }
    return true;
}

} // namespace

void Tef_MenuAdministrativo(TForm* pForm)
{
    const bool cappta = shell::Loja_TefApiCappta();
    TTefDedicado& tef = Tef_DedicadoDoPrincipal();
    if (!cappta) {
        if (!(shell::vCfg_ACBrTipoTEF && Tef_UsaCliSiTef()) && !DirectoryExists(Tef_PastaTef()))
            return;
        if (!Tef_ReenviarPendente(tef, true))
            return;
    }
    if (!Tef_GerenciadorAtivo(pForm, &tef, true))
        return;
    std::unique_ptr<TTefResp> resp =
        cappta ? FuncoesTEF_Executar(pForm, tTefAdm, 0, Currency(), "", "", "", "")
               : ExecutarOperacaoTef(pForm, &tef, tTefAdm, Currency(), "", 0, "", "", "", 0);
    if (resp->getErro())
        return;
    core::TCursorEspera cursor;
    resp->setTransacaoCancelada(false);
    if (resp->getNumeroDeLinhasDoCupomTEF() > 0 && !ComprovanteAdmImprimir(pForm, *resp, cappta, tef)) {
        Retomar(pForm);
        return;
    }
    if (frmMensagemTEF && frmMensagemTEF->Showing())
        frmMensagemTEF->Close();
    if (!cappta) {
        Tef_AdmFinalizarTransacao(pForm, tef, *resp);
        tef.ApagaResposta();
    }
    if (pForm)
        pForm->BringToFront();
    Application->ProcessMessages();
}

// ---- Card kinds and the component's manager.

namespace {

struct TCartaoTipo {
    const char* Tipo;
    const char* Codigo;
    const char* Descricao;
};
constexpr TCartaoTipo kCartaoTipos[] = {
    {"CV", "10", "Cart A Vista"}, {"CP", "10", "Cart Parcelado"}, {"D", "0", "Cart Debito"}};

const TCartaoTipo* CartaoTipo(const std::string& pTipo)
{
    for (const TCartaoTipo& t : kCartaoTipos)
        if (pTipo == t.Tipo)
            return &t;
    return nullptr;
}

constexpr int kGerenciadorCliSiTef = 4;

} // namespace

std::string Tef_CartaoTipoCodigo(const std::string& pTipo)
{
    const TCartaoTipo* t = CartaoTipo(pTipo);
    return t ? t->Codigo : "";
}

std::string Tef_CartaoTipoDescricao(const std::string& pTipo)
{
    const TCartaoTipo* t = CartaoTipo(pTipo);
    return t ? t->Descricao : "";
}

void Tef_CartaoTipoLista(bool pVazio, TStrings& pLista)
{
    pLista.Clear();
    for (const TCartaoTipo& t : kCartaoTipos)
        pLista.Add(t.Tipo);
    if (pVazio)
        pLista.Add("");
}

bool Tef_UsaCliSiTef()
{
    // vCfg_ACBrTefQRCode holds the station's manager kind of the component.
    return shell::vCfg_ACBrTipoTEF && shell::vCfg_ACBrTefQRCode == kGerenciadorCliSiTef;
}

bool Tef_CpfDoPinPad(std::string& pCpf)
{
    pCpf.clear();
    if (!Tef_UsaCliSiTef())
        return true;
    const auto& ler = TefGanchos().ObtemDadoPinPadDiretoEx;
    std::string dado;
    if (!ler || !ler(1, "", "", dado) || dado.empty())
        return false;
    pCpf = dado;
    return true;
}

} // namespace pagamentos
