// uConfiguracaoEstacao.h - the station configuration, read once per run from the station key into the
// vCfg_ globals that the rest of the system reads directly.
#pragma once
#include "core/bibliotecaArray.h"
#include "shell/bibliotecaDBConnection.h"
#include <cstdint>
#include <functional>
#include <string>

class TForm;

namespace shell {

// Store
extern std::string vCfg_LOJA;
extern int vCfg_LojaNum;                       // 0 when LOJA is not a number

// Database location
extern std::string vCfg_USER;
extern std::string vCfg_CNH;                   // the database password in clear: never logged or shown
extern std::string vCfg_DbPorta;
extern bool vCfg_UsaBancoOffLine;
extern bool vCfg_USA_VARIOS_BANCOS;
extern std::string vCfg_SERVIDORLETRA;
extern std::string vCfg_CaminhoA;
extern std::string vCfg_LETRABANCO;
extern std::string vCfg_CAMINHO;
extern bool vCfg_LOCAL_SERVER;                 // the station works on CAMINHO, not on the head office's CaminhoA
extern std::string vCfg_BancoLocalRemoto;      // "Local", "Remoto" or ""
extern std::string vCfg_SerieNFe;              // "001", or "002" on the local off-line database
extern std::string vCfg_ServidorC;             // database folder in use
extern bool vCfg_TemEscritorio;
// BancoEmbutido: CAMINHO/MERVAN.GDB opens through the embedded engine; no server is looked for.
extern bool vCfg_BancoEmbutido;

// General station options
extern bool vCfg_CONSISTIR_ESTOQUE;
extern std::string vCfg_hora_encomenda;
extern std::string vCfg_Impressora_Salgado;
extern std::string vCfg_Porta_ImpressoraLocal;
extern std::string vCfg_Porta_ImpressoraEtiqueta;
extern bool vCfg_CONF_PLACA_VENDA;
extern std::string vCfg_Dia_Parcela;
extern std::string vCfg_Venda_CliPadrao;
extern bool vCfg_EXIBIR_EMBALAGEM;
extern bool vCfg_EXIBIR_ICMS;
extern bool vCfg_MobileAvaliador_Ativar;
extern int vCfg_MobileAvaliador_Local;
extern bool vCfg_IMPRIME_ORCAMENTO;
extern bool vCfg_PROMOCAO_PDV;
extern bool vCfg_ESC_PDV;
extern bool vCfg_CONFIRMA_DATA;
extern bool vCfg_DT_VALIDADE;
extern bool vCfg_CONFIRMA_PRECO;
extern bool vCfg_CONFIRMA_PRECO_TROCA;
extern int vCfg_ALIQUOTA;
extern bool vCfg_EXIBE_CONDPAGTO;
extern bool vCfg_CREDIARIO;
extern bool vCfg_TIPO_PROMOCAO;                // never read: always false
extern bool vCfg_PROMOCAOENTREDATAS;
extern bool vCfg_POSSUI_GAVETA;
extern bool vCfg_EAN13;
extern bool vCfg_CONFEITARIA;
extern bool vCfg_QTD_FRACIONADA;
extern bool vCfg_TROCANODESCONTO;
extern bool vCfg_CONTAPED;
extern bool vCfg_LJ_CODCLI;
extern int vCfg_NUMCONTAPED;
extern int vCfg_Segmento;
extern int vCfg_Caixa_Num;

// NFC-e, printing, NF-e web services, fiscal printer and scale
extern bool vCfg_NFCe;
extern int vCfg_NFePrint_Drive;
extern std::string vCfg_NFePrint_DevicePorta;
extern int vCfg_NFePrint_DeviceBaud;
extern int vCfg_NFePrint_PaginaDeCodigo;
extern std::string vCfg_NFCePrint_Windows;
extern double vCfg_NFCePrint_Windows_MargemSuperior;
extern double vCfg_NFCePrint_Windows_MargemInferior;
extern double vCfg_NFCePrint_Windows_MargemEsquerda;
extern double vCfg_NFCePrint_Windows_MargemDireita;
extern int vCfg_NFeGeral_TpDanfe;
extern int vCfg_NFeGeral_FormaEmis;
extern bool vCfg_NFeGeral_Salvar;
extern std::string vCfg_NFeGeral_PathSalvar;
extern std::string vCfg_NFeGeral_PathSalvar_2;
extern std::string vCfg_PastaSchemasMDFe;
extern std::string vCfg_NFeGeral_LogoMarca;
extern int vCfg_NFeWebServ_TpAmb;
extern bool vCfg_NFeWebServ_Visualizar;
extern bool vCfg_NFeWebServ_AjustarAut;
extern int vCfg_NFeWebServ_Aguardar;
extern int vCfg_NFeWebServ_Tentativas;
extern int vCfg_NFeWebServ_Intervalo;
extern std::string vCfg_ProxyHost;
extern std::string vCfg_ProxyPorta;
extern std::string vCfg_ProxyUser;
extern std::string vCfg_ProxySenha;           // secret: never logged or shown
extern std::string vCfg_POSSUI_IF;            // "S": the station drives a fiscal printer
extern std::string vCfg_ICMS_7;
extern std::string vCfg_ICMS_12;
extern std::string vCfg_ICMS_17;
extern std::string vCfg_ICMS_25;
extern std::string vCfg_ISENTO;
extern std::string vCfg_SUBS_TRIB;
extern std::string vCfg_MSG_IF;
extern int vCfg_COPIAS_TEF;
extern int vCfg_COPIAS_ORCAMENTO;
extern bool vCfg_IMPRESSORA_RESTAURANTE;
extern bool vCfg_POSSUI_BALANCA;
extern int vCfg_BalancaModelo;
extern int vCfg_BalancaBaud;
extern int vCfg_BalancaData;
extern int vCfg_BalancaParity;
extern int vCfg_BalancaStop;
extern int vCfg_BalancaHandShake;
extern int vCfg_BalancaTimeOut;
extern std::string vCfg_BalancaPorta;
extern bool vCfg_BalancaMonitorar;
extern std::string vCfg_VidalinkDiretorio;
extern int vCfg_IF;                           // fiscal-printer model; 0 when never read
extern std::string vCfg_COM;                  // "COM1".."COM10", "USB" or ""

// SAT
extern bool vCfg_SAT;
extern int vCfg_SAT_Modelo;
extern std::string vCfg_SAT_CodAtivacao;      // secret: never logged or shown
extern std::string vCfg_SAT_NomeDLL;
extern bool vCfg_SAT_UTF8;
extern int vCfg_SAT_PagCod;
extern std::string vCfg_SAT_SwHAssinatura;

// TEF
extern int vCfg_TIPO_TEF;
extern bool vCfg_ACBrTipoTEF;
extern int vCfg_ACBrTefQRCode;                // manager kind (4: CliSiTef)
extern int vCfg_ACBrTefExibicaoQRCode;
extern bool vCfg_ACBrTefCliSiTef;

// Loader state
extern bool vCfgCarregada;
extern std::string vArqInstancias;            // while it exists a second copy of the program may start
extern bool vBancoLocalOffLine;               // local off-line database: generated codes offset by store × 10000
extern TConfigServer* vConfigServer;
extern TConfigServer* vConfigServerEscritorio;  // off-line mode on the local database only
// The main form paints its watermark only once the configuration has been read.
extern bool vMarcaDaguaAtiva;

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

// Switches the fiscal printer on or off; the fiscal subsystem puts its own in place at start-up. Without
// one, a station gets true at once.
extern std::function<bool(bool ligar)> vConfig_EcfAtivar;

// Reads the station key once per run; later calls answer true at once. False, with the application told
// to terminate, when the configuration ends the start-up (no key, no store, no server, a conflict); a
// required value missing or mistyped raises the registry error. The main form owns the boxes; it takes
// V_LOJA from vCfg_LOJA and its TEF component's Tag from Config_TipoTef() afterwards. The servers are
// tried with testar, Db_ServidorTestar when none is given.
bool LerConfiguracaoEstacao(TForm* principal, const TTestarServidor& testar = {});

// The follow-up program's load: the same key, store, database and password rules, with the general options
// CONSISTIR_ESTOQUE and LJ_CODCLI, Caixa_Num, the NFC-e, printing, web-service, proxy and scale values and the
// SAT values; no fiscal printer, TEF globals, instance marker or off-line order counter. Its boxes go where
// that program sends the message routines.
bool LerConfiguracaoEstacaoAcompanhamento(const TTestarServidor& testar = {});

// Folder kind of the file-exchange TEF: 0 "C:\Tef_Dial", 1 "C:\CLIENT", 2 none.
int Config_TipoTef();

} // namespace shell
