// bibliotecaACBrSAT.cpp
#include "fiscal/bibliotecaACBrSAT.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaErroTraduz.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "core/bibliotecaWindows.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include "shell/uPastasSistema.h"
#include "shell/uSessao.h"
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fiscal {

namespace {

// Drives a SAT fiscal unit through the ACBr component: sends sales and cancellations, queries and
// configures the unit, and prints or exports the resulting CF-e. Service calls run through Servico
// or Comandar, which reset the shared fields, run one component command and copy the answer back.
// A sale needs Inicializar with OpVenda, then fPedido and the document filled in, then
// VendaEnviar, which stores the result through Nota01Gravar. Cancela reloads the stored XML and
// follows the same storing path. RespostaLer links them all: it turns the component's last answer
// into the fields that the database, messages and printing use.
std::string SatDigitos(const std::string& t)
{
    std::string r;
    for (char c : t)
        if (c >= '0' && c <= '9')
            r += c;
    return r;
}

// Zero padding applies to positive numbers, so 42 becomes 000042. Nota01.Numero is written and
// searched in this form; changing the width in one place would stop Cancela from finding the rows
// a sale stored.
std::string SatSeisDigitos(int n) { return n > 0 ? core::IntParaStrZeros(n, 6) : ""; }

// A null form is accepted and falls back to the message box that has no owner form.
void SatMensagem(TForm* pForm, const std::string& pTexto, core::TCaixa pCaixa)
{
    if (pForm)
        core::Msg_InformacaoForm(pForm, pTexto, pCaixa);
    else
        core::Msg_Informacao(pTexto, pCaixa);
}

// This can open the panel but not close it: with pMostrar false it does nothing. Callers close it
// with Aguarde_Exibir(false) or through TSatFormDesabilitado.
void SatAguarde(bool pMostrar, const std::string& pTexto)
{
    if (pMostrar)
        core::Aguarde_Exibir(true, pTexto);
}

std::string SatHoraTexto(TDateTime d)
{
    const THoraPartes h = DecodeTime(d);
    // The text takes 8 characters plus the terminator, so 9:05:03 is written as 09:05:03 with room
    // to spare.
    char b[16];
    std::snprintf(b, sizeof b, "%02d:%02d:%02d", h.hora, h.minuto, h.segundo);
    return b;
}

// A zero TDateTime means the unit gave no date, so it is not formatted as if it were a real day.
std::string SatDataHoraTexto(TDateTime d) { return d == 0 ? "" : core::Data_TextoComHora(d); }
std::string SatDataTexto(TDateTime d) { return d == 0 ? "" : core::Data_Texto(d); }

// The calling form stays disabled for the whole call and the wait panel closes at the end.
class TSatFormDesabilitado {
public:
    explicit TSatFormDesabilitado(TForm* pForm) : m_form(pForm)
    {
        if (m_form) {
            // The previous state is read before disabling, so a form that was already disabled
            // when the call began is still disabled after it.
            m_antes = m_form->Enabled();
            m_form->Enabled(false);
        }
    }
    ~TSatFormDesabilitado()
    {
        // Running this in the destructor covers every early return and exception. The panel closes
        // even without a form, and the form must outlive this object.
        core::Aguarde_Exibir(false);
        if (m_form)
            m_form->Enabled(m_antes);
    }
    // Copying is barred because each copy would restore the form and close the panel on its own,
    // possibly while the call is still running.
    TSatFormDesabilitado(const TSatFormDesabilitado&) = delete;
    TSatFormDesabilitado& operator=(const TSatFormDesabilitado&) = delete;

private:
    TForm* m_form;
    bool m_antes = true;
};

} // namespace

// ---------------------------------------------------------------- lifecycle and configuration

TAcbr_Sat::TAcbr_Sat(TComponent* AOwner, const std::string& pLoja) : TComponent(AOwner), fLoja(pLoja)
{
    // The callbacks capture this, so the component may not outlive the object; the destructor
    // deletes it.
    fSat = new TACBrSAT;
    fSat->OnGetcodigoDeAtivacao = [this](std::string& v) { CodigoDeAtivacaoObter(v); };
    fSat->OnGetsignAC = [this](std::string& v) { AssinaturaACObter(v); };
    fSat->OnGravarLog = [this](const std::string& l, bool& t) { LogGravar(l, t); };
    fSATExtratoESCPOS = new TACBrSATExtratoESCPOS;
    fPosPrinter = new TACBrPosPrinter;
    fSATExtratoFortes = new TACBrSATExtratoFortes;
    // Model, DLL name and store data have to be in place before fSat->Inicializar() below, which
    // starts the component with them.
    ConfigurarLoja(pLoja);
    fSATExtratoESCPOS->ACBrSAT = fSat;
    fSATExtratoESCPOS->PosPrinter = fPosPrinter;
    fSATExtratoFortes->ACBrSAT = fSat;
    // The ESC/POS extract is the starting choice; ConfigImpressao chooses again before each print.
    fSat->Extrato = fSATExtratoESCPOS;
    fSat->Inicializar();
}

TAcbr_Sat::~TAcbr_Sat()
{
    // The component is shut down first, while its callbacks, extracts and printer still exist.
    fSat->DesInicializar();
    delete fSat;
    delete fSATExtratoESCPOS;
    delete fSATExtratoFortes;
    delete fPosPrinter;
}

void TAcbr_Sat::ConfigurarLoja(const std::string& pLoja)
{
    // One index selects this store's entry in each of the per-store arrays used below.
    const size_t i = size_t(shell::Loja_Indice(pLoja));
    // Out-of-range settings are pulled to the nearest end: -1 becomes 0 and 9 becomes 3, so the
    // cast gets a value from 0 to 3.
    fSat->Modelo = TACBrSATModelo(std::clamp(shell::vCfg_SAT_Modelo, 0, 3));
    fSat->ArqLOG = kSat_ArquivoLog;
    fSat->NomeDLL = shell::vCfg_SAT_NomeDLL;
    TACBrSATConfig& c = fSat->Config;
    c.ide_numeroCaixa = shell::vCfg_Caixa_Num;
    // The NFe web service environment setting also decides the SAT environment: 1 selects
    // homologation, any other value production.
    const bool teste = shell::vCfg_NFeWebServ_TpAmb == 1;
    c.ide_tpAmb = teste ? dfe::taSatHomologacao : dfe::taSatProducao;
    // A CNPJ reaches the unit as digits: the store's record may hold it punctuated.
    const std::string cnpjLoja = SatDigitos(shell::vLoja01_CNPJ[i]);
    // Homologation uses fixed identifiers in place of the store's and the software house's own,
    // whatever the store's record holds.
    if (teste) {
        c.ide_CNPJ = "00000000000000";
        c.emit_CNPJ = "11111111111111";
        c.emit_IE = "111111111111";
        c.emit_IM = "1234567890";
    } else {
        c.ide_CNPJ = SatDigitos(SoftwareHouse_Cnpj());
        c.emit_CNPJ = cnpjLoja;
        // The state registration is filled with zeros on the left to 12 positions.
        c.emit_IE = core::ZerosEsquerda(shell::vLoja01_INSCR[i], 12);
        c.emit_IM.clear();
    }
    c.emit_cRegTrib = shell::vLojaPar_RegimeTributario[i] == 1 ? dfe::RTSimplesNacional : dfe::RTRegimeNormal;
    c.emit_cRegTribISSQN = dfe::RTISSNenhum;
    c.emit_indRatISSQN = dfe::irSim;
    c.EhUTF8 = shell::vCfg_SAT_UTF8;
    c.PaginaDeCodigo = shell::vCfg_SAT_PagCod;
    const std::string layout008 = SatDigitos(shell::vCfg_SAT_CnpjLayout008);
    // Layout 0.08 is chosen per store, when the digits of the setting equal the digits of the
    // store's CNPJ; the others get 0.07. The emptiness test keeps a blank setting from matching a
    // store whose CNPJ is blank too.
    c.infCFe_versaoDadosEnt = !layout008.empty() && layout008 == cnpjLoja ? 0.08 : 0.07;
    TACBrSATConfigArquivos& a = fSat->ConfigArquivos;
    a.SalvarCFe = a.SalvarCFeCanc = a.SalvarEnvio = true;
    a.SepararPorCNPJ = a.SepararPorMes = true;
    // Without a configured base folder the component's current folders are left as they are.
    if (!shell::vPastaSat.empty()) {
        a.PastaCFeVenda = shell::vPastaSat + "\\Vendas";
        a.PastaCFeCancelamento = shell::vPastaSat + "\\Cancelamentos";
        a.PastaEnvio = shell::vPastaSat + "\\Enviados";
    }
}

bool TAcbr_Sat::Inicializar(TForm*, TSatOperacao pOperacao, const std::string& pLoja)
{
    // Everything an earlier operation left behind is cleared, fPedido included. A caller must
    // therefore set the order number after this call, as Cancela does. Clearing fXml matters as
    // well, because RespostaLer tests it to decide which field receives the document.
    fOperacao = pOperacao;
    fNumSessao = 0;
    fChave.clear();
    fPedido.clear();
    fNumNota = 0;
    fnCFe = 0;
    fModelo = 59;
    fCodRetorno = fCodErro = 0;
    fMsgRetorno.clear();
    fCodSefaz = 0;
    fMsgSefaz.clear();
    fXmlStatus.clear();
    fErro = false;
    fXml.clear();
    fXmlDest.clear();
    fData = fHora = Now();
    // Only a sale applies pLoja and opens a new CF-e. The other operations keep the store
    // configuration already in place, and the document held by the component is not reset here.
    if (pOperacao == OpVenda) {
        fSat->IdentarXML = false;
        fSat->TamanhoIdentacao = 3;
        fLoja = pLoja;
        ConfigurarLoja(pLoja);
        fSat->InicializaCFe();
    }
    return true;
}

// The value is read when the component asks for it, so a changed setting applies without
// recreating the object.
void TAcbr_Sat::CodigoDeAtivacaoObter(std::string& Value) { Value = shell::vCfg_SAT_CodAtivacao; }

void TAcbr_Sat::AssinaturaACObter(std::string& Value) { Value = shell::vCfg_SAT_SwHAssinatura; }

// The component writes the line to its own file; the line reaches this point with the secrets already masked.
void TAcbr_Sat::LogGravar(const std::string&, bool& Tratado) { Tratado = false; }

std::string TAcbr_Sat::SemSegredos(const std::string& pTexto)
{
    // Unit and exception messages pass through here before they are shown or stored, since they
    // may repeat the activation code or the signature. Blank settings are skipped because there is
    // nothing to search for.
    std::string t = pTexto;
    for (const std::string& s : {shell::vCfg_SAT_CodAtivacao, shell::vCfg_SAT_SwHAssinatura})
        if (!s.empty())
            t = core::SubstituiTexto(t, s, "********");
    return t;
}

// ---------------------------------------------------------------- the answer

void TAcbr_Sat::RespostaLer()
{
    // Copies the last answer and the current document into the fields. It can run again after
    // another command, but the second run treats fXml differently, as the end of the method shows.
    const TACBrSATResposta& r = fSat->Resposta;
    fNumSessao = r.numeroSessao;
    fCodRetorno = r.codigoDeRetorno;
    fCodErro = r.codigoDeErro;
    fMsgRetorno = r.mensagemRetorno;
    // The raw list stands in when the parsed message is empty. Index 3 needs at least four
    // entries, hence the size test.
    if (fMsgRetorno.empty() && r.RetornoLst.size() > 3)
        fMsgRetorno = r.RetornoLst[3];
    fMsgRetorno = SemSegredos(fMsgRetorno);
    fCodSefaz = r.codigoSEFAZ;
    fMsgSefaz = SemSegredos(r.mensagemSEFAZ);
    // Only the success codes of a sale (6000) and a cancellation (7000) clear the error here.
    // Services succeed with other codes, so Servico and ConsultarStatusOperacional set fErro again
    // afterwards.
    fErro = fCodRetorno != 6000 && fCodRetorno != 7000;
    auto numero = [](int n) { return n == 0 ? std::string() : std::to_string(n); };
    // Zero codes leave their place blank but keep the separators. Session 123456, return 6000 and
    // no other codes start as 123456|6000||, then the message. The text is cut to 120 characters,
    // which can drop the trailing fields when the messages are long.
    fXmlStatus = core::TextoCopia(std::to_string(fNumSessao) + "|" + numero(fCodRetorno) + "|" + numero(fCodErro) +
                                      "|" + fMsgRetorno + "|" + numero(fCodSefaz) + "|" + fMsgSefaz + "|",
                                  1, 120);
    // This comes after fXmlStatus is built, so the generic sentence reaches the user but not the
    // stored status.
    if (fErro && Trim(fMsgRetorno).empty())
        fMsgRetorno = "Ocorreu um erro desconhecido";
    // Number, key and date come from the sale's CF-e even during a cancellation, so Nota01Gravar
    // addresses the row of the cancelled sale.
    const dfe::TCFe& c = fSat->CFe;
    fNumNota = c.ide.cNF;
    fnCFe = c.ide.nCFe;
    fModelo = c.ide.mod;
    fChave = dfe::CFe_Chave(c);
    fData = core::Data_SoData(c.ide.dEmi);
    fHora = core::Data_SoHora(c.ide.dEmi);
    // After an error no document is taken from the component, so a refused one is not kept as if
    // it had been issued.
    const std::string xml = fErro ? "" : fOperacao == OpCancel ? fSat->CFeCancAsXMLString() : fSat->AsXMLString();
    // The first document fills fXml. When fXml already holds the text sent or the stored sale, the
    // answer's document goes to fXmlDest instead, which keeps both.
    if (fXml.empty())
        fXml = xml;
    else
        fXmlDest = xml;
}

void TAcbr_Sat::RespSefaz(TForm* pChamadoPeloForm)
{
    // Either a code or a text is enough for the tax authority's notice to be shown, whatever the
    // outcome of the command.
    if (fSat->Resposta.codigoSEFAZ != 0 || !fSat->Resposta.mensagemSEFAZ.empty())
        SatMensagem(pChamadoPeloForm, SemSegredos(fSat->Resposta.mensagemSEFAZ), core::cCaixaPadrao);
}

// ---------------------------------------------------------------- service functions

bool TAcbr_Sat::Comandar(TForm* pChamadoPeloForm, TSatOperacao pOperacao, const std::string& pLoja,
                         const std::function<void()>& pComando)
{
    // True means the command ran and its answer was read, not that the unit accepted it; the
    // caller still has to judge fCodRetorno. False means an exception, already shown to the user.
    Inicializar(pChamadoPeloForm, pOperacao, pLoja);
    try {
        pComando();
    } catch (const std::exception& e) {
        // A unit that cannot be reached is a failure the user must see, never a crash of the caller.
        fErro = true;
        fMsgRetorno = SemSegredos(core::Erro_TraduzirAparado(e.what()));
        SatMensagem(pChamadoPeloForm, fMsgRetorno, core::cCaixaPadrao);
        return false;
    }
    RespSefaz(pChamadoPeloForm);
    RespostaLer();
    return true;
}

bool TAcbr_Sat::Servico(TForm* pChamadoPeloForm, TSatOperacao pOperacao, const std::string& pLoja, bool pShowMsg,
                        int pSucesso, const std::function<void()>& pComando)
{
    // An exception was already reported by Comandar, so nothing more is shown here.
    if (!Comandar(pChamadoPeloForm, pOperacao, pLoja, pComando))
        return false;
    if (fCodRetorno == pSucesso) {
        // RespostaLer marked this answer as an error because its code is neither 6000 nor 7000;
        // the expected service code overrules that.
        fErro = false;
        if (pShowMsg)
            SatMensagem(pChamadoPeloForm, fMsgRetorno, core::cCaixaPadrao);
        return true;
    }
    // pShowMsg silences success messages only: a refusal is shown even when the caller asked for
    // none.
    fErro = true;
    SatMensagem(pChamadoPeloForm, fMsgRetorno, core::cCaixaPadrao);
    return false;
}

bool TAcbr_Sat::ConsultarSAT(TForm* pChamadoPeloForm, const std::string& pLoja, bool pShowMsg)
{
    // 8000 is the return code this query must give to count as success; each service passes its
    // own.
    return Servico(pChamadoPeloForm, OpConsulta, pLoja, pShowMsg, 8000, [this] { fSat->ConsultarSAT(); });
}

bool TAcbr_Sat::ConsultarNumeroSessao(TForm* pChamadoPeloForm, const std::string& pLoja, int cNumeroDeSessao,
                                      bool pShowMsg)
{
    return Servico(pChamadoPeloForm, OpConsulta, pLoja, pShowMsg, 11000,
                   [this, cNumeroDeSessao] { fSat->ConsultarNumeroSessao(cNumeroDeSessao); });
}

bool TAcbr_Sat::AtualizarSoftwareSAT(TForm* pChamadoPeloForm, const std::string& pLoja, bool pShowMsg)
{
    return Servico(pChamadoPeloForm, OpConfig, pLoja, pShowMsg, 14000, [this] { fSat->AtualizarSoftwareSAT(); });
}

void TAcbr_Sat::ConfiguraRedeSAT()
{
    TACBrSATRede& r = fSat->Rede;
    // Starting from a fresh object keeps values of an earlier setup, such as a proxy, out of the
    // XML sent to the unit.
    r = TACBrSATRede();
    r.tipoInter = infETHE;
    r.tipoLan = lanDHCP;
    r.proxy = 0;
}

bool TAcbr_Sat::ConfigurarInterfaceDeRede(TForm* pChamadoPeloForm, const std::string& pLoja, bool pShowMsg)
{
    // The network data is filled inside the command, so an exception while building its XML is
    // handled like a failure of the unit.
    return Servico(pChamadoPeloForm, OpConfig, pLoja, pShowMsg, 12000, [this] {
        ConfiguraRedeSAT();
        fSat->ConfigurarInterfaceDeRede(fSat->Rede.AsXMLString());
    });
}

std::string TAcbr_Sat::ArquivoDeLogsExtraidos(TDateTime pMomento)
{
    // The name is the log file's own name plus a stamp, inside a folder per year and month. At
    // 9:05 the stamp ends in _0905. It stops at the minute, so two extractions within the same
    // minute get the same path.
    const TDataPartes d = DecodeDate(pMomento);
    const THoraPartes h = DecodeTime(pMomento);
    char carimbo[32], mes[16];
    std::snprintf(carimbo, sizeof carimbo, "_%02d%02d%02d_%02d%02d", d.ano % 100, d.mes, d.dia, h.hora, h.minuto);
    std::snprintf(mes, sizeof mes, "%04d-%02d", d.ano, d.mes);
    std::string nome = kSat_ArquivoLog;
    // Without a backslash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    // The next line also keeps the whole name when there is no dot.
    nome = nome.substr(nome.rfind('\\') + 1);
    nome = nome.substr(0, nome.rfind('.')) + carimbo + ".log";
    return std::string(kSat_PastaLog) + "\\" + mes + "\\" + nome;
}

bool TAcbr_Sat::ExtrairLogs(TForm* pChamadoPeloForm, const std::string& pLoja, bool pShowMsg)
{
    // The clock is read once, so the path given to the component and the one checked below cannot
    // differ if the minute turns in between.
    const std::string arquivo = ArquivoDeLogsExtraidos(Now());
    // The success message is suppressed here because the question about opening the file takes its
    // place.
    if (!Servico(pChamadoPeloForm, OpConfig, pLoja, false, 15000, [&] { fSat->ExtrairLogs(arquivo); }))
        return false;
    // With pShowMsg false the file opens without a question; with true the user decides. Declining
    // does not change the result.
    if (FileExists(arquivo)) {
        // The desktop's program for text files takes the place of the other system's editor.
        if (!pShowMsg || core::Msg_Confirmacao(pChamadoPeloForm,
                                               "O arquivo \r\n\"" + arquivo + "\"\r\n foi criado com sucesso!\r\n"
                                               "Deseja Abri-lo no bloco de notas?",
                                               core::cCaixaMedia))
            core::Windows_AbrirUrl(
                QUrl::fromLocalFile(QString::fromStdString(CaminhoReal(arquivo))).toString().toStdString());
    } else if (pShowMsg) {
        // The unit answered with success but the file is not there: its message is shown and the
        // method still returns true.
        SatMensagem(pChamadoPeloForm, fMsgRetorno, core::cCaixaPadrao);
    }
    return true;
}

bool TAcbr_Sat::ConsultarStatusOperacional(TForm* pChamadoPeloForm, const std::string& pLoja, bool pShowMsg)
{
    // Comandar is used instead of Servico because the return code alone does not settle the
    // result: the LAN and the operating state are tested too.
    if (!Comandar(pChamadoPeloForm, OpConsulta, pLoja, [this] { fSat->ConsultarStatusOperacional(); }))
        return false;
    const TACBrSATStatus& s = fSat->Status;
    const int codigo = fSat->Resposta.codigoDeRetorno;
    // Each of the three refusals below is shown regardless of pShowMsg, sets fErro and returns
    // false.
    if (codigo != 10000) {
        const std::string m = fSat->Resposta.mensagemRetorno;
        SatMensagem(pChamadoPeloForm,
                    !m.empty() ? SemSegredos(m)
                               : "Retorno código " + std::to_string(codigo) + "\r\n" +
                                     "Não foi possível recuperar o status operacional!",
                    core::cCaixaPadrao);
        fErro = true;
        return false;
    }
    // The network is tested before the operating state, so a unit failing both reports the missing
    // connection.
    if (s.STATUS_LAN == slNAO_CONECTADO) {
        SatMensagem(pChamadoPeloForm, "SAT com LAN(Rede) não conectado!", core::cCaixaPadrao);
        fErro = true;
        return false;
    }
    // Turns an enum's text into reading form: underscores become spaces and capitals become small
    // letters.
    auto textoDoEstado = [](TACBrSATEstadoOperacao e) {
        return LowerCase(core::SubstituiTexto(SatEstadoOperacaoTexto(e), "_", " "));
    };
    if (s.ESTADO_OPERACAO != eoDESBLOQUEADO) {
        SatMensagem(pChamadoPeloForm, "O estado da operação é '" + textoDoEstado(s.ESTADO_OPERACAO) + "'",
                    core::cCaixaPadrao);
        fErro = true;
        return false;
    }
    // Needed because RespostaLer set fErro for code 10000, which is the success code of this
    // query.
    fErro = false;
    if (pShowMsg) {
        const std::string ind(10, ' ');
        const std::string nl = "\r\n";
        std::string m = "Resumo da consulta do SAT" + nl + nl + "Nº serie: " + s.NSERIE + nl + "LAN: " + nl + ind +
                        "MAC " + s.LAN_MAC + nl + ind + "Status " +
                        LowerCase(core::SubstituiTexto(SatStatusLanTexto(s.STATUS_LAN), "_", " ")) + nl;
        // The battery is mentioned only at medium or low level, so other levels do not lengthen
        // the summary.
        if (s.NIVEL_BATERIA == nbMedio || s.NIVEL_BATERIA == nbBaixo)
            m += "Nível da bateria: " + LowerCase(SatNivelBateriaTexto(s.NIVEL_BATERIA)) + nl;
        m += "Memória de Trabalho: total " + s.MT_TOTAL + " | usada " + s.MT_USADA + nl + "Versão: " + nl + ind +
             "Software Básico " + s.VER_SB + nl + ind + "Layout " + s.VER_LAYOUT + nl + "Ultimo CFe...: " +
             s.ULTIMO_CFe + nl;
        if (!s.LISTA_INICIAL.empty())
            m += "Lista inicial...: " + s.LISTA_INICIAL + nl + "Lista final.....:" + s.LISTA_FINAL + nl;
        m += "Data/Hora: " + nl + ind + "atual :" + SatDataHoraTexto(s.DH_ATUAL) + nl + ind + "última: " + nl + ind +
             ind + "transm.CF-e :" + SatDataHoraTexto(s.DH_CFe) + nl + ind + ind + "comunicação :" +
             SatDataHoraTexto(s.DH_ULTIMA) + nl + "Certificado: " + nl + ind + "emissão   :" +
             SatDataTexto(s.CERT_EMISSAO) + nl + ind + "vencimento:" + SatDataTexto(s.CERT_VENCIMENTO) + nl +
             "Estado operacão.: " + textoDoEstado(s.ESTADO_OPERACAO);
        SatMensagem(pChamadoPeloForm, m, core::cCaixaPadrao);
    }
    return true;
}

// ---------------------------------------------------------------- payments

dfe::TpcnCodigoMP TAcbr_Sat::TpDocToPagtocMP(int pTp_Doc, TDateTime pDtaVenci) const
{
    // Types 3 and 4 are both cards, and the due date decides the kind. Up to 10 days after
    // vDataHoje, past dates included, is debit; 11 days or more is credit. Times are dropped
    // first, so the hour cannot shift the limit.
    switch (pTp_Doc) {
    case 1: return dfe::mpDinheiro;
    case 2: return dfe::mpCheque;
    case 3:
    case 4:
        return core::Data_SoData(pDtaVenci) <= core::Data_SoData(shell::vDataHoje) + 10 ? dfe::mpCartaodeDebito
                                                                                       : dfe::mpCartaodeCredito;
    default: return dfe::mpOutros;
    }
}

void TAcbr_Sat::PagtoAdd(dfe::TpcnCodigoMP pDocumento, Currency pValor)
{
    dfe::TCFeMP mp;
    mp.cMP = pDocumento;
    mp.vMP = pValor;
    // Card payments also carry the card operator's code, padded to three positions: 7 becomes 007.
    if (pDocumento == dfe::mpCartaodeCredito || pDocumento == dfe::mpCartaodeDebito)
        mp.cAdmC = core::ZerosEsquerda(std::to_string(shell::vLojaPar_FrenteDeCaixa_OperadoraTefCodigo), 3);
    // Each call appends an entry; two payments of the same kind are not added together.
    fSat->CFe.Pagto.MP.push_back(mp);
}

// ---------------------------------------------------------------- sale

bool TAcbr_Sat::Nota01Gravar(TIBCQuery& pQuery, const std::string& pCfop, int pXml)
{
    // The answer is read here, so callers must not have cleared it or issued another command since
    // sending. fXml is already filled at this point, so the returned document lands in fXmlDest.
    RespostaLer();
    const bool venda = fOperacao == OpVenda;
    // For a sale the document returned by the unit replaces the one that was sent, and so it is
    // the one stored in the Xml column.
    if (venda)
        fXml = fXmlDest;
    // Joins the caller's transaction; its owner commits.
    std::unique_ptr<core::TTransacaoEscopo> t =
        pQuery.Transaction() ? std::make_unique<core::TTransacaoEscopo>(*pQuery.Transaction())
                             : std::make_unique<core::TTransacaoEscopo>(*pQuery.Connection());
    if (!t->Iniciada())
        return false;
    // The caller's query is used when it has a transaction, so the writes belong to it; otherwise
    // the scope's own query is used.
    TIBCQuery& q = pQuery.Transaction() ? pQuery : t->Query();
    // Only a sale updates the order in Pedi01; a cancellation leaves that row alone. Values that
    // are not above zero are left out, so they do not overwrite what the order already holds.
    if (venda) {
        core::TSqlComando p;
        if (fModelo > 0)
            p.Campo("PedidoImp", TValor(std::to_string(fModelo)));
        if (fNumSessao > 0)
            p.Campo("Pedido_Lote", TValor(std::to_string(fNumSessao)));
        if (fnCFe > 0)
            p.Campo("NF", TValor(SatSeisDigitos(fnCFe)));
        p.Campo("Nfe_Chave", TValor(fChave)).Condicao("Pedido", TValor(fPedido));
        if (!p.Executar(q, core::TSqlOperacao::Update, "Pedi01"))
            return false;
    }
    core::TSqlComando n;
    n.Campo("Pedido", TValor(fPedido));
    if (fnCFe > 0)
        n.Campo("Numero", TValor(SatSeisDigitos(fnCFe)));
    // Date, time, model, CFOP and key describe the sale, so a cancellation does not touch them in
    // the existing row.
    if (venda) {
        n.Campo("Data", TValor::Data(fData));
        n.Campo("Hora", TValor(SatHoraTexto(fHora)));
        if (fModelo > 0)
            n.Campo("Modelo", TValor(std::to_string(fModelo)));
        if (!Trim(pCfop).empty())
            n.Campo("Cfop", TValor(pCfop));
        if (!fChave.empty())
            n.Campo("Chave", TValor(fChave));
    }
    // pXml selects the column: 0 writes the sale to Xml, 1 writes the cancellation to XmlDest.
    // Keeping them apart preserves the original, which Cancela reads back from Xml.
    if (pXml == 0 && !fXml.empty())
        n.Campo("Xml", TValor::Binario(fXml));
    if (pXml == 1 && !fXmlDest.empty())
        n.Campo("XmlDest", TValor::Binario(fXmlDest));
    n.Campo("XmlStatus", Trim(fXmlStatus).empty() ? TValor::Null() : TValor(fXmlStatus));
    // Pedido and Numero identify the row, so storing the same document again updates it instead of
    // adding a second one.
    if (!n.Executar(q, core::TSqlOperacao::UpdateOrInsert, "Nota01", "Pedido, Numero"))
        return false;
    // Both tables are confirmed together; the earlier returns leave the scope unconfirmed.
    return t->Confirmar();
}

bool TAcbr_Sat::VendaEnviar(TForm* pChamadoPeloForm, TIBCQuery& pQuery, bool, bool pShowMsg, bool pShowAguarde,
                            bool pAbrirGaveta)
{
    // Closes the wait panel and restores the form on every return below, which is why those
    // returns do not do it themselves.
    TSatFormDesabilitado desabilitado(pChamadoPeloForm);
    // Inicializar clears fPedido, so it must be filled between that call and this one. The test
    // comes before sending because the order number is the key for storing the sale.
    if (fPedido.empty()) {
        SatMensagem(pChamadoPeloForm, "Parâmetro \"Pedido\" não foi preenchido!", core::cCaixaPadrao);
        return false;
    }
    SatAguarde(pShowAguarde, "Enviando SAT.");
    try {
        // The text is kept in fXml before sending, and exactly that text goes to the unit.
        fXml = fSat->GerarXML(true);
        fSat->EnviarDadosVenda(fXml);
    } catch (const std::exception& e) {
        fErro = true;
        fMsgRetorno = SemSegredos(core::Erro_TraduzirAparado(e.what()));
        // With pShowMsg false the error appears briefly in the wait panel, if that is in use; the
        // pause lets it be read before the guard closes it. With both flags false it is left in
        // fErro and fMsgRetorno for the caller.
        if (pShowMsg) {
            SatMensagem(pChamadoPeloForm, fMsgRetorno, core::cCaixaPadrao);
        } else if (pShowAguarde) {
            core::Aguarde_Exibir(true, fMsgRetorno);
            Relogio::Atual().Dormir(500);
        }
        return false;
    }
    // A refusal shows no message here and writes nothing to the database; the caller finds the
    // reason in the fields that RespostaLer fills.
    if (fSat->Resposta.codigoDeRetorno != 6000) {
        RespostaLer();
        return false;
    }
    SatAguarde(pShowAguarde, "Armazenando SAT.");
    // A failure here (already reported by the database layer) leaves the CF-e issued in the unit and kept in its
    // files only.
    try {
        if (!Nota01Gravar(pQuery, "", 0))
            return false;
    } catch (const EAbort&) {
        return false;
    }
    // The drawer opens only once the sale is both issued and stored.
    if (pAbrirGaveta)
        NFCePrint_AbrirGavetaPosPrinter(pChamadoPeloForm, *fPosPrinter);
    // When the NFe library object exists, its answer decides whether to print. The printing result
    // does not change the return value, because the sale is already complete.
    if (!nfe::FBibliotecaACBrNFe || nfe::FBibliotecaACBrNFe->Enviar_ImprimirNFCe(pChamadoPeloForm))
        ImprimirDoc(pChamadoPeloForm, pShowAguarde, false);
    return true;
}

// ---------------------------------------------------------------- cancellation

bool TAcbr_Sat::XmlArmazenadoCarregar(TForm* pChamadoPeloForm, TIBCQuery& pQuery, std::string& pArquivo)
{
    // A separate query leaves the caller's result set alone. Sharing the caller's transaction lets
    // it see rows written there but not yet committed.
    TIBCQuery q(*pQuery.Connection());
    if (pQuery.Transaction())
        q.Transaction(pQuery.Transaction());
    if (!core::Sql_Abrir(q,
                         "select Pedido, Numero, motivo, Xml, XmlDest, XmlStatus from Nota01\r\n"
                         "where Pedido = :PEDIDO and Numero = :NUMERO",
                         {{"PEDIDO", TValor(fPedido)}, {"NUMERO", TValor(SatSeisDigitos(fnCFe))}}))
        return false;
    // A missing row ends without a message, while a row with no XML is reported to the user.
    if (q.Eof()) {
        q.Close();
        return false;
    }
    const std::string xml = q.FieldByName("Xml").AsString();
    q.Close();
    if (Trim(xml).empty()) {
        SatMensagem(pChamadoPeloForm, "Não foi encontrado um XML para essa nota, Verifique!", core::cCaixaPadrao);
        return false;
    }
    // Besides keeping the text for loading, this makes RespostaLer put the cancellation's document
    // in fXmlDest.
    fXml = xml;
    // The number has nine digits in the file name: 42 gives SAT000000042.xml. This is separate
    // from the six digits used in the database.
    pArquivo = core::Pasta_LogTemp() + "SAT" + core::IntParaStrZeros(fnCFe, 9) + ".xml";
    core::ArquivoTexto_SalvarMsg(pArquivo, xml, false);
    return true;
}

bool TAcbr_Sat::Cancela(TForm* pChamadoPeloForm, TIBCQuery& pQuery, const std::string& pLoja,
                        const std::string& pPedido, const std::string& pNumNota, const std::string&, bool,
                        bool pShowAguarde)
{
    // This must come before the two assignments below, since it clears both the order and the
    // number.
    Inicializar(pChamadoPeloForm, OpCancel, pLoja);
    fPedido = pPedido;
    // Text that is not a number becomes 0, and the search then decides whether a document exists.
    fnCFe = StrToIntDef(Trim(pNumNota), 0);
    std::string arquivo;
    if (!XmlArmazenadoCarregar(pChamadoPeloForm, pQuery, arquivo))
        return false;
    try {
        // The previous document is emptied before the stored one is loaded, so nothing of it mixes
        // into the cancellation.
        fSat->CFe.Clear();
        // The file only carries the document into the component: it holds the application's signature, which
        // stays out of the log folder.
        struct TApagar {
            std::string arquivo;
            ~TApagar()
            {
                // The error code overload is used because an exception leaving a destructor,
                // possibly during another exception, would end the program. A file that cannot be
                // removed is ignored.
                std::error_code ec;
                std::filesystem::remove(CaminhoReal(arquivo), ec);
            }
        } apagar{arquivo};
        // If the file cannot be loaded, the same document is loaded from memory.
        if (!fSat->CarregarArquivo(arquivo))
            fSat->CarregarXML(fXml);
        // Builds the cancellation from the loaded sale, so it has to follow the loading.
        fSat->CFe2CFeCanc();
        SatAguarde(pShowAguarde, "Enviando Cancelamento de SAT.");
        std::string chave = fSat->CFeCanc.chCanc;
        // When the component has not filled the key in its object, it is read from the XML it
        // generates, so the command and the document name the same sale.
        if (chave.empty()) {
            dfe::TCFeCanc c;
            dfe::CFeCanc_LerXml(fSat->CFeCancAsXMLString(), c);
            chave = c.chCanc;
        }
        fSat->CancelarUltimaVenda(chave, fSat->CFeCancAsXMLString());
    } catch (const std::exception& e) {
        // A stored XML that is no CF-e, or a unit that cannot be reached: told, nothing written.
        core::Aguarde_Exibir(false);
        fErro = true;
        fMsgRetorno = SemSegredos(core::Erro_TraduzirAparado(e.what()));
        SatMensagem(pChamadoPeloForm, fMsgRetorno, core::cCaixaPadrao);
        return false;
    }
    // The unit refused: the answer is kept in the fields and the stored note stays unchanged.
    if (fSat->Resposta.codigoDeRetorno != 7000) {
        core::Aguarde_Exibir(false);
        RespostaLer();
        return false;
    }
    SatAguarde(pShowAguarde, "Armazenando Cancelamento de SAT.");
    bool r = false;
    // The unit has already cancelled by now, so a false result from here on means the record was
    // not stored, not that the sale is still valid.
    try {
        r = Nota01Gravar(pQuery, "", 1);
    } catch (const EAbort&) {
    }
    core::Aguarde_Exibir(false);
    return r;
}

// ---------------------------------------------------------------- extracts

void TAcbr_Sat::ConfigImpressao(TForm* pChamadoPeloForm)
{
    // A configured Windows printer selects the Fortes extract; otherwise the ESC/POS extract goes
    // through fPosPrinter. ImprimirDoc relies on this choice being left in fSat->Extrato.
    const std::string impressora = NFCePrint_ImpressoraWindows();
    if (!impressora.empty()) {
        TACBrSATExtratoFortes& f = *fSATExtratoFortes;
        fSat->Extrato = &f;
        f.MostrarPreview = false;
        f.Impressora = impressora;
        f.Sistema = RodapeSistema();
        f.MargemSuperior = NFCePrint_MargemSuperior();
        f.MargemInferior = NFCePrint_MargemInferior();
        f.MargemEsquerda = NFCePrint_MargemEsquerda();
        f.MargemDireita = NFCePrint_MargemDireita();
        // Cleared first, so a logo from an earlier print does not remain when this store has none.
        f.Logo.clear();
        if (nfe::FBibliotecaACBrNFe && nfe::FBibliotecaACBrNFe->NF_LogomarcaPreparar(fLoja))
            f.Logo = nfe::vLogomarcaDanfe;
        // The side position is used only if the logo file really exists.
        f.LogoLateral = !f.Logo.empty() && FileExists(f.Logo);
        f.QRCodeLateral = true;
        return;
    }
    TACBrSATExtratoESCPOS& e = *fSATExtratoESCPOS;
    fSat->Extrato = &e;
    e.Sistema = RodapeSistema();
    // The printer is deactivated before its settings change, so it does not stay open with the old
    // ones.
    fPosPrinter->Desativar();
    NFCePrint_Configurar(pChamadoPeloForm, *fPosPrinter);
    TPosPrinterConfig& c = fPosPrinter->Config;
    if (shell::vCfg_NFePrint_Drive == 0)
        c.Modelo = NFCePrint_Modelo(pChamadoPeloForm);
    c.Colunas = NFCePrint_Colunas(pChamadoPeloForm, 48);
    c.LinhasEntreCupons = 2;
    e.ImprimeQRCode = true;
    e.ImprimeEmUmaLinha = false;
    // In the test environment the paper is not cut.
    if (shell::vCfg_NFeWebServ_TpAmb == 1)
        c.CortaPapel = false;
}

bool TAcbr_Sat::ImprimirDoc(TForm* pChamadoPeloForm, bool pShowAguarde, bool pSegundaVia)
{
    // Repeats until the print succeeds or the user declines. The configuration runs again on each
    // attempt, so a printer setting corrected meanwhile takes effect.
    for (;;) {
        try {
            ConfigImpressao(pChamadoPeloForm);
            SatAguarde(pShowAguarde, "Imprimindo documento.");
            // Set after ConfigImpressao, because that call may switch Extrato to the other object.
            fSat->Extrato->Site = SoftwareHouse_Site();
            // The operation of the last Inicializar decides which extract is printed; anything but
            // a sale or a cancellation returns false without printing.
            if (fOperacao == OpVenda) {
                fSat->ImprimirExtrato();
            } else if (fOperacao == OpCancel) {
                fSat->ImprimirExtratoCancelamento();
            } else {
                core::Aguarde_Exibir(false);
                return false;
            }
            // The notice goes after the extract on the thermal printer that printed it.
            if (pSegundaVia && fSat->Extrato == fSATExtratoESCPOS)
                fSATExtratoESCPOS->ImprimirLinha("2º via do documento");
            core::Aguarde_Exibir(false);
            fPosPrinter->Desativar();
            return true;
        } catch (const std::exception& e) {
            core::Aguarde_Exibir(false);
            // Releases the printer before asking, so it is not held open while the question waits.
            fPosPrinter->Desativar();
            if (!core::Msg_Confirmacao(pChamadoPeloForm,
                                       core::Erro_TraduzirAparado(e.what()) + "\r\n\r\n" +
                                           "Ocorreu um erro durante a impressão, deseja tentar novamente?",
                                       core::cCaixaMedia))
                return false;
            Relogio::Atual().Dormir(100);
        }
    }
}

bool TAcbr_Sat::ExportarXml(TForm*, const std::string& pXmlText, const std::string& pPathXml, std::string& vArqSalvo,
                            bool, bool pShowAguarde)
{
    // Emptied first, so the caller does not take an old path for a new file.
    vArqSalvo.clear();
    if (fOperacao == OpVenda)
        fSat->ConfigArquivos.PastaCFeVenda = pPathXml;
    else if (fOperacao == OpCancel)
        fSat->ConfigArquivos.PastaCFeCancelamento = pPathXml;
    SatAguarde(pShowAguarde, "Exportando documento.");
    // The document must be loaded before RespostaLer, which takes the number for the file name
    // from it. This replaces the component's current document and the fields of this object.
    fSat->CarregarXML(pXmlText);
    RespostaLer();
    // The number is not padded here: 42 gives Sat42.xml.
    const std::string arquivo = pPathXml + "\\" + "Sat" + std::to_string(fnCFe) + ".xml";
    std::error_code ec;
    // The error code form does not throw for a failure to create the folder, such as a denied
    // permission.
    std::filesystem::create_directories(CaminhoReal(pPathXml), ec);
    // The document's bytes as they are, nothing added.
    std::ofstream f(CaminhoReal(arquivo), std::ios::binary | std::ios::trunc);
    f << fSat->AsXMLString();
    f.close();
    vArqSalvo = arquivo;
    core::Aguarde_Exibir(false);
    fPosPrinter->Desativar();
    return true;
}

bool TAcbr_Sat::ExportarPdf(TForm* pChamadoPeloForm, const std::string& pXmlText, const std::string& pPathPdf,
                            std::string& vArqSalvo, bool, bool pShowAguarde)
{
    vArqSalvo.clear();
    TACBrSATExtrato* antes = fSat->Extrato;
    // Puts back the extract that was active on every way out, exceptions included, so that
    // exporting does not change the printer choice.
    struct TRestaurar {
        TACBrSAT* sat;
        TACBrSATExtrato* extrato;
        ~TRestaurar() { sat->Extrato = extrato; }
    } restaurar{fSat, antes};
    fSat->Extrato = fSATExtratoFortes;
    SatAguarde(pShowAguarde, "Exportando documento.");
    // This method loads nothing: pXmlText must be identical to the document the component already
    // holds, or the export is declined with a message.
    if (fSat->AsXMLString() != pXmlText) {
        core::Aguarde_Exibir(false);
        SatMensagem(pChamadoPeloForm, "Função não programada!", core::cCaixaPadrao);
        return false;
    }
    TACBrSATExtratoFortes& f = *fSATExtratoFortes;
    f.PathPDF = pPathPdf;
    f.Filtro = fiPDF;
    f.Sistema = RodapeSistema();
    struct TSemPdf {
        TACBrSATExtratoFortes& f;
        // The filter is reset on every exit; left at fiPDF, the next print with this same object
        // would produce a file instead of paper.
        ~TSemPdf() { f.Filtro = fiNenhum; }
    } semPdf{f};
    if (fOperacao == OpVenda) {
        fSat->ImprimirExtrato();
    } else if (fOperacao == OpCancel) {
        fSat->ImprimirExtratoCancelamento();
    } else {
        core::Aguarde_Exibir(false);
        return false;
    }
    // The path is read after generation, from the extract itself, so the caller gets the name it
    // used.
    vArqSalvo = f.ArquivoPDF();
    core::Aguarde_Exibir(false);
    fPosPrinter->Desativar();
    return true;
}

// ---------------------------------------------------------------- the closing's check

bool Sat_StatusOperacionalOk(TForm* pForm, const std::string& pLoja)
{
    // With SAT turned off in the configuration there is nothing to check, so the result is true
    // and no component is created.
    if (!shell::vCfg_SAT)
        return true;
    // A temporary object is enough: it starts the component, asks once and shuts it down on
    // return. Passing false hides only the summary; a unit that is offline or blocked is still
    // reported to the user.
    TAcbr_Sat sat(nullptr, pLoja);
    return sat.ConsultarStatusOperacional(pForm, pLoja, false);
}

} // namespace fiscal
