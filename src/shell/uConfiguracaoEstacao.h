// uConfiguracaoEstacao.h - the station configuration, read once per run from the station key into the
// vCfg_ globals that the rest of the system reads directly.
#pragma once
#include "core/bibliotecaArray.h"
#include "estado/ConfiguracaoEstacao.h"
#include "plataforma/windows/Registro.h"
#include "shell/bibliotecaDBConnection.h"
#include <cstdint>
#include <functional>
#include <string>

class TForm;

namespace shell {

// Store
inline std::string& vCfg_LOJA = estado::estacao.vCfg_LOJA;
inline std::string& vCfg_CodigoAutorizacaoAdm = estado::estacao.vCfg_CodigoAutorizacaoAdm;
inline std::string& vCfg_CodigoAutorizacaoPadrao = estado::estacao.vCfg_CodigoAutorizacaoPadrao;
inline int& vCfg_LojaNum = estado::estacao.vCfg_LojaNum;

// Database location
inline std::string& vCfg_USER = estado::estacao.vCfg_USER;
inline std::string& vCfg_CNH = estado::estacao.vCfg_CNH;
inline std::string& vCfg_DbPorta = estado::estacao.vCfg_DbPorta;
inline bool& vCfg_UsaBancoOffLine = estado::estacao.vCfg_UsaBancoOffLine;
inline bool& vCfg_USA_VARIOS_BANCOS = estado::estacao.vCfg_USA_VARIOS_BANCOS;
inline std::string& vCfg_SERVIDORLETRA = estado::estacao.vCfg_SERVIDORLETRA;
inline std::string& vCfg_CaminhoA = estado::estacao.vCfg_CaminhoA;
inline std::string& vCfg_LETRABANCO = estado::estacao.vCfg_LETRABANCO;
inline std::string& vCfg_CAMINHO = estado::estacao.vCfg_CAMINHO;
inline bool& vCfg_LOCAL_SERVER = estado::estacao.vCfg_LOCAL_SERVER;
inline std::string& vCfg_BancoLocalRemoto = estado::estacao.vCfg_BancoLocalRemoto;
inline std::string& vCfg_SerieNFe = estado::estacao.vCfg_SerieNFe;
inline std::string& vCfg_ServidorC = estado::estacao.vCfg_ServidorC;
inline bool& vCfg_TemEscritorio = estado::estacao.vCfg_TemEscritorio;
// BancoEmbutido: CAMINHO/MERVAN.GDB opens through the embedded engine; no server is looked for.
inline bool& vCfg_BancoEmbutido = estado::estacao.vCfg_BancoEmbutido;

// General station options
inline bool& vCfg_CONSISTIR_ESTOQUE = estado::estacao.vCfg_CONSISTIR_ESTOQUE;
inline std::string& vCfg_hora_encomenda = estado::estacao.vCfg_hora_encomenda;
inline std::string& vCfg_Impressora_Salgado = estado::estacao.vCfg_Impressora_Salgado;
inline std::string& vCfg_Porta_ImpressoraLocal = estado::estacao.vCfg_Porta_ImpressoraLocal;
inline std::string& vCfg_Porta_ImpressoraEtiqueta = estado::estacao.vCfg_Porta_ImpressoraEtiqueta;
inline bool& vCfg_CONF_PLACA_VENDA = estado::estacao.vCfg_CONF_PLACA_VENDA;
inline std::string& vCfg_Dia_Parcela = estado::estacao.vCfg_Dia_Parcela;
inline std::string& vCfg_Venda_CliPadrao = estado::estacao.vCfg_Venda_CliPadrao;
inline bool& vCfg_EXIBIR_EMBALAGEM = estado::estacao.vCfg_EXIBIR_EMBALAGEM;
inline bool& vCfg_EXIBIR_ICMS = estado::estacao.vCfg_EXIBIR_ICMS;
inline bool& vCfg_MobileAvaliador_Ativar = estado::estacao.vCfg_MobileAvaliador_Ativar;
inline int& vCfg_MobileAvaliador_Local = estado::estacao.vCfg_MobileAvaliador_Local;
inline bool& vCfg_IMPRIME_ORCAMENTO = estado::estacao.vCfg_IMPRIME_ORCAMENTO;
inline std::string& vCfg_Impressora_PRN = estado::estacao.vCfg_Impressora_PRN;
inline bool& vCfg_PROMOCAO_PDV = estado::estacao.vCfg_PROMOCAO_PDV;
inline bool& vCfg_ESC_PDV = estado::estacao.vCfg_ESC_PDV;
inline bool& vCfg_CONFIRMA_DATA = estado::estacao.vCfg_CONFIRMA_DATA;
inline bool& vCfg_DT_VALIDADE = estado::estacao.vCfg_DT_VALIDADE;
inline bool& vCfg_CONFIRMA_PRECO = estado::estacao.vCfg_CONFIRMA_PRECO;
inline bool& vCfg_CONFIRMA_PRECO_TROCA = estado::estacao.vCfg_CONFIRMA_PRECO_TROCA;
inline int& vCfg_ALIQUOTA = estado::estacao.vCfg_ALIQUOTA;
inline bool& vCfg_EXIBE_CONDPAGTO = estado::estacao.vCfg_EXIBE_CONDPAGTO;
inline bool& vCfg_CREDIARIO = estado::estacao.vCfg_CREDIARIO;
inline bool& vCfg_TIPO_PROMOCAO = estado::estacao.vCfg_TIPO_PROMOCAO;
inline bool& vCfg_PROMOCAOENTREDATAS = estado::estacao.vCfg_PROMOCAOENTREDATAS;
inline bool& vCfg_POSSUI_GAVETA = estado::estacao.vCfg_POSSUI_GAVETA;
inline bool& vCfg_EAN13 = estado::estacao.vCfg_EAN13;
inline bool& vCfg_CONFEITARIA = estado::estacao.vCfg_CONFEITARIA;
inline bool& vCfg_QTD_FRACIONADA = estado::estacao.vCfg_QTD_FRACIONADA;
inline bool& vCfg_TROCANODESCONTO = estado::estacao.vCfg_TROCANODESCONTO;
inline bool& vCfg_CONTAPED = estado::estacao.vCfg_CONTAPED;
inline bool& vCfg_LJ_CODCLI = estado::estacao.vCfg_LJ_CODCLI;
inline int& vCfg_NUMCONTAPED = estado::estacao.vCfg_NUMCONTAPED;
inline int& vCfg_Segmento = estado::estacao.vCfg_Segmento;
inline int& vCfg_Caixa_Num = estado::estacao.vCfg_Caixa_Num;

// NFC-e, printing, NF-e web services, fiscal printer and scale
inline bool& vCfg_NFCe = estado::estacao.vCfg_NFCe;
inline int& vCfg_NFePrint_Drive = estado::estacao.vCfg_NFePrint_Drive;
inline std::string& vCfg_NFePrint_DevicePorta = estado::estacao.vCfg_NFePrint_DevicePorta;
inline int& vCfg_NFePrint_DeviceBaud = estado::estacao.vCfg_NFePrint_DeviceBaud;
inline int& vCfg_NFePrint_PaginaDeCodigo = estado::estacao.vCfg_NFePrint_PaginaDeCodigo;
inline std::string& vCfg_NFCePrint_Windows = estado::estacao.vCfg_NFCePrint_Windows;
inline double& vCfg_NFCePrint_Windows_MargemSuperior = estado::estacao.vCfg_NFCePrint_Windows_MargemSuperior;
inline double& vCfg_NFCePrint_Windows_MargemInferior = estado::estacao.vCfg_NFCePrint_Windows_MargemInferior;
inline double& vCfg_NFCePrint_Windows_MargemEsquerda = estado::estacao.vCfg_NFCePrint_Windows_MargemEsquerda;
inline double& vCfg_NFCePrint_Windows_MargemDireita = estado::estacao.vCfg_NFCePrint_Windows_MargemDireita;
inline int& vCfg_NFeGeral_TpDanfe = estado::estacao.vCfg_NFeGeral_TpDanfe;
inline int& vCfg_NFeGeral_FormaEmis = estado::estacao.vCfg_NFeGeral_FormaEmis;
inline bool& vCfg_NFeGeral_Salvar = estado::estacao.vCfg_NFeGeral_Salvar;
inline std::string& vCfg_NFeGeral_PathSalvar = estado::estacao.vCfg_NFeGeral_PathSalvar;
inline std::string& vCfg_NFeGeral_PathSalvar_2 = estado::estacao.vCfg_NFeGeral_PathSalvar_2;
inline std::string& vCfg_PastaSchemasMDFe = estado::estacao.vCfg_PastaSchemasMDFe;
inline std::string& vCfg_NFeGeral_LogoMarca = estado::estacao.vCfg_NFeGeral_LogoMarca;
inline int& vCfg_NFeWebServ_TpAmb = estado::estacao.vCfg_NFeWebServ_TpAmb;
inline bool& vCfg_NFeWebServ_Visualizar = estado::estacao.vCfg_NFeWebServ_Visualizar;
inline bool& vCfg_NFeWebServ_AjustarAut = estado::estacao.vCfg_NFeWebServ_AjustarAut;
inline int& vCfg_NFeWebServ_Aguardar = estado::estacao.vCfg_NFeWebServ_Aguardar;
inline int& vCfg_NFeWebServ_Tentativas = estado::estacao.vCfg_NFeWebServ_Tentativas;
inline int& vCfg_NFeWebServ_Intervalo = estado::estacao.vCfg_NFeWebServ_Intervalo;
inline std::string& vCfg_ProxyHost = estado::estacao.vCfg_ProxyHost;
inline std::string& vCfg_ProxyPorta = estado::estacao.vCfg_ProxyPorta;
inline std::string& vCfg_ProxyUser = estado::estacao.vCfg_ProxyUser;
inline std::string& vCfg_ProxySenha = estado::estacao.vCfg_ProxySenha;
inline std::string& vCfg_POSSUI_IF = estado::estacao.vCfg_POSSUI_IF;
inline std::string& vCfg_ICMS_7 = estado::estacao.vCfg_ICMS_7;
inline std::string& vCfg_ICMS_12 = estado::estacao.vCfg_ICMS_12;
inline std::string& vCfg_ICMS_17 = estado::estacao.vCfg_ICMS_17;
inline std::string& vCfg_ICMS_25 = estado::estacao.vCfg_ICMS_25;
inline std::string& vCfg_ISENTO = estado::estacao.vCfg_ISENTO;
inline std::string& vCfg_SUBS_TRIB = estado::estacao.vCfg_SUBS_TRIB;
inline std::string& vCfg_MSG_IF = estado::estacao.vCfg_MSG_IF;
inline int& vCfg_COPIAS_TEF = estado::estacao.vCfg_COPIAS_TEF;
inline int& vCfg_COPIAS_ORCAMENTO = estado::estacao.vCfg_COPIAS_ORCAMENTO;
inline bool& vCfg_IMPRESSORA_RESTAURANTE = estado::estacao.vCfg_IMPRESSORA_RESTAURANTE;
inline bool& vCfg_POSSUI_BALANCA = estado::estacao.vCfg_POSSUI_BALANCA;
inline int& vCfg_BalancaModelo = estado::estacao.vCfg_BalancaModelo;
inline int& vCfg_BalancaBaud = estado::estacao.vCfg_BalancaBaud;
inline int& vCfg_BalancaData = estado::estacao.vCfg_BalancaData;
inline int& vCfg_BalancaParity = estado::estacao.vCfg_BalancaParity;
inline int& vCfg_BalancaStop = estado::estacao.vCfg_BalancaStop;
inline int& vCfg_BalancaHandShake = estado::estacao.vCfg_BalancaHandShake;
inline int& vCfg_BalancaTimeOut = estado::estacao.vCfg_BalancaTimeOut;
inline std::string& vCfg_BalancaPorta = estado::estacao.vCfg_BalancaPorta;
inline bool& vCfg_BalancaMonitorar = estado::estacao.vCfg_BalancaMonitorar;
inline std::string& vCfg_VidalinkDiretorio = estado::estacao.vCfg_VidalinkDiretorio;
inline int& vCfg_IF = estado::estacao.vCfg_IF;
inline std::string& vCfg_COM = estado::estacao.vCfg_COM;

// SAT
inline bool& vCfg_SAT = estado::estacao.vCfg_SAT;
inline int& vCfg_SAT_Modelo = estado::estacao.vCfg_SAT_Modelo;
inline std::string& vCfg_SAT_CodAtivacao = estado::estacao.vCfg_SAT_CodAtivacao;
inline std::string& vCfg_SAT_NomeDLL = estado::estacao.vCfg_SAT_NomeDLL;
inline bool& vCfg_SAT_UTF8 = estado::estacao.vCfg_SAT_UTF8;
inline int& vCfg_SAT_PagCod = estado::estacao.vCfg_SAT_PagCod;
inline std::string& vCfg_SAT_SwHAssinatura = estado::estacao.vCfg_SAT_SwHAssinatura;
inline std::string& vCfg_SAT_CnpjLayout008 = estado::estacao.vCfg_SAT_CnpjLayout008;

// TEF
inline int& vCfg_TIPO_TEF = estado::estacao.vCfg_TIPO_TEF;
inline bool& vCfg_ACBrTipoTEF = estado::estacao.vCfg_ACBrTipoTEF;
inline int& vCfg_TefGerenciadorEspera = estado::estacao.vCfg_TefGerenciadorEspera;
inline int& vCfg_ACBrTefQRCode = estado::estacao.vCfg_ACBrTefQRCode;
inline int& vCfg_ACBrTefExibicaoQRCode = estado::estacao.vCfg_ACBrTefExibicaoQRCode;
inline bool& vCfg_ACBrTefCliSiTef = estado::estacao.vCfg_ACBrTefCliSiTef;
inline std::string& vCfg_TefMarcadorAuttar = estado::estacao.vCfg_TefMarcadorAuttar;

// Loader state
inline bool& vCfgCarregada = estado::estacao.vCfgCarregada;
extern std::string vArqInstancias;            // while it exists a second copy of the program may start
inline bool& vBancoLocalOffLine = estado::estacao.vBancoLocalOffLine;
extern TConfigServer* vConfigServer;
extern TConfigServer* vConfigServerEscritorio;  // off-line mode on the local database only
// The main form paints its watermark only once the configuration has been read.
inline bool& vMarcaDaguaAtiva = estado::estacao.vMarcaDaguaAtiva;

// The station key.
inline constexpr const char* kChaveEstacao = "\\Software\\Quintorra\\Mervan";

// Settings shared with the configuration tool that writes the key. The texts are kept scrambled as the
// database password is; every one has a built-in default.
inline constexpr const char* kCfg_SenhaAdicional = "CNH_Adicional";       // integer added to the key length
inline constexpr const char* kCfg_SenhaSufixo = "CNH_Sufixo";             // appended to every password
inline constexpr const char* kCfg_SenhaSentinela = "CNH_Sentinela";       // selects the administrator password
inline constexpr const char* kCfg_SenhaAdministrador = "CNH_Administrador";

// The scrambling key of a stored secret of that many characters.
uint16_t Config_ChaveSenha(int caracteres, int adicional);
// The password of a stored CNH text, by the rules above (the settings given in clear).
std::string Config_SenhaDoBanco(const std::string& cnhGravada, int adicional, const std::string& sufixo,
                                const std::string& sentinela, const std::string& administrador);

// A text of the station key kept scrambled as CNH is (key from its length and CNH_Adicional), in clear; "" when
// the value is missing or blank.
std::string Config_SegredoDaEstacao(const std::string& nome);

// A connection record with the station's account, password and port (vCfg_USER, vCfg_CNH, vCfg_DbPorta).
TConfigServer Config_Servidor(const std::string& servidor, const std::string& pasta);

// Tries each candidate in order and answers the first that connects ("" when none does).
using TTestarServidor = std::function<bool(const std::string& servidor)>;
std::string Config_EscolherServidor(const core::TDynamicStringArray& candidatos, const TTestarServidor& testar);

// Whether a connection to servidor and the station's database (vCfg_USER, vCfg_CNH, vCfg_DbPorta,
// vCfg_ServidorC) opens. Never raises.
bool Config_ServidorConecta(const std::string& servidor);
// The server test of the configuration load when none is given; the program layer puts the splash's in place
// (it shows each server tried). Unset: Config_ServidorConecta.
extern TTestarServidor vConfig_ServidorTestar;

// Switches the fiscal printer on or off; the fiscal subsystem puts its own in place at start-up. Without
// one, a station gets true at once.
extern std::function<bool(bool ligar)> vConfig_EcfAtivar;

// A value of the station key of the wrong kind (a Boolean "talvez", control bytes), or a required one missing:
// the text names the file and the setting.
class EConfiguracaoEstacao : public ERegistryException {
public:
    using ERegistryException::ERegistryException;
};
std::string Config_MensagemValorInvalido(const std::string& arquivo, const std::string& nome, const std::string& valor,
                                        const std::string& tipo);
std::string Config_MensagemValorAusente(const std::string& arquivo, const std::string& nome);

// Reads the station key once per run; later calls answer true at once. False, with the application told
// to terminate, when the configuration ends the start-up (no key, no store, no server, a conflict); a
// required value missing or mistyped raises EConfiguracaoEstacao. The main form owns the boxes; it takes
// V_LOJA from vCfg_LOJA and its TEF component's Tag from Config_TipoTef() afterwards. The servers are
// tried with testar, vConfig_ServidorTestar when none is given.
bool LerConfiguracaoEstacao(TForm* principal, const TTestarServidor& testar = {});

// The follow-up program's load: the same key, store, database and password rules, with the general options
// CONSISTIR_ESTOQUE and LJ_CODCLI, Caixa_Num, the NFC-e, printing, web-service, proxy and scale values and the
// SAT values; no fiscal printer, TEF globals, instance marker or off-line order counter. Its boxes go where
// that program sends the message routines.
bool LerConfiguracaoEstacaoAcompanhamento(const TTestarServidor& testar = {});

// Folder kind of the file-exchange TEF: 0 "C:\Tef_Dial", 1 "C:\CLIENT", 2 none.
int Config_TipoTef();

} // namespace shell
