/*
 * Loads the station's settings from the registry into the vCfg_ globals and chooses the database
 * server. Both public loaders run Carregar, which goes through store, database, options, NFC-e,
 * SAT and TEF in that order and stops at the first failure. Missing or mistyped values raise
 * EConfiguracaoEstacao through Leitor, while conflicts show a box and end the start-up through
 * Encerrar. The order matters, because later steps use globals set by earlier ones: the server
 * test needs the account and the database path, and the TEF step needs the fiscal printer, NFC-e
 * and SAT switches.
 */
#include "shell/uConfiguracaoEstacao.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaDisco.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaSenha.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/relatorios/QRPagina.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/Registro.h"
#include "shell/uPastasSistema.h"
#include <cstdio>
#include <filesystem>
#include <memory>

namespace shell {

// Borrowed pointers to the records held by gConfigServer and gConfigServerEscritorio: never delete
// them, and do not keep a copy across a new load.
TConfigServer* vConfigServer = nullptr;
TConfigServer* vConfigServerEscritorio = nullptr;

std::function<bool(bool ligar)> vConfig_EcfAtivar;
TTestarServidor vConfig_ServidorTestar;
std::string vArqInstancias = "C:\\Mervan\\Log\\CaldrivoInstancias.per";

namespace {

// Built-in values of the settings shared with the configuration tool.
constexpr int kAdicionalPadrao = 37;
constexpr const char* kSufixoPadrao = "qzv";
constexpr const char* kSentinelaPadrao = "p@lmgrove";
constexpr const char* kAdministradorPadrao = "plumcedar";

constexpr const char* kTextoInstancias = "Essa distribuição permiterá abrir mais de uma istância do Mervan";

// The records live to the end of the run; a new load replaces them.
std::unique_ptr<TConfigServer> gConfigServer, gConfigServerEscritorio;

// The three readers of values with a default; a value without one is read straight (required). A value of
// the wrong kind, or a required one missing, fails with the file and the setting named.
class Leitor {
public:
    // Keeps a reference only: the registry object must outlive the reader and have its key open
    // already.
    explicit Leitor(TRegistry& reg) : m_reg(reg) {}
    // Plain read without Tipado, so an exception from the registry passes through unchanged.
    std::string Texto(const char* nome) { return m_reg.ReadString(nome); }
    // The default replaces a missing value only; a value that exists but is blank is returned as
    // stored.
    std::string Texto(const char* nome, const char* padrao) { return m_reg.ValueExists(nome) ? Texto(nome) : padrao; }
    // Here a blank value also gives the default: "   " gives seVazio, while " abc " comes back
    // with its spaces.
    std::string TextoOu(const char* nome, const char* seVazio)
    {
        const std::string v = m_reg.ReadString(nome);
        return Trim(v).empty() ? seVazio : v;
    }
    // The default covers absence only. A value that exists with the wrong kind raises instead of
    // falling back quietly, and the same holds for Booleano and Real.
    int Inteiro(const char* nome, int padrao) { return m_reg.ValueExists(nome) ? InteiroObrigatorio(nome) : padrao; }
    bool Booleano(const char* nome, bool padrao) { return m_reg.ValueExists(nome) ? BooleanoObrigatorio(nome) : padrao; }
    double Real(const char* nome, double padrao)
    {
        return m_reg.ValueExists(nome) ? Tipado(nome, kTipoReal, [&] { return m_reg.ReadFloat(nome); }) : padrao;
    }
    int InteiroObrigatorio(const char* nome)
    {
        return Tipado(nome, kTipoInteiro, [&] { return m_reg.ReadInteger(nome); });
    }
    bool BooleanoObrigatorio(const char* nome)
    {
        return Tipado(nome, kTipoBooleano, [&] { return m_reg.ReadBool(nome); });
    }
    bool Existe(const char* nome) { return m_reg.ValueExists(nome); }
    // A secret setting kept scrambled; its default in clear when missing.
    std::string Segredo(const char* nome, const char* padrao, int adicional)
    {
        if (!m_reg.ValueExists(nome))
            return padrao;
        return Desembaralhar(m_reg.ReadString(nome), adicional);
    }

    // Static, so that Config_SenhaDoBanco can use it without a registry. The key is worked out
    // from the length of the stored text, so only adicional has to be known to read it back.
    static std::string Desembaralhar(const std::string& gravado, int adicional)
    {
        std::string claro;
        core::EmbaralhaTexto(gravado, Config_ChaveSenha(core::TextoTamanho(gravado), adicional), claro);
        return claro;
    }

private:
    static constexpr const char* kTipoInteiro = "um número inteiro";
    static constexpr const char* kTipoBooleano = "um valor sim/não (1 ou 0)";
    static constexpr const char* kTipoReal = "um número (com ponto decimal)";

    // Runs the typed read and turns a registry exception into EConfiguracaoEstacao. The return
    // type follows the lambda, so one template serves int, bool and double.
    template <class F>
    auto Tipado(const char* nome, const char* tipo, F ler) -> decltype(ler())
    {
        try {
            return ler();
        } catch (const ERegistryException&) {
            // Whether the value exists separates the two failures: present means wrong kind, and
            // its raw text is shown; absent means a required value is missing.
            throw EConfiguracaoEstacao(m_reg.ValueExists(nome)
                                           ? Config_MensagemValorInvalido(Registro_Arquivo(), nome, m_reg.ReadString(nome), tipo)
                                           : Config_MensagemValorAusente(Registro_Arquivo(), nome));
        }
    }

    TRegistry& m_reg;
};

// Ends the start-up: the application is told to terminate and the loader answers false.
bool Encerrar()
{
    // Terminate returns to its caller, so each loader step must still leave by returning this
    // false. Without an Application object only the false remains.
    if (Application)
        Application->Terminate();
    return false;
}

bool LerBanco(Leitor& r, TForm* principal, const TTestarServidor& testar);
bool Carregar(TForm* principal, const TTestarServidor& testar, bool acompanhamento);
void LerOpcoesGerais(Leitor& r);
bool LerNFCe(Leitor& r, bool acompanhamento);
void LerSat(Leitor& r);
bool LerTef(Leitor& r);
void MarcarInstancias();

} // namespace

std::string Config_MensagemValorInvalido(const std::string& arquivo, const std::string& nome, const std::string& valor,
                                        const std::string& tipo)
{
    // The value as the technician can read it: control bytes written out, a long one cut.
    std::string visivel;
    // The unsigned type matters: as a signed char, an accented byte would be negative and pass for
    // a control byte below 0x20. A tab is shown as \x09.
    for (const unsigned char c : valor.substr(0, 40)) {
        if (c < 0x20 || c == 0x7f) {
            char b[8];
            std::snprintf(b, sizeof b, "\\x%02X", c);
            visivel += b;
        } else {
            visivel += static_cast<char>(c);
        }
    }
    // Measured on the full value in bytes: 40 bytes are shown whole, 41 are cut to 40 and followed
    // by the dots.
    if (valor.size() > 40)
        visivel += "...";
    return "A configuração da estação \"" + arquivo + "\"\r\ntem um valor inválido em \"" + nome + "\": \"" + visivel +
           "\" não é " + tipo + ".\r\nCorrija esse valor no \"MervanConfig\"; o programa será fechado.";
}

std::string Config_MensagemValorAusente(const std::string& arquivo, const std::string& nome)
{
    return "A configuração da estação \"" + arquivo + "\"\r\nnão tem o valor \"" + nome +
           "\", que é obrigatório.\r\nExecute o \"MervanConfig\"; o programa será fechado.";
}

uint16_t Config_ChaveSenha(int caracteres, int adicional)
{
    // With 8 characters and an adicional of 37 the key is 45. The cast keeps the low 16 bits, so a
    // sum of 65536 becomes 0.
    return uint16_t(caracteres + adicional);
}

// Three outcomes: nothing stored gives the suffix alone, a text that unscrambles to the sentinel
// gives the administrator password without suffix, and anything else gives the clear text plus the
// suffix. With the suffix "xy", a clear text "abc" gives "abcxy".
std::string Config_SenhaDoBanco(const std::string& cnhGravada, int adicional, const std::string& sufixo,
                                const std::string& sentinela, const std::string& administrador)
{
    if (cnhGravada.empty())
        return sufixo;
    const std::string claro = Leitor::Desembaralhar(cnhGravada, adicional);
    // Exact, case-sensitive comparison on the unscrambled text, made before the suffix is added.
    if (claro == sentinela)
        return administrador;
    return claro + sufixo;
}

std::string Config_SegredoDaEstacao(const std::string& nome)
{
    TRegistry reg;
    // The tests run left to right, so the value is read only once the key is open and the name is
    // known to exist.
    if (!reg.OpenKeyReadOnly(kChaveEstacao) || !reg.ValueExists(nome) || Trim(reg.ReadString(nome)).empty())
        return "";
    Leitor r(reg);
    // The addend comes from the same key, so a changed CNH_Adicional applies to these texts and to
    // the password alike; one of the wrong kind raises here.
    return Leitor::Desembaralhar(reg.ReadString(nome), r.Inteiro(kCfg_SenhaAdicional, kAdicionalPadrao));
}

// Takes the account, password and port as they stand at the call, which is why LerBanco fills
// those globals first.
TConfigServer Config_Servidor(const std::string& servidor, const std::string& pasta)
{
    TConfigServer c;
    c.UserName = vCfg_USER;
    c.PassWord = vCfg_CNH;
    c.Port = vCfg_DbPorta;
    c.Server = servidor;
    c.Database = pasta;
    return c;
}

bool Config_ServidorConecta(const std::string& servidor)
{
    // The database path comes from vCfg_ServidorC, so it must be set before any server is tested.
    const TConfigServer config = Config_Servidor(servidor, vCfg_ServidorC);
    // A local connection used only as a probe; it ends with the function and is not handed to the
    // program.
    TIBCConnection conexao;
    try {
        conexao.AutoCommit(true);
        Conexao_ConfigurarIBDAC(conexao, config);
        conexao.Connect();
        return true;
    } catch (...) {
        // Any exception counts as no connection, which lets Config_EscolherServidor go on to the
        // next candidate.
        return false;
    }
}

std::string Config_EscolherServidor(const core::TDynamicStringArray& candidatos, const TTestarServidor& testar)
{
    // List order is priority: servers after the first success are not contacted. An empty testar
    // would throw when called, so the caller must pass a usable one.
    for (const auto& servidor : candidatos)
        if (testar(servidor))
            return servidor;
    return std::string();
}

int Config_TipoTef()
{
    // Folds every value other than 0 and 1 into 2, so -1 or 7 also answers 2.
    return vCfg_TIPO_TEF == 0 || vCfg_TIPO_TEF == 1 ? vCfg_TIPO_TEF : 2;
}

bool LerConfiguracaoEstacao(TForm* principal, const TTestarServidor& testar)
{
    return Carregar(principal, testar, false);
}

bool LerConfiguracaoEstacaoAcompanhamento(const TTestarServidor& testar)
{
    // No owner form is passed, and the last argument selects the shorter set of values.
    return Carregar(nullptr, testar, true);
}

namespace {

// The follow-up program reads the same key with fewer values: no fiscal printer, receipt margins or TEF
// globals, no instance marker and no off-line order counter.
bool Carregar(TForm* principal, const TTestarServidor& testar, bool acompanhamento)
{
    // Only a completed load sets this flag, so after a failed one the next call reads everything
    // again.
    if (vCfgCarregada)
        return true;
    TRegistry reg;
    reg.RootKey(HKEY_CURRENT_USER);
    if (!reg.OpenKeyReadOnly(kChaveEstacao)) {
        core::Msg_Erro("Erro de inicialização do Banco de Dados. Execute o Mervan Config", core::cCaixaPadrao);
        return Encerrar();
    }
    Leitor r(reg);

    vCfg_LOJA = r.Texto("LOJA");
    // The number is 0 for a text that is not an integer: "007" gives 7, "A1" gives 0. The test for
    // a missing store therefore looks at the text, not at this number.
    vCfg_LojaNum = StrToIntDef(vCfg_LOJA, 0);
    if (Trim(vCfg_LOJA).empty()) {
        core::Msg_Informacao("Loja não atribuida - Execute o MervanConfig", core::cCaixaPadrao);
        return Encerrar();
    }
    // LerBanco, LerNFCe and LerTef show their own box before answering false, so only the
    // termination is left to do here.
    if (!LerBanco(r, principal, testar))
        return Encerrar();
    // Both programs: Brivalto's exit asks the first.
    vCfg_CodigoAutorizacaoAdm = r.Texto("CodigoAutorizacaoAdm", "");
    vCfg_CodigoAutorizacaoPadrao = r.Texto("CodigoAutorizacaoPadrao", "");
    if (acompanhamento) {
        vCfg_CONSISTIR_ESTOQUE = r.BooleanoObrigatorio("CONSISTIR_ESTOQUE");
        vCfg_LJ_CODCLI = r.Booleano("LJ_CODCLI", false);
    } else {
        LerOpcoesGerais(r);
        vCfg_Segmento = r.Inteiro("Segmento", 0);
    }
    vCfg_Caixa_Num = r.InteiroObrigatorio("Caixa_Num");
    if (!LerNFCe(r, acompanhamento))
        return Encerrar();
    // Must come before LerTef, which reads vCfg_SAT.
    LerSat(r);
    if (acompanhamento) {
        // The result is not kept and the TEF globals stay untouched, but a TIPO_TEF of the wrong
        // kind still raises.
        r.Inteiro("TIPO_TEF", 2);
        vCfgCarregada = true;
        return true;
    }
    if (!LerTef(r))
        return Encerrar();
    // Placed after LerNFCe, which reads vCfg_POSSUI_IF, and before the off-line block, which may
    // change it to "N": the marker follows the stored setting.
    MarcarInstancias();
    reg.CloseKey();

    vBancoLocalOffLine = false;
    // Off-line mode overrides values read earlier, so this block must stay after LerOpcoesGerais
    // and LerTef. On the local database the order counter starts from 1000; on the remote one it
    // is 0 and the fiscal printer is treated as absent.
    if (vCfg_UsaBancoOffLine) {
        vCfg_CONTAPED = true;
        if (vCfg_LOCAL_SERVER) {
            vCfg_NUMCONTAPED = 1000;
            vBancoLocalOffLine = true;
        } else {
            vCfg_POSSUI_IF = "N";
            vCfg_NUMCONTAPED = 0;
        }
    }
    // Set last, so a load that stopped or raised on the way is not taken as done.
    vCfgCarregada = true;
    return true;
}

std::string SenhaDaEstacao(Leitor& r)
{
    // Read first because the stored password and the three scrambled settings are all unscrambled
    // with it.
    const int adicional = r.Inteiro(kCfg_SenhaAdicional, kAdicionalPadrao);
    return Config_SenhaDoBanco(r.Texto("CNH"), adicional, r.Segredo(kCfg_SenhaSufixo, kSufixoPadrao, adicional),
                               r.Segredo(kCfg_SenhaSentinela, kSentinelaPadrao, adicional),
                               r.Segredo(kCfg_SenhaAdministrador, kAdministradorPadrao, adicional));
}

bool LerBanco(Leitor& r, TForm* principal, const TTestarServidor& testar)
{
    vCfg_USER = r.TextoOu("USER", kUsuarioPadrao);
    // Config_Servidor copies this into every connection record, so it must be ready before the
    // server search below.
    vCfg_CNH = SenhaDaEstacao(r);
    vCfg_DbPorta = r.TextoOu("DbPorta", kPortaPadrao);
    vCfg_UsaBancoOffLine = r.Booleano("UsaBancoOffLine", false);
    vCfg_USA_VARIOS_BANCOS = r.Booleano("USA_VARIOS_BANCOS", false);
    vCfg_BancoEmbutido = r.Booleano("BancoEmbutido", false);

    // A LOCAL_SERVERLETRA of 0 forces LOCALHOST and leaves SERVIDORLETRA unread; when the switch
    // is missing it counts as 1.
    vCfg_SERVIDORLETRA = r.Inteiro("LOCAL_SERVERLETRA", 1) != 0 ? r.TextoOu("SERVIDORLETRA", "LOCALHOST")
                                                                 : std::string("LOCALHOST");
    vCfg_CaminhoA = r.Texto("CaminhoA");
    // These start values are set again at each load, so nothing from an earlier failed attempt
    // remains; the branches below change only what differs.
    vCfg_SerieNFe = "001";
    vCfg_LOCAL_SERVER = false;
    vCfg_BancoLocalRemoto.clear();
    vCfg_LETRABANCO.clear();
    vCfg_CAMINHO.clear();
    core::TDynamicStringArray candidatos;

    if (vCfg_USA_VARIOS_BANCOS) {
        const std::string letra = r.Texto("LETRABANCO");
        // The name of the value is built from the letter: "B" reads "CAMINHOB". Despite its name,
        // vCfg_LETRABANCO holds that path and not the letter.
        vCfg_LETRABANCO = r.Texto(("CAMINHO" + letra).c_str());
        candidatos.push_back(Trim(vCfg_SERVIDORLETRA));
        vCfg_ServidorC = vCfg_LETRABANCO;
    } else {
        // The stored LOCAL_SERVER only decides which servers are candidates. The global
        // vCfg_LOCAL_SERVER says whether the local database is used, and stays true unless the
        // operator answers no below.
        const int localServer = r.Inteiro("LOCAL_SERVER", 1);
        vCfg_LOCAL_SERVER = true;
        if (vCfg_UsaBancoOffLine) {
            // Asked at start-up in off-line mode only. Yes selects the local database and NF-e
            // series "002"; no keeps "001" and goes to the remote server.
            vCfg_LOCAL_SERVER = core::Msg_Confirmacao(principal, "Banco local?", core::cCaixaMedia);
            vCfg_BancoLocalRemoto = vCfg_LOCAL_SERVER ? "Local" : "Remoto";
            if (vCfg_LOCAL_SERVER)
                vCfg_SerieNFe = "002";
        }
        if (vCfg_LOCAL_SERVER) {
            vCfg_CAMINHO = r.Texto("CAMINHO");
            vCfg_ServidorC = vCfg_CAMINHO;
            if (localServer != 0) {
                candidatos.push_back(r.TextoOu("SERVIDOR", "LOCALHOST"));
                // The two extra servers are optional and blank ones are skipped, so the list has
                // one to three entries, in the order they are tried.
                for (const char* nome : {"ServidorB", "ServidorC"}) {
                    const std::string s = Trim(r.Texto(nome));
                    if (!s.empty())
                        candidatos.push_back(s);
                }
            } else {
                candidatos.push_back("LOCALHOST");
            }
        } else {
            // The remote choice uses the pair SERVIDORLETRA and CaminhoA, the same pair that
            // serves as the office record when the local database is chosen.
            candidatos.push_back(Trim(vCfg_SERVIDORLETRA));
            vCfg_ServidorC = vCfg_CaminhoA;
        }
    }

    // The embedded engine opens the file itself: there is no server to look for.
    std::string escolhido;
    if (!vCfg_BancoEmbutido) {
        // Order of preference: the caller's testar, then the installed vConfig_ServidorTestar,
        // then the plain connection test. The function passed on is therefore never empty.
        const TTestarServidor padrao = vConfig_ServidorTestar ? vConfig_ServidorTestar : Config_ServidorConecta;
        escolhido = Config_EscolherServidor(candidatos, testar ? testar : padrao);
    }

    // Built even when no server answered, because the embedded engine needs the record with an
    // empty server name. The pointer is renewed at once, since the old record is gone.
    gConfigServer = std::make_unique<TConfigServer>(Config_Servidor(escolhido, vCfg_ServidorC));
    vConfigServer = gConfigServer.get();

    // Cleared before the test below, so a reload outside local off-line mode does not keep an
    // office record from before.
    vCfg_TemEscritorio = false;
    gConfigServerEscritorio.reset();
    vConfigServerEscritorio = nullptr;
    // A station working on its local database also gets a record for the office server. That
    // server is not tested here.
    if (vCfg_UsaBancoOffLine && vCfg_LOCAL_SERVER) {
        gConfigServerEscritorio =
            std::make_unique<TConfigServer>(Config_Servidor(vCfg_SERVIDORLETRA, vCfg_CaminhoA));
        vConfigServerEscritorio = gConfigServerEscritorio.get();
        vCfg_TemEscritorio = true;
    }

    // The embedded engine is left out because its server name is empty by design; for the others
    // an empty name means that no candidate connected.
    if (!vCfg_BancoEmbutido && Trim(escolhido).empty()) {
        core::Msg_InformacaoForm(principal,
              "Atenção!!!\r\nServidor não disponível,\r\nverifique a configuração no \"MervanConfig\" ou sua "
              "conexão da internet.",
              core::cCaixaPadrao);
        return false;
    }
    return true;
}

// CONSISTIR_ESTOQUE is the one switch required here. Of the optional switches, a missing one is
// off, except PROMOCAO_PDV, EXIBE_CONDPAGTO, PROMOCAOENTREDATAS and EAN13, which are on.
void LerOpcoesGerais(Leitor& r)
{
    vCfg_CONSISTIR_ESTOQUE = r.BooleanoObrigatorio("CONSISTIR_ESTOQUE");
    vCfg_hora_encomenda = r.Texto("hora_encomenda");
    vCfg_Impressora_Salgado = r.Texto("Impressora_Salgado");
    vCfg_Porta_ImpressoraLocal = r.Texto("Porta_ImpressoraLocal", "LPT1");
    vCfg_Porta_ImpressoraEtiqueta = r.Texto("Porta_ImpressoraEtiqueta", "LPT1");
    vCfg_CONF_PLACA_VENDA = r.Booleano("CONF_PLACA_VENDA", false);
    vCfg_Dia_Parcela = r.Texto("Dia_Parcela");
    vCfg_Venda_CliPadrao = r.Texto("Venda_CliPadrao");
    vCfg_EXIBIR_EMBALAGEM = r.Booleano("EXIBIR_EMBALAGEM", false);
    vCfg_EXIBIR_ICMS = r.Booleano("EXIBIR_ICMS", false);
    vCfg_MobileAvaliador_Ativar = r.Booleano("MobileAvaliador_Ativar", false);
    vCfg_MobileAvaliador_Local = r.Inteiro("MobileAvaliador_Local", 0);
    vCfg_IMPRIME_ORCAMENTO = r.Booleano("IMPRIME_ORCAMENTO", false);
    vCfg_Impressora_PRN = r.Texto("Impressora_PRN", "PRN");
    // A station without a page printer (the demo): every page print becomes a PDF file of this folder.
    if (const std::string pasta = r.Texto("Impressora_PastaPdf"); !pasta.empty())
        QR_ImpressaoDesviar(CaminhoReal(pasta));
    vCfg_PROMOCAO_PDV = r.Booleano("PROMOCAO_PDV", true);
    vCfg_ESC_PDV = r.Booleano("ESC_PDV", false);
    vCfg_CONFIRMA_DATA = r.Booleano("CONFIRMA_DATA", false);
    vCfg_DT_VALIDADE = r.Booleano("DT_VALIDADE", false);
    vCfg_CONFIRMA_PRECO = r.Booleano("CONFIRMA_PRECO", false);
    vCfg_CONFIRMA_PRECO_TROCA = r.Booleano("CONFIRMA_PRECO_TROCA", false);
    vCfg_ALIQUOTA = r.Inteiro("ALIQUOTA", 0);
    vCfg_EXIBE_CONDPAGTO = r.Booleano("EXIBE_CONDPAGTO", true);
    vCfg_CREDIARIO = r.Booleano("CREDIARIO", false);
    // Fixed at false; it is not read from the station key.
    vCfg_TIPO_PROMOCAO = false;
    vCfg_PROMOCAOENTREDATAS = r.Booleano("PROMOCAOENTREDATAS", true);
    vCfg_POSSUI_GAVETA = r.Booleano("POSSUI_GAVETA", false);
    vCfg_EAN13 = r.Booleano("EAN13", true);
    vCfg_CONFEITARIA = r.Booleano("CONFEITARIA", false);
    vCfg_QTD_FRACIONADA = r.Booleano("QTD_FRACIONADA", false);
    vCfg_TROCANODESCONTO = r.Booleano("TROCANODESCONTO", false);
    // Carregar replaces this and NUMCONTAPED afterwards when the off-line database is in use.
    vCfg_CONTAPED = r.Booleano("CONTAPED", false);
    vCfg_LJ_CODCLI = r.Booleano("LJ_CODCLI", false);
    vCfg_NUMCONTAPED = r.Inteiro("NUMCONTAPED", 0);
    // Reached in the full load only; the follow-up program's load leaves this flag alone.
    vMarcaDaguaAtiva = true;
}

std::string PortaDoEcf(int com)
{
    // The stored number is an index from zero: 0 gives "COM1", 9 gives "COM10", 10 gives "USB",
    // and any other gives an empty text.
    if (com >= 0 && com <= 9)
        return "COM" + std::to_string(com + 1);
    return com == 10 ? "USB" : std::string();
}

bool LerNFCe(Leitor& r, bool acompanhamento)
{
    vCfg_NFCe = r.BooleanoObrigatorio("NFCe");
    vCfg_NFePrint_Drive = r.InteiroObrigatorio("NFePrint_Drive");
    vCfg_NFePrint_DevicePorta = r.Texto("NFePrint_DevicePorta");
    // "AUTO" in any letter case is replaced by the device name, so the global does not hold the
    // word itself.
    if (UpperCase(vCfg_NFePrint_DevicePorta) == "AUTO")
        vCfg_NFePrint_DevicePorta = "USB:DARUMA";
    vCfg_NFePrint_DeviceBaud = r.InteiroObrigatorio("NFePrint_DeviceBaud");
    vCfg_NFePrint_PaginaDeCodigo = r.InteiroObrigatorio("NFePrint_PaginaDeCodigo");
    vCfg_NFCePrint_Windows = r.Texto("NFCePrint_Windows");
    if (!acompanhamento) {
        vCfg_NFCePrint_Windows_MargemSuperior = r.Real("NFCePrint_Windows_MargemSuperior", 0.8);
        vCfg_NFCePrint_Windows_MargemInferior = r.Real("NFCePrint_Windows_MargemInferior", 0.8);
        vCfg_NFCePrint_Windows_MargemEsquerda = r.Real("NFCePrint_Windows_MargemEsquerda", 0.5);
        vCfg_NFCePrint_Windows_MargemDireita = r.Real("NFCePrint_Windows_MargemDireita", 4.0);
    }
    vCfg_NFeGeral_TpDanfe = r.InteiroObrigatorio("NFeGeral_TpDanfe");
    vCfg_NFeGeral_FormaEmis = r.InteiroObrigatorio("NFeGeral_FormaEmis");
    vCfg_NFeGeral_Salvar = r.BooleanoObrigatorio("NFeGeral_Salvar");
    const std::string salvar = r.Texto("NFeGeral_PathSalvar");
    vCfg_NFeGeral_PathSalvar = Trim(salvar);
    vCfg_NFeGeral_PathSalvar_2 = Trim(salvar + "\\MDFe");
    // Uses vPastaSchemas as it stands now, so that folder must be set before the configuration is
    // loaded.
    vCfg_PastaSchemasMDFe = Trim(vPastaSchemas + "\\MDFe");
    vCfg_NFeGeral_LogoMarca = r.Texto("NFeGeral_LogoMarca");
    vCfg_NFeWebServ_TpAmb = r.InteiroObrigatorio("NFeWebServ_TpAmb");
    vCfg_NFeWebServ_Visualizar = r.BooleanoObrigatorio("NFeWebServ_Visualizar");
    vCfg_NFeWebServ_AjustarAut = r.BooleanoObrigatorio("NFeWebServ_AjustarAut");
    vCfg_NFeWebServ_Aguardar = r.InteiroObrigatorio("NFeWebServ_Aguardar");
    vCfg_NFeWebServ_Tentativas = r.InteiroObrigatorio("NFeWebServ_Tentativas");
    vCfg_NFeWebServ_Intervalo = r.InteiroObrigatorio("NFeWebServ_Intervalo");
    vCfg_ProxyHost = r.Texto("ProxyHost");
    vCfg_ProxyPorta = r.Texto("ProxyPorta");
    vCfg_ProxyUser = r.Texto("ProxyUser");
    vCfg_ProxySenha = r.Texto("ProxySenha");
    if (!acompanhamento) {
        // Later tests compare this with a capital "S" exactly; LerTef, MarcarInstancias and the
        // conflict check below depend on it.
        vCfg_POSSUI_IF = r.Texto("POSSUI_IF");
        vCfg_ICMS_7 = r.Texto("ICMS_7");
        vCfg_ICMS_12 = r.Texto("ICMS_12");
        vCfg_ICMS_17 = r.Texto("ICMS_17");
        vCfg_ICMS_25 = r.Texto("ICMS_25");
        vCfg_ISENTO = r.Texto("ISENTO");
        vCfg_SUBS_TRIB = r.Texto("SUBS_TRIB");
        vCfg_MSG_IF = Trim(r.Texto("MSG_IF"));
    }
    vCfg_COPIAS_TEF = r.InteiroObrigatorio("COPIAS_TEF");
    vCfg_COPIAS_ORCAMENTO = r.InteiroObrigatorio("COPIAS_ORCAMENTO");
    vCfg_IMPRESSORA_RESTAURANTE = r.Booleano("IMPRESSORA_RESTAURANTE", false);
    vCfg_POSSUI_BALANCA = r.Booleano("POSSUI_BALANCA", false);
    // The presence of the setting counts, not its value: with POSSUI_BALANCA stored as 0, a
    // missing BalancaBaud still raises. When it is absent, the other scale globals are not
    // touched.
    if (r.Existe("POSSUI_BALANCA")) {
        vCfg_BalancaModelo = r.InteiroObrigatorio("BalancaModelo");
        vCfg_BalancaPorta = r.Texto("BalancaPorta");
        vCfg_BalancaBaud = r.InteiroObrigatorio("BalancaBaud");
        vCfg_BalancaData = r.InteiroObrigatorio("BalancaData");
        vCfg_BalancaParity = r.InteiroObrigatorio("BalancaParity");
        vCfg_BalancaStop = r.InteiroObrigatorio("BalancaStop");
        vCfg_BalancaHandShake = r.InteiroObrigatorio("BalancaHandShake");
        vCfg_BalancaTimeOut = r.InteiroObrigatorio("BalancaTimeOut");
        vCfg_BalancaMonitorar = r.BooleanoObrigatorio("BalancaMonitorar");
    }
    // The follow-up program leaves here, before the fiscal printer is switched on.
    if (acompanhamento)
        return true;
    vCfg_VidalinkDiretorio = r.Texto("VidalinkDiretorio");
    // Emptied first, so a station without the IF value has no port; vCfg_IF is then left as it
    // was.
    vCfg_COM.clear();
    if (r.Existe("IF")) {
        vCfg_IF = r.InteiroObrigatorio("IF");
        vCfg_COM = PortaDoEcf(r.InteiroObrigatorio("COM"));
    }

    // Really switches the printer on when a handler is installed, so every full load that gets
    // here has this effect. Without a handler the answer counts as true.
    const bool ecfLigado = vConfig_EcfAtivar ? vConfig_EcfAtivar(true) : true;
    // NFC-e and a fiscal printer exclude each other on a station; the load ends only when the
    // printer also answered as on.
    if (ecfLigado && vCfg_NFCe && vCfg_POSSUI_IF == "S") {
        core::Msg_Informacao(
              "Problemas de configuração no \"Mervan Config\".\r\n\r\nNão foi reconhecido corretamente parâmetros "
              "da guia \"NFC-e/ECF\",\r\nfavor configure novamente esses parâmetros.",
              core::cCaixaPadrao);
        return false;
    }
    return true;
}

void LerSat(Leitor& r)
{
    // The switches and numbers of this group are required even on a station without SAT, so a
    // missing one raises whatever this first value says.
    vCfg_SAT = r.BooleanoObrigatorio("SAT");
    vCfg_SAT_Modelo = r.InteiroObrigatorio("SAT_Modelo");
    vCfg_SAT_CodAtivacao = r.Texto("SAT_CodAtivacao");
    vCfg_SAT_NomeDLL = r.Texto("SAT_NomeDLL");
    vCfg_SAT_UTF8 = r.BooleanoObrigatorio("SAT_UTF8");
    vCfg_SAT_PagCod = r.InteiroObrigatorio("SAT_PagCod");
    vCfg_SAT_SwHAssinatura = r.Texto("SAT_SwHAssinatura");
    vCfg_SAT_CnpjLayout008 = r.Texto("SAT_CnpjLayout008");
}

bool LerTef(Leitor& r)
{
    const int t = r.Inteiro("TIPO_TEF", 2);
    // A stored type of 0 or 1 is kept only when the station has a fiscal printer, NFC-e or SAT.
    // With none of them 1 becomes 2, and a stored 5 becomes 2 in any case.
    if (vCfg_POSSUI_IF == "S" || vCfg_NFCe || vCfg_SAT)
        vCfg_TIPO_TEF = t == 0 || t == 1 ? t : 2;
    else
        vCfg_TIPO_TEF = 2;
    // Considered for stored type 0 only, judged by t and not by the vCfg_TIPO_TEF set above.
    vCfg_ACBrTipoTEF = t == 0 ? r.Booleano("ACBrTipoTEF", false) : false;
    const int gerenciador = vCfg_ACBrTipoTEF ? r.Inteiro("ACBrTefGP", 0) : 0;
    // Mind the names: this global holds the ACBrTefGP number, while the stored ACBrTefQRCode goes
    // to vCfg_ACBrTefExibicaoQRCode on the next line.
    vCfg_ACBrTefQRCode = gerenciador;
    vCfg_ACBrTefExibicaoQRCode = vCfg_ACBrTipoTEF ? r.Inteiro("ACBrTefQRCode", 1) : 1;
    // 0, also the result when ACBrTefGP is missing, means that no manager was chosen, and ACBr TEF
    // cannot go on without one.
    if (vCfg_ACBrTipoTEF && gerenciador == 0) {
        core::Msg_Informacao(
              "Conflito de parâmetro,\r\npara o parâmetro \"ACBr TEF\" é necessário selecionar um \"Gerenciador "
              "TEF\",\r\nExecute o MervanConfig!",
              core::cCaixaPadrao);
        return false;
    }
    vCfg_ACBrTefCliSiTef = vCfg_ACBrTipoTEF && gerenciador == 4;
    vCfg_TefMarcadorAuttar = r.Texto("TefMarcadorAuttar", "www.auttar.com.br");
    const int espera = r.Inteiro("TefGerenciadorEspera", 120);
    // Zero or a negative wait also falls back to 120, so the global is always positive: 0 gives
    // 120, 30 stays 30.
    vCfg_TefGerenciadorEspera = espera > 0 ? espera : 120;
    return true;
}

// A station without a fiscal printer may run several copies; one with a printer runs one.
void MarcarInstancias()
{
    if (vCfg_POSSUI_IF != "S") {
        // With an error_code the existence test does not throw; a failed test answers false and
        // the marker is then written. An existing marker is left as it is.
        std::error_code e;
        if (!std::filesystem::exists(CaminhoReal(vArqInstancias), e)) {
            // The work folders are made later in the start-up: the marker's folder may not exist yet.
            std::string pasta;
            core::Arquivo_Pasta(vArqInstancias, pasta);
            // The marker is written only when Pasta_Criar answers true; otherwise the load simply
            // goes on without it.
            if (core::Pasta_Criar(pasta, true, false, 0))
                core::ArquivoTexto_SalvarMsg(vArqInstancias, kTextoInstancias, false);
        }
    } else {
        // Removes a marker left from a time when the station had no fiscal printer.
        core::Arquivo_Apagar(vArqInstancias, true);
    }
}

} // namespace

} // namespace shell
