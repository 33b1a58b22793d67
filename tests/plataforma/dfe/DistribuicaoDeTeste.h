// DistribuicaoDeTeste.h - supplier documents as the distribution hands them to the store: the full NF-e with its
// protocol (signed, valid by procNFe 4.00) issued by store 01 of the tests to another company, numbered as asked.
#pragma once
#include "NotasDeTeste.h"
#include "plataforma/dfe/Assinatura.h"
#include "plataforma/dfe/NFe.h"
#include <string>

struct TNFeDistribuida {
    std::string chave, proc;
};

// The document of number nNF and series 1, its key made, signed by the tests' certificate, with an authorising
// protocol received at dhRecbto.
inline TNFeDistribuida NFeDistribuida_Criar(int nNF, const std::string& dhRecbto = "2026-12-17T10:00:00-03:00")
{
    static dfe::TAssinador assinador(CertificadoDeTeste().Bytes(), cSenhaDeTeste);
    dfe::TNFe n = NotaDeTeste_NFe();
    n.ide.nNF = nNF;
    n.ide.cNF = 20000000 + nNF;  // a fixed key for the same number
    const std::string chave = dfe::NFe_GerarChave(n);
    const std::string assinada = assinador.Assinar(dfe::NFe_GerarXml(n));
    const std::string prot = "<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>T</verAplic><chNFe>" +
                             chave + "</chNFe><dhRecbto>" + dhRecbto + "</dhRecbto><nProt>135260000000042</nProt>"
                             "<digVal>" + dfe::Assinatura_DigestValue(assinada) +
                             "</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt>"
                             "</protNFe>";
    return {chave, dfe::NFe_ProcXml(assinada, prot)};
}
