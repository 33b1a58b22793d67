// Sat.cpp
#include "plataforma/dispositivos/Sat.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/relatorios/QRPagina.h"
#include "plataforma/sistema/Base64.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/windows/Pastas.h"
#include <QDateTime>
#include <algorithm>
#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

std::string SatZeros(long long v, int n)
{
    char b[32];
    std::snprintf(b, sizeof b, "%0*lld", n, std::max(0LL, v));
    return b;
}

std::vector<std::string> SatCampos(const std::string& t)
{
    std::vector<std::string> r(1);
    for (char c : t) {
        if (c == '|')
            r.emplace_back();
        else
            r.back() += c;
    }
    return r;
}

int SatInt(const std::string& t)
{
    try {
        return t.empty() ? 0 : std::stoi(t);
    } catch (const std::exception&) {
        return 0;
    }
}

// "AAAAMMDDHHMMSS" or "AAAAMMDD".
TDateTime SatDataHora(const std::string& t)
{
    if (t.size() < 8)
        return 0;
    const int a = SatInt(t.substr(0, 4)), m = SatInt(t.substr(4, 2)), d = SatInt(t.substr(6, 2));
    if (!IsValidDate(a, m, d))
        return 0;
    TDateTime r = EncodeDate(a, m, d);
    if (t.size() >= 14) {
        const int hh = SatInt(t.substr(8, 2)), mm = SatInt(t.substr(10, 2)), ss = SatInt(t.substr(12, 2));
        if (hh < 24 && mm < 60 && ss < 60)
            r += EncodeTime(hh, mm, ss);
    }
    return r;
}

void SatGravarArquivo(const std::string& pArquivoWindows, const std::string& pTexto)
{
    const std::filesystem::path p = CaminhoReal(pArquivoWindows);
    std::error_code ec;
    if (p.has_parent_path())
        std::filesystem::create_directories(p.parent_path(), ec);
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    if (!f)
        throw EACBrSATErro("Não foi possível gravar o arquivo \"" + pArquivoWindows + "\"");
    f << pTexto;
}

std::string SatSubstituir(std::string t, const std::string& de, const std::string& para)
{
    if (de.empty())
        return t;
    for (size_t i = t.find(de); i != std::string::npos; i = t.find(de, i + para.size()))
        t.replace(i, de.size(), para);
    return t;
}

} // namespace

// ---------------------------------------------------------------- texts and configuration

std::string SatStatusLanTexto(TACBrSATStatusLan s) { return s == slCONECTADO ? "CONECTADO" : "NAO_CONECTADO"; }

std::string SatNivelBateriaTexto(TACBrSATNivelBateria n)
{
    return n == nbAlto ? "ALTO" : n == nbMedio ? "MEDIO" : "BAIXO";
}

std::string SatEstadoOperacaoTexto(TACBrSATEstadoOperacao e)
{
    switch (e) {
    case eoBLOQUEIO_SEFAZ: return "BLOQUEIO_SEFAZ";
    case eoBLOQUEIO_CONTRIBUINTE: return "BLOQUEIO_CONTRIBUINTE";
    case eoBLOQUEIO_AUTONOMO: return "BLOQUEIO_AUTONOMO";
    case eoBLOQUEIO_DESATIVACAO: return "BLOQUEIO_DESATIVACAO";
    default: return "DESBLOQUEADO";
    }
}

std::string TACBrSATConfigArquivos::Pasta(const std::string& pBase, const std::string& pCnpj, TDateTime pData) const
{
    std::string r = pBase;
    if (SepararPorCNPJ && !pCnpj.empty())
        r += "\\" + pCnpj;
    if (SepararPorMes) {
        const TDataPartes p = DecodeDate(pData);
        r += "\\" + SatZeros(p.ano, 4) + SatZeros(p.mes, 2);
    }
    return r;
}

std::string TACBrSATRede::AsXMLString() const
{
    auto tag = [](const char* n, const std::string& v) { return std::string("<") + n + ">" + v + "</" + n + ">"; };
    std::string r = "<config>" + tag("tipoInter", tipoInter == infETHE ? "ETHE" : "WIFI");
    if (tipoInter == infWIFI)
        r += tag("SSID", SSID) + tag("seg", seg) + tag("codigo", codigo);
    r += tag("tipoLan", tipoLan == lanDHCP ? "DHCP" : tipoLan == lanPPPoE ? "PPPoE" : "IPFIX");
    if (tipoLan == lanIPFIX)
        r += tag("lanIP", lanIP) + tag("lanMask", lanMask) + tag("lanGW", lanGW) + tag("lanDNS1", lanDNS1) +
             tag("lanDNS2", lanDNS2);
    if (tipoLan == lanPPPoE)
        r += tag("usuario", usuario) + tag("senha", senha);
    r += tag("proxy", std::to_string(proxy));
    if (proxy != 0)
        r += tag("proxy_ip", proxy_ip) + tag("proxy_porta", std::to_string(proxy_porta)) +
             tag("proxy_user", proxy_user) + tag("proxy_senha", proxy_senha);
    return r + "</config>";
}

// ---------------------------------------------------------------- the library

struct TACBrSAT::TBiblioteca {
    void* handle = nullptr;
    ~TBiblioteca()
    {
        if (handle)
            dlclose(handle);
    }
    template <class F>
    F Funcao(const char* nome)
    {
        void* f = dlsym(handle, nome);
        if (!f)
            throw EACBrSATErro(std::string("A biblioteca do SAT não tem a função ") + nome + ".");
        return reinterpret_cast<F>(f);
    }
};

TACBrSAT::TACBrSAT() = default;
TACBrSAT::~TACBrSAT() = default;

void TACBrSAT::Inicializar()
{
    if (m_inicializado)
        return;
    m_erroCarga.clear();
    switch (Modelo) {
    case satNenhum: m_erroCarga = "Nenhum modelo de SAT configurado (SAT_Modelo 0)."; break;
    case satDinamico_stdcall:
        m_erroCarga = "O modelo 2 do SAT (biblioteca de chamadas stdcall) não existe neste sistema: configure o modelo 1 "
                      "com a biblioteca do fabricante.";
        break;
    case mfe_Integrador_XML:
        m_erroCarga = "O modelo 3 do SAT (integrador MF-e) não existe neste sistema.";
        break;
    case satDinamico_cdecl: {
        if (NomeDLL.empty()) {
            m_erroCarga = "A biblioteca do SAT não foi informada (SAT_NomeDLL).";
            break;
        }
        void* h = dlopen(CaminhoReal(NomeDLL).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!h) {
            const char* e = dlerror();
            m_erroCarga = "Não foi possível carregar a biblioteca do SAT \"" + NomeDLL + "\"" +
                          (e ? std::string(": ") + e : std::string("."));
            break;
        }
        m_lib = std::make_unique<TBiblioteca>();
        m_lib->handle = h;
        break;
    }
    }
    m_inicializado = true;
    Log("Inicializar: modelo " + std::to_string(int(Modelo)) + (m_erroCarga.empty() ? "" : " - " + m_erroCarga));
}

void TACBrSAT::DesInicializar()
{
    m_lib.reset();
    m_inicializado = false;
}

void TACBrSAT::Exigir()
{
    if (!m_inicializado)
        Inicializar();
    if (!m_erroCarga.empty())
        throw EACBrSATErro(m_erroCarga);
}

std::string TACBrSAT::Mascarar(const std::string& pTexto) const
{
    std::string t = SatSubstituir(SatSubstituir(pTexto, m_codigo, "********"), m_signAC, "********");
    // The signature inside an XML, whoever put it there.
    for (size_t i = t.find("<signAC>"); i != std::string::npos; i = t.find("<signAC>", i + 1)) {
        const size_t fim = t.find("</signAC>", i);
        if (fim == std::string::npos)
            break;
        t.replace(i + 8, fim - i - 8, "********");
    }
    return t;
}

void TACBrSAT::Log(const std::string& pTexto)
{
    const std::string linha =
        QDateTime::currentDateTime().toString("dd/MM/yy hh:mm:ss:zzz").toStdString() + " - " + Mascarar(pTexto);
    bool tratado = false;
    if (OnGravarLog)
        OnGravarLog(linha, tratado);
    if (tratado || ArqLOG.empty())
        return;
    const std::filesystem::path p = CaminhoReal(ArqLOG);
    std::error_code ec;
    if (p.has_parent_path())
        std::filesystem::create_directories(p.parent_path(), ec);
    std::ofstream f(p, std::ios::app);
    f << linha << "\n";
}

std::string TACBrSAT::CodigoDeAtivacao()
{
    std::string c;
    if (OnGetcodigoDeAtivacao)
        OnGetcodigoDeAtivacao(c);
    m_codigo = c;
    if (c.empty())
        throw EACBrSATErro("O código de ativação do SAT não foi informado.");
    return c;
}

int TACBrSAT::NovaSessao()
{
    static std::mt19937 g{std::random_device{}()};
    int n;
    do
        n = std::uniform_int_distribution<int>(1, 999999)(g);
    while (n == Resposta.numeroSessao);
    return n;
}

std::string TACBrSAT::Chamar(const std::string& pComando, const std::function<const char*()>& pChamada, bool pComErro)
{
    Log(pComando);
    const char* r = pChamada();
    const std::string texto = r ? r : "";
    Log(texto.size() > 2000 ? texto.substr(0, 2000) + "..." : texto);
    Resposta.Clear();
    Resposta.RetornoStr = texto;
    Resposta.RetornoLst = SatCampos(texto);
    const auto& c = Resposta.RetornoLst;
    auto campo = [&](size_t i) { return i < c.size() ? c[i] : std::string(); };
    Resposta.numeroSessao = SatInt(campo(0));
    Resposta.codigoDeRetorno = SatInt(campo(1));
    const size_t m = pComErro ? 3 : 2;
    if (pComErro)
        Resposta.codigoDeErro = SatInt(campo(2));
    Resposta.mensagemRetorno = Mascarar(campo(m));
    Resposta.codigoSEFAZ = SatInt(campo(m + 1));
    Resposta.mensagemSEFAZ = Mascarar(campo(m + 2));
    return texto;
}

std::string TACBrSAT::Texto8(const std::string& pTexto) const
{
    return Config.EhUTF8 ? pTexto : Utf8ParaCp1252(pTexto);
}

std::string TACBrSAT::TextoUtf8(const std::string& pTexto) const
{
    return Utf8Valido(pTexto) ? pTexto : Cp1252ParaUtf8(pTexto);
}

void TACBrSAT::Guardar(const std::string& pBase, const std::string& pPrefixo, const std::string& pChave,
                       const std::string& pCnpj, TDateTime pData, const std::string& pXml)
{
    const std::string arquivo = ConfigArquivos.Pasta(pBase, pCnpj, pData) + "\\" + pPrefixo + pChave + ".xml";
    SatGravarArquivo(arquivo, pXml);
    m_arquivoGravado = arquivo;
}

// ---------------------------------------------------------------- the CF-e

void TACBrSAT::InicializaCFe()
{
    CFe.Clear();
    CFe.versaoDadosEnt = Config.infCFe_versaoDadosEnt;
    CFe.ide.CNPJ = Config.ide_CNPJ;
    CFe.ide.numeroCaixa = Config.ide_numeroCaixa;
    CFe.ide.tpAmb = Config.ide_tpAmb;
    std::string sign;
    if (OnGetsignAC)
        OnGetsignAC(sign);
    m_signAC = sign;
    CFe.ide.signAC = sign;
    CFe.Emit.CNPJ = Config.emit_CNPJ;
    CFe.Emit.IE = Config.emit_IE;
    CFe.Emit.IM = Config.emit_IM;
    CFe.Emit.cRegTrib = Config.emit_cRegTrib;
    CFe.Emit.cRegTribISSQN = Config.emit_cRegTribISSQN;
    CFe.Emit.indRatISSQN = Config.emit_indRatISSQN;
    m_xmlCFe.clear();
}

std::string TACBrSAT::GerarXML(bool pApenasTagsAplicacao)
{
    m_xmlCFe = dfe::CFe_GerarXml(CFe, pApenasTagsAplicacao, IdentarXML, TamanhoIdentacao);
    return m_xmlCFe;
}

void TACBrSAT::CarregarXML(const std::string& pXml)
{
    dfe::CFe_LerXml(pXml, CFe);
    m_xmlCFe = pXml;
}

bool TACBrSAT::CarregarArquivo(const std::string& pArquivo)
{
    std::ifstream f(CaminhoReal(pArquivo), std::ios::binary);
    if (!f)
        return false;
    const std::string xml((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    CarregarXML(xml);
    return true;
}

void TACBrSAT::CFe2CFeCanc()
{
    CFeCanc = dfe::CFe_ParaCancelamento(CFe);
    m_xmlCanc = dfe::CFeCanc_GerarXml(CFeCanc, true);
}

// ---------------------------------------------------------------- commands

std::string TACBrSAT::EnviarDadosVenda(const std::string& pXml)
{
    Exigir();
    const std::string codigo = CodigoDeAtivacao();
    const std::string xml = pXml.empty() ? GerarXML(true) : pXml;
    if (CFe.ide.signAC.empty())
        m_signAC.clear();
    if (ConfigArquivos.SalvarEnvio)
        Guardar(ConfigArquivos.PastaEnvio, "ENV", QDateTime::currentDateTime().toString("yyyyMMddhhmmsszzz").toStdString(), CFe.Emit.CNPJ, Now(), xml);
    auto f = m_lib->Funcao<const char* (*)(int, const char*, const char*)>("EnviarDadosVenda");
    const int sessao = NovaSessao();
    const std::string envio = Texto8(xml);
    const std::string r = Chamar("EnviarDadosVenda(" + std::to_string(sessao) + ", " + codigo + ", " + xml + ")",
                                 [&] { return f(sessao, codigo.c_str(), envio.c_str()); }, true);
    m_arquivoGravado.clear();
    if (Resposta.codigoDeRetorno == 6000 && Resposta.RetornoLst.size() > 6) {
        std::string doc;
        if (!Base64DecodificarTolerante(Resposta.RetornoLst[6], doc))
            throw EACBrSATErro("O SAT respondeu um CF-e que não está em base 64.");
        doc = TextoUtf8(doc);
        CarregarXML(doc);
        if (ConfigArquivos.SalvarCFe)
            Guardar(ConfigArquivos.PastaCFeVenda, "AD", dfe::CFe_Chave(CFe), CFe.Emit.CNPJ, CFe.ide.dEmi, doc);
    }
    return r;
}

std::string TACBrSAT::CancelarUltimaVenda(const std::string& pChave, const std::string& pXml)
{
    Exigir();
    const std::string codigo = CodigoDeAtivacao();
    std::string xml = pXml;
    if (xml.empty()) {
        CFe2CFeCanc();
        xml = m_xmlCanc;
    }
    const std::string chave = pChave.empty() ? CFeCanc.chCanc : pChave;
    auto f = m_lib->Funcao<const char* (*)(int, const char*, const char*, const char*)>("CancelarUltimaVenda");
    const int sessao = NovaSessao();
    const std::string r =
        Chamar("CancelarUltimaVenda(" + std::to_string(sessao) + ", " + codigo + ", " + chave + ", " + xml + ")",
               [&] { return f(sessao, codigo.c_str(), chave.c_str(), Texto8(xml).c_str()); }, true);
    m_arquivoGravado.clear();
    if (Resposta.codigoDeRetorno == 7000 && Resposta.RetornoLst.size() > 6) {
        std::string doc;
        if (!Base64DecodificarTolerante(Resposta.RetornoLst[6], doc))
            throw EACBrSATErro("O SAT respondeu um CF-e que não está em base 64.");
        doc = TextoUtf8(doc);
        dfe::CFeCanc_LerXml(doc, CFeCanc);
        m_xmlCanc = doc;
        if (ConfigArquivos.SalvarCFeCanc)
            Guardar(ConfigArquivos.PastaCFeCancelamento, "ADC",
                    CFeCanc.Id.rfind("CFe", 0) == 0 ? CFeCanc.Id.substr(3) : CFeCanc.Id, CFeCanc.Emit.CNPJ,
                    CFeCanc.ide.dEmi, doc);
    }
    return r;
}

std::string TACBrSAT::ConsultarSAT()
{
    Exigir();
    auto f = m_lib->Funcao<const char* (*)(int)>("ConsultarSAT");
    const int sessao = NovaSessao();
    return Chamar("ConsultarSAT(" + std::to_string(sessao) + ")", [&] { return f(sessao); }, false);
}

std::string TACBrSAT::ConsultarStatusOperacional()
{
    Exigir();
    const std::string codigo = CodigoDeAtivacao();
    auto f = m_lib->Funcao<const char* (*)(int, const char*)>("ConsultarStatusOperacional");
    const int sessao = NovaSessao();
    const std::string r = Chamar("ConsultarStatusOperacional(" + std::to_string(sessao) + ", " + codigo + ")",
                                 [&] { return f(sessao, codigo.c_str()); }, true);
    Status.Clear();
    const auto& c = Resposta.RetornoLst;
    if (Resposta.codigoDeRetorno == 10000 && c.size() >= 29) {
        Status.NSERIE = c[6];
        Status.LAN_IP = c[8];
        Status.LAN_MAC = c[9];
        Status.STATUS_LAN = c[14] == "CONECTADO" ? slCONECTADO : slNAO_CONECTADO;
        Status.NIVEL_BATERIA = c[15] == "BAIXO" ? nbBaixo : c[15] == "MEDIO" ? nbMedio : nbAlto;
        Status.MT_TOTAL = c[16];
        Status.MT_USADA = c[17];
        Status.DH_ATUAL = SatDataHora(c[18]);
        Status.VER_SB = c[19];
        Status.VER_LAYOUT = c[20];
        Status.ULTIMO_CFe = c[21];
        Status.LISTA_INICIAL = c[22];
        Status.LISTA_FINAL = c[23];
        Status.DH_CFe = SatDataHora(c[24]);
        Status.DH_ULTIMA = SatDataHora(c[25]);
        Status.CERT_EMISSAO = SatDataHora(c[26]);
        Status.CERT_VENCIMENTO = SatDataHora(c[27]);
        Status.ESTADO_OPERACAO = TACBrSATEstadoOperacao(std::clamp(SatInt(c[28]), 0, 4));
    }
    return r;
}

std::string TACBrSAT::ConsultarNumeroSessao(int cNumeroDeSessao)
{
    Exigir();
    const std::string codigo = CodigoDeAtivacao();
    auto f = m_lib->Funcao<const char* (*)(int, const char*, int)>("ConsultarNumeroSessao");
    const int sessao = NovaSessao();
    return Chamar("ConsultarNumeroSessao(" + std::to_string(sessao) + ", " + codigo + ", " +
                      std::to_string(cNumeroDeSessao) + ")",
                  [&] { return f(sessao, codigo.c_str(), cNumeroDeSessao); }, true);
}

std::string TACBrSAT::ConfigurarInterfaceDeRede(const std::string& pXml)
{
    Exigir();
    const std::string codigo = CodigoDeAtivacao();
    const std::string xml = pXml.empty() ? Rede.AsXMLString() : pXml;
    auto f = m_lib->Funcao<const char* (*)(int, const char*, const char*)>("ConfigurarInterfaceDeRede");
    const int sessao = NovaSessao();
    // The network passwords stay out of the log.
    std::string registro = xml;
    for (const std::string& s : {Rede.senha, Rede.codigo, Rede.proxy_senha})
        registro = SatSubstituir(registro, s, "********");
    return Chamar("ConfigurarInterfaceDeRede(" + std::to_string(sessao) + ", " + codigo + ", " + registro + ")",
                  [&] { return f(sessao, codigo.c_str(), xml.c_str()); }, false);
}

std::string TACBrSAT::AtualizarSoftwareSAT()
{
    Exigir();
    const std::string codigo = CodigoDeAtivacao();
    auto f = m_lib->Funcao<const char* (*)(int, const char*)>("AtualizarSoftwareSAT");
    const int sessao = NovaSessao();
    return Chamar("AtualizarSoftwareSAT(" + std::to_string(sessao) + ", " + codigo + ")",
                  [&] { return f(sessao, codigo.c_str()); }, false);
}

std::string TACBrSAT::ExtrairLogs(const std::string& pArquivo)
{
    Exigir();
    const std::string codigo = CodigoDeAtivacao();
    auto f = m_lib->Funcao<const char* (*)(int, const char*)>("ExtrairLogs");
    const int sessao = NovaSessao();
    const std::string r = Chamar("ExtrairLogs(" + std::to_string(sessao) + ", " + codigo + ")",
                                 [&] { return f(sessao, codigo.c_str()); }, false);
    if (Resposta.codigoDeRetorno == 15000 && Resposta.RetornoLst.size() > 5) {
        std::string texto;
        if (!Base64DecodificarTolerante(Resposta.RetornoLst[5], texto))
            throw EACBrSATErro("O SAT respondeu um log que não está em base 64.");
        SatGravarArquivo(pArquivo, Mascarar(texto));
    }
    return r;
}

void TACBrSAT::ImprimirExtrato()
{
    if (!Extrato)
        throw EACBrSATErro("Nenhum extrato definido para o SAT.");
    Extrato->ACBrSAT = this;
    Extrato->ImprimirExtrato();
}

void TACBrSAT::ImprimirExtratoCancelamento()
{
    if (!Extrato)
        throw EACBrSATErro("Nenhum extrato definido para o SAT.");
    Extrato->ACBrSAT = this;
    Extrato->ImprimirExtratoCancelamento();
}

// ---------------------------------------------------------------- extracts

dfe::TCFeExtratoOpcoes TACBrSATExtrato::Opcoes() const
{
    dfe::TCFeExtratoOpcoes op;
    op.Sistema = Sistema;
    op.Site = Site;
    op.ImprimeQRCode = ImprimeQRCode;
    op.ImprimeEmUmaLinha = ImprimeEmUmaLinha;
    op.MargemSuperior = MargemSuperior;
    op.MargemInferior = MargemInferior;
    op.MargemEsquerda = MargemEsquerda;
    op.MargemDireita = MargemDireita;
    op.Logo = Logo.empty() ? "" : CaminhoReal(Logo);
    op.LogoLateral = LogoLateral;
    op.QRCodeLateral = QRCodeLateral;
    return op;
}

int TACBrSATExtratoESCPOS::Colunas() const { return PosPrinter ? PosPrinter->Config.Colunas : 48; }

void TACBrSATExtratoESCPOS::Imprimir(const std::vector<std::string>& pLinhas)
{
    if (!PosPrinter)
        throw EACBrSATErro("O extrato do SAT não tem impressora.");
    std::vector<std::string> linhas = pLinhas;
    linhas.insert(linhas.end(), {"</pular_linhas>", "</corte>"});
    PosPrinter->Imprimir(linhas);
}

void TACBrSATExtratoESCPOS::ImprimirExtrato()
{
    Imprimir(dfe::CFe_ExtratoLinhas(ACBrSAT->CFe, nullptr, Opcoes(), Colunas()));
}

void TACBrSATExtratoESCPOS::ImprimirExtratoCancelamento()
{
    Imprimir(dfe::CFe_ExtratoLinhas(ACBrSAT->CFe, &ACBrSAT->CFeCanc, Opcoes(), Colunas()));
}

void TACBrSATExtratoESCPOS::ImprimirLinha(const std::string& pLinha)
{
    if (!PosPrinter)
        throw EACBrSATErro("O extrato do SAT não tem impressora.");
    PosPrinter->Imprimir({pLinha});
}

void TACBrSATExtratoFortes::Saida(const TQRDocumento& pDoc, const std::string& pNome)
{
    if (Filtro == fiPDF) {
        const std::string pasta = PathPDF.empty() ? std::string("C:\\Mervan\\SAT\\Pdf") : PathPDF;
        Pastas_CriarSoDoDono(CaminhoReal(pasta));
        const std::string arquivo = pasta + "\\" + pNome + ".pdf";
        QR_GravarPdf(pDoc, arquivo);
        m_arquivoPdf = arquivo;
        return;
    }
    QR_Imprimir(pDoc, Impressora, 1);
}

void TACBrSATExtratoFortes::ImprimirExtrato()
{
    Saida(dfe::CFe_ExtratoDocumento(ACBrSAT->CFe, nullptr, Opcoes()), "AD" + dfe::CFe_Chave(ACBrSAT->CFe));
}

void TACBrSATExtratoFortes::ImprimirExtratoCancelamento()
{
    const std::string& id = ACBrSAT->CFeCanc.Id;
    Saida(dfe::CFe_ExtratoDocumento(ACBrSAT->CFe, &ACBrSAT->CFeCanc, Opcoes()),
          "ADC" + (id.rfind("CFe", 0) == 0 ? id.substr(3) : id));
}
