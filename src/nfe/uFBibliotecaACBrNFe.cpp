// uFBibliotecaACBrNFe.cpp
#include "nfe/uFBibliotecaACBrNFe.h"
#include "core/bibliotecaMensagens.h"
#include "plataforma/dfe/Xml.h"
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/sistema/SysUtils.h"
#include <memory>
#include <pugixml.hpp>

namespace nfe {

TFBibliotecaACBrNFe* FBibliotecaACBrNFe = nullptr;

namespace {

std::string Texto(const pugi::xml_node& pai, const char* local)
{
    return dfe::Xml_Filho(pai, local).child_value();
}

} // namespace

bool TAcbr_NFe::CarregarXml(const std::string& pXml)
{
    m_chave.clear();
    pugi::xml_document doc;
    if (!doc.load_buffer(pXml.data(), pXml.size()))
        return false;
    const pugi::xml_node inf = dfe::Xml_Procurar(doc, "infNFe");
    if (!inf)
        return false;
    std::string id = inf.attribute("Id").value();
    if (id.rfind("NFe", 0) == 0)
        id = id.substr(3);
    if (id.size() != 44)
        return false;
    const pugi::xml_node ide = dfe::Xml_Filho(inf, "ide"), emitNo = dfe::Xml_Filho(inf, "emit");
    const pugi::xml_node total = dfe::Xml_Procurar(inf, "ICMSTot");
    m_numero = Texto(ide, "nNF");
    m_serie = Texto(ide, "serie");
    m_emissao = Texto(ide, "dhEmi");
    m_emitente = Texto(emitNo, "xNome");
    m_cnpj = Texto(emitNo, "CNPJ");
    m_valor = Texto(total, "vNF");
    m_chave = id;
    return true;
}

TFBibliotecaACBrNFe::TFBibliotecaACBrNFe(TComponent* AOwner) : TForm(AOwner)
{
    Name("FBibliotecaACBrNFe");
}

TFBibliotecaACBrNFe::~TFBibliotecaACBrNFe()
{
    if (FBibliotecaACBrNFe == this)
        FBibliotecaACBrNFe = nullptr;
}

bool TFBibliotecaACBrNFe::NF_Ini(TForm*, TAcbr_NFe& pNFe, bool pImprimirLogo, bool, const std::string& pModelo,
                                 const std::string& pLoja)
{
    // A DANFE is printed for a store; the store's certificate is only needed for sending.
    if (Trim(pLoja).empty())
        return false;
    pNFe.Loja = pLoja;
    pNFe.Modelo = pModelo;
    pNFe.Logo = pImprimirLogo;
    return true;
}

bool NF_Imprimir(TForm* pChamadoPeloForm, TAcbr_NFe& pNFe, const std::string&)
{
    if (!pNFe.Carregada())
        return false;
    auto rel = std::make_unique<TQuickRep>(pChamadoPeloForm);
    rel->Name("QRDanfe");
    auto* titulo = new TQRBand(rel.get(), rbTitle);
    titulo->Parent(rel.get());
    titulo->Height(200);
    const struct { int y; std::string texto; } linhas[] = {
        {0, "DANFE - Documento Auxiliar da Nota Fiscal Eletrônica"},
        {30, "Emitente: " + pNFe.Emitente() + " - CNPJ " + pNFe.EmitenteCnpj()},
        {50, "Número: " + pNFe.Numero() + "  Série: " + pNFe.Serie() + "  Emissão: " + pNFe.Emissao()},
        {70, "Chave de acesso: " + pNFe.Chave()},
        {90, "Valor total da nota: " + pNFe.Valor()},
    };
    for (const auto& l : linhas) {
        auto* r = new TQRLabel(rel.get());
        r->Parent(titulo);
        r->Left(0);
        r->Top(l.y);
        r->Width(700);
        r->Caption(l.texto);
    }
    rel->Preview();
    return true;
}

bool NF_ImprimirXml(TForm* pChamadoPeloForm, const std::string& pLoja, const std::string& pXml)
{
    TAcbr_NFe nfe(pChamadoPeloForm);
    if (!FBibliotecaACBrNFe || !FBibliotecaACBrNFe->NF_Ini(pChamadoPeloForm, nfe, false, true, "55", pLoja))
        return false;
    if (!nfe.CarregarXml(pXml)) {
        core::Msg_ErroForm(pChamadoPeloForm, "\"XML\" da nota fiscal não está disponível para impressão",
                           core::cCaixaPadrao);
        return false;
    }
    return NF_Imprimir(pChamadoPeloForm, nfe, pLoja);
}

} // namespace nfe
