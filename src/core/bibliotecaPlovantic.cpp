// bibliotecaPlovantic.cpp
#include "core/bibliotecaPlovantic.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaDisco.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/windows/Pastas.h"
#include <pugixml.hpp>

namespace core {

namespace {

// A part of a file name taken from data: it must not leave the queue folder.
std::string ParteDeNome(const std::string& s)
{
    return SubstituiTexto(SubstituiLista(s, {"/", "\\"}, "_"), "..", "_");
}

} // namespace

void Plovantic_Pasta(int pTipo, std::string& pPasta)
{
    pPasta = "c:\\Mervan\\Plovantic";
    switch (pTipo) {
    case 1: pPasta += "\\Pendente"; break;
    case 2: pPasta += "\\Impresso"; break;
    case 3: pPasta += "\\Erro"; break;
    default: break;
    }
    Pasta_Criar(pPasta, true, false, 5);
}

bool Plovantic_GravarXml(const std::string& pArquivo, const std::string& pTitulo,
                         const std::vector<std::string>& pLinhas, TComponent*)
{
    std::string texto;
    for (const std::string& linha : pLinhas)
        texto += linha + "\r\n";
    pugi::xml_document doc;
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node impressao = doc.append_child("Print").append_child("Impressao");
    impressao.append_child("Titulo").text().set(pTitulo.c_str());
    impressao.append_child("Texto").text().set(texto.c_str());
    return doc.save_file(CaminhoReal(pArquivo).c_str(), "", pugi::format_raw, pugi::encoding_utf8);
}

bool Plovantic_EnviaImpressao(TComponent* pDono, const std::string& pFila, const std::string& pDocumento,
                              const std::vector<std::string>& pLinhas, const std::string& pTitulo)
{
    std::string pasta;
    Plovantic_Pasta(1, pasta);
    const std::string base = pasta + "\\" + ParteDeNome(pFila) + "[" + ParteDeNome(pDocumento) + "]";
    const std::string temporario = base + ".Tmp";
    const std::string final = base + ".xml";
    if (!Plovantic_GravarXml(temporario, pTitulo, pLinhas, pDono)) {
        Arquivo_Apagar(temporario, false);
        return false;
    }
    if (!Arquivo_Apagar(final, true)) {
        Arquivo_Apagar(temporario, false);
        return false;
    }
    // The agent polls the folder: the pauses keep it from meeting the job between delete and rename.
    Sleep(500);
    const bool movido = Arquivo_MoverAnsi(temporario, final);
    if (!movido)
        Arquivo_Apagar(temporario, false);
    Sleep(500);
    return movido;
}

} // namespace core
