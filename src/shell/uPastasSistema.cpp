// uPastasSistema.cpp
#include "shell/uPastasSistema.h"
#include "core/bibliotecaDisco.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/DataHora.h"

namespace shell {

namespace {

constexpr int kTentativas = 5;

// Folders are made one level at a time by default, so the parent must already exist. nivelANivel
// is set just for the two starting points, vPastaRaiz and vPastaSintegra.
void Criar(const std::string& pasta, bool nivelANivel = false)
{
    core::Pasta_Criar(pasta, nivelANivel, false, kTentativas);
}

// Both entry points build their NF-e paths here, so they agree on them. Each line extends the one
// before, so the order matters; the last becomes C:\Mervan\Arquivos\NFe\Xml\Download. No folder is
// created here.
void CadeiaNFe()
{
    vPastaRaiz = "C:\\Mervan";
    vPastaArquivos = vPastaRaiz + "\\Arquivos";
    vPastaNFe = vPastaArquivos + "\\NFe";
    vPastaNFeXml = vPastaNFe + "\\Xml";
    vPastaNFeXmlDownload = vPastaNFeXml + "\\Download";
}

} // namespace

void Pastas_Criar()
{
    // Must run first: the paths below are appended to vPastaRaiz, vPastaArquivos and vPastaNFe,
    // which it fills.
    CadeiaNFe();
    const TDataPartes hoje = DecodeDate(Date());
    vPastaColecao = vPastaArquivos + "\\NovaColecaoTessio";
    vPastaColecaoRecebidos = vPastaColecao + "\\Recebidos";
    vPastaLog = vPastaRaiz + "\\Log";
    // Year 2031 and month 3 give Log\2031-03; the zero padding keeps the names in date order when
    // sorted.
    vPastaLogMes = vPastaLog + "\\" + core::IntParaStrZeros(hoje.ano, 4) + "-" + core::IntParaStrZeros(hoje.mes, 2);
    vPastaEnviar = vPastaRaiz + "\\Enviar";
    vPastaRecebidos = vPastaRaiz + "\\Recebidos";
    vPastaProcessados = vPastaRaiz + "\\Processados";
    vPastaEnviados = vPastaRaiz + "\\Enviados";
    vPastaSintegra = "C:\\sintegra";
    vPastaSat = vPastaArquivos + "\\SAT";
    vPastaSatXml = vPastaSat + "\\Xml";
    vPastaSatPdf = vPastaSat + "\\Pdf";
    vPastaNFePdf = vPastaNFe + "\\Pdf";
    vPastaSchemas = vPastaRaiz + "\\Schemas";

    // The work root stands for a drive's folder: the folders above it (the user's data folder) may not exist yet.
    Criar(vPastaRaiz, true);
    // Parents stand before their children in this list and the next one.
    for (const std::string* p : {&vPastaArquivos, &vPastaColecao, &vPastaColecaoRecebidos, &vPastaLog, &vPastaLogMes,
                                 &vPastaEnviar, &vPastaRecebidos, &vPastaProcessados, &vPastaEnviados})
        Criar(*p);
    Criar(vPastaSintegra, true);
    for (const std::string* p : {&vPastaSat, &vPastaSatXml, &vPastaSatPdf, &vPastaNFe, &vPastaNFeXml,
                                 &vPastaNFeXmlDownload, &vPastaNFePdf, &vPastaSchemas})
        Criar(*p);
}

void Pastas_CriarAcompanhamento()
{
    CadeiaNFe();
    Criar(vPastaRaiz, true);
    for (const std::string* p : {&vPastaArquivos, &vPastaNFe, &vPastaNFeXml, &vPastaNFeXmlDownload})
        Criar(*p);
}

} // namespace shell
