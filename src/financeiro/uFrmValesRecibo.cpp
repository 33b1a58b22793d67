// uFrmValesRecibo.cpp
#include "financeiro/uFrmValesRecibo.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaTexto.h"
#include "financeiro/uFrmValesRegras.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaEcf.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "plataforma/sistema/SysUtils.h"

namespace financeiro {

namespace {

// Builds the receipt for an advance in two forms: one block of text for a page report, and a list
// of lines for the receipt or fiscal printer. Both share the declaration sentence, which in turn
// takes the amount from the speller passed in by the caller. ValesRecibo_Imprimir picks a header
// and a printer from the station settings, and ValesRecibo_Linhas adds the body and signature
// between the two steps.
constexpr const char* kTraco = "__________________________________";

std::string Nome35(const std::string& pNome)
{
    return core::CompletaEspacos(pNome, "D", 35);
}

} // namespace

// Sets the currency names on each call because the speller belongs to the caller and keeps its
// settings. It is fed the figure without thousands separators, while the printed figure has them.
std::string ValesRecibo_ValorTexto(core::TExtenso& pExtenso, Currency pValor)
{
    pExtenso.Moeda("Real");
    pExtenso.PluralMoeda("Reais");
    pExtenso.Fracao("centavo");
    pExtenso.PluralFracao("centavos");
    pExtenso.Numero(pValor.Formatar(2, false));
    return "R$ " + pValor.Formatar(2, true) + " (" + Vales_Maiusculas(pExtenso.Extenso()) + ")";
}

std::string ValesRecibo_Declaracao(core::TExtenso& pExtenso, const TValeRecibo& pVale)
{
    return "    Declaro ter recebido o valor de " + ValesRecibo_ValorTexto(pExtenso, pVale.Valor) +
           ", como adiantamento no dia " + core::CompletaEspacos(core::Data_Texto(pVale.Data), "D", 10) + ".";
}

std::string ValesRecibo_TextoRelatorio(core::TExtenso& pExtenso, const TValeRecibo& pVale, const std::string& pCidade,
                                       TDateTime pDataHoje)
{
    const std::string nome = Nome35(pVale.Nome);
    std::string t = core::CentralizaTexto("Recibo", 90) + "\r\n\r\n";
    t += pCidade + ", " + core::CompletaEspacos(core::Data_Extenso(pDataHoje), "D", 23) + "\r\n\r\n";
    t += "Nome: " + nome + "\r\n\r\n";
    t += ValesRecibo_Declaracao(pExtenso, pVale) + "\r\n\r\n\r\n\r\n";
    t += std::string("    ") + kTraco + "\r\n";
    // The padding is trimmed off first, so the name is centred by its own length within 35
    // columns, under the signature line.
    t += "    " + core::CentralizaTexto(Trim(nome), 35);
    return t;
}

// ValesRecibo_Imprimir does not consult this choice, so the caller has to ask before printing a
// slip.
bool ValesRecibo_UsaRelatorio()
{
    return shell::vCfg_NFePrint_Drive == 0 || shell::vPar_FechamentoCaixaPorValoresCaixa_NaoImprimirResumido;
}

std::vector<std::string> ValesRecibo_Linhas(core::TExtenso& pExtenso, const TValeRecibo& pVale,
                                            std::vector<std::string> pCabecalho, int pLargura)
{
    std::vector<std::string> l = std::move(pCabecalho);
    std::string corpo = core::QuebraTextoJustificado(ValesRecibo_Declaracao(pExtenso, pVale), pLargura);
    // One list entry per printed line.
    for (size_t i = 0; (i = corpo.find("\r\n")) != std::string::npos;) {
        l.push_back(corpo.substr(0, i));
        // Removes the line just stored together with its two-character break; without the + 2 the
        // same break would be found again. "a\r\nb" gives "a" here and leaves "b" for the check
        // after the loop.
        corpo.erase(0, i + 2);
    }
    if (!corpo.empty())
        l.push_back(corpo);
    l.push_back("");
    l.push_back(core::CentralizaTexto(kTraco, pLargura));
    l.push_back(core::CentralizaTexto(Trim(Nome35(pVale.Nome)), pLargura));
    l.push_back(" ");
    l.push_back(core::RepeteTexto("-", pLargura));
    l.push_back("Versão " + shell::vModoPrograma + shell::vVersao);
    return l;
}

bool ValesRecibo_Imprimir(TForm* pForm, core::TExtenso& pExtenso, const TValeRecibo& pVale)
{
    fiscal::BibliotecaEcf()->Ecf_RG_Ini();
    const int largura = fiscal::NFCePrint_Colunas(pForm, 48);
    const bool documentoEletronico = shell::vCfg_NFCe || shell::vCfg_SAT;
    std::vector<std::string> cabecalho;
    if (documentoEletronico) {
        std::string texto;
        fiscal::ImpTexto_Cabecalho(pForm, shell::vCfg_LOJA, "Recibo", texto, false, false, largura,
                                   "   Adiantamento");
        // This header is a single text and takes one list entry, while the other branch adds five.
        cabecalho.push_back(texto);
    } else {
        cabecalho.push_back(shell::vEmpresa);
        cabecalho.push_back("Loja " + shell::vCfg_LOJA);
        cabecalho.push_back(" ");
        cabecalho.push_back(core::CentralizaTexto("RECIBO", largura));
        cabecalho.push_back(core::CentralizaTexto(Vales_Maiusculas("   Adiantamento"), largura));
    }
    const std::vector<std::string> linhas = ValesRecibo_Linhas(pExtenso, pVale, std::move(cabecalho), largura);
    if (documentoEletronico)
        return fiscal::NFCePrint_Imprimir(pForm, shell::vCfg_LOJA, linhas, 3, false, 1);
    // Reached only when neither NFC-e nor SAT is on, so an electronic station never prints on the
    // fiscal printer, even if it has one.
    if (shell::vCfg_POSSUI_IF == "S")
        return fiscal::Ecf_RelatorioGerencialImprimir(pForm, linhas, 1);
    return false;
}

} // namespace financeiro
