// uFBibliotecaACBrNFe.h - NF-e and NFC-e service host; one instance, made by the program block at start and kept to
// the end. For now it prepares a document holder for a store and prints the DANFE of a loaded XML.
#pragma once
#include "plataforma/vcl/Forms.h"
#include <string>

namespace nfe {

// The NF-e component holder of one use, created with its owner form: the document loaded from its XML.
class TAcbr_NFe {
public:
    explicit TAcbr_NFe(TForm* pDono) : m_dono(pDono) {}
    TForm* Dono() const { return m_dono; }
    // The document of an NF-e XML (with or without its protocol); false for a text that is none.
    bool CarregarXml(const std::string& pXml);
    bool Carregada() const { return !m_chave.empty(); }
    const std::string& Chave() const { return m_chave; }
    const std::string& Numero() const { return m_numero; }
    const std::string& Serie() const { return m_serie; }
    const std::string& Emitente() const { return m_emitente; }
    const std::string& EmitenteCnpj() const { return m_cnpj; }
    const std::string& Valor() const { return m_valor; }
    const std::string& Emissao() const { return m_emissao; }

    // Prepared by NF_Ini.
    std::string Loja, Modelo;
    bool Logo = false;

private:
    TForm* m_dono;
    std::string m_chave, m_numero, m_serie, m_emitente, m_cnpj, m_valor, m_emissao;
};

class TFBibliotecaACBrNFe : public TForm {
public:
    explicit TFBibliotecaACBrNFe(TComponent* AOwner);
    ~TFBibliotecaACBrNFe() override;

    // Prepares the holder for an NF-e (pModelo "55") of the store; false when it cannot.
    bool NF_Ini(TForm* pChamadoPeloForm, TAcbr_NFe& pNFe, bool pImprimirLogo, bool pConferirCertificado,
                const std::string& pModelo, const std::string& pLoja);
};

extern TFBibliotecaACBrNFe* FBibliotecaACBrNFe;

// The DANFE of the document loaded in the holder, shown in the preview (where it prints); false without one.
bool NF_Imprimir(TForm* pChamadoPeloForm, TAcbr_NFe& pNFe, const std::string& pLoja);

// The DANFE of a supplier's XML for the store: prepared, loaded and printed; false when nothing printed.
bool NF_ImprimirXml(TForm* pChamadoPeloForm, const std::string& pLoja, const std::string& pXml);

} // namespace nfe
