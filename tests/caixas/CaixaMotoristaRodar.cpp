// CaixaMotoristaRodar.cpp - the till's run: the station set up as after its login, its cash float opened, then
// each sale through the quick closing's road.
#include "CaixaMotorista.h"
#include "CaixaRecuperacao.h"
#include "bench/EstacaoDeBench.h"
#include "nfe/ServicoNFeDeTeste.h"
#include "core/biblioteca.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "fechamento/uFecharVendaDocumentoDevido.h"
#include "fechamento/uFecharVendaRapidoGravacao.h"
#include "fechamento/uFecharVendaRapidoNFCe.h"
#include "financeiro/uFrmFundoDeCaixa.h"
#include "fiscal/uDmEcf.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "plataforma/sistema/Excecoes.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uPastasSistema.h"
#include "vendas/uArqAutoSave.h"
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace caixas {

TMotoristaRestaurar& Motorista_Restaurar()
{
    static TMotoristaRestaurar r;
    return r;
}

namespace {

using Relogio_ = std::chrono::steady_clock;

long Ms(Relogio_::time_point desde)
{
    return long(std::chrono::duration_cast<std::chrono::milliseconds>(Relogio_::now() - desde).count());
}

std::string Ambiente(const char* nome, const char* padrao = "")
{
    const char* v = std::getenv(nome);
    return v && *v ? v : padrao;
}

long Conflitos() { return core::vGerNumero_Recusas + fiscal::vGeraSeq_Recusas; }

// The text of a box on one line.
std::string UmaLinha(std::string s)
{
    for (char& c : s)
        if (c == '\r' || c == '\n')
            c = ' ';
    return s;
}

Currency Valor(const std::string& s) { return Currency::DeDouble(std::stod(s)); }

// The sale as the quick closing holds it at OK: the sales screen's items, one payment row (cash, or the
// installment document in n installments), customer 000001, the cashier as operator.
fechamento::TVendaRapida ParaGravar(const TMotoristaVenda& v)
{
    fechamento::TVendaRapida r;
    r.Operador = shell::vCodUsr;
    r.TipoTela = "VendaFrenteCaixa";
    r.CodClie = "000001";
    r.ClienteNome = "CONSUMIDOR";
    r.Condicao = v.Parcelas ? "03" : "01";
    r.Vendedor = "-1";
    r.Banco = "5202";
    Currency total;
    for (const TMotoristaItem& i : v.Itens) {
        fechamento::TFecharVendaItem it;
        it.CodProd = i.CodProd;
        it.Numero = "001";
        it.Qtdade = Valor(i.Qtdade);
        it.Preco = it.Venda = Valor(i.Preco);
        it.Total = Currency::DeDouble(core::MultiplicaArredondando(2, std::stod(i.Qtdade), std::stod(i.Preco)));
        it.Cst = "0102";
        it.ProdIcm = 18;
        it.Icmi = 12;
        total += it.Total;
        r.Itens.push_back(it);
    }
    r.Bruto = r.Liquido = total;
    fechamento::TVendaRapidaPagamento p;
    p.NroItem = 1;
    p.lkIdOrder = 1;
    if (v.Parcelas) {
        p.PgtoCodigo = "05";
        p.TpDoc = 13;
        p.lkTipoDocCodigo = "5";
        p.lkTipoDocDescricao = "CREDIARIO";
        p.QtParcelas = v.Parcelas;
    } else {
        p.PgtoCodigo = "01";
        p.TpDoc = 1;
        p.lkTipoDocCodigo = "1";
        p.lkTipoDocDescricao = "DINHEIRO";
    }
    p.Valor = p.ValorComDesc = total;
    r.Pagamentos = {p};
    r.Tpg = p.lkTipoDocCodigo;
    r.DocumentoDevido = true;  // an NFC-e station: the document road follows
    return r;
}

// The recovery file of the sale, as the sales screen and the payments write it.
void RecuperacaoEscrever(const fechamento::TVendaRapida& g)
{
    using namespace vendas;
    ArqAutoSave_Iniciar(tFileFrenteDeCaixa);
    ArqAutoSave_Pedi01Adicionar(tFileFrenteDeCaixa, "", shell::vDataHoje);
    for (const fechamento::TFecharVendaItem& i : g.Itens) {
        TArqAutoSaveMovi01 m;
        m.Codigo = i.CodProd + i.Numero;
        m.Descr = "PRODUTO " + i.CodProd;
        m.Un = "UN";
        m.Qt = i.Qtdade.ToDouble();
        m.Preco = m.Prod01_Venda = i.Preco;
        m.PrecoTotal = i.Total;
        m.Ncm = "96081000";
        m.Prod01_SitTrib = i.Cst;
        m.Prod01_ProdIcm = Currency::DeDouble(i.ProdIcm);
        m.Prod01_Icmi = Currency::DeDouble(i.Icmi);
        ArqAutoSave_Movi01Adicionar(tFileFrenteDeCaixa, m);
    }
    for (const fechamento::TVendaRapidaPagamento& p : g.Pagamentos) {
        TArqAutoSaveRece01 r;
        r.NroItem = p.NroItem;
        r.PgtoCodigo = p.PgtoCodigo;
        r.PgtoDescricao = p.lkTipoDocDescricao;
        r.lkIdOrder = p.lkIdOrder;
        r.lkTipoDocCodigo = p.lkTipoDocCodigo;
        r.lkTipoDocDescricao = p.lkTipoDocDescricao;
        r.lkTipoDocTpDoc = std::to_string(p.TpDoc);
        r.Valor = p.Valor;
        r.ValorComDesc = p.ValorComDesc;
        r.QtParcelas = p.QtParcelas;
        r.StsConfir = true;
        ArqAutoSave_Rece01Adicionar(tFileFrenteDeCaixa, r);
    }
}

// What the quick closing hands to its NFC-e for the saved order.
fechamento::TNFCeRapidoVenda ParaNFCe(const fechamento::TVendaRapida& g, const std::string& pedido,
                                      const fechamento::TVendaRapidaResultado& r, fechamento::TNFCeEmissao& e)
{
    fechamento::TNFCeRapidoVenda n;
    fechamento::TNFCeVenda& v = n.Venda;
    v.Pedido = pedido;
    v.Loja = shell::vCfg_LOJA;
    v.CodClie = g.CodClie;
    v.Vendedor = "CAIXA";
    v.TotalLiquido = v.VrPago = g.Liquido;
    // The consumer's CPF goes on the document without a question.
    v.CpfIncluir = [](const std::string&, Currency) { return true; };
    n.TotalDaQtLnSoNormal = int(g.Itens.size());
    n.TotalDoCupom = n.TotalDoCupomSoNormal = g.Liquido;
    e.Itens.clear();
    for (const fechamento::TFecharVendaItem& i : g.Itens) {
        fechamento::TNFCeItem d;
        d.NroItem = int(e.Itens.size()) + 1;
        d.CodProd = i.CodProd;
        d.Numero = i.Numero;
        d.Descr = "PRODUTO " + i.CodProd;
        d.Ncm = "96081000";
        d.SitTrib = i.Cst;
        d.Qtdade = i.Qtdade.ToDouble();
        d.Preco = d.PrecoBruto = i.Preco;
        d.PrecoTotal = i.Total;
        d.ProdIcm = i.ProdIcm;
        d.Icmi = i.Icmi;
        e.Itens.push_back(d);
    }
    e.Parcelas.clear();
    for (const fechamento::TVendaRapidaResumo& s : r.Resumo)
        e.Parcelas.push_back({s.Vl_Devi, s.Dta_Venci, s.lkTipoDoc_Descricao, s.TefTipoDaTransacao,
                              s.TefNomeBandeiraCartao, s.Retorno30});
    return n;
}

// The document stored for the order: its number, series and the authority's code (PENDENTE while unanswered,
// NENHUM when none was stored).
void NotaLer(const std::string& pedido, std::string& numero, std::string& serie, std::string& status)
{
    numero = "-";
    serie = "-";
    status = "NENHUM";
    TIBCQuery q(shell::DMMaster->IBServer);
    q.SQL("select NUMERO, XML, XMLDEST, XMLSTATUS from NOTA01 where PEDIDO = :PEDIDO");
    q.ParamByName("PEDIDO").AsString(pedido);
    // Read once the server answers again (the document's step may end while it is away).
    for (const auto fim = Relogio_::now() + std::chrono::seconds(90);;) {
        try {
            q.Open();
            break;
        } catch (const EDatabaseError&) {
            if (Relogio_::now() >= fim) {
                status = "DESCONHECIDO";
                return;
            }
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
    }
    if (!q.Eof()) {
        numero = q.FieldByName("NUMERO").AsString();
        const std::string xml = q.FieldByName("XML").AsString();
        const size_t a = xml.find("<serie>"), b = xml.find("</serie>");
        if (a != std::string::npos && b != std::string::npos)
            serie = xml.substr(a + 7, b - a - 7);
        const std::string st = q.FieldByName("XMLSTATUS").AsString();
        status = q.FieldByName("XMLDEST").IsNull() || st.empty() ? "PENDENTE" : st.substr(0, st.find(' '));
    }
    q.Close();
}

// The store's station as the program has it after the login of this till's cashier.
struct TEstacao {
    shell::TConfigServer config;
    std::unique_ptr<Bench_Modulos> modulos;
    std::unique_ptr<fiscal::TDmEcf> ecf;
    std::unique_ptr<nfe::TFBibliotecaACBrNFe> host;

    bool Ligar(const TMotoristaArgs& a, std::string& erro)
    {
        const size_t dois = a.Banco.find(':');
        const fs::path arquivo = dois == std::string::npos ? fs::path(a.Banco) : fs::path(a.Banco.substr(dois + 1));
        if (arquivo.filename() != shell::kArquivoBanco) {
            erro = std::string("--banco must name a ") + shell::kArquivoBanco + " file";
            return false;
        }
        Bench_EstacaoLigar(config, arquivo.parent_path().string().c_str());
        if (dois != std::string::npos)
            config.Server = a.Banco.substr(0, dois);
        config.UserName = Ambiente("MERVAN_FB_USUARIO", shell::kUsuarioPadrao);
        config.PassWord = Ambiente("MERVAN_FB_SENHA");
        shell::vCodUsr = 10 + a.Estacao;
        shell::vCfg_Caixa_Num = a.Estacao;
        shell::vDataHoje = Date();
        shell::vLoja01_UF.at(1) = "SP";
        shell::vLoja01_CNPJ.at(1) = "12.345.678/0001-95";
        shell::vLojaMod_frmEncomendas = false;
        shell::vLojaMod_Prod01UsarPrecoAtacado = false;
        shell::vPar_Venda_TipoComissao = 0;
        shell::vCfg_CONF_PLACA_VENDA = false;
        shell::vCfg_POSSUI_IF = "N";
        shell::vLojaPar_PixApiCC.clear();
        // The NFC-e of store 01: its certificate (in the store's record) and CSC, the authority on loopback.
        shell::vLojaPar_NFeCert_Senha.at(1) = Ambiente("CAIXA_CERTIFICADO_SENHA");
        shell::vLojaPar_NFCeIdToken.at(1) = "000001";
        shell::vLojaPar_NFCeToken.at(1) = Ambiente("CAIXA_CSC", "CSC-DOS-CAIXAS-123456");
        shell::vLojaPar_RegimeTributario.at(1) = 3;
        shell::vCfg_NFCe = true;
        shell::vPastaNFePdf = a.Raiz + "/pdf";
        fs::create_directories(shell::vPastaNFePdf);
        // The station's setting names the PEM file of the authorities it trusts: the file itself, not its text
        // (taken as a file name, the text left the client trusting nothing, and it broke every handshake off).
        const std::string ca = a.AutoridadeCA;
        if (!ca.empty() && !std::ifstream(ca)) {
            erro = "the authority's certificate file cannot be read";
            return false;
        }
        std::string base = a.Autoridade;
        if (base.rfind("http://", 0) == 0)
            base = "https://" + base.substr(7);  // the authority's services are HTTPS only
        while (!base.empty() && base.back() == '/')
            base.pop_back();
        ServicoNFe_Configurar(base, ca, a.Raiz + "/xml");
        nfe::vNFeImpressoraCupom.Imprimir = [](TForm*, const std::string&, const std::vector<std::string>&) {};

        modulos = std::make_unique<Bench_Modulos>();
        ecf.reset(NovoForm<fiscal::TDmEcf>(nullptr));
        fiscal::DmEcf = ecf.get();
        host.reset(NovoForm<nfe::TFBibliotecaACBrNFe>(nullptr));
        nfe::FBibliotecaACBrNFe = host.get();
        shell::Login_RegistrarMac();
        return true;
    }

    // The cashier's float of the day, opened as the float screen does (once: an open one is kept).
    bool FundoAbrir(std::string& erro)
    {
        // Its supply receipt is not printed here (no printer): the station's NFC-e switch is off meanwhile.
        struct NFCeDesligada {
            bool antes = shell::vCfg_NFCe;
            NFCeDesligada() { shell::vCfg_NFCe = false; }
            ~NFCeDesligada() { shell::vCfg_NFCe = antes; }
        } desligada;
        financeiro::TFundoDeCaixaRegras regras(shell::DMMaster->IBServer);
        const financeiro::TFundoDeCaixaPreparo p = regras.FundoDeCaixa_PrepararNovo(nullptr);
        if (!p.Existente.empty())
            return true;
        if (!p.Permitido) {
            erro = "the cash float may not be opened";
            return false;
        }
        financeiro::TFundoDeCaixa f = financeiro::TFundoDeCaixaRegras::Novo(p);
        f.VlFatu = f.Bruto = Currency(100);
        const financeiro::TFundoDeCaixaGravacao g = regras.Gravar(nullptr, f, erro);
        return g == financeiro::TFundoDeCaixaGravacao::Gravado ||
               g == financeiro::TFundoDeCaixaGravacao::JaCadastrado;
    }

    ~TEstacao()
    {
        nfe::FBibliotecaACBrNFe = nullptr;
        host.reset();
        fiscal::DmEcf = nullptr;
        ecf.reset();
        modulos.reset();
    }
};

} // namespace

int Motorista_Rodar(const TMotoristaArgs& a)
{
    // This till's own settings and work folder.
    fs::create_directories(a.Raiz);
    ::setenv("MERVAN_CONFIG", (a.Raiz + "/Mervan.conf").c_str(), 1);
    ::setenv("MERVAN_HOME", (a.Raiz + "/Mervan").c_str(), 1);
    TMotoristaSaida saida(a.Saida);
    if (!saida.Aberta()) {
        std::fprintf(stderr, "caixa-motorista: the output file cannot be written\n");
        return 2;
    }
    std::ifstream in(a.Vendas);
    std::stringstream texto;
    texto << in.rdbuf();
    std::vector<TMotoristaVenda> vendas;
    std::string erro;
    if (!in || !Motorista_VendasLer(texto.str(), vendas, erro)) {
        std::fprintf(stderr, "caixa-motorista: sales file: %s\n", erro.c_str());
        return 2;
    }
    if (!std::ifstream(a.Certificado)) {
        std::fprintf(stderr, "caixa-motorista: the certificate file cannot be read\n");
        return 2;
    }

    // Every box of the run becomes a line of the output, under the sale it came in.
    std::string idAtual = "-";
    const auto mensagem = [&](const std::string& tipo, const std::string& texto) {
        if (tipo != "Aguarde")  // the wait window, not a box
            saida.Linha("MENSAGEM " + idAtual + " " + UmaLinha(texto));
    };
    core::Mensagens_DestinoLog(mensagem);
    nfe::NFeMensagens_Definir(nfe::NFeMensagens_Log(mensagem));

    TEstacao estacao;
    try {
        if (!estacao.Ligar(a, erro) || !estacao.FundoAbrir(erro)) {
            std::fprintf(stderr, "caixa-motorista: %s\n", erro.c_str());
            return 3;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "caixa-motorista: the station could not start: %s\n", e.what());
        return 3;
    }
    vendas::ArqAutoSave_VerificarArquivos();
    // As the program's start does: every document this till's sales still owe, issued before it sells.
    for (const fechamento::TDocumentoDevido& d :
         fechamento::DocumentoDevido_Listar(shell::DMMaster->IBServer, shell::vCfg_LOJA, a.Estacao, 0))
        saida.Linha("DEVIDA " + d.Pedido + " NUMERO " + (d.Numero.empty() ? "-" : d.Numero));
    const int devidas = fechamento::DocumentoDevido_EmitirTodos(nullptr, shell::vCfg_LOJA, a.Estacao, 0);
    saida.Linha("DEVIDAS EMITIDAS " + std::to_string(devidas));
    if (a.Restaurar) {
        if (!Motorista_Restaurar()) {
            std::fprintf(stderr, "caixa-motorista: --restaurar is not built in\n");
            return 2;
        }
        if (!Motorista_Restaurar()(saida, vendas))
            return 4;
    }

    int gravadas = 0;
    for (const TMotoristaVenda& venda : vendas) {
        idAtual = venda.Id;
        fechamento::TVendaRapida g = ParaGravar(venda);
        RecuperacaoEscrever(g);
        Recuperacao_Anotar(venda.Id);
        // The save's own step: the order's note carries the till's sale id (whole with the sale).
        g.PromoCartao = [&](TIBCQuery& q, const std::string& pedido) {
            q.SQL("update PEDI01 set OBS = :OBS where PEDIDO = :PEDIDO");
            q.ParamByName("OBS").AsString(venda.Id);
            q.ParamByName("PEDIDO").AsString(pedido);
            q.ExecSQL();
            if (venda.Id == a.PararNaGravacao) {
                saida.Linha("GRAVANDO " + venda.Id);
                for (;;)
                    std::this_thread::sleep_for(std::chrono::hours(1));
            }
            return true;
        };
        saida.Linha("INICIO " + venda.Id);
        const auto inicio = Relogio_::now();
        const long conflitosAntes = Conflitos();
        int tentativas = 0;
        long ms = 0;
        fechamento::TVendaRapidaResultado r;
        for (;;) {
            ++tentativas;
            const auto tentativa = Relogio_::now();
            try {
                r = fechamento::VendaRapida_Gravar(shell::DMMaster->IBCTransaction_Venda, g);
                if (!r.Mensagem.empty())
                    core::Msg_Erro(r.Mensagem, {500, 220});  // as the closing screen tells it
            } catch (const EAbort&) {
                r = {};  // ended after the routines' box: pressed again
            }
            ms = Ms(tentativa);
            if (r.Gravada)
                break;
            if (r.Incerto)
                g.PedidoIncerto = r.Pedido;
            if (Ms(inicio) >= 90000)
                break;
            std::this_thread::sleep_for(std::chrono::seconds(2));
        }
        if (!r.Gravada) {
            saida.Linha("DESISTIU " + venda.Id);
            continue;
        }
        ++gravadas;
        saida.Linha("GRAVADA " + venda.Id + " PEDIDO " + r.Pedido + " MS " + std::to_string(ms) + " TENTATIVAS " +
                    std::to_string(tentativas) + " ESPERA " + std::to_string(Ms(inicio)) + " CONFLITOS " +
                    std::to_string(Conflitos() - conflitosAntes));
        if (venda.Id == a.PararAposGravar) {
            saida.Linha("PARADA " + venda.Id);
            for (;;)
                std::this_thread::sleep_for(std::chrono::hours(1));
        }
        vendas::ArqAutoSave_Limpar(vendas::tFileFrenteDeCaixa);

        fechamento::TNFCeEmissao e;
        const fechamento::TNFCeRapidoVenda n = ParaNFCe(g, r.Pedido, r, e);
        std::string recibo;
        shell::TFrmVenda_CpfNaNota cpf = shell::VCpfNaNotaNao;
        if (venda.Id == a.PararNaNota) {
            // The CPF question comes inside the document's step, its number drawn, nothing stored yet.
            cpf = shell::VCpfNaNotaPerguntar;
            e.Perguntar = [&](TForm*, const std::string&) {
                saida.Linha("NA NOTA " + venda.Id);
                for (;;)
                    std::this_thread::sleep_for(std::chrono::hours(1));
                return false;
            };
        }
        if (venda.Id == a.PararNoSorteio)
            e.Sorteado = [&](const std::string& numero) {
                saida.Linha("NO SORTEIO " + venda.Id + " NUMERO " + numero);
                for (;;)
                    std::this_thread::sleep_for(std::chrono::hours(1));
            };
        if (venda.Id == a.SegurarNaNota) {
            cpf = shell::VCpfNaNotaPerguntar;
            e.Perguntar = [&](TForm*, const std::string&) {
                saida.Linha("SEGURA NA NOTA " + venda.Id);
                ::raise(SIGSTOP);
                return false;
            };
        }
        const auto inicioNota = Relogio_::now();
        try {
            fechamento::FecharVendaRapido_NFCeGravar(nullptr, n, e, recibo, cpf);
        } catch (const EAbort&) {
        }
        std::string numero, serie, status;
        NotaLer(r.Pedido, numero, serie, status);
        saida.Linha("NFCE " + venda.Id + " PEDIDO " + r.Pedido + " NUMERO " + numero + " SERIE " + serie +
                    " STATUS " + status + " MS " + std::to_string(Ms(inicioNota)));
    }
    idAtual = "-";
    saida.Linha("FIM " + std::to_string(gravadas) + " CONFLITOS " + std::to_string(Conflitos()));
    return 0;
}

} // namespace caixas
