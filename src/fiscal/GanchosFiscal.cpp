/*
 * Joins the fiscal layer to the rest of the program through std::function hooks. In one direction
 * Ganchos_Ligar hands this layer's text printing, receipt markup and software-house data to
 * globals of the core and NF-e layers; in the other, vFiscalGanchos holds callbacks that other
 * subsystems set and this layer calls. The hooks live in shared globals, so they must be set
 * before the code that calls them runs.
 */
#include "fiscal/GanchosFiscal.h"
#include "core/bibliotecaErroTraduz.h"
#include "core/bibliotecaRelatorios.h"
#include "fiscal/bibliotecaPafEcf.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "nfe/uNFeIntegPedido.h"
#include "plataforma/vcl/Forms.h"

namespace fiscal {

TFiscalGanchos vFiscalGanchos;

bool Fiscal_PafEcfHomologado()
{
    // The hook is tested first because calling an empty std::function throws. The answer is asked
    // anew on each call, so a box ticked later takes effect at once.
    return vFiscalGanchos.PafEcfHomologado && vFiscalGanchos.PafEcfHomologado();
}

bool Fiscal_HomologacaoTEF()
{
    return vFiscalGanchos.HomologacaoTEF && vFiscalGanchos.HomologacaoTEF();
}

namespace {

// Two routes share one host form: with pNoDriver the text goes through the QuickRep report,
// otherwise through the form's own memo, shown modally or printed by its button's handler. Setting
// the text replaces what the previous job left.
void ImprimirNaPagina(const std::string& pTexto, bool pPreview, bool pNoDriver)
{
    // The program block makes the host at start; a program without it gets one here.
    if (!FBibliotecaImpressoraTexto)
        FBibliotecaImpressoraTexto = NovoForm<TFBibliotecaImpressoraTexto>(Application);
    TFBibliotecaImpressoraTexto& f = *FBibliotecaImpressoraTexto;
    f.Caption("Pré-visualizar impressão");
    if (pNoDriver) {
        f.QRMemoTexto->Lines().Text(pTexto);
        if (pPreview)
            core::QuickRep_VisualizarModal(*f.QuickRep1);
        else
            f.QuickRep1->Print();
        return;
    }
    f.MemoTexto->Lines().Text(pTexto);
    if (pPreview)
        f.ShowModal();
    else
        f.btnImprimirExtratoClick(nullptr);
}

} // namespace

void Ganchos_Ligar()
{
    core::ErroTraduz_TelefoneSuporte = [] { return SoftwareHouse_Telefone(); };
    core::ImpTexto_Porta = [](const std::string& pPorta) { return ImpressoraTexto_Porta(pPorta); };
    core::ImpTexto_Pagina = ImprimirNaPagina;
    // The NF-e layer's receipts (DANFCe, simplified DANFE) in this subsystem's widths and markup.
    nfe::TNFeImpressoraCupom& cupom = nfe::vNFeImpressoraCupom;
    cupom.Colunas = NFCePrint_Colunas;
    cupom.ColunasNegrito = NFCePrint_ColunasExpandido;
    cupom.Negrito = [](const std::string& t) { return ImpTexto_Negrito(t); };
    cupom.Centralizar = ImpTexto_Centralizar;
    cupom.Condensado = ImpTexto_Condensado;
    cupom.ImpressoraWindows = NFCePrint_ImpressoraWindows;
    // The thermal printer's DANFCe: one copy on the station's printer, a failure raised to the layer's retries.
    cupom.Imprimir = [](TForm* f, const std::string&, const std::vector<std::string>& linhas) {
        TACBrPosPrinter pos;
        NFCePrint_Configurar(f, pos);
        std::vector<std::string> lista = linhas;
        pos.Ativar();
        NFCePrint_ImprimirCopias(lista, 1, pos);
        pos.Desativar();
    };
    cupom.Cabecalho = [](TForm* f, const std::string& loja, int largura, bool escPos) {
        std::string texto;
        ImpTexto_Cabecalho(f, loja, "", texto, false, false, largura, "");
        // The search from position 0 is a starts-with test; the 7 erased characters are the length
        // of that tag, so both must change together.
        if (!escPos && texto.rfind("</zera>", 0) == 0)
            texto.erase(0, 7);
        return texto;
    };
    // The NF-e's technical responsible and the PAF-ECF files' MD5.
    nfe::TNFeIntegGanchos& g = nfe::vNFeIntegGanchos;
    g.SoftwareHouse_Cnpj = SoftwareHouse_Cnpj;
    g.SoftwareHouse_Telefone = SoftwareHouse_Telefone;
    g.SoftwareHouse_RespTecContato = SoftwareHouse_RespTecContato;
    g.SoftwareHouse_Email = SoftwareHouse_Email;
    // Read when the hook is called, so it yields the digest of that moment and not the one at
    // start-up.
    g.PafEcf_Md5 = [] { return ECF_ArqListaMD5_MD5; };
}

} // namespace fiscal
