// uFecharVendaTefComprovantes.cpp
#include "fechamento/uFecharVendaTefComprovantes.h"
#include "core/biblioteca.h"
#include "core/bibliotecaFormsDialogs.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "fiscal/uDmEcf.h"
#include "plataforma/dispositivos/ImpressoraFiscal.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"

namespace fechamento {

// Prints the receipts of a sale's TEF answers, either through the receipt printer or inside
// documents opened on the fiscal printer. FecharVendaTef_ComprovantesImprimir walks the answers
// and gives each fiscal receipt to CopiasImprimir, which sends it block by block and, after a
// refusal, asks the cashier and starts again in a management report. That switch is kept in shared
// references, so later receipts use the report as well. Giving up is told through this flag, which
// the code here sets but does not clear, and not through the return value alone.
bool TefImpressaoCancelada = false;

namespace {

// Breaks go between lines and not after the last: "a" and "b" give "a\r\nb", and an empty list
// gives an empty string.
std::string Juntar(const TStrings& pLinhas)
{
    std::string t;
    for (int i = 0; i < pLinhas.Count(); ++i)
        t += (i == 0 ? "" : "\r\n") + pLinhas[i];
    return t;
}

std::vector<std::string> Linhas(const TStrings& pLinhas)
{
    std::vector<std::string> r;
    for (int i = 0; i < pLinhas.Count(); ++i)
        r.push_back(pLinhas[i]);
    return r;
}

// Models 0 and 2 are libraries the system no longer has: their component is not touched.
bool ModeloComComponente()
{
    return shell::vCfg_IF != 0 && shell::vCfg_IF != 2;
}

void Frente(TForm* pForm)
{
    if (pForm)
        pForm->BringToFront();
}

} // namespace

bool ProximaLinhaViaLoja(const TComprovanteTefBloco& p)
{
    // Also covers an index already past the end, so the line after the current one is read only
    // when it exists.
    if (p.Indice >= p.Ultima())
        return false;
    return fiscal::Ecf_LinhaIniciaViaLoja(p.Linhas, size_t(p.Indice + 1));
}

// The caller must make sure that a next line exists: the index moves first and the line is then
// read without a check.
void LinhaSeguinteAcrescentar(TComprovanteTefBloco& p)
{
    ++p.Indice;
    p.Bloco += fiscal::Ecf_QuebraDeLinha() + p.Linhas[size_t(p.Indice)];
    if (p.MostrarVersao && p.Indice == p.Ultima())
        p.Bloco += "\n\r" + p.Versao;
}

// Appends to p.Bloco, so the caller clears it first, and needs a valid p.Indice. The index ends on
// the last line included, which is why the caller adds one before the next block. Thirty plain
// lines give blocks 0-12, 13-25 and 26-29.
void BlocoDeLinhasMontar(TComprovanteTefBloco& p)
{
    p.Bloco += p.Linhas[size_t(p.Indice)];
    // A block that starts on the last line carries the version as well.
    if (p.MostrarVersao && p.Indice == p.Ultima())
        p.Bloco += "\n\r" + p.Versao;
    // Counting starts at 1 because the first line is already in the block, so at most 12 more are
    // added.
    for (int n = 1; n < cComprovanteTef_LinhasPorBloco; ++n) {
        if (p.Indice >= p.Ultima() || ProximaLinhaViaLoja(p))
            break;
        LinhaSeguinteAcrescentar(p);
    }
    while (p.Indice < p.Ultima() && Trim(p.Linhas[size_t(p.Indice + 1)]).empty())
        LinhaSeguinteAcrescentar(p);
}

std::string ComprovanteTef_Separador()
{
    const int w = fiscal::NFCePrint_Colunas(nullptr, 48);
    // The condensed width is asked for only when no Windows printer is named; with one, the
    // separator is 80 columns wide.
    const int condensado =
        fiscal::NFCePrint_ImpressoraWindows().empty() ? fiscal::NFCePrint_ColunasCondensado(nullptr, w) : 80;
    return fiscal::ImpTexto_Tracejado(condensado);
}

bool ImpressoraNaoRespondePerguntar(TForm* pForm, core::TPerguntas& pPerguntas, const std::string& pStatus)
{
    Frente(pForm);
    const std::string texto = pStatus.empty() ? std::string(fiscal::vEcf_MsgNaoResponde)
                                              : pStatus + "\r\n\r\n" + fiscal::vEcf_MsgNaoResponde;
    if (pPerguntas.Confirmacao(texto, core::cCaixaMedia))
        return true;
    Frente(pForm);
    TefImpressaoCancelada = true;
    return false;
}

bool PapelAvancar(TForm* pForm, bool pUsaRelatorioGerencial)
{
    const std::string avanco = fiscal::Ecf_SeparacaoDeVias();
    // The feed has to match the type of document that is open, so the flag must follow each change
    // from linked receipt to report.
    fiscal::vEcf_Retorno = pUsaRelatorioGerencial ? fiscal::Ecf_LinhaRelatorioGerencial(avanco)
                                                  : fiscal::Ecf_LinhaCupomVinculado(avanco);
    return fiscal::Ecf_RetornoConferirTentar(pForm);
}

namespace {

// One receipt's copies on the open document. Answers false when the routine must stop (a document not opened
// again after a retry); pPularRegistro when the receipt must not be recorded (its close was retried).
enum class TCopiasFim { Seguir, Parar, SemRegistro };

// Holds references to the caller's variables, so a document type changed during one receipt stays
// changed for the following ones.
struct TImpressaoTef {
    TForm* Form;
    core::TPerguntas& Perguntas;
    const TFecharVendaTefVenda& Venda;
    bool& UsaRelatorioGerencial;
    int& Tipo;
    bool& Resultado;
};

TCopiasFim CopiasImprimir(TImpressaoTef& s, TComprovanteTefBloco& b, const std::string& pForma, Currency pValor)
{
    const int copias = shell::vCfg_COPIAS_TEF;
    std::string status;
    bool fim = false;
    for (int copia = 1; copia <= copias && !fim; ++copia) {
        // Parts this copy from the one before it; skipped while a refusal is pending.
        if (copia > 1 && status.empty())
            PapelAvancar(s.Form, s.UsaRelatorioGerencial);
        b.Bloco.clear();
        b.Indice = 0;
        fiscal::vEcf_Retorno = 1;
        // A refused last block is asked about as well, not left for a next line that never comes.
        while ((b.Indice <= b.Ultima() || !status.empty()) && !fim) {
            if (status.empty() && fiscal::vEcf_Retorno == 1)
                fiscal::vEcf_Retorno = fiscal::Ecf_StatusPapel();
            // A non-empty status means that the previous block was refused, and the cashier
            // decides before anything else is sent.
            if (!status.empty()) {
                core::Cursor_Espera(false);
                Frente(s.Form);
                if (!ImpressoraNaoRespondePerguntar(s.Form, s.Perguntas, status)) {
                    fiscal::Ecf_MostrarErro = false;
                    fim = true;
                    s.Resultado = false;
                    break;
                }
                core::Cursor_Espera(true);
                // A retry prints the whole set again. With two copies and a refusal in the second,
                // copia goes back to 1 and the for loop then runs copy 2 once more.
                copia = 1;
                b.Indice = 0;
                status.clear();
                fiscal::Ecf_MostrarErro = true;
                // The failed document is closed under the type it was opened with, so Tipo may
                // change to 1 only after this call.
                if (!fiscal::Ecf_ComprovanteFechar(s.Form, s.Tipo, fiscal::Ecf_MostrarErro)) {
                    fiscal::Ecf_MostrarErro = false;
                    fim = true;
                    break;
                }
                s.Tipo = 1;
                // Without a new document there is nothing to print into, so Parar ends the whole
                // list and not just this receipt.
                if (!fiscal::Ecf_ComprovanteAbrir(s.Form, s.Tipo, pForma, s.Venda.NumeroCupom, pValor)) {
                    TefImpressaoCancelada = true;
                    s.Resultado = false;
                    return TCopiasFim::Parar;
                }
                s.UsaRelatorioGerencial = true;
                fiscal::vEcf_Retorno = 1;
                continue;
            }
            s.Resultado = true;
            b.Bloco.clear();
            BlocoDeLinhasMontar(b);
            // The error text becomes the status, which sends the next pass of the loop to the
            // question above.
            if (!fiscal::Ecf_ComprovanteLinha(s.Form, s.Tipo, b.Bloco)) {
                fiscal::Ecf_MostrarErro = false;
                status = fiscal::vEcf_UltimoErro;
                // A refusal without text still stops the copy.
                if (status.empty())
                    status = fiscal::vEcf_MsgNaoResponde;
            }
            // The block stopped just before the store copy, so the feed goes here, between the
            // customer's part and the store's.
            if (status.empty() && ProximaLinhaViaLoja(b))
                PapelAvancar(s.Form, s.UsaRelatorioGerencial);
            // Moves on even after a refusal; the retry sets the index back to 0, and the pending
            // status keeps the loop running past the last line.
            ++b.Indice;
        }
    }
    if (fiscal::Ecf_ComprovanteFechar(s.Form, s.Tipo, false)) {
        s.Resultado = true;
        return TCopiasFim::Seguir;
    }
    // The cashier has already said No, so the failed close does not ask again.
    if (TefImpressaoCancelada) {
        s.Resultado = false;
        return TCopiasFim::Seguir;
    }
    // Here the lines were sent and only the close failed. If the retried close works, the receipt
    // is not printed again, later ones use the report, and SemRegistro skips the recording.
    if (ImpressoraNaoRespondePerguntar(s.Form, s.Perguntas, fiscal::vEcf_UltimoErro)) {
        if (fiscal::Ecf_ComprovanteFechar(s.Form, s.Tipo, true)) {
            s.Tipo = 1;
            s.UsaRelatorioGerencial = true;
            return TCopiasFim::SemRegistro;
        }
    }
    s.Resultado = false;
    return TCopiasFim::Seguir;
}

// The printed receipt recorded with the printer's counters, on a certified station.
void ReciboRegistrar(const TFecharVendaTefVenda& pVenda, const pagamentos::TTefResp& pResp)
{
    // A removed model's library cannot be read: its notice was shown once already.
    if (!ModeloComComponente())
        return;
    // The date and time are read first because they go into the record below; a result other than
    // 1 means that nothing is recorded.
    fiscal::vEcf_Retorno = fiscal::Ecf_DataHora();
    if (fiscal::vEcf_Retorno != 1 || !pVenda.PafEcfHomologado)
        return;
    // The data module is created on first use and owned by Application, so later receipts reuse
    // it.
    if (!fiscal::DmEcf)
        fiscal::DmEcf = NovoForm<fiscal::TDmEcf>(Application);
    // These four calls refresh the counters handed to AcEcfRece01_Gravar, so they must run before
    // it, after the receipt was printed.
    fiscal::Ecf_COO();
    fiscal::Ecf_GNF();
    fiscal::Ecf_GRG();
    fiscal::Ecf_CDC();
    fiscal::DmEcf->AcEcfRece01_Gravar(pVenda.Pedido, pResp.getParcela(), fiscal::vEcf_COO, true,
                                      fiscal::vEcf_Data + fiscal::vEcf_Hora, fiscal::vEcf_CDC, fiscal::vEcf_GRG,
                                      fiscal::vEcf_GNF);
}

} // namespace

bool FecharVendaTef_ComprovantesImprimir(TForm* pForm, core::TPerguntas& pPerguntas, const pagamentos::TListaTefResp& pLista,
                                         const TFecharVendaTefVenda& pVenda, bool& pUsaRelatorioGerencial,
                                         std::string& pReciboCompactado)
{
    bool resultado = false;
    fiscal::Ecf_MostrarErro = true;
    const bool componente = ModeloComComponente();
    // The destructor does the clean-up, so the early returns below, and an exception, also close
    // the wait window and restore the cursor and the low-paper message.
    struct TRestaurar {
        bool componente;
        ~TRestaurar()
        {
            core::Aguarde_Exibir(false);
            core::Cursor_Espera(false);
            if (componente)
                ImpressoraFiscal_Atual().MsgPoucoPapel(fiscal::vEcf_MsgPoucoPapel);
        }
    } restaurar{componente};
    if (componente)
        ImpressoraFiscal_Atual().MsgPoucoPapel(1);
    // Starts as a report when an earlier failure already switched the sale to it.
    int tipo = pUsaRelatorioGerencial ? 1 : 0;
    const bool ecf = shell::vCfg_POSSUI_IF == "S";
    const bool recibo = shell::vCfg_NFCe || shell::vCfg_SAT;
    const std::string separador = ComprovanteTef_Separador();
    TImpressaoTef s{pForm, pPerguntas, pVenda, pUsaRelatorioGerencial, tipo, resultado};
    core::Cursor_Espera(true);
    for (const auto& r : pLista.Lista()) {
        const pagamentos::TTefResp& resp = *r;
        // An answer without lines opens nothing: a linked receipt left open would refuse the next one.
        if (resp.getCupom().Count() == 0)
            continue;
        const std::string forma = fiscal::Ecf_FormaPgtoDescricao(resp.getTipoDocDescricao());
        // Change is added and discount taken off: a value of 100 with change 20 and discount 5
        // opens the document with 115.
        const Currency valor = resp.getValor() + (resp.getTroco() - resp.getDesconto());
        bool semImpressora = false;
        if (ecf) {
            // No document is opened for this model, only a notice is shown; semImpressora then
            // skips the printing for this answer.
            if (shell::vCfg_IF == 2 && tipo == 0) {
                if (shell::Loja_TefApiCappta()) {
                    pPerguntas.Informacao(kComprovanteTef_NaoImprimiu, core::cCaixaPadrao);
                } else {
                    pPerguntas.Informacao(fiscal::kEcf_RemovidaIf2, core::cCaixaPadrao);
                    resultado = false;
                }
                semImpressora = true;
            } else if (!fiscal::Ecf_ComprovanteAbrir(pForm, tipo, forma, pVenda.NumeroCupom, valor)) {
                return false;
            }
            fiscal::vEcf_Retorno = 0;
        }
        // Gathered before printing, so the text is kept even if the printer fails. Each receipt is
        // followed by the separator, and new ones are added to what the caller's string already
        // holds.
        if (resp.getCupomCompactadoExiste())
            pReciboCompactado = (pReciboCompactado.empty() ? "" : pReciboCompactado + "\r\n") +
                                Juntar(resp.getCupomCompactado()) + "\r\n" + separador;
        if (recibo) {
            // The number of copies goes into the call, so no loop is needed. CopiasImprimir, the
            // one place that sets resultado to true, is not reached on such a station, so a
            // failure answers false.
            if (!fiscal::NFCePrint_Imprimir(pForm, shell::vCfg_LOJA, Linhas(resp.getCupom()), 3, true,
                                            shell::vCfg_COPIAS_TEF))
                return resultado;
            continue;
        }
        if (!ecf)
            continue;
        if (!semImpressora) {
            // A new block for each receipt, so lines and index do not carry over from the one
            // before.
            TComprovanteTefBloco b;
            b.Linhas = Linhas(resp.getCupom());
            b.MostrarVersao = !shell::vPar_Tef_NaoMostrarVersaoNoComprovante;
            b.Versao = shell::vVersao;
            const TCopiasFim fim = CopiasImprimir(s, b, forma, valor);
            if (fim == TCopiasFim::Parar)
                return false;
            if (fim == TCopiasFim::SemRegistro)
                continue;
        }
        ReciboRegistrar(pVenda, resp);
    }
    // Means that the list was walked to its end, not that each receipt came out;
    // TefImpressaoCancelada tells of a give-up.
    return true;
}

} // namespace fechamento
