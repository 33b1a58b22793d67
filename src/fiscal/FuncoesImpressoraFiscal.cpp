// FuncoesImpressoraFiscal.cpp
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaDisco.h"
#include "plataforma/windows/Pastas.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/bibliotecaPafEcf.h"
#include "fiscal/GanchosFiscal.h"
#include "fiscal/uDmEcf.h"
#include "fiscal/uFrmMenuFiscal.h"
#include "estado/LojaParametros.h"
#include "core/biblioteca.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/dispositivos/ImpressoraFiscal.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Registro.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include "shell/uDMMaster.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaAtualizarPrograma.h"
#include "core/bibliotecaTransacao.h"
#include "core/bibliotecaWindows.h"
#include "fiscal/uCat52VivaNota.h"
#include "plataforma/sistema/Cp1252.h"
#include <QUrl>
#include <cmath>

namespace fiscal {

// Drives the fiscal printer through the object that Impressora() gives and keeps its answers in
// the vEcf_ globals. Most printer actions pass through Comando, which clears the result state,
// runs the call and returns vEcf_Retorno, where 1 means that no error code was set. Callers then
// turn that state into messages or retries with Ecf_RetornoConferir and its relatives, so a check
// belongs right after its command, before the next one clears the state. On this base stand the
// identity checks, the Z reduction rules, the memory files, the coupon steps and the reports,
// which also read globals filled by earlier calls.
int vEcf_Retorno = 1;
// ST1 is a set of bits: Ecf_ErroTratar adds 128 for the end of paper and 2 for a coupon already
// open, so 130 means both. ACK becomes 6 when a bit is set. The bits can stand while vEcf_Retorno
// is still 1, so the code alone does not tell that a command went through.
int vEcf_ACK = 0, vEcf_ST1 = 0, vEcf_ST2 = 0;
std::string vEcf_UltimoErro;
bool Ecf_MostrarErro = true;
bool vEcf_FimDePapel = false, vEcf_PoucoPapel = false, vEcf_CupomAberto = false;
TDateTime vEcf_Data = 0, vEcf_Hora = 0, vEcf_CupomData = 0, vEcf_CupomHora = 0;
// The COO is text of six digits, or six blanks after a failed reading, so emptiness is tested with
// Trim. After Ecf_ProximoCOO it holds the number expected next, not the last one printed.
std::string vEcf_COO, vEcf_PedidoDoCoo;
// vEcf_GT is text in cents, 18 digits long, so that it can be compared as a string with GT_ECF.
// The model may be a run of blanks when it was not read.
std::string vEcf_Modelo, vEcf_NumSerie, vEcf_GT, vEcf_NumEcf, vEcf_Cnpj, vEcf_IE, vEcf_NumVersao;
TDateTime vEcf_DataMovimento = 0, vEcf_DataUltimaZ = 0, vEcf_HoraUltimaZ = 0;
TDateTime vEcf_UltimaZ_DataMovimento = 0;
// Zero-padded text: four digits for CRZ and CRO, six for COO. All three are emptied before each
// new reading of the last Z.
std::string vEcf_UltimaZ_CRZ, vEcf_UltimaZ_COO, vEcf_UltimaZ_CRO;
Currency vEcf_UltimaZ_VendaBruta, vEcf_UltimaZ_GTFinal;
TEcf_Totalizadores vEcf_UltimaZ_Totalizadores;
// Cents as 18 digits of text, unlike vEcf_UltimaZ_VendaBruta above, which is a Currency in whole
// units.
std::string vEcf_VendaBruta;
std::string vEcf_CCF, vEcf_GNF, vEcf_GRG, vEcf_CDC;

namespace {

constexpr const char* kEcf_PastaMervan = "C:\\Mervan";
constexpr const char* kEcf_FavorInformar = "Favor informe a equipe tecnica para devidos ajustes!";
constexpr const char* kEcf_SerieSemComunicacao =
    "Não foi possível recuperar o numero de série da impressora fiscal,\r\nerro de comunicação!";

// One command: a removed model refused, the state cleared, the printer's refusal mapped; the result code.
template <class F>
int Comando(F&& f)
{
    // A removed model ends here with -1 and the command is not sent; the state left by the
    // previous command is not cleared on this path.
    if (Ecf_ModeloRemovido(true))
        return -1;
    // The clearing puts vEcf_Retorno at 1, so a command that meets no refusal answers 1 without
    // setting anything itself. Skipping it would let an old code or an old ST1 bit pass for the
    // answer of this command.
    Ecf_RetornoLimpar();
    Ecf_Guardado(std::forward<F>(f));
    return vEcf_Retorno;
}

// The printer's time of day in whole seconds: the fiscal day may run into the next one until 02:00:00.
bool AntesDasDuas(TDateTime pHora)
{
    // The time is a fraction of a day, which seldom holds a second exactly, so it is rounded to
    // whole seconds first. 01:59:59 gives 7199 and is before two; 02:00:00 gives 7200 and is not.
    return std::llround((pHora - std::floor(pHora)) * 86400.0) < 2 * 3600;
}

// The printer's day M is still open on the printer's date P: the same day, or the next one before 02:00.
bool DiaEmCurso(TDateTime pMovimento, TDateTime pData, TDateTime pHora)
{
    // With the movement on day 10, the printer's day 10 is in course at any hour, and day 11 at
    // 01:30 still is; day 11 at 02:00 and the whole of day 12 are not. Both dates must come
    // without a time part, since they are compared for equality.
    return pMovimento == pData || (pData == pMovimento + 1 && AntesDasDuas(pHora));
}

std::string Aspas(const std::string& pTexto)
{
    return "\"" + pTexto + "\"";
}

// The counter read plus one, in 6 digits (more when it passes 999999).
void Proximo(std::string& pContador)
{
    // "000123" becomes "000124", and a blank or unreadable counter counts as 0 and becomes
    // "000001". Callers therefore use it only after a reading that answered 1.
    pContador = core::IntParaStrZeros(StrToInt64Def(Trim(pContador), 0) + 1, 6);
}

TImpressoraFiscal& Impressora()
{
    return ImpressoraFiscal_Atual();
}

} // namespace

void Ecf_RetornoLimpar()
{
    // 1 is the starting value, not proof of success: codes are only lowered from it when a refusal
    // is mapped.
    vEcf_Retorno = 1;
    vEcf_ACK = vEcf_ST1 = vEcf_ST2 = 0;
}

// Turns the text of a printer error into the codes the rest of the program tests. The texts are
// matched by their wording, so a change in the messages of the printer layer changes the code that
// comes out here.
void Ecf_ErroTratar(const std::string& pMensagem)
{
    using core::ContemTexto;
    // The offline code is set before the chain below, whose last branch takes care not to replace
    // -6 with the general -1.
    if (ContemTexto(pMensagem, "Impressora") && ContemTexto(pMensagem, "não está em linha"))
        vEcf_Retorno = -6;
    // These two kinds are the ones shown to the user at once; the others only leave a code, bits
    // or a text for the caller to report.
    if (ContemTexto(pMensagem, "Erro ao carregar a função:") || ContemTexto(pMensagem, "Erro retornado pela impressora:")) {
        core::Msg_Erro(pMensagem, core::cCaixaPadrao);
        vEcf_Retorno = -1;
    } else if (ContemTexto(pMensagem, "Forma de Pagamento:") && ContemTexto(pMensagem, "inválida")) {
        vEcf_Retorno = -24;
    } else if (ContemTexto(pMensagem, "Não existe nenhum Comprovante Não Fiscal cadastrado como:")) {
        vEcf_Retorno = -25;
    } else {
        // The end of paper and an open coupon are states and not failures: they add bits to ST1
        // and leave vEcf_Retorno as it was. Whoever needs to notice them has to look at ST1 or go
        // through the checks of the result.
        if (SameText(pMensagem, kImpressoraFiscal_FimDePapel))
            vEcf_ST1 |= 128;
        if (SameText(pMensagem, kImpressoraFiscal_CupomAberto))
            vEcf_ST1 |= 2;
        // Any bit in ST1 counts here, also one set earlier since the last clearing. ACK 6 then
        // marks that the status bytes carry the answer.
        if (vEcf_ST1 != 0) {
            vEcf_ACK = 6;
        } else if (vEcf_Retorno != -6) {
            // A message of no known kind is not a command done.
            vEcf_Retorno = -1;
            // The unknown message is kept word for word, since -1 alone would not tell the user
            // what happened.
            vEcf_UltimoErro = pMensagem;
        }
    }
}

// Answers whether the last command may be taken as done, telling or asking the user when it may
// not. It reads the global result state, so it has to follow the command directly. A station
// without a fiscal printer passes at once.
bool Ecf_RetornoVerificar(TForm* pForm, bool pTentar, bool pTestarPoucoPapel, bool pInformarCupomAberto)
{
    if (shell::vCfg_POSSUI_IF != "S")
        return true;
    if (Ecf_ModeloRemovido(true, false)) {
        // Model 2 is refused without a question; for another removed model the code becomes -1, so
        // that the check below treats it like a failed command.
        if (shell::vCfg_IF == 2)
            return false;
        vEcf_Retorno = -1;
    }
    if (Ecf_RetornoConferir(pForm, false, pTestarPoucoPapel, pInformarCupomAberto))
        return true;
    // Without pTentar the error is only shown and the answer is false; no question is asked.
    if (!pTentar) {
        core::Msg_InformacaoForm(pForm, vEcf_UltimoErro, core::cCaixaPadrao);
        return false;
    }
    if (!core::Msg_Confirmacao(pForm, vEcf_UltimoErro + "\r\nTenta novamente?", core::cCaixaMedia))
        return false;
    // The command is not sent again; the printer's status is read anew, else a failed command's code would
    // stay and every Sim would ask again.
    Ecf_Status();
    // Each Sim comes back into this method through Ecf_RetornoConferirMsg, so the question repeats
    // until the status is good or the user refuses. The later rounds also test for low paper and
    // an open coupon, whatever the first caller asked for.
    return Ecf_RetornoConferirMsg(pForm, true);
}

bool Ecf_RetornoConferirMsg(TForm* pForm, bool pTentar)
{
    return Ecf_RetornoVerificar(pForm, pTentar, true, true);
}

// Asks the printer to leave its error state. Without pConferir the answer is true whatever the
// printer said, so a caller that depends on the outcome must pass true. A model whose library is
// gone counts as corrected, as there is nothing to send.
bool Ecf_CorrigirEstado(TForm* pForm, bool pConferir)
{
    if (Ecf_ModeloDeBibliotecaRemovida())
        return true;
    Comando([] { Impressora().CorrigeEstadoErro(true); });
    return !pConferir || Ecf_RetornoConferir(pForm, true, false, false);
}

bool Ecf_ModeloSuportado(TForm*)
{
    if (shell::vCfg_IF == 0) {
        core::Msg_Informacao("DLL foi removida em 27/04/2020", core::cCaixaPadrao);
        return false;
    }
    if (shell::vCfg_IF == 2) {
        core::Msg_Informacao(kEcf_RemovidaIf2, core::cCaixaPadrao);
        return false;
    }
    return true;
}

// Gives the component name for the configured model number. Numbers 1 and 2 share a name, and an
// unknown number gives a text that says none is selected, not an empty one.
void Ecf_ModeloComponente(std::string& pNome)
{
    switch (shell::vCfg_IF) {
    case 0: pNome = "Bematech"; break;
    case 1:
    case 2: pNome = "Daruma"; break;
    case 3: pNome = "Epson"; break;
    case 4: pNome = "Sweda"; break;
    case 5: pNome = "SwedaSTX"; break;
    case 6: {
        // Model 6 covers more than one make, so the name depends on the model text. The installed
        // one is preferred, and the printer is asked only when that is blank. If the reading fails
        // too, the text stays blank and the last choice of the line below applies.
        std::string modelo = Trim(MODELO_ECF);
        if (modelo.empty()) {
            Ecf_Modelo(true);
            modelo = Trim(vEcf_Modelo);
        }
        pNome = modelo == "BEMATECH" || modelo == "MP4200TH" ? "Bematech" : "EscECF";
        break;
    }
    case 7: pNome = "FiscNET"; break;
    default: pNome = "Não selecionado";
    }
}

// ---- identity and checks

int Ecf_Modelo(bool pMostrarMsg)
{
    if (!Fiscal_PafEcfHomologado() && !Trim(vEcf_Modelo).empty())
        return 1;
    // The field is filled with blanks and stays so if the reading fails, which is why the callers
    // test it with Trim. The width depends on the configured model.
    vEcf_Modelo = std::string(shell::vCfg_IF == 2 ? 20 : 10, ' ');
    if (shell::vCfg_POSSUI_IF != "S")
        return 1;
    if (shell::vCfg_IF == 0) {
        Ecf_ModeloRemovido(false, false);
        vEcf_Modelo.clear();
        if (pMostrarMsg)
            core::Msg_Erro("Não foi possível recuperar o modelo da impressora fiscal,\r\nerro de comunicação!",
                           core::cCaixaPadrao);
        return 1;
    }
    std::string marca, submodelo;
    // The make is asked first, and the submodel only for the two makes whose name is built from
    // it. Both questions run as one command, so a refusal of either gives a single code.
    const int r = Comando([&] {
        marca = UpperCase(Impressora().ModeloStr());
        if (marca == "BEMATECH" || marca == "DARUMA")
            submodelo = Impressora().SubModeloECF();
    });
    if (r != 1)
        return r;
    // The submodel is reduced to letters and digits so that it can be compared with the installed
    // name: "MP-4000 TH FI" becomes "MP4000TH". The ending " FI" is listed before the blank,
    // because its own blank is part of what is searched for.
    if (marca == "BEMATECH")
        vEcf_Modelo = core::SubstituiLista(submodelo, {" FI", "-", " "}, "");
    else if (marca == "DARUMA")
        vEcf_Modelo = core::SubstituiLista(submodelo, {"-", " "}, "");
    else
        vEcf_Modelo = marca;
    return r;
}

// Compares the installed model with the one found. An installation without a model adopts the
// printer's, so the first successful reading passes and the later ones are held against it.
bool Ecf_ConferirModelo(bool pMostrarMsg)
{
    vEcf_Retorno = Ecf_Modelo(pMostrarMsg);
    if (Trim(MODELO_ECF).empty())
        MODELO_ECF = vEcf_Modelo;
    // The second condition matters when the reading failed: both texts may then be the same
    // blanks, and equality alone would accept a printer that did not answer.
    if (MODELO_ECF == vEcf_Modelo && !Trim(vEcf_Modelo).empty())
        return true;
    if (pMostrarMsg && !Trim(vEcf_Modelo).empty())
        core::Msg_Erro("O modelo informado na instalação " + Aspas(MODELO_ECF) +
                           "\r\nnão confere com a impressora encontrada " + Aspas(vEcf_Modelo) + "!\r\n\r\n" +
                           kEcf_FavorInformar,
                       core::cCaixaPadrao);
    return false;
}

// Reads the serial number, reusing an earlier one outside the homologation mode. The old value is
// emptied first, so after a failure the number is empty and Ecf_ConferirNumSerie reports lost
// communication instead of a mismatch.
int Ecf_NumSerie(bool)
{
    if (!Fiscal_PafEcfHomologado() && !Trim(vEcf_NumSerie).empty())
        return 1;
    vEcf_NumSerie.clear();
    std::string serie;
    const int r = Comando([&] { serie = Impressora().NumSerie(); });
    // The text "BE10" is taken out before the number is kept, so the comparison with NUMSERIE_ECF
    // and the file names use the shortened number.
    vEcf_NumSerie = Trim(core::SubstituiTexto(serie, "BE10", ""));
    return r;
}

bool Ecf_ConferirNumSerie(bool pMostrarMsg)
{
    vEcf_Retorno = Ecf_NumSerie(pMostrarMsg);
    // As with the model, an empty installed number takes the printer's. NUMSERIE_ECF also goes
    // into the names of the memory files, so this check should come before they are made.
    if (Trim(NUMSERIE_ECF).empty())
        NUMSERIE_ECF = vEcf_NumSerie;
    if (NUMSERIE_ECF == vEcf_NumSerie && !vEcf_NumSerie.empty())
        return true;
    if (pMostrarMsg) {
        if (vEcf_NumSerie.empty())
            core::Msg_Erro(kEcf_SerieSemComunicacao, core::cCaixaPadrao);
        else
            core::Msg_Erro("O número de série informado na instalação " + Aspas(NUMSERIE_ECF) +
                               "\r\nnão confere com a impressora encontrada " + Aspas(vEcf_NumSerie) + "!\r\n\r\n" +
                               kEcf_FavorInformar,
                           core::cCaixaPadrao);
    }
    return false;
}

// Reads the printer's grand total into vEcf_GT as 18 digits of cents: 1234.56 becomes 123456 and
// then "000000000000123456". Rounding before the conversion avoids losing a cent to the binary
// form of the double.
int Ecf_GrandeTotal()
{
    vEcf_GT.clear();
    double gt = 0;
    bool lido = false;
    const int r = Comando([&] {
        gt = Impressora().GrandeTotal();
        // Set only after the printer has returned, so a reading that was broken off leaves vEcf_GT
        // empty and not a row of zeros, which would look like a real total of 0.
        lido = true;
    });
    if (lido)
        vEcf_GT = core::IntParaStrZeros(std::llround(gt * 100), 18);
    return r;
}

bool Ecf_ConferirGT(bool pMostrarMsg)
{
    vEcf_Retorno = Ecf_GrandeTotal();
    // Without the simplified sales screen the installed total follows the printer: the check never bites.
    if (Trim(GT_ECF).empty() || !shell::vPar_Venda_HabilitarTelaSimplificada)
        GT_ECF = vEcf_GT;
    // A comparison of text: both sides need the same 18 digits, leading zeros included.
    if (GT_ECF == vEcf_GT)
        return true;
    if (pMostrarMsg) {
        if (vEcf_GT.empty()) {
            core::Msg_Erro(kEcf_SerieSemComunicacao, core::cCaixaPadrao);
        } else {
            // Turns the cents back into an amount for the message, padded to 18 places so that the
            // two totals line up: "000000000000123456" is shown as 1234.56 in the program's number
            // format.
            const auto valor = [](const std::string& pCentavos) {
                const double v = double(StrToInt64Def(Trim(pCentavos), 0)) / 100;
                return core::CompletaEspacosEsquerda(core::FormataFloatCasas(2, v, true), 18);
            };
            core::Msg_Erro("   O Grande Total(GT) esperado é de " + Aspas(valor(GT_ECF)) +
                               "\r\nnão confere com valor da impressora " + Aspas(valor(vEcf_GT)) + "!\r\n\r\n" +
                               kEcf_FavorInformar,
                           core::cCaixaPadrao);
        }
    }
    return false;
}

int Ecf_NumEcf()
{
    std::string numero;
    const int r = Comando([&] { numero = Impressora().NumECF(); });
    if (r == 1)
        vEcf_NumEcf = numero;
    return r;
}

// Reads the store's CNPJ and state registration without punctuation. Both are asked in one command
// and stored only when it succeeded, so a failure keeps the earlier pair together.
int Ecf_CnpjIe()
{
    std::string cnpj, ie;
    const int r = Comando([&] {
        cnpj = Impressora().CNPJ();
        ie = Impressora().IE();
    });
    if (r != 1)
        return r;
    vEcf_Cnpj = Trim(core::SubstituiLista(cnpj, {".", "/", "-", " "}, ""));
    vEcf_IE = Trim(core::SubstituiLista(ie, {".", "/", "\\", "-", " "}, ""));
    // A printer without a state registration gets "-", so that an empty text continues to mean not
    // read.
    if (vEcf_IE.empty())
        vEcf_IE = "-";
    return r;
}

int Ecf_NumVersao()
{
    std::string versao;
    const int r = Comando([&] { versao = Impressora().NumVersao(); });
    if (r == 1)
        vEcf_NumVersao = versao;
    return r;
}

// Splits the printer's clock into a date and a time. A zero answer is not stored, so the last
// values stay in place.
int Ecf_DataHora()
{
    TDateTime agora = 0;
    const int r = Comando([&] { agora = Impressora().DataHora(); });
    if (r == 1 && agora != 0) {
        vEcf_Data = core::Data_SoData(agora);
        vEcf_Hora = core::Data_SoHora(agora);
    }
    return r;
}

// Compares only the dates of the printer and the computer; a difference in hours passes. False
// therefore means either an unreadable clock, already reported, or two different days.
bool Ecf_ConferirData(TForm* pForm, bool pMostrarMsg)
{
    if (Ecf_DataHora() != 1) {
        Ecf_RetornoTexto(pForm, true);
        return false;
    }
    // The computer's date is taken again right after the printer's, so that both belong to the
    // same moment even if the program has been open since the day before.
    core::DataComputador_Guardar();
    if (vEcf_Data == core::Data_SoData(core::vDataComputador))
        return true;
    // 0 is neither success nor one of the error codes, so a caller that looks only at vEcf_Retorno
    // still sees that the check did not pass.
    vEcf_Retorno = 0;
    if (pMostrarMsg)
        core::Msg_ErroForm(pForm,
                           "Data do sistema " + core::Data_Texto(shell::vDataHoje) + "\r\nData da impressora " +
                               core::Data_Texto(vEcf_Data) +
                               "\r\n\r\nAs datas do sistema e da impressora estão diferentes!",
                           core::cCaixaPadrao);
    return false;
}

// Finds the day the printer is working on. When it gives no day, the printer's own date takes its
// place, so that before the first sale the movement day equals today and no reduction seems
// pending.
int Ecf_DataMovimento(TForm* pForm, bool)
{
    if (shell::vCfg_IF == 2)
        vEcf_DataMovimento = EncodeDate(1999, 1, 1);
    TDateTime movimento = 0;
    const int r = Comando([&] { movimento = Impressora().DataMovimento(); });
    // A removed model never reports a day read.
    if (Ecf_ModeloDeBibliotecaRemovida())
        return r;
    vEcf_DataMovimento = core::Data_SoData(movimento);
    // An empty TDateTime lies about a century before this limit, so anything up to it is read as
    // no day open. Such a day goes on to the fallback below.
    if (vEcf_DataMovimento > EncodeDate(1999, 12, 30))
        return r;
    // No day open: the printer's date, unless a coupon is open.
    if (!Ecf_CupomFiscalAberto(pForm) && Ecf_DataHora() == 1)
        vEcf_DataMovimento = vEcf_Data;
    // Asking about the coupon and the clock has changed the shared code, so it is set again to
    // agree with the 1 returned.
    vEcf_Retorno = 1;
    return 1;
}

int Ecf_DataHoraUltimaZ()
{
    TDateTime ultima = 0;
    const int r = Comando([&] { ultima = Impressora().DataHoraUltimaReducaoZ(); });
    if (r == 1) {
        vEcf_DataUltimaZ = core::Data_SoData(ultima);
        vEcf_HoraUltimaZ = core::Data_SoHora(ultima);
    }
    return r;
}

// Collects the data of the last Z reduction: the totals, the date and time, and the rates. It
// empties the old values first, so a failure on the way cannot leave the figures of an earlier Z.
// On success it also writes a text file with them.
int Ecf_DadosUltimaReducao(TForm* pForm)
{
    vEcf_UltimaZ_DataMovimento = 0;
    vEcf_UltimaZ_CRZ.clear();
    vEcf_UltimaZ_COO.clear();
    vEcf_UltimaZ_CRO.clear();
    vEcf_UltimaZ_VendaBruta = vEcf_UltimaZ_GTFinal = Currency();
    vEcf_UltimaZ_Totalizadores = TEcf_Totalizadores();
    TDadosReducaoZ dados;
    // The result is held in a local, because the two readings that follow are commands of their
    // own and reset the result state. The vEcf_UltimaZ_ fields are filled only once all three have
    // succeeded.
    int r = Comando([&] { dados = Impressora().DadosUltimaReducaoZ(); });
    if (r != 1 || !Ecf_RetornoConferir(pForm, true, false, true))
        return r;
    r = Ecf_DataHoraUltimaZ();
    if (r != 1)
        return r;
    // The rates must be read before the entries are named below, since the reduction brings totals
    // by position only.
    r = Ecf_Aliquotas();
    if (r != 1)
        return r;
    TEcf_Totalizadores& t = vEcf_UltimaZ_Totalizadores;
    // The printer's rates name the entries; the reduction's rate totals fill them by position.
    for (int i = 0; i < cEcf_UltimaZ_MaxTotalizadores; ++i)
        if (!vEcf_Aliquotas[i].empty())
            t.Itens[i].Codigo = vEcf_Aliquotas[i];
    // Totals are kept as text in cents, 12.34 as "1234", without padding. Entries beyond the
    // table's size are dropped, and Quantidade below is cut to the same limit.
    for (size_t i = 0; i < dados.ICMS.size() && i < size_t(cEcf_UltimaZ_MaxTotalizadores); ++i)
        t.Itens[i].Valor = IntToStr(std::llround(dados.ICMS[i].Total * 100));
    t.Quantidade = int(std::min(dados.ICMS.size(), size_t(cEcf_UltimaZ_MaxTotalizadores)));
    vEcf_UltimaZ_DataMovimento = core::Data_SoData(dados.DataMovimento);
    vEcf_UltimaZ_CRZ = core::IntParaStrZeros(dados.CRZ, 4);
    vEcf_UltimaZ_COO = core::IntParaStrZeros(dados.COO, 6);
    vEcf_UltimaZ_CRO = core::IntParaStrZeros(dados.CRO, 4);
    // The printer's data of its last Z carry the day's gross sales and the final grand total.
    vEcf_UltimaZ_VendaBruta = Currency::DeDouble(dados.VendaBruta);
    vEcf_UltimaZ_GTFinal = Currency::DeDouble(dados.GrandeTotal);
    const THoraPartes h = DecodeTime(vEcf_HoraUltimaZ);
    std::string texto = "Data do movimento: " + core::Data_Texto(vEcf_UltimaZ_DataMovimento) + "\r\n" +
                        "Data Redução Z ..: " + core::Data_Texto(vEcf_DataUltimaZ) + "\r\n" +
                        "Hora Redução Z ..: " + core::IntParaStrZeros(h.hora, 2) + ":" +
                        core::IntParaStrZeros(h.minuto, 2) + "\r\n" + "CRZ .............: " + vEcf_UltimaZ_CRZ +
                        "\r\n" + "COO .............: " + vEcf_UltimaZ_COO + "\r\n" +
                        "CRO .............: " + vEcf_UltimaZ_CRO + "\r\n" +
                        "Venda B. Diaria..: " + core::FormataCurrCasas(2, vEcf_UltimaZ_VendaBruta, true) + "\r\n" +
                        "GT Fin...........: " + core::FormataCurrCasas(2, vEcf_UltimaZ_GTFinal, true) + "\r\n";
    for (const TEcf_Totalizador& i : t.Itens)
        texto += i.Codigo + " " + i.Valor + "\r\n";
    core::Pasta_Criar(kEcf_PastaMervan, true, false, 5);
    // The text is converted from UTF-8 to code page 1252 before writing, so the accents of
    // "Redução" take one byte each.
    core::Arquivo_GravarInteiro(kEcf_ArqDadosUltimaReducao, Utf8ParaCp1252(texto));
    return r;
}

// Reads the day's gross sales as 18 digits of cents. Unlike the other single readings, it shows
// the printer's error itself, so a caller need not report it again.
int Ecf_VendaBruta(TForm* pForm)
{
    vEcf_VendaBruta.clear();
    double venda = 0;
    const int r = Comando([&] { venda = Impressora().VendaBruta(); });
    if (r != 1) {
        Ecf_RetornoTexto(pForm, true);
        return r;
    }
    vEcf_VendaBruta = core::IntParaStrZeros(std::llround(venda * 100), 18);
    return r;
}

// The answer is turned round: true means that something stops the work, false that the printer may
// be used. The checks run in order and stop at the first one that fails, so the user sees one
// message and not four.
bool PafEcf_VerificarEcf(TForm* pForm, bool pIdentificar, bool pMostrarMsg)
{
    if (Trim(NR_LAUDO).empty()) {
        core::Msg_Erro("Existe inconsistencias no arquivo auxiliar de configuração!", core::cCaixaPadrao);
        return true;
    }
    PafEcf_ArqRegistroLer(false, PafEcf_Pasta() + cPafEcf_ArqRegistroNome);
    if (!Ecf_ConferirModelo(pMostrarMsg) || !Ecf_ConferirNumSerie(pMostrarMsg) || !Ecf_ConferirGT(pMostrarMsg) ||
        !Ecf_ConferirData(pForm, pMostrarMsg))
        return true;
    if (!Fiscal_PafEcfHomologado())
        return false;
    if (shell::vCfg_POSSUI_IF == "S")
        core::Msg_Informacao(kEcf_RemovidaIf0, core::cCaixaPadrao);
    if (!AcEcfDia_ReducaoZ(pForm) || !pIdentificar)
        return false;
    // Ecf_Identificar answers true for success, so it is negated to fit this method's meaning.
    return !Ecf_Identificar(pForm, true);
}

// Tells whether the printer's current date has already had its reduction. A failed reading is
// reported and answers false, so false alone does not prove that a Z may still be made.
bool Ecf_ReducaoZJaEmitida(TForm* pForm, bool pMostrarMsg)
{
    if (shell::vCfg_POSSUI_IF != "S")
        return false;
    if (Ecf_DataMovimento(pForm, false) != 1) {
        Ecf_RetornoTexto(pForm, true);
        return false;
    }
    // The day closed by the printer's last Z against the printer's date, both read now: the answer follows the
    // printer, also after a restart or a day passed.
    if (Ecf_DataHora() != 1 || Ecf_DadosUltimaReducao(pForm) != 1) {
        Ecf_RetornoTexto(pForm, true);
        return false;
    }
    // The movement day of the last Z is compared, not the day it was printed. A Z for day 10
    // printed on day 11 at 01:00 closes day 10, so on day 11 the answer is still no.
    if (vEcf_UltimaZ_DataMovimento != vEcf_Data)
        return false;
    if (pMostrarMsg)
        core::Msg_InformacaoForm(pForm, "Já foi emitida a redução para o dia " + Aspas(core::Data_Texto(vEcf_Data)) + "!",
                                 core::cCaixaPadrao);
    return true;
}

// Tells whether an earlier day was left without its Z. Refusing to retry an unreadable printer
// also answers true, so that sales do not go on without knowing.
bool Ecf_ReducaoZPendente(TForm* pForm, bool pMostrarMsg)
{
    for (;;) {
        // Each reading is made only if the one before it gave 1, so r keeps the first failure. It
        // is copied to vEcf_Retorno for the check that follows.
        int r = Ecf_DataMovimento(pForm, false);
        if (r == 1)
            r = Ecf_DataHora();
        if (r == 1)
            r = Ecf_DataHoraUltimaZ();
        vEcf_Retorno = r;
        if (Ecf_RetornoConferir(pForm, false, Fiscal_PafEcfHomologado() || Fiscal_HomologacaoTEF(), true))
            break;
        if (!core::Msg_ConfirmacaoJanela(pForm, vEcf_UltimoErro + "\r\nTenta novamente?", core::cCaixaMedia))
            return true;
    }
    const TDateTime m = vEcf_DataMovimento, z = vEcf_DataUltimaZ, p = vEcf_Data;
    // Three ways of having nothing pending: the last Z was made on the movement day, it was made
    // on the printer's date, or the day is still in course. With movement 10 and last Z on day 9,
    // day 11 at 01:30 passes, while day 11 at 09:00 is pending.
    if (m == z || z == p || DiaEmCurso(m, p, vEcf_Hora))
        return false;
    if (pMostrarMsg)
        core::Msg_ErroForm(pForm,
                           "Não foi emitida a " + Aspas("Redução Z") + " do dia " + core::Data_Texto(m) +
                               "\r\nÉ necessário emitir a redução pendente!",
                           core::cCaixaPadrao);
    return true;
}

// Tells whether the open movement is the one of the present day, with the same tolerance until two
// o'clock. A failed date check, already reported, answers true, while an unreadable movement day
// answers false.
bool Ecf_ReducaoZDoDia(TForm* pForm)
{
    if (!Ecf_ConferirData(pForm, true))
        return true;
    if (Ecf_DataMovimento(pForm, false) != 1) {
        Ecf_RetornoTexto(pForm, true);
        return false;
    }
    return DiaEmCurso(vEcf_DataMovimento, vEcf_Data, vEcf_Hora);
}

// ---- readings, the Z reduction and the memory files

std::array<std::string, cEcf_UltimaZ_MaxTotalizadores> vEcf_Aliquotas;

namespace {

constexpr const char* kEcf_ArqMfdNaoSuportado = "1- Função ECF_ArqMFD";
// The position is the type number the callers pass, and ArquivoMF casts the same number to
// TFinalidadeMFD. Changing the order here would put one type's name on another type's file.
const char* const kEcf_TiposArquivoMF[] = {"MF", "MFD", "TDM", "RZ"};

std::string EcfDois(int v)
{
    return core::IntParaStrZeros(v, 2);
}

// "dd/mm/yyyy"
std::string DataBarras(TDateTime d)
{
    return core::Data_Texto(d);
}

// The result files' folder: the program's own in the homologation mode, else pPasta; with its final backslash.
std::string PastaDoResultado(const std::string& pPasta)
{
    // The program's folder is returned as it is; only the other one is created first, so a name
    // built on it can be written to at once.
    if (Fiscal_PafEcfHomologado())
        return core::Atualizacao_PastaPrograma();
    core::Pasta_Criar(pPasta, true, false, 5);
    return pPasta + "\\";
}

// Keeps the file's name but places it in the temporary folder. Both kinds of slash are looked for,
// so a path written either way loses its folders.
std::string ArquivoTemporario(const std::string& pArquivo)
{
    std::string nome = pArquivo;
    const size_t barra = nome.find_last_of("\\/");
    if (barra != std::string::npos)
        nome.erase(0, barra + 1);
    return core::Pasta_LogTemp() + nome;
}

std::string ArquivoCriadoTexto(const std::string& pArquivo)
{
    return "O arquivo \r\n" + Aspas(pArquivo) + "\r\n foi criado com sucesso!";
}

// The file made: with pAbrir the question to open it in the text viewer, else the information.
void ArquivoCriadoInformar(TForm* pForm, const std::string& pArquivo, bool pAbrir)
{
    if (!pAbrir) {
        core::Msg_InformacaoForm(pForm, ArquivoCriadoTexto(pArquivo), core::cCaixaPadrao);
        return;
    }
    if (core::Msg_Confirmacao(pForm, ArquivoCriadoTexto(pArquivo) + "\r\nDeseja Abri-lo no bloco de notas?",
                              core::cCaixaMedia))
        core::Windows_AbrirUrl(QUrl::fromLocalFile(QString::fromStdString(CaminhoReal(pArquivo))).toString().toStdString());
}

// A date given as "ddmmyyyy"; 0 when it is none.
TDateTime DataDoNome(const std::string& pData)
{
    const std::string d = Trim(pData);
    const int dia = d.size() == 8 ? StrToIntDef(d.substr(0, 2), 0) : 0, mes = StrToIntDef(d.substr(2, 2), 0),
              ano = StrToIntDef(d.substr(4), 0);
    // Reads back what Ecf_DataNome writes: "0503" and a year give day 5 of month 3. Day 31 of
    // month 2 is refused and gives 0.
    return IsValidDate(ano, mes, dia) ? EncodeDate(ano, mes, dia) : 0;
}

// The fiscal-memory reading's file: LMFC in the Ato COTEPE 17/04 layout in the homologation mode, else mirrors.
int LmfArquivo(TForm* pForm, const std::string& pTipo, bool pAbrir, const TFaixaFiscal& pFaixa,
               const std::string& pInicial, const std::string& pFinal)
{
    // The model is read before the command, as the later steps rely on a printer that has been
    // identified; its code is not tested here.
    Ecf_Modelo(true);
    core::TCursorEspera cursor;
    // The file goes straight to its final place, without the temporary copy that ArquivoMF uses.
    const std::string arquivo = Ecf_LMFArquivoNome(pTipo, pInicial, pFinal);
    const bool completa = pTipo == "c";
    const int r = Comando([&] {
        if (!completa)
            Impressora().PafMF_LMFS_Espelho(pFaixa, arquivo);
        else if (Fiscal_PafEcfHomologado())
            Impressora().PafMF_LMFC_Cotepe1704(pFaixa, arquivo);
        else
            Impressora().PafMF_LMFC_Espelho(pFaixa, arquivo);
    });
    if (r != 1)
        return r;
    // A command that answered 1 but left no file ends without a message. The caller sees only the
    // code.
    if (FileExists(arquivo))
        ArquivoCriadoInformar(pForm, arquivo, pAbrir);
    return r;
}

// Both deleted first (insisting); false when one stays.
bool ArquivosApagar(const std::string& pArquivo, const std::string& pTemporario)
{
    // The second file is not tried when the first one stays, as the answer is false already.
    return core::Arquivo_Apagar(pArquivo, true) && core::Arquivo_Apagar(pTemporario, true);
}

// Closes the wait window whichever way the method is left, by a return or by an exception.
struct TAguardeFechar {
    ~TAguardeFechar() { core::Aguarde_Exibir(false); }
};

// Makes a file of the memory for the types 0 to 3: the printer writes it in the temporary folder,
// it is signed there, and only then copied to its final name. False means that the final file was
// not made by this call.
bool ArquivoMF(TForm* pForm, int pTipo, bool pAbrir, bool pEmail, const TFaixaFiscal& pFaixa,
               const std::string& pInicial, const std::string& pFinal, const std::string& pAssunto)
{
    core::TCursorEspera cursor;
    vEcf_Retorno = Ecf_Modelo(true);
    const bool porCoo = pFaixa.Tipo == TFaixaFiscal::Coo;
    const std::string arquivo = Ecf_ArquivoMFNome(pTipo, porCoo, pInicial, pFinal);
    const std::string temporario = ArquivoTemporario(arquivo);
    // Old copies go first, because the test for the temporary file further down is what shows that
    // the printer wrote one. A leftover of the same name would pass for a new result.
    if (!ArquivosApagar(arquivo, temporario))
        return false;
    TAguardeFechar aguarde;
    core::Aguarde_Exibir(true, "Gerando Arq. " + Ecf_ArquivoMFTipoNome(pTipo));
    if (pTipo < 0 || pTipo > 3) {
        core::Msg_InformacaoForm(pForm, std::string(kEcf_ArqMfdNaoSuportado) + "\r\n" + vEcf_MsgFuncaoNaoSuportada,
                                 core::cCaixaPadrao);
        return false;
    }
    Ecf_RetornoLimpar();
    // A refusal that left the code at 1, such as an open coupon noted only in ST1, is not dropped
    // here but goes on to the check below, which can show it to the user.
    if (!Ecf_Guardado([&] { Impressora().ArquivoMFD_DLL(pFaixa, temporario, TFinalidadeMFD(pTipo)); }) &&
        vEcf_Retorno != 1)
        return false;
    if (!Ecf_RetornoConferir(pForm, true, false, true))
        return false;
    if (!FileExists(temporario))
        return false;
    // Signing comes before the copy, so an unsigned file does not reach the result folder. If
    // either step fails the temporary file remains and nothing is announced.
    if (!core::ArquivoTexto_AssinarEad(temporario) || !core::Arquivo_Copiar(temporario, arquivo))
        return false;
    if (pEmail) {
        core::Aguarde_Exibir(true, "Enviando Email");
        TIBCQuery q(shell::DMMaster->IBServer);
        // The outcome of the e-mail does not change the answer, since the file itself is already
        // in place.
        ArquivoFiscal_EnviarEmailContador(pForm, q, pAssunto, arquivo, false, "");
    }
    // The wait window has to go before the question about opening the file, which would otherwise
    // share the screen with it.
    core::Aguarde_Exibir(false);
    ArquivoCriadoInformar(pForm, arquivo, pAbrir);
    return true;
}

} // namespace

std::string Ecf_ArquivoMFTipoNome(int pTipo)
{
    if (pTipo >= 0 && pTipo <= 3)
        return kEcf_TiposArquivoMF[pTipo];
    // Type 4 has a name but no way to be made: ArquivoMF refuses it. Other numbers give an empty
    // name.
    return pTipo == 4 ? "RFD" : "";
}

// The date as eight digits for file names: day 5 of month 3 gives "0503" followed by the four
// digits of the year.
std::string Ecf_DataNome(TDateTime pData)
{
    const TDataPartes d = DecodeDate(pData);
    return EcfDois(d.dia) + EcfDois(d.mes) + core::IntParaStrZeros(d.ano, 4);
}

// The name holds the serial number and both limits, so readings of other ranges or printers do not
// overwrite each other. The same range asked again gives the same name.
std::string Ecf_LMFArquivoNome(const std::string& pTipo, const std::string& pInicial, const std::string& pFinal)
{
    return PastaDoResultado(Ecf_PastaFiscal(0)) + (pTipo == "c" ? "LMFC" : "LMFS") + NUMSERIE_ECF + "_" + pInicial +
           "_" + pFinal + ".txt";
}

std::string Ecf_EspelhoMFDNome(const std::string& pInicial, const std::string& pFinal)
{
    return PastaDoResultado(Ecf_PastaFiscal(2)) + "EspelhodaMFD-PAF_" + NUMSERIE_ECF + "_" + pInicial + "_" + pFinal +
           ".txt";
}

std::string Ecf_ArquivoMFNome(int pTipo, bool pPorCoo, const std::string& pInicial, const std::string& pFinal)
{
    // A range by COO goes to the same folder as type 1, whatever its type; only the other types
    // chosen by date go to the second folder.
    const std::string pasta = PastaDoResultado(pPorCoo || pTipo == 1 ? Ecf_PastaFiscal(2) : Ecf_PastaFiscal(-1));
    return pasta + "Arq" + Ecf_ArquivoMFTipoNome(pTipo) + "-PAF_" + NUMSERIE_ECF + "_" + pInicial + "_" + pFinal +
           ".txt";
}

int Ecf_LeituraX()
{
    return Comando([] { Impressora().LeituraX(); });
}

// The reduction is stamped with the printer's own clock, read in the same command, and not with
// the computer's, which may differ.
int Ecf_ReducaoZ()
{
    return Comando([] {
        TImpressoraFiscal& f = Impressora();
        f.ReducaoZ(f.DataHora());
    });
}

// Keeps the registered rates as four digits of hundredths: 18 percent becomes "1800" and 7 percent
// "0700". The table is emptied first, so rates beyond the new list do not survive from an earlier
// reading.
int Ecf_Aliquotas()
{
    for (std::string& a : vEcf_Aliquotas)
        a.clear();
    std::vector<TAliquotaFiscal> aliquotas;
    const int r = Comando([&] { aliquotas = Impressora().CarregaAliquotas(); });
    if (r != 1)
        return r;
    for (size_t i = 0; i < aliquotas.size() && i < size_t(cEcf_UltimaZ_MaxTotalizadores); ++i)
        vEcf_Aliquotas[i] = core::IntParaStrZeros(std::llround(aliquotas[i].Aliquota * 100), 4);
    return r;
}

// The printing is done by a hook the program may install. Without it, or on a restaurant station,
// the answer is false, meaning no coupon was opened.
bool Ecf_PreVendaCupomImprimir(const std::string& pPedido, Currency pValor, TForm* pForm)
{
    if (shell::vCfg_IMPRESSORA_RESTAURANTE)
        return false;
    return vFiscalGanchos.PreVendaCupomImprimir && vFiscalGanchos.PreVendaCupomImprimir(pForm, pPedido, pValor);
}

// Closes a presale left open: it is turned into an ordinary sale, its coupon is printed, and that
// coupon is cancelled at once. The answer tells whether a coupon was opened, not whether the whole
// went well.
bool Ecf_PreVendaCancelar(TForm* pForm, const std::string& pPedido)
{
    TIBCQuery& q = shell::DMMaster->executa;
    Currency valor;
    std::string tipo;
    if (core::Sql_Abrir(q, "select TIPO, BRUTO, DESCONTO from PEDI01 where PEDIDO = :PEDIDO", {{"PEDIDO", pPedido}}) &&
        !q.Eof()) {
        tipo = q.FieldByName("TIPO").AsString();
        // The coupon is issued for the net value, gross less discount. It is read before the
        // update and held in a local, as the query is closed before the transaction starts.
        valor = q.FieldByName("BRUTO").AsCurrency() - q.FieldByName("DESCONTO").AsCurrency();
    }
    q.Close();
    // Only a presale still of type B is converted; an order already converted skips the update and
    // goes on to the coupon.
    if (tipo == "B") {
        core::TTransacaoEscopo escopo(shell::DMMaster->IBCTransaction_Venda, core::Retendo);
        if (!escopo.Iniciada())
            return false;
        TIBCQuery& e = escopo.Query();
        // The note is cut to 40 characters where it is bound below, so a long program mode or
        // version does not break the update.
        const std::string obs = "Venda=Versão " + shell::vModoPrograma + ".Exc" + shell::vVersao;
        // Header, items and commit are chained, so the first failure leaves the method before any
        // coupon is printed. Items that came from an order marked "T5" return to type 5 and the
        // rest to type 1.
        if (!core::Sql_Executar(e, "update PEDI01 set TIPO = '1', OBSP2 = :OBSP2 where PEDIDO = :PEDIDO",
                                {{"OBSP2", obs.substr(0, 40)}, {"PEDIDO", pPedido}}, false, true) ||
            !core::Sql_Executar(e,
                                "update MOVI01 set TIPO = case when coalesce(PEDIDOORIGEM, '') = 'T5' then '5' "
                                "else '1' end where PEDIDO = :PEDIDO and TIPO = 'B'",
                                {{"PEDIDO", pPedido}}, false, true) ||
            !escopo.Confirmar())
            return false;
    }
    const bool aberto = Ecf_PreVendaCupomImprimir(pPedido, valor, pForm);
    // The database was confirmed before this point, so a failed cancellation does not bring the
    // presale back. Abort raises the silent exception and also ends the loop of
    // Ecf_PreVendasPendentesFinalizar.
    if (aberto && (!DmEcf || !DmEcf->DbEcfCupomFiscal_CancelaOUltimo(pForm, shell::DMMaster->executa, true,
                                                                      shell::vCodUsr,
                                                                      shell::DMMaster->IBCTransaction_Venda))) {
        core::Msg_ErroForm(pForm, "Ocorreu um erro durante o cancelamento da venda!", core::cCaixaPadrao);
        Abort();
    }
    return aberto;
}

bool Ecf_PreVendasPendentesFinalizar(TForm* pForm, TDateTime pData)
{
    // The orders are gathered and the query closed before the first cancellation, because
    // cancelling commits and changes the very TIPO the query selects by.
    std::vector<std::string> pedidos;
    {
        core::TCursorEspera cursor;
        TIBCQuery q(shell::DMMaster->IBServer);
        if (core::Sql_Abrir(q,
                            "select PEDIDO from PEDI01 where TIPO = 'B' and DATA <= :DATA and LOJA = :LOJA "
                            "order by DATA, PEDIDO",
                            {{"DATA", TValor::Data(core::Data_SoData(pData))}, {"LOJA", shell::vCfg_LOJA}}, true))
            for (; !q.Eof(); q.Next())
                pedidos.push_back(q.FieldByName("PEDIDO").AsString());
        q.Close();
    }
    // The individual answers are not looked at and the method returns true; a failed cancellation
    // shows itself as the exception raised by Ecf_PreVendaCancelar.
    for (const std::string& p : pedidos)
        Ecf_PreVendaCancelar(pForm, p);
    return true;
}

// "c" asks for the complete reading and any other type for the simplified one. A limit that is not
// a number counts as 0.
int Ecf_LMFImprimirPorCrz(const std::string& pCrzInicial, const std::string& pCrzFinal, const std::string& pTipo)
{
    Ecf_Modelo(true);
    const TFaixaFiscal f = TFaixaFiscal::PorCrz(StrToIntDef(Trim(pCrzInicial), 0), StrToIntDef(Trim(pCrzFinal), 0));
    return Comando([&] {
        if (pTipo == "c")
            Impressora().PafMF_LMFC_Impressao(f);
        else
            Impressora().PafMF_LMFS_Impressao(f);
    });
}

int Ecf_LMFImprimirPorData(const std::string& pTipo, TDateTime pDataInicial, TDateTime pDataFinal)
{
    Ecf_Modelo(true);
    const TFaixaFiscal f = TFaixaFiscal::PorDatas(pDataInicial, pDataFinal);
    return Comando([&] {
        if (pTipo == "c")
            Impressora().PafMF_LMFC_Impressao(f);
        else
            Impressora().PafMF_LMFS_Impressao(f);
    });
}

int Ecf_LMFArquivoPorCrz(TForm* pForm, const std::string& pCrzInicial, const std::string& pCrzFinal, bool pAbrir,
                         const std::string& pTipo)
{
    const TFaixaFiscal f = TFaixaFiscal::PorCrz(StrToIntDef(Trim(pCrzInicial), 0), StrToIntDef(Trim(pCrzFinal), 0));
    return LmfArquivo(pForm, pTipo, pAbrir, f, pCrzInicial, pCrzFinal);
}

int Ecf_LMFArquivoPorData(TForm* pForm, const std::string& pTipo, bool pAbrir, TDateTime pDataInicial,
                          TDateTime pDataFinal)
{
    return LmfArquivo(pForm, pTipo, pAbrir, TFaixaFiscal::PorDatas(pDataInicial, pDataFinal),
                      Ecf_DataNome(pDataInicial), Ecf_DataNome(pDataFinal));
}

// Makes the mirror of the detail memory, by dates when pTipo is "d" and by COO otherwise. The
// limits arrive as text, since they also go into the file's name; dates are expected as eight
// digits.
int Ecf_EspelhoMFD(TForm* pForm, const std::string& pTipo, const std::string& pInicial, const std::string& pFinal)
{
    TAguardeFechar aguarde;
    core::Aguarde_Exibir(true, "Gerando Espelho MFD");
    Ecf_Modelo(true);
    const std::string arquivo = Ecf_EspelhoMFDNome(pInicial, pFinal);
    const std::string temporario = ArquivoTemporario(arquivo);
    if (!ArquivosApagar(arquivo, temporario))
        return vEcf_Retorno;
    core::Aguarde_Exibir(true, "Gerando Espelho MFD [" + pInicial + " até " + pFinal + "]");
    const TFaixaFiscal f = pTipo == "d" ? TFaixaFiscal::PorDatas(DataDoNome(pInicial), DataDoNome(pFinal))
                                        : TFaixaFiscal::PorCoo(StrToIntDef(Trim(pInicial), 0),
                                                               StrToIntDef(Trim(pFinal), 0));
    const int r = Comando([&] { Impressora().EspelhoMFD_DLL(f, temporario); });
    // Success is announced only when the file exists and was copied. Otherwise the caller has just
    // the printer's code to go by.
    if (FileExists(temporario) && core::Arquivo_Copiar(temporario, arquivo)) {
        core::Aguarde_Exibir(false);
        core::Msg_InformacaoForm(pForm, ArquivoCriadoTexto(arquivo), core::cCaixaPadrao);
    }
    return r;
}

bool Ecf_ArquivoMFPorData(TForm* pForm, int pTipo, bool pAbrir, bool pEmail, TDateTime pDataInicial,
                          TDateTime pDataFinal)
{
    const std::string assunto = "Arquivo " + Ecf_ArquivoMFTipoNome(pTipo) + " - Data " +
                                Aspas(DataBarras(pDataInicial)) + " até " + Aspas(DataBarras(pDataFinal));
    return ArquivoMF(pForm, pTipo, pAbrir, pEmail, TFaixaFiscal::PorDatas(pDataInicial, pDataFinal),
                     Ecf_DataNome(pDataInicial), Ecf_DataNome(pDataFinal), assunto);
}

bool Ecf_ArquivoMFPorCoo(TForm* pForm, const std::string& pCooInicial, const std::string& pCooFinal, bool pAbrir,
                         bool pEmail, int pTipo)
{
    const std::string assunto = "Arquivo " + Ecf_ArquivoMFTipoNome(pTipo) + " - COO " + Aspas(pCooInicial) +
                                " até " + Aspas(pCooFinal);
    return ArquivoMF(pForm, pTipo, pAbrir, pEmail,
                     TFaixaFiscal::PorCoo(StrToIntDef(Trim(pCooInicial), 0), StrToIntDef(Trim(pCooFinal), 0)),
                     pCooInicial, pCooFinal, assunto);
}

// ---- status and counters

int Ecf_Status()
{
    // The answer about the paper is dropped on purpose of the question: it is sent to refresh the
    // result state, and the caller then judges vEcf_Retorno and ST1.
    return Comando([] { Impressora().PoucoPapel(); });
}

int Ecf_StatusPapel()
{
    return Ecf_Status();
}

// Gives the last coupon's number in six digits, 123 as "000123". When the reading fails the
// caller's text is left untouched, which Ecf_COO uses to keep its blanks.
int Ecf_NumCupom(std::string& pNumCupom)
{
    int coo = 0;
    bool lido = false;
    const int r = Comando([&] {
        coo = Impressora().NumCupom();
        lido = true;
    });
    if (lido)
        pNumCupom = core::IntParaStrZeros(coo, 6);
    return r;
}

int Ecf_COO()
{
    vEcf_COO = "      ";
    return Ecf_NumCupom(vEcf_COO);
}

// Reads the last number from the printer and adds one. Calling it twice does not add two, because
// each call starts from a new reading; but vEcf_COO now holds a number no coupon has yet.
int Ecf_ProximoCOO()
{
    const int r = Ecf_COO();
    if (r == 1)
        Proximo(vEcf_COO);
    return r;
}

int Ecf_CCF()
{
    std::string ccf;
    const int r = Comando([&] { ccf = Impressora().NumCCF(); });
    if (r == 1)
        vEcf_CCF = ccf;
    return r;
}

int Ecf_ProximoCCF()
{
    const int r = Ecf_CCF();
    if (r == 1)
        Proximo(vEcf_CCF);
    return r;
}

// The blanks are replaced only if the printer answers, so after a refusal the text is blank and
// not the number of an earlier receipt.
int Ecf_GNF()
{
    vEcf_GNF = "      ";
    return Comando([] { vEcf_GNF = Impressora().NumGNF(); });
}

int Ecf_ProximoGNF()
{
    const int r = Ecf_GNF();
    if (r == 1)
        Proximo(vEcf_GNF);
    return r;
}

int Ecf_GRG()
{
    vEcf_GRG = "      ";
    return Comando([] { vEcf_GRG = Impressora().NumGRG(); });
}

int Ecf_CDC()
{
    if (Ecf_ModeloDeBibliotecaRemovida())
        vEcf_CDC = "    ";
    return Comando([] { vEcf_CDC = Impressora().NumCDC(); });
}

int Ecf_NumUltimoItem(int& pItem)
{
    pItem = 0;
    return Comando([&] { pItem = Impressora().NumUltimoItem(); });
}

// Finds the order whose fiscal number is the printer's last COO. Outside the homologation mode the
// search is limited to the store and to today, so that the same number from another day does not
// match.
int Ecf_PedidoDoCoo(TIBCQuery& pQuery, bool pExigir)
{
    vEcf_PedidoDoCoo.clear();
    const int r = Ecf_COO();
    // Without a COO there is nothing to search for, so the reading's own code is returned, even
    // when pExigir is set.
    if (Trim(vEcf_COO).empty())
        return r;
    // In the homologation mode the order is the one linked to this printer's COO, of any date.
    const bool aberto =
        Fiscal_PafEcfHomologado()
            ? core::Sql_Abrir(pQuery,
                              "select p.PEDIDO from PEDI01 p join AC_ECF_PEDI01 a on a.PEDIDO = p.PEDIDO "
                              "where a.CODIGO_ECF = :CODIGO_ECF and p.NF = :NF and p.LOJA = :LOJA",
                              {{"CODIGO_ECF", vEcf_Codigo}, {"NF", vEcf_COO}, {"LOJA", shell::vCfg_LOJA}})
            : core::Sql_Abrir(pQuery, "select PEDIDO from PEDI01 where NF = :NF and LOJA = :LOJA and DATA = :DATA",
                              {{"NF", vEcf_COO},
                               {"LOJA", shell::vCfg_LOJA},
                               {"DATA", TValor::Data(core::Data_SoData(shell::vDataHoje))}});
    if (aberto) {
        if (!pQuery.Eof())
            vEcf_PedidoDoCoo = pQuery.FieldByName("PEDIDO").AsString();
        pQuery.Close();
    }
    // Lets the caller tell an order that was not found from a printer that did not answer; without
    // pExigir both can end with just an empty vEcf_PedidoDoCoo.
    if (pExigir && vEcf_PedidoDoCoo.empty())
        return cEcf_RetornoNaoEncontrado;
    return r;
}

// Opens a coupon, with the customer if a document is given. The first parameter is not used. Name
// and address are cut to 30 and 80 characters.
int Ecf_AbrirCupom(const std::string&, const std::string& pCpfCnpj, const std::string& pNome,
                   const std::string& pEndereco)
{
    const std::string documento = core::FormataCnpjCpf(pCpfCnpj);
    std::string nome = core::TextoCopia(pNome, 1, 30);
    std::string endereco = core::TextoCopia(pEndereco, 1, 80);
    // The clock is read before the opening and copied to the coupon's fields only after it, so a
    // coupon that was refused does not change the date and time of the last one.
    int r = Ecf_DataHora();
    if (r != 1)
        return r;
    // Name and address go only together with a document; without one the coupon is anonymous.
    if (Trim(documento).empty()) {
        nome.clear();
        endereco.clear();
    }
    r = Comando([&] { Impressora().AbreCupom(documento, nome, endereco); });
    if (r != 1)
        return r;
    vEcf_CupomData = vEcf_Data;
    vEcf_CupomHora = vEcf_Hora;
    return 1;
}

int Ecf_CancelarCupom()
{
    return Comando([] { Impressora().CancelaCupom(); });
}

int Ecf_VenderItem(const std::string& pCodigo, const std::string& pDescricao, const std::string& pAliquota,
                   double pQtdade, Currency pPrecoUnitario, Currency pDesconto, const std::string& pUnidade)
{
    // The grand total grows with the item: the next check adopts the printer's.
    PafEcf_ArqRegistroRecarregar();
    if (shell::vCfg_IF == 2 && shell::vCfg_IMPRESSORA_RESTAURANTE) {
        core::Msg_Erro("Função não programada para essa impressora!", core::cCaixaPadrao);
        vEcf_Retorno = -1;
        return -1;
    }
    // Digits beyond what the printer takes are dropped, never rounded up.
    const std::string quantidade = core::FormataFloatCasas(3, core::Trunca(pQtdade, 3));
    const std::string preco = core::FormataCurrCasas(2, core::TruncaCurr(pPrecoUnitario, 2));
    const std::string desconto = core::FormataCurrCasas(2, core::TruncaCurr(pDesconto, 2));
    return Comando([&] {
        Impressora().VendeItem(pCodigo, pDescricao, pAliquota, quantidade, preco, desconto, pUnidade);
    });
}

int Ecf_SubtotalizarCupom(const std::string& pTipo, Currency pValor)
{
    // One signed amount serves both cases: type D is a discount and goes negative, anything else
    // is a surcharge and stays positive.
    const Currency valor = pTipo == "D" ? -pValor : pValor;
    return Comando([&] { Impressora().SubtotalizaCupom(core::FormataCurrCasas(2, valor), ""); });
}

int Ecf_EfetuarPagamento(const std::string& pFormaPagamento, Currency pValor)
{
    if (Ecf_ModeloRemovido(true))
        return -1;
    std::string indice;
    bool vinculado = false;
    int retorno = 1;
    // The form's name is changed into the printer's index, along with whether it allows a linked
    // receipt. A form the printer lacks does not stop the payment here.
    const bool cadastrada = Ecf_FormaPgtoIndice(pFormaPagamento, indice, vinculado, retorno);
    const int r = Comando([&] {
        Impressora().EfetuaPagamento(indice, core::FormataCurrCasas(2, pValor), "", vinculado);
    });
    // The payment went through, but under a form not registered, so -24 is left for the caller to
    // report. A real failure of the command keeps its own code.
    if (r == 1 && !cadastrada)
        vEcf_Retorno = -24;
    return vEcf_Retorno;
}

int Ecf_FecharCupom(const std::string& pMensagem)
{
    TInfoRodapeCupom rodape;
    rodape.MD5 = Md5_TodosExe;
    // The store's index counts from 1, and 0 or less means not found; the state is then empty and
    // none of the three state programs is switched on.
    const int loja = estado::Loja_Indice(shell::vCfg_LOJA);
    const std::string uf = loja > 0 ? UpperCase(Trim(shell::vLoja01_UF[size_t(loja)])) : "";
    rodape.CupomMania = uf == "RJ";
    rodape.MinasLegal = uf == "MG";
    rodape.ParaibaLegal = uf == "PB";
    return Comando([&] {
        // The footer must be handed over before the closing, which prints it. As both are in one
        // command, a refused footer leaves the coupon open.
        Impressora().InfoRodapeCupom(rodape);
        Impressora().FechaCupom(pMensagem);
    });
}

// Tells whether a coupon is open by asking the printer if a new one could begin. False covers both
// no coupon and a state that could not be found out, so it should not be read as proof that the
// printer is free.
bool Ecf_CupomFiscalAberto(TForm* pForm)
{
    if (Ecf_ModeloRemovido(true))
        return false;
    for (;;) {
        Ecf_RetornoLimpar();
        Ecf_Guardado([] { Impressora().Estado(); });
        try {
            // This call reports through exceptions: returning means that a coupon could be opened.
            // It is run outside Ecf_Guardado, as the text of the refusal is needed here.
            Impressora().TestaPodeAbrirCupom();
        } catch (const EAbort&) {
            // An abort is passed on before the general handler below, which would otherwise take
            // it for an answer that no coupon is open.
            throw;
        } catch (const Exception& e) {
            return SameText(e.Message(), kImpressoraFiscal_CupomAberto);
        }
        if (Ecf_RetornoConferir(pForm, false, false, true) || !Ecf_TentarNovamente(pForm))
            return false;
    }
}

int Ecf_AbrirCupomVinculado(const std::string& pFormaPagamento, const std::string& pCOO, Currency pValor)
{
    if (Ecf_ModeloRemovido(true))
        return -1;
    std::string indice;
    bool vinculado = false;
    int retorno = 1;
    // Unlike in a payment, a form the printer does not know ends the matter here, and the receipt
    // is not opened. The state is cleared first, so that -24 stands without bits of an earlier
    // command.
    if (!Ecf_FormaPgtoIndice(pFormaPagamento, indice, vinculado, retorno)) {
        Ecf_RetornoLimpar();
        vEcf_Retorno = -24;
        return -24;
    }
    return Comando([&] { Impressora().AbreCupomVinculado(pCOO, indice, core::FormataCurrCasas(2, pValor)); });
}

int Ecf_LinhaCupomVinculado(const std::string& pLinha)
{
    // A printer line may not be empty, so a single blank stands for it. The same is done in the
    // other line methods.
    const std::string linha = pLinha.empty() ? " " : pLinha;
    return Comando([&] { Impressora().LinhaCupomVinculado(linha); });
}

int Ecf_FecharCupomVinculado()
{
    // The linked receipt is closed by the same printer call as the management report.
    return Comando([] { Impressora().FechaRelatorio(); });
}

int Ecf_FecharRelatorio()
{
    return Comando([] { Impressora().FechaRelatorio(); });
}

bool Ecf_EstornarCupomVinculado()
{
    if (Ecf_ModeloRemovido(false))
        return false;
    // Model 2 has no library left to reverse it with.
    if (shell::vCfg_IF == 2)
        return true;
    Comando([] { Impressora().EstornaCCD(); });
    return Ecf_RetornoConferir(nullptr, false, false, false);
}

int Ecf_AbrirRelatorioGerencial()
{
    std::string componente;
    Ecf_ModeloComponente(componente);
    // The index of the report in the printer's table: one component starts at 0, the others get 1.
    // The whole name is compared, so the longer name that begins alike also gets 1.
    const int indice = componente == "Sweda" ? 0 : 1;
    return Comando([&] { Impressora().AbreRelatorioGerencial(indice); });
}

int Ecf_LinhaRelatorioGerencial(const std::string& pLinha)
{
    const std::string linha = pLinha.empty() ? " " : pLinha;
    return Comando([&] { Impressora().LinhaRelatorioGerencial(linha, 1); });
}

namespace {

constexpr const char* kEcf_TipoComprovanteInvalido = "\"Tipo de Comprovante\" não programado, Verifique!";

bool TipoComprovanteRecusado(TForm* pForm)
{
    core::Msg_ErroForm(pForm, kEcf_TipoComprovanteInvalido, core::cCaixaPadrao);
    return false;
}

bool ComprovanteConferido(TForm* pForm)
{
    return Ecf_RetornoConferir(pForm, false, false, false);
}

} // namespace

// Opens a receipt of type 0, linked to a payment, or type 1, a management report, repeating as
// long as the user wishes. Lines and closing must be given the same type.
bool Ecf_ComprovanteAbrir(TForm* pForm, int pTipo, const std::string& pFormaPagamento, const std::string& pCOO,
                          Currency pValor)
{
    for (;;) {
        if (pTipo == 1) {
            Ecf_AbrirRelatorioGerencial();
        } else if (pTipo == 0) {
            // The linked receipt needs the payment form, the coupon it belongs to and a value
            // above zero. Asking again could not supply them, so this case leaves without a retry.
            if (Trim(pFormaPagamento).empty() || Trim(pCOO).empty() || pValor <= Currency()) {
                core::Msg_InformacaoForm(
                    pForm, "Não é possível abrir o \"CV\", parâmetros obrigatórios não preenchidos!",
                    core::cCaixaPadrao);
                return false;
            }
            Ecf_AbrirCupomVinculado(pFormaPagamento, pCOO, pValor);
        } else {
            return TipoComprovanteRecusado(pForm);
        }
        // The opening methods' codes are not used directly; the check reads the same result from
        // the shared state.
        if (ComprovanteConferido(pForm))
            return true;
        if (!Ecf_TentarNovamente(pForm))
            return false;
    }
}

bool Ecf_ComprovanteLinha(TForm* pForm, int pTipo, const std::string& pLinha)
{
    const std::string linha = pLinha.empty() ? " " : pLinha;
    if (pTipo == 0)
        Ecf_LinhaCupomVinculado(linha);
    else if (pTipo == 1)
        Ecf_LinhaRelatorioGerencial(linha);
    else
        return TipoComprovanteRecusado(pForm);
    return ComprovanteConferido(pForm);
}

// With pTentar false there is a single attempt and no question, which suits a caller that is
// already dealing with a failure.
bool Ecf_ComprovanteFechar(TForm* pForm, int pTipo, bool pTentar)
{
    for (;;) {
        if (pTipo == 0)
            Ecf_FecharCupomVinculado();
        else if (pTipo == 1)
            Ecf_FecharRelatorio();
        else
            return TipoComprovanteRecusado(pForm);
        if (ComprovanteConferido(pForm))
            return true;
        if (!pTentar || !Ecf_TentarNovamente(pForm))
            return false;
    }
}

// One blank followed by five line breaks, the gap fed between two copies so that they can be torn
// apart.
std::string Ecf_SeparacaoDeVias()
{
    std::string t = " ";
    for (int i = 0; i < 5; ++i)
        t += "\n\r";
    return t;
}

namespace {

// The text cut at each carriage return.
std::vector<std::string> PedacosDoTexto(const std::string& pTexto)
{
    std::vector<std::string> pedacos;
    size_t inicio = 0;
    for (size_t fim; (fim = pTexto.find('\r', inicio)) != std::string::npos; inicio = fim + 1)
        pedacos.push_back(pTexto.substr(inicio, fim - inicio));
    // The rest after the last carriage return is added even when empty, so a text without any
    // return gives one piece and an empty text gives one empty piece.
    pedacos.push_back(pTexto.substr(inicio));
    return pedacos;
}

bool LinhaEmBranco(const std::string& pLinha)
{
    return Trim(pLinha).empty();
}


enum class TRelatorioFim { Impresso, Falhou };

// One attempt at the whole report; pErro keeps the text of a failure.
TRelatorioFim RelatorioTentar(TForm* pForm, const std::vector<std::string>& pLinhas, int pCopias, std::string& pErro)
{
    pErro.clear();
    // Closes a report that an earlier attempt may have left open, as the printer would refuse a
    // second opening. The outcome does not matter, so the code is reset right after.
    Ecf_FecharRelatorio();
    vEcf_Retorno = 0;
    const int aberto = Ecf_AbrirRelatorioGerencial();
    if (!Ecf_RetornoConferir(pForm, false, false, true) || aberto != 1) {
        pErro = vEcf_UltimoErro;
        return TRelatorioFim::Falhou;
    }
    // Feeds the gap between copies and checks it. It keeps the error text for the caller, as pErro
    // is what the user will be shown.
    const auto separar = [&] {
        Ecf_LinhaRelatorioGerencial(Ecf_SeparacaoDeVias());
        if (Ecf_RetornoConferirTentar(pForm))
            return true;
        pErro = vEcf_UltimoErro;
        return false;
    };
    const std::string quebra = Ecf_QuebraDeLinha();
    for (int copia = 1; copia <= pCopias; ++copia) {
        // The gap goes between copies, so two copies get one gap and a single copy gets none.
        if (copia > 1 && !separar())
            return TRelatorioFim::Falhou;
        size_t i = 0;
        while (i < pLinhas.size()) {
            // The paper is looked at before each block, so a block never goes out onto no paper.
            if (vEcf_Retorno == 1 && (Ecf_StatusPapel() != 1 || !Ecf_RetornoConferir(pForm, false, false, false))) {
                pErro = vEcf_UltimoErro;
                return TRelatorioFim::Falhou;
            }
            // The copy's first block holds its first line and eight more; the others eight lines.
            std::string bloco;
            bool viaLoja = false;
            // Twenty lines with no blank ones and no store copy go out in blocks of 9, 8 and 3.
            // Sending blocks instead of single lines lowers the number of commands and of paper
            // checks.
            const size_t limite = (i == 0 ? 9 : 8);
            for (size_t n = 0; n < limite && i < pLinhas.size(); ++n) {
                bloco += (n == 0 ? "" : quebra) + pLinhas[i++];
                // The next line is looked at, so that the block ends just before the store's copy
                // begins and the gap can be fed between them.
                if (i < pLinhas.size() && Ecf_LinhaIniciaViaLoja(pLinhas, i)) {
                    viaLoja = true;
                    break;
                }
            }
            // Blank lines that follow are added to the same block, beyond its limit, so no block
            // starts with them. The line after them is looked at again, as the store's copy may
            // begin there.
            while (i < pLinhas.size() && LinhaEmBranco(pLinhas[i])) {
                bloco += quebra + pLinhas[i++];
                viaLoja = i < pLinhas.size() && Ecf_LinhaIniciaViaLoja(pLinhas, i);
            }
            Ecf_LinhaRelatorioGerencial(bloco);
            if (!Ecf_RetornoConferir(pForm, false, false, false)) {
                pErro = vEcf_UltimoErro;
                return TRelatorioFim::Falhou;
            }
            if (viaLoja && !separar())
                return TRelatorioFim::Falhou;
        }
    }
    // The closing is tried twice with a pause of 100 milliseconds, as the printer may still be
    // busy with the last block. Only then does the whole report count as failed.
    if (Ecf_FecharRelatorio() == 1)
        return TRelatorioFim::Impresso;
    Relogio::Atual().Dormir(100);
    if (Ecf_FecharRelatorio() == 1)
        return TRelatorioFim::Impresso;
    Ecf_RetornoConferir(pForm, false, false, false);
    pErro = vEcf_UltimoErro;
    return TRelatorioFim::Falhou;
}

} // namespace

// Recognises the first line of the store's copy in a card receipt, without regard to case.
// Asterisks are removed for the second marker, so "*** VIA LOJA ***" is found as well.
bool Ecf_LinhaIniciaViaLoja(const std::vector<std::string>& pLinhas, size_t i)
{
    if (i >= pLinhas.size())
        return false;
    const std::string linha = UpperCase(Trim(pLinhas[i]));
    if (core::ContemTexto(linha, "CUPOM DA LOJA") || core::ContemTexto(core::SubstituiTexto(linha, "*", ""), "VIA LOJA"))
        return true;
    // The third marker can also stand at the end of a copy, so it counts only when another line
    // with text follows it directly.
    return core::ContemTexto(linha, "(SITEF)") && i + 1 < pLinhas.size() && !LinhaEmBranco(pLinhas[i + 1]);
}

// Prints the report and, after a failure, asks whether to try again. Another try starts from the
// first line of the first copy, so paper already printed is repeated.
bool Ecf_RelatorioGerencialImprimir(TForm* pForm, const std::vector<std::string>& pLinhas, int pCopias)
{
    core::TCursorEspera espera;
    for (;;) {
        std::string erro;
        if (RelatorioTentar(pForm, pLinhas, pCopias, erro) == TRelatorioFim::Impresso)
            return true;
        const std::string pergunta =
            erro.empty() ? std::string(vEcf_MsgNaoResponde) : erro + "\r\n\r\n" + vEcf_MsgNaoResponde;
        // The wait cursor is lifted for the question and put back only if the printing goes on.
        core::Cursor_Espera(false);
        if (!core::Msg_Confirmacao(pForm, pergunta, core::cCaixaMedia)) {
            // A report is never left open behind a refusal.
            Ecf_FecharRelatorio();
            return false;
        }
        core::Cursor_Espera(true);
    }
}

// Prints a named management report and records it with its number. The text is sent piece by
// piece, each checked, and true means that every piece and the closing went through.
bool Ecf_RelatorioGerencialR06(TForm* pForm, const std::string& pNomeRelatorio, const std::string& pTexto)
{
    for (;;) {
        // The number is read while no report is open yet and is kept in a local, since the
        // commands that follow change the shared state.
        std::string coo;
        if (Ecf_NumCupom(coo) != 1) {
            Ecf_RetornoTexto(pForm, true);
            return false;
        }
        if (vFiscalGanchos.NumDocFiscal)
            vFiscalGanchos.NumDocFiscal(coo);
        Ecf_AbrirRelatorioGerencial();
        if (!Ecf_RetornoConferir(pForm, false, false, true)) {
            if (Ecf_TentarNovamente(pForm))
                continue;
            return false;
        }
        if (FrmMenuFiscal)
            FrmMenuFiscal->GravarQryPedi01_R06RelatorioGerencial(pNomeRelatorio, coo);
        // Each line break becomes a carriage return that the next piece follows with a blank.
        std::string texto = core::SubstituiTexto(pTexto + " ", "\r\n", "\r");
        // The pairs were reduced to single returns first; otherwise the blank would fall between
        // the two characters. "A\r\n\r\nB" ends as the pieces "A", " " and " B ", none of them
        // empty.
        texto = core::SubstituiTexto(texto, "\r", "\r ");
        bool impresso = true;
        for (const std::string& pedaco : PedacosDoTexto(texto)) {
            Ecf_LinhaRelatorioGerencial(pedaco);
            if (!Ecf_RetornoConferir(pForm, false, false, true)) {
                impresso = false;
                break;
            }
        }
        if (!impresso && Ecf_TentarNovamente(pForm)) {
            // The half-printed report is closed before starting over, as the opening at the top of
            // the loop would be refused.
            Ecf_FecharRelatorio();
            continue;
        }
        Ecf_FecharRelatorio();
        // The closing is checked also when a piece failed and the user gave up, so a printer still
        // in trouble is reported. Low paper is tested only here, once the report is out.
        if (!Ecf_RetornoConferir(pForm, false, true, true)) {
            core::Msg_InformacaoForm(pForm, vEcf_UltimoErro, core::cCaixaPadrao);
            return false;
        }
        return impresso;
    }
}

int Ecf_AbrirGaveta()
{
    // The drawer is asked first, so one that stands open does not get a second impulse.
    return Comando([] {
        if (!Impressora().GavetaAberta())
            Impressora().AbreGaveta();
    });
}

// Takes the document's data but uses none of it: the answer is the refusal of
// Ecf_AutenticacaoPronta, -1, for every model.
int Ecf_AutenticarDocumento(const std::string&, const std::string&, Currency)
{
    return Ecf_AutenticacaoPronta();
}

int Ecf_AutenticacaoPronta()
{
    if (shell::vCfg_IF == 0)
        core::Msg_Informacao("DLL BEMAFI32.DLL foi removida em 27/04/2020", core::cCaixaPadrao);
    vEcf_Retorno = -1;
    return -1;
}

// Makes sure that the station's printer is identified and has nothing pending. A station without
// one passes, so callers need not test for it.
bool Ecf_Verificar(TForm* pForm, bool pPerguntar, bool)
{
    for (;;) {
        if (shell::vCfg_POSSUI_IF != "S")
            return true;
        // A code above 0 means that the printer has been identified. Then only pending work is
        // looked at: a missing Z stops everything, and open sales are cancelled if the data
        // modules exist.
        if (vEcf_Codigo > 0) {
            if (Ecf_ReducaoZPendente(pForm, true))
                return false;
            return !DmEcf || !shell::DMMaster ||
                   DmEcf->DbEcfPedi01_CancelarPendencia(pForm, shell::DMMaster->executa,
                                                        shell::DMMaster->IBCTransaction_Venda);
        }
        PafEcf_Inicializar(pForm, Fiscal_PafEcfHomologado());
        // The identification just made answers true at once; the pending checks above run from the
        // next call on.
        if (vEcf_Codigo > 0)
            return true;
        // Without pPerguntar one failed identification is final; with it the user can switch the
        // printer on and repeat.
        if (!pPerguntar) {
            core::Msg_ErroForm(pForm, "Não foi possivel reconhecer a impressora!", core::cCaixaPadrao);
            return false;
        }
        if (!core::Msg_Confirmacao(pForm, "Não foi recuperado dados da impressora,\r\ntentar novamente?",
                                   core::cCaixaMedia))
            return false;
    }
}

namespace {

// The value of the set in force: the SAT station's setting, or the other one.
std::string SoftwareHouse_Valor(const std::string& pNome, const char* pPadrao = "")
{
    // The station keeps two sets of values under the same names, told apart by a suffix. The
    // default applies to whichever set is in force, so a missing SAT value does not fall back to
    // the other set.
    return Registro_EstacaoTexto(shell::vCfg_SAT ? pNome + kSoftwareHouse_SufixoSat : pNome, pPadrao);
}

} // namespace

std::string SoftwareHouse_Cnpj() { return SoftwareHouse_Valor("SoftwareHouse_Cnpj"); }
// For this and the next registration a missing value reads as "ISENTO", so the documents carry a
// word and not an empty field.
std::string SoftwareHouse_IE() { return SoftwareHouse_Valor("SoftwareHouse_IE", "ISENTO"); }
std::string SoftwareHouse_IM() { return SoftwareHouse_Valor("SoftwareHouse_IM", "ISENTO"); }
std::string SoftwareHouse_RazaoSocial() { return SoftwareHouse_Valor("SoftwareHouse_RazaoSocial"); }
std::string SoftwareHouse_Endereco() { return SoftwareHouse_Valor("SoftwareHouse_Endereco"); }
std::string SoftwareHouse_Cep() { return SoftwareHouse_Valor("SoftwareHouse_Cep"); }
std::string SoftwareHouse_Cidade() { return SoftwareHouse_Valor("SoftwareHouse_Cidade"); }
// Name and default come from shared constants, unlike the literals around it, so other users of
// the same setting stay in step.
std::string SoftwareHouse_Telefone() { return SoftwareHouse_Valor(kSoftwareHouse_TelefoneValor, kSoftwareHouse_TelefonePadrao); }
std::string SoftwareHouse_Contato() { return SoftwareHouse_Valor("SoftwareHouse_Contato"); }
std::string SoftwareHouse_RespTecContato() { return SoftwareHouse_Valor("SoftwareHouse_RespTecContato"); }
std::string SoftwareHouse_Email() { return SoftwareHouse_Valor("SoftwareHouse_Email"); }
std::string SoftwareHouse_Site() { return SoftwareHouse_Valor("SoftwareHouse_Site"); }
std::string SoftwareHouse_AssistenteVirtual() { return SoftwareHouse_Valor("SoftwareHouse_AssistenteVirtual"); }

// ---- management report and non-fiscal receipt steps of the host, and the MFD download file

int Ecf_RGAbrir()
{
    return Ecf_AbrirRelatorioGerencial();
}

int Ecf_RGFechar()
{
    return Ecf_FecharRelatorio();
}

// Opens the non-fiscal receipt without a customer. Registering items, subtotal, payment and
// closing follow in that order.
int Ecf_CNFAbrir()
{
    return Comando([] { Impressora().AbreNaoFiscal("", "", ""); });
}

int Ecf_CNFRegistrar(const std::string& pIndice, Currency pValor)
{
    return Comando([&] { Impressora().RegistraItemNaoFiscal(pIndice, core::FormataCurrCasas(2, pValor), ""); });
}

int Ecf_CNFSubtotalizar(Currency pDesconto, Currency pAcrescimo)
{
    // Only the sign is tested here. The -2 is given in the return value alone and vEcf_Retorno
    // keeps the code of the last command, so the caller must use what is returned.
    if (pDesconto < Currency() || pAcrescimo < Currency()) {
        core::Msg_Erro("Acréscimo ou desconto negativo,\r\nverifique!", core::cCaixaPadrao);
        return -2;
    }
    // The two amounts become one signed value: a surcharge of 5.00 with a discount of 2.00 is sent
    // as 3.00, and the other way round as -3.00.
    return Comando(
        [&] { Impressora().SubtotalizaNaoFiscal(core::FormataCurrCasas(2, pAcrescimo - pDesconto), ""); });
}

int Ecf_CNFPagamento(const std::string& pFormaPagamento, const std::string& pIndice, Currency pValor)
{
    // The printer's index of the form when it has it, else the one given.
    std::string indice;
    bool vinculado = false;
    int retorno = 1;
    if (!Ecf_FormaPgtoIndice(pFormaPagamento, indice, vinculado, retorno))
        indice = pIndice;
    return Comando([&] {
        Impressora().EfetuaPagamentoNaoFiscal(indice, core::FormataCurrCasas(2, pValor), "", vinculado);
    });
}

int Ecf_CNFFechar(const std::string& pMensagem)
{
    return Comando([&] { Impressora().FechaNaoFiscal(pMensagem); });
}

// Looks for a download of this printer and period that is already in the year's folder; it asks
// nothing of the printer. True does not mean that a file was found, so the caller must test
// pArquivo, which is empty when there is none.
bool Ecf_DownloadMFD(TForm*, std::string& pArquivo, TDateTime pDataInicial, TDateTime pDataFinal)
{
    pArquivo.clear();
    if (Ecf_ModeloRemovido(false))
        return false;
    vEcf_Retorno = 1;
    const std::string trabalho = "C:\\Mervan\\download.mfd";
    core::Arquivo_Apagar(trabalho, true);
    // The folder follows the year of the first day, so a period that crosses into the next year is
    // filed under the earlier one.
    const std::string pasta =
        Ecf_PastaFiscal(-1) + "\\DownloadMFD\\" + core::IntParaStrZeros(DecodeDate(pDataInicial).ano, 4);
    core::Pasta_Criar(pasta, true, false, 5);
    const std::string arquivo = pasta + "\\download_" + NUMSERIE_ECF + "_" +
                                core::SubstituiTexto(core::Data_Texto(pDataInicial), "/", "") + "_" +
                                core::SubstituiTexto(core::Data_Texto(pDataFinal), "/", "") + ".mfd";
    if (FileExists(arquivo))
        pArquivo = arquivo;
    core::Arquivo_Apagar(trabalho, true);
    return true;
}

// Shows that the function was removed and answers false, so no caller gets a day from it.
bool Ecf_MfdDiaLer(TForm*, const std::string&, TDateTime, TDateTime)
{
    core::Msg_Informacao(kEcf_RemovidaIf0, core::cCaixaPadrao);
    return false;
}

// ---- cash withdrawal and supply

int Ecf_Sangria(const std::string&, Currency pValor)
{
    // The printer records every withdrawal as cash, whatever the screen's payment form.
    return Comando([&] { Impressora().Sangria(core::FormataCurrCasas(2, pValor), "", "SANGRIA", "DINHEIRO"); });
}

// Records cash put into the drawer. The printer must have a non-fiscal receipt for it, and two
// names are tried in order, the first one found being used.
int Ecf_Suprimento(const std::string& pFormaPagamento, Currency pValor)
{
    std::string comprovante, indice;
    bool vinculado = false;
    int retorno = 0;
    for (const char* nome : {"SUPRIMENTO", "NUMERARIO"}) {
        comprovante = nome;
        if (Ecf_ComprovanteNaoFiscalIndice(comprovante, indice, vinculado, retorno))
            break;
    }
    // The lookup's code decides, not its answer. It starts at 0, so a search that set nothing is
    // also refused, with the same -25 that Ecf_ErroTratar gives for a receipt not registered.
    if (retorno != 1) {
        core::Msg_Informacao("Não foi encontrado documento para registrar suprimento!", core::cCaixaPadrao);
        vEcf_Retorno = -25;
        return -25;
    }
    return Comando(
        [&] { Impressora().Suprimento(core::FormataCurrCasas(2, pValor), "", comprovante, pFormaPagamento); });
}

} // namespace fiscal
